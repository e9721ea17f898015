/*
 * Holds five panels for choosing a number or shape problem, and the checks that turn their entries
 * into fields of a ProblemRecord. Handlers keep each panel's choices in members, and Check passes
 * these and the box texts to a plain function, or writes the record itself where nothing can be
 * refused. The functions work on texts, so values are compared before they are converted to narrow
 * integers. In the divisibility panel the refusal label is also state: while it shows, Check
 * refuses again.
 */
#include "teacher/NumberShapePanels.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/ui/Form.h"
#include "problems/arithmetic/OperationDrills.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "teacher/DialogControls.h"
#include "teacher/ForInputData.h"
#include "teacher/NumberText.h"
#include "teacher/TimerPanelParts.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Must equal the highest item data in the list of ShapePanel, since the random choice draws from 1
// to this number.
constexpr int kShapeKinds = 12;
// The colours are in blue, green, red order, which is why 0xFF0000 is blue.
constexpr uint32_t kBarInk = 0xFF0000;   // blue
constexpr uint32_t kBarOff = 0x808080;   // grey

// Draws the level bar of a fraction: both ends share the same y.
void Bar(ui::Line& line, int x1, int x2, int y) {
  line.SetPoints(x1, y, x2, y);
  line.SetBorderWidth(2);
}

}  // namespace

// --- checks ------------------------------------------------------------------------------------

bool CheckDivisibilityData(const DivisibilityEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  bool ok = true;
  // Checking continues after a failure, and each later one replaces the message, so the user sees
  // the last fault found.
  const auto fail = [&](std::string text) {
    ok = false;
    message = std::move(text);
  };
  // The text is compared with 5 before it is converted, so a long entry cannot overflow. Anything
  // unusable becomes 0 and is refused by the next test together with a typed 0.
  const int d = IsDigitsOnly(e.digits) && !NaturalAbove(e.digits, 5) ? static_cast<int>(NaturalValue(e.digits)) : 0;
  if (d < 1) {
    fail("Số chữ số phải là số tự nhiên >=1 và <= 5");
  } else {
    // The bounds are the smallest and largest numbers with d digits: 10 and 99 for 2, 1 and 9 for
    // 1.
    const int64_t low = Pow10(d - 1), high = Pow10(d) - 1;
    if (!IsDigitsOnly(e.smallest) || NaturalBelow(e.smallest, low))
      fail("Giá trị nhỏ nhất phải là số tự nhiên >= " + std::to_string(low));
    if (!IsDigitsOnly(e.largest) || NaturalAbove(e.largest, high))
      fail("Giá trị lớn nhất phải là số tự nhiên <= " + std::to_string(high));
  }
  // Runs even when the digit count was refused, as the order of the two texts can be judged
  // without it.
  if (AllDigits(e.smallest) && AllDigits(e.largest) && CompareNatural(e.largest, e.smallest) < 0)
    fail("Giá trị lớn nhất phải > Giá trị nhỏ nhất");
  if (!ok) return false;
  r.ProblemVariant = e.variant;
  r.ProblemType = e.topic;
  r.QuestionKind = e.level;
  // The largest value is at most 99999 and the smallest does not exceed it, so both fit in 32
  // bits.
  r.Amount1Major = static_cast<int32_t>(NaturalValue(e.smallest));
  r.Amount2Major = static_cast<int32_t>(NaturalValue(e.largest));
  return true;
}

std::string DigitCountNotice(const std::string& digits, int16_t level) {
  // An empty result means there is nothing to report. An empty box counts as such, so leaving it
  // blank gives no notice at this point.
  if (!digits.empty() && !IsDigitsOnly(digits)) return "Số chữ số phải là số tự nhiên <5. ";
  if ((level == 1 || level == 2) && digits == "1")
    return std::string("Với Mức độ ") + (level == 1 ? "Nâng Cao" : "Hỗn hợp") + " số chữ số phải >= 2. ";
  return {};
}

bool CheckMixedPairData(const std::array<std::string, 6>& boxes, ProblemRecord& r, std::string& message) {
  // Each number takes three texts in the order whole part, numerator, denominator. Empty boxes are
  // refused first, so TestMixedNumbers gets six filled texts; it also receives the record and the
  // message.
  message.clear();
  if (std::any_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); })) {
    message = "Bạn chưa nhập đủ dữ liệu!";
    return false;
  }
  return TestMixedNumbers(boxes, r, message);
}

