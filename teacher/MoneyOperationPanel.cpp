#include "teacher/MoneyOperationPanel.h"

#include <algorithm>
#include <array>

#include "platform/ui/Keys.h"
#include "state/ProblemRecord.h"
#include "teacher/CalculationChecks.h"
#include "teacher/CalculationPanelParts.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

MoneyOperationPanel::MoneyOperationPanel(ui::Form& dialog) : BoxPanel(dialog, "PicTien") {
  PlainLabel(lblTien.Add(0), 200, 100, 2900, "Chọn mức giá trị tiền:");
  Group(Frame6, 3150, 40, 3000, 1100);
  static constexpr std::array<std::string_view, 3> kRanges = {"Dưới 1000 đồng", "Dưới 10000 đồng",
                                                              "Dưới 100000 đồng"};
  for (int i = 0; i < 3; ++i) {
    Option(optTien.Add(i), 0, i * 360, 300, "");
    PlainLabel(lblMucTien.Add(i), 330, i * 360 + 30, 2500, kRanges[static_cast<size_t>(i)]);
  }
  PlainLabel(lblTien.Add(1), 200, 1260, 2900, "Chọn phép toán:");
  OperationList(cmbPTTien, 3150, 1200);
  PlainLabel(lblTien.Add(2), 200, 1720, 2900, "Kiểu phép toán cộng trừ:");
  OptionPair(Frame4, optKPT, 3150, 1660, "3 số hạng", "2 số hạng");
  PlainLabel(lblTien.Add(3), 200, 2180, 2300, "Giá trị thứ nhất:");
  Box(txtTimeAdd.Add(4), 3150, 2120, 1300, 6);
  PlainLabel(lblTien.Add(4), 4550, 2180, 800, "đồng");
  PlainLabel(lblTien.Add(5), 200, 2640, 2300, "Giá trị thứ hai:");
  Box(txtTimeAdd.Add(5), 3150, 2580, 1300, 5);
  PlainLabel(lblTien.Add(6), 4550, 2640, 800, "đồng");
  Inner(picAdd, 3040, 460);
  PlainLabel(lblTien.Add(7, &picAdd), 200, 60, 2300, "Giá trị thứ ba:");
  Box(txtTimeAdd.Add(6, &picAdd), 3150, 0, 1300, 5);
  PlainLabel(lblTien.Add(8, &picAdd), 4550, 60, 800, "đồng");
  for (int i = 4; i <= 6; ++i) PlainDigits(txtTimeAdd[i]);
  Inner(picMult, 2580, 460);
  PlainLabel(lblNhan, 200, 60, 2300, "Thừa số nhân:");
  Box(txtNhan, 3150, 0, 700, 1);
  MessageLabel(Label1, 200, 3560, 4300, 850);
  Button(cmdTudongsinh, 4700, 3560, 2000, "Tự động sinh DL");

  cmbPTTien.Click = [this](int) { ChooseOperation(); };
  optTien.On(&ui::OptionButton::Click, [this](int i) {
    if (!optTien[i].Value()) return;
    range_ = static_cast<int16_t>(i + 1);
    Label1.SetVisible(false);
  });
  optKPT.On(&ui::OptionButton::Click, [this](int i) {
    if (!optKPT[i].Value()) return;
    terms_ = static_cast<int16_t>(i);
    picAdd.SetVisible(i == 0);
    Label1.SetVisible(false);
  });
  txtNhan.Change = [this](int) { Label1.SetVisible(false); };
  txtTimeAdd.On(&ui::TextBox::KeyDown, [this](int, int& key, int) {
    if (key == ui::VK_RIGHT) Label1.SetVisible(false);
  });
  cmdTudongsinh.Click = [this](int) { Fill(); };
}

void MoneyOperationPanel::Load() {
  operation_ = 0;
  range_ = 1;
  terms_ = 0;
  optTien[0].SetValue(true);
  optKPT[0].SetValue(true);
  Select(cmbPTTien, 0);
  picAdd.SetVisible(true);
  picMult.SetVisible(false);
}

void MoneyOperationPanel::Activate() { txtTimeAdd[4].SetFocus(); }

void MoneyOperationPanel::ChooseOperation() {
  operation_ = static_cast<int16_t>(std::max(0, cmbPTTien.ListIndex()));
  const bool factor = operation_ >= 2;
  picAdd.SetVisible(!factor && terms_ == 0);
  Frame4.SetVisible(!factor);
  lblTien[2].SetVisible(!factor);
  for (int i : {5, 6}) lblTien[i].SetVisible(!factor);
  txtTimeAdd[5].SetVisible(!factor);
  picMult.SetVisible(factor);
  lblNhan.SetCaption(operation_ == 3 ? "Thừa số chia:" : "Thừa số nhân:");
  if (factor) {
    txtTimeAdd[4].SetText("");
    txtNhan.SetText("");
  } else {
    for (int i = 4; i <= 6; ++i) txtTimeAdd[i].SetText("");
  }
  Label1.SetVisible(false);
}

void MoneyOperationPanel::Fill() {
  const int16_t factor = RandomMoneyData(range_, operation_, terms_, gProblem);
  txtTimeAdd[4].SetText(std::to_string(gProblem.Operand1));
  if (operation_ >= 2) {
    txtNhan.SetText(std::to_string(factor));
  } else {
    txtTimeAdd[5].SetText(std::to_string(gProblem.Operand2));
    if (terms_ == 0) txtTimeAdd[6].SetText(std::to_string(gProblem.Operand3));
  }
  Label1.SetVisible(false);
}

bool MoneyOperationPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckMoneyData({range_, operation_, terms_, txtTimeAdd[4].Text(), txtTimeAdd[5].Text(), txtTimeAdd[6].Text(),
                         txtNhan.Text()},
                        record, message);
}

void MoneyOperationPanel::ShowRefusal(const std::string& message) { ShowVerdict(Label1, false, message); }

}  // namespace ard::teacher
