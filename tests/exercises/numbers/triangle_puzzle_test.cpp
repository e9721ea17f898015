// The triangle puzzle: the point-in-triangle test against an independent one, the rules and
// drops of the figures on their own, then every figure assembled on the screen by turning and
// dragging the piece as a pupil does, and a visit played from the action code.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/TrianglePuzzle.h"
#include "exercises/numbers/frmXepHinh.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace screentest;
using numbers::TurnBox;
using Turns = PuzzleTurns;

// Inside (edges included) when the three triangles the point makes with the sides add up to the
// whole: areas in quarter twips, exact.
bool AreaInside(int turn, long x, long y, int w, int h) {
  long long cx[3], cy[3];
  for (int i = 0; i < 3; ++i) {
    cx[i] = 1LL * kPuzzleCorners[turn - 1][i][0] * w;
    cy[i] = 1LL * kPuzzleCorners[turn - 1][i][1] * h;
  }
  const long long px = 2LL * x, py = 2LL * y;
  auto area = [](long long ax, long long ay, long long bx, long long by, long long qx, long long qy) {
    return std::llabs((bx - ax) * (qy - ay) - (by - ay) * (qx - ax));
  };
  const long long whole = area(cx[0], cy[0], cx[1], cy[1], cx[2], cy[2]);
  return area(px, py, cx[0], cy[0], cx[1], cy[1]) + area(px, py, cx[1], cy[1], cx[2], cy[2]) +
             area(px, py, cx[2], cy[2], cx[0], cy[0]) ==
         whole;
}

TEST(TrianglePuzzle, InTriangleAgreesWithAreasOnADenseGrid) {
  for (int turn = 1; turn <= 8; ++turn) {
    const numbers::TwipSize own = TurnBox(turn);
    ASSERT_GT(own.width, 0);
    // The piece's own box, a square one and a narrow one.
    for (const numbers::TwipSize box : {own, numbers::TwipSize{1000, 1000}, numbers::TwipSize{37, 1201}}) {
      int inside = 0, outside = 0;
      for (long y = -120; y <= box.height + 120; y += 7)
        for (long x = -120; x <= box.width + 120; x += 7) {
          const bool in = AreaInside(turn, x, y, box.width, box.height);
          ASSERT_EQ(numbers::InTriangle(turn, x, y, box.width, box.height), in)
              << "turn " << turn << " box " << box.width << "x" << box.height << " at " << x << "," << y;
          (in ? inside : outside) += 1;
        }
      EXPECT_GT(inside, 0);
      EXPECT_GT(outside, inside);  // the triangle is half its box or less
    }
  }
  // The corners and the middle of each side, exactly on the edges.
  EXPECT_TRUE(numbers::InTriangle(1, 0, 1290, 1305, 1290));
  EXPECT_TRUE(numbers::InTriangle(2, 930, 0, 930, 1815));
  EXPECT_FALSE(numbers::InTriangle(2, 0, 907, 930, 1815));  // half a twip above the right angle
  EXPECT_FALSE(numbers::InTriangle(5, 0, 1290, 1305, 1290));
  // No box, no turn: no triangle (and no division by a zero distance).
  for (const auto& [turn, x, y, w, h] : {std::array<int, 5>{1, 0, 0, 0, 0}, {2, 0, 0, 930, 0}, {6, 0, 0, 0, 10},
                                         {0, 10, 10, 100, 100}, {9, 10, 10, 100, 100}, {-1, 0, 0, 1, 1}})
    EXPECT_FALSE(numbers::InTriangle(turn, x, y, w, h)) << turn << " " << w << "x" << h;
}

const std::map<int, Turns>& Solutions() { return PuzzleFillings(); }

