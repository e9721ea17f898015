#pragma once
// The question the data-row statistics screen asks about a row of whole numbers, without the
// screen: the row drawn for a kind, the question, the expected answer and, for the sorting kinds,
// the sorted row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ard::datarow {

// Kinds: 1 the number at a position, 2 the position of a number, 3 how many numbers, 4 their sum,
// 5 sorted small to large, 6 sorted large to small, 7 the difference of two, 8 their average.
constexpr bool IsSorting(int kind) { return kind == 5 || kind == 6; }

struct DataRowQuestion {
  int kind = 1;
  std::vector<int32_t> numbers;  // the row in its order
  std::string question;          // lblCH(1)
  int64_t result = 0;            // the typed kinds' answer
  std::vector<int32_t> sorted;   // the sorting kinds' answer
  std::string expected;          // as the pupil writes it: "42", or "3; 7; 12" for a sorted row
};

// count different numbers from low..high (kind 8: count numbers with a whole average); empty
// when the range cannot hold them.
std::optional<std::vector<int32_t>> DrawRow(int kind, int count, int32_t low, int32_t high);

// The question of `kind` about `numbers`, drawing the positions it asks about.
DataRowQuestion Ask(int kind, std::vector<int32_t> numbers);

// The row as its labels show it: every number but the last followed by "; ".
std::vector<std::string> RowCaptions(const std::vector<int32_t>& numbers);

}  // namespace ard::datarow
