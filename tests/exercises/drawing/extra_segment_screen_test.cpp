// The extra-segment screen played as a pupil: every outline cut by its own answer, the limits
// of the drawing, the check and hint with their marks and solution segments, and the pictures.
#include "tests/exercises/drawing/dot_support.h"

#include <tuple>
#include <utility>
#include <vector>

#include "exercises/drawing/frmKeThemDT.h"
#include "platform/ui/Fonts.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard {
namespace {

using namespace drawingtest;
using namespace drawing;

constexpr uint32_t kGreen = 32768, kDarkGreen = 36864;

class ExtraSegmentTest : public DotScreenTest {
 protected:
  void SetUp() override { Start(9); }
  void Ask(frmKeThemDT& s, int figure, int variant = 1) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(figure);
      gProblem.ProblemOption = static_cast<int16_t>(variant);
    });
    ASSERT_EQ(s.Figure(), figure);
  }
  // The line of the newest segment, and its colour.
  static const ui::Line& Newest(const frmKeThemDT& s) { return s.Line1[s.Line1.UBound()]; }
};

TEST_F(ExtraSegmentTest, EveryOutlineCutByItsAnswerIsRightAndOneSegmentMoreOrLessIsWrong) {
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    for (int figure = 1; figure <= kCutFigures; ++figure)
      for (int variant : figure == 2 ? std::vector<int>{1, 2} : std::vector<int>{1})
        for (const AcceptedSegments& answer : CutFigureOf(figure, variant).alternatives) {
          SCOPED_TRACE(::testing::Message() << "figure " << figure << " variant " << variant);
          Ask(s, figure, variant);
          for (const std::string& pair : answer.pairs) Join(s, pair[0], pair[1]);
          EXPECT_EQ(s.ExtraSegmentCount(), static_cast<int>(answer.pairs.size()));
          const int before = gScore.Score;
          Press(s, kCheck);
          EXPECT_TRUE(gScore.LastCheckRight);
          EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
          // One more: the pupil cannot start it at the limit, and on the figure it is wrong.
          PressOn(s.Imgtron[0]);
          EXPECT_FALSE(s.Board.Grid.Drawing());
          DotGrid& g = s.Board.Grid;
          for (int p = 0; p < static_cast<int>(g.Points().size()); ++p)
            for (int q = p + 1; q < static_cast<int>(g.Points().size()); ++q)
              if (!g.Joined(p, q)) {
                DotGrid more = g;
                more.AddSegment(p, q, kPupilOrange);
                EXPECT_FALSE(JudgeCutFigure(more, figure, variant, more.CountedSegments())) << p << "-" << q;
              }
          // One less.
          Ask(s, figure, variant);
          for (size_t i = 0; i + 1 < answer.pairs.size(); ++i) Join(s, answer.pairs[i][0], answer.pairs[i][1]);
          EXPECT_FALSE(s.ScoreAnswer(false));
        }
  });
}

TEST_F(ExtraSegmentTest, TheOutlineAndTheLimitGateTheDrawing) {
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    Ask(s, 5);
    // A side of the outline is a join already; so is a point with itself.
    Join(s, 'A', 'B');
    Join(s, 'C', 'C');
    EXPECT_EQ(s.ExtraSegmentCount(), 0);
    // Once the one segment stands, presses on points do nothing until its mark takes it away.
    Join(s, 'B', 'D');
    EXPECT_EQ(s.ExtraSegmentCount(), 1);
    PressOn(s.Imgtron[0]);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    gSettings.FeedbackStyle = 2;  // the picture only: the board stays live after the check
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    ASSERT_TRUE(s.Marks[1].Visible());
    EXPECT_EQ(s.Line1.UBound(), 7) << "five sides, the pupil's segment and D to A";
    EXPECT_EQ(s.Line1[7].BorderColor(), kGivenMagenta);
    driver.Click(s.Marks[1]);
    EXPECT_FALSE(s.Line1[6].Visible());
    EXPECT_TRUE(s.Line1[7].Visible());
    EXPECT_EQ(s.ExtraSegmentCount(), 1);
    // Reset: the bare outline, its sides joined again.
    Press(s, kReset);
    EXPECT_EQ(s.Line1.UBound(), 5);
    Join(s, 'A', 'D');
    EXPECT_EQ(s.ExtraSegmentCount(), 1);
    EXPECT_TRUE(s.ScoreAnswer(false));
  });
}

