#include "teacher/frmInputTinhtoanDL.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Picture.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "problems/expressions/Expressions.h"
#include "problems/quantities/Units.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/Helpers.h"
#include "state/DispatchState.h"
#include "state/TeacherData.h"
#include "teacher/CalculationChecks.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr int kClientWidth = 7300, kClientHeight = 5600;
constexpr int kPanelLeft = 210, kPanelTop = 360, kPanelWidth = 6880, kPanelHeight = 4470;
constexpr uint32_t kListRed = 0x0000FF;     // the unit list while it can be changed
constexpr uint32_t kListGrey = 0x808080;    // and while it is locked on litres or hectares
constexpr int kPreviewLeft = 4000, kPreviewTop = 200, kPreviewSide = 2600;  // the triangle figure's square

// A panel's message label: "Chú ý" until a message comes.
void MessageLabel(ui::Label& l, int left, int top, int width, int height) {
  PlainLabel(l, left, top, width, height);
  l.SetWordWrap(true);
  l.SetForeColor(kRefusalInk);
  l.SetCaption("Chú ý");
}

void Group(ui::Frame& f, int left, int top, int width, int height, std::string_view caption = {}) {
  f.Move(left, top, width, height);
  f.SetCaption(caption);
  f.SetBorderStyle(0);
}

void Panel(ui::PictureBox& p) { controls::Panel(p, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight); }

void Inner(ui::PictureBox& p, int top, int height) {
  p.Move(0, top, kPanelWidth, height);
  p.SetBorderStyle(0);
}

// Digits and Backspace; every other key is swallowed (the box's length caps the digits).
void PlainDigits(ui::TextBox& b) {
  b.KeyPress = [](int, int& key) {
    if (key != ui::VK_BACK && !IsDigitKey(key)) key = 0;
  };
}

// Backspace always; a digit only while the box has room, shown in magenta; nothing else.
void GuardedDigits(ui::TextBox& b) {
  b.KeyPress = [&b](int, int& key) {
    if (key == ui::VK_BACK) return;
    if (!IsDigitKey(key) || static_cast<int>(b.Text().size()) >= b.MaxLength()) {
      key = 0;
      return;
    }
    b.SetForeColor(kTypedInk);
  };
}

// Shown on the screen: the control and every container up to the dialog are visible.
bool Shown(const ui::Control& c) {
  for (const ui::Control* p = &c; p; p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

constexpr std::array<std::string_view, 4> kOperations = {"Phép cộng(+)", "Phép trừ(-)", "Phép nhân(x)",
                                                         "Phép chia(:)"};
const std::array<std::vector<std::string_view>, 4> kUnitLists = {{
    {"milimet", "xăngtimet", "decimet", "mét", "decamet", "hectomet", "kilomet"},
    {"milimet vuông", "xăngtimet vuông", "decimet vuông", "mét vuông", "decamet vuông", "hectomet vuông",
     "kilomet vuông"},
    {"milimet khối", "xăngtimet khối", "decimet khối", "mét khối"},
    {"gam", "deca gam", "hecto gam", "Kilo gam", "Yến", "Tạ", "Tấn"},
}};

struct EquationKind {
  std::string_view entry;
  std::string_view only;  // the one equation of a kind without a choice of place
};
constexpr std::array<EquationKind, 6> kEquationKinds = {{{"Tìm số hạng trong tổng", ""},
                                                         {"Tìm số bị trừ", "x - a = b"},
                                                         {"Tìm số trừ", "a - x = b"},
                                                         {"Tìm thừa số của phép nhân", ""},
                                                         {"Tìm số bị chia trong phép chia", "x : a = b"},
                                                         {"Tìm số chia trong phép chia", "a : x = b"}}};

constexpr std::array<std::string_view, 7> kExpressionKinds = {
    "Hỗn hợp",
    "BT không ngoặc, phép tính cộng, trừ",
    "BT không ngoặc, phép tính nhân, chia",
    "BT không ngoặc, phép tính cộng, trừ, nhân, chia",
    "BT có ngoặc, phép tính cộng, trừ",
    "BT có ngoặc, phép tính nhân, chia",
    "BT có ngoặc, phép tính công, trừ, nhân, chia"};
constexpr std::array<std::string_view, 10> kExpressionForms = {
    "X +/- Y",         "X +/- Y +/- Z",   "X x/: Y",         "X x/: Y x/: Z",   "X +/- Y x/: Z",
    "X x/: Y +/- Z",   "X +/- (Y +/- Z)", "X x/: (Y x/: Z)", "X x/: (Y +/- Z)", "(X +/- Y) x/: Z"};

std::vector<int> FormsOf(int kind) {
  switch (kind) {
    case 0: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    case 1: return {1, 2};
    case 2: return {3, 4};
    case 3: return {5, 6};
    case 4: return {7};
    case 5: return {8};
    case 6: return {9, 10};
    default: return {};
  }
}

struct ShapePair {
  std::string_view entry;
  int16_t first, second;
};
constexpr std::array<ShapePair, 6> kShapePairs = {{{"Hình tròn, hình vuông", 1, 2},
                                                   {"Hình tròn, hình chữ nhật", 1, 3},
                                                   {"Hình tròn, hình tam giác", 1, 4},
                                                   {"Hình vuông, hình chữ nhật", 2, 3},
                                                   {"Hình vuông, hình tam giác", 2, 4},
                                                   {"Hình chữ nhật, hình tam giác", 3, 4}}};

// A picture of the screen under the dialog, when that screen is open.
ui::PicturePtr ScreenPicture(std::string_view screen, const char* image, int index = -1) {
  for (ui::Form* f : ui::App::Get().Forms())
    if (f->Name() == screen)
      if (const ui::Image* found = f->Find<ui::Image>(image, index)) return found->Picture();
  return {};
}

int16_t ListNumber(const ui::ComboBox& c) { return static_cast<int16_t>(c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex())); }

// Selects entry `i`, running its click even when it was selected already.
void Select(ui::ComboBox& c, int i) {
  if (c.ListIndex() == i && c.Click)
    c.Click(c.Index());
  else
    c.SetListIndex(i);
}

std::string TemplateText(const Datastructure1& t) { return "   " + text::Replace(t.Content, "+", ","); }

}  // namespace

frmInputTinhtoanDL::frmInputTinhtoanDL()
    : DialogFrame(std::string(kWindowName), "Nhập dữ liệu", kClientWidth, kClientHeight) {
  BuildMeasurePanel();
  BuildMoneyPanel();
  BuildScalesPanel();
  BuildStoryPanels();
  BuildFindXPanel();
  BuildExpressionPanel();
  BuildChoicePanels();
}

