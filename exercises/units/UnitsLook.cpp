#include "exercises/units/UnitsLook.h"

namespace ard::units {

FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor) {
  FrameConfig config;
  config.background = background;
  config.padMovie = pad;
  config.pictureSet = 1;
  config.wrongColor = wrongColor;
  return config;
}

void StyleBoard(ui::PictureBox& board) { StyleDarkBoard(board, 480, 1320, 8880, 4140); }

void StyleBox(ui::TextBox& box, double size) { StyleDarkBox(box, size, kEntryText); }

}  // namespace ard::units
