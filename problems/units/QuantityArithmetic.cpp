/*
 * Draws the amounts and the factor of sums, differences, products and quotients of quantities in
 * one or two units, and works out their results. Each FtuSpec constant ties a kind, a unit range,
 * the permitted operations and a draw function together. RunGenerator picks the unit and operation
 * from the spec and writes them out, while RunTwin takes them from the caller; both then run the
 * same draw function and hand its Values to WriteValues, so a generator and its twin share their
 * ranges. Operations are coded 0 add, 1 subtract, 2 multiply, 3 divide. Macros near the end turn
 * the specs into the public functions, and a few dispatchers choose between two of those.
 */
#include "problems/units/QuantityArithmetic.h"

#include <algorithm>

#include "problems/draw/Draw.h"
#include "problems/units/Units.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using draw::CeilQuotient;
using draw::Draw;
using draw::Draw16;
using draw::WholeQuotient;

// The values of one problem: the two amounts and the factor (1 for + and -).
struct Values {
  // A draw function sets just the fields it needs. The rest reach the outputs as 0, so a one-unit
  // problem gets smaller parts of 0 without further code.
  int32_t a1Major = 0, a1Minor = 0, a2Major = 0, a2Minor = 0;
  int16_t factor = 1;
};
// Draws the values for one operation of the generator's own (0 to 3).
using ValueDraw = void (*)(int16_t op, Values& v);

// ---- One unit, + and -

struct AddSubBounds {
  // The constants below fill these fields by position, so reordering them changes ranges without a
  // compile error. k3101 reads: add 1..999 plus 1..(1000 - first); subtract from 10..1000 a second
  // of 1..(first - 1).
  int32_t addFirstLo, addFirstHi, addSecondLo;
  int32_t addTotal;  // second from [addSecondLo, addTotal - first]; 0: from [addSecondLo, addSecondHi]
  int32_t addSecondHi;
  int32_t subFirstLo, subFirstHi, subSecondLo;  // second from [subSecondLo, first - 1]
};

// The bounds are a template argument, so each set gives a plain function that fits the ValueDraw
// pointer in a spec.
template <AddSubBounds B>
void DrawAddSub(int16_t op, Values& v) {
  if (op == 0) {
    // For k3201 the cap lowers 9999 to 10000 - 10 = 9990, which still leaves the second amount its
    // minimum of 10. For k3101 it changes nothing, as 1000 - 1 = 999.
    int32_t firstHi = B.addFirstHi;
    // A first amount closer to the total than the second's lower bound would leave the second's
    // range empty (RandomNumber would then draw from the wrong side and pass the total).
    if (B.addTotal > 0) firstHi = std::min(firstHi, B.addTotal - B.addSecondLo);
    v.a1Major = Draw(B.addFirstLo, firstHi);
    // The second range depends on the first amount, so the first has to be drawn before it: under
    // a total of 1000, a first of 700 leaves 1..300. With total 0 the two are independent and the
    // sum has no cap of its own.
    v.a2Major = B.addTotal > 0 ? Draw(B.addSecondLo, B.addTotal - v.a1Major) : Draw(B.addSecondLo, B.addSecondHi);
  } else {
    // subFirstLo has to exceed subSecondLo, or the second range is empty. In k3201 the smallest
    // first amount, 100, leaves 10..99. The difference is at least 1.
    v.a1Major = Draw(B.subFirstLo, B.subFirstHi);
    v.a2Major = Draw(B.subSecondLo, v.a1Major - 1);
  }
}

// Two two-digit numbers whose sum carries neither in the units nor in the tens (sum at most 99).
void DrawTwoDigitSum(int16_t, Values& v) { draw::NoCarryTwoDigitPair(v.a1Major, v.a2Major); }

// Two two-digit numbers whose difference needs no borrow (it may be 0).
void DrawTwoDigitDifference(int16_t, Values& v) {
  const int32_t t = Draw(1, 9);
  // With tens digit 1 the second number also has tens digit 1, so units from 2 up leave it a
  // choice of units digits: 12 allows 10 and 11.
  const int32_t u = t == 1 ? Draw(2, 9) : Draw(0, 9);
  const int32_t s = Draw(1, t);
  // Keeping w below u avoids a borrow: 47 may lose 36 but not 38. When u is 0, w must be 0 too,
  // and that is the one case where the difference can be 0, as in 30 - 30.
  const int32_t w = u > 0 ? Draw(0, u - 1) : 0;
  v.a1Major = 10 * t + u;
  v.a2Major = 10 * s + w;
}

// ---- One unit, x and :

struct MulDivBounds {
  // Filled by position. nLo has to be at least 1, and with perFactor nHi must not exceed bound, or
  // bound div n becomes 0 and the range from 1 is empty.
  int16_t nLo, nHi;
  int32_t bound;     // the amount (x) or the quotient (:) from [1, bound] or [1, bound div n]
  bool perFactor;    // bound div n: the product stays within bound
  bool amountFirst;  // the amount or quotient is drawn before the factor
};

