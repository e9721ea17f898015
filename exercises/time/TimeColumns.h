#pragma once
// A quantity of time in two units (a larger unit L and the next smaller one S) added to,
// subtracted from or multiplied in columns, without the screen: what the two given rows show,
// what the four answer boxes expect (the raw result unit by unit, then the result with the
// smaller unit brought below its factor), the problem line and the two worked-answer texts.
// Worked in 64 bits: a product of a five-digit amount by 9 does not fit 16 bits.
#include <array>
#include <cstdint>
#include <string>

namespace ard::clock {

struct TimeColumns {
  enum class Kind { Add, Subtract, Multiply };

  // unit: the larger unit's index (1, 2, 3, 4, 6, 7). operation 0 adds, any other subtracts,
  // always the smaller quantity from the larger (the operands change places when needed).
  static TimeColumns Sum(int unit, int operation, int64_t A, int64_t a, int64_t B, int64_t b);
  static TimeColumns Product(int unit, int64_t n, int64_t A, int64_t a);

  Kind kind = Kind::Add;
  int64_t factor = 0;              // f: smaller units in one larger unit
  std::string larger, smaller;     // L, S
  std::string line;                // "30 giờ 25 phút + 17 giờ 45 phút"
  // Row 1: the first quantity as written (rewritten when the subtraction borrows); row 2: the
  // second quantity, or the multiplier alone (in `row2Minor`).
  int64_t row1Major = 0, row1Minor = 0, row2Major = 0, row2Minor = 0;
  bool borrows = false;
  std::array<int64_t, 4> expected{};  // boxes: raw larger, raw smaller, normalised larger, smaller
  std::string rawText, normalText;    // "47 giờ 70 phút", "48 giờ 10 phút"

  std::string Expected(int box) const { return std::to_string(expected[static_cast<size_t>(box)]); }
  // A normalised box whose expected value is 0 is hidden with its unit.
  bool Shown(int box) const { return box < 2 || expected[static_cast<size_t>(box)] != 0; }
};

}  // namespace ard::clock
