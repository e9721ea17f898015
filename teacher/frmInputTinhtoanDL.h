#pragma once
// The calculation data dialog: one panel per InputDataMode. 0 to 3 measure quantities (the mode
// is the screen's operation); 4 money; 5 the scales; 6 two-step and 8 one-step word problems from
// templates; 7 an equation with an unknown; 9 a numerical expression; 10 the two shapes to sort;
// 11 the figure to assemble. The checks are in teacher/CalculationChecks.h.
#include <string>
#include <string_view>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/Records.h"
#include "teacher/DialogFrame.h"

namespace ard::teacher {

class frmInputTinhtoanDL : public DialogFrame {
 public:
  static constexpr std::string_view kWindowName = "frmInputTinhtoanDL";
  frmInputTinhtoanDL();

  // Every box that takes a number; the quantity boxes 0 to 3 stand in the measure panel and the
  // sums of money 4 to 6 in the money panel.
  ui::PictureBox picClockAdd{this, "picClockAdd"};
  ui::PictureBox PicTien{this, "PicTien"};
  ui::ControlArray<ui::TextBox> txtTimeAdd{&picClockAdd, "txtTimeAdd"};

  // Modes 0 to 3: measure quantities.
  ui::ControlArray<ui::Label> lblCaption{&picClockAdd, "lblCaption"};
  ui::Frame Frame1{&picClockAdd, "Frame1"};
  ui::ControlArray<ui::OptionButton> optTime{&Frame1, "optTime"};
  ui::ComboBox cmbDVdo{&picClockAdd, "cmbDVdo"};
  ui::CheckBox Check1{&picClockAdd, "Check1"};
  ui::ComboBox cmbPT{&picClockAdd, "cmbPT"};
  ui::Frame Frame2{&picClockAdd, "Frame2"};
  ui::ControlArray<ui::OptionButton> optKDTT{&Frame2, "optKDTT"};
  ui::Frame Frame3{&picClockAdd, "Frame3"};
  ui::ControlArray<ui::OptionButton> optPTDL{&Frame3, "optPTDL"};
  ui::ControlArray<ui::Label> lblChu{&picClockAdd, "lblChu"};
  ui::ControlArray<ui::Label> lblMu{&picClockAdd, "lblMu"};
  ui::PictureBox picConAdd{&picClockAdd, "picConAdd"};
  ui::Label lblSecond{&picConAdd, "lblSecond"};
  ui::PictureBox picconDiv{&picClockAdd, "picconDiv"};
  ui::Label lblNhantu{&picconDiv, "lblNhantu"};
  ui::TextBox txtNhantu{&picconDiv, "txtNhantu"};
  ui::Label lblChuyAdd{&picClockAdd, "lblChuyAdd"};
  ui::CommandButton Command3{&picClockAdd, "Command3"};

  // Mode 4: money.
  ui::ControlArray<ui::Label> lblTien{&PicTien, "lblTien"};
  ui::Frame Frame6{&PicTien, "Frame6"};
  ui::ControlArray<ui::OptionButton> optTien{&Frame6, "optTien"};
  ui::ControlArray<ui::Label> lblMucTien{&Frame6, "lblMucTien"};
  ui::ComboBox cmbPTTien{&PicTien, "cmbPTTien"};
  ui::Frame Frame4{&PicTien, "Frame4"};
  ui::ControlArray<ui::OptionButton> optKPT{&Frame4, "optKPT"};
  ui::PictureBox picAdd{&PicTien, "picAdd"};
  ui::PictureBox picMult{&PicTien, "picMult"};
  ui::Label lblNhan{&picMult, "lblNhan"};
  ui::TextBox txtNhan{&picMult, "txtNhan"};
  ui::Label Label1{&PicTien, "Label1"};
  ui::CommandButton cmdTudongsinh{&PicTien, "cmdTudongsinh"};

  // Mode 5: the scales.
  ui::PictureBox Piccan{this, "Piccan"};
  ui::Label lblDvCan{&Piccan, "lblDvCan"};
  ui::ControlArray<ui::OptionButton> Optdv{&Piccan, "Optdv"};
  ui::Frame Frame14{&Piccan, "Frame14"};
  ui::ControlArray<ui::OptionButton> OptThaoTacCan{&Frame14, "OptThaoTacCan"};
  ui::Label Label2{&Piccan, "Label2"};

