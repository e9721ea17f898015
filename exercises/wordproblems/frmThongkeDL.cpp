/*
 * Shows a row of numbers with a question about it, and takes the answer either typed in one box
 * or, for a sorting question, as numbers dragged from the row into slots. MakeProblem or
 * TakeTeacherProblem settles the data first, then DrawProblem turns it into question_, which the
 * drawing, checking and hint methods read. The choice between box and slots is made in
 * LayOutAnswer. From then on the visibility of the first slot tells the mouse handlers whether
 * dragging is on.
 */
#include "exercises/wordproblems/frmThongkeDL.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Fonts.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// Windows colour numbers (0x00BBGGRR).
constexpr uint32_t kRowColor = 0xC0E0FF, kSlotColor = 0xC0FFFF, kHeadColor = 0x80FFFF, kAnswerColor = 0x00FFFF;
constexpr uint32_t kBoxText = 0x0080FF, kTyped = 0xFFFFFF, kPadDigit = 0xC0FFFF;
// kAfterReset is 0xC0E0FF in decimal, the same value as kRowColor, so a row label gets its design
// colour back when the mouse leaves it.
constexpr uint32_t kWrong = 33023, kHinted = 0xFFFF80, kAfterReset = 12640511, kUnderMouse = 0xC000C0;
// Slots stand 1050 + 20 = 1070 apart. Seven of them starting at 720 end at 720 + 7 * 1070 - 20 =
// 8190, inside the board's width of 9000.
constexpr int kMaxChars = 8, kSlotWidth = 1050, kSlotTop = 2600, kRowTop = 900, kQuestionTop = 1700;

constexpr double kBoardPoints = 16;

// Row styles: an auto-sized transparent text of `size` points in `fore`, the answer slot of the
// row and the answer box, in the board's font.
constexpr TextStyle BoardText(double size, uint32_t fore) {
  return {.face = kScreenFace, .size = size, .fore = fore, .transparent = true, .autoSize = true};
}
constexpr TextStyle kSlot{.face = kScreenFace,
                          .size = kBoardPoints,
                          .fore = movie::palette::kNight,
                          .back = kSlotColor,
                          .alignment = ui::kAlignCenter};
constexpr TextStyle kBox{.face = kScreenFace, .size = kBoardPoints, .fore = kBoxText, .back = wordproblems::kDeepBoxBack};

// The design: the heading above the board; on the board the row of numbers (its first label;
// the others follow when drawn), the question with the answer box right of it, the first answer
// slot under the row and the expected answer (placed when shown).
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 360, 1320, 9000, 4080, Look::DarkBoard},
    {"lblCH", 0, 360, 240, 6000, 420, BoardText(16, kHeadColor)},
    {"lblCH", 1, 360, kQuestionTop, 6000, 420, BoardText(13, kHeadColor)},
    {"lbldayso", 0, 1500, kRowTop, 900, 420, BoardText(16, kRowColor)},
    {"lbldaysoDA", 0, 720, kSlotTop, kSlotWidth, 480, kSlot},
    {"TxtKetQua", 0, 6000, kQuestionTop - 60, 1080, 520, kBox},
    {"lblDapAnTK", -1, 0, 0, kKeep, kKeep, BoardText(16, kAnswerColor)},
};

}  // namespace

frmThongkeDL::frmThongkeDL()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = kWrong}) {
  for (int i = 0; i < 2; ++i) lblCH.Add(i);
  lbldayso.Add(0);
  lbldaysoDA.Add(0);
  ui::TextBox& box = TxtKetQua.Add(0);
  LayOut(kLayout);
  lblCH[0].SetCaption("Cho dãy số liệu sau:");
  lbldaysoDA[0].SetVisible(false);
  box.SetMaxLength(kMaxChars);
  lblDapAnTK.SetVisible(false);

  DeclareAnswerBox(box,
                   BoxKind::Digits(kMaxChars, KeyWait::AfterCheck).TypedAtEnd().TypedIn(kTyped).PadKeysIn(kPadDigit),
                   kBoxText);
  // The handlers are set on the whole array and receive the index, so they need no wiring when
  // ShowRow loads further labels.
  lbldayso.On(&ui::Label::MouseDown, [this](int i, int, int, float x, float y) { LabelDown(i, x, y); });
  lbldayso.On(&ui::Label::MouseMove, [this](int i, int, int, float x, float y) { LabelMove(i, x, y); });
  lbldayso.On(&ui::Label::MouseUp, [this](int i, int, int, float, float) { LabelUp(i); });
  // A double click empties a slot, which lets the pupil take back a number dropped there.
  lbldaysoDA.On(&ui::Label::DblClick, [this](int i) { lbldaysoDA[i].SetCaption(""); });
  picTable.MouseMove = [this](int, int, int, float, float) { LeaveLabel(); };
}

