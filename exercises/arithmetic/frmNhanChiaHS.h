#pragma once
// frmNhanChiaHS: the first multiplication and division facts with pictures. It shows a x b = [ ]
// or a : b = [ ] with one answer box and, in the picture panel, b groups of objects; the hint
// counts the objects by showing number badges on them one after another, one every 600 ms.
#include <string_view>
#include <string>

#include "exercises/arithmetic/FactPictures.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/CountingHint.h"

namespace ard {

class frmNhanChiaHS : public BadgeCountingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmNhanChiaHS";
  frmNhanChiaHS();

  ui::Label lblSS{this, "lblSS"};
  ui::Label lblPT{this, "lblPT"};
  ui::Label lblSS1{this, "lblSS1"};
  ui::Label lblDauBang{this, "lblDauBang"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblKQDung{this, "lblKQDung"};
  ui::PictureBox PicDem{this, "PicDem"};
  ui::Label lblCauHoi{&PicDem, "lblCauHoi"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::ControlArray<ui::Image> picNumber{&PicDem, "picNumber"};
  ui::Timer TimerDem{this, "TimerDem"};

  // The index of the next badge the counting timer shows.
  int NextBadge = 0;
  const arith::FactPictureLayout& Pictures() const { return pictures_; }

 protected:
  void PrepareScreen() override;
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "30"); }

 private:
  void LayoutAnswerRow();
  void DrawPictures(int a, int b, int operation, int answer);
  static std::string ColumnFile(int set, int objects);  // the column of that many objects
  arith::FactPanel ColumnPanel(const ui::PicturePtr& column, int objects) const;

  arith::FactPictureLayout pictures_;
  BadgeCounting counting_{TimerDem, NextBadge, picNumber,
                          [this] { return static_cast<int>(pictures_.badges.size()); }};
};

}  // namespace ard
