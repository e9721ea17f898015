#include "exercises/measure/frmDo_VeBangthuoc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/RulerBoard.h"
#include "exercises/measure/Rulers.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {
// The answer boxes: one digit (cm, dm) or two (mm) at 14 points, with room round them.
constexpr int kBoxHeight = 450, kBoxWidth = 450, kTwoDigitBoxWidth = 600;
constexpr uint32_t kPupilGrey = 0x808080;
constexpr int kToolLeft = 10300, kToolStep = 800;

// The design: the white board with the task and the note at its top; the segments' dots, names,
// bubbles, answers and boxes and the drawing way's models take their places on the board when
// drawn; the score, feedback and pad in the column right of the board, the tools under the pad.
namespace pal = movie::palette;
template <int... Seg>
constexpr auto Design(std::integer_sequence<int, Seg...>) {
  return std::array<LayoutRow, 13 + 7 * sizeof...(Seg)>{{
      {"Pic", -1, 630, 1170, 9495, 6045, RulerBoardLook},
      {"LblYc", -1, 300, 60, kKeep, kKeep, Look::Label, 12, pal::kInk},
      {"lblNote", -1, 300, 400, kKeep, kKeep, ReadableLabelLook, 10.5, pal::kBlue, false},
      {"LblYc2", -1, 300, 200, kKeep, kKeep, Look::Label, 13, pal::kInk},
      SegmentEndDot(2 * Seg)...,
      SegmentEndDot(2 * Seg + 1)...,
      SegmentEndLetter(2 * Seg)...,
      SegmentEndLetter(2 * Seg + 1)...,
      LayoutRow{"Imgda", Seg, 0, 0, 660, 600}...,
      LayoutRow{"lblda", Seg, 0, 0, kKeep, kKeep, ReadableLabelLook, 12, kRulerSolution}...,
      // The drawing way's models.
      {"ImgLine", 0, 0, 0, 255, 255},
      {"shCham2", 0, 0, 0, 100, 120, DotLook},  // its centre is 50 right of and 60 below its corner
      {"Lblpoint2", 0, 0, 0, kKeep, kKeep, Look::Label, 12, pal::kInk},
      {"Imgtron2", 0, 0, 0, 225, 195},
      {"ImgGCdo", -1, 0, 0, 525, 525},
      LayoutRow{"TxtDo", Seg, 0, 0, kBoxWidth, kBoxHeight, kRulerBox}...,
      // The two tools under the pad.
      {"btnClick", 0, kToolLeft + 0 * kToolStep, 4560, 700, 700},
      {"imgclick", 0, kToolLeft + 0 * kToolStep + 100, 4660, 500, 500},
      {"btnClick", 1, kToolLeft + 1 * kToolStep, 4560, 700, 700},
      {"imgclick", 1, kToolLeft + 1 * kToolStep + 100, 4660, 500, 500},
  }};
}
constexpr auto kLayout = Design(std::make_integer_sequence<int, 8>());  // eight segments
}  // namespace

