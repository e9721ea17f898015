// Measurement quantities: every conversion gives the same amount on both sides, comparisons use
// real units with the smaller-unit part in normal form, and the length sums and differences
// carry and borrow nowhere and store their result.
#include <gtest/gtest.h>

#include "problems/draw/Draw.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "problems/draw/Random.h"
#include "problems/units/Quantities.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

// Number of seeds each generator row is run with, starting from 1. The comparison test also relies
// on this being large enough for equal units to turn up at least once in every row that allows
// them, so lowering it can make that check fail.
constexpr uint32_t kSeeds = 800;

// An empty symbol from UnitName means the kind has no unit at that index. The string only fills
// the output parameter and is dropped.
bool IsUnit(int16_t kind, int16_t index) {
  std::string full;
  return !UnitName(kind, index, full, 0).empty();
}

// Outputs of one conversion draw. An amount is a whole count in its unit plus a part counted in
// the smaller of the two units; with decimals set, 25 with 1 decimal stands for 2.5. The -1
// defaults are outside what the checks accept, so an output the generator never stores shows up as
// a failure.
struct Conversion {
  int16_t kind = -1, from = -1, to = -1, questionKind = -1;
  int32_t fromAmount = -1, fromPart = -1, toAmount = -1, toPart = -1;
  int16_t fromDecimals = -1, toDecimals = -1;
};

using ConversionGenerator = void (*)(int16_t&, int16_t&, int16_t&, int16_t&, int32_t&, int32_t&, int16_t&, int32_t&,
                                     int32_t&, int16_t&);

// One table row: a generator and what each of its draws must satisfy.
struct ConversionFamily {
  const char* name;
  ConversionGenerator generate;
  int16_t kind;
  // A list because some generators choose between question kinds; any member is accepted, but
  // nothing checks that each one occurs.
  std::vector<int16_t> questionKinds;
  std::function<bool(const Conversion&)> units;  // the family's own rule for its units
};

bool AtMostThreeApart(const Conversion& c) { return std::abs(c.from - c.to) <= 3; }
// Both ends are inclusive, and both units must lie in the range.
bool Within(const Conversion& c, int16_t lo, int16_t hi) {
  return c.from >= lo && c.from <= hi && c.to >= lo && c.to <= hi;
}

