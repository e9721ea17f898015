// The join-points screen played as a pupil: segments drawn with the mouse, the check, the hint
// and its strikes, the marks, and a segment in progress that never outlives the board.
#include "tests/exercises/drawing/dot_support.h"

#include <random>
#include <set>

#include "exercises/drawing/frmNoiDiemDT.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard {
namespace {

using namespace drawingtest;
using drawing::kStruckGrey;

class JoinPointsTest : public DotScreenTest {
 protected:
  void SetUp() override { Start(11); }
  void Ask(frmNoiDiemDT& s, int n) {
    Give(s, [n] { gProblem.ProblemType = static_cast<int16_t>(n); });
    ASSERT_EQ(s.Required(), n);
  }
  // Joins the first `count` pairs of the given points.
  void DrawSegments(frmNoiDiemDT& s, int count) {
    const int points = static_cast<int>(s.Board.Grid.Points().size());
    for (int p = 0, drawn = 0; p < points && drawn < count; ++p)
      for (int q = p + 1; q < points && drawn < count; ++q, ++drawn) Join(s, p, q);
    ASSERT_EQ(s.Board.Grid.CountedSegments(), count);
  }
};

// Round the given points and back to the first at a natural pace: each segment starts with a
// quick second press where the last one ended, and none is lost.
TEST_F(JoinPointsTest, AQuickPressWhereTheLastSegmentEndedStartsTheNext) {
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    Ask(s, 5);
    const int n = static_cast<int>(s.Board.Grid.Points().size());
    std::vector<int> chain;
    for (int p = 0; p < n; ++p) chain.push_back(p);
    chain.push_back(0);
    JoinChainQuickly(s, chain);
    ExpectChainDrawn(s.Board.Grid, chain);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 1);
  });
}

TEST_F(JoinPointsTest, PlayedFromBothActivityCodes) {
  for (const char* code : {"1233", "G2106"}) {
    gScore = {};
    PlayCode<frmNoiDiemDT>(code, [&](frmNoiDiemDT& s) {
      EXPECT_EQ(s.LblYc.Caption(), "Hãy nối các điểm thành " + std::to_string(s.Required()) + " đoạn thẳng");
      EXPECT_EQ(gScore.ProblemCount, 0) << "the first problem is not counted";
      // Exactly N segments, whichever pairs: right, and scored at the first check.
      DrawSegments(s, s.Required());
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      EXPECT_TRUE(s.imgButton[1].Visible()) << "Check is covered until the next problem";
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, 1);
      EXPECT_EQ(LinesShown(s.Line1), 0);
      // One too many: wrong, and the newest segment gets a red mark.
      Ask(s, 2);
      DrawSegments(s, 3);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      ASSERT_EQ(s.Board.Grid.Marks().size(), 1u);
      EXPECT_EQ(s.Board.Grid.Marks()[0].segment, 2);
      EXPECT_TRUE(s.Marks[1].Visible());
      // Red, in the shade that reads on the board.
      EXPECT_EQ(s.Marks[1].ForeColor(), ReadableOn(255u, drawing::kBoardLavender));
      // Two too few: the solution completes the count in magenta.
      Ask(s, 4);
      DrawSegments(s, 2);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 4);
      EXPECT_EQ(s.Line1[4].BorderColor(), drawing::kGivenMagenta);
      // Continue on an unchecked drawing scores it silently.
      Ask(s, 1);
      DrawSegments(s, 1);
      const int before = gScore.Score;
      Press(s, kContinue);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      EXPECT_FALSE(s.imgWR.Visible());
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(JoinPointsTest, HintAddsOrStrikesAndCostsOnEveryPress) {
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    gScore.Score = 10;
    Ask(s, 3);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 9);
    EXPECT_EQ(s.Board.Grid.CountedSegments(), 3);
    EXPECT_EQ(s.Line1[1].BorderColor(), drawing::kHintGreen);
    PressOn(s.Imgtron[0]);
    EXPECT_FALSE(s.Board.Grid.Drawing()) << "no segment starts after the hint";
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 8);
    EXPECT_EQ(s.Board.Grid.Segments().size(), 3u) << "the second hint shows nothing new";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 8 + gScore.PointsPerRight);

    // Two too many: the two newest turn grey with grey marks; they no longer count.
    Ask(s, 3);
    DrawSegments(s, 5);
    Press(s, kHint);
    for (int k : {4, 5}) EXPECT_EQ(s.Line1[k].BorderColor(), kStruckGrey);
    EXPECT_EQ(s.Marks[1].ForeColor(), ReadableOn(kStruckGrey, drawing::kBoardLavender));
    // A grey mark still takes its segment away; the count stays right.
    driver.Click(s.Marks[1]);
    EXPECT_FALSE(s.Line1[5].Visible());
    EXPECT_TRUE(s.Line1[4].Visible());
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // With no score the hint takes nothing.
    Ask(s, 2);
    gScore.Score = 0;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    // Check with nothing drawn does nothing.
    Ask(s, 2);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
  });
}

