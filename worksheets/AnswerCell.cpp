/*
 * Keeps the worksheet's cells row by row in one vector and finds the box an arrow key leads to.
 * Init fills the grid with blanks, Place then binds boxes to cells, and the walks read those
 * bindings and return box numbers. Column 0 is the rightmost, so moving left raises the column.
 */
#include "worksheets/AnswerCell.h"

#include <algorithm>
#include <utility>

namespace ard {

void AnswerGrid::Init(int lastRow, int lastColumn, const std::string& expected) {
  rows_ = std::max(lastRow + 1, 0);
  columns_ = std::max(lastColumn + 1, 0);
  initial_ = expected;
  AnswerCell blank;
  blank.Expected = expected;
  cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), blank);
}

// Widening changes every cell's index: column 1 of row 1 moves from 4 to 6 when three columns
// become five. At must therefore read with the old columns_, which is updated only after the move.
// Neither size may shrink.
void AnswerGrid::Grow(int columns, int rows) {
  AnswerCell blank;
  blank.Expected = initial_;
  std::vector<AnswerCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns), blank);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] = std::move(At(c, r));
  cells_ = std::move(cells);
  rows_ = rows;
  columns_ = columns;
}

void AnswerGrid::Place(int column, int row, int box, std::string expected, int next) {
  if (column < 0 || row < 0) return;
  // Growing replaces the vector, so it comes before the reference is taken; references from
  // earlier At calls dangle afterwards.
  if (!Contains(column, row)) Grow(std::max(columns_, column + 1), std::max(rows_, row + 1));
  AnswerCell& cell = At(column, row);
  cell.Position = static_cast<int16_t>(box);
  cell.Row = -1;
  cell.Expected = std::move(expected);
  cell.Next = static_cast<int16_t>(next);
}

std::optional<GridSpot> AnswerGrid::FindCellOfBox(int box) const {
  // Cells without a box hold -1, so a negative number would match one of them.
  if (box < 0) return std::nullopt;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (At(c, r).Position == box) return GridSpot{r, c};
  return std::nullopt;
}

std::optional<int> AnswerGrid::CellToLeft(int row, int column) const {
  if (!Contains(column, row)) return std::nullopt;
  int r = row, c = column;
  for (;;) {
    // Stepping before looking keeps the starting cell from answering for itself.
    ++c;
    if (c > LastColumn()) {
      if (r == 0) break;
      --r;
      c = 0;
    }
    if (HasBox(c, r)) return At(c, r).Position;
  }
  // Nothing further back: the first box rightwards from the top row's leftmost column (the
  // cell we came from at the latest).
  for (r = 0, c = LastColumn();;) {
    if (HasBox(c, r)) return At(c, r).Position;
    if (--c < 0) {
      // Every row has been scanned by now, so the grid has no box at all.
      if (++r > LastRow()) return std::nullopt;
      c = LastColumn();
    }
  }
}

std::optional<int> AnswerGrid::CellToRight(int row, int column, bool turnBack) const {
  if (!Contains(column, row)) return std::nullopt;
  int r = row, c = column;
  for (;;) {
    --c;
    if (c < 0) {
      if (r == LastRow()) break;
      ++r;
      c = LastColumn();
    }
    if (HasBox(c, r)) return At(c, r).Position;
  }
  if (!turnBack) return std::nullopt;
  for (r = LastRow(), c = 0;;) {
    if (HasBox(c, r)) return At(c, r).Position;
    if (++c > LastColumn()) {
      if (--r < 0) return std::nullopt;
      c = 0;
    }
  }
}

// One step only: a neighbour without a box is not skipped, and HasBox turns down row -1.
std::optional<int> AnswerGrid::CellAbove(int row, int column) const {
  if (HasBox(column, row - 1)) return At(column, row - 1).Position;
  return std::nullopt;
}

std::optional<int> AnswerGrid::CellBelow(int row, int column) const {
  if (HasBox(column, row + 1)) return At(column, row + 1).Position;
  return std::nullopt;
}

}  // namespace ard
