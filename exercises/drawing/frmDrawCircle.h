#pragma once
// frmDrawCircle: a circle of centre O and a radius of 1 to 3 centimetres drawn the way one
// draws with a compass. The pupil presses on O, moves (a rubber band follows) and clicks the
// radius end A level with O, which makes the radius horizontal; then picks the compass up at A
// and goes round O: the pen point keeps to the circle of that radius and leaves a trail, until
// a click on the board, or letting go of the button held down from A round O, puts the compass
// down. A draggable centimetre ruler measures the radius. The check wants the radius within 50
// twips and the trail drawn round O: the short steps of the pen are joined into a line, a long
// one is a gap, and the line must cover 300 degrees. The screen makes its own problems.
#include <string>
#include <string_view>
#include <vector>

#include "exercises/drawing/CompassCircle.h"
#include "exercises/drawing/DotBoard.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/ToolDrag.h"

namespace ard {

class frmDrawCircle : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDrawCircle";
  frmDrawCircle();

  // The texts and letters on the board let the pointer through: the pen is traced wherever the
  // mouse goes over it.
  drawing::DrawingBoard Pic{this, "Pic"};
  drawing::BoardText LblYc{&Pic, "LblYc"};
  drawing::BoardText lblThongBao{&Pic, "lblThongBao"};
  ui::ControlArray<ui::OptionButton> OptEna_Ruler{&Pic, "OptEna_Ruler"};
  // Element 0 of each array is the model the run-time elements are loaded from: O's dot,
  // letter and hit image, the radius line and the trace dot; element 1 belongs to A.
  ui::ControlArray<ui::Line> Line2{&Pic, "Line2"};
  ui::ControlArray<ui::Shape> Shpoint{&Pic, "Shpoint"};
  // The trail's line: element i joins trace dot i - 1 to dot i when the step between them is
  // short enough to show as one line, so a circle traced fast is drawn whole.
  ui::ControlArray<ui::Line> TrailLine{&Pic, "TrailLine"};
  ui::ControlArray<ui::Shape> shCham2{&Pic, "shCham2"};
  ui::ControlArray<drawing::PointLetter> LblPoint2{&Pic, "LblPoint2"};
  ui::Shape ShCircle{&Pic, "ShCircle"};  // the hint's model circle
  ui::Line bankinh{&Pic, "bankinh"};     // and its radius
  // The compass standing on the drawn radius: its needle leg, its pencil leg and its head.
  ui::ControlArray<ui::Line> CompassLeg{&Pic, "CompassLeg"};
  ui::Shape CompassHead{&Pic, "CompassHead"};
  ui::Image ImgRulers{&Pic, "ImgRulers"};
  ui::ControlArray<drawing::HitArea> ImgTron2{&Pic, "ImgTron2"};
  ui::Timer Timer1{this, "Timer1"};

  // The state of the drawing.
  bool RadiusStarted = false, RadiusDrawing = false, RadiusDone = false, PenDown = false;
  float LastX = 0, LastY = 0;
  int RadiusLength = 0;
  drawing::Cardinals Reached;
  int BlinkCount = 0;
  double ProblemRadius = 1;
  ToolDrag Tools;
  int TraceDots() const { return Shpoint.Count() - 1; }
  // The top-left corners of the trace dots, in the order traced: what the judge looks at.
  std::vector<drawing::CirclePoint> Trail() const;

  void StartRadius();
  void EndRadius(float x, float y);
  void PickUpCompass();
  void PutCompassDown();
  void PicMouseMove(float x, float y);
  // A move beside the board or over the ruler's options (in the board's twips) traces while the
  // compass is up and the hand keeps within the band round the circle: the band of the largest
  // circle reaches past the board's edge and over the options' boxes, and a hand that slips off
  // there goes on drawing. False when it does not trace.
  bool TraceNearCircle(float x, float y);
  void ShowRuler(int index);
  void BlinkTick();
  bool JudgeCircle();

  void ButtonPress(int index) override;
  void CheckFinished(bool right) override;
  bool IsAnswered() const override { return Line2.Exists(1); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return JudgeCircle(); }
  void ShowSolution() override {}
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 30); }

 private:
  void WriteInstruction();
  void ClearDrawing();
  // A radius being drawn is dropped and a compass that is up is put down: leaving the board
  // and every button end what the mouse was doing.
  void EndWhatIsInProgress();
  void DropRadius();
  void PlaceCompass();
  void PlaceHitOverA();
  void JoinToTrail(int n);

};

}  // namespace ard
