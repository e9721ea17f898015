/*
 * Draws the numbers of unit exercises for units the caller has already chosen: comparisons of two
 * quantities, conversions, and sums or differences of amounts. Most comparison and conversion
 * functions are thin shells that pass a constant table to RunFsu or RunFcu, which pick the number
 * ranges by the distance between the two units. A higher unit number means a larger unit. When the
 * units or the operation fit no rule, a function returns early and the caller's output variables
 * keep what they held, so they need a value beforehand.
 */
#include "problems/units/InputTwins.h"

#include <cstdlib>

#include "problems/GeneratorRegistry.h"
#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

// An upper bound of 0 doubles as the mark for "no range", so an empty {} in a table switches off a
// distance or a minor part. A range that yields only 0 can therefore not be told from an absent
// one.
struct Range {
  int32_t lo = 0, hi = 0;
  bool Drawn() const { return hi > 0; }
};

int32_t Draw(Range r) { return RandomInt(r.lo, r.hi); }

// The same-unit rule: equal units move the second one step up below the top unit, one step
// down at the top; above the top they stay equal and nothing is drawn.
bool ApplySameUnitRule(int top, int first, int& second) {
  // With top 6, units 4 and 4 become 4 and 5, while 6 and 6 become 6 and 5. With top 3, units 5
  // and 5 give false and the callers stop. Unequal units pass unchanged, even above the top.
  if (first != second) return true;
  if (second < top)
    ++second;
  else if (second == top)
    --second;
  else
    return false;
  return true;
}

// ---- Comparison twins

struct FsuDistance {
  Range major{}, minor{}, small{};
  Range smallWhenSecondLarger{};  // when the small-unit range depends on which unit is larger
};

struct FsuRanges {
  int top;  // -1: no same-unit rule; equal units give two whole quantities in `equal`
  Range equal;
  FsuDistance k[3];  // a distance without a major range draws nothing
};

void RunFsu(const FsuRanges& ranges, int16_t unit1, int16_t unit2, int32_t& a1Major, int32_t& a1Minor, int32_t& a2Major,
            int32_t& a2Minor, int16_t& d1, int16_t& d2) {
  int u2 = unit2;
  // This case has to come before ApplySameUnitRule, which refuses equal units when the top is -1
  // and would end the draw with nothing written.
  if (unit1 == u2 && ranges.top < 0) {
    a1Major = Draw(ranges.equal);
    a2Major = Draw(ranges.equal);
    a1Minor = a2Minor = 0;
    d1 = d2 = 0;
    return;
  }
  if (!ApplySameUnitRule(ranges.top, unit1, u2)) return;
  const int k = std::abs(unit1 - u2);
  // Keeps the index into the three table entries in range; units more than three steps apart draw
  // nothing.
  if (k < 1 || k > 3) return;
  const FsuDistance& st = ranges.k[k - 1];
  if (!st.major.Drawn()) return;
  const bool firstLarger = unit1 > u2;
  const int32_t major = Draw(st.major);
  const int32_t minor = st.minor.Drawn() ? Draw(st.minor) : 0;
  // Among the tables only kFsu2202 uses the second range, at distance 2: for units 3 and 1 the
  // small whole comes from 100 to 1000, for units 1 and 3 from 10 to 1000.
  const Range smallRange = (!firstLarger && st.smallWhenSecondLarger.Drawn()) ? st.smallWhenSecondLarger : st.small;
  const int32_t whole = Draw(smallRange);
  if (firstLarger) {
    a1Major = major;
    a1Minor = minor;
    a2Major = whole;
    a2Minor = 0;
  } else {
    a2Major = major;
    a2Minor = minor;
    a1Major = whole;
    a1Minor = 0;
  }
  d1 = d2 = 0;
}

// {top unit, equal units, {for k = 1, 2, 3: large-unit major, its minor, small-unit whole}}
constexpr FsuRanges kFsu3101{
    -1, {10, 1000}, {{{1, 100}, {}, {10, 1000}}, {{1, 10}, {}, {10, 1000}}, {{1, 9}, {}, {10, 1000}}}};
constexpr FsuRanges kFsu5104{
    -1,
    {1, 1000},
    {{{1, 1000}, {}, {100, 100000}}, {{1, 100}, {}, {10000, 100000}}, {{1, 10}, {}, {1000000, 10000000}}}};
