#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/ui/Color.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

FontSpec Font(const std::string& name, double size = 10, bool bold = false) {
  FontSpec f;
  f.Name = name;
  f.Size = size;
  f.Bold = bold;
  return f;
}

std::string FileName(const FontSpec& f) { return std::filesystem::path(FontFile(f)).filename().string(); }

// Code points of a UTF-8 text (our texts are valid UTF-8).
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace

TEST(GfxFonts, ProgramFontNamesMapToTheDejaVuFaces) {
  struct Case {
    const char* name;
    FontFace face;
  };
  const Case cases[] = {
      {"Kestrova Sans Serif", FontFace::Sans}, {".VnArial", FontFace::Sans},     {".VnArialH", FontFace::Sans},
      {"MS Sans Serif", FontFace::Sans},       {"Arial", FontFace::Sans},        {"Tahoma", FontFace::Sans},
      {".VnTime", FontFace::Serif},            {".VnTimeH", FontFace::Serif},    {".vntime", FontFace::Serif},
      {"Times New Roman", FontFace::Serif},    {"MS Serif", FontFace::Serif},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapFontName(c.name), c.face) << c.name;
    const std::string file = FileName(Font(c.name));
    EXPECT_EQ(file.rfind(c.face == FontFace::Serif ? "DejaVuSerif" : "DejaVuSans", 0), 0u) << c.name << " -> " << file;
    EXPECT_EQ(file.find("Condensed"), std::string::npos) << file;
  }
  EXPECT_EQ(FileName(Font("Kestrova Sans Serif", 10, true)), "DejaVuSans-Bold.ttf");
  FontSpec italicSerif = Font(".VnTime");
  italicSerif.Italic = true;
  EXPECT_EQ(FileName(italicSerif), "DejaVuSerif-Italic.ttf");
}

TEST(GfxFonts, PixelSizesFollowNinetySixDpi) {
  EXPECT_EQ(FontPixelSize(Font("Arial", 10)), 13);
  EXPECT_EQ(FontPixelSize(Font("Arial", 20.25)), 27);
  EXPECT_EQ(FontPixelSize(Font("Arial", 13.5)), 18);
  EXPECT_EQ(FontPixelSize(Font("Arial", 10), 2.0), 27);
  EXPECT_EQ(FontPixelSize(Font("Arial", 0)), 1);
}

TEST(GfxFonts, WidthGrowsWithTheCaptionAndTheSize) {
  const FontSpec small = Font("Kestrova Sans Serif", 10), large = Font("Kestrova Sans Serif", 18);
  EXPECT_EQ(TextWidthTwips(small, ""), 0);
  const int one = TextWidthTwips(small, "5"), three = TextWidthTwips(small, "555");
  EXPECT_GT(one, 0);
  EXPECT_EQ(one % kTwipsPerPixel, 0);  // measured in whole pixels
  EXPECT_GT(three, 2 * one);
  EXPECT_GT(TextWidthTwips(large, "555"), three);
  EXPECT_GT(TextWidthTwips(Font("Kestrova Sans Serif", 10, true), "Tiếng Việt"), TextWidthTwips(small, "Tiếng Việt"));
  // A text with line breaks measures its widest line and all its lines' height.
  EXPECT_EQ(TextWidthTwips(small, "555\r\n5"), three);
  EXPECT_EQ(TextHeightTwips(small, "a\nb"), 2 * TextHeightTwips(small));
  EXPECT_GT(TextHeightTwips(large), TextHeightTwips(small));
  // Asking again (cached) answers the same.
  EXPECT_EQ(TextWidthTwips(small, "555"), three);
}

