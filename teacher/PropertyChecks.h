#pragma once
// The checks of the operation-property panels of the points dialog: the numbers of a
// commutative or associative sum, and the numbers of the fifteen multiplication and division
// statements. Each check writes the record when the data passes and sets the message otherwise.
#include <array>
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// Property 1 commutative, 2 associative; form 1 fill in a number, 2 fill in a sign; range 0 (no
// limit) to 4 with its largest number maxA. A box not shown reads as 0.
struct AdditionEntry {
  int16_t property = 1, form = 1, range = 0;
  int32_t maxA = 999999;
  std::array<std::string, 3> numbers;
  std::array<bool, 3> shown{true, true, true};
};
// The pair whose sum is round: 0 none, 1 first and second, 2 second and third, 3 third and first.
// The message of a pass is "Dữ liệu hợp lệ!!!".
bool TestOperation1(const AdditionEntry& e, int16_t& pair, std::string& message);
bool CheckAdditionData(const AdditionEntry& e, ProblemRecord& r, std::string& message);

// The range boxes of the multiplication panel: addend minimum and maximum, factor minimum and
// maximum.
bool TestOperation2(const std::array<std::string, 4>& ranges, std::string& message);

// Statement type 1 to 15 of `kind` 0 to 8, the digit positions of the addend and factor ranges,
// whether the numbers were asked for directly, and the three number boxes (number 3 is not read
// for the two-number types 1, 5 and 7).
struct ProductEntry {
  int16_t kind = 0, type = 0, addendDigits = 1, factorDigits = 1;
  bool direct = false;
  std::array<std::string, 3> numbers;
};
bool UsesThreeNumbers(int16_t type);
// The checks stop at the first failure; the message of a pass is "Dữ liệu hợp lệ".
bool TestOperation22(const ProductEntry& e, std::string& message);
bool CheckProductData(const ProductEntry& e, ProblemRecord& r, std::string& message);

}  // namespace ard::teacher
