#pragma once
// What the number sequence and the number triple screens share: a set of number cells, each an
// answer box over a picture and a solution label, of which a few are blanks ("?") the pupil
// fills. Every other box shows its number and is locked. The input walks the blanks only: a
// digit into a full blank, the arrows at the ends of a text, the pad and the hint go on to the
// next or the previous blank. The check compares every box with its label as text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"

namespace ard {

class BlankCellScreen : public ExerciseForm {
 public:
  void Form_Activate() override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;
  void PadKey(const std::string& text) override;
  // At least one blank holds a text other than "?".
  bool IsAnswered() const override;

  const std::vector<int>& Blanks() const { return blanks_; }
  bool IsBlank(int box) const;
  // The box of a cell on the layout shown.
  ui::TextBox* Cell(int box) const { return Box(box); }

 protected:
  BlankCellScreen(std::string name, FrameConfig config);

  // The fore colours of a layout: numbers as drawn, while typing and after a hint, "?" after Reset.
  struct CellColours {
    uint32_t drawn = 0, typing = 0, reset = 0;
  };
  virtual CellColours Colours() const = 0;
  // The grounds the solution's numbers stand on: the boxes' backs, unless the screen's labels
  // stand on another part of its picture.
  virtual std::vector<uint32_t> SolutionGrounds() const;
  // A fore colour as the layout's boxes (or its solution labels) are painted in it: the colour
  // itself where it reads on each of their grounds, else its nearest darker shade that does, one
  // shade for all of them. A colour lighter than a ground stays as it is there.
  uint32_t CellInk(uint32_t colour) const { return InkOn(colour, BoxGrounds()); }
  uint32_t SolutionInk(uint32_t colour) const { return InkOn(colour, SolutionGrounds()); }

  // Puts the numbers in the cells of the layout shown: the labels take them as captions, the
  // boxes as text with as many characters as the number has, locked, in the drawn colour; the
  // blanks show "?" and are unlocked.
  void FillCells(std::vector<ui::TextBox*> boxes, std::vector<ui::Label*> labels, ui::PictureBox* solution,
                 std::vector<int> blanks, const std::vector<int64_t>& values);
  // The next and the previous blank in the list; -1 when there is none.
  int NextBlank(int box) const;
  int PreviousBlank(int box) const;
  void FocusBlank(int box, bool caretAtEnd);
  void FocusFirstBlank();

  // The handlers of every cell array (the index is the cell's).
  void CellGotFocus(int box);
  void CellKeyDown(int box, int& keyCode, int shift);
  template <class Boxes>
  void WireCells(Boxes& boxes) {
    boxes.On(&ui::Control::GotFocus, [this](int i) { CellGotFocus(i); });
    boxes.On(&ui::Control::KeyDown, [this](int i, int& k, int shift) { CellKeyDown(i, k, shift); });
  }

  // A full blank hands the input on to the next blank; a given number keeps it.
  int NextInputBox(int box) const override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  void ShowSolution() override;
  // A wrong box takes the wrong colour in its readable shade.
  bool CompareAnswers() override;

 private:
  std::vector<uint32_t> BoxGrounds() const;
  static uint32_t InkOn(uint32_t colour, const std::vector<uint32_t>& grounds);
  std::vector<int> blanks_;
  ui::PictureBox* solution_ = nullptr;
};

namespace numbers {

// The design rows (LayoutRow) of the cells' screens. One cell: the box centred on (x, y) of its
// panel on `back` (borderless), the label on the same spot of the solution panel (transparent, in
// `fore` when given), both centred in the cells' face.
constexpr LayoutRow CellBoxRow(std::string_view boxes, int i, int x, int y, int width, int height, uint32_t back) {
  return {boxes, i, x - width / 2, y - height / 2, width, height,
          TextStyle{.face = kScreenFace, .size = 14, .back = back, .alignment = ui::kAlignCenter, .border = 0}};
}
constexpr LayoutRow CellLabelRow(std::string_view labels, int i, int x, int y, int width, int height,
                                 std::optional<uint32_t> fore = std::nullopt) {
  return {labels, i, x - width / 2, y - height / 2 + 45, width, height,
          TextStyle{.face = kScreenFace, .size = 14, .fore = fore, .transparent = true, .alignment = ui::kAlignCenter}};
}
// The written instruction over the cells: its board (Picture1) and its words (lblHuongDan),
// which WriteInstruction writes.
constexpr LayoutRow InstructionBoardRow(int left, int top, int width) {
  return {"Picture1", -1, left, top, width, 540, Look::Board, 0, movie::palette::kCream};
}
constexpr LayoutRow InstructionRow(int width) {
  return {"lblHuongDan", -1, 150, 60, width - 300, 420, Look::BoardLabel, 16, movie::palette::kInk};
}
void WriteInstruction(ui::Label& words);

}  // namespace numbers

}  // namespace ard
