/*
 * Corrects dropped tool positions for two boards and draws the set square as SVG text.
 * SetSquarePicture converts twips to pixels and passes the text from SetSquareSvg to the picture
 * loader. SetSquareSvg picks three corners for the turn, then derives the cut-out, the ticks and
 * the corner mark from them, so a new turn needs only its corners. The helpers share no state;
 * Ticks appends to the string it is given.
 */
#include "exercises/drawing/SetSquare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"

namespace ard::drawing {

ToolSpot AngleBoardDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < -1650 && -4000 < L && L < 8200) {
    at.top = -1400;
    if (0 < L && L < 265) at.left = 8020;
  } else if (T < -1650 && L < -4000) {
    at = {-3000, -1400};
  } else if (T > 5500) {
    at.top = 4500;
    if (L > 8200) at.left = 7900;
    else if (L < -1000) at.left = 300;
  } else if (L > 8200) {
    // The top branches above leave out places right of 8200, so the upper right corner is settled
    // here: 9000, -2000 becomes 7900, -1400.
    at.left = 7900;
    if (T < -1650) at.top = -1400;
  } else if (L < -1900) {
    at.left = -600;
  }
  return at;
}

ToolSpot LinePairBoardDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < -465) {
    if (0 < L && L < 8400) at.top = -350;
    else if (L < 0) at = {30, -400};
    return at;
  }
  // Below the top limit the two axes are corrected independently: 9000, 3500 becomes 8000, 3200.
  if (T > 3200) at.top = 3200;
  if (L > 8400) at.left = 8000;
  else if (L < 0) at.left = 30;
  return at;
}

namespace {

struct Pt {
  double x, y;
};

// Windows colours hold red in the lowest byte, while SVG wants it first: 33023 is 0x0080FF and
// becomes #FF8000. The buffer fits exactly seven characters and the closing zero.
std::string Hex(uint32_t windowsColor) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", windowsColor & 0xFF, (windowsColor >> 8) & 0xFF,
                (windowsColor >> 16) & 0xFF);
  return buf;
}

// Gives only the coordinate pairs; the caller adds the M before them and the Z after, and SVG
// reads the pairs after the first as lines.
std::string Polygon(const Pt (&p)[3]) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.2f,%.2f %.2f,%.2f %.2f,%.2f", p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
  return buf;
}

// Ticks along the leg from the right-angle corner c towards a, on the inner side (towards
// inner): a short one every millimetre's worth, a long one every centimetre's.
void Ticks(std::string& svg, Pt c, Pt a, Pt inward, double pxPerCm) {
  const double len = std::hypot(a.x - c.x, a.y - c.y);
  const double ux = (a.x - c.x) / len, uy = (a.y - c.y) / len;
  const double step = pxPerCm / 5;
  // Steps are a fifth of pxPerCm, so at 56 pixels they are 11.2 apart and every fifth tick, at 56,
  // is long. Starting at 1 and stopping 8 pixels short keeps ticks off both ends of the leg.
  for (int i = 1; i * step < len - 8; ++i) {
    const double d = i * step, t = i % 5 == 0 ? 7 : 3.5;
    const Pt s{c.x + ux * d, c.y + uy * d};
    char buf[160];
    std::snprintf(buf, sizeof buf, "M%.2f %.2f L%.2f %.2f ", s.x, s.y, s.x + inward.x * t, s.y + inward.y * t);
    svg += buf;
  }
}

}  // namespace

// Both sizes must exceed 6 pixels, twice the margin; otherwise a leg has no length or turns inside
// out, and the unit vectors below divide by that length.
std::string SetSquareSvg(int w, int h, int turn) {
  using namespace movie::palette;
  const double m = 3;  // room for the outline
  Pt c{}, a{}, b{};
  switch (turn) {
    case 1: c = {w - m, h - m}, a = {w - m, m}, b = {m, h - m}; break;
    case 2: c = {w - m, m}, a = {m, m}, b = {w - m, h - m}; break;
    case 3: c = {m, m}, a = {m, h - m}, b = {w - m, m}; break;
    case 4:
    case 5: {
      // Equal steps sideways and upright put both legs at 45 degrees and keep the corner square.
      // For 200 x 100 and turn 4, d = min(97, 94) = 94, with corners at (100, 97), (6, 3) and
      // (194, 3).
      const double d = std::min(w / 2.0 - m, h - 2 * m);
      const double cy = turn == 4 ? h - m : m, ay = turn == 4 ? h - m - d : m + d;
      c = {w / 2.0, cy}, a = {w / 2.0 - d, ay}, b = {w / 2.0 + d, ay};
      break;
    }
    default: c = {m, h - m}, a = {m, m}, b = {w - m, h - m}; break;
  }
  // The cut-out: the triangle shrunk towards its inner centre.
  const Pt g{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  const auto shrink = [&](Pt p) { return Pt{g.x + (p.x - g.x) * 0.42, g.y + (p.y - g.y) * 0.42}; };
  const Pt outer[3] = {c, a, b}, inner[3] = {shrink(c), shrink(a), shrink(b)};
  const double la = std::hypot(a.x - c.x, a.y - c.y), lb = std::hypot(b.x - c.x, b.y - c.y);
  // As the legs meet at a right angle, the direction of one is the inward normal of the other,
  // which Ticks needs.
  const Pt toB{(b.x - c.x) / lb, (b.y - c.y) / lb}, toA{(a.x - c.x) / la, (a.y - c.y) / la};
  std::string ticks;
  const double pxPerCm = 840.0 / ui::kTwipsPerPixel;
  Ticks(ticks, c, a, toB, pxPerCm);
  Ticks(ticks, c, b, toA, pxPerCm);

  char head[200];
  std::snprintf(head, sizeof head, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
                w, h, w, h);
  std::string svg = head;
  // Both triangles run the same way round, so only the evenodd rule leaves the inner one open.
  svg += "<path fill-rule=\"evenodd\" d=\"M" + Polygon(outer) + " Z M" + Polygon(inner) + " Z\" fill=\"" +
         Hex(kYellow) + "\" fill-opacity=\"0.82\" stroke=\"" + Hex(kInk) +
         "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
  svg += "<path d=\"" + ticks + "\" stroke=\"" + Hex(kInk) + "\" stroke-width=\"1\" stroke-linecap=\"round\"/>\n";
  // The right-angle mark in the corner.
  const double q = 9;
  char mark[240];
  std::snprintf(mark, sizeof mark,
                "<path d=\"M%.2f %.2f L%.2f %.2f L%.2f %.2f\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\"/>\n",
                c.x + toA.x * q + toB.x * 2, c.y + toA.y * q + toB.y * 2, c.x + toA.x * q + toB.x * q,
                c.y + toA.y * q + toB.y * q, c.x + toB.x * q + toA.x * 2, c.y + toB.y * q + toA.y * 2,
                Hex(kRed).c_str());
  svg += mark;
  svg += "</svg>\n";
  return svg;
}

ui::PicturePtr SetSquarePicture(int widthTwips, int heightTwips, int turn) {
  return ui::Picture::FromMemory(
      SetSquareSvg(widthTwips / ui::kTwipsPerPixel, heightTwips / ui::kTwipsPerPixel, turn));
}

}  // namespace ard::drawing