constexpr FsuDistance kWhole4105[3] = {
    {{1, 10000}, {}, {10, 100000}}, {{1, 1000}, {}, {100, 100000}}, {{1, 100}, {}, {1000, 100000}}};
// Shares its three distances with kFsu4109 and differs only in the top unit: units 6 and 6 are
// compared as 6 and 5 here, but draw nothing there.
constexpr FsuRanges kFsu4105{6, {}, {kWhole4105[0], kWhole4105[1], kWhole4105[2]}};
constexpr FsuRanges kFsu4109{3, {}, {kWhole4105[0], kWhole4105[1], kWhole4105[2]}};
// The minor bounds 9, 99 and 999 follow the distance, so with ten small units to each step the
// minor part never adds up to a whole large unit.
constexpr FsuRanges kFsu3102{
    6, {}, {{{1, 99}, {1, 9}, {10, 1000}}, {{1, 9}, {1, 99}, {10, 1000}}, {{1, 9}, {1, 999}, {10, 1000}}}};
constexpr FsuRanges kFsu2202{
    3,
    {},
    {{{1, 99}, {1, 9}, {10, 1000}}, {{1, 9}, {1, 99}, {100, 1000}, {10, 1000}}, {{1, 9}, {1, 999}, {100, 1000}}}};
constexpr FsuDistance kCompound4106[3] = {
    {{1, 10000}, {1, 9}, {10, 100000}}, {{1, 1000}, {1, 99}, {100, 100000}}, {{1, 100}, {1, 999}, {1000, 100000}}};
constexpr FsuRanges kFsu4106{6, {}, {kCompound4106[0], kCompound4106[1], kCompound4106[2]}};
constexpr FsuRanges kFsu4110{3, {}, {kCompound4106[0], kCompound4106[1], kCompound4106[2]}};
// Here the minor bounds are 99, 9999 and 999999, which suits a hundred small units to each step.
constexpr FsuRanges kFsu5105{6,
                             {},
                             {{{1, 1000}, {1, 99}, {100, 1000000}},
                              {{1, 100}, {1, 9999}, {10000, 100000}},
                              {{1, 10}, {1, 999999}, {1000000, 10000000}}}};
// The empty last entry means that units three steps apart, such as 0 and 3, draw nothing.
constexpr FsuRanges kFsu4102{3, {}, {{{1, 1000}, {1, 99}, {100, 100000}}, {{1, 10}, {1, 9999}, {10000, 100000}}, {}}};

// ---- Conversion twins

struct FcuRanges {
  int64_t factor;  // between neighbouring units
  int top;
  // When false, the minor ranges are never read and the minor part is 0, so a table may leave them
  // empty.
  bool compound;
  Range major[3], minor[3];  // a distance without a major range draws nothing
};

// From a larger unit the quantity is major (from-unit) and minor (to-unit) and the answer the
// total; from a smaller unit the other way round.
void WriteConversion(bool fromLarger, int32_t major, int32_t minor, int64_t total, int32_t& operand1, int32_t& result,
                     int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  // Take 4 and 37 with a total of 437. From the larger unit, operand1 is 4, result 37 and operand2
  // 437; from the smaller unit, operand1 is 437, operand2 is 4 and operand3 37. The unused field
  // is cleared so that no earlier value stays in it.
  if (fromLarger) {
    operand1 = major;
    result = minor;
    operand2 = ToI32(total);
    operand3 = 0;
  } else {
    operand2 = major;
    operand3 = minor;
    operand1 = ToI32(total);
    result = 0;
  }
  operand1Decimals = operand2Decimals = 0;
}

void DrawConversion(const FcuRanges& ranges, int from, int to, int32_t& operand1, int32_t& result,
                    int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  const int k = std::abs(from - to);
  if (k < 1 || k > 3 || !ranges.major[k - 1].Drawn()) return;
  const int32_t major = Draw(ranges.major[k - 1]);
  const int32_t minor = ranges.compound ? Draw(ranges.minor[k - 1]) : 0;
  // The factor is applied once per step: with factor 100 and units two steps apart the scale is
  // 10000, so 7 and 45 make 70045.
  int64_t scale = 1;
  for (int i = 0; i < k; ++i) scale *= ranges.factor;
  WriteConversion(from > to, major, minor, static_cast<int64_t>(major) * scale + minor, operand1, result,
                  operand1Decimals, operand2, operand3, operand2Decimals);
}

