// The row notation of the problem tables, on small tables of its own: what a row compiles to, and
// the mistakes in a row that are refused when the table is built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "problems/GeneratorRegistry.h"
#include "problems/ProblemTable.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

void NotationFill(int32_t& a, int32_t& b, int16_t level) {
  a = 100 + level;
  b += 1;
}
void NotationBump(int16_t& value) { value += 1; }

class TableNotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGenerator("NotationFill", &NotationFill);
    RegisterGenerator("NotationBump", &NotationBump);
    SeedRandom(5);
  }
  static ProblemTable Table(std::vector<TableRow> rows, std::vector<OptionRow> options = {}) {
    return ProblemTable(rows, options, ProblemTable::ArgumentSets::Generators);
  }
};

TEST_F(TableNotationTest, SeriesExpandOverTheirLastNumberOrLetter) {
  const auto t = Table({{R"("P21098"..."P21101", "4109a"..."4109c", "X1")", "`Operation` := 1"}});
  EXPECT_EQ(t.SubCodes(),
            (std::vector<std::string>{"P21098", "P21099", "P21100", "P21101", "4109a", "4109b", "4109c", "X1"}));
}

TEST_F(TableNotationTest, PerSubCodeValues) {
  const auto t = Table({
      {R"("A1", "A2", "A3")", "`ProblemVariant` := 4, 5, 6 respectively; `UnitLevel` := 2 for \"A2\", else 9"},
      {R"("B1"..."B3")", "`NotationFill`(`Operand1`, `Operand2`, k), k = 3 for \"B1\" down to 1 for \"B3\""},
      {R"("C7", "C10")", "`NotationFill`(`Operand1`, `Operand2`, k); k = 0 for \"C10\", else the last digit"},
      {R"("D25")", "`ProblemOption` := the last two digits (1 to 30); `ProblemSize` := 10 × the last digit"},
      {R"("A1")", "`ProblemVariant` := 4; `UnitLevel` := 9"},  // a repeat with the same steps
  });
  EXPECT_THAT(t.Errors(), IsEmpty());
  EXPECT_THAT(t.ConflictingRepeats(), IsEmpty());
  EXPECT_EQ(t.Describe("A2"), "ProblemVariant := 5; UnitLevel := 2");
  EXPECT_EQ(t.Describe("A3"), "ProblemVariant := 6; UnitLevel := 9");
  EXPECT_EQ(t.Describe("B1"), "NotationFill(Operand1, Operand2, 3)");
  EXPECT_EQ(t.Describe("B3"), "NotationFill(Operand1, Operand2, 1)");
  EXPECT_EQ(t.Describe("C7"), "NotationFill(Operand1, Operand2, 7)");
  EXPECT_EQ(t.Describe("C10"), "NotationFill(Operand1, Operand2, 0)");
  EXPECT_EQ(t.Describe("D25"), "ProblemOption := 25; ProblemSize := 50");
}

TEST_F(TableNotationTest, StepsRunOnTheRecord) {
  const auto t = Table({
      {R"("S1")",
       "`ProblemType` := R(1, 2); then `QuestionKind` := 3 when `ProblemType` = 1, else 2; `RealValue1` := "
       "`ProblemType`; `ChoiceList` := [5, `ProblemType`]; `InputDataCode` := \"2\""},
      {R"("S2")", "`NotationBump`(value of `ProblemMax`); `NotationBump`(`ProblemLevel`)"},
      {R"("S3")", "`NotationFill`(`Operand1`, `Operand2`, R(3, 4))"},
  });
  ASSERT_THAT(t.Errors(), IsEmpty());
  ProblemRecord r;
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(t.Run("S1", r), ProblemTable::Outcome::Done);
    EXPECT_EQ(r.QuestionKind, r.ProblemType == 1 ? 3 : 2);
    EXPECT_EQ(r.RealValue1, r.ProblemType);
    EXPECT_EQ(r.ChoiceList, (std::vector<double>{5, static_cast<double>(r.ProblemType)}));
  }
  EXPECT_EQ(gTeacherData.InputDataCode, "2");
  r.ProblemMax = 5;
  r.ProblemLevel = 5;
  t.Run("S2", r);
  EXPECT_EQ(r.ProblemMax, 5);  // passed by value: the generator's change is not kept
  EXPECT_EQ(r.ProblemLevel, 6);
  r.Operand2 = 0;
  for (int i = 0; i < 20; ++i) {
    t.Run("S3", r);
    EXPECT_TRUE(r.Operand1 == 103 || r.Operand1 == 104);
  }
  EXPECT_EQ(r.Operand2, 20);  // by reference: read and written
  EXPECT_EQ(t.Run("s3", r), ProblemTable::Outcome::Unknown);
}

