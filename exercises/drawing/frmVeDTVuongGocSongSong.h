#pragma once
// frmVeDTVuongGocSongSong: drawing on the dot grid a segment perpendicular or parallel to
// another. Each problem is one of two tasks: through a point C, draw a segment perpendicular
// (parallel) to the given segment AB, placing two free points with two set squares and a ruler
// to help; or join two of 10 to 20 lettered points into two segments that are perpendicular
// (parallel) to each other. The hint draws a solution.
#include <string_view>
#include <vector>

#include "exercises/drawing/JoinScreen.h"
#include "exercises/drawing/ParallelDrawing.h"
#include "exercises/drawing/SetSquare.h"

namespace ard {

class frmVeDTVuongGocSongSong : public drawing::JoinScreen {
 public:
  static constexpr std::string_view kWindowName = "frmVeDTVuongGocSongSong";
  frmVeDTVuongGocSongSong();

  ui::Label lblNote{&Pic, "lblNote"};
  ui::ControlArray<ui::Shape> SHCham2{this, "SHCham2"};
  ui::ControlArray<drawing::HitArea> ImgTron2{this, "ImgTron2"};
  ui::ControlArray<drawing::PointLetter> lblPoint2{this, "lblPoint2"};
  ui::ControlArray<ui::Line> Line2{this, "Line2"};
  ui::ControlArray<ui::Image> ImgRulers{this, "ImgRulers"};
  ui::Image ImgRulers2{&Pic, "ImgRulers2"};

  // The problem on the screen: task 1 draw through a point, 2 join points; relation 1
  // perpendicular, 2 parallel.
  void ShowTask(int task, int relation);
  int TaskType() const { return task_; }
  int Relation() const { return relation_; }
  const drawing::ThroughPointTask& Through() const { return through_; }
  int PointD() const { return pointD_; }
  bool HintGiven() const { return hintGiven_; }
  const drawing::FreeDrawing& Free() const { return free_; }
  // The given points of a join task, by grid index in increasing order (lettered A, B, ...).
  const std::vector<int>& GivenPoints() const { return given_; }

  bool IsDrawingComplete() const;
  bool JudgeRelation() const;
  bool IsAnswered() const override { return IsDrawingComplete(); }
  void ButtonPress(int index) override;
  void NextToolPicture(int index);
  void NextRulerPicture();

  ToolDrag Tools{Pic, &drawing::LinePairBoardDrop};
  ToolDrag RulerDrag{Pic, &drawing::RulerBoardDrop};
  int ToolPictureNumber = 4, RulerPictureNumber = 1;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return JudgeRelation(); }
  void ShowSolution() override {}  // a wrong drawing is not corrected
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 10); }

 private:
  void BoardDown(float x, float y);
  void BoardMove(float x, float y);
  void FreePointDown(int k);
  void CancelFreeLine();
  void SyncFree();
  void ShowPointD();
  void KeepRulerOnBoard();
  void HintThrough();
  void HintJoin();
  void ClearAnswers();

  int task_ = 1, relation_ = drawing::kPerpendicular;
  int nextTask_ = 1;
  bool hintGiven_ = false;
  drawing::ThroughPointTask through_;
  int pointD_ = -1;
  bool hintLine_ = false;  // the hint's line from D to C is drawn
  drawing::FreeDrawing free_;
  std::vector<int> given_;
};

}  // namespace ard