TEST(Quantities, ConversionsGiveTheSameAmountOnBothSides) {
  // The unit rules work on indices, where a higher index is a larger unit of the same kind. The
  // rule for RandomFCU4201 leaves only 1, 2, 3 and 6, and the != in the one for RandomFCU5103
  // requires exactly one side at index 0, with the other at 1 to 3.
  const std::vector<ConversionFamily> families = {
      {"RandomFCU3102", &RandomFCU3102, 1, {1}, [](const Conversion& c) { return c.from == 5 || c.to == 5; }},
      {"RandomFCU3103", &RandomFCU3103, 1, {1}, &AtMostThreeApart},
      {"RandomFCU3104", &RandomFCU3104, 1, {3}, &AtMostThreeApart},
      {"RandomFCU4111", &RandomFCU4111, 4, {1}, [](const Conversion& c) { return Within(c, 0, 3); }},
      {"RandomFCU4112", &RandomFCU4112, 4, {3}, [](const Conversion& c) { return Within(c, 0, 3); }},
      {"RandomFCU4114", &RandomFCU4114, 4, {1}, &AtMostThreeApart},
      {"RandomFCU4115", &RandomFCU4115, 4, {3}, &AtMostThreeApart},
      {"RandomFCU4201",
       &RandomFCU4201,
       2,
       {1},
       [](const Conversion& c) { return Within(c, 1, 6) && c.from != 4 && c.to != 4 && c.from != 5 && c.to != 5; }},
      {"RandomFCU4202",
       &RandomFCU4202,
       2,
       {3},
       [](const Conversion& c) { return Within(c, 1, 6) && c.from != 4 && c.to != 4 && c.from != 5 && c.to != 5; }},
      {"RandomFCU5101", &RandomFCU5101, 2, {1, 3}, [](const Conversion& c) { return c.from == 4 && c.to != 4; }},
      {"RandomFCU5102", &RandomFCU5102, 2, {1, 3}, [](const Conversion& c) { return c.from == 5 && c.to >= 2; }},
      {"RandomFCU5103",
       &RandomFCU5103,
       2,
       {1, 3},
       [](const Conversion& c) { return (c.from == 0) != (c.to == 0) && Within(c, 0, 3); }},
      {"RandomFCU5114", &RandomFCU5114, 2, {1}, &AtMostThreeApart},
      {"RandomFCU5115", &RandomFCU5115, 2, {3}, &AtMostThreeApart},
      {"RandomFCU5205", &RandomFCU5205, 3, {2}, [](const Conversion& c) { return Within(c, 1, 3); }},
  };
  for (const auto& f : families)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      // Reseeding before each draw ties a case to its seed, not to how many draws came before it.
      SeedRandom(seed);
      Conversion c;
      // The arguments are positional and mostly share types, so the compiler will not catch a
      // swap. The order differs from the struct: each side's decimals follow directly after its
      // amount and part.
      f.generate(c.kind, c.from, c.to, c.questionKind, c.fromAmount, c.fromPart, c.fromDecimals, c.toAmount, c.toPart,
                 c.toDecimals);
      // Reads as amount+part/decimals in unit index for each side. An ASSERT leaves the whole test
      // at the first failure, so this text has to identify the case by itself.
      const std::string what = std::string(f.name) + ": " + std::to_string(c.fromAmount) + "+" +
                               std::to_string(c.fromPart) + "/" + std::to_string(c.fromDecimals) + " in " +
                               std::to_string(c.from) + " -> " + std::to_string(c.toAmount) + "+" +
                               std::to_string(c.toPart) + "/" + std::to_string(c.toDecimals) + " in " +
                               std::to_string(c.to) + " (kind " + std::to_string(c.questionKind) + ")";
      ASSERT_EQ(c.kind, f.kind) << what;
      ASSERT_NE(c.from, c.to) << what;
      ASSERT_TRUE(IsUnit(c.kind, c.from) && IsUnit(c.kind, c.to)) << what;
      ASSERT_TRUE(f.units(c)) << what;
      ASSERT_NE(std::find(f.questionKinds.begin(), f.questionKinds.end(), c.questionKind), f.questionKinds.end())
          << what;
      // Without this, zero on both sides would pass the equality below for any pair of units.
      ASSERT_TRUE(c.fromAmount >= 1 && c.toAmount >= 1) << what;

      // Measuring from the lower index keeps both exponents below at zero or more, and one of them
      // is always zero.
      const int16_t low = std::min(c.from, c.to);
      // The second value is how many of the smaller unit make one of the larger: with a step of 10
      // and indices two apart it is 100.
      const int64_t step = UnitStep(c.kind), between = IntPower(step, std::abs(c.from - c.to));
      // Both sides in the smaller unit, scaled by the other side's decimal places.
      const int64_t given = c.fromAmount * IntPower(step, c.from - low) * IntPower(10, c.toDecimals) + int64_t{c.fromPart};
      const int64_t answer = c.toAmount * IntPower(step, c.to - low) * IntPower(10, c.fromDecimals) + int64_t{c.toPart};
      // Cross-scaling avoids division and rounding. With a step of 1000, 2.5 of one unit against
      // 2500 of the next smaller gives 25 * 1000 * 1 = 25000 and 2500 * 1 * 10 = 25000. The parts
      // are added unscaled, which works because the kind that has parts has no decimals.
      ASSERT_EQ(given, answer) << what;

      if (c.questionKind == 1) {
        ASSERT_TRUE(c.fromDecimals == 0 && c.toDecimals == 0 && c.fromPart == 0 && c.toPart == 0) << what;
      } else if (c.questionKind == 2) {  // one side a decimal, the other whole
        // The != between the two tests demands exactly one side with decimals; both or neither
        // fails.
        ASSERT_TRUE((c.fromDecimals == 0) != (c.toDecimals == 0) && c.fromPart == 0 && c.toPart == 0) << what;
      } else {
        ASSERT_TRUE(c.fromDecimals == 0 && c.toDecimals == 0) << what;
        // The side in two units has its smaller part in normal form; the other side has none.
        const int32_t part = c.from > c.to ? c.fromPart : c.toPart;
        const int32_t none = c.from > c.to ? c.toPart : c.fromPart;
        // With 100 small units to the large one, 345 splits into 3 and 45. A part of 100 or more
        // should have been carried into the amount, and a part of 0 would leave nothing in the
        // second unit.
        ASSERT_TRUE(part >= 1 && part < between && none == 0) << what;
      }
    }
}

// Outputs of one comparison draw: each side is an amount in its own unit plus a minor part in the
// smaller unit, with -1 again marking values not stored.
struct Comparison {
  int16_t kind = -1, unit1 = -1, unit2 = -1, form = -1, alt = -1;
  int32_t a1 = -1, a1minor = -1, a2 = -1, a2minor = -1;
  int16_t dec1 = -1, dec2 = -1;
};

using ComparisonGenerator = void (*)(int16_t&, int16_t&, int16_t&, int16_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                                     int16_t&, int16_t&);

