// The story builders over every record of the template files they read, drawn with many seeds:
// the numbers the story shows and its expected answers agree (recomputed here from the numbers),
// no placeholder is left, and a subtracted second step never goes below zero. Then the rules of
// the operand pairs and the object groups, as tables.
#include <gtest/gtest.h>

#include "exercises/wordproblems/WordStories.h"
#include "platform/files/Paths.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/StoryNumbers.h"
#include "problems/wordproblems/WordProblems.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard::wordtest {
namespace {

using namespace wordproblems;

// The app path is set before a test body runs because the template files are opened below it, and
// reseeding gives each test the same draws whatever ran before. The StoryRules tests build their
// templates in memory and need no such set-up.
class Stories : public ::testing::Test {
 protected:
  void SetUp() override {
    files::SetAppPath(ARDELUNE_APP_DIR);
    SeedRandom(35);
  }
};

// Placeholders are written between angle brackets, and a plus sign in a template is a mark too:
// "<Ob>+ <p>" comes out as "quả cam, 4". Equations must not be passed in, because an addition
// rightly contains a plus sign.
void ExpectNoPlaceholder(const std::string& text) {
  EXPECT_EQ(text.find('<'), std::string::npos) << text;
  EXPECT_EQ(text.find('>'), std::string::npos) << text;
  EXPECT_EQ(text.find('+'), std::string::npos) << text;
}

TEST_F(Stories, EveryPictureTemplateWithEveryGroupTellsItsNumbers) {
  // Here 0 adds and 1 subtracts. The generators count the same operations from 1, hence the op + 1
  // in their calls.
  for (int16_t op : {int16_t{0}, int16_t{1}})
    for (int group = 1; group <= 4; ++group) {
      const RecordList<Datastructure1> templates = PictureTemplates(op, GroupMask(group));
      ASSERT_FALSE(templates.empty()) << "operation " << op << " group " << group;
      for (int16_t kind : ObjectKinds(group)) {
        ASSERT_FALSE(ObjectRecordsOf(kind, static_cast<int16_t>(group)).empty()) << "object kind " << kind;
      }
      for (const auto& t : templates)
        for (int round = 0; round < 6; ++round) {
          // Odd rounds draw with RandomAddSubWithin20 and even rounds with its NoCarry form, so
          // each template meets both three times.
          int32_t x = 0, y = 0;
          (round % 2 ? RandomAddSubWithin20 : RandomAddSubWithin20NoCarry)(static_cast<int16_t>(op + 1), x, y);
          const PictureStory s = TellPictureStory(*t, "con gà", op, x, y);
          SCOPED_TRACE(s.text);
          ExpectNoPlaceholder(s.text + s.question + s.solution);
          const std::vector<int64_t> shown = NumbersIn(s.text);
          // When x equals y, one shown number would satisfy both Contains checks; the size check
          // still asks for two numbers in the text.
          ASSERT_GE(shown.size(), 2u);
          EXPECT_TRUE(Contains(shown, x) && Contains(shown, y));
          EXPECT_EQ(s.result, op == 0 ? x + y : x - y);
          EXPECT_GE(s.result, 0);
          // The two counts make up the larger quantity of the story. For 9 + 4 they add up to the
          // result 13; for 9 - 4 they add up to 9, the number subtracted from, and not to the
          // result 5.
          EXPECT_EQ(s.firstCount + s.secondCount, op == 0 ? s.result : x);
          EXPECT_EQ(s.equation, std::to_string(x) + (op == 0 ? " + " : " - ") + std::to_string(y) + " = " +
                                    std::to_string(s.result));
        }
    }
}

TEST_F(Stories, EveryOneStepTemplateOverItsGeneratorsGivesAnAnswerThatFits) {
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kOneStep), 1);
  const RecordList<Datastructure1> all = source.Search3(-1, 3);
  ASSERT_GE(all.size(), 8u);
  for (const auto& t : all) {
    // One-step templates number their operation from 0: add, subtract, multiply, divide. Sums and
    // differences take y as second operand, products and quotients take p.
    const int16_t op = t->vtype;
    for (int round = 0; round < 8; ++round) {
      // The operands start at zero in each round, so an operand that the chosen generator does not
      // set stays zero and the skips below can recognise it.
      int32_t x = 0, y = 0;
      int16_t p = 0;
      // The generators of the variants that take this template.
      switch (round % 4) {
        case 0: RandomTQType1_General3(static_cast<int16_t>(op + 1), t->datatype, x, y); break;
        case 1: RandomTQType1_General5(static_cast<int16_t>(op + 1), t->datatype, x, y); break;
        case 2: RandomTQType1_General6(static_cast<int16_t>(op + 1), t->datatype, x, p); break;
        default: RandomTQType1_General7(static_cast<int16_t>(op + 1), t->datatype, x, y, p); break;
      }
      if (op >= 2 && p == 0) continue;   // an addition generator for a product
      // This also drops a sum or difference whose drawn second operand is zero.
      if (op < 2 && y == 0) continue;
      // Category "0000" takes no object word; the others get a sample word to put in place of
      // <Ob>.
      const std::optional<std::string_view> word =
          t->Cate == "0000" ? std::nullopt : std::optional<std::string_view>("quả táo");
      const OneStepStory s = TellOneStepStory(*t, word, op, x, y, p);
      SCOPED_TRACE(s.text);
      ExpectNoPlaceholder(s.text + s.question + s.solution);
      const int64_t second = op >= 2 ? p : y;
      const std::vector<int64_t> shown = NumbersIn(s.text);
      EXPECT_TRUE(Contains(shown, x) && Contains(shown, second));
      // Integer division hides a remainder: 17 and 5 would give 3 here and could still match the
      // story. The remainder check below is what rejects such a pair.
      const int64_t expected = op == 0 ? x + second : op == 1 ? x - second : op == 2 ? x * second : x / second;
      EXPECT_EQ(s.result, expected);
      EXPECT_GE(s.result, 0);
      if (op == 3) {
        EXPECT_EQ(x % second, 0);
      }
      // Every number fits a box of four characters: the screen widens its boxes to four for
      // templates of size 3 and to the longest number beyond.
      for (int64_t n : {static_cast<int64_t>(x), second, expected}) EXPECT_LE(std::to_string(n).size(), 4u);
      if (t->datatype < 3) {
        for (int64_t n : {static_cast<int64_t>(x), second, expected}) EXPECT_LE(n, 999);
      }
      EXPECT_EQ(s.oneLineSummary, t->SLine2.empty());
      // With an object word the answer must have a unit; without one, the unit is empty exactly
      // when the template's Unit1 is.
      EXPECT_EQ(s.answerUnit.empty(), word ? false : t->Unit1.empty());
    }
  }
}

