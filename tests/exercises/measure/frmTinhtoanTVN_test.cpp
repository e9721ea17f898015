// Shopping calculation: the sentence and question of every group, the places of the counted money,
// the screen played from its action code, the total and the money left, a hint before the first
// check taking its points, teacher data with a negative money left refused, goods drawn from the
// whole list, and every sub-code drawn many times giving an answer the box can hold.
#include "tests/exercises/measure/measure_support.h"

#include <set>

#include "exercises/measure/Shopping.h"
#include "exercises/measure/frmTinhtoanTVN.h"
#include "tests/support/Readability.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

using money::ShoppingGood;

// The first two arguments choose the wording and the persons. With the flag set, the question asks
// for the money left out of the last argument; in the (1, 3) wording it also changes the opening
// of the sentence.
TEST(Shopping, SentencesAndQuestions) {
  const std::vector<ShoppingGood> two{{"kẹo", 356}, {"bánh quy", 217}};
  auto text = money::ShoppingQuestion(1, 1, false, two, 999);
  EXPECT_EQ(text.sentence, "Mẹ vào cửa hàng mua 356 đồng kẹo, 217 đồng bánh quy.");
  EXPECT_EQ(text.question, "Hỏi mẹ mua hết bao nhiêu tiền?");
  // rfind with position 0 only matches at the start, so these two lines fix the opening words and
  // leave the list of goods open.
  EXPECT_EQ(money::ShoppingQuestion(1, 3, true, two, 999).sentence.rfind("Bố đưa em đi siêu thị mua ", 0), 0u);
  EXPECT_EQ(money::ShoppingQuestion(1, 3, false, two, 999).sentence.rfind("Bố vào siêu thị mua ", 0), 0u);
  EXPECT_EQ(money::ShoppingQuestion(2, 2, true, two, 5000).question,
            "Ba và mẹ mang theo 5000 đồng.  Hỏi sau khi mua ba và mẹ còn lại bao nhiêu tiền?");
  EXPECT_EQ(money::ShoppingQuestion(3, 2, true, two, 800).question,
            "Bà mang theo 800 đồng. Hỏi sau khi mua bà còn lại bao nhiêu tiền?");
  const std::vector<ShoppingGood> five{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
  EXPECT_EQ(money::ShoppingQuestion(3, 1, false, five, 0).sentence,
            "Mẹ đi chợ mua 1 đồng a, 2 đồng b, 3 đồng c, 4 đồng d,5 đồng e.");
  // Input without a wording gives empty text instead of failing: here a first argument of 4, and
  // below a list with a single good.
  EXPECT_EQ(money::ShoppingQuestion(4, 1, false, two, 0).question, "");
  EXPECT_EQ(money::ShoppingQuestion(2, 1, false, {{"a", 1}}, 0).sentence, "");
}

// There is one flag for each piece, and the place at an index belongs to the flag at that index.
// Places follow the kind of a piece more than its position: with two true flags and one false, the
// false one gets {4140, 2900} whether it comes second or third.
TEST(Shopping, CountedMoneyPlaces) {
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(money::CountingPlaces({false, true}), (P{{3000, 2130}, {5000, 2130}}));
  EXPECT_EQ(money::CountingPlaces({true, true, false}), (P{{5010, 1400}, {1620, 1400}, {4140, 2900}}));
  EXPECT_EQ(money::CountingPlaces({true, false, true}), (P{{1620, 1400}, {4140, 2900}, {5010, 1400}}));
  // With three true flags the single false one gets {2820, 1200} in both orders. With two of each,
  // the false ones share the second value 1200 and the true ones 2700.
  EXPECT_EQ(money::CountingPlaces({true, true, false, true}), (P{{2050, 2800}, {5410, 1200}, {2820, 1200}, {5410, 2800}}));
  EXPECT_EQ(money::CountingPlaces({true, true, true, false}), (P{{5410, 2800}, {5410, 1200}, {2050, 2800}, {2820, 1200}}));
  EXPECT_EQ(money::CountingPlaces({false, true, false, true}), (P{{2850, 1200}, {2000, 2700}, {6240, 1200}, {5050, 2700}}));
  // A single piece has no layout, so the result is empty and must not be indexed.
  EXPECT_TRUE(money::CountingPlaces({true}).empty());
}

// Includes the solution labels lblda 5 and 6, so a solution that runs into the story or a picture
// is caught as well. The pointers are valid only while s lives.
std::vector<const ui::Control*> BoardItems(const frmTinhtoanTVN& s) {
  std::vector<const ui::Control*> v{&s.lblcauhoi[0], &s.lblcauhoi[1], &s.txtda[0], &s.lblda[0], &s.lblda[5],
                                    &s.lblda[6]};
  for (const ui::Image& i : s.ImgMinhHoa) v.push_back(&i);
  for (const ui::Label& l : s.lblminhhoa) v.push_back(&l);
  return v;
}

// Sets up a shopping problem in gProblem. The first count entries of prices are the goods, and
// entry 5 is the money brought along, which matters when change is 1. ProblemOption is reset to 0
// here, so a caller that wants counted money must set it after this call.
void Shopping(int level, int group, int count, int change, std::vector<double> prices) {
  gProblem.ProblemType = static_cast<int16_t>(level);
  gProblem.PictureKind = static_cast<int16_t>(group);
  gProblem.QuestionKind = static_cast<int16_t>(count);
  gProblem.ProblemLevel = static_cast<int16_t>(change);
  gProblem.ProblemOption = 0;
  gProblem.ChoiceList = std::move(prices);
}

TEST_F(MeasureTest, ShoppingPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTinhtoanTVN>("TVN3202", [&](frmTinhtoanTVN& s) {
    const std::string answer = s.Expected();
    EXPECT_EQ(s.txtda[0].MaxLength(), static_cast<int>(answer.size()));
    EXPECT_FALSE(s.lblcauhoi[0].Caption().empty());
    // The letter is refused and the 7 is one digit too many, which leaves the answer alone in the
    // box.
    Type("x" + answer + "7");
    EXPECT_EQ(s.txtda[0].Text(), answer);
    Png(s, "tinhtoantvn_TVN3202");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, ShoppingTotalMoneyLeftHintAndTeacherData) {
  gSettings.ShowSolutionFlag = true;
  Play<frmTinhtoanTVN>("TVN2202", [&](frmTinhtoanTVN& s) {
    // 356 + 217 + 125 = 698. With change 0 the 999 plays no part in the answer.
    Give(s, [] { Shopping(1, 1, 3, 0, {356, 217, 125, 0, 0, 999}); });
    EXPECT_EQ(openedCode, "07");
    EXPECT_EQ(s.Expected(), "698");
    EXPECT_EQ(s.lblminhhoa[0].Caption(), "356 đ");
    // One too many, yet as long as 698, so the box takes it whole.
    Type("699");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblda[5].Visible());
    EXPECT_EQ(s.lblda[5].Caption(), "698");
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
    Png(s, "tinhtoantvn_wrong");
    // The same goods with change 1 ask for the money left: 999 - 698 = 301.
    Give(s, [] { Shopping(1, 1, 3, 1, {356, 217, 125, 0, 0, 999}); });
    EXPECT_EQ(s.Expected(), "301");
    EXPECT_NE(s.lblcauhoi[1].Caption().find("999 đồng"), std::string::npos);
    // The hint takes one point, 10 to 9, and the right check after it adds none.
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(s.txtda[0].Text(), "301");
    EXPECT_EQ(s.txtda[0].ForeColor(), 16576u);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 9) << "the hint showed the answer: its check does not score";
    // Money left below nothing: refused, the problem stays.
    Give(s, [] { Shopping(1, 1, 2, 1, {600, 500, 0, 0, 0, 1000}); });
    // 600 + 500 is 100 more than the 1000 brought along, so the answer is still that of the
    // problem before.
    EXPECT_EQ(s.Expected(), "301");
    // Counting after teacher data: the amounts in the order shown.
    Give(s, [] {
      // No prices are needed, since the amounts come from the MoneyValue fields. ProblemOption has
      // to follow this call, which clears it.
      Shopping(2, 1, 3, 0, {});
      gProblem.ProblemOption = 1;
      gProblem.MoneyValue2 = 100;
      gProblem.MoneyValue1 = 200;
      gProblem.MoneyValue4 = 500;
    });
    // 100 + 200 + 500 = 800. The 100 stands in MoneyValue2 but is shown first, which the picture
    // check below relies on.
    EXPECT_EQ(s.Expected(), "800");
    EXPECT_FALSE(s.lblcauhoi[1].Visible());
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
    EXPECT_NE(s.ImgMinhHoa[0].Picture()->Path().string().find("100t"), std::string::npos) << "100 is a note";
  });
}

TEST_F(MeasureTest, ShoppingEverySubCodeCanBeAnswered) {
  gFrame.LimitProblems = false;
  // Lives outside the lambda because it collects over all sub-codes and is checked after Play
  // returns.
  std::set<std::string> goodsSeen;
  Play<frmTinhtoanTVN>("TVN2202", [&](frmTinhtoanTVN& s) {
    for (const char* code : {"TVN2202", "TVN2202a", "TVN3202", "TVN3202a", "TVN3211", "TVN3211a", "TVNS5204",
                             "TVNS5204a"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        // Zero is allowed, as the money may be spent to the last đồng.
        EXPECT_GE(std::stoll(s.Expected()), 0);
        EXPECT_GT(s.txtda[0].MaxLength(), 0);
        EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
        // The story, the prices and the box read at the default window; the pad takes a finger.
        EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
        EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
        EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{});
        EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
        int shown = 0;
        for (const ui::Image& i : s.ImgMinhHoa) {
          if (!i.Visible()) continue;
          ++shown;
          EXPECT_TRUE(i.Picture());
          // Takes only goods pictures of one money range and one object group, leaving counted
          // money out, so the check at the end speaks about a single list.
          if (gProblem.ProblemOption == 0 && gProblem.MoneyRange == 1 && gProblem.ObjectGroup == 1)
            goodsSeen.insert(i.Picture()->Path().stem().string());
        }
        // Two pieces are the least a problem may show.
        EXPECT_GE(shown, 2);
        // Typed rather than filled in by the hint, which proves that the box accepts the whole
        // answer key by key.
        Type(s.Expected());
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("tinhtoantvn_") + code);
    }
  });
  // Rests on the 8 x 25 = 200 draws above, of which only those in the chosen range and group
  // count. Fewer rounds make it likelier that this good is missed by chance.
  EXPECT_TRUE(goodsSeen.count("keo")) << "the first good of the list is drawn too";
}

}  // namespace
}  // namespace ard::measuretest
