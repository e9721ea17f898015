#pragma once
// TwoBoardScreen: a teacher's picture board with two boards side by side (frmCongHinhGV,
// frmSoSanhGV). Each board takes up to 20 pictures in cells of 850 x 900 twips; every board
// counts once, the first through NewProblem.
#include <string>

#include "exercises/numbers/BoardScreen.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"

namespace ard {

class TwoBoardScreen : public PictureBoardScreen {
 public:
  ui::PictureBox PicDem{this, "PicDem"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::Shape shOver{&PicDem, "shOver"};
  ui::PictureBox picDem1{this, "picDem1"};
  ui::ControlArray<ui::Image> imgDem1{&picDem1, "imgDem1"};
  ui::Shape shOver1{&picDem1, "shOver1"};

 protected:
  TwoBoardScreen(std::string name, FrameConfig config, Behaviour behaviour);

  void MakeProblem() override { CountFirstBoard(); }
  // NewProblem for the first board of the screen's life; true when it ran now.
  bool CountFirstBoard();

 private:
  bool counted_ = false;
};

}  // namespace ard
