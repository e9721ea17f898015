// The rulers of the length screens: where a dropped ruler comes back to, the figure the codes
// draw, the judgement of a drawn segment, and the pictures at the boards' scale.
#include <gtest/gtest.h>

#include <cmath>

#include "exercises/measure/Rulers.h"
#include "platform/files/Paths.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"

namespace ard::rulers {
namespace {

TEST(RulerDrop, MeasuringRulerRulesInTheirOrder) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{1000, -2000}, {1000, -1400}},    // above the board
      {{-5000, -2000}, {-3000, -1400}},  // above and far left
      {{9000, 4000}, {8200, 3255}},      // below and far right
      {{2000, 4000}, {2000, 3255}},      // below
      {{9000, -2000}, {7900, -2000}},    // far right, the top kept even above the board
      {{9000, 1000}, {7900, 1000}},
      {{-5000, 1000}, {-3000, 1000}},
      {{-4000, -2000}, {-4000, -2000}},  // strict bounds: no rule holds
      {{100, 100}, {100, 100}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MeasuringRulerDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
}

TEST(RulerDrop, DrawingRulerRulesInTheirOrder) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{100, 500}, {100, 1000}},       {{-100, 500}, {-100, 1000}},     {{9000, 500}, {7900, 1000}},
      {{-7000, 500}, {-6300, 1000}},   {{100, 6000}, {100, 5500}},      {{9000, 6000}, {7900, 5500}},
      {{-7000, 6000}, {-6300, 5500}},  {{9000, 3000}, {7900, 3000}},    {{-6450, 3000}, {-6450, 3000}},
      {{-6600, 3000}, {-6300, 3000}},  {{0, 500}, {0, 1000}},           {{300, 3000}, {300, 3000}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawingRulerDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
}

// Every segment of the figure is within about 60 twips of (code + 1) x 840 twips long, for every code
// the screen draws, and it measures the expected number on the ruler's scale.
TEST(RulerFigure, SegmentsMeasureTheirExpectedNumbers) {
  for (int index = 0; index < 8; ++index)
    for (int code = 1; code <= 5; ++code) {
      const Segment s = FigureSegment(index, code);
      const double length = std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
      EXPECT_NEAR(length, 840.0 * (code + 1), 63) << index << " code " << code;
    }
  EXPECT_EQ(FigureSegment(3, 4).end.x - FigureSegment(3, 4).start.x, 5 * 840);
  struct Case {
    const char* unit;
    int code, expected;
  };
  for (const Case& c : {Case{"cm", 1, 2}, Case{"cm", 5, 6}, Case{"mm", 4, 50}, Case{"mm", 1, 20}, Case{"dm", 1, 1},
                        Case{"dm", 3, 2}, Case{"dm", 5, 3}})
    EXPECT_EQ(ExpectedLength(c.unit, c.code), c.expected) << c.unit << " " << c.code;
}

TEST(RulerFigure, DrawnCodesStayInTheirRanges) {
  SeedRandom(5);
  for (int draw = 0; draw < 300; ++draw)
    for (const char* unit : {"cm", "mm", "dm"})
      for (int set : {1, 2}) {
        const auto codes = DrawLengthCodes(unit, set);
        for (size_t slot = 0; slot < 4; ++slot) {
          const int c = codes[slot];
          if (std::string(unit) == "dm") {
            ASSERT_TRUE(c == 1 || c == 3 || (c == 5 && (set == 2 || slot % 2 == 0))) << set << " " << slot << " " << c;
          } else {
            const int high = set == 1 ? (slot == 0 ? 5 : slot == 1 ? 3 : 4) : (slot == 1 ? 5 : 4);
            ASSERT_TRUE(c >= 1 && c <= high) << unit << " " << set << " " << slot << " " << c;
          }
        }
      }
  const auto picked = ElseRandom2(3, {0, 2, 4, 6});
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_NE(picked[0], picked[1]);
  EXPECT_NE(picked[1], picked[2]);
  EXPECT_NE(picked[0], picked[2]);
}

// The judgement converts with 830 twips per centimetre and 1640 per decimetre.
TEST(DrawnSegment, JudgedWithItsUnitsTolerance) {
  struct Case {
    const char* unit;
    int n;
    double d;
    bool right;
  };
  const Case cases[] = {
      {"cm", 1, 800, true},     // 9.64 mm, within 0.4
      {"cm", 1, 870, false},    // 10.48 mm
      {"cm", 4, 3400, true},    // 40.96 mm, within 1.4
      {"cm", 4, 3440, false},   // 41.45 mm
      {"dm", 3, 4700, true},    // 28.66 cm, within 2
      {"dm", 2, 3100, false},   // 18.90 cm, beyond 1
      {"mm", 39, 3150, false},  // 37.95 mm, beyond 0.5
      {"mm", 39, 3200, true},   // 38.55 mm, within 0.5
      {"mm", 40, 3220, true},   // 38.80 mm, within 1.3
      {"km", 3, 1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawnLengthRight(c.unit, c.n, c.d), c.right) << c.unit << " " << c.n << " " << c.d;
  // Two clicks N units apart on the ruler's scale make a segment 40 twips shorter (the second dot
  // stands left of its click): right for every length the screen asks.
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(DrawnLengthRight("cm", n, n * 840 - 40)) << n;
  for (int n = 10; n <= 100; ++n) EXPECT_TRUE(DrawnLengthRight("mm", n, n * 84 - 40)) << n;
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(DrawnLengthRight("dm", n, n * 1680 - 40)) << n;
}

TEST(RulerPictures, EveryRulerIsADrawingThatFitsItsBoard) {
  files::SetAppPath(ARDELUNE_APP_DIR);
  for (const char* unit : {"cm", "mm", "dm"}) {
    for (int n = 1; n <= 3; ++n) {
      ui::PicturePtr p = ui::LoadPicture(MeasuringRulerPicture(unit, n));
      ASSERT_TRUE(p) << unit << n;
      EXPECT_TRUE(p->IsVector());
      EXPECT_LE(p->WidthTwips(), 9495) << unit << n;
      EXPECT_LE(p->HeightTwips(), 6045 - 1470) << unit << n << " fits below its first place";
    }
    ui::PicturePtr straight = ui::LoadPicture(DrawingRulerPicture(unit));
    ASSERT_TRUE(straight) << unit;
    EXPECT_LE(straight->WidthTwips(), 9495 - 480) << unit;
  }
  // The scale: the level measuring ruler is its length on the scale plus its margins.
  EXPECT_EQ(ui::LoadPicture(MeasuringRulerPicture("cm", 2))->WidthTwips(), (7 * 56 + 20 + 18 + 2) * 15);
  EXPECT_EQ(ui::LoadPicture(MeasuringRulerPicture("dm", 2))->WidthTwips(), (4 * 112 + 20 + 18 + 2) * 15);
}

}  // namespace
}  // namespace ard::rulers
