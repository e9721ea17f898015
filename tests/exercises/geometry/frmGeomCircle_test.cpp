// The circle screen: the line of each question over many seeds evaluating to the true
// circumference or area and fitting its boxes; the text comparison with the radius factors in
// either order; the circle inside its panel with the measure the sentence gives; the screen
// played from its codes, each line worked out from the sentence's measure with 3,14 and the result
// of a confused formula refused, with the fading hint that stops, the teacher's diameter drawn as
// given.
#include <cmath>
#include <string>
#include <vector>

#include "exercises/geometry/CircleLine.h"
#include "exercises/geometry/MeasuredFigureScreens.h"
#include "exercises/geometry/SolutionLines.h"
#include "exercises/geometry/frmGeomCircle.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/support/SentenceMeasures.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/KeyRows.h"
#include "tests/support/PupilAnswers.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

TEST(CircleLine, ComparedAsTextWithTheRadiusFactorsInEitherOrder) {
  const CircleLine l = MakeCircleLine(CircleKind::Radius, 2.5, 5, 2.5 * 2 * 3.14, "cm");
  EXPECT_EQ(l.expected, (std::array<std::string, 3>{"2,5", "2", "15,7"}));
  EXPECT_EQ(l.sentence, "Cho vòng tròn bán kính là 2,5cm. Hãy tính chu vi vòng tròn đó?");
  struct Case {
    std::array<std::string, 3> typed;
    std::array<bool, 3> wrong;
  } cases[] = {
      {{"2,5", "2", "15,7"}, {false, false, false}},  {{"2", "2,5", "15,7"}, {false, false, false}},
      {{" 2,5 ", "2", "15,7"}, {false, false, false}}, {{"2,50", "2", "15,7"}, {true, false, false}},
      {{"2", "2", "15,7"}, {false, true, false}},     {{"3", "4", "15"}, {true, true, true}},
      {{"2,5", "", "15,7"}, {false, true, false}},
  };
  for (const Case& c : cases) {
    const CircleVerdict v = JudgeCircle(l, c.typed);
    EXPECT_EQ(v.wrong, c.wrong) << c.typed[0] << " " << c.typed[1] << " " << c.typed[2];
    EXPECT_EQ(v.right, c.wrong == (std::array<bool, 3>{}));
  }
  const CircleLine two = MakeCircleLine(CircleKind::Radius, 2, 4, 12.56, "m");
  EXPECT_TRUE(JudgeCircle(two, {"2", "2", "12,56"}).right) << "both factors are 2";
  const CircleLine d = MakeCircleLine(CircleKind::Diameter, 3.5, 7, 7 * 3.14, "dm");
  EXPECT_EQ(d.lastBox, 1);
  EXPECT_TRUE(JudgeCircle(d, {"7", "21,98", "whatever"}).right) << "no third box";
}

TEST(CircleLine, EveryDrawnProblemFitsItsBoxesAndIsTrue) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    const double a = RandomNumber(1, 100);
    const double r = a / 2;
    for (CircleKind kind : {CircleKind::Radius, CircleKind::Diameter, CircleKind::Area}) {
      const double result = kind == CircleKind::Area ? r * r * 3.14 : a / 2 * 2 * 3.14;
      const CircleLine l = MakeCircleLine(kind, r, static_cast<int>(a), result, "cm");
      double line = 0;
      const double x = SolutionLines::ValueOf(l.expected[0]), y = SolutionLines::ValueOf(l.expected[1]);
      line = kind == CircleKind::Diameter ? x * 3.14 : x * y * 3.14;
      const double truth = kind == CircleKind::Area ? M_PI * r * r : M_PI * a;
      EXPECT_NEAR(line, SolutionLines::ValueOf(l.expected[static_cast<size_t>(l.lastBox)]), 1e-9);
      EXPECT_NEAR(line / truth, 3.14 / M_PI, 1e-9) << "the line is the measure with 3,14";
      for (const std::string& e : l.expected) EXPECT_LE(e.size(), 8u) << e;
    }
  }
  EXPECT_EQ(MakeCircleLine(CircleKind::Area, 49.5, 99, 49.5 * 49.5 * 3.14, "m").expected[2], "7693,785");
}

