/*
 * Builds the text of the partial products and turns a row of text into answer cells, both working
 * from the right end.
 */
#include "worksheets/ProductRows.h"

#include <utility>

namespace ard {

std::vector<std::string> PartialProducts(int64_t multiplicand, const std::string& multiplierDigits) {
  const std::string multiplicandText = std::to_string(multiplicand);
  std::vector<std::string> rows;
  for (size_t i = 0; i < multiplierDigits.size(); ++i) {
    // Subtracting '0' requires a multiplier of digits only. 123 with "405" gives "615", "000",
    // "492"; the rows are not padded for their place.
    const int digit = multiplierDigits[multiplierDigits.size() - 1 - i] - '0';
    rows.push_back(digit == 0 ? std::string(multiplicandText.size(), '0') : std::to_string(multiplicand * digit));
  }
  return rows;
}

int ProductRows::FindCell(int column, int row, int fallback) const {
  for (size_t k = 0; k < cells_.size(); ++k)
    if (cells_[k].Position == column && cells_[k].Row == row) return static_cast<int>(k);
  return fallback;
}

void ProductRows::AddRowCells(const std::string& text, int row) {
  for (size_t j = 0; j < text.size(); ++j) {
    AnswerCell c;
    c.Position = static_cast<int16_t>(j);
    c.Row = static_cast<int16_t>(row);
    // "615" yields 5, 1, 6 at positions 0, 1, 2; NextBox relies on this order because it steps by
    // index.
    c.Expected = std::string(1, text[text.size() - 1 - j]);
    c.Next = static_cast<int16_t>(j + 1 == text.size() ? -1 : 0);
    cells_.push_back(std::move(c));
  }
}

}  // namespace ard
