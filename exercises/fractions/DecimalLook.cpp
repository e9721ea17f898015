#include "exercises/fractions/DecimalLook.h"

#include "platform/movie/Palette.h"
#include "shell/Layout.h"

namespace ard::decimals {

FrameConfig DecimalConfig(int background, const std::string& pad, int gapSpan) {
  FrameConfig config;
  config.background = background;
  config.padMovie = pad;
  config.pictureSet = 1;
  config.wrongColor = kWrongText;
  config.gapSpan = gapSpan;
  return config;
}

int SpanGap(int span) {
  const int n = UpperBound(GetButtonMovies(static_cast<int>(CurrentExerciseMode()), 0));
  return n > 1 ? (span - n * 750) / (n - 1) : 0;
}

void StyleBoard(ui::PictureBox& board, int left, int top, int width, int height) {
  board.SetBorderStyle(0);
  board.SetBackColor(movie::palette::kNight);
  board.Move(left, top, width, height);
}

void StyleLabel(ui::Label& label, double size, uint32_t color, const char* face) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.SetFont({face, size, true});
}

void StyleBox(ui::TextBox& box, double size, uint32_t color) {
  box.SetBorderStyle(0);
  box.SetBackColor(movie::Rgb(0x10, 0x22, 0x3B));
  box.SetForeColor(color);
  box.SetFont({"Kestrova Sans Serif", size, true});
  box.SetAlignment(ui::kAlignCenter);
}

int RightOf(const ui::Control& c) { return c.Left() + c.Width(); }

void CaretToEnd(ui::TextBox& box) { box.SetSelStart(ui::CharCount(box.Text())); }

}  // namespace ard::decimals
