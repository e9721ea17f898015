#include "exercises/time/ClockDivisionForm.h"

#include <algorithm>

#include "exercises/time/TimeLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/time/ClockTime.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"
#include "worksheets/WorksheetLook.h"

namespace ard {
namespace {

constexpr uint32_t kBoardWhite = 0xFFFFFF, kBlack = 0, kAnswerText = 0xC0FFFF, kWrong = 8421631;
// The digit boxes are a shade lighter than the board, so that an empty one shows where it is.
constexpr uint32_t kSlot = 0x3A3A3A;
constexpr uint32_t kQuestion = 0xC0E0FF, kSolution = 0x80FF80;
constexpr int kW = arith::kBoxWidth, kH = arith::kBoxHeight, kGap = 80, kQuotientTop = 525;
constexpr int kFirstRowTop = arith::kShortFirstTop;

// The serif digits of the division's numbers.
ui::FontSpec NumberFont() { return arith::DigitFont(kDigitFace, 21); }

// The question's and the board's numbers, in the division's serif digits.
void NumberLabel(ui::Control& c, const LayoutRow& row) {
  StyleLabel(dynamic_cast<ui::Label&>(c), NumberFont(), row.colour);
}

// The black boards, and the division's lines in white.

// A digit box of the division board: a white serif digit on a slot of its own.
void DigitSlot(ui::Control& c, const LayoutRow&) {
  auto& b = dynamic_cast<ui::TextBox&>(c);
  b.SetBorderStyle(0);
  b.SetBackColor(kSlot);
  b.SetForeColor(kBoardWhite);
  b.SetAlignment(ui::kAlignCenter);
  b.SetFont(NumberFont());
}

// A box of the result line, framed, in black.
constexpr TextStyle kValueBox{
    .face = kScreenFace, .size = 18, .fore = kAnswerText, .back = kBlack, .alignment = ui::kAlignCenter, .border = 1};

// The design: the dark board with its title and the question (the numbers and unit names placed
// when drawn), the black division board under "Đặt phép tính:" (its numbers, lines, unit names
// and the first digit box of each row, copied when a problem is drawn), the black result line
// with its boxes and units, the solution under it and the pad's black panel; the feedback panel
// beside the board.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 480, 1140, 9400, 6180, Look::DarkBoard},
    {"imgText", -1, 195, 90, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"lblCH", Indices(0, 2), 0, 0, kKeep, kKeep, NumberLabel, 0, kQuestion},
    {"lblText", Indices(0, 9), 0, 0, kKeep, kKeep, Look::Label, 13.5, kQuestion},
    {"Image1", -1, 195, 1020, kKeep, kKeep, Look::Label, 14, movie::palette::kGreen},
    {"picPT", -1, 2400, 780, 6000, 3600, Look::Board, 0, kBlack},
    {"lblTH", Indices(1, 4), 0, 0, kKeep, kKeep, NumberLabel, 0, kBoardWhite},
    {"PicDoc", 0, 0, 0, kKeep, kKeep, Look::Board, 0, kBoardWhite},
    {"PicNgang", 0, 0, 0, kKeep, kKeep, Look::Board, 0, kBoardWhite},
    {"PicDoc", 1, 0, 0, kKeep, kKeep, Look::Board, 0, kBoardWhite},
    {"PicNgang", 1, 0, 0, kKeep, kKeep, Look::Board, 0, kBoardWhite},
    {"lblDiv", Indices(0, 9), 0, 0, kKeep, kKeep, Look::Label, 13.5, kBoardWhite},
    // A pixel of board between neighbours, side by side and one row under the other: the slots
    // of a column would otherwise read as one tall bar.
    {"txtKetQua", 0, 0, 0, kW - 15, kH - 15, DigitSlot},
    {"txtKetQua1", 0, 0, 0, kW - 15, kH - 15, DigitSlot},
    {"txtChia", 0, 0, 0, kW - 15, kH - 15, DigitSlot},
    {"txtChia1", 0, 0, 0, kW - 15, kH - 15, DigitSlot},
    {"picKQ", -1, 300, 4575, 5700, 1140, Look::Board, 0, kBlack},
    {"Image3", -1, 120, 200, kKeep, kKeep, Look::Label, 14, movie::palette::kGreen},
    {"txtValue", 0, 0, 300, 510, 435, kValueBox},
    {"lblUnit", 0, 0, 0, kKeep, kKeep, Look::Label, 18, kQuestion},
    {"txtValue", 1, 0, 300, 510, 435, kValueBox},
    {"lblUnit", 1, 0, 0, kKeep, kKeep, Look::Label, 18, kQuestion},
    {"lblDA", -1, 2200, 5760, kKeep, kKeep, Look::Label, 18, kSolution},
    {"picDayso", -1, 6240, 4560, 3000, 1380, Look::Board, 0, kBlack},
    {"swfdayso", -1, 60, 80, 2880, 1215},
    {"picWR", -1, 9960, 2040, 1900, 3300, Look::DarkBoard},
    {"swfWR", -1, 250, 100, 1400, 1400},
    {"imgWR", -1, 250, 1800, 1400, 900},
};

}  // namespace

