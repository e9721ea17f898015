// NewProblem: the clearing, the lookup and the entries that carry rules of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ProblemTestSupport.h"
#include "problems/NewProblem.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/ProgramState.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

using namespace testing_support;

class NewProblemTest : public ::testing::Test {
 protected:
  // Every test starts from a reset state and the same seed, so its draws do not depend on which
  // tests ran before it.
  void SetUp() override {
    ResetProgramState();
    SeedRandom(4242);
  }
};

TEST_F(NewProblemTest, UnknownSubCodeCountsClearsAndKeepsEverythingElse) {
  // The lookup is exact. A small first letter, a trailing blank and an empty string all count as
  // unknown, although N116 written differently looks like a neighbour of these codes.
  for (const char* code : {"G5230", "", "n116", "N116 ", "fsu2101"}) {
    SCOPED_TRACE(code);
    // With a marker in the fields, one that NewProblem leaves alone can be told from one it sets
    // to 0. The expected record is therefore the marked one with zeros in the cleared fields only.
    FillWithMarkers(gProblem);
    auto expected = Snapshot(gProblem);
    for (const char* f : kClearedFields) expected[f] = "0";
    const int count = gScore.ProblemCount;
    ::testing::internal::CaptureStderr();
    NewProblem(code);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(gScore.ProblemCount, count + 1);
    EXPECT_EQ(Snapshot(gProblem), expected);
    // The message puts the code in quotes, which keeps the empty code and the trailing blank
    // visible.
    EXPECT_THAT(log, ::testing::HasSubstr("unknown sub-code \"" + std::string(code) + "\""));
  }
}

TEST_F(NewProblemTest, UnknownSubCodeIsReportedOnce) {
  ::testing::internal::CaptureStderr();
  NewProblem("XYZ999");
  NewProblem("XYZ999");
  const std::string log = ::testing::internal::GetCapturedStderr();
  // If the first and the last occurrence sit at the same place, the second call added no further
  // report.
  EXPECT_EQ(log.find("XYZ999"), log.rfind("XYZ999"));
}

// The rows compile to their steps: series levels, generators named after another code,
// values passed by value, per-code values.
TEST_F(NewProblemTest, EntriesCompileToTheirSteps) {
  const ProblemTable& t = SubCodeTable();
  // The expected text fixes the order of the steps as well as their arguments. FTU1202 must set
  // Operation before the generator that receives it, while 4201 can copy Fraction1Den only after
  // the draw. Neighbouring codes may differ in one argument alone: P2155 passes the digit 9, P2163
  // passes 1 and P2164 draws it from 1 to 9.
  const std::pair<const char*, const char*> cases[] = {
      {"2106a", "Random2106a(Operand1, Operand2, Result); Operation := 1"},
      {"2105c1", "Random2105c9(Operand1, Operand2, Result, 1); Operation := 0"},
      {"2106d8", "Random2106d1(Operand1, Operand2, Result, 8); Operation := 1"},
      {"4116a", "Random4114a(Operand1, Operand2, Result); Operation := 3"},
      {"4201", "RandomFractionsSameDen(Fraction1Num, Fraction2Num, Fraction1Den, 0); Fraction2Den := Fraction1Den"},
      {"4201a9", "RandomFractionsSameDen(Fraction1Num, Fraction2Num, Fraction1Den, 9); Fraction2Den := Fraction1Den"},
      {"5112a4",
       "Random5112a4(Operand1, Operand1Decimals, Operand2, Operand2Decimals, Result, ResultDecimals, 0); "
       "Operation := 3"},
      {"P2155", "Operation := 0; RandomP2155(9, Operand1, Operand2)"},
      {"P2163", "Operation := 0; RandomP2155(1, Operand1, Operand2)"},
      {"P2164", "Operation := 0; RandomP2155(R(1, 9), Operand1, Operand2)"},
      {"P2198", "Operation := 1; RandomP2190(R(1, 8), Operand1, Operand2)"},
      {"P21107", "Operation := 1; RandomP21100(8, Operand1, Operand2)"},
      {"N1256", "RandomN1254(Result); RealValue1 := Result"},
      {"N4129", "RandomN4129(RealValue1, 10000000000); ProblemSize := 1"},
      {"51101", "Random51100(Operand1, Operand2, Result, ResultDecimals, 1, -1); Operation := 3"},
      {"FTU1202",
       "Operation := 1; Random1242(ProblemVariant, UnitLevel, Operation, CompoundUnits, ProblemMax, Amount1Major, "
       "Amount2Major, Amount1Minor, Amount2Minor, ProblemOption, ResultMajor, ResultMinor)"},
      {"FSU2107",
       "RandomFSU2107(ProblemType, UnitLevel, QuestionKind, ProblemSize, AltUnitNames, Amount1Major, Amount1Minor, "
       "Amount2Major, Amount2Minor, Operand1Decimals, Operand2Decimals)"},
      {"T5205c",
       "Operation := 2; UnitLevel := R(1, 2); ProblemSize := R(1, 3); RandomT5205c(value of UnitLevel, value of "
       "ProblemSize, Amount1Major, Amount1Minor, ProblemOption)"},
      {"22012", "SetTable22012(ProblemOption) (ProblemOption := 2)"},
      {"2202", "SetTable2202(ProblemOption) (ProblemOption := -1)"},
      {"T3101c", "ProblemLevel := 4; RandomT3101(ClockHour, ClockMinute, 2); ProblemVariant by the short clock rule"},
      {"C1201", "QuestionKind := 15"},
      {"C1209", "QuestionKind := 90"},
      {"G5231", "ProblemSize := 9"},
  };
  for (const auto& [code, steps] : cases) EXPECT_EQ(t.Describe(code), steps) << code;
  EXPECT_EQ(t.Describe("N1254"), t.Describe("N1255"));
  // The expected text is put together from the shorter entry: "ProblemSize := 1;
  // RandomN1254(Result); RealValue1 := Result".
  EXPECT_EQ(t.Describe("N1254"), "ProblemSize := 1; " + t.Describe("N1256"));
}

