#pragma once
// The fixed figures of the join screens as data: the four lettered figures the pupil joins into
// triangles, squares, rectangles or rhombuses (with their collinear triples, the figures the judge
// looks for and the small answer drawings beside them), and the nine outlines the pupil cuts
// into shapes with one or two extra segments (with their texts, accepted segments and
// solutions). Places are twips inside the board.
#include <string>
#include <string_view>
#include <vector>

#include "exercises/drawing/DotGrid.h"

namespace ard::drawing {

// One point of a fixed figure: its dot's place (the anchor is 50 twips right and down), its hit
// area and its letter.
struct FigurePoint {
  int dotLeft = 0, dotTop = 0;
  int hitLeft = 0, hitTop = 0;
  int letterLeft = 0, letterTop = 0;
  bool dot = true;  // false: a point inside a straight side, shown by its hit area only
  int hitWidth = 225, hitHeight = 225;
};

// Grid points of a figure, lettered A, B, C... in order, with their anchors.
std::vector<GridPoint> GridPointsOf(const std::vector<FigurePoint>& points);

// ---- Figures to join (point sets 1 to 4) ----
enum FigureKind { kTriangles = 1, kSquares = 2, kRectangles = 3, kRhombuses = 4 };

struct JoinFigure {
  std::vector<FigurePoint> points;
  std::vector<JoinTriple> triples;
};
const JoinFigure& JoinFigureSet(int set);  // 1..4

// " hình tam giác" and the other names after the number; "" outside 1..6.
std::string_view KindName(int kind);
std::string RequirementText(int kind, int n);
// The numbers a random problem of the kind asks for (kind 4 is never random).
const std::vector<int>& RandomFigureCounts(int kind);

// The figures the judge looks for, each by its vertices in order around it.
const std::vector<std::string>& FigureList(int kind, int set);
// Figures of the list whose sides are all joined on the grid (0 for a kind outside 1..4).
int CountFormedFigures(const DotGrid& grid, int kind, int set);

struct AnswerLine {
  char a, b;  // the points it joins
  int x1, y1, x2, y2;
};
struct AnswerDrawing {
  std::vector<FigurePoint> points;  // dot and letter places only
  std::vector<AnswerLine> lines;
};
const AnswerDrawing& AnswerDrawingOf(int drawing);  // 1..4
// The answer drawing of a figure: 1 for rectangles and the first triangle figure (set 1), 2
// for the second triangle figure (set 2), 3 for squares, 4 for rhombuses.
int AnswerDrawingFor(int set);
// What the solution shows for N figures: the answer points and lines of the drawing.
std::vector<int> SolutionPoints(int kind, int set);
std::vector<int> SolutionLines(int kind, int set, int n);

// ---- Outlines to cut (figures 1 to 9) ----
struct AcceptedSegments {
  std::vector<std::string> pairs;  // "HC": H and C joined
};
struct OutlineSolutionStep {
  char from, to;
  std::string unlessJoined;  // pairs that make the step needless ("" = just the step's own)
  uint32_t checkColour, hintColour;
};
struct CutFigure {
  std::vector<FigurePoint> points;
  int count = 1;  // extra segments asked for, and the most that can stand on the figure
  std::vector<AcceptedSegments> alternatives;
  std::vector<OutlineSolutionStep> solution;
  uint32_t finishedColour = kPupilOrange;
  bool onlyLastExamined = false;  // only the last extra segment is looked at for a mark
  bool sideMarks = false;         // marks beside a crossing of diagonals
};
constexpr int kCutFigures = 9;
// Figure 2 has two problems on one outline: variant 1 two triangles, any other one triangle
// and one square.
const CutFigure& CutFigureOf(int figure, int variant);
std::string CutProblemText(int figure, int variant);  // "" outside 1..9
bool JudgeCutFigure(const DotGrid& grid, int figure, int variant, int extraSegments);

}  // namespace ard::drawing
