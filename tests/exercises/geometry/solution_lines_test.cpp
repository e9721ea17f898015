// The typed solution lines and the perimeter-and-area problems without a screen: every layout's
// expected line evaluates to the figure's true perimeter or area over many seeds and is right in
// either order of its factors; the hint, move and check rules; the template records; the
// figure drawn to scale inside its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exercises/geometry/FigureDrawing.h"
#include "exercises/geometry/FigureProblems.h"
#include "exercises/geometry/SolutionLines.h"
#include "problems/draw/Random.h"

namespace ard::geometry {
namespace {

// Draws random measures with MakeFigureData, turns them into boxed solution lines with
// FigureLines, and compares those with measures worked out separately here. Each box holds an
// expected text, and copying these texts out gives a perfect answer that the tests then damage box
// by box before passing it to Judge. Two boxes listed in pairs may trade places, so the checks try
// both orders. SeedRandom comes before the draws of each round, so a failing seed can be run
// again. The last tests take the same measures on into sentences read from template records and
// into DrawFigure's scaled shapes.
LineTexts Expected(const SolutionLines& l) {
  LineTexts t;
  for (int i = 0; i < kLineBoxes; ++i) t[static_cast<size_t>(i)] = l.boxes[static_cast<size_t>(i)].expected;
  return t;
}

// An operator box gives 0, because ValueOf finds no number in it, so callers must know which boxes
// hold numbers.
double V(const SolutionLines& l, int i) { return SolutionLines::ValueOf(l.boxes[static_cast<size_t>(i)].expected); }

struct Kind {
  FigureKind figure;
  Question question;
};
// Rhombus and trapezoid appear with area only. TrueMeasure ignores the question for these two, so
// a perimeter entry would be compared with an area.
constexpr Kind kKinds[] = {
    {FigureKind::Rectangle, Question::Perimeter}, {FigureKind::Square, Question::Perimeter},
    {FigureKind::Rectangle, Question::Area},      {FigureKind::Square, Question::Area},
    {FigureKind::Parallelogram, Question::Perimeter}, {FigureKind::Parallelogram, Question::Area},
    {FigureKind::Rhombus, Question::Area},        {FigureKind::Trapezoid, Question::Area},
};

// The true measure, as a textbook writes it.
double TrueMeasure(Kind k, const FigureMeasures& m) {
  switch (k.figure) {
    case FigureKind::Square: return k.question == Question::Perimeter ? 4 * m.a : m.a * m.a;
    case FigureKind::Rectangle: return k.question == Question::Perimeter ? 2 * (m.a + m.b) : m.a * m.b;
    case FigureKind::Parallelogram: return k.question == Question::Perimeter ? 2 * (m.a + m.b) : m.a * m.h;
    // For a rhombus a and b are the diagonals, and for a trapezoid they are the two bases.
    case FigureKind::Rhombus: return m.a * m.b / 2;
    case FigureKind::Trapezoid: return (m.a + m.b) * m.h / 2;
  }
  // No figure measures -1, so a kind the switch does not cover fails the comparison instead of
  // passing unnoticed.
  return -1;
}

// The value of the typed line as written, box by box.
double LineValue(Kind k, const SolutionLines& l) {
  const double x = V(l, 0), y = V(l, 2);
  switch (k.figure) {
    case FigureKind::Rhombus: return x * y / V(l, 3);
    // With bases 11 and 20 and height 8, box 9 is the divisor 2, box 5 the mean 15,5, box 7 the
    // height and box 8 the product 124. The return value works the first half of the line out
    // again: 31 / 2 x 8 = 124.
    case FigureKind::Trapezoid:
      EXPECT_DOUBLE_EQ((x + y) / V(l, 9), V(l, 5));
      EXPECT_DOUBLE_EQ(V(l, 5) * V(l, 7), V(l, 8));
      return (x + y) / V(l, 9) * V(l, 4);
    default: break;
  }
  // A plus sign marks the perimeter of two different sides, as in (25 + 40) x 2 = 130 with the 2
  // in box 4. The remaining layouts are a plain product, the square's perimeter 4 x 25 among them.
  if (l.boxes[1].expected == "+") return (x + y) * V(l, 4);
  return x * y;
}

TEST(SolutionLines, EveryLayoutEvaluatesToTheTrueMeasureInEitherFactorOrder) {
  for (const Kind k : kKinds)
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SeedRandom(seed);
      int chosen = 0;
      // The empty list means that no template record limits the measures, and the index returned
      // in chosen is not used.
      const FigureMeasures m = MakeFigureData(k.question, k.figure, {}, chosen);
      ASSERT_GE(m.unit, 0);
      ASSERT_LE(m.unit, 3);
      const FigureSolution s = FigureLines(k.figure, k.question, m.a, m.b, m.h);
      const SolutionLines& l = s.lines;
      const std::string at = "figure " + std::to_string(static_cast<int>(k.figure)) + " seed " + std::to_string(seed);
      ASSERT_DOUBLE_EQ(s.result, TrueMeasure(k, m)) << at;
      EXPECT_DOUBLE_EQ(LineValue(k, l), s.result) << at;
      int last = -1;
      for (int i = 0; i < kLineBoxes; ++i) {
        const LineBox& box = l.boxes[static_cast<size_t>(i)];
        if (!box.shown) continue;
        // Ends as the highest number among the shown boxes, which in these layouts is the final
        // answer. For the trapezoid that is box 10, although box 9 stands earlier, under the
        // fraction bar.
        last = std::max(last, i);
        // A box shorter than its expected text would make the right answer impossible to type.
        EXPECT_GE(box.maxLength, static_cast<int>(box.expected.size())) << at << " box " << i << " too short";
        EXPECT_FALSE(box.expected.empty());
        if (!box.op) {
          EXPECT_GT(SolutionLines::ValueOf(box.expected), 0) << at << " box " << i;
        }
      }
      EXPECT_DOUBLE_EQ(V(l, last), s.result) << at << ": the answer box";
      LineTexts t = Expected(l);
      EXPECT_TRUE(l.Judge(t).right) << at;
      for (const auto& [p, q] : l.pairs) {
        LineTexts swapped = t;
        std::swap(swapped[static_cast<size_t>(p)], swapped[static_cast<size_t>(q)]);
        EXPECT_TRUE(l.Judge(swapped).right) << at << " pair " << p << "," << q;
        // When both factors are equal, copying one over the other changes nothing, so there would
        // be no mistake to find.
        if (t[static_cast<size_t>(p)] == t[static_cast<size_t>(q)]) continue;
        // Box p already holds the other factor, so this puts the same number in both: 25 and 40
        // become 40 and 25, then 40 and 40. Neither box alone is at fault, so both must be marked.
        swapped[static_cast<size_t>(q)] = swapped[static_cast<size_t>(p)];
        const LineVerdict v = l.Judge(swapped);
        EXPECT_FALSE(v.right);
        EXPECT_TRUE(v.marked[static_cast<size_t>(p)] && v.marked[static_cast<size_t>(q)]) << at;
      }
      // The trapezoid's mean is a half whenever the bases differ in parity.
      if (k.figure == FigureKind::Trapezoid) {
        // Decimals are written with a comma, so a mean of 15.5 must appear as 15,5, never with a
        // point.
        EXPECT_EQ(l.boxes[5].expected.find('.'), std::string::npos);
      }
    }
}

TEST(SolutionLines, ProblemsStayWithinTheirRanges) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    int chosen = 0;
    FigureMeasures m = MakeFigureData(Question::Area, FigureKind::Rhombus, {}, chosen);
    // The area is half the product, so an odd product would end in a half. Diagonals 20 and 33
    // give 660 and an area of 330.
    EXPECT_EQ(std::fmod(m.a * m.b, 2), 0) << "one diagonal is even: a whole area";
    EXPECT_GE(m.a, 10);
    EXPECT_LE(m.b, 100);
    m = MakeFigureData(Question::Perimeter, FigureKind::Rectangle, {}, chosen);
    EXPECT_LT(m.a, m.b) << "a rectangle never shows equal sides";
    m = MakeFigureData(Question::Perimeter, FigureKind::Parallelogram, {}, chosen);
    EXPECT_GE(m.a, 100);
    EXPECT_LE(m.b, 1003);
    // The longer side is tied to the shorter one: with a = 100, b can be at most 303.
    EXPECT_LE(m.b, 3 * m.a + 3);
    m = MakeFigureData(Question::Area, FigureKind::Trapezoid, {}, chosen);
    EXPECT_GE(m.h, 1) << "seed " << seed;
    EXPECT_FALSE(std::isnan(m.h));
  }
}

