/*
 * Turns a type and its numbers into a chain of labels and boxes, checks the numbers, and computes
 * where the pieces stand. BuildStatement writes the chain through Writer, whose running numbers
 * are what the line anchors and solution places refer to, so inserting a piece shifts the later
 * references. CanBuild builds the same statement to test its values and should be asked first,
 * since BuildStatement itself refuses nothing. PlaceStatement then walks the chain once, and a
 * second time when solutions need more room between lines.
 */
#include "exercises/expressions/PropertyStatement.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ard::props {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

// Writes a statement piece by piece in writing order; labels and boxes are numbered as they come.
class Writer {
 public:
  explicit Writer(Statement& s) : s_(s) {}
  // Labels count from 0 in call order, apart from the boxes. The label numbers passed to Line and
  // to the solution places rest on that count.
  Writer& L(std::string text, int gap = 50) {
    Item it;
    it.index = label_++;
    it.text = std::move(text);
    it.gap = gap;
    s_.items.push_back(std::move(it));
    return *this;
  }
  // A box expecting `v`, sized for `size` (v when not given).
  Writer& B(int64_t v, int64_t size = -1, int narrowAbove = 0) {
    Item it;
    it.box = true;
    // Taken before the push below, so the item's index is the position its BoxSpec gets.
    it.index = static_cast<int>(s_.boxes.size());
    s_.items.push_back(it);
    // A separate `size` lets a box be wider, and accept more digits, than its own answer needs.
    s_.boxes.push_back({v, size < 0 ? v : size, narrowAbove});
    return *this;
  }
  // A label that starts a line at label `leftOf`'s left, `below` under `under`.
  Writer& Line(std::string text, int leftOf, Anchor under, int below) {
    // L must run first: it appends the item that the next lines turn into a line start.
    L(std::move(text));
    Item& it = s_.items.back();
    it.newLine = true;
    it.leftOf = leftOf;
    it.under = under;
    it.below = below;
    return *this;
  }

 private:
  Statement& s_;
  int label_ = 0;
};

Anchor Box(int k) { return {Anchor::Box, k}; }
Anchor Heading() { return {Anchor::Heading, 2}; }
SolutionPlace Above(int box, int leftLabel = -1, int offset = 0) {
  return {SolutionPlace::Above, box, leftLabel, offset};
}
SolutionPlace RightOf(int box) { return {SolutionPlace::RightOf, box}; }
SolutionPlace AfterLabel(int label) { return {SolutionPlace::AfterLabel, label}; }
SolutionPlace Under(int box, int leftLabel, int offset) { return {SolutionPlace::Under, box, leftLabel, offset}; }

// Integer division drops a remainder, so the result is right only for numbers CanBuild has passed.
// A zero divisor gives 0 instead of stopping the program.
int64_t Q(int64_t x, int64_t d) { return d != 0 ? x / d : 0; }
// The zero test comes first because x % 0 is undefined.
bool Divides(int64_t d, int64_t x) { return d != 0 && x % d == 0; }

// Type 3: the round pair's product and the remaining factor.
std::pair<int64_t, int64_t> RoundPair(const Numbers& n) {
  // With 25, 7, 4 and pattern 3 this gives 100 and 7. An unknown pattern gives two zeros, and
  // CanBuild refuses it for type 3.
  switch (n.pattern) {
    case 1: return {n.a * n.b, n.c};
    case 2: return {n.b * n.c, n.a};
    case 3: return {n.a * n.c, n.b};
    default: return {0, 0};
  }
}

void TwoWays(Statement& s, int heading1Gap, int heading2UnderBox, int heading2Below) {
  s.headings = true;
  s.heading1Gap = heading1Gap;
  s.heading2Under = Box(heading2UnderBox);
  s.heading2Below = heading2Below;
}

}  // namespace

// The sign is not counted. The count starts at 1, so 0 and 7 both give 1, and 1000 gives 4 after
// three divisions.
int Digits(int64_t v) {
  if (v < 0) v = -v;
  int d = 1;
  while (v >= 10) v /= 10, ++d;
  return d;
}

int BoxSpec::Width() const {
  const int d = Digits(sizeFor);
  // With narrowAbove 5, five digits take 5 x 300 = 1500 twips and six take 6 x 250 = 1500, so the
  // sixth digit costs no width.
  return d * (narrowAbove > 0 && d > narrowAbove ? 250 : 300);
}

