// The compass screen: the pen point on the circle, the four points of the arc, the trail going
// round the centre, the verdict and its messages, the ruler's pull-back, and the screen played
// as a pupil drawing circles right and wrong through the pointer's routing, whole or with gaps,
// as the picture shows them at every scale, with the hint's blink and the teacher's radius.
#include <gtest/gtest.h>

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/Png.h"
#include "platform/render/View.h"

#include "platform/ui/Fonts.h"

#include "exercises/drawing/CompassCircle.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "tests/exercises/drawing/drawing_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace drawing;
using namespace drawingtest;

// The hand from the south point of a circle of radius d straight up through O to its north
// point: the pen stays at the south point until the hand passes O, then stands at the north point.
std::vector<CirclePoint> UpThroughO(double d) {
  std::vector<CirclePoint> path;
  for (double y = kCentreY + d; y > kCentreY - d; y -= 210) path.push_back({kCentreX, y});
  path.push_back({kCentreX, kCentreY - d});
  return path;
}

std::vector<CirclePoint> Joined(std::initializer_list<std::vector<CirclePoint>> parts) {
  std::vector<CirclePoint> path;
  for (const auto& part : parts) path.insert(path.end(), part.begin(), part.end());
  return path;
}

// Across the circle of radius r from its west point to its east point, the mouse swinging
// above and below it: the pen touches the west, north, south and east bands and never goes round.
std::vector<CirclePoint> ZigZag(int r) {
  std::vector<CirclePoint> path;
  for (int k = 0; k <= 20; ++k) {
    double x = kCentreX - r + 2.0 * r * k / 20;
    if (k == 9 || k == 10) x = kCentreDotLeft + 20 * (k - 9);  // above, then below O
    const double y = k == 0 || k == 20 ? kCentreY : k % 2 ? kCentreY - 1.3 * r : kCentreY + 1.3 * r;
    path.push_back({x, y});
  }
  return path;
}

// The trail the screen leaves for a mouse path: the pen point of every move, at whole twips.
std::vector<CirclePoint> TrailOf(const std::vector<CirclePoint>& mouse, int r) {
  std::vector<CirclePoint> trail;
  for (const CirclePoint& m : mouse)
    if (const auto pen = ArcPoint(m.x, m.y, kCentreX, kCentreY, r)) trail.push_back({std::round(pen->x), std::round(pen->y)});
  return trail;
}

// The mouse at each of these angles (counter-clockwise from east) on the circle of radius d.
std::vector<CirclePoint> AtAngles(double d, std::initializer_list<int> degrees) {
  std::vector<CirclePoint> path;
  for (int deg : degrees) path.push_back({kCentreX + d * std::cos(deg * M_PI / 180), kCentreY - d * std::sin(deg * M_PI / 180)});
  return path;
}

// The hand swept across the board through the band of the circle of radius r, just below O to
// the east and back just above it to the west, two pixels a move.
std::vector<CirclePoint> TwoStrokesByO(double r) {
  std::vector<CirclePoint> path;
  for (double x = kCentreX - r - 675; x <= kCentreX + r + 675; x += 30) path.push_back({x, kCentreY + 30});
  for (double x = kCentreX + r + 675; x >= kCentreX - r - 675; x -= 30) path.push_back({x, kCentreY - 30});
  return path;
}

// Once round O, the hand drawing in from `out` twips off the circle to `in` twips off it.
std::vector<CirclePoint> Spiral(double r, double out, double in) {
  std::vector<CirclePoint> path;
  for (int deg = 0; deg <= 360; deg += 3) {
    const double t = deg * M_PI / 180, d = r + out + (in - out) * deg / 360.0;
    path.push_back({kCentreX + d * std::cos(t), kCentreY - d * std::sin(t)});
  }
  return path;
}

