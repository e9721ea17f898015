/*
 * Works out each step of a fraction exercise as plain numbers, then turns them into the texts and
 * visibility of the answer boxes. The functions keep no state. WholeNumberTerms and
 * TwoFractionTerms only build P and Q, which ProductOf then reduces.
 */
#include "exercises/fractions/FractionText.h"

namespace ard::fractions {
namespace {

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

std::string Sign(int64_t difference) {
  if (difference == 0) return "=";
  return difference > 0 ? ">" : "<";
}

}  // namespace

// Euclid's algorithm: 12 and 18 go through (18, 12) and (12, 6) to (6, 0), giving 6.
int64_t GcdOf(int64_t a, int64_t b) {
  a = Magnitude(a);
  b = Magnitude(b);
  while (b != 0) {
    const int64_t r = a % b;
    a = b;
    b = r;
  }
  return a == 0 ? 1 : a;
}

// Dividing before multiplying keeps the intermediate value small: 4 / 2 * 6 = 12.
int64_t LcmOf(int64_t a, int64_t b) { return a / GcdOf(a, b) * b; }

std::string NumText(int64_t value) { return std::to_string(value); }
int Digits(int64_t value) { return static_cast<int>(NumText(value).size()); }

std::string CompareFractions(int64_t a, int64_t b, int64_t c, int64_t d) { return Sign(a * d - c * b); }

// Both become improper fractions first: 1 1/2 and 1 2/3 give 3/2 and 5/3, and 9 - 10 is negative,
// so "<".
std::string CompareMixed(int64_t A, int64_t a, int64_t b, int64_t C, int64_t c, int64_t d) {
  const int64_t I = A * b + a, J = C * d + c;
  return Sign(I * d - b * J);
}

SumSteps SumOrDifference(int64_t a, int64_t b, int64_t c, int64_t d, int operation) {
  SumSteps s;
  if (b < 1) b = 1;
  if (d < 1) d = 1;
  s.L = LcmOf(b, d);
  const int64_t A = a * (s.L / b), C = c * (s.L / d);
  s.N = operation == 0 ? A + C : A - C;
  // A zero result keeps g = 1 and so m = L, which is why wholeResult also tests n.
  s.g = s.N < 1 ? 1 : GcdOf(s.N, s.L);
  s.n = s.N / s.g;
  s.m = s.L / s.g;
  s.wholeResult = s.m == 1 || s.n == 0;
  if (s.wholeResult) {
    s.W = s.n / s.m;
    s.n -= s.W * s.m;
  }
  // n has lost its whole part by now, so a whole result also shows the raw step: 1/2 + 1/2 shows
  // 2/2, then 1. 1/2 + 1/3 = 5/6 skips it.
  s.skipRawStep = s.g > 1 ? false : s.n != 0;
  s.box[0] = {!s.skipRawStep, NumText(s.N)};
  s.box[3] = {!s.skipRawStep, NumText(s.L)};
  std::string whole;
  if (s.W >= 1)
    whole = NumText(s.W);
  else if (s.N == 0)
    whole = "0";
  s.box[4] = {s.wholeResult, whole};
  s.reducedShown = NumText(s.m) != "1" && NumText(s.n) != "0";
  s.box[1] = {s.reducedShown, NumText(s.n)};
  s.box[2] = {s.reducedShown, NumText(s.m)};
  return s;
}

// For 18/12, option 0 expects 3/2; another option expects 3/2 as the step, then 1 1/2.
SimplifySteps Simplify(int64_t t, int64_t m, int option) {
  SimplifySteps s;
  if (m < 1) m = 1;
  s.g = GcdOf(t, m);
  if (m == s.g) {  // m divides t: the whole number only
    s.W = t / m;
    s.box[0] = {true, NumText(s.W)};
    return s;
  }
  if (option != 0) {
    const int64_t e = t / s.g, f = m / s.g;
    s.W = e / f;
    const int64_t r = e - s.W * f;
    s.reduceStep = s.g > 1;
    s.box[3] = {s.reduceStep, NumText(e)};
    s.box[4] = {s.reduceStep, NumText(f)};
    s.box[0] = {s.W > 0, NumText(s.W)};
    s.box[1] = {true, NumText(r)};
    s.box[2] = {true, NumText(f)};
    return s;
  }
  s.box[1] = {true, NumText(t / s.g)};
  s.box[2] = {true, NumText(m / s.g)};
  return s;
}

// 12/4 shows the raw step and then 3, while 3/1 has g = 1 and shows only the whole number.
ProductSteps ProductOf(int64_t P, int64_t Q) {
  ProductSteps s;
  s.P = P;
  s.Q = Q;
  if (Q == 0) {
    s.defined = false;
    return s;
  }
  s.g = GcdOf(P, Q);
  s.N = P / s.g;
  s.D = Q / s.g;
  s.wholeResult = s.D == 1;
  if (s.wholeResult) {
    s.W = s.N;
    s.N = 0;
  }
  s.lowestTerms = s.g <= 1;
  s.box[0] = {!s.lowestTerms, NumText(P)};
  s.box[3] = {!s.lowestTerms, NumText(Q)};
  s.box[4] = {s.wholeResult, s.wholeResult ? NumText(s.W) : std::string()};
  s.box[1] = {!s.wholeResult, NumText(s.N)};
  s.box[2] = {!s.wholeResult, NumText(s.D)};
  return s;
}

// 2/3 : 4 gives 2/12, and 4 : 2/3 gives 12/2.
void WholeNumberTerms(int64_t a, int64_t b, int64_t n, int operation, bool wholeFirst, int64_t& P, int64_t& Q) {
  if (operation == 2) {
    P = n * a;
    Q = b;
  } else if (!wholeFirst) {
    P = a;
    Q = n * b;
  } else {
    P = n * b;
    Q = a;
  }
}

// Division multiplies by the inverse: 1/2 : 3/4 gives 4/6. Dividing by a zero fraction makes Q =
// 0, which ProductOf reports as undefined.
void TwoFractionTerms(int64_t a, int64_t b, int64_t c, int64_t d, int operation, int64_t& P, int64_t& Q) {
  if (operation == 2) {
    P = a * c;
    Q = b * d;
  } else {
    P = a * d;
    Q = b * c;
  }
}

// 7/3 gives 2 1/3 in variant 1; otherwise box 1 expects 7 and box 0 stays hidden.
MixedSteps MixedConversion(int variant, int64_t N, int64_t D) {
  MixedSteps s;
  if (D < 1) D = 1;
  s.W = N / D;
  s.R = N % D;
  if (variant == 1) {
    s.box[0] = {true, NumText(s.W)};
    s.box[1] = {true, NumText(s.R)};
  } else {
    s.box[1] = {true, NumText(N)};
  }
  s.box[2] = {true, NumText(D)};
  return s;
}

}  // namespace ard::fractions
