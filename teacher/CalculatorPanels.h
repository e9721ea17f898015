#pragma once
// The decimal and fraction panels of the multi-panel data dialog: the pocket-calculator exercise
// (mode 9), two fractions to bring to a common denominator (mode 10) and decimal fractions
// (mode 13). Their checks are plain functions of what the teacher typed.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The three numbers the calculator screen reads: RealValue1 to RealValue3.
struct CalculatorNumbers {
  double value1 = 0, value2 = 0, value3 = 0;
};
// Two decimals and their operation (0 add, 1 subtract, 2 multiply, 3 divide).
bool CheckCalculatorDecimals(int operation, const std::string& first, const std::string& second,
                             CalculatorNumbers& out, std::string& message);
// A percentage problem of type 1 to 3 (0: none chosen) on the two boxes, the percentage of
// type 1 within [min, max + 1]; `message` is "Dữ liệu hợp lệ!" when it passes.
bool CheckCalculatorPercent(int type, const std::string& first, const std::string& second, int min, int max,
                            CalculatorNumbers& out, std::string& message);

// Two typed fractions (numerator, denominator, numerator, denominator).
bool CheckCommonDenominatorData(const std::string (&terms)[4], std::string& message);

// A typed fraction for the decimal-fraction kind 1 to 3.
bool CheckDecimalFractionData(int kind, const std::string& numerator, const std::string& denominator,
                              std::string& message);

class CalculatorPanel : public DialogPanel {
 public:
  explicit CalculatorPanel(ui::Form& dialog);

  ui::PictureBox PicCalculate;
  ui::ControlArray<ui::Label> lblName;
  ui::ControlArray<ui::OptionButton> OptMTinhMode;
  ui::CheckBox Check1;
  ui::ComboBox CmbPT;
  ui::ControlArray<ui::TextBox> txtSo1;
  ui::CommandButton cmdMTinhTestDL1;
  ui::Frame fraPercent;
  ui::ControlArray<ui::OptionButton> optTypePercent;
  ui::CheckBox Check2;
  ui::CommandButton cmdMTinhTestDL2;
  ui::Label lblMTinhErr;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int WorkingMode() const { return mode_; }

 private:
  void ChooseMode(int mode);
  void EnableDecimals(bool on);
  void EnablePercent(bool on);
  bool CheckDecimals();
  bool CheckPercent();
  void Show(bool ok, const std::string& message);

  int mode_ = 0, operation_ = 0, type_ = 0;
  int min_ = 0, max_ = 0;  // of the percentage of type 1
  CalculatorNumbers numbers_;
};

class CommonDenominatorPanel : public DialogPanel {
 public:
  explicit CommonDenominatorPanel(ui::Form& dialog);

  ui::PictureBox PicquydongMS;
  ui::Label lblPvqd;
  ui::ComboBox cmbPvqd;
  ui::Frame fraKieuMS;
  ui::ControlArray<ui::OptionButton> OptTypeQDMS;
  ui::CheckBox Check3;
  ui::ControlArray<ui::Label> lblPs;
  ui::ControlArray<ui::TextBox> txtInp;
  ui::CommandButton cmdAutDL;
  ui::CommandButton cmdTestQdms;
  ui::Label lblErrQdms;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ShowBoxes();
  bool RunCheck(std::string& message) const;

  int range_ = 20, kind_ = 1;
};

class DecimalFractionPanel : public DialogPanel {
 public:
  explicit DecimalFractionPanel(ui::Form& dialog);

  ui::PictureBox picChuyendoiSTP;
  ui::Label lblDang;
  ui::ControlArray<ui::OptionButton> optDangofChuyendoiSTP;
  ui::Frame fraLevel;
  ui::ControlArray<ui::OptionButton> optLevelChuyendoiSTP;
  ui::CheckBox chkNhapTTChuyendoiSTP;
  ui::ControlArray<ui::TextBox> txtPs;
  ui::Label lblGach;
  ui::CommandButton Command8;
  ui::Label lblLoiChuyendoiSTP;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind(int kind);
  void EnableTyping();

  int kind_ = 1, level_ = 0;
};

}  // namespace ard::teacher