void RunFcu(const FcuRanges& ranges, int16_t fromUnit, int16_t toUnit, int32_t& operand1, int32_t& result,
            int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  int to = toUnit;
  if (!ApplySameUnitRule(ranges.top, fromUnit, to)) return;
  DrawConversion(ranges, fromUnit, to, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

// {factor, top unit, compound, majors for k = 1, 2, 3, minors for k = 1, 2, 3}
constexpr FcuRanges kFcu3104{10, 6, true, {{1, 99}, {1, 9}, {1, 9}}, {{1, 9}, {1, 99}, {1, 999}}};
constexpr FcuRanges kFcu4115{10, 6, true, {{1, 10000}, {1, 1000}, {1, 100}}, {{1, 9}, {1, 99}, {1, 999}}};
constexpr FcuRanges kFcu4112{10, 3, true, {{1, 10000}, {1, 1000}, {1, 100}}, {{1, 9}, {1, 99}, {1, 999}}};
// In each compound table the largest minor is one less than the scale of its distance (99 under
// 100, 9999 under 10000), so a total splits back into just one major and minor.
constexpr FcuRanges kFcu5115{100, 6, true, {{1, 1000000}, {1, 1000}, {1, 10}}, {{1, 99}, {1, 9999}, {1, 999999}}};
constexpr FcuRanges kFcu4201{100, 3, false, {{1, 1000000}, {1, 10000}, {}}, {}};
constexpr FcuRanges kFcu4202{100, 3, true, {{1, 1000000}, {1, 10000}, {}}, {{1, 99}, {1, 9999}, {}}};
// The top of -1 is never consulted: the functions that use the two fixed tables call
// DrawConversion directly and skip the same-unit rule.
constexpr FcuRanges kFcuFixedWhole{100, -1, false, {{1, 1000000}, {1, 1000}, {1, 10}}, {}};
constexpr FcuRanges kFcuFixedCompound{
    100, -1, true, {{1, 1000000}, {1, 1000}, {1, 10}}, {{1, 99}, {1, 9999}, {1, 999999}}};

// km² with m² or dm²: the two area twins serve these pairs before any other rule.
void RunFcuArea(bool compound, int16_t fromUnit, int16_t toUnit, int32_t& operand1, int32_t& result,
                int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  // Unit 6 must be caught here, because in RunFcu the distance from 6 to 4 or 5 would pick a table
  // range and scale. Any partner other than 3 or 2, including 6 itself, draws nothing.
  if (fromUnit == 6 || toUnit == 6) {
    const int other = fromUnit == 6 ? toUnit : fromUnit;
    Range major, minor;
    int64_t factor = 0;
    if (other == 3) {
      major = {1, 100};
      minor = {1, 99999};
      factor = 1000000;
    } else if (other == 2) {
      major = {1, 10};
      minor = {1, 9999999};
      factor = 100000000;
    } else {
      return;
    }
    const int32_t mj = Draw(major);
    const int32_t mn = compound ? Draw(minor) : 0;
    // The largest total, 10 * 100000000 + 9999999 = 1009999999, still fits in 32 bits; a wider
    // major range for unit 2 could exceed that.
    WriteConversion(fromUnit > toUnit, mj, mn, static_cast<int64_t>(mj) * factor + mn, operand1, result,
                    operand1Decimals, operand2, operand3, operand2Decimals);
    return;
  }
  RunFcu(compound ? kFcu4202 : kFcu4201, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3,
         operand2Decimals);
}

// Knows conversions 1 (whole) and 3 (compound) only; for any other value the null result makes the
// callers return without drawing.
const FcuRanges* FixedUnitRanges(int16_t conversion) {
  if (conversion == 1) return &kFcuFixedWhole;
  if (conversion == 3) return &kFcuFixedCompound;
  return nullptr;
}

// ---- Calculation twins

bool IsAddOrSubtract(int16_t operation) { return operation == 0 || operation == 1; }

}  // namespace

// The first and fourth parameters stay unnamed because the draw ignores them; they only keep the
// signature the same for every comparison twin.
#define ARD_FSU(name, ranges)                                                                                     \
  void name(int16_t, int16_t unit1, int16_t unit2, int16_t, int32_t& a1Major, int32_t& a1Minor, int32_t& a2Major, \
            int32_t& a2Minor, int16_t& d1, int16_t& d2) {                                                         \
    RunFsu(ranges, unit1, unit2, a1Major, a1Minor, a2Major, a2Minor, d1, d2);                                     \
  }
// InputFSU4105 and InputFSU4112 share one table, so a change to kFsu4105 alters both.
ARD_FSU(InputFSU3101, kFsu3101)
ARD_FSU(InputFSU5104, kFsu5104)
ARD_FSU(InputFSU4105, kFsu4105)
ARD_FSU(InputFSU4112, kFsu4105)
ARD_FSU(InputFSU4109, kFsu4109)
ARD_FSU(InputFSU3102, kFsu3102)
ARD_FSU(InputFSU2202, kFsu2202)
ARD_FSU(InputFSU4106, kFsu4106)
ARD_FSU(InputFSU4110, kFsu4110)
ARD_FSU(InputFSU5105, kFsu5105)
ARD_FSU(InputFSU4102, kFsu4102)
#undef ARD_FSU

#define ARD_FCU(name, ranges)                                                                                   \
  void name(int16_t, int16_t fromUnit, int16_t toUnit, int16_t, int32_t& operand1, int32_t& result,             \
            int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {       \
    RunFcu(ranges, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals); \
  }
ARD_FCU(InputFCU3104, kFcu3104)
ARD_FCU(InputFCU4115, kFcu4115)
ARD_FCU(InputFCU4112, kFcu4112)
ARD_FCU(InputFCU5115, kFcu5115)
#undef ARD_FCU

void InputFCU4201(int16_t, int16_t fromUnit, int16_t toUnit, int16_t, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  RunFcuArea(false, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

void InputFCU4202(int16_t, int16_t fromUnit, int16_t toUnit, int16_t, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  RunFcuArea(true, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

// From unit 4 only; a conversion to the same unit draws nothing.
void InputFCU5101(int16_t, int16_t fromUnit, int16_t toUnit, int16_t conversion, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  const FcuRanges* ranges = FixedUnitRanges(conversion);
  if (!ranges || fromUnit != 4) return;
  DrawConversion(*ranges, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

// From unit 5 only; a whole conversion to unit 5 is taken as one to unit 4.
void InputFCU5102(int16_t, int16_t fromUnit, int16_t toUnit, int16_t conversion, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  const FcuRanges* ranges = FixedUnitRanges(conversion);
  if (!ranges || fromUnit != 5) return;
  int to = toUnit;
  // Only the whole conversion is redirected. A compound one from 5 to 5 keeps distance 0, and
  // DrawConversion leaves it undrawn.
  if (to == 5 && conversion == 1) to = 4;
  DrawConversion(*ranges, fromUnit, to, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

// From unit 0 upwards, or from any unit down to unit 0.
void InputFCU5103(int16_t, int16_t fromUnit, int16_t toUnit, int16_t conversion, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  const FcuRanges* ranges = FixedUnitRanges(conversion);
  // Units 0 and 0 pass this test, but DrawConversion rejects them, as it does a partner above unit
  // 3.
  if (!ranges || (fromUnit != 0 && toUnit != 0)) return;
  DrawConversion(*ranges, fromUnit, toUnit, operand1, result, operand1Decimals, operand2, operand3, operand2Decimals);
}

// Volume with a decimal: 12,345 m³ (mantissa 12345, 3 places) against 12345 dm³.
void InputFCU5205(int16_t, int16_t fromUnit, int16_t toUnit, int16_t, int32_t& operand1, int32_t& result,
                  int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3, int16_t& operand2Decimals) {
  int to = toUnit;
  if (!ApplySameUnitRule(3, fromUnit, to)) return;
  const int k = std::abs(fromUnit - to);
  if (k != 1 && k != 2) return;
  const int32_t h = k == 1 ? RandomInt(0, 2) : RandomInt(0, 5);
  const int32_t mantissa = k == 1 ? RandomInt(1, 100000) : RandomInt(1, 1000);
  // The large-unit number is mantissa / 10^places and one step is worth 1000, so the small-unit
  // whole is mantissa * 10^h. With k = 1, h = 1 and mantissa 12345 that pairs 123,45 with 123450.
  // As h stays below 3 * k, there is at least one decimal place.
  const auto places = static_cast<int16_t>(3 * k - h);
  const int32_t whole = ToI32(static_cast<int64_t>(mantissa) * IntPower(10, h));
  if (fromUnit > to) {
    operand1 = mantissa;
    operand1Decimals = places;
    operand2 = whole;
    operand2Decimals = 0;
  } else {
    operand2 = mantissa;
    operand2Decimals = places;
    operand1 = whole;
    operand1Decimals = 0;
  }
  result = operand3 = 0;
}

// Two quantities in two units, added without carrying or subtracted without borrowing.
void InputFTU2104(int16_t kind, int16_t unitLevel, int16_t operation, int16_t, int16_t, int32_t& amount1Major,
                  int32_t& amount2Major, int32_t& amount1Minor, int32_t& amount2Minor, int16_t& factor,
                  int32_t& resultMajor, int32_t& resultMinor) {
  if (!IsAddOrSubtract(operation)) return;
  if (operation == 0) {
    draw::NoCarryTwoDigitPair(amount1Major, amount2Major);
    amount1Minor = RandomInt(1, 8);
    // The two minors add up to 9 at most, so nothing carries into the major unit.
    amount2Minor = RandomInt(1, 9 - amount1Minor);
  } else {
    const int32_t t = RandomInt(1, 9);
    const int32_t u = t == 1 ? RandomInt(2, 9) : RandomInt(0, 9);
    amount1Major = 10 * t + u;
    const int32_t tens = RandomInt(1, t);
    // For 47 the second amount has 1 to 4 tens and 0 to 6 units, so no column borrows. When u is 0
    // the majors can be equal, as in 30 and 30, but the first minor is always the larger, so the
    // difference stays above zero.
    amount2Major = 10 * tens + (u > 0 ? RandomInt(0, u - 1) : 0);
    amount1Minor = RandomInt(2, 9);
    amount2Minor = RandomInt(1, amount1Minor - 1);
  }
  factor = 1;
  CalcCompound(kind, unitLevel, operation, amount1Major, amount1Minor, amount2Major, amount2Minor, 1, resultMajor,
               resultMinor);
}

// Two whole quantities: below 100, or three-digit numbers built digit by digit.
void InputFTU2201(int16_t kind, int16_t unitLevel, int16_t operation, int16_t, int16_t, int32_t& amount1Major,
                  int32_t& amount2Major, int32_t& amount1Minor, int32_t& amount2Minor, int16_t& factor,
                  int32_t& resultMajor, int32_t& resultMinor) {
  if (!IsAddOrSubtract(operation)) return;
  const bool small = RandomNumber(1, 2) == 1;
  if (operation == 0) {
    if (small) {
      amount1Major = RandomInt(1, 99);
      // The sum reaches 100 at most: after 99 the second amount can only be 1.
      amount2Major = RandomInt(1, 100 - amount1Major);
    } else {
      const int32_t a = RandomInt(1, 8), b = RandomInt(0, 9), c = RandomInt(0, 9);
      amount1Major = 100 * a + 10 * b + c;
      // Each digit is limited by what its column has left, so no column passes 9. For 352 the
      // second number has 1 to 6 hundreds, 0 to 4 tens and 0 to 7 units, as in 352 + 417 = 769.
      const int32_t a2 = RandomInt(1, 9 - a), b2 = RandomInt(0, 9 - b), c2 = RandomInt(0, 9 - c);
      amount2Major = 100 * a2 + 10 * b2 + c2;
    }
  } else {
    if (small) {
      amount1Major = RandomInt(10, 100);
      amount2Major = RandomInt(1, amount1Major - 1);
    } else {
      const int32_t a = RandomInt(2, 9), b = RandomInt(0, 9), c = RandomInt(0, 9);
      amount1Major = 100 * a + 10 * b + c;
      // Each digit is at most the one above it and the hundreds are strictly smaller, so nothing
      // is borrowed and the difference is at least 100, as in 745 - 312 = 433.
      const int32_t a2 = RandomInt(1, a - 1), b2 = RandomInt(0, b), c2 = RandomInt(0, c);
      amount2Major = 100 * a2 + 10 * b2 + c2;
    }
  }
  // The minors are cleared before CalcCompound because it takes them as operands along with the
  // majors.
  amount1Minor = amount2Minor = 0;
  factor = 1;
  CalcCompound(kind, unitLevel, operation, amount1Major, amount1Minor, amount2Major, amount2Minor, 1, resultMajor,
               resultMinor);
}

}  // namespace ard