TEST(SolutionLines, ValuesForms) {
  struct Case {
    const char* expected;
    const char* typed;
    bool right;
  } cases[] = {
      {"15,5", "15,5", true}, {"15,5", "15", false}, {"15,5", "15,7", false},
      {"130", "130", true},   {"130", "130,0", true}, {"130", "130,", false},  // malformed
      {"130", "0130", false}, {"130", ",130", false},
  };
  for (const Case& c : cases) {
    SolutionLines l;
    // The line is put together by hand as 4 x 1 = value. The sum need not be true, because Judge
    // goes by the expected texts and does no arithmetic across the boxes.
    l.Show(0, "4", 0, 0);
    l.Show(1, "x", 0, 0);
    l.Show(2, "1", 0, 0);
    l.Show(3, c.expected, 0, 0);
    l.pairs = {{0, 2}};
    // Boxes 0 and 2 are judged as a pair, and this list names the other two, so each shown box has
    // a rule that covers it.
    l.compared = {1, 3};
    LineTexts t = Expected(l);
    t[3] = c.typed;
    const LineVerdict v = l.Judge(t);
    EXPECT_EQ(v.right, c.right) << c.expected << " typed " << c.typed;
    EXPECT_EQ(v.marked[3], !c.right);
    EXPECT_FALSE(v.marked[0] || v.marked[1] || v.marked[2]);
  }
  // ValueOf is looser than Judge: it reads the number at the start, stops at the first character
  // that does not fit, and gives 0 when there is none.
  EXPECT_DOUBLE_EQ(SolutionLines::ValueOf("12,5x"), 12.5);
  EXPECT_DOUBLE_EQ(SolutionLines::ValueOf("x"), 0);
  EXPECT_DOUBLE_EQ(SolutionLines::ValueOf("-3,25"), -3.25);
  EXPECT_EQ(SolutionLines::NumberText(15.5), "15,5");
  EXPECT_EQ(SolutionLines::NumberText(2601), "2601");
}