ClockDivisionForm::ClockDivisionForm(std::string name, bool converts)
    : ExerciseForm(std::move(name), {.background = 0, .padMovie = "mangsoBe.swf", .pictureSet = 2, .wrongColor = kWrong, .counting = ProblemCounting::AfterFirst}),
      converts_(converts) {
  for (int i = 0; i < 3; ++i) lblCH.Add(i);
  for (int i = 0; i < 10; ++i) lblText.Add(i);
  for (int i = 1; i <= 4; ++i) lblTH.Add(i);
  for (int i = 0; i < 2; ++i) {
    PicDoc.Add(i);
    PicNgang.Add(i);
  }
  for (int i = 0; i < 10; ++i) lblDiv.Add(i);
  for (auto* array : {&txtKetQua, &txtKetQua1, &txtChia, &txtChia1}) array->Add(0);
  for (int i = 0; i < 2; ++i) {
    txtValue.Add(i);
    lblUnit.Add(i);
  }
  swfdayso.SetContainer(&picDayso);
  swfWR.SetContainer(&picWR);
  imgWR.SetContainer(&picWR);
  LayOut(kLayout);
  imgText.SetCaption("Thực hiện phép chia số đo thời gian cho một số:");
  Image1.SetCaption("Đặt phép tính:");
  for (auto* array : {&txtKetQua, &txtKetQua1, &txtChia, &txtChia1}) {
    array->On(&ui::TextBox::KeyPress, [this, array](int i, int& k) { Box_KeyPress((*array)[i], k); });
    array->On(&ui::TextBox::KeyDown, [this, array](int i, int& k, int) { Box_KeyDown((*array)[i], k); });
    array->On(&ui::TextBox::MouseUp, [this, array](int i, int, int, float, float) {
      if (const int s = StepOf(&(*array)[i]); s >= 0) current_ = s;
    });
    (*array)[0].SetMaxLength(1);
    (*array)[0].SetVisible(false);
  }
  Image3.SetCaption("Kết quả là:");
  txtValue.On(&ui::TextBox::KeyPress, [this](int i, int& k) { Box_KeyPress(txtValue[i], k); });
  txtValue.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(txtValue[i], k); });
  txtValue.On(&ui::TextBox::MouseUp, [this](int i, int, int, float, float) {
    if (const int s = StepOf(&txtValue[i]); s >= 0) current_ = s;
  });
  lblDA.SetVisible(false);
  picWR.SetVisible(false);
  AnswerForeColor = kAnswerText;
}