// Fonts nobody asked for since the last release are closed; one asked for again opens again and
// measures as it did.
TEST(GfxFonts, UnusedFontsAreClosedAndComeBackTheSame) {
  ReleaseUnusedFonts();
  ReleaseUnusedFonts();  // whatever earlier tests opened is gone now
  const std::string text = "Bài 3: Tính nhẩm 12 + 7";
  const FontSpec kept = Font("Kestrova Sans Serif", 14), dropped = Font("Kestrova Sans Serif", 23, true);
  const int keptWidth = TextWidthTwips(kept, text), droppedWidth = TextWidthTwips(dropped, text);
  ASSERT_GT(keptWidth, 0);
  EXPECT_EQ(OpenFontCount(), 2u);
  ReleaseUnusedFonts();  // both were asked for: kept
  EXPECT_EQ(OpenFontCount(), 2u);
  EXPECT_EQ(TextWidthTwips(kept, text), keptWidth);
  ReleaseUnusedFonts();
  EXPECT_EQ(OpenFontCount(), 1u);
  ReleaseUnusedFonts();
  EXPECT_EQ(OpenFontCount(), 0u);
  EXPECT_EQ(TextWidthTwips(dropped, text), droppedWidth);
  EXPECT_EQ(TextWidthTwips(kept, text), keptWidth);
  EXPECT_EQ(OpenFontCount(), 2u);
}

// What a font draws: the line's pixels, and its metrics.
struct Drawn {
  int width = 0, height = 0, ascent = 0, lineSkip = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const Drawn&) const = default;
};
Drawn Draw(const FontSpec& f, double scale, const std::string& text) {
  Drawn d;
  TTF_Font* font = OpenFont(f, scale);
  if (!font) return d;
  d.height = TTF_FontHeight(font);
  d.ascent = TTF_FontAscent(font);
  d.lineSkip = TTF_FontLineSkip(font);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{20, 40, 60, 255});
  if (!s) return d;
  d.width = s->w;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    d.pixels.insert(d.pixels.end(), row, row + s->w);
  }
  SDL_FreeSurface(s);
  return d;
}

void ForgetAllFonts() {
  ReleaseUnusedFonts();
  ReleaseUnusedFonts();
  CloseIdleFonts();
}

// A face nobody needs now serves the next size asked of its file, and draws exactly as that size
// opened afresh: one a closed screen let go of (idle), or that of a size nobody asked for since
// windows last closed. A face of another file is not taken, nor one asked for since.
TEST(GfxFonts, ASpareFaceTakenForAnotherSizeDrawsAsAFreshOne) {
  const std::string text = "Đồng hồ chỉ mấy giờ? Tiếng Việt 0123";
  FontSpec underlined = Font("Kestrova Sans Serif", 14);
  underlined.Underline = true;
  struct Case {
    const char* what;
    FontSpec font;
    double scale;
    bool sameFile;
  };
  const std::vector<Case> cases = {
      {"a size of whole pixels", Font("Kestrova Sans Serif", 12), 1.0, true},
      {"a size in eighths of a pixel, underlined", underlined, 1.25, true},
      {"another file (bold)", Font("Kestrova Sans Serif", 14, true), 1.0, false},
  };
  const FontSpec donor = Font("Kestrova Sans Serif", 23);
  for (const Case& c : cases) {
    for (const int releases : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + (releases == 2 ? ", from an idle face" : ", from a size let go"));
      ForgetAllFonts();
      const Drawn fresh = Draw(c.font, c.scale, text);
      ASSERT_FALSE(fresh.pixels.empty());
      ForgetAllFonts();
      ASSERT_FALSE(Draw(donor, 1.0, text).pixels.empty());
      for (int i = 0; i < releases; ++i) ReleaseUnusedFonts();
      ASSERT_EQ(OpenFontCount() + IdleFontCount(), 1u);
      EXPECT_EQ(Draw(c.font, c.scale, text), fresh);
      EXPECT_EQ(OpenFontCount() + IdleFontCount(), c.sameFile ? 1u : 2u);
      if (releases == 1) {
        // Asked for since: not taken by the next size.
        EXPECT_FALSE(Draw(Font("Kestrova Sans Serif", 17), 1.0, text).pixels.empty());
        EXPECT_EQ(OpenFontCount() + IdleFontCount(), 2u);
      }
    }
  }
  ForgetAllFonts();
  EXPECT_EQ(IdleFontCount(), 0u);
}

// Idle faces wait through the idle moments before the next window; those it did not take are
// closed after its first frame, when the memory its building left goes back.
TEST(GfxFonts, IdleFontsWaitForTheNextWindowAndGoAfterItsFirstFrame) {
  ard::testing::TestDriver driver;
  App::Get().ReleaseIdleMemory();  // what earlier tests left to give back goes now
  ForgetAllFonts();
  ASSERT_NE(OpenFont(Font("Kestrova Sans Serif", 23), 1.0), nullptr);
  ReleaseUnusedFonts();
  ReleaseUnusedFonts();
  ASSERT_EQ(IdleFontCount(), 1u);
  App::Get().ReleaseIdleMemory();
  EXPECT_EQ(IdleFontCount(), 1u);
  Form next("frmNext");
  next.Move(0, 0, 6000, 4000);
  next.Show();
  App::Get().ReleaseIdleMemory();
  EXPECT_EQ(IdleFontCount(), 0u);
  next.Unload();
}