template <MulDivBounds B>
void DrawMulDiv(int16_t op, Values& v) {
  int32_t n, value;
  if (B.amountFirst) {
    // n is not known yet here, so perFactor has no effect on this path and the product can reach
    // bound x nHi.
    value = Draw(1, B.bound);
    n = Draw(B.nLo, B.nHi);
  } else {
    n = Draw(B.nLo, B.nHi);
    // With bound 1000 and n = 7 the limit is 1000 div 7 = 142, so the product or dividend is at
    // most 994. Without perFactor the limit ignores n: FTU4104 takes quotients up to 10000 and
    // dividends up to 990000.
    value = Draw(1, B.perFactor ? WholeQuotient(B.bound, n) : B.bound);
  }
  v.factor = static_cast<int16_t>(n);
  // For a division the dividend is built backwards: value 142 and n = 7 store 994, which divides
  // without remainder. For a multiplication the value itself is the amount.
  v.a1Major = op == 3 ? value * n : value;  // exact division: the quotient is the value drawn
}

// cm²: a multiple of h, multiplied by 1 or divided by 4 (so the quotient may have mm²).
void Draw3202(int16_t op, Values& v) {
  const int32_t h = Draw(2, 9);
  if (op == 2) {
    v.a1Major = Draw(1, WholeQuotient(10000, h));
    v.factor = 1;
  } else {
    v.a1Major = Draw(1, WholeQuotient(10000, h)) * h;
    v.factor = 4;
  }
}

// ---- Two units, + and - (steps of 10)

enum class Minors : uint8_t { NoCarry, Carry, Free };

// Sets both smaller parts for units ten apart; the digit 9 is the largest smaller part. The rule
// fixes how they meet, so the larger parts can be drawn separately, given a wide enough gap in a
// subtraction.
void DrawMinors(Minors rule, int16_t op, Values& v) {
  switch (rule) {
    case Minors::NoCarry:
      if (op == 0) {
        v.a1Minor = Draw(1, 8);
        // A first digit of 6 leaves 1..3, so the sum stays at 9 or below. The first stops at 8 so
        // that this range is not empty.
        v.a2Minor = Draw(1, 9 - v.a1Minor);
      } else {
        v.a1Minor = Draw(2, 9);
        // The second digit is smaller than the first, so nothing is borrowed and the smaller part
        // of the difference is at least 1.
        v.a2Minor = Draw(1, v.a1Minor - 1);
      }
      break;
    case Minors::Carry:
      if (op == 0) {
        v.a1Minor = Draw(2, 9);
        // A first digit of 2 leaves 8..9, so the sum is at least 10 and one larger unit is
        // carried.
        v.a2Minor = Draw(10 - v.a1Minor, 9);
      } else {
        v.a1Minor = Draw(1, 8);
        // The second digit exceeds the first, which forces a borrow. The first stops at 8 to leave
        // room for a larger one.
        v.a2Minor = Draw(v.a1Minor + 1, 9);
      }
      break;
    // The operation is not looked at, so a subtraction may or may not borrow and the larger parts
    // must allow for both.
    case Minors::Free:
      v.a1Minor = Draw(1, 9);
      v.a2Minor = Draw(1, 9);
      break;
  }
}

// subGap keeps the difference positive. With Carry or Free digits it is 2, because a borrow takes
// one larger unit: 5 and 2 less 3 and 8 leaves 1 and 4. addMajorTotal has to exceed addMajor1Hi,
// so that at least 1 remains for the second larger part.
struct TwoUnitAddSubBounds {
  Minors minors;
  bool minorsFirst;
  int32_t addMajor1Lo, addMajor1Hi, addMajorTotal;  // major2 from [1, total - major1]
  int32_t subMajor1Lo, subMajor1Hi, subGap;         // major2 from [1, major1 - gap]
};

template <TwoUnitAddSubBounds B>
void DrawTwoUnitAddSub(int16_t op, Values& v) {
  // Exactly one of the two DrawMinors calls runs. The smaller and larger parts do not depend on
  // each other, so minorsFirst changes the order of the draws but no range.
  if (B.minorsFirst) DrawMinors(B.minors, op, v);
  if (op == 0) {
    v.a1Major = Draw(B.addMajor1Lo, B.addMajor1Hi);
    v.a2Major = Draw(1, B.addMajorTotal - v.a1Major);
  } else {
    v.a1Major = Draw(B.subMajor1Lo, B.subMajor1Hi);
    // The lowest first part, 10, with a gap of 2 still leaves 1..8.
    v.a2Major = Draw(1, v.a1Major - B.subGap);
  }
  if (!B.minorsFirst) DrawMinors(B.minors, op, v);
}

// Area in two units: the smaller parts always carry (+) or borrow (-).
void Draw4102(int16_t op, Values& v) {
  if (op == 0) {
    v.a1Major = Draw(1, 10000);
    v.a2Major = Draw(1, 10000);
    v.a1Minor = Draw(10, 99);
    // One hundred smaller units make a larger one here. A first part of 10 leaves 90..99, so the
    // sum runs from 100 up and carries.
    v.a2Minor = Draw(100 - v.a1Minor, 99);
  } else {
    v.a1Major = Draw(10, 10000);
    // Two below the first, since the smaller parts drawn next need a borrow: 10 and 5 less 8 and 6
    // leaves 1 and 99.
    v.a2Major = Draw(1, v.a1Major - 2);
    v.a1Minor = Draw(1, 98);
    v.a2Minor = Draw(v.a1Minor + 1, 99);
  }
}

