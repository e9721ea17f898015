#pragma once
// The triangle puzzle: thirteen figures, each made of eight equal right isosceles triangles. A
// figure is data: the places of its eight cells, the home of the piece, the trash can, its rule
// (every cell an exact turn, or fixed cells and pairs of cells that share one square) and the
// cells that lie under one another. The piece turns in eight steps of 45 degrees; each turn has
// its own box and its own triangle inside it.
#include <array>
#include <string>
#include <vector>

namespace ard::numbers {

constexpr int kPuzzleTurns = 8, kPuzzleCells = 8;

struct TwipSpot {
  int left = 0, top = 0;
};
struct TwipSize {
  int width = 0, height = 0;
};

// The box of turn t (1..8) in twips; {0, 0} for any other t.
TwipSize TurnBox(int turn);

// The corners of the triangle of turn t in a box w x h, in half twips (so that the middle of a
// side is a whole number); the right angle first.
std::array<TwipSpot, 3> TurnCorners(int turn, int w, int h);

// Whether the point (x, y), in twips from the top-left corner of a box w x h, lies inside the
// triangle of turn t (its edges included). Exact integer arithmetic, no division: a box without
// area or a turn outside 1..8 holds no triangle.
bool InTriangle(int turn, long x, long y, int w, int h);

struct PuzzlePair {
  int p = 0, q = 0;  // cells at one square; p is named first
};
struct PuzzleFixed {
  int cell = 0, turn = 0;
};
struct PuzzleNeighbours {
  int cell = 0;
  std::vector<int> raised;  // brought to the front in this order
};

struct PuzzleFigure {
  int number = 0;
  TwipSpot pieceHome, trash;
  std::array<TwipSpot, kPuzzleCells> cells{};
  bool exact = false;
  std::array<int, kPuzzleCells> turns{};  // exact figures: the turn of every cell
  std::vector<PuzzleFixed> fixed;         // pair figures
  std::vector<PuzzlePair> pairs;
  std::vector<PuzzleNeighbours> neighbours;
};

// The thirteen figures, by number (1..15 without 5 and 12).
const std::vector<PuzzleFigure>& PuzzleFigures();
const PuzzleFigure* FindPuzzleFigure(int number);
// The figures a pupil is given at random: every one but figure 2, which only the teacher picks.
const std::vector<int>& RandomPuzzleFigures();
int ChoosePuzzleFigure();

// The rule of the figure on the turns in its cells (0: empty). A pair (p, q) holds when
// t(p) = 1 exactly when t(q) = 5, and t(p) = 3 exactly when t(q) = 7.
bool PuzzleRight(const PuzzleFigure& figure, const std::array<int, kPuzzleCells>& turns);
// A filling that the rule accepts (pairs as turn 1 then turn 5), for the pictures.
std::array<int, kPuzzleCells> PuzzleSolution(const PuzzleFigure& figure);

// The cells of one figure on the board: the turn in each, the pieces placed, and where a
// dropped piece or cell lands.
class PuzzleBoard {
 public:
  void Start(const PuzzleFigure& figure);
  const PuzzleFigure& Figure() const { return *figure_; }
  int Turn(int cell) const { return turns_[static_cast<size_t>(cell)]; }
  const std::array<int, kPuzzleCells>& Turns() const { return turns_; }
  int Placed() const;
  bool AnyFilled() const { return Placed() > 0; }
  bool Complete() const { return Placed() == kPuzzleCells; }
  bool Right() const { return figure_ && PuzzleRight(*figure_, turns_); }

  // The first empty cell, in index order, whose left and top both lie within `reach` of (left,
  // top); -1 when none. `except` is passed over.
  int CellNear(float left, float top, int reachX, int reachY, int except = -1) const;
  // A piece of turn t dropped at (left, top): the cell it fills, or -1.
  int DropPiece(int turn, float left, float top);
  // A placed cell dragged to (left, top): into the trash (true), or moved to the empty cell it
  // reaches (`moved` that cell, else -1).
  bool DropCell(int cell, float left, float top, int trashWidth, int trashHeight, int& moved);

 private:
  const PuzzleFigure* figure_ = nullptr;
  std::array<int, kPuzzleCells> turns_{};
};

// The figure as an SVG drawing: the model (turquoise with an orange border on a light orange
// ground, `w` x `h` pixels) or, with `pieces`, the help picture that outlines every triangle.
std::string PuzzleFigureSvg(const PuzzleFigure& figure, bool pieces, int w, int h);
// The piece in turn t, filling its box.
std::string TurnSvg(int turn);

}  // namespace ard::numbers