bool CheckFractionConversionData(const FractionConversionEntry& e, ProblemRecord& r, std::string& message) {
  // There are two ways through: with `direct` the typed fraction is tested, otherwise one is drawn
  // within the range. The range is needed in both.
  message.clear();
  if (e.range.empty()) {
    message = "Bạn chưa nhập phạm vi số!";
    return false;
  }
  // Both tests run, so for a text that is neither a number nor short enough the message about the
  // length wins.
  bool ok = true;
  if (!IsDigitsOnly(e.range)) {
    ok = false;
    message = e.range + " không phải là một số tự nhiên";
  }
  if (e.range.size() > 5) {
    ok = false;
    message = "Phạm vi số không được vượt quá 5 chữ số";
  }
  if (!ok) return false;
  // The drawn fraction needs two different terms above 1 within the range.
  if (!e.direct && NaturalBelow(e.range, 3)) {
    message = "Phạm vi số phải là số tự nhiên >= 3";
    return false;
  }
  if (e.direct) {
    // Only direction 2 starts from a mixed number, so only there must the whole part be filled in.
    // For direction 1 it is handed on as an empty text.
    const bool wholeShown = e.direction == 2;
    if (e.numerator.empty() || e.denominator.empty() || (wholeShown && e.whole.empty())) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
    const std::array<std::string, 4> boxes = {e.range, wholeShown ? e.whole : std::string(), e.numerator,
                                              e.denominator};
    if (!TestFractionConversion(boxes, r, message)) return false;
  }
  const int64_t range = NaturalValue(e.range);
  // Five digits can exceed a 16-bit field, so the range is capped: 50000 is stored as 32767. The
  // draw below uses the capped value.
  r.ProblemMax = static_cast<int16_t>(std::min<int64_t>(range, INT16_MAX));
  r.ProblemVariant = e.direction;
  if (!e.direct) RandomImproperFraction(r.ProblemMax, r.Numerator, r.Denominator);
  return true;
}

// --- litres ------------------------------------------------------------------------------------

namespace {

// The litre kind panel: where its two labels and two lists stand.
constexpr LayoutRow kLitreKindPanelLayout[] = {
    {"lblName", 18, 400, 660, 2000, kLabelHeight, PlainText},
    {"CboLitType", -1, 2500, 600, 3000, kRowHeight, DropList},
    {"lblSoPTinh", -1, 400, 1360, 2000, kLabelHeight, PlainText},
    {"CboSoPTinh", -1, 2500, 1300, 1000, kRowHeight},
};

}  // namespace

// The second list has no style in the layout table, so its font and style are set by hand. It gets
// its entries in ChooseType.
LitreKindPanel::LitreKindPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicLit"),
      lblName(&Pic, "lblName"),
      CboLitType(&Pic, "CboLitType"),
      lblSoPTinh(&Pic, "lblSoPTinh"),
      CboSoPTinh(&Pic, "CboSoPTinh") {
  lblName.Add(18).SetCaption(" Chọn dạng bài:");
  ApplyLayout(dialog, kLitreKindPanelLayout);
  AddNumbered(CboLitType, {"Khái niệm lít", "So sánh lít", "Phép cộng lít", "Phép trừ lít"});
  CboSoPTinh.SetFontSize(11);
  CboSoPTinh.SetStyle(2);
  CboLitType.Click = [this](int) { ChooseType(); };
}

// The first type takes no number of terms, so the list and its label start hidden.
void LitreKindPanel::Load() {
  lblSoPTinh.SetVisible(false);
  CboSoPTinh.SetVisible(false);
  CboLitType.SetListIndex(0);
  ChooseType();
}

// Type 3 adds and type 4 takes away; these two alone need a number of terms, and the others return
// before the list is touched.
void LitreKindPanel::ChooseType() {
  if (CboLitType.ListIndex() < 0) return;
  type_ = static_cast<int16_t>(CboLitType.ItemData(CboLitType.ListIndex()));
  if (type_ != 3 && type_ != 4) return;
  lblSoPTinh.SetCaption(type_ == 3 ? "Số số hạng:" : "Số số trừ:");
  // The list is rebuilt on each choice of these types, so an earlier selection is lost: adding
  // starts again at 2, taking away at 1.
  CboSoPTinh.Clear();
  // Two or three terms to add; one to three amounts to take away.
  for (int n = type_ == 3 ? 2 : 1; n <= 3; ++n) CboSoPTinh.AddItem(std::to_string(n));
  CboSoPTinh.SetListIndex(0);
  lblSoPTinh.SetVisible(true);
  CboSoPTinh.SetVisible(true);
}

