#pragma once
// The clock panel of the clock, time and measure dialog (mode 1): reading the clock or a story
// with the time, the level, the clock's picture and the hour and minute. Its check is
// CheckClockData (teacher/ClockChecks.h).
#include <string>

#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class ClockPanel : public BoxPanel {
 public:
  explicit ClockPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblName;
  ui::ComboBox Cmbisclock;
  ui::ComboBox CmbLevel;
  ui::ComboBox cmbClock;
  ui::ControlArray<ui::TextBox> txtValue;
  movie::Movie swfClock;
  ui::Label lblMessage;
  ui::Label lblChuy;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  // 1 reading the clock, 2 a story with the time.
  int QuestionKind() const { return questionKind_; }

 private:
  void ChooseQuestionKind(int kind);
  void ChooseLevel();

  int questionKind_ = 1;
};

}  // namespace ard::teacher