// --- measure quantities ------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildMeasurePanel() {
  Panel(picClockAdd);
  PlainLabel(lblCaption.Add(0), 200, 100, 1450, "Chọn độ đo:");
  Group(Frame1, 1650, 40, 5200, 400);
  static constexpr std::array<std::string_view, 4> kKinds = {"độ dài", "diện tích", "thể tích", "khối lượng"};
  static constexpr int kKindLeft[4] = {0, 1000, 2400, 3650}, kKindWidth[4] = {1000, 1400, 1250, 1550};
  for (int i = 0; i < 4; ++i) Option(optTime.Add(i), kKindLeft[i], 0, kKindWidth[i], kKinds[static_cast<size_t>(i)]);
  PlainLabel(lblCaption.Add(1), 200, 560, 2000, "Chọn đơn vị đo:");
  cmbDVdo.Move(2100, 500, 2500, kRowHeight);
  cmbDVdo.SetFontSize(11);
  cmbDVdo.SetStyle(2);
  Check1.Move(4750, 500, 2050, kRowHeight);
  Check1.SetFontSize(11);
  PlainLabel(lblCaption.Add(2), 200, 1020, 2000, "Chọn phép toán:");
  List(cmbPT, 2100, 960, 2500, {kOperations[0], kOperations[1], kOperations[2], kOperations[3]});
  PlainLabel(lblCaption.Add(3), 200, 1480, 2800, "Khuôn dạng tính toán:");
  Group(Frame2, 3000, 1420, 3400, 400);
  Option(optKDTT.Add(0), 0, 0, 1500, "đơn giản");
  Option(optKDTT.Add(1), 1600, 0, 1500, "phức hợp");
  PlainLabel(lblCaption.Add(4), 200, 1940, 2800, "Phép tính dữ liệu:");
  Group(Frame3, 3000, 1880, 3400, 400);
  Option(optPTDL.Add(0), 0, 0, 1500, "không nhớ");
  Option(optPTDL.Add(1), 1600, 0, 1500, "có nhớ");

  PlainLabel(lblCaption.Add(5), 200, 2440, 2300, "Bộ dữ liệu thứ nhất:");
  Box(txtTimeAdd.Add(0), 2500, 2380, 1000, 5);
  Box(txtTimeAdd.Add(1), 4400, 2380, 1000, 5);
  Inner(picConAdd, 2840, 460);
  PlainLabel(lblSecond, 200, 60, 2300, "Bộ dữ liệu thứ hai:");
  Box(txtTimeAdd.Add(2, &picConAdd), 2500, 0, 1000, 5);
  Box(txtTimeAdd.Add(3, &picConAdd), 4400, 0, 1000, 5);
  // Unit labels 0 and 2 follow the first quantity's boxes, 1 and 3 the second's.
  static constexpr int kLabelBox[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    const ui::TextBox& box = txtTimeAdd[kLabelBox[i]];
    ui::Container* parent = kLabelBox[i] >= 2 ? static_cast<ui::Container*>(&picConAdd) : &picClockAdd;
    ui::Label& unit = lblChu.Add(i, parent);
    PlainLabel(unit, box.Left() + box.Width() + 80, box.Top() + 40, 700);
    unit.SetAutoSize(true);
  }
  // Superscripts 0 and 1 stand by the first quantity, 2 and 3 by the second.
  static constexpr int kMuLabel[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    ui::Container* parent = i >= 2 ? static_cast<ui::Container*>(&picConAdd) : &picClockAdd;
    ui::Label& mu = lblMu.Add(i, parent);
    mu.SetBackStyle(0);
    mu.SetFontSize(8);
    const ui::Label& unit = lblChu[kMuLabel[i]];
    mu.Move(unit.Left() + unit.Width() + 3, unit.Top() - 60, 200, 220);
    mu.SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) PlainDigits(txtTimeAdd[i]);
  Inner(picconDiv, 2840, 460);
  PlainLabel(lblNhantu, 200, 60, 2300, "Thừa số nhân:");
  Box(txtNhantu, 2500, 0, 700, 1);
  PlainDigits(txtNhantu);
  MessageLabel(lblChuyAdd, 200, 3420, 4300, 1000);
  Button(Command3, 4700, 3420, 2000, "Tự động sinh DL");

  optTime.On(&ui::OptionButton::Click, [this](int i) {
    if (optTime[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  cmbDVdo.Click = [this](int) { ChooseUnit(); };
  optKDTT.On(&ui::OptionButton::Click, [this](int i) {
    if (optKDTT[i].Value()) ChooseFormat(static_cast<int16_t>(i));
  });
  optPTDL.On(&ui::OptionButton::Click, [this](int i) {
    if (!optPTDL[i].Value()) return;
    carry_ = static_cast<int16_t>(i);
    Command3.SetEnabled(i == 0);
    EmptyQuantities();
  });
  cmbPT.Click = [this](int) { ChooseMeasureOperation(); };
  Check1.Click = [this](int) { TickAltUnit(); };
  Command3.Click = [this](int) { FillMeasure(); };
  txtTimeAdd.On(&ui::TextBox::KeyDown, [this](int i, int& key, int) {
    if (key != ui::VK_RIGHT) return;
    if (i > 3) {  // a sum of money
      Label1.SetVisible(false);
      return;
    }
    ui::TextBox& box = txtTimeAdd[i];
    if (box.SelStart() != static_cast<int>(box.Text().size())) return;
    ui::TextBox* next = nullptr;
    const bool factor = operation_ >= 2;
    if (i == 0) next = Shown(txtTimeAdd[1]) ? &txtTimeAdd[1] : factor ? &txtNhantu : &txtTimeAdd[2];
    if (i == 1) next = factor ? &txtNhantu : &txtTimeAdd[2];
    if (i == 2 && Shown(txtTimeAdd[3])) next = &txtTimeAdd[3];
    if (!next || !Shown(*next)) next = &box;
    next->SetFocus();
    next->SetSelStart(0);
    key = 0;
  });
}

void frmInputTinhtoanDL::LoadMeasure() {
  picClockAdd.SetVisible(true);
  operation_ = static_cast<int16_t>(std::clamp<int>(mode_, 0, 3));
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
  ChooseFormat(0);
  lblChuyAdd.SetCaption("Chú ý");
  lblChuyAdd.SetVisible(true);
}

void frmInputTinhtoanDL::ChooseKind(int16_t kind) {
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

void frmInputTinhtoanDL::ChooseUnit() {
  level_ = static_cast<int16_t>(std::max(0, cmbDVdo.ListIndex()));
  std::string full;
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
  ShowUnitLabels();
}

void frmInputTinhtoanDL::ShowUnitLabels() {
  const bool alt = alt_ == 1;
  const std::string altName = kind_ == 2 ? "ha" : "lit";
  for (int i = 0; i < 4; ++i) lblChu[i].SetCaption(alt ? altName : i < 2 ? larger_ : smaller_);
  static constexpr int kMuLabel[4] = {0, 2, 1, 3};
  const bool superscript = !alt && (kind_ == 2 || kind_ == 3);
  for (int i = 0; i < 4; ++i) {
    const ui::Label& unit = lblChu[kMuLabel[i]];
    lblMu[i].SetCaption(kind_ == 3 ? "3" : "2");
    lblMu[i].SetLeft(unit.Left() + unit.Width() + 3);
    // The smaller unit's superscripts stand only with the two-unit form.
    lblMu[i].SetVisible(superscript && (kMuLabel[i] < 2 || compound_ == 1));
  }
}

void frmInputTinhtoanDL::ChooseFormat(int16_t compound) {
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

void frmInputTinhtoanDL::ChooseMeasureOperation() {
  operation_ = static_cast<int16_t>(std::max(0, cmbPT.ListIndex()));
  const bool factor = operation_ >= 2;
  picConAdd.SetVisible(!factor);
  picconDiv.SetVisible(factor);
  lblNhantu.SetCaption(operation_ == 3 ? "Số chia:" : "Thừa số nhân:");
}

void frmInputTinhtoanDL::TickAltUnit() {
  if (Check1.Value() == 1) {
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
  larger_ = UnitName(kind_, level_, full, alt_);
  smaller_ = level_ > 0 ? UnitName(kind_, static_cast<int16_t>(level_ - 1), full, alt_) : "";
  ShowUnitLabels();
}

void frmInputTinhtoanDL::EmptyQuantities() {
  for (int i = 0; i < 4; ++i) txtTimeAdd[i].SetText("");
  txtNhantu.SetText("");
}

void frmInputTinhtoanDL::FillMeasure() {
  const MeasureFill d = RandomMeasureData(operation_, compound_ == 1, GradeMaxNumber(), UnitStep(kind_));
  txtTimeAdd[0].SetText(std::to_string(d.major1));
  txtTimeAdd[1].SetText(std::to_string(d.minor1));
  txtTimeAdd[2].SetText(std::to_string(d.major2));
  txtTimeAdd[3].SetText(std::to_string(d.minor2));
  if (operation_ >= 2) txtNhantu.SetText(std::to_string(d.factor));
}

// --- money -------------------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildMoneyPanel() {
  Panel(PicTien);
  PlainLabel(lblTien.Add(0), 200, 100, 2900, "Chọn mức giá trị tiền:");
  Group(Frame6, 3150, 40, 3000, 1100);
  static constexpr std::array<std::string_view, 3> kRanges = {"Dưới 1000 đồng", "Dưới 10000 đồng",
                                                              "Dưới 100000 đồng"};
  for (int i = 0; i < 3; ++i) {
    Option(optTien.Add(i), 0, i * 360, 300, "");
    PlainLabel(lblMucTien.Add(i), 330, i * 360 + 30, 2500, kRanges[static_cast<size_t>(i)]);
  }
  PlainLabel(lblTien.Add(1), 200, 1260, 2900, "Chọn phép toán:");
  List(cmbPTTien, 3150, 1200, 2500, {kOperations[0], kOperations[1], kOperations[2], kOperations[3]});
  PlainLabel(lblTien.Add(2), 200, 1720, 2900, "Kiểu phép toán cộng trừ:");
  Group(Frame4, 3150, 1660, 3400, 400);
  Option(optKPT.Add(0), 0, 0, 1500, "3 số hạng");
  Option(optKPT.Add(1), 1600, 0, 1500, "2 số hạng");
  PlainLabel(lblTien.Add(3), 200, 2180, 2300, "Giá trị thứ nhất:");
  Box(txtTimeAdd.Add(4, &PicTien), 3150, 2120, 1300, 6);
  PlainLabel(lblTien.Add(4), 4550, 2180, 800, "đồng");
  PlainLabel(lblTien.Add(5), 200, 2640, 2300, "Giá trị thứ hai:");
  Box(txtTimeAdd.Add(5, &PicTien), 3150, 2580, 1300, 5);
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

  cmbPTTien.Click = [this](int) { ChooseMoneyOperation(); };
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
  cmdTudongsinh.Click = [this](int) { FillMoney(); };
}

void frmInputTinhtoanDL::ChooseMoneyOperation() {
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

void frmInputTinhtoanDL::FillMoney() {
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

// --- the scales --------------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildScalesPanel() {
  Panel(Piccan);
  PlainLabel(lblDvCan, 200, 160, 2300, "Chọn đơn vị cân:");
  Option(Optdv.Add(0), 2500, 100, 1800, "đơn vị kg");
  Option(Optdv.Add(1), 4400, 100, 1800, "đơn vị gam");
  Group(Frame14, 200, 700, 6400, 1300, "Kiểu cân:");
  Frame14.SetBorderStyle(1);
  Option(OptThaoTacCan.Add(0), 200, 350, 5800, "Không yêu cầu thao tác khi cân");
  Option(OptThaoTacCan.Add(1), 200, 800, 5800, "Yêu cầu thao tác khi cân");
  MessageLabel(Label2, 200, 2300, 6400, 600);
  Optdv.On(&ui::OptionButton::Click, [this](int i) {
    if (Optdv[i].Value()) scaleUnit_ = static_cast<int16_t>(i);
  });
  OptThaoTacCan.On(&ui::OptionButton::Click, [this](int i) {
    if (OptThaoTacCan[i].Value()) scaleOperating_ = static_cast<int16_t>(i);
  });
}

// --- word problems -----------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildStoryPanels() {
  static constexpr std::array<std::string_view, 4> kOps = {"Cộng", "Trừ", "Nhân", "Chia"};
  static constexpr std::array<std::string_view, 3> kStyles = {"Đầy đủ", "Ngắn gọn", "Đáp số"};
  // Two steps.
  Panel(PicTQType2_Gen);
  PlainLabel(lblTQ2.Add(0), 200, 60, 2900, "Chọn phép toán thứ nhất:");
  Group(Frame7.Add(0), 3100, 0, 3700, 400);
  for (int i = 0; i < 4; ++i) Option(OptOp.Add(i, &Frame7[0]), i * 920, 0, 920, kOps[static_cast<size_t>(i)]);
  PlainLabel(lblTQ2.Add(1), 200, 460, 2600, "Chọn dạng toán:");
  Group(DebaiRandom, 200, 760, 5600, 1150);
  DebaiRandom.SetBorderStyle(1);
  PlainLabel(Lblde, 100, 60, 5400, 1050);
  Lblde.SetWordWrap(true);
  Button(CmdPrevious, 5900, 800, 800, "<--");
  Button(CmdNext, 5900, 1350, 800, "-->");
  PlainLabel(lblTQ2.Add(2), 200, 1990, 2000, "Phép toán thứ 2:");
  PlainLabel(LblPt2, 2200, 1990, 1500);
  PlainLabel(lblTQ2.Add(3), 200, 2380, 6400, "Nhập bộ dữ liệu: (số thứ 2 sẽ được tự động tính)");
  static constexpr std::array<std::string_view, 3> kNumbers = {"Số thứ nhất:", "Số hạng/thừa số:", "Số thứ hai:"};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblTQ2.Add(4 + i), 200 + i * 2250, 2740, 2150, kNumbers[static_cast<size_t>(i)]);
    Box(Txtsh.Add(i), 200 + i * 2250, 3060, 1000, 3);
    GuardedDigits(Txtsh[i]);
  }
  Txtsh[2].SetMaxLength(8);
  Txtsh[2].SetLocked(true);
  PlainLabel(lblTQ2.Add(7), 200, 3540, 1800, "Cách giải toán");
  Group(Frame7.Add(1), 2000, 3480, 4700, 400);
  for (int i = 0; i < 3; ++i)
    Option(OptSolution.Add(i, &Frame7[1]), i * 1450, 0, 1450, kStyles[static_cast<size_t>(i)]);
  MessageLabel(LblErrTQ2, 200, 3920, 3700, 540);
  Button(CmdAuto, 4000, 3960, 2700, "Tự động sinh dữ liệu");

  // One step.
  Panel(PicTQType1_Gen);
  PlainLabel(lblTQ1.Add(0), 200, 60, 2900, "Chọn phép toán thứ nhất:");
  Group(Frame7.Add(3, &PicTQType1_Gen), 3100, 0, 3700, 400);
  for (int i = 0; i < 4; ++i)
    Option(OptOp_tq1.Add(i, &Frame7[3]), i * 920, 0, 920, kOps[static_cast<size_t>(i)]);
  PlainLabel(lblTQ1.Add(1), 200, 460, 2600, "Chọn dạng toán:");
  Group(Frame12, 200, 760, 5600, 1350);
  Frame12.SetBorderStyle(1);
  PlainLabel(Lbldetq1, 100, 60, 5400, 1250);
  Lbldetq1.SetWordWrap(true);
  Button(CmdPrevioustq1, 5900, 800, 800, "<--");
  Button(CmdNextTq1, 5900, 1350, 800, "-->");
  PlainLabel(lblTQ1.Add(2), 200, 2250, 6400, "Nhập bộ dữ liệu:");
  PlainLabel(lblTQ1.Add(3), 200, 2640, 2000, "Số thứ nhất:(X)");
  Box(Txtshtq1.Add(0), 2200, 2580, 1000, 3);
  PlainLabel(lblTQ1.Add(4), 3500, 2640, 1900, "Số thứ 2:(Y)");
  Box(Txtshtq1.Add(1), 5400, 2580, 1000, 3);
  for (int i : {0, 1}) GuardedDigits(Txtshtq1[i]);
  PlainLabel(lblTQ1.Add(5), 200, 3140, 1800, "Cách giải toán");
  Group(Frame7.Add(2, &PicTQType1_Gen), 2000, 3080, 4700, 400);
  for (int i = 0; i < 3; ++i)
    Option(OptSolutiontq1.Add(i, &Frame7[2]), i * 1450, 0, 1450, kStyles[static_cast<size_t>(i)]);
  MessageLabel(LblErrTQ1, 200, 3600, 3700, 800);
  Button(Command9, 4000, 3640, 2700, "Tự động sinh dữ liệu");

  OptOp.On(&ui::OptionButton::Click, [this](int i) {
    if (OptOp[i].Value()) ChooseStoryOperation(static_cast<int16_t>(i + 1));
  });
  OptOp_tq1.On(&ui::OptionButton::Click, [this](int i) {
    if (OptOp_tq1[i].Value()) ChooseStoryOperation(static_cast<int16_t>(i));
  });
  OptSolution.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSolution[i].Value()) style_ = static_cast<int16_t>(i);
  });
  OptSolutiontq1.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSolutiontq1[i].Value()) style_ = static_cast<int16_t>(i);
  });
  for (ui::CommandButton* b : {&CmdPrevious, &CmdPrevioustq1}) b->Click = [this](int) { StepTemplate(-1); };
  for (ui::CommandButton* b : {&CmdNext, &CmdNextTq1}) b->Click = [this](int) { StepTemplate(1); };
  Txtsh.On(&ui::TextBox::Change, [this](int) { ComputeThird(); });
  Txtsh.On(&ui::TextBox::GotFocus, [this](int) { ComputeThird(); });
  for (ui::CommandButton* b : {&CmdAuto, &Command9}) b->Click = [this](int) { FillStory(); };
}