// Area in two units with free smaller parts.
void Draw5102(int16_t op, Values& v) {
  if (op == 0) {
    v.a1Major = Draw(1, 99999);
    v.a1Minor = Draw(1, 99);
    v.a2Major = Draw(1, 99999);
  } else {
    v.a1Major = Draw(10, 100000);
    // The smaller parts are free and may need a borrow, so the gap of 2 keeps at least one larger
    // unit in the difference.
    v.a2Major = Draw(1, v.a1Major - 2);
    v.a1Minor = Draw(1, 99);
  }
  // Shared by both operations and drawn last in each.
  v.a2Minor = Draw(1, 99);
}

// ---- Two units, x and : without a carry between the units

// Length, n up to 5: a multiple of n in each part for the division.
void Draw2206(int16_t op, Values& v) {
  int32_t n;
  if (op == 2) {
    v.a1Major = Draw(1, 10);
    n = Draw(2, 5);
    // The smaller part times n stays at 9 or below: n = 4 allows 1..2, so at most 8. The larger
    // part is not tied to n, which lets its product reach 50.
    v.a1Minor = Draw(1, WholeQuotient(9, n));
  } else {
    n = Draw(2, 5);
    v.a1Major = Draw(1, 10) * n;
    // Both parts are multiples of n, so each divides on its own without a remainder passing down:
    // n = 4 can give 40 and 8, with quotient 10 and 2.
    v.a1Minor = Draw(1, WholeQuotient(9, n)) * n;
  }
  v.factor = static_cast<int16_t>(n);
}

// Division keeps the factors 2..5 of Draw2206, while multiplication goes up to 9. From n = 5 on, 9
// div n is 1, so the smaller part is then 1.
void Draw3105(int16_t op, Values& v) {
  if (op != 2) {
    Draw2206(op, v);
    return;
  }
  const int32_t n = Draw(2, 9);
  v.a1Major = Draw(1, 10);
  v.a1Minor = Draw(1, WholeQuotient(9, n));
  v.factor = static_cast<int16_t>(n);
}

// Bound limits the product (x) or the dividend (:) in the larger unit, where Draw2206 limits the
// larger part or its quotient to 10. For 1000 and n = 7 the limit is 142 x 7 = 994.
template <int32_t Bound>
void DrawTwoUnitMulDiv(int16_t op, Values& v) {
  const int32_t n = Draw(2, 9);
  if (op == 2) {
    v.a1Major = Draw(1, WholeQuotient(Bound, n));
    v.a1Minor = Draw(1, WholeQuotient(9, n));
  } else {
    v.a1Major = Draw(1, WholeQuotient(Bound, n)) * n;
    v.a1Minor = Draw(1, WholeQuotient(9, n)) * n;
  }
  v.factor = static_cast<int16_t>(n);
}

// Area, factors 1 to 99, the smaller part times n below 100.
void Draw4105(int16_t op, Values& v) {
  int32_t n;
  if (op == 2) {
    v.a1Major = Draw(1, 10000);
    n = Draw(1, 99);
    // n = 40 allows 1..2, thus at most 80 after multiplying; from n = 50 on the smaller part is 1.
    // The larger part was drawn without regard to n, but the division below keeps its dividend
    // within 10000.
    v.a1Minor = Draw(1, WholeQuotient(99, n));
  } else {
    n = Draw(1, 99);
    v.a1Major = Draw(1, WholeQuotient(10000, n)) * n;
    v.a1Minor = Draw(1, WholeQuotient(99, n)) * n;
  }
  v.factor = static_cast<int16_t>(n);
}

// Unlike Draw4105, the factor starts at 2 and the larger part is limited by n for the
// multiplication too, so neither product nor dividend passes 100000.
void Draw5104(int16_t op, Values& v) {
  const int32_t n = Draw(2, 99);
  if (op == 2) {
    v.a1Minor = Draw(1, WholeQuotient(99, n));
    v.a1Major = Draw(1, WholeQuotient(100000, n));
  } else {
    v.a1Minor = Draw(1, WholeQuotient(99, n)) * n;
    v.a1Major = Draw(1, WholeQuotient(100000, n)) * n;
  }
  v.factor = static_cast<int16_t>(n);
}

// ---- Two units, x and : with a carry between the units

struct CarryBounds {
  // Filled by position. step has to suit the kind of the spec: 10 for length and mass, 100 for
  // area. nLo must be at least 2, since n = 1 would make the lowest smaller part equal to step,
  // above the top of its range.
  int32_t step;  // smaller units in one larger
  int16_t nLo, nHi;
  int32_t bound;  // the larger part (x) or its quotient (:) from [1, bound div n]
  bool roundUp;   // the smaller digit from RoundUp(step / n), else from IntPart(step / n)
};

// x: the smaller part times n reaches a larger unit. :: the quotient is q larger and m smaller
// units; the larger part leaves the remainder p div step (< n), which the smaller part takes.
template <CarryBounds B>
void DrawCarryMulDiv(int16_t op, Values& v) {
  const int32_t n = Draw(B.nLo, B.nHi);
  // For step 10 and n = 3 rounding up gives 4, and 4 x 3 = 12 fills a larger unit. Rounding down
  // also admits products just under a step: step 100 and n = 30 give 3, and 3 x 30 = 90.
  const int32_t low = B.roundUp ? CeilQuotient(B.step, n) : WholeQuotient(B.step, n);
  if (op == 2) {
    v.a1Minor = Draw(low, B.step - 1);
    // The bound covers the larger part times n before the carry is added, so the result can pass
    // it: 333 x 3 = 999 plus a carry of 2 is 1001.
    v.a1Major = Draw(1, WholeQuotient(B.bound, n));
  } else {
    const int32_t m = Draw(low, B.step - 1);
    // Example with step 10, n = 4, m = 7, q = 5: p = 28, so the smaller part is 8 and the larger 5
    // x 4 + 2 = 22. Then 228 : 4 = 57, which is q and m again. The smaller part may be 0, as with
    // n = 5 and m = 4.
    const int32_t p = m * n;
    v.a1Minor = p % B.step;
    const int32_t q = Draw(1, WholeQuotient(B.bound, n));
    v.a1Major = q * n + p / B.step;
  }
  v.factor = static_cast<int16_t>(n);
}

