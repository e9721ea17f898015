#pragma once
// The small panels of the calendar and measures dialog (line pairs, angles) and the key filter
// that its number boxes share.
#include <cstdint>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The number boxes take digits, Backspace, "," and "."; an accepted key while the box still has
// room shows its text in `ink`. Any other key is dropped.
void CalendarNumberKeys(ui::TextBox& box, uint32_t ink);
// A frame with its caption in the panels' font, and a button of the panels.
void CaptionedFrame(ui::Frame& frame, int left, int top, int width, int height, std::string_view caption);
void PanelButton(ui::CommandButton& button, int left, int top, int width, std::string_view caption);

// Pairs of lines: parallel (0) or perpendicular (1), one or two pairs.
class LinePairsPanel : public BoxPanel {
 public:
  explicit LinePairsPanel(ui::Form& dialog);

  ui::Label lblChon{&Pic, "lblChon"};
  ui::ControlArray<ui::OptionButton> OptChon{&Pic, "OptChon"};
  ui::Label lblSoCap{&Pic, "lblSoCap"};
  ui::ComboBox Cmbchon{&Pic, "Cmbchon"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t kind_ = 0, pairs_ = 1;
};

// Angles: the question kind 1 .. 3 and the number of angles 1 .. 3.
class AnglesPanel : public BoxPanel {
 public:
  explicit AnglesPanel(ui::Form& dialog);

  ui::Label lblDang{&Pic, "lblDang"};
  ui::ControlArray<ui::OptionButton> OptHoiGoc{&Pic, "OptHoiGoc"};
  ui::Label lblSoGoc{&Pic, "lblSoGoc"};
  ui::ComboBox CboSoGoc{&Pic, "CboSoGoc"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t kind_ = 1;
};

}  // namespace ard::teacher
