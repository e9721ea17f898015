#pragma once
// The checks of the number-notation panels of the points dialog: the start of a counting
// sequence, the number of a Roman-numeral exercise and the two ends of a comparison chain. Each
// check writes the record when the data passes and sets the message when it does not.
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// A sequence of `length` (10 or 12) numbers with `step` (1, 2 or 5) and `blanks` (1 to 5) empty
// places, starting at the typed `start`.
struct SequenceEntry {
  int length = 10, step = 1, blanks = 1;
  std::string start;
};
// The largest start that keeps the sequence within 9999.
int32_t LargestSequenceStart(int length, int step);
// Writes the step, the blanks, the start, a layout for the length and the blank places (largest
// first); the checks stop at the first failure.
bool CheckSequenceData(const SequenceEntry& e, ProblemRecord& r, std::string& message);

// Direction 0 number to Roman numeral, 1 Roman numeral to number.
bool CheckRomanData(int16_t direction, const std::string& number, ProblemRecord& r, std::string& message);

// The two typed ends a < b of a chain within `range` (100 or 1000), with the operations without
// carrying (`noCarry`) and representation 0 to 3.
struct ChainEntry {
  std::string first, second;
  int32_t range = 100;
  bool noCarry = true;
  int16_t representation = 0;
};
// After the emptiness check every check runs and the last that fails is the message.
bool CheckChainData(const ChainEntry& e, ProblemRecord& r, std::string& message);

}  // namespace ard::teacher
