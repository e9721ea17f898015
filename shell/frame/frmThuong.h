#pragma once
// The reward window: a random tune (sound1..sound10) and a random little game (1..7) that the
// pupil plays with the mouse; its close button, its close label or a press on the window
// itself closes it.
#include "platform/movie/Movie.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace ard {

class frmThuong : public ui::Form {
 public:
  frmThuong();

  movie::Movie swfNhac{this, "swfNhac"};
  ui::PictureBox picFlash{this, "picFlash"};
  movie::Movie swfGame{&picFlash, "swfGame"};
  ui::Label lblClose{&picFlash, "lblClose"};
  ui::CommandButton Command1{this, "Command1"};

 private:
  void Form_Load();
};

}  // namespace ard
