// The triangle-and-quadrilateral screen: every generated figure and extreme teacher figure drawn
// with its sides proportional to the numbers shown and wholly on its panel, the answer the
// figure's true perimeter or area; a quadrilateral whose sides no whole offset places, and one
// that cannot close, built without an endless search; a half unit of area typed with a decimal
// comma; the screen played from its codes, the answer worked out from the sentence's measures and
// a side left out or an area not halved refused, with the hint that fades and stops.
#include <cmath>
#include <string>
#include <vector>

#include "exercises/geometry/MeasuredFigureScreens.h"
#include "exercises/geometry/TriangleFigure.h"
#include "exercises/geometry/frmGeomTriangle.h"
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

constexpr int kW = 4965, kH = 3855;

double Distance(const PlaneFigure& f, int p, int q) {
  const size_t i = static_cast<size_t>(p), j = static_cast<size_t>(q);
  return std::hypot(f.x[i] - f.x[j], f.y[i] - f.y[j]);
}

// Each drawn side (and the area's base and height) is its number times the scale, within a pixel;
// every point mark lies on the panel.
void ExpectDrawnToScale(const PlaneFigure& f) {
  ASSERT_TRUE(f.closed);
  ASSERT_GT(f.scale, 0);
  const PlaneSides& s = f.sides;
  struct Side {
    int p, q;
    double length;
  };
  std::vector<Side> sides;
  switch (f.question) {
    case PlaneQuestion::TrianglePerimeter: sides = {{0, 1, 1.0 * s.a}, {0, 3, 1.0 * s.b}, {1, 3, 1.0 * s.c}}; break;
    case PlaneQuestion::TriangleArea: sides = {{0, 1, 1.0 * s.a}, {2, 3, f.height}}; break;
    case PlaneQuestion::QuadrilateralPerimeter:
      sides = {{0, 1, 1.0 * s.a}, {0, 3, 1.0 * s.b}, {3, 5, 1.0 * s.c}, {1, 5, 1.0 * s.d}};
      break;
  }
  for (const Side& side : sides)
    EXPECT_NEAR(Distance(f, side.p, side.q), side.length * f.scale, 15) << side.p << "-" << side.q;
  const int points = f.question == PlaneQuestion::QuadrilateralPerimeter ? 6 : 4;
  for (size_t i = 0; i < static_cast<size_t>(points); ++i) {
    EXPECT_TRUE(f.x[i] >= 0 && f.y[i] >= 0 && f.x[i] + kMarkWidth <= kW && f.y[i] + kMarkHeight <= kH)
        << "point " << i << " at " << f.x[i] << "," << f.y[i];
  }
  EXPECT_EQ(f.y[0], f.y[1]) << "the base lies level";
}

// The angles at B of a drawn quadrilateral, in degrees: DBC and ABC.
std::pair<double, double> AnglesAtB(const PlaneFigure& f) {
  auto angle = [&](int p) { return std::atan2(f.y[1] - f.y[static_cast<size_t>(p)], f.x[static_cast<size_t>(p)] - f.x[1]); };
  constexpr double kDeg = 180 / 3.14159265358979323846;
  const double a = angle(0), c = angle(5), d = angle(3);
  return {(d - c) * kDeg, (a - c) * kDeg};
}

