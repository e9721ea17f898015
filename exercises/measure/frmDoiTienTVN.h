#pragma once
// frmDoiTienTVN: an amount of money changed into notes of given values, one count box per note
// (the largest note in the first row). Any change totalling the amount is right, unless the
// teacher asked for the fewest notes: then only the largest-first counts are (MoneyChange,
// tested alone).
#include <string_view>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDoiTienTVN : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDoiTienTVN";
  frmDoiTienTVN();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblHoi{&picTable, "lblHoi"};      // 0 the question, 1 "N đồng sẽ đổi ..."
  ui::ControlArray<ui::TextBox> txtda{&picTable, "txtda"};      // rows 1..9
  ui::ControlArray<ui::Label> LblAnser{&picTable, "LblAnser"};  // "tờ tiền 500đ", rows 1..9
  ui::ControlArray<ui::Label> lblDA{&picTable, "lblDA"};        // the largest-first counts, rows 1..9

  // The notes of the rows, largest first (row r is NoteValues()[r - 1]).
  const std::vector<int32_t>& RowNotes() const { return rowNotes_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 6); }

 private:
  int Rows() const { return static_cast<int>(rowNotes_.size()); }
  bool RowShown(int row) const { return row >= 1 && row <= Rows(); }
  void MoveToRow(int row);
  void Box_KeyDown(int row, int& keyCode);
  // The row beside `row` in the other column, 0 when there is none.
  int OtherColumn(int row) const;

  std::vector<int32_t> rowNotes_;
  int secondColumn_ = 0;  // the first row of the second column; 0 for one column
};

}  // namespace ard
