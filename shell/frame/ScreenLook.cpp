/*
 * Holds the styling helpers shared by layout tables and screen code, and picks an ink that can be
 * read on a given ground. The helpers set properties directly on the control passed in and keep no
 * state.
 */
#include "shell/frame/ScreenLook.h"

#include "platform/movie/Palette.h"
#include "platform/ui/Color.h"

namespace ard {
namespace {

// `bgr` mixed with `toward` (0 or 255 in every channel) by `share` of 256.
uint32_t Mixed(uint32_t bgr, int toward, int share) {
  // Upward steps round up and downward ones toward the start, so the end is never passed: at share
  // 8, 100 toward 255 gives 105 and 200 toward 0 gives 194.
  const auto mix = [&](int c) { return c + ((toward - c) * share + (toward > c ? 255 : 0)) / 256; };
  return ui::RGB(mix(static_cast<int>(bgr & 0xFF)), mix(static_cast<int>((bgr >> 8) & 0xFF)),
                 mix(static_cast<int>((bgr >> 16) & 0xFF)));
}

}  // namespace

// An ink that already has enough contrast comes back resolved but otherwise unchanged.
uint32_t ReadableOn(uint32_t ink, uint32_t ground, bool large) {
  ink = ui::ResolveColor(ink);
  ground = ui::ResolveColor(ground);
  const double needs = large ? 3.0 : 4.5;
  if (movie::ContrastRatio(ink, ground) >= needs) return ink;
  // Toward the end the ground stands furthest from: black on a light ground, white on a dark one.
  const int toward = movie::ContrastRatio(0, ground) >= movie::ContrastRatio(0xFFFFFF, ground) ? 0 : 255;
  // Shares rise from 8 to 248, so the first shade that passes is the tried one nearest the ink.
  for (int share = 8; share < 256; share += 8)
    if (const uint32_t shade = Mixed(ink, toward, share); movie::ContrastRatio(shade, ground) >= needs) return shade;
  return toward ? 0xFFFFFFu : 0u;
}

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

// Measured in the font of the word itself, so set that font first.
int WordGap(const ui::Control& word) { return ui::TextWidthTwips(word.Font(), " "); }

// The earlier word must already have its final place and width, so a line is laid out from left to
// right. The top stays as it was.
void PutWordAfter(ui::Control& word, const ui::Control& before) { word.SetLeft(before.Right() + WordGap(word)); }

void CaretToEnd(ui::TextBox& box) { box.SetSelStart(ui::CharCount(box.Text())); }

}  // namespace ard