// Sets up a random problem: level 1 draws among kinds 1 to 4, level 2 among kinds 5 to 8.
// Operation holds how many numbers the row has, RealValue2 and RealValue3 their range. These three
// are set after NewProblem, so they replace whatever it put there. Clearing useTeacherRow_ keeps
// an earlier teacher's row out of the new problem.
void frmThongkeDL::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
  } else {
    gProblem.UnitLevel = static_cast<int16_t>(RandomNumber(1, 2));
    gProblem.ProblemSize = static_cast<int16_t>(gProblem.UnitLevel == 1 ? RandomNumber(1, 4) : RandomNumber(5, 8));
  }
  gProblem.Operation = static_cast<int16_t>(RandomNumber(2, 7));
  gProblem.RealValue2 = 10;
  gProblem.RealValue3 = gProblem.ProblemSize == 8 ? 999 : 9999;
  useTeacherRow_ = false;
}

void frmThongkeDL::DrawProblem() {
  // A record outside 1..8 is pulled to the nearest kind; gProblem.ProblemSize itself stays as it
  // was.
  dragging_ = false;
  under_ = -1;
  const int kind = std::clamp<int>(gProblem.ProblemSize, 1, 8);
  std::vector<int32_t> numbers;
  if (useTeacherRow_) {
    numbers = teacherRow_;
  } else {
    auto row = datarow::DrawRow(kind, gProblem.Operation, static_cast<int32_t>(gProblem.RealValue2),
                                static_cast<int32_t>(gProblem.RealValue3));
    // A range that cannot hold the numbers asked for gives a row from the usual range.
    if (!row) row = datarow::DrawRow(kind, gProblem.Operation, 10, kind == 8 ? 999 : 9999);
    // If the usual range fails too, the count is what cannot be met, so five numbers are tried.
    // After that an empty row goes on to Ask.
    if (!row) row = datarow::DrawRow(kind, 5, 10, kind == 8 ? 999 : 9999);
    numbers = row.value_or(std::vector<int32_t>{});
  }
  question_ = datarow::Ask(kind, numbers);
  gProblem.Result = static_cast<int32_t>(question_.result);
  gProblem.ValueList.assign(question_.sorted.begin(), question_.sorted.end());
  // The order matters from here: LayOutAnswer places the slots from the first row label, which
  // ShowRow positions, and the box from the width of the question, which depends on its caption.
  ShowRow();
  lblCH[1].SetCaption(question_.question);
  SetExpected(0, question_.expected);
  lblDapAnTK.SetCaption(question_.expected);
  lblDapAnTK.SetVisible(false);
  LayOutAnswer();
}

void frmThongkeDL::ShowRow() {
  // Label 0 and slot 0 come from the constructor and stay; only the loaded ones go, from the top
  // index down.
  for (int i = lbldayso.UBound(); i > 0; --i) lbldayso.Unload(i);
  for (int i = lbldaysoDA.UBound(); i > 0; --i) lbldaysoDA.Unload(i);
  home_.clear();
  const std::vector<std::string> captions = datarow::RowCaptions(question_.numbers);
  lbldayso[0].SetLeft(captions.size() <= 5 ? 1500 : 720);
  for (size_t i = 0; i < captions.size(); ++i) {
    const int index = static_cast<int>(i);
    ui::Label& l = index == 0 ? lbldayso[0] : lbldayso.Load(index);
    // Each label starts 20 after the end of the one before, whose auto-sized width is right only
    // once its caption is set.
    if (index > 0) l.Move(lbldayso[index - 1].Left() + lbldayso[index - 1].Width() + 20, lbldayso[0].Top());
    l.SetForeColor(kAfterReset);
    l.SetCaption(captions[i]);
    l.SetVisible(true);
    // home_ gets one entry per label, in index order; LabelUp uses it to send a dragged label
    // back.
    home_.push_back({l.Left(), l.Top()});
  }
}

