#pragma once
// frmChia0: the division of two numbers that both end in zeros, by the classroom rule: the same
// number of final zeros is struck out in both, and what is left is divided in the short form.
// The record holds both numbers without their k struck zeros and k in ProblemOption; the zeros
// stand, struck through, after the dividend and the divisor on both panels.
#include <string_view>

#include "worksheets/DivisionBoard.h"

namespace ard {

class frmChia0 : public arith::DivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChia0";
  frmChia0();

  ui::Label lblTH11{&picPT, "lblTH11"};      // the dividend's struck zeros
  ui::Label lblTH22{&picPT, "lblTH22"};      // the divisor's
  ui::Label lblTH11DA{&picKq, "lblTH11DA"};  // their copies on the solution panel
  ui::Label lblTH22DA{&picKq, "lblTH22DA"};

 protected:
  void PrepareScreen() override;
  void DrawProblem() override;
};

}  // namespace ard