// The hand at the pixels of a window that shows the screen at `scale` (0: at the twips given):
// the mouse reports whole pixels of the work area.
std::vector<CirclePoint> OnPixels(const std::vector<CirclePoint>& path, const frmDrawCircle& s, double scale) {
  if (scale == 0) return path;
  const double pixel = 15 / scale, left = s.Pic.ClientScreenLeft(), top = s.Pic.ClientScreenTop();
  std::vector<CirclePoint> snapped;
  for (const CirclePoint& p : path)
    snapped.push_back({std::round((p.x + left) / pixel) * pixel - left, std::round((p.y + top) / pixel) * pixel - top});
  return snapped;
}

// What the trail shows, worked out from where its dots stand: each dot's angle round O, a step
// from one dot to the next drawn as a line when it turns 15 degrees or less, and the whole
// degrees of the circle whose middle such a line passes.
int DegreesDrawn(const std::vector<CirclePoint>& dots) {
  const auto angle = [](const CirclePoint& p) { return std::atan2(kCentreY - p.y, p.x - kCentreX) * 180 / M_PI; };
  const auto upTo360 = [](double a) { return std::fmod(std::fmod(a, 360) + 360, 360); };
  std::array<bool, 360> drawn{};
  for (size_t i = 1; i < dots.size(); ++i) {
    const double from = angle(dots[i - 1]);
    double turn = upTo360(angle(dots[i]) - from);
    if (turn > 180) turn -= 360;
    if (std::abs(turn) > 15) continue;
    for (int deg = 0; deg < 360; ++deg) {
      const double past = upTo360((deg + 0.5 - from) * (turn < 0 ? -1 : 1));
      if (past <= std::abs(turn)) drawn[size_t(deg)] = true;
    }
  }
  return int(std::count(drawn.begin(), drawn.end(), true));
}

// The trail's course in the picture of the form at `scale`, every degree round O through the
// middles of the dots: the degrees where the board shows through (no pixel within one of it
// darker than the light board and its grid).
int DegreesShowingTheBoard(const frmDrawCircle& s, int r, double scale, int from, int to) {
  SDL_Surface* shot = render::RenderForm(s, scale);
  if (!shot) return -1;
  render::View v = render::ScaledView(s.Width(), s.Height(), scale);
  v.originX = -render::RoundPx(s.Left() * v.PerTwip());
  v.originY = -render::RoundPx(s.Top() * v.PerTwip());
  const double half = s.Shpoint[0].Width() / 2.0;
  const double mx = s.Pic.ClientScreenLeft() + kCentreX + half, my = s.Pic.ClientScreenTop() + kCentreY + half;
  int board = 0;
  for (int deg = from; deg <= to; ++deg) {
    const int px = int(std::lround(v.X(mx + r * std::cos(deg * M_PI / 180))));
    const int py = int(std::lround(v.Y(my - r * std::sin(deg * M_PI / 180))));
    bool drawn = false;
    for (int y = py - 1; y <= py + 1; ++y)
      for (int x = px - 1; x <= px + 1; ++x) {
        if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
        const uint32_t c = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
        drawn = drawn || std::min({(c >> 16) & 255u, (c >> 8) & 255u, c & 255u}) < 150;
      }
    board += drawn ? 0 : 1;
  }
  SDL_FreeSurface(shot);
  return board;
}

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

  Cardinals none, westOnly, threeQuarters{true, true, true, false};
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

