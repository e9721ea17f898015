#include "exercises/drawing/frmDrawCircle.h"

#include "exercises/drawing/DotBoard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kMagenta = 0xFF00FF, kGreen = 0x00C000;
constexpr uint32_t kCompassInk = 0x422D2B;  // the program's dark ink
constexpr int kBoardWidth = 9495, kBoardHeight = 6045;
constexpr int kLegLength = 1500;  // of each compass leg, in twips
constexpr int kTrailWidth = 3;    // pixels: as wide as the trace dots

int Twips(double v) { return static_cast<int>(std::lround(v)); }

// The message of a wrong check stands on the board right of the largest circle the screen takes
// (3 cm, 50 twips longer, its trail 50 twips out, its line), under the ruler's home: no circle
// drawn right goes through its lines.
constexpr int kMessageLeft = 7440, kMessageTop = 4800, kMessageWidth = kBoardWidth - 75 - kMessageLeft;

// The board with the task above it and the message beside the circle; the ruler's switch; the
// trace of the radius (placed as it is drawn), the centre O with its letter and its hit area;
// the compass's head and the ruler's picture; the score, the feedback and the pad in the column
// right of the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 810, 1140, kBoardWidth, kBoardHeight},
    {"LblYc", -1, 690, 300, 8700, 360, Look::BoardLabel, 11, kBlue},
    {"lblThongBao", -1, kMessageLeft, kMessageTop, kMessageWidth, 360, Look::BoardLabel, 12, kRed},
    {"OptEna_Ruler", Indices(0, 1, 0, 480), 480, 960, 1900, 375},
    {"Shpoint", 0, 0, 0, 50, 50, DotLook},
    {"shCham2", 0, kCentreDotLeft, kCentreDotTop, kCentreDotSize, kCentreDotSize, DotLook},
    {"LblPoint2", 0, 4440, 2910, 270, 270, LetterLook},
    {"CompassHead", -1, 0, 0, 180, 180},
    {"ImgRulers", -1, 480, 4080},
    {"ImgTron2", 0, 4620, 3120, 195, 165},
    {"lblMark", -1, 10400, 1140, 1500, 560},
    {"swfWR", -1, 10500, 1800, 1300, 1300},
    {"imgWR", -1, 10400, 3300, 1500, 960},
    {"swfdayso", -1, 10400, 4500, 1500, 600},
};

}  // namespace