TEST(TriangleFigure, GeneratedFiguresToScaleOnTheirPanelWithTheTrueAnswer) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    int16_t a = 0, b = 0, c = 0;
    RandomGeomTriangle2(a, b, c, 1);
    PlaneFigure t = TriangleFromSides(a, b, c);
    PlaceOnPanel(t, kW, kH);
    ExpectDrawnToScale(t);
    EXPECT_EQ(PlaneAnswerText(t), std::to_string(a + b + c));

    double h = 0;
    int32_t places = 0;
    RandomGeomTriangle3(h, a, places);
    PlaneFigure area = TriangleFromBase(a, h, AreaFoot(a));
    PlaceOnPanel(area, kW, kH);
    ExpectDrawnToScale(area);
    EXPECT_TRUE(area.foot >= 0 && area.foot <= a / 2.0) << "the apex over the left of the base";
    const std::string areaText = PlaneAnswerText(area);
    EXPECT_EQ(areaText, std::to_string(static_cast<int>(a * h) / 2)) << a << " x " << h;
    EXPECT_LE(areaText.size(), 6u);

    PlaneFigure q = QuadrilateralFromSides({}, [](PlaneSides& s) {
      int16_t w = 0, x = 0, y = 0, z = 0;
      RandomGeomTriangle1(w, x, y, z, 1);
      s = {w, x, y, z};
    });
    PlaceOnPanel(q, kW, kH);
    ExpectDrawnToScale(q);
    const auto [dbc, abc] = AnglesAtB(q);
    EXPECT_GT(dbc, 10 - 1) << "seed " << seed;
    EXPECT_LT(abc, 170 + 1) << "seed " << seed;
    const PlaneSides& s = q.sides;
    EXPECT_EQ(PlaneAnswerText(q), std::to_string(s.a + s.b + s.c + s.d));
    EXPECT_TRUE(JudgePlaneAnswer(PlaneAnswerText(q), PlaneAnswer(q)));
  }
}

TEST(TriangleFigure, TeacherFiguresOfEverySizeStayOnThePanel) {
  SeedRandom(5);
  const PlaneSides triangles[] = {{1, 1, 1, 0},       {32767, 32767, 32767, 0}, {3, 30000, 30000, 0},
                                  {5, 12, 13, 0},     {2, 10, 9, 0},            {2, 9, 10, 0}};
  for (const PlaneSides& s : triangles) {
    SCOPED_TRACE(std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c));
    PlaneFigure f = TriangleFromSides(s.a, s.b, s.c);
    PlaceOnPanel(f, kW, kH);
    ExpectDrawnToScale(f);
  }
  const std::pair<int, double> areas[] = {{1, 1}, {9999, 1}, {1, 9999}, {32767, 32767}, {7, 5}};
  for (const auto& [base, height] : areas) {
    PlaneFigure f = TriangleFromBase(base, height, AreaFoot(base));
    PlaceOnPanel(f, kW, kH);
    ExpectDrawnToScale(f);
  }
  // The second needs an offset between whole numbers, the third sets C left of the vertical
  // only under the loose rule, the fourth made the old scale 0 or below.
  const PlaneSides quads[] = {{1, 1, 1, 1},         {2, 1, 1, 1},         {1, 1, 4, 3},
                              {200, 150, 180, 190}, {30000, 30000, 30000, 30000}, {3, 40, 3, 40},
                              {25, 1, 25, 25}};
  for (const PlaneSides& s : quads) {
    SCOPED_TRACE(std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c) + " " +
                 std::to_string(s.d));
    PlaneFigure f = QuadrilateralFromSides(s, nullptr);
    PlaceOnPanel(f, kW, kH);
    ExpectDrawnToScale(f);
    EXPECT_EQ(f.sides.a, s.a) << "the teacher's sides stay";
  }
  // One side as long as the other three together: no placement, and no endless search.
  PlaneFigure flat = QuadrilateralFromSides({10, 1, 1, 1}, nullptr);
  EXPECT_FALSE(flat.closed);
  EXPECT_EQ(PlaneAnswerText(flat), "13");
}

TEST(TriangleFigure, AnswerWholeOrWithADecimalComma) {
  struct Case {
    const char* typed;
    double expected;
    bool right;
  } cases[] = {{"28", 28, true},   {"028", 28, false},   {"28,0", 28, false}, {"27", 28, false},
               {"17,5", 17.5, true}, {"17,50", 17.5, false}, {"17.5", 17.5, false}, {",5", 0.5, false},
               {"0,5", 0.5, true}, {"00,5", 0.5, false},   {"17,", 17, false},  {"", 0, false},
               {"1 4", 14, false}};
  for (const Case& c : cases) EXPECT_EQ(JudgePlaneAnswer(c.typed, c.expected), c.right) << c.typed;
  const PlaneFigure odd = TriangleFromBase(7, 5, 2);
  EXPECT_EQ(PlaneAnswerText(odd), "17,5");
  EXPECT_EQ(PlaneSentence(TriangleFromSides(12, 9, 7), "cm"),
            "Các cạnh của tam giác có chiều dài là: 12 cm, 9 cm, 7 cm. Hãy tính chu vi tam giác đó?");
  EXPECT_EQ(PlaneNotes(TriangleFromBase(7, 4, 2), "dm"), (std::vector<std::string>{"a= 7 dm", "h= 4 dm"}));
}

class GeomTriangleTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(41, &RegisterMeasuredFigureScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  // The teacher's triangle of sides 12, 9 and 7 cm, its perimeter asked.
  void GiveTrianglePerimeter(frmGeomTriangle& s) {
    Give(s, [] {
      gProblem.ProblemType = 0;
      gProblem.QuestionKind = 0;
      gProblem.ProblemOption = 3;
      gProblem.LengthList[1] = 12;
      gProblem.LengthList[2] = 9;
      gProblem.LengthList[3] = 7;
    });
  }
  // Then the area of a triangle of base 7 m and height 5 m: 17,5.
  void GiveHalfUnitArea(frmGeomTriangle& s) {
    Give(s, [] {
      gProblem.QuestionKind = 1;
      gProblem.ProblemOption = 1;
      gProblem.LengthList[1] = 7;
      gProblem.RealValue1 = 5;
    });
  }
  static std::vector<const ui::Control*> Board(const frmGeomTriangle& s) {
    std::vector<const ui::Control*> c = {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.lblcauhoi[3], &s.TxtNum,
                                         &s.lbldau,       &s.Lblmu[0],     &s.lblda,        &s.Picnen,
                                         &s.swfdayso};
    for (int i = 1; i <= 4; ++i) c.push_back(&s.lbNot[i]);
    for (const ui::Label& l : s.lblHelp) c.push_back(&l);
    return c;
  }
  // Every shown mark and letter of the drawing lies on its panel.
  static void ExpectOnPanel(const frmGeomTriangle& s) {
    auto inside = [&](const ui::Control& c) {
      if (!c.Visible()) return;
      EXPECT_TRUE(c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= s.Picnen.Width() &&
                  c.Top() + c.Height() <= s.Picnen.Height())
          << c.Name() << " at " << c.Left() << "," << c.Top();
    };
    for (const ui::Shape& m : s.Shpoint) inside(m);
    std::vector<const ui::Control*> letters;
    for (const ui::Label& l : s.lb) {
      inside(l);
      letters.push_back(&l);
    }
    EXPECT_EQ(FirstOverlap(letters), "");
  }
  // The answer worked out from the sentence: the sum of the sides it lists, or for an area
  // ("chiều cao là h ..., cạnh đáy là a ...") a x h / 2; with `wrong` the sum without its last
  // side, or a x h without the halving.
  static std::string AnswerOf(const std::string& sentence, bool wrong = false) {
    const std::vector<Exact> n = NumbersIn(sentence);
    if (sentence.find("diện tích") != std::string::npos) {
      EXPECT_EQ(n.size(), 2u) << sentence;
      if (n.size() != 2) return "";
      return Written(wrong ? n[1] * n[0] : Half(n[1] * n[0]));
    }
    EXPECT_TRUE(n.size() == 3 || n.size() == 4) << sentence;
    Exact sum;
    for (size_t i = 0; i + (wrong ? 1 : 0) < n.size(); ++i) sum = sum + n[i];
    return Written(sum);
  }
  void Answer(frmGeomTriangle& s, bool wrong = false) {
    driver.Type(s.TxtNum, AnswerOf(s.lblcauhoi[1].Caption(), wrong));
  }
};

