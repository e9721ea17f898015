// The drawing way of frmDo_VeBangthuoc: a segment of a given length drawn along a level ruler.
// A point is a dot, its letter and a ring that takes the mouse; a drawn segment is a line with a
// click strip under it (for the erasing tool). Element 0 of each array is the hidden model; the
// run-time elements are 1, 2, ...
#include <algorithm>
#include <cmath>
#include <string>

#include "exercises/measure/RulerBoard.h"
#include "exercises/measure/Rulers.h"
#include "exercises/measure/frmDo_VeBangthuoc.h"
#include "platform/movie/Palette.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kFollowing = 0xFF00FF;  // a segment following the mouse
constexpr uint32_t kRightBlue = 0xFF0000;
constexpr uint32_t kPupilGrey = 0x808080;
constexpr float kRowTolerance = 70;  // how far from the start row the end click may lie

template <class T>
void UnloadAbove(ui::ControlArray<T>& a) {
  for (int i = a.UBound(); i >= 1; --i) a.Unload(i);
}
}  // namespace

void frmDo_VeBangthuoc::ClearDrawing() {
  UnloadAbove(shCham2);
  UnloadAbove(Lblpoint2);
  UnloadAbove(Imgtron2);
  UnloadAbove(Line2);
  UnloadAbove(ImgLine);
  EraseMode = LineStarted = LineFollowsMouse = false;
  DrawStep = 0;
  Pic.SetMousePointer(ui::kPointerDefault);
}

void frmDo_VeBangthuoc::ShowDrawing(int n) {
  required_ = n;
  swfdayso.SetVisible(false);
  ShowTool(0);
  HintShown = false;
  Ruler2.Dragging = false;
  ImgRulers2.SetPicture(ui::LoadPicture(rulers::DrawingRulerPicture(unit_)));
  Ruler2.Place(ImgRulers2, {480, 4950});
  ImgRulers2.SetVisible(true);
  LblYc2.SetCaption("Hãy vẽ 1 đoạn thẳng có độ dài bằng " + std::to_string(n) + " " + unit_ + "?");
  LblYc2.SetVisible(true);
}

// The chosen tool shows its movie, the other one its inert picture.
void frmDo_VeBangthuoc::ShowTool(int chosen) {
  const int other = 1 - chosen;
  btnClick[chosen].SetVisible(true);
  btnClick[other].SetVisible(false);
  imgclick[chosen].SetVisible(false);
  imgclick[other].SetVisible(true);
  imgclick[other].ZOrder(0);
}

void frmDo_VeBangthuoc::HideTools() {
  for (int i = 0; i < 2; ++i) {
    btnClick[i].SetVisible(false);
    imgclick[i].SetVisible(false);
  }
}

void frmDo_VeBangthuoc::ToolCommand(int i, const std::string& command) {
  if (command == "2") {
    ShowToolTip(*this, btnClick[i], i == 0 ? "Vẽ" : "Xóa", 0, true, false);
    SetToolTipVisible(*this, true);
    return;
  }
  SetToolTipVisible(*this, false);
  if (command == "3") return;
  if (i == 1) SelectEraseTool();
  else SelectDrawTool();
}

void frmDo_VeBangthuoc::SelectEraseTool() {
  ShowTool(1);
  EraseMode = true;
  DrawStep = 2;  // no point can be placed
}

void frmDo_VeBangthuoc::SelectDrawTool() {
  ShowTool(0);
  EraseMode = LineStarted = LineFollowsMouse = false;
  DrawStep = 0;
}

int frmDo_VeBangthuoc::AddPoint(int dotLeft, int dotTop) {
  const int i = shCham2.UBound() + 1;
  ui::Shape& dot = shCham2.Load(i);
  dot.Move(dotLeft, dotTop);
  dot.SetVisible(true);
  dot.ZOrder(0);
  ui::Label& letter = Lblpoint2.Load(i);
  const std::vector<std::string> letters = PointLetters();
  letter.SetCaption(letters[static_cast<size_t>(i - 1) % letters.size()]);
  letter.Move(dotLeft - 250, dotTop - 250);
  letter.SetVisible(true);
  ui::Image& ring = Imgtron2.Load(i);
  ring.Move(dotLeft - 50, dotTop - 50);
  ring.SetVisible(true);
  ring.ZOrder(0);
  return i;
}