void frmInputTinhtoanDL::LoadStories(bool twoStep) {
  twoStep_ = twoStep;
  templateIndex_ = -1;
  templates_.clear();
  style_ = 0;
  ui::PictureBox& panel = twoStep ? PicTQType2_Gen : PicTQType1_Gen;
  panel.SetVisible(true);
  if (twoStep) {
    OptOp[0].SetValue(true);
    ChooseStoryOperation(1);
    OptSolution[0].SetValue(true);
  } else {
    OptOp_tq1[0].SetValue(true);
    ChooseStoryOperation(0);
    OptSolutiontq1[0].SetValue(true);
  }
  (twoStep ? LblErrTQ2 : LblErrTQ1).SetVisible(false);
  SearchTemplates();
}

void frmInputTinhtoanDL::ChooseStoryOperation(int16_t operation) {
  operation_ = operation;
  if (twoStep_) {
    for (int i = 0; i < 3; ++i) Txtsh[i].SetText("");
  } else {
    for (int i : {0, 1}) Txtshtq1[i].SetText("");
    lblTQ1[4].SetCaption(operation >= 2 ? "Nhân tử:(p)" : "Số thứ 2:(Y)");
    LblErrTQ1.SetVisible(false);
  }
  if (templateIndex_ != -1) SearchTemplates();
}

