#pragma once
// frmTQChart: a bar chart or a pie chart of three to five categories from a record of the chart
// file, one question about it (one category, two of them or all) and one box for the number that
// answers it. The chart itself is the platform's chart control; the names, values, percentages
// and legends are the screen's labels, placed as the problem (ChartProblem, tested alone) says.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/wordproblems/ChartProblem.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class frmTQChart : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQChart";
  frmTQChart();

  ui::ControlArray<ui::Label> LblQuestion{this, "LblQuestion"};  // text, question, "Đáp số:", unit
  ui::TextBox txtanser{this, "txtanser"};
  ui::Label LblAnser{this, "LblAnser"};

  ui::PictureBox PicChartBar{this, "PicChartBar"};
  ui::Chart Bieudo{&PicChartBar, "Bieudo"};
  ui::ControlArray<ui::Label> txtLabel4{&PicChartBar, "txtLabel4"};  // names under the columns
  ui::ControlArray<ui::Label> txtLabel3{&PicChartBar, "txtLabel3"};  // values above them
  ui::Frame fraLegend{&PicChartBar, "fraLegend"};
  ui::ControlArray<ui::Label> LbLegent{&fraLegend, "LbLegent"};
  ui::ControlArray<ui::Label> Lbllegent{&fraLegend, "Lbllegent"};

  ui::PictureBox PicChartPie{this, "PicChartPie"};
  ui::Chart BieudoPie{&PicChartPie, "BieudoPie"};
  ui::ControlArray<ui::Label> txtLabel{&PicChartPie, "txtLabel"};  // percentages round the pie
  ui::Frame fraLegendPie{&PicChartPie, "fraLegendPie"};
  ui::ControlArray<ui::Label> LbLegentPie{&fraLegendPie, "LbLegentPie"};
  ui::ControlArray<ui::Label> LbllegentPie{&fraLegendPie, "LbllegentPie"};

  const std::optional<charts::ChartProblem>& Problem() const { return problem_; }
  double ExpectedAnswer() const { return problem_ ? problem_->expected : 0; }
  const std::vector<ChartRecord>& ChartRecords() const { return records_; }

  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 4); }
  bool TakeTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;

 private:
  // Reads the records of the kind, picks one that can be drawn and draws its values.
  void LoadChartProblem(int kind);
  void ShowBars(const charts::ChartProblem& p);
  void ShowPie(const charts::ChartProblem& p);

  std::vector<ChartRecord> records_;  // from 1, as the reader numbers them
  std::vector<double> values_;        // the chart's values, first category first
  std::optional<charts::ChartProblem> problem_;
  int problemsMade_ = 0;
};

}  // namespace ard