  // Mode 6: two-step word problems.
  ui::PictureBox PicTQType2_Gen{this, "PicTQType2_Gen"};
  ui::ControlArray<ui::Label> lblTQ2{&PicTQType2_Gen, "lblTQ2"};
  ui::ControlArray<ui::Frame> Frame7{&PicTQType2_Gen, "Frame7"};
  ui::ControlArray<ui::OptionButton> OptOp{&PicTQType2_Gen, "OptOp"};
  ui::Frame DebaiRandom{&PicTQType2_Gen, "DebaiRandom"};
  ui::Label Lblde{&DebaiRandom, "Lblde"};
  ui::CommandButton CmdPrevious{&PicTQType2_Gen, "CmdPrevious"};
  ui::CommandButton CmdNext{&PicTQType2_Gen, "CmdNext"};
  ui::Label LblPt2{&PicTQType2_Gen, "LblPt2"};
  ui::ControlArray<ui::TextBox> Txtsh{&PicTQType2_Gen, "Txtsh"};
  ui::ControlArray<ui::OptionButton> OptSolution{&PicTQType2_Gen, "OptSolution"};
  ui::Label LblErrTQ2{&PicTQType2_Gen, "LblErrTQ2"};
  ui::CommandButton CmdAuto{&PicTQType2_Gen, "CmdAuto"};

  // Mode 7: the unknown of an equation.
  ui::PictureBox PicFindX{this, "PicFindX"};
  ui::ControlArray<ui::Label> lblFindX{&PicFindX, "lblFindX"};
  ui::ComboBox CboDangToan{&PicFindX, "CboDangToan"};
  ui::Frame Frame8{&PicFindX, "Frame8"};
  ui::ControlArray<ui::OptionButton> OptCachGiai{&Frame8, "OptCachGiai"};
  ui::Frame Frame10{&PicFindX, "Frame10"};
  ui::ControlArray<ui::OptionButton> OptViTriBien{&Frame10, "OptViTriBien"};
  ui::Label LblViTriKhac{&PicFindX, "LblViTriKhac"};
  ui::Frame Frame9{&PicFindX, "Frame9"};
  ui::ControlArray<ui::OptionButton> OptKieuBien{&Frame9, "OptKieuBien"};
  ui::Image ImgX{&Frame9, "ImgX"};
  ui::Image ImgY{&Frame9, "ImgY"};
  ui::Image ImgZ{&Frame9, "ImgZ"};
  ui::ControlArray<ui::TextBox> txtConstA{&PicFindX, "txtConstA"};
  ui::Label LblErrFindX{&PicFindX, "LblErrFindX"};
  ui::CommandButton Command6{&PicFindX, "Command6"};

  // Mode 8: one-step word problems.
  ui::PictureBox PicTQType1_Gen{this, "PicTQType1_Gen"};
  ui::ControlArray<ui::Label> lblTQ1{&PicTQType1_Gen, "lblTQ1"};
  ui::ControlArray<ui::OptionButton> OptOp_tq1{&PicTQType1_Gen, "OptOp_tq1"};
  ui::Frame Frame12{&PicTQType1_Gen, "Frame12"};
  ui::Label Lbldetq1{&Frame12, "Lbldetq1"};
  ui::CommandButton CmdPrevioustq1{&PicTQType1_Gen, "CmdPrevioustq1"};
  ui::CommandButton CmdNextTq1{&PicTQType1_Gen, "CmdNextTq1"};
  ui::ControlArray<ui::TextBox> Txtshtq1{&PicTQType1_Gen, "Txtshtq1"};
  ui::ControlArray<ui::OptionButton> OptSolutiontq1{&PicTQType1_Gen, "OptSolutiontq1"};
  ui::Label LblErrTQ1{&PicTQType1_Gen, "LblErrTQ1"};
  ui::CommandButton Command9{&PicTQType1_Gen, "Command9"};

