// The line-pair screen: its figures against their expected answers, its set squares' rules,
// and the screen played as a pupil, typing in Vietnamese through the typing library.
#include "tests/exercises/drawing/drawing_support.h"

#include <cmath>

#include "exercises/drawing/frmsongsong_vuonggoc.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Helpers.h"
#include "state/DispatchState.h"
#include "tests/support/KeyRows.h"

namespace ard {
namespace {

using namespace drawingtest;
using namespace drawing;

double Direction(const BoardLine& l) { return std::atan2(l.y2 - l.y1, l.x2 - l.x1) * 180 / M_PI; }
// The angle between two lines, 0..90 degrees.
double Between(const BoardLine& a, const BoardLine& b) {
  double d = std::fmod(std::fabs(Direction(a) - Direction(b)), 180);
  return d > 90 ? 180 - d : d;
}

// Every figure's expected answer agrees with its drawing: perpendicular pairs meet within a
// degree and a half of a right angle, parallel ones differ by less than a degree.
TEST(LinePairs, AnswersAgreeWithTheDrawings) {
  for (int k = 0; k < 16; ++k) {
    const PerpendicularFigure& f = PerpendicularFigureOf(k);
    const bool right = std::fabs(Between(f.first.line, f.second.line) - 90) < 1.5;
    EXPECT_EQ(showAnser(1, k), right ? "vuông góc" : "không vuông góc") << k;
    EXPECT_EQ(std::string(f.first.name) + f.second.name == "d1d2" || std::string(f.first.name) + f.second.name == "d2d1",
              k < 8) << k;
  }
  for (int g = 1; g <= 34; g += 3) {
    const ParallelFigure& f = ParallelFigureOf(g);
    const bool parallel = Between(f.first.line, f.second.line) < 1;
    EXPECT_EQ(showAnser(0, g), parallel ? "song song" : "không song song") << g;
  }
  for (int other : {-1, 2, 17, 18, 35}) EXPECT_EQ(showAnser(0, other), "") << other;
  EXPECT_EQ(showAnser(1, 16), "");
}

TEST(LinePairBoardDrop, Rules) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{100, -500}, {100, -350}},  {{-100, -500}, {30, -400}}, {{0, -500}, {0, -500}},  // no rule
      {{9000, -500}, {9000, -500}}, {{3000, 4000}, {3000, 3200}}, {{9000, 4000}, {8000, 3200}},
      {{-50, 100}, {30, 100}},     {{8400, 100}, {8400, 100}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinePairBoardDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
  for (int left = -14000; left <= 22000; left += 250)
    for (int top = -12000; top <= 16000; top += 250) {
      const ToolSpot at = KeepOnBoard(LinePairBoardDrop({float(left), float(top)}), 1605, 1290, 10320, 6030);
      ASSERT_TRUE(at.left + 1605 >= kToolGrip && at.left <= 10320 - kToolGrip && at.top + 1290 >= kToolGrip &&
                  at.top <= 6030 - kToolGrip)
          << left << ", " << top;
    }
}

struct PlainForm : ui::Form {
  ui::TextBox txtPlain{this, "txtPlain"};
  PlainForm() : Form("frmPlain") {
    SetBorderStyle(0);
    Move(0, 0, 6000, 3000);
    txtPlain.Move(300, 300, 4000, 400);
  }
};

class LinePairScreenTest : public DrawingScreenTest {
 protected:
  void SetUp() override { Start(3); }
  void Ask(frmsongsong_vuonggoc& s, int relation, int figures) {
    Give(s, [=] {
      gProblem.QuestionKind = static_cast<int16_t>(relation);
      gProblem.ProblemType = static_cast<int16_t>(figures);
    });
    ASSERT_EQ(s.Relation(), relation);
    ASSERT_EQ(s.Figures(), figures);
  }
};

TEST_F(LinePairScreenTest, ParallelLinesPlayedFromTheActivityWithTheButtons) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmsongsong_vuonggoc>("G4103", [&](frmsongsong_vuonggoc& s) {
    for (int problem = 0; problem < 4; ++problem) {
      ASSERT_EQ(s.Relation(), 0);
      EXPECT_EQ(s.Cmdda[0].Caption(), "song song");
      for (int row = 0; row < 2; ++row) {
        if (!s.Txtda[row].Visible()) continue;
        driver.Click(s.Txtda[row]);
        driver.Click(s.Cmdda[s.Lblda[row].Caption() == "song song" ? 0 : 1]);
      }
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      EXPECT_FALSE(s.ImgRulers[0].Visible()) << "the set squares go at a check";
      // A button while the feedback shows only colours the box.
      const std::string kept = s.Txtda[s.CurrentBox].Text();
      driver.Click(s.Cmdda[1]);
      EXPECT_EQ(s.Txtda[s.CurrentBox].Text(), kept);
      EXPECT_EQ(s.Txtda[s.CurrentBox].ForeColor(), 16711680u);
      Press(s, kContinue);
      EXPECT_TRUE(s.ImgRulers[0].Visible());
      EXPECT_EQ(s.ImgRulers[0].Left(), 4320);
    }
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(LinePairScreenTest, TypedVietnameseIsJudgedAndTypingEndsWithTheScreen) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmsongsong_vuonggoc>("G4104", [&](frmsongsong_vuonggoc& s) {
    EXPECT_EQ(s.Relation(), 1);
    Ask(s, 1, 2);
    // Telex through the typing library; digits are not taken.
    const auto telex = [](const std::string& answer) {
      return answer == "vuông góc" ? std::string("Vuoong  gocs.") : std::string("khoong vuoong gocs");
    };
    // A pupil clicks into a box before typing: the click starts a new syllable.
    driver.Click(s.Txtda[0]);
    driver.TypeHere("7" + telex(s.Lblda[0].Caption()));
    EXPECT_TRUE(NormalizeAnswerText(s.Txtda[0].Text()) == NormalizeAnswerText(s.Lblda[0].Caption())) << s.Txtda[0].Text();
    // The second box wrong: only it turns grey (a grey that reads on the white board) and shows
    // its answer.
    driver.Click(s.Txtda[1]);
    driver.TypeHere("song");
    EXPECT_EQ(s.Txtda[1].Text(), "song");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.Lblda[0].Visible());
    EXPECT_TRUE(s.Lblda[1].Visible());
    EXPECT_EQ(s.Txtda[1].ForeColor(), ReadableOn(8421504, 0xFFFFFF));
    EXPECT_TRUE(s.imgWR.Visible());
    ExpectBoardClear(s, s.Pic);
    Png(s, "linepairs_wrong");
    // Reset gives Check back and the set squares; a right second check does not score.
    Press(s, kReset);
    EXPECT_TRUE(s.ImgRulers[1].Visible());
    EXPECT_EQ(s.Txtda[0].Text(), "");
    const int before = gScore.Score;
    gScore.Score += 3;
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, before + 3 - 2 * gScore.HintPenalty);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, before + 3 - 2 * gScore.HintPenalty);

    // One figure: only its row is shown and judged.
    for (int tries = 0; tries < 20 && !(s.Figures() == 1 && s.Txtda[1].Visible()); ++tries) Ask(s, 0, 1);
    ASSERT_TRUE(s.Txtda[1].Visible());
    EXPECT_FALSE(s.Txtda[0].Visible());
    EXPECT_TRUE(s.Label3[2].Visible());
    EXPECT_FALSE(s.Label3[0].Visible());
    EXPECT_EQ(s.CurrentBox, 1);
    Png(s, "linepairs_one_right");
    driver.Click(s.Txtda[1]);
    driver.TypeHere(s.Lblda[1].Caption() == "song song" ? "Song song" : "khoong song song");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
  // Typing is off once the screen has closed.
  PlainForm plain;
  plain.Show();
  driver.Type(plain.txtPlain, "gocs");
  EXPECT_EQ(plain.txtPlain.Text(), "gocs");
}

TEST_F(LinePairScreenTest, TypedAnswerKeys) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmsongsong_vuonggoc>("G4104", [&](frmsongsong_vuonggoc& s) {
    Ask(s, 1, 2);
    const std::string full(15, 'k');
    ExpectKeyRows(driver, s, {&s.Txtda[0], &s.Txtda[1]},
                  {
                      {"no digits", {}, 0, 0, "7k3", false, {"k"}, 0, 1},
                      {"Enter goes on from box 0 to box 1's start", {"k", "kk"}, 0, 1, "\n", false, {"k", "kk"}, 1, 0},
                      {"a key on full box 0 is lost, box 1's start", {full, "kk"}, 0, 15, "k", false, {full, "kk"}, 1, 0},
                      {"Enter in box 1 is lost there", {"", "kk"}, 1, 2, "\n", false, {"", "kk"}, 1, 2},
                      {"a key on full box 1 is lost there", {"", full}, 1, 15, "k", false, {"", full}, 1, 15},
                  });
  });
}

