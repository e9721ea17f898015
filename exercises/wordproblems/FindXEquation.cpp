/*
 * Builds a find-x equation with its worked solution, then judges or fills the answer boxes against
 * it. BuildEquation fixes what each box expects, and Judge and HintText read only that Equation
 * and the typed texts, so neither works out the arithmetic again. x is taken from the caller and
 * is not checked against a, b and c. Both readers must agree on which numbers may change places:
 * SwapPair tells the hint, while Judge derives the same cases from the operator codes.
 */
#include "exercises/wordproblems/FindXEquation.h"

#include <optional>

namespace ard::findx {
namespace {

std::string N(int32_t v) { return std::to_string(v); }

// The value of a text of digits (leading zeros allowed), nothing for any other text.
std::optional<int64_t> ValueOf(std::string_view text) {
  // Eighteen digits stay below 10^18, so the loop cannot overflow 64 bits; a longer text counts as
  // no number.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return v;
}

bool SameValue(std::string_view typed, std::string_view expected) {
  const auto t = ValueOf(typed), e = ValueOf(expected);
  // Two texts that are not numbers are unequal even when identical, so an empty box never matches
  // an empty expectation.
  return t && e && *t == *e;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::array<int, 2> Equation::SwapPair() const {
  // These solutions are a sum (B + A) or a product (B x A), so their order is free. In C - B - A
  // only the two subtracted numbers may change places; C must stay first.
  if (kind == 2 || kind == 5) return {0, 2};
  if (kind == 1 && threeTerms) return {2, 4};
  return {-1, -1};
}

Equation BuildEquation(int kind, int termOption, int position, int32_t a, int32_t b, int32_t x, int32_t c) {
  Equation e;
  // A kind outside 1 to 6 becomes an addition, and the three-term test then uses the corrected
  // kind.
  e.kind = kind >= 1 && kind <= 6 ? kind : 1;
  e.threeTerms = e.kind == 1 && termOption != 1;
  const std::string A = N(a), B = N(b), C = N(c), X = N(x);
  auto set = [&e](UnknownAt at, int gap, std::array<std::string, 3> row, std::array<std::string, 4> solution) {
    e.at = at;
    e.gap = gap;
    e.row = std::move(row);
    e.solution = std::move(solution);
  };
  switch (e.kind) {
    case 1:
      if (!e.threeTerms) {
        // For a = 3, b = 10, x = 7 the boxes expect 10, code 1 and 3, then 7: x = 10 - 3. The
        // unknown's position changes the row and the solution texts but not these boxes.
        e.expected = {B, "1", A, "", "", X};
        if (position == 1)
          set(UnknownAt::First, 0, {"", "+ " + A + " ", B}, {" + " + A, " = " + B, " = " + B + " - " + A, " = " + X});
        else
          set(UnknownAt::AfterFirst, 1, {A + " + ", "", B}, {A + " + ", "= " + B, " = " + B + " - " + A, " = " + X});
      } else {
        e.expected = {C, "1", B, "1", A, X};
        const std::string line = " = " + C + " - " + B + " - " + A;
        if (position == 1)
          set(UnknownAt::First, 0, {"", "+ " + A + " + " + B + " ", C}, {" + " + A + " + " + B, " = " + C, line, " = " + X});
        else if (position == 2)
          set(UnknownAt::Between, -1, {A + " +     + ", B + " ", C}, {A + " + ", " + " + B + " = " + C, line, " = " + X});
        else
          set(UnknownAt::AfterFirst, 1, {A + " + " + B + " + ", "", C}, {A + " + " + B + " + ", " = " + C, line, "  = " + X});
      }
      break;
    case 2:
      e.expected = {B, "0", A, "", "", X};
      set(UnknownAt::First, 0, {"", " - " + A + " ", B}, {" - " + A, " = " + B, " = " + B + " + " + A, " = " + X});
      break;
    case 3:
      // Here x is what is taken away, so the solution is A - B, with A first, unlike the
      // addition's B - A.
      e.expected = {A, "1", B, "", "", X};
      set(UnknownAt::AfterFirst, 1, {A + " -", "", B}, {A + " - ", " = " + B, " = " + A + " - " + B, " = " + X});
      break;
    case 4:
      e.expected = {B, "3", A, "", "", X};
      if (position == 2)
        set(UnknownAt::AfterFirst, 1, {A + " x ", "", B}, {A + " x ", " = " + B, " = " + B + " : " + A, " = " + X});
      else
        set(UnknownAt::First, 0, {"", " x " + A + " ", B}, {" x " + A, " = " + B, " = " + B + " : " + A, " = " + X});
      break;
    case 5:
      e.expected = {B, "2", A, "", "", X};
      set(UnknownAt::First, 0, {"", ": " + A + " ", B}, {" : " + A, " = " + B, " = " + B + " x " + A, " = " + X});
      break;
    default:
      e.expected = {A, "3", B, "", "", X};
      set(UnknownAt::AfterFirst, 1, {A + " : ", "", B}, {A + " : ", " = " + B, " = " + A + " : " + B, " = " + X});
      break;
  }
  return e;
}

std::string_view SignOf(std::string_view code) {
  if (code == "0") return "+";
  if (code == "1") return "-";
  if (code == "2") return "x";
  if (code == "3") return ":";
  return {};
}

BoxSize SizeFor(std::string_view expected) {
  const int w = 220 * static_cast<int>(expected.size());
  // Five characters need 1100 twips and get the minimum of 1185; six need 1320 and set both width
  // and limit themselves.
  if (w < 1185) return {1185, 5};
  return {w, static_cast<int>(expected.size())};
}

bool WellFormed(std::string_view text) {
  if (!ValueOf(text)) return false;
  // ValueOf accepts 007, so the leading zero has to be refused here.
  return text.size() == 1 || text.front() != '0';
}

Verdict Judge(const Equation& e, bool fullLine, const Boxes& typed) {
  Verdict v;
  auto mark = [&v](int box) {
    v.wrong[static_cast<size_t>(box)] = true;
    v.right = false;
  };
  auto t = [&typed](int box) -> const std::string& { return typed[static_cast<size_t>(box)]; };
  auto x = [&e](int box) -> const std::string& { return e.expected[static_cast<size_t>(box)]; };
  auto own = [&](int box) {
    if (!SameValue(t(box), x(box))) mark(box);
  };
  auto sign = [&](int box) {
    // Spaces around the sign are forgiven. A box whose expected code has no sign is marked
    // whatever was typed.
    if (Trimmed(t(box)) != SignOf(x(box)) || SignOf(x(box)).empty()) mark(box);
  };

  for (int box : {0, 2, 4, kValueBox})
    if ((fullLine || box == kValueBox) && e.Uses(box) && !WellFormed(t(box))) mark(box);
  // Values are compared only once the number boxes are well formed, so a malformed number hides
  // the other mistakes until it is mended.
  if (!v.right) return v;

  if (fullLine) {
    sign(1);
    if (e.threeTerms) {
      sign(3);
      if (x(1) == "1" && x(3) == "1") {
        own(0);
        // With 5 and 7 expected, 7 and 5 pass; 5 and 9 mark only box 4; 5 and 5 mark both, since
        // each fails to complete the other.
        const bool t2a = SameValue(t(2), x(2)), t2b = SameValue(t(2), x(4));
        const bool t4a = SameValue(t(4), x(2)), t4b = SameValue(t(4), x(4));
        if (!((t2a && t4b) || (t2b && t4a))) {
          // The box that holds neither number, or the one that does not complete its partner.
          if ((t2a && !t4b) || (t2b && !t4a) || (!t4a && !t4b)) mark(4);
          if ((t4a && !t2b) || (t4b && !t2a) || (!t2a && !t2b)) mark(2);
        }
      } else {
        own(0);
        own(2);
        own(4);
      }
    } else if (x(1) == "0" || x(1) == "2") {
      // The two numbers are judged as a pair: with 4 and 9 expected, 9 and 4 pass, but 4 and 8
      // mark both boxes.
      const bool straight = SameValue(t(0), x(0)) && SameValue(t(2), x(2));
      const bool swapped = SameValue(t(0), x(2)) && SameValue(t(2), x(0));
      if (!straight && !swapped) {
        mark(0);
        mark(2);
      }
    } else {
      own(0);
      own(2);
    }
  }
  // Judged even when the solution line is wrong, so one pass marks both kinds of mistake.
  own(kValueBox);
  return v;
}

std::string HintText(const Equation& e, bool fullLine, int box, const Boxes& typed) {
  if (box < 0 || box >= kBoxCount) return {};
  const std::string& mine = e.expected[static_cast<size_t>(box)];
  if (Equation::IsSignBox(box)) return std::string(SignOf(mine));
  const std::array<int, 2> pair = fullLine ? e.SwapPair() : std::array<int, 2>{-1, -1};
  if (pair[0] >= 0 && (box == pair[0] || box == pair[1])) {
    const int partner = box == pair[0] ? pair[1] : pair[0];
    const std::string& theirs = e.expected[static_cast<size_t>(partner)];
    // With 5 expected in box 2 and 7 in box 4, a 5 already typed in box 4 makes the hint for box 2
    // give 7. Giving 5 again would leave a pair that Judge marks wrong.
    if (SameValue(typed[static_cast<size_t>(partner)], mine)) return theirs;
  }
  return mine;
}

}  // namespace ard::findx
