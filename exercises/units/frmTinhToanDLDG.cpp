#include "exercises/units/frmTinhToanDLDG.h"

#include <algorithm>
#include <vector>

#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace units;

namespace {
constexpr int kLineTop = 1500, kBoxHeight = 480;
constexpr uint32_t kWhite = movie::palette::kWhite, kYellow = movie::palette::kYellow,
                   kGreen = movie::palette::kGreen;

// The design: the dark board whose line of quantities, exponents, operation, equals sign and
// answer boxes is placed when a problem is drawn (the boxes on the line's top), the worked
// answers in green; the pad under the board.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1320, 8880, 4140, Look::DarkBoard},
    {"lblvaluenew", Indices(1, 6), 0, 0, kKeep, kKeep, Look::Label, 15, kWhite},
    {"lblMu", Indices(0, 5), 0, 0, kKeep, kKeep, Look::Label, 9, kWhite},
    {"LblOp", -1, 0, 0, kKeep, kKeep, Look::Label, 15, kYellow},
    {"LblDBang", -1, 0, 0, kKeep, kKeep, Look::Label, 15, kYellow},
    {"TxtKetQua", 0, 0, kLineTop - 40, kTwipsPerChar, kBoxHeight, Look::DarkBox, 15, kNormalText},
    {"lbldapan", 0, 0, 0, kKeep, kKeep, Look::Label, 15, kGreen},
    {"TxtKetQua", 1, 0, kLineTop - 40, kTwipsPerChar, kBoxHeight, Look::DarkBox, 15, kNormalText},
    {"lbldapan", 1, 0, 0, kKeep, kKeep, Look::Label, 15, kGreen},
    {"swfdayso", -1, 2880, 5700, 3600, 1260},
};
}  // namespace

frmTinhToanDLDG::frmTinhToanDLDG() : ExerciseForm(std::string(kWindowName), UnitsConfig(0, "mangso.swf")) {
  for (int i = 1; i <= 6; ++i) lblvaluenew.Add(i);
  for (int i = 1; i <= 6; ++i) lblMu.Add(i - 1);
  for (int i = 0; i < 2; ++i) {
    TxtKetQua.Add(i);
    lbldapan.Add(i);
  }
  LayOut(kLayout);
  LblDBang.SetCaption("=");
  TxtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  TxtKetQua.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  for (ui::Label& answer : lbldapan) answer.SetVisible(false);
  swfdayso.Move(2880, 5700, 3600, 1260);
  AnswerBoxes = {&TxtKetQua[0], &TxtKetQua[1]};
  AnswerLabels = {&lbldapan[0], &lbldapan[1]};
  AnswerForeColor = kNormalText;
  // Digits (a Chars box with no other key) up to the box's MaxLength; a full box 0 hands a key on
  // to the end of box 1, and so does the pad key that fills it.
  AnswerKinds.assign(2, BoxKind::Chars("").WalkingToEnd().PadMovesOnWhenItFills());
}

TeacherDialog frmTinhToanDLDG::TeacherDataDialog() const {
  return TeacherDialog::ByMode("frmInputTinhtoanDL", gProblem.Operation).KeepingSubCode();
}

// With or without an answer, the check puts the input back in box 0.
void frmTinhToanDLDG::CheckRefused() {
  ExerciseForm::CheckRefused();
  MoveToBox(0, true);
}

void frmTinhToanDLDG::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  MoveToBox(0, true);
}

void frmTinhToanDLDG::DrawProblem() {
  line_ = BuildQuantityLine(QuantityFromRecord());
  for (int i = 1; i <= 6; ++i) {
    const std::string& text = line_.labels[static_cast<size_t>(i)];
    lblvaluenew[i].SetCaption(text);
    lblvaluenew[i].SetVisible(!text.empty());
    lblMu[i - 1].SetCaption(ExponentOf(gProblem.ProblemVariant));
    lblMu[i - 1].SetVisible(line_.exponent[static_cast<size_t>(i)]);
  }
  LblOp.SetCaption(line_.op);
  const std::string* expected[] = {&line_.major, &line_.minor};
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = TxtKetQua[i];
    const int length = static_cast<int>(expected[i]->size());
    SetExpected(i, *expected[i]);
    box.SetTag(*expected[i]);
    box.SetMaxLength(length);
    box.SetWidth(length * kTwipsPerChar);
    box.SetText("");
    box.SetForeColor(kNormalText);
  }
  TxtKetQua[1].SetVisible(line_.minorBox);
  // The longest lines (four quantities of area in two units) take a smaller face to stay on the
  // board.
  for (double size : {15.0, 13.0, 11.5, 10.0}) {
    for (ui::Label& l : lblvaluenew) l.SetFontSize(size);
    LblOp.SetFontSize(size);
    LblDBang.SetFontSize(size);
    for (ui::TextBox& b : TxtKetQua) b.SetFontSize(size);
    if (LayOutLine()) break;
  }
}

