#pragma once
// frmClockDiv and frmClockDiv2: a quantity of time divided on the black board in two short
// written divisions, the larger amount first, then the smaller one (on frmClockDiv2 the
// remainder of the first turned into the smaller unit and added to it), and the result on the
// answer line. The numbers come from ClockDivision (tested alone); one class serves both
// screens, whether the remainder is converted being its parameter. The input follows the boxes
// in the order the divisions are written by hand.
#include <string_view>
#include <vector>

#include "exercises/time/ClockDivision.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "state/ProblemRecord.h"

namespace ard {

class ClockDivisionForm : public ExerciseForm {
 public:
  ui::PictureBox PicTable{this, "PicTable"};
  ui::Label imgText{&PicTable, "imgText"};
  ui::ControlArray<ui::Label> lblCH{&PicTable, "lblCH"};    // the question: A, B, ": n"
  ui::ControlArray<ui::Label> lblText{&PicTable, "lblText"};  // unit names
  ui::Label Image1{&PicTable, "Image1"};                      // "Đặt phép tính:"
  ui::PictureBox picPT{&PicTable, "picPT"};
  ui::ControlArray<ui::Label> lblTH{&picPT, "lblTH"};  // 1 A, 2 n, 3 B, 4 B again
  ui::ControlArray<ui::PictureBox> PicDoc{&picPT, "PicDoc"};
  ui::ControlArray<ui::PictureBox> PicNgang{&picPT, "PicNgang"};
  ui::ControlArray<ui::TextBox> txtKetQua{&picPT, "txtKetQua"};
  ui::ControlArray<ui::TextBox> txtKetQua1{&picPT, "txtKetQua1"};
  ui::ControlArray<ui::TextBox> txtChia{&picPT, "txtChia"};
  ui::ControlArray<ui::TextBox> txtChia1{&picPT, "txtChia1"};
  ui::ControlArray<ui::Label> lblDiv{&picPT, "lblDiv"};  // the unit names on the board
  ui::PictureBox picKQ{&PicTable, "picKQ"};
  ui::Label Image3{&picKQ, "Image3"};  // "Kết quả là:"
  ui::ControlArray<ui::TextBox> txtValue{&picKQ, "txtValue"};
  ui::ControlArray<ui::Label> lblUnit{&picKQ, "lblUnit"};
  ui::Label lblDA{&PicTable, "lblDA"};
  ui::PictureBox picDayso{&PicTable, "picDayso"};
  ui::PictureBox picWR{this, "picWR"};  // beside the board

  const clock::ClockDivision& Division() const { return division_; }
  // The boxes in the order of the written method, with what each must hold.
  int PathLength() const { return static_cast<int>(path_.size()); }
  ui::TextBox& PathBox(int i) const { return *path_[static_cast<size_t>(i)].box; }
  const std::string& PathExpected(int i) const { return path_[static_cast<size_t>(i)].expected; }
  int Current() const { return current_; }

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void CheckRefused() override;
  void CheckFinished(bool right) override;
  void NextProblem() override;
  void FocusTeacherProblem() override;

 protected:
  ClockDivisionForm(std::string name, bool converts);

  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void CheckJudged(bool right) override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", converts_ ? 5 : 4); }
  // A teacher's divisor below 1 makes no written division: refused, the problem stays.
  bool TakeTeacherProblem() override { return gProblem.ProblemOption > 0; }

 private:
  struct Step {
    ui::TextBox* box = nullptr;
    std::string expected;
    bool answer = false;  // an answer box of several digits
    const arith::DivisionSheet* sheet = nullptr;  // the written division the box belongs to
    arith::BoardBox at;
  };
  void Build();
  int PlaceSheet(const arith::DivisionSheet& sheet, ui::ControlArray<ui::TextBox>& quotient,
                 ui::ControlArray<ui::TextBox>& work, int quotientLeft, int right, int topShift);
  void AddLine(ui::ControlArray<ui::TextBox>& work, int64_t value, int right, int top, bool unitsFirst);
  ui::TextBox& NewBox(ui::ControlArray<ui::TextBox>& array, int left, int top);
  void Enter(int step, const std::string& digit);
  void MoveTo(int step);
  int StepOf(const ui::TextBox* box) const;
  void Box_KeyPress(ui::TextBox& box, int& keyAscii);
  void Box_KeyDown(ui::TextBox& box, int& keyCode);

  const bool converts_;
  clock::ClockDivision division_;
  std::vector<Step> path_;
  int current_ = 0;
};

}  // namespace ard
