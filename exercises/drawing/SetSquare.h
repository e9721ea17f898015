#pragma once
// The set squares the pupil drags over a board to check angles and lines by eye: the drag
// itself (the grabbed point stays under the pointer), the pull-back of a tool dropped too far
// out, and the set-square picture drawn at any size. Moving a tool changes nothing of the
// problem or of its judgement.
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace ard::drawing {

struct ToolSpot {
  float left = 0, top = 0;
  bool operator==(const ToolSpot&) const = default;
};

// The pull-back rules of the set squares of the angle screen (board 10320 x 6030), tested in
// order on the dropped position; the first that holds is applied.
ToolSpot AngleBoardDrop(ToolSpot at);

// The pull-back rules of the set squares of the line-pair and drawing screens.
ToolSpot LinePairBoardDrop(ToolSpot at);

// How much of a tool stays on its board after a drop, in each direction, so that the pupil can
// always take it again.
constexpr int kToolGrip = 240;
// Moves a width x height tool the least needed to keep kToolGrip twips of it on the board.
ToolSpot KeepOnBoard(ToolSpot at, int width, int height, int boardWidth, int boardHeight);

// A set square with its right angle at one of four corners (turn 0..3: bottom left, bottom
// right, top right, top left) or standing on it, tilted by 45 degrees (turn 4: the right angle
// below, 5: above), as an SVG document of width x height pixels.
std::string SetSquareSvg(int widthPx, int heightPx, int turn);
// The set square of `turn` as a picture of the given size in twips.
ui::PicturePtr SetSquarePicture(int widthTwips, int heightTwips, int turn);

// The set squares of one screen: one control array on one board, one drag at a time.
class DragTools {
 public:
  using DropRule = ToolSpot (*)(ToolSpot);
  DragTools(ui::ControlArray<ui::Image>& tools, const ui::Control& board, DropRule rule);

  // Press, move and release on tool `index`; x and y are twips from the tool's top-left corner.
  void StartToolDrag(int index, float x, float y);
  void MoveTool(int index, float x, float y);
  void DropTool(int index);

  bool Dragging = false;
  float GrabX = 0, GrabY = 0;
  float ToolLeft = 0, ToolTop = 0;

 private:
  ui::ControlArray<ui::Image>& tools_;
  const ui::Control& board_;
  DropRule rule_;
};

}  // namespace ard::drawing