bool frmTinhToanDLDG::LayOutLine() {
  const bool area = gProblem.ProblemVariant == 2 || gProblem.ProblemVariant == 3;
  // Room for the exponent after a unit symbol.
  const int P = area ? 220 : 120;
  const int centre = picTable.Width() / 2;
  auto& L = lblvaluenew;
  // Leftwards from "=": each control ends `gap` before the left of the one after it.
  auto leftOf = [](ui::Control& c, const ui::Control& next, int gap) { c.SetLeft(next.Left() - gap - c.Width()); };
  auto rightOf = [](ui::Control& c, const ui::Control& before, int gap) { c.SetLeft(before.Right() + gap); };
  const bool addSub = gProblem.Operation == 0 || gProblem.Operation == 1;
  std::vector<ui::Control*> line;
  if (!line_.twoUnits) {
    LblDBang.SetLeft(centre - LblDBang.Width() / 2);
    leftOf(L[4], LblDBang, P);
    leftOf(LblOp, L[4], P);
    leftOf(L[3], LblOp, P);
    rightOf(TxtKetQua[0], LblDBang, P + 50);
    rightOf(L[5], TxtKetQua[0], P);
    rightOf(TxtKetQua[1], L[5], P + 50);
    rightOf(L[6], TxtKetQua[1], P);
    line = {&L[3], &LblOp, &L[4], &LblDBang, &TxtKetQua[0], &L[5]};
    if (line_.minorBox) line.insert(line.end(), {&TxtKetQua[1], &L[6]});
  } else {
    if (addSub) {
      const bool length = gProblem.ProblemVariant == 1 || gProblem.ProblemVariant == 4;
      LblDBang.SetLeft(centre + (length ? 600 : 1300) - LblDBang.Width() / 2);
      leftOf(L[4], LblDBang, P + 50);
      leftOf(L[3], L[4], P);
      leftOf(LblOp, L[3], gProblem.Operation == 0 ? P - 50 : P);
      leftOf(L[2], LblOp, P);
      leftOf(L[1], L[2], P);
      line = {&L[1], &L[2], &LblOp, &L[3], &L[4], &LblDBang};
    } else {
      LblDBang.SetLeft(centre - 500 - LblDBang.Width() / 2);
      leftOf(L[4], LblDBang, P + 50);
      leftOf(LblOp, L[4], P);
      leftOf(L[3], LblOp, P + 50);
      leftOf(L[2], L[3], P + 80);
      line = {&L[2], &L[3], &LblOp, &L[4], &LblDBang};
    }
    rightOf(TxtKetQua[0], LblDBang, P);
    rightOf(L[5], TxtKetQua[0], P);
    rightOf(TxtKetQua[1], L[5], P + 50);
    rightOf(L[6], TxtKetQua[1], P);
    line.insert(line.end(), {&TxtKetQua[0], &L[5]});
    if (line_.minorBox) line.insert(line.end(), {&TxtKetQua[1], &L[6]});
  }
  // A long line is moved as a whole to stay on the board.
  int first = picTable.Width(), last = 0;
  for (ui::Control* c : line) {
    first = std::min(first, c->Left());
    last = std::max(last, c->Right());
  }
  constexpr int kMargin = 120;
  const bool fits = last - first <= picTable.Width() - 2 * kMargin;
  int shift = 0;
  if (last > picTable.Width() - kMargin) shift = picTable.Width() - kMargin - last;
  if (first + shift < kMargin) shift = kMargin - first;
  for (ui::Control* c : line) c->SetLeft(c->Left() + shift);
  for (ui::Control* c : {static_cast<ui::Control*>(&L[1]), static_cast<ui::Control*>(&L[2]),
                         static_cast<ui::Control*>(&L[3]), static_cast<ui::Control*>(&L[4]),
                         static_cast<ui::Control*>(&L[5]), static_cast<ui::Control*>(&L[6]),
                         static_cast<ui::Control*>(&LblOp), static_cast<ui::Control*>(&LblDBang)})
    c->SetTop(kLineTop);
  // Exponents: at the right edge of their label, raised; room was left by the spacing P.
  for (int i = 1; i <= 6; ++i) lblMu[i - 1].Move(L[i].Right() + 10, kLineTop - 60);
  for (int i = 0; i < 2; ++i) {
    ui::Label& answer = lbldapan[i];
    answer.SetCaption(TxtKetQua[i].Tag());
    answer.Move(TxtKetQua[i].Left() + (TxtKetQua[i].Width() - answer.Width()) / 2, kLineTop + kBoxHeight + 200);
  }
  return fits;
}

bool frmTinhToanDLDG::IsRight(int box, const std::string& typed) const {
  const ui::TextBox* b = Box(box);
  return b && text::Val(typed) == text::Val(b->Tag());
}

void frmTinhToanDLDG::ShowSolution() {
  for (int i = 0; i < 2; ++i)
    if (!IsRight(i, TxtKetQua[i].Text())) lbldapan[i].SetVisible(true);
}

void frmTinhToanDLDG::RevealHint() {
  ui::TextBox& box = TxtKetQua[CurrentBox];
  box.SetForeColor(kNormalText);
  box.SetText(box.Tag());
  if (CurrentBox == 0 && TxtKetQua[1].Visible()) CurrentBox = 1;
  MoveToBox(CurrentBox, true);
}

void frmTinhToanDLDG::MoveToBox(int box, bool caretAtEnd) {
  CurrentBox = box;
  ui::TextBox& b = TxtKetQua[box];
  b.SetFocus();
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

void frmTinhToanDLDG::Box_KeyDown(int box, int& keyCode) {
  ui::TextBox& b = TxtKetQua[box];
  if (keyCode == ui::VK_RIGHT && box == 0 && TxtKetQua[1].Visible() && b.SelStart() == ui::CharCount(b.Text())) {
    MoveToBox(1, false);
    keyCode = 0;
  } else if (keyCode == ui::VK_LEFT && box == 1 && b.SelStart() == 0) {
    MoveToBox(0, true);
    keyCode = 0;
  }
}

}  // namespace ard
