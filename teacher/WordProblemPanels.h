#pragma once
// The word-problem panels of the points dialog: percentage problems (question type, bare or from
// a template, the numbers typed or generated) and the two numbers found from their sum,
// difference or ratio, whose numbers are typed on a second panel that replaces the first. Their
// checks are in teacher/WordProblemChecks.h.
#include <memory>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Records.h"
#include "teacher/PanelDialog.h"
#include "teacher/WordProblemChecks.h"

namespace ard::teacher {

class PercentPanel : public BoxPanel {
 public:
  explicit PercentPanel(ui::Form& dialog);

  ui::Frame fraTypeQue;
  ui::ControlArray<ui::OptionButton> OptTypeQue;
  ui::Frame fraProbType;
  ui::ControlArray<ui::OptionButton> OptProbType;
  ui::Frame fraSolutType;
  ui::ControlArray<ui::OptionButton> OptSolutType;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> Label9;
  ui::ControlArray<ui::TextBox> TxtInvalue;
  ui::Label lblDecimals;
  ui::ComboBox Combo2;
  ui::CommandButton Command6, Command5;
  ui::Label Label18;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  const PercentLimits& Limits() const { return limits_; }
  int16_t DrawnRecord() const { return drawn_; }

 private:
  void ChooseType(int16_t type);
  void ChooseSource(int16_t source);
  void DrawTemplate();
  void Generate();
  PercentEntry Entry() const;

  int16_t type_ = 1, source_ = 1, style_ = 0, decimals_ = 1, drawn_ = 0;
  bool direct_ = false;
  PercentLimits limits_;
  RecordList<PercentRatio> records_;
};

class TwoNumberPanel : public BoxPanel {
 public:
  explicit TwoNumberPanel(ui::Form& dialog);

  ui::Frame fraItype;
  ui::ControlArray<ui::OptionButton> OptItype;
  ui::Frame fraProType;
  ui::ControlArray<ui::OptionButton> OptProType;
  ui::CheckBox ChkDRType;
  ui::Frame fraSolut;
  ui::ControlArray<ui::OptionButton> OptSolut;
  ui::CommandButton cmdnhapDL;
  ui::Label Label4;

  // The second panel, in the first one's place.
  ui::PictureBox PicnhapDL;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> lblBox;
  ui::ControlArray<ui::TextBox> TxtInPNum;
  ui::Label lblPhamvi;
  ui::ComboBox Cmbphamvi;
  ui::CommandButton Command9, Command8, Command10;
  ui::Label Label23;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int32_t MinA() const { return minA_; }
  int32_t MaxA() const { return maxA_; }
  double MinB() const { return minB_; }
  double MaxB() const { return maxB_; }

 private:
  void ChooseType(int16_t type);
  void ChooseSource(int16_t source);
  void EnterDirectly();
  void Complete();
  void Generate();

  int16_t type_ = 1, source_ = 1, diagram_ = 1, style_ = 1, drawn_ = 0;
  bool direct_ = false, refusedOnNumbers_ = false;
  int32_t minA_ = 0, maxA_ = 100;
  double minB_ = 0, maxB_ = 100;
};

}  // namespace ard::teacher
