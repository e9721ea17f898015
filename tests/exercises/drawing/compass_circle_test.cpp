// The compass screen: the pen point on the circle, the four points of the arc, the verdict and
// its messages, the ruler's pull-back, and the screen played as a pupil drawing circles right
// and wrong, with the hint's blink and the teacher's radius.
#include <gtest/gtest.h>

#include <cmath>

#include "exercises/drawing/CompassCircle.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "tests/exercises/drawing/drawing_support.h"

namespace ard {
namespace {

using namespace drawing;
using namespace drawingtest;

TEST(CompassCircle, ThePenPointKeepsToTheCircleWithinTheBand) {
  for (int r : {840, 1260, 2520})
    for (int deg = 0; deg < 360; deg += 7)
      for (double out : {-300.0, 0.0, 400.0}) {
        const double t = deg * M_PI / 180, x = kCentreX + (r + out) * std::cos(t), y = kCentreY - (r + out) * std::sin(t);
        const std::optional<CirclePoint> pen = ArcPoint(x, y, kCentreX, kCentreY, r);
        ASSERT_TRUE(pen) << r << " " << deg << " " << out;
        EXPECT_NEAR(std::hypot(pen->x - kCentreX, pen->y - kCentreY), r, 1) << r << " " << deg << " " << out;
        EXPECT_EQ(pen->y < kCentreY, y < kCentreY) << "on the mouse's side of the centre";
      }
  // Beyond the band sideways there is no pen point; on the centre of a small circle neither.
  EXPECT_FALSE(ArcPoint(kCentreX + 840 + 701, kCentreY, kCentreX, kCentreY, 840));
  EXPECT_FALSE(ArcPoint(kCentreX - 840 - 701, kCentreY, kCentreX, kCentreY, 840));
  EXPECT_TRUE(ArcPoint(kCentreX + 840 + 699, kCentreY, kCentreX, kCentreY, 840));
  EXPECT_FALSE(ArcPoint(kCentreX, kCentreY, kCentreX, kCentreY, 600));
}

TEST(CompassCircle, RadiusMessagesAndTheShortTrail) {
  struct Radius {
    int length;
    double R;
    bool right;
  };
  const Radius radii[] = {{790, 1, true}, {890, 1, true}, {789, 1, false}, {891, 1, false},
                          {2050, 2.5, true}, {2150, 2.5, true}, {2049, 2.5, false}, {2490, 3, true}};
  for (const Radius& c : radii) EXPECT_EQ(RadiusRight(c.length, c.R), c.right) << c.length << " " << c.R;

  Cardinals none, westOnly, threeQuarters{true, true, true, false}, all{true, true, true, true};
  westOnly.west = true;
  struct Message {
    const Cardinals* reached;
    int length;
    const char* text;
  };
  const Message messages[] = {
      {&none, 500, "Bạn chưa vẽ được đường tròn"},
      {&westOnly, 500, "Bạn vẽ sai bán kính rồi"},
      {&none, 840, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
      {&threeQuarters, 840, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
  };
  for (const Message& m : messages) EXPECT_EQ(WrongCircleMessage(*m.reached, m.length, 1), m.text) << m.length;
  EXPECT_TRUE(CircleRight(all, 840, 1));
  EXPECT_FALSE(CircleRight(threeQuarters, 840, 1));
  EXPECT_FALSE(CircleRight(all, 900, 1));

  // The judge looks at a trail from its 30th dot on: 29 dots on the four points find nothing.
  const int r = 840;
  const CirclePoint west{kCentreX - r, kCentreDotTop}, east{kCentreX + r, kCentreDotTop};
  const CirclePoint north{kCentreDotLeft, kCentreDotTop - r}, south{kCentreDotLeft, kCentreDotTop + r};
  std::vector<CirclePoint> trail(25, west);
  trail.insert(trail.end(), {east, north, south, west});
  Cardinals found;
  ScanTrail(found, trail, kCentreX, r);
  EXPECT_FALSE(found.north || found.south || found.east);
  trail.push_back(east);
  trail.push_back(north);
  trail.push_back(south);
  ScanTrail(found, trail, kCentreX, r);
  EXPECT_FALSE(found.All()) << "no west from the 30th dot on";
  trail.push_back(west);
  ScanTrail(found, trail, kCentreX, r);
  EXPECT_TRUE(found.All());

  for (auto [R, text] : {std::pair{1.0, "1"}, {1.5, "1,5"}, {2.0, "2"}, {2.5, "2,5"}, {3.0, "3"}})
    EXPECT_EQ(RadiusText(R), text);
}

TEST(CompassRulerDrop, RulesAndEveryDropWithinReach) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{100, 300}, {100, 1000}},     {{9000, 300}, {7900, 1000}},   {{-7000, 300}, {-6300, 1000}},
      {{-100, 300}, {-100, 1000}},   {{100, 6000}, {100, 5500}},    {{9000, 3000}, {7900, 3000}},
      {{9000, 6000}, {7900, 5500}},  {{-7000, 3000}, {-6300, 3000}}, {{-6450, 6000}, {-6300, 5500}},
      {{-6450, 3000}, {-6450, 3000}},  // rule 8 needs a left beyond -6500
      {{8100, 300}, {8100, 300}},      // strict bounds: no rule
      {{0, 300}, {0, 300}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompassRulerDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
  constexpr int w = 7575, h = 600, bw = 9495, bh = 6045;
  for (int left = -20000; left <= 24000; left += 250)
    for (int top = -16000; top <= 18000; top += 250) {
      const ToolSpot at = KeepOnBoard(CompassRulerDrop({float(left), float(top)}), w, h, bw, bh);
      ASSERT_TRUE(at.left + w >= kToolGrip && at.left <= bw - kToolGrip && at.top + h >= kToolGrip &&
                  at.top <= bh - kToolGrip)
          << left << ", " << top;
    }
}

class CompassScreenTest : public DrawingScreenTest {
 protected:
  void SetUp() override {
    StartScreens(11, &RegisterDrawingToolScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  void Ask(frmDrawCircle& s, double R) {
    GiveByDataButton(s, [=] { gProblem.RealValue2 = R; });
    ASSERT_EQ(openedMode, 30);
    ASSERT_EQ(s.ProblemRadius, R);
  }
  // Press on O, move to (x, y) and click there.
  void DrawRadius(frmDrawCircle& s, float x, float y) {
    driver.MouseDown(s.ImgTron2[0]);
    driver.MouseUp(s.ImgTron2[0]);
    driver.MouseMove(s.Pic, 0, 0, x, y);
    driver.MouseDown(s.Pic, ui::kLeftButton, 0, x, y);
    driver.MouseUp(s.Pic, ui::kLeftButton, 0, x, y);
  }
  // Picks the compass up at A and goes round from `from` to `to` degrees (counter-clockwise
  // from east), then clicks the board to put it down. The moves go to the board as the pointer
  // passes over it (the letter A, which follows the pen, may lie under the pointer).
  void Trace(frmDrawCircle& s, int from, int to, int step = 3) {
    driver.MouseDown(s.ImgTron2[1]);
    driver.MouseUp(s.ImgTron2[1]);
    ASSERT_TRUE(s.PenDown);
    const double r = s.RadiusLength;
    float x = 0, y = 0;
    for (int deg = from; deg <= to; deg += step) {
      const double t = deg * M_PI / 180;
      x = float(kCentreX + r * std::cos(t));
      y = float(kCentreY - r * std::sin(t));
      s.Pic.MouseMove(0, 0, 0, x, y);
    }
    s.Pic.MouseDown(0, ui::kLeftButton, 0, x, y);
    s.Pic.MouseUp(0, ui::kLeftButton, 0, x, y);
    EXPECT_FALSE(s.PenDown);
  }
};

TEST_F(CompassScreenTest, CirclesDrawnFromTheActivityScoreAndContinue) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmDrawCircle>("G5235", [&](frmDrawCircle& s) {
    for (int problem = 0; problem < 3; ++problem) {
      const double R = s.ProblemRadius;
      EXPECT_EQ(s.LblYc.Caption(), "Hãy vẽ một đường tròn đi qua tâm O, có bán kính bằng " + RadiusText(R) + "cm.");
      EXPECT_TRUE(s.ImgRulers.Visible());
      const int checks = gScore.CheckCount;
      Press(s, kCheck);  // nothing drawn: nothing happens
      EXPECT_EQ(gScore.CheckCount, checks);
      DrawRadius(s, float(kCentreX + 840 * R), float(kCentreY + 40));
      ASSERT_TRUE(s.RadiusDone);
      EXPECT_EQ(s.RadiusLength, int(std::lround(840 * R)));
      EXPECT_EQ(s.Line2[1].Y1(), 3215) << "the radius is made level";
      EXPECT_EQ(s.Line2[1].Y2(), 3215);
      Trace(s, 0, 360);
      EXPECT_TRUE(s.Reached.All());
      EXPECT_GT(s.TraceDots(), 100);
      if (problem == 0) Png(s, "circle_drawn");
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      Press(s, kContinue);
      EXPECT_EQ(s.TraceDots(), 0);
      EXPECT_FALSE(s.Line2.Exists(1));
    }
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(CompassScreenTest, WrongCirclesTheirMessagesAndTheRefusedRadius) {
  gActivity.ExerciseMode = 3;
  gSettings.ShowSolutionFlag = true;
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 2.5);
    // A radius without an arc, too short.
    DrawRadius(s, float(kCentreX + 1500), float(kCentreY));
    ASSERT_TRUE(s.RadiusDone);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblThongBao.Visible());
    EXPECT_EQ(s.lblThongBao.Caption(), "Bạn chưa vẽ được đường tròn");
    Png(s, "circle_wrong");

    Press(s, kReset);
    EXPECT_FALSE(s.lblThongBao.Visible());
    EXPECT_FALSE(s.Line2.Exists(1));
    // An end 71 twips off O's level is refused; 70 is taken and made level.
    DrawRadius(s, float(kCentreX + 2100), float(kCentreY + 71));
    EXPECT_FALSE(s.Line2.Exists(1));
    EXPECT_FALSE(s.RadiusStarted);
    DrawRadius(s, float(kCentreX + 2100), float(kCentreY - 70));
    ASSERT_TRUE(s.RadiusDone);
    EXPECT_EQ(s.shCham2[1].Top(), 3180);
    // Half a turn, east through north to west: the circle is not whole.
    Trace(s, 0, 180);
    EXPECT_TRUE(s.Reached.east && s.Reached.north && s.Reached.west);
    EXPECT_FALSE(s.Reached.south);
    Press(s, kCheck);
    EXPECT_EQ(s.lblThongBao.Caption(), "Bạn chưa vẽ được đường tròn hoàn chỉnh");
    // Picked up again at A, the pen goes on and closes the circle; the check, not the first,
    // is right and earns nothing.
    const int score = gScore.Score;
    Press(s, kReset);
    DrawRadius(s, float(kCentreX - 2100), float(kCentreY));
    Trace(s, 180, 300);
    Trace(s, 300, 540);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score);

    // A wrong radius whose arc reached the west point.
    Press(s, kReset);
    DrawRadius(s, float(kCentreX - 1800), float(kCentreY));
    Trace(s, 180, 200);
    Press(s, kCheck);
    EXPECT_EQ(s.lblThongBao.Caption(), "Bạn vẽ sai bán kính rồi");
  });
}

TEST_F(CompassScreenTest, TheHintBlinksAndEveryProblemGetsAWholeBlink) {
  gActivity.ExerciseMode = 3;
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 3);
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 9);
    // Green at 0.5 s, blue at 1 s, green, blue, gone at 2.5 s; a model of 830 twips per cm.
    const uint32_t colours[] = {0x00C000, 0xFF0000, 0x00C000, 0xFF0000};
    for (uint32_t colour : colours) {
      driver.AdvanceClock(500);
      ASSERT_TRUE(s.ShCircle.Visible());
      EXPECT_EQ(s.ShCircle.BorderColor(), colour);
    }
    EXPECT_EQ(s.ShCircle.Width(), 1660 * 3);
    Png(s, "circle_hint");
    driver.AdvanceClock(500);
    EXPECT_FALSE(s.ShCircle.Visible());
    EXPECT_FALSE(s.Timer1.Enabled());

