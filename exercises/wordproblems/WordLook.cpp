#include "exercises/wordproblems/WordLook.h"

#include <cmath>

#include "platform/movie/Palette.h"

namespace ard::wordproblems {

FrameConfig WordConfig(int background, int pictureSet, int gapSpan, bool swallowKeysDuringFeedback) {
  FrameConfig config;
  config.background = background;
  config.padMovie = "daysodoc.swf";
  config.pictureSet = pictureSet;
  config.gapSpan = gapSpan;
  config.swallowKeysDuringFeedback = swallowKeysDuringFeedback;
  return config;
}

void StylePanel(ui::PictureBox& panel) {
  panel.SetBorderStyle(0);
  panel.SetBackColor(movie::palette::kNight);
}

void StyleLabel(ui::Label& label, double size, uint32_t color, bool bold) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.SetFont({"Kestrova Sans Serif", size, bold});
}

void StyleStoryHeading(ui::Label& title, ui::Label& text, int left) {
  using namespace movie::palette;
  StyleLabel(title, 15, kYellow);
  title.SetCaption("Giải bài toán sau:");
  title.Move(left, 1400);
  StyleLabel(text, 13, kWhite);
  text.SetAutoSize(false);
  text.SetWordWrap(true);
  text.SetBackStyle(1);
  text.SetBackColor(kStoryBoard);
}

int BoxWidth(double size, int chars) {
  // A digit of the bold sans face is a little over half the font size wide (20 twips a point).
  return static_cast<int>(std::lround(size * 12.5 * chars)) + 160;
}

void StyleBox(ui::TextBox& box, double size, int chars) {
  box.SetBorderStyle(0);
  box.SetBackColor(kBoxBack);
  box.SetForeColor(kBoxText);
  box.SetFont({"Kestrova Sans Serif", size, true});
  box.SetAlignment(ui::kAlignCenter);
  box.SetMaxLength(chars);
  box.SetWidth(BoxWidth(size, chars));
  box.SetHeight(static_cast<int>(size * 20 * 1.45));
}

int RightOf(const ui::Control& c) { return c.Left() + c.Width(); }

void FitWidth(ui::Label& label, int right, double smallest) {
  ui::FontSpec font = label.Font();
  while (RightOf(label) > right && font.Size > smallest) {
    font.Size -= 0.5;
    label.SetFont(font);
  }
}

void PutRightOf(ui::Control& c, const ui::Control& before, int gap) { c.SetLeft(RightOf(before) + gap); }

void CaretToEnd(ui::TextBox& box) { box.SetSelStart(ui::CharCount(box.Text())); }

bool IsDigitKey(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

}  // namespace ard::wordproblems