std::vector<int64_t> Statement::Expected() const {
  std::vector<int64_t> e;
  for (const BoxSpec& b : boxes) e.push_back(b.expected);
  return e;
}

// The numbers are used as given. In each case the calls to `w` fix the numbering first, and the
// solutions then name those boxes and labels.
Statement BuildStatement(int type, const Numbers& n) {
  Statement s;
  s.type = type;
  Writer w(s);
  const int64_t a = n.a, b = n.b, c = n.c;
  const std::string A = N(a), B = N(b), C = N(c);
  switch (type) {
    case 1:
      s.firstLeft = 1300;
      s.instruction = "Điền số vào các ô trống:";
      // For 7 x 8, variant 2 asks for 8 and 56 and the other form for 7 and 56. Both have two
      // boxes, so they share the solution places.
      if (n.variant == 2)
        w.L(A + " x " + B + " =").B(b).L("x " + A + " =").B(a * b);
      else
        w.L(A + " x " + B + " = " + B + " x").B(a).L("=").B(a * b);
      s.solutions = {Above(0), Above(1)};
      break;
    case 2:
      s.instruction = "Tính giá trị biểu thức: " + A + " x " + B + " x " + C + " bằng hai cách:";
      TwoWays(s, 100, 1, 100);
      // For 2 x 3 x 4 the boxes expect 6 and 24 in the first way, 12 and 24 in the second. Label 5
      // is the second way's "=", which its last line aligns with.
      w.L(A + " x " + B + " x " + C).L("=").B(a * b).L("x " + C);
      w.Line("=", 1, Box(0), 150).B(a * b * c);
      w.Line(A + " x " + B + " x " + C, 0, Heading(), 100).L("= " + A + " x ").B(b * c);
      w.Line("= ", 5, Box(2), 150).B(a * b * c);
      s.solutions = {Above(0), RightOf(1), Above(2), RightOf(3)};
      break;
    case 3: {
      s.firstLeft = 1500;
      s.instruction = "Tính tích sau bằng cách nhanh nhất";
      const auto [round, other] = RoundPair(n);
      // Both boxes take the longer number's size, so neither width nor digit limit tells them
      // apart. For 25 x 7 x 4 with pattern 3 they expect 100 and 7, and both hold three digits.
      const int64_t size = std::max(round, other);
      w.L(A + " x " + B + " x " + C).L(" =", 0).B(round, size).L("x").B(other, size);
      w.Line("=", 1, Box(0), 150).B(a * b * c);
      s.solutions = {Above(0, -1, 150), RightOf(2)};
      break;
    }
    case 4:
      s.instruction = "Tính giá trị biểu thức: " + A + " x (" + B + " + " + C + ") bằng hai cách sau:";
      TwoWays(s, 50, 1, 0);
      // For 3 x (4 + 5) the boxes expect 9, 27, then 4, 5, then 12, 15, then 27. Both ways end in
      // the same value.
      w.L(A + " x (" + B + " + " + C + ")").L("= " + A + " x").B(b + c);
      w.Line("=", 1, Box(0), 150).B(a * (b + c));
      w.Line(A + " x (" + B + " + " + C + ")", 0, Heading(), 150).L("= " + A + " x").B(b).L("+ " + A + " x").B(c);
      w.Line("=", 4, Box(3), 150).B(a * b).L("+").B(a * c);
      w.Line("=", 4, Box(4), 150).B(a * (b + c));
      s.solutions = {Above(0), RightOf(1), Above(2, 4, 300), RightOf(5), RightOf(6)};
      break;
    case 5:
      s.firstLeft = 1000;
      s.instruction = "Thực hiện nhân một số với một tổng. Tính bằng cách thuận tiện nhất:";
      // The second factor is split into (b - 1) + 1. For 12 x 11 the lines expect 12, 10, 1, then
      // 12, 10, 12, 1, then 120, 12, then 132. These ten boxes use up kBoxCount.
      w.L(A + " x " + B).L("=").B(a).L("x (").B(b - 1).L("+").B(1).L(")");
      w.Line("=", 1, Box(0), 450).B(a).L("x").B(b - 1).L("+").B(a).L("x").B(1);
      w.Line("=", 1, Box(3), 450).B(a * (b - 1)).L("+", 150).B(a);
      w.Line("=", 1, Box(7), 150).B(a * b);
      s.solutions = {Above(0, 1, 300), Above(3, 5, 300), Above(7, 9, 300), RightOf(9)};
      break;
    case 6:
      s.instruction = "Tính giá trị biểu thức: " + A + " x (" + B + " - " + C + ") bằng hai cách sau:";
      TwoWays(s, 100, 1, 50);
      w.L(A + " x (" + B + " - " + C + ")").L("= " + A + " x").B(b - c);
      w.Line("= ", 1, Box(0), 150).B(a * (b - c));
      w.Line(A + " x (" + B + " - " + C + ")", 0, Heading(), 100).L("= " + A + " x").B(b).L("- " + A + " x").B(c);
      w.Line("=", 4, Box(2), 150).B(a * b, -1, 5).L("-").B(a * c, -1, 5);
      w.Line("=", 4, Box(4), 150).B(a * (b - c));
      // The last two places are added below, by the digits of a x b. A six-digit product keeps
      // them right of boxes 5 and 6; 1000 x 1000 has seven digits, and both then go to box 6.
      s.solutions = {Above(0), RightOf(1), Above(2, 4, 300)};
      // A long second line pushes the labels of its last two parts under and beside the value.
      if (s.boxes[4].Limit() < 7)
        s.solutions.insert(s.solutions.end(), {RightOf(5), RightOf(6)});
      else
        s.solutions.insert(s.solutions.end(), {{SolutionPlace::Beside, 6}, Under(6, -1, 0)});
      break;
    case 7:
      s.firstTop = 1700;
      s.instruction = "Thực hiện nhân một số với một hiệu. Tính bằng cách thuận tiện nhất";
      // The second factor is written as (b + 1) - 1. For 12 x 9 the boxes expect 10, 1, then 10,
      // 1, then 120, 12, then 108. The largest value is a x (b + 1), not the final product.
      w.L(A + " x " + B).L("= " + A + " x (").B(b + 1).L("-").B(1).L(")");
      w.Line("= " + A + " x", 1, Box(0), 500).B(b + 1).L("- " + A + " x").B(1);
      w.Line("=", 1, Box(2), 500).B(a * (b + 1), -1, 4).L("-").B(a);
      w.Line("=", 1, Box(4), 150).B(a * b, -1, 4);
      s.solutions = {Above(0, 1, 300), Under(1, 1, 300), Under(3, 4, 300), RightOf(6)};
      break;
    case 8:
    case 9: {
      // Types 8 and 9 share one chain and differ in sign, spacing and box widths. For (12 + 8) : 4
      // the boxes expect 20, 5, then 12, 8, then 3, 2, then 5. Both captions must keep the same
      // number of labels, or labels 5 and 8 would no longer be the "=" signs used below.
      const bool sum = type == 8;
      const std::string op = sum ? " + " : " - ";
      const int64_t top = sum ? a + b : a - b;
      const int narrow = sum ? 5 : 4;
      s.firstLeft = sum ? 600 : 1000;
      s.instruction = "Tính giá trị biểu thức: (" + A + op + B + ") : " + C + " bằng hai cách sau:";
      TwoWays(s, sum ? 100 : 50, 1, 100);
      w.L("(" + A + op + B + ") : " + C).L("=").B(top).L(": " + C);
      w.Line("=", 1, Box(0), 150).B(Q(top, c));
      if (sum)
        w.Line("(" + A + " + " + B + ") : " + C, 0, Heading(), 100).L("= ");
      else
        w.Line("(" + A + " - " + B + "):" + C, 0, Heading(), 50).L("=");
      w.B(a, -1, narrow).L(": " + C + (sum ? " +" : " -")).B(b, -1, narrow).L(": " + C);
      w.Line("=", 5, Box(2), 150).B(Q(a, c), -1, sum ? 0 : 4).L(sum ? "+" : "-").B(Q(b, c), -1, sum ? 0 : 4);
      w.Line("=", 8, Box(4), 150).B(Q(top, c));
      s.solutions = {Above(0), RightOf(1), Above(2, 5, 300), RightOf(5), RightOf(6)};
      break;
    }
    case 10: {
      s.firstLeft = 1000;
      s.instruction = "Tính giá trị biểu thức: " + A + " : (" + B + " x " + C + ")  theo quy tắc đã học";
      // The divisors may come in either order, so their boxes and the quotient after the first
      // of them take the longer of the two.
      const int64_t divisor = std::max(b, c), quotient = std::max(Q(a, b), Q(a, c));
      w.L(A + " : (" + B + " x " + C + ")").L("=").B(a).L(":").B(b, divisor).L(":").B(c, divisor);
      // For 240 : (12 x 2) the first box expects 20 but is sized for 120, the quotient if 2 is
      // divided by first.
      w.Line("=", 1, Box(0), 150).B(Q(a, b), quotient).L(":").B(c, divisor);
      w.Line("=", 1, Box(3), 150).B(Q(a, b * c));
      s.solutions = {Above(0, 1, 300), RightOf(4), RightOf(5)};
      break;
    }
    case 11: {
      s.instruction = "Tính giá trị biểu thức: " + A + " : (" + B + " x " + C + ") theo hai cách sau: ";
      TwoWays(s, 100, 1, 100);
      // Sizes follow the same rule as in type 10, here for the second way; the first way divides
      // by the product b x c at once.
      const int64_t divisor = std::max(b, c), quotient = std::max(Q(a, b), Q(a, c));
      w.L(A + " : (" + B + " x " + C + ")").L("= " + A + " :").B(b * c);
      w.Line("=", 1, Box(0), 150).B(Q(a, b * c));
      w.Line(A + " : (" + B + " x " + C + ")", 0, Heading(), 100).L("= " + A + " :").B(b, divisor).L(":").B(c, divisor);
      w.Line("=", 4, Box(2), 150).B(Q(a, b), quotient).L(":").B(c, divisor);
      w.Line("=", 4, Box(4), 150).B(Q(a, b * c));
      s.solutions = {Above(0), RightOf(1), Above(2, 4, 300), RightOf(5), RightOf(6)};
      break;
    }
    case 12:
      s.firstTop = 1650;
      s.instruction = "Tính giá trị biểu thức: (" + A + " x " + B + ") :" + C + " bằng hai cách sau:";
      TwoWays(s, 100, 3, 0);
      // For (6 x 9) : 3 the first way expects 6, 3, 2, 18 and the second 9, 3, 3, 18. The chain
      // uses labels 0 to 13 and six solutions, which fills kLabelCount and kSolutionCount.
      w.L("(" + A + " x " + B + ") : " + C).L("= (").B(a).L(":").B(c).L(") x " + B);
      w.Line("=", 1, Box(0), 150).B(Q(a, c)).L("x " + B);
      w.Line("=", 1, Box(2), 150).B(Q(a, c) * b);
      w.Line("(" + A + " x " + B + ") : " + C, 0, Heading(), 100).L("= (").B(b).L(":").B(c).L(") x " + A);
      w.Line("=", 8, Box(4), 150).B(Q(b, c)).L("x " + A);
      // The first way's formula serves here too: when c divides both factors, (a : c) x b equals
      // (b : c) x a, as 2 x 9 and 3 x 6 both give 18.
      w.Line("=", 8, Box(6), 150).B(Q(a, c) * b);
      s.solutions = {Above(0, 1, 300), AfterLabel(5), RightOf(3), Above(4, 8, 300), AfterLabel(12), RightOf(7)};
      break;
    case 13: {
      s.instruction = "Tính giá trị biểu thức: (" + A + " x " + B + ") : " + C + " bằng cách thuận tiện nhất";
      // `x` becomes the factor that c divides, with a preferred when both qualify. For (7 x 12) :
      // 4 it is 12 and `y` is 7, so the boxes expect 12, 7, then 3, 7, then 21. If neither
      // divides, both stay 0; CanBuild refuses such numbers.
      int64_t x = 0, y = 0;
      if (Divides(c, a))
        x = a, y = b;
      else if (Divides(c, b))
        x = b, y = a;
      const int64_t size = std::max(a, b);
      w.L("(" + A + " x " + B + ") : " + C).L("= (").B(x, size).L(": " + C + ") x").B(y, size);
      w.Line("=", 1, Box(0), 150).B(Q(x, c), size).L("x").B(y, size);
      w.Line("=", 3, Box(2), 150).B(Q(a * b, c));
      s.solutions = {Above(0, 1, 300), RightOf(3), RightOf(4)};
      break;
    }
    case 14:
      s.firstLeft = 1200;
      s.instruction = "Tính giá trị biểu thức sau:";
      // The product comes first because c need not divide either factor: (6 x 10) : 4 goes through
      // 60 : 4 to 15.
      w.L("(" + A + " x " + B + ") : " + C).L("=").B(a * b).L(":").B(c);
      w.Line("=", 1, Box(0), 150).B(Q(a * b, c));
      s.solutions = {Above(0, 1, 300), RightOf(2)};
      break;
    case 15: {
      s.firstLeft = 1000;
      s.instruction = "Chia một số cho một tích. Tính bằng cách thuận tiện nhất";
      const int64_t divisor = std::max(b, c);
      // Two divisions become one by the product: 80 : 5 : 2 is written 80 : (5 x 2), then 80 : 10,
      // then 8. Both divisor boxes take the longer divisor's size.
      w.L(A + " :  " + B + " : " + C).L("=").B(a).L(":(").B(b, divisor).L("x").B(c, divisor).L(")");
      w.Line("=", 1, Box(0), 150).B(a).L(":").B(b * c);
      w.Line("=", 1, Box(3), 150).B(Q(a, b * c));
      s.solutions = {Above(0, 1, 300), RightOf(4), RightOf(5)};
      break;
    }
    default:
      break;
  }
  return s;
}

