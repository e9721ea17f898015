#pragma once
// The time-quantity panels of the clock, time and measure dialog, all in one box with a row of
// unit pairs: two quantities added or subtracted (mode 2), one quantity and a factor (modes 3 to
// 5) and a conversion between the two units of the pair (mode 6). Their checks are
// CheckTimeAddData, CheckTimeFactorData and CheckConversionData (teacher/ClockChecks.h).
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The box of every time-quantity mode; each mode shows its part of it.
class TimeQuantityPanel : public BoxPanel {
 public:
  ui::ControlArray<ui::OptionButton> optTime;
  ui::ControlArray<ui::Label> lblTime;
  ui::ControlArray<ui::Label> lblQuantity;
  ui::ControlArray<ui::TextBox> txtTimeAdd;
  ui::ControlArray<ui::Label> lblChu;
  ui::PictureBox picConAdd;
  ui::Label lblPT;
  ui::ComboBox cmbPT;
  ui::PictureBox picconDiv;
  ui::Label lblNhantu;
  ui::TextBox txtNhantu;
  ui::PictureBox picConChange;
  // The direction and the shape are two choices, each option set in a group of its own.
  ui::Frame fraNho;
  ui::Frame fraDongian;
  ui::ControlArray<ui::OptionButton> OptNho;
  ui::ControlArray<ui::OptionButton> OptDongian;
  ui::Label lblAmount;
  ui::TextBox txtinput1;
  ui::Label Label5;
  ui::TextBox txtinput2;
  ui::Label Label7;
  ui::Label lblChuyAdd;

  // The larger unit of the pair chosen (kTimePairs).
  int16_t PairUnit() const { return unit_; }

 protected:
  explicit TimeQuantityPanel(ui::Form& dialog);

  // The quantity boxes empty and the first pair chosen, without the conversion part.
  void ShowQuantities();
  void ChoosePair(int16_t unit);
  // After a pair is chosen.
  virtual void PairChosen() {}
  // The refusal in the panel's label, with "Lỗi: " before it where `marked`.
  void ShowRefusalText(const std::string& message, bool marked);

  int16_t unit_ = 1;
};

// Mode 2: two quantities of the pair, added or subtracted.
class TimeSumPanel : public TimeQuantityPanel {
 public:
  explicit TimeSumPanel(ui::Form& dialog) : TimeQuantityPanel(dialog) {}

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override { ShowRefusalText(message, false); }
};

// Modes 3 to 5: one quantity and a factor (3 multiplies, 4 divides exactly, 5 with carrying).
class TimeFactorPanel : public TimeQuantityPanel {
 public:
  TimeFactorPanel(ui::Form& dialog, int mode) : TimeQuantityPanel(dialog), mode_(mode) {}

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override { ShowRefusalText(message, true); }

 private:
  int mode_;
};

// Mode 6: an amount of one unit of the pair turned into the other.
class TimeConversionPanel : public TimeQuantityPanel {
 public:
  explicit TimeConversionPanel(ui::Form& dialog);

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override { ShowRefusalText(message, true); }

 private:
  void PairChosen() override { ShowConversionUnits(); }
  void ShowConversionUnits();

  ui::Form& dialog_;
  int16_t direction_ = 0, shape_ = 1;
};

}  // namespace ard::teacher