TEST_F(GeomTriangleTest, EachCodePlayedRightAndWrong) {
  gSettings.ShowSolutionFlag = true;
  gSettings.ProblemsBeforeAsk = 50;
  gFrame.LockButtonsAfterCheck = false;
  struct Case {
    const char* code;
    PlaneQuestion first;
    int lines;  // drawn sides (and the area's height)
    const char* picture;
  } cases[] = {{"G2205", PlaneQuestion::TrianglePerimeter, 3, "geom_triangle_perimeter"},
               {"G2206", PlaneQuestion::QuadrilateralPerimeter, 4, "geom_quadrilateral"},
               {"G5201", PlaneQuestion::TriangleArea, 4, "geom_triangle_area"},
               {"G3103", PlaneQuestion::TrianglePerimeter, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    PlayCode<frmGeomTriangle>(c.code, [&](frmGeomTriangle& s) {
      if (c.picture) {
        EXPECT_EQ(s.Figure().question, c.first);
        EXPECT_EQ(s.Line1.Count() - 1, c.lines);
        Png(s, c.picture);
      }
      EXPECT_EQ(s.Lblmu[0].Visible(), s.Figure().question == PlaneQuestion::TriangleArea);
      ExpectOnPanel(s);
      EXPECT_EQ(FirstOverlap(Board(s)), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      const int score = gScore.Score;
      driver.Type(s.TxtNum, "0a,.");
      const std::string wrong = s.Figure().question == PlaneQuestion::TriangleArea ? "0," : "0";
      EXPECT_EQ(s.TxtNum.Text(), wrong) << "a comma only in an area";
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(s.TxtNum.ForeColor(), 12632256u);
      EXPECT_TRUE(s.lblda.Visible());
      EXPECT_EQ(s.lblda.Caption(), AnswerOf(s.lblcauhoi[1].Caption()));
      EXPECT_EQ(FirstOverlap(Board(s)), "");
      ExpectFeedbackSeen(s);
      std::vector<const ui::Control*> shown = Board(s);
      shown.insert(shown.end(), {&s.swfWR, &s.imgWR});
      EXPECT_EQ(FirstOverlap(shown), "");
      EXPECT_EQ(BoardCoversTheFrame(s, s.Pic), "");
      if (c.picture && std::string(c.code) == "G5201") Png(s, "geom_triangle_wrong");
      if (c.picture && std::string(c.code) == "G5201") PngLarge(s, "geom_triangle_wrong_180");
      driver.Type(s.TxtNum, "5");
      EXPECT_EQ(s.TxtNum.Text(), wrong) << "the pad is hidden: keys are dropped";
      Press(s, kReset);
      EXPECT_FALSE(s.lblda.Visible());
      EXPECT_EQ(s.TxtNum.Text(), "");
      Answer(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, score) << "not at the first check";
      for (int n = 0; n < 20; ++n) {
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        ExpectOnPanel(s);
        EXPECT_EQ(FirstOverlap(Board(s)), "");
        Answer(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      }
      EXPECT_EQ(gScore.Score, score + 20 * gScore.PointsPerRight);
      // A side left out, or the area not halved, is refused.
      Press(s, kContinue);
      Answer(s, true);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << s.lblcauhoi[1].Caption();
      EXPECT_EQ(s.TxtNum.ForeColor(), 12632256u);
      EXPECT_EQ(gScore.Score, score + 20 * gScore.PointsPerRight);
    });
  }
}

// The answer box's keys and pad keys, row by row: digits while it holds fewer than 6 characters,
// where the caret is; nothing else but, in an area, one decimal comma; a full box and the pad on
// it change nothing.
TEST_F(GeomTriangleTest, AnswerKeysAndPadKeys) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmGeomTriangle>("G2205", [&](frmGeomTriangle& s) {
    GiveTrianglePerimeter(s);
    const std::vector<KeyRow> rows = {
        {"digits while fewer than 6", {"12345"}, 0, 5, "67", false, {"123456"}, 0, 6},
        {"a digit goes in at the caret", {"13"}, 0, 1, "2", false, {"123"}, 0, 2},
        {"a digit on a full box is dropped", {"123456"}, 0, 2, "7", false, {"123456"}, 0, 2},
        {"letters, signs and Enter are dropped", {"12"}, 0, 1, "a.+\n", false, {"12"}, 0, 1},
        {"Backspace edits where the caret is", {"123"}, 0, 2, "\b", false, {"13"}, 0, 1},
        {"the pad appends at the end", {"12"}, 0, 0, "34", true, {"1234"}, 0, 4},
        {"the pad on a full box changes nothing", {"123456"}, 0, 2, "7", true, {"123456"}, 0, 2},
    };
    ExpectKeyRows(driver, s, {&s.TxtNum}, rows);
    ExpectKeyRows(driver, s, {&s.TxtNum}, {{"no comma in a perimeter", {"17"}, 0, 2, ",5", false, {"175"}, 0, 3}});
    // A typed key turns a grey (shown-wrong) box white again.
    s.TxtNum.SetText("");
    s.TxtNum.SetForeColor(12632256);
    driver.Type(s.TxtNum, "1");
    EXPECT_EQ(s.TxtNum.ForeColor(), 16777215u);

    GiveHalfUnitArea(s);
    ExpectKeyRows(driver, s, {&s.TxtNum}, rows);
    ExpectKeyRows(driver, s, {&s.TxtNum}, {{"one comma in an area", {"17"}, 0, 2, ",5,", false, {"17,5"}, 0, 4}});
  });
}

TEST_F(GeomTriangleTest, TeacherMeasuresHalfUnitHintAndTheQuestion) {
  gSettings.ShowSolutionFlag = false;
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);  // the data button shown; Check, Reset and Hint called as the bar does
  PlayCode<frmGeomTriangle>("G2205", [&](frmGeomTriangle& s) {
    GiveTrianglePerimeter(s);
    EXPECT_EQ(openedMode, 18);
    EXPECT_EQ(s.lbNot[1].Caption(), "a= 12 cm");
    ExpectDrawnToScale(s.Figure());
    driver.Type(s.TxtNum, "028");
    s.CheckAnswer();
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtNum.ForeColor(), 16777215u) << "no solution shown: the colour stays";
    EXPECT_FALSE(s.lblda.Visible());
    s.ResetAnswers();
    driver.Type(s.TxtNum, "28");
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);

    // Odd base and odd height: the half unit is typed with a comma.
    GiveHalfUnitArea(s);
    EXPECT_EQ(s.lblcauhoi[1].Caption(), "Tam giác có chiều cao là 5 m, cạnh đáy là 7 m. Hãy tính diện tích tam giác đó?");
    EXPECT_TRUE(s.Lblmu[0].Visible());
    ExpectOnPanel(s);
    driver.Type(s.TxtNum, "17,5");
    const int before = gScore.Score;
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);

    // A quadrilateral far too large for the old scale.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.ProblemOption = 2;
      gProblem.LengthList = {0, 200, 150, 180, 190};
    });
    ExpectOnPanel(s);
    EXPECT_EQ(s.lblda.Caption(), "720");
    Png(s, "geom_quadrilateral_teacher");

    // The hint: the area's fraction, its cost, the fade and the timer's stop.
    Give(s, [] {
      gProblem.QuestionKind = 1;
      gProblem.ProblemOption = 3;
      gProblem.LengthList[1] = 7;
      gProblem.RealValue1 = 4;
    });
    EXPECT_EQ(s.lblda.Caption(), "14");
    gScore.Score = 5;
    s.ShowHint();
    EXPECT_EQ(gScore.Score, 5 - gScore.HintPenalty);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.lblHelp[i].Visible());
    EXPECT_EQ(s.lblHelp[0].Caption() + s.lblHelp[1].Caption() + "/" + s.lblHelp[2].Caption(), "S=a x h/2");
    EXPECT_TRUE(s.TxtNum.Text().empty()) << "no box is filled";
    EXPECT_EQ(FirstOverlap(Board(s)), "");
    Png(s, "geom_triangle_hint");
    for (int tick = 0; tick < 4; ++tick) s.Timer1.Tick(0);
    EXPECT_EQ(s.lblHelp[2].ForeColor(), 12632256u);
    s.Timer1.Tick(0);
    EXPECT_FALSE(s.lblHelp[0].Visible());
    EXPECT_FALSE(s.Timer1.Enabled()) << "the timer stops with the hint hidden";
    s.ShowHint();
    EXPECT_TRUE(s.Timer1.Enabled());
    ContinueUntilTheQuestion(s);
    EXPECT_FALSE(s.Timer1.Enabled()) << "the timer stops with the screen";
  });
}

}  // namespace
}  // namespace ard::measuretest
