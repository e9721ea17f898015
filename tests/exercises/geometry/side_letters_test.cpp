// The letters of a figure's sides: where the figure wants one is kept when nothing is in the
// way; else the letter moves beside its side, clear of every side, point and earlier letter,
// inside the panel and on the far side of the figure first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exercises/geometry/SideLetters.h"

namespace ard::geometry {
namespace sideletters {

constexpr int kW = 4965, kH = 3855;
const LetterBox kInk{0, 70, 150, 290};  // a letter's words inside its label
constexpr int kLabelWidth = 240, kLabelHeight = 435;

// Whether a point of any side lies in the box (the sides walked in small steps).
bool Touches(const std::vector<SideLine>& sides, const LetterBox& b) {
  for (const SideLine& s : sides)
    for (int k = 0; k <= 400; ++k) {
      const double x = s.x1 + (s.x2 - s.x1) * k / 400.0, y = s.y1 + (s.y2 - s.y1) * k / 400.0;
      if (x >= b.left && x <= b.left + b.width && y >= b.top && y <= b.top + b.height) return true;
    }
  return false;
}

bool Meet(const LetterBox& a, const LetterBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(SideLetters, EachLetterClearOfSidesPointsAndLettersBesideItsSide) {
  struct Wanted {
    int left, top, side;  // the figure's place and the side it names
  };
  struct Case {
    const char* what;
    std::vector<SideLine> sides;
    std::vector<Wanted> letters;
    double centreX, centreY;
    bool keptFirst;  // the first letter's place was clear and stays
  } cases[] = {
      {"a flat triangle: the short side's letter stands left of it, not on the apex",
       {{540, 3270, 5040, 3270}, {580, 3000, 540, 3270}, {580, 3000, 5040, 3270}},
       {{510, 3085, 1}, {2760, 3085, 2}, {2740, 3220, 0}},
       2050, 3180, false},
      {"a quadrilateral: the right side's letter goes outside it",
       {{540, 3270, 3400, 3270}, {1200, 1600, 540, 3270}, {3900, 2300, 3400, 3270}, {1200, 1600, 3900, 2300}},
       {{3600, 2785, 2}, {1900, 3270, 0}},
       2260, 2610, false},
      {"a letter far from everything keeps its place",
       {{540, 3270, 3400, 3270}},
       {{1900, 3400, 0}},
       1900, 2000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LetterBox> marks;
    for (const SideLine& s : c.sides) marks.push_back({s.x1 - 40, s.y1 - 70, 75, 165});
    SideLetters letters(kW, kH, c.sides, marks);
    std::vector<LetterBox> placed;
    for (const Wanted& w : c.letters) {
      const auto [left, top] = letters.Place({w.left, w.top, kLabelWidth, kLabelHeight}, kInk, c.sides[static_cast<size_t>(w.side)], c.centreX,
                                             c.centreY);
      if (c.keptFirst && placed.empty()) {
        EXPECT_TRUE(left == w.left && top == w.top);
      }
      const LetterBox ink{left + kInk.left, top + kInk.top, kInk.width, kInk.height};
      EXPECT_FALSE(Touches(c.sides, ink)) << "letter of side " << w.side << " at " << left << "," << top;
      for (const LetterBox& m : marks) EXPECT_FALSE(Meet(ink, m)) << "on a point: side " << w.side;
      const LetterBox label{left, top, kLabelWidth, kLabelHeight};
      for (const LetterBox& p : placed) EXPECT_FALSE(Meet(label, p)) << "on another letter: side " << w.side;
      EXPECT_TRUE(ink.left >= 0 && ink.top >= 0 && ink.left + ink.width <= kW && ink.top + ink.height <= kH);
      // Beside its side: the words' centre within a letter's reach of the side's middle, on the
      // far side of the figure.
      const SideLine& s = c.sides[static_cast<size_t>(w.side)];
      const double mx = (s.x1 + s.x2) / 2.0, my = (s.y1 + s.y2) / 2.0;
      const double cx = ink.left + ink.width / 2.0, cy = ink.top + ink.height / 2.0;
      EXPECT_LT(std::hypot(cx - mx, cy - my), 700) << "side " << w.side;
      const double nx = -(s.y2 - s.y1), ny = s.x2 - s.x1;
      EXPECT_GT(((cx - mx) * nx + (cy - my) * ny) * ((mx - c.centreX) * nx + (my - c.centreY) * ny), 0)
          << "inside the figure: side " << w.side;
      placed.push_back(label);
    }
  }
}

TEST(SideLetters, AHeightsLetterTakesTheRoomAwayFromTheGivenPointOrTheNearerRoom) {
  struct Case {
    const char* what;
    std::vector<SideLine> sides;  // the last is the height
    double wantedLeft, awayX;
    bool eitherSide, right;
  } cases[] = {
      {"in a triangle, right of the height as asked",
       {{540, 3270, 4540, 3270}, {1500, 800, 540, 3270}, {1500, 800, 4540, 3270}, {1500, 800, 1500, 3270}}, 1450,
       500, false, true},
      {"in a trapezoid whose right side runs close by, left of the height, inside the figure",
       {{500, 3270, 3700, 3270}, {1200, 800, 500, 3270}, {1200, 800, 3400, 800}, {3400, 800, 3700, 3270},
        {3400, 800, 3400, 3270}},
       3450, 3000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideLetters letters(kW, kH, c.sides, {});
    const SideLine& height = c.sides.back();
    const int wantedTop = (height.y1 + height.y2) / 2 - kLabelHeight / 2;
    const auto [left, top] = letters.Place({static_cast<int>(c.wantedLeft), wantedTop, kLabelWidth, kLabelHeight},
                                           kInk, height, c.awayX, wantedTop + kLabelHeight / 2.0, c.eitherSide);
    const LetterBox ink{left + kInk.left, top + kInk.top, kInk.width, kInk.height};
    EXPECT_FALSE(Touches(c.sides, ink));
    if (c.right) {
      EXPECT_GT(ink.left, height.x1);
    } else {
      EXPECT_LT(ink.left + ink.width, height.x1);
      EXPECT_GT(ink.left, 1200) << "left of the height, not beyond the left side";
    }
  }
}

}  // namespace sideletters
}  // namespace ard::geometry
