#pragma once
// The common denominator screen: two fractions, each followed by "=" and a new numerator over a
// new denominator to type. Any common denominator is right; the solution after a wrong check
// uses the least one and writes each new numerator as a product.
#include <string_view>

#include "exercises/numbers/CommonDenominator.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmquydongMS : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmquydongMS";
  frmquydongMS();

  ui::PictureBox PicTable{this, "PicTable"};
  // The task line: the heading (words here, not a picture of them), then a/b "và" c/d.
  ui::Label imgText{&PicTable, "imgText"};
  ui::ControlArray<ui::Label> lblDe{&PicTable, "lblDe"};
  ui::ControlArray<ui::PictureBox> lblGachDe{&PicTable, "lblGachDe"};
  // The work area: a/b = [ ]/[ ] above c/d = [ ]/[ ].
  ui::ControlArray<ui::Label> lblTu{&PicTable, "lblTu"}, lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};
  ui::ControlArray<ui::Label> lblbang{&PicTable, "lblbang"};
  ui::ControlArray<ui::TextBox> txtTu{&PicTable, "txtTu"};
  // The solution, hidden until a wrong check: "a" "x" multiplier over the least denominator.
  ui::ControlArray<ui::Label> lblTuDA{&PicTable, "lblTuDA"}, lblMauDA{&PicTable, "lblMauDA"};
  ui::ControlArray<ui::PictureBox> lblGachDA{&PicTable, "lblGachDA"};
  ui::Image imgAnimal{this, "imgAnimal"};

  void CheckRefused() override;
  void CheckFinished(bool right) override;
  void PadKey(const std::string& text) override;
  // Every box holds a number: a check with an empty box does nothing and costs no check.
  bool IsAnswered() const override;
  const numbers::FractionPair& Fractions() const { return pair_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ShowSolution() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 10); }

 private:
  void Box_KeyDown(int box, int& keyCode);
  void GoTo(int box);
  numbers::FractionPair pair_;
};

}  // namespace ard
