#pragma once
// The money panels of the calendar and measures dialog: the shopping problem ("07": prices of
// some objects to total, or the change from a sum of money) and getting to know coins and notes
// ("08"). The checks, the draw of the prices and the coin and note lists are plain functions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// kind 0 total, 1 change; display 0 objects with prices, 1 pictures of money; level 1 below
// 1000, 2 below 10 000, 3 below 100 000; `count` 2 .. 5 objects (the first `count` prices read).
struct ShoppingEntry {
  int16_t kind = 1, display = 0, category = 2, level = 3, count = 2;
  std::array<std::string, 5> prices;
  std::string money;
};
bool CheckShoppingData(const ShoppingEntry& e, ProblemRecord& r, std::string& message);

// The auto-fill: prices whose written sum needs no carrying at the lowest level, and the money
// at hand; `refusal` instead when the level takes fewer objects.
struct ShoppingDraw {
  std::vector<int32_t> prices;
  int32_t money = 0;
  std::string refusal;
};
ShoppingDraw DrawShopping(int16_t level, int16_t count);

// way 1 or 2; groups 0 .. 3 ticked.
struct MoneyKindsEntry {
  int16_t way = 2;
  bool coins = true, notes = true;
  std::array<bool, 4> groups{true, false, false, false};
};
void WriteMoneyKinds(const MoneyKindsEntry& e, ProblemRecord& r);

class ShoppingPanel : public BoxPanel {
 public:
  explicit ShoppingPanel(ui::Form& dialog);

  ui::Frame fraProbT{&Pic, "fraProbT"};
  ui::ControlArray<ui::OptionButton> OptProbT{&fraProbT, "OptProbT"};
  ui::Frame fraHAnh{&Pic, "fraHAnh"};
  ui::ControlArray<ui::OptionButton> OptHAnhHien{&fraHAnh, "OptHAnhHien"};
  ui::Label lblCate{&Pic, "lblCate"};
  ui::ComboBox CmbCate{&Pic, "CmbCate"};
  ui::Frame fraPri{&Pic, "fraPri"};
  ui::ControlArray<ui::OptionButton> OptPri{&fraPri, "OptPri"};
  ui::PictureBox fraPrices{&Pic, "fraPrices"};
  ui::Label lblSoluong{&fraPrices, "lblSoluong"};
  ui::ComboBox Cmbsoluong{&fraPrices, "Cmbsoluong"};
  ui::Label lblMenhgia{&fraPrices, "lblMenhgia"};
  ui::ControlArray<ui::TextBox> TxtP{&fraPrices, "TxtP"};
  ui::ControlArray<ui::Label> lblnhand{&fraPrices, "lblnhand"};
  ui::CommandButton Command6{&fraPrices, "Command6"};
  ui::Label lblMoney{&Pic, "lblMoney"};
  ui::TextBox TxtMoney{&Pic, "TxtMoney"};
  ui::Label lblMoneyD{&Pic, "lblMoneyD"};
  ui::Label Label10{&Pic, "Label10"};

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int ActiveBox() const { return active_; }

 private:
  void ChooseKind(int16_t kind);
  void ChooseDisplay(int16_t display);
  void ChooseLevel(int16_t level);
  void ChooseCount();
  void PriceKey(int i, int& key);
  void AutoFill();

  int16_t kind_ = 1, display_ = 0, category_ = 2, level_ = 3, count_ = 2;
  int active_ = 0;
};

class MoneyKindsPanel : public BoxPanel {
 public:
  explicit MoneyKindsPanel(ui::Form& dialog);

  ui::Frame fraType{&Pic, "fraType"};
  ui::ControlArray<ui::OptionButton> optTypeLQTien{&fraType, "optTypeLQTien"};
  ui::Label lblLoai{&Pic, "lblLoai"};
  ui::CheckBox ChkX{&Pic, "ChkX"};
  ui::CheckBox ChkG{&Pic, "ChkG"};
  ui::Label lblMenhgia{&Pic, "lblMenhgia"};
  ui::ControlArray<ui::CheckBox> ChkMoney{&Pic, "ChkMoney"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  void ShowGroups();

  int16_t way_ = 2;
};

}  // namespace ard::teacher