bool LitreKindPanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = type_;
  // For the first two types ProblemSize is left as it was.
  if (type_ == 3 || type_ == 4) record.ProblemSize = static_cast<int16_t>(LeadingWhole(CboSoPTinh.Text()));
  return true;
}

// --- divisibility ------------------------------------------------------------------------------

namespace {

// The divisibility panel: where its three frames, seven options, list, five labels, three boxes and refusal
// label stand.
constexpr LayoutRow kDivisibilityPanelLayout[] = {
    {"fraKieuChiaHet", -1, 300, 430, 6500, kRowHeight},
    {"OptKieuChiaHet", 0, 0, 0, 1500, kRowHeight, DialogFont},
    {"OptKieuChiaHet", 1, 1600, 0, 4800, kRowHeight, DialogFont},
    {"fraChuDeChHet", -1, 300, 1230, 3300, kRowHeight},
    {"OptChuDeChHet", 0, 0, 0, 1500, kRowHeight, DialogFont},
    {"OptChuDeChHet", 1, 1600, 0, 1700, kRowHeight, DialogFont},
    {"CboChuDeChHet", -1, 3650, 1230, 3100, kRowHeight, DropList},
    {"fraMucDoChHet", -1, 1300, 1720, 5500, kRowHeight},
    {"OptMucDoChHet", 0, 0, 0, 1400, kRowHeight, DialogFont},
    {"OptMucDoChHet", 1, 1600, 0, 1500, kRowHeight, DialogFont},
    {"OptMucDoChHet", 2, 3300, 0, 1500, kRowHeight, DialogFont},
    {"Label4", 6, 450, 2640, 1100, kLabelHeight, PlainText},
    {"TxtSoChuSo", -1, 1600, 2580, 500, kBoxHeight, NumberBox},
    {"Label4", 7, 2200, 2640, 1000, kLabelHeight, PlainText},
    {"Label4", 3, 150, 3100, 6500, kLabelHeight, PlainText},
    {"Label4", 4, 450, 3490, 1900, kLabelHeight, PlainText},
    {"TxtPvSoChHet", 0, 2350, 3430, 1100, kBoxHeight, NumberBox},
    {"Label4", 5, 3700, 3490, 1900, kLabelHeight, PlainText},
    {"TxtPvSoChHet", 1, 5600, 3430, 1100, kBoxHeight, NumberBox},
    {"LblLoiChiaHet", -1, 150, 3900, 6600, 520, RefusalText},
};

}  // namespace