// Traces made from geometry: a circle is one whose trail goes round O (300 degrees or more)
// with a radius of R centimetres; an arc short of that, a zig-zag through the four bands, a
// trail that goes back on itself or a circle of another radius is not.
TEST(CompassCircle, RightOnlyWhenTheTrailGoesRound) {
  struct Case {
    const char* what;
    std::vector<CirclePoint> mouse;
    int radius;
    double R;
    bool right;
  };
  auto backAndForth = ArcPath(1680, 0, 200);
  for (auto part : {ArcPath(1680, 200, 0), ArcPath(1680, 0, 200)}) backAndForth.insert(backAndForth.end(), part.begin(), part.end());
  const Case cases[] = {
      {"a whole turn", ArcPath(840, 0, 360), 840, 1, true},
      {"a whole turn clockwise from the west", ArcPath(2100, 180, -180), 2100, 2.5, true},
      {"a whole turn by a shaking hand", ArcPath(2520, 0, 360, 4, 300), 2520, 3, true},
      {"310 degrees", ArcPath(1260, 0, 310), 1260, 1.5, true},
      {"a slow hand, a point every twelve degrees", ArcPath(1680, 0, 360, 12), 1680, 2, true},
      {"a point every fourteen degrees", ArcPath(2520, 0, 360, 14), 2520, 3, true},
      {"a point every sixteen degrees: dots with gaps", ArcPath(2520, 0, 360, 16), 2520, 3, false},
      {"three quarters of a turn", ArcPath(1680, 0, 270), 1680, 2, false},
      {"290 degrees", ArcPath(1260, 0, 290), 1260, 1.5, false},
      {"back and forth over 200 degrees", backAndForth, 1680, 2, false},
      {"a zig-zag through the four bands", ZigZag(840), 840, 1, false},
      {"a zig-zag through the four bands, larger", ZigZag(2520), 2520, 3, false},
      {"a whole turn of 1.5 cm for 2 cm", ArcPath(1260, 0, 360), 1260, 2, false},
      {"a whole turn of 1 cm for 3 cm", ArcPath(840, 0, 360), 840, 3, false},
  };
  for (const Case& c : cases) {
    const std::vector<CirclePoint> trail = TrailOf(c.mouse, c.radius);
    ASSERT_EQ(trail.size(), c.mouse.size()) << c.what << ": every move leaves a pen point";
    EXPECT_EQ(CircleRight(trail, c.radius, c.R), c.right) << c.what;
  }
  // The zig-zag does reach the four bands the arc is told by.
  for (int r : {840, 2520}) {
    Cardinals reached;
    for (const CirclePoint& m : ZigZag(r)) NoteArcPoint(reached, *ArcPoint(m.x, m.y, kCentreX, kCentreY, r), m.x, kCentreX, r);
    EXPECT_TRUE(reached.All()) << r;
  }
  // A trail that leaves the circle does not go round on it.
  std::vector<CirclePoint> off = TrailOf(ArcPath(840, 0, 360), 840);
  off[40] = {kCentreX + 1000 * std::cos(120 * M_PI / 180), kCentreY - 1000 * std::sin(120 * M_PI / 180)};
  EXPECT_FALSE(GoesRound(off, kCentreX, kCentreY, 840));
  off[40] = {kCentreX + 880 * std::cos(120 * M_PI / 180), kCentreY - 880 * std::sin(120 * M_PI / 180)};
  EXPECT_TRUE(GoesRound(off, kCentreX, kCentreY, 840)) << "40 twips out is on the circle";
}

