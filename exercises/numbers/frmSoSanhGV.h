#pragma once
// The teacher's comparison board (grade 1): two boards filled from a palette of four pictures,
// each board's count in a label under the palette, and the class's sign between the two counts
// checked.
#include <string_view>

#include "exercises/numbers/TwoBoardScreen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace ard {

class frmSoSanhGV : public TwoBoardScreen {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhGV";
  frmSoSanhGV();

  ui::Image imgVien{this, "imgVien"};
  ui::Image imgVien1{this, "imgVien1"};
  ui::Image imgVienSelect{this, "imgVienSelect"};
  ui::ControlArray<ui::Shape> shVien{this, "shVien"};
  ui::Label lblSS{this, "lblSS"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblSS1{this, "lblSS1"};
  ui::Label lblTitle{this, "lblTitle"};

  // The sign the two counts ask for.
  static std::string ExpectedSign(int left, int right);

 protected:
  void DrawProblem() override;
  void PrepareScreen() override;
  void AfterDrop(int board) override;
  bool IsRight(int box, const std::string& typed) const override;
};

}  // namespace ard