frmDrawCircle::frmDrawCircle()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangsobe.swf", .pictureSet = 0, .counting = ProblemCounting::AfterFirst}),
      Tools(Pic, &CompassRulerDrop) {
  for (int i = 0; i < 2; ++i) OptEna_Ruler.Add(i);
  Shpoint.Add(0);
  shCham2.Add(0);
  LblPoint2.Add(0);
  ImgTron2.Add(0);
  LayOut(kLayout);
  Pic.SetBackColor(kBoardLavender);
  Pic.SetBorderStyle(1);

  // Red words never reach a readable contrast on the lavender board: the message and the
  // ruler's switch take the nearest shade that does.
  const uint32_t redText = ReadableOn(kRed, kBoardLavender);
  lblThongBao.SetForeColor(redText);
  // A message too long for the width takes the lines below the first.
  lblThongBao.SetWordWrap(true);
  lblThongBao.SetAutoSize(true);
  lblThongBao.SetVisible(false);
  const char* const options[] = {"Hiện thước", "Ẩn thước"};
  for (int i = 0; i < 2; ++i) {
    ui::OptionButton& o = OptEna_Ruler[i];
    o.SetCaption(options[i]);
    o.SetForeColor(redText);
    o.SetBackColor(kBoardLavender);
    o.SetFont({kScreenFace, 10.5, true});
  }

  ui::Line& trail = TrailLine.Add(0);
  trail.SetBorderColor(kRed);
  trail.SetBorderWidth(kTrailWidth);
  trail.SetVisible(false);
  ui::Line& radius = Line2.Add(0);
  radius.SetBorderColor(kBlue);
  radius.SetBorderWidth(2);
  radius.SetVisible(false);
  shCham2[0].SetVisible(true);
  LblPoint2[0].SetCaption("O");
  LblPoint2[0].SetVisible(true);
  ShCircle.SetShape(ui::kShapeCircle);
  ShCircle.SetBorderColor(kBlue);
  ShCircle.SetBorderWidth(2);
  ShCircle.SetVisible(false);
  bankinh.SetBorderWidth(2);
  bankinh.SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    ui::Line& leg = CompassLeg.Add(i);
    leg.SetBorderColor(kCompassInk);
    leg.SetBorderWidth(i == 2 ? 4 : 3);
    leg.SetVisible(false);
  }
  CompassHead.SetShape(ui::kShapeCircle);
  CompassHead.SetFillStyle(ui::kFillSolid);
  CompassHead.SetFillColor(0x3FD2FF);  // the program's yellow
  CompassHead.SetBorderColor(kCompassInk);
  CompassHead.SetBorderWidth(2);
  CompassHead.SetVisible(false);

  if (ui::PicturePtr p = CommonPicture("Khac\\Rulers\\thuoccompa.gif")) ImgRulers.SetPicture(p);
  ImgTron2[0].SetMousePointer(ui::kPointerCross);

  Timer1.SetInterval(500);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { BlinkTick(); };

  ImgTron2.On(&ui::Image::MouseDown, [this](int i, int, int, float, float) {
    if (i == 0) StartRadius();
    else PickUpCompass();
  });
  // A hit image keeps the mouse it was pressed with: the moves over it, and those of a press on
  // A held round O, draw on the board as well.
  ImgTron2.On(&ui::Image::MouseMove, [this](int i, int, int, float x, float y) {
    PicMouseMove(static_cast<float>(ImgTron2[i].Left()) + x, static_cast<float>(ImgTron2[i].Top()) + y);
  });
  Pic.MouseDown = [this](int, int, int, float x, float y) { EndRadius(x, y); };
  Pic.MouseMove = [this](int, int, int, float x, float y) { PicMouseMove(x, y); };
  Pic.MouseUp = [this](int, int, int, float, float) {
    if (PenDown) PutCompassDown();
  };
  ImgRulers.MouseDown = [this](int, int, int, float x, float y) {
    ImgRulers.ZOrder(0);
    Tools.Start(ImgRulers, x, y);
  };
  ImgRulers.MouseMove = [this](int, int, int, float x, float y) { Tools.Move(ImgRulers, x, y); };
  ImgRulers.MouseUp = [this](int, int, int, float, float) { Tools.Drop(ImgRulers); };
  OptEna_Ruler.On(&ui::Control::Click, [this](int i) { ShowRuler(i); });
  OptEna_Ruler.On(&ui::Control::MouseMove, [this](int i, int, int, float x, float y) {
    TraceNearCircle(static_cast<float>(OptEna_Ruler[i].Left()) + x, static_cast<float>(OptEna_Ruler[i].Top()) + y);
  });
  // The mouse on the screen around the board has left it, unless it is still tracing.
  MouseMove = [this, frame = MouseMove](int i, int button, int shift, float x, float y) {
    if (frame) frame(i, button, shift, x, y);
    if (!TraceNearCircle(x - static_cast<float>(Pic.Left() + Pic.ClientLeft()),
                         y - static_cast<float>(Pic.Top() + Pic.ClientTop())))
      EndWhatIsInProgress();
  };
}

void frmDrawCircle::MakeProblem() {
  gProblem.RealValue2 = RandomItem<double>({1, 1.5, 2, 2.5, 3});
}