    // A blink cut short by Continue does not shorten the next problem's blink.
    Press(s, kHint);
    driver.AdvanceClock(1000);
    Press(s, kContinue);
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_EQ(s.BlinkCount, 0);
    Press(s, kHint);
    driver.AdvanceClock(2000);
    EXPECT_TRUE(s.ShCircle.Visible());
    driver.AdvanceClock(500);
    EXPECT_FALSE(s.ShCircle.Visible());
  });
}

TEST_F(CompassScreenTest, LeavingTheBoardOrPressingAButtonEndsWhatTheMouseWasDoing) {
  gActivity.ExerciseMode = 3;
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 1);
    // A rubber band that leaves the board is dropped.
    driver.MouseDown(s.ImgTron2[0]);
    driver.MouseUp(s.ImgTron2[0]);
    driver.MouseMove(s.Pic, 0, 0, 6000, 3300);
    ASSERT_TRUE(s.Line2[1].Visible());
    driver.MouseMove(static_cast<ui::Control&>(s), 0, 0, 200.0f, 4000.0f);  // the screen beside the board
    EXPECT_FALSE(s.Line2.Exists(1));
    EXPECT_FALSE(s.RadiusStarted);
    // ... and one that is left for a button.
    driver.MouseDown(s.ImgTron2[0]);
    driver.MouseUp(s.ImgTron2[0]);
    driver.MouseMove(s.Pic, 0, 0, 6000, 3300);
    Press(s, kCheck);
    EXPECT_FALSE(s.Line2.Exists(1));
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing drawn, nothing checked";

    // A compass that is up is put down at A, beside the board and before a button alike; the
    // ruler, hidden while it is up, comes back through its option.
    DrawRadius(s, float(kCentreX + 840), float(kCentreY));
    ASSERT_TRUE(s.RadiusDone);
    driver.MouseDown(s.ImgTron2[1]);
    driver.MouseUp(s.ImgTron2[1]);
    ASSERT_TRUE(s.PenDown);
    EXPECT_FALSE(s.ImgRulers.Visible());
    driver.Click(s.OptEna_Ruler[0]);
    EXPECT_FALSE(s.ImgRulers.Visible()) << "not while the compass is up";
    s.Pic.MouseMove(0, 0, 0, float(kCentreX), float(kCentreY - 840));
    driver.MouseMove(static_cast<ui::Control&>(s), 0, 0, 200.0f, 4000.0f);
    EXPECT_FALSE(s.PenDown);
    EXPECT_TRUE(s.ImgTron2[1].Visible());
    EXPECT_EQ(s.ImgTron2[1].Top(), s.shCham2[1].Top() - 20);
    driver.Click(s.OptEna_Ruler[1]);
    driver.Click(s.OptEna_Ruler[0]);
    EXPECT_TRUE(s.ImgRulers.Visible());
    driver.MouseDown(s.ImgTron2[1]);
    driver.MouseUp(s.ImgTron2[1]);
    Press(s, kHint);
    EXPECT_FALSE(s.PenDown);
    // Sideways beyond the band the compass goes down as well.
    driver.MouseDown(s.ImgTron2[1]);
    driver.MouseUp(s.ImgTron2[1]);
    s.Pic.MouseMove(0, 0, 0, float(kCentreX + 840 + 800), float(kCentreY));
    EXPECT_FALSE(s.PenDown);

    // The ruler, shown again, dropped far off comes back onto the board.
    driver.Click(s.OptEna_Ruler[0]);
    ASSERT_TRUE(s.ImgRulers.Visible());
    driver.MouseDown(s.ImgRulers, ui::kLeftButton, 0, 300, 300);
    driver.MouseMove(s.ImgRulers, ui::kLeftButton, 0, 300 + 20000, 300 + 9000);
    driver.MouseUp(s.ImgRulers, ui::kLeftButton, 0, 300, 300);
    EXPECT_LE(s.ImgRulers.Left(), 9495 - kToolGrip);
    EXPECT_LE(s.ImgRulers.Top(), 6045 - kToolGrip);
  });
}

}  // namespace
}  // namespace ard
