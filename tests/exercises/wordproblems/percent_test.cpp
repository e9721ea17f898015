// Percentage problems: the problem built bare or from a template record, the judge by value
// (factors in either order, signs as text), and the screen played from its action codes: scoring,
// marking with the solution, the hint, keys and pad, both layouts pictured, every sub-code drawn
// many times with B = A x P : 100, and the teacher's numbers.
#include "exercises/wordproblems/Percent.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/frmTQPercentRation.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/Readability.h"

namespace ard {
namespace {

using namespace screentest;
using namespace wordproblems;

// The numbers are A, B, the percentage as a whole number and its count of decimals: 35 with 1
// means 3,5. A null record gives the bare wording. Kind 1 asks for P, 2 for B and 3 for A.
TEST(PercentProblem, BareAndTemplateTexts) {
  const auto two = BuildPercentProblem(2, nullptr, {320, 48, 15, 0});
  ASSERT_TRUE(two);
  EXPECT_EQ(two->text, "Tính 15% của số 320?");
  EXPECT_EQ(two->sentence, "15% của số 320 là:");
  EXPECT_EQ(two->expected, (std::array<std::string, 7>{"15", "x", "320", ":", "100", "48", "48"}));
  EXPECT_EQ(two->line, "15 x 320 : 100 = 48");

  // 2,8 : 80 = 0,035 = 3,5%. Slot 3 is empty because this row has no second sign, and the slot is
  // kept so that the later ones have the same index in every kind.
  const auto one = BuildPercentProblem(1, nullptr, {80, 2.8, 35, 1});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->text, "Tính tỷ số phần trăm của hai số 2,8 và 80?");
  EXPECT_EQ(one->expected, (std::array<std::string, 7>{"2,8", ":", "80", "", "0,035", "3,5", "3,5"}));
  EXPECT_EQ(one->line, "2,8 : 80 = 0,035 = 3,5%");
  EXPECT_EQ(one->answer, "3,5%");
  EXPECT_EQ(one->unit1, "%");

  // The template text follows the motion records: "+" becomes a comma and the closing tab goes.
  // Unlike there, all three markers are filled, the asked A = 80 included, so the wording of a
  // record decides what the pupil sees.
  PercentRatio r;
  r.Content = "Trong <A> kg nước biển có <B> kg muối+ <P>.\t";
  r.Solution = "Số muối:";
  r.Unit = "kg";
  const auto three = BuildPercentProblem(3, &r, {80, 2.8, 35, 1});
  ASSERT_TRUE(three);
  EXPECT_EQ(three->text, "Trong 80 kg nước biển có 2,8 kg muối, 3,5.");
  // The inverse problem: 2,8 x 100 : 3,5 = 280 : 3,5 = 80.
  EXPECT_EQ(three->expected, (std::array<std::string, 7>{"2,8", "x", "100", ":", "3,5", "80", "80"}));
  EXPECT_EQ(three->unit0, "(kg)");
  EXPECT_EQ(three->line, "2,8 x 100 : 3,5 = 80");