void frmDrawCircle::WriteInstruction() {
  // The teacher's list offers 1 to 3 cm; a larger circle would not fit the board.
  ProblemRadius = std::clamp(std::round(gProblem.RealValue2 * 2) / 2, 1.0, 3.0);
  Reached = {};
  LblYc.SetCaption("Hãy vẽ một đường tròn đi qua tâm O, có bán kính bằng " + RadiusText(ProblemRadius) + "cm.");
}

void frmDrawCircle::DrawProblem() {
  DrawBoardGrid(Pic);
  WriteInstruction();
  swfdayso.SetVisible(false);
  ImgRulers.SetVisible(true);
  // A hint's blink that ran with the previous problem starts over with the next hint.
  Timer1.SetEnabled(false);
  BlinkCount = 0;
  OptEna_Ruler[0].SetValue(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Line2[0], &bankinh, &Shpoint[0], &ShCircle, &lblThongBao})
    c->SetVisible(false);
  ClearDrawing();
}

void frmDrawCircle::ClearDrawing() {
  Line2.Unload(1);
  LblPoint2.Unload(1);
  shCham2.Unload(1);
  ImgTron2.Unload(1);
  for (int i = Shpoint.UBound(); i >= 1; --i) Shpoint.Unload(i);
  for (int i = TrailLine.UBound(); i >= 1; --i) TrailLine.Unload(i);
  for (int i = 0; i < 3; ++i) CompassLeg[i].SetVisible(false);
  CompassHead.SetVisible(false);
  PenDown = RadiusDone = RadiusStarted = RadiusDrawing = false;
}

void frmDrawCircle::StartRadius() {
  if (RadiusStarted || RadiusDrawing) return;
  Line2.Load(1).SetVisible(false);
  RadiusStarted = RadiusDrawing = true;
}

void frmDrawCircle::DropRadius() {
  Line2.Unload(1);
  Pic.SetMousePointer(ui::kPointerDefault);
  RadiusStarted = RadiusDrawing = false;
}

void frmDrawCircle::PicMouseMove(float x, float y) {
  if (Line2.Exists(1) && !RadiusDone) {
    LastX = x;
    LastY = y;
    if (RadiusStarted && RadiusDrawing) {
      ui::Line& r = Line2[1];
      r.SetPoints(Twips(kCentreX), Twips(kCentreY), Twips(LastX), Twips(LastY));
      r.SetBorderColor(kMagenta);
      r.SetVisible(true);
      if (x < 30 || x > 9290 || y < 30 || y > 5780) DropRadius();
    } else {
      Pic.SetMousePointer(ui::kPointerDefault);
    }
    return;
  }
  if (!RadiusDone || !PenDown) return;
  const int r = RadiusLength;
  if (OutsideArcBand(x, kCentreX, r)) {
    PutCompassDown();
    return;
  }
  const std::optional<CirclePoint> pen = ArcPoint(x, y, kCentreX, kCentreY, r);
  if (!pen) return;
  NoteArcPoint(Reached, *pen, x, kCentreX, r);
  const int n = Shpoint.UBound() + 1;
  ui::Shape& dot = Shpoint.Load(n);
  dot.Move(Twips(pen->x), Twips(pen->y));
  dot.SetVisible(true);
  JoinToTrail(n);
  ui::Line& radius = Line2[1];
  radius.SetPoints(radius.X1(), radius.Y1(), Twips(pen->x), Twips(pen->y));
  shCham2[1].Move(Twips(pen->x), Twips(pen->y));
  // A's letter goes round with the pen just outside the circle, beyond the pen from O: the
  // compass standing between O and the pen never covers it.
  ui::Label& letter = LblPoint2[1];
  const double dx = pen->x - kCentreX, dy = pen->y - kCentreY, far = std::hypot(dx, dy);
  const double out = far > 0 ? 250 / far : 0;
  letter.Move(Twips(pen->x + dx * out) - letter.Width() / 2, Twips(pen->y + dy * out) - letter.Height() / 2);
  letter.SetVisible(true);
  ImgTron2[1].SetVisible(false);
  PlaceCompass();
}

