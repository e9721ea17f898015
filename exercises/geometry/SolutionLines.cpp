/*
 * Models a row of answer boxes: what each box expects, how the input moves between them and how
 * the typed texts are judged. FigureLines picks a layout and fills its boxes through Show, then
 * sets the pairs, order and groups that the movement, hint and judging methods read. Judge turns
 * typed texts into a verdict, and GroupsToReveal turns that verdict into the parts of the solution
 * to show; the texts are passed in and not kept here. ValueOf reads typed and expected numbers by
 * the same rule.
 */
#include "exercises/geometry/SolutionLines.h"

#include <algorithm>
#include <cctype>

#include "platform/text/Numbers.h"
#include "shell/services/Helpers.h"

namespace ard::geometry {
namespace {

bool InRange(int box) { return box >= 0 && box < kLineBoxes; }

// The row's default sizes: the two factors of the top row, its operator, the other boxes.
int DefaultLength(int i) { return i == 1 ? 1 : i == 0 || i == 2 ? 4 : 6; }
int DefaultWidth(int i) { return i == 1 ? 345 : i == 0 || i == 2 ? 950 : 1365; }
int DefaultHeight(int i) { return i <= 2 ? 555 : 495; }

}  // namespace

// The index must lie in 0 to 10, as it goes straight into the array.
void SolutionLines::Show(int i, std::string expected, int left, int top, int width, int height, int maxLength) {
  LineBox& box = boxes[static_cast<size_t>(i)];
  box.shown = true;
  std::replace(expected.begin(), expected.end(), '.', ',');
  // A "2" is no operator here: it is compared by value, and where its maxLength is 1 Judge spares
  // it the number test.
  box.op = expected == "x" || expected == "+";
  box.maxLength = maxLength > 0 ? maxLength : DefaultLength(i);
  box.width = width > 0 ? width : DefaultWidth(i);
  box.height = height > 0 ? height : DefaultHeight(i);
  // A measure longer than the box (a teacher's) can still be typed in full.
  box.maxLength = std::max(box.maxLength, static_cast<int>(expected.size()));
  box.left = left;
  box.top = top;
  // Moved last, because the operator test and the length above still read it.
  box.expected = std::move(expected);
}

// Gives back the box itself when there is nowhere to go, which Right turns into nullopt. In the
// trapezoid's order box 2 leads to 9 and 9 to 3; without an order the next index counts only if it
// is shown.
int SolutionLines::Next(int box) const {
  if (!order.empty()) {
    const auto at = std::find(order.begin(), order.end(), box);
    if (at == order.end() || at + 1 == order.end()) return box;
    return *(at + 1);
  }
  if (box < kLineBoxes - 1 && box >= 0 && boxes[static_cast<size_t>(box + 1)].shown) return box + 1;
  return box;
}

std::optional<int> SolutionLines::Left(int box) const {
  if (!order.empty()) {
    const auto at = std::find(order.begin(), order.end(), box);
    if (at == order.end() || at == order.begin()) return std::nullopt;
    return *(at - 1);
  }
  // This steps down one index without looking at shown, so a layout with no order must fill its
  // boxes from 0 without holes.
  if (box > 0 && box < kLineBoxes) return box - 1;
  return std::nullopt;
}

std::optional<int> SolutionLines::Right(int box) const {
  if (!order.empty()) {
    const int next = Next(box);
    if (next == box) return std::nullopt;
    return next;
  }
  if (box >= 0 && box < lastBox) return box + 1;
  return std::nullopt;
}

std::optional<int> SolutionLines::Up(int box) const {
  // fractionBox is -1 where there is no fraction, and the first test keeps a box of -1 from
  // matching it. The way up ends in box 2 even if the input came down from 0 or 1.
  if (fractionBox >= 0 && box == fractionBox) return 2;
  return std::nullopt;
}

std::optional<int> SolutionLines::Down(int box) const {
  if (fractionBox >= 0 && box >= 0 && box <= 2) return fractionBox;
  return std::nullopt;
}

std::string SolutionLines::HintText(int box, const LineTexts& texts) const {
  if (!InRange(box)) return {};
  const std::string& own = boxes[static_cast<size_t>(box)].expected;
  for (const auto& [p, q] : pairs) {
    const int other = box == p ? q : box == q ? p : -1;
    if (other < 0) continue;
    // For 6 x 4, box 0 expects "6"; if box 2 already holds "6", the hint for box 0 is "4", which
    // completes the crossed order that Judge accepts. The match is on exact text, so "6,0" does
    // not count.
    if (texts[static_cast<size_t>(other)] == own) return boxes[static_cast<size_t>(other)].expected;
  }
  return own;
}

bool SolutionLines::IsPaired(int box) const {
  return std::any_of(pairs.begin(), pairs.end(), [box](const auto& pq) { return pq.first == box || pq.second == box; });
}

LineVerdict SolutionLines::Judge(const LineTexts& texts) const {
  LineVerdict v;
  auto mark = [&v](int i) {
    v.marked[static_cast<size_t>(i)] = true;
    v.right = false;
  };
  // The form of every shown box: none empty, every number box a decimal number.
  for (int i = 0; i < kLineBoxes; ++i) {
    const LineBox& box = boxes[static_cast<size_t>(i)];
    const std::string& t = texts[static_cast<size_t>(i)];
    if (!box.shown) continue;
    // One-character boxes skip the number test; a letter typed where "2" is expected reads as 0
    // and is caught by the value pass instead.
    if (t.empty() || (!box.op && box.maxLength >= 2 && !IsDecimalText(t))) mark(i);
  }
  // With this flag a malformed row comes back with its form marks alone; otherwise the value pass
  // runs as well and can mark more boxes.
  if (compareOnlyWhenFormed && !v.right) return v;
  auto value = [&texts](int i) { return ValueOf(texts[static_cast<size_t>(i)]); };
  auto expected = [this](int i) { return ValueOf(boxes[static_cast<size_t>(i)].expected); };
  for (int i : compared) {
    const LineBox& box = boxes[static_cast<size_t>(i)];
    // Paired boxes wait for the loop below, since a factor typed in the other order would be
    // marked wrong here.
    if (!box.shown || IsPaired(i)) continue;
    const bool wrong = box.op ? texts[static_cast<size_t>(i)] != box.expected : value(i) != expected(i);
    if (wrong) mark(i);
  }
  for (const auto& [p, q] : pairs) {
    // For 6 x 4, typing 4 and 6 passes as crossed, while 6 and 6 fits neither way and marks both
    // boxes.
    const bool straight = value(p) == expected(p) && value(q) == expected(q);
    const bool crossed = value(p) == expected(q) && value(q) == expected(p);
    if (!straight && !crossed) {
      mark(p);
      mark(q);
    }
  }
  return v;
}

// Returns indexes into groups, not label numbers.
std::vector<int> SolutionLines::GroupsToReveal(const LineTexts& texts, const LineVerdict& verdict) const {
  std::vector<int> shown;
  for (size_t g = 0; g < groups.size(); ++g) {
    bool reveal = false;
    // InRange ends the walk before an index past the last box could be read.
    for (int i = groups[g].first; i <= groups[g].last && InRange(i); ++i) {
      if (!boxes[static_cast<size_t>(i)].shown) continue;
      reveal = reveal || texts[static_cast<size_t>(i)].empty() || verdict.marked[static_cast<size_t>(i)];
    }
    if (reveal) shown.push_back(static_cast<int>(g));
  }
  return shown;
}

double SolutionLines::ValueOf(std::string_view text) {
  size_t i = 0;
  std::string plain;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  const size_t digitsFrom = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i++];
  // No digit after the optional sign, as in "x", "-" or ",5", gives 0.
  if (i == digitsFrom) return 0;
  // The comma counts only with a digit after it, so "12," is 12. A point ends the number: "12.5"
  // gives 12.
  if (i + 1 < text.size() && text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
    plain += '.';
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i++];
  }
  return text::Val(plain);
}