void frmThongkeDL::LayOutAnswer() {
  ui::TextBox& box = TxtKetQua[0];
  const ui::Label& q = lblCH[1];
  const bool sorting = Sorting();
  box.SetVisible(!sorting);
  swfdayso.SetVisible(!sorting);
  lbldaysoDA[0].SetVisible(sorting);
  if (sorting) {
    lbldaysoDA[0].SetCaption("");
    lbldaysoDA[0].Move(lbldayso[0].Left(), kSlotTop, kSlotWidth, lbldaysoDA[0].Height());
    for (int i = 1; i < SlotCount(); ++i) {
      ui::Label& s = lbldaysoDA.Load(i);
      s.Move(lbldaysoDA[i - 1].Left() + kSlotWidth + 20, kSlotTop, kSlotWidth, lbldaysoDA[0].Height());
      s.SetCaption("");
      s.SetVisible(true);
    }
    return;
  }
  // Room for every character of the answer, its border and the caret.
  box.SetWidth(270 * static_cast<int>(question_.expected.size()) + 120);
  // Kind 7 has its box centred below the question instead of to its right.
  if (question_.kind == 7)
    box.Move(q.Left() + q.Width() / 2 - box.Width() / 2, 2300);
  else
    box.Move(q.Left() + q.Width() + 50, kQuestionTop - 60);
}

// One filled slot is enough to count a sorting question as answered.
bool frmThongkeDL::IsAnswered() const {
  if (Sorting()) {
    for (int i = 0; i < SlotCount(); ++i)
      if (!lbldaysoDA[i].Caption().empty()) return true;
    return false;
  }
  return !TxtKetQua[0].Text().empty();
}

// The answer stands under the row's first slot, or under the answer box.
void frmThongkeDL::ShowSolution() {
  if (Sorting()) {
    const ui::Label& s = lbldaysoDA[0];
    lblDapAnTK.Move(s.Left(), s.Top() + s.Height() + 50);
  } else {
    const ui::TextBox& b = TxtKetQua[0];
    lblDapAnTK.Move(b.Left() + b.Width() / 2 - lblDapAnTK.Width() / 2, b.Top() + b.Height() + 50);
  }
  lblDapAnTK.SetVisible(true);
}

// Sorting goes through every slot without stopping at the first error, so each wrong one is
// coloured. The typed answer is compared with the caption of lblDapAnTK, which ClearScreen
// empties, so DrawProblem has to fill it again before a check.
bool frmThongkeDL::CompareAnswers() {
  if (Sorting()) {
    bool right = true;
    for (int i = 0; i < SlotCount(); ++i)
      if (lbldaysoDA[i].Caption() != std::to_string(question_.sorted[static_cast<size_t>(i)])) {
        lbldaysoDA[i].SetForeColor(kWrong);
        right = false;
      }
    return right;
  }
  if (text::Trim(TxtKetQua[0].Text()) == text::Trim(lblDapAnTK.Caption())) return true;
  TxtKetQua[0].SetForeColor(kWrong);
  return false;
}

void frmThongkeDL::RevealHint() {
  if (Sorting()) {
    for (int i = 0; i < SlotCount(); ++i) {
      // Takes away the wrong colour that CompareAnswers may have left on the slot.
      lbldaysoDA[i].SetForeColor(movie::palette::kNight);
      lbldaysoDA[i].SetCaption(std::to_string(question_.sorted[static_cast<size_t>(i)]));
    }
    return;
  }
  ui::TextBox& box = TxtKetQua[0];
  box.SetForeColor(kHinted);
  box.SetText(question_.expected);
  box.SetSelStart(ui::CharCount(box.Text()));
  box.SetFocus();
}

void frmThongkeDL::ClearScreen() {
  TxtKetQua[0].SetText("");
  lblDapAnTK.SetCaption("");
  lblDapAnTK.SetVisible(false);
}