TEST(CircleLine, HintFadesToGreyThenHides) {
  uint32_t c = 65535;
  std::vector<uint32_t> steps{c};
  while (auto next = FadeStep(c)) steps.push_back(c = *next);
  EXPECT_EQ(steps, (std::vector<uint32_t>{65535, 8454143, 12648447, 14737632, 12632256}));
  EXPECT_EQ(FadeStep(255), 255u);
}

class GeomCircleTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(37, &RegisterMeasuredFigureScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  // The line worked out from the measure the sentence gives, by the textbook: r x 2 x 3,14 = C,
  // D x 3,14 = C, r x r x 3,14 = S; with `wrong` the result of the formula a pupil confuses it
  // with (no factor 2, twice the diameter, the circumference for the area).
  static std::vector<std::string> LineOf(const std::string& code, const std::string& sentence, bool wrong = false) {
    EXPECT_EQ(NumbersIn(sentence).size(), 1u) << sentence;
    return screentest::CircleLineOf(code == "G5204", code == "G5205", sentence, wrong);
  }
  void TypeLine(frmGeomCircle& s, const std::string& code, bool wrong = false) {
    const std::vector<std::string> line = LineOf(code, s.lblcauhoi[1].Caption(), wrong);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.TxtNum[static_cast<int>(i)].Visible(), i < line.size()) << "box " << i;
    for (size_t i = 0; i < line.size(); ++i) driver.Type(s.TxtNum[static_cast<int>(i)], line[i]);
  }
  static void ExpectInside(const frmGeomCircle& s) {
    EXPECT_GE(s.ShCircle.Left(), 0);
    EXPECT_GE(s.ShCircle.Top(), 0);
    EXPECT_LE(s.ShCircle.Left() + s.ShCircle.Width(), s.Picnen.Width());
    EXPECT_LE(s.ShCircle.Top() + s.ShCircle.Height(), s.Picnen.Height());
    EXPECT_GE(s.lb.Left(), 0);
    EXPECT_GE(s.lb.Top(), 0);
  }
  static std::vector<const ui::Control*> Board(const frmGeomCircle& s) {
    std::vector<const ui::Control*> c = {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[2], &s.lbldau[0], &s.Picnen,
                                         &s.swfdayso, &s.lblHelp};
    for (int i = 1; i <= 4; ++i) c.push_back(&s.lbldau[i]);
    for (const ui::TextBox& b : s.TxtNum) c.push_back(&b);
    c.push_back(&s.lblmu);
    return c;
  }
};

TEST_F(GeomCircleTest, EachCodePlayedRightAndWrong) {
  gSettings.ShowSolutionFlag = true;
  gSettings.ProblemsBeforeAsk = 50;
  gFrame.LockButtonsAfterCheck = false;  // Check again after Reset
  struct Case {
    const char* code;
    const char* label;  // what the drawing names
    const char* picture;
  } cases[] = {{"G5203", "R=", "geom_circle_radius"}, {"G5204", "D=", "geom_circle_diameter"},
               {"G5205", "R=", "geom_circle_area"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlayCode<frmGeomCircle>(c.code, [&](frmGeomCircle& s) {
      EXPECT_EQ(s.lb.Caption().rfind(c.label, 0), 0u) << s.lb.Caption();
      ExpectInside(s);
      // The unit box pieces and the boxes do not meet; the board leaves the score and the bar
      // clear, and a finger hits every key of the pad.
      EXPECT_EQ(FirstOverlap(Board(s)), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      ExpectPressableKeys(s.swfdayso);
      Png(s, c.picture);
      const int score = gScore.Score;
      driver.Type(s.TxtNum[0], "0.0");
      EXPECT_EQ(s.TxtNum[0].Text(), "00") << "the dot is dropped";
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(s.TxtNum[0].ForeColor(), 12632256u);
      EXPECT_TRUE(s.lblda[0].Visible());
      ExpectFeedbackSeen(s);
      EXPECT_EQ(s.lblda[0].Caption(), LineOf(c.code, s.lblcauhoi[1].Caption())[0]) << "the measure the sentence gives";
      Press(s, kReset);
      EXPECT_FALSE(s.lblda[0].Visible());
      TypeLine(s, c.code);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, score) << "not at the first check";
      for (int n = 0; n < 5; ++n) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        ExpectInside(s);
        TypeLine(s, c.code);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      }
      EXPECT_EQ(gScore.Score, score + 5 * gScore.PointsPerRight);
      // The result of a confused formula is refused, with only the result box greyed.
      Press(s, kContinue);
      TypeLine(s, c.code, true);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      EXPECT_EQ(gScore.Score, score + 5 * gScore.PointsPerRight);
      const int last = c.code == std::string("G5204") ? 1 : 2;
      for (int i = 0; i <= last; ++i) EXPECT_EQ(s.TxtNum[i].ForeColor() == 12632256u, i == last) << i;
      // The result shown under its box and the feedback stand apart.
      EXPECT_TRUE(s.lblda[last].Visible());
      std::vector<const ui::Control*> shown = {&s.swfWR, &s.imgWR};
      for (const ui::Label& l : s.lblda) shown.push_back(&l);
      EXPECT_EQ(FirstOverlap(shown), "");
    });
  }
}

