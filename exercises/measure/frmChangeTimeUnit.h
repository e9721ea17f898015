#pragma once
// frmChangeTimeUnit: an amount of time converted between two neighbouring units ("5 giờ = ? phút",
// "200 phút = ? giờ ? phút"), answered in one or two digit boxes. The screen draws its own
// numbers after NewProblem has set the shape; the conversion is TimeConversion (tested alone).
// Teacher data the pupil could not answer (an expected 0) is not shown.
#include <string_view>

#include "exercises/measure/TimeConversion.h"
#include "exercises/measure/TwoBoxLineScreen.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace ard {

class frmChangeTimeUnit : public measure::TwoBoxLineScreen {
 public:
  static constexpr std::string_view kWindowName = "frmChangeTimeUnit";
  frmChangeTimeUnit();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblvaluenew{&picTable, "lblvaluenew"};  // 0 solution line, 1 the amount
  ui::Label Lblbang{&picTable, "Lblbang"};
  ui::TextBox txtKetQua1{&picTable, "txtKetQua1"};
  ui::Label Label3{&picTable, "Label3"};
  ui::TextBox Txtketqua2{&picTable, "Txtketqua2"};
  ui::Label Label4{&picTable, "Label4"};
  ui::Image PicKQ{&picTable, "PicKQ"};

  const measure::TimeConversion& Conversion() const { return conversion_; }
  void PadKey(const std::string& text) override;
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { MoveToBox(0, true); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 6); }

 private:
  measure::TimeConversion conversion_;
};

}  // namespace ard
