/*
 * Prepares a written multiplication as rows of single-character cells and tells where a key leads
 * from each cell. The constructor builds the rows top to bottom, and KeyTarget relies on that box
 * order as well as on the one-column shift between partial products.
 */
#include "exercises/fractions/DecimalProduct.h"

#include <algorithm>

namespace ard::decimals {

DecimalProductSheet::DecimalProductSheet(DecimalNumber first, DecimalNumber second) {
  // Trailing zeros go before the digits are taken: 2,50 x 0,4 is worked as 25 x 4 = 100, and with
  // 2 places the result reads "1".
  first = Normalized(first);
  second = Normalized(second);
  const int64_t a = first.mantissa < 0 ? 0 : first.mantissa, b = second.mantissa < 0 ? 0 : second.mantissa;
  firstText_ = std::to_string(a);
  secondText_ = std::to_string(b);
  statement_[0] = DecimalText(first);
  statement_[1] = DecimalText(second);
  const std::optional<DecimalNumber> product = Multiply({a, first.places}, {b, second.places});
  productText_ = product ? std::to_string(product->mantissa) : "0";
  resultText_ = product ? DecimalText(*product) : "0";
  rows_ = PartialProducts(a, secondText_);
  if (HasProductRow()) rows_.push_back(productText_);
  // Box numbers follow from this order, so the result row has to be added last.
  for (size_t row = 0; row < rows_.size(); ++row) AddRowCells(rows_[row], static_cast<int>(row));
  AddRowCells(resultText_, LastRow());
}

// From a box, leftwards along its row to the cell with the last-in-row mark.
int DecimalProductSheet::LeftEndFrom(int box) const {
  while (box >= 0 && box < BoxCount() && cells_[static_cast<size_t>(box)].Next != -1) ++box;
  return box;
}

// Within a row box numbers grow leftwards, so Left is k + 1 and Right is k - 1. At a row's end,
// Right goes on to the left end of the row below and Left to column 0 of the row above.
std::optional<int> DecimalProductSheet::KeyTarget(int k, Key key) const {
  if (k < 0 || k >= BoxCount()) return std::nullopt;
  const AnswerCell& cell = cells_[static_cast<size_t>(k)];
  const int c = cell.Position, r = cell.Row, R = LastRow();
  switch (key) {
    case Key::Right:
      if (c != 0) return k - 1;
      if (r >= R) return std::nullopt;
      return LeftEndFrom(FindCell(0, r + 1, k));
    case Key::Left:
      if (cell.Next != -1) return k + 1;
      if (r == 0) return std::nullopt;
      return FindCell(0, r - 1, k);
    case Key::Down:
      // Column 0 of a partial product has nothing beneath it, as the next one starts a column
      // further left; the last partial product stands over the full product row.
      if (r == R || (c == 0 && r != R - 2)) return std::nullopt;
      if (r == R - 1) return FindCell(c, r + 1, k);
      // The last partial product is shifted R - 2 columns. With two digits R is 3, so its column 0
      // stands over product column 1; Up from the product row undoes this shift.
      if (r == R - 2) return FindCell(R + c - 2, r + 1, k);
      return FindCell(c - 1, r + 1, k);
    case Key::Up:
      if (r == 0) return std::nullopt;
      if (r == R - 1) return FindCell(std::max(0, c - R + 2), r - 1, k);
      if (r == R) return FindCell(c, r - 1, k);
      return FindCell(c + 1, r - 1, k);
    case Key::Home: return BoxCount() - 1;
    case Key::End: return 0;
  }
  return std::nullopt;
}

}  // namespace ard::decimals
