// The typed rows of the problem tables, on small tables of their own: what a row does for each of
// its sub-codes, the mistakes CheckRows refuses (the tables assert it when they are compiled), and
// the generator calls that cannot be bound when the table is built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "problems/GeneratorRegistry.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

using namespace table;
using testing::HasSubstr;
using testing::IsEmpty;

// The first parameter is overwritten and the second is read and then raised, so a test can tell a
// plain output from a field that is bound by reference in both directions. A level of 3 gives a =
// 103.
void NotationFill(int32_t& a, int32_t& b, int16_t level) {
  a = 100 + level;
  b += 1;
}
// Changes its argument in place, which makes it visible whether a row passed the field itself or a
// copy of its value.
void NotationBump(int16_t& value) { value += 1; }

// The registry outlives a single test, so the generators are registered before each test and taken
// out after it. Tables must be built inside the test body, after SetUp, because names are looked
// up when a table is built.
class TableNotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGenerator("NotationFill", &NotationFill);
    // The same function under a name ending in X1 lets "NotationFill<code>" resolve for sub-code
    // X1. X2 is left unregistered on purpose, to show up as missing.
    RegisterGenerator("NotationFillX1", &NotationFill);
    RegisterGenerator("NotationBump", &NotationBump);
    SeedRandom(5);
  }
  void TearDown() override {
    for (const char* g : {"NotationFill", "NotationFillX1", "NotationBump"}) UnregisterGenerator(g);
  }
  // The spans do not own the rows, so each test keeps its rows in local arrays that live as long
  // as the table.
  static ProblemTable Table(std::span<const TableRow> rows, std::span<const OptionRow> options = {}) {
    return ProblemTable(rows, options, ProblemTable::ArgumentSets::Generators);
  }
};

// The trailing number counts as a whole, so P21098 to P21101 runs past 21099 to 21100 without
// losing a digit. The expansion keeps the written order: 4 + 3 + 3 codes from the series, then X1.
TEST_F(TableNotationTest, SeriesExpandOverTheirLastNumberOrLetter) {
  const TableRow rows[] = {
      {{Series("P21098", "P21101"), Series("4109a", "4109c"), Series("C1208", "C1210"), "X1"},
       {{.set = Operation, .to = 1}}}};
  // Compiling this line proves that CheckRows can run at compile time, and that a table without
  // rows is accepted.
  static_assert(CheckRows(std::span<const TableRow>()).Ok());
  EXPECT_TRUE(CheckRows(rows).Ok());
  EXPECT_EQ(Table(rows).SubCodes(), (std::vector<std::string>{"P21098", "P21099", "P21100", "P21101", "4109a",
                                                                "4109b", "4109c", "C1208", "C1209", "C1210", "X1"}));
}

TEST_F(TableNotationTest, PerSubCodeValues) {
  // K takes the item of .k at the sub-code's position in its row: A2 stands second and gets 5, B3
  // stands third and gets 1. LastDigit reads the code itself, so C10 gives 0, not 10.
  const TableRow rows[] = {
      {{"A1", "A2", "A3"}, {{.set = ProblemVariant, .to = K, .k = {4, 5, 6}}, {.set = UnitLevel, .to = 9}}},
      {{Series("B1", "B3")}, {{.call = "NotationFill", .args = {Operand1, Operand2, K}, .k = {3, 2, 1}}}},
      {{"C7", "C10"}, {{.call = "NotationFill", .args = {Operand1, Operand2, LastDigit}}}},
      {{"D25"}, {{.set = ProblemOption, .to = LastTwoDigits}, {.set = InputDataCode, .to = "3"}}},
      {{"X1", "X2"}, {{.call = "NotationFill<code>", .args = {Operand1, Operand2, 1}}}},
      {{"Y1", "Y2"}, {{.callEach = {"NotationFillX1", "NotationFill"}, .args = {Operand1, Operand2, R(1, 2)}}}},
      {{"A1"}, {{.set = ProblemVariant, .to = 4}, {.set = UnitLevel, .to = 9}}},  // a repeat with the same steps
  };
  // Passes although NotationFillX2 is not registered: the row check looks at the notation and does
  // not look generators up.
  ASSERT_TRUE(CheckRows(rows).Ok()) << CheckRows(rows).problem;
  const auto t = Table(rows);
  EXPECT_THAT(t.Errors(), IsEmpty());
  EXPECT_THAT(t.ConflictingRepeats(), IsEmpty());
  // Values that depend on the sub-code are already filled in here, while a draw stays written as
  // R(1, 2) because it is made anew on each run.
  const std::pair<const char*, const char*> cases[] = {
      {"A2", "ProblemVariant := 5; UnitLevel := 9"},
      {"A3", "ProblemVariant := 6; UnitLevel := 9"},
      {"B1", "NotationFill(Operand1, Operand2, 3)"},
      {"B3", "NotationFill(Operand1, Operand2, 1)"},
      {"C7", "NotationFill(Operand1, Operand2, 7)"},
      {"C10", "NotationFill(Operand1, Operand2, 0)"},
      {"D25", "ProblemOption := 25; InputDataCode := \"3\""},
      {"X1", "NotationFillX1(Operand1, Operand2, 1)"},
      {"Y2", "NotationFill(Operand1, Operand2, R(1, 2))"},
  };
  for (const auto& [code, steps] : cases) EXPECT_EQ(t.Describe(code), steps) << code;
  // A missing generator is reported here and not through Errors(), which was empty above.
  EXPECT_EQ(t.MissingGenerators(), (std::vector<std::string>{"NotationFillX2"}));
}