TEST(SolutionLines, FormPassAndTheSquareGate) {
  // A rectangle perimeter: a 2 in the operator box after the parenthesis is wrong.
  FigureSolution s = FigureLines(FigureKind::Rectangle, Question::Perimeter, 25, 40, 0);
  LineTexts t = Expected(s.lines);
  EXPECT_EQ(t[5], "130");
  t[3] = "2";
  LineVerdict v = s.lines.Judge(t);
  EXPECT_FALSE(v.right);
  EXPECT_TRUE(v.marked[3]);
  // Empty boxes are marked; a malformed line still shows its wrong values outside the squares.
  t = Expected(s.lines);
  t[4] = "";
  t[6] = "129";
  v = s.lines.Judge(t);
  EXPECT_TRUE(v.marked[4] && v.marked[6]);
  EXPECT_FALSE(v.marked[5]);
  // Only the groups with an empty or marked box are revealed.
  EXPECT_EQ(s.lines.GroupsToReveal(t, v), (std::vector<int>{0, 1}));
  t = Expected(s.lines);
  // Box 4 is filled again, so group 0 is right as typed and only the group of box 6 is revealed.
  t[6] = "129";
  EXPECT_EQ(s.lines.GroupsToReveal(t, s.lines.Judge(t)), (std::vector<int>{1}));
  // The square compares values only once the form is right.
  s = FigureLines(FigureKind::Square, Question::Perimeter, 25, 0, 0);
  EXPECT_EQ(s.worked.labels[0], "4 x 25 = 100");
  t = Expected(s.lines);
  t[0] = "25";
  t[2] = "4";
  EXPECT_TRUE(s.lines.Judge(t).right) << "25 x 4 = 100";
  t[3] = "";
  // 99 is not the expected 100, but the empty box 3 stops the judging before it gets to values.
  t[4] = "99";
  v = s.lines.Judge(t);
  EXPECT_TRUE(v.marked[3]);
  EXPECT_FALSE(v.marked[4]) << "no value pass while a box is empty";
}

