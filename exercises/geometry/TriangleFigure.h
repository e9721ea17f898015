#pragma once
// The figures of the triangle-and-quadrilateral screen without their controls: a triangle from
// its three sides or from its base and height, a quadrilateral ABCD built from its four sides
// (base AB = a, left side AD = b, top DC = c, right side BC = d), the scale that puts the figure
// on the drawing panel, the points drawn there, the sentence and the measures listed, and the
// judging of the one answer box.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ard::geometry {

enum class PlaneQuestion { TrianglePerimeter, QuadrilateralPerimeter, TriangleArea };

// The question of a figure kind (0 triangle, 1 quadrilateral) and a question kind (0 perimeter,
// 1 area; the area only of a triangle).
PlaneQuestion PlaneQuestionOf(int figure, int question);

struct PlaneSides {
  int a = 0, b = 0, c = 0, d = 0;
};

// How many placements of a quadrilateral are drawn before the closing search takes over.
constexpr int kQuadrilateralTries = 400;

struct PlaneFigure {
  PlaneQuestion question = PlaneQuestion::TrianglePerimeter;
  PlaneSides sides;        // the area: a is the base
  double height = 0;       // h of the top vertex: the apex, or D
  double foot = 0;         // u: from A to the foot of that height, along the base
  double rightHeight = 0;  // the quadrilateral's C: its height
  double rightOffset = 0;  //   and its distance from B along the base
  bool obtuseB = false;    //   C right of the vertical through B
  bool closed = true;      // false: four sides no placement closes; nothing is drawn
  double scale = 0;        // twips per length unit
  std::array<int, 6> x{}, y{};  // points 0..5 on the drawing panel, twips (top-left of a mark)
};

// Three sides; the apex stands over the base where sides b (to A) and c (to B) meet.
PlaneFigure TriangleFromSides(int a, int b, int c);
// A base a, a height h and the foot u of the height.
PlaneFigure TriangleFromBase(int a, double h, double foot);

// The foot of the area's apex: a whole offset over the first quarter of the base.
double AreaFoot(int a);

// A quadrilateral from four sides. `redraw`, when given, draws new sides before every try (the
// built-in problems); the teacher's sides stay as they are. After kQuadrilateralTries random
// offsets a search along the left side takes the first placement that closes with the same
// angle rules, then any that closes with C above the base; when none closes, `closed` is false.
using SideDraw = std::function<void(PlaneSides&)>;
PlaneFigure QuadrilateralFromSides(PlaneSides sides, const SideDraw& redraw);

// The scale and the points on a panel of the given size (twips): the figure's own scale rule
// while the whole figure lies on the panel with it, else the largest scale that keeps it there.
void PlaceOnPanel(PlaneFigure& f, int panelWidth, int panelHeight);

// The size of the point marks.
constexpr int kMarkWidth = 75, kMarkHeight = 165;

// The perimeter, or the area a x h / 2.
double PlaneAnswer(const PlaneFigure& f);
// The answer as the pupil writes it ("28", "17,5").
std::string PlaneAnswerText(const PlaneFigure& f);
// A typed answer: a whole number without leading zeros, or with a decimal comma and no trailing
// zero after it (an area of a half unit), whose value is the answer.
bool JudgePlaneAnswer(std::string_view typed, double expected);

std::string PlaneUnit(int level);  // 1 "m", 2 "dm", 3 "cm"
std::string PlaneSentence(const PlaneFigure& f, const std::string& unit);
// The measures listed under the sentence, one a line ("a= 12 cm").
std::vector<std::string> PlaneNotes(const PlaneFigure& f, const std::string& unit);
// The hint's formula: one text, or for the area "S=" with the fraction "a x h" over "2".
std::array<std::string, 3> PlaneHint(PlaneQuestion q);

}  // namespace ard::geometry
