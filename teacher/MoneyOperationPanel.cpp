/*
 * Runs the entry of a money calculation as a panel whose handlers keep three small numbers,
 * operation_, range_ and terms_, in step with the controls. Those numbers decide which boxes show:
 * the third sum lives in picAdd, the factor in picMult. Fill draws an example into the shared
 * gProblem and copies it into the boxes, while Check reads the boxes back as text and leaves the
 * judging to CheckMoneyData.
 */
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

namespace {

// The money operation panel: where its 11 labels, three options, three boxes and button stand.
constexpr LayoutRow kMoneyOperationPanelLayout[] = {
    {"lblTien", 0, 200, 100, 2900, kLabelHeight, PlainText},
    {"optTien", 0, 0, 0, 300, kRowHeight, DialogFont},
    {"lblMucTien", 0, 330, 30, 2500, kLabelHeight, PlainText},
    {"optTien", 1, 0, 360, 300, kRowHeight, DialogFont},
    {"lblMucTien", 1, 330, 390, 2500, kLabelHeight, PlainText},
    {"optTien", 2, 0, 720, 300, kRowHeight, DialogFont},
    {"lblMucTien", 2, 330, 750, 2500, kLabelHeight, PlainText},
    {"lblTien", 1, 200, 1260, 2900, kLabelHeight, PlainText},
    {"lblTien", 2, 200, 1720, 2900, kLabelHeight, PlainText},
    {"lblTien", 3, 200, 2180, 2300, kLabelHeight, PlainText},
    {"txtTimeAdd", 4, 3150, 2120, 1300, kBoxHeight, NumberBox},
    {"lblTien", 4, 4550, 2180, 800, kLabelHeight, PlainText},
    {"lblTien", 5, 200, 2640, 2300, kLabelHeight, PlainText},
    {"txtTimeAdd", 5, 3150, 2580, 1300, kBoxHeight, NumberBox},
    {"lblTien", 6, 4550, 2640, 800, kLabelHeight, PlainText},
    {"lblNhan", -1, 200, 60, 2300, kLabelHeight, PlainText},
    {"txtNhan", -1, 3150, 0, 700, kBoxHeight, NumberBox},
    {"cmdTudongsinh", -1, 4700, 3560, 2000, 450, DialogFont},
};

}  // namespace

// The elements named in the layout table are added before ApplyLayout runs. Labels 7 and 8 and box
// 6 sit inside picAdd and are placed by hand, so hiding picAdd hides the whole third row.
MoneyOperationPanel::MoneyOperationPanel(ui::Form& dialog) : BoxPanel(dialog, "PicTien") {
  lblTien.Add(0).SetCaption("Chọn mức giá trị tiền:");
  Group(Frame6, 3150, 40, 3000, 1100);
  static constexpr std::array<std::string_view, 3> kRanges = {"Dưới 1000 đồng", "Dưới 10000 đồng",
                                                              "Dưới 100000 đồng"};
  for (int i = 0; i < 3; ++i) {
    optTien.Add(i);
    lblMucTien.Add(i).SetCaption(kRanges[static_cast<size_t>(i)]);
  }
  lblTien.Add(1).SetCaption("Chọn phép toán:");
  OperationList(cmbPTTien, 3150, 1200);
  lblTien.Add(2).SetCaption("Kiểu phép toán cộng trừ:");
  OptionPair(Frame4, optKPT, 3150, 1660, "3 số hạng", "2 số hạng");
  lblTien.Add(3).SetCaption("Giá trị thứ nhất:");
  txtTimeAdd.Add(4).SetMaxLength(6);
  lblTien.Add(4).SetCaption("đồng");
  lblTien.Add(5).SetCaption("Giá trị thứ hai:");
  txtTimeAdd.Add(5).SetMaxLength(5);
  lblTien.Add(6).SetCaption("đồng");
  Inner(picAdd, 3040, 460);
  PlainLabel(lblTien.Add(7, &picAdd), 200, 60, 2300, "Giá trị thứ ba:");
  Box(txtTimeAdd.Add(6, &picAdd), 3150, 0, 1300, 5);
  PlainLabel(lblTien.Add(8, &picAdd), 4550, 60, 800, "đồng");
  ApplyLayout(dialog, kMoneyOperationPanelLayout);
  for (int i = 4; i <= 6; ++i) MarkedDigits(txtTimeAdd[i]);
  // picMult takes the place of the second sum: its top of 2580 plus the label's 60 gives 2640, the
  // height of label 5. The two must therefore not show together, which ChooseOperation sees to.
  Inner(picMult, 2580, 460);
  lblNhan.SetCaption("Thừa số nhân:");
  txtNhan.SetMaxLength(1);
  MessageLabel(Label1, 200, 3560, 4300, 850);
  cmdTudongsinh.SetCaption("Tự động sinh DL");

  cmbPTTien.Click = [this](int) { ChooseOperation(); };
  optTien.On(&ui::OptionButton::Click, [this](int i) {
    if (!optTien[i].Value()) return;
    range_ = static_cast<int16_t>(i + 1);
    Label1.SetVisible(false);
  });
  // terms_ holds the option's index, not a number of terms: 0 means three sums, 1 means two.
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

// The fields are set directly as well as the controls, so both start from operation 0, the lowest
// range and three sums.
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

// Operations 0 and 1 work on sums, 2 and 3 on one sum and a factor. No selection (a negative
// index) counts as 0. The third sum returns only if terms_ still asks for it.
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
  // Only the boxes in use are emptied; hidden sums keep their text.
  if (factor) {
    txtTimeAdd[4].SetText("");
    txtNhan.SetText("");
  } else {
    for (int i = 4; i <= 6; ++i) txtTimeAdd[i].SetText("");
  }
  Label1.SetVisible(false);
}

// The draw writes the operands into gProblem at once, before any Check, and returns the factor
// separately.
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

// Hidden boxes are passed too, together with operation_ and terms_, which say which texts count.
bool MoneyOperationPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckMoneyData({range_, operation_, terms_, txtTimeAdd[4].Text(), txtTimeAdd[5].Text(), txtTimeAdd[6].Text(),
                         txtNhan.Text()},
                        record, message);
}

void MoneyOperationPanel::ShowRefusal(const std::string& message) { ShowVerdict(Label1, false, message); }

}  // namespace ard::teacher
