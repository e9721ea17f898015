// The generators of this family reached the way the lessons reach them: through NewProblem and
// the teacher's auto-fill with the sub-code table's arguments, so that a parameter in the wrong
// place shows as a record that does not hold together.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "problems/GeneratorRegistry.h"
#include "problems/Generators.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

// Drives generators by sub-code and checks the problem record they leave in the global gProblem.
// Each test reseeds the random source per pass, makes a problem, and tests the equations its
// fields must satisfy, so swapped arguments show up as sums or conversions that do not balance.
// The local r is a reference to gProblem, so it shows the latest problem and each group of checks
// must come before the next NewProblem or AutoFillInput call. A separate test confirms that the
// listed generator names can be found in the registry.
constexpr uint32_t kSeeds = 150;

// Integer power, so scaling brings in no rounding. An exponent of 0 gives 1, which leaves the
// amount already in the lower unit unchanged.
int64_t Pow(int64_t base, int e) {
  int64_t p = 1;
  while (e-- > 0) p *= base;
  return p;
}

TEST(SubCodeGenerators, EveryGeneratorIsRegisteredUnderItsName) {
  // Registration has to happen before the lookups below, which search the registry by name.
  EnsureGeneratorsRegistered();
  for (const char* name : {"RandomTQChart1",
                           "RandomTQChart5",
                           "RandomThreeTerms",
                           "RandomThreeTermsMulDiv",
                           "RandomMathExpres1",
                           "RandomMathExpres2",
                           "RandomMathExpres3",
                           "RandomMathExpres4",
                           "RandomBracketTermsMulDiv",
                           "RandomOperation1_2",
                           "RandomOperation1_3",
                           "RandomOperation2_3",
                           "RandomOperation2_13",
                           "RandomOperation2_14",
                           "RandomDivide2593_1",
                           "RandomDivide2593_2",
                           "RandomDivide2593_4",
                           "RandomDivisibleByFirstOnly",
                           "RandomDivide2593_8",
                           "RandomFCU3102",
                           "RandomFCU3103",
                           "RandomFCU3104",
                           "RandomFCU4111",
                           "RandomFCU4112",
                           "RandomFCU4114",
                           "RandomFCU4115",
                           "RandomFCU4201",
                           "RandomFCU4202",
                           "RandomFCU5101",
                           "RandomFCU5102",
                           "RandomFCU5103",
                           "RandomFCU5114",
                           "RandomFCU5115",
                           "RandomFCU5205",
                           "RandomFSU2201",
                           "RandomFSU2202",
                           "RandomFSU3101",
                           "RandomFSU3102",
                           "RandomFSU4101",
                           "RandomFSU4102",
                           "RandomFSU4105",
                           "RandomFSU4106",
                           "RandomFSU4109",
                           "RandomFSU4110",
                           "RandomFSU4112",
                           "RandomFSU4113",
                           "RandomFSU5101",
                           "RandomFSU5104",
                           "RandomFSU5105",
                           "RandomFTU2104",
                           "RandomFTU2201",
                           "RandomTVN2202",
                           "RandomTVN3202",
                           "RandomTVN3211",
                           "RandomTVN3202a",
                           "RandomLargeBanknotes",
                           "RandomTVN2203c",
                           "RandomTVN3203c",
                           "RandomTVN3212c",
                           "RandomPercent",
                           "RandomTQphysics4",
                           "RandomTQType1_General3",
                           "RandomTQType1_General2_3",
                           "RandomTQMulDivPair",
                           "RandomTQTimeYear1",
                           "RandomClockDiv2_1",
                           "RandomT5205b",
                           "Random1206",
                           "Random3208a",
                           "Random4151",
                           "Random5107b",
                           "Random5107c",
                           "RandomMixedPair"})
    EXPECT_NE(FindGenerator(name), nullptr) << name;
}

