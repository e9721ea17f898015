#pragma once
// What the template word-problem screens share in look: the colours of their boxes and labels,
// the panel, story and box styles, and the small helpers of their placing.
#include <cstdint>
#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::wordproblems {

// The answer boxes are green: a deep green (0, 88, 0), on which their light inks, the silver and
// light grey of a wrong box included, read; a deeper one (0, 68, 0) where a box's text is orange
// or magenta.
constexpr uint32_t kBoxBack = 0x005800;
constexpr uint32_t kDeepBoxBack = 0x004400;
constexpr uint32_t kNightBoxBack = 0x002800;  // (0, 40, 0): behind the magenta of a wrong box
constexpr uint32_t kBoxText = kLightYellowText;  // (255, 255, 192)
constexpr uint32_t kPadText = 16777215;     // white: a box typed by the pad
constexpr uint32_t kGreyText = 12632256;    // (192, 192, 192): a wrong box of the one-step screen
constexpr uint32_t kLightGrey = 14737632;   // (224, 224, 224): a wrong box of the two-step screen
constexpr uint32_t kHintText = 8454143;     // (255, 255, 128): a box the hint filled
constexpr uint32_t kMagenta = 16711935;     // (255, 0, 255): a wrong box of the picture screens
constexpr uint32_t kAnswerLabel = 65535;    // yellow: the expected answers
constexpr uint32_t kStoryBoard = movie::Rgb(0x2B, 0x4C, 0x7E);  // behind the problem text

// The heading above a story.
inline constexpr const char* kStoryTitle = "Giải bài toán sau:";

// The frame of these screens: background `background` of the picture store, the pad of digits
// and signs in a column.
FrameConfig WordConfig(int background, int pictureSet, int gapSpan, bool swallowKeysDuringFeedback = true);

// Row looks of the design tables (size, colour and bold from the row):
// a label of fixed size whose text wraps, in the screens' face;
void WrappedLook(ui::Control& label, const LayoutRow& row);
// the problem text: a wrapped label on the story board (the panels of the board are
// Look::Board in kStoryBoard, the white cards Look::Board in white).
void StoryTextLook(ui::Control& label, const LayoutRow& row);
// Row styles: a borderless green box with centred text in the screens' bold face at `size` points
// (light yellow unless told), and a borderless picture box (its back colour as it is).
constexpr TextStyle TypedBox(double size, uint32_t fore = kBoxText, uint32_t back = kBoxBack) {
  return {.face = kScreenFace, .size = size, .fore = fore, .back = back, .alignment = ui::kAlignCenter, .border = 0};
}
inline constexpr TextStyle kBorderless{.border = 0};
// A green answer box of `chars` characters with centred text.
void StyleBox(ui::TextBox& box, double size, int chars);
// The width of a box of `chars` characters at font size `size`.
int BoxWidth(double size, int chars);

// An auto-sized label whose text would end past `right` takes a smaller font (down to `smallest`
// points).
void FitWidth(ui::Label& label, int right, double smallest = 10);
void PutRightOf(ui::Control& c, const ui::Control& before, int gap);
// Whether a box with a MaxLength holds that many characters.
bool Full(const ui::TextBox& box);
// Whether a pad key is one of the four operation signs (":", "x", "+", "-").
bool IsSignKey(const std::string& text);
// The rule of a sign box (a Chars box of signs): no digit goes in.
inline bool NoDigit(int /*box*/, int keyAscii) { return keyAscii < '0' || keyAscii > '9'; }

}  // namespace ard::wordproblems
