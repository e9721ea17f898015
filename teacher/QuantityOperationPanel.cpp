/*
 * Builds the page on which a teacher sets up a calculation with measured quantities, and turns its
 * boxes into a problem record. The constructor makes the controls and ties their clicks to the
 * private methods; Load then puts the state back to its starting values. The choices of kind,
 * unit, format and alternative unit meet in kind_, level_, compound_ and alt_, from which
 * ShowUnitLabels draws the captions. A new kind, unit or format empties the boxes. Check gathers
 * state and texts into one MeasureEntry and leaves the verdict to CheckMeasureData.
 */
#include "teacher/QuantityOperationPanel.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/Keys.h"
#include "problems/draw/Draw.h"
#include "problems/units/Units.h"
#include "state/TeacherData.h"
#include "teacher/CalculationChecks.h"
#include "teacher/CalculationPanelParts.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

namespace {

constexpr uint32_t kListRed = 0x0000FF;   // the unit list while it can be changed
constexpr uint32_t kListGrey = 0x808080;  // and while it is locked on litres or hectares

// The outer index is kind_ - 1 and the inner one is level_. Each list runs from the smallest unit
// up, so level_ - 1 is the next smaller unit: for lengths, level 3 is mét and level 2 decimet.
// Reordering a list changes what a level means.
const std::array<std::vector<std::string_view>, 4> kUnitLists = {{
    {"milimet", "xăngtimet", "decimet", "mét", "decamet", "hectomet", "kilomet"},
    {"milimet vuông", "xăngtimet vuông", "decimet vuông", "mét vuông", "decamet vuông", "hectomet vuông",
     "kilomet vuông"},
    {"milimet khối", "xăngtimet khối", "decimet khối", "mét khối"},
    {"gam", "deca gam", "hecto gam", "Kilo gam", "Yến", "Tạ", "Tấn"},
}};

// Unit labels 0 and 2 follow the first quantity's boxes, 1 and 3 the second's; superscripts 0
// and 1 stand by the first quantity, 2 and 3 by the second.
constexpr int kLabelBox[4] = {0, 2, 1, 3};
// Superscript i stands at unit label kMuLabel[i], so superscript 1 goes with label 2. A value
// below 2 means a label of the larger unit, which ShowUnitLabels relies on.
constexpr int kMuLabel[4] = {0, 2, 1, 3};


// The quantity operation panel: where its eight labels, check box, three boxes and button stand.
constexpr LayoutRow kQuantityOperationPanelLayout[] = {
    {"lblCaption", 0, 200, 100, 1450, kLabelHeight, PlainText},
    {"lblCaption", 1, 200, 560, 2000, kLabelHeight, PlainText},
    {"Check1", -1, 4750, 500, 2050, kRowHeight},
    {"lblCaption", 2, 200, 1020, 2000, kLabelHeight, PlainText},
    {"lblCaption", 3, 200, 1480, 2800, kLabelHeight, PlainText},
    {"lblCaption", 4, 200, 1940, 2800, kLabelHeight, PlainText},
    {"lblCaption", 5, 200, 2440, 2300, kLabelHeight, PlainText},
    {"txtTimeAdd", 0, 2500, 2380, 1000, kBoxHeight, NumberBox},
    {"txtTimeAdd", 1, 4400, 2380, 1000, kBoxHeight, NumberBox},
    {"lblSecond", -1, 200, 60, 2300, kLabelHeight, PlainText},
    {"lblNhantu", -1, 200, 60, 2300, kLabelHeight, PlainText},
    {"txtNhantu", -1, 2500, 0, 700, kBoxHeight, NumberBox},
    {"Command3", -1, 4700, 3420, 2000, 450, DialogFont},
};

}  // namespace

