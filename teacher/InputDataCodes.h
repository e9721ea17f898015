#pragma once
// The codes of the coded data dialog (frmInputData): for each, the rows it asks for, the hint
// under them, how its boxes take text, where the dialog stands and the check OK runs. Three codes
// have fixed panels instead of rows: the two counting codes and the place-value analysis.
#include <string>
#include <string_view>
#include <vector>

#include "state/ProblemRecord.h"
#include "teacher/ForInputData.h"

namespace ard::teacher {

enum class InputPanel { Rows, Counting, Analysis };

struct InputDataLayout {
  InputPanel panel = InputPanel::Rows;
  std::vector<std::string> captions;  // row captions, top to bottom; the counting caption
  std::string hint;                   // "" none; lines separated by "\r\n"
  int maxLength = 0;                  // of every row box; 0 no limit
  bool hidden = false;                // typed characters shown as "*"
  int leftOffset = 1360;
  Validator check = nullptr;          // the rows' check (the analysis number's for "47")
  std::vector<std::string> ranges;    // the counting ranges
  int mostCount = 0;                  // the counting bound besides the range (0 none)
};

// The layout of `code` for the current problem (codes "12", "43", "17" and "46" depend on it);
// false for a code that the dialog does not know.
bool InputDataLayoutFor(std::string_view code, const ProblemRecord& record, int variantCounter, InputDataLayout& out);

// Every code the dialog knows, in table order.
const std::vector<std::string>& InputDataCodes();

}  // namespace ard::teacher