TEST_F(TableNotationTest, StepsRunOnTheRecord) {
  // The steps of a row run in order on the same record, so the later steps of S1 see the
  // ProblemType that its first step has just drawn.
  const TableRow rows[] = {
      {{"S1"},
       {{.set = ProblemType, .to = R(1, 2)},
        {.when = ProblemType, .is = 1, .set = QuestionKind, .to = 3, .orElse = 2},
        {.set = RealValue1, .to = ProblemType},
        {.set = ChoiceList, .toList = {5, ProblemType}},
        {.set = InputDataCode, .to = "2"}}},
      {{"S2"}, {{.call = "NotationBump", .args = {ValueOf(ProblemMax)}}, {.call = "NotationBump", .args = {ProblemLevel}}}},
      {{"S3"}, {{.call = "NotationFill", .args = {Operand1, Operand2, R(3, 4)}}}},
      {{"S4"},
       {{.set = ProblemData, .to = PickDistinct(9, 1, 5, true)},
        {.rule = SortDescending, .count = 5, .fields = {ProblemData}},
        {.set = ProblemSize, .toRandomItem = {4, 8}}}},
      {{"S5"}, {{.set = Operand1, .to = 12000}, {.set = Operand2, .to = 30}, {.set = ProblemOption, .to = 1},
                {.rule = DivideOutZeros, .fields = {Operand1, Operand2, ProblemOption}}}},
      {{"S6"}, {}},
  };
  ASSERT_TRUE(CheckRows(rows).Ok()) << CheckRows(rows).problem;
  const auto t = Table(rows);
  ASSERT_THAT(t.Errors(), IsEmpty());
  ProblemRecord r;
  // Repeated so that the draw can take both branches: ProblemType 1 must give QuestionKind 3, and
  // 2 must give 2. The list must also still have two items after many runs, so a store replaces it
  // and does not append.
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(t.Run("S1", r), ProblemTable::Outcome::Done);
    EXPECT_EQ(r.QuestionKind, r.ProblemType == 1 ? 3 : 2);
    EXPECT_EQ(r.RealValue1, r.ProblemType);
    EXPECT_EQ(r.ChoiceList, (std::vector<double>{5, static_cast<double>(r.ProblemType)}));
  }
  // This field lives in gTeacherData, not in the record handed to Run, so a step can change global
  // state too.
  EXPECT_EQ(gTeacherData.InputDataCode, "2");
  // Both fields start at 5 and go through the same generator, so the different results come from
  // ValueOf alone.
  r.ProblemMax = 5;
  r.ProblemLevel = 5;
  t.Run("S2", r);
  EXPECT_EQ(r.ProblemMax, 5);  // passed by value: the generator's change is not kept
  EXPECT_EQ(r.ProblemLevel, 6);
  // Starts the count at zero: NotationFill adds 1 per run, so 20 runs must end at 20.
  r.Operand2 = 0;
  for (int i = 0; i < 20; ++i) {
    t.Run("S3", r);
    EXPECT_TRUE(r.Operand1 == 103 || r.Operand1 == 104);
  }
  EXPECT_EQ(r.Operand2, 20);  // by reference: read and written
  for (int i = 0; i < 20; ++i) {
    t.Run("S4", r);
    const std::vector<double> list = r.ProblemData.List();
    ASSERT_EQ(list.size(), 5u);
    // The neighbour check that follows proves the items distinct only because the list is sorted,
    // which brings equal values together.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());  // distinct
    EXPECT_TRUE(r.ProblemSize == 4 || r.ProblemSize == 8);
  }
  // One zero is taken from both operands, since 30 has just one to give: 12000 and 30 become 1200
  // and 3.
  t.Run("S5", r);
  EXPECT_EQ(r.Operand1, 1200);
  EXPECT_EQ(r.Operand2, 3);
  // An empty step list is a valid entry. It runs as Done, unlike a sub-code that is not in the
  // table.
  EXPECT_EQ(t.Describe("S6"), "nothing");
  EXPECT_EQ(t.Run("S6", r), ProblemTable::Outcome::Done);
  // Lookup respects letter case: S3 exists, s3 does not.
  EXPECT_EQ(t.Run("s3", r), ProblemTable::Outcome::Unknown);
}