void frmInputTinhtoanDL::SearchTemplates() {
  DataSource source;
  const std::string path =
      files::AppPath() + std::string(twoStep_ ? templates::kTwoStep : templates::kOneStep);
  source.Init(path, twoStep_ ? 2 : 1);
  templates_ = source.Search1(operation_, -1);
  if (templates_.empty()) {
    // A damaged installation: the dialog says so and refuses OK; the program goes on.
    templateIndex_ = -1;
    ui::Label& message = twoStep_ ? LblErrTQ2 : LblErrTQ1;
    message.SetCaption(twoStep_ ? "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"
                                : "Lỗi file ContentQ.gif. Bạn hãy gỡ chương trình đi rồi cài lại.");
    message.SetVisible(true);
    (twoStep_ ? Lblde : Lbldetq1).SetCaption("");
    return;
  }
  templateIndex_ = static_cast<int>(RandomNumber(0, static_cast<double>(templates_.size()) - 1));
  ShowTemplate();
}

void frmInputTinhtoanDL::ShowTemplate() {
  if (templateIndex_ < 0 || templateIndex_ >= static_cast<int>(templates_.size())) return;
  const Datastructure1& t = *templates_[static_cast<size_t>(templateIndex_)];
  (twoStep_ ? Lblde : Lbldetq1).SetCaption(TemplateText(t));
  if (!twoStep_) return;
  secondOperation_ = t.vType2;
  if (t.vType2 == 1) LblPt2.SetCaption("Cộng");
  if (t.vType2 == 2) LblPt2.SetCaption("Trừ");
}

