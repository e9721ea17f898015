#pragma once
// The operation-property panels of the points dialog: the commutative and associative laws of
// addition (numbers typed or generated within a range), and the multiplication and division
// statements, whose numbers are typed on a second panel that replaces the first once the ranges
// pass. Their checks are in teacher/PropertyChecks.h.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"
#include "teacher/PropertyChecks.h"

namespace ard::teacher {

class AdditionPanel : public BoxPanel {
 public:
  explicit AdditionPanel(ui::Form& dialog);

  ui::Frame fraTinhchat;
  ui::ControlArray<ui::OptionButton> OptTinhchat;
  ui::Frame fraDangtoan;
  ui::ControlArray<ui::OptionButton> OptDangtoan;
  ui::Frame fraPhamvi;
  ui::ControlArray<ui::OptionButton> OptPhamvi;
  ui::ComboBox Combo3;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> lblSo;
  ui::ControlArray<ui::TextBox> Text1;
  ui::CommandButton CmdAuto, CmdChk;
  ui::Label Lblloi21;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int32_t MaxA() const { return maxA_; }

 private:
  void ChooseProperty(int16_t property);
  void ChooseForm(int16_t form);
  void ShowThird(bool shown);
  void Generate();
  AdditionEntry Entry() const;

  int16_t property_ = 1, form_ = 1, range_ = 0;
  int32_t minA_ = 10, maxA_ = 999999;
};

class ProductPanel : public BoxPanel {
 public:
  explicit ProductPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox Cbophamvi, CboDangtoan;
  ui::Label Lbldemo;
  ui::ComboBox cbogioihan1, Cbogioihan2;
  ui::ControlArray<ui::TextBox> txtToithieu;
  ui::CommandButton Command12;
  ui::Label Lblloi22;

  // The second panel, in the first one's place.
  ui::PictureBox PicInpDataOpr2;
  ui::Label lblNhap;
  ui::ControlArray<ui::Label> lblSo;
  ui::ControlArray<ui::TextBox> TxtDOpr2;
  ui::CommandButton CmdAutoOPR2, CmdTestOPR2;
  ui::Label Lblloi22_1;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  // The statement type in use (drawn once when the numbers are asked for).
  int16_t Type() const { return type_; }

 private:
  void ChooseKind();
  void ChooseStatement();
  void EnterDirectly();
  void Generate();
  ProductEntry Entry() const;

  int16_t kind_ = 0, statement_ = 0, type_ = 0;
  int32_t minA_ = 1, maxA_ = 99, minP_ = 1, maxP_ = 99;
};

}  // namespace ard::teacher
