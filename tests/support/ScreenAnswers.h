#pragma once
// How a test answers any screen without knowing it: its answer boxes, its buttons by their faces,
// the right answers as the screen's own hint and its expected answers give them, and one mistake
// in an answer.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/Driver.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard::screentest {

// What the frame hides from its screens' users, reached the way a screen reaches it.
struct FrameInside : ScreenFrame {
  static std::vector<ui::TextBox*>& Boxes(ScreenFrame& s) { return s.*(&FrameInside::AnswerBoxes); }
  static std::vector<ui::Label*>& SolutionLabels(ScreenFrame& s) { return s.*(&FrameInside::AnswerLabels); }
};

// The file name of a button's movie in lower case ("btncheck.swf").
inline std::string FaceOf(const movie::Movie& m) {
  std::string face = m.MovieName().substr(m.MovieName().find_last_of("\\/") + 1);
  for (char& c : face)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return face;
}

inline movie::Movie* ButtonWithFace(ScreenFrame& s, std::string_view face) {
  for (movie::Movie& b : s.btnFlash)
    if (b.IsShown() && FaceOf(b) == face) return &b;
  return nullptr;
}

// One mistake in an answer: each of its digits one more; an answer without digits becomes another
// answer of its kind (a sign, true or false, another box's answer). "" when there is none.
inline std::string Mistyped(std::string text, const std::vector<std::string>& answers, int maxLength) {
  bool changed = false;
  for (char& c : text)
    if (c >= '0' && c <= '9') c = static_cast<char>('0' + (c - '0' + 1) % 10), changed = true;
  if (changed) return text;
  std::vector<std::string> others = {"<", ">", "=", "Đúng", "Sai"};
  others.insert(others.begin(), answers.begin(), answers.end());
  for (const std::string& other : others)
    if (!other.empty() && other != text && (maxLength == 0 || ui::CharCount(other) <= maxLength)) return other;
  return {};
}

// An answer box a pupil can type into now.
inline bool OpenBox(const ui::TextBox* box) { return box && box->IsShown() && box->IsEnabledChain(); }

// Fills every open answer box with its right answer as the screen's own hint gives it, box after
// box (up to `mostHints` presses of Help); a box the hint leaves empty (or a bar without the hint)
// takes its expected answer. False when the screen has no answer boxes or closed meanwhile.
inline bool FillRightAnswers(ard::testing::Driver& driver, ScreenFrame& s, int mostHints) {
  auto& boxes = FrameInside::Boxes(s);
  if (boxes.empty()) return false;
  auto filled = [&] {
    return std::all_of(boxes.begin(), boxes.end(),
                       [](const ui::TextBox* b) { return !OpenBox(b) || !b->Text().empty(); });
  };
  movie::Movie* help = ButtonWithFace(s, "btnhelp.swf");
  for (int press = 0; help && press < mostHints && s.Loaded() && !filled(); ++press) driver.Click(*help);
  if (!s.Loaded()) return false;
  for (size_t i = 0; i < boxes.size() && i < s.ExpectedAnswers.size(); ++i)
    if (OpenBox(boxes[i]) && boxes[i]->Text().empty()) boxes[i]->SetText(s.ExpectedAnswers[i]);
  return true;
}

// Puts one mistake (Mistyped) into the first open answer box that can take one; the box, or
// nullptr when none can.
inline ui::TextBox* MistypeOne(ScreenFrame& s) {
  for (ui::TextBox* b : FrameInside::Boxes(s)) {
    if (!OpenBox(b)) continue;
    const std::string wrong = Mistyped(b->Text(), s.ExpectedAnswers, b->MaxLength());
    if (wrong.empty()) continue;
    b->SetText(wrong);
    return b;
  }
  return nullptr;
}

}  // namespace ard::screentest