void frmInputTinhtoanDL::StepTemplate(int by) {
  const int next = templateIndex_ + by;
  if (templateIndex_ < 0 || next < 0 || next >= static_cast<int>(templates_.size())) return;
  templateIndex_ = next;
  ShowTemplate();
}

void frmInputTinhtoanDL::ComputeThird() {
  if (!twoStep_) return;
  const std::string third = TwoStepThirdNumber(operation_, Txtsh[0].Text(), Txtsh[1].Text());
  if (!third.empty() && Txtsh[2].Text() != third) Txtsh[2].SetText(third);
}

void frmInputTinhtoanDL::FillStory() {
  if (templateIndex_ < 0) return;
  const int16_t dataType = templates_[static_cast<size_t>(templateIndex_)]->datatype;
  if (twoStep_) {
    int32_t first = 0, result = 0;
    int16_t second = 0;
    RandomTQType1_General2_3(operation_, dataType, first, result, second);
    Txtsh[0].SetText(std::to_string(first));
    Txtsh[1].SetText(std::to_string(second));
    Txtsh[2].SetText(std::to_string(result));
  } else {
    int32_t x = 0, y = 0;
    int16_t factor = 0;
    RandomTQType1_General7(static_cast<int16_t>(operation_ + 1), dataType, x, y, factor);
    Txtshtq1[0].SetText(std::to_string(x));
    Txtshtq1[1].SetText(std::to_string(operation_ >= 2 ? factor : y));
    LblErrTQ1.SetVisible(false);
  }
}

// --- the unknown -------------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildFindXPanel() {
  Panel(PicFindX);
  PlainLabel(lblFindX.Add(0), 200, 100, 2300, "Chọn dạng toán:");
  CboDangToan.Move(2500, 40, 4200, kRowHeight);
  CboDangToan.SetFontSize(11);
  CboDangToan.SetStyle(2);
  for (size_t i = 0; i < kEquationKinds.size(); ++i) {
    CboDangToan.AddItem(kEquationKinds[i].entry);
    CboDangToan.SetItemData(CboDangToan.NewIndex(), static_cast<int>(i + 1));
  }
  PlainLabel(lblFindX.Add(1), 200, 560, 2300, "Chọn cách giải:");
  Group(Frame8, 2500, 500, 4200, 400);
  Option(OptCachGiai.Add(0), 0, 0, 1800, "Đầy đủ");
  Option(OptCachGiai.Add(1), 2000, 0, 1800, "Ngắn gọn");
  PlainLabel(lblFindX.Add(2), 200, 1020, 6400, "Vị trí của giá trị cần tính:");
  Group(Frame10, 200, 1340, 6500, 400);
  for (int i = 0; i < 3; ++i) Option(OptViTriBien.Add(i), i * 2150, 0, 2100, "");
  PlainLabel(LblViTriKhac, 0, 1380, 2000);
  LblViTriKhac.SetVisible(false);
  PlainLabel(lblFindX.Add(3), 200, 1860, 6400, "Thể hiện giá trị cần tính:");
  Group(Frame9, 200, 2180, 6500, 520);
  static constexpr std::array<std::string_view, 3> kLetters = {"x", "y", "z"};
  ui::Image* letters[3] = {&ImgX, &ImgY, &ImgZ};
  for (int i = 0; i < 3; ++i) {
    Option(OptKieuBien.Add(i), i * 2150, 80, 700, kLetters[static_cast<size_t>(i)]);
    letters[i]->Move(i * 2150 + 720, 0, 360, 480);
    letters[i]->SetStretch(true);
  }
  PlainLabel(lblFindX.Add(4), 200, 2820, 6400, "Nhập các giá trị:");
  static constexpr std::array<std::string_view, 3> kNames = {"a:", "b:", "c:"};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblFindX.Add(5 + i), 200 + i * 2200, 3240, 400, kNames[static_cast<size_t>(i)]);
    Box(txtConstA.Add(i), 600 + i * 2200, 3180, 1400, 7);
    GuardedDigits(txtConstA[i]);
  }
  MessageLabel(LblErrFindX, 200, 3640, 4300, 800);
  Button(Command6, 4700, 3700, 2000, "Tự động sinh DL");

  CboDangToan.Click = [this](int) { ChooseEquationKind(); };
  OptCachGiai.On(&ui::OptionButton::Click, [this](int i) {
    if (OptCachGiai[i].Value()) style_ = static_cast<int16_t>(i + 1);
  });
  OptViTriBien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptViTriBien[i].Value()) position_ = static_cast<int16_t>(i + 1);
  });
  OptKieuBien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuBien[i].Value()) letter_ = static_cast<int16_t>(i + 1);
  });
  Command6.Click = [this](int) { FillFindX(); };
}

void frmInputTinhtoanDL::ChooseEquationKind() {
  for (int i = 0; i < 3; ++i) OptViTriBien[i].SetVisible(false);
  LblViTriKhac.SetVisible(false);
  Frame10.SetVisible(true);
  lblFindX[7].SetVisible(false);
  txtConstA[2].SetVisible(false);
  for (int i = 0; i < 3; ++i) txtConstA[i].SetText("");
  kind_ = ListNumber(CboDangToan);
  auto offer = [this](std::initializer_list<std::string_view> equations) {
    int i = 0;
    for (std::string_view e : equations) {
      OptViTriBien[i].SetCaption(e);
      OptViTriBien[i].SetVisible(true);
      ++i;
    }
    OptViTriBien[0].SetValue(true);
    position_ = 1;
  };
  if (kind_ == 1) {
    if (RandomNumber(1, 2) == 2) {
      offer({"x + a + b = c", "a + x + b = c", "a + b + x = c"});
      lblFindX[7].SetVisible(true);
      txtConstA[2].SetVisible(true);
    } else {
      offer({"x + a = b", "a + x = b"});
    }
  } else if (kind_ == 4) {
    offer({"X x a = b", "a x X = b"});
  } else if (kind_ >= 1 && kind_ <= 6) {
    LblViTriKhac.SetCaption(kEquationKinds[static_cast<size_t>(kind_ - 1)].only);
    LblViTriKhac.SetLeft(Frame10.Left() + Frame10.Width() / 2);
    LblViTriKhac.SetVisible(true);
    Frame10.SetVisible(false);
  }
}

