#pragma once
// The written calculations with quantities in two neighbouring units (3 m 7 dm, 2 giờ 15 phút),
// without any control: the column addition, subtraction and multiplication with what each box
// must hold, and the short division of a two-unit quantity in two worksheets (the larger part
// first, then the smaller part, or the remainder converted into the smaller unit and added to
// it), with the cells of every box, the order the pupil fills them in and the moves of the
// arrow keys. The column screens bind their boxes to these; any screen that writes a two-unit
// calculation by hand can do the same. Amounts are 64-bit here, whatever the record holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheets/AnswerCell.h"

namespace ard::units {

// What a column addition, subtraction or multiplication writes. Row 1 is the first quantity as
// the column writes it (a subtraction may rewrite it by borrowing); A and B are the column
// results of the larger and the smaller unit, C and G the result normalised (G below f).
struct ColumnCalc {
  int64_t row1Major = 0, row1Minor = 0;
  int64_t secondMajor = 0, secondMinor = 0;  // the second quantity (subtraction: the one taken)
  int64_t A = 0, B = 0, C = 0, G = 0;
  // A subtraction whose first quantity was the smaller one is written the other way round, so
  // that no difference is ever negative.
  bool swapped = false;
};
// f: the number of smaller units in one larger unit (1 or more; a 0 factor is taken as 1).
// Addition writes the smaller column without carrying (B may reach f); subtraction borrows
// exactly as many larger units as make its smaller column 0..f-1, and gives back units when a
// smaller part larger than f leaves more than f, so that its column result is the normalised
// result.
ColumnCalc AddSubtractColumns(bool subtract, int64_t a1, int64_t b1, int64_t a2, int64_t b2, int64_t f);
ColumnCalc MultiplyColumns(int64_t a, int64_t b, int64_t n, int64_t f);

// The boxes of the division: working boxes and quotient boxes of worksheets 1 and 2, and the
// two boxes of the answer line (the numbers are the entry states the screens keep).
enum class DivFamily { Work1 = 1, Work2 = 2, Quot1 = 3, Quot2 = 4, Major = 5, Minor = 6 };
struct DivBox {
  DivFamily family = DivFamily::Quot1;
  int index = 0;
  bool operator==(const DivBox&) const = default;
};

// One working box: its cell (column = place, 0 the units; row as the grid counts it), the line
// it is written on counted from the first working line under the dividend, its digit, and the
// quotient box it leads to once filled (-1: the next working box).
struct WorkBox {
  int column = 0;
  int row = 0;
  int line = 0;
  std::string expected;
  int toQuotient = -1;
};

struct Worksheet {
  std::vector<std::string> quotient;  // quotient digits, left to right
  std::vector<int> quotientNext;      // the working box each quotient box leads to
  std::vector<WorkBox> boxes;         // in creation order
  AnswerGrid grid;                    // Position = box index
  bool Empty() const { return quotient.empty(); }
  int Count() const { return static_cast<int>(boxes.size()); }
};

enum class ArrowKey { Left, Right, Up, Down };
// What an arrow key does on a division box: nothing (the key keeps its ordinary effect), the
// key swallowed, or a move.
struct ArrowMove {
  enum Kind { None, Swallow, Move } kind = None;
  DivBox target;
};

class QuantityDivision {
 struct Next {
    DivBox to;
    bool always;
  };

 public:
  // (a U b u) : n with f smaller units in one larger. A divisor below 1 is taken as 1, a factor
  // below 0 as 0, negative amounts as 0: the worksheet never divides by 0.
  QuantityDivision(int64_t a, int64_t b, int64_t n, int64_t f);

  int64_t a, b, n, f;
  bool exact;          // a divides by n: worksheet 2 divides b
  int64_t q1, r1;      // a = n x q1 + r1
  int64_t converted;   // r1 x f (remainder case)
  int64_t dividend2;   // what worksheet 2 divides: b, or b + r1 x f
  int64_t q2, r2;      // dividend2 = n x q2 + r2
  bool second;         // worksheet 2 is written (dividend2 > 0)
  // Remainder case: the last working box of the conversion rows (the converted remainder and,
  // when b > 0, the sum); the boxes before it are typed straight on. -1 in the exact case.
  int lastDividendBox = -1;

  Worksheet ws1, ws2;

  // Expected answer line: q1 always, q2 whenever worksheet 2 is written ("0" included, on both
  // column screens alike).
  std::string MajorText() const { return std::to_string(q1); }
  std::string MinorText() const { return std::to_string(q2); }
  bool MinorAsked() const { return second; }

  bool Exists(DivBox box) const;
  std::string Expected(DivBox box) const;
  // The box after `filled`: the move of a typed digit (`typed`) or of a pad key or hint, with
  // `straightOn` the measurement screen's rule that the conversion boxes are typed straight on
  // whether the next one holds text or not. Returns `filled` when the focus stays.
  template <class IsEmpty>
  DivBox AfterFilled(DivBox filled, IsEmpty&& isEmpty, bool typed, bool straightOn) const {
    const std::optional<Next> s = NextRaw(filled, typed && straightOn);
    if (!s || !Exists(s->to)) return filled;
    if (!s->always && !isEmpty(s->to)) return filled;
    return s->to;
  }
  ArrowMove Arrow(DivBox from, ArrowKey key) const;
  // Every box in the order an empty worksheet is filled, from quotient box 0 to the answer line.
  std::vector<DivBox> FillingOrder() const;

 private:
  std::optional<Next> NextRaw(DivBox filled, bool straightOn) const;
};

// The time stories of the column screen: level 1 minutes and seconds, 2 hours and minutes;
// operation 0..3, story 1..3; "" outside these. The placeholders <X1> <Y1> <X2> <Y2> <P> stand
// for the two times and the factor.
std::string TimeOperationStory(int level, int operation, int story);
// The story with its placeholders replaced (what a story does not use becomes "").
std::string FillStory(std::string story, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t p, int operation);

}  // namespace ard::units
