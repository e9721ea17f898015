#pragma once
// frmFindX: find the unknown of a one-operation equation such as x + 12 = 42 or 56 : x = 7. The
// letter (x, y or z) is a picture wherever it stands. The pupil writes the solution line
// x = 42 - 12 (number, sign, number, and for a sum of three sign and number again) and the value
// x = 30, or only the value. The equation, the expected boxes, the judge and the hint are plain
// code (FindXEquation); this screen lays them out on its board and takes the keys and the pad.
#include <string>
#include <string_view>

#include "exercises/wordproblems/FindXEquation.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmFindX : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmFindX";
  frmFindX();

  ui::PictureBox picTable{this, "picTable"};
  ui::Label LblYc{&picTable, "LblYc"};
  ui::Image ImgYc{&picTable, "ImgYc"};
  ui::Label LblYcColon{&picTable, "LblYcColon"};  // the title's ":" after its letter
  ui::Image PicKQ{&picTable, "PicKQ"};  // the backdrop of the worked solution
  ui::ControlArray<ui::Label> lblDe{&picTable, "lblDe"};
  ui::ControlArray<ui::Label> Lblbang{&picTable, "Lblbang"};
  ui::Image ImgBienDe{&picTable, "ImgBienDe"};
  ui::ControlArray<ui::Image> LblX{&picTable, "LblX"};
  ui::ControlArray<ui::TextBox> txtKetQua1{&picTable, "txtKetQua1"};
  ui::ControlArray<ui::Label> lblGiai{&picTable, "lblGiai"};
  ui::ControlArray<ui::Image> ImgGiai{&picTable, "ImgGiai"};
  // Hidden source pictures of the letters, at the equation's size and at the solution's.
  ui::Image ImgX{&picTable, "ImgX"}, ImgY{&picTable, "ImgY"}, ImgZ{&picTable, "ImgZ"};
  ui::Image ImgGiaiX{&picTable, "ImgGiaiX"}, ImgGiaiY{&picTable, "ImgGiaiY"}, ImgGiaiZ{&picTable, "ImgGiaiZ"};

  const findx::Equation& Problem() const { return equation_; }
  bool FullLine() const { return layout_ == 1; }
  // The box the next key goes to after `box` (box 5 wraps to box 0).
  int NextBoxAfter(int box) const;

  void Form_Activate() override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;
  bool IsAnswered() const override;

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  int HintCost() const override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 7).KeepingSubCode(); }
  int NextInputBox(int box) const override;

 private:
  // Shows one equation from the record's fields (the letter and layout as they stand).
  void BuildFindXProblem(int kind, int termOption, int layout, int letter, int32_t a, int32_t b, int32_t x, int32_t c,
                         int position);
  void PlaceRows();
  void KeyDownIn(int box, int& keyCode);
  void MoveTo(int box, bool caretAtEnd);
  bool Full(int box) const;
  bool BoxShown(int box) const { return txtKetQua1.Exists(box) && txtKetQua1[box].Visible(); }
  bool HintHasNothing() const;
  int FirstBox() const { return FullLine() ? 0 : findx::kValueBox; }
  findx::Boxes Typed() const;

  findx::Equation equation_;
  int layout_ = 1;
};

}  // namespace ard
