#pragma once
// The two data-row panels of the multi-panel data dialog: the average of 2 to 6 numbers (mode 11)
// and a statistics question on a row of 2 to 6 numbers (mode 12). Their checks are plain
// functions of what the teacher typed.
#include <array>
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

using RowTexts = std::array<std::string, 6>;

// `direct`: the numbers are typed (only the first `count` are read); otherwise only the range.
struct AverageEntry {
  int count = 2;
  std::string min, max;
  bool direct = false;
  RowTexts numbers;
};
bool CheckAverageData(const AverageEntry& e, std::string& message);

// `kind` the question 1 .. 8 (8 the average).
struct StatisticsEntry {
  int count = 2, kind = 1;
  std::string min, max;
  bool direct = true;
  RowTexts numbers;
};
bool CheckStatisticsData(const StatisticsEntry& e, std::string& message);
// What stops the statistics panel's generate button ("" when it may draw).
std::string StatisticsRangeRefusal(const std::string& min, const std::string& max);

class AveragePanel : public DialogPanel {
 public:
  explicit AveragePanel(ui::Form& dialog);

  ui::PictureBox PicTBcong;
  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox CmbTBC;
  ui::ControlArray<ui::TextBox> txtInpMinMax;
  ui::CheckBox Check4;
  ui::CommandButton cmdAutoTBC;
  ui::ControlArray<ui::TextBox> txtInpTBC;
  ui::Label lblErrTBC;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  AverageEntry Entry() const;
  void ChooseCount();
  void Generate();

  int count_ = 2;
  int32_t min_ = 0, max_ = 0;  // the range of the last generation
};

class StatisticsPanel : public DialogPanel {
 public:
  explicit StatisticsPanel(ui::Form& dialog);

  ui::PictureBox PicTK;
  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox cmbThongke;
  ui::ControlArray<ui::TextBox> txtInpMinMaxTK;
  ui::Frame fraMucDo;
  ui::ControlArray<ui::OptionButton> optTypeTK;
  ui::Frame fraCauHoi;
  ui::ControlArray<ui::OptionButton> optTypeCH;
  ui::ComboBox cmbCHTK;
  ui::CheckBox Check5;
  ui::CommandButton CmdAutoTK;
  ui::ControlArray<ui::TextBox> txtInpTK;
  ui::Label lblErrTK;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  int Level() const { return level_; }

 private:
  StatisticsEntry Entry() const;
  void ChooseCount();
  void ChooseQuestion();
  void ChooseQuestionWay(bool drawn);
  void DrawKind();
  void Generate();

  int count_ = 2, kind_ = 1, level_ = 1;
  bool drawn_ = true;
};

}  // namespace ard::teacher