TEST(SolutionLines, WorkedSolutions) {
  // The product 20 x 33 stands above the fraction bar, and half of it, 330, follows the equals
  // sign.
  FigureSolution s = FigureLines(FigureKind::Rhombus, Question::Area, 20, 33, 0);
  EXPECT_EQ(s.worked.labels[0], "20 x 33");
  EXPECT_EQ(s.worked.labels[2], " =  330");
  EXPECT_TRUE(s.worked.bar);
  // The bases add up to 31 and their mean is 15,5; times the height 8 that makes 124. A half in
  // the mean can still give a whole area.
  s = FigureLines(FigureKind::Trapezoid, Question::Area, 11, 20, 8);
  EXPECT_EQ(s.lines.boxes[5].expected, "15,5");
  EXPECT_EQ(s.lines.boxes[8].expected, "124");
  EXPECT_EQ(s.worked.labels[2], " x 8 = 15,5 x 8 = 124");
  LineTexts t = Expected(s.lines);
  // Dropping the half counts as a wrong value, not as rounding.
  t[5] = "15";
  EXPECT_FALSE(s.lines.Judge(t).right);
  t[5] = "8";
  t[7] = "15,5";
  EXPECT_TRUE(s.lines.Judge(t).right) << "the second pair in the other order";
}

TEST(SolutionLines, MovesAndHints) {
  const FigureSolution trap = FigureLines(FigureKind::Trapezoid, Question::Area, 11, 20, 8);
  const SolutionLines& l = trap.lines;
  int box = 0;
  std::vector<int> walked{box};
  for (int step = 0; step < 12; ++step) walked.push_back(box = l.Next(box));
  // Box 9 comes straight after box 2 despite its higher number, because it is the divisor under
  // the bar. Next at the last box returns that same box.
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 10, 10}));
  EXPECT_EQ(l.Left(3), 9);
  EXPECT_EQ(l.Left(10), 8);
  // Unlike Next, the arrow moves return nothing when there is no box in that direction.
  EXPECT_EQ(l.Left(0), std::nullopt);
  EXPECT_EQ(l.Right(2), 9);
  EXPECT_EQ(l.Right(10), std::nullopt);
  EXPECT_EQ(l.Up(9), 2);
  EXPECT_EQ(l.Down(1), 9);
  // Box 4 stands outside the fraction, so there is nothing below it.
  EXPECT_EQ(l.Down(4), std::nullopt);

  const FigureSolution one = FigureLines(FigureKind::Rectangle, Question::Area, 25, 40, 0);
  EXPECT_EQ(one.lines.Next(4), 4);
  EXPECT_EQ(one.lines.Right(4), std::nullopt);
  EXPECT_EQ(one.lines.Right(3), 4);
  EXPECT_EQ(one.lines.Down(0), std::nullopt) << "no fraction bar";
  LineTexts t{};
  EXPECT_EQ(one.lines.HintText(0, t), "25");
  t[2] = "25";  // box 0's number typed into box 2
  EXPECT_EQ(one.lines.HintText(0, t), "40");
  EXPECT_EQ(one.lines.HintText(3, t), "1000");
  t = {};
  // Box 5 expects 15,5 and box 7 expects 8. With 8 already typed in box 5, the hint for box 7 has
  // to offer the other factor, or the line would read 8 x 8.
  t[5] = "8";
  EXPECT_EQ(l.HintText(7, t), "15,5") << "the trapezoid's second pair";
}