TEST_F(ExtraSegmentTest, CheckAndHintMarkTheWrongSegmentsAndDrawTheMissingOnes) {
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    // Figure 1, only H-C drawn: no mark, C to F in green.
    Ask(s, 1);
    Join(s, 'H', 'C');
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.Marks.Exists(1));
    EXPECT_EQ(Newest(s).BorderColor(), kGreen);
    EXPECT_EQ(s.ExtraSegmentCount(), 2);
    EXPECT_TRUE(s.imgButton[1].Visible());
    // Figure 1, one wrong segment: marked; C to H magenta, C to F green.
    Ask(s, 1);
    Join(s, 'A', 'C');
    Press(s, kCheck);
    ASSERT_TRUE(s.Marks.Exists(1));
    EXPECT_EQ(s.Line1[s.Line1.UBound() - 1].BorderColor(), kGivenMagenta);
    EXPECT_EQ(Newest(s).BorderColor(), kGreen);
    EXPECT_EQ(s.ExtraSegmentCount(), 3);
    // Figure 2 with two triangles: B-E is marked and B to D drawn; A-C alone is right.
    Ask(s, 2, 1);
    EXPECT_EQ(s.LblYc.Caption(), "Kẻ thêm một đoạn thẳng để có hai hình tam giác.");
    Join(s, 'B', 'E');
    Press(s, kCheck);
    EXPECT_TRUE(s.Marks.Exists(1));
    EXPECT_TRUE(s.Board.Grid.Joined(s.Board.Grid.Find('B'), s.Board.Grid.Find('D')));
    // Figure 8: a mark beside the crossing of the diagonals; it takes away the segment it marks.
    for (const auto& [diagonal, dx, dy] : {std::tuple{"BE", -350, 150}, std::tuple{"AD", 300, 100}}) {
      Ask(s, 8);
      Join(s, diagonal[0], diagonal[1]);
      const int marked = s.Line1.UBound();
      Press(s, kCheck);
      const DotGrid& g = s.Board.Grid;
      ASSERT_EQ(g.Marks().size(), 1u);
      const int seg = g.Marks()[0].segment;
      EXPECT_EQ(s.Marks[1].Left(), g.MidX(seg) - 525 / 2 + dx) << diagonal;
      EXPECT_EQ(s.Marks[1].Top(), g.MidY(seg) - 525 / 2 + dy) << diagonal;
      EXPECT_EQ(Newest(s).BorderColor(), kGreen);
      ASSERT_TRUE(s.swfWR.Visible());
      driver.Click(s.Marks[1]);
      EXPECT_FALSE(s.Line1[marked].Visible()) << "the marked segment goes, also while the movie shows";
      for (int k = 1; k <= s.Line1.UBound(); ++k) EXPECT_EQ(s.Line1[k].Visible(), k != marked) << k;
    }
    // Figure 9: dark green from either button; its finished segment is a brighter orange.
    Ask(s, 9);
    Join(s, 'A', 'E');
    EXPECT_EQ(Newest(s).BorderColor(), 37119u);
    Press(s, kHint);
    EXPECT_EQ(Newest(s).BorderColor(), kDarkGreen);
    EXPECT_TRUE(s.Marks[1].Visible());
    // A hint before any drawing: every required segment in green; the first check is right.
    Ask(s, 6);
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.ExtraSegmentCount(), 2);
    EXPECT_EQ(Newest(s).BorderColor(), kGreen);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.ExtraSegmentCount(), 2) << "the second hint draws nothing";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 1 + gScore.PointsPerRight);
    // Figure 7 with C-E drawn: the hint draws nothing and still costs.
    Ask(s, 7);
    Join(s, 'C', 'E');
    const int lines = s.Line1.UBound();
    Press(s, kHint);
    EXPECT_EQ(s.Line1.UBound(), lines);
    // With the solution setting off a wrong check only marks the answer wrong.
    gSettings.ShowSolutionFlag = false;
    Ask(s, 3);
    Join(s, 'B', 'E');
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.Marks.Exists(1));
    EXPECT_EQ(s.ExtraSegmentCount(), 1);
  });
}