TEST_F(TableNotationTest, OptionRowsStoreTheirCells) {
  const auto t =
      Table({}, {{R"("G1"..."G3")", "–", "1 to 3 in this order", "–", "R(4, 4)", "–", "7, 8, 9 respectively"}});
  ASSERT_THAT(t.Errors(), IsEmpty());
  EXPECT_EQ(t.Describe("G2"), "QuestionKind := 2; ProblemOption := R(4, 4); UnitLevel := 8");
}

TEST_F(TableNotationTest, MistakesAreRefused) {
  const std::pair<TableRow, const char*> cases[] = {
      {{R"("E1", "E2")", "`ProblemVariant` := 1, 2, 3 respectively"}, "respectively"},
      {{R"("E17")", "`NotationFill`(`Operand1`, `Operand2`, k), k the last digit (2 to 5)"}, "outside"},
      {{R"("E1")", "`NoSuchField` := 1"}, "no field"},
      {{R"("E1")", "`NotationFill`(`Operand1`, 3, 1)"}, "argument 2"},
      {{R"("E1")", "`NotationFill`(`Operand1`)"}, "takes 3 arguments"},
      {{R"("E1")", "`NotationBump`(70000)"}, "argument 1"},
      {{R"("E1")", "`UnitText` := 5"}, "cannot store"},
      {{R"("E1")", "`Result` := 2 for \"E9\""}, "does not list"},
      {{R"("E1")", "`Result` :== 2"}, "bad"},
      {{R"("E1"..."D4")", "nothing"}, "series"},
  };
  for (const auto& [row, why] : cases) {
    const auto t = Table({row});
    ASSERT_EQ(t.Errors().size(), t.SubCodeSlots() ? t.SubCodeSlots() : 1u) << row.action;
    EXPECT_THAT(t.Errors().front(), HasSubstr(why)) << row.action;
  }
  const auto repeats = Table({{R"("R1")", "`Result` := 1"}, {R"("R1")", "`Result` := 2"}});
  EXPECT_EQ(repeats.ConflictingRepeats().size(), 1u);
  ProblemRecord r;
  repeats.Run("R1", r);
  EXPECT_EQ(r.Result, 1);  // the first entry wins
}

TEST_F(TableNotationTest, MissingGeneratorMakesTheEntryUnavailable) {
  const auto t = Table({{R"("M1", "M2")", "`Result` := 5; `NotYetWritten<code>`(`Result`)"}});
  EXPECT_THAT(t.Errors(), IsEmpty());
  EXPECT_EQ(t.MissingGenerators(), (std::vector<std::string>{"NotYetWrittenM1", "NotYetWrittenM2"}));
  ProblemRecord r;
  EXPECT_EQ(t.Run("M1", r), ProblemTable::Outcome::Unavailable);
  EXPECT_EQ(r.Result, 0);
  EXPECT_THAT(t.UnavailableReasons("M2"), testing::ElementsAre("generator NotYetWrittenM2 is not available"));
}

}  // namespace
}  // namespace ard