// The order matters: the limits on a, b and c come before the products, so two factors multiply to
// less than 10^18 and fit 64 bits. The built statement is examined last.
bool CanBuild(int type, const Numbers& n) {
  const int64_t a = n.a, b = n.b, c = n.c;
  if (type < 1 || type > kStatementTypes) return false;
  if (a < 1 || b < 1) return false;
  // Types 1, 5 and 7 are written with a and b alone, so c may be 0 there.
  const bool usesC = type != 1 && type != 5 && type != 7;
  if (usesC && c < 1) return false;
  // Every number of the statement, and every product on the way, stays within the boxes.
  if (a > kLargestValue || b > kLargestValue || c > kLargestValue) return false;
  switch (type) {
    case 3:
      if (n.pattern < 1 || n.pattern > 3) return false;
      break;
    case 5:
      // With b = 1 the split would be 0 + 1.
      if (b < 2) return false;
      break;
    case 6:
      // Equal numbers are refused too, so the difference is at least 1; type 9 below does allow a
      // difference of 0.
      if (b <= c) return false;
      break;
    case 8:
    case 12:
      // Whole quotients of a and b make the other results whole as well: (a + b) : c in type 8 and
      // (a : c) x b in type 12.
      if (!Divides(c, a) || !Divides(c, b)) return false;
      break;
    case 9:
      if (!Divides(c, a) || !Divides(c, b) || a < b) return false;
      break;
    case 10:
    case 11:
    case 15:
      // If b x c divides a, then b and c each divide it, so the intermediate quotients are whole
      // too.
      if (b * c > kLargestValue || !Divides(b * c, a)) return false;
      break;
    case 13:
      // One divisible factor is enough, since the chain divides that one and multiplies by the
      // other.
      if (!Divides(c, a) && !Divides(c, b)) return false;
      break;
    case 14:
      if (a * b > kLargestValue || !Divides(c, a * b)) return false;
      break;
    default:
      break;
  }
  // Three factors: each pair's product within the boxes keeps the whole product within 64 bits.
  if ((type == 2 || type == 3) && (a * b > kLargestValue || b * c > kLargestValue || a * c > kLargestValue))
    return false;
  // Catches results that the factor limits let through: 40000 x 30000 in type 1 passes them, but
  // its product 1200000000 is over kLargestValue.
  for (const BoxSpec& box : BuildStatement(type, n).boxes)
    if (box.expected < 0 || box.expected > kLargestValue || box.sizeFor > kLargestValue) return false;
  return true;
}

