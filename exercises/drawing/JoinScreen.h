#pragma once
// What the three join screens share: the board with its points, segments and marks bound to
// one DotGrid, the problem text above it, the frame's own bar, and a segment in progress ended
// before any button acts.
#include <string>

#include "exercises/drawing/DotBoard.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"

namespace ard::drawing {

class JoinScreen : public ExerciseForm {
 public:
  // Background 0 and the small pad; the frame lays out the bar.
  static FrameConfig Config();

  JoinScreen(std::string name, FrameConfig config, std::string marksName);

  JoinBoard Pic{this, "Pic"};
  ui::Label LblYc{&Pic, "LblYc"};
  ui::ControlArray<ui::Shape> shCham{this, "shCham"};
  ui::ControlArray<PointLetter> lblPoint{this, "lblPoint"};
  ui::ControlArray<HitArea> Imgtron{this, "Imgtron"};
  ui::ControlArray<ui::Line> Line1{this, "Line1"};
  ui::ControlArray<ui::Label> Marks;
  DotBoard Board;

  void ButtonPress(int index) override;
  bool IsAnswered() const override { return !Board.Grid.Segments().empty(); }

 protected:
  // Every segment and mark goes, and each point is joined to itself only.
  void ClearDrawing();
};

}  // namespace ard::drawing
