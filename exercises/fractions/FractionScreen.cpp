/*
 * Runs the answer boxes that the fraction screens share. BindBox routes a box's keys and clicks to
 * handlers that know it by its index, and typing, arrows, pad and hint all pass the input on
 * through MoveTo, which keeps CurrentBox and the focus in step. The same index ties AnswerBoxes,
 * ExpectedAnswers and AnswerLabels together, so they must be filled in one order. A finished check
 * sets checked_, and ShowProblem or ResetScreen clears it. Derived screens steer the input through
 * FirstBox, NextBox, ArrowTarget and OneKeyBox.
 */
#include "exercises/fractions/FractionScreen.h"

#include <utility>

#include "platform/ui/Keys.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {

FrameConfig FractionConfig(int background, std::string pad, int pictureSet) {
  return {.background = background,
          .padMovie = std::move(pad),
          .pictureSet = pictureSet,
          .wrongColor = kWrongBox,
          // Keys are held by the checked state of the problem, not by the feedback picture.
          .swallowKeysDuringFeedback = false};
}

namespace {

void BoxStyle(ui::TextBox& box, double size) {
  box.SetBorderStyle(0);
  box.SetBackColor(kBoxBack);
  box.SetForeColor(kBoxText);
  box.SetFont({kScreenFace, size, true});
  box.SetAlignment(ui::kAlignCenter);
}

}  // namespace

// Only for rows that name labels: the reference cast throws std::bad_cast on another kind of
// control.
void NumberLook(ui::Control& c, const LayoutRow& row) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetAutoSize(false);
  label.SetAlignment(ui::kAlignCenter);
  label.SetForeColor(row.colour);
  label.SetFont({kDigitFace, row.size, true});
  label.SetHeight(465);
}

void SignLook(ui::Control& c, const LayoutRow& row) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetAutoSize(false);
  label.SetAlignment(ui::kAlignCenter);
  label.SetForeColor(row.colour);
  label.SetFont({kScreenFace, 24, true});
}

void EqualsLook(ui::Control& c, const LayoutRow& row) {
  SignLook(c, row);
  // Has to follow SignLook, whose SetFont call turns bold on.
  dynamic_cast<ui::Label&>(c).SetFontBold(false);
}

// The width comes from the text, so call this before CenterOn, which reads it. Three digits at 280
// give 840 twips.
void SetNumber(ui::Label& label, const std::string& text, int perDigit) {
  label.SetCaption(text);
  label.SetWidth(perDigit * static_cast<int>(text.size()));
}

// On a bar at 1000 that is 840 wide, a label 280 wide lands at 1000 + 560 / 2 = 1280. A control
// wider than the bar starts left of it.
void CenterOn(ui::Control& c, const ui::Control& bar) { c.SetLeft(bar.Left() + (bar.Width() - c.Width()) / 2); }

FractionScreen::FractionScreen(std::string name, FrameConfig config, std::string tableName)
    : ExerciseForm(std::move(name), std::move(config)), PicTable(this, std::move(tableName)) {
  PicTable.SetBorderStyle(0);
  PicTable.SetBackColor(0);
  PicTable.ZOrder(1);  // the pad and the feedback of some screens stand on the table
  imgAnimal.SetStretch(true);
  AnswerForeColor = kBoxText;
}

// Keeps a pointer without owning the box, so the box has to live as long as the screen uses it.
// Indices may come in any order: the vector grows as needed and gaps hold nullptr, which the loops
// over AnswerBoxes skip.
void FractionScreen::BindBox(int index, ui::TextBox& box) {
  BoxStyle(box, 18);
  box.KeyPress = [this, index](int, int& k) { BoxKeyPress(index, k); };
  box.KeyDown = [this, index](int, int& k, int) { BoxKeyDown(index, k); };
  box.MouseUp = [this, index](int, int, int, float, float) { CurrentBox = index; };
  if (static_cast<size_t>(index) >= AnswerBoxes.size()) AnswerBoxes.resize(static_cast<size_t>(index) + 1, nullptr);
  AnswerBoxes[static_cast<size_t>(index)] = &box;
}

bool FractionScreen::BoxShown(int box) const {
  const ui::TextBox* b = Box(box);
  return b && b->Visible();
}

bool FractionScreen::BoxFull(int box) const {
  const ui::TextBox* b = Box(box);
  return b && b->MaxLength() > 0 && ui::CharCount(b->Text()) >= b->MaxLength();
}

// Reads ExpectedAnswers, so the texts must be set first. "125" at 280 gives a length of 3 and a
// width of 840; a missing or empty text counts as one character, so the box never shrinks to
// nothing.
void FractionScreen::SizeBox(int box, int perDigit) {
  ui::TextBox* b = Box(box);
  if (!b) return;
  const int length = box < static_cast<int>(ExpectedAnswers.size())
                         ? static_cast<int>(ExpectedAnswers[static_cast<size_t>(box)].size())
                         : 0;
  b->SetMaxLength(length < 1 ? 1 : length);
  b->SetWidth(perDigit * (length < 1 ? 1 : length));
  if (box < static_cast<int>(AnswerLabels.size()) && AnswerLabels[static_cast<size_t>(box)])
    AnswerLabels[static_cast<size_t>(box)]->SetWidth(b->Width());
}

void FractionScreen::MoveTo(int box, bool caretAtEnd) {
  ui::TextBox* b = Box(box);
  if (!b) return;
  // Set before the focus call, so that the pad and the hint act on this box even when it cannot
  // take the focus yet.
  CurrentBox = box;
  b->SetFocus();  // a box that cannot take the focus yet is left as it is
  b->SetSelStart(caretAtEnd ? ui::CharCount(b->Text()) : 0);
}