void frmThongkeDL::ResetScreen() {
  swfdayso.SetVisible(true);
  lblDapAnTK.SetVisible(false);
  if (Sorting()) {
    for (int i = 0; i < SlotCount(); ++i) {
      lbldaysoDA[i].SetCaption("");
      lbldaysoDA[i].SetForeColor(movie::palette::kNight);
    }
    return;
  }
  TxtKetQua[0].SetText("");
  TxtKetQua[0].SetForeColor(kAfterReset);
  FocusBox(0);
}

void frmThongkeDL::LabelDown(int index, float x, float y) {
  if (!lbldaysoDA[0].Visible()) return;
  dragging_ = true;
  // Starting from the label's own place means that a click without a move drops nothing: the row
  // lies at 900, well above the slots.
  dragLeft_ = lbldayso[index].Left();
  dragTop_ = lbldayso[index].Top();
  grabX_ = x;
  grabY_ = y;
}

void frmThongkeDL::LabelMove(int index, float x, float y) {
  if (!lbldaysoDA[0].Visible()) return;
  // The label coloured last may have been unloaded since, hence the Find.
  if (under_ >= 0 && under_ != index && lbldayso.Find(under_)) lbldayso[under_].SetForeColor(kAfterReset);
  ui::Label& l = lbldayso[index];
  l.SetForeColor(kUnderMouse);
  under_ = index;
  if (!dragging_) return;
  l.ZOrder(0);
  // x and y are relative to the label, which moves along. Grabbed at 100 with the mouse now at
  // 160, it shifts by 60, and the pointer is over its 100 again.
  l.Move(l.Left() + static_cast<int>(x - grabX_), l.Top() + static_cast<int>(y - grabY_));
  dragLeft_ = l.Left();
  dragTop_ = l.Top();
}

void frmThongkeDL::LabelUp(int index) {
  if (!lbldaysoDA[0].Visible()) return;
  dragging_ = false;
  // The number comes from question_ and not from the label's caption, because CompareAnswers
  // expects the bare digits in the slot.
  const std::string number = std::to_string(question_.numbers[static_cast<size_t>(index)]);
  for (int i = 0; i < SlotCount(); ++i) {
    ui::Label& s = lbldaysoDA[i];
    // The label's left edge must lie in the first two thirds of the slot. A slot at 720 accepts
    // 720 to 1420 and the next one starts at 1790, so a drop never fills two slots. A filled slot
    // takes the new number.
    if (s.Left() <= dragLeft_ && dragLeft_ <= s.Left() + s.Width() * 2 / 3 && s.Top() - 100 < dragTop_ &&
        dragTop_ < s.Top() + s.Height()) {
      s.SetForeColor(movie::palette::kNight);
      s.SetCaption(number);
    }
  }
  // The label returns to the row whether or not it hit a slot, so the same number can be dragged
  // again.
  const auto& home = home_[static_cast<size_t>(index)];
  lbldayso[index].Move(home.first, home.second);
}

void frmThongkeDL::LeaveLabel() {
  if (!lbldaysoDA[0].Visible()) return;
  if (under_ >= 0 && lbldayso.Find(under_)) lbldayso[under_].SetForeColor(kAfterReset);
  under_ = -1;
}

// Copies the teacher's own numbers out of gProblem.ValueList, at most Operation of them. This has
// to happen before DrawProblem, which overwrites that list with the sorted row. Without direct
// entry, or with no numbers, useTeacherRow_ stays false and DrawProblem draws a row from the
// record's count and range.
bool frmThongkeDL::TakeTeacherProblem() {
  useTeacherRow_ = false;
  teacherRow_.clear();
  if (gTeacherData.DirectEntry) {
    // Kind 8 holds its numbers at 1..count, the others at 0..count - 1.
    const size_t from = gProblem.ProblemSize == 8 ? 1 : 0;
    for (size_t i = from; i < gProblem.ValueList.size() && static_cast<int>(teacherRow_.size()) < gProblem.Operation; ++i)
      teacherRow_.push_back(static_cast<int32_t>(gProblem.ValueList[i]));
    useTeacherRow_ = !teacherRow_.empty();
  }
  return true;
}

}  // namespace ard
