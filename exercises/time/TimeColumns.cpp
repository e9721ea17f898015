/*
 * Works out a column sum, difference or product of two-unit times in one call and returns it as a
 * finished value. Sum and Product first fetch the unit names and factor, then fill the rows, the
 * four expected numbers and the answer texts, which are built from those numbers.
 */
#include "exercises/time/TimeColumns.h"

#include "problems/units/Units.h"
#include "worksheets/TwoUnitOrder.h"

namespace ard::clock {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

void SetUnits(TimeColumns& t, int unit) {
  t.factor = TimeUnitFactor(static_cast<int16_t>(unit - 1));
  t.larger = TimeUnitName(static_cast<int16_t>(unit));
  t.smaller = TimeUnitName(static_cast<int16_t>(unit - 1));
}

std::string Quantity(const TimeColumns& t, int64_t major, int64_t minor) {
  return N(major) + " " + t.larger + " " + N(minor) + " " + t.smaller;
}

}  // namespace

TimeColumns TimeColumns::Sum(int unit, int operation, int64_t A, int64_t a, int64_t B, int64_t b) {
  TimeColumns t;
  SetUnits(t, unit);
  const int64_t f = t.factor;
  t.kind = operation == 0 ? Kind::Add : Kind::Subtract;
  // A smaller time less a larger one is written (line, rows and boxes) the other way round.
  if (t.kind == Kind::Subtract) arith::LargerQuantityFirst(A, a, B, b, f);
  t.line = Quantity(t, A, a) + (operation == 0 ? " + " : " - ") + Quantity(t, B, b);
  t.row1Major = A;
  t.row1Minor = a;
  t.row2Major = B;
  t.row2Minor = b;
  if (t.kind == Kind::Add) {
    const int64_t carry = f > 0 ? (a + b) / f : 0;
    t.expected = {A + B, a + b, A + B + carry, f > 0 ? (a + b) % f : a + b};
  } else if (a >= b) {
    t.expected = {A - B, a - b, A - B, a - b};
  } else {
    // One larger unit is broken into f smaller ones, while the problem line built above keeps the
    // original numbers. With f = 60, 30 giờ 25 less 17 giờ 45 shows 29 and 85 in row 1 and gives
    // 12 and 40, already below f, so both answer rows agree.
    t.borrows = true;
    t.row1Major = A - 1;
    t.row1Minor = a + f;
    t.expected = {A - 1 - B, a + f - b, A - 1 - B, a + f - b};
  }
  t.rawText = Quantity(t, t.expected[0], t.expected[1]);
  t.normalText = Quantity(t, t.expected[2], t.expected[3]);
  return t;
}

TimeColumns TimeColumns::Product(int unit, int64_t n, int64_t A, int64_t a) {
  TimeColumns t;
  SetUnits(t, unit);
  const int64_t f = t.factor;
  t.kind = Kind::Multiply;
  t.line = Quantity(t, A, a) + " x " + N(n);
  t.row1Major = A;
  t.row1Minor = a;
  t.row2Minor = n;
  const int64_t carry = f > 0 ? n * a / f : 0;
  t.expected = {n * A, n * a, n * A + carry, f > 0 ? n * a % f : n * a};
  t.rawText = Quantity(t, t.expected[0], t.expected[1]);
  t.normalText = N(t.expected[2]) + " " + t.larger;
  // A zero remainder is left out, matching the box that Shown hides: 4 x 2 giờ 15 phút gives 8 and
  // 60, then just 9 giờ.
  if (t.expected[3] > 0) t.normalText += " " + N(t.expected[3]) + " " + t.smaller;
  return t;
}

}  // namespace ard::clock
