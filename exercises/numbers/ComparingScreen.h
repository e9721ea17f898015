#pragma once
// The two comparison screens share one shape: two framed groups side by side (pictures of one
// object, or tens rods and unit cubes), their numbers written between the frames with the answer
// box for the sign between them, the sign pad, and frames that answer when clicked and light up
// under the pointer and for the hint. frmSoSanhHS (pictures, sometimes asking which frame has
// more or fewer) and frmSoSanh2So (two-digit numbers, always the sign) draw their groups and
// choose their question; everything else is here.
#include <array>
#include <string>
#include <string_view>

#include "exercises/numbers/PictureCounting.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

// Where the screen's own controls stand (twips).
struct CompareLook {
  int frameLeft = 1020, frameRightLeft = 6975, frameTop = 2010, frameWidth = 4080, frameHeight = 4480;
  int signTop = 4635, signHeight = 495;
  int solutionTop = 5055;
  int padTop = 5475;
  // The answer box's width and the numbers' size beside it: the gap between the frames holds
  // both numbers and the box.
  int boxWidth = 450;
  double numberSize = 22;
  // Which feedback control keeps a click on a frame's background from answering: the picture
  // (picture groups) or the movie (rods and cubes).
  bool frameClickWaitsForMovie = false;
};

class ComparingScreen : public ExerciseForm {
 public:
  static constexpr uint32_t kBorder = 12582912;  // dark blue
  static constexpr uint32_t kHighlight = 65535;  // yellow

  ui::PictureBox PicDem{this, "PicDem"};
  ui::PictureBox picDem2{this, "picDem2"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::ControlArray<ui::Image> imgDem1{&picDem2, "imgDem1"};
  ui::ControlArray<ui::Shape> shVien{this, "shVien"};
  ui::Label lblSS{this, "lblSS"};
  ui::Label lblSS1{this, "lblSS1"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblCauHoi{this, "lblCauHoi"};
  ui::Label lblKQDung{this, "lblKQDung"};

  numbers::AskMode AskMode = numbers::AskMode::Sign;
  bool Highlighted(int frame) const;

  // A click on the left or right frame (or one of its pictures) as the pupil makes it.
  void PickGroup(bool left);

 protected:
  ComparingScreen(std::string name, CompareLook look);

  // Draws both groups from the counts a (left) and b (right) and asks the question: sets
  // AskMode and lblCauHoi.
  virtual void DrawGroups(long long a, long long b) = 0;

  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override = 0;

  void SetBorder(int frame, bool highlighted);
  // Removes the run-time elements of a picture array and hides element 0.
  static void ClearGroup(ui::ControlArray<ui::Image>& pictures);
  // Element i of a picture array (loaded when i > 0) shows `picture` at `spot`, stretched to w x h
  // or, without `stretch`, at its own size w x h.
  static void ShowGroupPicture(ui::ControlArray<ui::Image>& pictures, int i, const ui::PicturePtr& picture,
                               numbers::Spot spot, int w, int h, bool stretch = true);

 private:
  static constexpr size_t kDesignRows = 12;
  static std::array<LayoutRow, kDesignRows> DesignOf(const CompareLook& look);

  CompareLook look_;
  std::array<LayoutRow, kDesignRows> design_;  // the table LayOut keeps
};

}  // namespace ard
