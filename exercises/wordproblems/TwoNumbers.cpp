/*
 * Builds, words, judges and draws problems that ask for two numbers from their sum and difference
 * (kind 1), sum and ratio (kind 2) or difference and ratio (kind 3). MakeNumbers fills a
 * ProblemRecord, FromRecord turns it into a Problem, and the Problem derives its text, captions
 * and expected values. Judge lays the same numbers out as lines of cells and adds the findings of
 * each line to one Verdict. Box numbers are shared by Expected, Judge and MaxLength, so a change
 * in one must be matched in the others.
 */
#include "exercises/wordproblems/TwoNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "problems/draw/Random.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/services/Helpers.h"

namespace ard::twonum {
namespace {

// The search goes on behind the inserted text, so a replacement containing `from` is not replaced
// again. `from` must not be empty: it would be found at every position and the loop would never
// end.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// The first letter as a capital (the TCVN3 letters with their own capitals included).
std::string UpperFirst(const std::string& s) {
  if (s.empty()) return s;
  size_t len = 1;
  // The UTF-8 lead byte tells how many bytes the first letter takes, so it reaches the upper-case
  // helper whole: "đ" starts with 0xC4 and takes 2, "ố" starts with 0xE1 and takes 3.
  const auto lead = static_cast<unsigned char>(s[0]);
  if (lead >= 0xF0) len = 4;
  else if (lead >= 0xE0) len = 3;
  else if (lead >= 0xC0) len = 2;
  // A text cut off inside its first letter would put len past the end, where substr(len) throws.
  len = std::min(len, s.size());
  return TCVNUcaseStr(s.substr(0, len)) + s.substr(len);
}

// Values within 1e-9 of a whole number are written without a fraction, so a quotient such as
// 19.9999999999 reads "20"; others keep up to 15 significant digits, as in "7.5".
std::string NumText(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9) return Num(static_cast<int64_t>(std::llround(v)));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// The number a box holds when it is judged by value: its leading digits, 0 without any.
double LeadingNumber(const std::string& text) {
  // "12a3" reads as 12. Summing in a double lets a very long run of digits lose precision instead
  // of overflowing an integer.
  double v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

double Value(const std::string& text) { return LeadingNumber(text); }

// Rounds to the nearest whole number, halves to the even neighbour.
int64_t RoundEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// One box of a line: the values it may hold (given whether an earlier box of the line is wrong)
// and whether it is read by value without the well-formed test.
struct Cell {
  int box;
  // JudgeLine calls this with true once any box judged before it in the line was wrong; an empty
  // list accepts nothing.
  std::function<std::vector<double>(bool earlierWrong)> accept;
  // Read this way an empty box counts as 0 and "07" as 7, and the box can never stop the line as
  // malformed.
  bool byValue = false;
  // Read by value when the box just before it was well-formed but different.
  bool byValueAfterDifferent = false;
};
struct Line {
  std::vector<Cell> cells;
  // For a malformed box at position i while every earlier box was right: the later boxes still
  // judged (none: the line stops there).
  std::vector<std::vector<int>> afterMalformed;
  // The slot of Verdict::worked that receives `text` when the line has a wrong box: 0 to 2 are the
  // lines of the calculation, 3 and 4 the two answers.
  int worked;
  std::string text;
};

bool Has(const std::vector<double>& values, double v) {
  for (double x : values)
    if (std::fabs(x - v) < 1e-9) return true;
  return false;
}
bool HasBox(const std::vector<int>& boxes, int box) { return std::find(boxes.begin(), boxes.end(), box) != boxes.end(); }

// Walks the cells from left to right. A malformed box met while all before it were right narrows
// the rest of the line to its afterMalformed entry, or ends the line. After a well-formed but
// different value the later boxes are all still judged, now with earlierWrong true.
void JudgeLine(const Line& line, const Boxes& typed, Verdict& v) {
  bool allRight = true, previousDifferent = false, lineWrong = false;
  std::optional<std::vector<int>> only;
  for (size_t i = 0; i < line.cells.size(); ++i) {
    const Cell& c = line.cells[i];
    if (only && !HasBox(*only, c.box)) continue;
    const std::string& t = typed[static_cast<size_t>(c.box)];
    const bool byValue = c.byValue || (c.byValueAfterDifferent && previousDifferent);
    // Cleared only after byValue has been worked out, so the flag speaks for the box judged just
    // before and no earlier one.
    previousDifferent = false;
    if (!byValue && !WellFormed(t)) {
      v.wrong[static_cast<size_t>(c.box)] = true;
      lineWrong = true;
      // For example, an empty box 0 with the entry {2} leaves box 1 unmarked and still compares
      // box 2. A position beyond the end of afterMalformed counts as an empty entry. The list is
      // chosen once: later malformed boxes find allRight false and are only marked.
      if (allRight) {
        only = i < line.afterMalformed.size() ? line.afterMalformed[i] : std::vector<int>{};
        if (only->empty()) break;
      }
      allRight = false;
      continue;
    }
    if (!Has(c.accept(!allRight), Value(t))) {
      v.wrong[static_cast<size_t>(c.box)] = true;
      lineWrong = true;
      allRight = false;
      previousDifferent = true;
    }
  }
  // Marks are only added here, never taken back, so the calls for several lines, and marks Judge
  // made beforehand, add up in the same verdict.
  if (lineWrong) {
    v.right = false;
    v.worked[static_cast<size_t>(line.worked)] = line.text;
  }
}

// An accept function for one fixed value, whatever happened earlier in the line.
auto Just(double x) {
  return [x](bool) { return std::vector<double>{x}; };
}

}  // namespace

std::string Num(int64_t v) { return std::to_string(v); }

bool WellFormed(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // A leading zero is refused except in "0" itself: "10" passes, "010" and "00" do not.
  return text == "0" || text[0] != '0';
}

Ranges BuiltInRanges(int level) {
  Ranges r;
  // Levels 1 to 3 share one set of ranges; any other level returns Ranges with its defaults.
  if (level >= 1 && level <= 3) r = {1, 50, 1, 50, 0};
  return r;
}

Ranges RangesOf(const Find2Number& record, int16_t ftype) {
  return {record.minA, record.MaxA, record.MinB, record.MaxB, ftype};
}

// Fills the operands and results of r. Operand1 is the sum or the difference given in the problem;
// Operand2 and Operand3 are the two parts of the ratio, except in kind 1, where Operand2 is the
// difference. An unknown kind leaves r as it was.
void MakeNumbers(int kind, bool templated, int diagramOption, const Ranges& g, ProblemRecord& r) {
  int32_t total = 0, q = 0, t = 0, first = 0, second = 0;
  switch (kind) {
    case 1:
      RandomFind2number1(g.minA, g.maxA, static_cast<int32_t>(g.minB), static_cast<int32_t>(g.maxB), r.Operand1,
                         r.Operand2, r.ResultMajor, r.ResultMinor);
      r.Operand3 = 0;
      return;
    case 2:
      if (diagramOption == 1) {
        // The draw goes into locals first because the order of the ratio's parts depends on the
        // source: a templated problem stores q then t, one without a template t then q. Expected,
        // RowCaptions and DrawDiagram all read Operand2 as the first part.
        RandomFind2number2(g.minA, g.maxA, 0, 0, total, q, t, first, second, templated ? g.direction : int16_t{0});
        r.Operand2 = templated ? q : t;
        r.Operand3 = templated ? t : q;
      } else {
        // Without the diagram this kind passes direction 0 even for a template, while kind 3 hands
        // its direction on in both branches.
        RandomFind2number3(g.minA, g.maxA, 0, 0, total, q, t, first, second, 0);
        r.Operand2 = q;
        r.Operand3 = t;
      }
      r.Operand1 = total;
      r.ResultMajor = first;
      r.ResultMinor = second;
      return;
    case 3: {
      const int16_t direction = templated ? g.direction : int16_t{0};
      if (diagramOption == 1)
        RandomFind2number4(g.minA, g.maxA, 0, 0, r.Operand1, r.Operand2, r.Operand3, r.ResultMajor, r.ResultMinor,
                           direction);
      else
        RandomFind2number5(g.minA, g.maxA, 0, 0, r.Operand1, r.Operand2, r.Operand3, r.ResultMajor, r.ResultMinor,
                           direction);
      return;
    }
    default:
      return;
  }
}

Problem FromRecord(const ProblemRecord& r, int kind, int size, int diagramOption, std::optional<Story> story,
                   int keptVariant, int keptLastLineForm) {
  Problem p;
  p.kind = kind;
  p.size = size;
  p.diagramAllowed = diagramOption == 1;
  p.story = std::move(story);
  p.a = r.Operand1;
  p.b = r.Operand2;
  p.n = r.Operand3;
  p.major = r.ResultMajor;
  p.minor = r.ResultMinor;
  // Any kept value other than 2 falls back to 1, so the code below can treat both fields as a
  // choice of two.
  p.variant = keptVariant == 2 ? 2 : 1;
  p.lastLineForm = keptLastLineForm == 2 ? 2 : 1;
  // Asked only after the fields of p are filled. Sum and difference draws its way of solving anew
  // whenever the lines are shown; in the other cases the kept values stay.
  if (kind == 1 && p.LinesShown()) {
    p.variant = static_cast<int>(RandomNumber(1, 2));
    p.lastLineForm = static_cast<int>(RandomNumber(1, 2));
  }
  return p;
}

bool Problem::Shown(int box) const {
  if (box < 0 || box >= BoxCount()) return false;
  return box >= FirstAnswerBox() || LinesShown();
}

// In kind 2 major and minor follow the order of the ratio rather than size, so they have to be
// compared; in the other two kinds major is taken as the larger.
int32_t Problem::Larger() const { return kind == 1 || kind == 3 ? major : std::max(major, minor); }
int32_t Problem::Smaller() const { return kind == 1 || kind == 3 ? minor : std::min(major, minor); }

std::string Problem::Text() const {
  if (story) {
    // The plus signs become commas before the numbers go in, so the replacement touches only the
    // template's own text.
    std::string s = Replace(story->content, "+", ",");
    s = Replace(s, "<A>", Num(a));
    if (kind == 1) return Replace(s, "<B>", Num(b));
    s = Replace(s, "<m>", Num(b));
    return Replace(s, "<n>", Num(n));
  }
  if (kind == 1) return "Tổng của hai số là " + Num(a) + ". Hiệu của hai số đó là " + Num(b) + ". Tìm hai số đó?";
  // With a = 50, b = 2 and n = 3 in kind 2 this gives a sum of 50 and the ratio 2/3.
  const std::string ratio = ". Tỉ số của hai số đó là " + Num(b) + "/" + Num(n) + ". Tìm hai số đó?";
  return (kind == 2 ? "Tổng của hai số là " : "Hiệu của hai số là ") + Num(a) + ratio;
}

std::vector<std::string> Problem::LineCaptions() const {
  const std::string X = story ? story->xName : "số lớn", Y = story ? story->yName : "số bé";
  std::vector<std::string> c;
  // Variant 1 finds the smaller number first, from twice the smaller = sum - difference; variant 2
  // the larger first, from sum + difference. The last line adds only in variant 1 with form 1
  // (smaller + difference); the other three combinations subtract.
  if (kind == 1) {
    const std::string& first = variant == 1 ? Y : X;
    const std::string& second = variant == 1 ? X : Y;
    c = {"Hai lần " + first + " là:", variant == 1 ? "-" : "+", "=", first + " là:", ":", "=", second + " là:",
         variant == 1 && lastLineForm == 1 ? "+" : "-", "="};
    // Positions 0, 3 and 6 open the three lines; the rest are signs and need no capital.
    for (int i : {0, 3, 6}) c[static_cast<size_t>(i)] = UpperFirst(c[static_cast<size_t>(i)]);
  } else {
    c = {kind == 2 ? "Tổng số phần bằng nhau là:" : "Hiệu số phần bằng nhau là:", kind == 2 ? "+" : "-", "=",
         UpperFirst(X + " là:"), ":", "x", "=", UpperFirst(Y + " là:"), "-", "="};
  }
  return c;
}

std::array<std::string, 2> Problem::AnswerCaptions() const {
  if (!story) return {"Số lớn là:", "Số bé là:"};
  return {UpperFirst(story->xName + ":"), UpperFirst(story->yName + ":")};
}

std::array<std::string, 2> Problem::RowCaptions() const {
  const std::string big = "Số lớn là:", small = "Số bé là:";
  if (kind == 1) return AnswerCaptions();
  // The first row is drawn with b parts and the second with n, so the captions must follow the
  // longer row. In a kind 3 story xName goes with the larger number and moves to the second row
  // when b is not greater than n; in kind 2 xName keeps the b parts whatever their size.
  const bool firstLonger = n < b;
  if (!story) return firstLonger ? std::array<std::string, 2>{big, small} : std::array<std::string, 2>{small, big};
  const std::string X = UpperFirst(story->xName + ":"), Y = UpperFirst(story->yName + ":");
  if (kind == 3 && !firstLonger) return {Y, X};
  return {X, Y};
}

std::array<std::string, 5> Problem::Units() const {
  std::array<std::string, 5> u;
  if (story) u.fill(story->unit);
  // The first line of the ratio kinds counts equal parts, so the story's unit does not belong
  // there.
  if (kind != 1) u[0] = story ? " phần" : "";
  return u;
}

std::string Problem::Expected(int box, const Boxes& typed) const {
  // The partner is compared as text, so a typed "020" does not count as holding 20.
  auto holds = [&](int other, int64_t v) { return typed[static_cast<size_t>(other)] == Num(v); };
  // A pair whose two numbers may stand in either order: this box takes its own value unless the
  // partner already holds it.
  auto pair = [&](int other, int64_t own, int64_t alt) { return Num(holds(other, own) ? alt : own); };
  const int64_t A = a, B = b;
  // With sum 50 and difference 10 the numbers are 30 and 20. Variant 1 runs 50 - 10 = 40, 40 : 2 =
  // 20, 20 + 10 = 30; variant 2 runs 50 + 10 = 60, 60 : 2 = 30, 30 - 10 = 20. Box 4 has no
  // expected value and ends in the empty string; Judge leaves it out too.
  if (kind == 1) {
    const int64_t L = major, s = minor;
    if (variant == 1) {
      switch (box) {
        case 0: return Num(A);
        case 1: return Num(B);
        case 2: case 3: return Num(A - B);
        case 5: return Num((A - B) / 2);
        // In those numbers box 6 expects 20, but 10 once box 7 already holds 20.
        case 6: return lastLineForm == 1 ? pair(7, s, B) : Num(A);
        case 7: return lastLineForm == 1 ? pair(6, B, s) : Num(s);
        case 8: return Num(L);
        default: break;
      }
    } else {
      switch (box) {
        case 0: return pair(1, A, B);
        case 1: return pair(0, B, A);
        case 2: case 3: return Num(A + B);
        case 5: return Num((A + B) / 2);
        case 6: return Num(lastLineForm == 1 ? L : A);
        case 7: return Num(lastLineForm == 1 ? B : (A + B) / 2);
        case 8: return Num(s);
        default: break;
      }
    }
    if (box == 9) return Num(L);
    if (box == 10) return Num(s);
    return "";
  }
  const int64_t m = b, nn = n;
  if (kind == 2) {
    // Without a story the larger number is worked out first; with one, the number that has m
    // parts. For sum 50 and ratio 2/3 the bare problem runs 50 : 5 x 3 = 30 and 50 - 30 = 20, the
    // story 50 : 5 x 2 = 20 and 50 - 20 = 30. A ratio of 0/0 gives 0 instead of a division by
    // zero.
    const bool bare = !story;
    const double first = bare ? static_cast<double>(std::max(major, minor))
                              : (m + nn == 0 ? 0.0 : static_cast<double>(A) / static_cast<double>(m + nn) * static_cast<double>(m));
    switch (box) {
      case 0: return pair(1, m, nn);
      case 1: return pair(0, nn, m);
      case 2: case 4: return Num(m + nn);
      case 3: case 7: return Num(A);
      case 5: return Num(bare ? std::max(m, nn) : m);
      case 6: case 8: case 10: return NumText(first);
      case 9: case 11: return bare ? Num(std::min(major, minor)) : NumText(static_cast<double>(A) - first);
      default: return "";
    }
  }
  // The ratio's parts are ordered by size here, so the subtraction never goes below zero. With
  // difference 10 and ratio 5/3: 5 - 3 = 2, 10 : 2 x 5 = 25, 25 - 10 = 15.
  switch (box) {
    case 0: case 5: return Num(std::max(m, nn));
    case 1: return Num(std::min(m, nn));
    case 2: case 4: return Num(std::llabs(m - nn));
    case 3: case 8: return Num(A);
    case 6: case 7: case 10: return Num(major);
    case 9: case 11: return Num(minor);
    default: return "";
  }
}

int Problem::MaxLength(int box) const {
  // In the ratio kinds these two boxes are as long as their expected text, 2 characters for "25".
  // Empty boxes may be passed because neither belongs to a pair that looks at its partner.
  if (kind != 1 && (box == 5 || box == 6)) return std::max(1, static_cast<int>(Expected(box, {}).size()));
  return kind == 1 && box == 4 ? 7 : 6;
}

// Collects the lines that apply to the kind and the layout, then judges them one by one. The
// answer boxes stand in lines of their own, so a mistake in the calculation does not change how
// they are judged.
Verdict Judge(const Problem& p, const Boxes& typed) {
  Verdict v;
  const double A = p.a, B = p.b;
  std::vector<Line> lines;
  // A malformed box yields no value, so a partner that depends on it accepts nothing unless
  // earlierWrong is set.
  auto value = [&](int box) -> std::optional<double> {
    const std::string& t = typed[static_cast<size_t>(box)];
    if (!WellFormed(t)) return std::nullopt;
    return Value(t);
  };
  // The later box of a pair: the value the earlier one does not hold, or either after a wrong
  // earlier box.
  auto partner = [&](int earlier, double x, double y) {
    // The copied `value` still refers to `typed`, so these functions may be used only while this
    // call runs. With the pair 20 and 10, a 20 in the earlier box leaves 10 for this one; a wrong
    // 15 there lets either pass.
    return [=](bool earlierWrong) {
      if (earlierWrong) return std::vector<double>{x, y};
      std::vector<double> out;
      const std::optional<double> held = value(earlier);
      if (held && std::fabs(*held - x) < 1e-9) out.push_back(y);
      if (held && std::fabs(*held - y) < 1e-9) out.push_back(x);
      return out;
    };
  };
  auto either = [](double x, double y) { return [=](bool) { return std::vector<double>{x, y}; }; };
  const std::string S = Num(p.a), D = Num(p.b);

  if (p.kind == 1) {
    const double L = p.major, s = p.minor;
    const std::string Ls = Num(p.major), ss = Num(p.minor);
    if (p.LinesShown()) {
      if (p.variant == 1) {
        // No afterMalformed list: the first malformed box is marked and the boxes after it stay
        // unmarked.
        lines.push_back({{{0, Just(A)}, {1, Just(B)}, {2, Just(A - B)}}, {}, 0, S + " - " + D + " = " + Num(p.a - p.b)});
        lines.push_back({{{3, Just(A - B)}, {5, Just((A - B) / 2)}}, {}, 1,
                         Num(p.a - p.b) + " : 2  = " + Num((p.a - p.b) / 2)});
        // Here the form decides the judging: the two addends may change places, while sum -
        // smaller must be typed in that order.
        if (p.lastLineForm == 1)
          lines.push_back({{{6, either(s, B)}, {7, partner(6, s, B)}, {8, Just(L)}}, {{}, {8}}, 2,
                           ss + " + " + D + " = " + Ls});
        else
          lines.push_back({{{6, Just(A)}, {7, Just(s)}, {8, Just(L)}}, {{8}, {8}}, 2, S + " - " + ss + " = " + Ls});
      } else {
        lines.push_back({{{0, either(A, B)}, {1, partner(0, A, B)}, {2, Just(A + B)}}, {{2}, {2}}, 0,
                         S + " + " + D + " = " + Num(p.a + p.b)});
        lines.push_back({{{3, Just(A + B)}, {5, Just(L)}}, {}, 1, Num(p.a + p.b) + " : 2  = " + Ls});
        // larger and D, or S and larger
        auto seventh = [=](bool earlierWrong) {
          // After a wrong box 6 it is open which of the two subtractions was meant, so the second
          // number of either one passes.
          if (earlierWrong) return std::vector<double>{B, L};
          std::vector<double> out;
          const std::optional<double> held = value(6);
          if (held && std::fabs(*held - L) < 1e-9) out.push_back(B);
          if (held && std::fabs(*held - A) < 1e-9) out.push_back(L);
          return out;
        };
        // Both ways of the last line are accepted whatever lastLineForm says; the form picks only
        // the worked text. With sum 50, difference 10 and larger number 30, a 30 in box 6 wants 10
        // in box 7, and a 50 wants 30.
        lines.push_back({{{6, either(L, A)}, {7, seventh}, {8, Just(s)}}, {{}, {8}}, 2,
                         p.lastLineForm == 1 ? Ls + " - " + D + " = " + ss : S + " - " + Ls + " = " + ss});
      }
    }
    lines.push_back({{{9, Just(L)}}, {}, 3, Ls});
    lines.push_back({{{10, Just(s)}}, {}, 4, ss});
    for (const Line& l : lines) JudgeLine(l, typed, v);
    return v;
  }

  const double m = p.b, n = p.n;
  const std::string ms = Num(p.b), ns = Num(p.n);
  // Expected values pass through the same reading as typed ones, so "7.5" compares as 7 on both
  // sides.
  auto expected = [&](int box) { return Value(p.Expected(box, {})); };
  auto byValue = [&](int box) { return Cell{box, Just(expected(box)), true}; };
  if (p.kind == 2) {
    if (p.LinesShown()) {
      lines.push_back({{{0, either(m, n)}, {1, partner(0, m, n)}, {2, Just(m + n), true}}, {{2}, {2}}, 0,
                       ms + " + " + ns + " = " + Num(p.b + p.n)});
      // Must name the same factor as box 5 in Expected: the first part for a story, the larger
      // part without one.
      const std::string second = p.story ? ms : Num(std::max(p.b, p.n));
      // Cells read by value are never malformed, so no box in this line can stop the judging of
      // the others.
      lines.push_back({{byValue(3), byValue(4), byValue(5), byValue(6)}, {}, 1,
                       S + " : " + Num(p.n + p.b) + " x " + second + " = " + p.Expected(6, {})});
      lines.push_back({{byValue(7), byValue(8), byValue(9)}, {}, 2,
                       p.Expected(7, {}) + " - " + p.Expected(8, {}) + "=" + p.Expected(9, {})});
    }
    lines.push_back({{byValue(10)}, {}, 3, p.Expected(10, {})});
    lines.push_back({{byValue(11)}, {}, 4, p.Expected(11, {})});
    for (const Line& l : lines) JudgeLine(l, typed, v);
    return v;
  }

  // Difference and ratio.
  const double big = std::max(m, n), small = std::min(m, n), L = p.major, s = p.minor;
  const std::string Ls = Num(p.major), ss = Num(p.minor);
  const std::string third = Ls + " - " + D + " = " + ss;
  if (p.LinesShown()) {
    lines.push_back({{{0, Just(big)}, {1, Just(small)}, {2, Just(big - small)}}, {}, 0,
                     Num(std::max(p.b, p.n)) + " - " + Num(std::min(p.b, p.n)) + " = " + Num(std::llabs(p.b - p.n))});
    Cell sixth{6, Just(L)};
    // When n is at least b, a box 6 of "025" is read as 25 after a well-formed but different box
    // 5; after a right box 5 it is malformed.
    sixth.byValueAfterDifferent = p.n >= p.b;
    lines.push_back({{{3, Just(A)}, {4, Just(big - small)}, {5, Just(big)}, sixth}, {}, 1,
                     D + " : " + Num(std::llabs(p.b - p.n)) + " x " + Num(std::max(p.b, p.n)) + " = " + Ls});
    // Boxes that are not numbers at all are marked first, then the values are compared.
    for (int box = 7; box <= 11; ++box) {
      // The lines below read by value and would take "025" for 25, so such a text has to be marked
      // here. Boxes 7 to 9 share the third worked line; 10 and 11 go to slots 3 and 4.
      if (WellFormed(typed[static_cast<size_t>(box)])) continue;
      v.wrong[static_cast<size_t>(box)] = true;
      v.right = false;
      v.worked[static_cast<size_t>(box <= 9 ? 2 : box - 7)] = box <= 9 ? third : box == 10 ? Ls : ss;
    }
    lines.push_back({{{7, Just(L), true}, {8, Just(A), true}, {9, Just(s), true}}, {}, 2, third});
  }
  lines.push_back({{{10, Just(L), true}}, {}, 3, Ls});
  lines.push_back({{{11, Just(s), true}}, {}, 4, ss});
  for (const Line& l : lines) JudgeLine(l, typed, v);
  return v;
}

// Gives lines, ticks and marks as coordinates only. The two rows start at x0, at heights y0 and
// y1, and are scaled to boxWidth; in the ratio kinds the first row stands for b and the second for
// n.
Diagram DrawDiagram(const Problem& p, int boxWidth) {
  Diagram d;
  constexpr int x0 = 210, y0 = 300, y1 = 700;
  auto tick = [&](int x, int y, int up, int width) { d.segments.push_back({x, y - up, x, y + 50, width, false}); };
  auto dotted = [&](int xa, int ya, int xb, int yb) { d.segments.push_back({xa, ya, xb, yb, 1, true}); };
  auto question = [&](int xa, int xb, int y) { d.marks.push_back({"?", (xa + xb) / 2, y - 320}); };

  if (p.kind == 1) {
    // The larger number takes the width less 1300, which leaves room on the right for the brace.
    // With boxWidth 4300 and the numbers 30 and 20 the scale is 100 and the rows are 3000 and 2000
    // long. A larger number of 0 would divide by zero, so the scale is then 0.
    const double scale = p.major > 0 ? static_cast<double>(boxWidth - 1300) / p.major : 0.0;
    const int L = static_cast<int>(RoundEven(p.major * scale)), l = static_cast<int>(RoundEven(p.minor * scale));
    d.segments.push_back({x0, y0, x0 + L, y0});
    d.segments.push_back({x0, y1, x0 + l, y1});
    d.brace = true;
    d.braceLeft = x0 + L + 50;
    d.braceTop = 200;
    tick(x0, y0, 60, 2);
    tick(x0 + L, y0, 60, 2);
    tick(x0, y1, 60, 2);
    tick(x0 + l, y1, 60, 2);
    question(x0, x0 + L, y0);
    question(x0, x0 + l, y1);
    // The picture follows the way of solving: variant 1 marks the difference on the longer row as
    // the piece to take away, variant 2 extends the shorter row by it to the full length, closed
    // by an extra tick.
    if (p.variant == 1) {
      dotted(x0 + l, 610, x0 + l, 300);
      dotted(x0, 320, x0, 700);
      dotted(x0 + l + 50, 360, x0 + L, 360);
      d.marks.push_back({Num(p.b), (x0 + l + 50 + x0 + L) / 2, 330});
    } else {
      dotted(x0 + l + 50, 700, x0 + L, 700);
      dotted(x0 + l, 610, x0 + l, 300);
      dotted(x0 + L, 320, x0 + L, 700);
      dotted(x0, 320, x0, 700);
      tick(x0 + L, y1, 60, 2);
      d.marks.push_back({Num(p.b), (x0 + l + 50 + x0 + L) / 2, 350});
    }
    // The sum's mark carries a flag in place of a position; its coordinates stay 0.
    d.marks.push_back({Num(p.a), 0, 0, true});
    return d;
  }

  const int m = std::max(0, p.b), n = std::max(0, p.n), most = std::max(m, n);
  // Without any parts there is nothing to scale by, so an empty diagram is returned before the
  // division.
  if (most == 0) return d;
  double unit = static_cast<double>(boxWidth - (p.kind == 2 ? 1300 : 1000)) / most;
  // A whole unit puts the ticks exactly on the row ends. A unit of 1 or less is left alone, since
  // flooring could make it 0.
  if (unit > 1) unit = std::floor(unit);
  int L0, L1, u;
  if (p.kind == 2) {
    L0 = static_cast<int>(RoundEven(m * unit));
    L1 = static_cast<int>(RoundEven(n * unit));
    u = static_cast<int>(RoundEven(static_cast<double>(std::max(L0, L1)) / most));
  } else {
    u = static_cast<int>(unit);
    L0 = m * u;
    L1 = n * u;
  }
  d.segments.push_back({x0, y0, x0 + L0, y0});
  d.segments.push_back({x0, y1, x0 + L1, y1});
  auto parts = [&](int count, int y) {
    tick(x0, y, 60, 2);
    // The outer ticks of a row are taller and thicker than those between parts; a count of 0
    // leaves only the starting tick.
    for (int i = 1; i <= count; ++i) tick(x0 + i * u, y, i == count ? 60 : 40, i == count ? 2 : 1);
  };
  parts(m, y0);
  parts(n, y1);
  if (p.kind == 2) {
    question(x0, x0 + L0, y0);
    question(x0, x0 + L1, y1);
    d.brace = true;
    d.braceLeft = x0 + std::max(L0, L1) + 50;
    d.braceTop = 200;
    d.marks.push_back({Num(p.a), 0, 0, true});
    return d;
  }
  // The difference: a dotted connector down from the shorter row's end and a dotted marker along
  // the rest of the longer row, with the difference between the two ends; the longer row's "?"
  // stands over the common part.
  const int ends = (x0 + L0 + x0 + L1) / 2;
  // With boxWidth 4000 and ratio 5/3 the unit is 600 and the rows are 3000 and 1800: the connector
  // stands at 2000, the marker runs from 2020 to 3210 and the difference is centred at 2610. Equal
  // parts take the other branch.
  if (n < m) {
    question(x0, x0 + L1, y0);
    question(x0, x0 + L1, y1);
    dotted(x0 + L1 - 10, 300, x0 + L1 - 10, 640);
    dotted(x0 + L1 + 10, 360, x0 + L0, 360);
    d.marks.push_back({Num(p.a), ends, 320});
  } else {
    question(x0, x0 + L0, y0);
    question(x0, x0 + L0, y1);
    dotted(x0 + L0 - 10, 300, x0 + L0 - 10, 640);
    dotted(x0 + L0 + 10, 630, x0 + L1, 630);
    d.marks.push_back({Num(p.a), ends, 310});
  }
  return d;
}

}  // namespace ard::twonum