frmDo_VeBangthuoc::frmDo_VeBangthuoc()
    : ExerciseForm(std::string(kWindowName), RulerBoardConfig(0).NoPointsAfterHint()),
      Ruler2(Pic, &rulers::DrawingRulerDrop, &KeepWhollyOnBoard) {
  for (int k = 0; k < 8; ++k) {
    LineDo.Add(k);
    for (int p : {2 * k, 2 * k + 1}) {
      shChamDo.Add(p);
      LblName.Add(p);
    }
    Imgda.Add(k);
    lblda.Add(k);
  }
  Line2.Add(0);
  ImgLine.Add(0);
  shCham2.Add(0);
  Lblpoint2.Add(0);
  ui::Image& ring = Imgtron2.Add(0);
  // The boxes last: over the ruler where their rectangles meet.
  for (int k = 0; k < 8; ++k) AnswerBoxes.push_back(&TxtDo.Add(k));
  for (int i = 0; i < 2; ++i) {
    btnClick.Add(i);
    imgclick.Add(i);
  }
  LayOut(kLayout);
  for (ui::Label& letter : LblName) {
    letter.SetBackStyle(1);
    letter.SetBackColor(movie::palette::kWhite);
  }
  LblYc.SetCaption("Bạn hãy điền số thích hợp lên trên mỗi đoạn thẳng!");
  lblNote.SetCaption("(Kích đúp trỏ chuột vào thước để xoay thước!)");
  for (int k = 0; k < 8; ++k) {
    StyleSegment(LineDo[k]);
    Imgda[k].SetStretch(true);
    Imgda[k].SetPicture(CommonPicture("Khac\\Rulers\\bongnoi.gif"));
  }
  StyleSegment(Line2[0]);
  ring.SetStretch(true);
  ring.SetPicture(CommonPicture("Khac\\Rulers\\vongtron.gif"));
  ring.SetMousePointer(ui::kPointerCross);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Line2[0], &ImgLine[0], &shCham2[0], &Lblpoint2[0], &ring})
    c->SetVisible(false);
  ImgGCdo.SetStretch(true);
  ImgGCdo.SetPicture(CommonPicture("Khac\\Rulers\\dauX.gif"));
  ImgGCdo.SetVisible(false);
  ImgRulers2.SetVisible(false);
  for (ui::TextBox& box : TxtDo) {
    box.SetMaxLength(1);
    box.SetVisible(false);
  }
  AnswerForeColor = RulerTypedInk();
  // A full box hands a key on to the next box of its column (NextInputBox), caret at the start; a
  // pad key that fills it or finds it full goes on there with the caret at the end.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Digits(0, KeyWait::AfterCheck).Walking().PadMovesOnWhenFull());
  PlaceRulerSideControls(*this);
  const char* const tools[] = {"btnwriteN.swf", "btntay.swf"};
  const char* const inert[] = {"Flash\\Art\\icon_write.gif", "Flash\\Art\\icon_hand.gif"};
  for (int i = 0; i < 2; ++i) {
    imgclick[i].SetStretch(true);
    imgclick[i].SetPicture(CommonPicture(inert[i]));
  }

  ImgRulers2.MouseDown = [this](int, int, int, float x, float y) {
    ImgRulers2.ZOrder(0);
    Ruler2.Start(ImgRulers2, x, y);
  };
  ImgRulers2.MouseMove = [this](int, int, int, float x, float y) {
    // Dragging the ruler cancels a segment that follows the mouse.
    if (LineStarted && LineFollowsMouse && Ruler2.Dragging) CancelSegment();
    Ruler2.Move(ImgRulers2, x, y);
  };
  ImgRulers2.MouseUp = [this](int, int, int, float, float) { Ruler2.Drop(ImgRulers2); };
  TxtDo.On(&ui::TextBox::GotFocus, [this](int i) {
    CurrentBox = i;
    if (TxtDo[i].Text() == "?") TxtDo[i].SetText("");
  });
  TxtDo.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });

  Pic.MouseDown = [this](int, int, int, float x, float y) { PlacePoint(x, y); };
  Pic.MouseMove = [this](int, int, int, float x, float y) { FollowMouse(x, y); };
  Imgtron2.On(&ui::Image::MouseDown, [this](int i, int, int, float, float) { RingDown(i); });
  Imgtron2.On(&ui::Image::MouseMove, [this](int i, int, int, float, float) {
    Imgtron2[i].SetMousePointer(EraseMode ? ui::kPointerDefault : ui::kPointerCross);
  });
  ImgLine.On(&ui::Image::Click, [this](int) { EraseSegment(); });
  ImgGCdo.Click = [this](int) { CrossClick(); };
  imgclick.On(&ui::Image::Click, [this](int i) {
    if (i == 1) SelectEraseTool();
    else SelectDrawTool();
  });
  btnClick.On(&movie::Movie::FSCommand,
              [this](int i, const std::string& command, const std::string&) { ToolCommand(i, command); });
  // The tools' movies load with the window.
  for (int i = 0; i < 2; ++i) btnClick[i].SetMovie(CommonPath(std::string("Flash\\button\\") + tools[i]));
}

void frmDo_VeBangthuoc::Form_Activate() {
  if (!Drawing()) GoToBox(CurrentBox, true);
}

void frmDo_VeBangthuoc::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ImgGCdo.SetVisible(false);
  unit_ = gProblem.UnitText == "dm" || gProblem.UnitText == "mm" ? gProblem.UnitText : "cm";
  if (gTeacherData.InputDataCode != "2") {
    gProblem.UnitLevel = static_cast<int16_t>(RandomNumber(1, 4));
    gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
    const auto codes = rulers::DrawLengthCodes(unit_, gProblem.ProblemType);
    for (size_t k = 0; k < 4; ++k) gProblem.LengthList[k] = static_cast<int16_t>(codes[k]);
  } else {
    gProblem.ProblemType = static_cast<int16_t>(rulers::DrawRequiredLength(unit_));
  }
}

void frmDo_VeBangthuoc::FocusTeacherProblem() {
  ExerciseForm::FocusTeacherProblem();
  FocusFirstBox();
}

void frmDo_VeBangthuoc::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) FocusFirstBox();
}

