#pragma once
// frmPhanTichSo: the pupil splits a whole number of up to twelve digits into its places, one
// box a place from the highest down to the units (PlaceValue.h); typing moves on to the next
// box once a box holds its place's digits. Two-digit numbers are drawn as tens rods and unit
// cubes as well.
#include <array>
#include <string>
#include <string_view>

#include "exercises/numbers/PlaceValue.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmPhanTichSo : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmPhanTichSo";
  frmPhanTichSo();

  ui::PictureBox PicTable{this, "PicTable"};
  ui::ControlArray<ui::Label> Label1{&PicTable, "Label1"};  // 1 "Phân tích  số:"
  ui::TextBox NumberText{&PicTable, "NumberText"};
  ui::ControlArray<ui::TextBox> txtSo{&PicTable, "txtSo"};
  ui::ControlArray<ui::Label> lblChu{&PicTable, "lblChu"};
  ui::ControlArray<ui::Label> lblKQ{&PicTable, "lblKQ"};
  ui::ControlArray<ui::PictureBox> picLine{&PicTable, "picLine"};
  ui::ControlArray<ui::Image> imgChuc{&PicTable, "imgChuc"};
  ui::ControlArray<ui::Image> imgDonVi{&PicTable, "imgDonVi"};
  ui::Image imgAnimal{this, "imgAnimal"};

  const std::array<std::string, 6>& PlaceDigits() const { return split_.places; }
  int FirstRow() const { return 6 - split_.rows; }

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;

 protected:
  void DrawProblem() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "10"); }

 private:
  void BoxKeyDown(int box, int& keyCode);
  bool Shown(int box) const { return box >= FirstRow() && box <= 5 && split_.rows > 0; }
  void MakeCurrent(int box);

  numbers::PlaceSplit split_;
};

}  // namespace ard