// ---- The generators

struct UnitChoice {
  // Both ends are included. Specs in two units start at index 1 or higher, because the smaller
  // part is in the unit one index below.
  int16_t lo, hi;
  bool sixForFour = false;  // the draw 4 stands for km (mm, cm, dm, m, km)
};

// AddSub and MulDiv leave a choice of two operations; the other four fix one. RunTwin treats the
// two groups differently.
enum class Ops : uint8_t { AddSub, MulDiv, Add, Sub, Mul, Div };
enum class ResultRule : uint8_t {
  Compound,  // CalcCompound of the stored values
  Direct,    // first + second or first - second, smaller part 0
  Product,   // ResultMajor := first x n; ResultMinor left as it was
  Quotient,  // ResultMajor := first div n; ResultMinor left as it was
};

// Filled by position. compound is 1 when the draw function sets smaller parts and 0 otherwise; the
// two must be changed together.
struct FtuSpec {
  int16_t kind;
  int16_t compound;
  UnitChoice units;
  Ops ops;
  ValueDraw draw;
  ResultRule result = ResultRule::Compound;
  bool haNames = false;  // sets the record's `AltUnitNames` (area index 5 named "ha")
};

// The output fields a generator and its twin write.
struct ValueFields {
  // Both larger parts come before the smaller ones, unlike in Values. ARD_VALUES binds by position
  // and the types match, so a swap here would compile and mix up the outputs.
  int32_t& a1Major;
  int32_t& a2Major;
  int32_t& a1Minor;
  int32_t& a2Minor;
  int16_t& option;
  int32_t& rMajor;
  int32_t& rMinor;
};

int16_t DrawUnit(const UnitChoice& u) {
  // A fixed unit makes no random draw.
  if (u.lo == u.hi) return u.lo;
  const int16_t d = Draw16(u.lo, u.hi);
  // Draws 0..4 with 4 turned into 6, which skips the length units dam and hm.
  return u.sixForFour && d == 4 ? int16_t{6} : d;
}

bool IsPair(Ops ops) { return ops == Ops::AddSub || ops == Ops::MulDiv; }

int16_t DrawOperation(Ops ops) {
  switch (ops) {
    case Ops::AddSub:
      return Draw16(0, 1);
    case Ops::MulDiv:
      return Draw16(2, 3);
    case Ops::Add:
      return 0;
    case Ops::Sub:
      return 1;
    case Ops::Mul:
      return 2;
    case Ops::Div:
      return 3;
  }
  return 0;
}

// Any value other than AddSub counts as MulDiv, so call this only after IsPair: for Ops::Add it
// would reject operation 0.
bool InPair(Ops ops, int16_t op) { return ops == Ops::AddSub ? (op == 0 || op == 1) : (op == 2 || op == 3); }

// Writes the values and the result: kind, unit and op are those the result is worked out with.
void WriteValues(const FtuSpec& s, const Values& v, int16_t kind, int16_t unit, int16_t op, const ValueFields& f) {
  // All five value slots are written, including those the draw left at their defaults, so no
  // earlier amounts remain in them.
  f.a1Major = v.a1Major;
  f.a2Major = v.a2Major;
  f.a1Minor = v.a1Minor;
  f.a2Minor = v.a2Minor;
  f.option = v.factor;
  switch (s.result) {
    case ResultRule::Compound:
      CalcCompound(kind, unit, op, v.a1Major, v.a1Minor, v.a2Major, v.a2Minor, v.factor, f.rMajor, f.rMinor);
      break;
    case ResultRule::Direct:
      f.rMajor = op == 0 ? v.a1Major + v.a2Major : v.a1Major - v.a2Major;
      f.rMinor = 0;
      break;
    case ResultRule::Product:
      f.rMajor = v.a1Major * v.factor;
      break;
    case ResultRule::Quotient:
      // The drawn dividend is a multiple of the factor, so integer division loses nothing.
      f.rMajor = v.factor != 0 ? v.a1Major / v.factor : 0;
      break;
  }
}

void RunGenerator(const FtuSpec& s, int16_t& kind, int16_t& unit, int16_t& op, int16_t& compound,
                  const ValueFields& f) {
  // A spec without haNames leaves the flag as it found it.
  if (s.haNames) gProblem.AltUnitNames = 1;
  kind = s.kind;
  compound = s.compound;
  unit = DrawUnit(s.units);
  // The operation has to be known before the values, because the draw functions branch on it.
  op = DrawOperation(s.ops);
  Values v;
  s.draw(op, v);
  WriteValues(s, v, kind, unit, op, f);
}