// Entries that store options only, run on a record full of markers.
TEST_F(NewProblemTest, OptionEntriesStoreTheirValues) {
  struct Case {
    const char* code;
    // Values are in the text form that Snapshot gives, so a string carries its quotes, as in
    // "\"dm\"". An empty map means the entry does nothing to the record beyond the clearing.
    std::map<std::string, std::string> changed;  // the fields that differ from the cleared markers
  };
  const Case cases[] = {
      {"C1101", {{"QuestionKind", "10"}}},
      {"C1202", {{"QuestionKind", "20"}}},
      {"G5229", {{"ProblemSize", "8"}}},
      {"FOP2_4115", {{"ProblemType", "7"}, {"QuestionKind", "15"}}},
      {"A4209", {{"ProblemType", "0"}, {"QuestionKind", "0"}, {"ProblemVariant", "0"}}},
      {"G5205", {{"ProblemType", "2"}}},  // ProblemVariant keeps its marker
      {"FTQPh5203", {{"ProblemType", "3"}}},
      {"P42130", {{"UnitLevel", "4"}, {"ProblemSize", "1000"}}},
      {"N4239", {{"ProblemSize", "3"}, {"ProblemOption", "100"}}},
      {"N4244", {{"ProblemSize", "3"}, {"ProblemOption", "100"}}},
      {"FSU2107a", {{"ProblemType", "2"}}},  // Operation keeps its marker
      {"M2101", {{"UnitText", "\"dm\""}}},
      {"1240b", {{"UnitText", "\"cm\""}}},
      {"MO2215", {}},
      {"M2103", {}},
      {"G3207", {}},
      {"T4102c", {{"UnitLevel", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The markers are written anew for each case, so a value stored by the case before cannot pass
    // for one stored by this entry.
    FillWithMarkers(gProblem);
    auto expected = Snapshot(gProblem);
    for (const char* f : kClearedFields) expected[f] = "0";
    // The entry's own values go over the zeros, in the same order as NewProblem, which clears
    // first. A field that is both cleared and set ends with the entry's value.
    for (const auto& [field, value] : c.changed) expected[field] = value;
    NewProblem(c.code);
    EXPECT_EQ(Snapshot(gProblem), expected);
  }
  // This entry writes to the teacher data, which a snapshot of gProblem does not show. Emptying
  // the code first proves that the "2" comes from this call.
  gTeacherData.InputDataCode.clear();
  NewProblem("M2102");
  EXPECT_EQ(gTeacherData.InputDataCode, "2");
}

TEST_F(NewProblemTest, DrawnOptionsStayInTheirRanges) {
  std::set<std::pair<int, int>> kinds;
  std::set<double> realValues;
  std::set<int> moneyTypes;
  for (int i = 0; i < 400; ++i) {
    NewProblem("TVN2201");
    EXPECT_EQ(gProblem.ValueList, (std::vector<double>{200, 500, 500}));
    EXPECT_EQ(gProblem.ChoiceList, (std::vector<double>{100, 200, 500}));
    // The type must be taken now, because the next NewProblem overwrites the same record.
    moneyTypes.insert(gProblem.ProblemType);
    NewProblem("C4103");
    kinds.insert({gProblem.ProblemType, gProblem.QuestionKind});
    NewProblem("N416");
    EXPECT_EQ(gProblem.Result, 0);
    EXPECT_GE(gProblem.RealValue1, 100000);
    EXPECT_LE(gProblem.RealValue1, 999999);
    EXPECT_EQ(gProblem.RealValue1, std::trunc(gProblem.RealValue1));
    realValues.insert(gProblem.RealValue1);
  }
  // Type and kind are drawn as a pair: 1 goes with 3 and 2 with 2. Two separate sets would not
  // notice a mixed pair such as 1 with 2.
  EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{1, 3}, {2, 2}}));
  EXPECT_EQ(moneyTypes, (std::set<int>{1, 2}));
  // If the 900000 possible numbers are drawn evenly, 400 draws hardly ever repeat one, so 300
  // leaves a wide margin.
  EXPECT_GT(realValues.size(), 300u);
}