TEST_F(GeomCircleTest, HintTimerTeacherDiameterAndTheQuestion) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomCircle>("G5204", [&](frmGeomCircle& s) {
    gScore.Score = 0;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0) << "a hint at 0 costs nothing";
    EXPECT_TRUE(s.lblHelp.Visible());
    EXPECT_EQ(s.lblHelp.Caption(), "C = D x 3,14");
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_TRUE(s.TxtNum[0].Text().empty()) << "no box is filled";
    for (int tick = 0; tick < 5; ++tick) s.Timer1.Tick(0);
    EXPECT_FALSE(s.lblHelp.Visible());
    EXPECT_FALSE(s.Timer1.Enabled()) << "the timer stops with the hint hidden";
    // The teacher's diameter: the circle is drawn with half of it, whatever radius was there.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.QuestionKind = 2;
      gProblem.UnitLevel = 1;
      gProblem.Operation = 100;
      gProblem.RealValue1 = 1;
      gProblem.RealValue2 = 314;
    });
    EXPECT_EQ(openedMode, 23);
    EXPECT_EQ(s.lb.Caption(), "D=100cm");
    EXPECT_EQ(s.Line().expected[1], "314");
    EXPECT_GT(s.ShCircle.Width(), 3000) << "drawn with radius 50";
    ExpectInside(s);
    Press(s, kHint);
    EXPECT_TRUE(s.Timer1.Enabled());
    ContinueUntilTheQuestion(s);
    EXPECT_FALSE(s.Timer1.Enabled()) << "the timer stops with the screen";
  });
}

TEST_F(GeomCircleTest, TypedAnswerKeys) {
  const std::string full = "12345678";
  PlayCode<frmGeomCircle>("G5203", [&](frmGeomCircle& s) {
    ExpectKeyRows(driver, s, {&s.TxtNum[0], &s.TxtNum[1], &s.TxtNum[2]},
                  {
                      {"digits and the comma; the dot and letters are dropped", {}, 0, 0, "2.,5a", false, {"2,5"}, 0, 3},
                      {"a key on a full box is lost, the next box at its start", {full, "9"}, 0, 8, "1", false, {full, "9"}, 1, 0},
                      {"the last box keeps the input", {"", "", full}, 2, 8, "1", false, {"", "", full}, 2, 8},
                      {"the pad appends", {"12"}, 0, 2, "3,", true, {"123,"}, 0, 4},
                      {"a pad key on a full box is lost, the next box at its end", {full, "9"}, 0, 8, "1", true, {full, "9"}, 1, 1},
                      {"a pad key on the last full box is lost there", {"", "", full}, 2, 3, "1", true, {"", "", full}, 2, 8},
                  });
    s.TxtNum[0].SetText(full);
    s.TxtNum[0].SetFocus();
    s.PadKey("thua");
    EXPECT_EQ(s.TxtNum[0].Text(), "") << "the erase key empties even a full box";
    EXPECT_EQ(s.CurrentBox, 0);
  });
  PlayCode<frmGeomCircle>("G5204", [&](frmGeomCircle& s) {
    ASSERT_FALSE(s.TxtNum[2].Visible());
    ExpectKeyRows(driver, s, {&s.TxtNum[0], &s.TxtNum[1], &s.TxtNum[2]},
                  {{"the diameter's line ends at box 1", {"", full}, 1, 8, "1", false, {"", full}, 1, 8}});
  });
}

}  // namespace
}  // namespace ard::measuretest
