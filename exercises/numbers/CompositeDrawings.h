#pragma once
// Five composite drawings (a house with its garden, a car, a robot, a train, a boat) built of
// squares, circles, rectangles and triangles, as data: each figure's geometry and colour. The
// drawing's picture, the places of the hint numbers and the counts all come from it.
#include <string>
#include <vector>

namespace ard::numbers {

constexpr int kCompositeDrawings = 5, kCompositeKinds = 4;
// Figure kinds: 0 square, 1 circle, 2 rectangle, 3 triangle.
enum CompositeKind { kSquare = 0, kCircle = 1, kRectangle = 2, kTriangle = 3 };
// The drawings' size in pixels.
constexpr int kCompositeWidth = 507, kCompositeHeight = 293;

struct CompositeFigure {
  char form = 'R';       // 'R' a box x, y, w, h; 'C' a circle cx, cy, r; 'T' a triangle of three points
  std::vector<int> v;    // its numbers, in pixels of the drawing
  const char* colour = "#FFFFFF";
};

// The figures of drawing n (1..5), in drawing order; empty for any other n.
const std::vector<CompositeFigure>& CompositeFigures(int drawing);
// The kind of a figure: a box with equal sides is a square.
int KindOf(const CompositeFigure& figure);
// The centre of a figure (of its box, or a triangle's centre of gravity), in pixels.
void CentreOf(const CompositeFigure& figure, int& x, int& y);
// "hình vuông", "hình tròn", "hình chữ nhật", "hình tam giác".
std::string KindName(int kind);
// The expected answer: how many figures of the kind drawing n holds (0 outside the table).
int AnswerCount(int drawing, int kind);
// The drawing as an SVG document of kCompositeWidth x kCompositeHeight pixels.
std::string CompositeSvg(int drawing);

}  // namespace ard::numbers
