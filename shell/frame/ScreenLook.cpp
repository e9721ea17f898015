#include "shell/frame/ScreenLook.h"

#include "platform/movie/Palette.h"

namespace ard {

void StyleLabel(ui::Label& label, const ui::FontSpec& font, uint32_t color) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.SetFont(font);
}

void StyleLabel(ui::Label& label, double size, uint32_t color, bool bold) {
  StyleLabel(label, ui::FontSpec{kScreenFace, size, bold}, color);
}

void StyleDarkBoard(ui::PictureBox& board, int left, int top, int width, int height) {
  board.SetBorderStyle(0);
  board.SetBackColor(movie::palette::kNight);
  board.Move(left, top, width, height);
}

void StyleDarkBox(ui::TextBox& box, double size, uint32_t color) {
  box.SetBorderStyle(0);
  box.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  box.SetForeColor(color);
  box.SetFont({kScreenFace, size, true});
  box.SetAlignment(ui::kAlignCenter);
}

int WordGap(const ui::Control& word) { return ui::TextWidthTwips(word.Font(), " "); }

void PutWordAfter(ui::Control& word, const ui::Control& before) { word.SetLeft(before.Right() + WordGap(word)); }

void CaretToEnd(ui::TextBox& box) { box.SetSelStart(ui::CharCount(box.Text())); }

}  // namespace ard