TEST_F(ExtraSegmentTest, PlayedFromItsActivityCode) {
  PlayCode<frmKeThemDT>("G4108", [&](frmKeThemDT& s) {
    EXPECT_EQ(s.LblYc.Caption(), CutProblemText(s.Figure(), s.Variant()));
    Ask(s, 4);
    Join(s, 'B', 'F');
    Join(s, 'C', 'E');
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 1);
    // Teacher entry 3: figure 2 with the triangle and the square, only C-E accepted.
    Ask(s, 2, 2);
    EXPECT_EQ(s.LblYc.Caption(), "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.");
    Join(s, 'B', 'D');
    EXPECT_FALSE(s.ScoreAnswer(false));
    // Continue on an unchecked right drawing scores it silently.
    Ask(s, 2, 2);
    Join(s, 'C', 'E');
    const int before = gScore.Score;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
    EXPECT_EQ(opened, "frmInputDiemDt");
    EXPECT_EQ(openedMode, 11);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(ExtraSegmentTest, EveryProblemCanBeShownAndAnswered) {
  gFrame.LimitProblems = false;
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    std::set<std::pair<int, int>> seen;
    for (int problem = 0; problem < 300; ++problem) {
      ASSERT_GE(s.Figure(), 1);
      ASSERT_LE(s.Figure(), kCutFigures);
      ASSERT_FALSE(s.LblYc.Caption().empty());
      ASSERT_EQ(s.Line1.UBound(), static_cast<int>(s.Board.Grid.Points().size())) << "one side per point";
      seen.insert({s.Figure(), s.Figure() == 2 ? s.Variant() : 1});
      Press(s, kContinue);
    }
    EXPECT_EQ(seen.size(), 10u);
  });
}

TEST_F(ExtraSegmentTest, PicturesOfTheNineOutlines) {
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    for (int figure = 1; figure <= kCutFigures; ++figure) {
      Ask(s, figure);
      Press(s, kHint);
      Png(s, "frmKeThemDT_" + std::to_string(figure));
      // Dots, letters and the problem text as the default window shows them.
      EXPECT_EQ(DotsHardToSee(s), std::vector<std::string>{}) << figure;
      EXPECT_EQ(SmallTexts(s), std::vector<std::string>{}) << figure;
      EXPECT_EQ(CutTexts(s), std::vector<std::string>{}) << figure;
      EXPECT_EQ(measuretest::FirstOverlap({&s.LblYc, &s.Imgtron[0]}), "") << figure;
      EXPECT_EQ(measuretest::FirstOverlap({&s.Pic, &s.imgWR}), "") << figure;
    }
  });
}

// Every outline's text, the two of figure 2 included, whole on the board: as many lines as it
// wraps to, each line inside the label, and clear of every point of its figure.
TEST_F(ExtraSegmentTest, EveryTextHasTheRoomOfItsLines) {
  Play<frmKeThemDT>("frmKeThemDT", [&](frmKeThemDT& s) {
    std::vector<std::pair<int, int>> outlines = {{2, 2}};
    for (int figure = 1; figure <= kCutFigures; ++figure) outlines.push_back({figure, 1});
    int wrapped = 0;
    for (const auto& [figure, variant] : outlines) {
      SCOPED_TRACE(::testing::Message() << "figure " << figure << " variant " << variant);
      Ask(s, figure, variant);
      const ui::Label& text = s.LblYc;
      const std::vector<std::string> lines = ui::WrapText(text.Font(), text.Caption(), text.Width());
      wrapped += lines.size() > 1 ? 1 : 0;
      EXPECT_GE(text.Height(), static_cast<int>(lines.size()) * ui::TextHeightTwips(text.Font())) << text.Caption();
      for (const std::string& line : lines) EXPECT_LE(ui::TextWidthTwips(text.Font(), line), text.Width()) << line;
      EXPECT_LE(text.Left() + text.Width(), s.Pic.Width());
      for (int p = 0; p < static_cast<int>(s.Board.Grid.Points().size()); ++p)
        for (const ui::Control* point : {static_cast<const ui::Control*>(&s.Imgtron[p]),
                                         static_cast<const ui::Control*>(&s.shCham[p]),
                                         static_cast<const ui::Control*>(&s.lblPoint[p])})
          EXPECT_EQ(measuretest::FirstOverlap({&s.LblYc, point}), "") << p;
    }
    EXPECT_GT(wrapped, 0) << "the longer texts take two lines";
    Ask(s, 2, 2);
    Png(s, "frmKeThemDT_2_square");
  });
}

}  // namespace
}  // namespace ard