void FractionScreen::FocusFirstBox() { MoveTo(FirstBox()); }

void FractionScreen::Form_Activate() { FocusFirstBox(); }

void FractionScreen::ShowProblem() {
  checked_ = false;
  if (showAnimal_)
    ShowDecorationAnimal(imgAnimal);
  else
    imgAnimal.SetVisible(false);
  ExerciseForm::ShowProblem();
  CurrentBox = FirstBox();
}

void FractionScreen::BoxKeyPress(int box, int& keyAscii) {
  CurrentBox = box;
  // Comes before the Backspace test, so a checked answer cannot be erased from the keyboard
  // either.
  if (checked_) {
    keyAscii = 0;
    return;
  }
  if (keyAscii == ui::VK_BACK) return;
  ui::TextBox* b = Box(box);
  if (!b) return;
  b->SetForeColor(kBoxText);
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  if (digit && OneKeyBox(box)) {
    b->SetText(std::string(1, static_cast<char>(keyAscii)));
    keyAscii = 0;
    MoveTo(NextBox(box));
    return;
  }
  if (!digit || BoxFull(box)) {
    keyAscii = 0;
    return;
  }
  // With a length of 3, a digit typed after "1" gives 2 < 3 and is left to the box; after "12" it
  // gives 3 and is handled below.
  if (ui::CharCount(b->Text()) + 1 < b->MaxLength()) return;  // the box takes it and the caret stays
  // The digit fills the box: it goes in here and the input moves on.
  b->SetSelText(std::string(1, static_cast<char>(keyAscii)));
  // The digit is already in the text; passing the key on would enter it a second time.
  keyAscii = 0;
  MoveTo(NextBox(box));
}

void FractionScreen::BoxKeyDown(int box, int& keyCode) {
  CurrentBox = box;
  if (keyCode < ui::VK_LEFT || keyCode > ui::VK_DOWN) return;
  const ui::TextBox* b = Box(box);
  if (!b) return;
  if (keyCode == ui::VK_LEFT && b->SelStart() != 0) return;
  if (keyCode == ui::VK_RIGHT && b->SelStart() < ui::CharCount(b->Text())) return;
  const std::optional<int> target = ArrowTarget(box, keyCode);
  // keyCode is cleared only when the input really moves, so otherwise the arrow is left to the
  // box.
  if (!target || !BoxShown(*target)) return;
  keyCode = 0;
  MoveTo(*target);
}

void FractionScreen::PadKey(const std::string& text) {
  ui::TextBox* b = Box(CurrentBox);
  if (!b) return;
  if (KindOf(CurrentBox)) {  // a box of a declared kind takes the pad as its kind says
    PadIntoBox(CurrentBox, text);
    return;
  }
  if (OneKeyBox(CurrentBox)) {
    b->SetForeColor(kBoxText);
    b->SetText(text);
    MoveTo(NextBox(CurrentBox), true);
    return;
  }
  if (BoxFull(CurrentBox)) {
    MoveTo(CurrentBox, true);
    return;
  }
  b->SetForeColor(kBoxText);
  b->SetText(b->Text() + text);
  // Fullness is tested again after the append: the digit that fills the box moves the input on, an
  // earlier one puts the focus back in this box.
  if (BoxFull(CurrentBox))
    MoveTo(NextBox(CurrentBox), true);
  else
    MoveTo(CurrentBox, true);
}

// Does not stop at the first mistake, so that each wrong box on the screen gets its colour.
bool FractionScreen::CompareAnswers() {
  bool allRight = true;
  for (size_t i = 0; i < AnswerBoxes.size(); ++i) {
    ui::TextBox* box = AnswerBoxes[i];
    if (!box || !box->Visible()) continue;
    if (!IsRight(static_cast<int>(i), box->Text())) {
      box->SetForeColor(Config.wrongColor);
      allRight = false;
    }
  }
  return allRight;
}

void FractionScreen::CheckRefused() { FocusFirstBox(); }

void FractionScreen::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  checked_ = true;
  FocusFirstBox();
}

// Fills the current box and steps on through NextBox, so repeated hints can work along the row.
void FractionScreen::RevealHint() {
  ui::TextBox* b = Box(CurrentBox);
  if (!b || CurrentBox >= static_cast<int>(ExpectedAnswers.size())) return;
  b->SetForeColor(kBoxText);
  b->SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  MoveTo(NextBox(CurrentBox));
}

void FractionScreen::ClearScreen() {
  ExerciseForm::ClearScreen();
  for (ui::TextBox* box : AnswerBoxes)
    if (box) box->SetForeColor(kBoxText);
}

void FractionScreen::ResetScreen() {
  checked_ = false;
  // A virtual call, so a derived override runs too, as FractionStepRow's does to hide its solution
  // row.
  ClearScreen();
  swfdayso.SetVisible(true);
  FocusFirstBox();
}

// Scoring comes first, while the old problem and its answer are still in place. After a successful
// handover this screen has closed, so it returns without drawing a problem of its own.
void FractionScreen::NextProblem() {
  ScoreUncheckedAnswer();
  AskToGoOnWhenDue();
  if (!gDispatch.StayInForm) {
    Redispatch();
    return;
  }
  ClearProblem();
  if (HandOverNextProblem()) return;
  MakeRoundProblem();
  ShowProblem();
  FocusFirstBox();
}

void FractionScreen::TeacherDialogDone(bool) { FocusFirstBox(); }

}  // namespace ard::fractions
