#pragma once
// frmDo_VeBangthuoc: length with picture rulers, in one of two ways the sub-code chooses.
// Measuring: a figure of one to four lettered segments; the pupil drags the ruler over each
// (a double-click turns it), reads the length and writes it in the box above the segment.
// Drawing: the pupil lays a level ruler on the board, places a point, starts a segment from it
// and ends it with a second click on the same row; an erasing tool takes points and segments
// away again. The drawing way lives in frmDo_VeBangthuocDraw.cpp.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/measure/RulerBoard.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/ToolDrag.h"
#include "state/TeacherData.h"

namespace ard {

class frmDo_VeBangthuoc : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDo_VeBangthuoc";
  frmDo_VeBangthuoc();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label LblYc{&Pic, "LblYc"};
  ui::Label LblYc2{&Pic, "LblYc2"};
  ui::Label lblNote{&Pic, "lblNote"};
  ui::ControlArray<ui::Line> LineDo{&Pic, "LineDo"};
  ui::ControlArray<ui::Shape> shChamDo{&Pic, "shChamDo"};
  ui::ControlArray<ui::Label> LblName{&Pic, "LblName"};
  ui::ControlArray<ui::Image> Imgda{&Pic, "Imgda"};  // the bubbles of the solution
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  // The drawing way's run-time elements; element 0 of each is the hidden model.
  ui::ControlArray<ui::Line> Line2{&Pic, "Line2"};
  ui::ControlArray<ui::Image> ImgLine{&Pic, "ImgLine"};  // the click strips of drawn segments
  ui::ControlArray<ui::Shape> shCham2{&Pic, "shCham2"};
  ui::ControlArray<ui::Label> Lblpoint2{&Pic, "Lblpoint2"};
  ui::ControlArray<ui::Image> Imgtron2{&Pic, "Imgtron2"};  // the rings that take the mouse
  ui::Image ImgGCdo{&Pic, "ImgGCdo"};                      // the cross over a wrong segment
  ui::Image ImgRulers{&Pic, "ImgRulers"};                  // the measuring ruler
  ui::Image ImgRulers2{&Pic, "ImgRulers2"};                // the drawing ruler
  ui::ControlArray<ui::TextBox> TxtDo{&Pic, "TxtDo"};
  ui::ControlArray<movie::Movie> btnClick{this, "btnClick"};  // 0 drawing, 1 erasing
  ui::ControlArray<ui::Image> imgclick{this, "imgclick"};

  bool Drawing() const { return way_ == 2; }
  std::string Unit() const { return unit_; }
  int RequiredLength() const { return required_; }
  const std::vector<int>& ShownSegments() const { return shown_; }
  int Expected(int slot) const { return expected_[static_cast<size_t>(slot)]; }

  int DrawStep = 0;
  bool EraseMode = false, LineStarted = false, LineFollowsMouse = false, HintShown = false;
  float LineStartX = 0, LineStartY = 0, MouseX = 0, MouseY = 0;
  measure::MeasuringRuler Ruler{ImgRulers, Pic};
  ToolDrag Ruler2;

  void Form_Activate() override;
  void CheckRefused() override {}
  void CheckStarting() override;
  void CheckFinished(bool right) override;
  bool IsAnswered() const override;
  void FocusTeacherProblem() override;
  void NextProblem() override;
  void SelectDrawTool();
  void SelectEraseTool();
  int RunTimePoints() const { return shCham2.Count() - 1; }
  int RunTimeLines() const { return Line2.Count() - 1; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  // Only a drawing's hint gives the answer away, once.
  bool HintGivesAnswerAway() const override { return Drawing() && !HintShown; }
  void ResetScreen() override;
  int NextInputBox(int box) const override { return NextBox(box); }
  TeacherDialog TeacherDataDialog() const override {
    return TeacherDialog::ByMode("frmInputDiemDt", gTeacherData.InputDataCode == "1" ? 3 : 4);
  }

 private:
  // The measuring way.
  void FocusFirstBox();
  void ShowFigure(int set, int count, const std::array<int, 4>& codes, bool fromTeacher);
  int NextBox(int box) const;
  int PreviousBox(int box) const;
  void GoToBox(int box, bool caretAtEnd);
  void BoxKeyDown(int box, int& keyCode);
  // The drawing way.
  void ShowDrawing(int n);
  void ClearDrawing();
  void PlacePoint(float x, float y);
  void RingDown(int i);
  void FollowMouse(float x, float y);
  void CancelSegment();
  void EraseSegment();
  void CrossClick();
  void ToolCommand(int i, const std::string& command);
  void CentreCross();
  void DrawSolutionSegment();
  void HintDrawing();
  void ShowTool(int chosen);
  void HideTools();
  int AddPoint(int dotLeft, int dotTop);
  void RemovePoint(int i);
  void RemoveLast(ui::ControlArray<ui::Line>& lines);
  void RemoveLastStrip();
  double LastTwoDotsApart() const;

  int way_ = 1, set_ = 1, required_ = 1;
  std::string unit_ = "cm";
  std::vector<int> shown_;
  std::array<int, 4> expected_{};
};

}  // namespace ard
