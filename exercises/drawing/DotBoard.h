#pragma once
// The controls of a join board bound to its DotGrid: a dot, a hit area and a letter per point,
// a line per segment (and one for the segment in progress, which follows the mouse), an "X" per
// delete mark. The mouse starts, tracks, finishes and cancels segments; after every change the
// controls show exactly what the grid holds. A segment in progress is cancelled when the
// pointer leaves the board, however fast it goes.
#include <functional>
#include <vector>

#include "exercises/drawing/DotFigures.h"
#include "exercises/drawing/DotGrid.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ScreenLayout.h"

namespace ard::drawing {

// A board or a point the pupil draws on takes every press as a press. A pupil who starts the
// next segment where the last one ended presses the same control again at once, and the
// platform reports that second press of a double click as DblClick in place of MouseDown.
template <class Base>
class TakesEveryPress : public Base {
 public:
  using Base::Base;
  bool WantsDoubleClicks() const override { return false; }
};
using DrawingBoard = TakesEveryPress<ui::PictureBox>;

// The board, and the hit areas on it: both tell when the pointer goes.
class JoinBoard : public DrawingBoard {
 public:
  using DrawingBoard::DrawingBoard;
  std::function<void()> PointerLeft;

 protected:
  void OnMouseLeave() override;
};

class HitArea : public TakesEveryPress<ui::Image> {
 public:
  using TakesEveryPress<ui::Image>::TakesEveryPress;
  std::function<void()> PointerLeft;

 protected:
  void OnMouseLeave() override;
};

// A text on a board (a point's letter, a message over the drawing) lets the pointer through to
// the board beneath.
class BoardText : public ui::Label {
 public:
  using ui::Label::Label;
  bool HitTestable() const override { return false; }
};
class PointLetter : public BoardText {
 public:
  using BoardText::BoardText;
};

class DotBoard {
 public:
  DotBoard(JoinBoard& pic, ui::ControlArray<ui::Shape>& dots, ui::ControlArray<HitArea>& hits,
           ui::ControlArray<PointLetter>& letters, ui::ControlArray<ui::Line>& lines, ui::ControlArray<ui::Label>& marks);

  DotGrid Grid;
  BoardMargins Margins;
  // A start is refused while this says so (hint given, feedback showing, limit reached).
  std::function<bool()> StartLocked;
  // After a finished segment, and after a mark's click (whether a segment went).
  std::function<void(int segment)> Finished;
  std::function<bool(int mark)> MarkClicked;  // false: the click does nothing
  uint32_t FinishedColour = kPupilOrange;
  // After the pointer has left the board (for what else the screen draws with the mouse).
  std::function<void()> PointerGone;

  // Makes `count` points (hidden), once when the screen loads.
  void BuildPoints(int count);
  // Puts the figure's points on the board, shows those `shown` says (all when empty), gives
  // them their letters and draws their red circles; every segment and mark goes.
  void ShowPoints(const std::vector<FigurePoint>& points, const std::vector<int>& shown = {}, bool showLetters = true,
                  std::vector<JoinTriple> triples = {});
  void HideAllPoints();
  // Cancels a segment in progress.
  void Cancel();
  // The controls again from the grid.
  void Sync();

  int MarkWidth = 525, MarkHeight = 525;

 private:
  void PointDown(int i, int button);
  void Track(float x, float y);
  void LeftBoard();
  void MarkClick(int mark);

  JoinBoard& pic_;
  ui::ControlArray<ui::Shape>& dots_;
  ui::ControlArray<HitArea>& hits_;
  ui::ControlArray<PointLetter>& letters_;
  ui::ControlArray<ui::Line>& lines_;
  ui::ControlArray<ui::Label>& marks_;
};

// A point's red dot and its blue letter, as every join board and answer drawing shows them,
// hidden: as a layout row's own look (the row's rectangle gives the size), or with the usual size
// (75 x 135 and 270 x 270) for points placed when they are drawn.
void DotLook(ui::Control& dot, const LayoutRow& row);
void LetterLook(ui::Control& letter, const LayoutRow& row);
void StyleDot(ui::Shape& dot);
void StyleLetter(ui::Label& letter);
// Puts a point's dot on a board: a disc 10 pixels across, centred on the point's anchor (50
// twips right of and below the dot's corner the figures give), big enough to see at once.
void PlaceDot(ui::Shape& dot, int dotLeft, int dotTop);

// A board's instruction on a plain white piece of the board: its brown words do not read on the
// lavender surface, nor any words across the grid lines.
void PlainBacking(ui::Label& text);

// The lavender surface of the dot boards, and its light grid drawn over it.
constexpr uint32_t kBoardLavender = 0xFFC0C0;
void DrawBoardGrid(ui::PictureBox& pic);

}  // namespace ard::drawing