// Each set of options has its own borderless frame, because options in one container exclude each
// other; without the frames, choosing a level would undo the choice of topic. Handlers come after
// the layout, when every box and option exists.
DivisibilityPanel::DivisibilityPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicDauHieuChiaHet"),
      Label4(&Pic, "Label4"),
      lblName(&Pic, "lblName"),
      fraKieuChiaHet(&Pic, "fraKieuChiaHet"),
      fraChuDeChHet(&Pic, "fraChuDeChHet"),
      fraMucDoChHet(&Pic, "fraMucDoChHet"),
      OptKieuChiaHet(&fraKieuChiaHet, "OptKieuChiaHet"),
      OptChuDeChHet(&fraChuDeChHet, "OptChuDeChHet"),
      OptMucDoChHet(&fraMucDoChHet, "OptMucDoChHet"),
      CboChuDeChHet(&Pic, "CboChuDeChHet"),
      TxtSoChuSo(&Pic, "TxtSoChuSo"),
      TxtPvSoChHet(&Pic, "TxtPvSoChHet"),
      LblLoiChiaHet(&Pic, "LblLoiChiaHet") {
  for (ui::Frame* f : {&fraKieuChiaHet, &fraChuDeChHet, &fraMucDoChHet}) f->SetBorderStyle(0);
  Heading(lblName.Add(16), 150, 100, 6500, "Kiểu bài toán được sinh tự động:");
  OptKieuChiaHet.Add(0).SetCaption("Hỗn hợp");
  OptKieuChiaHet.Add(1).SetCaption("Theo một chủ để kiến thức cụ thể");

  Heading(Label4.Add(0), 150, 900, 6500, "Chủ đề kiến thức:");
  OptChuDeChHet.Add(0).SetCaption("Hỗn hợp");
  OptChuDeChHet.Add(1).SetCaption("Dạng toán");
  // The entries run 2, 5, 9, 3, so a topic's number is its place in the list and not the divisor.
  AddNumbered(CboChuDeChHet, {"Dấu hiệu chia hết cho 2", "Dấu hiệu chia hết cho 5", "Dấu hiệu chia hết cho 9",
                              "Dấu hiệu chia hết cho 3"});

  Heading(Label4.Add(1), 150, 1750, 1100, "Mức độ:");
  OptMucDoChHet.Add(0).SetCaption("Cơ bản");
  OptMucDoChHet.Add(1).SetCaption("Nâng cao");
  OptMucDoChHet.Add(2).SetCaption("Hỗn hợp");

  Heading(Label4.Add(2), 150, 2250, 6500, "Phạm vi số được sinh dữ liệu:");
  Label4.Add(6).SetCaption("các số có");
  TxtSoChuSo.SetMaxLength(1);
  Label4.Add(7).SetCaption("chữ số");
  Label4.Add(3).SetCaption("Chọn phạm vi cụ thể là:");
  Label4.Add(4).SetCaption("giá trị nhỏ nhất:");
  TxtPvSoChHet.Add(0).SetMaxLength(5);
  Label4.Add(5).SetCaption("giá trị lớn nhất:");
  TxtPvSoChHet.Add(1).SetMaxLength(5);
  ApplyLayout(dialog, kDivisibilityPanelLayout);

  PlainDigitKeys(TxtSoChuSo);
  for (int i : {0, 1}) PlainDigitKeys(TxtPvSoChHet[i]);
  OptKieuChiaHet.On(&ui::OptionButton::Click, [this](int i) {
    if (OptKieuChiaHet[i].Value()) ChooseVariant(static_cast<int16_t>(i));
  });
  OptChuDeChHet.On(&ui::OptionButton::Click, [this](int i) {
    if (OptChuDeChHet[i].Value()) ChooseTopicWay(i);
  });
  CboChuDeChHet.Click = [this](int) {
    // The list counts only while it is enabled. Otherwise topic_ must stay 0, which stands for
    // mixed topics.
    if (CboChuDeChHet.Enabled() && CboChuDeChHet.ListIndex() >= 0)
      topic_ = static_cast<int16_t>(CboChuDeChHet.ItemData(CboChuDeChHet.ListIndex()));
  };
  OptMucDoChHet.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptMucDoChHet[i].Value()) return;
    level_ = static_cast<int16_t>(i);
    // The notice may concern the level just left, and while it shows Check refuses, so a new
    // choice takes it away.
    LblLoiChiaHet.SetVisible(false);
  });
  TxtSoChuSo.Change = [this](int) { DigitsChanged(); };
  TxtSoChuSo.LostFocus = [this](int) { LeaveDigits(); };
  // Editing a range box withdraws the notice; otherwise a corrected value would still be refused.
  TxtPvSoChHet.On(&ui::TextBox::Change, [this](int) { LblLoiChiaHet.SetVisible(false); });
}

// The range texts agree with the digit count: 2 digits run from 10 to 99. topic_ is reset after
// the list index is set, since choosing an entry may store its number.
void DivisibilityPanel::Load() {
  LblLoiChiaHet.SetVisible(false);
  TxtPvSoChHet[0].SetText("10");
  TxtPvSoChHet[1].SetText("99");
  TxtSoChuSo.SetText("2");
  OptKieuChiaHet[0].SetValue(true);
  ChooseVariant(0);
  OptMucDoChHet[2].SetValue(true);
  level_ = 2;
  CboChuDeChHet.SetListIndex(0);
  CboChuDeChHet.SetEnabled(false);
  topic_ = 0;
  LblLoiChiaHet.SetVisible(false);
}

// Variant 0 mixes everything, so the single topic is locked and the mixed topic selected. Variant
// 1 only unlocks it and leaves the current choice alone.
void DivisibilityPanel::ChooseVariant(int16_t variant) {
  variant_ = variant;
  OptChuDeChHet[1].SetEnabled(variant == 1);
  if (variant == 0) {
    OptChuDeChHet[0].SetValue(true);
    ChooseTopicWay(0);
  }
}

