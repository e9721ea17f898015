#pragma once
// Five small panels of the time, money and number dialog: the kind of litre problem (mode 7),
// the topic, level and range of the divisibility questions (mode 8), two mixed numbers to compare
// (mode 9), the direction, range and fraction of the fraction and mixed-number conversion
// (mode 10) and the shape to recognise (mode 11). Their checks are plain functions.
#include <array>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// --- divisibility ------------------------------------------------------------------------------

// `variant` 0 mixed, 1 one topic; `topic` 0 mixed, 1 to 4 the signs of 2, 5, 9, 3; `level` 0 basic,
// 1 advanced, 2 mixed. The texts are the digit count and the range as typed.
struct DivisibilityEntry {
  int16_t variant = 0, topic = 0, level = 2;
  std::string digits, smallest, largest;
};
// Every test runs; the message of the last that fails is kept.
bool CheckDivisibilityData(const DivisibilityEntry& e, ProblemRecord& r, std::string& message);
// What the digit-count box shows when the teacher leaves it ("" for nothing).
std::string DigitCountNotice(const std::string& digits, int16_t level);

// --- mixed numbers and fractions ---------------------------------------------------------------

// Whole part, numerator and denominator of the first number, then of the second.
bool CheckMixedPairData(const std::array<std::string, 6>& boxes, ProblemRecord& r, std::string& message);

// `direction` 1 fraction to mixed number, 2 mixed number to fraction; with `direct` the fraction
// is typed (the whole part only in direction 2), otherwise drawn within the range.
struct FractionConversionEntry {
  int16_t direction = 1;
  bool direct = true;
  std::string range, whole, numerator, denominator;
};
bool CheckFractionConversionData(const FractionConversionEntry& e, ProblemRecord& r, std::string& message);

// --- panels ------------------------------------------------------------------------------------

class LitreKindPanel : public BoxPanel {
 public:
  explicit LitreKindPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblName;
  ui::ComboBox CboLitType;
  ui::Label lblSoPTinh;
  ui::ComboBox CboSoPTinh;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  void ChooseType();

  int16_t type_ = 1;
};

class DivisibilityPanel : public BoxPanel {
 public:
  explicit DivisibilityPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label4;
  ui::ControlArray<ui::Label> lblName;
  ui::Frame fraKieuChiaHet, fraChuDeChHet, fraMucDoChHet;
  ui::ControlArray<ui::OptionButton> OptKieuChiaHet, OptChuDeChHet, OptMucDoChHet;
  ui::ComboBox CboChuDeChHet;
  ui::TextBox TxtSoChuSo;
  ui::ControlArray<ui::TextBox> TxtPvSoChHet;
  ui::Label LblLoiChiaHet;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseVariant(int16_t variant);
  void ChooseTopicWay(int way);
  void DigitsChanged();
  void LeaveDigits();
  void Notice(const std::string& text);

  int16_t variant_ = 0, topic_ = 0, level_ = 2;
};

class MixedPairPanel : public BoxPanel {
 public:
  explicit MixedPairPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label5;
  ui::ControlArray<ui::TextBox> TxtHso1, TxtHso2;
  ui::ControlArray<ui::Line> Line1;
  ui::Label lblSsHso;
  ui::TextBox TxtPviHso;
  ui::Label lblLoiSsHso;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

class MixedConversionPanel : public BoxPanel {
 public:
  explicit MixedConversionPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label5;
  ui::ControlArray<ui::OptionButton> optChuyenPsHs;
  ui::Label Label11;
  ui::TextBox txtPviChuyenPsHs;
  ui::CheckBox chkNhapPS;
  ui::ControlArray<ui::TextBox> TxtPso;
  ui::ControlArray<ui::Line> Line1;  // element 2: the bar of the typed fraction
  ui::Label LblLoiChuyenHsPs;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseDirection(int16_t direction);
  void ChooseDirect();

  int16_t direction_ = 1;
};

class ShapePanel : public BoxPanel {
 public:
  explicit ShapePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> Label4;
  ui::ComboBox cboChonHinh;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t shape_ = 0;
};

}  // namespace ard::teacher
