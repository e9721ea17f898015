#pragma once
// frmBangNhan: the multiplication table drill, five rows m x n = [ ] (TableDrillScreen).
#include <string_view>

#include "exercises/arithmetic/TableDrillScreen.h"

namespace ard {

class frmBangNhan : public TableDrillScreen {
 public:
  static constexpr std::string_view kWindowName = "frmBangNhan";
  frmBangNhan() : TableDrillScreen(std::string(kWindowName), arith::TableOperation::Multiply) {}
};

}  // namespace ard
