/*
 * Sizes fonts by measuring their digits, finds the height at which a digit is centred, and draws
 * caret pictures as SVG text.
 */
#include "worksheets/WorksheetLook.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "shell/frame/ScreenLook.h"

namespace ard::arith {

const ui::FontSpec& BoxDigitFont() {
  // Measured once, on the first call; later calls share the same object.
  static const ui::FontSpec font = DigitFont(kDigitFace, 20);
  return font;
}

ui::FontSpec DigitFont(std::string_view name, double points, bool bold) {
  ui::FontSpec f;
  f.Name = std::string(name);
  f.Bold = bold;
  const double designEm = ui::MapFontName(name) == ui::FontFace::Serif ? 0.5 : 0.556;
  const double digitWidth = designEm * points * 20;  // twips
  // Our digits measured at a large size, where rounding does not matter.
  f.Size = 100;
  const double per100 = ui::TextWidthTwips(f, "0000000000") / 10.0;
  // Rounding down keeps a digit from growing wider than its column: a computed 17.98 becomes
  // 17.75. If measuring yields no width, the requested size is used unchanged.
  f.Size = per100 > 0 ? std::floor(100.0 * digitWidth / per100 * 4) / 4 : points;  // quarter points
  return f;
}

int DigitMiddle(const ui::FontSpec& f) {
  // Measured at ten times the size for precision.
  TTF_Font* font = ui::OpenFont(f, 10.0);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!font || TTF_GlyphMetrics(font, '0', &minx, &maxx, &miny, &maxy, &advance) != 0)
    return ui::TextHeightTwips(f) / 2;
  // Glyph bounds count upwards from the baseline and the ascent is the distance from the top down
  // to it, hence the subtraction. The later division by 10 undoes the enlarged measuring size.
  const double middlePx = TTF_FontAscent(font) - (miny + maxy) / 2.0;
  return static_cast<int>(std::lround(middlePx * ui::kTwipsPerPixel / 10.0));
}

ui::PicturePtr UnderlineCaret(int width, int height, int rows, uint32_t colour) {
  char svg[512];
  // The low byte of the colour is red, so it is written first: 0x80FFFF becomes #FFFF80. The
  // coloured bar starts at height - rows, so rows should not exceed height.
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                "<rect width=\"%d\" height=\"%d\" fill=\"#000000\"/>"
                "<rect y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%02X%02X%02X\"/></svg>",
                width, height, width, height, width, height, height - rows, width, rows, colour & 0xFF,
                (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return ui::Picture::FromMemory(svg);
}

}  // namespace ard::arith