TEST(CompassRulerDrop, RulesAndEveryDropWithinReach) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{100, 300}, {100, 1000}},     {{9000, 300}, {7900, 1000}},   {{-7000, 300}, {-6300, 1000}},
      {{-100, 300}, {-100, 1000}},   {{100, 6000}, {100, 5500}},    {{9000, 3000}, {7900, 3000}},
      {{9000, 6000}, {7900, 5500}},  {{-7000, 3000}, {-6300, 3000}}, {{-6450, 6000}, {-6300, 5500}},
      {{-6450, 3000}, {-6450, 3000}},  // left of -6500 only is pulled back in: -6450 stays
      {{8100, 300}, {8100, 300}},      // exactly on the bounds: stays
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
  void DrawRadius(frmDrawCircle& s, float x, float y) { DrawCompassRadius(driver, s, x, y); }
  // The compass taken round along `path` (TraceCompass), up from A and put down at the end.
  // Returns how many moves went over the letter A or the compass's pencil leg, which follow the
  // pen.
  int TracePath(frmDrawCircle& s, const std::vector<CirclePoint>& path, bool held = true) {
    const auto inside = [](const ui::Control& c, const CirclePoint& p) {
      return c.Visible() && p.x >= c.Left() && p.x < c.Left() + c.Width() && p.y >= c.Top() && p.y < c.Top() + c.Height();
    };
    int over = 0;
    EXPECT_TRUE(TraceCompass(driver, s, path, held, [&](const CirclePoint& p) {
      over += inside(s.LblPoint2[1], p) || inside(s.CompassLeg[1], p);
    })) << "the compass is up from A";
    EXPECT_FALSE(s.PenDown);
    return over;
  }
  // Goes round from `from` to `to` degrees (counter-clockwise from east) on the drawn circle.
  void Trace(frmDrawCircle& s, int from, int to, int step = 3, bool held = true) {
    TracePath(s, ArcPath(s.RadiusLength, from, to, step), held);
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

// Hand paths traced on the screen, held down from A and clicked at A, and the verdict each
// deserves by what it leaves drawn: a circle is a trail round O that covers it, so a trail that
// goes over one half of it twice or three times (the pen jumping across O between the passes)
// is no circle however far it turned. Angles are counter-clockwise from east; the radius is
// drawn right unless the case says otherwise.
TEST_F(CompassScreenTest, OnlyATrailThatCoversTheCircleIsACircle) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  struct Case {
    const char* what;
    double R;
    std::vector<CirclePoint> hand;
    bool right;
    double radius = 0;  // 0: 840 twips a centimetre
  };
  const auto r = [](double R) { return 840 * R; };
  const auto eastHalf = [&](double R) { return ArcPath(r(R), 90, -90); };  // north, east, south
  const auto westHalf = [&](double R) { return ArcPath(r(R), 90, 270); };  // north, west, south
  const auto twice = [](const std::vector<CirclePoint>& half, double d) { return Joined({half, UpThroughO(d), half}); };
  const auto thrice = [](const std::vector<CirclePoint>& half, double d) {
    return Joined({half, UpThroughO(d), half, UpThroughO(d), half});
  };
  const Case cases[] = {
      {"a whole turn counter-clockwise", 1, ArcPath(r(1), 0, 360), true},
      {"a whole turn clockwise from the west", 2.5, ArcPath(r(2.5), 180, -180), true},
      {"a whole turn clockwise from the north", 3, ArcPath(r(3), 90, -270), true},
      {"310 degrees", 1.5, ArcPath(r(1.5), 0, 310), true},
      {"the hand 300 twips outside the largest circle", 3, ArcPath(r(3) + 300, 0, 360), true},
      {"the hand 300 twips inside the circle", 2, ArcPath(r(2) - 300, 0, 360), true},
      {"three quarters of a turn", 2, ArcPath(r(2), 0, 270), false},
      {"290 degrees", 1.5, ArcPath(r(1.5), 0, 290), false},
      {"half a turn forth and back", 2, Joined({ArcPath(r(2), 0, 180), ArcPath(r(2), 180, 0)}), false},
      {"the east half twice", 1, twice(eastHalf(1), r(1)), false},
      {"the east half twice", 2, twice(eastHalf(2), r(2)), false},
      {"the east half twice", 3, twice(eastHalf(3), r(3)), false},
      {"the west half twice", 1, twice(westHalf(1), r(1)), false},
      {"the west half twice", 2, twice(westHalf(2), r(2)), false},
      {"the west half twice", 3, twice(westHalf(3), r(3)), false},
      {"the east half three times", 2, thrice(eastHalf(2), r(2)), false},
      {"the west half three times", 3, thrice(westHalf(3), r(3)), false},
      {"a whole turn with 1.25 times the radius", 2, ArcPath(1.25 * r(2), 0, 360), false, 1.25 * r(2)},
  };
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    for (const Case& c : cases)
      for (bool held : {true, false}) {
        SCOPED_TRACE(::testing::Message() << c.what << ", R " << c.R << (held ? ", held down" : ", clicked"));
        Ask(s, c.R);
        DrawRadius(s, float(kCentreX + (c.radius ? c.radius : r(c.R))), float(kCentreY));
        ASSERT_TRUE(s.RadiusDone);
        TracePath(s, c.hand, held);
        EXPECT_EQ(s.TraceDots(), int(c.hand.size())) << "every move of the hand draws";
        Press(s, kCheck);
        EXPECT_EQ(gScore.LastCheckRight, c.right);
        Press(s, kReset);
      }
  });
}

