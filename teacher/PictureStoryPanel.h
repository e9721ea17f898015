#pragma once
// The picture-story panel of the clock, time and measure dialog (mode 7): a grade 1 story of
// objects added or subtracted, typed or drawn at random from the story templates. Its check is
// CheckWordProblemData (teacher/ClockChecks.h); a drawn story adds its object and template.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class PictureStoryPanel : public BoxPanel {
 public:
  explicit PictureStoryPanel(ui::Form& dialog);

  ui::Label lblKieuAnh;
  ui::ComboBox CboKieuAnh;
  ui::ControlArray<ui::OptionButton> OptOp;
  ui::ControlArray<ui::Label> lblSoHang;
  ui::ControlArray<ui::TextBox> TxtSoHang;
  ui::CommandButton CmdSinhDL;
  ui::TextBox TxtDe;
  ui::Label LblErrTQType1;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseStoryKind();
  void RandomStory();

  int16_t operation_ = 0;
  bool storyShown_ = false;
  // What the random story adds to the record at OK.
  ProblemRecord story_;
};

}  // namespace ard::teacher
