/*
 * Builds operands that contain a shortcut: two numbers close together, a pair with a round sum or
 * product, or a shared factor. Each generator draws the special relation first, then fits the
 * remaining number into the range or limit that is left. Arithmetic runs in 64 bits and is
 * narrowed by ToI32 or ToI16 only when the outputs are written. RandomOperation2Of is the entry
 * point by statement number, and it also reaches the generators declared in PracticeScreens.h.
 */
#include "problems/arithmetic/OperationProperties.h"

#include <cmath>

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"

namespace ard {

using namespace draw;

void RandomOperation1_2(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& c) {
  // Stopping 20 short of max leaves room for the later step up of at most 19. Widening max first
  // keeps the subtraction from overflowing.
  const int64_t first = R(min, int64_t{max} - 20);
  const int64_t second = R(min, int64_t{max} - 20);
  const int64_t base = R(1, 2) == 1 ? second : first;
  // For a positive base the offset stays below the base, so base - d is at least 1. A base of 5
  // allows 0 to 4 and gives c from 1 to 9; a base of 80 allows 0 to 19 and gives 61 to 99.
  const int64_t d = R(0, Min(base, 20) - 1);
  const int64_t third = R(1, 2) == 1 ? base + d : base - d;
  a = ToI32(first);
  b = ToI32(second);
  c = ToI32(third);
}

void RandomOperation1_3(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& c, int16_t& pattern) {
  // n: the logarithm of max rounded (2 for 99, 6 for 999999); top: max / 10^n rounded.
  const int64_t n = max >= 1 ? static_cast<int64_t>(std::nearbyint(std::log10(static_cast<double>(max)))) : 0;
  // At the highest power the multiplier g stops at this rounded quotient, so the round sum stays
  // near max. For max = 99, n is 2 and top is 1: the sum is one of 10, 20 to 90, or exactly 100.
  const int64_t top = RoundHalfEven(max, IntPower(10, static_cast<int>(n)));
  const int64_t k = R(1, n);
  const int64_t g = k < n ? R(1, 9) : R(1, top);
  const int64_t round = g * IntPower(10, static_cast<int>(Min(k, 18)));
  const int64_t p = R(1, 3);
  int64_t first, second, third, free;
  if (p == 1) {
    // Ending the range at round - min makes the partner, round - first, at least min as well.
    first = R(min, round - min);
    second = round - first;
    third = free = R(min, max);
  } else if (p == 2) {
    second = R(min, round - min);
    third = round - second;
    first = free = R(min, max);
  } else {
    first = R(min, round - min);
    third = round - first;
    second = free = R(min, max);
  }
  // The free number must not make a second round sum with either number of the pair.
  const int64_t unit = IntPower(10, static_cast<int>(Min(k, 18)));
  // Picks out the two numbers that form the round sum: first and second for pattern 1, second and
  // third for pattern 2, first and third for pattern 3.
  const int64_t pairA = p == 2 ? second : first, pairB = p == 1 ? second : third;
  if ((free + pairA) % unit == 0 || (free + pairB) % unit == 0) {
    free += 2;
    if (p == 1)
      third = free;
    else if (p == 2)
      first = free;
    else
      second = free;
  }
  a = ToI32(first);
  b = ToI32(second);
  c = ToI32(third);
  pattern = ToI16(p);
}

// Splits d x 10^x into two factors by giving the fives to one and the twos to the other. With d =
// 6 and x = 2 the digit splits into 3 and 2, giving 3 x 25 = 75 and 2 x 4 = 8, or 3 x 4 = 12 and 2
// x 25 = 50; either pair makes 600.
void RandomOperation2_3(int32_t min, int32_t max, int32_t& first, int32_t& second, int32_t& third, int16_t& arrangement,
                        int32_t limit) {
  const int n = FloorLog(max, 10);
  const int64_t top = Quot(max, IntPower(10, n));
  const int64_t x = R(1, n);
  const int64_t d = x < n ? R(2, 9) : R(2, top);
  int64_t l, m;
  switch (d) {
    case 4:
      l = 2, m = 2;
      break;
    case 6:
      l = 3, m = 2;
      break;
    case 8:
      l = 4, m = 2;
      break;
    case 9:
      l = 3, m = 3;
      break;
    default:  // a prime: one factor takes it all
      if (R(1, 2) == 1)
        l = 1, m = d;
      else
        l = d, m = 1;
      break;
  }
  const int e = static_cast<int>(Min(Max(x, 0), 12));  // 5^12 x 9 still fits the wide product
  int64_t t, u;
  if (R(1, 2) == 1)
    t = l * IntPower(5, e), u = m * IntPower(2, e);
  else
    t = l * IntPower(2, e), u = m * IntPower(5, e);
  const int64_t place = R(1, 3);
  // The third factor is drawn last because its upper bound depends on the finished pair: limit
  // divided by their product.
  const int64_t rest = R(min, Min(max, Quot(limit, Mul(t, u))));
  int64_t v1, v2, v3;
  if (place == 1)
    v1 = t, v2 = u, v3 = rest;
  else if (place == 2)
    v1 = rest, v2 = t, v3 = u;
  else
    v1 = t, v2 = rest, v3 = u;
  first = ToI32(v1);
  second = ToI32(v2);
  third = ToI32(v3);
  arrangement = ToI16(place);
}

void RandomOperation2_13(int32_t minA, int32_t maxA, int32_t minK, int32_t maxK, int32_t& a, int32_t& b, int32_t& k,
                         int32_t limit) {
  // k is kept to the square root of limit because both a and b contain it, so their product
  // contains k x k.
  const int64_t root = limit > 0 ? static_cast<int64_t>(std::sqrt(static_cast<double>(limit))) : 0;
  const int64_t kk = R(minK, Min(maxK, root));
  // Dividing limit by k x k as well leaves room for b to be at least k once a is fixed.
  const int64_t g = R(AtLeastOne(minA, kk), Min(Quot(maxA, kk), Quot(limit, Mul(kk, kk))));
  const int64_t first = Mul(g, kk);
  int64_t h = R(AtLeastOne(minK, kk), Min(Quot(maxK, kk), Quot(limit, Mul(first, kk))));
  // Equal cofactors would make a and b the same number. Stepping down keeps the product smaller,
  // and a cofactor of 1 steps up to 2 because 0 would make b zero. With k = 6 and both cofactors
  // 3, the result is a = 18 and b = 12.
  if (h == g) h = g == 1 ? 2 : g - 1;
  a = ToI32(first);
  b = ToI32(Mul(h, kk));
  k = ToI32(kk);
}

void RandomOperation2_14(int32_t minA, int32_t maxA, int32_t minK, int32_t maxK, int32_t& a, int32_t& b, int32_t& k,
                         int32_t limit) {
  // k has to be at least 2, because the other number needs a remainder from 1 to k - 1.
  const int64_t kk = R(minK, maxK);
  int64_t first, second;
  if (R(1, 2) == 1) {
    first = Mul(kk, R(AtLeastOne(minA, kk), Quot(maxA, kk)));
    const int64_t o = R(AtLeastOne(minK, kk), Min(Quot(maxK, kk), Quot(limit, Mul(first, kk))));
    // A nonzero remainder below k is what keeps this number from being a multiple: k = 7, o = 3
    // and remainder 2 give 23.
    second = Mul(o, kk) + R(1, kk - 1);
  } else {
    second = Mul(kk, R(AtLeastOne(minK, kk), Quot(maxK, kk)));
    const int64_t o = R(AtLeastOne(minA, kk), Min(Quot(maxA, kk), Quot(limit, Mul(second, kk))));
    first = Mul(o, kk) + R(1, kk - 1);
  }
  a = ToI32(first);
  b = ToI32(second);
  k = ToI32(kk);
}

// From 12 on, the type no longer matches the generator's number: 12, 13, 14 and 15 call 2_13,
// 2_14, 2_15 and 2_12. Types 1, 5 and 7 are not given c, so it keeps whatever the caller had in
// it; the same holds for all the outputs when the result is false.
bool RandomOperation2Of(int type, int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& a, int32_t& b,
                        int32_t& c, int16_t& pattern) {
  constexpr int32_t kLimit = 999999999;
  switch (type) {
    case 1: RandomOperation2_1(lo2, hi2, a, b, kLimit); return true;
    case 2: RandomOperation2_2(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 3: RandomOperation2_3(lo1, hi1, a, b, c, pattern, kLimit); return true;
    case 4: RandomOperation2_4(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 5: RandomOperation2_5(lo1, hi1, a, b, kLimit); return true;
    case 6: RandomOperation2_6(lo1, hi1, lo2, hi2, a, b, c, 999); return true;
    case 7: RandomOperation2_7(lo1, hi1, a, b, kLimit); return true;
    case 8: RandomOperation2_8(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 9: RandomOperation2_9(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 10: RandomOperation2_10(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 11: RandomOperation2_11(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 12: RandomOperation2_13(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 13: RandomOperation2_14(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 14: RandomOperation2_15(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    case 15: RandomOperation2_12(lo1, hi1, lo2, hi2, a, b, c, kLimit); return true;
    default: return false;
  }
}

}  // namespace ard
