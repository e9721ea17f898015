// The cube and cuboid screen: every layout over many drawn problems and at the largest teacher
// measures expecting lines that evaluate to the true area or volume, fitting their boxes and
// judged right with the factors in any allowed order; the judge, the revealed solution and the
// hint on the awkward orders; the solid drawn to scale inside its panel; the screen played from
// each of its codes, in both forms, the rows worked out from the sentence's measures and another
// question's measure refused, with keys, pad, hint, Reset, Continue and the question.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "exercises/geometry/CuboidDrawing.h"
#include "tests/support/WordGaps.h"
#include "exercises/geometry/CuboidSolution.h"
#include "exercises/geometry/MeasuredFigureScreens.h"
#include "exercises/geometry/SolutionLines.h"
#include "exercises/geometry/frmGeomCube.h"
#include "platform/ui/Keys.h"
#include "problems/geometry/GeometryScreens.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/board_support.h"
#include "tests/support/SentenceMeasures.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/KeyRows.h"

namespace ard::measuretest {
namespace {

using namespace geometry;

// The colours are packed with red in the lowest byte, so 65535 (0x00FFFF) is red plus green. The
// tests read them from a box's ForeColor: grey after a wrong check, yellow after a hint, white on
// a fresh problem.
constexpr uint32_t kGrey = 12632256, kWhite = 16777215, kYellow = 65535;
constexpr CubeAsk kAsks[] = {CubeAsk::Lateral, CubeAsk::Total, CubeAsk::Volume};

// The number is read back from the text the pupil must type, so a badly rounded or badly written
// text fails the row checks even where the arithmetic behind it was right.
double V(const CuboidSolution& s, int box) { return SolutionLines::ValueOf(s.boxes[static_cast<size_t>(box)].expected); }

// The fully right set of answers, which the layout checks then reorder. All kCubeBoxes entries are
// copied, the ones past lastBox too.
CubeTexts ExpectedTexts(const CuboidSolution& s) {
  CubeTexts t;
  for (int i = 0; i < kCubeBoxes; ++i) t[static_cast<size_t>(i)] = s.boxes[static_cast<size_t>(i)].expected;
  return t;
}

// The measure by the textbook formulas, apart from the screen's own order of operations.
double Truth(bool cuboid, CubeAsk ask, double a, double b, double c) {
  // A cube goes through the cuboid formulas with three equal measures. Edge 25 gives 2 x (25 + 25)
  // x 25 = 2500, the same as 25 x 25 x 4.
  if (!cuboid) b = c = a;
  if (ask == CubeAsk::Lateral) return 2 * (a + b) * c;
  if (ask == CubeAsk::Total) return 2 * (a * b + b * c + c * a);
  return a * b * c;
}

// Every row of the layout evaluated from its expected texts, each row's result carried on, and
// the answer equal to the true measure; every text fits its box; the expected line is judged
// right, so is every allowed reordering, and a swapped sum of the total area is not.
void ExpectTrueLayout(bool cuboid, CubeAsk ask, double a, double b, double c) {
  SCOPED_TRACE(::testing::Message() << (cuboid ? "cuboid " : "cube ") << static_cast<int>(ask) << ": " << a << " " << b
                                  << " " << c);
  const double truth = Truth(cuboid, ask, a, b, c);
  // The short form asks for the answer alone, yet it goes through the same row checks, so its
  // solution must carry the expected text of each box of the long form as well.
  for (bool shortForm : {false, true}) {
    const CuboidSolution s = MakeCuboidSolution(cuboid, ask, shortForm, a, b, c, "cm");
    // The tolerance grows with the size of the value and never falls below 1e-9; for 125000 it is
    // 0.000125.
    auto near = [&](double x, double y) { EXPECT_NEAR(x, y, 1e-9 * std::max(1.0, std::fabs(y))); };
    near(V(s, s.lastBox), truth);
    // There are two shapes of layout. The factor set, used by the cube's three questions and the
    // cuboid's volume, has three factors in boxes 0 to 2, their product in 3 and the answer in 4.
    // The cuboid's two areas take the other branch, row by row.
    if (s.FactorSet()) {
      near(V(s, 0) * V(s, 1) * V(s, 2), V(s, 3));
      near(V(s, 3), V(s, 4));
    } else {
      // Boxes 0 to 3 are the perimeter row, (a + b) x 2 = P. Box 4 repeats P, and box 5 is the
      // height that turns it into the lateral area in box 6. For 30, 20, 24: 100, then 100 x 24 =
      // 2400.
      near((V(s, 0) + V(s, 1)) * V(s, 2), V(s, 3));
      near(V(s, 4), V(s, 3));
      near(V(s, 4) * V(s, 5), V(s, 6));
      // In the lateral layout box 7 is the answer and repeats box 6. In the total layout the same
      // index is the first side of the base, so the question has to be known before box 7 is read.
      if (ask == CubeAsk::Lateral) near(V(s, 7), V(s, 6));
      else {
        near(V(s, 7) * V(s, 8), V(s, 9));
        near(V(s, 10), V(s, 6));
        near(V(s, 11), V(s, 9));
        // The last row doubles the base only: S + B x 2. With 30, 20, 24 it reads 2400 + 600 x 2 =
        // 3600, and box 14 repeats it as the answer.
        near(V(s, 10) + V(s, 11) * V(s, 12), V(s, 13));
        near(V(s, 14), V(s, 13));
      }
    }
    for (int i = 0; i <= s.lastBox; ++i) {
      const CubeBox& box = s.boxes[static_cast<size_t>(i)];
      EXPECT_FALSE(box.expected.empty()) << i;
      EXPECT_LE(static_cast<int>(box.expected.size()), box.maxLength) << i << " " << box.expected;
      // A box needs 200 units of width per character it accepts, but no more than 500 is demanded:
      // one character asks for 200, three or more for 500.
      EXPECT_GE(box.width, std::min(500, 200 * box.maxLength)) << i;
      // The comma is the decimal sign in these texts. A dot, a minus, a space or an exponent would
      // be a text that the pupil is not meant to type.
      EXPECT_EQ(box.expected.find_first_not_of("0123456789,"), std::string::npos) << box.expected;
    }
    const CubeTexts right = ExpectedTexts(s);
    EXPECT_TRUE(s.Judge(right).right);
    // The factors are not typed in the short form, so there is no order to vary.
    if (shortForm) continue;
    std::vector<CubeTexts> reordered;
    if (s.FactorSet()) {
      // The indices must start in ascending order: next_permutation then yields the five other
      // orders and returns false when it wraps round to the first. The unchanged order was judged
      // above.
      std::array<int, 3> order{0, 1, 2};
      while (std::next_permutation(order.begin(), order.end())) {
        CubeTexts t = right;
        for (int i = 0; i < 3; ++i) t[static_cast<size_t>(i)] = right[static_cast<size_t>(order[static_cast<size_t>(i)])];
        reordered.push_back(t);
      }
    } else {
      // Three products or sums may be turned round: the two sides added for the perimeter, P with
      // the height, and the two sides of the base. The 2 of the perimeter row stays in its place.
      for (const auto& [p, q] : std::vector<std::pair<int, int>>{{0, 1}, {4, 5}, {7, 8}}) {
        // In the lateral layout box 7 is the answer and box 8 is not part of the question, so that
        // pair exists only for the total area.
        if (ask == CubeAsk::Lateral && p == 7) continue;
        CubeTexts t = right;
        std::swap(t[static_cast<size_t>(p)], t[static_cast<size_t>(q)]);
        reordered.push_back(t);
      }
    }
    for (const CubeTexts& t : reordered) EXPECT_TRUE(s.Judge(t).right) << t[0] << " " << t[1] << " " << t[2];
    // The swap is tried only when the two texts differ, since otherwise it would leave the right
    // answer unchanged. With 2400 and 600 exchanged the row would mean 600 + 2400 x 2 = 5400 and
    // not 3600.
    if (cuboid && ask == CubeAsk::Total && right[10] != right[11]) {
      CubeTexts t = right;
      std::swap(t[10], t[11]);
      EXPECT_FALSE(s.Judge(t).right) << "the terms of the sum keep their order";
    }
  }
}

// A cube edge and cuboid measures as the screen draws them, seed by seed.
struct Drawn {
  double edge = 0, a = 0, b = 0, c = 0;
};
// Seeding first makes each set of measures repeatable, so a failing seed can be run again. The
// edge is drawn before the cuboid's measures, and changing that order would change what a seed
// gives.
Drawn DrawnMeasures(uint32_t seed) {
  SeedRandom(seed);
  Drawn d;
  RandomGeomCube1(d.edge);
  RandomGeomCube2(d.a, d.b, d.c);
  return d;
}

TEST(CuboidSolution, EveryLayoutEvaluatesToTheTrueMeasure) {
  for (uint32_t seed = 1; seed <= 250; ++seed) {
    const auto [edge, a, b, c] = DrawnMeasures(seed);
    for (CubeAsk ask : kAsks) {
      ExpectTrueLayout(false, ask, edge, edge, edge);
      ExpectTrueLayout(true, ask, a, b, c);
    }
  }
  // The teacher's extremes: the largest measures (a volume far beyond 16 bits), long decimals
  // and the smallest.
  const double extremes[][3] = {{50, 50, 50}, {49.99, 49.98, 49.97}, {0.1, 50, 50}, {1, 1, 1}, {33.7, 25.1, 22.9}};
  // Each triple also serves as a cube, with its first number as the edge.
  for (const auto& m : extremes)
    for (CubeAsk ask : kAsks) {
      ExpectTrueLayout(false, ask, m[0], m[0], m[0]);
      ExpectTrueLayout(true, ask, m[0], m[1], m[2]);
    }
  // A cube uses the first measure only, so the zeros in the other two places must not reach the
  // product: 50 x 50 x 50 = 125000.
  EXPECT_EQ(MakeCuboidSolution(false, CubeAsk::Volume, false, 50, 0, 0, "m").boxes[4].expected, "125000");
  EXPECT_EQ(MakeCuboidSolution(true, CubeAsk::Volume, false, 50, 50, 50, "m").boxes[4].expected, "125000");
  // 2 x (2500 + 2500 + 2500) = 15000, read from box 14 because the total area of a cuboid has the
  // longest layout.
  EXPECT_EQ(MakeCuboidSolution(true, CubeAsk::Total, false, 50, 50, 50, "m").boxes[14].expected, "15000");
}

TEST(CuboidSolution, TextsAndSizesOfTheWorkedExamples) {
  const CuboidSolution cube = MakeCuboidSolution(false, CubeAsk::Volume, false, 25.5, 0, 0, "cm");
  EXPECT_EQ(cube.statement, "Cho hình lập phương có cạnh dài 25,5cm. Tính thể tích hình lập phương đó?");
  EXPECT_EQ(cube.title, "Tính thể tích");
  // 25,5 cubed is 16581,375, nine characters with the comma. That count gives both the width of 9
  // x 200 = 1800 and the length limit of 9 checked on the answer box.
  EXPECT_EQ(cube.boxes[3].expected, "16581,375");
  EXPECT_EQ(cube.boxes[3].width, 1800);
  EXPECT_EQ(cube.boxes[4].maxLength, 9);
  EXPECT_EQ(cube.boxes[0].width, 800) << "four characters above a threshold of three";
  // 650,25 x 4 is exactly 2601, so the text must end without a comma or zeros; 650,25 x 6 below
  // keeps just the one decimal of 3901,5.
  EXPECT_EQ(MakeCuboidSolution(false, CubeAsk::Lateral, false, 25.5, 0, 0, "cm").boxes[3].expected, "2601");
  EXPECT_EQ(MakeCuboidSolution(false, CubeAsk::Total, false, 25.5, 0, 0, "cm").boxes[4].expected, "3901,5");

  const CuboidSolution total = MakeCuboidSolution(true, CubeAsk::Total, false, 33.7, 25.1, 22.9, "dm");
  EXPECT_EQ(total.statement, "Một hình hộp chữ nhật có chiều dài 33,7dm, chiều rộng 25,1dm chiều cao 22,9dm. Tính "
                             "diện tích toàn phần của hình hộp chữ nhật đó?");
  // The rows traced: (33,7 + 25,1) x 2 = 117,6; 117,6 x 22,9 = 2693,04; 33,7 x 25,1 = 845,87;
  // 2693,04 + 845,87 x 2 = 4384,78. Each result appears again where the next row uses it.
  const std::vector<std::string> expected{"33,7",   "25,1",   "2",       "117,6", "117,6",
                                          "22,9",   "2693,04", "33,7",   "25,1",  "845,87",
                                          "2693,04", "845,87", "2",       "4384,78", "4384,78"};
  for (int i = 0; i < kCubeBoxes; ++i) EXPECT_EQ(total.boxes[static_cast<size_t>(i)].expected, expected[static_cast<size_t>(i)]) << i;
  // The worked lines are compared character by character, so their spacing counts: there is no
  // space after the equals sign here, while the lateral area's line further down has one.
  EXPECT_EQ(total.worked[0], "(33,7 + 25,1)x 2 =117,6");
  EXPECT_EQ(total.worked[3], "2693,04+845,87x 2=4384,78");
  EXPECT_EQ(total.signs[14], "Diện tích toàn phần hình hộp chữ nhật là:");
  // The box of the constant 2 is wider than its single character would need at 200 units each.
  EXPECT_EQ(total.boxes[2].width, 500);
  EXPECT_EQ(total.boxes[2].maxLength, 1);
  EXPECT_EQ(MakeCuboidSolution(true, CubeAsk::Volume, false, 33.7, 25.1, 22.9, "dm").boxes[3].expected, "19370,423");

  const CuboidSolution lateral = MakeCuboidSolution(true, CubeAsk::Lateral, false, 30, 20, 24, "m");
  // The lateral area stops at box 7, so the eight texts are the whole layout: 100 is carried from
  // box 3 to box 4 and 2400 from box 6 to box 7.
  const std::vector<std::string> lat{"30", "20", "2", "100", "100", "24", "2400", "2400"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lateral.boxes[static_cast<size_t>(i)].expected, lat[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(lateral.worked[0], "(30 + 20)x 2 = 100");
  EXPECT_EQ(lateral.boxes[3].width, 900) << "P with three characters";
  EXPECT_EQ(lateral.lastBox, 7);
  // The short form begins at the answer box without renumbering it, so first and last box are the
  // same index.
  EXPECT_EQ(MakeCuboidSolution(true, CubeAsk::Lateral, true, 30, 20, 24, "m").firstBox, 7);
}

// Each case feeds typed texts to Judge and compares the list of wrong boxes, then passes that same
// verdict on to Revealed. The cases cover allowed reorderings, a factor typed once too often,
// empty boxes, stray spaces and the short form.
TEST(CuboidSolution, JudgeMarksEveryWrongBoxAndRevealsTheUnmatchedFactors) {
  const CuboidSolution cube = MakeCuboidSolution(false, CubeAsk::Lateral, false, 25, 0, 0, "cm");
  const CuboidSolution cubeTotal = MakeCuboidSolution(false, CubeAsk::Total, false, 25.5, 0, 0, "cm");
  const CuboidSolution lateral = MakeCuboidSolution(true, CubeAsk::Lateral, false, 30, 20, 24, "m");
  const CuboidSolution total = MakeCuboidSolution(true, CubeAsk::Total, false, 30, 20, 24, "m");
  const CuboidSolution shortCube = MakeCuboidSolution(false, CubeAsk::Lateral, true, 25, 0, 0, "cm");
  struct Case {
    const CuboidSolution* s;
    // Boxes left out at the end of a case stay empty. Texts are compared as written apart from
    // spaces at their ends: " 30" is right, while "3901,50" is wrong against "3901,5" although the
    // values are equal.
    std::vector<std::string> typed;
    // A typed factor uses up one expected factor. For 25 x 25 x 4 typed as 25, 4, 4, the second 4
    // finds none left, so box 2 alone is wrong. In the short form only the answer is judged, so 1,
    // 2, 3, 4 before a right 2500 do no harm.
    std::vector<int> wrong;
    // One text per box of the factor layout, empty where the box was right. A wrong factor box is
    // shown a factor that nothing typed has matched: after 25, 4, 4 box 2 gets the remaining 25.
    std::array<std::string, 5> revealed;
  } cases[] = {
      {&cube, {"25", "25", "4", "2500", "2500"}, {}, {}},
      {&cube, {"4", "25", "25", "2500", "2500"}, {}, {}},
      {&cube, {"25", "4", "4", "2500", "2500"}, {2}, {"", "", "25", "", ""}},
      {&cube, {"0", "25", "4", "2500", ""}, {0, 4}, {"25", "", "", "", "2500"}},
      {&cube, {"", "", "", "", "2500"}, {0, 1, 2, 3}, {"25", "25", "4", "2500", ""}},
      {&cubeTotal, {"25,5", "6", "25,5", "3901,50", "3901,5"}, {3}, {"", "", "", "3901,5", ""}},
      {&lateral, {"20", "30", "2", "100", "24", "100", "2400", "2400"}, {}, {}},
      {&lateral, {"30", "30", "2", "100", "100", "24", "2400", "2400"}, {1}, {}},
      {&lateral, {"7", "8", "2", "100", "100", "24", "2400", "2400"}, {0, 1}, {}},
      {&lateral, {" 30", "20 ", "2", "100", "100", "24", "2400", "2400"}, {}, {}},
      {&total, {"20", "30", "2", "100", "24", "100", "2400", "20", "30", "600", "2400", "600", "2", "3600", "3600"}, {}, {}},
      {&total, {"30", "20", "2", "100", "100", "24", "2400", "30", "20", "600", "600", "2400", "2", "3600", "3600"}, {10, 11}, {}},
      {&shortCube, {"1", "2", "3", "4", "2500"}, {}, {}},
      {&shortCube, {"25", "25", "4", "2500", "250"}, {4}, {"", "", "", "", "2500"}},
  };
  for (const Case& c : cases) {
    CubeTexts t;
    for (size_t i = 0; i < c.typed.size(); ++i) t[i] = c.typed[i];
    const CubeVerdict v = c.s->Judge(t);
    // The flags are turned into a list of indices so that a failure prints which boxes differ.
    std::vector<int> wrong;
    for (int i = 0; i < kCubeBoxes; ++i)
      if (v.wrong[static_cast<size_t>(i)]) wrong.push_back(i);
    EXPECT_EQ(wrong, c.wrong) << c.typed[0] << " " << c.typed[1] << " " << c.typed[2];
    EXPECT_EQ(v.right, c.wrong.empty());
    // The two area layouts of the cuboid are not compared here; their revealed column in the table
    // is left empty.
    if (c.s->FactorSet()) {
      EXPECT_EQ(c.s->Revealed(v), c.revealed) << c.typed[0] << " " << c.typed[1];
    }
  }
}

// A hint depends on the factors already typed elsewhere, so that following it still leads to a
// product the judge accepts. An empty line gives the box its own factor.
TEST(CuboidSolution, HintFinishesWhatIsTyped) {
  const CuboidSolution cube = MakeCuboidSolution(false, CubeAsk::Lateral, false, 25, 0, 0, "cm");
  const CuboidSolution volume = MakeCuboidSolution(true, CubeAsk::Volume, false, 30, 20, 24, "m");
  const CuboidSolution lateral = MakeCuboidSolution(true, CubeAsk::Lateral, false, 30, 20, 24, "m");
  struct Case {
    const CuboidSolution* s;
    int box;
    std::vector<std::string> typed;
    // With 30 x 20 x 24 and 20 already in box 0, box 1 cannot take its own 20 and gets 30; if box
    // 2 holds 30 as well, it gets 24. The lateral area does the same within a pair: with 24 in box
    // 4, box 5 gets 100.
    std::string hint;
    // True in the table only for the cuboid's volume when the box is given another box's factor;
    // the screen then leaves the focus where it is. The cube's factors and the pairs of the
    // lateral area move on as usual.
    bool stay;
  } cases[] = {
      {&cube, 2, {"4", "", ""}, "25", false},
      {&cube, 2, {"", "", ""}, "4", false},
      {&cube, 1, {"4", "", ""}, "25", false},
      {&cube, 0, {"", "25", "25"}, "4", false},
      {&cube, 0, {"", "", ""}, "25", false},
      {&cube, 3, {"", "", ""}, "2500", false},
      {&volume, 1, {"20", "", ""}, "30", true},
      {&volume, 1, {"20", "", "30"}, "24", true},
      {&volume, 2, {"", "", ""}, "24", false},
      {&volume, 3, {"", "", ""}, "14400", false},
      {&lateral, 1, {"20", "", ""}, "30", false},
      {&lateral, 1, {"30", "", ""}, "20", false},
      {&lateral, 5, {"", "", "", "", "24"}, "100", false},
  };
  for (const Case& c : cases) {
    CubeTexts t;
    for (size_t i = 0; i < c.typed.size(); ++i) t[i] = c.typed[i];
    const CubeHint h = c.s->Hint(c.box, t);
    EXPECT_EQ(h.text, c.hint) << c.box << ": " << c.typed[0] << " " << c.typed[1] << " " << c.typed[2];
    EXPECT_EQ(h.stay, c.stay) << c.box;
  }
}

// The front edges measure the numbers at the picture's scale, the cuboid's receding edge its
// width, the cube's receding edge its depth in both directions, within a pixel; the corners
// stay in the panel.
void ExpectToScale(const CuboidPicture& p, bool cuboid, double a, double b, double c, int w, int h) {
  SCOPED_TRACE(::testing::Message() << a << " " << b << " " << c << " at " << p.scale);
  // The drawing's coordinates run at 15 units to a pixel, so rounding each corner to whole units
  // or pixels stays within this tolerance.
  constexpr double kPixel = 15;
  const double s = p.scale;
  // A scale of zero would make the expected edges zero too and let a collapsed drawing pass, so
  // the checks stop here.
  ASSERT_GT(s, 0);
  // Corners 0 to 3 go round the front face from the bottom left: bottom right, top right, top
  // left. Corners 4 to 7 go round the back face from its top left: top right, bottom right, bottom
  // left. Y grows downwards, so a height is the lower corner's y minus the upper one's.
  EXPECT_NEAR(p.x[1] - p.x[0], a * s, kPixel);
  EXPECT_NEAR(p.y[0] - p.y[3], (cuboid ? c : a) * s, kPixel);
  EXPECT_NEAR(p.x[5] - p.x[4], a * s, kPixel);
  EXPECT_NEAR(p.y[6] - p.y[5], (cuboid ? c : a) * s, kPixel);
  // Corner 0 to corner 7 is the receding edge at the bottom left, taken as positive to the right
  // and upwards.
  const double dx = p.x[7] - p.x[0], dy = p.y[0] - p.y[7];
  if (cuboid) {
    EXPECT_NEAR(std::hypot(dx, dy), b * s, kPixel);
  } else {
    // The cube's depth is rounded up to a whole measure: for edge 20, 20 x 0,366 = 7,32 becomes 8.
    // The tiny subtraction keeps a product that is whole but for floating-point error from being
    // pushed up by one.
    const double depth = std::ceil(a * (std::sqrt(3.0) - 1) / 2 - 1e-12);
    EXPECT_NEAR(dx, depth * s, kPixel);
    EXPECT_NEAR(dy, depth * s, kPixel);
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_GE(p.x[static_cast<size_t>(i)], 0);
    EXPECT_LE(p.x[static_cast<size_t>(i)], w);
    EXPECT_GE(p.y[static_cast<size_t>(i)], 0);
    EXPECT_LE(p.y[static_cast<size_t>(i)], h);
  }
}

// Pins exact corners for one cube and one cuboid, then the measure at which the scale changes and
// the choice of slant for the cuboid's receding edge.
TEST(CuboidDrawing, CornersScaleAndSlant) {
  const CuboidPicture cube = DrawCubePicture(20, 3345, 3345);
  // At 56 units per measure the edge of 20 spans 1120, from 888 to 2008, and the depth of 8 moves
  // the back face by 448 both ways.
  EXPECT_EQ(cube.scale, 56);
  EXPECT_EQ(cube.x, (std::array<int, 8>{888, 2008, 2008, 888, 1336, 2456, 2456, 1336}));
  EXPECT_EQ(cube.y, (std::array<int, 8>{2407, 2407, 1287, 1287, 839, 839, 1959, 1959}));
  const CuboidPicture cuboid = DrawCuboidPicture(30, 20, 24, 3345, 3345);
  // At 33 units the length 30 spans 990 and the height 24 spans 792. The receding edge goes 220
  // across and 622 up, a slanted length of about 660 = 20 x 33.
  EXPECT_EQ(cuboid.scale, 33);
  EXPECT_EQ(cuboid.x, (std::array<int, 8>{1068, 2058, 2058, 1068, 1288, 2278, 2278, 1288}));
  EXPECT_EQ(cuboid.y, (std::array<int, 8>{2329, 2329, 1537, 1537, 915, 915, 1707, 1707}));
  // The scale drops in a step and not gradually: 29,9 is still drawn at 56, and 30 already at 33.
  EXPECT_EQ(DrawCubePicture(29.9, 3345, 3345).scale, 56);
  EXPECT_EQ(DrawCubePicture(30, 3345, 3345).scale, 33);
  // Width equal to the height: the first slant; five quarters of it: the third.
  EXPECT_NEAR(DrawCuboidPicture(40, 20, 20, 3345, 3345).across, 20.0 / 3, 1e-12);
  const CuboidPicture third = DrawCuboidPicture(40, 25, 20, 3345, 3345);
  // Here the rise is set first, the height 20 plus a third of the 5 by which the width exceeds it.
  // The run across follows from the slanted edge having to measure 25.
  EXPECT_NEAR(third.up, 20 + 5.0 / 3, 1e-12);
  EXPECT_NEAR(std::hypot(third.across, third.up), 25, 1e-9);
  // Both candidates are worked out for this slant and the smaller is expected: 24 / 3 = 8 against
  // 40 / 4 = 10 here, and 24 / 4 = 6 against 24 / 3 = 8 in the next case.
  EXPECT_NEAR(DrawCuboidPicture(40, 24, 20, 3345, 3345).across, 8, 1e-12) << "the second slant: a third of the width";
  EXPECT_NEAR(DrawCuboidPicture(24, 24, 20, 3345, 3345).across, 6, 1e-12) << "or a quarter of the length";
}

TEST(CuboidDrawing, DrawnToScaleInsideThePanelForEveryMeasure) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const auto [edge, a, b, c] = DrawnMeasures(seed);
    ExpectToScale(DrawCubePicture(edge, 3345, 3345), false, edge, edge, edge, 3345, 3345);
    ExpectToScale(DrawCuboidPicture(a, b, c, 3345, 3345), true, a, b, c, 3345, 3345);
  }
  // The teacher's measures go from a tenth to 50 each, in any proportion.
  const double sizes[] = {0.1, 1, 12.5, 29.9, 30, 49.9, 50};
  // Seven sizes taken three at a time give 343 cuboids, among them flat plates and thin rods. 29.9
  // and 30 stand on either side of the change of scale.
  for (double x : sizes) {
    ExpectToScale(DrawCubePicture(x, 3345, 3345), false, x, x, x, 3345, 3345);
    for (double y : sizes)
      for (double z : sizes) ExpectToScale(DrawCuboidPicture(x, y, z, 3345, 3345), true, x, y, z, 3345, 3345);
  }
}

// The first measure of the drawing whose figures an edge's stroke runs through (the hidden
// edges' too): "lb(1) / Line1(9)", "" when every measure stands clear.
std::string MeasureCrossedByAnEdge(const ui::ControlArray<ui::Label>& measures, const ui::ControlArray<ui::Line>& edges) {
  // Only visible pairs count, and the search ends at the first hit, so the message names one label
  // and one line even if several cross.
  for (const ui::Label& m : measures)
    for (const ui::Line& e : edges)
      if (m.Visible() && e.Visible() && StrokeCrossesWords(e, m))
        return "lb(" + std::to_string(m.Index()) + ") / Line1(" + std::to_string(e.Index()) + ")";
  return {};
}

// Plays the real screen through the simulated keyboard, pad and buttons. GiveCube sets a chosen
// problem, TypeLine answers whichever problem is showing, and Board and Drawing list the controls
// that must not overlap.
class GeomCubeTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(41, &RegisterMeasuredFigureScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  // Types the rows worked out from the sentence's measures by the textbook formulas, box by box:
  // the cube's a x a x 4 (6, or a) = R; the cuboid's (a + b) x 2 = P, P x c = S, a x b = B,
  // S + B x 2 = T, or a x b x c = V; the short form only the answer. With `wrong` the answer box
  // holds the measure another question asks for. The boxes on the screen are those of the rows.
  void TypeLine(frmGeomCube& s, bool wrong = false) {
    const bool cuboid = gProblem.ProblemType == 1;
    const int ask = gProblem.QuestionKind;
    // The measures come from the sentence the pupil reads and not from the screen's Solution(), so
    // a sentence that disagrees with the expected answers makes the check fail.
    const std::vector<Exact> n = NumbersIn(s.lblcauhoi[1].Caption());
    // ASSERT leaves only this method. The caller goes on with nothing typed and then fails at its
    // own check.
    ASSERT_EQ(n.size(), cuboid ? 3u : 1u) << s.lblcauhoi[1].Caption();
    const Exact a = n[0], b = cuboid ? n[1] : a, c = cuboid ? n[2] : a;
    // Worked in Exact and not in double, because the written results must match the expected texts
    // character for character. For 30, 20, 24: P = 100, S = 2400, B = 600, T = 3600, V = 14400.
    const Exact P = (a + b) * Whole(2), S = P * c, B = a * b, T = S + B * Whole(2), V = a * b * c;
    const std::string A = Written(a);
    std::map<int, std::string> line;
    Exact answer, other;
    if (!cuboid) {
      answer = ask == 1 ? S : ask == 2 ? T : V;
      // The wrong answer is a plausible one: the lateral area when the total is asked, and the
      // total area for the other two questions.
      other = ask == 2 ? S : T;
      // Only the third factor depends on the cube's question: 4 faces, 6 faces, or the edge once
      // more for the volume.
      line = {{0, A}, {1, A}, {2, ask == 1 ? "4" : ask == 2 ? "6" : A}, {3, Written(answer)}, {4, Written(answer)}};
    } else if (ask == 1) {
      answer = S;
      other = T;
      line = {{0, A}, {1, Written(b)}, {2, "2"}, {3, Written(P)}, {4, Written(P)}, {5, Written(c)}, {6, Written(S)},
              {7, Written(S)}};
    } else if (ask == 2) {
      answer = T;
      other = S;
      line = {{0, A},          {1, Written(b)},  {2, "2"},         {3, Written(P)},  {4, Written(P)},
              {5, Written(c)}, {6, Written(S)},  {7, A},           {8, Written(b)},  {9, Written(B)},
              {10, Written(S)}, {11, Written(B)}, {12, "2"},        {13, Written(T)}, {14, Written(T)}};
    } else {
      answer = V;
      other = T;
      line = {{0, A}, {1, Written(b)}, {2, Written(c)}, {3, Written(V)}, {4, Written(V)}};
    }
    // The highest key is the answer box, as a map is kept in key order. It has to be read before
    // the short form cuts the map down to that one entry.
    const int last = line.rbegin()->first;
    // The form is recognised by whether the first factor box is showing. The answer keeps its
    // index, 4, 7 or 14, in both forms.
    if (!s.TxtNum[0].Visible()) line = {{last, Written(answer)}};  // the short form
    // The two measures can coincide: a cube of edge 6 has total area 216 and volume 216. The other
    // question's measure would then be right, so 217 is typed in its place.
    if (wrong) line[last] = Written(other == answer ? answer + Whole(1) : other);
    // This checks both directions, that each box with a text is showing and that no further box
    // is.
    for (int i = 0; i < kCubeBoxes; ++i) EXPECT_EQ(s.TxtNum[i].Visible(), line.count(i) == 1) << "box " << i;
    for (const auto& [box, text] : line) driver.Type(s.TxtNum[box], text);
  }
  // Solid 0 is the cube and 1 the cuboid; ask 1, 2 and 3 are the lateral area, the total area and
  // the volume; size 0 is the long form and 1 the short. The cube ignores b and c, which may stay
  // at zero.
  void GiveCube(frmGeomCube& s, int solid, int ask, int size, double a, double b = 0, double c = 0) {
    Give(s, [=] {
      gProblem.ProblemType = static_cast<int16_t>(solid);
      gProblem.QuestionKind = static_cast<int16_t>(ask);
      gProblem.UnitLevel = 1;
      gProblem.ProblemSize = static_cast<int16_t>(size);
      gProblem.RealValue1 = a;
      gProblem.RealValue2 = b;
      gProblem.RealValue3 = c;
    });
  }
  // The measures written on the drawing are left out, since they lie inside Picnen and would count
  // as overlapping it. Drawing lists them to be compared with each other.
  static std::vector<const ui::Control*> Board(const frmGeomCube& s) {
    std::vector<const ui::Control*> c = {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[2], &s.lblcauhoi[3],
                                         &s.Picnen,       &s.swfdayso};
    for (const ui::Label& l : s.lbldau) c.push_back(&l);
    for (const ui::Label& l : s.lblmu) c.push_back(&l);
    for (const ui::TextBox& b : s.TxtNum) c.push_back(&b);
    for (const ui::Label& l : s.lblda) c.push_back(&l);
    return c;
  }
  // The edge measures alone, whose positions are relative to the picture box and not to the form.
  static std::vector<const ui::Control*> Drawing(const frmGeomCube& s) {
    std::vector<const ui::Control*> c;
    for (const ui::Label& l : s.lb) c.push_back(&l);
    return c;
  }
};


TEST_F(GeomCubeTest, EachCodeInBothFormsRightAtTheFirstCheck) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);  // the teacher's screen: both forms given through the data button
  // Set well above the thirteen times each code presses Continue below, so that the question does
  // not come between two problems.
  gSettings.ProblemsBeforeAsk = 50;
  gSettings.ShowSolutionFlag = true;
  struct Case {
    const char* code;
    int solid, ask;
    const char* picture;
  } cases[] = {{"G5206", 1, 1, "geom_cuboid_lateral"}, {"G5207", 0, 1, "geom_cube_lateral"},
               {"G5208", 1, 2, "geom_cuboid_total"},   {"G5209", 0, 2, "geom_cube_total"},
               {"G5210", 1, 3, "geom_cuboid_volume"},  {"G5211", 0, 3, "geom_cube_volume"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlayCode<frmGeomCube>(c.code, [&](frmGeomCube& s) {
      EXPECT_EQ(gProblem.ProblemType, c.solid);
      EXPECT_EQ(gProblem.QuestionKind, c.ask);
      EXPECT_EQ(gScore.ProblemCount, 1);
      // Each form on the same measures, wrong and then right.
      const double a = gProblem.RealValue1, b = gProblem.RealValue2, h = gProblem.RealValue3;
      for (int size : {0, 1}) {
        const std::string name = std::string(c.picture) + (size == 0 ? "" : "_short");
        GiveCube(s, c.solid, c.ask, size, a, b, h);
        EXPECT_EQ(openedMode, 3);
        EXPECT_EQ(s.Solution().shortForm, size == 1);
        // The focus starts on the first factor in the long form and on the answer itself in the
        // short one.
        EXPECT_EQ(s.CurrentBox, s.Solution().firstBox);
        EXPECT_EQ(FirstOverlap(Board(s)), "");
        EXPECT_EQ(FirstOverlap(Drawing(s)), "");
        EXPECT_EQ(MeasureCrossedByAnEdge(s.lb, s.Line1), "");
        EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
        Png(s, name);
        driver.Type(s.TxtNum[s.Solution().lastBox], "9");
        // Read before the wrong check. The right check further down expects exactly this value
        // plus PointsPerRight, which also proves that the wrong check cost nothing.
        const int score = gScore.Score;
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(s.TxtNum[s.Solution().lastBox].ForeColor(), kGrey);
        int revealed = 0;
        for (const ui::Label& l : s.lblda) revealed += l.Visible() ? 1 : 0;
        EXPECT_GT(revealed, 0) << "the solution shows";
        for (const ui::Label& l : s.lblda)
          if (l.Visible()) {
        EXPECT_EQ(screentest::TooClose(s, l), std::vector<std::string>{}) << l.Caption();
      }
        EXPECT_EQ(FirstOverlap(Board(s)), "");
        ExpectFeedbackSeen(s);
        // The feedback controls join the list only now, after the check, when they have to find
        // room beside the revealed solution.
        std::vector<const ui::Control*> shown = Board(s);
        shown.insert(shown.end(), {&s.swfWR, &s.imgWR});
        EXPECT_EQ(FirstOverlap(shown), "");
        EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
        Png(s, name + "_wrong");
        if (name == "geom_cuboid_total") PngLarge(s, "geom_cuboid_total_wrong_180");
        // The same problem is given afresh because the boxes take no more keys once they have been
        // checked.
        GiveCube(s, c.solid, c.ask, size, a, b, h);
        TypeLine(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
        EXPECT_EQ(s.Picnen.Visible(), !(c.solid == 1 && c.ask == 2)) << "the total area's feedback covers the drawing";
      }
      // Problems made on Continue: their code, any unit and form, answerable and laid out.
      for (int n = 0; n < 12; ++n) {
        // The new problem may come in either form. TypeLine looks at the visible boxes and needs
        // no telling which.
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        EXPECT_EQ(gProblem.QuestionKind, c.ask);
        EXPECT_EQ(s.CurrentBox, s.Solution().firstBox);
        EXPECT_EQ(FirstOverlap(Board(s)), "") << s.lblcauhoi[1].Caption();
        EXPECT_EQ(FirstOverlap(Drawing(s)), "");
        EXPECT_EQ(MeasureCrossedByAnEdge(s.lb, s.Line1), "") << s.lblcauhoi[1].Caption();
        TypeLine(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      }
      // The measure of another question in the answer box is refused, that box alone greyed.
      Press(s, kContinue);
      TypeLine(s, true);
      // Taken after Continue, which can itself add points, so that only the check is measured.
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      EXPECT_EQ(gScore.Score, before);
      for (int i = 0; i < kCubeBoxes; ++i) {
        if (s.TxtNum[i].Visible()) {
          // Comparing two truths demands grey on the answer box and at the same time any other
          // colour on the visible boxes before it.
          EXPECT_EQ(s.TxtNum[i].ForeColor() == kGrey, i == s.Solution().lastBox) << i;
        }
      }
    });
  }
}

TEST_F(GeomCubeTest, PupilPlaysTheCubeLateralArea) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmGeomCube>("G5207", [&](frmGeomCube& s) {
    GiveCube(s, 0, 1, 0, 25);
    EXPECT_EQ(s.lblcauhoi[1].Caption(), "Cho hình lập phương có cạnh dài 25cm. Tính diện tích xung quanh hình lập phương đó?");
    EXPECT_EQ(s.lblcauhoi[0].Caption(), "Tính diện tích xung quanh");
    EXPECT_EQ(s.lbldau[4].Caption(), "cm");
    EXPECT_EQ(s.lblmu[0].Caption(), "2");
    // Keys: the dot and letters are dropped; a full box drops the key and hands over.
    driver.Type(s.TxtNum[0], "2.a5");
    // The box takes two characters, the length of 25. It is therefore full here, and the next key
    // is dropped while the focus passes to box 1.
    EXPECT_EQ(s.TxtNum[0].Text(), "25");
    driver.Type(s.TxtNum[0], "7");
    EXPECT_EQ(s.TxtNum[0].Text(), "25");
    EXPECT_EQ(s.CurrentBox, 1);
    // The pad: a full box moves on without typing; the erase key empties the box.
    PadChars(s, "25");
    // Box 1 is already full, so this 4 is lost and only moves the focus; the same key has to be
    // pressed again to reach box 2.
    PadKey(s, "4");
    EXPECT_EQ(s.TxtNum[1].Text(), "25");
    EXPECT_EQ(s.TxtNum[2].Text(), "");
    EXPECT_EQ(s.CurrentBox, 2);
    PadKey(s, "4");
    EXPECT_EQ(s.TxtNum[2].Text(), "4");
    // "thua" is the name the pad gives its erase key, which clears the box whole and not by one
    // character.
    PadKey(s, "thua");
    EXPECT_EQ(s.TxtNum[2].Text(), "");
    // Arrows: Up and Down always, Left only from the caret at the start.
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 1);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, 2);
    // The hint: free at 0 points; box 2 takes the edge once box 0 holds the 4.
    s.TxtNum[0].SetText("4");
    // At zero the score cannot fall, so the hint costs nothing. With 3 points, in the second try,
    // it costs one and leaves 2.
    gScore.Score = 0;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    // Box 0 holds the 4 and box 1 a 25, so of the factors 25, 25 and 4 only a 25 remains for box
    // 2, where the line as laid out has the 4.
    EXPECT_EQ(s.TxtNum[2].Text(), "25");
    EXPECT_EQ(s.TxtNum[2].ForeColor(), kYellow);
    EXPECT_EQ(s.CurrentBox, 3);
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[3].Text(), "2500");
    EXPECT_EQ(gScore.Score, 2);
    // 4 x 25 x 25 = 2500 with the answer 250: only the answer is wrong.
    driver.Type(s.TxtNum[4], "250");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    // The factors stand as 4, 25, 25 and still count as right, so only the answer may turn grey.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(s.TxtNum[i].ForeColor() == kGrey, i == 4) << i;
    EXPECT_TRUE(s.lblda[4].Visible());
    EXPECT_EQ(s.lblda[4].Caption(), "2500");
    EXPECT_FALSE(s.lblda[0].Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.Type(s.TxtNum[4], "0");
    EXPECT_EQ(s.TxtNum[4].Text(), "250") << "keys are dropped after a check";
    // Reset empties the boxes, hides the solution and brings the pad back, but the problem has
    // already been judged. It cannot be checked or hinted again.
    Press(s, kReset);
    EXPECT_EQ(s.TxtNum[4].Text(), "");
    EXPECT_FALSE(s.lblda[4].Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.CurrentBox, 0);
    EXPECT_FALSE(s.btnFlash[kCheck].Visible()) << "Check stays inert until the next problem";
    EXPECT_FALSE(s.btnFlash[kHint].Visible());
    // A right answer typed and never checked still scores on Continue.
    Press(s, kContinue);
    GiveCube(s, 0, 1, 0, 25);
    TypeLine(s);
    // Read before Continue, because it is Continue that judges the unchecked line and adds the
    // points.
    const int score = gScore.Score;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
    // The next problem must not inherit the yellow or grey left on a box by the last one.
    EXPECT_EQ(s.TxtNum[0].ForeColor(), kWhite);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(GeomCubeTest, ShortFormAndTheFactorOrdersOnScreen) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmGeomCube>("G5210", [&](frmGeomCube& s) {
    // The short total area: only the answer box, which the arrows never leave.
    GiveCube(s, 1, 2, 1, 30, 20, 24);
    for (int i = 0; i < kCubeBoxes; ++i) EXPECT_EQ(s.TxtNum[i].Visible(), i == 14) << i;
    EXPECT_FALSE(s.lblcauhoi[3].Visible());
    EXPECT_TRUE(s.lbldau[14].Visible());
    // With the working rows gone, the answer's row moves up to the height of the first row while
    // its label keeps index 14.
    EXPECT_EQ(s.lbldau[14].Top(), s.lbldau[0].Top());
    for (int key : {ui::VK_UP, ui::VK_LEFT, ui::VK_DOWN}) {
      driver.Key(key);
      EXPECT_EQ(s.CurrentBox, 14);
    }
    Press(s, kHint);
    // 2 x (30 + 20) x 24 = 2400, plus 600 x 2, makes 3600. The hint alone completes the short
    // form, so the check that follows is right with nothing typed.
    EXPECT_EQ(s.TxtNum[14].Text(), "3600");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_FALSE(s.Picnen.Visible());
    // The mark sits at 7100 for the total area and at 7050 once the volume is given, so its place
    // must be set anew with each problem.
    EXPECT_EQ(s.imgWR.Left(), 7100);
    // The cuboid volume takes its factors in any order; the hint swaps into a typed order.
    GiveCube(s, 1, 3, 0, 30, 20, 24);
    EXPECT_TRUE(s.Picnen.Visible());
    EXPECT_EQ(s.imgWR.Left(), 7050);
    EXPECT_EQ(s.lblmu[0].Caption(), "3");
    driver.Type(s.TxtNum[0], "24");
    // The focus is placed on the third factor by hand. Its own factor, 24, is already used in box
    // 0, so the hint must offer one of the two left, and 30 is expected.
    s.CurrentBox = 2;
    Press(s, kHint);
    EXPECT_EQ(s.TxtNum[2].Text(), "30");
    EXPECT_EQ(s.CurrentBox, 2) << "a swapped factor keeps the focus";
    // The line is completed as 24 x 20 x 30 = 14400, an order that the swapped hint made
    // necessary.
    driver.Type(s.TxtNum[1], "20");
    driver.Type(s.TxtNum[3], "14400");
    driver.Type(s.TxtNum[4], "14400");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // The lateral area: the pair of the perimeter in the other order, the wrong twin greyed.
    GiveCube(s, 1, 1, 0, 30, 20, 24);
    const std::vector<std::string> typed{"30", "30", "2", "100", "100", "24", "2400", "2400"};
    for (int i = 0; i < 8; ++i) driver.Type(s.TxtNum[i], typed[static_cast<size_t>(i)]);
    Press(s, kCheck);
    // The first 30 uses up the only 30 of the pair, so its twin in box 1 stays unmatched. The
    // results after it are still right because each box is judged on its own.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.TxtNum[i].ForeColor() == kGrey, i == 1) << i;
    // In this layout the revealed labels hold whole worked lines and not one figure per box, so
    // three of them show although a single box was wrong.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.lblda[i].Visible()) << i;
    EXPECT_FALSE(s.Picnen.Visible()) << "the worked lines take the drawing's place";
    EXPECT_EQ(s.lblda[1].Caption(), "100 x 24 = 2400");
    Png(s, "geom_cuboid_lateral_worked");
  });
}

TEST_F(GeomCubeTest, ExtremeTeacherMeasuresStayInTheDrawing) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomCube>("G5208", [&](frmGeomCube& s) {
    // Five sizes for each measure give 125 cuboids, including 0,1 beside 50, where the labels have
    // the least room.
    const double sizes[] = {0.1, 1, 29.9, 50, 49.99};
    for (double a : sizes)
      for (double b : sizes)
        for (double c : sizes) {
          SCOPED_TRACE(::testing::Message() << a << " " << b << " " << c);
          // The question varies with the measures so that all layouts meet extreme shapes. For 50,
          // 1, 0,1 the sum is 353,1; cut to 353 it leaves 2 on division by 3, so ask 3, the
          // volume.
          GiveCube(s, 1, 1 + static_cast<int>(a * 7 + b * 3 + c) % 3, 0, a, b, c);
          for (const ui::Line& l : s.Line1) {
            // The two ends of a line may come in either order, so the smaller and the larger of
            // them are compared with the picture's edges.
            EXPECT_GE(std::min(l.X1(), l.X2()), 0);
            EXPECT_LE(std::max(l.X1(), l.X2()), s.Picnen.Width());
            EXPECT_GE(std::min(l.Y1(), l.Y2()), 0);
            EXPECT_LE(std::max(l.Y1(), l.Y2()), s.Picnen.Height());
          }
          // A cuboid writes its length, width and height once each. The count is asserted first,
          // as the loop below would pass with no labels at all.
          ASSERT_EQ(s.lb.Count(), 3);
          for (const ui::Label& l : s.lb) {
            EXPECT_GE(l.Left(), 0);
            EXPECT_GE(l.Top(), 0);
            EXPECT_LE(l.Left() + l.Width(), s.Picnen.Width()) << l.Caption();
            EXPECT_LE(l.Top() + l.Height(), s.Picnen.Height()) << l.Caption();
          }
          // All twelve edges of the solid have a line of their own, the hidden ones included.
          EXPECT_EQ(s.Line1.Count(), 12);
        }
    GiveCube(s, 0, 3, 0, 50);
    EXPECT_EQ(s.lb.Count(), 1) << "a cube names its edge once";
    EXPECT_EQ(s.Solution().boxes[4].expected, "125000");
    Png(s, "geom_cube_largest");
  });
}

// Tables of keystrokes for one line of boxes: what each kind of key leaves in the boxes, and where
// focus and caret end up, from the keyboard and from the pad.
TEST_F(GeomCubeTest, TypedAnswerKeys) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomCube>("G5207", [&](frmGeomCube& s) {
    GiveCube(s, 0, 1, 0, 25);  // 25 x 25 = 625; 625 x 4 = 2500, answer 2500
    std::vector<ui::TextBox*> boxes;
    for (int i = 0; i <= 4; ++i) boxes.push_back(&s.TxtNum[i]);
    // A text exactly as long as the answer box allows, whatever that length is, so that the next
    // key meets a full box.
    const std::string last(static_cast<size_t>(s.TxtNum[4].MaxLength()), '9');
    // Each row gives the texts at the start, the box and caret position, the keys, whether they
    // come from the pad, and then the texts, box and caret expected. On the full last box a
    // keyboard key leaves the caret at 1, while a pad key moves it from 0 to the end.
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"digits, ':' and the comma; the dot and letters are dropped", {}, 3, 0, ":.a,", false, {"", "", "", ":,"}, 3, 2},
                      {"a key on a full box is lost, the next box at its end", {"25", "2"}, 0, 2, "7", false, {"25", "2"}, 1, 1},
                      {"the last box keeps the input", {"", "", "", "", last}, 4, 1, "1", false, {"", "", "", "", last}, 4, 1},
                      {"a full box hands a pad key on untyped", {"25", "2"}, 0, 1, "5", true, {"25", "2"}, 1, 1},
                      {"a pad key on the last full box is lost there", {"", "", "", "", last}, 4, 0, "1", true, {"", "", "", "", last}, 4, static_cast<int>(last.size())},
                  });
  });
}

}  // namespace
}  // namespace ard::measuretest
