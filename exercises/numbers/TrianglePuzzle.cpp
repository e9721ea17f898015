/*
 * Describes figures made of eight right triangles, tracks the pieces laid on a board, judges them
 * and draws them as SVG. A piece is known by its turn, 1 to 8, and 0 means an empty cell; TurnBox
 * and TurnCorners turn that number into geometry for hit tests and drawing alike. A figure accepts
 * either one exact list of turns or fixed cells plus interchangeable pairs, and PuzzleRight and
 * PuzzleSolution both branch on that. PuzzleBoard must be given a figure by Start before pieces
 * can be dropped.
 */
#include "exercises/numbers/TrianglePuzzle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "problems/time/Calendar.h"

namespace ard::numbers {
namespace {

using Cells = std::array<TwipSpot, kPuzzleCells>;

// A figure with a single accepted arrangement: turns[k] is the turn cell k must hold, so fixed and
// pairs stay unset.
PuzzleFigure Exact(int n, TwipSpot home, TwipSpot trash, Cells cells, std::array<int, kPuzzleCells> turns,
                   std::vector<PuzzleNeighbours> neighbours = {}) {
  PuzzleFigure f;
  f.number = n;
  f.pieceHome = home;
  f.trash = trash;
  f.cells = cells;
  f.exact = true;
  f.turns = turns;
  f.neighbours = std::move(neighbours);
  return f;
}

// A figure containing squares that two triangles can fill along either diagonal. The two cells of
// a pair lie within 15 twips of each other, and fixed and pairs together must name each of the
// eight cells once, or PuzzleSolution would leave a cell at 0. Figure 6 fixes cells 3 and 4 and
// pairs 1 with 2, 5 with 6 and 0 with 7.
PuzzleFigure Paired(int n, TwipSpot home, TwipSpot trash, Cells cells, std::vector<PuzzleFixed> fixed,
                    std::vector<PuzzlePair> pairs, std::vector<PuzzleNeighbours> neighbours) {
  PuzzleFigure f;
  f.number = n;
  f.pieceHome = home;
  f.trash = trash;
  f.cells = cells;
  f.fixed = std::move(fixed);
  f.pairs = std::move(pairs);
  f.neighbours = std::move(neighbours);
  return f;
}

// a <-> b: each raises the other.
void Both(std::vector<PuzzleNeighbours>& list, int a, int b) {
  list.push_back({a, {b}});
  list.push_back({b, {a}});
}
// Writes each pair in both directions: {3, 4} becomes 3 raising 4 and 4 raising 3.
std::vector<PuzzleNeighbours> Swaps(std::initializer_list<std::pair<int, int>> pairs) {
  std::vector<PuzzleNeighbours> list;
  for (const auto& [a, b] : pairs) Both(list, a, b);
  return list;
}

// Numbers 5 and 12 have no entry, so figures are found by their number field and not by position.
std::vector<PuzzleFigure> MakeFigures() {
  std::vector<PuzzleFigure> f;
  f.push_back(Exact(1, {6030, 2280}, {750, 2670},
                    {{{60, 390}, {3135, -15}, {1860, 1260}, {1860, 0}, {5310, 405}, {4410, 390}, {960, 390}, {3120, 1260}}},
                    {6, 7, 3, 1, 2, 6, 2, 5}));
  f.push_back(Exact(2, {6000, 450}, {6030, 2610},
                    {{{3915, 975}, {3930, 1005}, {3030, 1005}, {1230, 990}, {2130, 990}, {255, 945}, {330, 1890}, {3930, 1920}}},
                    {6, 8, 2, 2, 6, 8, 4, 4},
                    {{0, {1}}, {7, {1}}, {1, {0, 7}}, {5, {3}}, {6, {3}}, {3, {5, 6}}}));
  f.push_back(Paired(3, {4710, 180}, {5460, 2040},
                     {{{2160, 1620}, {885, 1635}, {885, 1635}, {885, 360}, {900, 360}, {2160, 375}, {2145, 360}, {2160, 1635}}},
                     {}, {{3, 4}, {5, 6}, {0, 7}, {1, 2}}, Swaps({{3, 4}, {5, 6}, {1, 2}, {7, 0}})));
  f.push_back(Paired(4, {6030, 750}, {840, 2520},
                     {{{4170, 720}, {2910, 720}, {2910, 705}, {390, 720}, {390, 705}, {1650, 720}, {1650, 705}, {4170, 705}}},
                     {}, {{3, 4}, {5, 6}, {1, 2}, {0, 7}}, Swaps({{3, 4}, {5, 6}, {1, 2}, {0, 7}})));
  f.push_back(Paired(6, {5580, 480}, {5700, 2370},
                     {{{2775, 1770}, {2115, 510}, {2115, 510}, {855, 510}, {3390, 510}, {1500, 1770}, {1500, 1770}, {2775, 1770}}},
                     {{3, 7}, {4, 1}}, {{1, 2}, {5, 6}, {0, 7}}, Swaps({{1, 2}, {5, 6}, {7, 0}})));
  f.push_back(Paired(7, {5910, 360}, {6090, 2520},
                     {{{2835, 735}, {300, 1980}, {4110, 1995}, {2820, 1995}, {2835, 1995}, {1560, 1995}, {1575, 720}, {1560, 1995}}},
                     {{1, 7}, {2, 1}, {0, 1}, {6, 7}}, {{5, 7}, {3, 4}}, Swaps({{3, 4}, {5, 7}})));
  f.push_back(Paired(8, {5340, 390}, {5460, 2310},
                     {{{1785, 480}, {525, 480}, {1785, 495}, {1785, 1770}, {1785, 1755}, {3060, 1755}, {510, 1755}, {3060, 495}}},
                     {{1, 7}, {6, 5}, {7, 1}, {5, 3}}, {{2, 0}, {3, 4}}, Swaps({{0, 2}, {3, 4}})));
  f.push_back(Paired(9, {5610, 690}, {5790, 2520},
                     {{{1815, 2100}, {540, 840}, {3090, 840}, {1815, 2100}, {3090, 2100}, {1815, 840}, {555, 2100}, {1815, 840}}},
                     {{1, 5}, {6, 7}, {2, 3}, {4, 1}}, {{5, 7}, {0, 3}}, Swaps({{5, 7}, {0, 3}})));
  f.push_back(Paired(10, {5280, 240}, {5580, 2280},
                     {{{3120, 600}, {600, 600}, {3120, 1860}, {1845, 1875}, {1860, 1890}, {1860, 615}, {600, 1875}, {1845, 600}}},
                     {{0, 1}, {2, 3}, {1, 5}, {6, 7}}, {{5, 7}, {3, 4}}, Swaps({{3, 4}, {5, 7}})));
  f.push_back(Exact(11, {5970, 570}, {6120, 2250},
                    {{{495, 1290}, {480, 30}, {1755, 1290}, {3000, 1290}, {1755, 30}, {4275, 1290}, {3000, 15}, {4260, 30}}},
                    {7, 5, 3, 5, 1, 1, 7, 3}));
  f.push_back(Exact(13, {5940, 480}, {6060, 2580},
                    {{{2880, 1980}, {4125, 705}, {2880, 720}, {360, 720}, {4110, 1980}, {360, 1980}, {1605, 1980}, {1620, 705}}},
                    {3, 7, 1, 1, 5, 3, 5, 7}));
  f.push_back(Exact(14, {5520, 450}, {5520, 2280},
                    {{{2400, 885}, {1485, 2160}, {210, 1290}, {2385, 2160}, {1110, 900}, {1455, 1230}, {3660, 1350}, {1110, 2160}}},
                    {7, 4, 2, 5, 1, 8, 6, 3},
                    {{4, {5}}, {5, {4, 0}}, {0, {5}}, {7, {1}}, {3, {1}}, {1, {7, 3}}}));
  f.push_back(Exact(15, {5520, 300}, {5460, 1920},
                    {{{1530, 2025}, {3660, 1110}, {1830, 1050}, {1530, 765}, {255, 2025}, {2760, 1125}, {1890, 2040}, {270, 750}}},
                    {3, 6, 8, 1, 5, 2, 4, 7},
                    {{5, {2, 0, 6}}, {6, {0, 5}}, {2, {3, 5}}, {3, {2}}, {0, {6, 5}}}));
  return f;
}

// Twice the signed area of the triangle a, b, c (positive when clockwise on the screen, where y
// grows downwards).
int64_t Cross(TwipSpot a, TwipSpot b, int64_t cx, int64_t cy) {
  return (int64_t{b.left} - a.left) * (cy - a.top) - (int64_t{b.top} - a.top) * (cx - a.left);
}

}  // namespace

TwipSize TurnBox(int turn) {
  static constexpr TwipSize kBoxes[kPuzzleTurns] = {{1305, 1290}, {930, 1815}, {1290, 1305}, {1815, 930},
                                                    {1305, 1290}, {930, 1815}, {1290, 1305}, {1920, 990}};
  return turn >= 1 && turn <= kPuzzleTurns ? kBoxes[turn - 1] : TwipSize{};
}

// Corners are in half twips, so the middle of an odd side stays whole: turn 2 is 1815 high, and
// its middle at 907.5 twips becomes 1815. The right-angled corner comes first, and the order runs
// clockwise for positive w and h.
std::array<TwipSpot, 3> TurnCorners(int turn, int w, int h) {
  const int W = 2 * w, H = 2 * h;  // half twips
  switch (turn) {
    case 1: return {{{0, H}, {0, 0}, {W, H}}};          // right angle bottom-left
    case 2: return {{{0, h}, {W, 0}, {W, H}}};          // middle of the left side
    case 3: return {{{0, 0}, {W, 0}, {0, H}}};          // top-left
    case 4: return {{{w, 0}, {W, H}, {0, H}}};          // middle of the top side
    case 5: return {{{W, 0}, {W, H}, {0, 0}}};          // top-right
    case 6: return {{{W, h}, {0, H}, {0, 0}}};          // middle of the right side
    case 7: return {{{W, H}, {0, H}, {W, 0}}};          // bottom-right
    case 8: return {{{w, H}, {0, 0}, {W, 0}}};          // middle of the bottom side
    default: return {};
  }
}

bool InTriangle(int turn, long x, long y, int w, int h) {
  if (turn < 1 || turn > kPuzzleTurns || w <= 0 || h <= 0) return false;
  const auto c = TurnCorners(turn, w, h);
  // The point is doubled to match the corners. For turn 3 in a 1290 x 1305 box, point (100, 100)
  // becomes (200, 200) and the three cross products are 516000, 5695800 and 522000, all positive,
  // so it is inside.
  const int64_t px = 2 * int64_t{x}, py = 2 * int64_t{y};
  const int64_t d0 = Cross(c[0], c[1], px, py), d1 = Cross(c[1], c[2], px, py), d2 = Cross(c[2], c[0], px, py);
  // Inside or on an edge: no edge has the point strictly on its other side.
  return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

const std::vector<PuzzleFigure>& PuzzleFigures() {
  // Built on the first call and kept until the program ends, so pointers to its entries stay
  // valid.
  static const std::vector<PuzzleFigure> figures = MakeFigures();
  return figures;
}

const PuzzleFigure* FindPuzzleFigure(int number) {
  for (const PuzzleFigure& f : PuzzleFigures())
    if (f.number == number) return &f;
  return nullptr;
}

// Figure 2 is in the table but not in this list, so a random choice does not give it, while
// FindPuzzleFigure still does.
const std::vector<int>& RandomPuzzleFigures() {
  static const std::vector<int> list = {1, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15};
  return list;
}

int ChoosePuzzleFigure() { return RandomItem(RandomPuzzleFigures()); }

bool PuzzleRight(const PuzzleFigure& figure, const std::array<int, kPuzzleCells>& turns) {
  if (std::find(turns.begin(), turns.end(), 0) != turns.end()) return false;
  if (figure.exact) return turns == figure.turns;
  for (const PuzzleFixed& fixed : figure.fixed)
    if (turns[static_cast<size_t>(fixed.cell)] != fixed.turn) return false;
  for (const PuzzlePair& pair : figure.pairs) {
    const int p = turns[static_cast<size_t>(pair.p)], q = turns[static_cast<size_t>(pair.q)];
    // Ties turn 1 at p to 5 at q and 3 at p to 7 at q, in both directions. With p 1 and q 7 the
    // first test compares true with false and the answer is refused.
    if ((p == 1) != (q == 5) || (p == 3) != (q == 7)) return false;
  }
  return true;
}

std::array<int, kPuzzleCells> PuzzleSolution(const PuzzleFigure& figure) {
  if (figure.exact) return figure.turns;
  std::array<int, kPuzzleCells> turns{};
  for (const PuzzleFixed& fixed : figure.fixed) turns[static_cast<size_t>(fixed.cell)] = fixed.turn;
  for (const PuzzlePair& pair : figure.pairs) {
    turns[static_cast<size_t>(pair.p)] = 1;
    turns[static_cast<size_t>(pair.q)] = 5;
  }
  return turns;
}

void PuzzleBoard::Start(const PuzzleFigure& figure) {
  // The board keeps the address and not a copy, so the figure must outlive it; the entries of
  // PuzzleFigures do.
  figure_ = &figure;
  turns_.fill(0);
}

int PuzzleBoard::Placed() const {
  return static_cast<int>(std::count_if(turns_.begin(), turns_.end(), [](int t) { return t != 0; }));
}

// Returns the first free cell in index order whose corner lies within reach on both axes, limits
// included, and not the nearest one; -1 if there is none. In figure 3 cells 1 and 2 share one
// corner, so the first piece dropped there takes cell 1 and the next takes cell 2.
int PuzzleBoard::CellNear(float left, float top, int reachX, int reachY, int except) const {
  if (!figure_) return -1;
  for (int k = 0; k < kPuzzleCells; ++k) {
    if (k == except || turns_[static_cast<size_t>(k)] != 0) continue;
    const TwipSpot& cell = figure_->cells[static_cast<size_t>(k)];
    if (std::fabs(static_cast<float>(cell.left) - left) <= static_cast<float>(reachX) &&
        std::fabs(static_cast<float>(cell.top) - top) <= static_cast<float>(reachY))
      return k;
  }
  return -1;
}

int PuzzleBoard::DropPiece(int turn, float left, float top) {
  // Both directions reach half the piece's width.
  const int reach = TurnBox(turn).width / 2;
  // Turn 1 is 1305 wide and reaches 652 twips; turn 2 reaches 465, although it is 1815 high.
  const int cell = CellNear(left, top, reach, reach);
  if (cell >= 0) turns_[static_cast<size_t>(cell)] = turn;
  return cell;
}

// Returns true only when the piece went to the trash. moved is the new cell after a move, or -1
// when the piece was removed or stays where it was. cell must be 0 to 7, since it is used as an
// index before any check.
bool PuzzleBoard::DropCell(int cell, float left, float top, int trashWidth, int trashHeight, int& moved) {
  moved = -1;
  const int turn = turns_[static_cast<size_t>(cell)];
  if (!figure_ || turn == 0) return false;
  // The trash is tested before the cells, so it wins where both are in reach.
  if (std::fabs(static_cast<float>(figure_->trash.left) - left) <= static_cast<float>(trashWidth / 2) &&
      std::fabs(static_cast<float>(figure_->trash.top) - top) <= static_cast<float>(trashHeight / 2)) {
    turns_[static_cast<size_t>(cell)] = 0;
    return true;
  }
  const TwipSize box = TurnBox(turn);
  // Unlike in DropPiece, the reach follows width and height separately: 465 by 907 twips for turn
  // 2.
  moved = CellNear(left, top, box.width / 2, box.height / 2, cell);
  if (moved >= 0) {
    turns_[static_cast<size_t>(moved)] = turn;
    turns_[static_cast<size_t>(cell)] = 0;
  }
  return false;
}

namespace {

constexpr const char* kTurquoise = "#2EC4C4";
constexpr const char* kOrange = "#F78C38";
constexpr const char* kGround = "#FFE8CC";

// The triangle of turn t with its box at (left, top), as SVG points in twips.
std::string TrianglePoints(int turn, int left, int top) {
  const TwipSize box = TurnBox(turn);
  std::string points;
  for (const TwipSpot& c : TurnCorners(turn, box.width, box.height)) {
    if (!points.empty()) points += ' ';
    // The corners are already in half twips, so only the box's place is doubled.
    points += std::to_string(2 * left + c.left) + "," + std::to_string(2 * top + c.top);
  }
  return points;
}

}  // namespace

std::string PuzzleFigureSvg(const PuzzleFigure& figure, bool pieces, int w, int h) {
  const auto turns = PuzzleSolution(figure);
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (int k = 0; k < kPuzzleCells; ++k) {
    const TwipSpot& c = figure.cells[static_cast<size_t>(k)];
    const TwipSize box = TurnBox(turns[static_cast<size_t>(k)]);
    x0 = std::min(x0, c.left);
    y0 = std::min(y0, c.top);
    x1 = std::max(x1, c.left + box.width);
    y1 = std::max(y1, c.top + box.height);
  }
  // Figure 4 spans 390 to 5475 across and 705 to 2010 down, which gives the viewBox 480 1110 10770
  // 3210. The margin also leaves room for the strokes that reach outside the triangles.
  const int margin = 150;  // twips around the figure
  // Points are in half twips.
  const std::string view = std::to_string(2 * (x0 - margin)) + " " + std::to_string(2 * (y0 - margin)) + " " +
                           std::to_string(2 * (x1 - x0 + 2 * margin)) + " " + std::to_string(2 * (y1 - y0 + 2 * margin));
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                    std::to_string(h) + "' viewBox='" + view + "'>";
  svg += "<rect x='" + std::to_string(2 * (x0 - margin)) + "' y='" + std::to_string(2 * (y0 - margin)) + "' width='" +
         std::to_string(2 * (x1 - x0 + 2 * margin)) + "' height='" + std::to_string(2 * (y1 - y0 + 2 * margin)) +
         "' rx='120' fill='" + kGround + "'/>";
  // The model: a wide orange stroke under every triangle, then the triangles filled over it,
  // so that the orange shows only along the outline of the whole figure. The help picture
  // outlines every triangle.
  auto layer = [&](const std::string& style) {
    for (int k = 0; k < kPuzzleCells; ++k) {
      const TwipSpot& c = figure.cells[static_cast<size_t>(k)];
      svg += "<polygon points='" + TrianglePoints(turns[static_cast<size_t>(k)], c.left, c.top) + "' " + style + "/>";
    }
  };
  if (pieces) {
    layer(std::string("fill='") + kTurquoise + "' stroke='" + kOrange + "' stroke-width='40' stroke-linejoin='round'");
  } else {
    // Half of each stroke lies outside its triangle: 45 units of orange against 6 of turquoise
    // leave a rim of 39 half twips, about 20 twips, around the figure. Swapping the two layers
    // would hide the turquoise.
    layer(std::string("fill='") + kOrange + "' stroke='" + kOrange + "' stroke-width='90' stroke-linejoin='round'");
    layer(std::string("fill='") + kTurquoise + "' stroke='" + kTurquoise + "' stroke-width='12' stroke-linejoin='round'");
  }
  svg += "</svg>";
  return svg;
}

std::string TurnSvg(int turn) {
  const TwipSize box = TurnBox(turn);
  // At 15 twips to a pixel turn 1 becomes 87 x 86. The viewBox starts at -20 and is 40 larger than
  // the box, which is half the stroke on each side, so the outline is not cut off.
  const int w = box.width / 15, h = box.height / 15;  // pixels
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
         "' viewBox='-20 -20 " + std::to_string(2 * box.width + 40) + " " + std::to_string(2 * box.height + 40) +
         "'><polygon points='" + TrianglePoints(turn, 0, 0) + "' fill='" + kTurquoise + "' stroke='" + kOrange +
         "' stroke-width='40' stroke-linejoin='round'/></svg>";
}

}  // namespace ard::numbers