// The frame goes to box 0, which set 2 does not show.
void frmDo_VeBangthuoc::FocusFirstBox() {
  if (!Drawing() && !shown_.empty()) GoToBox(*std::min_element(shown_.begin(), shown_.end()), true);
}

void frmDo_VeBangthuoc::DrawProblem() {
  way_ = gTeacherData.InputDataCode == "2" ? 2 : 1;
  unit_ = gProblem.UnitText == "dm" || gProblem.UnitText == "mm" ? gProblem.UnitText : "cm";
  for (int k = 0; k < 8; ++k) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LineDo[k], &TxtDo[k], &Imgda[k], &lblda[k],
                                                              &shChamDo[2 * k], &shChamDo[2 * k + 1],
                                                              &LblName[2 * k], &LblName[2 * k + 1]})
      c->SetVisible(false);
    TxtDo[k].SetText("");
    TxtDo[k].SetForeColor(RulerTypedInk());
  }
  swfdayso.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblYc, &LblYc2, &lblNote, &ImgRulers, &ImgRulers2})
    c->SetVisible(false);
  ClearDrawing();
  if (way_ == 2) {
    ShowDrawing(gProblem.ProblemType);
    return;
  }
  // A count out of range shows the nearest that can be shown.
  const int count = std::clamp<int>(gProblem.UnitLevel, 1, 4);
  std::array<int, 4> codes{};
  for (size_t k = 0; k < 4; ++k) codes[k] = gProblem.LengthList[k];
  ShowFigure(gProblem.ProblemType == 2 ? 2 : 1, count, codes, Round().FromTeacher());
}

void frmDo_VeBangthuoc::ShowFigure(int set, int count, const std::array<int, 4>& given, bool fromTeacher) {
  set_ = set;
  HideTools();
  Ruler.Show(unit_);
  swfdayso.SetVisible(true);
  LblYc.SetVisible(true);
  lblNote.SetVisible(true);
  const bool mm = unit_ == "mm";
  std::array<int, 4> codes = given;
  for (size_t k = 0; k < 4; ++k) expected_[k] = rulers::ExpectedLength(unit_, codes[k]);
  std::vector<int> segments;
  for (int slot = 0; slot < 4; ++slot) segments.push_back(rulers::SegmentOfSlot(set, slot));
  shown_ = rulers::ElseRandom2(count, segments);
  // The teacher's i-th length goes to the i-th shown segment in segment order.
  if (fromTeacher && count <= 3) {
    std::sort(shown_.begin(), shown_.end());
    for (size_t j = shown_.size(); j-- > 0;) {
      const size_t to = static_cast<size_t>(shown_[j] / 2);
      codes[to] = codes[j];
      expected_[to] = expected_[j];
    }
  }
  CurrentBox = *std::min_element(shown_.begin(), shown_.end());
  const std::vector<std::string> letters = PointLetters();
  for (int slot = 0; slot < 4; ++slot) {
    const int k = rulers::SegmentOfSlot(set, slot);
    const rulers::Segment s = rulers::FigureSegment(k, codes[static_cast<size_t>(slot)]);
    ui::TextBox& box = TxtDo[k];
    box.SetMaxLength(mm ? 2 : 1);
    box.SetWidth(mm ? kTwoDigitBoxWidth : kBoxWidth);
    const int midX = (s.start.x + s.end.x) / 2, midY = (s.start.y + s.end.y) / 2;
    box.Move(midX - box.Width() / 2 + (set == 1 ? 80 : 100), midY - 370 - kBoxHeight / 2);
    Imgda[k].Move(box.Left() - Imgda[k].Width() - 40, box.Top() - 260);
    lblda[k].Move(Imgda[k].Left() + 150, Imgda[k].Top() + 80);
    if (std::find(shown_.begin(), shown_.end(), k) == shown_.end()) continue;
    LineDo[k].SetPoints(s.start.x, s.start.y, s.end.x, s.end.y);
    CentreDot(shChamDo[2 * k], s.start.x, s.start.y);
    CentreDot(shChamDo[2 * k + 1], s.end.x, s.end.y);
    LblName[2 * k].SetCaption(letters[static_cast<size_t>(k)]);
    LblName[2 * k + 1].SetCaption(letters[static_cast<size_t>(k + 1)]);
    // The letters a little above the ends: the start letter before the start, the end letter
    // after the end of a falling segment (whose line leaves upwards to the left), over the end
    // of the others.
    const bool falling = s.end.y > s.start.y;
    ui::Label& endLetter = LblName[2 * k + 1];
    LblName[2 * k].Move(s.start.x - LblName[2 * k].Width() - 20, s.start.y - 330);
    endLetter.Move(falling ? s.end.x + 20 : s.end.x - endLetter.Width() / 2, s.end.y - 330);
    lblda[k].SetCaption(std::to_string(expected_[static_cast<size_t>(slot)]));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LineDo[k], &box, &shChamDo[2 * k], &shChamDo[2 * k + 1],
                                                              &LblName[2 * k], &LblName[2 * k + 1]})
      c->SetVisible(true);
    // The letters on their plain white over the ruler where it first lies and over another
    // figure's segment.
    LblName[2 * k].ZOrder(0);
    endLetter.ZOrder(0);
  }
}

