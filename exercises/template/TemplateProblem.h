#pragma once
// The template screen's logic, kept apart from its controls so that it is tested alone: the line
// that states the problem and the digits the pupil types, one per answer box.
#include <cstdint>
#include <string>
#include <vector>

namespace ard {

class TemplateProblem {
 public:
  // operation 0 +, 1 -, 2 x, 3 : (the record's Operation); result as the generator drew it.
  TemplateProblem(int operation, int64_t first, int64_t second, int64_t result);

  const std::string& Line() const { return line_; }                  // "5 + 3 ="
  const std::string& Result() const { return result_; }              // "8"
  const std::vector<std::string>& Digits() const { return digits_; }  // "12" -> {"1", "2"}
  int BoxCount() const { return static_cast<int>(digits_.size()); }

 private:
  std::string line_;
  std::string result_;
  std::vector<std::string> digits_;
};

}  // namespace ard
