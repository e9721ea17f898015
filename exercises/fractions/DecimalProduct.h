#pragma once
// Written decimal multiplication without controls: the two factors multiplied as whole numbers
// (one partial product per digit of the second, each row one column further left, the product
// under a second rule when there are two rows or more), then the product with its comma set by
// the places of both factors together. One AnswerCell per box, in box order: every row from its
// rightmost character leftwards, the result row last; Position is the column from the row's
// right end, Row the row number, Next -1 on the row's leftmost cell. The moves of the arrow keys
// between the rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercises/fractions/DecimalNumber.h"
#include "worksheets/AnswerCell.h"

namespace ard::decimals {

class DecimalProductSheet {
 public:
  DecimalProductSheet() = default;
  DecimalProductSheet(DecimalNumber first, DecimalNumber second);

  const std::string& FirstText() const { return firstText_; }    // the mantissas' digits
  const std::string& SecondText() const { return secondText_; }
  const std::string& ProductText() const { return productText_; }  // their whole product
  const std::string& ResultText() const { return resultText_; }    // with its comma, shortest
  const std::string& Statement(int i) const { return statement_[i == 0 ? 0 : 1]; }
  int Digits() const { return static_cast<int>(secondText_.size()); }  // D
  bool HasProductRow() const { return Digits() >= 2; }
  int LastRow() const { return Digits() + 1; }  // the result row's number, D + 1
  // The texts of the rows 0 .. D - 1 (partial products), D (the product, when it exists).
  const std::vector<std::string>& Rows() const { return rows_; }
  const std::vector<AnswerCell>& Cells() const { return cells_; }
  int BoxCount() const { return static_cast<int>(cells_.size()); }
  bool InResultRow(int box) const { return box >= 0 && box < BoxCount() && cells_[static_cast<size_t>(box)].Row == LastRow(); }

  // The first box whose cell is (column, row), else `fallback`.
  int FindCellBox(int column, int row, int fallback) const;

  // Where the input goes after box k was filled: from box 0 to box 1 when it is empty; from
  // any other box to k + 1 when it is empty, else to k - 1 when that one is empty.
  template <class IsEmpty>
  int NextBox(int k, IsEmpty&& isEmpty) const {
    if (k < 0 || k >= BoxCount()) return k;
    if (k == 0) return BoxCount() >= 2 && isEmpty(1) ? 1 : 0;
    if (k + 1 < BoxCount() && isEmpty(k + 1)) return k + 1;
    if (isEmpty(k - 1)) return k - 1;
    return k;
  }

  enum class Key { Right, Left, Up, Down, Home, End };
  // The box a key pressed in box k leads to; nothing when the key does nothing there.
  std::optional<int> KeyTarget(int k, Key key) const;

 private:
  void AddRow(const std::string& text, int row);
  int LeftEndFrom(int box) const;

  std::string firstText_, secondText_, productText_, resultText_;
  std::string statement_[2];
  std::vector<std::string> rows_;
  std::vector<AnswerCell> cells_;
};

}  // namespace ard::decimals