// Traces of the hand round O at the five radii, the hand on the twips given and on the pixels of
// a window at 100 % and at 118.75 %: only what the trail draws is judged. The dots with gaps
// between them, however far round they go, are no circle; a circle traced whole is one, fast or
// slow, either way round, after going back, or by a hand drawing in across the band. The truth
// of each is worked out from where its dots stand (DegreesDrawn).
TEST_F(CompassScreenTest, OnlyTheTrailDrawnWholeCounts) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  struct Case {
    const char* what;
    std::function<std::vector<CirclePoint>(double r)> hand;
    bool circle;
  };
  const Case cases[] = {
      {"five dots a quarter turn apart, N E S W N", [](double r) { return AtAngles(r, {90, 0, -90, -180, -270}); }, false},
      {"thirteen dots 30 degrees apart", [](double r) { return ArcPath(r, 0, 360, 30); }, false},
      {"six dots 72 degrees apart", [](double r) { return ArcPath(r, 0, 360, 72); }, false},
      {"the east half traced, the west half in two jumps of 90",
       [](double r) { return Joined({ArcPath(r, 90, -90), AtAngles(r, {-180, -270})}); }, false},
      {"the east half traced, the west half in three jumps of 60",
       [](double r) { return Joined({ArcPath(r, 90, -90), AtAngles(r, {-150, -210, -270})}); }, false},
      {"two strokes across the board just below and just above O", TwoStrokesByO, false},
      {"the east half traced, the west half in dots 20 degrees apart",
       [](double r) { return Joined({ArcPath(r, 90, -90), ArcPath(r, -90, -270, 20)}); }, false},
      {"a whole circle in 3-degree steps", [](double r) { return ArcPath(r, 0, 360); }, true},
      {"a whole circle in 3-degree steps clockwise", [](double r) { return ArcPath(r, 0, -360); }, true},
      {"a whole circle in 12-degree steps", [](double r) { return ArcPath(r, 0, 360, 12); }, true},
      {"a whole circle in 12-degree steps clockwise", [](double r) { return ArcPath(r, 180, -180, 12); }, true},
      {"back a quarter, then forwards round", [](double r) { return Joined({ArcPath(r, 0, -90), ArcPath(r, -90, 300)}); }, true},
      {"a spiral from 400 twips outside to 400 inside", [](double r) { return Spiral(r, 400, -400); }, true},
      {"a whole circle, then the pen across O and back", [](double r) { return Joined({ArcPath(r, 0, 360), AtAngles(r, {180, 0})}); },
       true},
  };
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    for (const Case& c : cases)
      for (double R : {1.0, 1.5, 2.0, 2.5, 3.0})
        for (double pixels : {0.0, 1.0, 1.1875}) {
          SCOPED_TRACE(::testing::Message() << c.what << ", R " << R << ", the hand "
                                            << (pixels ? "on the pixels at " + std::to_string(pixels * 100) + " %" : "on the twips given"));
          Ask(s, R);
          DrawRadius(s, float(kCentreX + 840 * R), float(kCentreY));
          ASSERT_TRUE(s.RadiusDone);
          const std::vector<CirclePoint> hand = OnPixels(c.hand(s.RadiusLength), s, pixels);
          TracePath(s, hand);
          ASSERT_EQ(s.TraceDots(), int(hand.size())) << "every move of the hand leaves a dot";
          const int drawn = DegreesDrawn(s.Trail());
          EXPECT_EQ(drawn >= 300, c.circle) << drawn << " degrees drawn";
          const int score = gScore.Score;
          Press(s, kCheck);
          EXPECT_EQ(gScore.LastCheckRight, c.circle);
          EXPECT_EQ(gScore.Score, score + (c.circle ? gScore.PointsPerRight : 0));
          EXPECT_EQ(s.lblThongBao.Visible(), !c.circle);
          if (!c.circle) {
            EXPECT_EQ(s.lblThongBao.Caption(), "Bạn chưa vẽ được đường tròn hoàn chỉnh");
          }
          Press(s, kReset);
        }
  });
}

