#pragma once
// The 18 lettered drawings of the figure-counting screen, as data: points with their capital
// letters, the straight lines joining them (each a chain of letters along one line) and the
// circles. The picture is drawn from this data; the figure table names the rectangles, squares
// and triangles each drawing holds by their corner letters, and the question asks how many of one
// kind there are.
#include <string>
#include <vector>

namespace ard::numbers {

constexpr int kLetteredDrawings = 18;
// The drawings' size in pixels.
constexpr int kLetteredWidth = 393, kLetteredHeight = 319;

// The kinds a question asks for.
enum LetteredKind { kAskRectangles = 1, kAskSquares = 2, kAskTriangles = 3, kAskCircles = 4 };

struct LetteredPoint {
  char letter = 'A';
  int x = 0, y = 0;  // pixels of the drawing
};
struct LetteredCircle {
  int cx = 0, cy = 0, r = 0;
};
struct LetteredDrawing {
  std::vector<LetteredPoint> points;
  // Each text is a chain of letters along one straight line, in their order on it; every two
  // letters of one chain are joined by a drawn segment.
  std::vector<std::string> lines;
  std::vector<LetteredCircle> circles;
};

// Drawing n (1..18); an empty drawing for any other n.
const LetteredDrawing& GetLetteredDrawing(int n);

// The figure table of drawing n: the corner-letter names of its squares, triangles and
// rectangles, comma-separated (an absent list is empty). Squares are not among the rectangles.
struct DrawingFigures {
  std::string squares, triangles, rectangles;
};
DrawingFigures GetDrawingFigures(int n);
// The names of the figures of one kind (rectangles, squares, triangles) of drawing n, in table
// order; empty for circles and outside the table.
std::vector<std::string> FigureNames(int n, int kind);
// How many circles drawing n holds.
int CircleCount(int n);
// The expected answer: how many figures of the kind drawing n holds.
int ExpectedFigureCount(int n, int kind);
// Drawings whose figures lie apart (10, 16, 18): their hint writes the number, not a list.
bool HintWritesNumber(int n);

// "Hình dưới có bao nhiêu hình " and "chữ nhật?", "vuông?", "tam giác?" or "tròn?".
std::string CountQuestion(int kind);
// The drawings that hold figures of the kind, as the draw picks among them (triangles: the list
// of the first pick, or of a pick made again).
std::vector<int> DrawingCandidates(int kind, bool repeated = false);
// A drawing for a question of the kind, never the previous one (0: none).
int ChooseDrawing(int kind, int previous);

// Where the letters of the points stand, in pixels of the drawing: the centre of each point's
// letter, whose box (its plain backing included) is sizes[i] wide and high. Each stands as near
// its point as it keeps 2 pixels clear of every line, dot and circle drawn, of the letters before
// it and of the drawing's edge (5 pixels past it at the sides and the bottom), nearer its own
// point than any other; of places as near, the one in the widest opening between the lines that
// meet at the point.
struct LetterPlace {
  double x = 0, y = 0;
};
std::vector<LetterPlace> PlaceLetters(const LetteredDrawing& drawing, const std::vector<LetterPlace>& sizes);

// Drawing n (without its letters) as an SVG document of kLetteredWidth x kLetteredHeight pixels.
std::string LetteredSvg(int n);
// The squared board in its wooden frame that the drawings stand on (width x height pixels).
std::string SquaredBoardSvg(int width, int height);

}  // namespace ard::numbers