// Whether the process maps the file now.
bool Mapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0) return true;
  return false;
}

// The sizes a closed screen asked for and the next window did not are closed after that window's
// first frame, and a file none of the open sizes reads is no longer mapped; a size asked for
// again since stays open.
TEST(GfxFonts, TheClosedScreensSizesGoAfterTheNextWindowsFirstFrame) {
  ard::testing::TestDriver driver;
  App::Get().ReleaseIdleMemory();
  ForgetAllFonts();
  const FontSpec both = Font("Kestrova Sans Serif", 14), closedOnly = Font(".VnTime", 23, true);
  ASSERT_NE(OpenFont(both, 1.0), nullptr);
  const Drawn drawn = Draw(closedOnly, 1.25, "Đồng hồ chỉ mấy giờ?");
  ASSERT_FALSE(drawn.pixels.empty());
  ReleaseUnusedFonts();  // the screen closed
  Form next("frmNext");
  next.Move(0, 0, 6000, 4000);
  next.Show();
  ASSERT_NE(OpenFont(both, 1.0), nullptr);
  App::Get().ReleaseIdleMemory();
  EXPECT_EQ(OpenFontCount(), 1u);
  EXPECT_EQ(IdleFontCount(), 0u);
  EXPECT_FALSE(Mapped(FontFile(closedOnly))) << "the file of the closed sizes stays mapped";
  EXPECT_TRUE(Mapped(FontFile(both)));
  const std::string text = "Đồng hồ chỉ mấy giờ?";
  EXPECT_EQ(Draw(closedOnly, 1.25, text), drawn) << "a size closed opens again and draws the same";
  next.Unload();
  ForgetAllFonts();
}

TEST(GfxFonts, ScaledFontKeepsTheMeasuredProportions) {
  // The renderer draws text measured at 100 % with the font at the scene's scale: the text must
  // still fit the box it was measured for, at every scale a window takes (a maximised window on
  // a 1280 x 1024 screen is 125 %), sizes whose 100 % pixels are not whole (13 pt is 17.3 px)
  // included. A transparent label may ink two pixels past its box at 100 %, as many more at 200 %.
  const std::string text = "Hãy nối các điểm để có 12345 (cm)";
  for (const char* name : {"Kestrova Sans Serif", ".VnTime"}) {
    for (double points : {12.0, 13.0, 13.5, 18.0}) {
      const FontSpec f = Font(name, points, true);
      const int atOne = TextWidthTwips(f, text) / kTwipsPerPixel;
      for (double scale : {1.07, 1.125, 1.1875, 1.25, 1.4, 1.5, 1.6, 1.8, 2.0, 3.0}) {
        TTF_Font* font = OpenFont(f, scale);
        ASSERT_NE(font, nullptr);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
        EXPECT_LE(w, atOne * scale + 2 * scale) << name << " " << points << " pt at " << scale;
        EXPECT_NEAR(w / scale, atOne, atOne * 0.03) << name << " " << points << " pt at " << scale;
      }
    }
  }
}

TEST(GfxFonts, VietnameseLettersHaveRealGlyphs) {
  const std::string letters =
      "Tiếng Việt ăâêôơưđ ĂÂÊÔƠƯĐ àáảãạ ằắẳẵặ ầấẩẫậ èéẻẽẹ ềếểễệ ìíỉĩị òóỏõọ ồốổỗộ ờớởỡợ ùúủũụ "
      "ừứửữự ỳýỷỹỵ ÀÁẢÃẠ ỲÝỶỸỴ";
  for (const char* name : {"Kestrova Sans Serif", ".VnTime"}) {
    for (bool bold : {false, true}) {
      TTF_Font* font = OpenFont(Font(name, 12, bold), 1.0);
      ASSERT_NE(font, nullptr) << name;
      for (char32_t c : Decode(letters)) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << name << " lacks U+" << std::hex << static_cast<uint32_t>(c);
      }
    }
  }
  EXPECT_GT(TextWidthTwips(Font("Kestrova Sans Serif"), "Tiếng Việt"), 0);
}