int RoundPairPattern(int64_t a, int64_t b, int64_t c) {
  // Zeros are counted on the products, because 25 and 4 have none themselves but make 100. The
  // test for 0 keeps the loop from running forever.
  auto zeros = [](int64_t v) {
    int z = 0;
    while (v != 0 && v % 10 == 0) v /= 10, ++z;
    return z;
  };
  const int za = zeros(a * b), zb = zeros(b * c), zc = zeros(a * c);
  // For 25, 7, 4 the products 175, 28 and 100 have 0, 0 and 2 zeros, which gives 3. The >= tests
  // settle ties in favour of the lower pattern.
  if (za >= zb && za >= zc) return 1;
  return zb >= zc ? 2 : 3;
}

// Horizontal positions are settled by the first pass. Room for solutions moves lines down only, so
// the widths tested between the passes still hold after the second.
Geometry PlaceStatement(const Statement& s, const Metrics& m) {
  Geometry g;
  // Arrays have their full size whatever the type, and slots the statement does not use stay zero
  // rectangles.
  g.labels.assign(kLabelCount, {});
  g.boxes.assign(kBoxCount, {});
  g.solutions.assign(kSolutionCount, {});
  std::vector<int> lineOf(kBoxCount, 0);      // the line each box stands on
  std::vector<Anchor> lineUnder(kBoxCount + 1);  // what each line after the first is placed under
  // Reads positions already set in the current pass, so a line must be anchored to a piece that
  // comes before it in the chain.
  auto bottomOf = [&](const Anchor& x) {
    switch (x.kind) {
      case Anchor::Box: return g.boxes[static_cast<size_t>(x.index)].Bottom();
      case Anchor::Label: return g.labels[static_cast<size_t>(x.index)].Bottom();
      case Anchor::Heading: return g.heading2.Bottom();
    }
    return 0;
  };
  // `room[line]` twips under that line's boxes kept clear for a solution written there: what is
  // placed under one of its boxes moves down by what its own distance leaves short of it.
  auto placeItems = [&](const std::vector<int>& room) {
    auto extra = [&](const Anchor& x, int below) {
      if (x.kind != Anchor::Box) return 0;
      return std::max(0, room[static_cast<size_t>(lineOf[static_cast<size_t>(x.index)])] - below);
    };
    // Each pass starts again from the first line, so the second one replaces the positions of the
    // first instead of adding to them.
    int lineTop = s.firstTop, right = s.firstLeft, line = 0;
    bool first = true;
    for (const Item& it : s.items) {
      // For a line under the second heading, the heading is placed first, because bottomOf then
      // reads it for the line's own top.
      if (!it.box && it.newLine) {
        // The heading of the second way stands just before the line placed under it.
        if (it.under.kind == Anchor::Heading)
          g.heading2 = {m.headingLeft,
                        bottomOf(s.heading2Under) + s.heading2Below + extra(s.heading2Under, s.heading2Below), 0,
                        m.headingHeight};
        const Rect& at = g.labels[static_cast<size_t>(it.leftOf)];
        // A line's boxes stand 50 above its top.
        lineTop = bottomOf(it.under) + it.below + extra(it.under, it.below - 50);
        ++line;
        lineUnder[static_cast<size_t>(line)] = it.under;
        // A line start takes its left from label `leftOf` and ignores `gap`.
        Rect r{at.left, lineTop, m.labelWidth(it.index, it.text), m.labelHeight};
        g.labels[static_cast<size_t>(it.index)] = r;
        right = r.Right();
        continue;
      }
      if (it.box) {
        const BoxSpec& spec = s.boxes[static_cast<size_t>(it.index)];
        // A box stands 50 after the previous piece whatever that item's gap. A width function from
        // the caller replaces the BoxSpec width.
        Rect r{right + 50, lineTop - 50, m.boxWidth ? m.boxWidth(spec) : spec.Width(), m.boxHeight};
        g.boxes[static_cast<size_t>(it.index)] = r;
        lineOf[static_cast<size_t>(it.index)] = line;
        right = r.Right();
      } else {
        Rect r{first ? s.firstLeft : right + it.gap, lineTop, m.labelWidth(it.index, it.text), m.labelHeight};
        g.labels[static_cast<size_t>(it.index)] = r;
        right = r.Right();
      }
      first = false;
    }
  };
  // The first pass reserves no room; it is needed to learn which line each box is on and where it
  // ends.
  placeItems(std::vector<int>(kBoxCount + 1, 0));
  // A solution above a box of a later line keeps clear of the boxes of the line it stands under.
  // A solution right of a box that would pass the right edge goes under its line, at the left
  // of the line's first box; the next line then stands far enough below for a solution between.
  std::vector<bool> under(s.solutions.size(), false);
  std::vector<int> room(kBoxCount + 1, 0);
  for (const SolutionPlace& p : s.solutions) {
    if (p.kind != SolutionPlace::Above) continue;
    // The room belongs to the line above the target, found through the box its line hangs under.
    // First lines and lines under the heading have no such box and are skipped.
    const int line = lineOf[static_cast<size_t>(p.target)];
    const Anchor& over = lineUnder[static_cast<size_t>(line)];
    if (line == 0 || over.kind != Anchor::Box) continue;
    int& r = room[static_cast<size_t>(lineOf[static_cast<size_t>(over.index)])];
    // The default height gives 435 + 2 x 30 = 495, a gap on both sides of the solution. The
    // maximum is kept, as several solutions may ask for room under one line.
    r = std::max(r, m.solutionHeight + 2 * kAboveGap);
  }
  if (m.solutionWidth && m.right > 0)
    for (size_t j = 0; j < s.solutions.size(); ++j) {
      const SolutionPlace& p = s.solutions[j];
      if (p.kind != SolutionPlace::RightOf) continue;
      const Rect& box = g.boxes[static_cast<size_t>(p.target)];
      // With a box ending at 9000, a solution 1200 wide and the edge at 10000, 9000 + 50 + 1200 =
      // 10250 passes the edge and the solution goes under the line.
      if (box.Right() + 50 + m.solutionWidth(static_cast<int>(j)) <= m.right) continue;
      under[j] = true;
      int& r = room[static_cast<size_t>(lineOf[static_cast<size_t>(p.target)])];
      // One gap is enough here, because the solution starts directly at the box's bottom: 435 + 30
      // = 465.
      r = std::max(r, m.solutionHeight + kAboveGap);
    }
  if (std::find_if(room.begin(), room.end(), [](int r) { return r > 0; }) != room.end()) placeItems(room);
  // With a first line at 1800, labels 435 high and a gap of 100, the heading's top is 1265.
  if (s.headings) g.heading1 = {m.headingLeft, s.firstTop - m.labelHeight - s.heading1Gap, 0, m.headingHeight};
  // Solutions are placed last, since they are measured from boxes and labels that the second pass
  // may have moved.
  for (size_t j = 0; j < s.solutions.size(); ++j) {
    const SolutionPlace& p = s.solutions[j];
    Rect& r = g.solutions[j];
    r.height = m.solutionHeight;
    if (p.kind == SolutionPlace::None) continue;
    if (p.kind == SolutionPlace::AfterLabel) {
      // The target names a label here, not a box.
      const Rect& l = g.labels[static_cast<size_t>(p.target)];
      r.left = l.Right() + 50, r.top = l.top;
      continue;
    }
    const Rect& box = g.boxes[static_cast<size_t>(p.target)];
    if (under[j]) {
      const int line = lineOf[static_cast<size_t>(p.target)];
      int left = box.left;
      for (int k = 0; k < kBoxCount; ++k)
        if (lineOf[static_cast<size_t>(k)] == line && k < static_cast<int>(s.boxes.size()))
          left = std::min(left, g.boxes[static_cast<size_t>(k)].left);
      r.left = left, r.top = box.Bottom();
      continue;
    }
    // Used by Above and Under. Above(2, 4, 300) starts 300 right of label 4's left edge, while box
    // 2 still decides the height.
    const int left = p.leftLabel >= 0 ? g.labels[static_cast<size_t>(p.leftLabel)].left + p.leftOffset : box.left + p.leftOffset;
    switch (p.kind) {
      // For a box top at 2000 and a height of 435, the top is 2000 - 30 - 435 = 1535.
      case SolutionPlace::Above: r.left = left, r.top = box.top - kAboveGap - r.height; break;
      case SolutionPlace::Under: r.left = left, r.top = box.Bottom(); break;
      case SolutionPlace::RightOf: r.left = box.Right() + 50, r.top = box.top + 50; break;
      case SolutionPlace::Beside: r.left = box.Right() + 100, r.top = box.top - 100; break;
      case SolutionPlace::AfterLabel:
      case SolutionPlace::None: break;
    }
  }
  return g;
}

}  // namespace ard::props