void RunTwin(const FtuSpec& s, int16_t kind, int16_t unit, int16_t op, const ValueFields& f) {
  if (s.haNames) gProblem.AltUnitNames = 1;
  int16_t drawOp;
  if (IsPair(s.ops)) {
    // Returns before any value slot is written, so the caller's amounts and result stay as they
    // were.
    if (!InPair(s.ops, op)) return;
    drawOp = op;
  } else {
    // No random draw happens here: a one-operation spec gives its own operation whatever op says.
    // The result below follows op, so the caller has to pass the matching operation for values and
    // result to agree.
    drawOp = DrawOperation(s.ops);
  }
  Values v;
  s.draw(drawOp, v);
  WriteValues(s, v, kind, unit, op, f);
}

// Kinds.
constexpr int16_t L = 1, A = 2, V = 3, W = 4;

// One unit, + and -.
constexpr AddSubBounds k2107Add{1, 99, 1, 100, 0, 0, 0, 0};
// The addition fields are 0 because this set serves a subtraction spec, whose draw takes the other
// branch. k2107Add is the reverse.
constexpr AddSubBounds k2107Sub{0, 0, 0, 0, 0, 2, 100, 1};
constexpr AddSubBounds k3101{1, 999, 1, 1000, 0, 10, 1000, 1};
constexpr AddSubBounds k3201{10, 9999, 10, 10000, 0, 100, 9999, 10};
constexpr AddSubBounds k4101{10, 100000, 10, 1000000, 0, 10, 100000, 1};
constexpr AddSubBounds k4111{1, 99999, 1, 100000, 0, 10, 100000, 1};
constexpr AddSubBounds k4201{10, 999999, 10, 1000000, 0, 10, 1000000, 1};
constexpr AddSubBounds k5101{1, 999999, 1, 1000000, 0, 10, 1000000, 1};
// A total of 0 selects independent amounts, each 1..9999, so a sum can reach 19998.
constexpr AddSubBounds k5201{1, 9999, 1, 0, 9999, 10, 10000, 1};

constexpr FtuSpec kFTU1201{L, 0, {1, 1}, Ops::Add, &DrawTwoDigitSum};
constexpr FtuSpec kFTU1202{L, 0, {1, 1}, Ops::Sub, &DrawTwoDigitDifference};
constexpr FtuSpec kFTU2102{L, 0, {1, 2}, Ops::Add, &DrawTwoDigitSum};
constexpr FtuSpec kFTU2103{L, 0, {1, 2}, Ops::Sub, &DrawTwoDigitDifference};
constexpr FtuSpec kFTU2107Add{W, 0, {3, 3}, Ops::Add, &DrawAddSub<k2107Add>};
constexpr FtuSpec kFTU2107Sub{W, 0, {3, 3}, Ops::Sub, &DrawAddSub<k2107Sub>};
constexpr FtuSpec kFTU3101{L, 0, {3, 6}, Ops::AddSub, &DrawAddSub<k3101>};
// Same ranges as FTU3101, but the result is the plain sum or difference without CalcCompound.
constexpr FtuSpec kFTU3111{L, 0, {0, 6}, Ops::AddSub, &DrawAddSub<k3101>, ResultRule::Direct};
constexpr FtuSpec kFTU3118{W, 0, {0, 0}, Ops::AddSub, &DrawAddSub<k3101>};
constexpr FtuSpec kFTU3201{A, 0, {1, 1}, Ops::AddSub, &DrawAddSub<k3201>};
constexpr FtuSpec kFTU4101{A, 0, {1, 3}, Ops::AddSub, &DrawAddSub<k4101>};
constexpr FtuSpec kFTU4111{W, 0, {3, 6}, Ops::AddSub, &DrawAddSub<k4111>};
constexpr FtuSpec kFTU4121{W, 0, {0, 3}, Ops::AddSub, &DrawAddSub<k4111>};
constexpr FtuSpec kFTU4131{W, 0, {0, 6}, Ops::AddSub, &DrawAddSub<k4111>};
constexpr FtuSpec kFTU4201{A, 0, {6, 6}, Ops::AddSub, &DrawAddSub<k4201>};
constexpr FtuSpec kFTU5111{A, 0, {5, 5}, Ops::AddSub, &DrawAddSub<k4201>, ResultRule::Compound, true};
constexpr FtuSpec kFTU5101{A, 0, {3, 6}, Ops::AddSub, &DrawAddSub<k5101>};
constexpr FtuSpec kFTU5115{A, 0, {0, 6}, Ops::AddSub, &DrawAddSub<k5101>};
constexpr FtuSpec kFTU5201{V, 0, {0, 3}, Ops::AddSub, &DrawAddSub<k5201>};

// One unit, x and :.
constexpr MulDivBounds kUpTo10{2, 10, 10, false, true};
constexpr MulDivBounds kUpTo10By5{2, 5, 10, false, true};
constexpr MulDivBounds k1000By9{2, 9, 1000, true, false};
constexpr MulDivBounds k100000By9{2, 9, 100000, true, false};
constexpr MulDivBounds k1000000By99{2, 99, 1000000, true, false};
constexpr MulDivBounds k100000By99{2, 99, 100000, true, false};
constexpr MulDivBounds k1000000By999{2, 999, 1000000, true, false};