  // Mode 9: a numerical expression.
  ui::PictureBox PicMathExpress{this, "PicMathExpress"};
  ui::ControlArray<ui::Label> lblBT{&PicMathExpress, "lblBT"};
  ui::ComboBox CboKieuBT{&PicMathExpress, "CboKieuBT"};
  ui::ComboBox CboDangCuthe{&PicMathExpress, "CboDangCuthe"};
  ui::ComboBox CboPvi1{&PicMathExpress, "CboPvi1"};
  ui::ControlArray<ui::TextBox> TxtPvi1{&PicMathExpress, "TxtPvi1"};
  ui::ComboBox CboPvi2{&PicMathExpress, "CboPvi2"};
  ui::ControlArray<ui::TextBox> TxtPvi2{&PicMathExpress, "TxtPvi2"};
  ui::ControlArray<ui::TextBox> txtSoBT{&PicMathExpress, "txtSoBT"};
  ui::ControlArray<ui::TextBox> txtDauBT{&PicMathExpress, "txtDauBT"};
  ui::Label LblErrMathExpres{&PicMathExpress, "LblErrMathExpres"};
  ui::CommandButton Command7{&PicMathExpress, "Command7"};
  ui::CommandButton CmdMathExpresTestData{&PicMathExpress, "CmdMathExpresTestData"};

  // Mode 10: the shapes to sort.
  ui::PictureBox PicPhanLoai{this, "PicPhanLoai"};
  ui::Label lblPhanLoai{&PicPhanLoai, "lblPhanLoai"};
  ui::ComboBox CboPhanLoai{&PicPhanLoai, "CboPhanLoai"};
  ui::Label lblErrPhanLoaiHinh{&PicPhanLoai, "lblErrPhanLoaiHinh"};

  // Mode 11: the figure to assemble.
  ui::PictureBox PicXepHinh{this, "PicXepHinh"};
  ui::Label lblXepHinh{&PicXepHinh, "lblXepHinh"};
  ui::ComboBox CboXepHinh{&PicXepHinh, "CboXepHinh"};
  ui::Image ImgXepHinh{&PicXepHinh, "ImgXepHinh"};
  ui::Label lblErrXepHinh{&PicXepHinh, "lblErrXepHinh"};

  int Mode() const { return mode_; }
  // What the panels keep while the dialog is open.
  int16_t PanelKind() const { return kind_; }
  int16_t Operation() const { return operation_; }
  int16_t Style() const { return style_; }
  int16_t Position() const { return position_; }
  int16_t Letter() const { return letter_; }
  int16_t Form() const { return form_; }
  int TemplateIndex() const { return templateIndex_; }
  const RecordList<Datastructure1>& Templates() const { return templates_; }

 protected:
  void LoadPanel() override;
  int LeftOffset() const override { return kWideLeftOffset; }
  bool CheckPanel(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void BuildMeasurePanel();
  void BuildMoneyPanel();
  void BuildScalesPanel();
  void BuildStoryPanels();
  void BuildFindXPanel();
  void BuildExpressionPanel();
  void BuildChoicePanels();

  // The measure panel.
  void LoadMeasure();
  void ChooseKind(int16_t kind);
  void ChooseUnit();
  void ChooseFormat(int16_t compound);
  void ChooseMeasureOperation();
  void TickAltUnit();
  void ShowUnitLabels();
  void EmptyQuantities();
  void FillMeasure();
  bool QuantityShown(int box) const;
  // The money panel.
  void ChooseMoneyOperation();
  void FillMoney();
  // The word-problem panels.
  void LoadStories(bool twoStep);
  void ChooseStoryOperation(int16_t operation);
  void SearchTemplates();
  void ShowTemplate();
  void StepTemplate(int by);
  void ComputeThird();
  void FillStory();
  // The unknown panel.
  void ChooseEquationKind();
  void FillFindX();
  // The expression panel.
  void ChooseExpressionKind();
  void ChooseExpressionForm();
  void ChooseAddRange();
  void ChooseMulRange();
  void EmptyExpression();
  void FillExpression();
  // The expression check, its verdict shown in the panel's label.
  bool TestExpression(std::string& message);

  int mode_ = 0;
  // Measure quantities.
  int16_t kind_ = 1, level_ = 0, compound_ = 0, carry_ = 0, alt_ = 0;
  std::string larger_, smaller_;
  // Money, word problems and the measure panel's operation.
  int16_t operation_ = 0, range_ = 1, terms_ = 0;
  int16_t style_ = 0, secondOperation_ = 0;
  RecordList<Datastructure1> templates_;
  int templateIndex_ = -1;
  bool twoStep_ = false;
  // The scales.
  int16_t scaleUnit_ = 0, scaleOperating_ = 0;
  // The unknown.
  int16_t position_ = 1, letter_ = 1;
  // The expression.
  int16_t form_ = 1, addDigits_ = 0, mulDigits_ = 0;
};

}  // namespace ard::teacher
