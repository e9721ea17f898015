#pragma once
// What the month-page screens and the week strip share: one answer box that takes a weekday, a
// yes or no, or a number, typed (Vietnamese letters through the typing library, which the
// screen installs while it is open) or picked on the pad the question names; the answer
// compared by FoldAnswer; the hint, reset and solution label of one box.
#include <cstdint>
#include <optional>
#include <string>

#include "exercises/time/CalendarAnswers.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

struct WordAnswerLook {
  uint32_t typed = 0xFF0000;   // typed or picked text
  uint32_t cleared = 0xC00000;  // after a reset or a new problem
  uint32_t hint = 0xFF00FF;
  std::optional<uint32_t> wrong;  // a wrong answer's colour; none leaves it as it was
  bool padDigitsLimited = true;  // the digit pad stops at the box's 8 characters too
};

class WordAnswerForm : public ExerciseForm {
 public:
  static constexpr int kAnswerLength = 8;

  const std::string& Expected() const { return expected_; }
  clock::AnswerPad Pad() const { return pad_; }

  void PadKey(const std::string& text) override;
  bool IsAnswered() const override { return !box_->Text().empty(); }
  void Form_Activate() override;

 protected:
  WordAnswerForm(std::string name, FrameConfig config, WordAnswerLook look);
  // The answer box and the hidden label with the expected answer; called by the constructor of
  // the screen once its controls stand.
  void BindAnswer(ui::TextBox& box, ui::Label& solution);
  // The question of the problem shown: its answer, its pad and the pad's movie under
  // Common\Flash\Number\.
  void SetQuestion(std::string expected, clock::AnswerPad pad, const std::string& padMovie);

  void PrepareScreen() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;

  ui::TextBox* box_ = nullptr;
  ui::Label* solution_ = nullptr;

 private:
  void Box_KeyPress(int& keyAscii);

  const WordAnswerLook look_;
  std::string expected_;
  clock::AnswerPad pad_ = clock::AnswerPad::Digits;
};

}  // namespace ard
