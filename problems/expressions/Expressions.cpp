/*
 * Builds expressions backwards: divisors and quotients are drawn first and a dividend is their
 * product, so a division leaves no remainder. Each generator rejects operator pairs outside its
 * shape before anything is drawn or written, then picks 64-bit terms in an order where earlier
 * draws narrow the bounds of later ones. Store saturates them into the caller's outputs.
 * DrawLetterTerms sits on top, drawing the signs and passing record fields as outputs.
 */
#include "problems/expressions/Expressions.h"

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"

namespace ard {

using namespace draw;

namespace {

constexpr int16_t kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3;

bool AddSub(int16_t op) { return op == kPlus || op == kMinus; }
bool MulDiv(int16_t op) { return op == kTimes || op == kDivide; }

// The factor and divisor range starts at 1 and is not crossed: a divisor of 0 (a range typed from
// 0, or typed the wrong way round) would make the pupil divide by zero.
void FactorRange(int32_t& lo, int32_t& hi) {
  if (lo < 1) lo = 1;
  // Comes after lo is raised, so hi is at least 1 as well: 0..0 becomes 1..1 and 9..2 becomes
  // 9..9.
  if (hi < lo) hi = lo;
}

void Store(int64_t a, int64_t b, int64_t c, int32_t& x, int32_t& y, int32_t& z) {
  x = ToI32(a);
  y = ToI32(b);
  z = ToI32(c);
}

}  // namespace

void RandomThreeTerms(int32_t min, int32_t max, int16_t op1, int16_t op2, int32_t& x, int32_t& y, int32_t& z) {
  if (!AddSub(op1) || !AddSub(op2)) return;
  const int64_t lo = min, hi = max;
  int64_t a, b, c;
  if (op1 == kPlus && op2 == kPlus) {
    // Each bound keeps room for the terms still to come. With 1..20, x goes up to 18; after x =
    // 10, y goes up to 9; after y = 4, z goes up to 6.
    a = R(lo, hi - 2 * lo);
    b = R(lo, hi - lo - a);
    c = R(lo, hi - a - b);
  } else if (op1 == kPlus) {
    a = R(lo, hi - lo);
    b = R(lo, hi - a);
    c = R(lo, Min(hi, a + b));
  } else if (op2 == kPlus) {
    a = R(lo, hi - lo);
    b = R(lo, a);
    c = R(lo, hi + b - a);
  } else {
    a = R(2 * lo, hi);
    b = R(lo, a - lo);
    c = R(lo, a - b);
  }
  Store(a, b, c, x, y, z);
}

void RandomThreeTermsMulDiv(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                            int32_t& y, int32_t& z) {
  if (!MulDiv(op1) || !MulDiv(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b, c;
  if (op1 == kDivide && op2 == kDivide) {  // value q
    c = R(lo, hi);
    const int64_t q = R(min, Quot(max, c));
    // With max 100, z = 5 and q = 4, y goes up to 100 / 20 = 5, so x = 4 * y * 5 stays within 100.
    b = R(lo, Min(hi, Quot(max, Mul(q, c))));
    a = Mul(Mul(q, b), c);
  } else if (op1 == kDivide) {  // x : y x z, value q z
    c = R(lo, hi);
    const int64_t q = R(min, Quot(max, c));
    b = R(lo, Min(hi, Quot(max, q)));
    a = Mul(q, b);
  } else if (op2 == kTimes) {
    c = R(lo, hi);
    b = R(lo, Min(hi, Quot(max, c)));
    a = R(min, Quot(max, Mul(b, c)));
  } else {  // x x y : z, value c y
    c = R(lo, hi);
    b = R(lo, Min(hi, Quot(max, c)));
    // x is a multiple of z, so x * y divides by z whatever y is. With 1..100, z = 4 and y = 5, k
    // is 1 to 5; k = 3 gives 12 x 5 : 4 = 15.
    const int64_t k = R(AtLeastOne(min, Mul(b, c)), Quot(max, Mul(b, c)));
    a = Mul(k, c);
  }
  Store(a, b, c, x, y, z);
}

void RandomMathExpres1(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z) {
  if (!AddSub(op1) || !MulDiv(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b, c;
  if (op1 == kPlus && op2 == kTimes) {
    c = 9;  // the screens' x + y x 9
    b = R(1, Quot(int64_t{max} - 1, 9));
    a = R(min, max - 9 * b);
  } else if (op1 == kPlus) {
    c = R(lo, hi);
    const int64_t q = R(AtLeastOne(min, c), Quot(int64_t{max} - 1, c));
    b = Mul(q, c);
    a = R(min, max - q);
  } else if (op2 == kTimes) {
    c = R(lo, hi);
    b = R(1, Quot(max, c));
    a = R(Mul(b, c), max);
  } else {
    c = R(lo, hi);
    const int64_t q = R(1, Quot(max, c));
    b = Mul(q, c);
    // Starting at the quotient, not at y, keeps the difference from going below 0: x = 6, y = 30,
    // z = 5 gives 6 - 6 = 0.
    a = R(q, max);
  }
  Store(a, b, c, x, y, z);
}

void RandomMathExpres2(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z) {
  if (!MulDiv(op1) || !AddSub(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b, c;
  b = R(lo, hi);
  if (op1 == kTimes && op2 == kPlus) {
    // Taking min off max first reserves room for z: with 10..100 and y = 6, x goes up to 15, and
    // the product 90 still leaves 10.
    a = R(min, Quot(int64_t{max} - min, b));
    c = R(min, Mul(a, b) < max ? max - Mul(a, b) : max);
  } else if (op1 == kTimes) {
    a = R(min, Quot(max, b));
    c = R(min, Mul(a, b));
  } else if (op2 == kPlus) {
    const int64_t q = R(AtLeastOne(min, b), Quot(int64_t{max} - min, b));
    a = Mul(q, b);
    c = R(min, max - q);
  } else {
    const int64_t q = R(1, Quot(max, b));
    a = Mul(q, b);
    c = R(1, q);
  }
  Store(a, b, c, x, y, z);
}

void RandomMathExpres3(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z) {
  if (!MulDiv(op1) || !MulDiv(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b, c, w;
  if (op2 == kDivide) {  // the bracket y : z = w
    c = R(lo, hi);
    // These bounds hold y = w * z within lo..hi, not w itself. With 2..20 and z = 6, w is 1 to 3
    // and y is 6, 12 or 18.
    w = R(AtLeastOne(lo, c), Quot(hi, c));
    b = Mul(w, c);
  } else {  // the bracket y x z = w
    b = R(lo, hi);
    c = R(AtLeastOne(lo, b), Quot(hi, b));
    w = Mul(b, c);
  }
  if (op1 == kDivide)
    a = Mul(w, R(AtLeastOne(min, w), Quot(max, w)));
  else
    a = R(AtLeastOne(min, w), Quot(max, w));
  Store(a, b, c, x, y, z);
}

void RandomMathExpres4(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z) {
  if (!AddSub(op1) || !MulDiv(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b;
  const int64_t c = R(lo, hi);
  const int64_t d = AtLeastOne(min, c);
  if (op1 == kPlus && op2 == kTimes) {
    const int64_t e = Quot(max, c);
    // d is the smallest term and e the largest sum that the factor z allows. With 10..100 and z =
    // 5 they are 2 and 20; x = 12 leaves y 2 to 8, and (12 + 8) x 5 = 100.
    a = R(d, e - d);
    b = R(d, e - a);
  } else if (op1 == kPlus) {
    const int64_t w = R(d, Quot(max, c));
    const int64_t s = Mul(w, c);
    a = R(min, s - min);
    b = s - a;
  } else if (op2 == kTimes) {
    a = R(d, Quot(max, c));
    b = R(d, a);
  } else {
    // The quotient w comes first, s = w * z is the bracket's value, and x and y are then chosen to
    // differ by s.
    const int64_t w = R(d, Quot(max, c));
    const int64_t s = Mul(w, c);
    a = R(Max(min, s), max);
    if (a == s) a = s + 1;  // keeps the second term at least 1
    b = a - s;
  }
  Store(a, b, c, x, y, z);
}

void RandomBracketTermsMulDiv(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                              int32_t& y, int32_t& z) {
  if (!MulDiv(op1) || !AddSub(op2)) return;
  FactorRange(lo, hi);
  int64_t a, b, c;
  if (op2 == kPlus) {
    b = R(lo, int64_t{hi} - lo);
    c = R(lo, hi - b);
    const int64_t v = b + c;
    const int64_t k = R(AtLeastOne(min, v), Quot(max, v));
    a = op1 == kTimes ? k : Mul(v, k);
  } else if (op1 == kTimes) {
    b = R(2 * int64_t{lo}, hi);
    c = R(lo, b);
    if (b == c) {
      a = R(min, max);  // a bracket of value 0
    } else {
      const int64_t v = b - c;
      a = R(AtLeastOne(min, v), Quot(max, v));
    }
  } else {
    b = R(2 * int64_t{lo}, hi);
    // y - z is the divisor here, so z stops one short of y; a bracket of 0 is allowed only in the
    // multiplication above.
    c = R(lo, b - 1);
    const int64_t v = b - c;
    a = Mul(v, R(AtLeastOne(min, v), Quot(max, v)));
  }
  Store(a, b, c, x, y, z);
}

void DrawLetterTerms(ProblemRecord& rec) {
  const int32_t L = rec.Amount1Major, H = rec.Amount2Major, lo = rec.Amount1Minor, hi = rec.Amount2Minor;
  // Codes 0 and 1 are the additive signs, 2 and 3 the multiplicative ones, so a drawn pair passes
  // the operator check of the generators defined here.
  auto addSub = [] { return static_cast<int16_t>(RandomInt(0, 1)); };
  auto mulDiv = [] { return static_cast<int16_t>(RandomInt(2, 3)); };
  int16_t& o1 = rec.Operator1;
  int16_t& o2 = rec.Operator2;
  switch (rec.ProblemVariant) {
    case 1: case 2: o1 = addSub(); RandomTwoTerms(L, H, o1, rec.Result, rec.Operand1); break;
    case 3: case 4: o1 = mulDiv(); RandomMulDivTerms(L, H, lo, hi, o1, rec.Result, rec.Operand1); break;
    case 5: case 7:
      o1 = addSub(); o2 = addSub();
      RandomThreeTerms(L, H, o1, o2, rec.Result, rec.Operand1, rec.Operand2);
      break;
    case 6:
      o1 = mulDiv(); o2 = mulDiv();
      RandomThreeTermsMulDiv(L, H, lo, hi, o1, o2, rec.Result, rec.Operand1, rec.Operand2);
      break;
    case 8: o1 = addSub(); o2 = addSub(); RandomBracketTerms(L, H, o1, o2, rec.Result, rec.Operand1, rec.Operand2); break;
    case 9:
      o1 = mulDiv(); o2 = addSub();
      RandomBracketTermsMulDiv(L, H, lo, hi, o1, o2, rec.Result, rec.Operand1, rec.Operand2);
      break;
    default: break;
  }
}

}  // namespace ard