TEST(TrianglePuzzle, FiguresAndTheirRules) {
  std::set<int> numbers;
  for (const numbers::PuzzleFigure& f : numbers::PuzzleFigures()) {
    numbers.insert(f.number);
    ASSERT_TRUE(Solutions().count(f.number)) << f.number;
    EXPECT_TRUE(numbers::PuzzleRight(f, Solutions().at(f.number))) << f.number;
    EXPECT_TRUE(numbers::PuzzleRight(f, numbers::PuzzleSolution(f))) << f.number;
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15}));
  EXPECT_EQ(numbers::FindPuzzleFigure(5), nullptr);
  EXPECT_EQ(numbers::FindPuzzleFigure(0), nullptr);
  // The pair rule as written, in the order of the pair: figure 3's pair (5, 6) takes 5 then 3
  // but not 3 then 5; a fixed cell must hold its turn; seven cells are never right.
  const numbers::PuzzleFigure& three = *numbers::FindPuzzleFigure(3);
  const numbers::PuzzleFigure& six = *numbers::FindPuzzleFigure(6);
  struct Case {
    const numbers::PuzzleFigure* figure;
    Turns turns;
    bool right;
  };
  const Case cases[] = {
      {&three, {3, 1, 5, 1, 5, 5, 3, 7}, true},  {&three, {3, 1, 5, 1, 5, 3, 5, 7}, false},
      {&three, {3, 1, 5, 1, 5, 3, 7, 0}, false}, {&six, {3, 1, 5, 1, 1, 3, 7, 7}, false},
      {&six, {3, 1, 5, 7, 5, 3, 7, 7}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers::PuzzleRight(*c.figure, c.turns), c.right) << c.figure->number;
  // The random figures: all but 2 (and no number without a figure).
  SeedRandom(11);
  std::set<int> drawn;
  for (int i = 0; i < 600; ++i) drawn.insert(numbers::ChoosePuzzleFigure());
  EXPECT_EQ(drawn, (std::set<int>{1, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15}));
}

TEST(TrianglePuzzle, DropsReachTheFirstEmptyCellInOrder) {
  // Figure 2's cells 0 and 1 lie 15 and 30 twips apart: a piece dropped at cell 1 fills cell 0
  // while that is empty.
  numbers::PuzzleBoard board;
  const numbers::PuzzleFigure& two = *numbers::FindPuzzleFigure(2);
  board.Start(two);
  EXPECT_EQ(board.DropPiece(8, 3930, 1005), 0);
  EXPECT_EQ(board.DropPiece(6, 3930, 1005), 1);
  EXPECT_EQ(board.DropPiece(6, 6000, 450), -1);  // at home: no cell in reach
  EXPECT_EQ(board.Placed(), 2);
  // Reach is half the piece's width, in both directions.
  EXPECT_EQ(board.DropPiece(2, 3030 + 465, 1005 - 465), 2);
  EXPECT_EQ(board.DropPiece(2, 1230 - 466, 990), -1);
  int moved = -1;
  // A placed cell moves to an empty cell it reaches, into the trash, or back where it stood.
  EXPECT_FALSE(board.DropCell(2, 1230, 990, 1500, 1320, moved));
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(board.Turn(2), 0);
  EXPECT_EQ(board.Turn(3), 2);
  EXPECT_FALSE(board.DropCell(3, 5000, 100, 1500, 1320, moved));
  EXPECT_EQ(moved, -1);
  EXPECT_EQ(board.Turn(3), 2);
  EXPECT_TRUE(board.DropCell(3, 6030 + 750, 2610 - 660, 1500, 1320, moved));
  EXPECT_EQ(board.Turn(3), 0);
  EXPECT_EQ(board.Placed(), 2);
}

class PuzzleScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
  }

  // A point inside the triangle of turn t: its centre of gravity.
  static std::pair<float, float> Inside(int turn) { return InsidePuzzleTurn(turn); }

  // Double-clicks inside the piece's triangle until it shows turn t.
  void TurnTo(frmXepHinh& s, int turn) {
    TurnPuzzlePiece(driver, s, turn);
    ASSERT_EQ(s.TurnIndex() + 1, turn);
    ASSERT_EQ(s.Piece().Tag(), std::to_string(turn));
  }

  // Turns the piece and drags it so that its box comes to (left, top) of the figure's box.
  void DropPiece(frmXepHinh& s, int turn, float left, float top) {
    TurnTo(s, turn);
    DragPuzzlePiece(driver, s, left, top);
  }
  void Place(frmXepHinh& s, int cell, int turn) {
    const numbers::TwipSpot at = s.Board().Figure().cells[static_cast<size_t>(cell)];
    DropPiece(s, turn, static_cast<float>(at.left), static_cast<float>(at.top));
  }
  void Assemble(frmXepHinh& s, const Turns& turns, int upTo = 8) {
    for (int k = 0; k < upTo; ++k) Place(s, k, turns[static_cast<size_t>(k)]);
  }

  // Drags placed cell k by a point inside its triangle, in small steps as a hand moves, to
  // (left, top) of the figure's box.
  void DragCell(frmXepHinh& s, int k, int left, int top) {
    ui::Image& cell = s.Cell(k);
    const auto [x, y] = Inside(s.Board().Turn(k));
    driver.MouseMove(cell, 0, 0, x, y);
    driver.MouseDown(cell, ui::kLeftButton, 0, x, y);
    ui::PictureBox& box = s.PicHinh[s.FigureNo()];
    const float fromX = static_cast<float>(cell.Left()), fromY = static_cast<float>(cell.Top());
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) {
      const float f = static_cast<float>(i) / steps;
      driver.MouseMove(box, ui::kLeftButton, 0, fromX + (static_cast<float>(left) - fromX) * f + x,
                       fromY + (static_cast<float>(top) - fromY) * f + y);
    }
    driver.MouseUp(box, ui::kLeftButton, 0, static_cast<float>(left) + x, static_cast<float>(top) + y);
  }
};

TEST_F(PuzzleScreenTest, EveryFigureAssembledByHandIsAcceptedAndOneCellOffIsRefused) {
  Play<frmXepHinh>("G3207", [&](frmXepHinh& s) {
    for (const auto& [n, turns] : Solutions()) {
      SCOPED_TRACE("figure " + std::to_string(n));
      Give(s, [n = n] { gProblem.ProblemOption = static_cast<int16_t>(n); });
      ASSERT_EQ(openedMode, 11);
      ASSERT_EQ(s.FigureNo(), n);
      EXPECT_TRUE(s.PicHinh[n].Visible());
      EXPECT_EQ(s.ImgDe.Picture(), s.ImgMauDe[n].Picture());
      const int score = gScore.Score;
      Assemble(s, turns);
      EXPECT_EQ(s.Board().Turns(), turns);
      EXPECT_FALSE(s.Piece().Visible());
      EXPECT_TRUE(s.imgWR.Visible()) << "the eighth piece checks";
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
      if (n == 14) Png(s, "xephinh_14_right");
      // One piece a turn off.
      Press(s, kReset);
      Turns off = turns;
      const size_t k = static_cast<size_t>(n % 8);
      off[k] = off[k] % 8 + 1;
      Assemble(s, off);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(gScore.LastCheckRight) << "cell " << k << " turned";
      // Two pieces of different turns in each other's cells.
      if (!numbers::FindPuzzleFigure(n)->exact) continue;
      Press(s, kReset);
      Turns swapped = turns;
      size_t j = 1;
      while (swapped[j] == swapped[0]) ++j;
      std::swap(swapped[0], swapped[j]);
      Assemble(s, swapped);
      EXPECT_FALSE(gScore.LastCheckRight) << "cells 0 and " << j << " swapped";
    }
  });
}

// However the piece is turned, the whole of it stands on its figure's box, at home: a turn's
// box wider or taller than the home's mark is not cut by the box's edge.
TEST_F(PuzzleScreenTest, TurnedPieceStaysWholeOnItsBox) {
  Play<frmXepHinh>("G3207", [&](frmXepHinh& s) {
    for (const numbers::PuzzleFigure& f : numbers::PuzzleFigures()) {
      Give(s, [&] { gProblem.ProblemOption = static_cast<int16_t>(f.number); });
      ASSERT_EQ(s.FigureNo(), f.number);
      const ui::PictureBox& box = s.PicHinh[f.number];
      for (int turn : {2, 3, 4, 5, 6, 7, 8, 1}) {
        TurnTo(s, turn);
        const ui::Image& piece = s.Piece();
        EXPECT_TRUE(piece.Left() >= 0 && piece.Top() >= 0 && piece.Left() + piece.Width() <= box.Width() &&
                    piece.Top() + piece.Height() <= box.Height())
            << "figure " << f.number << " turn " << turn << ": " << piece.Left() << ", " << piece.Top() << ", "
            << piece.Width() << " x " << piece.Height() << " on " << box.Width() << " x " << box.Height();
      }
      EXPECT_EQ(s.Piece().Left(), s.shDrag[f.number].Left()) << "turn 1 stands on its mark";
      EXPECT_EQ(s.Piece().Top(), s.shDrag[f.number].Top());
    }
  });
}

