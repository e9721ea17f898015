#pragma once
// frmDocVietSo: the reverse of the reading screen. It shows and speaks the Vietnamese reading
// of a whole number, a decimal or a fraction, and the pupil writes the number in digits (a
// decimal with its comma, a fraction as numerator over denominator) from the keyboard or the
// pad. The speaker button replays the reading.
#include <string_view>

#include "exercises/numbers/NumberReading.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDocVietSo : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDocVietSo";
  frmDocVietSo();

  ui::PictureBox PicTable{this, "PicTable"};
  ui::ControlArray<ui::Label> Label1{&PicTable, "Label1"};  // 0 "Đọc số:", 1 "Viết số:"
  ui::TextBox EditText{&PicTable, "EditText"};  // the reading; a fraction's spoken form in its tag
  ui::TextBox NumberText{&PicTable, "NumberText"};  // the number, or a fraction's numerator
  ui::TextBox txtMS{&PicTable, "txtMS"};            // a fraction's denominator
  ui::PictureBox picLine{&PicTable, "picLine"};     // the fraction bar
  ui::Label lblKQDung{&PicTable, "lblKQDung"};
  ui::Label lblKQDungMS{&PicTable, "lblKQDungMS"};
  movie::Movie swfRead{&PicTable, "swfRead"};
  ui::Image imgAnimal{this, "imgAnimal"};

  const numbers::NumberToRead& Number() const { return number_; }

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void SpeakReading();

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  // A check, done or refused, gives the focus back to the number's box.
  void CheckRefused() override { NumberText.SetFocus(); }
  void CheckFinished(bool right) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "43"); }

 private:
  bool Fraction() const { return number_.Kind() == numbers::NumberKind::Fraction; }
  void MarkPadTarget(ui::TextBox& box);
  static void Append(ui::TextBox& box, const std::string& text);

  numbers::NumberToRead number_;
};

}  // namespace ard