TEST_F(NewProblemTest, OrderedNumberListIsSevenDistinctAscendingNumbers) {
  std::set<int> variants;
  for (int i = 0; i < 200; ++i) {
    NewProblem("C2103");
    ASSERT_TRUE(gProblem.ProblemData.IsList());
    const auto& list = gProblem.ProblemData.List();
    ASSERT_EQ(list.size(), 7u);
    for (size_t j = 0; j < list.size(); ++j) {
      EXPECT_GE(list[j], 5);
      EXPECT_LE(list[j], 100);
      if (j > 0) {
        // Strictly less than also rules out duplicates, so no separate check for distinct numbers
        // is needed.
        EXPECT_LT(list[j - 1], list[j]);
      }
    }
    EXPECT_EQ(gProblem.ProblemMax, 100);
    EXPECT_TRUE(gProblem.ProblemOption == 0 || gProblem.ProblemOption == 1);
    variants.insert(gProblem.ProblemVariant);
  }
  EXPECT_EQ(variants, (std::set<int>{0, 1, 2, 3}));
}

// The clock screens' variant comes from the time the generator set.
int16_t gHour = 0, gMinute = 0;
// The generator is registered as a plain function pointer, which cannot capture anything, so the
// time reaches it through gHour and gMinute. The parameters have to match those of RandomT3101;
// the third is ignored.
void FixedTime(int16_t& hour, int16_t& minute, int16_t) {
  hour = gHour;
  minute = gMinute;
}

TEST_F(NewProblemTest, ClockRulesChooseTheVariantFromTheTime) {
  ScopedGenerator clock("RandomT3101", &FixedTime);
  struct Case {
    const char* code;
    int16_t hour, minute;
    std::set<int> variants;
  };
  // The sets must match exactly, so a missing variant fails just like a wrong one. Minute 30 gives
  // 8 alone. Past the half hour T3101 adds 5 and 6: 9:10 allows 1 and 2, 9:45 allows 1, 2, 5 and
  // 6. Hours 12 and 24 then allow only 7.
  const Case cases[] = {
      {"T3101", 10, 30, {8}},         {"T3101", 12, 45, {7}},
      {"T3101", 24, 45, {7}},         {"T3101", 15, 10, {2, 3, 4}},
      {"T3101", 24, 10, {2}},         {"T3101", 9, 10, {1, 2}},
      {"T3101", 9, 45, {1, 2, 5, 6}}, {"T3101", 15, 45, {2, 3, 4, 5, 6}},
      {"T3101c", 10, 30, {8}},        {"T3101c", 12, 40, {7}},
      {"T3101c", 9, 40, {5, 6}},      {"T3101c", 24, 35, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    gHour = c.hour;
    gMinute = c.minute;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      NewProblem(c.code);
      EXPECT_EQ(gProblem.ProblemLevel, 4);
      seen.insert(gProblem.ProblemVariant);
    }
    EXPECT_EQ(seen, c.variants);
  }
}

