// The two counting screens: the pictures of points and segments showing what their counts say,
// the fixed dots lying on their own line and off every other, and both screens played from their
// action codes.
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/geometry/PointCounts.h"
#include "exercises/geometry/frmDemDiemDT.h"
#include "exercises/geometry/frmDiemTrenDuongDoan.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/exercises/geometry/figure_support.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

struct Pt {
  double x, y;
};

// Distance from p to the segment a-b (or to its whole line).
double Distance(Pt p, Pt a, Pt b, bool wholeLine) {
  // The ends a and b must differ, since equal ends make the division below 0 by 0. The picture
  // test asserts ia != ib before it calls this.
  const double dx = b.x - a.x, dy = b.y - a.y;
  // t places the foot of the perpendicular from p along a-b, 0 at a and 1 at b. For a (0,0), b
  // (10,0) and p (13,4) it is 1.3, so the distance to the whole line is 4.
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  // Holding t within 0 to 1 makes an end the nearest place when the foot falls beyond it: in the
  // same example t becomes 1 and the distance is hypot(3, 4) = 5.
  if (!wholeLine) t = std::fmin(1, std::fmax(0, t));
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

TEST(PointPictures, EachPictureShowsItsPointsAndSegments) {
  // Both patterns need the attributes in exactly this order and plain unsigned numbers. A picture
  // saved in another form matches nothing and then fails the count of its points.
  const std::regex point(R"re(class="point" cx="([\d.]+)" cy="([\d.]+)")re");
  const std::regex segment(R"re(class="segment" x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" y2="([\d.]+)")re");
  int pictures = 0;
  for (int n = 3; n <= 8; ++n) {
    for (int v = 1; v <= 6; ++v) {
      // The name is the point count followed by the variant, so 5 points in variant 3 is 53.svg.
      const std::string file = std::string(ARDELUNE_SOURCE_DIR) + "/data/Common/Khac/hinh1/" +
                               std::to_string(n) + std::to_string(v) + ".svg";
      std::ifstream in(file);
      // Not every count has six variants, so an absent file is passed over here and the total at
      // the end notices if one is gone.
      if (!in) continue;
      ++pictures;
      std::stringstream text;
      text << in.rdbuf();
      const std::string svg = text.str();
      std::vector<Pt> points;
      for (auto m = std::sregex_iterator(svg.begin(), svg.end(), point); m != std::sregex_iterator(); ++m)
        points.push_back({std::stod((*m)[1]), std::stod((*m)[2])});
      std::set<std::pair<int, int>> joined;
      for (auto m = std::sregex_iterator(svg.begin(), svg.end(), segment); m != std::sregex_iterator(); ++m) {
        const Pt a{std::stod((*m)[1]), std::stod((*m)[2])}, b{std::stod((*m)[3]), std::stod((*m)[4])};
        // Each end is matched to the point less than half a unit away. An index stays -1 when no
        // point is that near, and equal indexes mean that both ends fall on one point.
        int ia = -1, ib = -1;
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
          if (std::hypot(points[i].x - a.x, points[i].y - a.y) < 0.5) ia = i;
          if (std::hypot(points[i].x - b.x, points[i].y - b.y) < 0.5) ib = i;
        }
        ASSERT_TRUE(ia >= 0 && ib >= 0 && ia != ib) << file << ": a segment ends at no named point";
        // The smaller index goes first, so a segment drawn once as 1-3 and again as 3-1 is one
        // entry in the set.
        joined.insert({std::min(ia, ib), std::max(ia, ib)});
        // A segment passing through a third point would show more segments than it counts.
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
          if (i == ia || i == ib) continue;
          // The distance is to the segment, not to its whole line, so a point may stand in line
          // with a segment beyond its ends.
          EXPECT_GT(Distance(points[i], a, b, false), 12) << file << " point " << i;
        }
      }
      EXPECT_EQ(static_cast<int>(points.size()), n) << file;
      EXPECT_EQ(static_cast<int>(joined.size()), SegmentCount(n, v)) << file << ": segments drawn twice or miscounted";
    }
  }
  // This also fails when the folder is not found: the loop would then skip each file and check
  // nothing.
  EXPECT_EQ(pictures, 19) << "one picture for each point count and variant a problem can draw";
}