TEST_F(TableNotationTest, OptionRowsStoreTheirSlotsInOrder) {
  // The slots become ordinary steps in the order of their declaration. G2 is second in its series,
  // so K gives 2, and its last digit gives 2 as well.
  const OptionRow options[] = {
      {.codes = {Series("G1", "G3")}, .QuestionKind = K, .ProblemOption = R(4, 4), .UnitLevel = LastDigit, .k = {1, 2, 3}}};
  ASSERT_TRUE(CheckRows({}, options).Ok());
  const auto t = Table({}, options);
  ASSERT_THAT(t.Errors(), IsEmpty());
  EXPECT_EQ(t.Describe("G2"), "QuestionKind := 2; ProblemOption := R(4, 4); UnitLevel := 2");
}

// What the compiler refuses through the tables' assertions, checked here on rows of their own.
TEST_F(TableNotationTest, MalformedRowsAreRefused) {
  // Two sub-codes with three values: .k must have one item for each sub-code of the row.
  const TableRow wrongK[] = {{{"E1", "E2"}, {{.set = ProblemVariant, .to = K, .k = {1, 2, 3}}}}};
  const TableRow noK[] = {{{"E1"}, {{.call = "NotationFill", .args = {Operand1, Operand2, K}}}}};
  // E1a ends in a letter, so there is no last digit to read.
  const TableRow letterDigit[] = {{{"E1", "E1a"}, {{.set = ProblemVariant, .to = LastDigit}}}};
  const TableRow badSeries[] = {{{Series("E1", "D4")}, {}}};
  const TableRow backSeries[] = {{{Series("E4", "E1")}, {}}};
  const TableRow tooLarge[] = {{{"E1"}, {{.set = ProblemOption, .to = 70000}}}};
  // The upper bound of a draw is checked as if it were stored, even though many draws from 1 to
  // 40000 would fit.
  const TableRow drawTooLarge[] = {{{"E1"}, {{.set = ProblemOption, .to = R(1, 40000)}}}};
  const TableRow textIntoNumber[] = {{{"E1"}, {{.set = Result, .to = "5"}}}};
  const TableRow numberIntoText[] = {{{"E1"}, {{.set = UnitText, .to = 5}}}};
  const TableRow storeAndCall[] = {{{"E1"}, {{.set = Result, .to = 1, .call = "NotationBump", .args = {ProblemLevel}}}}};
  const TableRow callEachCount[] = {{{"E1", "E2"}, {{.callEach = {"NotationFill"}, .args = {Operand1, Operand2, 1}}}}};
  const TableRow listIntoNumber[] = {{{"E1"}, {{.set = Result, .toList = {1, 2}}}}};
  const TableRow orElseAlone[] = {{{"E1"}, {{.set = Result, .to = 1, .orElse = 2}}}};
  const TableRow crossedDraw[] = {{{"E1"}, {{.set = Result, .to = R(5, 1)}}}};
  // A step with no content is refused, while a row with no steps at all is accepted, as F1 below
  // shows.
  const TableRow emptyStep[] = {{{"E1"}, {{}}}};
  const OptionRow storesNothing[] = {{.codes = {"E1"}}};
  const std::pair<RowCheck, const char*> cases[] = {
      {CheckRows(wrongK), ".k without"},
      {CheckRows(noK), "K without"},
      {CheckRows(letterDigit), "LastDigit"},
      {CheckRows(badSeries), "series"},
      {CheckRows(backSeries), "series"},
      {CheckRows(tooLarge), "range"},
      {CheckRows(drawTooLarge), "range"},
      {CheckRows(textIntoNumber), "another kind"},
      {CheckRows(numberIntoText), "another kind"},
      {CheckRows(storeAndCall), "stores and calls"},
      {CheckRows(callEachCount), ".callEach"},
      {CheckRows(listIntoNumber), ".toList"},
      {CheckRows(orElseAlone), ".orElse without .when"},
      {CheckRows(crossedDraw), "above"},
      {CheckRows(emptyStep), "does nothing"},
      {CheckRows({}, storesNothing), "stores nothing"},
  };
  for (const auto& [check, why] : cases) {
    EXPECT_EQ(check.row, 0) << why;
    // A check that found nothing may leave problem null, and a null pointer must not reach the
    // string matcher, so an empty text stands in and the case fails normally.
    EXPECT_THAT(check.problem ? check.problem : "", HasSubstr(why)) << why;
  }
  // The row is counted: a bad option row comes after the step rows.
  const TableRow good[] = {{{"F1"}, {}}, {{"F2"}, {{.set = Result, .to = 1}}}};
  // The step rows are numbered 0 and 1, so the first option row is 2.
  EXPECT_EQ(CheckRows(good, storesNothing).row, 2);
}

