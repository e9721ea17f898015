#pragma once
// The data-row statistics screen: a row of two to seven whole numbers and one question about it,
// answered in a box (a number, a position, the count, the sum, a difference, the average) or by
// dragging the numbers into a row of slots (sorted either way).
#include <string>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/DataRow.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmThongkeDL : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmThongkeDL";
  frmThongkeDL();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblCH{&picTable, "lblCH"};
  ui::ControlArray<ui::Label> lbldayso{&picTable, "lbldayso"};
  ui::ControlArray<ui::Label> lbldaysoDA{&picTable, "lbldaysoDA"};
  ui::ControlArray<ui::TextBox> TxtKetQua{&picTable, "TxtKetQua"};
  ui::Label lblDapAnTK{&picTable, "lblDapAnTK"};

  const datarow::DataRowQuestion& Question() const { return question_; }
  int SlotCount() const { return static_cast<int>(question_.sorted.size()); }

  // A check with nothing entered is simply wrong; the boxes are not held and the focus stays.
  bool CheckReady() const override { return true; }
  void CheckFinished(bool) override {}
  void PrepareTeacherDialog() override { gProblem.ValueList.assign(1, 0); }
  bool TakeTeacherProblem() override;
  bool IsAnswered() const override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 12); }

 private:
  void ShowRow();
  void LayOutAnswer();
  void LabelDown(int index, float x, float y);
  void LabelMove(int index, float x, float y);
  void LabelUp(int index);
  void LeaveLabel();
  bool Sorting() const { return datarow::IsSorting(question_.kind); }

  datarow::DataRowQuestion question_;
  std::vector<int32_t> teacherRow_;
  bool useTeacherRow_ = false;
  std::vector<std::pair<int, int>> home_;
  int under_ = -1;
  bool dragging_ = false;
  float grabX_ = 0, grabY_ = 0;
  int dragLeft_ = 0, dragTop_ = 0;
};

}  // namespace ard
