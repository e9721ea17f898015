#include "exercises/time/TimeColumnsForm.h"

#include <algorithm>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// The boxes' dark green, darker than 32768 so that a wrong box's light pink reads on it.
constexpr uint32_t kBoxGreen = 0x4C00;
constexpr uint32_t kDigit = 12648447;      // &HC0FFFF
constexpr uint32_t kWrongDigit = 16744703;  // &HFF80FF
constexpr uint32_t kNumber = 12640511;     // &HC0E0FF
constexpr uint32_t kAnswer = 8454016;      // &H80FF80
// A 16-point bold digit is 15 pixels wide: 16 pixels (240 twips) a digit keeps a full box whole.
constexpr int kDigitWidth = 240, kBoxHeight = 420, kGap = 100;
// The left edge of the smaller-unit captions, and where the normalised row starts.
constexpr int kSmallerColumn = 4560, kRow4Left = 1560, kRow4Top = 3600;


// A digit box: light digits on green, without a border.
constexpr TextStyle kDigitBox{.face = kScreenFace, .size = 16, .fore = kDigit, .back = kBoxGreen, .border = 0};

// The design: the dark board with the rows' numbers and the operation sign (placed when a problem
// is drawn), the digit boxes (as wide as their answers then), the pad and the feedback at the
// board's right; the question and the unit captions follow each screen's row plan.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1320, 9300, 5000, Look::DarkBoard},
    {"lblSo", Indices(0, 3), 0, 0, kKeep, kKeep, Look::Label, 16, kNumber},
    {"lblPT", -1, 0, 0, kKeep, kKeep, Look::Label, 24, kNumber},
    {"txtValue", Indices(0, 3), 0, 0, kKeep, kBoxHeight, kDigitBox},
    {"swfdayso", -1, 5520, 3360, 3600, 1260},
    {"swfWR", -1, 6300, 1080, 1300, 1300},
    {"imgWR", -1, 7700, 1330, 900, 800},
};

}  // namespace

TimeColumnsForm::TimeColumnsForm(std::string name, TimeColumnsLayout layout)
    : ExerciseForm(std::move(name), {.background = 0, .padMovie = "mangso.swf", .wrongColor = kWrongDigit}),
      layout_(layout) {
  for (int i = 0; i < 4; ++i) lblSo.Add(i);
  for (int i = 0; i < layout_.captions; ++i) lblChu.Add(i);
  for (int i = 0; i < 4; ++i) txtValue.Add(i);
  swfdayso.SetContainer(&picTable);
  swfWR.SetContainer(&picTable);
  imgWR.SetContainer(&picTable);
  LayOut(kLayout);
  // The question's place and the number of captions differ from screen to screen.
  StyleLabel(lblCH, 16, kNumber);
  lblCH.Move(layout_.lineLeft, 240);
  for (ui::Label& l : lblChu) StyleLabel(l, 16, kNumber);
  lblGach.SetBorderStyle(0);
  lblGach.SetBackColor(kNumber);
  txtValue.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  txtValue.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) { CurrentBox = i; });
  for (ui::TextBox& box : txtValue) box.SetAlignment(ui::kAlignCenter);
  AnswerForeColor = kDigit;
  AnswerBoxes = {&txtValue[0], &txtValue[1], &txtValue[2], &txtValue[3]};
  // The raw row is written from the right; the normalised row left to right. A full box takes
  // nothing: the input moves on instead.
  const BoxKind digits = BoxKind::Digits(0, KeyWait::AfterCheck).KeyKeepsSelection();
  const BoxKind raw = digits.Walking().TypedFromTheRight();
  const BoxKind normal = digits.WalkingToEnd();
  AnswerKinds = {raw, raw, normal, normal};
}

void TimeColumnsForm::SetAnswerLabels(ui::Label* raw, ui::Label* normal) {
  rawLabel_ = raw;
  normalLabel_ = normal;
  for (ui::Label* l : {raw, normal}) {
    StyleLabel(*l, 16, kAnswer);
    l->SetVisible(false);
  }
  raw->Move(layout_.rawLabelLeft, layout_.rawLabelTop);
  normal->Move(kRow4Left, kRow4Top + 600);
}

ui::Label* TimeColumnsForm::Caption(int row, int part) {
  const int i = layout_.chu[row][part];
  return i < 0 ? nullptr : &lblChu[i];
}

void TimeColumnsForm::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  MakeTimeProblem();
}

