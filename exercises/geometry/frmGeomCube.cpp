#include "exercises/geometry/frmGeomCube.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercises/geometry/FigureProblems.h"
#include "exercises/geometry/MeasureBoard.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/geometry/GeometryScreens.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "shell/frame/ScreenLook.h"

namespace ard {

using namespace geometry;

namespace {

constexpr uint32_t kHinted = 65535;     // yellow
constexpr uint32_t kMeasure = 12648447; // pale yellow
constexpr int kBoxHeight = 390;
constexpr int kSigns = 20;
// The board's title: the headings' underlined serif face, centred.
constexpr TextStyle kTitle{.face = kSerifFace,
                           .size = 18,
                           .italic = true,
                           .underline = true,
                           .fore = kBoardYellow,
                           .transparent = true,
                           .alignment = ui::kAlignCenter};

ui::FontSpec VnTime(double size, bool underline = false) { return {kSerifFace, size, true, true, underline, false}; }

// The fonts of the row labels by index: signs in the sans-serif, captions and units in .VnTime;
// a row caption in a size that keeps it clear of the drawing.
ui::FontSpec SignFont(int i, bool caption) {
  if (caption) return VnTime(12);
  switch (i) {
    case 1: case 2: case 3: case 7: case 8: case 11: case 12: case 15: case 16: case 17: return BoardFont(16);
    default: return VnTime(14);
  }
}

// The room between a measure and an edge of the drawing: half the edge's stroke and a clear gap
// of a few pixels after it, at every scale.
constexpr int kEdgeClearance = 90;
constexpr int kBracketGap = 45;
// The feedback under the drawing, side by side: the picture, then the face.
constexpr int kPictureLeft = 7050, kPictureTop = 4500, kFaceLeft = 8920, kFaceTop = 4280;

// The board's title, question and headings; the row labels by index (signs in the sans-serif,
// captions and units in the serif face; the row caption, 0, in a size that keeps it clear of the
// drawing), the exponents and the revealed answers, all placed when a solution row is laid; the
// drawing's panel with its measure; the pad and the feedback on the board.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 600, 150, 6270, 480, kTitle},
    {"lblcauhoi", 1, 300, 720, 6570, 945, Look::SerifText, 12, kBoardTyped},
    {"lblcauhoi", 2, 2490, 1680, 1500, 420, Look::Heading, 18, kBoardYellow},
    {"lblcauhoi", 3, 0, 0, 1300, 420, Look::Heading, 18, kBoardYellow},
    {"lbldau", 0, 570, 2130, 300, 360, Look::SerifText, 12, kBoardTyped},
    {"lbldau", Indices(1, 3), 570, 2130, 300, 360, Look::BoardLabel, 16, kBoardTyped},
    {"lbldau", Indices(4, 6), 570, 2130, 300, 360, Look::SerifText, 14, kBoardTyped},
    {"lbldau", Indices(7, 8), 570, 2130, 300, 360, Look::BoardLabel, 16, kBoardTyped},
    {"lbldau", Indices(9, 10), 570, 2130, 300, 360, Look::SerifText, 14, kBoardTyped},
    {"lbldau", Indices(11, 12), 570, 2130, 300, 360, Look::BoardLabel, 16, kBoardTyped},
    {"lbldau", Indices(13, 14), 570, 2130, 300, 360, Look::SerifText, 14, kBoardTyped},
    {"lbldau", Indices(15, 17), 570, 2130, 300, 360, Look::BoardLabel, 16, kBoardTyped},
    {"lbldau", Indices(18, 19), 570, 2130, 300, 360, Look::SerifText, 14, kBoardTyped},
    {"lblmu", Indices(0, 3), 0, 0, 150, 270, Look::BoardLabel, 12, kBoardTyped},
    {"lblda", Indices(0, 4), 0, 0, 300, 300, Look::BoardLabel, 12, kBoardYellow},
    {"TxtNum", Indices(0, 14), 0, 0, kKeep, kBoxHeight},
    {"Picnen", -1, 7380, 180, 3345, 3345},
    {"lb", 0, 0, 0, 300, 330, Look::MeasureText, 14, kMeasure},
    {"swfdayso", -1, 6930, 4440, 3975, 1275},
    {"swfWR", -1, kFaceLeft, kFaceTop, 1500, 1500},
    {"imgWR", -1, kPictureLeft, kPictureTop, 1800, 1200},
};

// Centred vertically on `on`.
int CentredTop(const ui::Control& c, const ui::Control& on) { return on.Top() + on.Height() / 2 - c.Height() / 2; }

}  // namespace