// A circle traced whole shows whole at every size of the window, the largest traced fast as
// well, while dots 30 degrees apart show the board between them.
TEST_F(CompassScreenTest, AWholeCircleShowsWholeAtEveryScale) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  struct Case {
    const char* name;
    double R;
    int step;
    bool whole;
  };
  const Case cases[] = {{"circle_small_slow", 1, 3, true},  {"circle_small_fast", 1, 12, true},
                        {"circle_large_slow", 3, 3, true},  {"circle_large_fast", 3, 12, true},
                        {"circle_dots_30_degrees", 2, 30, false}};
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Ask(s, c.R);
      DrawRadius(s, float(kCentreX + 840 * c.R), float(kCentreY));
      ASSERT_TRUE(s.RadiusDone);
      // Round from the north to past the north again; the compass, down at the end, stands on
      // the radius there.
      Trace(s, 90, 90 + 360 + c.step, c.step);
      for (double scale : {1.0, 1.1875, 1.25, 1.8}) {
        SCOPED_TRACE(::testing::Message() << "at " << scale * 100 << " %");
        const int board = DegreesShowingTheBoard(s, s.RadiusLength, scale, 100, 440);
        if (c.whole) {
          EXPECT_EQ(board, 0) << "degrees of the trail where the board shows through";
        } else {
          EXPECT_GT(board, 100);
        }
      }
      Png(s, c.name);
      Png(s, std::string(c.name) + "_118", 1.1875);
      Press(s, kReset);
    }
  });
}

// Round O by hand through the pointer's routing, held down from A or clicked at A and moved:
// the moves over the letter A and the compass that follow the pen draw as well, every move
// leaves its dot, and the circle is right.
TEST_F(CompassScreenTest, EveryMoveRoundOTracesOverTheCompassAndItsLetter) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    int overCompass = 0;
    for (double R : {1.0, 2.0, 3.0})
      for (bool held : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "R " << R << (held ? ", held down" : ", clicked"));
        Ask(s, R);
        DrawRadius(s, float(kCentreX + 840 * R), float(kCentreY + 30));
        ASSERT_TRUE(s.RadiusDone);
        const std::vector<CirclePoint> path = ArcPath(s.RadiusLength, 0, 360, 3, 180);
        overCompass += TracePath(s, path, held);
        EXPECT_EQ(s.TraceDots(), int(path.size())) << "every move leaves its dot";
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        if (R == 2.0 && held) Png(s, "circle_traced_by_hand");
        Press(s, kReset);
      }
    EXPECT_GT(overCompass, 0) << "the path went over what follows the pen";
  });
}