TEST(PointPictures, DrawnVariantsExistAndAvoidTheExcludedPictures) {
  // A fixed seed makes each run draw the same variants.
  SeedRandom(5);
  std::set<std::string> first, later;
  for (int round = 0; round < 3000; ++round) {
    // The count cycles through 3 to 8, so each gets 500 rounds, with one first and one later draw
    // in each.
    const int n = 3 + round % 6;
    for (bool isFirst : {true, false}) {
      const int v = DrawPictureVariant(n, isFirst);
      ASSERT_GT(SegmentCount(n, v), 0) << n << "/" << v;
      (isFirst ? first : later).insert(SegmentPictureFile(n, v));
    }
  }
  EXPECT_EQ(first.count("53.gif"), 0u);
  EXPECT_EQ(later.count("56.gif"), 0u);
  // Each count is 0 or 1, so a sum of 4 needs all four names. It shows that 56 and 53 are barred
  // from one kind of draw and not from both.
  EXPECT_EQ(first.count("56.gif") + later.count("53.gif") + later.count("44.gif") + later.count("73.gif"), 4u);
}

TEST(DotsOnLines, EveryDotLiesOnItsOwnLineAndSegmentOnly) {
  constexpr double kRadius = 37.5;  // a dot is a circle 75 twips across in a 75 x 135 box
  for (int l = 0; l < kLineCount; ++l) {
    const LineEnds& s = StraightLine(l);
    const LineEnds& g = SegmentOf(l);
    for (int d = 0; d < kDotCount; ++d) {
      // The centre is half the box from its corner: 37.5 across and 67.5 down.
      const Pt c{Dot(d).left + kRadius, Dot(d).top + 67.5};
      const double off = Distance(c, {double(s.x1), double(s.y1)}, {double(s.x2), double(s.y2)}, true);
      if (d / kDotsPerLine == l) {
        EXPECT_LT(off, kRadius) << "dot " << d << " off line " << l;
        EXPECT_LT(Distance(c, {double(g.x1), double(g.y1)}, {double(g.x2), double(g.y2)}, false), kRadius)
            << "dot " << d << " beyond the segment " << l;
      } else {
        // A centre farther away than the radius means the circle does not even touch the other
        // line, extended beyond its segment too.
        EXPECT_GT(off, kRadius) << "dot " << d << " touches line " << l;
      }
    }
  }
  // Counting: each dot once, by its place.
  EXPECT_EQ(DotsOnLine({0, 1, 2, 3, 4, 5, 6, 59}, 0), 6);
  EXPECT_EQ(DotsOnLine({13}, 0), 0);
  EXPECT_EQ(DotsOnLine({}, 9), 0);
}

// Adds nothing of its own. The inherited set-up gives the teacher's mode and leaves the buttons
// unlocked after a check, so Check can follow a Reset.
class CountingTest : public FigureTest {};