  // A zero A or a zero percentage makes no problem. 49 is not 15% of 320, which is 48. With three
  // decimals 15 would mean 0,015%, and 320 would give 0,048 instead of 48.
  for (const PercentNumbers& n : {PercentNumbers{0, 0, 15, 0}, PercentNumbers{320, 48, 0, 0},
                                  PercentNumbers{320, 49, 15, 0}, PercentNumbers{320, 48, 15, 3}})
    EXPECT_FALSE(BuildPercentProblem(2, nullptr, n)) << n.A << " " << n.B << " " << n.pScaled;
}

// The pairs are 25% of 80 = 20, and 10 : 80 = 0,125 = 12,5%; one has factors that may change
// places, the other a division where they may not.
TEST(PercentProblem, JudgeByValue) {
  const PercentProblem two = *BuildPercentProblem(2, nullptr, {80, 20, 25, 0});
  const PercentProblem one = *BuildPercentProblem(1, nullptr, {80, 10, 125, 1});
  using Typed = std::array<std::string, 7>;
  using Right = std::array<bool, 7>;
  const bool T = true, F = false;
  struct Case {
    const PercentProblem* p;
    Typed typed;
    // True judges the whole row. False judges the answer in slot 6 alone and leaves the six others
    // unmarked, even when empty.
    bool withLine;
    Right right;
  };
  // Numbers count by value: "20,0", "0,1250" and "12.5" with a point all pass, but "020" and "2O"
  // with a letter are no numbers. Signs are compared as text. In 25 x 25 the first box uses up the
  // factor and the second is marked. 80 : 10 marks both operands, since a division has one order.
  const Case cases[] = {
      {&two, {"25", "x", "80", ":", "100", "20", "20"}, true, {T, T, T, T, T, T, T}},
      {&two, {"80", "x", "25", ":", "100", "20", "20,0"}, true, {T, T, T, T, T, T, T}},
      {&two, {"80", "x", "30", ":", "100", "20", "20"}, true, {T, T, F, T, T, T, T}},
      {&two, {"30", "x", "80", ":", "100", "20", "20"}, true, {F, T, T, T, T, T, T}},
      {&two, {"25", "x", "25", ":", "100", "20", "20"}, true, {T, T, F, T, T, T, T}},
      {&two, {"25", ":", "80", "x", "10", "020", "2O"}, true, {T, F, T, F, F, F, F}},
      {&two, {"", "", "", "", "", "", "20"}, false, {T, T, T, T, T, T, T}},
      {&one, {"10", ":", "80", "", "0,125", "12,5", "12,5"}, true, {T, T, T, T, T, T, T}},
      {&one, {"80", ":", "10", "", "0,1250", "12,50", "12"}, true, {F, T, F, T, T, T, F}},
      {&one, {"", "", "", "", "", "", "12,7"}, false, {T, T, T, T, T, T, F}},
      {&one, {"", "", "", "", "", "", "12.5"}, false, {T, T, T, T, T, T, T}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JudgePercent(*c.p, c.typed, c.withLine), c.right) << c.typed[0] << " " << c.typed[2] << " " << c.typed[6];
  // The hint looks at the factor already written: with 80 in the first box the second is offered
  // 25, and the other way round. With nothing written, the stored order applies.
  EXPECT_EQ(PercentHint(two, 2, "80", ""), "25");
  EXPECT_EQ(PercentHint(two, 0, "", "25"), "80");
  EXPECT_EQ(PercentHint(two, 0, "", ""), "25");
}

using measuretest::FirstOverlap;

// Screen tests of the percentage row: seven boxes, the last of which, txtso[6], is the answer in
// every layout.
class PercentTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(59, &RegisterStatisticsScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  // Boxes come in index order. In the answer-only layout the row is hidden, and Answer must not
  // type into what the pupil cannot reach.
  static std::vector<ui::TextBox*> ShownBoxes(frmTQPercentRation& s) {
    std::vector<ui::TextBox*> v;
    for (ui::TextBox& b : s.txtso)
      if (b.IsShown()) v.push_back(&b);
    return v;
  }
  void Answer(frmTQPercentRation& s) {
    // The tag of a box is its expected text, so this writes a complete right solution.
    for (ui::TextBox* b : ShownBoxes(s)) driver.Type(*b, b->Tag());
  }
  static std::vector<const ui::Control*> Items(frmTQPercentRation& s) {
    std::vector<const ui::Control*> v{&s.lblTitle, &s.LblDeB,    &s.Pic2,     &s.swfdayso, &s.LblGiai,
                                      &s.LblTraLoi, &s.LblBang2, &s.LblBang, &s.LblTomTat[5]};
    for (auto* a : {&s.Lblnhan, &s.LblPhepTinh})
      for (const ui::Label& l : *a) v.push_back(&l);
    for (const ui::TextBox& b : s.txtso) v.push_back(&b);
    return v;
  }
  // A problem as the teacher's dialog leaves it: 1 bare, 2 the kind's template record `record`.
  void GiveProblem(frmTQPercentRation& s, int source, int kind, bool answerOnly, PercentNumbers n, int record = 0) {
    Give(s, [=] {
      // The field numbers do not follow the order of the formula: A goes to RealValue2, B to
      // RealValue3 and the scaled percentage to RealValue1, with its decimals in ResultDecimals.
      // Swapping two of them would make numbers that are refused.
      gProblem.QuestionKind = static_cast<int16_t>(source);
      gProblem.ProblemType = static_cast<int16_t>(kind);
      gProblem.UnitLevel = answerOnly ? 1 : 0;
      gProblem.ProblemOption = static_cast<int16_t>(record);
      gProblem.RealValue2 = n.A;
      gProblem.RealValue3 = n.B;
      gProblem.RealValue1 = n.pScaled;
      gProblem.ResultDecimals = static_cast<int16_t>(n.places);
    });
  }
};

TEST_F(PercentTest, PlayedFromItsActionCodes) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  for (const char* code : {"TQ5101", "TQ5102", "TQ5103"}) {
    SCOPED_TRACE(code);
    // Cleared for each code so that the 5 below is the gain of the one right check; the wrong
    // checks that follow must leave it there.
    gScore.Score = 0;
    PlayCode<frmTQPercentRation>(code, [&](frmTQPercentRation& s) {
      ASSERT_TRUE(s.Problem());
      // The last character of the code is the kind: "TQ5103" gives 3.
      EXPECT_EQ(s.Problem()->kind, code[5] - '0');
      Answer(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      for (int problem = 0; problem < 3; ++problem) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        EXPECT_EQ(s.Problem()->kind, code[5] - '0');
        // Each round ends with a marked answer box, so from the second round on this also proves
        // that Continue clears the mark.
        for (ui::TextBox* b : ShownBoxes(s)) EXPECT_EQ(b->ForeColor(), 12648447u);
        // 8 replaces 7 when 7 happens to be the answer, so the check is wrong for any number
        // drawn.
        driver.Type(s.txtso[6], s.txtso[6].Tag() == "7" ? "8" : "7");
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(s.txtso[6].ForeColor(), 33023u);
        EXPECT_TRUE(s.LblPhepTinh[1].Visible()) << "the answer shown with the solution setting";
        EXPECT_EQ(gScore.Score, 5);
      }
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(PercentTest, KeysPadHintAndTheTeachersNumbers) {
  gSettings.ShowSolutionFlag = true;
  Play<frmTQPercentRation>("TQ5102", [&](frmTQPercentRation& s) {
    GiveProblem(s, 1, 2, false, {320, 48, 15, 0});
    EXPECT_EQ(openedMode, 19);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.LblDeB.Caption(), "Tính 15% của số 320?");
    EXPECT_EQ(s.txtso[0].MaxLength(), 4);
    EXPECT_EQ(s.txtso[0].Width(), 880);
    EXPECT_EQ(s.CurrentBox, 0);
    driver.Type(s.txtso[0], "15");
    // Keyboard signs are turned into the ones used in the lesson: "*" into "x", "/" into ":" and,
    // further down, the decimal point into a comma.
    driver.Type(s.txtso[1], "*");
    EXPECT_EQ(s.txtso[1].Text(), "x");
    driver.Type(s.txtso[2], "320");
    driver.Type(s.txtso[3], "/");
    EXPECT_EQ(s.txtso[3].Text(), ":");
    driver.Type(s.txtso[4], "100");
    driver.Type(s.txtso[5], "48.0");
    EXPECT_EQ(s.txtso[5].Text(), "48,0");
    driver.Click(s.txtso[6]);
    PadChars(s, "48");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    // The pad's keys take a finger and their labels read at the default window.
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    ScreenFixture::Png(s, "percent_typed");
    Press(s, kCheck);
    // The answer boxes hold 48,0 and 48; both pass because the judge compares values, not texts.
    EXPECT_TRUE(gScore.LastCheckRight) << "48,0 is 48";
    EXPECT_FALSE(s.swfdayso.Visible());
    Press(s, kReset);
    EXPECT_EQ(s.CurrentBox, 0);
    EXPECT_EQ(s.txtso[6].Text(), "");
    // Wrong factors on a new problem: the solution line shown, pictured.
    GiveProblem(s, 1, 2, false, {320, 48, 15, 0});
    // 320 is a right factor in either place, so box 0 passes and box 2 is left to be 15, which
    // makes the 30 wrong. The 49 in the answer box is a second mistake.
    const char* wrong[7] = {"320", "x", "30", ":", "100", "48", "49"};
    for (int i = 0; i < 7; ++i) driver.Type(s.txtso[i], wrong[i]);
    Press(s, kCheck);
    EXPECT_EQ(s.txtso[2].ForeColor(), 33023u);
    EXPECT_EQ(s.txtso[0].ForeColor(), 12648447u);
    EXPECT_TRUE(s.LblPhepTinh[0].Visible());
    // The solution is shown in its stored order, 15 first, whatever order the pupil began with.
    EXPECT_EQ(s.LblPhepTinh[0].Caption(), "15 x 320 : 100 = 48");
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    ScreenFixture::Png(s, "percent_wrong_line");
    // The hint walks the row, skipping the hidden box of kind 1; each press costs.
    GiveProblem(s, 1, 1, false, {80, 10, 125, 1});
    EXPECT_FALSE(s.txtso[3].Visible());
    gScore.Score = 10;
    driver.Click(s.txtso[2]);
    Press(s, kHint);
    EXPECT_EQ(s.txtso[2].Text(), "80");
    EXPECT_EQ(s.txtso[2].ForeColor(), 16777215u);
    // From box 2 the input goes straight to box 4, since box 3 is the hidden one; stopping there
    // would leave the pupil typing into nothing.
    EXPECT_EQ(s.CurrentBox, 4);
    EXPECT_EQ(gScore.Score, 9);
    driver.Click(s.txtso[6]);
    // The answer is right while four boxes of the row are still empty. The check as a whole fails,
    // yet the answer box itself must not be marked.
    PadChars(s, "12,5");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "the row is not finished";
    EXPECT_NE(s.txtso[6].ForeColor(), 33023u) << "12,5 by the pad is right";
    // Answer only: the arrows do nothing, the hint stays on the answer.
    GiveProblem(s, 1, 3, true, {80, 2.8, 35, 1});
    EXPECT_FALSE(s.Pic2.Visible());
    EXPECT_EQ(s.txtso[6].Top(), 3830);
    // With one box on show the input starts at 6, and neither the up arrow nor the hint may carry
    // it to a hidden box.
    EXPECT_EQ(s.CurrentBox, 6);
    driver.Click(s.txtso[6]);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 6);
    Press(s, kHint);
    // Kind 3 asks for A, so the hint writes 80 and not the 2,8 or 3,5 of the statement.
    EXPECT_EQ(s.txtso[6].Text(), "80");
    EXPECT_EQ(s.CurrentBox, 6);
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    ScreenFixture::Png(s, "percent_answer");
    // Numbers that are no problem: refused, the problem stays.
    GiveProblem(s, 1, 2, false, {320, 47, 15, 0});
    // 15% of 320 is 48, not 47. Kind 3 is still the problem given before, which proves that the
    // refused kind 2 did not replace it.
    EXPECT_EQ(s.Problem()->kind, 3);
    // A template record chosen by the teacher.
    GiveProblem(s, 2, 1, false, {80, 2.8, 35, 1});
    // Source 2 takes record 0 of kind 1. The figures are still the teacher's, so the 2,8 has to
    // turn up in the record's wording.
    ASSERT_TRUE(s.Problem());
    EXPECT_FALSE(s.Problem()->bare);
    EXPECT_NE(s.LblDeB.Caption().find("2,8"), std::string::npos);
  });
}

TEST_F(PercentTest, EverySubCodeGivesAnAnswerableProblem) {
  gFrame.LimitProblems = false;
  Play<frmTQPercentRation>("TQ5101", [&](frmTQPercentRation& s) {
    // First index bare or word problem, second full row or answer alone. The array is declared
    // outside the loop over the codes, so each combination is pictured once in the whole test and
    // named after the code that showed it first.
    bool pictured[2][2] = {{false, false}, {false, false}};
    for (const char* code : {"TQ5101", "TQ5102", "TQ5103"}) {
      // The open screen is kept and the next Continue draws from the new code.
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Problem());
        const PercentProblem& p = *s.Problem();
        // The expected texts carry a decimal comma, which must become a point before Val reads
        // them.
        const auto value = [&](int i) { return text::Val(text::Replace(p.expected[static_cast<size_t>(i)], ",", ".")); };
        // B = A x P : 100 in what the boxes expect.
        const double A = p.kind == 1 ? value(2) : p.kind == 2 ? value(2) : value(5);
        // The slots differ by kind: B : A gives P in slot 5, P x A : 100 gives B in slot 5, and B
        // x 100 : P gives A in slot 5. The asked number is thus the one read from slot 5.
        const double B = p.kind == 1 ? value(0) : p.kind == 2 ? value(5) : value(0);
        const double P = p.kind == 1 ? value(5) : p.kind == 2 ? value(0) : value(4);
        EXPECT_GT(A, 0);
        // Both sides are kept free of division, 48 x 100 = 320 x 15, and the tolerance grows with
        // the product so that large numbers are not failed for rounding.
        EXPECT_NEAR(B * 100, A * P, 1e-6 * A * P);
        EXPECT_EQ(p.text.find('<'), std::string::npos) << p.text;
        // A box shorter than its expected text could not be answered. The length is counted in
        // characters, as the pupil types them.
        for (ui::TextBox* b : ShownBoxes(s)) EXPECT_GE(b->MaxLength(), ui::CharCount(b->Tag())) << b->Tag();
        EXPECT_EQ(FirstOverlap(Items(s)), "");
        // A reference, so setting it below records the picture in the array itself.
        bool& done = pictured[p.bare ? 0 : 1][s.AnswerOnly() ? 1 : 0];
        if (!done) {
          done = true;
          ScreenFixture::Png(s, std::string("percent_") + code + (p.bare ? "_bare" : "_word") +
                                    (s.AnswerOnly() ? "_answer" : "_line"));
        }
      }
    }
    // The draws must have produced a bare row, a word problem with its row and a word problem
    // asking the answer alone. The fourth combination is not required.
    EXPECT_TRUE(pictured[0][0] && pictured[1][0] && pictured[1][1]);
  });
}

}  // namespace
}  // namespace ard
