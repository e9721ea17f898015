#pragma once
// The checks of the percentage and two-number word-problem panels of the points dialog. Each
// check writes the record when the data passes and sets the message when it does not; they stop
// at the first failure.
#include <array>
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// Question type 1 the percentage of two numbers, 2 a percentage of a number, 3 the number from a
// percentage of it; source 1 free, 2 a template record; style 0 full, 1 short. The boxes are the
// first number, the second number and the percentage; a box not shown is not read as empty.
struct PercentEntry {
  int16_t type = 1, source = 1, style = 0;
  std::array<std::string, 3> boxes;
  std::array<bool, 3> shown{true, true, true};
};
// The limits of the generated (or templated) numbers: the second number and the percentage.
struct PercentLimits {
  int32_t minA = 10, maxA = 1000000, minP = 1, maxP = 99;
};
// The percentage of the typed data, as a whole number with its decimals (0 to 2).
struct PercentValue {
  int64_t scaled = 0;
  int16_t decimals = 0;
};
inline constexpr std::array<const char*, 3> kPercentCaptions = {"Số thứ nhất:", "Số thứ hai:", "Tỉ số phần trăm:"};

// Whether the typed data makes a problem of the type; its percentage goes to `value`.
bool TestinputPercent(const PercentEntry& e, const PercentLimits& limits, std::string& message,
                      PercentValue* value = nullptr);
// TestinputPercent, then the record: type, source, style, the percentage and the two numbers;
// with a template source also the index of the drawn record.
bool CheckPercentData(const PercentEntry& e, const PercentLimits& limits, int16_t record, ProblemRecord& r,
                      std::string& message);

// Type 1 sum and difference, 2 sum and ratio, 3 difference and ratio; source 1 free, 2 template;
// diagram 1 or 2; style 1 to 3. The boxes: the two numbers, the sum, the difference and the
// ratio m / n.
struct TwoNumberEntry {
  int16_t type = 1, source = 1, diagram = 1, style = 1;
  bool direct = false;  // the teacher asked to type or generate the numbers
  std::array<std::string, 6> boxes;
};
// Where a refusal is shown: on the first panel (no numbers asked for) or with the numbers.
enum class TwoNumberRefusal { kNone, kChoices, kNumbers };
TwoNumberRefusal CheckTwoNumberData(const TwoNumberEntry& e, int16_t record, ProblemRecord& r, std::string& message);

// The sum, difference and the ratio in lowest terms of two typed numbers: boxes 2 to 5.
std::array<std::string, 4> CompletedTwoNumbers(int32_t a, int32_t b);
// The same from the two boxes as typed: four empty texts while either holds no natural number
// above 0, the numbers OK takes.
std::array<std::string, 4> CompletedTwoNumbers(const std::string& a, const std::string& b);

}  // namespace ard::teacher