TEST_F(CountingTest, PointsAndSegmentsPlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmDemDiemDT>("G2105", [&](frmDemDiemDT& s) {
    EXPECT_EQ(gScore.ProblemCount, 0) << "the first problem is not counted";
    Png(s, "demdiem_first");
    PngLarge(s, "demdiem_first_180");
    const std::vector<const ui::Control*> line = {&s.LblYc[1], &s.Imganh,     &s.Label3[2], &s.Txtdiem[0],
                                                  &s.Label3[0], &s.Txtdiem[1], &s.Label3[1]};
    EXPECT_EQ(FirstOverlap(line), "");
    EXPECT_EQ(FirstOnTheFrame(s.Pic, line), "") << "the question and the answer line stand inside the board's frame";
    EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
    // Before any box has the focus the pad and the hint act on box 0.
    s.Txtdiem[1].SetFocus();
    Give(s, [] {
      gProblem.ProblemMax = 5;
      gProblem.ProblemOption = 4;
    });
    EXPECT_EQ(openedMode, 9);
    EXPECT_EQ(s.ExpectedSegments(), 9);
    EXPECT_EQ(gScore.ProblemCount, 0) << "a teacher's problem is not counted";
    // Each press of the hint fills one box, the points first and then the segments.
    Press(s, kHint);
    EXPECT_EQ(s.Txtdiem[0].Text(), "5");
    EXPECT_EQ(gScore.Score, 0) << "no points to lose yet";
    Press(s, kHint);
    EXPECT_EQ(s.Txtdiem[1].Text(), "9");
    Press(s, kReset);
    EXPECT_TRUE(s.Txtdiem[0].Text().empty());
    // Typed: a fourth digit in box 0 moves on and is dropped; only box 1 filled judges box 0 as 0.
    s.Txtdiem[0].SetFocus();
    Type("x0057");
    EXPECT_EQ(s.Txtdiem[0].Text(), "005");
    EXPECT_EQ(s.Txtdiem[1].Text(), "");
    // The 9 lands in box 1 because the dropped 7 has already moved the focus there.
    Type("9");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "005 reads 5";
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight) << "the hints cost nothing while there are no points";
    Press(s, kContinue);
    // Continue has drawn a new problem, so the answers are read from the screen afresh.
    const int points = s.PointCount(), segments = s.ExpectedSegments();
    // Box 1 gets the right count and box 0 stays empty, so a single check shows both outcomes: a
    // solution beside box 0 and none beside box 1.
    s.Txtdiem[1].SetFocus();
    Type(std::to_string(segments));
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.Txtdiem[0].ForeColor(), movie::Rgb(0, 128, 0));
    // Still typing magenta, in the shade that reads on the box.
    EXPECT_EQ(s.Txtdiem[1].ForeColor(), ReadableOn(movie::Rgb(255, 0, 255), s.Txtdiem[1].BackColor()));
    EXPECT_TRUE(s.Imgda[0].Visible() && s.lblDAdiem.Visible());
    EXPECT_EQ(s.lblDAdiem.Caption(), std::to_string(points));
    EXPECT_FALSE(s.Imgda[1].Visible() || s.lblDAdoanthang.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    Png(s, "demdiem_wrong");
    PngLarge(s, "demdiem_wrong_180");
    EXPECT_EQ(FirstOverlap({&s.Imganh, &s.Imgda[0], &s.Txtdiem[0], &s.Label3[0]}), "");
    std::vector<const ui::Control*> shown = line;
    shown.insert(shown.end(), {&s.Imgda[0], &s.lblDAdiem, &s.Imgda[1], &s.lblDAdoanthang});
    EXPECT_EQ(FirstOnTheFrame(s.Pic, shown), "");
    ExpectFeedbackSeen(s);
    Type("1");
    EXPECT_EQ(s.Txtdiem[0].Text(), "") << "keys are swallowed while the feedback shows";
    Press(s, kContinue);
    s.Txtdiem[0].SetFocus();
    PadChars(s, std::to_string(s.PointCount()));
    s.Txtdiem[1].SetFocus();
    PadChars(s, std::to_string(s.ExpectedSegments()));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // Two right answers are paid, and the wrong one between them took nothing away.
    EXPECT_EQ(gScore.Score, 2 * gScore.PointsPerRight);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(CountingTest, EveryPointsProblemIsAnswerable) {
  // The loop plays 150 problems in one visit, so the limit on problems is lifted.
  gFrame.LimitProblems = false;
  PlayCode<frmDemDiemDT>("1232", [&](frmDemDiemDT& s) {
    for (int round = 0; round < 150; ++round) {
      ASSERT_GT(SegmentCount(s.PointCount(), s.PictureVariant()), 0);
      ASSERT_TRUE(s.Imganh.Picture()) << SegmentPictureFile(s.PointCount(), s.PictureVariant());
      // Two hints fill both boxes, so Check has to accept exactly what the hints write.
      Press(s, kHint);
      Press(s, kHint);
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << round;
      Press(s, kContinue);
    }
  });
}

TEST_F(CountingTest, DotsOnALinePlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmDiemTrenDuongDoan>("G3201", [&](frmDiemTrenDuongDoan& s) {
    Png(s, "diemtren_first");
    struct Case {
      int kind, question;
      const char* text;
    } cases[] = {
        {1, 1, "Có bao nhiêu điểm nằm trên đường thẳng ?"},
        {1, 2, "Có bao nhiêu điểm không nằm trên đường thẳng ?"},
        {2, 1, "Có bao nhiêu điểm nằm trên đoạn thẳng ?"},
        {2, 2, "Có bao nhiêu điểm không nằm trên đoạn thẳng ?"},
    };
    for (const Case& c : cases) {
      Give(s, [&] {
        // The kind picks the whole line (1) or the segment (2), and the question asks for the dots
        // on it (1) or off it (2).
        gProblem.ProblemType = static_cast<int16_t>(c.kind);
        gProblem.ProblemVariant = static_cast<int16_t>(c.question);
      });
      EXPECT_EQ(openedMode, 28);
      EXPECT_EQ(s.lblCauHoi.Caption(), c.text);
      // The given problem sets the kind and the question but no line, so the line is read from the
      // screen.
      const int l = s.LineIndex();
      EXPECT_EQ(s.LDuongThang[l].Visible(), c.kind == 1);
      EXPECT_EQ(s.LDoanThang[l].Visible() && s.LGach[2 * l].Visible() && s.LGach[2 * l + 1].Visible(), c.kind == 2);
      // The dots are counted again from what is visible, apart from the screen's own count. With
      // 10 shown and 3 on the line, question 1 expects 3 and question 2 expects 7.
      int shown = 0, on = 0;
      for (int d = 0; d < kDotCount; ++d) {
        shown += s.ShpDiem[d].Visible() ? 1 : 0;
        on += s.ShpDiem[d].Visible() && d / kDotsPerLine == l ? 1 : 0;
      }
      EXPECT_EQ(shown, static_cast<int>(s.Dots().size()));
      EXPECT_EQ(s.ExpectedCount(), c.question == 1 ? on : shown - on);
      Png(s, "diemtren_" + std::to_string(c.kind) + std::to_string(c.question));
      EXPECT_EQ(FirstOverlap({&s.lblCauHoi, &s.lblCo, &s.txtDa, &s.lblDiem}), "");
    }
    // Wrong, then the solution; a right answer turns green too.
    const std::string right = std::to_string(s.ExpectedCount());
    // This is wrong whatever was drawn: 7 is typed unless 7 is the answer, and then 8.
    Type(right == "7" ? "8" : "7");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDa[0].Visible() && s.lblDa[1].Visible());
    EXPECT_EQ(s.lblDa[0].Caption(), right);
    Png(s, "diemtren_wrong");
    EXPECT_EQ(FirstOverlap({&s.txtDa, &s.lblDa[0], &s.lblDa[1], &s.lblDiem, &s.lblCo}), "");
    Press(s, kReset);
    // Reset keeps the same problem, so the count read before the wrong answer still holds.
    Type("x" + right);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0) << "checked before the reset";
    EXPECT_EQ(s.txtDa.ForeColor(), ReadableOn(movie::Rgb(0, 128, 0), s.txtDa.BackColor())) << "green, as it reads on the box";
    // Without feedback the pad stays and the pupil types again.
    gSettings.FeedbackStyle = 0;
    Press(s, kContinue);
    PadChars(s, std::to_string(s.ExpectedCount()));
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_TRUE(s.swfdayso.Visible());
    // Two backspaces empty the box whether the answer had one digit or two.
    Type("\b\b5");
    EXPECT_EQ(s.txtDa.Text(), "5");
    gSettings.FeedbackStyle = 1;
    Press(s, kContinue);
    // The score is raised first so that the penalty has something to take.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.txtDa.Text(), std::to_string(s.ExpectedCount()));
    EXPECT_EQ(gScore.Score, 3 - gScore.HintPenalty);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(CountingTest, EveryLineProblemFitsItsBox) {
  gFrame.LimitProblems = false;
  PlayCode<frmDiemTrenDuongDoan>("G3201", [&](frmDiemTrenDuongDoan& s) {
    for (int round = 0; round < 300; ++round) {
      ASSERT_GE(s.Dots().size(), 1u);
      ASSERT_LE(s.Dots().size(), 30u);
      // Zero is a possible answer, and the hint and the check must handle it like the others.
      ASSERT_GE(s.ExpectedCount(), 0);
      ASSERT_LE(std::to_string(s.ExpectedCount()).size(), 2u);
      Press(s, kHint);
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << round;
      Press(s, kContinue);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
