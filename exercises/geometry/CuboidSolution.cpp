/*
 * Works out the solution of a cube or cuboid problem as a row of boxes with signs between them,
 * then judges, reveals and hints from that same row. MakeCuboidSolution fills the expected texts,
 * box sizes and sentences. Judge compares the typed texts with them, and its verdict, including
 * which factors were used up, goes on to Revealed. Hint needs no verdict and looks at the typed
 * texts directly. FactorSet separates the five-box multiplications from the longer cuboid area
 * solutions.
 */
#include "exercises/geometry/CuboidSolution.h"

#include <algorithm>

#include "exercises/geometry/SolutionLines.h"

namespace ard::geometry {

namespace {

std::string N(double v) { return SolutionLines::NumberText(v); }

// On equal lengths the first text is kept.
const std::string& Longer(const std::string& x, const std::string& y) { return y.size() > x.size() ? y : x; }

// The new box keeps the size of the old one and changes only the expected text.
CubeBox Copy(const CubeBox& of, std::string expected) {
  CubeBox b = of;
  b.expected = std::move(expected);
  return b;
}

// Strips blanks only, not tabs; a text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The title, the cube's question and the cuboid's question of each ask.
struct AskTexts {
  const char* title;
  const char* cube;
  const char* cuboid;
};
const AskTexts& TextsOf(CubeAsk ask) {
  static const AskTexts kTexts[] = {
      {"Tính diện tích xung quanh", ". Tính diện tích xung quanh hình lập phương đó?",
       ". Tính diện tích xung quanh của hình hộp chữ nhật đó?"},
      {"Tính diện tích toàn phần", ". Tính diện tích toàn phần hình lập phương đó?",
       ". Tính diện tích toàn phần của hình hộp chữ nhật đó?"},
      {"Tính thể tích", ". Tính thể tích hình lập phương đó?", ". Tính thể tích của hình hộp chữ nhật đó?"},
  };
  // The asks count from 1, so the table must keep their order; a value outside 1 to 3 is pulled to
  // the nearest entry.
  return kTexts[std::clamp(static_cast<int>(ask), 1, 3) - 1];
}

}  // namespace

// The size comes from the sizing text, which may be longer than the expected one when boxes can
// swap values. With threshold 3, one character gives 500 and three give 900; four give 4 times
// `above`. An empty text still allows one character.
CubeBox SizedBox(std::string expected, const std::string& sizing, int threshold, int above) {
  const int n = static_cast<int>(sizing.size());
  CubeBox b;
  b.expected = std::move(expected);
  b.maxLength = std::max(n, 1);
  b.width = n <= 1 ? 500 : n <= threshold ? 300 * n : above * n;
  return b;
}

CuboidSolution MakeCuboidSolution(bool cuboid, CubeAsk ask, bool shortForm, double a, double b, double c,
                                  const std::string& unit) {
  CuboidSolution s;
  s.cuboid = cuboid;
  s.ask = ask;
  s.shortForm = shortForm;
  s.title = TextsOf(ask).title;
  auto& box = s.boxes;
  auto& sign = s.signs;
  const std::string ta = N(a), tb = N(b), tc = N(c);
  if (!cuboid) {
    s.statement = "Cho hình lập phương có cạnh dài " + ta + unit + TextsOf(ask).cube;
    // An edge of 5 gives 100 for the lateral area, 150 for the total area and 125 for the volume.
    s.value = ask == CubeAsk::Lateral ? a * a * 4 : ask == CubeAsk::Total ? a * a * 6 : a * a * a;
    const std::string r = N(s.value);
    sign[0] = ask == CubeAsk::Lateral ? "Diện tích xung quanh của hình lập phương là:"
              : ask == CubeAsk::Total ? "Diện tích toàn phần của hình lập phương là:"
                                      : "Thể tích hình lập phương là:";
    // Boxes 0 to 2 are the factors, box 3 the product and box 4 the same value again as the
    // answer.
    box[0] = SizedBox(ta, ta, 3);
    box[1] = Copy(box[0], ta);
    box[2] = Copy(box[0], ask == CubeAsk::Lateral ? "4" : ask == CubeAsk::Total ? "6" : ta);
    box[3] = SizedBox(r, r, 3);
    box[4] = Copy(box[3], r);
  } else {
    s.statement = "Một hình hộp chữ nhật có chiều dài " + ta + unit + ", chiều rộng " + tb + unit + " chiều cao " +
                  tc + unit + TextsOf(ask).cuboid;
    // For 5, 4 and 3 the base perimeter is 18, the lateral area 54, the base 20, the total area 94
    // and the volume 60.
    const double p = (a + b) * 2, side = p * c, base = a * b;
    const double total = (a + b) * 2 * c + a * b * 2, volume = a * b * c;
    const std::string tp = N(p), ts = N(side), tbase = N(base), tt = N(total), tv = N(volume);
    if (ask == CubeAsk::Volume) {
      s.value = volume;
      sign[0] = "Thể tích hình hộp chữ nhật là:";
      // All three factor boxes are sized for the longest measure, because the factors are accepted
      // in any order.
      box[0] = SizedBox(ta, Longer(Longer(ta, tb), tc), 3);
      box[1] = Copy(box[0], tb);
      box[2] = Copy(box[0], tc);
      box[3] = SizedBox(tv, tv, 4);
      box[4] = Copy(box[3], tv);
    } else {
      // Both area solutions share boxes 0 to 6: the base perimeter, then the lateral area.
      const bool lateral = ask == CubeAsk::Lateral;
      s.value = lateral ? side : total;
      sign[0] = "Chu vi đáy của hình hộp chữ nhật là:";
      sign[1] = "(";
      sign[2] = " + ";
      sign[3] = ")x ";
      sign[4] = " = ";
      sign[5] = unit;
      sign[7] = " x ";
      sign[8] = " = ";
      sign[9] = unit;
      box[0] = SizedBox(ta, Longer(ta, tb), 3);
      box[1] = Copy(box[0], tb);
      box[2] = SizedBox("2", "2", 1);
      box[3] = lateral ? SizedBox(tp, tp, 4, 250) : SizedBox(tp, tp, 3);
      // Perimeter and height may be swapped, so both boxes are sized for the longer.
      box[4] = SizedBox(tp, Longer(tp, tc), 3);
      box[5] = Copy(box[4], tc);
      box[6] = SizedBox(ts, ts, lateral ? 3 : 4);
      if (lateral) {
        sign[6] = "Diện tích xung quanh của hình hộp chữ nhật là:";
        sign[10] = unit;
        box[7] = Copy(box[6], ts);
        s.worked = {"(" + ta + " + " + tb + ")x 2 = " + tp, tp + " x " + tc + " = " + ts, ts, "", ""};
      } else {
        sign[6] = "Diện tích xung quanh hình hộp chữ nhật là:";
        sign[10] = "Diện tích đáy của hình hộp chữ nhật là:";
        sign[11] = " x ";
        sign[12] = " = ";
        sign[13] = unit;
        sign[14] = "Diện tích toàn phần hình hộp chữ nhật là:";
        sign[15] = " + ";
        sign[16] = " x ";
        sign[17] = " = ";
        sign[18] = unit;
        sign[19] = unit;
        box[7] = SizedBox(ta, Longer(ta, tb), 3);
        box[8] = Copy(box[7], tb);
        box[9] = SizedBox(tbase, tbase, 4);
        // Boxes 10 to 13 take the lateral area and the base again: 54 + 20 x 2 = 94.
        box[10] = Copy(box[6], ts);
        box[11] = Copy(box[9], tbase);
        box[12] = SizedBox("2", "2", 1);
        box[13] = SizedBox(tt, tt, 4);
        box[14] = Copy(box[13], tt);
        s.worked = {"(" + ta + " + " + tb + ")x 2 =" + tp, tp + " x " + tc + " = " + ts, ta + " x " + tb + " = " + tbase,
                    ts + "+" + tbase + "x 2=" + tt, tt};
      }
    }
  }
  // The signs of the five-box row are common to all such solutions, so they are filled in once
  // here.
  if (s.FactorSet()) {
    sign[1] = sign[2] = " x ";
    sign[3] = " = ";
    sign[4] = sign[5] = unit;
    s.lastBox = 4;
  } else {
    s.lastBox = ask == CubeAsk::Lateral ? 7 : 14;
  }
  // In the short form only the final answer is asked, so the first box is also the last.
  s.firstBox = shortForm ? s.lastBox : 0;
  return s;
}

bool CuboidSolution::Shown(int box) const {
  if (box < 0 || box > lastBox) return false;
  return !shortForm || box == lastBox;
}

// Two boxes of a pair may hold their values in either order: length and width, or perimeter and
// height.
std::vector<std::pair<int, int>> CuboidSolution::Pairs() const {
  if (FactorSet()) return {};
  if (ask == CubeAsk::Lateral) return {{0, 1}, {4, 5}};
  return {{0, 1}, {4, 5}, {7, 8}};
}

// These boxes accept one value only. For the area solutions, this list and Pairs together must
// cover each box up to lastBox exactly once, or Judge would skip a box.
std::vector<int> CuboidSolution::Positional() const {
  if (FactorSet()) return {3, 4};
  if (ask == CubeAsk::Lateral) return {2, 3, 6, 7};
  return {2, 3, 6, 9, 10, 11, 12, 13, 14};
}

CubeVerdict CuboidSolution::Judge(const CubeTexts& typed) const {
  CubeVerdict v;
  // The cuboid areas forgive blanks around a number.
  auto text = [&](int i) {
    const std::string& t = typed[static_cast<size_t>(i)];
    return FactorSet() ? t : Trimmed(t);
  };
  auto expected = [&](int i) -> const std::string& { return boxes[static_cast<size_t>(i)].expected; };
  auto mark = [&](int i) { v.wrong[static_cast<size_t>(i)] = true; };
  if (shortForm) {
    if (text(lastBox) != expected(lastBox)) mark(lastBox);
  } else {
    if (FactorSet()) {
      // Each expected factor can be claimed once. For a cube's total area with edge 5, typing 5,
      // 6, 6 matches the first two boxes and marks the third, since the only 6 is taken.
      for (int i = 0; i < 3; ++i) {
        const std::string t = text(i);
        bool matched = false;
        for (int k = 0; k < 3 && !t.empty() && !matched; ++k) {
          if (v.used[static_cast<size_t>(k)] || t != expected(k)) continue;
          v.used[static_cast<size_t>(k)] = true;
          matched = true;
        }
        if (!matched) mark(i);
      }
    }
    for (int i : Positional())
      if (text(i) != expected(i)) mark(i);
    for (const auto& [p, q] : Pairs()) {
      const std::string tp = text(p), tq = text(q);
      // With 5 and 4 expected, 4 and 5 pass, while 5 and 5 marks the second box. If the first fits
      // neither value, the second may still be either.
      if (tp != expected(p) && tp != expected(q)) {
        mark(p);
        if (tq != expected(p) && tq != expected(q)) mark(q);
      } else if (tq != (tp == expected(p) ? expected(q) : expected(p))) {
        mark(q);
      }
    }
  }
  for (bool w : v.wrong)
    if (w) v.right = false;
  return v;
}

std::array<std::string, 5> CuboidSolution::Revealed(const CubeVerdict& verdict) const {
  std::array<std::string, 5> labels;
  if (!FactorSet()) return labels;
  // Works on a copy of the claimed factors and gives each wrong box the next unclaimed one. In the
  // 5, 6, 6 case the third label shows 5.
  std::array<bool, 3> used = verdict.used;
  if (!shortForm) {
    for (int i = 0; i < 3; ++i) {
      if (!verdict.wrong[static_cast<size_t>(i)]) continue;
      for (int k = 0; k < 3; ++k) {
        if (used[static_cast<size_t>(k)]) continue;
        used[static_cast<size_t>(k)] = true;
        labels[static_cast<size_t>(i)] = boxes[static_cast<size_t>(k)].expected;
        break;
      }
    }
    if (verdict.wrong[3]) labels[3] = boxes[3].expected;
  }
  if (verdict.wrong[4]) labels[4] = boxes[4].expected;
  return labels;
}

CubeHint CuboidSolution::Hint(int box, const CubeTexts& typed) const {
  auto t = [&](int i) -> const std::string& { return typed[static_cast<size_t>(i)]; };
  auto e = [&](int i) -> const std::string& { return boxes[static_cast<size_t>(i)].expected; };
  if (box < 0 || box >= kCubeBoxes) return {};
  if (!shortForm && box <= 2) {
    if (!cuboid && ask != CubeAsk::Volume) {
      // The edge twice and the count of faces, in any order.
      const std::string& edge = e(0);
      const std::string& faces = e(2);
      // With edge 5 and 6 faces, the last box needs 5 if a 6 already stands in one of the first
      // two, otherwise 6.
      if (box == 2) return {t(0) == faces || t(1) == faces ? edge : faces, false};
      if (t(1 - box) == faces) return {edge, false};
      // The other edge box does not hold the count here; if the last box holds the edge, the count
      // is still to be placed, so it goes here.
      return {t(2) == edge ? faces : edge, false};
    }
    if (cuboid && ask == CubeAsk::Volume) {
      for (int i = 0; i < 3; ++i) {
        if (i == box || t(i) != e(box)) continue;
        // The indices 0, 1 and 2 add up to 3, which yields the remaining box. With 5, 4, 3
        // expected and 5 typed in box 1, box 0 is offered 4, or 3 if box 2 already holds the 4.
        const int third = 3 - box - i;
        return {t(third) == e(i) ? e(third) : e(i), true};
      }
    }
  }
  // When the partner box already holds this box's value, the hint is the partner's value instead.
  for (const auto& [p, q] : Pairs()) {
    if (box == p && t(q) == e(p)) return {e(q), false};
    if (box == q && t(p) == e(q)) return {e(p), false};
  }
  return {e(box), false};
}

}  // namespace ard::geometry
