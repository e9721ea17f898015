#include "exercises/units/UnitsLook.h"

#include "platform/movie/Palette.h"

namespace ard::units {

FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor) {
  FrameConfig config;
  config.background = background;
  config.padMovie = pad;
  config.pictureSet = 1;
  config.wrongColor = wrongColor;
  return config;
}

void StyleBoard(ui::PictureBox& board) {
  board.SetBorderStyle(0);
  board.SetBackColor(movie::palette::kNight);
  board.Move(480, 1320, 8880, 4140);
}

void StyleLabel(ui::Label& label, double size, uint32_t color) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.SetFont({"Kestrova Sans Serif", size, true});
}

void StyleBox(ui::TextBox& box, double size) {
  box.SetBorderStyle(0);
  box.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  box.SetForeColor(kEntryText);
  box.SetFont({"Kestrova Sans Serif", size, true});
  box.SetAlignment(ui::kAlignCenter);
}

int RightOf(const ui::Control& c) { return c.Left() + c.Width(); }

void CaretToEnd(ui::TextBox& box) { box.SetSelStart(ui::CharCount(box.Text())); }

bool IsDigitKey(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

}  // namespace ard::units