frmGeomCube::frmGeomCube() : ExerciseForm(std::string(kWindowName), BoardConfig("mangsophay.swf", 2, kBoardWrong)) {
  for (int i = 0; i < 4; ++i) lblcauhoi.Add(i);
  for (int i = 0; i < kSigns; ++i) lbldau.Add(i);
  for (int i = 0; i < 4; ++i) lblmu.Add(i);
  for (int i = 0; i < kCubeBoxes; ++i) AnswerBoxes.push_back(&TxtNum.Add(i));
  for (int i = 0; i < 5; ++i) lblda.Add(i);
  lb.Add(0);
  LayOut(kLayout);
  PutOnBoard(*this, Pic, 600);
  lblcauhoi[1].SetWordWrap(true);
  lblcauhoi[2].SetCaption("Lời giải:");
  lblcauhoi[2].SetAutoSize(true);
  lblcauhoi[3].SetCaption("Đáp số:");
  lblcauhoi[3].SetAutoSize(true);
  for (int i = 0; i < kSigns; ++i) {
    lbldau[i].SetAutoSize(true);
    lbldau[i].SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    lblmu[i].SetAutoSize(true);
    lblmu[i].SetVisible(false);
  }
  for (int i = 0; i < kCubeBoxes; ++i) {
    StyleAnswerBox(TxtNum[i], kBoardBack, kBoardTyped, 13.5);
    TxtNum[i].SetHeight(kBoxHeight);
  }
  for (int i = 0; i < 5; ++i) {
    lblda[i].SetAutoSize(true);
    lblda[i].SetVisible(false);
  }
  Picnen.SetBackColor(kDrawingBack);
  lb[0].SetAutoSize(true);
  ui::Line& edge = Line1.Add(0);
  edge.SetBorderColor(kBoardYellow);
  edge.SetBorderWidth(3);

  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  // Digits, ':' and the comma ('.' is no key here) until the check; a full box hands on to the
  // next shown box, the caret at its end; the pad's erase key empties the box.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Chars(":,", KeyWait::AfterCheck).WalkingToEnd());
  AnswerForeColor = kBoardTyped;
}

// --- the problem -------------------------------------------------------------------------------

void frmGeomCube::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& p = gProblem;
  // The unit and the form are drawn whatever the code.
  p.UnitLevel = static_cast<int16_t>(RandomNumber(0, 3));
  p.ProblemSize = static_cast<int16_t>(RandomNumber(0, 1));
  if (p.ProblemType == 0) RandomGeomCube1(p.RealValue1);
  else RandomGeomCube2(p.RealValue1, p.RealValue2, p.RealValue3);
}

