#include "exercises/template/TemplateProblem.h"

namespace ard {
namespace {

const char* OperatorText(int operation) {
  switch (operation) {
    case 1: return " − ";
    case 2: return " × ";
    case 3: return " : ";
    default: return " + ";
  }
}

}  // namespace

TemplateProblem::TemplateProblem(int operation, int64_t first, int64_t second, int64_t result)
    : line_(std::to_string(first) + OperatorText(operation) + std::to_string(second) + " ="),
      result_(std::to_string(result)) {
  for (char c : result_) digits_.emplace_back(1, c);
}

}  // namespace ard