TEST(GfxFonts, WrapBreaksBetweenWordsWithinTheWidth) {
  const FontSpec f = Font("Kestrova Sans Serif", 12);
  const std::string text = "Một ô tô đi trong 4 giờ với vận tốc 42,5 km/h. Tính quãng đường đi được của ô tô?";
  const int width = TextWidthTwips(f, "Một ô tô đi trong 4 giờ");
  const auto lines = WrapText(f, text, width);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(TextWidthTwips(f, line), width) << line;
    EXPECT_FALSE(line.empty());
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(lines[0], "Một ô tô đi trong 4 giờ");

  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const int wide = TextWidthTwips(f, "aaaa bbbb cccc dddd");
  const Case cases[] = {
      {"ab\ncd", {"ab", "cd"}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"ab\n\ncd", {"ab", "", "cd"}},
      {"", {""}},
      {"  ab", {"  ab"}},  // a paragraph's leading blanks stay
      {"aaaa bbbb   ", {"aaaa bbbb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(f, c.text, wide), c.lines) << c.text;
}

TEST(GfxFonts, LongWordsStayWholeUnlessAskedToBreak) {
  const FontSpec f = Font("Kestrova Sans Serif", 12);
  const int width = TextWidthTwips(f, "abcd");
  EXPECT_EQ(WrapText(f, "ab abcdefghij cd", width), (std::vector<std::string>{"ab", "abcdefghij", "cd"}));
  const auto broken = WrapText(f, "ab abcdefghij cd", width, true);
  ASSERT_GT(broken.size(), 3u);
  std::string letters;
  for (const std::string& line : broken) {
    EXPECT_LE(TextWidthTwips(f, line), width) << line;
    for (char ch : line) if (ch != ' ') letters += ch;
  }
  EXPECT_EQ(letters, "ababcdefghijcd");
  // Even a line narrower than one letter takes one letter at a time.
  EXPECT_EQ(WrapText(f, "ếế", 1, true), (std::vector<std::string>{"ế", "ế"}));
}

TEST(GfxColors, SystemAndPlainColoursResolve) {
  const uint32_t face = ResolveColor(kColorButtonFace);
  const int r = face & 0xFF, g = (face >> 8) & 0xFF, b = (face >> 16) & 0xFF;
  EXPECT_GT(r, 190);
  EXPECT_LT(r, 255);
  EXPECT_NEAR(r, g, 8);
  EXPECT_NEAR(r, b, 8);
  EXPECT_EQ(ResolveColor(kColorWindowText), 0u);
  EXPECT_EQ(ResolveColor(kColorButtonText), 0u);
  EXPECT_EQ(ResolveColor(kColorWindowBackground), 0xFFFFFFu);
  const uint32_t hl = ResolveColor(kColorHighlight);
  EXPECT_GT((hl >> 16) & 0xFF, 150u);  // blue
  EXPECT_LT(hl & 0xFF, 100u);
  EXPECT_EQ(ResolveColor(0x80000000u | 999), 0u);
  EXPECT_EQ(ResolveColor(255), 255u);
  EXPECT_EQ(ResolveColor(0x02FFC0C0u), 0xFFC0C0u);

  EXPECT_EQ(RGB(255, 0, 0), 255u);
  EXPECT_EQ(RGB(6, 233, 253), 6u | (233u << 8) | (253u << 16));
  EXPECT_EQ(RGB(300, -4, 0), 255u);
  EXPECT_EQ(QBColor(0), 0u);
  EXPECT_EQ(QBColor(9), 0xFF0000u);   // light blue
  EXPECT_EQ(QBColor(12), 0x0000FFu);  // light red
  EXPECT_EQ(QBColor(14), 0x00FFFFu);  // yellow
  EXPECT_EQ(QBColor(15), 0xFFFFFFu);
  EXPECT_EQ(QBColor(16), 0u);
  const SDL_Color red = ToSdl(255);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(red.b, 0);
  EXPECT_EQ(ToArgb(255), 0xFFFF0000u);
  EXPECT_EQ(FromArgb(0xFFFF0000u), 255u);
}
