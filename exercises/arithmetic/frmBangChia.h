#pragma once
// frmBangChia: the division table drill, five rows (m x n) : m = [ ] (TableDrillScreen).
#include <string_view>

#include "exercises/arithmetic/TableDrillScreen.h"

namespace ard {

class frmBangChia : public TableDrillScreen {
 public:
  static constexpr std::string_view kWindowName = "frmBangChia";
  frmBangChia() : TableDrillScreen(std::string(kWindowName), arith::TableOperation::Divide) {}
};

}  // namespace ard