// Returning to the single topic picks up the entry still selected in the list.
void DivisibilityPanel::ChooseTopicWay(int way) {
  CboChuDeChHet.SetEnabled(way == 1);
  topic_ = way == 1 && CboChuDeChHet.ListIndex() >= 0
               ? static_cast<int16_t>(CboChuDeChHet.ItemData(CboChuDeChHet.ListIndex()))
               : 0;
}

// Typing a count rewrites both range boxes: 3 gives 100 and 999, replacing whatever was typed
// there. An empty box or 0 leaves the range alone, and so does a count of 6 or more, which also
// brings up the notice.
void DivisibilityPanel::DigitsChanged() {
  const int64_t n = LeadingWhole(TxtSoChuSo.Text());
  if (n >= 6) {
    Notice("Số chữ số phải là số tự nhiên <=5. ");
    return;
  }
  if (n >= 1) {
    const int d = static_cast<int>(n);
    TxtPvSoChHet[0].SetText(std::to_string(Pow10(d - 1)));
    TxtPvSoChHet[1].SetText(std::to_string(Pow10(d) - 1));
  }
  LblLoiChiaHet.SetVisible(false);
}

// The test against the level waits until the box is left, so that typing is not interrupted.
void DivisibilityPanel::LeaveDigits() { Notice(DigitCountNotice(TxtSoChuSo.Text(), level_)); }

// An empty text hides the label. Its visibility is what Check tests, so notices should go through
// here.
void DivisibilityPanel::Notice(const std::string& text) {
  LblLoiChiaHet.SetCaption(text);
  LblLoiChiaHet.SetVisible(!text.empty());
}

bool DivisibilityPanel::Check(ProblemRecord& record, std::string& message) {
  // A notice still showing holds the dialog open as it is.
  if (LblLoiChiaHet.Visible()) {
    message = LblLoiChiaHet.Caption();
    return false;
  }
  return CheckDivisibilityData({variant_, topic_, level_, TxtSoChuSo.Text(), TxtPvSoChHet[0].Text(),
                                TxtPvSoChHet[1].Text()},
                               record, message);
}

// Because this makes the label visible, the next Check repeats the same refusal until a handler
// hides it, for instance after an edit in a range box.
void DivisibilityPanel::ShowRefusal(const std::string& message) { Notice(message); }

// --- mixed numbers -----------------------------------------------------------------------------

namespace {

// The mixed pair panel: where its label, box and refusal label stand.
constexpr LayoutRow kMixedPairPanelLayout[] = {
    {"lblSsHso", -1, 600, 3420, 1800, kLabelHeight, PlainText},
    {"TxtPviHso", -1, 2500, 3360, 900, kBoxHeight, NumberBox},
    {"lblLoiSsHso", -1, 300, 3850, 6400, 560, RefusalText},
};

}  // namespace

// The layout can run first, as its table names only single controls; the array elements are placed
// by the loop.
MixedPairPanel::MixedPairPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picSsHonSo"),
      Label5(&Pic, "Label5"),
      TxtHso1(&Pic, "TxtHso1"),
      TxtHso2(&Pic, "TxtHso2"),
      Line1(&Pic, "Line1"),
      lblSsHso(&Pic, "lblSsHso"),
      TxtPviHso(&Pic, "TxtPviHso"),
      lblLoiSsHso(&Pic, "lblLoiSsHso") {
  ApplyLayout(dialog, kMixedPairPanelLayout);
  Heading(Label5.Add(0), 300, 200, 6000, "Nhập trực tiếp 2 hỗn số:");
  for (int m = 0; m < 2; ++m) {
    ui::ControlArray<ui::TextBox>& boxes = m == 0 ? TxtHso1 : TxtHso2;
    // The second number repeats the first 1350 lower. For the first, the numerator is at 700, the
    // bar at 1167 and the denominator at 1260, with the whole part at 1060 beside the bar.
    const int top = 700 + m * 1350;
    PlainLabel(Label5.Add(m + 1), 600, top + 420, 1800, m == 0 ? "Số thứ nhất:" : "Số thứ hai:");
    Box(boxes.Add(0), 2500, top + 360, 700, 3);
    Box(boxes.Add(1), 3350, top, 700, 3);
    Box(boxes.Add(2), 3350, top + 500 + 60, 700, 3);
    Bar(Line1.Add(m), 3320, 4080, top + 467);
    for (int i = 0; i < 3; ++i) {
      boxes[i].SetAlignment(2);
      DigitKeys(boxes[i]);
    }
  }
  lblSsHso.SetCaption("Pham vi số:");
  TxtPviHso.SetMaxLength(5);
  DigitKeys(TxtPviHso);
}

