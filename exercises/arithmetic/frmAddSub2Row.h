#pragma once
// frmAddSub2Row: two numbers, whole or decimal, added or subtracted in columns.
#include <string_view>

#include "exercises/arithmetic/ColumnAddSubScreen.h"

namespace ard {

class frmAddSub2Row : public arith::ColumnAddSubScreen {
 public:
  static constexpr std::string_view kWindowName = "frmAddSub2Row";
  frmAddSub2Row();
};

}  // namespace ard
