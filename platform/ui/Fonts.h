#pragma once
// Fonts and text metrics. The program names TCVN3 fonts; every name is mapped here, and only
// here, to a Unicode face from the system's packages (DejaVu Sans or DejaVu Serif). Text is
// measured with the real font files at 96 dpi, so layouts come out the same headless and on screen.
#include <SDL2/SDL_ttf.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ard::ui {

constexpr int kTwipsPerPixel = 15;  // at 100 %

struct FontSpec {
  std::string Name = "Kestrova Sans Serif";
  double Size = 10;  // points
  bool Bold = false, Italic = false, Underline = false, Strikethrough = false;
  bool operator==(const FontSpec&) const = default;
};

enum class FontFace { Sans, Serif };

// The one mapping of font names: serif names (".VnTime", ".VnTimeH", "Times New Roman", ...) to
// the serif face, everything else (".VnArial", "MS Sans Serif", "Tahoma", ...) to the sans face.
FontFace MapFontName(std::string_view name);
const char* FaceFamily(FontFace face);  // "DejaVu Sans" / "DejaVu Serif"

// The font file used for the requested face, weight and slant ("" when no font file was found).
const std::string& FontFile(const FontSpec& f);

// Pixel size of the em at 96 dpi: round(Size * 96 / 72 * pixelScale), at least 1.
int FontPixelSize(const FontSpec& f, double pixelScale = 1.0);

// Widths and heights in twips, measured at scale 1. A text with line breaks measures its
// widest line (TextWidth) or all its lines (the two-argument TextHeight).
int TextWidthTwips(const FontSpec& f, std::string_view utf8);
int TextHeightTwips(const FontSpec& f);  // one line
int TextHeightTwips(const FontSpec& f, std::string_view utf8);

// Word wrap into lines no wider than widthTwips; "\n" and "\r\n" always break. Blanks at a wrap
// are dropped. A word wider than the line stays whole on a line of its own, as labels show it,
// unless breakLongWords asks to split it between characters (as a multi-line text box does).
std::vector<std::string> WrapText(const FontSpec& f, std::string_view utf8, int widthTwips,
                                  bool breakLongWords = false);

// The text as it fits: whole when it fits, else the most of its beginning and its end that
// fit with "…" in place of the middle (a path keeps its drive and folder and its file name).
// The first form fits a line of widthTwips; the second whatever `fits` accepts.
std::string CutInTheMiddle(const FontSpec& f, std::string_view utf8, int widthTwips);
std::string CutInTheMiddle(std::string_view utf8, const std::function<bool(std::string_view)>& fits);

// The size text is drawn at, in eighths of a pixel: the whole pixel size at 100 %
// (FontPixelSize(f)) times pixelScale, so that text drawn at any scale keeps the proportions it
// was measured with and fits the boxes laid out at 100 %.
int FontSizeSteps(const FontSpec& f, double pixelScale);

// The font at FontSizeSteps(f, pixelScale), with its style. Cached until the process
// ends, when the cache closes every font, the font library and fontconfig, or until
// ReleaseUnusedFonts or CloseFontsNotAskedFor finds it unused: never close it, nor keep it past
// the call. nullptr when no
// font file exists at all, and once the cache is closed.
TTF_Font* OpenFont(const FontSpec& f, double pixelScale);

// Lets go of the fonts (and forgets the text widths) that nobody asked for since the last call;
// the App calls it when windows have gone, so that every size a closed screen used is not kept
// for the rest of the session. The last few let go stay open, idle, and the next size opened
// from the same file takes one of them instead of opening the file again.
void ReleaseUnusedFonts();
// Closes the idle fonts.
void CloseIdleFonts();
// Closes the idle fonts and those nobody asked for since windows last closed: when the program
// gives its idle memory back (after a window's first frame, the next window having asked for
// every font it draws with and taken the spare faces it could, or long after a window closed),
// so that the sizes of a closed screen are not kept while the next one is open.
void CloseFontsNotAskedFor();
// The fonts in use (asked for since the release before last), and the idle ones open beside them.
size_t OpenFontCount();
size_t IdleFontCount();

}  // namespace ard::ui
