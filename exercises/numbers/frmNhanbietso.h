#pragma once
// The number recognition board (grade 1, numbers 1 to 20): pictures dragged onto a board with
// the count read aloud, then a number card dragged into the slot, which shows the number's big
// picture; the check says whether the slot's number is the number of pictures. The arrows
// beside the column of five cards page them by five.
#include <array>
#include <string_view>

#include "exercises/numbers/BoardScreen.h"
#include "platform/ui/Label.h"

namespace ard {

class frmNhanbietso : public PictureBoardScreen {
 public:
  static constexpr std::string_view kWindowName = "frmNhanbietso";
  static constexpr int kCards = 5;
  frmNhanbietso();

  ui::PictureBox picDem1{this, "picDem1"};
  ui::ControlArray<ui::Image> imgDem1{&picDem1, "imgDem1"};
  ui::Shape shOver1{&picDem1, "shOver1"};
  ui::Shape Shape1{this, "Shape1"};  // around the slot and the cards
  ui::Shape Shape2{this, "Shape2"};  // around the board
  ui::ControlArray<ui::Label> lblso{this, "lblso"};
  ui::PictureBox picSau{this, "picSau"};
  ui::Label lblSau{&picSau, "lblSau"};
  ui::PictureBox picTruoc{this, "picTruoc"};
  ui::Label lblTruoc{&picTruoc, "lblTruoc"};
  ui::Image imgso{this, "imgso"};
  ui::Label lblDA{this, "lblDA"};

  bool IsAnswered() const override { return !imgso.Tag().empty(); }
  int HotCard = -1;
  bool CardDragging = false;

 protected:
  void MakeProblem() override {}  // the board draws no problem data (no NewProblem)
  void DrawProblem() override;
  void PrepareScreen() override;
  void ResetScreen() override;
  void AfterDrop(int board) override;
  void Recycle() override;
  // The number in the slot against the pictures on the board; a wrong one shows the count.
  bool CompareAnswers() override;
  void CheckJudged(bool right) override;

 private:
  void CardDown(int i, float x, float y);
  void CardMove(int i, float x, float y);
  void CardUp(int i);
  void SetCard(int i, int number);
  void EmptySlot();
  void PageCards(int step);
  float cardLeft_ = 0, cardTop_ = 0, grabX_ = 0, grabY_ = 0;
  std::array<std::pair<int, int>, kCards> cardHome_{};
};

}  // namespace ard
