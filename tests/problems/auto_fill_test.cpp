// AutoFillInput: its table, its clearing rule and the entries the teacher's dialogs reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ProblemTestSupport.h"
#include "problems/NewProblem.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

using namespace testing_support;
using testing::IsEmpty;

// Checks the auto-fill table as data, then runs AutoFillInput and inspects what it leaves in the
// global gProblem. The table test compares entries with those of SubCodeTable, for which this
// helper splits a description at "; " and sorts the steps, so that their order does not matter.
// The fixture resets the program state and the seed before each test. Where the arguments or
// results of a generator matter, a test function is registered under the generator's name.
std::vector<std::string> SortedSteps(const std::string& desc) {
  std::vector<std::string> steps;
  size_t start = 0;
  while (start <= desc.size()) {
    const size_t end = desc.find("; ", start);
    steps.push_back(desc.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  std::sort(steps.begin(), steps.end());
  return steps;
}

TEST(AutoFillTable, HoldsItsSubCodesAndMatchesTheSubCodeTable) {
  const ProblemTable& a = AutoFillTable();
  const ProblemTable& n = SubCodeTable();
  EXPECT_THAT(a.Errors(), IsEmpty());
  EXPECT_THAT(a.ConflictingRepeats(), IsEmpty());
  const auto codes = a.SubCodes();
  EXPECT_EQ(codes.size(), 263u);
  size_t twins = 0, same = 0;
  for (const auto& c : codes) {
    const auto gens = a.GeneratorsOf(c);
    // all_of is true for an empty range, so without the empty check an entry that has no
    // generators would count as a twin.
    if (!gens.empty() &&
        std::all_of(gens.begin(), gens.end(), [](const std::string& g) { return g.rfind("Input", 0) == 0; })) {
      ++twins;
    } else if (c != "1242") {
      // The other entries do what NewProblem does for the same sub-code (the order of
      // independent option stores aside).
      EXPECT_EQ(SortedSteps(a.Describe(c)), SortedSteps(n.Describe(c))) << c;
      ++same;
    }
  }
  // The 127 twins, the 135 matching entries and the lone 1242 together make up the 263 sub-codes.
  EXPECT_EQ(twins, 127u);
  EXPECT_EQ(same, 135u);
  EXPECT_EQ(a.Describe("1242"), "nothing");
  // The input generator may carry another number than the sub-code that uses it.
  EXPECT_EQ(a.GeneratorsOf("FCU2202"), std::vector<std::string>{"InputFCU2102"});
  EXPECT_FALSE(a.Knows("FSU4113"));
}

class AutoFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SeedRandom(99);
  }
};

// The value slots are cleared, the teacher's option slots and the problem count stay.
TEST_F(AutoFillTest, ClearsValuesAndKeepsTheTeachersChoices) {
  // These codes should show the clearing alone: the table describes 1242 as nothing and does not
  // know FSU4113.
  for (const char* code : {"1242", "fsu2101", "FSU4113"}) {
    SCOPED_TRACE(code);
    FillWithMarkers(gProblem);
    auto expected = Snapshot(gProblem);
    for (const char* f : kClearedFields) expected[f] = "0";
    // Set after the cleared fields, so these four expectations win if a name is in both lists.
    for (const char* kept : {"ProblemOption", "UnitLevel", "QuestionKind", "ProblemType"}) expected[kept] = "7";
    const int count = gScore.ProblemCount;
    ::testing::internal::CaptureStderr();
    AutoFillInput(code);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Snapshot(gProblem), expected);
    EXPECT_EQ(gScore.ProblemCount, count);
  }
}

TEST_F(AutoFillTest, ComparisonDrawsForTheTeachersUnits) {
  for (int i = 0; i < 300; ++i) {
    gProblem.ProblemType = 4;
    gProblem.UnitLevel = 6;
    gProblem.QuestionKind = 3;
    AutoFillInput("FSU4112");
    EXPECT_EQ(gProblem.ProblemType, 4);
    EXPECT_EQ(gProblem.UnitLevel, 6);
    EXPECT_EQ(gProblem.QuestionKind, 3);
    // Units 6 and 3 are three apart: the first quantity in the larger unit, the second in the smaller.
    EXPECT_GE(gProblem.Amount1Major, 1);
    EXPECT_LE(gProblem.Amount1Major, 100);
    // The smaller unit is 10^3 times finer, so the range 1 to 100 becomes 1000 to 100000.
    EXPECT_GE(gProblem.Amount2Major, 1000);
    EXPECT_LE(gProblem.Amount2Major, 100000);
  }
}

TEST_F(AutoFillTest, OptionEntries) {
  AutoFillInput("FMath3106");
  EXPECT_EQ(gProblem.ProblemVariant, 6);
  AutoFillInput("FOP2_4115");
  EXPECT_EQ(gProblem.ProblemType, 7);
  EXPECT_EQ(gProblem.QuestionKind, 15);
  AutoFillInput("A4206");
  EXPECT_EQ(gProblem.ProblemType, 3);
  EXPECT_EQ(gProblem.QuestionKind, 1);
  // The three calls share one gProblem without a reset between them, so this 1 cannot be the 6
  // that FMath3106 stored.
  EXPECT_EQ(gProblem.ProblemVariant, 1);
}

// A plain function serves as the generator and cannot capture a local, so the operation it
// receives goes into this global.
int gTwinOperation = -1;
void RecordOperation(int16_t, int16_t, int16_t operation, int16_t, int16_t, int32_t&, int32_t&, int32_t&, int32_t&,
                     int16_t&, int32_t&, int32_t&) {
  gTwinOperation = operation;
}

TEST_F(AutoFillTest, MultiplyOrDivideReplacesTheTeachersOperation) {
  // Both generators are replaced because each pass may draw either operation.
  ScopedGenerator mul("InputFTU4116", &RecordOperation);
  ScopedGenerator div("InputFTU4116_2", &RecordOperation);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    // 0 lies outside the expected set, so an operation left unreplaced would show up in seen.
    gProblem.Operation = 0;
    AutoFillInput("FTU4116");
    seen.insert(gProblem.Operation);
    EXPECT_EQ(gTwinOperation, gProblem.Operation);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

// The parameters run v2, v1, v4, v3, so in argument order the values are 2000, 1000, 10000, 5000,
// the order the choice list must have.
void FourMoneyValues(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, double& v2, double& v1, double& v4, double& v3) {
  v1 = 1000;
  v2 = 2000;
  v3 = 5000;
  v4 = 10000;
}

TEST_F(AutoFillTest, MoneyValuesBecomeTheChoiceList) {
  ScopedGenerator money("RandomTVN3202a", &FourMoneyValues);
  // Six old entries against four new values show that the list is replaced, not appended to or
  // partly overwritten.
  gProblem.ChoiceList = {1, 2, 3, 4, 5, 6};
  AutoFillInput("TVN3211a");
  EXPECT_EQ(gProblem.ChoiceList, (std::vector<double>{2000, 1000, 10000, 5000}));
}

}  // namespace
}  // namespace ard