TEST(FigureRecords, ReadSelectAndSentence) {
  // A record has seven fields: figure, question, question text, answer label, unit, lowest and
  // highest measure. Records end at a line break or at a comma outside quotes, so the last line
  // holds two of them; the third line has six fields and is the bad one.
  const std::string text =
      "1|1|Một mảnh vườn hình vuông cạnh <a><Dvi>+ tính chu vi?|Chu vi mảnh vườn là:|3|5|9\r\n"
      "\"2|2|Sân <a><Dvi> và <b><Dvi>, tính diện tích|Diện tích sân:|1|10|20\"\r\n"
      "1|1|thiếu một trường|x|1|2\r\n"
      "2|1|Hình chữ nhật|Chu vi:|0|10|20,2|2|Thửa ruộng <b>|Diện tích:|3|30|40\n";
  int bad = 0;
  const auto records = ReadFigureRecords(text, bad);
  EXPECT_EQ(bad, 1);
  ASSERT_EQ(records.size(), 5u) << "a bad line adds an empty record";
  // The bad line keeps its place in the list with figure 0, which matches no figure when records
  // are selected.
  EXPECT_EQ(records[2].figure, 0);
  EXPECT_EQ(records[1].questionText, "Sân <a><Dvi> và <b><Dvi>, tính diện tích") << "quoted: the comma stays";
  // Records 1 and 4 match and keep their order. Record 3 is also a rectangle but asks for the
  // perimeter.
  const auto areas = SelectFigureRecords(FigureKind::Rectangle, Question::Area, records);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[1].low, 30);
  const auto squares = SelectFigureRecords(FigureKind::Square, Question::Perimeter, records);
  ASSERT_EQ(squares.size(), 1u);
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SeedRandom(seed);
    // Starts at -1, so a 0 afterwards shows that the only template was really chosen. The unit and
    // the range 5 to 9 then come from that record.
    int chosen = -1;
    const FigureMeasures m = MakeFigureData(Question::Perimeter, FigureKind::Square, squares, chosen);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(m.unit, 3);
    EXPECT_GE(m.a, 5);
    EXPECT_LE(m.a, 9);
    const FigureSentence s = RecordSentence(squares[0], m);
    // The plus sign in the template comes out as a comma, since a bare comma would have ended the
    // record. <a> becomes the measure and <Dvi> the unit.
    EXPECT_EQ(s.question, "Một mảnh vườn hình vuông cạnh " + SolutionLines::NumberText(m.a) + "m, tính chu vi?");
    EXPECT_EQ(s.answerLabel, "Chu vi mảnh vườn là:");
  }
  // The braces give unit, a, b and h in that order; unit 1 is written as cm here.
  const FigureSentence built = BuiltInSentence(FigureKind::Trapezoid, Question::Area, {1, 11, 20, 8});
  EXPECT_EQ(built.question,
            "Cho hình thang với hai cạnh đáy là a = 11cm và b = 20cm. Chiều cao hình thang là h = 8cm. Tính diện "
            "tích hình thang?");
}