void TimeColumnsForm::DrawProblem() {
  columns_ = RecordProblem();
  const clock::TimeColumns& t = columns_;
  for (bool& w : wrong_) w = false;
  rawLabel_->SetVisible(false);
  normalLabel_->SetVisible(false);
  lblPT.SetCaption(t.kind == clock::TimeColumns::Kind::Multiply ? "x" : "+");
  lblPT.SetVisible(t.kind != clock::TimeColumns::Kind::Subtract);
  if (ui::PictureBox* bar = MinusBar()) bar->SetVisible(t.kind == clock::TimeColumns::Kind::Subtract);
  lblCH.SetCaption(t.line);
  for (int row = 0; row < 4; ++row) {
    if (ui::Label* l = Caption(row, 0)) l->SetCaption(t.larger);
    if (ui::Label* l = Caption(row, 1)) l->SetCaption(t.smaller);
  }
  const int64_t numbers[2][2] = {{t.row1Major, t.row1Minor}, {t.row2Major, t.row2Minor}};
  for (int row = 0; row < 2; ++row)
    for (int part = 0; part < 2; ++part)
      if (layout_.so[row][part] >= 0) lblSo[layout_.so[row][part]].SetCaption(std::to_string(numbers[row][part]));
  for (int i = 0; i < 4; ++i) {
    ui::TextBox& box = txtValue[i];
    box.SetText("");
    box.SetForeColor(kDigit);
    const std::string expected = t.Expected(i);
    SetExpected(i, expected);
    box.SetMaxLength(static_cast<int>(expected.size()));
    box.SetWidth(kDigitWidth * static_cast<int>(expected.size()));
  }
  rawLabel_->SetCaption(t.rawText);
  normalLabel_->SetCaption(t.normalText);
  PlaceRows();
  CurrentBox = 0;
}

void TimeColumnsForm::PlaceRows() {
  const TimeColumnsLayout& g = layout_;
  const int tops[3] = {g.row1Top, g.row2Top, g.row3Top};
  // Rows 1 to 3 in two columns, right-aligned on the smaller-unit captions.
  ui::Control* smallerItem[3] = {g.so[0][1] >= 0 ? &lblSo[g.so[0][1]] : nullptr,
                                 g.so[1][1] >= 0 ? &lblSo[g.so[1][1]] : nullptr, &txtValue[1]};
  ui::Control* largerItem[3] = {g.so[0][0] >= 0 ? &lblSo[g.so[0][0]] : nullptr,
                                g.so[1][0] >= 0 ? &lblSo[g.so[1][0]] : nullptr, &txtValue[0]};
  const int captionRows[3] = {0, 1, 2};
  int widest = 0;
  for (ui::Control* c : smallerItem)
    if (c) widest = std::max(widest, c->Width());
  int largerWidth = 0;
  for (int r : captionRows)
    if (ui::Label* l = Caption(r, 0)) largerWidth = std::max(largerWidth, l->Width());
  // The larger-unit captions end 200 twips plus the widest smaller number left of the smaller
  // captions, so that neither runs into the other.
  const int largerLeft = kSmallerColumn - 2 * kGap - widest - largerWidth;
  int leftmost = kSmallerColumn;
  for (int r = 0; r < 3; ++r) {
    const int top = tops[r];
    const int labelTop = top + (r == 2 ? 30 : 0);
    if (ui::Label* l = Caption(r, 1)) l->Move(kSmallerColumn, labelTop);
    if (ui::Label* l = Caption(r, 0)) l->Move(largerLeft, labelTop);
    if (smallerItem[r]) smallerItem[r]->Move(kSmallerColumn - kGap - smallerItem[r]->Width(), r == 2 ? top : labelTop);
    if (largerItem[r]) {
      ui::Label* unit = Caption(r, 0);
      const int end = unit ? unit->Left() - kGap : largerLeft - kGap;
      largerItem[r]->Move(end - largerItem[r]->Width(), r == 2 ? top : labelTop);
      leftmost = std::min(leftmost, largerItem[r]->Left());
    }
    if (r == 1 && smallerItem[r] && !largerItem[r]) leftmost = std::min(leftmost, smallerItem[r]->Left());
  }
  // Row 4 flows left to right.
  ui::Label* unit2 = Caption(3, 0);
  ui::Label* unit3 = Caption(3, 1);
  txtValue[2].Move(kRow4Left, kRow4Top);
  unit2->Move(txtValue[2].Right() + kGap, kRow4Top + 30);
  txtValue[3].Move(unit2->Right() + kGap, kRow4Top);
  unit3->Move(txtValue[3].Right() + kGap, kRow4Top + 30);
  if (!Shown(2)) txtValue[3].SetLeft(kRow4Left);
  if (!Shown(2)) unit3->SetLeft(txtValue[3].Right() + kGap);
  txtValue[2].SetVisible(Shown(2));
  unit2->SetVisible(Shown(2));
  txtValue[3].SetVisible(Shown(3));
  unit3->SetVisible(Shown(3));
  // The rule under row 2 and the sign at its left end.
  const int ruleLeft = leftmost - kGap;
  const ui::Label* firstSmaller = Caption(0, 1);
  lblGach.Move(ruleLeft, g.ruleTop, firstSmaller->Right() - ruleLeft, 40);
  lblPT.Move(ruleLeft - lblPT.Width() - 60, g.row2Top - 120);
  if (ui::PictureBox* bar = MinusBar()) bar->Move(ruleLeft - 250 - 60, g.row2Top + 180, 250, 40);
}

