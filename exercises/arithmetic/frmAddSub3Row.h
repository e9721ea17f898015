#pragma once
// frmAddSub3Row: three numbers, whole or decimal, added in columns.
#include <string_view>

#include "exercises/arithmetic/ColumnAddSubScreen.h"

namespace ard {

class frmAddSub3Row : public arith::ColumnAddSubScreen {
 public:
  static constexpr std::string_view kWindowName = "frmAddSub3Row";
  frmAddSub3Row();
};

}  // namespace ard