// A wrong check's message takes the lines it needs within the board, and lets the pen go on
// round beneath it.
TEST_F(CompassScreenTest, TheMessageHasRoomForItsLinesAndNoCircleGoesThroughThem) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 3);
    DrawRadius(s, float(kCentreX + 2520), float(kCentreY));
    Trace(s, 0, 200);
    Press(s, kCheck);
    ASSERT_TRUE(s.lblThongBao.Visible());
    ASSERT_EQ(s.lblThongBao.Caption(), "Bạn chưa vẽ được đường tròn hoàn chỉnh");
    const ui::Label& message = s.lblThongBao;
    const auto lines = ui::WrapText(message.Font(), message.Caption(), message.Width());
    EXPECT_GE(message.Height(), int(lines.size()) * ui::TextHeightTwips(message.Font()));
    EXPECT_LE(message.Top() + message.Height(), s.Pic.ScaleHeight()) << "within the board";
    EXPECT_LE(message.Left() + message.Width(), s.Pic.ScaleWidth());
    // The nearest the message comes to O is beyond the largest circle the screen takes: 50
    // twips over 3 cm, its trail 50 twips further out, its line and a blank of 2 pixels.
    const double nearX = std::clamp(kCentreX, double(message.Left()), double(message.Left() + message.Width()));
    const double nearY = std::clamp(kCentreY, double(message.Top()), double(message.Top() + message.Height()));
    EXPECT_GT(std::hypot(nearX - kCentreX, nearY - kCentreY), 2520 + 50 + 50 + 45 + 30);
    Png(s, "circle_message");
    // Picked up again, the pen goes on round; no dot of the whole trail stands on the message.
    const std::vector<CirclePoint> path = ArcPath(s.RadiusLength, 200, 380);
    const int before = s.TraceDots();
    TracePath(s, path);
    EXPECT_EQ(s.TraceDots() - before, int(path.size()));
    EXPECT_TRUE(s.JudgeCircle());
    for (const CirclePoint& p : s.Trail())
      EXPECT_FALSE(p.x + 50 >= message.Left() && p.x <= message.Left() + message.Width() && p.y + 50 >= message.Top() &&
                   p.y <= message.Top() + message.Height())
          << p.x << "," << p.y;
  });
}

// The mouse swinging across O from the west point to the east point reaches all four points
// the arc is told by, and is no circle.
TEST_F(CompassScreenTest, AZigZagThroughTheFourPointsIsNoCircle) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 2);
    DrawRadius(s, float(kCentreX + 1680), float(kCentreY));
    TracePath(s, ZigZag(s.RadiusLength));
    EXPECT_TRUE(s.Reached.All());
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.lblThongBao.Caption(), "Bạn chưa vẽ được đường tròn hoàn chỉnh");
  });
}

TEST_F(CompassScreenTest, WrongCirclesTheirMessagesAndTheRefusedRadius) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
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
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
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

// The compass is picked up where the pupil sees A, at the end of the radius made level, however
// far above or below O's level the end was clicked; and again at the end of the trail once it
// is put down.
TEST_F(CompassScreenTest, TheCompassIsPickedUpWhereItsPencilStands) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmDrawCircle>("frmDrawCircle", [&](frmDrawCircle& s) {
    Ask(s, 2);
    for (int off : {-70, -35, 0, 35, 70}) {
      SCOPED_TRACE(::testing::Message() << "the end clicked " << off << " twips off O's level");
      DrawRadius(s, float(kCentreX + 1680), float(kCentreY + off));
      ASSERT_TRUE(s.RadiusDone);
      const ui::Line& radius = s.Line2[1];
      ASSERT_EQ(radius.Y2(), 3215);
      // At the end of the radius and a pixel round it.
      for (auto [dx, dy] : {std::pair{0, 0}, {-15, 0}, {15, 0}, {0, -15}, {0, 15}}) {
        driver.ClickAt(float(s.Pic.ClientScreenLeft() + radius.X2() + dx), float(s.Pic.ClientScreenTop() + radius.Y2() + dy));
        EXPECT_TRUE(s.PenDown) << "pressed " << dx << ", " << dy << " from the end";
        driver.MouseUp(s.Pic);
        EXPECT_FALSE(s.PenDown);
      }
      // Traced a little way and put down, it is picked up on the last dot of the trail.
      TracePath(s, ArcPath(s.RadiusLength, 0, 30), false);
      const ui::Shape& last = s.Shpoint[s.Shpoint.UBound()];
      driver.ClickAt(float(last.ScreenLeft() + last.Width() / 2), float(last.ScreenTop() + last.Height() / 2));
      EXPECT_TRUE(s.PenDown);
      driver.MouseUp(s.Pic);
      Press(s, kReset);
    }
  });
}

TEST_F(CompassScreenTest, LeavingTheBoardOrPressingAButtonEndsWhatTheMouseWasDoing) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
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
    driver.MouseMove(s.Pic, 0, 0, float(kCentreX), float(kCentreY - 840));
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
    driver.MouseMove(s.Pic, 0, 0, float(kCentreX + 840 + 800), float(kCentreY));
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
