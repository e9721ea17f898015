#pragma once
// What the decimal screens share in look: their colours and the frame settings (the board, label
// and answer-box styles are the screens' shared ones).
#include <cstdint>
#include <optional>
#include <string>

#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"

namespace ard::decimals {

constexpr uint32_t kWhiteText = 0xFFFFFF;
using ard::kLightYellowText;
constexpr uint32_t kLightBlueText = 16761024;    // &HFFC0C0
constexpr uint32_t kSolutionGreen = 49152;       // &HC000
constexpr uint32_t kWrongText = kLightRedText;

// Background `background` of the picture store, the pad movie, the light red of a wrong box and,
// when given, the bar's gap (SpanGap).
FrameConfig DecimalConfig(int background, const std::string& pad, std::optional<int> gap = {});
// The numbers of a decimal line or sheet: the digits' face at 20.25 points, and a table row's
// look of an auto-sized number label in it (StyleLabel at the row's size and colour, then that
// face).
ui::FontSpec NumberFont();
void NumberText(ui::Control& c, const LayoutRow& row);
// The gap of a bar whose buttons are 750 twips wide across `span`: (span - n x 750) / (n - 1).
int SpanGap(int span);

}  // namespace ard::decimals
