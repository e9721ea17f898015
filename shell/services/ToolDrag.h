#pragma once
// A picture tool (a set square, a ruler) that the pupil drags by hand over a board: the grabbed
// point stays under the pointer while the button is held, no bounds apply while it moves, and on
// the drop the screen's pull-back rules bring a tool dropped too far out back, after which it is
// kept on the board so that the pupil can always take it again. Moving a tool changes nothing
// of the problem or of its judgement.
#include <functional>

#include "platform/ui/Control.h"

namespace ard {

struct ToolSpot {
  float left = 0, top = 0;
  bool operator==(const ToolSpot&) const = default;
};

// How much of a tool stays on its board after a drop, in each direction.
constexpr int kToolGrip = 240;
// Moves a width x height tool the least needed to keep kToolGrip twips of it on the board.
ToolSpot KeepOnBoard(ToolSpot at, int width, int height, int boardWidth, int boardHeight);
// Moves it the least needed to have all of it on the board (its top-left corner when it is
// larger than the board).
ToolSpot KeepWhollyOnBoard(ToolSpot at, int width, int height, int boardWidth, int boardHeight);

class ToolDrag {
 public:
  using DropRule = ToolSpot (*)(ToolSpot);
  using KeepRule = ToolSpot (*)(ToolSpot, int, int, int, int);
  ToolDrag(const ui::Control& board, DropRule rule, KeepRule keep = &KeepOnBoard);

  // Press, move and release on `tool`; x and y are twips from the tool's top-left corner.
  void Start(const ui::Control& tool, float x, float y);
  void Move(ui::Control& tool, float x, float y);
  void Drop(ui::Control& tool);
  // Puts the tool at `at`, kept on the board as after a drop (the pull-back rules aside).
  void Place(ui::Control& tool, ToolSpot at);
  // Binds the tool's press, moves and release to this drag (a pressed tool comes to the front
  // when `toFront` says so) and its double-click to `doubleClick`.
  void Bind(ui::Control& tool, bool toFront, std::function<void()> doubleClick);

  bool Dragging = false;
  float GrabX = 0, GrabY = 0;
  float ToolLeft = 0, ToolTop = 0;

 private:
  const ui::Control& board_;
  DropRule rule_;
  KeepRule keep_;
};

}  // namespace ard
