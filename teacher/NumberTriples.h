#pragma once
// The five columns of the number puzzle: two numbers and the result of one operation (0 +, 1 -,
// 2 x, 3 :). The teacher types them or lets them be drawn; "compute" fills the results of typed
// columns, and OK takes the columns only when each result is that of its two numbers.
#include <array>
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

inline constexpr int kTripleColumns = 5;
// The box texts column by column: a, b, result.
using TripleTexts = std::array<std::string, 3 * kTripleColumns>;

// Fills the result of every column whose a and b are both typed, in column order; stops at the
// first column it cannot compute and returns its message ("" when every column was computed).
// A product too long is written before its message.
std::string ComputeTriples(int operation, TripleTexts& boxes);

// OK, judged from the boxes as they are now: every box a whole number that fits 32 bits, each
// column within the rules of the compute button, each result that of its column; else false with
// the message of the first box or column refused. Writes ProblemOption and the rows.
bool CheckTriples(int operation, const TripleTexts& boxes, ProblemRecord& r, std::string& message);

// One column drawn by the generators of the range (1: 20, 2: 100, 3: 1000) and carrying (1
// without, 2 with).
NumberTriple DrawTriple(int operation, int range, int carrying);

}  // namespace ard::teacher
