// The time-unit conversion: its expected numbers and unit names for both shapes and directions,
// the screen played from its action code, two boxes with the full-box hand-over and the grey
// marks of a wrong check, hints box by box, teacher data the pupil could not answer kept off the
// screen, and both sub-codes drawn many times giving answerable problems.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/TimeConversion.h"
#include "exercises/measure/frmChangeTimeUnit.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

void Time(int unit, int shape, int direction, int amount, int minor = 0) {
  gProblem.UnitLevel = static_cast<int16_t>(unit);
  gProblem.QuestionKind = static_cast<int16_t>(shape);
  gProblem.ProblemType = static_cast<int16_t>(direction);
  gProblem.Amount1Major = amount;
  gProblem.Amount1Minor = minor;
}

TEST(TimeConversion, ExpectedNumbersAndUnitNames) {
  struct Case {
    int unit, shape, direction, amount, minor;
    const char* solution;
    bool answerable;
  };
  const Case cases[] = {
      {2, 1, 1, 5, 0, "5 giờ  = 300 phút", true},
      {2, 2, 1, 3, 20, "3 giờ 20 phút  = 200 phút", true},
      {2, 1, 0, 180, 0, "180 phút  = 3 giờ", true},
      {2, 2, 0, 200, 0, "200 phút  = 3 giờ 20 phút", true},
      {7, 1, 1, 5, 0, "5 thế kỷ  = 500 năm", true},
      {6, 1, 0, 36, 0, "36 tháng  = 3 năm", true},
      // Towards the larger unit an amount below the factor would expect 0 hours.
      {2, 2, 0, 45, 0, "45 phút  = 0 giờ 45 phút", false},
      {2, 1, 0, 100, 0, "100 phút  = 1 giờ", false},  // not a whole number of hours
      {5, 1, 1, 3, 0, "3 tháng  = 0 tuần", false},    // no weeks in a month
  };
  for (const Case& c : cases) {
    Time(c.unit, c.shape, c.direction, c.amount, c.minor);
    const auto t = measure::TimeConversionFromRecord();
    EXPECT_EQ(t.SolutionLine(), c.solution);
    EXPECT_EQ(t.Answerable(), c.answerable) << c.solution;
  }
}