// The generators' own parameter lists are known only when the table is built.
TEST_F(TableNotationTest, CallsThatDoNotFitTheGeneratorAreRefused) {
  // E1 passes the constant 3 where the generator takes a reference to write through, E2 passes too
  // few arguments, E3 a constant beyond int16_t, and E4 a text field.
  const TableRow rows[] = {
      {{"E1"}, {{.call = "NotationFill", .args = {Operand1, 3, 1}}}},
      {{"E2"}, {{.call = "NotationFill", .args = {Operand1}}}},
      {{"E3"}, {{.call = "NotationBump", .args = {70000}}}},
      {{"E4"}, {{.call = "NotationBump", .args = {UnitText}}}},
  };
  ASSERT_TRUE(CheckRows(rows).Ok());
  const auto t = Table(rows);
  const auto errors = t.Errors();
  // Errors come in row order. The size must be asserted first because the lines below index into
  // the list.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_THAT(errors[0], HasSubstr("argument 2"));
  EXPECT_THAT(errors[1], HasSubstr("takes 3 arguments"));
  EXPECT_THAT(errors[2], HasSubstr("argument 1"));
  EXPECT_THAT(errors[3], HasSubstr("argument 1"));
  ProblemRecord r;
  // A call that cannot be bound blocks its entry at run time just as a missing generator does.
  EXPECT_EQ(t.Run("E1", r), ProblemTable::Outcome::Unavailable);
}

TEST_F(TableNotationTest, TheFirstRowOfASubCodeDecides) {
  const TableRow rows[] = {{{"R1"}, {{.set = Result, .to = 1}}}, {{"R1"}, {{.set = Result, .to = 2}}}};
  const auto repeats = Table(rows);
  EXPECT_EQ(repeats.ConflictingRepeats().size(), 1u);
  // Slots count both rows, although they name one sub-code.
  EXPECT_EQ(repeats.SubCodeSlots(), 2u);
  ProblemRecord r;
  repeats.Run("R1", r);
  EXPECT_EQ(r.Result, 1);
}

TEST_F(TableNotationTest, MissingGeneratorMakesTheEntryUnavailable) {
  const TableRow rows[] = {{{"M1", "M2"}, {{.set = Result, .to = 5}, {.call = "NotYetWritten<code>", .args = {Result}}}}};
  const auto t = Table(rows);
  EXPECT_THAT(t.Errors(), IsEmpty());
  EXPECT_EQ(t.MissingGenerators(), (std::vector<std::string>{"NotYetWrittenM1", "NotYetWrittenM2"}));
  ProblemRecord r;
  EXPECT_EQ(t.Run("M1", r), ProblemTable::Outcome::Unavailable);
  // The store of 5 comes before the missing call, yet Result is still 0: an unavailable entry runs
  // none of its steps.
  EXPECT_EQ(r.Result, 0);
  EXPECT_THAT(t.UnavailableReasons("M2"), testing::ElementsAre("generator NotYetWrittenM2 is not available"));
}

}  // namespace
}  // namespace ard
