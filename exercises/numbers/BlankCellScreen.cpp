/*
 * Runs a screen of number cells in which a few blanks are typed in and the rest are locked.
 * FillCells sets the box list, the blank list and the solution panel, which the other methods then
 * read, so it has to come before them. The pad and the hint work from CurrentBox and move on
 * through FocusBlank, which keeps CurrentBox and the focus together. Text colours pass through
 * InkOn, which darkens them where they would not read on the boxes' backs.
 */
#include "exercises/numbers/BlankCellScreen.h"

#include <algorithm>
#include <utility>

#include "platform/movie/Palette.h"
#include "platform/ui/Color.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"

namespace ard {

BlankCellScreen::BlankCellScreen(std::string name, FrameConfig config) : ExerciseForm(std::move(name), std::move(config)) {}

void numbers::WriteInstruction(ui::Label& words) { words.SetCaption("Điền số thích hợp vào ô trống:"); }

bool BlankCellScreen::IsBlank(int box) const { return std::find(blanks_.begin(), blanks_.end(), box) != blanks_.end(); }

// Takes the first entry above `box`, so it gives the nearest blank only while blanks_ is in
// ascending order. With blanks 1, 4 and 6, box 4 gives 6 and box 6 gives -1; `box` need not be a
// blank itself.
int BlankCellScreen::NextBlank(int box) const {
  for (int b : blanks_)
    if (b > box) return b;
  return -1;
}

int BlankCellScreen::PreviousBlank(int box) const {
  for (auto it = blanks_.rbegin(); it != blanks_.rend(); ++it)
    if (*it < box) return *it;
  return -1;
}

void BlankCellScreen::FocusBlank(int box, bool caretAtEnd) {
  ui::TextBox* b = Box(box);
  if (!b) return;
  CurrentBox = box;
  FocusBox(box);
  // A blank that had the focus already (Reset shows "?" in it again) drops the "?" all the same.
  if (b->Text() == "?") b->SetText("");
  b->SetSelStart(caretAtEnd ? ui::CharCount(b->Text()) : 0);
}

void BlankCellScreen::FocusFirstBlank() {
  if (!blanks_.empty()) FocusBlank(blanks_.front(), false);
}

void BlankCellScreen::Form_Activate() { FocusFirstBlank(); }

void BlankCellScreen::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) FocusFirstBlank();
}

void BlankCellScreen::TeacherDialogDone(bool) {
  FocusFirstBlank();
}

void BlankCellScreen::FillCells(std::vector<ui::TextBox*> boxes, std::vector<ui::Label*> labels,
                                ui::PictureBox* solution, std::vector<int> blanks, const std::vector<int64_t>& values) {
  AnswerBoxes = std::move(boxes);
  blanks_ = std::move(blanks);
  solution_ = solution;
  ExpectedAnswers.clear();
  const CellColours colours = Colours();
  // The inks are worked out from the backs of AnswerBoxes, so the new boxes must be in place by
  // now; any earlier, the shades would be fitted to the layout shown before.
  const uint32_t drawn = CellInk(colours.drawn), solutionInk = SolutionInk(colours.drawn);
  // Digits typed into a blank, in the typing colour, until the check; a given number is full.
  AnswerForeColor = CellInk(colours.typing);
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Digits(0, KeyWait::AfterCheck).Walking());
  for (size_t i = 0; i < AnswerBoxes.size() && i < values.size(); ++i) {
    const std::string number = std::to_string(values[i]);
    if (i < labels.size()) {
      labels[i]->SetCaption(number);
      labels[i]->SetForeColor(solutionInk);
    }
    ui::TextBox& box = *AnswerBoxes[i];
    box.SetForeColor(drawn);
    // With values 5, 10 and 15 and blank 1, the boxes show 5, ? and 15, and box 1 takes two
    // characters and expects "10".
    box.SetMaxLength(static_cast<int>(number.size()));
    const bool blank = IsBlank(static_cast<int>(i));
    box.SetText(blank ? "?" : number);
    box.SetLocked(!blank);
    SetExpected(static_cast<int>(i), number);
  }
}

bool BlankCellScreen::IsAnswered() const {
  for (int b : blanks_) {
    const ui::TextBox* box = Box(b);
    if (box && !box->Text().empty() && box->Text() != "?") return true;
  }
  return false;
}

void BlankCellScreen::CellGotFocus(int box) {
  CurrentBox = box;
  ui::TextBox* b = Box(box);
  if (b && b->Text() == "?") b->SetText("");
}