bool TimeColumnsForm::IsAnswered() const {
  for (int i = 0; i < 4; ++i)
    if (Shown(i) && !txtValue[i].Text().empty()) return true;
  return false;
}

bool TimeColumnsForm::CompareAnswers() {
  bool right = true;
  for (int i = 0; i < 4; ++i) {
    wrong_[i] = Shown(i) && txtValue[i].Text() != columns_.Expected(i);
    if (wrong_[i]) {
      txtValue[i].SetForeColor(kWrongDigit);
      right = false;
    }
  }
  return right;
}

void TimeColumnsForm::ShowSolution() {
  rawLabel_->SetVisible(wrong_[0] || wrong_[1]);
  normalLabel_->SetVisible(wrong_[2] || wrong_[3]);
}

void TimeColumnsForm::ClearScreen() {
  ExerciseForm::ClearScreen();
  rawLabel_->SetVisible(false);
  normalLabel_->SetVisible(false);
}

void TimeColumnsForm::RevealHint() {
  ui::TextBox& box = txtValue[CurrentBox];
  box.SetForeColor(kDigit);
  box.SetText(columns_.Expected(CurrentBox));
  MoveToNextBox();
}

void TimeColumnsForm::Form_Activate() { MoveTo(0); }

void TimeColumnsForm::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) MoveTo(0);
}

void TimeColumnsForm::FocusTeacherProblem() {
  ExerciseForm::FocusTeacherProblem();
  MoveTo(0);
}

void TimeColumnsForm::MoveTo(int box) {
  CurrentBox = box;
  ui::TextBox& b = txtValue[box];
  b.SetFocus();
  b.SetSelStart(box < 2 ? 0 : ui::CharCount(b.Text()));
}

void TimeColumnsForm::MoveToNextBox() { MoveTo(NextInputBox(CurrentBox)); }

// The next empty box of the two rows, else the box itself.
int TimeColumnsForm::NextInputBox(int c) const {
  int to = -1;
  auto tryBox = [&](int b) {
    if (to < 0 && Shown(b) && IsEmpty(b)) to = b;
  };
  switch (c) {
    case 0: tryBox(1); break;
    case 1:
      tryBox(Shown(2) ? 2 : 3);
      tryBox(0);
      break;
    case 2:
      tryBox(3);
      tryBox(1);
      break;
    default: tryBox(Shown(2) ? 2 : 1); break;
  }
  return to < 0 ? c : to;
}

void TimeColumnsForm::Box_KeyDown(int box, int& keyCode) {
  CurrentBox = box;
  ui::TextBox& b = txtValue[box];
  int to = -1;
  if (keyCode == ui::VK_RIGHT && b.SelStart() == ui::CharCount(b.Text())) {
    if (box == 0) to = 1;
    else if (box == 1) to = Shown(2) ? 2 : 3;
    else if (box == 2 && Shown(3)) to = 3;
    if (to >= 0) {
      MoveTo(to);
      txtValue[to].SetSelStart(0);
    }
  } else if (keyCode == ui::VK_LEFT && b.SelStart() == 0) {
    if (box == 3) to = Shown(2) ? 2 : 1;
    else if (box == 2) to = 1;
    else if (box == 1) to = 0;
    if (to >= 0) {
      MoveTo(to);
      txtValue[to].SetSelStart(ui::CharCount(txtValue[to].Text()));
    }
  }
  if (to >= 0) keyCode = 0;
}

}  // namespace ard
