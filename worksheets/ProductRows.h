#pragma once
// ProductRows: the rows of a written multiplication and their AnswerCells, one cell per box in box
// order: each row from its rightmost character leftwards, Position the column from the row's
// right end, Row the row, Next -1 on the row's leftmost cell. The sheets of whole and of decimal
// products build their rows on it and add their own moves of the arrow keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheets/AnswerCell.h"

namespace ard {

// The partial products of multiplicand x the number written `multiplierDigits`: row i for the
// digit of place i; a digit 0 gives as many "0" as the multiplicand has digits.
std::vector<std::string> PartialProducts(int64_t multiplicand, const std::string& multiplierDigits);

class ProductRows {
 public:
  const std::vector<std::string>& Rows() const { return rows_; }
  const std::vector<AnswerCell>& Cells() const { return cells_; }
  int BoxCount() const { return static_cast<int>(cells_.size()); }

  // The first cell in (column, row), else `fallback`.
  int FindCell(int column, int row, int fallback) const;

  // The box that takes the input after box k was filled: the box with the next index when it is
  // empty, else the one before when that is empty; from box 0 only box 1.
  template <class IsEmpty>
  int NextBox(int k, IsEmpty&& isEmpty) const {
    if (k < 0 || k >= BoxCount()) return k;
    if (k == 0) return BoxCount() >= 2 && isEmpty(1) ? 1 : 0;
    if (k + 1 < BoxCount() && isEmpty(k + 1)) return k + 1;
    if (isEmpty(k - 1)) return k - 1;
    return k;
  }

  enum class Key { Right, Left, Up, Down, Home, End };

 protected:
  // Appends one cell per character of `text`, as row `row`.
  void AddRowCells(const std::string& text, int row);

  std::vector<std::string> rows_;
  std::vector<AnswerCell> cells_;
};

}  // namespace ard