QuantityOperationPanel::QuantityOperationPanel(ui::Form& dialog) : BoxPanel(dialog, "picClockAdd") {
  lblCaption.Add(0).SetCaption("Chọn độ đo:");
  Group(Frame1, 1650, 40, 5200, 400);
  static constexpr std::array<std::string_view, 4> kKinds = {"độ dài", "diện tích", "thể tích", "khối lượng"};
  static constexpr int kKindLeft[4] = {0, 1000, 2400, 3650}, kKindWidth[4] = {1000, 1400, 1250, 1550};
  for (int i = 0; i < 4; ++i) Option(optTime.Add(i), kKindLeft[i], 0, kKindWidth[i], kKinds[static_cast<size_t>(i)]);
  lblCaption.Add(1).SetCaption("Chọn đơn vị đo:");
  DropDown(cmbDVdo, 2100, 500, 2500);
  Check1.SetFontSize(11);
  lblCaption.Add(2).SetCaption("Chọn phép toán:");
  OperationList(cmbPT, 2100, 960);
  lblCaption.Add(3).SetCaption("Khuôn dạng tính toán:");
  OptionPair(Frame2, optKDTT, 3000, 1420, "đơn giản", "phức hợp");
  lblCaption.Add(4).SetCaption("Phép tính dữ liệu:");
  OptionPair(Frame3, optPTDL, 3000, 1880, "không nhớ", "có nhớ");

  lblCaption.Add(5).SetCaption("Bộ dữ liệu thứ nhất:");
  txtTimeAdd.Add(0).SetMaxLength(5);
  txtTimeAdd.Add(1).SetMaxLength(5);
  Inner(picConAdd, 2840, 460);
  lblSecond.SetCaption("Bộ dữ liệu thứ hai:");
  Box(txtTimeAdd.Add(2, &picConAdd), 2500, 0, 1000, 5);
  Box(txtTimeAdd.Add(3, &picConAdd), 4400, 0, 1000, 5);
  // Boxes 0 and 1 get their places from the table, so this has to run before the loop below reads
  // their Left, Top and Width.
  ApplyLayout(dialog, kQuantityOperationPanelLayout);
  for (int i = 0; i < 4; ++i) {
    const ui::TextBox& box = txtTimeAdd[kLabelBox[i]];
    // A label shares its box's container, because the box's coordinates count from that container:
    // boxes 2 and 3 lie in picConAdd.
    ui::Container* parent = kLabelBox[i] >= 2 ? static_cast<ui::Container*>(&picConAdd) : &Pic;
    ui::Label& unit = lblChu.Add(i, parent);
    PlainLabel(unit, box.Left() + box.Width() + 80, box.Top() + 40, 700);
    // The width now follows the caption, which is why ShowUnitLabels places the superscripts again
    // after each change of caption.
    unit.SetAutoSize(true);
  }
  for (int i = 0; i < 4; ++i) {
    ui::Container* parent = i >= 2 ? static_cast<ui::Container*>(&picConAdd) : &Pic;
    ui::Label& mu = lblMu.Add(i, parent);
    mu.SetBackStyle(0);
    mu.SetFontSize(8);
    const ui::Label& unit = lblChu[kMuLabel[i]];
    mu.Move(unit.Left() + unit.Width() + 3, unit.Top() - 60, 200, 220);
    mu.SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) MarkedDigits(txtTimeAdd[i]);
  // Takes the same place as picConAdd; ChooseOperation shows one of the two and hides the other.
  Inner(picconDiv, 2840, 460);
  lblNhantu.SetCaption("Thừa số nhân:");
  txtNhantu.SetMaxLength(1);
  MarkedDigits(txtNhantu);
  MessageLabel(lblChuyAdd, 200, 3420, 4300, 1000);
  Command3.SetCaption("Tự động sinh DL");

  optTime.On(&ui::OptionButton::Click, [this](int i) {
    // Acts for the option that is now on, not for one being turned off. The option index counts
    // from 0, the kind from 1.
    if (optTime[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  cmbDVdo.Click = [this](int) { ChooseUnit(); };
  optKDTT.On(&ui::OptionButton::Click, [this](int i) {
    if (optKDTT[i].Value()) ChooseFormat(static_cast<int16_t>(i));
  });
  optPTDL.On(&ui::OptionButton::Click, [this](int i) {
    if (!optPTDL[i].Value()) return;
    carry_ = static_cast<int16_t>(i);
    // Drawn data comes without a carrying choice, since Fill passes none on, so the button works
    // only for the first option.
    Command3.SetEnabled(i == 0);
    EmptyQuantities();
  });
  cmbPT.Click = [this](int) { ChooseOperation(); };
  Check1.Click = [this](int) { TickAltUnit(); };
  Command3.Click = [this](int) { Fill(); };
  txtTimeAdd.On(&ui::TextBox::KeyDown, [this](int i, int& key, int) { NextBox(i, key); });
}

void QuantityOperationPanel::Load() {
  // The dialog mode doubles as the operation; clamping keeps it a valid row of cmbPT.
  operation_ = static_cast<int16_t>(std::clamp<int>(gTeacherData.InputDataMode, 0, 3));
  kind_ = 1;
  level_ = 0;
  compound_ = 0;
  carry_ = 0;
  alt_ = 0;
  Check1.SetVisible(false);
  optTime[0].SetValue(true);
  optKDTT[0].SetValue(true);
  optPTDL[0].SetValue(true);
  Select(cmbPT, operation_);
  cmbDVdo.Clear();
  for (std::string_view unit : kUnitLists[0]) cmbDVdo.AddItem(unit);
  cmbDVdo.SetForeColor(kListRed);
  Select(cmbDVdo, 0);
  lblNhantu.SetCaption(operation_ == 3 ? "Thừa số chia:" : "Thừa số nhân:");
  // Ends in the one-unit form: hides the smaller unit's boxes and labels and empties the
  // quantities.
  ChooseFormat(0);
  lblChuyAdd.SetCaption("Chú ý");
  lblChuyAdd.SetVisible(true);
}

void QuantityOperationPanel::Activate() { txtTimeAdd[0].SetFocus(); }

void QuantityOperationPanel::NextBox(int i, int& key) {
  if (key != ui::VK_RIGHT) return;
  ui::TextBox& box = txtTimeAdd[i];
  // Inside the text the arrow keeps its usual work; it leaves the box only when the caret is
  // behind the last character.
  if (box.SelStart() != static_cast<int>(box.Text().size())) return;
  ui::TextBox* next = nullptr;
  const bool factor = operation_ >= 2;
  // With two units and two quantities the path is 0, 1, 2, 3; with one unit it is 0, 2. Operations
  // 2 and 3 go from the first quantity to the factor box instead.
  if (i == 0) next = Shown(txtTimeAdd[1]) ? &txtTimeAdd[1] : factor ? &txtNhantu : &txtTimeAdd[2];
  if (i == 1) next = factor ? &txtNhantu : &txtTimeAdd[2];
  if (i == 2 && Shown(txtTimeAdd[3])) next = &txtTimeAdd[3];
  // With no further box the caret goes back to the start of the same one. The key is cleared below
  // so that it does not also move the caret.
  if (!next || !Shown(*next)) next = &box;
  next->SetFocus();
  next->SetSelStart(0);
  key = 0;
}

void QuantityOperationPanel::ChooseKind(int16_t kind) {
  kind_ = kind;
  cmbDVdo.SetForeColor(kListRed);
  if (Check1.Value() == 1) Check1.SetValue(0);  // its untick runs
  Check1.SetCaption(kind == 2 ? "Chọn độ đo ha" : "Chọn độ đo lít");
  Check1.SetVisible(kind == 2 || kind == 4);
  cmbDVdo.Clear();
  for (std::string_view unit : kUnitLists[static_cast<size_t>(kind - 1)]) cmbDVdo.AddItem(unit);
  Select(cmbDVdo, 0);
  optKDTT[0].SetValue(true);
  ChooseFormat(0);
  ShowUnitLabels();
  EmptyQuantities();
}

void QuantityOperationPanel::ChooseUnit() {
  level_ = static_cast<int16_t>(std::max(0, cmbDVdo.ListIndex()));
  std::string full;
  // Level 0 is the smallest unit and has none below it, so the two-unit option disappears and the
  // form falls back to one unit.
  if (level_ > 0) {
    optKDTT[1].SetVisible(true);
    smaller_ = UnitName(kind_, static_cast<int16_t>(level_ - 1), full, alt_);
  } else {
    optKDTT[1].SetVisible(false);
    optKDTT[0].SetValue(true);
    ChooseFormat(0);
    smaller_.clear();
  }
  larger_ = UnitName(kind_, level_, full, alt_);
  EmptyQuantities();
  // Comes after larger_ and smaller_ are both set, since the labels are drawn from them.
  ShowUnitLabels();
}

void QuantityOperationPanel::ShowUnitLabels() {
  const bool alt = alt_ == 1;
  const std::string altName = kind_ == 2 ? "ha" : "lit";
  // Labels 0 and 1 carry the larger unit, 2 and 3 the smaller; the alternative unit replaces all
  // four.
  for (int i = 0; i < 4; ++i) lblChu[i].SetCaption(alt ? altName : i < 2 ? larger_ : smaller_);
  const bool superscript = !alt && (kind_ == 2 || kind_ == 3);
  for (int i = 0; i < 4; ++i) {
    const ui::Label& unit = lblChu[kMuLabel[i]];
    lblMu[i].SetCaption(kind_ == 3 ? "3" : "2");
    lblMu[i].SetLeft(unit.Left() + unit.Width() + 3);
    // The smaller unit's superscripts stand only with the two-unit form.
    lblMu[i].SetVisible(superscript && (kMuLabel[i] < 2 || compound_ == 1));
  }
}

void QuantityOperationPanel::ChooseFormat(int16_t compound) {
  // Two units need a smaller one under the larger, and the alternative unit offers none, so such a
  // request becomes the one-unit form.
  if (compound == 1 && (level_ == 0 || alt_ == 1)) {
    optKDTT[1].SetVisible(false);
    optKDTT[0].SetValue(true);
    compound = 0;
  }
  compound_ = compound;
  for (int box : {1, 3}) txtTimeAdd[box].SetVisible(compound == 1);
  for (int label : {2, 3}) lblChu[label].SetVisible(compound == 1);
  ShowUnitLabels();
  EmptyQuantities();
}

void QuantityOperationPanel::ChooseOperation() {
  operation_ = static_cast<int16_t>(std::max(0, cmbPT.ListIndex()));
  // Operations 0 and 1 take two quantities, 2 and 3 a quantity and a factor.
  const bool factor = operation_ >= 2;
  picConAdd.SetVisible(!factor);
  picconDiv.SetVisible(factor);
  lblNhantu.SetCaption(operation_ == 3 ? "Số chia:" : "Thừa số nhân:");
}

void QuantityOperationPanel::TickAltUnit() {
  if (Check1.Value() == 1) {
    // For area the list goes to index 5, hectomet vuông, because one square hectometre is one
    // hectare.
    Select(cmbDVdo, kind_ == 2 ? 5 : 3);
    cmbDVdo.SetEnabled(false);
    alt_ = 1;
    cmbDVdo.SetForeColor(kListGrey);
    optKDTT[0].SetValue(true);
    ChooseFormat(0);
    optKDTT[1].SetVisible(false);
  } else {
    cmbDVdo.SetEnabled(true);
    alt_ = 0;
    cmbDVdo.SetForeColor(kListRed);
    optKDTT[1].SetVisible(level_ > 0);
  }
  std::string full;
  // UnitName takes alt_ as well, so both names are fetched again once alt_ has changed.
  larger_ = UnitName(kind_, level_, full, alt_);
  smaller_ = level_ > 0 ? UnitName(kind_, static_cast<int16_t>(level_ - 1), full, alt_) : "";
  ShowUnitLabels();
}

// Runs when the kind, unit, format or carrying choice changes, so that numbers typed under one
// choice are not checked under another.
void QuantityOperationPanel::EmptyQuantities() {
  for (int i = 0; i < 4; ++i) txtTimeAdd[i].SetText("");
  txtNhantu.SetText("");
}

void QuantityOperationPanel::Fill() {
  // The draw follows the current operation and format. Boxes 1 and 3 are written even while
  // hidden; the factor is written only for operations 2 and 3.
  const MeasureFill d = RandomMeasureData(operation_, compound_ == 1, GradeMaxNumber(), UnitStep(kind_));
  txtTimeAdd[0].SetText(std::to_string(d.major1));
  txtTimeAdd[1].SetText(std::to_string(d.minor1));
  txtTimeAdd[2].SetText(std::to_string(d.major2));
  txtTimeAdd[3].SetText(std::to_string(d.minor2));
  if (operation_ >= 2) txtNhantu.SetText(std::to_string(d.factor));
}

bool QuantityOperationPanel::Check(ProblemRecord& record, std::string& message) {
  MeasureEntry e{kind_, level_, operation_, compound_, carry_, GradeMaxNumber(), larger_, smaller_,
                 txtTimeAdd[0].Text(), txtTimeAdd[1].Text(), txtTimeAdd[2].Text(), txtTimeAdd[3].Text(),
                 txtNhantu.Text()};
  // The entry must name the unit the labels show, so the same alternative name replaces both unit
  // names here.
  if (alt_ == 1) e.larger = e.smaller = kind_ == 2 ? "ha" : "lit";
  // Written before the verdict: a changed record does not mean that the check passed.
  record.AltUnitNames = alt_;
  return CheckMeasureData(e, record, message);
}

void QuantityOperationPanel::ShowRefusal(const std::string& message) {
  ShowVerdict(lblChuyAdd, false, "Lỗi: " + message);
}

}  // namespace ard::teacher