// The screen draws its own data; the first problem of an opening is not counted.
void ClockDivisionForm::MakeProblem() {
  int16_t unit = 0, n = 0, A = 0, B = 0;
  if (converts_)
    clock::RandomClockDiv2_1(unit, n, A, B);
  else
    RandomClockDiv1(unit, n, A, B);
  ProblemRecord& p = gProblem;
  p.UnitLevel = unit;
  p.ProblemOption = n;
  p.Amount1Major = A;
  p.Amount1Minor = B;
}

ui::TextBox& ClockDivisionForm::NewBox(ui::ControlArray<ui::TextBox>& array, int left, int top) {
  const int i = array[0].Visible() ? array.UBound() + 1 : 0;
  ui::TextBox& b = i == 0 ? array[0] : array.Load(i);
  b.SetText("");
  b.SetForeColor(kBoardWhite);
  b.Move(left, top);
  b.SetVisible(true);
  return b;
}

// The boxes of one written division, the quotient boxes from `quotientLeft` on the quotient
// line and the worksheet right-aligned on `right`, its rows moved down by `topShift`; returns
// the right edge of the last quotient box.
int ClockDivisionForm::PlaceSheet(const arith::DivisionSheet& sheet, ui::ControlArray<ui::TextBox>& quotient,
                                  ui::ControlArray<ui::TextBox>& work, int quotientLeft, int right, int topShift) {
  const size_t first = path_.size();
  std::vector<ui::TextBox*> q, w;
  for (int i = 0; i < sheet.QuotientCount(); ++i) q.push_back(&NewBox(quotient, quotientLeft + i * kW, kQuotientTop));
  for (int i = 0; i < sheet.WorksheetCount(); ++i) {
    const arith::SheetBox& sb = sheet.Boxes()[static_cast<size_t>(i)];
    w.push_back(&NewBox(work, right - kW * (sb.column + 1), sb.top + topShift));
  }
  for (const arith::BoardBox b : sheet.TypingOrder())
    path_.push_back(
        {b.worksheet ? w[static_cast<size_t>(b.index)] : q[static_cast<size_t>(b.index)], sheet.Expected(b), false, &sheet, b});
  (void)first;
  return q.empty() ? quotientLeft : q.back()->Right();
}

// A written number right-aligned on `right`, typed left to right or from its units digit.
void ClockDivisionForm::AddLine(ui::ControlArray<ui::TextBox>& work, int64_t value, int right, int top, bool unitsFirst) {
  const std::string digits = std::to_string(value);
  const int count = static_cast<int>(digits.size());
  for (int k = 0; k < count; ++k) {
    const int place = unitsFirst ? k : count - 1 - k;  // 0 is the units digit
    ui::TextBox& b = NewBox(work, right - kW * (place + 1), top);
    path_.push_back({&b, std::string(1, digits[static_cast<size_t>(count - 1 - place)]), false, nullptr, {}});
  }
}

void ClockDivisionForm::DrawProblem() {
  const ProblemRecord& p = gProblem;
  division_ = clock::MakeClockDivision(converts_, p.UnitLevel, p.ProblemOption, p.Amount1Major, p.Amount1Minor);
  Build();
  MoveTo(0);
}