TEST_F(Stories, EveryTwoStepTemplateStaysWholeAndNeverNegative) {
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kTwoStep), 2);
  const RecordList<Datastructure1> all = source.Search3(-1, 3);
  ASSERT_GE(all.size(), 8u);
  // Each first operation must have templates under both size limits, otherwise a draw for that
  // pair would have nothing to choose from.
  for (int16_t op = 1; op <= 4; ++op)
    for (int16_t limit : {int16_t{2}, int16_t{3}}) EXPECT_FALSE(TwoStepTemplates(op, limit).empty()) << op << " up to " << limit;
  for (const auto& t : all)
    for (int round = 0; round < 10; ++round) {
      // x and d are the operands of the first step and y is its result, so only x and d are
      // required in the text. vtype runs from 1 to 4 here, not from 0 as in the one-step
      // templates.
      int32_t x = 0, y = 0;
      int16_t d = 0;
      // Even rounds pass the template's own size. The other two generators, one for sums and
      // differences and one for products and quotients, are given a size of at most 2.
      if (round % 2 == 0) RandomTQType1_General2_3(t->vtype, t->datatype, x, y, d);
      else if (t->vtype <= 2) RandomTQType1_General2_1(t->vtype, std::min<int16_t>(t->datatype, 2), x, y, d);
      else RandomTQType1_General2_2(t->vtype, std::min<int16_t>(t->datatype, 2), x, y, d);
      const TwoStepStory s = TellTwoStepStory(*t, t->vType2, x, y, d);
      SCOPED_TRACE(s.text);
      ExpectNoPlaceholder(s.text + s.solution1);
      const std::vector<int64_t> shown = NumbersIn(s.text);
      EXPECT_TRUE(Contains(shown, x) && Contains(shown, d));
      const int64_t y2 = t->vtype == 1 ? x + d : t->vtype == 2 ? x - d : t->vtype == 3 ? int64_t{x} * d : x / d;
      // This checks the generator, not the story: y must already be the first step's result when
      // it is handed over. The product is widened to 64 bits before it is compared.
      EXPECT_EQ(y, y2);
      if (t->vtype == 4) {
        EXPECT_EQ(x % d, 0);
      }
      EXPECT_GE(s.result, 0);
      // A vType2 of 1 adds y to x; otherwise the distance between them is expected, whichever is
      // larger.
      EXPECT_EQ(s.result, t->vType2 == 1 ? int64_t{x} + y : std::abs(int64_t{x} - y));
      EXPECT_LE(std::to_string(s.result).size(), 4u);
      EXPECT_LE(std::to_string(x).size(), 4u);
    }
}

TEST(StoryRules, SecondStepSubtractsTheSmallerFromTheLarger) {
  Datastructure1 t;
  t.Content = "<X> và <Y>+ <D>";
  t.vtype = 3;
  // X = 4, D = 3, Y = 12: a subtracted second step reads 12 - 4 = 8, never 4 - 12.
  const TwoStepStory s = TellTwoStepStory(t, 2, 4, 12, 3);
  EXPECT_EQ(s.result, 8);
  EXPECT_EQ(s.secondEquation, "12 - 4 = 8");
  EXPECT_EQ(s.firstEquation, "4 x 3 = 12");
  EXPECT_EQ(s.text, "4 và 12, 3");
  t.vtype = 4;
  const TwoStepStory d = TellTwoStepStory(t, 2, 30, 10, 3);
  EXPECT_EQ(d.secondEquation, "30 - 10 = 20");
  // The template still divides and 12 : 5 is not 17, yet 12 + 17 = 29 is expected: the result
  // comes from the x and y passed in, not from a first step worked out again.
  EXPECT_EQ(TellTwoStepStory(t, 1, 12, 17, 5).result, 29);
}

