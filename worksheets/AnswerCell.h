#pragma once
// AnswerCell: one cell of a written-method worksheet (a division, a column calculation), and
// AnswerGrid, the grid of them that the written-division boards keep: columns are places of the
// dividend (column 0 the units, growing leftwards), rows run from the top of the worksheet down.
// The grid knows how the arrow keys walk it. Plain data, no controls: the screens of every
// subsystem that writes a calculation by hand bind their boxes to these cells.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ard {

// The four fields in the order every worksheet keeps them. Their meaning depends on where the
// cell lives:
//   division grid      Position: the worksheet box of the cell, -1 when it has none;
//                      Row: -1 when the cell has a box, 0 when it has none;
//                      Expected: the one character the box must hold;
//                      Next: > 0 the quotient box the focus goes to once this box is filled,
//                      otherwise the worksheet box that follows in creation order.
//   division quotient  Expected: the quotient character of the box; Next: the worksheet box
//                      the focus goes to once the quotient box is filled (for box 0: the
//                      rightmost box of the first worksheet row, where Left leads).
//   column lists       Position: the column (0 = the row's rightmost); Row: the row;
//                      Expected: the character; Next: -1 marks the row's leftmost cell.
struct AnswerCell {
  int16_t Position = -1;
  int16_t Row = 0;
  std::string Expected;
  int16_t Next = -1;
  bool operator==(const AnswerCell&) const = default;
};

// Where a cell stands in a grid.
struct GridSpot {
  int row = 0;
  int column = 0;
  bool operator==(const GridSpot&) const = default;
};

class AnswerGrid {
 public:
  // Every cell (Position -1, Row 0, `expected`, Next -1), columns 0..lastColumn, rows
  // 0..lastRow (InitWorkGrid).
  void Init(int lastRow, int lastColumn, const std::string& expected);

  int LastRow() const { return rows_ - 1; }
  int LastColumn() const { return columns_ - 1; }
  bool Contains(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
  const AnswerCell& At(int column, int row) const { return cells_[Index(column, row)]; }
  AnswerCell& At(int column, int row) { return cells_[Index(column, row)]; }
  bool HasBox(int column, int row) const { return Contains(column, row) && At(column, row).Position >= 0; }

  // Binds worksheet box `box` to the cell: Position := box, Row := -1, Expected, Next. A cell
  // beyond the grid widens or lengthens it first (numbers that do not keep their promise must
  // not write outside the worksheet); the new cells take the grid's initial values.
  void Place(int column, int row, int box, std::string expected, int next = -1);

  // The first cell whose Position is `box`, scanning rows from the top, each row from column 0
  // (FindCellOfBox).
  std::optional<GridSpot> FindCellOfBox(int box) const;

  // The arrow keys on the worksheet, from the cell at (row, column), giving the box to go to.
  // Left (CellToLeft) reads backwards: column + 1, past the row's leftmost column on at column 0
  // of the row above, skipping cells without a box; past the top row's leftmost column it turns
  // back and takes the first box rightwards. Right (CellToRight) is its mirror: column - 1, past
  // column 0 on at the leftmost column of the row below; past the bottom row's column 0 it turns
  // back when `turnBack`, else finds nothing.
  std::optional<int> CellToLeft(int row, int column) const;
  std::optional<int> CellToRight(int row, int column, bool turnBack = true) const;
  // Up and Down: the box straight above or below, when that cell has one.
  std::optional<int> CellAbove(int row, int column) const;
  std::optional<int> CellBelow(int row, int column) const;

 private:
  size_t Index(int column, int row) const { return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column); }
  void Grow(int columns, int rows);

  int rows_ = 0, columns_ = 0;
  std::string initial_;
  std::vector<AnswerCell> cells_;
};

}  // namespace ard
