#pragma once
// frmPhanTichCT: a whole number of up to twelve digits analysed by place ("Theo hàng:", one box
// per digit from the highest place present down to the units), by class ("Theo lớp:", one box
// per group of three digits), or both side by side.
//
// The boxes of the shown sets are the frame's answer boxes in screen order, the place boxes
// first: the frame's CurrentBox counts through them, and CurrentSet / CurrentIndex name the same
// box as a set (2 place boxes, 1 class boxes) and an index in it.
#include <string_view>
#include <array>
#include <string>
#include <vector>

#include "exercises/arithmetic/PlaceValue.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmPhanTichCT : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmPhanTichCT";
  static constexpr int kPlaceSet = 2;
  static constexpr int kClassSet = 1;

  frmPhanTichCT();

  ui::PictureBox PicTable{this, "PicTable"};
  ui::ControlArray<ui::Label> Label1{&PicTable, "Label1"};
  ui::TextBox NumberText{&PicTable, "NumberText"};
  ui::ControlArray<ui::Label> LblKieu{&PicTable, "LblKieu"};  // (0) in PicTable, (1) in picPTlop
  ui::ControlArray<ui::Label> lblChu{&PicTable, "lblChu"};
  ui::ControlArray<ui::TextBox> txtSo{&PicTable, "txtSo"};
  ui::ControlArray<ui::PictureBox> picLine{&PicTable, "picLine"};
  ui::ControlArray<ui::Label> lblKQ{&PicTable, "lblKQ"};
  ui::PictureBox picPTlop{&PicTable, "picPTlop"};
  ui::ControlArray<ui::Label> lblChuLop{&picPTlop, "lblChuLop"};
  ui::ControlArray<ui::TextBox> txtSoLop{&picPTlop, "txtSoLop"};
  ui::ControlArray<ui::PictureBox> picLineLop{&picPTlop, "picLineLop"};
  ui::ControlArray<ui::Label> lblKQLop{&picPTlop, "lblKQLop"};

  int QuestionKind() const { return kind_; }
  int ClassCount() const { return classCount_; }
  int Digits() const { return digits_; }
  int CurrentSet() const;
  int CurrentIndex() const;  // in its set

  void ResetScreen() override;
  void ClearScreen() override;
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "47"); }
  // The next box of the same set, -1 after its last or when that box is not shown.
  int NextInputBox(int box) const override;

 private:
  struct Slot {
    int set = kPlaceSet;
    int index = 0;
  };
  void ShowNumber(double number, int kind);
  void BoxKeyDown(int set, int index, int keyCode);
  int Flat(int set, int index) const;  // -1 when that box is not shown
  uint32_t SetColour(int set) const;

  int kind_ = 0;
  int digits_ = 0;
  int classCount_ = 0;
  std::vector<Slot> slots_;  // the shown boxes, by the frame's box index
};

}  // namespace ard
