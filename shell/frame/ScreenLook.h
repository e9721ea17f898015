#pragma once
// The look the exercise screens share: the one sans face of their text, the label, board and
// answer-box styles built on it, and the small caret and digit helpers of their key handling.
#include <cstdint>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace ard {

// The sans face of the screens' text; platform/ui/Fonts.h maps it to the system's sans font.
inline constexpr const char* kScreenFace = "Kestrova Sans Serif";
// The serif face of written digits (the written calculations, the fraction and decimal boards),
// the serif face of the boards' titles, and the plain sans face of a drawing's measures and of a
// few counting marks and buttons.
inline constexpr const char* kDigitFace = "Times New Roman";
inline constexpr const char* kSerifFace = ".VnTime";
inline constexpr const char* kPlainFace = "Arial";

// Text colours several families of screens give their boxes and labels (0x00BBGGRR).
inline constexpr uint32_t kLightYellowText = 0xC0FFFF;  // &HC0FFFF
inline constexpr uint32_t kNormalText = 0xC0E0FF;       // &HC0E0FF: the usual text of an answer box
inline constexpr uint32_t kLightRedText = 0x8080FF;     // &H8080FF

// `ink` (0x00BBGGRR), or the nearest shade of its hue that reads on `ground`: darker on a light
// ground, lighter on a dark one, until the two stand 4.5:1 apart (3:1 for `large` text: at least
// 24 pixels and bold). Some bright colours never reach it on a light ground (pure red stays under
// 4.1:1 even on white), whatever is put behind them.
uint32_t ReadableOn(uint32_t ink, uint32_t ground, bool large = false);

// An auto-sized transparent label in `font` and `color`.
void StyleLabel(ui::Label& label, const ui::FontSpec& font, uint32_t color);
// The same in the screens' face at `size` points, bold unless told otherwise.
void StyleLabel(ui::Label& label, double size, uint32_t color, bool bold = true);

// The dark (night blue) board a problem stands on, without border, at (left, top, width, height).
void StyleDarkBoard(ui::PictureBox& board, int left, int top, int width, int height);
// A borderless one-line answer box on a dark board: bold screens' face at `size` points, centred
// text in `color`.
void StyleDarkBox(ui::TextBox& box, double size, uint32_t color);

// A word that follows another on its line, an expected answer after its caption or its unit or a
// unit after an expected answer, stands a blank of its own font after it, as the next word of a
// sentence does (a gap of a few twips reads as one word with it at some sizes).
int WordGap(const ui::Control& word);
void PutWordAfter(ui::Control& word, const ui::Control& before);

void CaretToEnd(ui::TextBox& box);
inline bool IsDigitKey(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

}  // namespace ard
