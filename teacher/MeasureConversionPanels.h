#pragma once
// The measure panels of the calendar and measures dialog: one conversion between two units of a
// quantity ("05", 5 dm = ? cm) and two quantities to compare ("06", 1 m against 95 cm). The
// conversion itself and the checks of OK are plain functions of what the teacher typed.
#include <array>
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

using MeasureTexts = std::array<std::string, 4>;

// What the conversion panel holds at OK. Levels count from the smallest unit of the kind; mode
// 1 whole, 2 decimal, 3 a larger-unit and a smaller-unit part; `active` the box typed first.
struct UnitConversionEntry {
  int16_t kind = 1, mode = 1, first = 2, second = 1, position = 1, active = 0;
  MeasureTexts boxes;
  std::array<bool, 4> shown{true, false, true, false};
};
bool CheckUnitConversionData(const UnitConversionEntry& e, ProblemRecord& r, std::string& message);

// The box the conversion writes its answer into: the box of the smaller unit.
int ConversionAnswerBox(int16_t mode, int16_t first, int16_t second);
// The converted value that the panel writes into the answer box after every change of a typed
// box, and that OK writes whatever the answer box shows ("" when the typed boxes hold no number
// that OK takes). `given` are the four boxes.
std::string ConvertedText(int16_t kind, int16_t mode, int16_t first, int16_t second, const MeasureTexts& given);

// What the comparison panel holds at OK.
struct ComparisonEntry {
  int16_t kind = 1, mode = 1, first = 2, second = 1;
  MeasureTexts boxes;
};
bool CheckComparisonData(const ComparisonEntry& e, ProblemRecord& r, std::string& message);

// The four boxes of a quantity pair with their unit and exponent labels.
struct MeasureBoxes {
  MeasureBoxes(ui::PictureBox& pic, const char* boxes, const char* units, const char* exponents);
  ui::ControlArray<ui::TextBox> Txt;
  ui::ControlArray<ui::Label> Unit;
  ui::ControlArray<ui::Label> Exponent;
  // The unit symbol after box i, its exponent label standing at the label's right edge.
  void ShowUnit(int i, int16_t kind, int16_t level);
  void ShowExponents(int16_t kind);
};

class ConversionPanel : public BoxPanel {
 public:
  explicit ConversionPanel(ui::Form& dialog);

  ui::Frame fraMT{&Pic, "fraMT"};
  ui::ControlArray<ui::OptionButton> OptMT{&fraMT, "OptMT"};
  ui::Label lblLevel{&Pic, "lblLevel"};
  ui::ControlArray<ui::Label> lblCmb{&Pic, "lblCmb"};
  ui::ControlArray<ui::ComboBox> CmbLevel{&Pic, "CmbLevel"};
  ui::Frame fraCT{&Pic, "fraCT"};
  ui::ControlArray<ui::OptionButton> OptCT{&fraCT, "OptCT"};
  ui::Frame fraIS{&Pic, "fraIS"};
  ui::ControlArray<ui::OptionButton> OptIS{&fraIS, "OptIS"};
  ui::ControlArray<ui::Label> lblData{&Pic, "lblData"};
  MeasureBoxes boxes{Pic, "TxtX", "lblnhan", "lblmu"};
  ui::CommandButton Command4{&Pic, "Command4"};
  ui::Label Labelloi{&Pic, "Labelloi"};

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int16_t ActiveBox() const { return active_; }

 private:
  void ChooseKind(int16_t kind);
  void ChooseUnit();
  void ChooseMode(int16_t mode);
  void ChoosePosition(int16_t position);
  void Layout();
  void Convert();
  void AutoFill();
  void FocusActive();

  int16_t kind_ = 1, mode_ = 0, first_ = 2, second_ = 1, position_ = 1, active_ = 0;
  bool activated_ = false, converting_ = false;
};

class ComparisonPanel : public BoxPanel {
 public:
  explicit ComparisonPanel(ui::Form& dialog);

  ui::Frame fraMTSS{&Pic, "fraMTSS"};
  ui::ControlArray<ui::OptionButton> OptMTSS{&fraMTSS, "OptMTSS"};
  ui::Label lblLeve{&Pic, "lblLeve"};
  ui::ControlArray<ui::Label> lblCmb{&Pic, "lblCmb"};
  ui::ControlArray<ui::ComboBox> CmbLeve{&Pic, "CmbLeve"};
  ui::Frame fraCTSS{&Pic, "fraCTSS"};
  ui::ControlArray<ui::OptionButton> OptCTSS{&fraCTSS, "OptCTSS"};
  ui::ControlArray<ui::Label> lblData{&Pic, "lblData"};
  MeasureBoxes boxes{Pic, "TxtX1", "lblnhanSS", "lblmuSS"};
  ui::Label LabelloiSS{&Pic, "LabelloiSS"};

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind(int16_t kind);
  void ChooseUnit();
  void ChooseMode(int16_t mode);
  void Layout();

  int16_t kind_ = 1, mode_ = 0, first_ = 2, second_ = 1;
};

}  // namespace ard::teacher