void frmInputTinhtoanDL::FillFindX() {
  const std::string subCode = FindXSubCode(kind_, Shown(txtConstA[2]));
  if (subCode.empty()) return;
  gDispatch.CurrentSubCode = subCode;
  AutoFillInput(subCode);
  txtConstA[0].SetText(std::to_string(gProblem.Operand1));
  txtConstA[1].SetText(std::to_string(gProblem.Operand2));
  if (Shown(txtConstA[2])) txtConstA[2].SetText(std::to_string(gProblem.Operand3));
  LblErrFindX.SetVisible(false);
}

// --- the expression ----------------------------------------------------------------------------

void frmInputTinhtoanDL::BuildExpressionPanel() {
  Panel(PicMathExpress);
  PlainLabel(lblBT.Add(0), 200, 60, 2000, "Kiểu biểu thức:");
  CboKieuBT.Move(2200, 0, 4500, kRowHeight);
  CboKieuBT.SetFontSize(11);
  CboKieuBT.SetStyle(2);
  for (size_t i = 0; i < kExpressionKinds.size(); ++i) {
    CboKieuBT.AddItem(kExpressionKinds[i]);
    CboKieuBT.SetItemData(CboKieuBT.NewIndex(), static_cast<int>(i));
  }
  PlainLabel(lblBT.Add(1), 200, 480, 2000, "Chọn dạng toán:");
  CboDangCuthe.Move(2200, 420, 2600, kRowHeight);
  CboDangCuthe.SetFontSize(11);
  CboDangCuthe.SetStyle(2);

  auto rangeGroup = [this](int top, int caption, ui::ComboBox& list, ui::ControlArray<ui::TextBox>& boxes,
                           std::string_view text, std::initializer_list<std::string_view> entries, int first) {
    PlainLabel(lblBT.Add(caption), 200, top + 60, 4000, text);
    list.Move(4300, top, 2000, kRowHeight);
    list.SetFontSize(11);
    list.SetStyle(2);
    int number = first;
    for (std::string_view e : entries) {
      list.AddItem(e);
      list.SetItemData(list.NewIndex(), number++);
    }
    PlainLabel(lblBT.Add(caption + 1), 400, top + 480, 2000, "Giá trị tối thiểu:");
    Box(boxes.Add(0), 2500, top + 420, 1100, 2);
    PlainLabel(lblBT.Add(caption + 2), 3900, top + 480, 1600, "Giá trị tối đa:");
    Box(boxes.Add(1), 5600, top + 420, 1100, 2);
    for (int i : {0, 1}) GuardedDigits(boxes[i]);
  };
  rangeGroup(880, 2, CboPvi1, TxtPvi1, "Phạm vi số trong phép cộng, trừ:",
             {"2 chữ số", "3 chữ số", "4 chữ số", "5 chữ số", "Không hạn chế"}, 2);
  rangeGroup(1720, 5, CboPvi2, TxtPvi2, "Phạm vi số trong phép nhân, chia:", {"1 chữ số", "2 chữ số", "3 chữ số"}, 1);
  // What the boxes hold before any range is chosen: the first entry of each list.
  TxtPvi1[0].SetText("10");
  TxtPvi1[1].SetText("99");
  TxtPvi2[0].SetText("1");
  TxtPvi2[1].SetText("9");

  PlainLabel(lblBT.Add(8), 200, 2620, 3000, "Nhập trực tiếp dữ liệu:");
  static constexpr std::array<std::string_view, 3> kNumbers = {"Số thứ nhất", "Số thứ hai", "Số thứ ba"};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblBT.Add(9 + i), 200 + i * 2250, 2940, 1500, kNumbers[static_cast<size_t>(i)]);
    Box(txtSoBT.Add(i), 200 + i * 2250, 3260, 1300, 6);
    GuardedDigits(txtSoBT[i]);
  }
  for (int i : {0, 1}) Box(txtDauBT.Add(i), 1650 + i * 2250, 3260, 450, 1);
  MessageLabel(LblErrMathExpres, 200, 3720, 2250, 750);
  Button(Command7, 2500, 3720, 2050, "Tự động sinh DL");
  Button(CmdMathExpresTestData, 4600, 3720, 2250, "Kiểm tra DL nhập");

  CboKieuBT.Click = [this](int) { ChooseExpressionKind(); };
  CboDangCuthe.Click = [this](int) { ChooseExpressionForm(); };
  CboPvi1.Click = [this](int) { ChooseAddRange(); };
  CboPvi2.Click = [this](int) { ChooseMulRange(); };
  Command7.Click = [this](int) { FillExpression(); };
  CmdMathExpresTestData.Click = [this](int) {
    std::string message;
    TestExpression(message);
  };
}

void frmInputTinhtoanDL::ChooseExpressionKind() {
  kind_ = ListNumber(CboKieuBT);
  CboDangCuthe.Clear();
  for (int form : FormsOf(kind_)) {
    CboDangCuthe.AddItem(kExpressionForms[static_cast<size_t>(form - 1)]);
    CboDangCuthe.SetItemData(CboDangCuthe.NewIndex(), form);
  }
  Select(CboDangCuthe, 0);
  LblErrMathExpres.SetVisible(false);
}

void frmInputTinhtoanDL::ChooseExpressionForm() {
  form_ = ListNumber(CboDangCuthe);
  const bool third = ExpressionHasThirdNumber(form_);
  lblBT[11].SetVisible(third);
  txtSoBT[2].SetVisible(third);
  txtDauBT[1].SetVisible(third);
  auto enable = [this](bool add, bool on) {
    for (int i = add ? 2 : 5; i < (add ? 5 : 8); ++i) lblBT[i].SetEnabled(on);
    (add ? CboPvi1 : CboPvi2).SetEnabled(on);
    for (int i : {0, 1}) (add ? TxtPvi1 : TxtPvi2)[i].SetEnabled(on);
  };
  enable(true, true);
  enable(false, true);
  addDigits_ = mulDigits_ = 0;
  if (form_ == 1 || form_ == 2 || form_ == 7) {
    enable(false, false);
    Select(CboPvi1, 0);
  } else if (form_ == 3 || form_ == 4 || form_ == 8) {
    enable(true, false);
    Select(CboPvi2, 0);
  } else {
    Select(CboPvi1, 0);
    Select(CboPvi2, 0);
  }
  LblErrMathExpres.SetVisible(false);
}

void frmInputTinhtoanDL::ChooseAddRange() {
  addDigits_ = ListNumber(CboPvi1);
  const int m = std::max(addDigits_, mulDigits_);
  for (int i : {0, 1}) TxtPvi1[i].SetMaxLength(m > 5 ? 6 : m);
  TxtPvi1[0].SetText(m > 5 ? "10" : std::to_string(Pow10(m - 1)));
  TxtPvi1[1].SetText(m > 5 ? "999999" : std::to_string(Pow10(m) - 1));
  EmptyExpression();
}