std::vector<CirclePoint> frmDrawCircle::Trail() const {
  std::vector<CirclePoint> trail;
  for (int i = 1; i <= Shpoint.UBound(); ++i)
    if (const ui::Shape* dot = Shpoint.Find(i)) trail.push_back({double(dot->Left()), double(dot->Top())});
  return trail;
}

// Dot n is joined to the one before it, middle to middle, by the judge's rule for a step the
// trail shows whole.
void frmDrawCircle::JoinToTrail(int n) {
  const ui::Shape* from = n >= 2 ? Shpoint.Find(n - 1) : nullptr;
  const ui::Shape& to = Shpoint[n];
  if (!from) return;
  if (!JoinedStep({double(from->Left()), double(from->Top())}, {double(to.Left()), double(to.Top())}, kCentreX, kCentreY))
    return;
  const int half = to.Width() / 2;
  ui::Line& line = TrailLine.Load(n);
  line.SetPoints(from->Left() + half, from->Top() + half, to.Left() + half, to.Top() + half);
  line.SetVisible(true);
}

bool frmDrawCircle::TraceNearCircle(float x, float y) {
  if (!PenDown || !WithinArcBand(x, y, kCentreX, kCentreY, RadiusLength)) return false;
  PicMouseMove(x, y);
  return true;
}

void frmDrawCircle::EndRadius(float x, float y) {
  if (swfWR.Visible() || RadiusDone || !Line2.Exists(1) || shCham2.Exists(1)) return;
  ui::Shape& a = shCham2.Load(1);
  a.Move(Twips(x), Twips(y - 60));
  a.SetVisible(false);  // A shows by its letter only
  ui::Label& letter = LblPoint2.Load(1);
  letter.Move(a.Left() - 250, a.Top() - 250);
  letter.SetCaption("A");
  letter.SetVisible(true);
  ui::Image& hitA = ImgTron2.Load(1);
  hitA.Move(a.Left() - 20, a.Top() + 20, a.Width(), a.Height());
  hitA.SetVisible(true);
  hitA.ZOrder(0);
  if (!(RadiusStarted && RadiusDrawing)) return;
  RadiusDrawing = false;
  Pic.SetMousePointer(ui::kPointerDefault);
  if (std::abs(kCentreY - LastY) > 70) {
    // Not level with O: the pupil starts again from O.
    Line2.Unload(1);
    shCham2.Unload(1);
    LblPoint2.Unload(1);
    ImgTron2.Unload(1);
    RadiusStarted = false;
    return;
  }
  a.SetTop(kCentreDotTop);
  const int level = Twips(a.Top() + a.Width() / 2.0);
  Line2[1].SetPoints(Twips(kCentreX), level, Twips(LastX), level);
  Line2[1].SetBorderColor(kBlue);
  Line2[1].SetVisible(true);
  RadiusLength = Twips(std::abs(LastX - kCentreX));
  RadiusDone = true;
  PlaceHitOverA();
  PlaceCompass();
}

void frmDrawCircle::PickUpCompass() {
  if (!Line2.Exists(1) || PenDown) return;
  PenDown = true;
  ImgRulers.SetVisible(false);
  OptEna_Ruler[1].SetValue(true);
}

void frmDrawCircle::PutCompassDown() {
  PenDown = false;
  PlaceHitOverA();
}

// A is picked up where the pupil sees it: the end of the radius, where the compass's pencil
// stands, and the last dot of the trail, which hangs right of and below it; both with 20 twips
// round them.
void frmDrawCircle::PlaceHitOverA() {
  if (!Line2.Exists(1) || !ImgTron2.Exists(1)) return;
  const ui::Line& radius = Line2[1];
  ui::Image& hitA = ImgTron2[1];
  hitA.Move(radius.X2() - 20, radius.Y2() - 20, 90, 90);
  hitA.SetVisible(true);
  hitA.ZOrder(0);
}

