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
#include "worksheets/ProductRows.h"

namespace ard::decimals {

class DecimalProductSheet : public ProductRows {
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
  // Rows(): the texts of the rows 0 .. D - 1 (partial products), D (the product, when it exists).
  bool InResultRow(int box) const { return box >= 0 && box < BoxCount() && cells_[static_cast<size_t>(box)].Row == LastRow(); }


  // The box a key pressed in box k leads to; nothing when the key does nothing there.
  std::optional<int> KeyTarget(int k, Key key) const;

 private:
  int LeftEndFrom(int box) const;

  std::string firstText_, secondText_, productText_, resultText_;
  std::string statement_[2];
};

}  // namespace ard::decimals