TEST_F(PuzzleScreenTest, TurningDraggingMovingAndTheTrash) {
  Play<frmXepHinh>("G3207", [&](frmXepHinh& s) {
    // A figure number without a figure gets a figure of the random list; figure 2 is the
    // teacher's to give.
    for (int none : {12, 5, 0, 99}) {
      Give(s, [none] { gProblem.ProblemOption = static_cast<int16_t>(none); });
      EXPECT_NE(numbers::FindPuzzleFigure(s.FigureNo()), nullptr) << none;
      EXPECT_NE(s.FigureNo(), 2);
      EXPECT_TRUE(s.PicHinh[s.FigureNo()].Visible());
    }
    Give(s, [] { gProblem.ProblemOption = 2; });
    EXPECT_EQ(s.FigureNo(), 2);
    Give(s, [] { gProblem.ProblemOption = 3; });
    Png(s, "xephinh_3_set_up");
    EXPECT_EQ(measuretest::FirstOverlap({&s.ImgDe, &s.lblcauhoi[0], &s.PicHinh[3], &s.swfWR, &s.imgWR, &s.lblMark}), "");
    ui::Image& piece = s.Piece();
    // A press or double-click in the transparent corner of the box neither drags nor turns.
    const float cornerX = static_cast<float>(piece.ScreenLeft() + piece.Width() - 60);
    const float cornerY = static_cast<float>(piece.ScreenTop() + 60);
    driver.ClickAt(cornerX, cornerY, true);
    EXPECT_EQ(s.TurnIndex(), 0);
    driver.DragAt(cornerX, cornerY, cornerX - 3000, cornerY + 1500);
    EXPECT_EQ(piece.Left(), s.shDrag[3].Left());
    // Eight double-clicks inside come back to turn 1.
    for (int i = 0; i < 8; ++i) {
      const auto [x, y] = Inside(s.TurnIndex() + 1);
      driver.ClickAt(static_cast<float>(piece.ScreenLeft()) + x, static_cast<float>(piece.ScreenTop()) + y, true);
    }
    EXPECT_EQ(s.TurnIndex(), 0);
    EXPECT_EQ(piece.Tag(), "1");
    // Dropped far from every cell: home again, nothing placed.
    DropPiece(s, 1, 3500, 2500);
    EXPECT_EQ(s.Board().Placed(), 0);
    EXPECT_EQ(piece.Left(), s.shDrag[3].Left());
    // At a square whose first cell is filled, the second cell of the pair takes the piece.
    Place(s, 1, 1);
    Place(s, 1, 5);
    EXPECT_EQ(s.Board().Turn(1), 1);
    EXPECT_EQ(s.Board().Turn(2), 5);
    EXPECT_EQ(s.Cell(2).Tag(), "5");
    Press(s, kCheck);  // some cells empty: wrong
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(piece.Visible()) << "no piece after a check";
    // A placed piece thrown into the trash, also after the check, shows the piece and the
    // buttons again.
    DragCell(s, 2, s.Board().Figure().trash.left, s.Board().Figure().trash.top);
    EXPECT_EQ(s.Board().Turn(2), 0);
    EXPECT_FALSE(s.Cell(2).Visible());
    EXPECT_TRUE(piece.Visible());
    EXPECT_TRUE(s.btnFlash[kCheck].Visible());
    // While the wrong picture shows, a placed piece does not move to another cell.
    EXPECT_TRUE(s.imgWR.Visible());
    DragCell(s, 1, 2160, 375);
    EXPECT_EQ(s.Board().Turn(1), 1);
    EXPECT_EQ(s.Board().Turn(5), 0);
    EXPECT_EQ(s.Cell(1).Left(), 885);
    // After Reset: the pointer over cell 2 outside its triangle brings cell 1 forward, so the
    // press takes cell 1, which moves to the empty cell it reaches.
    Press(s, kReset);
    EXPECT_EQ(gScore.CheckCount, 0);
    Place(s, 1, 1);
    Place(s, 1, 5);
    const auto [x1, y1] = Inside(1);
    driver.MouseMove(s.Cell(2), 0, 0, x1, y1);
    DragCell(s, 1, 2160, 375);
    EXPECT_EQ(s.Board().Turn(1), 0);
    EXPECT_EQ(s.Board().Turn(2), 5);
    EXPECT_EQ(s.Board().Turn(5), 1);
    EXPECT_EQ(s.Cell(5).Left(), 2160);
    EXPECT_EQ(s.Cell(1).Left(), 885);
    // Dropped near nothing empty it goes back where it stood.
    DragCell(s, 5, 3800, 2000);
    EXPECT_EQ(s.Board().Turn(5), 1);
    EXPECT_EQ(s.Cell(5).Top(), 375);
  });
}