// Adapts RandomFSU5101, which has one more output, to the shared ComparisonGenerator signature.
void Fsu5101(int16_t& kind, int16_t& u1, int16_t& u2, int16_t& form, int32_t& a1, int32_t& m1, int32_t& a2, int32_t& m2,
             int16_t& d1, int16_t& d2) {
  int16_t alt = 0;
  RandomFSU5101(kind, u1, u2, form, alt, a1, m1, a2, m2, d1, d2);
  // The signature has no room for the flag, so a wrong value is reported by spoiling the kind,
  // which then fails the caller's kind check.
  if (alt != 1) kind = -1;  // the alternative names are always on
}

TEST(Quantities, ComparisonsUseRealUnitsWithPartsInNormalForm) {
  struct Family {
    const char* name;
    ComparisonGenerator generate;
    int16_t kind, form;
    // Refers to equal units, not equal amounts. True means equal units are allowed and must also
    // occur at least once over the seeds.
    bool mayBeEqual;
  };
  const Family families[] = {
      {"RandomFSU2201", &RandomFSU2201, 1, 1, true},  {"RandomFSU2202", &RandomFSU2202, 1, 3, false},
      {"RandomFSU3101", &RandomFSU3101, 1, 1, true},  {"RandomFSU3102", &RandomFSU3102, 1, 3, false},
      {"RandomFSU4101", &RandomFSU4101, 2, 1, true},  {"RandomFSU4102", &RandomFSU4102, 2, 3, false},
      {"RandomFSU4105", &RandomFSU4105, 4, 1, false}, {"RandomFSU4106", &RandomFSU4106, 4, 3, false},
      {"RandomFSU4109", &RandomFSU4109, 4, 1, false}, {"RandomFSU4110", &RandomFSU4110, 4, 3, false},
      {"RandomFSU4112", &RandomFSU4112, 4, 1, false}, {"RandomFSU4113", &RandomFSU4113, 4, 3, false},
      {"RandomFSU5101", &Fsu5101, 2, 1, true},        {"RandomFSU5104", &RandomFSU5104, 2, 1, true},
      {"RandomFSU5105", &RandomFSU5105, 2, 3, false},
  };
  for (const auto& f : families) {
    bool sawEqual = false;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      Comparison c;
      f.generate(c.kind, c.unit1, c.unit2, c.form, c.a1, c.a1minor, c.a2, c.a2minor, c.dec1, c.dec2);
      const std::string what = std::string(f.name) + ": " + std::to_string(c.a1) + "+" + std::to_string(c.a1minor) +
                               " in " + std::to_string(c.unit1) + " vs " + std::to_string(c.a2) + "+" +
                               std::to_string(c.a2minor) + " in " + std::to_string(c.unit2);
      ASSERT_EQ(c.kind, f.kind) << what;
      ASSERT_EQ(c.form, f.form) << what;
      ASSERT_TRUE(IsUnit(c.kind, c.unit1) && IsUnit(c.kind, c.unit2)) << what;
      ASSERT_TRUE(c.dec1 == 0 && c.dec2 == 0 && c.a1 >= 1 && c.a2 >= 1) << what;
      sawEqual = sawEqual || c.unit1 == c.unit2;
      ASSERT_TRUE(f.mayBeEqual || c.unit1 != c.unit2) << what;
      if (c.form == 1) {
        ASSERT_TRUE(c.a1minor == 0 && c.a2minor == 0) << what;
      } else {
        // Every row with form 3 forbids equal units, so this is at least one full step. Equal
        // units would give 1 and leave no valid part.
        const int64_t between = IntPower(UnitStep(c.kind), std::abs(c.unit1 - c.unit2));
        // Only the side with the larger unit may carry a minor part.
        const int32_t part = c.unit1 > c.unit2 ? c.a1minor : c.a2minor;
        const int32_t none = c.unit1 > c.unit2 ? c.a2minor : c.a1minor;
        ASSERT_TRUE(part >= 1 && part < between && none == 0) << what;
      }
    }
    // For rows that allow equal units this proves the case is really drawn. EXPECT lets the
    // remaining families run after a miss.
    EXPECT_EQ(sawEqual, f.mayBeEqual) << f.name;
  }
}