int frmDo_VeBangthuoc::NextBox(int box) const {
  for (int k = box + 1; k < 8; ++k)
    if (k % 2 == box % 2 && TxtDo[k].Visible()) return k;
  return -1;
}

int frmDo_VeBangthuoc::PreviousBox(int box) const {
  for (int k = box - 1; k >= 0; --k)
    if (k % 2 == box % 2 && TxtDo[k].Visible()) return k;
  return -1;
}

void frmDo_VeBangthuoc::GoToBox(int box, bool caretAtEnd) {
  if (box < 0 || box >= 8 || !TxtDo[box].Visible()) return;
  CurrentBox = box;
  FocusAt(TxtDo[box], caretAtEnd);
}

bool frmDo_VeBangthuoc::IsAnswered() const {
  if (Drawing()) return RunTimeLines() > 0;
  for (int k = 0; k < 8; ++k)
    if (TxtDo[k].Visible() && !TxtDo[k].Text().empty()) return true;
  return false;
}

// The expected number of a box stands in its bubble; an empty box counts as 0.
bool frmDo_VeBangthuoc::CompareAnswers() {
  if (Drawing()) {
    if (HintShown) return true;
    if (RunTimePoints() < 2) return false;
    return rulers::DrawnLengthRight(unit_, required_, std::round(LastTwoDotsApart()));
  }
  bool right = true;
  for (int k = 0; k < 8; ++k) {
    if (!TxtDo[k].Visible()) continue;
    if (text::Val(TxtDo[k].Text()) != text::Val(lblda[k].Caption())) {
      TxtDo[k].SetForeColor(kRulerWrong);
      right = false;
    }
  }
  return right;
}

// A segment still following the mouse stops where it is: the mouse may not move the right
// segment the check draws.
void frmDo_VeBangthuoc::CheckStarting() { LineFollowsMouse = false; }

void frmDo_VeBangthuoc::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  HideTools();
}

void frmDo_VeBangthuoc::ShowSolution() {
  if (Drawing()) {
    if (HintShown) return;
    if (RunTimePoints() >= 2) CentreCross();
    DrawSolutionSegment();
    // The pupil's segment grey, the right one magenta.
    if (RunTimeLines() >= 2) Line2[Line2.UBound() - 1].SetBorderColor(kPupilGrey);
    Line2[Line2.UBound()].SetBorderColor(kRulerTyped);
    return;
  }
  for (int k = 0; k < 8; ++k)
    if (TxtDo[k].Visible() && text::Val(TxtDo[k].Text()) != text::Val(lblda[k].Caption())) {
      Imgda[k].SetVisible(true);
      Imgda[k].ZOrder(0);
      lblda[k].SetVisible(true);
      lblda[k].ZOrder(0);
    }
}

void frmDo_VeBangthuoc::RevealHint() {
  if (Drawing()) {
    HintDrawing();
    return;
  }
  ui::TextBox* box = TxtDo.Find(CurrentBox);
  if (!box || !box->Visible()) return;
  box->SetForeColor(RulerTypedInk());
  box->SetText(lblda[CurrentBox].Caption());
  const int next = NextBox(CurrentBox);
  GoToBox(next >= 0 ? next : CurrentBox, true);
}

void frmDo_VeBangthuoc::ResetScreen() {
  if (Drawing()) {
    HintShown = false;
    ImgGCdo.SetVisible(false);
    ShowTool(0);
    ClearDrawing();
    return;
  }
  for (int k = 0; k < 8; ++k) {
    Imgda[k].SetVisible(false);
    lblda[k].SetVisible(false);
    TxtDo[k].SetText("");
  }
  Ruler.ToResetPlace();
  swfdayso.SetVisible(true);
  FocusFirstBox();
}

void frmDo_VeBangthuoc::BoxKeyDown(int box, int& keyCode) {
  const ui::TextBox& t = TxtDo[box];
  if (keyCode == ui::VK_DOWN && t.SelStart() == ui::CharCount(t.Text())) GoToBox(NextBox(box), false);
  else if (keyCode == ui::VK_UP && t.SelStart() == 0) GoToBox(PreviousBox(box), true);
}

}  // namespace ard
