#pragma once
// Shared pieces of the generator tests: many seeds, digit and carry patterns, exact decimals.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "problems/draw/Random.h"

namespace ard::gentest {

// Enough draws that every branch of a generator comes up many times.
constexpr int kRuns = 4000;

// Runs body for many seeds; a failing run reports its seed.
inline void ForSeeds(const std::function<void(uint32_t)>& body, int runs = kRuns) {
  for (int i = 0; i < runs; ++i) {
    const uint32_t seed = 7919u * static_cast<uint32_t>(i) + 13u;
    SeedRandom(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    body(seed);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
  }
}

inline int Digits(int64_t n) {
  if (n < 0) n = -n;
  int d = 1;
  while (n >= 10) n /= 10, ++d;
  return d;
}

inline int DigitOf(int64_t n, int place) {
  for (int i = 0; i < place; ++i) n /= 10;
  return static_cast<int>(n % 10);
}

// Bit k set: column k (0 units) carries out when a and b are added.
inline unsigned AddCarries(int64_t a, int64_t b) {
  unsigned mask = 0;
  int carry = 0;
  for (int k = 0; a > 0 || b > 0 || carry > 0; ++k, a /= 10, b /= 10) {
    const int s = static_cast<int>(a % 10 + b % 10) + carry;
    carry = s >= 10;
    if (carry) mask |= 1u << k;
  }
  return mask;
}

// Bit k set: column k borrows when b is taken from a (a >= b).
inline unsigned SubBorrows(int64_t a, int64_t b) {
  unsigned mask = 0;
  int borrow = 0;
  for (int k = 0; a > 0 || b > 0; ++k, a /= 10, b /= 10) {
    const int d = static_cast<int>(a % 10 - b % 10) - borrow;
    borrow = d < 0;
    if (borrow) mask |= 1u << k;
  }
  return mask;
}

// Bit k set: column k of n x q (q one digit) carries into the next column.
inline unsigned ProductCarries(int64_t n, int q) {
  unsigned mask = 0;
  int carry = 0;
  for (int k = 0; n > 0; ++k, n /= 10) {
    const int v = static_cast<int>(n % 10) * q + carry;
    carry = v / 10;
    if (carry) mask |= 1u << k;
  }
  return mask;
}

constexpr unsigned Col(int k) { return 1u << k; }

__extension__ typedef __int128 Wide;
inline Wide Pow10W(int n) {
  Wide p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
// a / 10^pa == b / 10^pb x c / 10^pc, exactly.
inline bool QuotientExact(int64_t a, int pa, int64_t b, int pb, int64_t c, int pc) {
  return static_cast<Wide>(a) * Pow10W(pb + pc) == static_cast<Wide>(b) * c * Pow10W(pa);
}
// a / 10^pa compared with b / 10^pb.
inline int CompareDecimals(int64_t a, int pa, int64_t b, int pb) {
  const Wide x = static_cast<Wide>(a) * Pow10W(pb), y = static_cast<Wide>(b) * Pow10W(pa);
  return x < y ? -1 : x > y ? 1 : 0;
}

// One generator with the properties its family promises: run makes one problem and checks it.
struct Property {
  std::string name;
  std::function<void()> run;
};
inline void PrintTo(const Property& p, std::ostream* os) { *os << p.name; }
inline std::string NameOf(const ::testing::TestParamInfo<Property>& info) { return info.param.name; }

using ThreeResultGen = void (*)(int32_t&, int32_t&, int32_t&);
using FourResultGen = void (*)(int32_t&, int32_t&, int32_t&, int32_t&);

// a + b = sum within [lo, hi]; addends of the given digit counts (0: any) and lower bounds; the
// columns in need must carry, those in forbid must not.
struct Sum {
  int64_t lo, hi;
  int aDigits = 0, bDigits = 0;
  unsigned need = 0, forbid = 0;
  int64_t aMin = 0, bMin = 0;
};
inline Property Addition(std::string name, ThreeResultGen gen, Sum spec, std::function<void(int32_t, int32_t, int32_t)> more = {}) {
  return {std::move(name), [=] {
            int32_t a = -1, b = -1, s = -1;
            gen(a, b, s);
            ASSERT_EQ(int64_t{a} + b, s) << a << " + " << b;
            ASSERT_GE(s, spec.lo);
            ASSERT_LE(s, spec.hi);
            ASSERT_GE(a, spec.aMin) << a;
            ASSERT_GE(b, spec.bMin) << b;
            if (spec.aDigits) { ASSERT_EQ(Digits(a), spec.aDigits) << a; }
            if (spec.bDigits) { ASSERT_EQ(Digits(b), spec.bDigits) << b; }
            const unsigned c = AddCarries(a, b);
            ASSERT_EQ(c & spec.need, spec.need) << a << " + " << b;
            ASSERT_EQ(c & spec.forbid, 0u) << a << " + " << b;
            if (more) more(a, b, s);
          }};
}

// a - b = d, with d within [lo, hi] and never negative; borrows as for carries above.
inline Property Subtraction(std::string name, ThreeResultGen gen, Sum spec,
                            std::function<void(int32_t, int32_t, int32_t)> more = {}) {
  return {std::move(name), [=] {
            int32_t a = -1, b = -1, d = -1;
            gen(a, b, d);
            ASSERT_EQ(int64_t{a} - b, d) << a << " - " << b;
            ASSERT_GE(d, std::max<int64_t>(0, spec.lo));
            ASSERT_LE(d, spec.hi);
            ASSERT_GE(b, spec.bMin) << b;
            ASSERT_GE(a, spec.aMin) << a;
            if (spec.aDigits) { ASSERT_EQ(Digits(a), spec.aDigits) << a; }
            if (spec.bDigits) { ASSERT_EQ(Digits(b), spec.bDigits) << b; }
            const unsigned w = SubBorrows(a, b);
            ASSERT_EQ(w & spec.need, spec.need) << a << " - " << b;
            ASSERT_EQ(w & spec.forbid, 0u) << a << " - " << b;
            if (more) more(a, b, d);
          }};
}

// n x q = p with q a digit in [qLo, qHi]; carries of the written product by column.
struct Times {
  int nDigits, qLo, qHi;
  unsigned need = 0, forbid = 0;
  int pDigitsLo = 0, pDigitsHi = 0;
};
inline Property Product(std::string name, ThreeResultGen gen, Times spec) {
  return {std::move(name), [=] {
            int32_t n = -1, q = -1, p = -1;
            gen(n, q, p);
            ASSERT_EQ(int64_t{n} * q, p);
            ASSERT_GE(q, spec.qLo);
            ASSERT_LE(q, spec.qHi);
            if (spec.nDigits) { ASSERT_EQ(Digits(n), spec.nDigits) << n; }
            const unsigned c = ProductCarries(n, q);
            ASSERT_EQ(c & spec.need, spec.need) << n << " x " << q;
            ASSERT_EQ(c & spec.forbid, 0u) << n << " x " << q;
            if (spec.pDigitsLo) {
              ASSERT_GE(Digits(p), spec.pDigitsLo) << p;
              ASSERT_LE(Digits(p), spec.pDigitsHi) << p;
            }
          }};
}

// dividend = divisor x quotient (+ remainder), divisor and dividend within their ranges.
struct Div {
  int64_t dLo, dHi, aLo, aHi;
  bool remainder = false;   // 1 <= remainder < divisor
  bool anyRemainder = false;  // 0 <= remainder < divisor
};
inline Property ExactDivision(std::string name, ThreeResultGen gen, Div spec) {
  return {std::move(name), [=] {
            int32_t a = -1, d = -1, q = -1;
            gen(a, d, q);
            ASSERT_GE(d, spec.dLo);
            ASSERT_LE(d, spec.dHi);
            ASSERT_EQ(int64_t{d} * q, a);
            ASSERT_GE(a, spec.aLo) << a << " : " << d;
            ASSERT_LE(a, spec.aHi) << a << " : " << d;
          }};
}
inline Property Division(std::string name, FourResultGen gen, Div spec) {
  return {std::move(name), [=] {
            int32_t a = -1, d = -1, q = -1, r = -1;
            gen(a, d, q, r);
            ASSERT_GE(d, spec.dLo);
            ASSERT_LE(d, spec.dHi);
            ASSERT_EQ(int64_t{d} * q + r, a) << a << " : " << d;
            ASSERT_LT(r, d);
            ASSERT_GE(r, spec.remainder ? 1 : 0);
            ASSERT_GE(q, 0);
            ASSERT_GE(a, spec.aLo) << a << " : " << d;
            ASSERT_LE(a, spec.aHi + r) << a << " : " << d;
          }};
}

// first op1 second op2 third = result, every partial result within [0, top], operators 0 or 1.
inline void CheckThreeTerms(int32_t a, int32_t b, int32_t c, int32_t r, int16_t op1, int16_t op2, int64_t top) {
  ASSERT_TRUE(op1 == 0 || op1 == 1);
  ASSERT_TRUE(op2 == 0 || op2 == 1);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_GE(c, 0);
  const int64_t partial = op1 == 0 ? int64_t{a} + b : int64_t{a} - b;
  ASSERT_GE(partial, 0) << a << (op1 ? " - " : " + ") << b;
  ASSERT_LE(partial, top);
  const int64_t value = op2 == 0 ? partial + c : partial - c;
  ASSERT_EQ(value, r) << a << (op1 ? " - " : " + ") << b << (op2 ? " - " : " + ") << c;
  ASSERT_GE(r, 0);
  ASSERT_LE(r, top);
}

// No column of a op1 b op2 c carries or borrows: each partial column result stays a digit.
inline bool ColumnsStayDigits(int64_t a, int16_t op1, int64_t b, int16_t op2, int64_t c) {
  for (; a > 0 || b > 0 || c > 0; a /= 10, b /= 10, c /= 10) {
    const int64_t p = op1 == 0 ? a % 10 + b % 10 : a % 10 - b % 10;
    if (p < 0 || p > 9) return false;
    const int64_t v = op2 == 0 ? p + c % 10 : p - c % 10;
    if (v < 0 || v > 9) return false;
  }
  return true;
}

}  // namespace ard::gentest
