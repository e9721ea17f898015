#pragma once
// The two money panels of the time, money and number dialog: two sides of coins, notes, priced
// objects or written amounts to compare (mode 5), and an amount to change into notes (mode 6).
// Their checks and draws are plain functions.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// `kind` 1 coins, 2 notes, 3 priced objects, 4 amounts in digits; `range` 1 to 3 (below 1000,
// 10000, 100000 đồng); `group` the object group (0 when the objects were not chosen).
struct MoneyComparisonEntry {
  int16_t kind = 1, range = 1, group = 0;
  std::string left, right;
};
bool CheckMoneyComparisonData(const MoneyComparisonEntry& e, ProblemRecord& r, std::string& message);

// The prices of `count` objects of one side at a range, in elements 1 to count (element 0 stays
// 0); together they stay below the range's bound.
std::vector<double> DrawObjectPrices(int16_t range, int count);

// `levels` 1 to 3 of notes, `fewest` 1 when the fewest notes are asked.
struct MoneyChangeEntry {
  int16_t range = 1, levels = 1, fewest = 0;
  std::string amount;
};
bool CheckMoneyChangeData(const MoneyChangeEntry& e, ProblemRecord& r, std::string& message);
// An amount to change for a range and note levels (never more levels than the range has).
int32_t DrawChangeAmount(int16_t range, int16_t levels);

class MoneyComparisonPanel : public BoxPanel {
 public:
  explicit MoneyComparisonPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblNhan, lblName;
  ui::Frame fraMucTien, fraSsKieu;
  ui::ControlArray<ui::OptionButton> OptMucTien, OptSsKieu;
  ui::ComboBox CboVatTH;
  ui::ControlArray<ui::TextBox> TxtTienVN;
  ui::Label LblLoiSS;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind(int16_t kind);

  int16_t range_ = 1, kind_ = 1, group_ = 0;
};

class MoneyChangePanel : public BoxPanel {
 public:
  explicit MoneyChangePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblNhan, lblName;
  ui::TextBox TxtSoTienDoi;
  ui::Frame fraMucTD, fraMoneyLevel, fraKieuDoi;
  ui::ControlArray<ui::OptionButton> OptMucTD, OptMoneyLevel, OptKieuDoi;
  ui::CommandButton CmdSinhMoney;
  ui::Label LblLoiDoiTVN;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int16_t Range() const { return range_; }
  int16_t Levels() const { return levels_; }

 private:
  void ChooseRange(int16_t range);

  int16_t range_ = 1, levels_ = 1, fewest_ = 0;
};

}  // namespace ard::teacher
