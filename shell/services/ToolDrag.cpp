#include "shell/services/ToolDrag.h"

#include <algorithm>
#include <cmath>

namespace ard {

ToolSpot KeepOnBoard(ToolSpot at, int width, int height, int boardWidth, int boardHeight) {
  const auto keep = [](float v, int size, int board) {
    return std::clamp(v, static_cast<float>(kToolGrip - size), static_cast<float>(board - kToolGrip));
  };
  return {keep(at.left, width, boardWidth), keep(at.top, height, boardHeight)};
}

ToolSpot KeepWhollyOnBoard(ToolSpot at, int width, int height, int boardWidth, int boardHeight) {
  const auto keep = [](float v, int size, int board) {
    return std::max(0.0f, std::min(v, static_cast<float>(board - size)));
  };
  return {keep(at.left, width, boardWidth), keep(at.top, height, boardHeight)};
}

ToolDrag::ToolDrag(const ui::Control& board, DropRule rule, KeepRule keep) : board_(board), rule_(rule), keep_(keep) {}

void ToolDrag::Start(const ui::Control& tool, float x, float y) {
  Dragging = true;
  ToolLeft = static_cast<float>(tool.Left());
  ToolTop = static_cast<float>(tool.Top());
  GrabX = x;
  GrabY = y;
}

void ToolDrag::Move(ui::Control& tool, float x, float y) {
  if (!Dragging) return;
  tool.Move(static_cast<int>(std::lround(ToolLeft + (x - GrabX))), static_cast<int>(std::lround(ToolTop + (y - GrabY))));
  ToolLeft = static_cast<float>(tool.Left());
  ToolTop = static_cast<float>(tool.Top());
}

void ToolDrag::Drop(ui::Control& tool) {
  Dragging = false;
  // No rule may leave the tool out of the pupil's reach.
  Place(tool, rule_ ? rule_({ToolLeft, ToolTop}) : ToolSpot{ToolLeft, ToolTop});
}

void ToolDrag::Place(ui::Control& tool, ToolSpot at) {
  at = keep_(at, tool.Width(), tool.Height(), board_.Width(), board_.Height());
  tool.Move(static_cast<int>(std::lround(at.left)), static_cast<int>(std::lround(at.top)));
  ToolLeft = at.left;
  ToolTop = at.top;
}

void ToolDrag::Bind(ui::Control& tool, bool toFront, std::function<void()> doubleClick) {
  tool.MouseDown = [this, &tool, toFront](int, int, int, float x, float y) {
    if (toFront) tool.ZOrder(0);
    Start(tool, x, y);
  };
  tool.MouseMove = [this, &tool](int, int, int, float x, float y) { Move(tool, x, y); };
  tool.MouseUp = [this, &tool](int, int, int, float, float) { Drop(tool); };
  tool.DblClick = [doubleClick = std::move(doubleClick)](int) {
    if (doubleClick) doubleClick();
  };
}

}  // namespace ard