// Only the refusal is cleared; numbers typed earlier stay.
void MixedPairPanel::Load() { lblLoiSsHso.SetVisible(false); }

void MixedPairPanel::Activate() { TxtHso1[0].SetFocus(); }

bool MixedPairPanel::Check(ProblemRecord& record, std::string& message) {
  // The order must be whole part, numerator, denominator for each number, matching box indexes 0,
  // 1 and 2.
  return CheckMixedPairData({TxtHso1[0].Text(), TxtHso1[1].Text(), TxtHso1[2].Text(), TxtHso2[0].Text(),
                             TxtHso2[1].Text(), TxtHso2[2].Text()},
                            record, message);
}

void MixedPairPanel::ShowRefusal(const std::string& message) {
  lblLoiSsHso.SetCaption(message);
  lblLoiSsHso.SetVisible(true);
}

// --- fraction and mixed-number conversion ------------------------------------------------------

namespace {

// The mixed conversion panel: where its two labels, two options, four boxes, check box and refusal label
// stand.
constexpr LayoutRow kMixedConversionPanelLayout[] = {
    {"Label5", 5, 300, 310, 1800, kLabelHeight, PlainText},
    {"optChuyenPsHs", 0, 2200, 250, 4400, kRowHeight, DialogFont},
    {"optChuyenPsHs", 1, 2200, 650, 4400, kRowHeight, DialogFont},
    {"Label11", -1, 300, 1260, 1800, kLabelHeight, PlainText},
    {"txtPviChuyenPsHs", -1, 2200, 1200, 1000, kBoxHeight, NumberBox},
    {"chkNhapPS", -1, 300, 2500, 3600, kRowHeight},
    {"TxtPso", 0, 4230, 2290, 870, kBoxHeight, NumberBox},
    {"TxtPso", 1, 4230, 2000, 870, kBoxHeight, NumberBox},
    {"TxtPso", 2, 4230, 2520 + 60, 870, kBoxHeight, NumberBox},
    {"LblLoiChuyenHsPs", -1, 300, 3500, 6400, 800, RefusalText},
};

}  // namespace

// Box 0 is the whole part, 1 the numerator above the bar and 2 the denominator below it. Boxes and
// bar are first placed for a plain fraction, where box 0 would lie in the same column;
// ChooseDirection sorts this out.
MixedConversionPanel::MixedConversionPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picChuyPsHs"),
      Label5(&Pic, "Label5"),
      optChuyenPsHs(&Pic, "optChuyenPsHs"),
      Label11(&Pic, "Label11"),
      txtPviChuyenPsHs(&Pic, "txtPviChuyenPsHs"),
      chkNhapPS(&Pic, "chkNhapPS"),
      TxtPso(&Pic, "TxtPso"),
      Line1(&Pic, "Line1"),
      LblLoiChuyenHsPs(&Pic, "LblLoiChuyenHsPs") {
  Label5.Add(5).SetCaption("Kiểu bài toán:");
  optChuyenPsHs.Add(0).SetCaption("Chuyển phân số --> hỗn số");
  optChuyenPsHs.Add(1).SetCaption("Chuyển hỗn số --> phân số");
  Label11.SetCaption("Phạm vi số:");
  txtPviChuyenPsHs.SetMaxLength(4);
  chkNhapPS.SetFontSize(11);
  chkNhapPS.SetCaption("Nhập trực tiếp phân số");
  TxtPso.Add(0).SetMaxLength(4);
  TxtPso.Add(1).SetMaxLength(4);
  TxtPso.Add(2).SetMaxLength(4);
  ApplyLayout(dialog, kMixedConversionPanelLayout);
  Bar(Line1.Add(2), 4200, 5130, 2480);
  for (int i = 0; i < 3; ++i) {
    TxtPso[i].SetAlignment(2);
    DigitKeys(TxtPso[i]);
  }

  optChuyenPsHs.On(&ui::OptionButton::Click, [this](int i) {
    if (optChuyenPsHs[i].Value()) ChooseDirection(static_cast<int16_t>(i + 1));
  });
  chkNhapPS.Click = [this](int) { ChooseDirect(); };
}

