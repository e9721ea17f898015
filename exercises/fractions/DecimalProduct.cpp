#include "exercises/fractions/DecimalProduct.h"

#include <algorithm>

namespace ard::decimals {

DecimalProductSheet::DecimalProductSheet(DecimalNumber first, DecimalNumber second) {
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
  // A digit 0 gives as many zeros as the first factor has digits.
  for (int i = 0; i < Digits(); ++i) {
    const int digit = secondText_[secondText_.size() - 1 - static_cast<size_t>(i)] - '0';
    rows_.push_back(digit == 0 ? std::string(firstText_.size(), '0') : std::to_string(a * digit));
  }
  if (HasProductRow()) rows_.push_back(productText_);
  for (size_t row = 0; row < rows_.size(); ++row) AddRow(rows_[row], static_cast<int>(row));
  AddRow(resultText_, LastRow());
}

void DecimalProductSheet::AddRow(const std::string& text, int row) {
  for (size_t j = 0; j < text.size(); ++j) {
    AnswerCell c;
    c.Position = static_cast<int16_t>(j);
    c.Row = static_cast<int16_t>(row);
    c.Expected = std::string(1, text[text.size() - 1 - j]);
    c.Next = static_cast<int16_t>(j + 1 == text.size() ? -1 : 0);
    cells_.push_back(std::move(c));
  }
}

int DecimalProductSheet::FindCellBox(int column, int row, int fallback) const {
  for (size_t k = 0; k < cells_.size(); ++k)
    if (cells_[k].Position == column && cells_[k].Row == row) return static_cast<int>(k);
  return fallback;
}

// From a box, leftwards along its row to the cell with the last-in-row mark.
int DecimalProductSheet::LeftEndFrom(int box) const {
  while (box >= 0 && box < BoxCount() && cells_[static_cast<size_t>(box)].Next != -1) ++box;
  return box;
}

std::optional<int> DecimalProductSheet::KeyTarget(int k, Key key) const {
  if (k < 0 || k >= BoxCount()) return std::nullopt;
  const AnswerCell& cell = cells_[static_cast<size_t>(k)];
  const int c = cell.Position, r = cell.Row, R = LastRow();
  switch (key) {
    case Key::Right:
      if (c != 0) return k - 1;
      if (r >= R) return std::nullopt;
      return LeftEndFrom(FindCellBox(0, r + 1, k));
    case Key::Left:
      if (cell.Next != -1) return k + 1;
      if (r == 0) return std::nullopt;
      return FindCellBox(0, r - 1, k);
    case Key::Down:
      if (r == R || (c == 0 && r != R - 2)) return std::nullopt;
      if (r == R - 1) return FindCellBox(c, r + 1, k);
      if (r == R - 2) return FindCellBox(R + c - 2, r + 1, k);
      return FindCellBox(c - 1, r + 1, k);
    case Key::Up:
      if (r == 0) return std::nullopt;
      if (r == R - 1) return FindCellBox(std::max(0, c - R + 2), r - 1, k);
      if (r == R) return FindCellBox(c, r - 1, k);
      return FindCellBox(c + 1, r - 1, k);
    case Key::Home: return BoxCount() - 1;
    case Key::End: return 0;
  }
  return std::nullopt;
}

}  // namespace ard::decimals
