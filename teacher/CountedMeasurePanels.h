#pragma once
// The counted-measure panels of the clock, time and measure dialog: a volume counted in unit
// cubes (mode 8) and an area counted in unit squares on one of the screen's figures (mode 9).
// Their checks are CheckVolumeData and CheckAreaData (teacher/ClockChecks.h).
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class VolumePanel : public BoxPanel {
 public:
  explicit VolumePanel(ui::Form& dialog);

  ui::Label lblTheTich;
  ui::TextBox txtTheTich;
  ui::CommandButton CmdSinhTuDong;
  ui::Label lblErrTheTich;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

class AreaPanel : public BoxPanel {
 public:
  explicit AreaPanel(ui::Form& dialog);

  ui::Label lblHinhDT;
  ui::ComboBox CboDienTich;
  ui::Label lblDienTich;
  ui::TextBox txtDienTich;
  ui::PictureBox PicHinhDT;
  ui::Label lblErrDienTich;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

}  // namespace ard::teacher
