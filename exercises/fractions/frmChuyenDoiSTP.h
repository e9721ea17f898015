#pragma once
// frmChuyenDoiSTP: decimal fractions in three kinds of problem (ProblemVariant): 1 tick every
// decimal fraction among five, 2 write a fraction as an equal decimal fraction (numerator over
// denominator), 3 write a decimal fraction as a decimal number (DecimalFraction). The hint of
// kind 1 blinks a mark under every decimal fraction.
#include <string_view>

#include "exercises/fractions/DecimalFraction.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmChuyenDoiSTP : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmChuyenDoiSTP";
  frmChuyenDoiSTP();

  ui::PictureBox picTable{this, "picTable"};
  ui::Label lblQuestion{&picTable, "lblQuestion"};
  ui::ControlArray<ui::Label> LblTuDB{&picTable, "LblTuDB"};
  ui::ControlArray<ui::PictureBox> lblGach{&picTable, "lblGach"};
  ui::ControlArray<ui::Label> LblMauDB{&picTable, "LblMauDB"};
  ui::ControlArray<ui::Image> ImgCheck{&picTable, "ImgCheck"};
  ui::ImageList ImgLists{this, "ImgLists"};  // picture 1 ticked, picture 2 empty
  ui::Label lblDauBang{&picTable, "lblDauBang"};
  ui::ControlArray<ui::TextBox> txtPS{&picTable, "txtPS"};  // kind 2: numerator, denominator
  ui::PictureBox picLine{&picTable, "picLine"};
  ui::Label lblTuDA{&picTable, "lblTuDA"};
  ui::PictureBox piclineDA{&picTable, "piclineDA"};
  ui::Label lblMauDA{&picTable, "lblMauDA"};
  ui::TextBox txtKetQua{&picTable, "txtKetQua"};  // kind 3
  ui::Label lblDADang3{&picTable, "lblDADang3"};
  ui::ControlArray<ui::Label> lblNhay{&picTable, "lblNhay"};  // 0 the hidden template of the marks
  ui::Timer Timer1{this, "Timer1"};

  bool ChoiceMade = false;
  int BlinkTicks = 0;

  // Draws the fraction of the kind and sub-kind of the record into Numerator and Denominator.
  void RandomData();
  bool IsAnswered() const override;
  void ButtonPress(int index) override;
  void CheckRefused() override {}
  void CheckFinished(bool right) override;
  int ProblemKind() const { return kind_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 13); }

 private:
  void DrawKind1();
  void DrawKind2();
  void DrawKind3();
  void SetTicked(int column, bool ticked);
  bool Ticked(int column) const;
  void Tick_Click(int column);
  void RemoveMarks();
  void Timer1_Tick();
  void StopBlinking();
  void FocusAnswer();

  int kind_ = 0;
  bool locked_ = false;  // from a check to Reset or the next problem
};

}  // namespace ard