TEST_F(JoinPointsTest, ASegmentInProgressEndsWithTheBoardAndBeforeEveryButton) {
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    Ask(s, 2);
    auto startOne = [&] {
      PressOn(s.Imgtron[0]);
      driver.MouseMove(s.Pic, 0, 0, 4000, 3000);
      ASSERT_TRUE(s.Board.Grid.Drawing());
      ASSERT_EQ(LinesShown(s.Line1), 1) << "the band follows the mouse";
    };
    // Leaving the board in one jump, to a button or to the screen's own background.
    startOne();
    driver.MouseMove(s.btnFlash[kCheck]);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    EXPECT_EQ(LinesShown(s.Line1), 0);
    startOne();
    driver.MouseMove(static_cast<ui::Control&>(s), 0, 0, 300, 8700);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    // Moving onto another point stays on the board.
    startOne();
    driver.MouseMove(s.Imgtron[1]);
    EXPECT_TRUE(s.Board.Grid.Drawing());
    PressOn(s.Imgtron[1]);
    EXPECT_EQ(s.Board.Grid.CountedSegments(), 1);
    s.ResetAnswers();
    // A press of any button ends it first, whatever the button does: the check finds nothing.
    for (int button : {kCheck, kReset, kHint, kContinue}) {
      startOne();
      s.ButtonCommand(button, "0");
      EXPECT_FALSE(s.Board.Grid.Drawing()) << button;
      EXPECT_EQ(LinesShown(s.Line1), s.Board.Grid.ShownSegments()) << button;
      EXPECT_EQ(gScore.CheckCount, 0) << button;
      s.ResetAnswers();
      Ask(s, 2);
    }
    // A right-button press starts nothing; the margins and a background press cancel.
    PressOn(s.Imgtron[0], ui::kRightButton);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    startOne();
    driver.MouseMove(s.Pic, 0, 0, 100, 3000);
    EXPECT_TRUE(s.Board.Grid.Drawing()) << "x = 100 is still inside";
    driver.MouseMove(s.Pic, 0, 0, 4000, 5801);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    startOne();
    PressOn(s.Pic, ui::kRightButton, 4000, 3000);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    EXPECT_EQ(LinesShown(s.Line1), 0);
  });
}

TEST_F(JoinPointsTest, DrawingDeletingAndRedrawingKeepTheCountShown) {
  gSettings.FeedbackStyle = 0;  // no movie: the board stays live after a check
  gFrame.LockButtonsAfterCheck = false;
  gFrame.LimitProblems = false;
  std::mt19937 pick(7);
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    for (int step = 0; step < 400; ++step) {
      const int points = static_cast<int>(s.Board.Grid.Points().size());
      switch (pick() % 8) {
        case 0: Press(s, kCheck); break;
        case 1:
          if (pick() % 4 == 0) Press(s, kReset);
          break;
        case 2:
          if (pick() % 6 == 0) Press(s, kContinue);
          break;
        case 3:
          if (pick() % 5 == 0) Press(s, kHint);
          break;
        case 4:
        case 5:
          // The newest shown mark lies on top of the others.
          for (int k = s.Marks.UBound(); k >= 1; --k)
            if (s.Marks[k].Visible()) {
              driver.Click(s.Marks[k]);
              break;
            }
          break;
        default: Join(s, static_cast<int>(pick() % static_cast<unsigned>(points)), static_cast<int>(pick() % static_cast<unsigned>(points)));
      }
      ASSERT_FALSE(s.Board.Grid.Drawing());
      ASSERT_EQ(LinesShown(s.Line1), s.Board.Grid.ShownSegments()) << "step " << step;
      int counted = 0;
      for (const ui::Line& l : s.Line1) counted += l.Index() >= 1 && l.Visible() && l.BorderColor() != kStruckGrey;
      ASSERT_EQ(counted, s.Board.Grid.CountedSegments()) << "step " << step;
    }
  });
}

TEST_F(JoinPointsTest, EveryProblemCanBeShownAndAnswered) {
  gFrame.LimitProblems = false;
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    std::set<int> counts;
    for (int problem = 0; problem < 300; ++problem) {
      const int n = s.Required();
      const auto& places = s.GivenPlaces();
      const int points = static_cast<int>(places.size());
      ASSERT_GE(points, n == 1 ? 3 : n == 2 ? 3 : 4);
      ASSERT_LE(points, n == 1 ? 4 : n == 2 ? 5 : 6);
      ASSERT_GE(points * (points - 1) / 2, n) << "enough pairs to join";
      for (int a = 0; a < points; ++a)
        for (int b = a + 1; b < points; ++b)
          for (int c = b + 1; c < points; ++c) {
            auto same = [&](auto key) { return key(places[a]) == key(places[b]) && key(places[b]) == key(places[c]); };
            ASSERT_FALSE(same([](int i) { return i / 10; })) << "three points in a row";
            ASSERT_FALSE(same([](int i) { return i % 10; })) << "three points in a column";
          }
      for (int k = 0; k < points; ++k) {
        ASSERT_TRUE(s.lblPoint[k].Visible());
        ASSERT_EQ(s.lblPoint[k].Caption(), std::string(1, static_cast<char>('A' + k)));
      }
      counts.insert(n);
      Press(s, kContinue);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5}));
  });
}

TEST_F(JoinPointsTest, PictureOfTheBoard) {
  Play<frmNoiDiemDT>("frmNoiDiemDT", [&](frmNoiDiemDT& s) {
    Ask(s, 5);
    DrawSegments(s, 2);
    PressOn(s.Imgtron[2]);
    driver.MouseMove(s.Pic, 0, 0, 5000, 4000);
    // Dots, letters and the problem text as the default window shows them.
    EXPECT_EQ(DotsHardToSee(s), std::vector<std::string>{});
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    Png(s, "frmNoiDiemDT_drawing");
    s.Board.Cancel();
    Press(s, kCheck);
    Png(s, "frmNoiDiemDT_solution");
    std::vector<const ui::Control*> labels = {&s.LblYc};
    for (const auto& l : s.lblPoint) labels.push_back(&l);
    EXPECT_EQ(measuretest::FirstOverlap(labels), "");
    EXPECT_EQ(measuretest::FirstOverlap({&s.Pic, &s.imgWR}), "");
  });
}

}  // namespace
}  // namespace ard