TEST(SubCodeGenerators, ConversionsAndComparisonsLandInTheirFields) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // Seeded once per pass: the later calls continue the same random sequence, so reordering or
    // inserting one changes the numbers that the following ones draw.
    SeedRandom(seed);
    NewProblem("FCU4112");  // mass, an amount in two units and in the smaller one
    const ProblemRecord& r = gProblem;
    ASSERT_EQ(r.ProblemType, 4);
    ASSERT_EQ(r.QuestionKind, 3);
    // Both unit indexes are measured from the lower one, which keeps the exponents at 0 or above
    // whichever side has the larger unit. With indexes 6 and 3, 5 and 30 become 5 * 1000 + 30 =
    // 5030, which must equal the other side.
    const int16_t low = std::min(r.Date1Day, r.Date2Day);
    const int64_t given = r.Operand1 * Pow(10, r.Date1Day - low) + r.Result;
    const int64_t answer = r.Operand2 * Pow(10, r.Date2Day - low) + r.Operand3;
    ASSERT_EQ(given, answer);

    NewProblem("FCU5205");  // volume, a decimal amount and a whole one
    ASSERT_EQ(r.ProblemType, 3);
    ASSERT_EQ(r.QuestionKind, 2);
    const int16_t lowV = std::min(r.Date1Day, r.Date2Day);
    // Each side is multiplied by the other side's decimal factor, so the comparison stays in
    // integers. For 2.5 against 2500 one unit lower, 25 * 1000 * 1 equals 2500 * 1 * 10.
    ASSERT_EQ(r.Operand1 * Pow(1000, r.Date1Day - lowV) * Pow(10, r.Operand2Decimals),
              r.Operand2 * Pow(1000, r.Date2Day - lowV) * Pow(10, r.Operand1Decimals));

    NewProblem("FSU5101");  // with the alternative unit names
    ASSERT_EQ(r.ProblemType, 2);
    ASSERT_EQ(r.ProblemSize, 1);
    ASSERT_EQ(r.AltUnitNames, 1);
    // UnitLevel and QuestionKind hold the two unit indexes here. One of them must be 5, where the
    // area names have ha as their alternative, or the alternative naming would have nothing to
    // show.
    ASSERT_TRUE(r.UnitLevel == 5 || r.QuestionKind == 5);
    ASSERT_TRUE(r.Amount1Major >= 1 && r.Amount2Major >= 1 && r.Amount1Minor == 0 && r.Amount2Minor == 0);

    NewProblem("FSU4106");
    ASSERT_EQ(r.ProblemSize, 3);
    ASSERT_TRUE(r.UnitLevel >= 3 && r.UnitLevel <= 6 && r.QuestionKind >= 3 && r.QuestionKind <= 6);
    // The equality tests both directions: a smaller part must be present when the first unit is
    // the higher one, and must be absent otherwise.
    ASSERT_TRUE((r.Amount1Minor > 0) == (r.UnitLevel > r.QuestionKind));

    NewProblem("FTU2104");
    ASSERT_TRUE(r.ProblemVariant == 1 && r.UnitLevel == 2 && r.CompoundUnits == 1 && r.ProblemOption == 1);
    // Both amounts are turned into the smaller unit at ten to one, so 3 and 7 become 37. The
    // result fields are converted the same way, which checks the total whatever carry or borrow
    // took place.
    const int64_t first = 10 * r.Amount1Major + r.Amount1Minor, second = 10 * r.Amount2Major + r.Amount2Minor;
    ASSERT_EQ(10 * r.ResultMajor + r.ResultMinor, r.Operation == 0 ? first + second : first - second);
  }
}

