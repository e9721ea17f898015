#pragma once
// frmSoSanhDL: two measurement quantities (whole or decimal numbers in one unit each, or
// quantities in two neighbouring units) with a box between them for "<", ">" or "="; the right
// sign is worked out on both quantities in the smaller unit (QuantityLine, tested alone). After a
// wrong check the worked answer stands under the problem with the right sign.
#include <string_view>

#include "exercises/units/QuantityLine.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmSoSanhDL : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhDL";
  frmSoSanhDL();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblvaluenew{&picTable, "lblvaluenew"};  // 1..4
  ui::ControlArray<ui::Label> lblMu{&picTable, "lblMu"};              // 0..3
  ui::TextBox TxtKetQua{&picTable, "TxtKetQua"};
  ui::PictureBox PicDapAn{&picTable, "PicDapAn"};
  ui::ControlArray<ui::Label> lblDapAn{&PicDapAn, "lblDapAn"};  // 1..4
  ui::ControlArray<ui::Label> lblMuDA{&PicDapAn, "lblMuDA"};    // 0..3
  ui::Label lblDauDA{&PicDapAn, "lblDauDA"};
  ui::Image PicKQ{&picTable, "PicKQ"};

  // 0 "<", 1 "=", 2 ">" (kept in PicDapAn's Tag as well).
  int Expected() const { return expected_; }
  void TeacherDialogDone(bool taken) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "06").KeepingSubCode(); }

 private:
  int expected_ = 0;
};

}  // namespace ard