void ClockDivisionForm::Build() {
  const clock::ClockDivision& d = division_;
  picPT.SetVisible(false);
  ClearScreen();
  path_.clear();
  const bool showB = d.B > 0;
  // The question line.
  lblCH[0].SetCaption(std::to_string(d.A));
  lblText[4].SetCaption(d.larger);
  lblCH[1].SetCaption(std::to_string(d.B));
  lblText[5].SetCaption(d.smaller);
  lblCH[2].SetCaption(": " + std::to_string(d.divisor));
  int x = 600;
  for (ui::Label* l : {&lblCH[0], &lblText[4], &lblCH[1], &lblText[5], &lblCH[2]}) {
    const bool smallerPart = l == &lblCH[1] || l == &lblText[5];
    l->SetVisible(!smallerPart || showB);
    if (!l->Visible()) continue;
    l->Move(x, l == &lblText[4] || l == &lblText[5] ? 500 : 420);
    x = l->Right() + kGap;
  }
  // The dividend line, the bars and the divisor.
  ui::Label &A = lblTH[1], &n = lblTH[2], &B = lblTH[3], &B2 = lblTH[4];
  A.SetCaption(std::to_string(d.A));
  A.Move(100, 0);
  lblDiv[0].SetCaption(d.larger);
  lblDiv[0].Move(A.Right() + kGap, 80);
  B.SetCaption(std::to_string(d.B));
  lblDiv[1].SetCaption(d.smaller);
  lblDiv[8].SetCaption(d.smaller);
  lblDiv[9].SetCaption(d.smaller);
  const int digitsM = static_cast<int>(std::to_string(d.minorTotal).size());
  int barLeft = 0, columnRight = 0;
  if (converts_) {
    // A column for the converted numbers between the larger unit and the bar.
    const int column = kW * digitsM + lblDiv[8].Width() + 160;
    barLeft = lblDiv[0].Right() + kGap + column + kGap;
    lblDiv[8].SetLeft(barLeft - kGap - lblDiv[8].Width());
    columnRight = lblDiv[8].Left() - kGap;
    B.Move(columnRight - B.Width(), 0);
    lblDiv[1].Move(lblDiv[8].Left(), 80);
  } else {
    B.Move(lblDiv[0].Right() + kGap, 0);
    lblDiv[1].Move(B.Right() + kGap, 80);
    barLeft = (showB ? lblDiv[1].Right() : lblDiv[0].Right()) + kGap;
    columnRight = B.Right();
  }
  B.SetVisible(showB);
  lblDiv[1].SetVisible(showB);
  n.SetCaption(std::to_string(d.divisor));
  n.Move(barLeft + 40 + 3 * kGap, 0);
  // The quotient line: the larger quotient, its unit, the smaller quotient, its unit.
  int right = PlaceSheet(d.major, txtKetQua, txtChia, n.Left(), A.Right(), 0);
  lblDiv[2].SetCaption(d.larger);
  lblDiv[2].Move(right + kGap, kQuotientTop + 80);
  int lastTop = kFirstRowTop;
  for (ui::TextBox& b : txtChia)
    if (b.Visible()) lastTop = std::max(lastTop, b.Top());
  B2.SetVisible(false);
  PicNgang[1].SetVisible(false);
  for (int i : {3, 8, 9}) lblDiv[i].SetVisible(false);
  int bottom = lastTop + kH;
  if (d.HasMinor()) {
    int shift = 0;
    if (converts_) {
      AddLine(txtChia1, d.converted, columnRight, lastTop, false);
      lblDiv[8].SetTop(lastTop + 100);
      lblDiv[8].SetVisible(true);
      int lineTop = lastTop;
      if (showB) {
        PicNgang[1].Move(columnRight - kW * digitsM - 40, lastTop + kH, kW * digitsM + lblDiv[8].Width() + 160, 40);
        PicNgang[1].SetVisible(true);
        lineTop = lastTop + kH + 40;
        AddLine(txtChia1, d.minorTotal, columnRight, lineTop, true);
        lblDiv[9].Move(lblDiv[8].Left(), lineTop + 100);
        lblDiv[9].SetVisible(true);
      }
      shift = lineTop + kH - kFirstRowTop;
    } else {
      B2.SetCaption(std::to_string(d.B));
      B2.Move(B.Left(), lastTop);
      B2.SetVisible(true);
      lblDiv[4].SetCaption(d.smaller);
      shift = lastTop + kH - kFirstRowTop;
    }
    right = PlaceSheet(d.minor, txtKetQua1, txtChia1, lblDiv[2].Right() + kGap, columnRight, shift);
    lblDiv[3].SetCaption(d.smaller);
    lblDiv[3].Move(right + kGap, kQuotientTop + 80);
    lblDiv[3].SetVisible(true);
    for (ui::TextBox& b : txtChia1)
      if (b.Visible()) bottom = std::max(bottom, b.Top() + kH);
  }
  lblDiv[4].SetVisible(false);
  PicDoc[0].Move(barLeft, 90, 40, std::max(bottom, kQuotientTop + kH) - 90);
  PicNgang[0].Move(barLeft + 40, 450, std::max(lblDiv[d.HasMinor() ? 3 : 2].Right(), n.Right()) + kGap - barLeft, 40);
  picPT.Move(Image1.Right() + 320, 960, PicNgang[0].Right() + 100, bottom + 60);
  // The answer line.
  Step first{&txtValue[0], std::to_string(d.Quotient1()), true, nullptr, {}};
  path_.push_back(first);
  txtValue[0].SetMaxLength(static_cast<int>(first.expected.size()));
  txtValue[0].SetWidth(255 * static_cast<int>(first.expected.size()) + 60);
  txtValue[0].SetLeft(Image3.Right() + kGap);
  lblUnit[0].SetCaption(d.larger);
  lblUnit[0].Move(txtValue[0].Right() + kGap, 330);
  txtValue[1].SetVisible(d.HasMinor());
  lblUnit[1].SetVisible(d.HasMinor());
  if (d.HasMinor()) {
    Step second{&txtValue[1], std::to_string(d.Quotient2()), true, nullptr, {}};
    path_.push_back(second);
    txtValue[1].SetMaxLength(static_cast<int>(second.expected.size()));
    txtValue[1].SetWidth(255 * static_cast<int>(second.expected.size()) + 60);
    txtValue[1].SetLeft(lblUnit[0].Right() + kGap);
    lblUnit[1].SetCaption(d.smaller);
    lblUnit[1].Move(txtValue[1].Right() + kGap, 330);
  }
  lblDA.SetCaption(d.Answer());
  picPT.SetVisible(true);
}

