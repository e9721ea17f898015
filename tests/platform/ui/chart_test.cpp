// The chart control: columns driven through the current column, bars on an axis whose top the
// owner sets, sectors from the top clockwise, and what is drawn read back at 1x and at a larger
// scale.
#include <gtest/gtest.h>

#include <SDL2/SDL_surface.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/testing/Gtest.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Color.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

class frmChart : public Form {
 public:
  Chart chart{this, "Bieudo"};
  frmChart() : Form("frmChart") {
    SetBorderStyle(0);
    Move(0, 0, 9000, 6000);
    chart.Move(300, 300, 6000, 4500);
  }
  void Fill(const std::vector<double>& values) {
    chart.SetColumnCount(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
      chart.SetColumn(static_cast<int>(i) + 1);
      chart.SetColumnLabel("Cột " + std::to_string(i + 1));
      chart.SetData(values[i]);
    }
  }
};

uint32_t Pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
}

TEST(Chart, ColumnsAreDrivenThroughTheCurrentColumn) {
  ard::testing::TestDriver driver;
  frmChart f;
  f.Fill({10, 20, 30, 40, 50});
  Chart& c = f.chart;
  c.SetColumn(9);  // clamped to the last column
  EXPECT_EQ(c.Column(), 5);
  EXPECT_EQ(c.ColumnLabel(), "Cột 5");
  EXPECT_EQ(c.Data(), 50);
  c.SetColumnCount(3);
  c.SetColumn(0);
  EXPECT_EQ(c.Column(), 1);
  EXPECT_EQ(c.SectorOf(4).sweep, 0);  // a column beyond the count draws nothing
  c.SetColumnCount(5);                // and comes back as it was
  c.SetColumn(4);
  EXPECT_EQ(c.Data(), 40);
  EXPECT_NE(c.ColumnColor(1), c.ColumnColor(2));
  c.SetColumnColor(3, 0xFF0000);
  EXPECT_EQ(c.ColumnColor(3), 0xFF0000u);
  c.SetColumnCount(0);
  EXPECT_EQ(c.ColumnCount(), 1);
}

TEST(Chart, BarsStandOnTheAxisTheOwnerSets) {
  ard::testing::TestDriver driver;
  frmChart f;
  Chart& c = f.chart;
  f.Fill({0, 0, 0});
  EXPECT_EQ(c.AxisTop(), 5);  // nothing to show still has an axis
  f.Fill({7, 12, 3});
  EXPECT_EQ(c.AxisTop(), 15);  // the largest rounded up to a multiple of five
  c.SetPlot(900, 600, 5100, 3000);
  c.SetAxisMaximum(20);
  const Chart::Box p = c.Plot();
  for (int i = 1; i <= 3; ++i) {
    const Chart::Box b = c.BarOf(i);
    c.SetColumn(i);
    EXPECT_NEAR(c.ValueAtY(b.top), c.Data(), 1e-4) << i;
    EXPECT_FLOAT_EQ(b.top + b.height, p.top + p.height);
    // Centred in its third of the plot.
    EXPECT_FLOAT_EQ(b.left + b.width / 2, p.left + p.width * static_cast<float>(2 * i - 1) / 6.0f);
  }
  c.SetColumn(2);
  c.SetData(25);  // above the axis: the bar stops at its top
  EXPECT_FLOAT_EQ(c.BarOf(2).top, p.top);

  // Drawn: each bar's middle in its colour, above it the background.
  const Canvas& s = c.Surface();
  for (int i : {1, 3}) {
    const Chart::Box b = c.BarOf(i);
    EXPECT_EQ(s.Point(b.left + b.width / 2, b.top + b.height / 2), c.ColumnColor(i)) << i;
    EXPECT_EQ(s.Point(b.left + b.width / 2, b.top - 100), 0xFFFFFFu) << i;
  }
}

TEST(Chart, PieSectorsRunClockwiseFromTheTopSharpAtAnyScale) {
  ard::testing::TestDriver driver;
  frmChart f;
  Chart& c = f.chart;
  c.SetChartType(kChartPie2d);
  f.Fill({1, 1, 2});
  c.SetPlot(1000, 500, 3000, 3000);
  const double turn = 2 * std::numbers::pi;
  EXPECT_NEAR(c.SectorOf(1).start, 0, 1e-12);
  EXPECT_NEAR(c.SectorOf(1).sweep, turn / 4, 1e-12);
  EXPECT_NEAR(c.SectorOf(3).start, turn / 2, 1e-12);
  EXPECT_NEAR(c.SectorOf(3).sweep, turn / 2, 1e-12);

  // The middle of each sector, two thirds out from the centre, in the sector's colour; at 1x and
  // replayed at three times the size.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 6000 / 5, 4500 / 5, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(big, nullptr, 0xFF000000u);
  const Canvas& s = c.Surface();
  s.Replay(big, 0, 0, 3);
  for (int i = 1; i <= 3; ++i) {
    const Chart::Sector sec = c.SectorOf(i);
    const double a = sec.start + sec.sweep / 2;
    const float x = 2500 + static_cast<float>(1000 * std::sin(a)), y = 2000 - static_cast<float>(1000 * std::cos(a));
    EXPECT_EQ(s.Point(x, y), c.ColumnColor(i)) << i;
    EXPECT_EQ(Pixel(big, static_cast<int>(x / 5), static_cast<int>(y / 5)), ToArgb(c.ColumnColor(i)) & 0xFFFFFF) << i;
  }
  EXPECT_EQ(s.Point(1100, 600), 0xFFFFFFu);  // outside the round
  SDL_FreeSurface(big);

  // One column alone is the whole round; no data at all is an empty one.
  f.Fill({0, 6, 0});
  EXPECT_EQ(c.Surface().Point(2500, 1000), c.ColumnColor(2));
  f.Fill({0, 0});
  EXPECT_EQ(c.SectorOf(1).sweep, 0);
  EXPECT_EQ(c.Surface().Point(2500, 2000), 0xFFFFFFu);
}

}  // namespace