TEST_F(MeasureTest, TimeConversionPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmChangeTimeUnit>("T4103a", [&](frmChangeTimeUnit& s) {
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_FALSE(s.Txtketqua2.Visible());
    const std::string answer = std::to_string(s.Conversion().expected1);
    EXPECT_EQ(s.txtKetQua1.MaxLength(), static_cast<int>(answer.size()));
    Type("x" + answer + "9");
    EXPECT_EQ(s.txtKetQua1.Text(), answer) << "digits only, no more than the answer has";
    Png(s, "changetime_T4103a");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

// The two boxes key by key: a digit goes in at the end of the text wherever the caret stands,
// Backspace where it stands; a digit for a full box 1 is lost and the input goes to the start of
// box 2; a full box 2 keeps it.
TEST_F(MeasureTest, TimeConversionBoxesTypeAtTheEndAndHandOn) {
  Play<frmChangeTimeUnit>("T4103b", [&](frmChangeTimeUnit& s) {
    Give(s, [] { Time(2, 2, 0, 200); });  // 200 phút = ? giờ ? phút: boxes of 1 and 2 digits
    ui::TextBox &first = s.txtKetQua1, &second = s.Txtketqua2;
    ASSERT_TRUE(second.Visible());
    second.SetFocus();
    Type("a2");
    second.SetSelStart(0);
    Type("0");
    EXPECT_EQ(second.Text(), "20") << "a digit goes in at the end";
    second.SetSelStart(1);
    Type("\b");
    EXPECT_EQ(second.Text(), "0") << "Backspace takes off the digit before the caret";
    Type("59");
    EXPECT_EQ(second.Text(), "05");
    EXPECT_TRUE(second.HasFocus()) << "a full last box keeps the input";
    first.SetFocus();
    Type("37");
    EXPECT_EQ(first.Text(), "3");
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(second.SelStart(), 0) << "the hand-over puts the caret at the start";
    EXPECT_EQ(second.Text(), "05");
  });
}

TEST_F(MeasureTest, TimeConversionTwoBoxesWrongHintsAndTeacherData) {
  gSettings.ShowSolutionFlag = true;
  Play<frmChangeTimeUnit>("T4103b", [&](frmChangeTimeUnit& s) {
    Give(s, [] { Time(2, 2, 0, 200); });  // 200 phút = ? giờ ? phút
    EXPECT_EQ(openedMode, 6);
    EXPECT_EQ(s.lblvaluenew[1].Caption(), "200 phút");
    ASSERT_TRUE(s.Txtketqua2.Visible());
    EXPECT_EQ(s.Label3.Caption(), "giờ");
    EXPECT_EQ(s.Label4.Caption(), "phút");
    Type("3");
    EXPECT_EQ(s.txtKetQua1.Text(), "3");
    Type("7");  // box 1 is full: the digit only moves the input on
    EXPECT_TRUE(s.Txtketqua2.HasFocus());
    EXPECT_EQ(s.Txtketqua2.Text(), "");
    Press(s, kCheck);  // 3 alone is wrong; both boxes turn grey
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua1.ForeColor(), 12632256u);
    EXPECT_EQ(s.Txtketqua2.ForeColor(), 12632256u);
    EXPECT_TRUE(s.lblvaluenew[0].Visible());
    EXPECT_EQ(s.lblvaluenew[0].Caption(), "200 phút  = 3 giờ 20 phút");
    Type("2");
    EXPECT_EQ(s.Txtketqua2.Text(), "") << "keys are swallowed after a check";
    EXPECT_EQ(FirstOverlap({&s.lblvaluenew[0], &s.lblvaluenew[1], &s.Lblbang, &s.txtKetQua1, &s.Label3,
                            &s.Txtketqua2, &s.Label4, &s.PicKQ}),
              "");
    Png(s, "changetime_wrong");
    Press(s, kReset);
    EXPECT_FALSE(s.lblvaluenew[0].Visible());
    gScore.Score = 4;
    s.ShowHint();
    EXPECT_EQ(s.txtKetQua1.Text(), "3");
    EXPECT_EQ(s.txtKetQua1.ForeColor(), 12648447u);
    EXPECT_EQ(s.CurrentBox, 1);
    s.ShowHint();
    EXPECT_EQ(s.Txtketqua2.Text(), "20");
    EXPECT_EQ(gScore.Score, 2);
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 2) << "a second check does not score";

    // 45 phút = ? giờ ? phút would expect 0 hours: the problem on the screen stays.
    Give(s, [] { Time(7, 1, 1, 5); });
    EXPECT_EQ(s.txtKetQua1.MaxLength(), 3);
    Give(s, [] { Time(2, 2, 0, 45); });
    EXPECT_EQ(s.lblvaluenew[1].Caption(), "5 thế kỷ");
    EXPECT_EQ(s.Conversion().expected1, 500);
    EXPECT_EQ(gProblem.UnitLevel, 7);
  });
}

// The picture beside the solution line shows its drawing in the drawing's own shape, not
// squeezed into a box of another one (words squeezed so are too small to read).
TEST_F(MeasureTest, TimeConversionSolutionPictureKeepsItsShape) {
  gSettings.ShowSolutionFlag = true;
  Play<frmChangeTimeUnit>("T4103b", [&](frmChangeTimeUnit& s) {
    Give(s, [] { Time(2, 2, 0, 200); });
    Type("3");
    Press(s, kCheck);
    ASSERT_FALSE(gScore.LastCheckRight);
    const ui::Image& icon = s.PicKQ;
    ASSERT_TRUE(icon.Visible() && icon.Picture());
    const double shape = static_cast<double>(icon.Picture()->WidthTwips()) / icon.Picture()->HeightTwips();
    EXPECT_NEAR(icon.Width(), icon.Height() * shape, 15) << icon.Width() << " x " << icon.Height();
    EXPECT_LE(icon.Left() + icon.Width(), s.lblvaluenew[0].Left()) << "before the solution line";
  });
}

TEST_F(MeasureTest, TimeConversionEverySubCodeIsAnswerable) {
  gFrame.LimitProblems = false;
  Play<frmChangeTimeUnit>("T4103a", [&](frmChangeTimeUnit& s) {
    for (const char* code : {"T4103a", "T4103b"}) {
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        EXPECT_TRUE(s.Conversion().Answerable()) << s.Conversion().SolutionLine();
        EXPECT_EQ(FirstOverlap({&s.lblvaluenew[1], &s.Lblbang, &s.txtKetQua1, &s.Label3, &s.Txtketqua2, &s.Label4}),
                  "");
        Press(s, kHint);
        if (s.Txtketqua2.Visible()) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("changetime_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
