/*
 * Styles the labels and answer boxes of the word-problem screens and fits their widths.
 * StoryTextLook builds on WrappedLook, and StyleBox takes its width from BoxWidth. FitWidth and
 * PutRightOf read the current right edge of a control, so its text, font and place must be set
 * before they are called.
 */
#include "exercises/wordproblems/WordLook.h"

#include <cmath>

namespace ard::wordproblems {

// A box whose MaxLength is 0 has no limit to reach, so it never counts as full.
bool Full(const ui::TextBox& box) { return box.MaxLength() > 0 && ui::CharCount(box.Text()) >= box.MaxLength(); }

bool IsSignKey(const std::string& text) { return text == ":" || text == "x" || text == "+" || text == "-"; }

FrameConfig WordConfig(int background, int pictureSet, int gapSpan, bool swallowKeysDuringFeedback) {
  return {.background = background,
          .padMovie = "daysodoc.swf",
          .pictureSet = pictureSet,
          .gapSpan = gapSpan,
          .swallowKeysDuringFeedback = swallowKeysDuringFeedback};
}

void WrappedLook(ui::Control& c, const LayoutRow& row) {
  // The reference cast throws std::bad_cast when a row of this look belongs to anything but a
  // label.
  auto& label = dynamic_cast<ui::Label&>(c);
  StyleLabel(label, row.size, row.colour, row.bold);
  label.SetAutoSize(false);
  label.SetWordWrap(true);
}

void StoryTextLook(ui::Control& c, const LayoutRow& row) {
  WrappedLook(c, row);
  auto& text = dynamic_cast<ui::Label&>(c);
  text.SetBackStyle(1);
  text.SetBackColor(kStoryBoard);
}

// Size 16 and 3 characters give 600 + 160 = 760 twips.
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
  // Relies on the label resizing itself with each font; otherwise Right() would not move and the
  // size would drop to the limit.
  while (label.Right() > right && font.Size > smallest) {
    font.Size -= 0.5;
    label.SetFont(font);
  }
}

void PutRightOf(ui::Control& c, const ui::Control& before, int gap) { c.SetLeft(before.Right() + gap); }

}  // namespace ard::wordproblems