TEST(SubCodeGenerators, NumbersAndDivisionsLandInTheirFields) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    const ProblemRecord& r = gProblem;
    NewProblem("1206");
    // An operator of 0 adds and the other value subtracts. The terms are taken strictly from left
    // to right, so 9 - 4 + 3 is 8 and not 2.
    const int64_t partial = r.Operator1 == 0 ? r.Operand1 + r.Operand2 : r.Operand1 - r.Operand2;
    ASSERT_EQ(r.Operator2 == 0 ? partial + r.Operand3 : partial - r.Operand3, r.Result);

    NewProblem("3208a");
    const int64_t partial4 = r.Operator1 == 0 ? r.Operand1 + r.Operand2 : r.Operand1 - r.Operand2;
    ASSERT_EQ(r.Operator2 == 0 ? partial4 + r.Operand3 : partial4 - r.Operand3, r.Result);

    NewProblem("4151");
    ASSERT_EQ(r.Operation, 2);
    // One operand has six digits, so the product is formed in 64 bits to keep a wrapped value from
    // matching.
    ASSERT_EQ(int64_t{r.Operand1} * r.Operand2, r.Result);
    ASSERT_TRUE(r.Operand1 >= 100000 && r.Operand1 <= 999999);

    NewProblem("5107c");
    ASSERT_EQ(r.Operation, 2);
    ASSERT_TRUE(r.Operand1Decimals >= 1 && r.Operand1Decimals <= 3 && r.Operand2Decimals >= 1);

    NewProblem("5110a1");
    ASSERT_EQ(r.Operation, 3);
    // Checks the decimal quotient without dividing: 7 : 4 = 1.75 is stored as 175 with two
    // decimals, and 7 * 100 equals 175 * 4. Equality also proves that no remainder is left.
    ASSERT_EQ(int64_t{r.Operand1} * Pow(10, r.ResultDecimals), int64_t{r.Result} * r.Operand2);

    NewProblem("P51114");
    ASSERT_EQ(r.ProblemMax, 50);
    // Both fractions must be below 1, and the first denominator is held to the limit of 50
    // recorded in ProblemMax.
    ASSERT_TRUE(r.Fraction1Num < r.Fraction1Den && r.Fraction2Num < r.Fraction2Den && r.Fraction1Den <= 50);

    NewProblem("T5205b");
    ASSERT_EQ(r.Operation, 1);
    // A strict comparison, because operation 1 subtracts the second amount and the difference must
    // stay above 0.
    ASSERT_GT(r.Amount1Major, r.Amount2Major);
    ASSERT_TRUE(r.UnitLevel >= 1 && r.UnitLevel <= 2 && r.ProblemSize >= 1 && r.ProblemSize <= 3);
  }
}

TEST(SubCodeGenerators, MoneyLandsInItsFieldsAndLists) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    const ProblemRecord& r = gProblem;
    NewProblem("TVN3211");
    ASSERT_EQ(r.MoneyRange, 3);
    ASSERT_TRUE(r.ProblemMax >= 2 && r.ProblemMax <= 5);
    ASSERT_EQ(r.ChoiceList.size(), 6u);
    double total = 0;
    // The first ProblemMax entries are summed and the last slot is kept apart. Even with the
    // maximum of five amounts, indexes 0 to 4 are used and index 5 stays free for the figure
    // compared below.
    for (int i = 0; i < r.ProblemMax; ++i) total += r.ChoiceList[static_cast<size_t>(i)];
    // The figure in the last slot must exceed the sum by at least 1000, so amounts adding up to
    // 8000 need 9000 or more there.
    ASSERT_GE(r.ChoiceList[5], total + 1000);

    NewProblem("TVN3211a");  // the four notes, copied into the list in the order passed
    ASSERT_EQ(r.MoneyRange, 2);
    ASSERT_EQ(r.ChoiceList.size(), 4u);
    // The list follows the argument order rather than the field numbers: MoneyValue2 comes first
    // and MoneyValue3 last. A swapped parameter would show here.
    ASSERT_EQ(r.ChoiceList[0], r.MoneyValue2);
    ASSERT_EQ(r.ChoiceList[3], r.MoneyValue3);
    for (double note : r.ChoiceList) ASSERT_TRUE(note == 1000 || note == 2000 || note == 5000 || note == 10000);

    NewProblem("TVN3203c");
    ASSERT_TRUE(r.UnitLevel == 2 && r.PictureKind == 3 && r.ProblemSize >= 1 && r.ProblemSize <= 3);
    // Each list is one entry longer than its count, so a ResultMajor of 4 goes with five entries
    // in ValueList. ChoiceList is tied to ResultMinor in the same way.
    ASSERT_EQ(r.ValueList.size(), static_cast<size_t>(r.ResultMajor) + 1);
    ASSERT_EQ(r.ChoiceList.size(), static_cast<size_t>(r.ResultMinor) + 1);

    NewProblem("TVN2203c");
    ASSERT_TRUE(r.UnitLevel == 1 && r.PictureKind == 3);
    ASSERT_EQ(r.ValueList.size(), static_cast<size_t>(r.ResultMajor) + 1);

    // This code is filled through AutoFillInput directly instead of NewProblem, and its result is
    // read from the same record.
    AutoFillInput("TVN2202");
    ASSERT_EQ(r.MoneyRange, 1);
    ASSERT_TRUE(r.ProblemMax == 2 || r.ProblemMax == 3);
    // Index 5 again holds the separate figure, which in this smaller money range must stay below
    // 1000.
    ASSERT_LE(r.ChoiceList[5], 999);
  }
}

}  // namespace
}  // namespace ard
