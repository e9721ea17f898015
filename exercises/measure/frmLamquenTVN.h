#pragma once
// frmLamquenTVN: getting to know Vietnamese money with a wallet (Wallet, tested alone). In the
// wallet game the pupil drags notes and coins into the wallet's slots, takes them out with a
// click, and types how much money the wallet holds; when counting, the wallet comes filled at
// random and the pupil types the total. A problem without a kind (the empty data of one
// sub-code) is a counting problem over every note and coin.
#include <array>
#include <string_view>
#include <vector>

#include "exercises/measure/Wallet.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmLamquenTVN : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmLamquenTVN";
  frmLamquenTVN();

  ui::PictureBox Pic{this, "Pic"};
  ui::Shape Shape1{&Pic, "Shape1"};
  ui::ControlArray<ui::Image> Imgvx{&Pic, "Imgvx"};  // coin slots 0..8
  ui::ControlArray<ui::Image> Imgvg{&Pic, "Imgvg"};  // note slots 0..5
  ui::ControlArray<ui::Shape> ShDragX{&Pic, "ShDragX"};
  ui::ControlArray<ui::Shape> ShDragG{&Pic, "ShDragG"};
  ui::ControlArray<ui::Image> ImgDragx{&Pic, "ImgDragx"};  // the coins to drag
  ui::ControlArray<ui::Image> ImgDragG{&Pic, "ImgDragG"};  // the notes to drag
  ui::Image ImgNextx{&Pic, "ImgNextx"};
  ui::Image ImgNextg{&Pic, "ImgNextg"};
  ui::ControlArray<ui::Label> lblCauhoi{&Pic, "lblCauhoi"};
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};  // 0 "đồng", 5 the total, 6 "đồng"

  const money::Wallet& WalletState() const { return wallet_; }
  double MoneyTotal() const { return wallet_.Total(); }
  // The values of the three notes and coins offered to drag.
  const std::array<double, 3>& OfferedNotes() const { return offeredNotes_; }
  const std::array<double, 3>& OfferedCoins() const { return offeredCoins_; }
  bool CheckReady() const override;
  bool IsAnswered() const override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "08"); }

 private:
  void ShowWallet(bool notesShown, bool coinsShown);
  void ShowMoneyToCount(int kind);
  void SizeAnswerBox(int twipsPerDigit);
  void ShowSlots();
  void NextOffer(bool notes);
  void Drag_MouseDown(bool note, int i, float x, float y);
  void Drag_MouseMove(bool note, int i, float x, float y);
  void Drag_MouseUp(bool note, int i);
  void Slot_Click(bool note, int slot);

  money::Wallet wallet_;
  std::array<double, 3> offeredNotes_{}, offeredCoins_{};
  bool Dragging = false;
  int DragLeft = 0, DragTop = 0;
  float GrabX = 0, GrabY = 0;
};

}  // namespace ard
