#pragma once
// The board that frmClockAdd and frmClockMulti share: a quantity of time in two units over a
// second quantity (or a multiplier), a rule, the raw result written unit by unit from the right
// as in column arithmetic, and the result with the smaller unit brought below its factor. The
// numbers come from TimeColumns (tested alone); each screen gives its problem, the names of its
// unit captions and answer labels, and the places of its rows.
#include <string>

#include "exercises/time/TimeColumns.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

struct TimeColumnsLayout {
  int lineLeft = 0;
  int row1Top = 0, row2Top = 0, ruleTop = 0, row3Top = 0;
  int rawLabelLeft = 0, rawLabelTop = 0;
  // lblChu indices of the larger and the smaller unit caption of rows 1 to 4 (-1: none), and
  // lblSo indices of the larger and smaller number of rows 1 and 2.
  int chu[4][2] = {};
  int so[2][2] = {};
  int captions = 0;  // how many lblChu there are
};

class TimeColumnsForm : public ExerciseForm {
 public:
  ui::PictureBox picTable{this, "picTable"};
  ui::Label lblCH{&picTable, "lblCH"};
  ui::ControlArray<ui::Label> lblSo{&picTable, "lblSo"};
  ui::ControlArray<ui::Label> lblChu{&picTable, "lblChu"};
  ui::Label lblPT{&picTable, "lblPT"};
  ui::PictureBox lblGach{&picTable, "lblGach"};
  ui::ControlArray<ui::TextBox> txtValue{&picTable, "txtValue"};

  const clock::TimeColumns& Columns() const { return columns_; }
  bool Shown(int box) const { return columns_.Shown(box); }

  void Form_Activate() override;
  bool IsAnswered() const override;
  void NextProblem() override;
  void FocusTeacherProblem() override;

 protected:
  TimeColumnsForm(std::string name, TimeColumnsLayout layout);

  // The problem of the record, and the next one drawn by the pattern in ProblemVariant.
  virtual clock::TimeColumns RecordProblem() const = 0;
  virtual void MakeTimeProblem() = 0;
  // Places the two answer labels (raw and normalised) once the screen made them.
  void SetAnswerLabels(ui::Label* raw, ui::Label* normal);
  // The subtraction bar of frmClockAdd (none on frmClockMulti).
  virtual ui::PictureBox* MinusBar() { return nullptr; }

  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  int NextInputBox(int box) const override;

 private:
  void Box_KeyDown(int box, int& keyCode);
  void MoveToNextBox();
  void MoveTo(int box);
  bool IsEmpty(int box) const { return txtValue[box].Text().empty(); }
  ui::Label* Caption(int row, int part);
  void PlaceRows();

  const TimeColumnsLayout layout_;
  clock::TimeColumns columns_;
  ui::Label* rawLabel_ = nullptr;
  ui::Label* normalLabel_ = nullptr;
  bool wrong_[4] = {};
};

}  // namespace ard
