// Number-notation draws (ranges, bands, ten digits, decimals) and the operation drills.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "generator_test_support.h"
#include "problems/draw/Draw.h"
#include "problems/numbers/NumberNotation.h"
#include "problems/arithmetic/OperationDrills.h"

namespace ard {
namespace {

using namespace gentest;

TEST(NumberNotation, RangesAndSteps) {
  struct One {
    void (*gen)(int32_t&);
    // Both ends belong to the band. The step is tested as a plain remainder, which works only
    // because each lo is itself a multiple of its step.
    int32_t lo, hi, step;
  } ones[] = {{&RandomN116, 1, 3, 1},    {&RandomN119, 1, 4, 1},     {&RandomN1112, 1, 5, 1},
              {&RandomN1115, 1, 6, 1},   {&RandomN1118, 1, 7, 1},    {&RandomN1121, 1, 8, 1},
              {&RandomN1124, 1, 9, 1},   {&RandomN1126, 0, 10, 1},   {&RandomN125, 1, 11, 1},
              {&RandomN1210, 1, 12, 1},  {&RandomN1220, 1, 14, 1},   {&RandomN1215, 1, 15, 1},
              {&RandomN1230, 1, 16, 1},  {&RandomN1235, 1, 17, 1},   {&RandomN1240, 1, 18, 1},
              {&RandomN1245, 1, 19, 1},  {&RandomN1254, 10, 90, 10}, {&RandomN1259, 10, 49, 1},
              {&RandomN1264, 50, 69, 1}, {&RandomN1269, 70, 99, 1},  {&RandomN3217, 1100, 9900, 100},
              {&RandomN3222, 1000, 9000, 1000}, {&RandomN3227, 1000, 9990, 10}};
  // Both numbers are held to the same band. They are not required to differ.
  struct Two {
    void (*gen)(int32_t&, int32_t&);
    int32_t lo, hi, step;
  } twos[] = {{&RandomN126, 0, 11, 1},          {&RandomN1211, 0, 12, 1},         {&RandomN1216, 0, 13, 1},
              {&RandomN1221, 0, 14, 1},         {&RandomN1226, 0, 15, 1},         {&RandomN1231, 0, 16, 1},
              {&RandomN1236, 0, 17, 1},         {&RandomN1241, 0, 18, 1},         {&RandomN1246, 0, 19, 1},
              {&RandomN1257, 10, 90, 10},       {&RandomN1262, 10, 49, 1},        {&RandomN1267, 50, 69, 1},
              {&RandomN1272, 70, 99, 1},        {&RandomN2211, 100, 900, 100},    {&RandomN3220, 1100, 9900, 100},
              {&RandomN3225, 1000, 9000, 1000}, {&RandomN3230, 1000, 9990, 10},   {&RandomN3236, 10000, 99999, 1},
              {&RandomN4124, 1000001, 9999999, 1}, {&RandomN4125, 10000001, 99999999, 1},
              {&RandomN4126, 100000001, 999999999, 1}};
  using TwoFlag = void (*)(int32_t&, int32_t&, int16_t);
  struct Flagged {
    TwoFlag gen;
    int32_t hi;
  } flagged[] = {{&RandomN117, 3},  {&RandomN1110, 4}, {&RandomN1113, 5}, {&RandomN1116, 6},
                 {&RandomN1119, 7}, {&RandomN1122, 8}, {&RandomN1125, 9}};
  ForSeeds([&](uint32_t) {
    auto in = [](int32_t v, int32_t lo, int32_t hi, int32_t step) { return v >= lo && v <= hi && v % step == 0; };
    for (const One& c : ones) {
      // No band reaches below 0, so -1 fails the check if the generator leaves the variable
      // unwritten.
      int32_t v = -1;
      c.gen(v);
      ASSERT_TRUE(in(v, c.lo, c.hi, c.step)) << v << " of " << c.lo << ".." << c.hi;
    }
    for (const Two& c : twos) {
      int32_t a = -1, b = -1;
      c.gen(a, b);
      ASSERT_TRUE(in(a, c.lo, c.hi, c.step) && in(b, c.lo, c.hi, c.step)) << a << " " << b;
    }
    for (const Flagged& c : flagged) {
      int32_t a = -1, b = -1;
      c.gen(a, b, 0);
      ASSERT_TRUE(in(a, 1, c.hi, 1) && in(b, 1, c.hi, 1)) << a << " " << b;
    }
    int32_t a, b;
    RandomN4110(a, b);
    ASSERT_TRUE(in(a, 100001, 999999, 1) && in(b, 10000, 999999, 1));
    double v;
    // This value is a double, so the step of ten is tested with fmod instead of the integer check
    // above.
    RandomN2213(v);
    ASSERT_TRUE(v >= 110 && v <= 200 && std::fmod(v, 10) == 0);
    RandomN2217(v);
    ASSERT_TRUE(v >= 101 && v <= 110);
    RandomN2221(v);
    ASSERT_TRUE(v >= 111 && v <= 200);
    double w;
    // Ten digits do not fit an int32_t, which ends at 2147483647, but a double holds such whole
    // numbers exactly. The limit itself is excluded, as 1e10 has eleven digits.
    RandomN4129(v, 1e10);
    RandomN4135(w, v, 1e10);
    for (double x : {v, w}) ASSERT_TRUE(x >= 1e9 && x < 1e10 && x == std::floor(x)) << x;
  });
}

TEST(NumberNotation, DecimalsHaveTheirPlaces) {
  ForSeeds([](uint32_t) {
    for (int16_t most : {int16_t{2}, int16_t{5}}) {
      double v = -1;
      int16_t places = -1;
      RandomN5109a(v, places, most);
      ASSERT_TRUE(places >= 1 && places <= most);
      ASSERT_GE(v, 1);
      ASSERT_LT(v, 1e9);
      // The value is the number without its point: 1234 with 2 places stands for 12.34. A final 0
      // would make the count of places untrue, since 1230 with 2 places is just 12.3.
      ASSERT_NE(std::fmod(v, 10), 0) << v << ": the last decimal is never 0";
      // With 2 places the bound is 10, so the smallest value that passes is 11, for 0.11.
      ASSERT_GT(v, IntPower(10, places - 1)) << "a mantissa with at least as many digits as places";
    }
  });
}

std::vector<Property> Drills() {
  // An entry may end with a check of its own, which gets both operands and the result. These
  // lambdas return nothing because the ASSERT macros leave their function with a bare return.
  std::vector<Property> p = {
      Addition("RandomP1112", &RandomP1112, {2, 3, 1, 1, 0, 0, 1, 1}),
      Subtraction("RandomP1113", &RandomP1113, {1, 2, 1, 1, 0, 0, 0, 1}),
      Addition("RandomP1117", &RandomP1117, {2, 4, 1, 1, 0, 0, 1, 1}),
      Subtraction("RandomP1118", &RandomP1118, {1, 3, 1, 1, 0, 0, 0, 1}),
      Addition("RandomP1122", &RandomP1122, {2, 5, 1, 1, 0, 0, 1, 1}),
      Subtraction("RandomP1123", &RandomP1123, {1, 4, 1, 1, 0, 0, 0, 1}),
      Addition("RandomP1124", &RandomP1124, {0, 5},
               [](int32_t a, int32_t b, int32_t) { ASSERT_TRUE(a == 0 || b == 0); }),
      Subtraction("RandomP1125", &RandomP1125, {0, 5}, [](int32_t, int32_t b, int32_t) { ASSERT_EQ(b, 0); }),
      Addition("RandomP127", &RandomP127, {11, 19, 2, 1, 0, ~0u, 10, 1}),
      Subtraction("RandomP128", &RandomP128, {11, 18, 2, 1, 0, ~0u, 12, 1}),
      Subtraction("RandomP129", &RandomP129, {10, 10, 2, 1, 0, 0, 11, 1}),
      Addition("RandomP1216", &RandomP1216, {20, 90, 2, 2, 0, ~0u}),
      Subtraction("RandomP1217", &RandomP1217, {10, 80, 2, 2}),
      Addition("RandomP1219", &RandomP1219, {11, 99, 2, 1, 0, ~0u, 10, 1}),
      Subtraction("RandomP1220", &RandomP1220, {10, 90, 2, 1},
                  [](int32_t, int32_t, int32_t d) { ASSERT_EQ(d % 10, 0); }),
      Subtraction("RandomP1221", &RandomP1221, {10, 98, 2, 1, 0, ~0u, 0, 1}),
  };
  // The sums and differences within 6 to 9.
  using Within = void (*)(int32_t&, int32_t&, int32_t&, int16_t);
  const struct {
    const char* name;
    Within sum, difference;
    int32_t top;
  } within[] = {{"6", &RandomP1132, &RandomP1133, 6}, {"7", &RandomP1135, &RandomP1136, 7},
                {"8", &RandomP1138, &RandomP1139, 8}, {"9", &RandomP1141, &RandomP1142, 9}};
  for (const auto& w : within) {
    // The row is captured by value, because the table is local to this function and the property
    // runs after it has returned.
    p.push_back({std::string("Within") + w.name, [w] {
                   int32_t a, b, r;
                   w.sum(a, b, r, 0);
                   ASSERT_TRUE(a >= 0 && b >= 0 && a + b == r && r <= w.top);
                   w.difference(a, b, r, 0);
                   // The first number is at least 1, but b may equal it, so a difference of 0 is
                   // allowed.
                   ASSERT_TRUE(a >= 1 && a <= w.top && b >= 0 && a - b == r && r >= 0);
                 }});
  }
  return p;
}

class OperationDrills : public ::testing::TestWithParam<Property> {};
TEST_P(OperationDrills, HoldOverManySeeds) { ForSeeds([&](uint32_t) { GetParam().run(); }); }
// Each property becomes a test of its own, named by NameOf. GoogleTest accepts only letters,
// digits and underscores there and wants each name once, hence forms like Within6.
INSTANTIATE_TEST_SUITE_P(Generators, OperationDrills, ::testing::ValuesIn(Drills()), NameOf);

TEST(OperationDrillsWithDigit, CarryOrBorrowAgainstK) {
  ForSeeds([](uint32_t) {
    for (int16_t k = 1; k <= 9; ++k) {
      SCOPED_TRACE(k);
      int32_t a, b;
      RandomP2155(k, a, b);
      // The digit k needs a partner of at least 10 - k. For k = 1 that leaves only 9, for k = 9
      // anything from 1 to 9.
      ASSERT_TRUE(a == k && b <= 9 && a + b >= 10);
      RandomP2166(k, a, b);
      // The mask is tested for the units column only. As b has one digit, stopping a at 89 keeps
      // the sum at 98 or less, so the carry never reaches the hundreds.
      ASSERT_TRUE(a % 10 == k && a >= 11 && a <= 89 && b <= 9 && (AddCarries(a, b) & Col(0)));
      RandomP2177(k, a, b);
      ASSERT_TRUE(a % 10 == k && (AddCarries(a, b) & Col(0)) && a + b < 100) << a << " + " << b;
      // Only 1 + 9 carries in the units, so the last digit of b is forced.
      if (k == 1) { ASSERT_EQ(b % 10, 9); }
      // Borrowing needs a units digit in b greater than k, and none is greater than 9. The
      // subtraction draws below therefore run for 1 to 8 only.
      if (k > 8) continue;
      RandomP2190(k, a, b);
      // For k = 8 the only task left is 18 - 9.
      ASSERT_TRUE(a == 10 + k && b <= 9 && (SubBorrows(a, b) & Col(0)));
      RandomP21100(k, a, b);
      ASSERT_TRUE(a % 10 == k && b <= 9 && (SubBorrows(a, b) & Col(0)));
      RandomP21110(k, a, b);
      ASSERT_TRUE(a % 10 == k && a - b >= 0 && (SubBorrows(a, b) & Col(0))) << a << " - " << b;
    }
  });
}

TEST(OperationDrillsWithDigit, MakeTensZeroOneElevenAndTens) {
  ForSeeds([](uint32_t) {
    int32_t a, b, c;
    // The start value is neither 0 nor 1, so an operation that is not written shows up.
    int16_t op = 9;
    RandomP1218(a, b, op);
    ASSERT_TRUE(op == 0 || op == 1);
    ASSERT_TRUE(a % 10 == 0 && b % 10 == 0 && b >= 10);
    // Operation 0 is the sum, which stays within 90. Operation 1 is the difference, which must be
    // greater than 0.
    ASSERT_TRUE(op == 0 ? a + b <= 90 : a > b);
    RandomP2151(a, b);
    ASSERT_EQ(a + b, 10);
    RandomP2152(a, b);
    ASSERT_EQ(a + b, 100);
    RandomP2153(a, b, c);
    ASSERT_TRUE(a >= 1 && b >= 1 && c >= 1 && a + b + c == 100);
    RandomP2188(a, b);
    ASSERT_TRUE(a == 100 && b >= 1 && b <= 99);
    RandomP2241(a, b);
    // The 1 may stand on either side, but 1 with 1 never occurs because the other number starts at
    // 2. RandomP2242 keeps the 1 in second place.
    ASSERT_TRUE((a == 1 && b >= 2 && b <= 100) || (b == 1 && a >= 2 && a <= 100));
    RandomP2242(a, b);
    ASSERT_TRUE(b == 1 && a >= 2 && a <= 100);
    RandomP2244(a, b);
    ASSERT_TRUE((a == 0 && b >= 1) || (b == 0 && a >= 1));
    RandomP2245(a, b);
    ASSERT_TRUE(a == 0 && b >= 1 && b <= 100);
    RandomP41115(a, b);
    // Multiplying by 11 puts the digit sum in the middle: 34 * 11 = 374, as 3 + 4 = 7. Up to 9
    // there is no carry.
    ASSERT_TRUE(b == 11 && a / 10 + a % 10 <= 9);
    RandomP41116(a, b);
    // Here the digit sum does carry: 78 * 11 = 858, where 7 + 8 = 15 leaves the 5 and raises the 7
    // to 8.
    ASSERT_TRUE(b == 11 && a / 10 + a % 10 >= 10 && a <= 99);
    RandomP41117(a, b);
    ASSERT_TRUE(b == 11 && a >= 10 && a <= 99);
    RandomP41118(a, b);
    ASSERT_TRUE(a >= 11 && a <= 999 && b % 10 == 0 && b >= 20 && b <= 90);
    RandomP41119(a, b);
    // The test of b comes first, so a divisor of 0 stops the chain before the remainder is taken.
    // A fitting task is 480 : 24 = 20, an exact quotient that is a round ten.
    ASSERT_TRUE(b >= 2 && b <= 99 && a % b == 0 && (a / b) % 10 == 0 && a / b >= 20) << a << " : " << b;
    int32_t n, d;
    RandomImproperFraction(50, n, d);
    ASSERT_GT(n, d);
    ASSERT_EQ(std::gcd(n, d), 1);
    // The numerator may go one over the 50 passed in, as in 51/50, which is improper and already
    // in lowest terms.
    ASSERT_LE(n, 51);
  });
}

}  // namespace
}  // namespace ard
