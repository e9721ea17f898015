#pragma once
// What the decimal screens share in look: the dark board the problem stands on, the label and
// answer-box styles, the frame settings, and the lock that keeps typing out of a checked answer.
#include <cstdint>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/ExerciseForm.h"

namespace ard::decimals {

constexpr uint32_t kWhiteText = 0xFFFFFF;
constexpr uint32_t kLightYellowText = 12648447;  // &HC0FFFF
constexpr uint32_t kLightBlueText = 16761024;    // &HFFC0C0
constexpr uint32_t kSolutionGreen = 49152;       // &HC000
constexpr uint32_t kWrongText = 8421631;         // &H8080FF

FrameConfig DecimalConfig(int background, const std::string& pad, int gapSpan = 8500);
// The gap of a bar whose buttons are 750 twips wide across `span`: (span - n x 750) / (n - 1).
int SpanGap(int span);

void StyleBoard(ui::PictureBox& board, int left, int top, int width, int height);
void StyleLabel(ui::Label& label, double size, uint32_t color, const char* face = "Kestrova Sans Serif");
void StyleBox(ui::TextBox& box, double size, uint32_t color);
int RightOf(const ui::Control& c);
void CaretToEnd(ui::TextBox& box);

}  // namespace ard::decimals