// Scaled decimals: the final zeros are divided out of both numbers.
void FinalZeros(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t&, int16_t& zeros) {
  const int k = static_cast<int>(RandomNumber(1, 4));
  zeros = static_cast<int16_t>(k);
  // The largest divisor is 9 * 10^4 = 90000. Times the largest quotient of 10000 that is
  // 900000000, which still fits an int32_t.
  divisor = static_cast<int32_t>(RandomNumber(2, 9) * std::pow(10, k));
  quotient = static_cast<int32_t>(RandomNumber(2, 10000));
  dividend = divisor * quotient;
}

// The division itself is exact, 1200 : 30 = 40, but 10^12 is far beyond an int32_t and cannot be a
// scale for these numbers.
void TooManyZeros(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t&, int16_t& zeros) {
  dividend = 1200;
  divisor = 30;
  quotient = 40;
  zeros = 12;
}

TEST_F(NewProblemTest, FinalZerosAreDividedOut) {
  {
    std::optional<ScopedGenerator> standIn;
    if (!FindGenerator("Random4156")) standIn.emplace("Random4156", &FinalZeros);
    RebuildProblemTables();
    for (int i = 0; i < 500; ++i) {
      NewProblem("4156");
      // Dividing both numbers by the same power of ten keeps the quotient. With two zeros, 15000 :
      // 300 = 50 becomes 150 : 3 = 50, and the divisor is back to one digit.
      EXPECT_EQ(gProblem.Operand1, gProblem.Operand2 * gProblem.Result);
      EXPECT_GE(gProblem.Operand2, 2);
      EXPECT_LE(gProblem.Operand2, 9);
      EXPECT_GE(gProblem.Result, 2);
      EXPECT_LE(gProblem.Result, 10000);
      EXPECT_GE(gProblem.ProblemOption, 1);
      EXPECT_LE(gProblem.ProblemOption, 4);
      EXPECT_EQ(gProblem.Operation, 3);
      EXPECT_EQ(gProblem.Operand3, 0);
    }
  }
  // A count of zeros that no power of ten in range can divide out leaves the numbers whole.
  ScopedGenerator odd("Random4156", &TooManyZeros);
  NewProblem("4156");
  EXPECT_EQ(gProblem.Operand1, 1200);
  EXPECT_EQ(gProblem.Operand2, 30);
}

// The operation drawn first picks the generator.
std::string gCalled;
// The note holds the operation as it was at the moment of the call, which shows that it was drawn
// before the generator was chosen.
void CalledSubtract(int16_t&, int16_t&, int16_t& op, int16_t&, int16_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                    int16_t&, int32_t&, int32_t&) {
  gCalled = "subtract " + std::to_string(op);
}
void CalledAdd(int16_t&, int16_t&, int16_t& op, int16_t&, int16_t&, int32_t&, int32_t&, int32_t&, int32_t&, int16_t&,
               int32_t&, int32_t&) {
  gCalled = "add " + std::to_string(op);
}

TEST_F(NewProblemTest, OperationPicksTheGenerator) {
  ScopedGenerator subtract("Random1242", &CalledSubtract);
  ScopedGenerator add("RandomFTU1201", &CalledAdd);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    gCalled.clear();
    NewProblem("1242");
    seen.insert(gCalled);
    EXPECT_EQ(gCalled, gProblem.Operation == 1 ? "subtract 1" : "add 0");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"subtract 1", "add 0"}));
}

// An entry whose generator cannot be called (missing, or taking other arguments) performs none of
// its steps and is reported once.
TEST_F(NewProblemTest, UnavailableGeneratorLeavesTheRecordCleared) {
  // FixedTime takes two int16_t references and a value, whereas RandomN1126 fills a single
  // int32_t, so the name is found but the arguments do not fit.
  ScopedGenerator unfit("RandomN1126", &FixedTime);
  FillWithMarkers(gProblem);
  auto expected = Snapshot(gProblem);
  for (const char* f : kClearedFields) expected[f] = "0";
  ::testing::internal::CaptureStderr();
  NewProblem("1120");
  NewProblem("1120");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Snapshot(gProblem), expected);
  EXPECT_THAT(log, ::testing::HasSubstr("RandomN1126"));
  EXPECT_EQ(log.find("RandomN1126"), log.rfind("RandomN1126"));
}

}  // namespace
}  // namespace ard
