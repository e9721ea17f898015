/*
 * Runs a question answered in a single text box, filled from the keyboard or the on-screen pad.
 * BindAnswer has to come first, since the other steps use the box and solution label through the
 * stored pointers, and both controls must outlive that use. SetQuestion then sets the expected
 * text and pad kind, which decide what typing accepts and what checking compares.
 */
#include "exercises/time/WordAnswerForm.h"

#include "platform/text/Numbers.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Keys.h"
#include "shell/services/Layout.h"
#include "shell/services/TypingHook.h"

namespace ard {

WordAnswerForm::WordAnswerForm(std::string name, FrameConfig config, WordAnswerLook look)
    : ExerciseForm(std::move(name), std::move(config)), look_(look) {
  // Pairs with PrepareScreen, which loads the typing library.
  Unloading = [](int&) { UnloadTypingHooks(); };
}

void WordAnswerForm::BindAnswer(ui::TextBox& box, ui::Label& solution) {
  box_ = &box;
  solution_ = &solution;
  box.SetMaxLength(kAnswerLength);
  box.KeyPress = [this](int, int& k) { Box_KeyPress(k); };
  solution.SetVisible(false);
  AnswerForeColor = look_.cleared;
  AnswerBoxes = {&box};
}

void WordAnswerForm::PrepareScreen() { LoadTypingLibrary(); }

void WordAnswerForm::SetQuestion(std::string expected, clock::AnswerPad pad, const std::string& padMovie) {
  expected_ = std::move(expected);
  pad_ = pad;
  swfdayso.SetMovie(CommonPath("Flash\\Number\\" + padMovie));
  swfdayso.SetVisible(true);
  solution_->SetCaption(expected_);
  solution_->SetVisible(false);
  box_->SetText("");
  box_->SetForeColor(look_.cleared);
}

void WordAnswerForm::Form_Activate() { box_->SetFocus(); }

// Keys are swallowed after a check; a word takes anything but digits, a number digits only, and
// what is taken goes at the end of the text, never at the caret.
void WordAnswerForm::Box_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;
  if (keyAscii == ui::VK_BACK) return;
  const int key = keyAscii;
  // The key is cancelled because the code below adds the character itself; Backspace returned
  // earlier and still reaches the box.
  keyAscii = 0;
  // Enter, Esc and Tab are no characters of an answer.
  if (key < ' ') return;
  const bool digit = key >= '0' && key <= '9';
  // For a digit question the right side is false, so a non-digit is dropped; for a word question
  // it is true, so a digit is dropped.
  if (digit == (pad_ != clock::AnswerPad::Digits)) return;
  box_->SetForeColor(look_.typed);
  if (ui::CharCount(box_->Text()) < kAnswerLength) {
    std::string s = box_->Text();
    text::AppendUtf8(s, text::Tcvn3ByteToCodePoint(static_cast<unsigned char>(key)));
    box_->SetText(s);
  }
  box_->SetSelStart(ui::CharCount(box_->Text()));
  box_->SetFocus();
}

void WordAnswerForm::PadKey(const std::string& text) {
  box_->SetForeColor(look_.typed);
  switch (pad_) {
    case clock::AnswerPad::Weekdays:
      // Pad text that yields no weekday leaves the current answer in place.
      if (const std::string day = clock::PadWeekday(text); !day.empty()) box_->SetText(day);
      break;
    case clock::AnswerPad::YesNo: box_->SetText(text::Val(text) == 0 ? "Có" : "Không"); break;
    case clock::AnswerPad::Digits:
      if (!look_.padDigitsLimited || ui::CharCount(box_->Text()) < kAnswerLength) box_->SetText(box_->Text() + text);
      break;
  }
  box_->SetFocus();
  box_->SetSelStart(ui::CharCount(box_->Text()));
}

bool WordAnswerForm::CompareAnswers() {
  const bool right = clock::SameAnswer(box_->Text(), expected_);
  // The wrong colour is optional; a look without one leaves the text colour as it was.
  if (!right && look_.wrong) box_->SetForeColor(*look_.wrong);
  return right;
}

void WordAnswerForm::ShowSolution() {
  solution_->SetVisible(true);
}

void WordAnswerForm::RevealHint() {
  box_->SetForeColor(look_.hint);
  box_->SetText(expected_);
  box_->SetFocus();
}

// Keeps expected_ and the solution's caption, so the same question can be answered again after
// ResetScreen.
void WordAnswerForm::ClearScreen() {
  box_->SetText("");
  box_->SetForeColor(look_.cleared);
  solution_->SetVisible(false);
}

void WordAnswerForm::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  box_->SetFocus();
}

}  // namespace ard