// One seed feeds both generators in turn, so the second continues the random sequence where the
// first stopped; changing how much the first draws also changes the second's cases.
TEST(Quantities, LengthCalculationsCarryNowhereAndStoreTheirResult) {
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    SeedRandom(seed);
    int16_t kind = -1, level = -1, op = -1, compound = -1, max = -1, option = -1;
    int32_t b1 = -1, b2 = -1, s1 = -1, s2 = -1, rb = -1, rs = -1;
    RandomFTU2104(kind, level, op, compound, max, b1, b2, s1, s2, option, rb, rs);
    const std::string what = std::to_string(b1) + "," + std::to_string(s1) + (op ? " - " : " + ") + std::to_string(b2) +
                             "," + std::to_string(s2) + " = " + std::to_string(rb) + "," + std::to_string(rs);
    ASSERT_TRUE(kind == 1 && level == 2 && compound == 1 && max == 0 && option == 1 && (op == 0 || op == 1)) << what;
    ASSERT_TRUE(b1 >= 1 && b2 >= 1 && s1 >= 1 && s2 >= 1 && s1 <= 9 && s2 <= 9) << what;
    // Puts each length into the small unit: 4 and 7 become 47.
    const int64_t first = 10 * b1 + s1, second = 10 * b2 + s2;
    ASSERT_EQ(10 * rb + rs, op == 0 ? first + second : first - second) << what;
    // The sum alone does not fix the split: 47 + 32 = 79 would also match 6 and 19, and this range
    // leaves only 7 and 9.
    ASSERT_TRUE(rs >= 0 && rs <= 9 && rb >= 0) << what;
    for (int64_t place = 1; place <= 100; place *= 10) {  // the digits of the cm, the dm units and the dm tens
      const int64_t x = first / place % 10, y = second / place % 10;
      // Addition needs every column to stay within 9, so 47 + 32 passes and 47 + 35 fails on 7 +
      // 5. Subtraction needs every digit taken away to be no larger than the one above it, so
      // nothing is borrowed.
      ASSERT_TRUE(op == 0 ? x + y <= 9 : y <= x) << what;
    }

    RandomFTU2201(kind, level, op, compound, max, b1, b2, s1, s2, option, rb, rs);
    ASSERT_TRUE(kind == 1 && compound == 0 && s1 == 0 && s2 == 0 && option == 1);
    ASSERT_TRUE(level == 0 || level == 1 || level == 2 || level == 3 || level == 6) << level;
    ASSERT_EQ(rb, op == 0 ? b1 + b2 : b1 - b2);
    ASSERT_EQ(rs, 0);
    // Sums stay within three digits, and differences never reach zero.
    ASSERT_TRUE(b2 >= 1 && (op == 0 ? rb <= 999 : rb >= 1)) << b1 << " " << b2;
    // Pairs with a smaller operand skip the column check and are held only to the result and range
    // above.
    if (b1 >= 101 && b2 >= 100)  // the three-digit form: column by column
      for (int64_t place = 1; place <= 100; place *= 10) {
        const int64_t x = b1 / place % 10, y = b2 / place % 10;
        ASSERT_TRUE(op == 0 ? x + y <= 9 : y <= x) << b1 << (op ? " - " : " + ") << b2;
      }
  }
}

// Pins the symbols and full names, including the empty symbol that IsUnit depends on for an
// unknown kind or an index outside the table.
TEST(Quantities, UnitNamesFollowTheirTable) {
  struct Case {
    // The alternative flag matters only where a second name exists: kind 2 index 5 turns from hm
    // into ha, while kind 1 index 5 stays hm.
    int16_t kind, index, alternative;
    const char* symbol;
    const char* fullName;  // nullptr: left as it was
  };
  const Case cases[] = {
      {1, 0, 0, "mm", "milimét"},  {1, 6, 0, "km", "kilômét"},
      {2, 3, 0, "m", "met vuông"}, {2, 5, 0, "hm", "hectomet vuông"},
      {2, 5, 1, "ha", "ha"},       {3, 1, 0, "cm", "xăngtimet khối"},
      {3, 4, 0, "", nullptr},      {3, 6, 1, "", nullptr},
      {4, 3, 0, "kg", "kilôgam"},  {4, 3, 1, "lit", "lít"},
      {4, 6, 1, "tấn", "tấn"},     {1, 5, 1, "hm", "hectomét"},
      {0, 1, 0, "", nullptr},      {5, 1, 0, "", nullptr},
      {1, 7, 0, "", nullptr},      {1, -1, 0, "", nullptr},
  };
  for (const Case& c : cases) {
    // A marker value shows whether UnitName left the output alone, which an initially empty string
    // could not tell apart from writing an empty name.
    std::string full = "unchanged";
    EXPECT_EQ(UnitName(c.kind, c.index, full, c.alternative), c.symbol) << c.kind << "/" << c.index;
    EXPECT_EQ(full, c.fullName ? c.fullName : "unchanged") << c.kind << "/" << c.index;
  }
}

}  // namespace
}  // namespace ard
