#pragma once
// The one small bright palette of our movies and their pictures (the SVG files of Common/Flash/
// Art use the same values), as Windows colour numbers 0x00BBGGRR. Tables name these colours.
#include <cstdint>
#include <string_view>

namespace ard::movie {

constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

namespace palette {
constexpr uint32_t kInk = Rgb(0x2B, 0x2D, 0x42);     // outlines and dark text
constexpr uint32_t kWhite = Rgb(0xFF, 0xFF, 0xFF);
constexpr uint32_t kCream = Rgb(0xFF, 0xF8, 0xE7);
constexpr uint32_t kRed = Rgb(0xEF, 0x47, 0x6F);
constexpr uint32_t kOrange = Rgb(0xF7, 0x8C, 0x38);
constexpr uint32_t kYellow = Rgb(0xFF, 0xD2, 0x3F);
constexpr uint32_t kGreen = Rgb(0x06, 0xD6, 0xA0);
constexpr uint32_t kLeaf = Rgb(0x4C, 0xB9, 0x44);
constexpr uint32_t kTeal = Rgb(0x11, 0x9D, 0xA4);
constexpr uint32_t kBlue = Rgb(0x11, 0x8A, 0xB2);
constexpr uint32_t kSky = Rgb(0xBD, 0xE0, 0xFE);
constexpr uint32_t kPurple = Rgb(0x8E, 0x6C, 0xEF);
constexpr uint32_t kPink = Rgb(0xFF, 0x8F, 0xB1);
constexpr uint32_t kBrown = Rgb(0xA0, 0x6C, 0x4A);
constexpr uint32_t kGrey = Rgb(0xB8, 0xBC, 0xC8);
constexpr uint32_t kNight = Rgb(0x1D, 0x35, 0x57);
}  // namespace palette

// A palette colour by name ("red", "sky", ...); false when the name is not ours.
bool PaletteColor(std::string_view name, uint32_t& color);

// The colour mixed towards white (amount > 0) or black (amount < 0), amount in -1..1.
uint32_t Tint(uint32_t color, double amount);

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double ContrastRatio(uint32_t a, uint32_t b);
// The colour, darkened on a light ground or lightened on a dark one just enough that words in it
// reach `ratio` against `ground`.
uint32_t LegibleOn(uint32_t color, uint32_t ground, double ratio = 4.5);

}  // namespace ard::movie