void frmInputTinhtoanDL::ChooseMulRange() {
  mulDigits_ = ListNumber(CboPvi2);
  const int m = std::max(addDigits_, mulDigits_);
  for (int i : {0, 1}) TxtPvi2[i].SetMaxLength(m > 2 ? 3 : m);
  TxtPvi2[0].SetText(m > 2 ? "10" : std::to_string(Pow10(m - 1)));
  TxtPvi2[1].SetText(m > 2 ? "999" : std::to_string(Pow10(m) - 1));
  EmptyExpression();
}

void frmInputTinhtoanDL::EmptyExpression() {
  LblErrMathExpres.SetVisible(false);
  for (int i : {0, 1}) txtDauBT[i].SetText("");
  for (int i = 0; i < 3; ++i) txtSoBT[i].SetText("");
}

void frmInputTinhtoanDL::FillExpression() {
  ProblemRecord& p = gProblem;
  auto value = [](const ui::TextBox& b) {
    return IsDigitsOnly(b.Text()) && b.Text().size() <= 9 ? static_cast<int32_t>(std::stol(b.Text())) : 0;
  };
  p.Amount1Major = value(TxtPvi1[0]);
  p.Amount2Major = value(TxtPvi1[1]);
  p.Amount1Minor = value(TxtPvi2[0]);
  p.Amount2Minor = value(TxtPvi2[1]);
  if (p.Amount1Major == 0 || p.Amount2Major == 0 || p.Amount1Minor == 0 || p.Amount2Minor == 0) {
    LblErrMathExpres.SetCaption("Bạn chưa nhập đúng phạm vi dữ liệu!");
    LblErrMathExpres.SetVisible(true);
    return;
  }
  auto pick = [](int16_t a, int16_t b) { return static_cast<int16_t>(RandomNumber(1, 2) == 1 ? a : b); };
  const int32_t min = p.Amount1Major, max = p.Amount2Major, lo = p.Amount1Minor, hi = p.Amount2Minor;
  int32_t x = 0, y = 0, z = 0;
  int16_t& op1 = p.Operator1;
  int16_t& op2 = p.Operator2;
  switch (form_) {
    case 1: op1 = pick(0, 1); RandomTwoTerms(min, max, op1, x, y); break;
    case 2: op1 = pick(0, 1); op2 = pick(0, 1); RandomThreeTerms(min, max, op1, op2, x, y, z); break;
    case 3: op1 = pick(2, 3); RandomMulDivTerms(min, max, lo, hi, op1, x, y); break;
    case 4: op1 = pick(2, 3); op2 = pick(2, 3); RandomThreeTermsMulDiv(min, max, lo, hi, op1, op2, x, y, z); break;
    case 5: op1 = pick(0, 1); op2 = pick(2, 3); RandomMathExpres1(min, max, lo, hi, op1, op2, x, y, z); break;
    case 6: op1 = pick(2, 3); op2 = pick(0, 1); RandomMathExpres2(min, max, lo, hi, op1, op2, x, y, z); break;
    case 7: op1 = pick(0, 1); op2 = pick(0, 1); RandomBracketTerms(min, max, op1, op2, x, y, z); break;
    case 8: op1 = pick(2, 3); op2 = pick(2, 3); RandomMathExpres3(min, max, lo, hi, op1, op2, x, y, z); break;
    case 9: op1 = pick(2, 3); op2 = pick(0, 1); RandomBracketTermsMulDiv(min, max, lo, hi, op1, op2, x, y, z); break;
    case 10: op1 = pick(0, 1); op2 = pick(2, 3); RandomMathExpres4(min, max, lo, hi, op1, op2, x, y, z); break;
    default: return;
  }
  txtSoBT[0].SetText(std::to_string(x));
  txtSoBT[1].SetText(std::to_string(y));
  txtSoBT[2].SetText(std::to_string(ExpressionHasThirdNumber(form_) ? z : 0));
  txtDauBT[0].SetText(SignText(op1));
  txtDauBT[1].SetText(SignText(op2));
  LblErrMathExpres.SetVisible(false);
}

bool frmInputTinhtoanDL::TestExpression(std::string& message) {
  const ExpressionEntry e{kind_,          form_,          addDigits_,     mulDigits_,     TxtPvi1[0].Text(),
                          TxtPvi1[1].Text(), TxtPvi2[0].Text(), TxtPvi2[1].Text(), txtSoBT[0].Text(), txtSoBT[1].Text(),
                          txtSoBT[2].Text(), txtDauBT[0].Text(), txtDauBT[1].Text()};
  const bool valid = CheckExpressionData(e, message);
  LblErrMathExpres.SetCaption(valid ? "Dữ liệu hợp lệ!" : message);
  LblErrMathExpres.SetVisible(true);
  return valid;
}

// --- the two choice panels ---------------------------------------------------------------------

void frmInputTinhtoanDL::BuildChoicePanels() {
  Panel(PicPhanLoai);
  PlainLabel(lblPhanLoai, 200, 260, 2300, "Chọn hình phân loại:");
  CboPhanLoai.Move(2500, 200, 3800, kRowHeight);
  CboPhanLoai.SetFontSize(11);
  CboPhanLoai.SetStyle(2);
  for (size_t i = 0; i < kShapePairs.size(); ++i) {
    CboPhanLoai.AddItem(kShapePairs[i].entry);
    CboPhanLoai.SetItemData(CboPhanLoai.NewIndex(), static_cast<int>(i));
  }
  MessageLabel(lblErrPhanLoaiHinh, 200, 900, 6400, 600);
  CboPhanLoai.Click = [this](int) {
    if (CboPhanLoai.ListIndex() < 0) return;
    const ShapePair& pair = kShapePairs[static_cast<size_t>(CboPhanLoai.ListIndex())];
    gProblem.LengthList[0] = pair.first;
    gProblem.LengthList[1] = pair.second;
  };

  Panel(PicXepHinh);
  PlainLabel(lblXepHinh, 200, 260, 1500, "Chọn hình:");
  CboXepHinh.Move(1700, 200, 2000, kRowHeight);
  CboXepHinh.SetFontSize(11);
  CboXepHinh.SetStyle(2);
  for (int i = 1; i <= 15; ++i) CboXepHinh.AddItem("Hình số " + std::to_string(i));
  ImgXepHinh.Move(kPreviewLeft, kPreviewTop, kPreviewSide, kPreviewSide);
  ImgXepHinh.SetStretch(true);
  MessageLabel(lblErrXepHinh, 200, 3000, 6400, 600);
  CboXepHinh.Click = [this](int) {
    int16_t figure = static_cast<int16_t>(CboXepHinh.ListIndex() + 1);
    // Figures 5 and 12 are not offered to the teacher: they stand for figure 1.
    if (figure == 0 || figure == 5 || figure == 12) figure = 1;
    gProblem.ProblemOption = figure;
    const ui::PicturePtr picture = ScreenPicture("frmXepHinh", "ImgMauDe", figure);
    ImgXepHinh.SetPicture(picture);
    // The figure as large as the square allows, centred in it, in its own proportions: the
    // pupil's screen shows it unstretched.
    int width = kPreviewSide, height = kPreviewSide;
    if (picture && picture->WidthTwips() > 0 && picture->HeightTwips() > 0) {
      const double w = static_cast<double>(picture->WidthTwips()), h = static_cast<double>(picture->HeightTwips());
      if (w >= h) height = static_cast<int>(std::lround(kPreviewSide * h / w));
      else width = static_cast<int>(std::lround(kPreviewSide * w / h));
    }
    ImgXepHinh.Move(kPreviewLeft + (kPreviewSide - width) / 2, kPreviewTop + (kPreviewSide - height) / 2, width,
                    height);
  };
}

