#pragma once
// The number triple table: five triples a, b and a op b as the five columns of a table whose rows
// are "a", "b" and the operation; one cell of each column is a blank to fill. Two table pictures;
// under the answer table the same table with every number, shown as the solution.
#include <string_view>
#include <vector>

#include "exercises/numbers/BlankCellScreen.h"
#include "exercises/numbers/NumberTriples.h"
#include "platform/ui/ControlArray.h"

namespace ard {

class frmDienSo3chieu : public BlankCellScreen {
 public:
  static constexpr std::string_view kWindowName = "frmDienSo3chieu";
  frmDienSo3chieu();

  ui::PictureBox picTable{this, "picTable"};
  ui::PictureBox Picture1{&picTable, "Picture1"};
  ui::Label lblHuongDan{&Picture1, "lblHuongDan"};
  // Layout 1: the pale yellow table; panel 0 holds the boxes, panel 1 the solution labels.
  ui::ControlArray<ui::PictureBox> Pichoa{&picTable, "Pichoa"};
  ui::ControlArray<ui::TextBox> Txtsohoa{this, "Txtsohoa"};
  ui::ControlArray<ui::Label> lblDAhoa{this, "lblDAhoa"};
  ui::ControlArray<ui::Label> lblchuhoa{this, "lblchuhoa"};  // row names: 0..2 solution, 3..5 answer
  // Layout 2: the peach table.
  ui::ControlArray<ui::PictureBox> PICong{&picTable, "PICong"};
  ui::ControlArray<ui::TextBox> txtSo{this, "txtSo"};
  ui::ControlArray<ui::Label> lblDA{this, "lblDA"};
  ui::ControlArray<ui::Label> LblsoA{this, "LblsoA"}, lblsoB{this, "lblsoB"}, lblAvaB{this, "lblAvaB"};

  void CheckFinished(bool right) override;
  int Layout() const { return layout_; }
  int Operation() const { return operation_; }
  const std::vector<numbers::Triple>& Triples() const { return triples_; }
  ui::PictureBox& Panel(int layout, int panel) const { return layout == 1 ? Pichoa[panel] : PICong[panel]; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  CellColours Colours() const override;
  std::vector<uint32_t> SolutionGrounds() const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 8); }

 private:
  void SetOperationLabels(int operation);
  int layout_ = 1;
  int operation_ = 0;
  bool drawn_ = false;
  std::vector<numbers::Triple> triples_;
};

}  // namespace ard