constexpr FtuSpec kFTU3103{L, 0, {3, 6}, Ops::Mul, &DrawMulDiv<kUpTo10>};
constexpr FtuSpec kFTU3104{L, 0, {3, 6}, Ops::Div, &DrawMulDiv<kUpTo10>};
constexpr FtuSpec kFTU2204{L, 0, {0, 4, true}, Ops::Mul, &DrawMulDiv<kUpTo10By5>};
constexpr FtuSpec kFTU2205{L, 0, {0, 4, true}, Ops::Div, &DrawMulDiv<kUpTo10By5>};
constexpr FtuSpec kFTU3113{L, 0, {0, 6}, Ops::Mul, &DrawMulDiv<k1000By9>};
constexpr FtuSpec kFTU3114{L, 0, {0, 6}, Ops::Div, &DrawMulDiv<k1000By9>};
constexpr FtuSpec kFTU3119{W, 0, {0, 0}, Ops::MulDiv, &DrawMulDiv<k1000By9>};
constexpr FtuSpec kFTU3202{A, 0, {1, 1}, Ops::MulDiv, &Draw3202};
constexpr FtuSpec kFTU4103{
    A, 0, {1, 3}, Ops::Mul, &DrawMulDiv<MulDivBounds{1, 99, 10000, false, true}>, ResultRule::Product};
constexpr FtuSpec kFTU4104{
    A, 0, {1, 3}, Ops::Div, &DrawMulDiv<MulDivBounds{1, 99, 10000, false, false}>, ResultRule::Quotient};
constexpr FtuSpec kFTU4113{W, 0, {3, 6}, Ops::MulDiv, &DrawMulDiv<k100000By9>};
constexpr FtuSpec kFTU4123{W, 0, {0, 3}, Ops::MulDiv, &DrawMulDiv<k100000By9>};
constexpr FtuSpec kFTU4133{W, 0, {0, 6}, Ops::MulDiv, &DrawMulDiv<k100000By9>};
constexpr FtuSpec kFTU4202{A, 0, {6, 6}, Ops::MulDiv, &DrawMulDiv<k1000000By99>};
constexpr FtuSpec kFTU5112{A, 0, {5, 5}, Ops::MulDiv, &DrawMulDiv<k1000000By99>, ResultRule::Compound, true};
constexpr FtuSpec kFTU5103{A, 0, {3, 6}, Ops::MulDiv, &DrawMulDiv<k100000By99>};
constexpr FtuSpec kFTU5117{A, 0, {0, 6}, Ops::MulDiv, &DrawMulDiv<k100000By99>};
constexpr FtuSpec kFTU5202{V, 0, {0, 3}, Ops::MulDiv, &DrawMulDiv<k1000000By999>};

// Two units, + and -.
constexpr TwoUnitAddSubBounds k2202{Minors::NoCarry, true, 1, 99, 100, 10, 100, 1};
// A total of 99 leaves room for the carry, so the larger part of the sum is at most 100. k2202 has
// no carry and can use 100 directly.
constexpr TwoUnitAddSubBounds k2203{Minors::Carry, true, 1, 98, 99, 10, 100, 2};
constexpr TwoUnitAddSubBounds k3102{Minors::Free, false, 1, 998, 999, 10, 999, 2};
constexpr TwoUnitAddSubBounds k3112{Minors::Free, false, 1, 998, 999, 10, 1000, 2};
constexpr TwoUnitAddSubBounds k4112{Minors::Free, false, 1, 99998, 99999, 10, 100000, 2};

constexpr FtuSpec kFTU2202{L, 1, {1, 3}, Ops::AddSub, &DrawTwoUnitAddSub<k2202>};
constexpr FtuSpec kFTU2203{L, 1, {1, 3}, Ops::AddSub, &DrawTwoUnitAddSub<k2203>};
constexpr FtuSpec kFTU3102{L, 1, {4, 6}, Ops::AddSub, &DrawTwoUnitAddSub<k3102>};
constexpr FtuSpec kFTU3112{L, 1, {1, 6}, Ops::AddSub, &DrawTwoUnitAddSub<k3112>};
constexpr FtuSpec kFTU4112{W, 1, {4, 6}, Ops::AddSub, &DrawTwoUnitAddSub<k4112>};
constexpr FtuSpec kFTU4122{W, 1, {1, 3}, Ops::AddSub, &DrawTwoUnitAddSub<k4112>};
constexpr FtuSpec kFTU4132{W, 1, {1, 6}, Ops::AddSub, &DrawTwoUnitAddSub<k4112>};
constexpr FtuSpec kFTU4102{A, 1, {2, 3}, Ops::AddSub, &Draw4102};
constexpr FtuSpec kFTU5102{A, 1, {4, 6}, Ops::AddSub, &Draw5102};
constexpr FtuSpec kFTU5116{A, 1, {1, 6}, Ops::AddSub, &Draw5102};

// Two units, x and :.
constexpr CarryBounds kLengthCarry{10, 2, 9, 999, true};
constexpr CarryBounds kMassCarry{10, 2, 9, 99999, true};

