#pragma once
// The teacher's counting board (grade 1): pictures dragged from a palette of eight onto a board of
// 8 x 4 cells, the count read aloud after every drop, and the class's count typed and checked.
#include <cstdint>
#include <string>
#include <string_view>

#include "exercises/numbers/BoardScreen.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace ard {

class frmDemGV : public PictureBoardScreen {
 public:
  static constexpr std::string_view kWindowName = "frmDemGV";
  frmDemGV();

  ui::PictureBox picDem{this, "picDem"};
  ui::ControlArray<ui::Image> imgDem{&picDem, "imgDem"};
  ui::Shape shOver{&picDem, "shOver"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblCauHoi{this, "lblCauHoi"};
  ui::Label Label1{this, "Label1"};

  bool IsAnswered() const override;

 protected:
  void DrawProblem() override;
  void PrepareScreen() override;
  void ResetScreen() override;
  void AfterDrop(int board) override;
  // The class's count is the number of pictures on the board.
  bool IsRight(int box, const std::string& typed) const override;
  void CheckJudged(bool right) override;
};

// The frame settings of a picture board: its button list, its background picture, its pad and
// the colour of a wrong answer.
FrameConfig PictureBoardConfig(int buttonVariant, int background, std::string padMovie, uint32_t wrongColor);

// The look the boards share: a board box, an answer or sign box.
void StyleBoardBox(ui::PictureBox& box);
void StyleBoardAnswer(ui::TextBox& box, int maxLength);
// A row's look (LayoutRow): the answer box of a count of up to two digits.
void BoardCountBox(ui::Control& box, const LayoutRow& row);

}  // namespace ard