TEST(StoryRules, OneStepUnitsAndObjectWords) {
  Datastructure1 t;
  t.Content = "Có <X> <Ob>+ <p> đĩa";
  t.Sline = "Tất cả: ... <Ob>?";
  t.Solution = "Số <Ob> trong <p> đĩa là:";
  t.SLine1 = "Mỗi đĩa:";
  t.SLine2 = "Số đĩa:";
  // A product reads its second operand from p, so y is passed as 0 and must not appear.
  const OneStepStory m = TellOneStepStory(t, std::string_view("quả cam"), 2, 6, 0, 4);
  EXPECT_EQ(m.text, "Có 6 quả cam, 4 đĩa");
  EXPECT_EQ(m.equation, "6 x 4 = 24");
  EXPECT_EQ(m.solution, "Số quả cam trong 4 đĩa là:");
  EXPECT_EQ(m.unit1, "quả cam");
  EXPECT_EQ(m.unit2, "") << "the second row of a product counts plates";
  EXPECT_EQ(TellOneStepStory(t, std::nullopt, 3, 20, 0, 4).equation, "20 : 4 = 5");
  t.Unit1 = "lít";
  const OneStepStory u = TellOneStepStory(t, std::nullopt, 0, 8, 5, 0);
  EXPECT_EQ(u.unit1, "lít");
  EXPECT_EQ(u.unit2, "") << "Unit2 empty: the second row has no unit";
  EXPECT_EQ(u.answerUnit, "lít");
  t.Unit2 = "lít";
  EXPECT_EQ(TellOneStepStory(t, std::nullopt, 0, 8, 5, 0).unit2, "lít");
  EXPECT_EQ(TellOneStepStory(t, std::nullopt, 3, 8, 0, 0).result, 0) << "no division by zero";
}

TEST(StoryRules, OperandPairs) {
  // A missing value stands for a box without a number. With `either` set, the two numbers may
  // stand in swapped order.
  struct Case {
    std::optional<int64_t> a, b;
    bool either, firstWrong, secondWrong;
  };
  // Against (p, q) = (8, 5).
  const Case cases[] = {
      {8, 5, false, false, false}, {5, 8, false, true, true},  {5, 8, true, false, false},
      {8, 8, true, false, true},   {7, 5, true, true, false},  {7, 9, true, true, true},
      {std::nullopt, 8, true, true, false}, {8, std::nullopt, false, false, true},
  };
  // With `either` set, 8 and 8 leave the second wrong, because one 8 uses up the only 8 of the
  // pair. A missing first and an 8 mark only the first, since the 8 counts in the swapped place.
  for (const Case& c : cases) {
    const PairMarks m = MarkPair(c.a, c.b, 8, 5, c.either);
    EXPECT_EQ(m.first, c.firstWrong) << c.a.value_or(-1) << " " << c.b.value_or(-1) << " " << c.either;
    EXPECT_EQ(m.second, c.secondWrong) << c.a.value_or(-1) << " " << c.b.value_or(-1) << " " << c.either;
  }
  // Holds compares the written form, so "05" does not hold 5, while DigitValue reads its value as
  // 5 and gives nothing for text with a letter in it.
  EXPECT_TRUE(Holds("0", 0));
  EXPECT_FALSE(Holds("05", 5));
  EXPECT_EQ(DigitValue("05"), 5);
  EXPECT_EQ(DigitValue("5a"), std::nullopt);
}

TEST(StoryRules, GroupsOfTheMasks) {
  SeedRandom(3);
  struct Case {
    const char* mask;
    int low, high;
  };
  // A mask is read from its right end: "0010" allows group 2 and "1000" group 4. "0000" gives 0,
  // and "0101" gives the fallback 7 passed to GroupOfMask. Where low equals high, the group is
  // fixed.
  const Case cases[] = {{"1111", 1, 4}, {"0111", 1, 3}, {"0011", 1, 2}, {"0110", 2, 3}, {"0001", 1, 1},
                        {"0010", 2, 2}, {"0100", 3, 3}, {"1000", 4, 4}, {"0000", 0, 0}, {"0101", 7, 7}};
  // The thirty draws check the bounds only; they do not prove that each group in the range turns
  // up.
  for (const Case& c : cases)
    for (int i = 0; i < 30; ++i) {
      const int g = GroupOfMask(c.mask, 7);
      EXPECT_GE(g, c.low) << c.mask;
      EXPECT_LE(g, c.high) << c.mask;
    }
  EXPECT_EQ(ObjectKinds(4).size(), 11u);
  EXPECT_EQ(ObjectKinds(4, true).size(), 10u);
  EXPECT_TRUE(ObjectKinds(5).empty());
}

}  // namespace
}  // namespace ard::wordtest