std::string SolutionLines::NumberText(double value) {
  std::string s = text::CStr(value);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// --- the perimeter-and-area layouts ------------------------------------------------------------

namespace {

constexpr int kTop = 3540;  // the top row of the calculation
// The factors a little narrower than the row's default, so that no two boxes overlap and box 2
// ends where the sign after it begins (2960).
constexpr int kBox0 = 750, kBox1 = 1680, kBox2 = 2025, kFactorWidth = 930, kSecondWidth = 935;

// Each box begins where the one before it ends: 750 + 930 = 1680, 1680 + 345 = 2025, and 2025 +
// 935 = 2960.
void TopRow(SolutionLines& l, const std::string& first, const std::string& op, const std::string& second) {
  l.Show(0, first, kBox0, kTop, kFactorWidth);
  l.Show(1, op, kBox1, kTop);
  l.Show(2, second, kBox2, kTop, kSecondWidth);
}

}  // namespace

FigureSolution FigureLines(FigureKind figure, Question question, double a, double b, double h) {
  FigureSolution s;
  SolutionLines& l = s.lines;
  auto n = [](double v) { return SolutionLines::NumberText(v); };
  l.pairs = {{0, 2}};
  const bool perimeter = question == Question::Perimeter;
  // Rhombus and trapezoid are matched before the question is looked at, so either question gives
  // their area layout.
  if (figure == FigureKind::Rhombus) {
    s.result = a * b / 2;
    TopRow(l, n(a), "x", n(b));
    l.Show(3, "2", 1680, 4170, 345, 495, 1);
    l.Show(4, n(s.result), 3585, 3890);
    l.Show(5, n(s.result), 1620, 5010);
    l.fractionBox = 3;
    l.lastBox = 5;
    // Boxes 0 and 2 are not listed because the pair loop of Judge covers them.
    l.compared = {1, 3, 4, 5};
    l.groups = {{0, 3, {0, 1}, true}, {4, 4, {2}, false}, {5, 5, {3}, false}};
    s.worked = {{n(a) + " x " + n(b), "2", " =  " + n(s.result), n(s.result)}, true};
  } else if (figure == FigureKind::Trapezoid) {
    // For a = 4, b = 6 and h = 3 the mean is 5 and the area 15.
    const double m = (a + b) / 2;
    s.result = m * h;
    TopRow(l, n(a), "+", n(b));
    l.Show(9, "2", 1590, 4230, 345, 495, 1);
    l.Show(3, "x", 3020, 3870, 345, 495, 1);
    l.Show(4, n(h), 3365, 3870, 950, 495, 4);
    l.Show(5, n(m), 4900, 3870);
    l.Show(6, "x", 6265, 3870, 345, 495, 1);
    // The second h as wide as the first (a mean swapped in still fits up to four characters and
    // can be typed longer), so that the result's unit after box 8 ends inside the board: the
    // equals sign (585 wide) at 7560, the result at 8145.
    l.Show(7, n(h), 6610, 3870, 950, 495, 6);
    l.Show(8, n(s.result), 6610 + 950 + 585, 3870);
    l.Show(10, n(s.result), 1620, 4980);
    // The mean and the second h may trade places; the first h, in box 4, may not.
    l.pairs.emplace_back(5, 7);
    // The denominator is box 9 but is visited right after the top row, so ascending order would
    // not do.
    l.order = {0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10};
    l.fractionBox = 9;
    l.lastBox = 10;
    l.compared = {1, 3, 6, 4, 8, 9, 10};
    l.groups = {{0, 9, {0, 1, 2}, true}, {10, 10, {3}, false}};
    s.worked = {{n(a) + " + " + n(b), "2", " x " + n(h) + " = " + n(m) + " x " + n(h) + " = " + n(s.result),
                 n(s.result)},
                true};
  } else if (perimeter && (figure == FigureKind::Rectangle || figure == FigureKind::Parallelogram)) {
    s.result = 2 * (a + b);
    TopRow(l, n(a), "+", n(b));
    // The closing parenthesis (165 wide) stands after box 2 for the rectangle, at its own place
    // (3000) for the parallelogram; the chain x 2 = P follows it, 60 twips clear of its stroke.
    const int afterParen = (figure == FigureKind::Rectangle ? 2960 : 3000) + 165 + 60;
    l.Show(3, "x", afterParen, kTop, 345, 495, 1);
    l.Show(4, "2", afterParen + 345, kTop, 950, 495, 4);
    // For the rectangle afterParen is 2960 + 165 + 60 = 3185, which puts this box at 3185 + 345 +
    // 950 + 585 = 5065.
    l.Show(5, n(s.result), afterParen + 345 + 950 + 585, kTop);
    l.Show(6, n(s.result), 1620, 5100);
    l.lastBox = 6;
    l.compared = {1, 3, 4, 5, 6};
    l.groups = {{0, 5, {0}, false}, {6, 6, {1}, false}};
    s.worked = {{"(" + n(a) + " + " + n(b) + ") x 2 = " + n(s.result), n(s.result), "", ""}, false};
  } else {
    // One product: the square (4 x a or a x a), the rectangle area a x b, the parallelogram
    // area a x h.
    std::string first = n(a), second = n(a);
    if (figure == FigureKind::Square && perimeter) {
      first = "4";
      s.result = 4 * a;
    } else if (figure == FigureKind::Square) {
      s.result = a * a;
    } else if (figure == FigureKind::Parallelogram) {
      second = n(h);
      s.result = a * h;
    } else {
      second = n(b);
      s.result = a * b;
    }
    TopRow(l, first, "x", second);
    l.Show(3, n(s.result), 3545, kTop, 1365, 495, 6);
    l.Show(4, n(s.result), 1620, 5100, 1365, 495, 6);
    l.lastBox = 4;
    l.compared = {1, 3, 4};
    l.groups = {{0, 3, {0}, false}, {4, 4, {1}, false}};
    l.compareOnlyWhenFormed = figure == FigureKind::Square;
    s.worked = {{first + " x " + second + " = " + n(s.result), n(s.result), "", ""}, false};
  }
  return s;
}

}  // namespace ard::geometry
