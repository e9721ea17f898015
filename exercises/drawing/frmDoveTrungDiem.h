#pragma once
// frmDoveTrungDiem: a segment, level or slanting, whose length is an even number of units of a
// ruler in centimetres, decimetres or millimetres. The pupil lays the ruler on it (dragged,
// turned through three directions by a double-click), reads the length and clicks the point
// that halves the segment, on the board or just above the ruler's edge; a red mark is drawn
// there. Two tool buttons switch between drawing the mark and erasing it. The screen makes its
// own problems.
#include <string>
#include <string_view>

#include "exercises/drawing/DotBoard.h"
#include "exercises/drawing/MidpointRuler.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/ToolDrag.h"

namespace ard {

class frmDoveTrungDiem : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDoveTrungDiem";
  frmDoveTrungDiem();

  drawing::DrawingBoard Pic{this, "Pic"};  // a quick second press places the mark again
  ui::Label LblYc{&Pic, "LblYc"};
  ui::ControlArray<ui::Line> LineDo{&Pic, "LineDo"};
  ui::ControlArray<ui::Shape> shChamDo{&Pic, "shChamDo"};
  ui::ControlArray<ui::Label> LblName{&Pic, "LblName"};
  ui::Shape shCham2{&Pic, "shCham2"};  // the pupil's mark
  ui::Image ImgTron{&Pic, "ImgTron"};  // takes the clicks on the mark
  ui::Image ImgRulers{&Pic, "ImgRulers"};
  ui::Line Line1{&Pic, "Line1"};  // the top edge of the ruler's body, never shown
  ui::ControlArray<movie::Movie> btnClick{this, "btnClick"};  // 0 drawing, 1 erasing
  ui::ControlArray<ui::Image> imgclick{this, "imgclick"};

  // A new segment of a random kind for the unit and half-length, the answer cleared.
  void ShowSegment(const std::string& unit, int halfUnits);
  int SegmentKind = 0;
  int RulerPictureNumber = 2;  // the picture the next double-click loads; the one shown is one less
  bool EraseMode = false, HintGiven = false;
  ToolDrag Tools;
  std::string ProblemUnit() const { return unit_; }
  int HalfUnits() const { return half_; }
  const drawing::MidpointLayout& Layout() const { return layout_; }
  // The kind's midpoint dot.
  ui::Shape& MiddleDot();
  bool HasMark() const;
  bool JudgeMidpoint();

  void PressBoard(float x, float y);
  void PressRuler(float x, float y);
  void MoveRuler(float x, float y);
  void DropRuler();
  void NextToolPicture();
  void ToolCommand(int index, const std::string& command);
  void SetDrawMode();
  void SetEraseMode();
  void EraseMark();

  void CheckRefused() override {}
  void CheckStarting() override;
  // A hint before the first check puts the mark on the midpoint: that check (or Continue) does
  // not score.
  bool IsAnswered() const override { return HasMark(); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return JudgeMidpoint(); }
  void ShowSolution() override;
  void RevealHint() override;
  bool HintGivesAnswerAway() const override { return !HintGiven; }
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 29); }

 private:
  void PlaceMark(double x, double y, int tolerance, const char* letter, int letterDx, int letterDy);
  void ShowDrawTool();
  int ShownPicture() const { return RulerPictureNumber - 1; }
  void EdgeFollowsRuler();

  std::string unit_ = "cm";
  int half_ = 1;
  drawing::MidpointLayout layout_;
};

}  // namespace ard
