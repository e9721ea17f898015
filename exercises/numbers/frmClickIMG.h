#pragma once
// Finding objects of a shape under flower cards: twelve cards, the pupil turns up the N objects
// of the asked shape, with at most N cards up at a time. The hint and a wrong check (with the
// solution setting) mark the wrong cards turned up and the asked objects still hidden.
#include <string_view>

#include "exercises/numbers/FlowerCards.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmClickIMG : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmClickIMG";
  frmClickIMG();

  ui::PictureBox PicTable{this, "PicTable"};
  ui::Label lblCauhoi{&PicTable, "lblCauhoi"};
  ui::ControlArray<ui::Image> PicIMG{&PicTable, "PicIMG"};
  ui::ControlArray<ui::Shape> shVienVuong{&PicTable, "shVienVuong"};
  ui::ControlArray<ui::Image> imgDungsai{&PicTable, "imgDungsai"};
  ui::ControlArray<ui::Image> imgDS{&PicTable, "imgDS"};  // the right and the wrong mark

  bool IsAnswered() const override { return clicked_; }
  const numbers::FlowerCards& Cards() const { return cards_; }
  bool Locked() const { return locked_; }

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override { MarkCards(); }
  void RevealHint() override { MarkCards(); }
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 25); }

 private:
  void TurnCard(int i);
  void ShowCard(int i);
  void MarkCards();
  numbers::FlowerCards cards_;
  bool clicked_ = false;
  bool locked_ = false;
};

}  // namespace ard