TEST_F(LinePairScreenTest, SetSquaresComeToTheFrontAndTurnAcrossProblems) {
  PlayCode<frmsongsong_vuonggoc>("G4103", [&](frmsongsong_vuonggoc& s) {
    ExpectBoardClear(s, s.Pic);
    Png(s, "linepairs_open");
    // Pictures 5, 6, 1, and the series goes on across problems.
    driver.DblClick(s.ImgRulers[1]);
    EXPECT_EQ(s.ImgRulers[1].Picture()->Path().filename().string(), "eke5.svg");
    driver.DblClick(s.ImgRulers[1]);
    Press(s, kContinue);
    driver.DblClick(s.ImgRulers[1]);
    EXPECT_EQ(s.ImgRulers[1].Picture()->Path().filename().string(), "eke1.svg");
    // Pressed, a set square comes in front of the other; dropped far right, it comes back.
    ui::Image& lower = s.ImgRulers[0];
    driver.MouseDown(lower, ui::kLeftButton, 0, 200, 200);
    driver.MouseMove(lower, ui::kLeftButton, 0, 200 + 4500, 200);
    driver.MouseUp(lower, ui::kLeftButton, 0, 200, 200);
    EXPECT_EQ(lower.Left(), 8000);
    EXPECT_EQ(lower.Top(), 840);
    driver.DblClick(lower);  // reachable: nothing lies over it
  });
}

}  // namespace
}  // namespace ard
