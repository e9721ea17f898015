#pragma once
// The template screen: a complete exercise screen in the fewest lines, to copy when writing a
// new one. It asks for the result of Operand1 <op> Operand2 from the current-problem record
// (the sub-code of the activity decides what NewProblem puts there) in a row of digit boxes,
// typed from the keyboard or the number pad, and leaves everything else to the frame
// (shell/frame/ExerciseForm.h, shell/frame/DigitBoxFrame.h): the bar, check and score, hint and its cost,
// continue, the feedback and its hiding, the teacher-data button.
//
// A screen is: its window name (kWindowName), its controls as members, its FrameConfig, its design
// table (kLayout: each control's rectangle, look and text style, laid out once by the
// constructor), its answer box declared to the frame (DeclareAnswerBox), a plain logic class for
// what it computes (TemplateProblem, tested alone), DrawProblem (draw the record, set the expected
// answers), and whatever else is its own (key rules, comparison, hint, teacher data). It is
// registered with the dispatcher in one line (TemplateScreens.cpp).
#include <string_view>

#include "exercises/template/TemplateProblem.h"
#include "platform/ui/Label.h"
#include "shell/frame/DigitBoxFrame.h"

namespace ard {

class frmTemplate : public DigitBoxFrame {
 public:
  static constexpr std::string_view kWindowName = "frmTemplate";
  frmTemplate();

  // On the board PicTable of the frame, beside the digit boxes txtKetQua.
  ui::Label lblDeBai{&PicTable, "lblDeBai"};  // the problem: "5 + 3 ="
  ui::Label lblKQ{&PicTable, "lblKQ"};        // the expected answer, after a wrong check
  ui::Image imgAnimal{this, "imgAnimal"};     // a decoration animal of the picture store

 protected:
  void DrawProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "01"); }
};

}  // namespace ard
