#pragma once
// The five triples a, b and a op b of the number triple table: which generator draws a triple for
// a sub-code and an operation, the one blank cell of each triple, and the row names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ard::numbers {

struct Triple {
  int32_t a = 0, b = 0, c = 0;
};

// A triple with c = a op b (operation 0 +, 1 -, 2 x, 3 :) from the sub-code's generator; an
// operation outside 0..3 is an addition.
Triple MakeTriple(std::string_view subCode, int operation);
// Five triples; a triple whose a repeats the a before it is drawn once more, and kept.
std::vector<Triple> MakeTriples(std::string_view subCode, int operation);
// One cell 3k + r of each triple k (r 0 a, 1 b, 2 the result), ascending.
std::vector<int> PickBlankCells();
// "a+b", "a-b", "axb" or "a:b"; "" outside 0..3.
std::string OperationName(int operation);

}  // namespace ard::numbers