// --- load, OK ----------------------------------------------------------------------------------

void frmInputTinhtoanDL::LoadPanel() {
  mode_ = gTeacherData.InputDataMode;
  switch (mode_) {
    case 4:
      PicTien.SetVisible(true);
      operation_ = 0;
      range_ = 1;
      terms_ = 0;
      optTien[0].SetValue(true);
      optKPT[0].SetValue(true);
      Select(cmbPTTien, 0);
      picAdd.SetVisible(true);
      picMult.SetVisible(false);
      break;
    case 5:
      Piccan.SetVisible(true);
      Optdv[0].SetValue(true);
      OptThaoTacCan[0].SetValue(true);
      scaleUnit_ = scaleOperating_ = 0;
      break;
    case 6:
    case 8:
      LoadStories(mode_ == 6);
      break;
    case 7:
      PicFindX.SetVisible(true);
      LblErrFindX.SetVisible(false);
      ImgX.SetPicture(ScreenPicture("frmFindX", "ImgX"));
      ImgY.SetPicture(ScreenPicture("frmFindX", "ImgY"));
      ImgZ.SetPicture(ScreenPicture("frmFindX", "ImgZ"));
      Select(CboDangToan, 0);
      OptCachGiai[0].SetValue(true);
      OptKieuBien[0].SetValue(true);
      style_ = 1;
      letter_ = 1;
      break;
    case 9:
      PicMathExpress.SetVisible(true);
      LblErrMathExpres.SetVisible(false);
      Select(CboKieuBT, 0);
      break;
    case 10:
      PicPhanLoai.SetVisible(true);
      Select(CboPhanLoai, 0);
      lblErrPhanLoaiHinh.SetVisible(false);
      break;
    case 11:
      PicXepHinh.SetVisible(true);
      Select(CboXepHinh, 0);
      lblErrXepHinh.SetVisible(false);
      break;
    default:
      LoadMeasure();
      break;
  }
  Activate = [this] {
    ui::TextBox* first = nullptr;
    switch (mode_) {
      case 4: first = &txtTimeAdd[4]; break;
      case 6: first = &Txtsh[0]; break;
      case 7: first = &txtConstA[0]; break;
      case 8: first = &Txtshtq1[0]; break;
      case 9: first = &txtSoBT[0]; break;
      case 5:
      case 10:
      case 11: break;
      default: first = &txtTimeAdd[0]; break;
    }
    if (first) first->SetFocus();
  };
}

bool frmInputTinhtoanDL::QuantityShown(int box) const { return Shown(txtTimeAdd[box]); }

bool frmInputTinhtoanDL::CheckPanel(ProblemRecord& record, std::string& message) {
  switch (mode_) {
    case 4:
      return CheckMoneyData({range_, operation_, terms_, txtTimeAdd[4].Text(), txtTimeAdd[5].Text(),
                             txtTimeAdd[6].Text(), txtNhan.Text()},
                            record, message);
    case 5:
      record.ProblemType = scaleUnit_;
      record.ProblemOption = scaleOperating_;
      return true;
    case 6:
    case 8: {
      if (templateIndex_ < 0) {
        message = (twoStep_ ? LblErrTQ2 : LblErrTQ1).Caption();
        return false;
      }
      const ui::ControlArray<ui::TextBox>& boxes = twoStep_ ? Txtsh : Txtshtq1;
      if (!CheckStoryData({twoStep_, operation_, boxes[0].Text(), boxes[1].Text()}, message)) return false;
      const int64_t first = NaturalValue(boxes[0].Text()), second = NaturalValue(boxes[1].Text());
      record.Operation = operation_;
      record.QuestionKind = style_;
      record.ProblemType = static_cast<int16_t>(templateIndex_);
      record.ResultMajor = static_cast<int32_t>(first);
      if (twoStep_) {
        record.Operator1 = secondOperation_;
        record.ProblemOption = static_cast<int16_t>(second);
        const std::string third = TwoStepThirdNumber(operation_, boxes[0].Text(), boxes[1].Text());
        record.ResultMinor = static_cast<int32_t>(NaturalValue(third));
      } else if (operation_ >= 2) {
        record.ProblemOption = static_cast<int16_t>(second);
      } else {
        record.ResultMinor = static_cast<int32_t>(second);
      }
      return true;
    }
    case 7:
      return CheckFindXData({kind_, position_, letter_, style_, Shown(txtConstA[2]), txtConstA[0].Text(),
                             txtConstA[1].Text(), txtConstA[2].Text()},
                            record, message);
    case 9: {
      if (!TestExpression(message)) return false;
      WriteExpressionData({kind_, form_, addDigits_, mulDigits_, TxtPvi1[0].Text(), TxtPvi1[1].Text(),
                           TxtPvi2[0].Text(), TxtPvi2[1].Text(), txtSoBT[0].Text(), txtSoBT[1].Text(),
                           txtSoBT[2].Text(), txtDauBT[0].Text(), txtDauBT[1].Text()},
                          record);
      return true;
    }
    case 10:
    case 11:
      return true;
    default: {
      MeasureEntry e{kind_, level_, operation_, compound_, carry_, GradeMaxNumber(), larger_, smaller_,
                     txtTimeAdd[0].Text(), txtTimeAdd[1].Text(), txtTimeAdd[2].Text(), txtTimeAdd[3].Text(),
                     txtNhantu.Text()};
      if (alt_ == 1) e.larger = e.smaller = kind_ == 2 ? "ha" : "lit";
      record.AltUnitNames = alt_;
      return CheckMeasureData(e, record, message);
    }
  }
}

void frmInputTinhtoanDL::ShowRefusal(const std::string& message) {
  ui::Label* label = nullptr;
  std::string text = message;
  switch (mode_) {
    case 4: label = &Label1; break;
    case 6: label = &LblErrTQ2; break;
    case 7: label = &LblErrFindX; break;
    case 8: label = &LblErrTQ1; break;
    case 9: label = &LblErrMathExpres; break;
    case 5:
    case 10:
    case 11: return;
    default:
      label = &lblChuyAdd;
      text = "Lỗi: " + message;
      break;
  }
  label->SetCaption(text);
  label->SetVisible(true);
}

}  // namespace ard::teacher
