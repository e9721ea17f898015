#pragma once
// The arithmetic of the fraction screens, apart from their controls: the sign between two
// fractions or mixed numbers, and the steps a pupil writes for a sum or difference, a
// simplification, a product or quotient and a change between improper fraction and mixed number,
// each with the text every answer box expects. Everything is computed in 64 bits: teacher terms
// of five digits make cross products far beyond 32 bits.
#include <array>
#include <cstdint>
#include <string>

namespace ard::fractions {

// Greatest common divisor of the magnitudes; 0 and b give |b|, and 0 and 0 give 1, so that the
// result can always divide.
int64_t GcdOf(int64_t a, int64_t b);
// Least common multiple of two positive numbers.
int64_t LcmOf(int64_t a, int64_t b);
std::string NumText(int64_t value);
int Digits(int64_t value);  // characters of the decimal text

// "=", ">" or "<" between a/b and c/d, and between the mixed numbers A a/b and C c/d (positive
// denominators).
std::string CompareFractions(int64_t a, int64_t b, int64_t c, int64_t d);
std::string CompareMixed(int64_t A, int64_t a, int64_t b, int64_t C, int64_t c, int64_t d);

// One answer box: shown or not, and the text it expects.
struct Slot {
  bool shown = false;
  std::string expected;
};

// a/b + c/d (operation 0) or a/b - c/d (any other): the result over the least common denominator
// L when it reduces or is zero (boxes 0 over 3), the whole number (box 4) and the reduced
// fraction (boxes 1 over 2).
struct SumSteps {
  int64_t N = 0, L = 1, g = 1, n = 0, m = 1, W = 0;
  bool wholeResult = false, skipRawStep = false, reducedShown = false;
  std::array<Slot, 5> box;
};
SumSteps SumOrDifference(int64_t a, int64_t b, int64_t c, int64_t d, int operation);

// t/m simplified (option 0), or written as a mixed number after simplifying (any other option).
// Boxes: 0 whole part, 1 over 2 the final fraction, 3 over 4 the reduced step.
struct SimplifySteps {
  int64_t g = 1, W = 0;
  bool reduceStep = false;
  std::array<Slot, 5> box;
};
SimplifySteps Simplify(int64_t t, int64_t m, int option);

// The product or quotient written as P/Q: the unreduced step when it reduces (boxes 0 over 3),
// then the lowest terms (1 over 2) or the whole number (4). A zero denominator has no result:
// `defined` is false and no box is shown.
struct ProductSteps {
  int64_t P = 0, Q = 1, g = 1, N = 0, D = 1, W = 0;
  bool defined = true;
  bool wholeResult = false, lowestTerms = true;
  std::array<Slot, 5> box;
};
ProductSteps ProductOf(int64_t P, int64_t Q);
// P and Q of a/b x n (operation 2) or a/b : n, n : a/b (operation 3, wholeFirst).
void WholeNumberTerms(int64_t a, int64_t b, int64_t n, int operation, bool wholeFirst, int64_t& P, int64_t& Q);
// P and Q of a/b x c/d (operation 2) or a/b : c/d (any other).
void TwoFractionTerms(int64_t a, int64_t b, int64_t c, int64_t d, int operation, int64_t& P, int64_t& Q);

// N/D as a mixed number (variant 1: boxes whole 0, numerator 1, denominator 2) or the mixed
// number W R/D back as N/D (any other variant: boxes 1 and 2).
struct MixedSteps {
  int64_t W = 0, R = 0;
  std::array<Slot, 3> box;
};
MixedSteps MixedConversion(int variant, int64_t N, int64_t D);

}  // namespace ard::fractions
