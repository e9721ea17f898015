#pragma once
// What the quantity and time-story screens share in look and in small box handling: the board,
// the label and answer-box styles, the frame settings, and the caret and digit helpers.
#include <cstdint>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/ExerciseForm.h"

namespace ard::units {

constexpr uint32_t kEntryText = 0xC0FFFF;    // &HC0FFFF: typed, pad, hint
constexpr uint32_t kNormalText = 12640511;   // &HC0E0FF
constexpr uint32_t kCyanText = 0xFFFF00;     // &HFFFF00: a wrong box
constexpr uint32_t kLightBlueText = 0xFFFF80;  // &HFFFF80
constexpr uint32_t kLightRedText = 8421631;  // &H8080FF
constexpr int kTwipsPerChar = 277;           // an answer box is this wide per allowed character

// background 0 or 1 of the picture store, the pad movie, answer pictures of set 1.
FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor = kLightRedText);

// The dark board the problem is drawn on, at the same place on every screen.
void StyleBoard(ui::PictureBox& board);
// An auto-sized transparent label in the program's sans face.
void StyleLabel(ui::Label& label, double size, uint32_t color);
// A one-line answer box on the board.
void StyleBox(ui::TextBox& box, double size);

int RightOf(const ui::Control& c);
void CaretToEnd(ui::TextBox& box);
bool IsDigitKey(int keyAscii);

}  // namespace ard::units
