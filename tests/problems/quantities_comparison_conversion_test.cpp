// Quantities to compare and to convert: the units each generator chooses, the amounts in their
// ranges, and for the conversions the one invariant that makes them right: the value in the
// smaller unit is the value in the larger unit times step^distance. The twins make their
// generators' value draws for the teacher's units, and draw nothing for units they do not serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/arithmetic/Grade1.h"
#include "problems/units/QuantityComparison.h"
#include "problems/units/UnitConversion.h"
#include "problems/units/Units.h"
#include "state/ProblemRecord.h"
#include "tests/problems/quantity_test_support.h"

namespace ard {
namespace {

using quantitytest::ForSeeds;
using quantitytest::SeedOf;
using quantitytest::SkipDraws;
using UnitPair = std::pair<int16_t, int16_t>;

// Drives the comparison and conversion functions through small adapters that hide their argument
// lists behind one struct per family, Fsu for two amounts to compare and Fcu for the two sides of
// a conversion. Tables of rows pair a generator with its twin and the units and ranges to expect.
// For each row one test checks the generated values over many seeds, and a second restarts the
// same seed, skips the unit draws and demands identical values from the twin. Further case tables
// hand the twins fixed units, including pairs they do not serve. Value fields start at marker
// values, so a field left alone can be told from one set to 0.
constexpr int32_t kMarker = 70007;

// Both ends are included. An empty initialiser gives 0 to 0, which the conversion cases use where
// no value is drawn.
struct Range {
  int64_t lo, hi;
  bool Holds(int64_t v) const { return v >= lo && v <= hi; }
};

// ---- Comparison

struct Fsu {
  int16_t kind = -1, u1 = -1, u2 = -1, size = -1, alt = 0;
  int32_t a1Major = kMarker, a1Minor = kMarker, a2Major = kMarker, a2Minor = kMarker;
  // These start at 7 rather than 0 so that the later checks for 0 show that the function wrote
  // them.
  int16_t d1 = 7, d2 = 7;
  // Kind, units and size are left out on purpose: a twin takes them as inputs, so its struct still
  // holds the -1 defaults and would not match the generator's.
  bool SameValues(const Fsu& o) const {
    return a1Major == o.a1Major && a1Minor == o.a1Minor && a2Major == o.a2Major && a2Minor == o.a2Minor && d1 == o.d1 &&
           d2 == o.d2;
  }
};
std::string Text(const Fsu& f) {
  return "units " + std::to_string(f.u1) + "," + std::to_string(f.u2) + ": " + std::to_string(f.a1Major) + "/" +
         std::to_string(f.a1Minor) + " vs " + std::to_string(f.a2Major) + "/" + std::to_string(f.a2Minor);
}

using FsuRunner = std::function<void(Fsu&)>;
using FsuTwinRunner = std::function<void(int16_t u1, int16_t u2, Fsu&)>;
FsuRunner Gen(FsuGenerator* g) {
  return [g](Fsu& f) { g(f.kind, f.u1, f.u2, f.size, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2); };
}
// The overload is picked by the function pointer's type. This form also receives alt, which stays
// 0 with the other form, so the litres check in the test can tell the two apart.
FsuRunner Gen(FsuAltGenerator* g) {
  return [g](Fsu& f) { g(f.kind, f.u1, f.u2, f.size, f.alt, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2); };
}
// Kind and size are passed as 1 whatever the row says. FSU2103 has size 3 and FSU4104 kind 4, yet
// their twins must still repeat the generator's values, so those values may depend on the units
// but not on these two arguments.
FsuTwinRunner Twin(FsuTwinFn* t) {
  return
      [t](int16_t u1, int16_t u2, Fsu& f) { t(1, u1, u2, 1, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2); };
}
FsuTwinRunner Twin(FsuAltTwinFn* t) {
  return [t](int16_t u1, int16_t u2, Fsu& f) {
    t(1, u1, u2, 1, 0, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2);
  };
}

struct FsuRow {
  std::string name;
  FsuRunner gen;
  FsuTwinRunner twin;
  // Must match the generator exactly, because the twin test skips this many numbers before calling
  // the twin; one too many or too few shifts the later draws. FSU2101 has fixed units and needs 0,
  // FSU4104 draws one unit for both sides and needs 1, FSU4108 draws each side and needs 2.
  int unitDraws;  // draws the generator makes for its units before the amounts
  int16_t kind, size;
  std::set<UnitPair> units;
  // The ranges of the first and the second amount for the units drawn (the larger-unit part of
  // a two-unit amount, whose smaller part is [1, 9]).
  std::function<std::pair<Range, Range>(UnitPair)> ranges;
  bool litres = false;
};
void PrintTo(const FsuRow& r, std::ostream* os) { *os << r.name; }

// SameUnits(3, 6) gives (3,3), (4,4), (5,5) and (6,6).
std::set<UnitPair> SameUnits(int16_t lo, int16_t hi) {
  std::set<UnitPair> s;
  for (int16_t u = lo; u <= hi; ++u) s.insert({u, u});
  return s;
}
// Ordered pairs with equal ones included, so AnyUnits(0, 3) gives 16.
std::set<UnitPair> AnyUnits(int16_t lo, int16_t hi) {
  std::set<UnitPair> s;
  for (int16_t a = lo; a <= hi; ++a)
    for (int16_t b = lo; b <= hi; ++b) s.insert({a, b});
  return s;
}
// Wraps two constant ranges in the same callable shape as the unit-dependent rows; the pair is
// ignored.
auto Fixed(Range a, Range b) {
  return [a, b](UnitPair) { return std::make_pair(a, b); };
}

const std::vector<FsuRow>& FsuRows() {
  static const std::vector<FsuRow> rows = {
      {"FSU2101", Gen(&RandomFSU2101), Twin(&InputFSU2101), 0, 1, 1, {{2, 2}}, Fixed({1, 100}, {1, 100})},
      {"FSU2102",
       Gen(&RandomFSU2102),
       Twin(&InputFSU2102),
       1,
       1,
       1,
       {{1, 2}, {2, 1}},
       [](UnitPair u) {
         // The ranges keep the two sides apart: at most 10 of unit 1 against at least 10 of unit
         // 2, which is 100 of unit 1.
         return u.first == 1 ? std::make_pair(Range{1, 10}, Range{10, 100})
                             : std::make_pair(Range{10, 100}, Range{1, 10});
       }},
      {"FSU2103",
       Gen(&RandomFSU2103),
       Twin(&InputFSU2103),
       1,
       1,
       3,
       {{1, 2}, {2, 1}},
       [](UnitPair u) {
         // The unit 1 side also has a smaller part here, so its larger part stops at 9; even 9
         // with a part of 9 stays below 10 of the same unit.
         return u.first == 1 ? std::make_pair(Range{1, 9}, Range{10, 100})
                             : std::make_pair(Range{10, 100}, Range{1, 9});
       }},
      {"FSU2106", Gen(&RandomFSU2106), Twin(&InputFSU2106), 0, 4, 1, {{3, 3}}, Fixed({1, 100}, {1, 100})},
      {"FSU2107", Gen(&RandomFSU2107), Twin(&InputFSU2107), 0, 4, 1, {{3, 3}}, Fixed({1, 100}, {1, 100}), true},
      {"FSU3105", Gen(&RandomFSU3105), Twin(&InputFSU3105), 0, 4, 1, {{0, 0}}, Fixed({1, 999}, {1, 999})},
      {"FSU3106",
       Gen(&RandomFSU3106),
       Twin(&InputFSU3106),
       1,
       4,
       1,
       {{0, 3}, {3, 0}},
       [](UnitPair u) {
         // Unit 3 is 1000 of unit 0, so the sides cover 100 to 1000 and 1000 to 10000 of unit 0
         // and can be equal just at 1000 against 1.
         return u.first == 0 ? std::make_pair(Range{100, 1000}, Range{1, 10})
                             : std::make_pair(Range{1, 10}, Range{100, 1000});
       }},
      {"FSU4104", Gen(&RandomFSU4104), Twin(&InputFSU4104), 1, 4, 1, SameUnits(3, 6), Fixed({1, 10000}, {1, 10000})},
      {"FSU4108", Gen(&RandomFSU4108), Twin(&InputFSU4108), 2, 4, 1, AnyUnits(0, 3), Fixed({1, 10000}, {1, 10000})},
      {"FSU4111", Gen(&RandomFSU4111), Twin(&InputFSU4111), 1, 4, 1, SameUnits(0, 6), Fixed({1, 10000}, {1, 10000})},
      {"1243", Gen(&Random1243), Twin(&Input1243), 0, 1, 1, {{1, 1}}, Fixed({1, 100}, {1, 100})},
  };
  return rows;
}

class QuantityComparison : public ::testing::TestWithParam<FsuRow> {};

TEST_P(QuantityComparison, GeneratorsDrawTheirUnitsAndAmounts) {
  const FsuRow& row = GetParam();
  std::set<UnitPair> seen;
  int equal = 0;
  ForSeeds([&](uint32_t) {
    Fsu f;
    row.gen(f);
    SCOPED_TRACE(Text(f));
    ASSERT_EQ(f.kind, row.kind);
    ASSERT_EQ(f.size, row.size);
    ASSERT_EQ(f.alt, row.litres ? 1 : 0);
    // Checked before the ranges are looked up, because the unit-dependent rows test the first unit
    // alone and would return the second branch's ranges for an unexpected pair.
    ASSERT_TRUE(row.units.count({f.u1, f.u2}));
    seen.insert({f.u1, f.u2});
    const auto [first, second] = row.ranges({f.u1, f.u2});
    ASSERT_TRUE(first.Holds(f.a1Major));
    ASSERT_TRUE(second.Holds(f.a2Major));
    ASSERT_EQ(f.d1, 0);
    ASSERT_EQ(f.d2, 0);
    if (row.size == 3) {
      // The quantity with the smaller major is in two units, its smaller part 1 to 9.
      const bool firstCompound = f.u1 == 1;
      ASSERT_TRUE((Range{1, 9}.Holds(firstCompound ? f.a1Minor : f.a2Minor)));
      ASSERT_EQ(firstCompound ? f.a2Minor : f.a1Minor, 0);
    } else {
      ASSERT_EQ(f.a1Minor, 0);
      ASSERT_EQ(f.a2Minor, 0);
    }
    // Counts rounds with the same number in the same unit; equal values written in different units
    // are not counted.
    equal += f.a1Major == f.a2Major && f.u1 == f.u2;
  });
  // Works in both directions with the membership check above: no pair outside the set appears, and
  // each pair in it turns up at least once over the seeds.
  EXPECT_EQ(seen, row.units);
  if (row.name == "FSU2106" || row.name == "FSU2107") {
    // One time in four by the draw e = 1, plus chance repeats: "=" is a real answer.
    EXPECT_NEAR(double(equal) / quantitytest::kRuns, 0.25 + 0.75 / 100, 0.04);
  }
}

TEST_P(QuantityComparison, TwinMakesTheGeneratorsValueDrawsForItsUnits) {
  const FsuRow& row = GetParam();
  for (int i = 0; i < quantitytest::kRuns; ++i) {
    SeedRandom(SeedOf(i));
    Fsu g;
    row.gen(g);
    // Restarting from the same seed and dropping the unit draws puts the twin at the point in the
    // number sequence where the generator began its amounts. Equal values then show the same draws
    // with the same bounds in the same order.
    SeedRandom(SeedOf(i));
    SkipDraws(row.unitDraws);
    Fsu t;
    row.twin(g.u1, g.u2, t);
    ASSERT_TRUE(t.SameValues(g)) << "seed " << SeedOf(i) << ": " << Text(g) << " / " << Text(t);
  }
}

INSTANTIATE_TEST_SUITE_P(Fsu, QuantityComparison, ::testing::ValuesIn(FsuRows()),
                         [](const ::testing::TestParamInfo<FsuRow>& row) { return row.param.name; });

TEST(QuantityComparisonTwins, CentimetresAreAlwaysTheSmallerQuantity) {
  ForSeeds([](uint32_t) {
    Fsu f;
    RandomFSU2102(f.kind, f.u1, f.u2, f.size, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2);
    // Both sides are counted in unit 1, where unit 2 counts 10: 10 of unit 1 against 10 of unit 2
    // becomes 10 against 100.
    const int64_t first = f.a1Major * (f.u1 == 2 ? 10 : 1), second = f.a2Major * (f.u2 == 2 ? 10 : 1);
    ASSERT_EQ(first < second, f.u1 == 1) << Text(f);
  });
}

// Units a twin does not serve: "both 0" writes zeros, "stay 0" leaves the amounts alone.
TEST(QuantityComparisonTwins, UnitsATwinDoesNotServe) {
  struct Case {
    const char* name;
    FsuTwinRunner twin;
    int16_t u1, u2;
    // Describes the larger parts alone. The smaller parts and d1 and d2 are expected to be 0
    // either way, so a twin that leaves the amounts at the marker still clears those four.
    bool writesZeros;
  };
  const Case cases[] = {
      {"FSU2102 m", Twin(&InputFSU2102), 3, 2, true},   {"FSU2103 mm", Twin(&InputFSU2103), 0, 2, false},
      {"FSU3106 g g", Twin(&InputFSU3106), 0, 0, true}, {"FSU3106 kg hg", Twin(&InputFSU3106), 3, 2, true},
      {"FSU2201 6 0", Twin(&InputFSU2201), 6, 0, true}, {"FSU4101 3 0", Twin(&InputFSU4101), 3, 0, true},
      {"FSU5101 0 3", Twin(&InputFSU5101), 0, 3, true},
  };
  for (const Case& c : cases) {
    Fsu f;
    c.twin(c.u1, c.u2, f);
    const int32_t amount = c.writesZeros ? 0 : kMarker;
    EXPECT_EQ(f.a1Major, amount) << c.name;
    EXPECT_EQ(f.a2Major, amount) << c.name;
    EXPECT_EQ(f.a1Minor, 0) << c.name;
    EXPECT_EQ(f.a2Minor, 0) << c.name;
    EXPECT_EQ(f.d1, 0) << c.name;
    EXPECT_EQ(f.d2, 0) << c.name;
  }
}

// The twins whose generators belong to another family draw by the distance of the teacher's units.
TEST(QuantityComparisonTwins, RangesByTheDistanceOfTheUnits) {
  struct Case {
    const char* name;
    FsuTwinRunner twin;
    int16_t u1, u2;
    Range first, second;
  };
  // The labels go by u1 minus u2: units 3 and 1 are "first larger 2", with 1 to 10 against 100 to
  // 1000. Both directions are listed because one need not mirror the other: at distance 1, FSU4101
  // draws the smaller unit's amount from 1 to 10000 one way and from 100 to 100000 the other.
  const Case cases[] = {
      {"FSU2201 equal", Twin(&InputFSU2201), 2, 2, {100, 1000}, {100, 1000}},
      {"FSU2201 first larger 1", Twin(&InputFSU2201), 3, 2, {1, 100}, {10, 1000}},
      {"FSU2201 first larger 2", Twin(&InputFSU2201), 3, 1, {1, 10}, {100, 1000}},
      {"FSU2201 first larger 3", Twin(&InputFSU2201), 3, 0, {1, 9}, {100, 1000}},
      {"FSU2201 first smaller 1", Twin(&InputFSU2201), 1, 2, {10, 1000}, {1, 100}},
      {"FSU2201 first smaller 2", Twin(&InputFSU2201), 1, 3, {100, 1000}, {1, 10}},
      {"FSU2201 first smaller 3", Twin(&InputFSU2201), 3, 6, {100, 1000}, {1, 9}},
      {"FSU4101 equal", Twin(&InputFSU4101), 2, 2, {1, 10000}, {1, 10000}},
      {"FSU4101 first larger 1", Twin(&InputFSU4101), 2, 1, {1, 1000}, {1, 10000}},
      {"FSU4101 first larger 2", Twin(&InputFSU4101), 3, 1, {1, 100}, {10000, 100000}},
      {"FSU4101 first smaller 1", Twin(&InputFSU4101), 1, 2, {100, 100000}, {1, 1000}},
      {"FSU4101 first smaller 2", Twin(&InputFSU4101), 1, 3, {10000, 100000}, {1, 100}},
      {"FSU5101 equal", Twin(&InputFSU5101), 4, 4, {1, 1000}, {1, 1000}},
      {"FSU5101 first larger 1", Twin(&InputFSU5101), 5, 4, {1, 1000}, {100, 100000}},
      {"FSU5101 first larger 2", Twin(&InputFSU5101), 6, 4, {1, 100}, {100, 100000}},
      {"FSU5101 first smaller 1", Twin(&InputFSU5101), 4, 5, {100, 100000}, {1, 1000}},
      {"FSU5101 first smaller 2", Twin(&InputFSU5101), 4, 6, {100, 100000}, {1, 100}},
  };
  for (const Case& c : cases) {
    // The minima start above, and the maxima below, the ranges in the table, so the first draw
    // replaces all four.
    int64_t lo1 = 1 << 30, hi1 = 0, lo2 = 1 << 30, hi2 = 0;
    ForSeeds(
        [&](uint32_t) {
          Fsu f;
          c.twin(c.u1, c.u2, f);
          ASSERT_TRUE(c.first.Holds(f.a1Major) && c.second.Holds(f.a2Major)) << c.name << " " << Text(f);
          ASSERT_TRUE(f.a1Minor == 0 && f.a2Minor == 0 && f.d1 == 0 && f.d2 == 0) << c.name;
          lo1 = std::min<int64_t>(lo1, f.a1Major), hi1 = std::max<int64_t>(hi1, f.a1Major);
          lo2 = std::min<int64_t>(lo2, f.a2Major), hi2 = std::max<int64_t>(hi2, f.a2Major);
        },
        600);
    // The draws spread over their ranges (not a narrower one).
    EXPECT_LT(lo1 - c.first.lo, (c.first.hi - c.first.lo) / 20 + 1) << c.name;
    // The allowed gap is a twentieth of the range in whole numbers, plus 1. For 100 to 1000 that
    // is 900 / 20 + 1 = 46, so the largest draw must be at least 955; for 1 to 9 it is 1, so both
    // end values must really occur.
    EXPECT_LT(c.first.hi - hi1, (c.first.hi - c.first.lo) / 20 + 1) << c.name;
    EXPECT_LT(lo2 - c.second.lo, (c.second.hi - c.second.lo) / 20 + 1) << c.name;
    EXPECT_LT(c.second.hi - hi2, (c.second.hi - c.second.lo) / 20 + 1) << c.name;
  }
}

// With the first unit the smaller one, these twins draw the second amount first.
TEST(QuantityComparisonTwins, SmallerFirstUnitDrawsTheSecondAmountFirst) {
  for (int i = 0; i < 200; ++i) {
    SeedRandom(SeedOf(i));
    // The order of these two calls is what is tested. Swapping them would keep both amounts in
    // their ranges, so the range test above would not notice, but the values for a given seed
    // would change.
    const auto second = static_cast<int32_t>(RandomNumber(1, 100));
    const auto first = static_cast<int32_t>(RandomNumber(10000, 100000));
    SeedRandom(SeedOf(i));
    Fsu f;
    InputFSU4101(1, 1, 3, 1, f.a1Major, f.a1Minor, f.a2Major, f.a2Minor, f.d1, f.d2);
    ASSERT_EQ(f.a1Major, first);
    ASSERT_EQ(f.a2Major, second);
  }
}

// ---- Conversion

struct Fcu {
  // The source side is op1 in unit s with result as its smaller part, and the target side is op2
  // in unit t with op3 as its smaller part.
  int16_t kind = -1, s = -1, t = -1, shape = -1, alt = 0;
  int32_t op1 = kMarker, result = kMarker, op2 = kMarker, op3 = kMarker;
  int16_t d1 = 7, d2 = 7;
  bool SameValues(const Fcu& o) const {
    return op1 == o.op1 && result == o.result && op2 == o.op2 && op3 == o.op3 && d1 == o.d1 && d2 == o.d2;
  }
  // Compares with a freshly built Fcu, so it holds when no value field has changed since
  // construction, d1 and d2 included. A twin that cleared those two would count as having written.
  bool Untouched() const { return SameValues(Fcu{}); }
};
std::string Text(const Fcu& f) {
  return std::to_string(f.s) + "->" + std::to_string(f.t) + ": " + std::to_string(f.op1) + " (" +
         std::to_string(f.result) + ") = " + std::to_string(f.op2) + " (" + std::to_string(f.op3) + ")";
}

using FcuRunner = std::function<void(Fcu&)>;
using FcuTwinRunner = std::function<void(int16_t s, int16_t t, Fcu&)>;
FcuRunner Gen(FcuGenerator* g) {
  return [g](Fcu& f) { g(f.kind, f.s, f.t, f.shape, f.op1, f.result, f.d1, f.op2, f.op3, f.d2); };
}
FcuRunner Gen(FcuAltGenerator* g) {
  return [g](Fcu& f) { g(f.kind, f.s, f.t, f.shape, f.alt, f.op1, f.result, f.d1, f.op2, f.op3, f.d2); };
}
// Kind 2 and shape 1 are passed to the twins of all rows. A two-unit code such as FCU2103 must
// therefore produce its smaller part without being told the shape.
FcuTwinRunner Twin(FcuTwinFn* tw) {
  return [tw](int16_t s, int16_t t, Fcu& f) { tw(2, s, t, 1, f.op1, f.result, f.d1, f.op2, f.op3, f.d2); };
}
FcuTwinRunner Twin(FcuAltTwinFn* tw) {
  return [tw](int16_t s, int16_t t, Fcu& f) { tw(2, s, t, 1, 0, f.op1, f.result, f.d1, f.op2, f.op3, f.d2); };
}

// The conversion holds: the smaller-unit side is the larger-unit side times `factor` (with its
// smaller part). Returns the value counted in the larger unit.
int64_t CheckConversion(const Fcu& f, int16_t s, int16_t t, int16_t shape, int64_t factor) {
  // The checks here are EXPECT because ASSERT needs a function returning void, and this one
  // returns a value. A failed check therefore does not stop the ones after it.
  EXPECT_NE(s, t) << Text(f);
  EXPECT_EQ(f.d1, 0);
  EXPECT_EQ(f.d2, 0);
  // A higher unit index means a larger unit, so the direction of the conversion follows from
  // comparing the indices.
  const bool fromLarger = s > t;
  const int64_t larger = fromLarger ? f.op1 : f.op2, smaller = fromLarger ? f.op2 : f.op1;
  EXPECT_GE(larger, 1) << Text(f);
  // Shape 1 has one number on each side, so both smaller parts must be 0 and the product must be
  // exact.
  if (shape == 1) {
    EXPECT_EQ(f.result, 0) << Text(f);
    EXPECT_EQ(f.op3, 0) << Text(f);
    EXPECT_EQ(smaller, larger * factor) << Text(f);
  } else {
    // In the two-unit shape the smaller part sits on the larger-unit side. With factor 100, a
    // larger amount of 3 and a part of 45, the other side must be 345 and its own part 0.
    const int64_t part = fromLarger ? f.result : f.op3;
    EXPECT_EQ(fromLarger ? f.op3 : f.result, 0) << Text(f);
    EXPECT_GE(part, 0) << Text(f);
    // A part equal to the factor would make one more whole larger unit, so the two-unit side would
    // no longer be normalised.
    EXPECT_LT(part, factor) << Text(f);
    EXPECT_EQ(smaller, larger * factor + part) << Text(f);
  }
  return larger;
}

struct FcuRow {
  std::string name;
  FcuRunner gen;
  FcuTwinRunner twin;  // with the generator's units it makes the generator's value draws
  // As in FsuRow, the number of draws to skip before the twin is called, 0 where the units are
  // fixed.
  int unitDraws;
  int16_t kind, shape;
  std::set<UnitPair> units;
  // Bounds the larger-unit side; the other side follows from it through the factor.
  int64_t largerMax;
  bool hectares = false;
};
void PrintTo(const FcuRow& r, std::ostream* os) { *os << r.name; }

// With up set, the source is the smaller unit: Apart(3, 6, true) gives (3,4), (3,5), (3,6), (4,5),
// (4,6) and (5,6).
std::set<UnitPair> Apart(int16_t lo, int16_t hi, bool up) {
  std::set<UnitPair> s;
  for (int16_t a = lo; a <= hi; ++a)
    for (int16_t b = lo; b <= hi; ++b)
      if (up ? a < b : a > b) s.insert({a, b});
  return s;
}
// Both directions together, so Different(1, 3) gives six pairs and no equal ones.
std::set<UnitPair> Different(int16_t lo, int16_t hi) {
  std::set<UnitPair> s = Apart(lo, hi, true), d = Apart(lo, hi, false);
  s.insert(d.begin(), d.end());
  return s;
}

const std::vector<FcuRow>& FcuRows() {
// Builds the row name, generator and twin from one code so that they cannot drift apart. The rows
// FCU2201 to FCU2203 are written out because their twins are not named after the code.
#define R(code) "FCU" #code, Gen(&RandomFCU##code), Twin(&InputFCU##code)
  static const std::vector<FcuRow> rows = {
      {R(2101), 0, 1, 1, {{2, 1}}, 10},
      {R(2102), 0, 1, 1, {{1, 2}}, 10},
      {R(2103), 0, 1, 3, {{2, 1}}, 9},
      {R(2104), 0, 1, 3, {{1, 2}}, 9},
      {"FCU2201",
       Gen(&RandomFCU2201),
       Twin(&InputMetreConversion),
       2,
       1,
       1,
       {{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 0}, {6, 3}},
       100},
      {"FCU2202",
       Gen(&RandomFCU2202),
       Twin(&InputMillimetreConversion),
       2,
       1,
       1,
       {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}},
       100},
      {"FCU2203", Gen(&RandomFCU2203), Twin(&InputKilometreConversion), 1, 1, 1, {{3, 6}, {6, 3}}, 1},
      {R(3101), 2, 1, 1, {{4, 1}, {4, 2}, {4, 3}, {5, 4}, {6, 4}}, 100},
      {R(4101), 2, 2, 1, Different(1, 3), 10000},
      {R(4102), 2, 2, 3, Different(1, 3), 10000},
      {R(4104), 2, 4, 1, Apart(3, 6, true), 10000},
      {R(4105), 2, 4, 1, Apart(3, 6, false), 10000},
      {R(4106), 2, 4, 3, Apart(3, 6, true), 10000},
      {R(4107), 2, 4, 3, Apart(3, 6, false), 10000},
      {R(5109), 1, 2, 1, {{5, 3}, {5, 4}, {5, 6}}, 1000, true},
      {R(5110), 1, 2, 1, {{3, 5}, {4, 5}, {6, 5}}, 1000, true},
      {R(5201), 1, 3, 1, {{2, 1}, {3, 1}}, 1000},
      {R(5202), 0, 3, 1, {{1, 2}, {3, 2}}, 1000},
      {R(5203), 1, 3, 1, {{1, 3}, {2, 3}}, 1000},
      {R(5204), 2, 3, 1, Different(1, 3), 1000},
  };
#undef R
  return rows;
}

class UnitConversion : public ::testing::TestWithParam<FcuRow> {};

TEST_P(UnitConversion, SourceAndTargetAreTheSameQuantity) {
  const FcuRow& row = GetParam();
  std::set<UnitPair> seen;
  std::map<int16_t, int> otherUnit;  // the unit that is not ha, for the hectare rows
  ForSeeds([&](uint32_t) {
    Fcu f;
    row.gen(f);
    ASSERT_EQ(f.kind, row.kind);
    ASSERT_EQ(f.shape, row.shape);
    ASSERT_EQ(f.alt, row.hectares ? 1 : 0);
    ASSERT_TRUE(row.units.count({f.s, f.t})) << Text(f);
    seen.insert({f.s, f.t});
    // Filled for each row but read for the hectare rows alone, where one side is always 5.
    ++otherUnit[f.s == 5 ? f.t : f.s];
    int64_t factor = 1;
    // One multiplication for each unit between source and target. From unit 5 to unit 3 with a
    // step of 100 this gives 100 * 100 = 10000.
    for (int i = 0; i < std::abs(f.s - f.t); ++i) factor *= UnitStep(row.kind);
    const int64_t larger = CheckConversion(f, f.s, f.t, row.shape, factor);
    ASSERT_LE(larger, row.largerMax) << Text(f);
  });
  EXPECT_EQ(seen, row.units);
  if (row.hectares) {
    // ha itself is read as km²: km² comes about twice as often as each of the others.
    EXPECT_NEAR(double(otherUnit[6]) / quantitytest::kRuns, 0.5, 0.05);
  }
}

TEST_P(UnitConversion, TwinMakesTheGeneratorsValueDrawsForItsUnits) {
  const FcuRow& row = GetParam();
  for (int i = 0; i < quantitytest::kRuns; ++i) {
    SeedRandom(SeedOf(i));
    Fcu g;
    row.gen(g);
    SeedRandom(SeedOf(i));
    SkipDraws(row.unitDraws);
    Fcu t;
    // The twin gets the units the generator reported, which in this table are never an equal pair.
    // How twins handle equal units is tested in TeachersUnits.
    row.twin(g.s, g.t, t);
    ASSERT_TRUE(t.SameValues(g)) << "seed " << SeedOf(i) << ": " << Text(g) << " / " << Text(t);
  }
}

INSTANTIATE_TEST_SUITE_P(Fcu, UnitConversion, ::testing::ValuesIn(FcuRows()),
                         [](const ::testing::TestParamInfo<FcuRow>& row) { return row.param.name; });

// The teacher's units, read as the twins read them: equal units moved apart, hectares read as
// km², a pair outside the twin's reach drawing nothing.
TEST(UnitConversionTwins, TeachersUnits) {
  struct Case {
    const char* name;
    FcuTwinRunner twin;
    int16_t s, t;
    int16_t readT;  // the target unit the values are drawn for; -1: nothing is drawn
    int16_t shape;
    Range larger;
    // Written out by hand, since the adapter passes kind 2 to each twin and the step cannot be
    // taken from it. "3101 dam cm" is three steps of 10, so 1000; "5201 m3 cm3" is two steps of
    // 1000, so 1000000.
    int64_t factor;
    // Stricter than CheckConversion, which accepts a part of 0; the two-unit cases here start at
    // 1.
    Range part = {0, 0};  // the smaller part of a two-unit side
    int16_t readS = -1;   // the source unit the values are drawn for, when not s
  };
  // In these cases an equal pair is moved one step apart, upwards unless it is already at the top
  // of the twin's units: 3103 reads 2,2 with target 3 but 6,6 with target 5. For 3102 it is the
  // source that moves, from 5 to 4, which is why that case sets readS.
  const Case cases[] = {
      {"3101 dam cm", Twin(&InputFCU3101), 4, 1, 1, 1, {1, 9}, 1000},
      {"3101 dam m", Twin(&InputFCU3101), 4, 3, 3, 1, {1, 100}, 10},
      {"3101 km dam", Twin(&InputFCU3101), 6, 4, 4, 1, {1, 10}, 100},
      {"3101 dam hm", Twin(&InputFCU3101), 4, 5, -1, 1, {}, 0},
      {"3101 m dam", Twin(&InputFCU3101), 3, 4, -1, 1, {}, 0},
      {"3102 hm dm", Twin(&InputFCU3102), 5, 2, 2, 1, {1, 9}, 1000},
      {"3102 m hm", Twin(&InputFCU3102), 3, 5, 5, 1, {1, 10}, 100},
      {"3102 hm hm", Twin(&InputFCU3102), 5, 5, 5, 1, {1, 100}, 10, {0, 0}, 4},  // read as dam -> hm
      {"3102 hm km", Twin(&InputFCU3102), 5, 6, -1, 1, {}, 0},
      {"3103 km km", Twin(&InputFCU3103), 6, 6, 5, 1, {1, 100}, 10},
      {"3103 dm dm", Twin(&InputFCU3103), 2, 2, 3, 1, {1, 100}, 10},
      {"3103 mm m", Twin(&InputFCU3103), 0, 3, 3, 1, {1, 9}, 1000},
      {"3103 mm dam", Twin(&InputFCU3103), 0, 4, -1, 1, {}, 0},
      {"4101 m2 m2", Twin(&InputFCU4101), 3, 3, 2, 1, {1, 10000}, 100},
      {"4101 cm2 cm2", Twin(&InputFCU4101), 1, 1, 2, 1, {1, 10000}, 100},
      {"4101 cm2 m2", Twin(&InputFCU4101), 1, 3, 3, 1, {1, 100}, 10000},
      {"4101 mm2 m2", Twin(&InputFCU4101), 0, 3, -1, 1, {}, 0},
      {"4101 dam2 dam2", Twin(&InputFCU4101), 4, 4, -1, 1, {}, 0},
      {"4102 m2 m2", Twin(&InputFCU4102), 3, 3, 2, 3, {1, 10000}, 100, {1, 99}},
      {"4104 kg yen", Twin(&InputFCU4104), 3, 4, 4, 1, {1, 10000}, 10},
      {"4104 kg tan", Twin(&InputFCU4104), 3, 6, 6, 1, {1, 100}, 1000},
      {"4104 yen kg", Twin(&InputFCU4104), 4, 3, -1, 1, {}, 0},
      {"4104 g yen", Twin(&InputFCU4104), 0, 4, -1, 1, {}, 0},
      {"4105 yen kg", Twin(&InputFCU4105), 4, 3, 3, 1, {1, 10000}, 10},
      {"4105 kg yen", Twin(&InputFCU4105), 3, 4, -1, 1, {}, 0},
      {"4106 kg ta", Twin(&InputFCU4106), 3, 5, 5, 3, {1, 1000}, 100, {1, 99}},
      {"4106 ta kg", Twin(&InputFCU4106), 5, 3, -1, 3, {}, 0},
      {"4107 tan kg", Twin(&InputFCU4107), 6, 3, 3, 3, {1, 100}, 1000, {1, 999}},
      {"4111 kg kg", Twin(&InputFCU4111), 3, 3, 2, 1, {1, 10000}, 10},
      {"4111 g kg", Twin(&InputFCU4111), 0, 3, 3, 1, {1, 100}, 1000},
      {"4111 g yen", Twin(&InputFCU4111), 0, 4, -1, 1, {}, 0},
      {"4114 tan tan", Twin(&InputFCU4114), 6, 6, 5, 1, {1, 10000}, 10},
      {"4114 ta ta", Twin(&InputFCU4114), 5, 5, 6, 1, {1, 10000}, 10},
      {"5114 km2 km2", Twin(&InputFCU5114), 6, 6, 5, 1, {1, 1000000}, 100},
      {"5114 cm2 m2", Twin(&InputFCU5114), 1, 3, 3, 1, {1, 1000}, 10000},
      {"5114 mm2 m2", Twin(&InputFCU5114), 0, 3, 3, 1, {1, 10}, 1000000},
      {"5114 mm2 dam2", Twin(&InputFCU5114), 0, 4, -1, 1, {}, 0},
      {"5109 ha m2", Twin(&InputFCU5109), 5, 3, 3, 1, {1, 1000}, 10000},
      {"5109 ha ha", Twin(&InputFCU5109), 5, 5, 6, 1, {1, 1000}, 100},
      {"5109 ha dm2", Twin(&InputFCU5109), 5, 2, -1, 1, {}, 0},
      {"5110 km2 ha", Twin(&InputFCU5110), 6, 5, 5, 1, {1, 1000}, 100},
      {"5110 dam2 ha", Twin(&InputFCU5110), 4, 5, 5, 1, {1, 1000}, 100},
      {"5110 dm2 ha", Twin(&InputFCU5110), 2, 5, -1, 1, {}, 0},
      {"5201 m3 cm3", Twin(&InputFCU5201), 3, 1, 1, 1, {1, 100}, 1000000},
      {"5201 cm3", Twin(&InputFCU5201), 1, 1, -1, 1, {}, 0},
      {"5203 cm3 m3", Twin(&InputFCU5203), 1, 3, 3, 1, {1, 100}, 1000000},
      {"5203 m3", Twin(&InputFCU5203), 3, 3, -1, 1, {}, 0},
      {"5204 m3 m3", Twin(&InputFCU5204), 3, 3, 2, 1, {1, 1000}, 1000},
      {"metre m cm", Twin(&InputMetreConversion), 3, 1, 1, 1, {1, 10}, 100},
      {"metre dm m", Twin(&InputMetreConversion), 2, 3, 3, 1, {1, 100}, 10},
      {"metre km m", Twin(&InputMetreConversion), 6, 3, 3, 1, {1, 1}, 1000},
      {"metre m km", Twin(&InputMetreConversion), 3, 6, -1, 1, {}, 0},
      {"millimetre mm dm", Twin(&InputMillimetreConversion), 0, 2, 2, 1, {1, 10}, 100},
      {"millimetre m mm", Twin(&InputMillimetreConversion), 3, 0, 0, 1, {1, 1}, 1000},
      {"millimetre mm dam", Twin(&InputMillimetreConversion), 0, 4, -1, 1, {}, 0},
      {"kilometre m km", Twin(&InputKilometreConversion), 3, 6, 6, 1, {1, 1}, 1000},
      {"kilometre m hm", Twin(&InputKilometreConversion), 3, 5, -1, 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForSeeds(
        [&](uint32_t) {
          Fcu f;
          c.twin(c.s, c.t, f);
          // Must return before the conversion check, because factor and ranges are empty in these
          // cases and the fields still hold their markers.
          if (c.readT < 0) {
            ASSERT_TRUE(f.Untouched()) << Text(f);
            return;
          }
          const int16_t s = c.readS >= 0 ? c.readS : c.s;
          // Uses the units as the twin reads them; the teacher's own equal pair would fail the
          // check that source and target differ.
          const int64_t larger = CheckConversion(f, s, c.readT, c.shape, c.factor);
          ASSERT_TRUE(c.larger.Holds(larger)) << Text(f);
          if (c.shape == 3) {
            // The part is taken from the larger-unit side, chosen by the same comparison as in
            // CheckConversion.
            ASSERT_TRUE(c.part.Holds(s > c.readT ? f.result : f.op3)) << Text(f);
          }
        },
        200);
  }
}

}  // namespace
}  // namespace ard