TEST_F(PuzzleScreenTest, PupilVisitFromTheActionCode) {
  gSettings.ShowSolutionFlag = true;
  gSettings.ProblemsBeforeAsk = 2;
  gFrame.LimitProblems = true;
  PlayCode<frmXepHinh>("G3207", [&](frmXepHinh& s) {
    EXPECT_NE(s.FigureNo(), 2);
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_EQ(s.lblcauhoi[0].Caption(), "Xếp 8 hình tam giác để được hình:");
    Press(s, kCheck);  // nothing placed: nothing happens
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.CheckCount, 0);
    const Turns& turns = Solutions().at(s.FigureNo());
    // Seven pieces, then Check: wrong, and the help picture stands for the model until the
    // next press on the piece.
    Assemble(s, turns, 7);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.ImgDe.Picture(), frmXepHinh::HelpPicture(s.FigureNo()));
    Png(s, "xephinh_wrong");
    EXPECT_EQ(gScore.Score, 0);
    // Reset after the wrong check: the right figure scores at its check.
    Press(s, kReset);
    EXPECT_EQ(s.ImgDe.Picture(), s.ImgMauDe[s.FigureNo()].Picture());
    Assemble(s, turns);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    // The hint shows the help picture and costs; the next press on the piece shows the model.
    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 1);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight - gScore.HintPenalty);
    EXPECT_EQ(s.ImgDe.Picture(), frmXepHinh::HelpPicture(s.FigureNo()));
    Png(s, "xephinh_hint");
    const auto [x, y] = Inside(1);
    driver.MouseDown(s.Piece(), ui::kLeftButton, 0, x, y);
    driver.MouseUp(s.Piece(), ui::kLeftButton, 0, x, y);
    EXPECT_EQ(s.ImgDe.Picture(), s.ImgMauDe[s.FigureNo()].Picture());
    // Continue with a part of a figure scores it wrong, silently.
    Place(s, 0, Solutions().at(s.FigureNo())[0]);
    const int before = gScore.Score;
    gScore.RightInRow = 3;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, before);
    EXPECT_EQ(gScore.RightInRow, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.Board().Placed(), 0);
    ContinueUntilTheQuestion(s);
  });
}


// The screen's drawings (the figures' models, their help pictures, the piece's turns) go with the
// screen: a session that opens it keeps none of them, nor their rasters.
TEST_F(PuzzleScreenTest, DrawingsGoWithTheScreen) {
  std::vector<std::weak_ptr<const ui::Picture>> held;
  Play<frmXepHinh>("G3207", [&](frmXepHinh& s) {
    for (const numbers::PuzzleFigure& f : numbers::PuzzleFigures()) {
      held.push_back(s.ImgMauDe[f.number].Picture());
      held.push_back(frmXepHinh::HelpPicture(f.number));
    }
    for (const ui::Image& turn : s.ImgTG) held.push_back(turn.Picture());
  });
  ASSERT_FALSE(held.empty());
  // The closed window goes, and the drawings it asked to have drawn ahead are drawn.
  ui::App::Get().CollectGarbage();
  while (ui::PrepareNextDrawing()) {
  }
  for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(held[i].expired()) << "drawing " << i << " is still held";
}

}  // namespace
}  // namespace ard