// The drawn sides against the numbers: each side's length over the scale, within a pixel.
double Length(const Segment& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

TEST(FigureDrawing, SidesProportionalAndInsideThePanel) {
  constexpr int W = 4845, H = 2745;
  constexpr double kPixel = 15;
  FigurePicture p = DrawFigure(FigureKind::Square, Question::Area, 25, 0, 0, W, H);
  // A side of 25 at scale 54 is 1350 wide. Centring it leaves (4845 - 1350) / 2 = 1747.5 on the
  // left, hence the tolerance of 1 for a whole coordinate.
  EXPECT_EQ(p.scale, 54);
  EXPECT_EQ(p.boxWidth, 1350);
  EXPECT_NEAR(p.boxLeft, (W - 1350) / 2.0, 1);
  p = DrawFigure(FigureKind::Rectangle, Question::Area, 25, 40, 0, W, H);
  EXPECT_EQ(p.boxWidth, 2160);
  EXPECT_EQ(p.boxHeight, 1350);
  p = DrawFigure(FigureKind::Parallelogram, Question::Perimeter, 120, 130, 0, W, H);
  EXPECT_NE(p.lines[1].x1, p.lines[1].x2) << "nearly equal sides still slant";

  struct Case {
    FigureKind figure;
    Question question;
    double a, b, h;
  };
  // Eight kinds with 200 drawn and four fixed sets of measures each make 1632 figures.
  std::vector<Case> cases;
  for (const Kind k : kKinds)
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      int chosen = 0;
      const FigureMeasures m = MakeFigureData(k.question, k.figure, {}, chosen);
      cases.push_back({k.figure, k.question, m.a, m.b, m.h});
    }
  // A teacher's extremes: one unit, ten thousand, a trapezoid given the longer base on top.
  for (const Kind k : kKinds)
    for (const auto& [a, b, h] : {std::array{1.0, 1.0, 1.0}, std::array{1.0, 9999.0, 1.0},
                                  std::array{9999.0, 9999.0, 9999.0}, std::array{9999.0, 1.0, 9999.0}})
      cases.push_back({k.figure, k.question, a, b, h});
  for (const Case& c : cases) {
    const FigurePicture f = DrawFigure(c.figure, c.question, c.a, c.b, c.h, W, H);
    const std::string at = "figure " + std::to_string(static_cast<int>(c.figure)) + " " + std::to_string(c.a) + " " +
                           std::to_string(c.b) + " " + std::to_string(c.h);
    // A height of 9999 in a panel 2745 high needs a scale below 0.28. Cut to a whole number it
    // would be 0, and every length check below would compare with nothing.
    ASSERT_GT(f.scale, 0) << at;
    auto near = [&](double drawn, double measure, const char* what) {
      EXPECT_NEAR(drawn, measure * f.scale, kPixel) << at << " " << what;
    };
    auto inside = [&](int x, int y) {
      EXPECT_TRUE(x >= 0 && x <= W && y >= 0 && y <= H) << at << " point " << x << "," << y;
    };
    if (f.box) {
      inside(f.boxLeft, f.boxTop);
      inside(f.boxLeft + f.boxWidth, f.boxTop + f.boxHeight);
      // A square is given by a alone, so b says nothing about its width. A rectangle has b across
      // and a upright.
      near(f.boxWidth, c.figure == FigureKind::Square ? c.a : c.b, "width");
      near(f.boxHeight, c.a, "height");
    }
    for (const Segment& s : f.lines) {
      inside(s.x1, s.y1);
      inside(s.x2, s.y2);
    }
    // Only the top left corner of a letter is tested, not its whole extent.
    for (const Letter& l : f.letters) inside(l.left, l.top);
    switch (c.figure) {
      case FigureKind::Parallelogram: {
        // The shorter side is the base whichever way the teacher gave them.
        const bool perimeter = c.question == Question::Perimeter;
        // For an area, a is the base as given and h the height, so nothing is reordered; side is
        // used only for the perimeter.
        const double base = perimeter ? std::min(c.a, c.b) : c.a, side = std::max(c.a, c.b);
        near(Length(f.lines[0]), base, "base");
        near(Length(f.lines[2]), base, "top");
        if (perimeter) {
          near(Length(f.lines[1]), side, "slanted side");
          near(Length(f.lines[3]), side, "slanted side");
        } else {
          near(Length(f.lines[4]), c.h, "height");
        }
        break;
      }
      case FigureKind::Rhombus:
        near(Length(f.lines[4]), c.b, "horizontal diagonal");
        near(Length(f.lines[5]), c.a, "vertical diagonal");
        break;
      case FigureKind::Trapezoid:
        // b stays at the bottom even when a is the longer base, as in the fixed set with a = 9999
        // and b = 1.
        near(Length(f.lines[0]), c.b, "bottom base");
        near(Length(f.lines[2]), c.a, "top base");
        near(Length(f.lines[4]), c.h, "height");
        break;
      // Squares and rectangles have no sides to measure here; their box was compared above.
      default: break;
    }
  }
}

}  // namespace
}  // namespace ard::geometry