void frmDo_VeBangthuoc::RemovePoint(int i) {
  shCham2.Unload(i);
  Lblpoint2.Unload(i);
  Imgtron2.Unload(i);
}

void frmDo_VeBangthuoc::RemoveLast(ui::ControlArray<ui::Line>& lines) {
  if (lines.UBound() >= 1) lines.Unload(lines.UBound());
}

void frmDo_VeBangthuoc::RemoveLastStrip() {
  if (ImgLine.UBound() >= 1) ImgLine.Unload(ImgLine.UBound());
}

double frmDo_VeBangthuoc::LastTwoDotsApart() const {
  const int b = shCham2.UBound();
  int a = b - 1;
  while (a >= 1 && !shCham2.Exists(a)) --a;
  if (a < 1) return 0;
  return std::hypot(shCham2[b].Left() - shCham2[a].Left(), shCham2[b].Top() - shCham2[a].Top());
}

void frmDo_VeBangthuoc::PlacePoint(float x, float y) {
  if (!Drawing() || swfWR.Visible() || imgWR.Visible()) return;
  const bool firstPoint = RunTimePoints() < 2 && DrawStep == 0;
  const bool endOfSegment = DrawStep == 1 && RunTimeLines() == 1;
  if (!firstPoint && !endOfSegment) return;
  DrawStep += 1;
  const int i = AddPoint(static_cast<int>(std::lround(DrawStep == 2 ? x - 40 : x)), static_cast<int>(std::lround(y - 60)));
  if (!(LineStarted && LineFollowsMouse) || !shCham2.Exists(i - 1)) return;
  // The click ends the started segment.
  LineFollowsMouse = false;
  Pic.SetMousePointer(ui::kPointerDefault);
  if (std::abs(LineStartY - MouseY) > kRowTolerance) {
    RemoveLast(Line2);
    RemovePoint(i);
    LineStarted = false;
    DrawStep -= 1;
    return;
  }
  // The end comes onto the row of the first point.
  const ui::Shape& first = shCham2[i - 1];
  const int top = first.Top();
  shCham2[i].SetTop(top);
  Lblpoint2[i].SetTop(top - 250);
  Imgtron2[i].SetTop(top - 50);
  Line2[Line2.UBound()].SetPoints(static_cast<int>(std::lround(LineStartX)), top + 60, static_cast<int>(std::lround(MouseX)),
                                  top + 60);
  ui::Image& strip = ImgLine.Load(ImgLine.UBound() + 1);
  strip.Move(first.Left() - 50, top + 50, std::max(1, static_cast<int>(std::lround(std::abs(MouseX - LineStartX))) - 50), 255);
  strip.SetVisible(true);
  strip.ZOrder(0);
}

void frmDo_VeBangthuoc::RingDown(int i) {
  if (RunTimeLines() == 0 && EraseMode) {
    if (i >= 1) RemovePoint(i);
    return;
  }
  if (i < 1) return;
  if (!LineStarted && !LineFollowsMouse) {
    Pic.SetMousePointer(ui::kPointerCross);
    LineStartX = static_cast<float>(shCham2[i].Left() + 50);
    LineStartY = static_cast<float>(shCham2[i].Top() + 60);
    ui::Line& line = Line2.Load(Line2.UBound() + 1);
    line.SetBorderColor(kFollowing);
    line.SetVisible(false);  // shown at the first mouse move
    LineStarted = LineFollowsMouse = true;
  } else if (LineStarted) {
    Pic.SetMousePointer(ui::kPointerDefault);
  }
}