// The two Choose methods are called directly, so enabling, bar colour and positions match the
// values just set.
void MixedConversionPanel::Load() {
  LblLoiChuyenHsPs.SetVisible(false);
  for (int i = 0; i < 3; ++i) TxtPso[i].SetText("");
  chkNhapPS.SetValue(1);
  ChooseDirect();
  optChuyenPsHs[0].SetValue(true);
  ChooseDirection(1);
  txtPviChuyenPsHs.SetText("50");
}

// A mixed number needs room for its whole part, so the fraction moves right by 930: the bar from
// 4200 to 5130 and the boxes from 4230 to 5160. Direction 1 moves them back over the place of the
// hidden whole box.
void MixedConversionPanel::ChooseDirection(int16_t direction) {
  direction_ = direction;
  const bool whole = direction == 2;
  TxtPso[0].SetVisible(whole);
  const int x1 = whole ? 5130 : 4200;
  Line1[2].SetPoints(x1, Line1[2].Y1(), x1 + 930, Line1[2].Y1());
  for (int i : {1, 2}) TxtPso[i].SetLeft(whole ? 5160 : 4230);
}

// Without direct entry the fraction is drawn by the check, so the boxes are locked and the bar
// turns grey. Typed numbers stay for when the tick returns.
void MixedConversionPanel::ChooseDirect() {
  const bool direct = chkNhapPS.Value() == 1;
  for (int i = 0; i < 3; ++i) TxtPso[i].SetEnabled(direct);
  Line1[2].SetBorderColor(direct ? kBarInk : kBarOff);
}

bool MixedConversionPanel::Check(ProblemRecord& record, std::string& message) {
  // The whole part is passed only while its box shows, so a number left from direction 2 does not
  // reach the check for direction 1.
  return CheckFractionConversionData({direction_, chkNhapPS.Value() == 1, txtPviChuyenPsHs.Text(),
                              TxtPso[0].Visible() ? TxtPso[0].Text() : std::string(), TxtPso[1].Text(),
                              TxtPso[2].Text()},
                             record, message);
}

void MixedConversionPanel::ShowRefusal(const std::string& message) {
  LblLoiChuyenHsPs.SetCaption(message);
  LblLoiChuyenHsPs.SetVisible(true);
}

// --- shapes ------------------------------------------------------------------------------------

namespace {

// The shape panel: where its label and list stand.
constexpr LayoutRow kShapePanelLayout[] = {
    {"Label4", 8, 400, 660, 1500, kLabelHeight, PlainText},
    {"cboChonHinh", -1, 2000, 600, 3400, kRowHeight, DropList},
};

}  // namespace

ShapePanel::ShapePanel(ui::Form& dialog)
    : BoxPanel(dialog, "picNhanBietHinh"), Label4(&Pic, "Label4"), cboChonHinh(&Pic, "cboChonHinh") {
  Label4.Add(8).SetCaption("Chọn hình:");
  ApplyLayout(dialog, kShapePanelLayout);
  // The item data is the shape's number as the record stores it, with 0 for a random choice. A new
  // shape needs the next number and a higher kShapeKinds.
  AddEntries(cboChonHinh, {{"Chọn ngẫu nhiên", 0}, {"Hình tam giác", 1}, {"Hình vuông", 2}, {"Hình tròn", 3},
                           {"Hình chữ nhật", 4}, {"Hình tứ giác", 5}, {"Hình thang", 6}, {"Hình bình hành", 7},
                           {"Hình thoi", 8}, {"Hình hộp chữ nhật", 9}, {"Hình lập phương", 10}, {"Hình cầu", 11},
                           {"Hình trụ", 12}});
  cboChonHinh.Click = [this](int) {
    if (cboChonHinh.ListIndex() >= 0) shape_ = static_cast<int16_t>(cboChonHinh.ItemData(cboChonHinh.ListIndex()));
  };
}

void ShapePanel::Load() {
  cboChonHinh.SetListIndex(0);
  shape_ = 0;
}

bool ShapePanel::Check(ProblemRecord& record, std::string&) {
  // The random shape is drawn here and shape_ stays 0, so each Check draws again and the record
  // gets a number from 1 to 12.
  record.ProblemSize = shape_ != 0 ? shape_ : static_cast<int16_t>(RandomNumber(1, kShapeKinds));
  return true;
}

}  // namespace ard::teacher