void frmGeomCube::DrawProblem() {
  const ProblemRecord& p = gProblem;
  swfWR.Move(kFaceLeft, kFaceTop);
  imgWR.Move(kPictureLeft, kPictureTop);
  swfdayso.Move(6930, 4440);
  Picnen.SetVisible(true);
  for (int i = 0; i < kCubeBoxes; ++i) {
    TxtNum[i].SetText("");
    TxtNum[i].SetVisible(false);
  }
  for (ui::Label& l : lblda) l.SetVisible(false);
  for (ui::Label& l : lblmu) l.SetVisible(false);
  for (ui::Label& l : lbldau) l.SetVisible(false);
  lblcauhoi[1].SetWidth(6570);
  lblcauhoi[3].SetVisible(false);
  verdict_ = {};
  const bool known = (p.ProblemType == 0 || p.ProblemType == 1) && p.QuestionKind >= 1 && p.QuestionKind <= 3;
  if (!known) {
    // A code this screen does not know: nothing to show or to answer.
    solution_ = {};
    lblcauhoi[0].SetCaption("");
    lblcauhoi[1].SetCaption("");
    UnloadFigure(Line1);
    UnloadFigure(lb);
    return;
  }
  const bool cuboid = p.ProblemType == 1;
  const CubeAsk ask = static_cast<CubeAsk>(p.QuestionKind);
  solution_ = MakeCuboidSolution(cuboid, ask, p.ProblemSize == 1, p.RealValue1, p.RealValue2, p.RealValue3,
                                 UnitSymbol(p.UnitLevel));
  DrawSolid();
  lblcauhoi[1].SetCaption(solution_.statement);
  lblcauhoi[0].SetCaption(solution_.title);
  if (cuboid && ask == CubeAsk::Total) {
    // The feedback of the longest layout sits over the drawing, and the pad rises above its
    // last row.
    imgWR.Move(7100, 780);
    swfWR.Move(kFaceLeft, 360);
    swfdayso.Move(6930, 3540);
  }
  for (int i = 0; i < kSigns; ++i) {
    const bool caption = i == 0 || (cuboid && ask != CubeAsk::Volume && (i == 6 || (ask == CubeAsk::Total && (i == 10 || i == 14))));
    lbldau[i].SetFont(SignFont(i, caption));
    lbldau[i].SetCaption(solution_.signs[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 4; ++i) lblmu[i].SetCaption(ask == CubeAsk::Volume ? "3" : "2");
  for (int i = 0; i < kCubeBoxes; ++i) {
    const CubeBox& b = solution_.boxes[static_cast<size_t>(i)];
    TxtNum[i].SetWidth(b.width);
    TxtNum[i].SetMaxLength(b.maxLength);
  }
  for (int i = 0; i < 5; ++i) lblda[i].SetCaption(solution_.worked[static_cast<size_t>(i)]);
  if (solution_.shortForm) LayShortForm();
  else if (solution_.FactorSet()) LayFactorRows();
  else LayAreaRows();
  for (int i = 0; i < kCubeBoxes; ++i) TxtNum[i].SetVisible(solution_.Shown(i));
  CurrentBox = solution_.firstBox;
}

void frmGeomCube::DrawSolid() {
  for (int i = Line1.UBound(); i >= 1; --i) Line1.Unload(i);
  for (int i = lb.UBound(); i >= 1; --i) lb.Unload(i);
  const ProblemRecord& p = gProblem;
  const bool cuboid = solution_.cuboid;
  picture_ = cuboid ? DrawCuboidPicture(p.RealValue1, p.RealValue2, p.RealValue3, Picnen.Width(), Picnen.Height())
                    : DrawCubePicture(p.RealValue1, Picnen.Width(), Picnen.Height());
  const auto& x = picture_.x;
  const auto& y = picture_.y;
  // A measure stays inside the drawing, however long its number.
  auto place = [this](ui::Label& l, int left, int top) {
    l.Move(std::clamp(left, 0, std::max(0, Picnen.Width() - l.Width())),
           std::clamp(top, 0, std::max(0, Picnen.Height() - l.Height())));
    l.SetVisible(true);
    l.ZOrder(0);
  };
  // Each measure keeps clear of the strokes of the edges, the hidden ones too. Where the edge
  // rising from corner `low` to corner `high` stands at height `at` (the receding edges lean right
  // as they go up); above or below the edge, where its end is.
  const auto edgeAt = [&](int low, int high, int at) {
    const size_t a = static_cast<size_t>(low), b = static_cast<size_t>(high);
    const int rise = picture_.y[a] - picture_.y[b];
    if (rise <= 0) return picture_.x[a];
    const int up = std::clamp(picture_.y[a] - at, 0, rise);
    return picture_.x[a] + static_cast<int>(std::lround(static_cast<double>(picture_.x[b] - picture_.x[a]) * up / rise));
  };
  // The solid's edge (the length of a cuboid): under the middle of the front bottom edge, or,
  // with no room under the solid, over it and right of the hidden edge that rises from corner 0.
  lb[0].SetCaption(SolutionLines::NumberText(p.RealValue1));
  const int edgeLeft = (x[0] + x[1]) / 2 - lb[0].Width() / 2;
  if (y[0] + kEdgeClearance + lb[0].Height() <= Picnen.Height()) {
    place(lb[0], edgeLeft, y[0] + kEdgeClearance);
  } else {
    const int top = y[0] - kEdgeClearance - lb[0].Height();
    place(lb[0], std::max(edgeLeft, edgeAt(0, 7, top) + kEdgeClearance), top);
  }
  if (cuboid) {
    // The width beside the middle of the receding edge 1-6: right of where the edge is at the
    // number's top or, with no room there, left of where it is at the number's bottom.
    ui::Label& width = lb.Load(1);
    width.SetCaption(SolutionLines::NumberText(p.RealValue2));
    const int widthTop = (y[1] + y[6]) / 2 - width.Height();
    int widthLeft = edgeAt(1, 6, widthTop) + kEdgeClearance;
    if (widthLeft + width.Width() > Picnen.Width())
      widthLeft = edgeAt(1, 6, widthTop + width.Height()) - kEdgeClearance - width.Width();
    place(width, widthLeft, widthTop);
    // The height beside the middle of the front face's left edge, left of it; with no room there,
    // inside the face right of the hidden edge that rises from corner 0.
    ui::Label& height = lb.Load(2);
    height.SetCaption(SolutionLines::NumberText(p.RealValue3));
    const int heightTop = (y[0] + y[3]) / 2 - height.Height() / 2 - 20;
    int heightLeft = x[0] - kEdgeClearance - height.Width();
    if (heightLeft < 0) heightLeft = edgeAt(0, 7, heightTop) + kEdgeClearance;
    place(height, heightLeft, heightTop);
  }
  for (int e = 0; e < static_cast<int>(kCuboidEdges.size()); ++e) {
    ui::Line& line = e == 0 ? Line1[0] : Line1.Load(e);
    const auto [from, to] = kCuboidEdges[static_cast<size_t>(e)];
    line.SetPoints(x[static_cast<size_t>(from)], y[static_cast<size_t>(from)], x[static_cast<size_t>(to)],
                   y[static_cast<size_t>(to)]);
    line.SetBorderWidth(HiddenCuboidEdge(e) ? 1 : 3);
    line.SetBorderStyle(HiddenCuboidEdge(e) ? 4 : 1);
    line.SetVisible(true);
  }
}

// A row of boxes and labels, each starting at the previous one's right edge.
namespace {

struct Row {
  int x = 0;
  int signTop = 0;
  bool signPlaced = false;
  int boxTop = 0;
  void Box(ui::TextBox& b) {
    b.Move(x, boxTop);
    x = b.Right();
  }
  // A sign or unit: the first is centred on the box before it, the later ones take its top.
  void Sign(ui::Label& l, const ui::Control& after) {
    if (!signPlaced) signTop = CentredTop(l, after);
    signPlaced = true;
    l.Move(x, signTop);
    l.SetVisible(true);
    x = l.Right();
  }
};

void Superscript(ui::Label& mu, const ui::Label& unit, int extra) {
  mu.Move(unit.Right() + extra, unit.Top() - 60);
  mu.SetVisible(true);
}

// The answer row: "Đáp số:", its box, the unit and its superscript.
void AnswerRow(ui::Label& heading, ui::TextBox& box, ui::Label& unit, ui::Label& mu, int below, int extra,
                      bool visible) {
  heading.SetVisible(visible);
  box.Move(heading.Right() + 100, heading.Top() + below);
  unit.Move(box.Right(), CentredTop(unit, box));
  unit.SetVisible(true);
  Superscript(mu, unit, extra);
}

}  // namespace

// `count` boxes from `firstBox`, each followed by its sign or unit from `firstSign` on, the
// signs centred on the first box.
void frmGeomCube::Chain(int left, int top, int firstBox, int count, int firstSign) {
  Row row;
  row.x = left;
  row.boxTop = top;
  for (int k = 0; k < count; ++k) {
    row.Box(TxtNum[firstBox + k]);
    ui::Label& sign = lbldau[firstSign + k];
    row.Sign(sign, TxtNum[firstBox]);
    // The unit at the end stands centred on the row, its superscript clear of the caption above.
    if (k == count - 1) sign.SetTop(CentredTop(sign, TxtNum[firstBox]));
  }
}

void frmGeomCube::LayFactorRows() {
  const int l0 = lbldau[0].Left(), t0 = lbldau[0].Top(), h0 = lbldau[0].Height();
  const bool cube = !solution_.cuboid;
  lbldau[0].SetVisible(true);
  Chain(l0 + (cube ? 150 : 200), t0 + h0 + (cube ? 100 : 150), 0, 4, 1);
  Superscript(lblmu[0], lbldau[4], 0);
  lblcauhoi[3].Move(l0 + 200, (cube ? TxtNum[3] : TxtNum[0]).Bottom() + (cube ? 500 : 300));
  AnswerRow(lblcauhoi[3], TxtNum[4], lbldau[5], lblmu[1], 80, cube ? 0 : 20, true);
}

void frmGeomCube::LayAreaRows() {
  const int l0 = lbldau[0].Left(), t0 = lbldau[0].Top(), h0 = lbldau[0].Height();
  const bool total = solution_.ask == CubeAsk::Total;
  const int gap = total ? 50 : 100;
  lbldau[0].SetVisible(true);
  // (a + b) x 2 = P; the brackets keep clear of the boxes they hold (and of the focused box's
  // frame).
  lbldau[1].Move(l0 + 150, t0 + h0 + 50);
  lbldau[1].SetVisible(true);
  Row first;
  first.x = lbldau[1].Right() + kBracketGap;
  first.boxTop = lbldau[1].Top() + 80;
  first.Box(TxtNum[0]);
  first.Sign(lbldau[2], TxtNum[0]);
  first.Box(TxtNum[1]);
  lbldau[3].Move(first.x + kBracketGap, lbldau[1].Top());
  lbldau[3].SetVisible(true);
  first.x = lbldau[3].Right();
  first.Box(TxtNum[2]);
  first.Sign(lbldau[4], TxtNum[0]);
  first.Box(TxtNum[3]);
  first.Sign(lbldau[5], TxtNum[0]);
  lblda[0].SetTop(lbldau[5].Top());
  PutWordAfter(lblda[0], lbldau[5]);
  // The product rows under their captions.
  auto caption = [&](int label, const ui::Control& above) {
    lbldau[label].Move(l0, above.Bottom() + gap);
    lbldau[label].SetVisible(true);
  };
  auto product = [&](int box, int sign) {
    const int top = total ? lbldau[sign - 1].Bottom() + 50 : lbldau[sign - 1].Top() + h0 + 100;
    Chain(TxtNum[0].Left(), top, box, 3, sign);
  };
  caption(6, TxtNum[0]);
  product(4, 7);
  Superscript(lblmu[0], lbldau[9], total ? 0 : 20);
  lblda[1].SetTop(lbldau[9].Top());
  PutWordAfter(lblda[1], lblmu[0]);
  if (!total) {
    lblcauhoi[3].Move(l0 + 200, TxtNum[4].Bottom() + 200);
    AnswerRow(lblcauhoi[3], TxtNum[7], lbldau[10], lblmu[1], 80, 20, true);
    lblda[2].SetTop(lbldau[10].Top());
    PutWordAfter(lblda[2], lblmu[1]);
    return;
  }
  caption(10, TxtNum[4]);
  product(7, 11);
  Superscript(lblmu[1], lbldau[13], 0);
  lblda[2].SetTop(lbldau[13].Top());
  PutWordAfter(lblda[2], lblmu[1]);
  // S + B x 2 = T
  caption(14, TxtNum[7]);
  Chain(TxtNum[0].Left(), lbldau[14].Bottom() + 50, 10, 4, 15);
  Superscript(lblmu[2], lbldau[18], 0);
  lblda[3].SetTop(lbldau[14].Top());
  PutWordAfter(lblda[3], lbldau[14]);
  lblcauhoi[3].Move(l0 + 200, std::max(TxtNum[10].Bottom(), lbldau[15].Bottom()));
  AnswerRow(lblcauhoi[3], TxtNum[14], lbldau[19], lblmu[3], 100, 20, true);
  lblda[4].SetTop(lbldau[19].Top());
  PutWordAfter(lblda[4], lblmu[3]);
}

void frmGeomCube::LayShortForm() {
  const int l0 = lbldau[0].Left(), t0 = lbldau[0].Top(), h0 = lbldau[0].Height();
  const int answer = solution_.lastBox;
  if (solution_.FactorSet()) {
    lbldau[0].SetVisible(true);
    if (solution_.cuboid) lblcauhoi[3].Move(l0 + 500, t0 + h0 + 200);
    else lblcauhoi[3].Move(l0 + 700, 2640);
    AnswerRow(lblcauhoi[3], TxtNum[4], lbldau[5], lblmu[1], 80, solution_.cuboid ? 20 : 0, false);
    return;
  }
  // The caption of the last row stands in the place of the first.
  const bool total = solution_.ask == CubeAsk::Total;
  const int caption = total ? 14 : 6, unit = total ? 19 : 10, mu = total ? 3 : 1, label = total ? 4 : 2;
  lbldau[caption].Move(l0, t0);
  lbldau[caption].SetVisible(true);
  lblcauhoi[3].Move(l0 + 200, t0 + h0 + 200);
  AnswerRow(lblcauhoi[3], TxtNum[answer], lbldau[unit], lblmu[mu], total ? 100 : 80, 20, false);
  lblda[label].SetTop(lbldau[unit].Top());
  PutWordAfter(lblda[label], lblmu[mu]);
}

// --- check, solution, hint, reset --------------------------------------------------------------

CubeTexts frmGeomCube::Texts() const {
  CubeTexts t;
  for (int i = 0; i < kCubeBoxes; ++i) t[static_cast<size_t>(i)] = solution_.Shown(i) ? TxtNum[i].Text() : "";
  return t;
}

bool frmGeomCube::CompareAnswers() {
  if (solution_.lastBox == 0) return false;
  verdict_ = solution_.Judge(Texts());
  for (int i = 0; i < kCubeBoxes; ++i)
    if (verdict_.wrong[static_cast<size_t>(i)]) TxtNum[i].SetForeColor(kBoardWrong);
  // The feedback of the total area stands where the drawing was, after a right check as after
  // a wrong one.
  if (solution_.cuboid && solution_.ask == CubeAsk::Total) Picnen.SetVisible(false);
  return verdict_.right;
}

void frmGeomCube::ShowSolution() {
  if (solution_.lastBox == 0) return;
  if (solution_.FactorSet()) {
    const std::array<std::string, 5> shown = solution_.Revealed(verdict_);
    for (int i = 0; i < 5; ++i) {
      const std::string& text = shown[static_cast<size_t>(i)];
      if (text.empty()) continue;
      ui::Label& l = lblda[i];
      l.SetCaption(text);
      l.Move(TxtNum[i].Left() + TxtNum[i].Width() / 2 - l.Width() / 2, TxtNum[i == 4 ? 4 : 0].Bottom());
      l.SetVisible(true);
    }
    return;
  }
  const bool total = solution_.ask == CubeAsk::Total;
  if (solution_.shortForm) {
    lblda[total ? 4 : 2].SetVisible(true);
    return;
  }
  for (int i = 0; i <= (total ? 4 : 2); ++i) lblda[i].SetVisible(true);
  Picnen.SetVisible(false);
}

void frmGeomCube::RevealHint() {
  const int c = CurrentBox;
  if (!solution_.Shown(c) || solution_.lastBox == 0) return;
  const CubeHint hint = solution_.Hint(c, Texts());
  TxtNum[c].SetText(hint.text);
  TxtNum[c].SetForeColor(kHinted);
  MoveTo(!hint.stay && c < solution_.lastBox ? c + 1 : c);
}

void frmGeomCube::ResetScreen() {
  // The texts go; colours and marks stay until the next key.
  swfdayso.SetVisible(true);
  for (ui::TextBox& box : TxtNum) box.SetText("");
  for (ui::Label& l : lblda) l.SetVisible(false);
  Picnen.SetVisible(true);
  FocusFirstBox();
}

// --- focus and typing --------------------------------------------------------------------------

void frmGeomCube::FocusFirstBox() { MoveTo(solution_.firstBox); }

void frmGeomCube::Form_Activate() { FocusFirstBox(); }

void frmGeomCube::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) FocusFirstBox();
}

void frmGeomCube::TeacherDialogDone(bool) {
  if (Loaded()) FocusFirstBox();
}

void frmGeomCube::MoveTo(int box) {
  if (solution_.Shown(box)) MoveInput(box, true);
}

void frmGeomCube::KeyDownIn(int i, int& keyCode) {
  const int caret = TxtNum[i].SelStart();
  const bool atEnd = caret >= ui::CharCount(TxtNum[i].Text());
  int target = -1;
  if (i > solution_.firstBox && (keyCode == ui::VK_UP || (keyCode == ui::VK_LEFT && caret == 0))) target = i - 1;
  if (i < solution_.lastBox && (keyCode == ui::VK_DOWN || (keyCode == ui::VK_RIGHT && atEnd))) target = i + 1;
  if (!solution_.Shown(target)) return;
  keyCode = 0;
  MoveTo(target);
}

}  // namespace ard
