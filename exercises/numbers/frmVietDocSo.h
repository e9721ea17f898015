#pragma once
// frmVietDocSo: the pupil writes the Vietnamese reading of a whole number, a decimal or a
// fraction in words ("105" reads "Một trăm linh năm"), typing the letters with their tone marks
// through the typing library, which the screen loads while it is open. "Đọc số" speaks the
// expected reading from the word clips; "Viết số" writes it into the box for the hint's price.
// Numbers from 10 to 100 are drawn as tens rods and unit cubes as well.
#include <string_view>

#include "exercises/numbers/NumberReading.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmVietDocSo : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmVietDocSo";
  frmVietDocSo();

  // Whole numbers and decimals.
  ui::PictureBox PicTable{this, "PicTable"};
  ui::TextBox NumberText{&PicTable, "NumberText"};
  ui::TextBox txtVietSo{&PicTable, "txtVietSo"};
  ui::TextBox EditText{&PicTable, "EditText"};
  ui::ControlArray<ui::Image> imgChuc{&PicTable, "imgChuc"};
  ui::ControlArray<ui::Image> imgDonVi{&PicTable, "imgDonVi"};
  // Fractions.
  ui::PictureBox Pic_ReadPs{this, "Pic_ReadPs"};
  ui::ControlArray<ui::TextBox> txtps{&Pic_ReadPs, "txtps"};
  ui::Line linPs{&Pic_ReadPs, "linPs"};  // the fraction bar between txtps(0) and txtps(1)
  ui::TextBox txtdocps{&Pic_ReadPs, "txtdocps"};
  ui::TextBox txtHelpRPs{&Pic_ReadPs, "txtHelpRPs"};
  // Label1(0), Label1(1) on PicTable, Label1(2), Label1(3) on Pic_ReadPs; Shape1(1) frames
  // txtVietSo, Shape1(2) txtdocps.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Shape> Shape1{this, "Shape1"};
  ui::Image imgAnimal{this, "imgAnimal"};

  const numbers::NumberToRead& Number() const { return number_; }
  // The expected reading (EditText, or txtHelpRPs for a fraction).
  const std::string& ExpectedReading() const;
  ui::TextBox& AnswerBox() { return Fraction() ? txtdocps : txtVietSo; }

  void Form_Load() override;
  void Form_Activate() override;
  void ButtonPress(int index) override;
  // An empty reading is judged like any other (it is wrong).
  bool CheckReady() const override { return true; }
  void CheckFinished(bool right) override;
  void NextProblem() override;
  void SpeakReading();

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "12"); }

 private:
  bool Fraction() const { return number_.Kind() == numbers::NumberKind::Fraction; }
  void LockWriteButton(bool locked);
  void SizeBoxes();

  numbers::NumberToRead number_;
};

}  // namespace ard