int BlankCellScreen::NextInputBox(int box) const { return IsBlank(box) ? NextBlank(box) : -1; }

void BlankCellScreen::CellKeyDown(int box, int& keyCode, int) {
  CurrentBox = box;
  ui::TextBox* b = Box(box);
  if (!b || !IsBlank(box)) return;
  if (keyCode == ui::VK_RIGHT && b->SelStart() >= ui::CharCount(b->Text())) {
    const int next = NextBlank(box);
    if (next >= 0) {
      FocusBlank(next, false);
      // A zero key code marks the key as used, so that the text box does not act on it as well. At
      // the last blank the key keeps its code.
      keyCode = 0;
    }
  } else if (keyCode == ui::VK_LEFT && b->SelStart() == 0) {
    const int previous = PreviousBlank(box);
    if (previous >= 0) {
      FocusBlank(previous, true);
      keyCode = 0;
    }
  }
}

// The pad writes into blanks only: a given number never changes.
void BlankCellScreen::PadKey(const std::string& text) {
  ui::TextBox* b = Box(CurrentBox);
  if (!b || !IsBlank(CurrentBox)) return;
  if (b->Text() == "?") b->SetText("");
  // The text goes to the end of the blank wherever the caret stands. A full blank takes nothing
  // more, yet the input still moves on below: for the number 12 the second digit fills the box and
  // the focus goes to the next blank.
  if (ui::CharCount(b->Text()) < b->MaxLength()) {
    b->SetForeColor(CellInk(Colours().typing));
    b->SetText(b->Text() + text);
    b->SetSelStart(ui::CharCount(b->Text()));
  }
  FocusBox(CurrentBox);
  if (ui::CharCount(b->Text()) >= b->MaxLength()) {
    const int next = NextBlank(CurrentBox);
    if (next >= 0) {
      FocusBlank(next, false);
      return;
    }
  }
  FocusBox(CurrentBox);
}

// When the current box holds a given number nothing is written, and the hint only moves the focus
// to the next blank.
void BlankCellScreen::RevealHint() {
  const int box = CurrentBox;
  if (ui::TextBox* b = Box(box); b && IsBlank(box) && static_cast<size_t>(box) < ExpectedAnswers.size()) {
    b->SetForeColor(CellInk(Colours().typing));
    b->SetText(ExpectedAnswers[static_cast<size_t>(box)]);
  }
  const int next = NextBlank(box);
  if (next >= 0) FocusBlank(next, false);
}

void BlankCellScreen::ClearScreen() {
  if (solution_) solution_->SetVisible(false);
}

void BlankCellScreen::ResetScreen() {
  if (solution_) solution_->SetVisible(false);
  swfdayso.SetVisible(true);
  const uint32_t colour = CellInk(Colours().reset);
  for (int b : blanks_)
    if (ui::TextBox* box = Box(b)) {
      box->SetText("?");
      box->SetForeColor(colour);
    }
  // Done last, since focusing empties the first blank again: after a reset it stands empty while
  // the others show "?".
  FocusFirstBlank();
}

void BlankCellScreen::ShowSolution() {
  if (solution_) solution_->SetVisible(true);
}

std::vector<uint32_t> BlankCellScreen::BoxGrounds() const {
  std::vector<uint32_t> grounds;
  for (const ui::TextBox* box : AnswerBoxes)
    if (box) grounds.push_back(box->BackColor());
  return grounds;
}

std::vector<uint32_t> BlankCellScreen::SolutionGrounds() const { return BoxGrounds(); }

uint32_t BlankCellScreen::InkOn(uint32_t colour, const std::vector<uint32_t>& grounds) {
  // Contrast with black grows with a colour's luminance, so it serves as the measure of lightness.
  const auto lightness = [](uint32_t c) { return movie::ContrastRatio(ui::ResolveColor(c), 0); };
  for (uint32_t ground : grounds)
    if (const uint32_t shade = ReadableOn(colour, ground);
        shade != ui::ResolveColor(colour) && lightness(colour) < lightness(ground))
      colour = shade;
  return colour;
}

bool BlankCellScreen::CompareAnswers() {
  const uint32_t wrong = CellInk(Config.wrongColor);
  bool allRight = true;
  // The loop goes on after a wrong box so that the other wrong ones are coloured too.
  for (size_t i = 0; i < AnswerBoxes.size(); ++i)
    if (ui::TextBox* box = AnswerBoxes[i]; box && !IsRight(static_cast<int>(i), box->Text())) {
      box->SetForeColor(wrong);
      allRight = false;
    }
  return allRight;
}

}  // namespace ard
