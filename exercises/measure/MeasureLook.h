#pragma once
// What the conversion and money screens share in look: the board the problem stands on, the
// answer-box style, the frame settings, dragging, and the caret and arrow helpers.
#include <cstdint>
#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::measure {

using ard::kNormalText;

// The palette's red of prices and marks and its leaf green of shown answers, darkened so that
// they read (4.5:1) on the screens' white, cream and sky grounds.
inline constexpr uint32_t kReadableRed = movie::Rgb(0xAB, 0x33, 0x4F);
inline constexpr uint32_t kReadableLeaf = movie::Rgb(0x34, 0x7F, 0x2E);
// The palette's yellow of marked amounts and corrections on the green board of the litre screens,
// darkened so that it reads there (no light colour does).
inline constexpr uint32_t kBoardYellow = movie::Rgb(0x3F, 0x34, 0x0F);

// Background 0 of the picture store, the pad movie, the answer pictures of `pictureSet`.
FrameConfig MeasureConfig(const std::string& pad, uint32_t wrongColor, int pictureSet = 1);

// Styles for the rows of a screen's layout table: the light board of the picture screens (the
// one-line screens stand on the shared dark board, Look::DarkBoard), and a one-line answer box of
// `size` points, centred text in `fore`, on it (on the dark board: Look::DarkBox).
inline constexpr TextStyle kLightBoard{.back = movie::palette::kWhite, .border = 1};
constexpr TextStyle LightBox(double size, uint32_t fore = kNormalText) {
  return {.face = kScreenFace,
          .size = size,
          .fore = fore,
          .back = movie::palette::kCream,
          .alignment = ui::kAlignCenter,
          .border = 1};
}
// Paints board picture picbang(index) of the picture store over the whole of `board`.
void PaintStoreBoard(ui::PictureBox& board, int index);

// A picture dragged by hand: Grab on the press (the point inside the picture), Follow on every
// move while held, which moves the picture and keeps its new place in left / top.
struct DragGrip {
  bool held = false;
  int left = 0, top = 0;
  float grabX = 0, grabY = 0;
  void Grab(ui::Control& c, float x, float y);
  void Follow(ui::Control& c, float x, float y);
};

// The focus in `box`, the caret at the end of its text or at its start.
void FocusAt(ui::TextBox& box, bool caretAtEnd);
// A line with two answer boxes: Right arrow at the end of the first (while the second is shown)
// goes to the start of the second, Left arrow at the start of the second to the end of the first.
// The box the key moves to (0 or 1), -1 when it stays.
int ArrowTarget(const ui::TextBox& first, const ui::TextBox& second, int box, int keyCode);

}  // namespace ard::measure