void frmDo_VeBangthuoc::FollowMouse(float x, float y) {
  if (RunTimeLines() == 0) return;
  MouseX = x;
  MouseY = y;
  if (!(LineStarted && LineFollowsMouse)) {
    Pic.SetMousePointer(ui::kPointerDefault);
    return;
  }
  ui::Line& line = Line2[Line2.UBound()];
  line.SetPoints(static_cast<int>(std::lround(LineStartX)), static_cast<int>(std::lround(LineStartY)),
                 static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  line.SetBorderColor(kFollowing);
  line.SetVisible(true);
  if (x < 30 || x > 9290 || y < 30 || y > 5780) CancelSegment();
}

// The segment that follows the mouse goes; its first point stays and may start a new one.
void frmDo_VeBangthuoc::CancelSegment() {
  RemoveLast(Line2);
  Pic.SetMousePointer(ui::kPointerDefault);
  LineStarted = LineFollowsMouse = false;
  DrawStep = 1;
}

void frmDo_VeBangthuoc::EraseSegment() {
  if (RunTimeLines() > 0 && EraseMode) {
    RemoveLast(Line2);
    for (int n = 0; n < 2 && shCham2.UBound() >= 1; ++n) RemovePoint(shCham2.UBound());
    RemoveLastStrip();
  }
  if (!HintShown) return;
  // After the hint, the pupil's grey segment goes with its points and the cross.
  for (int j = Line2.UBound(); j >= 1; --j) {
    if (!Line2.Exists(j) || Line2[j].BorderColor() != kPupilGrey) continue;
    Line2[j].SetVisible(false);
    for (int p : {j, j + 1})
      if (shCham2.Exists(p)) {
        shCham2[p].SetVisible(false);
        Lblpoint2[p].SetVisible(false);
        Imgtron2[p].SetVisible(false);
      }
    ImgGCdo.SetVisible(false);
    if (ImgLine.Exists(j)) ImgLine.Unload(j);
  }
}

void frmDo_VeBangthuoc::CrossClick() {
  if (!HintShown || imgWR.Visible()) return;
  if (Line2.Exists(1)) Line2[1].SetVisible(false);
  ImgGCdo.SetVisible(false);
  for (int p : {1, 2})
    if (shCham2.Exists(p)) {
      shCham2[p].SetVisible(false);
      Lblpoint2[p].SetVisible(false);
    }
  RemoveLastStrip();
}

// The cross over the middle of the first segment, in either drawing direction.
void frmDo_VeBangthuoc::CentreCross() {
  if (!Line2.Exists(1)) return;
  const ui::Line& l = Line2[1];
  ImgGCdo.Move((l.X1() + l.X2()) / 2 - ImgGCdo.Width() / 2, l.Y1() - ImgGCdo.Height() / 2);
  ImgGCdo.SetVisible(true);
  ImgGCdo.ZOrder(0);
}

void frmDo_VeBangthuoc::DrawSolutionSegment() {
  const int s = rulers::DrawingScale(unit_);
  const int rulerTop = ImgRulers2.Top(), rulerHeight = ImgRulers2.Height();
  int t = rulerTop - 650;
  if (RunTimePoints() >= 2) {
    int before = shCham2.UBound() - 1;
    while (before >= 1 && !shCham2.Exists(before)) --before;
    const int p = before >= 1 ? shCham2[before].Top() : rulerTop;
    if (p < 1000) {
      t = p + 400;
      if (t > rulerTop && t < rulerTop + rulerHeight) t = p + rulerHeight + 350;
    } else {
      t = p - 400;
    }
  }
  const int first = AddPoint(500, t);
  const int second = AddPoint(required_ * s + 470, t);
  // The line before it is the pupil's.
  if (Line2.UBound() >= 1) Line2[Line2.UBound()].SetBorderColor(kPupilGrey);
  ui::Line& line = Line2.Load(Line2.UBound() + 1);
  line.SetPoints(shCham2[first].Left() + 20, t + 60, shCham2[second].Left(), t + 60);
  line.SetBorderColor(kRightBlue);
  line.SetVisible(true);
  LineStarted = true;
  LineFollowsMouse = false;  // nothing follows the mouse any more
}

void frmDo_VeBangthuoc::HintDrawing() {
  if (HintShown) return;
  if (RunTimePoints() < 2) {
    DrawSolutionSegment();
  } else {
    const double d = LastTwoDotsApart();
    if (std::abs(required_ * rulers::DrawingScale(unit_) - d) > 200) {
      CentreCross();
      DrawSolutionSegment();
      EraseMode = false;
    }
  }
  HintShown = true;
  HideTools();
}

}  // namespace ard