int ClockDivisionForm::StepOf(const ui::TextBox* box) const {
  for (size_t i = 0; i < path_.size(); ++i)
    if (path_[i].box == box) return static_cast<int>(i);
  return -1;
}

void ClockDivisionForm::MoveTo(int step) {
  if (step < 0 || step >= PathLength()) return;
  current_ = step;
  ui::TextBox& b = PathBox(step);
  b.SetFocus();
  b.SetSelStart(path_[static_cast<size_t>(step)].answer ? ui::CharCount(b.Text()) : 0);
}

// A digit box takes one digit, replacing what it held, and the input goes on to the next box of
// the written method while that one is empty; an answer box takes digits up to its length, and
// a digit that finds the larger-unit box full goes on into the smaller-unit one, as the pupil
// writes the result straight on (a full last box keeps the focus and drops it).
void ClockDivisionForm::Enter(int step, const std::string& digit) {
  if (step < 0 || step >= PathLength()) return;
  const Step& s = path_[static_cast<size_t>(step)];
  ui::TextBox& b = *s.box;
  if (s.answer) {
    if (ui::CharCount(b.Text()) >= b.MaxLength() && step + 1 < PathLength()) {
      Enter(step + 1, digit);
      return;
    }
    b.SetForeColor(kAnswerText);
    if (ui::CharCount(b.Text()) < b.MaxLength()) b.SetText(b.Text() + digit);
    MoveTo(step);
    return;
  }
  b.SetText(digit);
  b.SetForeColor(kBoardWhite);
  const int next = step + 1;
  if (next < PathLength() && PathBox(next).Text().empty())
    MoveTo(next);
  else
    MoveTo(step);
}

void ClockDivisionForm::Box_KeyPress(ui::TextBox& box, int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  keyAscii = 0;
  const int step = StepOf(&box);
  if (step >= 0) current_ = step;
  if (picDayso.Visible() && key >= '0' && key <= '9') Enter(step, std::string(1, static_cast<char>(key)));
}

