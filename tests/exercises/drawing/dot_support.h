#pragma once
// Set-up of the tests that play the join screens: the screens and their teacher dialog
// registered, segments drawn with the mouse from point to point, and what the board shows.
#include <cstdlib>
#include <string>
#include <vector>

#include "exercises/drawing/DotBoard.h"
#include "exercises/drawing/DotGridScreens.h"
#include "tests/exercises/drawing/drawing_support.h"
#include "tests/support/Readability.h"

namespace ard::drawingtest {

class DotScreenTest : public DrawingScreenTest {
 protected:
  void Start(uint32_t seed) {
    StartScreens(seed, &RegisterDotGridScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }

  // A press and release of one button on a point (or the board).
  void PressOn(ui::Control& c, int button = ui::kLeftButton, float x = -1, float y = -1) {
    driver.MouseDown(c, button, 0, x, y);
    driver.MouseUp(c, button, 0, x, y);
  }
  // Presses point p, moves to q and presses it, as the pupil joins them.
  template <class Screen>
  void Join(Screen& s, int p, int q) {
    PressOn(s.Imgtron[p]);
    driver.MouseMove(s.Imgtron[q]);
    PressOn(s.Imgtron[q]);
  }
  template <class Screen>
  void Join(Screen& s, char a, char b) {
    Join(s, s.Board.Grid.Find(a), s.Board.Grid.Find(b));
  }
  // Joins the points of `chain` one after another at a natural pace: each segment starts with
  // a quick second press on the point where the last one ended, which the platform delivers as
  // the second press of a double click.
  template <class Screen>
  void JoinChainQuickly(Screen& s, const std::vector<int>& chain) {
    PressOn(s.Imgtron[chain[0]]);
    for (size_t k = 1; k < chain.size(); ++k) {
      driver.MouseMove(s.Imgtron[chain[k]]);
      if (k + 1 < chain.size())
        driver.DblClick(s.Imgtron[chain[k]]);
      else
        PressOn(s.Imgtron[chain[k]]);
    }
  }
  // A chain of up to `count` segments from point 0 of the board, each to the first shown point
  // not yet joined to where the chain stands.
  static std::vector<int> ChainOfSegments(drawing::DotGrid grid, int count) {
    std::vector<int> chain{0};
    for (int k = 0; k < count; ++k) {
      int next = -1;
      for (int q = 0; q < static_cast<int>(grid.Points().size()) && next < 0; ++q)
        if (grid.Point(q).shown && !grid.Joined(chain.back(), q)) next = q;
      if (next < 0) break;
      grid.Join(chain.back(), next);
      chain.push_back(next);
    }
    return chain;
  }
  // Every segment of the chain stands on the board, in its order.
  static void ExpectChainDrawn(const drawing::DotGrid& grid, const std::vector<int>& chain) {
    const auto& segments = grid.Segments();
    ASSERT_EQ(segments.size(), chain.size() - 1);
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
      EXPECT_EQ(segments[k].from, chain[k]) << "segment " << k;
      EXPECT_EQ(segments[k].to, chain[k + 1]) << "segment " << k;
      EXPECT_TRUE(segments[k].visible) << "segment " << k;
    }
  }

  // The shown points whose dot is not at least `pixels` across at the default window or does
  // not stand centred on the point the segments join, one "letter W x H px at (x, y)" each.
  template <class Screen>
  static std::vector<std::string> DotsHardToSee(const Screen& s, int pixels = 10) {
    std::vector<std::string> out;
    const auto& points = s.Board.Grid.Points();
    for (size_t i = 0; i < points.size(); ++i) {
      const ui::Shape& dot = s.shCham[static_cast<int>(i)];
      if (!dot.Visible()) continue;
      const int cx = dot.Left() + dot.Width() / 2, cy = dot.Top() + dot.Height() / 2;
      if (dot.Width() < pixels * ui::kTwipsPerPixel || dot.Height() < pixels * ui::kTwipsPerPixel ||
          std::abs(cx - points[i].x) > ui::kTwipsPerPixel || std::abs(cy - points[i].y) > ui::kTwipsPerPixel)
        out.push_back(std::string(1, points[i].letter) + " " + std::to_string(dot.Width() / ui::kTwipsPerPixel) + " x " +
                      std::to_string(dot.Height() / ui::kTwipsPerPixel) + " px at (" + std::to_string(cx) + ", " +
                      std::to_string(cy) + ")");
    }
    return out;
  }

  // Lines of the board that show, the one following the mouse included.
  static int LinesShown(const ui::ControlArray<ui::Line>& lines) {
    int n = 0;
    for (const ui::Line& l : lines) n += l.Index() >= 1 && l.Visible();
    return n;
  }
};

}  // namespace ard::drawingtest
