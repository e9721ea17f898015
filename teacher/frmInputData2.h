#pragma once
// The multi-panel data dialog: one panel per InputDataMode, each a class of its own that builds
// its controls inside the dialog, sets its defaults at load, checks at OK and shows its refusal.
// Every mode from 1 to 13 has its panel; the dialog opens for no other mode (HasPanel).
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/DialogFrame.h"
#include "teacher/ExpressionPanel.h"
#include "teacher/FigurePanels.h"
#include "teacher/MapChartPanels.h"
#include "teacher/ReductionPanels.h"
#include "teacher/RowPanels.h"

namespace ard::teacher {

// Where every panel of the dialog stands.
inline constexpr int kData2PanelLeft = 210, kData2PanelTop = 510, kData2PanelWidth = 8055, kData2PanelHeight = 5100;

// The five columns of the number puzzle, typed or drawn.
class TriplesPanel {
 public:
  explicit TriplesPanel(ui::Form& dialog);

  ui::PictureBox Picarr3chieu;
  ui::Label lblopt;
  ui::ComboBox Cboopt;
  ui::Label lblPv;
  ui::ComboBox CmbPv;
  ui::Frame fraKieuSinh;
  ui::ControlArray<ui::OptionButton> OptChon;
  ui::ControlArray<ui::OptionButton> OptChon2;
  ui::PictureBox Pichoa;
  ui::ControlArray<ui::Label> lblchuhoa;
  ui::ControlArray<ui::TextBox> Txtsohoa;
  ui::CommandButton Command5;
  ui::CommandButton Command4;
  ui::Label lblErrpic3Chieu;

  void Load();
  bool Check(ProblemRecord& record, std::string& message);
  void ShowRefusal(const std::string& message);

  int Operation() const { return operation_; }
  int Range() const { return range_; }
  int Carrying() const { return carrying_; }

 private:
  void EmptyBoxes();
  void EnableCarrying();

  int operation_ = 0, range_ = 1, carrying_ = 1;
};

class frmInputData2 : public DialogFrame {
 public:
  static constexpr std::string_view kWindowName = "frmInputData2";
  frmInputData2();

  // The modes whose panel is built.
  static bool HasPanel(int mode);

  PlaneFigurePanel figures{*this};
  CubePanel cube{*this};
  TriplesPanel triples{*this};
  AveragePanel average{*this};
  StatisticsPanel statistics{*this};
  MapScalePanel mapScale{*this};
  ChartPanel chart{*this};
  CalculatorPanel calculator{*this};
  CommonDenominatorPanel commonDenominator{*this};
  DecimalFractionPanel decimalFraction{*this};
  ExpressionPanel expression{*this};
  UnitReductionPanel unitReduction{*this};
  MotionPanel motion{*this};

  int Mode() const { return mode_; }

 protected:
  void LoadPanel() override;
  int LeftOffset() const override { return kNarrowLeftOffset; }
  bool CheckPanel(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  int mode_ = 0;
};

}  // namespace ard::teacher