// The compass drawn over the radius: the needle on O, the pencil on A, the head on the side
// the radius turns towards, so that it turns with the pen round the circle.
void frmDrawCircle::PlaceCompass() {
  if (!Line2.Exists(1) || !RadiusDone) return;
  const ui::Line& radius = Line2[1];
  const double ax = radius.X2(), ay = radius.Y2();
  const double dx = ax - kCentreX, dy = ay - kCentreY, span = std::hypot(dx, dy);
  if (span < 1) return;
  const double half = std::min(span / 2, kLegLength - 100.0);
  const double rise = std::sqrt(kLegLength * double(kLegLength) - half * half);
  const double mx = kCentreX + dx / 2, my = kCentreY + dy / 2;
  const double hx = mx + dy / span * rise, hy = my - dx / span * rise;
  CompassLeg[0].SetPoints(Twips(hx), Twips(hy), Twips(kCentreX), Twips(kCentreY));
  CompassLeg[1].SetPoints(Twips(hx), Twips(hy), Twips(ax), Twips(ay));
  // The handle, straight out of the head.
  CompassLeg[2].SetPoints(Twips(hx), Twips(hy), Twips(hx + dy / span * 300), Twips(hy - dx / span * 300));
  CompassHead.Move(Twips(hx) - 90, Twips(hy) - 90);
  for (int i = 0; i < 3; ++i) CompassLeg[i].SetVisible(true);
  CompassHead.SetVisible(true);
}

void frmDrawCircle::ShowRuler(int index) {
  if (PenDown) return;
  ImgRulers.SetVisible(index == 0);
}

void frmDrawCircle::EndWhatIsInProgress() {
  if (RadiusStarted && RadiusDrawing && Line2.Exists(1) && !RadiusDone) DropRadius();
  if (PenDown) PutCompassDown();
}

void frmDrawCircle::ButtonPress(int index) {
  EndWhatIsInProgress();
  ExerciseForm::ButtonPress(index);
}

bool frmDrawCircle::JudgeCircle() {
  const std::vector<CirclePoint> trail = Trail();
  // The four points of the arc only choose the message of a wrong check.
  ScanTrail(Reached, trail, kCentreX, RadiusLength);
  return CircleRight(trail, RadiusLength, ProblemRadius);
}

void frmDrawCircle::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  if (right) return;
  lblThongBao.SetCaption(WrongCircleMessage(Reached, RadiusLength, ProblemRadius));
  lblThongBao.SetVisible(true);
}

void frmDrawCircle::RevealHint() { Timer1.SetEnabled(true); }

void frmDrawCircle::BlinkTick() {
  const double R = ProblemRadius;
  ShCircle.Move(Twips(kCentreX - 830 * R), Twips(kCentreY - 830 * R), Twips(1660 * R), Twips(1660 * R));
  ShCircle.SetVisible(true);
  ShCircle.ZOrder(0);
  bankinh.SetPoints(Twips(kCentreX), Twips(kCentreY), Twips(kCentreX + 825 * R), Twips(kCentreY));
  bankinh.SetVisible(true);
  shCham2[0].ZOrder(0);
  Timer1.SetInterval(500);
  if (BlinkCount < 4) {
    ShCircle.SetBorderColor(ShCircle.BorderColor() == kBlue ? kGreen : kBlue);
    BlinkCount += 1;
  } else {
    BlinkCount = 0;
    ShCircle.SetVisible(false);
    bankinh.SetVisible(false);
    Timer1.SetEnabled(false);
  }
}

void frmDrawCircle::ResetScreen() {
  ClearDrawing();
  lblThongBao.SetVisible(false);
  OptEna_Ruler[0].SetValue(true);
  ImgRulers.SetVisible(true);
  Reached = {};
  RadiusLength = 0;
  ShCircle.SetVisible(false);
  bankinh.SetVisible(false);
  ToggleImageButtons(*this, false, false);
}

}  // namespace ard
