/*
 * Styles controls from a design table's row: paper boards with or without a border, a green answer
 * box and a transparent centred label.
 */
#include "exercises/numbers/CountingLooks.h"

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLook.h"

namespace ard::numbers {
namespace {

constexpr uint32_t kPaper = 0xF7EDE0;
constexpr uint32_t kGreen = 32768;

void Paper(ui::Control& box, int borderStyle) {
  // The cast to a reference throws std::bad_cast when the control is not a picture box.
  auto& board = dynamic_cast<ui::PictureBox&>(box);
  board.SetBorderStyle(borderStyle);
  board.SetBackColor(kPaper);
}

}  // namespace

void PaperBoard(ui::Control& box, const LayoutRow&) { Paper(box, 0); }

void FramedPaperBoard(ui::Control& box, const LayoutRow&) { Paper(box, 1); }

// Background and alignment are fixed here; text colour, size and weight come from the row.
void GreenAnswerBox(ui::Control& box, const LayoutRow& row) {
  auto& b = dynamic_cast<ui::TextBox&>(box);
  b.SetBackColor(kGreen);
  b.SetForeColor(row.colour);
  b.SetFont({kScreenFace, row.size, row.bold});
  b.SetAlignment(ui::kAlignCenter);
}

void CentredLabel(ui::Control& label, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(label);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont({kScreenFace, row.size, row.bold});
  l.SetAlignment(ui::kAlignCenter);
}

}  // namespace ard::numbers