// Left and Right walk back and on along the written method; Up and Down move within the lines of
// one written division.
void ClockDivisionForm::Box_KeyDown(ui::TextBox& box, int& keyCode) {
  const int step = StepOf(&box);
  if (step < 0) return;
  current_ = step;
  const bool answer = path_[static_cast<size_t>(step)].answer;
  if (keyCode == ui::VK_RIGHT && (!answer || box.SelStart() == ui::CharCount(box.Text()))) {
    if (step + 1 < PathLength()) MoveTo(step + 1);
    keyCode = 0;
  } else if (keyCode == ui::VK_LEFT && (!answer || box.SelStart() == 0)) {
    if (step > 0) MoveTo(step - 1);
    keyCode = 0;
  } else if (keyCode == ui::VK_UP || keyCode == ui::VK_DOWN) {
    const Step& here = path_[static_cast<size_t>(step)];
    if (here.sheet) {
      if (const auto to = here.sheet->Move(here.at, keyCode == ui::VK_UP ? arith::BoardKey::Up : arith::BoardKey::Down))
        for (size_t i = 0; i < path_.size(); ++i)
          if (path_[i].sheet == here.sheet && path_[i].at == *to) MoveTo(static_cast<int>(i));
    }
    keyCode = 0;
  }
}

void ClockDivisionForm::PadKey(const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') Enter(current_, text);
}

void ClockDivisionForm::RevealHint() {
  if (current_ < 0 || current_ >= PathLength()) return;
  const Step& s = path_[static_cast<size_t>(current_)];
  if (s.answer) {
    s.box->SetText(s.expected);
    s.box->SetForeColor(kAnswerText);
    MoveTo(current_ + 1 < PathLength() ? current_ + 1 : current_);
  } else {
    Enter(current_, s.expected);
  }
}

bool ClockDivisionForm::IsAnswered() const {
  for (const Step& s : path_)
    if (!s.box->Text().empty()) return true;
  return false;
}

bool ClockDivisionForm::CompareAnswers() {
  bool right = true;
  for (const Step& s : path_) {
    const bool same = s.box->Text() == s.expected;
    s.box->SetForeColor(same ? (s.answer ? kAnswerText : kBoardWhite) : kWrong);
    right = right && same;
  }
  return right;
}

void ClockDivisionForm::CheckRefused() { MoveTo(0); }

void ClockDivisionForm::CheckFinished(bool) {
  picWR.SetVisible(true);
  MoveTo(0);
}

// The pad goes with the black box that holds it.
void ClockDivisionForm::CheckJudged(bool) { picDayso.SetVisible(false); }

void ClockDivisionForm::ShowSolution() { lblDA.SetVisible(true); }

void ClockDivisionForm::ClearScreen() {
  for (auto* array : {&txtKetQua, &txtKetQua1, &txtChia, &txtChia1}) {
    for (int i = array->UBound(); i > 0; --i) array->Unload(i);
    (*array)[0].SetText("");
    (*array)[0].SetForeColor(kBoardWhite);
    (*array)[0].SetVisible(false);
  }
  for (ui::TextBox& b : txtValue) {
    b.SetText("");
    b.SetForeColor(kAnswerText);
  }
  lblDA.SetVisible(false);
  picWR.SetVisible(false);
  picDayso.SetVisible(true);
  swfdayso.SetVisible(true);
}

void ClockDivisionForm::ResetScreen() {
  for (const Step& s : path_) {
    s.box->SetText("");
    s.box->SetForeColor(s.answer ? kAnswerText : kBoardWhite);
  }
  lblDA.SetVisible(false);
  picWR.SetVisible(false);
  picDayso.SetVisible(true);
  swfdayso.SetVisible(true);
  MoveTo(0);
}

void ClockDivisionForm::Form_Activate() { MoveTo(current_); }

void ClockDivisionForm::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) MoveTo(0);
}

void ClockDivisionForm::FocusTeacherProblem() {
  ExerciseForm::FocusTeacherProblem();
  MoveTo(0);
}

}  // namespace ard
