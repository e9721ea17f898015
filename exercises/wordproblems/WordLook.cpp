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
  box.SetFont({kScreenFace, size, true});
  box.SetAlignment(ui::kAlignCenter);
  box.SetMaxLength(chars);
  box.SetWidth(BoxWidth(size, chars));
  box.SetHeight(static_cast<int>(size * 20 * 1.45));
}

void FitWidth(ui::Label& label, int right, double smallest) {
  ui::FontSpec font = label.Font();
  while (label.Right() > right && font.Size > smallest) {
    font.Size -= 0.5;
    label.SetFont(font);
  }
}

void PutRightOf(ui::Control& c, const ui::Control& before, int gap) { c.SetLeft(before.Right() + gap); }

}  // namespace ard::wordproblems
