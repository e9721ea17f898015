/*
 * Draws a pair of fractions, works out its least common denominator, judges typed answers and
 * sizes the answer boxes. The judge does not use the solution: it compares each typed fraction
 * with its given one, so larger common denominators pass too. Products are taken in 64 bits
 * because the operands are 32-bit.
 */
#include "exercises/numbers/CommonDenominator.h"

#include <algorithm>
#include <numeric>

#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

int Digits(int64_t n) { return static_cast<int>(std::to_string(std::max<int64_t>(n, 0)).size()); }

// Digits only, at most 9 of them (far more than a box holds); anything else reads as nothing.
bool ParseDigits(std::string_view s, int64_t& out) {
  // The length limit keeps the judge's later products from overflowing. On failure out may hold a
  // partial value, so callers must test the result first.
  if (s.empty() || s.size() > 9) return false;
  out = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
    out = out * 10 + (ch - '0');
  }
  return true;
}

}  // namespace

DenominatorKind KindOfSubCode(int unitLevel) {
  switch (unitLevel) {
    case 1: return DenominatorKind::Coprime;
    case 2: return DenominatorKind::Multiple;
    case 3: return DenominatorKind::CommonFactor;
    default: return DenominatorKind::Any;
  }
}

DenominatorKind KindOfTeacherChoice(int problemSize) {
  return KindOfSubCode(problemSize);
}

FractionPair MakeFractions(DenominatorKind kind, int32_t range) {
  // The generators need room for two different denominators of at least 2.
  range = std::max<int32_t>(range, 4);
  FractionPair p;
  switch (kind) {
    case DenominatorKind::Coprime: RandomFractionPairCoprime(range, p.a, p.b, p.c, p.d); break;
    case DenominatorKind::Multiple: RandomFractionPairMultiple(range, p.a, p.b, p.c, p.d); break;
    case DenominatorKind::CommonFactor: RandomFractionPairCommonFactor(range, p.a, p.b, p.c, p.d); break;
    case DenominatorKind::Any: RandomFractionPairDistinct(range, p.a, p.b, p.c, p.d); break;
  }
  return p;
}

CommonDenominatorSolution SolveCommonDenominator(const FractionPair& p) {
  CommonDenominatorSolution s;
  // Raising denominators to at least 1 keeps the gcd above zero for the divisions below.
  const int64_t b = std::max(p.b, 1), d = std::max(p.d, 1);
  const int64_t g = std::gcd(b, d);
  // For 1/4 and 5/6 the gcd is 2, so the factors are 3 and 2, the denominator is 12 and the
  // numerators are 3 and 10.
  s.factor1 = d / g;
  s.factor2 = b / g;
  s.lcd = b * s.factor1;
  s.numerator1 = std::to_string(p.a) + "x" + std::to_string(s.factor1);
  s.numerator2 = std::to_string(p.c) + "x" + std::to_string(s.factor2);
  s.expected1 = p.a * s.factor1;
  s.expected2 = p.c * s.factor2;
  return s;
}

bool IsCommonDenominatorRight(const FractionPair& p, std::string_view A, std::string_view B, std::string_view C,
                              std::string_view D) {
  int64_t a = 0, b = 0, c = 0, d = 0;
  if (!ParseDigits(A, a) || !ParseDigits(B, b) || !ParseDigits(C, c) || !ParseDigits(D, d)) return false;
  // Zero must be refused here, because 0/0 would satisfy the cross products.
  if (b == 0 || d != b) return false;
  // Nine digits times a 32-bit number stays inside 64 bits.
  return a * p.b == b * p.a && c * p.d == d * p.c;
}

// For 1/4 and 5/6 the product is 24, so both denominator boxes take 2 digits; the numerators 6 and
// 20 take 1 and 2.
int AnswerBoxLength(const FractionPair& p, int box) {
  const int64_t product = static_cast<int64_t>(p.b) * p.d;
  switch (box) {
    case 0: return Digits(static_cast<int64_t>(p.a) * p.d);
    case 2: return Digits(static_cast<int64_t>(p.c) * p.b);
    default: return Digits(product);
  }
}

}  // namespace ard::numbers
