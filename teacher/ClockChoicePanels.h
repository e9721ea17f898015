#pragma once
// The choice panels of the clock, time and measure dialog, whose OK takes the picks as they
// stand: the drawing exercise (mode 10), decimal measures (mode 11) and relations between numbers
// (mode 12). What they write is CheckDrawingChoice, CheckDecimalMeasureChoice and
// CheckNumberRelationChoice (teacher/ClockChecks.h).
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class DrawingChoicePanel : public BoxPanel {
 public:
  explicit DrawingChoicePanel(ui::Form& dialog);

  ui::Label lblDangBai;
  ui::ComboBox CboDangBai;
  ui::Label lblSSVG;
  ui::ComboBox CboSSVG;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
};

class DecimalMeasurePanel : public BoxPanel {
 public:
  explicit DecimalMeasurePanel(ui::Form& dialog);

  ui::Label lblKieuDvi;
  ui::ComboBox cboKieuDvi;
  ui::CheckBox chkChonDviDo;
  ui::ComboBox cboDviCuthe;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  void FillUnits();
};

class NumberRelationPanel : public BoxPanel {
 public:
  explicit NumberRelationPanel(ui::Form& dialog);

  ui::Label lblChonDang;
  ui::ComboBox cboDangTQheSo;
  ui::Label lblDangTQheSo;
  ui::CheckBox chkChonNtuQheSo;
  ui::ComboBox cboNhanTu;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
};

}  // namespace ard::teacher