constexpr FtuSpec kFTU2206{L, 1, {1, 3}, Ops::MulDiv, &Draw2206};
constexpr FtuSpec kFTU3105{L, 1, {3, 6}, Ops::MulDiv, &Draw3105};
constexpr FtuSpec kFTU3115{L, 1, {1, 6}, Ops::MulDiv, &DrawTwoUnitMulDiv<1000>};
constexpr FtuSpec kFTU4114{W, 1, {4, 6}, Ops::MulDiv, &DrawTwoUnitMulDiv<100000>};
constexpr FtuSpec kFTU4124{W, 1, {1, 3}, Ops::MulDiv, &DrawTwoUnitMulDiv<100000>};
constexpr FtuSpec kFTU4134{W, 1, {1, 6}, Ops::MulDiv, &DrawTwoUnitMulDiv<100000>};
constexpr FtuSpec kFTU4105{A, 1, {2, 3}, Ops::MulDiv, &Draw4105};
constexpr FtuSpec kFTU5104{A, 1, {4, 6}, Ops::MulDiv, &Draw5104};
constexpr FtuSpec kFTU5118{A, 1, {1, 6}, Ops::MulDiv, &Draw5104};
constexpr FtuSpec kFTU3116{L, 1, {1, 6}, Ops::MulDiv, &DrawCarryMulDiv<kLengthCarry>};
constexpr FtuSpec kFTU4116Mul{W, 1, {4, 6}, Ops::Mul, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU4116Div{W, 1, {4, 6}, Ops::Div, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU4125{W, 1, {1, 3}, Ops::Mul, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU4126{W, 1, {1, 3}, Ops::Div, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU4135{W, 1, {1, 6}, Ops::Mul, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU4136{W, 1, {1, 6}, Ops::Div, &DrawCarryMulDiv<kMassCarry>};
constexpr FtuSpec kFTU5105{A, 1, {4, 6}, Ops::MulDiv, &DrawCarryMulDiv<CarryBounds{100, 2, 99, 99999, true}>};
// Differs from FTU5105 in the unit range and in rounding the lowest smaller part down.
constexpr FtuSpec kFTU5119{A, 1, {1, 6}, Ops::MulDiv, &DrawCarryMulDiv<CarryBounds{100, 2, 99, 99999, false}>};

}  // namespace

// The fifth parameter has no name because RunGenerator does not write it; the caller's bound stays
// unchanged.
#define ARD_FTU_PARAMS                                                                                        \
  int16_t &kind, int16_t &unitLevel, int16_t &operation, int16_t &compoundUnits, int16_t &, int32_t &a1Major, \
      int32_t &a2Major, int32_t &a1Minor, int32_t &a2Minor, int16_t &option, int32_t &rMajor, int32_t &rMinor
#define ARD_FTU_ALT_PARAMS                                                                                          \
  int16_t &kind, int16_t &unitLevel, int16_t &altUnitNames, int16_t &operation, int16_t &compoundUnits,             \
      int16_t &problemMax, int32_t &a1Major, int32_t &a2Major, int32_t &a1Minor, int32_t &a2Minor, int16_t &option, \
      int32_t &rMajor, int32_t &rMinor
// The compound flag and the bound keep their places so that the signature matches the twin type,
// but they are not read.
#define ARD_TWIN_PARAMS                                                                                     \
  int16_t kind, int16_t unitLevel, int16_t operation, int16_t, int16_t, int32_t &a1Major, int32_t &a2Major, \
      int32_t &a1Minor, int32_t &a2Minor, int16_t &option, int32_t &rMajor, int32_t &rMinor
#define ARD_TWIN_ALT_PARAMS                                                                                     \
  int16_t kind, int16_t unitLevel, int16_t, int16_t operation, int16_t compoundUnits, int16_t problemMax,       \
      int32_t &a1Major, int32_t &a2Major, int32_t &a1Minor, int32_t &a2Minor, int16_t &option, int32_t &rMajor, \
      int32_t &rMinor
// Relies on the parameter names used in the macros above; a function using it must have all seven
// in scope.
#define ARD_VALUES \
  ValueFields { a1Major, a2Major, a1Minor, a2Minor, option, rMajor, rMinor }

// A generator, and a generator with its twin, from one spec.
#define ARD_FTU_GENERATOR(code)                                                      \
  void RandomFTU##code(ARD_FTU_PARAMS) {                                             \
    RunGenerator(kFTU##code, kind, unitLevel, operation, compoundUnits, ARD_VALUES); \
  }
// The code is pasted into the names, so ARD_FTU(2107Add) needs a constant kFTU2107Add and defines
// RandomFTU2107Add and InputFTU2107Add.
#define ARD_FTU(code)     \
  ARD_FTU_GENERATOR(code) \
  void InputFTU##code(ARD_TWIN_PARAMS) { RunTwin(kFTU##code, kind, unitLevel, operation, ARD_VALUES); }

// These two get a generator without a twin.
ARD_FTU_GENERATOR(1201)
ARD_FTU_GENERATOR(1202)
ARD_FTU(2102)
ARD_FTU(2103)
ARD_FTU(2107Add)
ARD_FTU(2107Sub)
ARD_FTU(3101)
ARD_FTU(3111)
ARD_FTU(3118)
ARD_FTU(3201)
ARD_FTU(4101)
ARD_FTU(4111)
ARD_FTU(4121)
ARD_FTU(4131)
ARD_FTU(4201)
ARD_FTU(5111)
ARD_FTU(5101)
ARD_FTU(5115)
ARD_FTU(5201)
ARD_FTU(3103)
ARD_FTU(3104)
ARD_FTU(2204)
ARD_FTU(2205)
ARD_FTU(3113)
ARD_FTU(3114)
ARD_FTU(3119)
ARD_FTU(3202)
ARD_FTU(4103)
ARD_FTU(4104)
ARD_FTU(4113)
ARD_FTU(4123)
ARD_FTU(4133)
ARD_FTU(4202)
ARD_FTU(5112)
ARD_FTU(5103)
ARD_FTU(5117)
ARD_FTU(5202)
ARD_FTU(2202)
ARD_FTU(2203)
ARD_FTU(3102)
ARD_FTU(3112)
ARD_FTU(4112)
ARD_FTU(4122)
ARD_FTU(4132)
ARD_FTU(4102)
ARD_FTU(5102)
ARD_FTU(5116)
ARD_FTU(2206)
ARD_FTU(3105)
ARD_FTU(3115)
ARD_FTU(4114)
ARD_FTU(4124)
ARD_FTU(4134)
ARD_FTU(4105)
ARD_FTU(5104)
ARD_FTU(5118)
ARD_FTU(3116)
ARD_FTU(4116Mul)
ARD_FTU(4116Div)
ARD_FTU(4125)
ARD_FTU(4126)
ARD_FTU(4135)
ARD_FTU(4136)
ARD_FTU(5105)
ARD_FTU(5119)

// Litres: the mass generators of FTU2107 with the alternative unit names.
void RandomFTU2108(ARD_FTU_ALT_PARAMS) {
  altUnitNames = 1;
  RandomFTU2107Add(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
                   rMajor, rMinor);
}
void RandomFTU2109(ARD_FTU_ALT_PARAMS) {
  altUnitNames = 1;
  RandomFTU2107Sub(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
                   rMajor, rMinor);
}
void InputFTU2108(ARD_TWIN_ALT_PARAMS) {
  // The names flag is accepted for the signature but neither used nor passed on.
  InputFTU2107Add(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
                  rMajor, rMinor);
}
void InputFTU2109(ARD_TWIN_ALT_PARAMS) {
  InputFTU2107Sub(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
                  rMajor, rMinor);
}

// Dispatchers: [1, 2] = 1 takes the addition.
void RandomFTU2101(int16_t& kind, int16_t& unitLevel, int16_t& operation, int16_t& compoundUnits, int16_t& problemMax,
                   int32_t& a1Major, int32_t& a2Major, int32_t& a1Minor, int32_t& a2Minor, int16_t& option,
                   int32_t& rMajor, int32_t& rMinor) {
  // Picking a pointer first keeps one argument list for both. The generator chosen writes
  // operation itself, 0 or 1, so the caller learns which was taken.
  FtuGenerator* g = Draw(1, 2) == 1 ? &RandomFTU2102 : &RandomFTU2103;
  g(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option, rMajor, rMinor);
}
void RandomFTU2107(int16_t& kind, int16_t& unitLevel, int16_t& operation, int16_t& compoundUnits, int16_t& problemMax,
                   int32_t& a1Major, int32_t& a2Major, int32_t& a1Minor, int32_t& a2Minor, int16_t& option,
                   int32_t& rMajor, int32_t& rMinor) {
  FtuGenerator* g = Draw(1, 2) == 1 ? &RandomFTU2107Add : &RandomFTU2107Sub;
  g(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option, rMajor, rMinor);
}
void RandomFTU2110(ARD_FTU_ALT_PARAMS) {
  FtuAltGenerator* g = Draw(1, 2) == 1 ? &RandomFTU2108 : &RandomFTU2109;
  g(kind, unitLevel, altUnitNames, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
    rMajor, rMinor);
}

void InputFTU2101(int16_t kind, int16_t unitLevel, int16_t operation, int16_t compoundUnits, int16_t problemMax,
                  int32_t& a1Major, int32_t& a2Major, int32_t& a1Minor, int32_t& a2Minor, int16_t& option,
                  int32_t& rMajor, int32_t& rMinor) {
  // The teacher's operation replaces the random choice. Any nonzero value takes the subtraction
  // and is passed on unchanged, so callers should give 0 or 1.
  FtuTwinFn* t = operation != 0 ? &InputFTU2103 : &InputFTU2102;
  t(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option, rMajor, rMinor);
}
void InputFTU2107(int16_t kind, int16_t unitLevel, int16_t operation, int16_t compoundUnits, int16_t problemMax,
                  int32_t& a1Major, int32_t& a2Major, int32_t& a1Minor, int32_t& a2Minor, int16_t& option,
                  int32_t& rMajor, int32_t& rMinor) {
  FtuTwinFn* t = operation != 0 ? &InputFTU2107Sub : &InputFTU2107Add;
  t(kind, unitLevel, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option, rMajor, rMinor);
}
void InputFTU2110(int16_t kind, int16_t unitLevel, int16_t altUnitNames, int16_t operation, int16_t compoundUnits,
                  int16_t problemMax, int32_t& a1Major, int32_t& a2Major, int32_t& a1Minor, int32_t& a2Minor,
                  int16_t& option, int32_t& rMajor, int32_t& rMinor) {
  FtuAltTwinFn* t = operation != 0 ? &InputFTU2109 : &InputFTU2108;
  t(kind, unitLevel, altUnitNames, operation, compoundUnits, problemMax, a1Major, a2Major, a1Minor, a2Minor, option,
    rMajor, rMinor);
}

#undef ARD_FTU
#undef ARD_FTU_GENERATOR
#undef ARD_VALUES
#undef ARD_TWIN_ALT_PARAMS
#undef ARD_TWIN_PARAMS
#undef ARD_FTU_ALT_PARAMS
#undef ARD_FTU_PARAMS

}  // namespace ard
