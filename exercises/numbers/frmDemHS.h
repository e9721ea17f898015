#pragma once
// frmDemHS: how many pictures are there? Between 0 and 20 pictures of one object stand in a
// centred grid; the pupil types or pads the count. The hint puts number badges on the pictures
// one after another, one every 600 ms, so that the pupil can count along.
#include <string>
#include <string_view>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/CountingHint.h"

namespace ard {

class frmDemHS : public BadgeCountingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmDemHS";
  frmDemHS();

  ui::PictureBox PicDem{this, "PicDem"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::ControlArray<ui::Image> picNumber{&PicDem, "picNumber"};
  ui::Timer TimerDem{this, "TimerDem"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblCauHoi{this, "lblCauHoi"};
  ui::Label lblKQDung{this, "lblKQDung"};
  ui::Image imgAnimal{this, "imgAnimal"};

  int BadgeCounter = 0;
  int Count() const { return count_; }
  int ObjectKind() const { return kind_; }


 protected:
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "19"); }

 private:

  BadgeCounting counting_{TimerDem, BadgeCounter, picNumber, [this] { return count_; }};
  int count_ = 0;
  int kind_ = 0;
};

}  // namespace ard
