#pragma once
// The pictures of the counting-by-doing screens, shared so that a candle looks the same on each
// of them: candle bodies (five designs), flames, eggs and chicks, buds and flowers, and the
// mouse pointers over them.
#include <string>

#include "exercises/numbers/CountingByDoing.h"
#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace ard::countlearn {

constexpr int kCandleDesigns = 5;
ui::PicturePtr CandleBody(int design);
// Shows a candle's body in the given design; the other designs, which a later row may show, are
// drawn ahead while the screen idles.
void SetCandleBody(ui::Image& body, int design);
// The flame of a candle in the given look (a plain candle shows the normal flame, hidden).
ui::PicturePtr Flame(numbers::DoingLook look);
// An egg or chick (chicks true), a bud or flower (false), in the given look.
ui::PicturePtr ChickOrFlower(bool chicks, numbers::DoingLook look);

// Mouse pointers: fire over an unlit candle, arrow over a lit one, a hand over a flame or a
// chick, a watering can over a bud.
enum class Pointer { Fire, Arrow, Hand, WateringCan };
void SetPointer(ui::Control& control, Pointer pointer);

}  // namespace ard::countlearn
