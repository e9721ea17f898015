/*
 * Runs a data entry panel for expressions with letters and judges the typed values in a check that
 * touches no controls. The choices cascade: the kind list fills the pattern list, a pattern
 * enables its range groups and picks their first entries, and a range choice writes its bounds and
 * empties the numbers and signs. Generate draws values into the boxes, and Entry gathers the
 * visible ones for CheckExpressionData. RunCheck keeps the accepted numbers in checked_, which
 * Check copies to the record, so RunCheck has to come first.
 */
#include "teacher/ExpressionPanel.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/ui/Form.h"
#include "problems/expressions/Expressions.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Held in 64 bits so that sums and products can be compared with it, and kInt32Max + 1 formed,
// without overflow.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
// The largest value that a step or a whole expression may reach.
constexpr int64_t kSevenDigits = 9999999;
const char* const kPassed = "Dữ liệu hợp lệ!";
const char* const kTooLarge = "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\"";
const char* const kFirst = "Số thứ nhất";
const char* const kSecond = "Số thứ hai";
const char* const kThird = "Số thứ ba";
const char* const kWrong = "Nhập sai dữ liệu. ";
const char* const kFirstSign = "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!";
const char* const kSecondSign = "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!";

// Only the signs themselves match here. The digits "0" to "3" that SignCode also takes, and a
// capital "X", are refused by the check.
bool AddSign(const std::string& s) { return s == "+" || s == "-"; }
bool MulSign(const std::string& s) { return s == "x" || s == ":"; }

// The whole value of a box that takes digits and ":": its leading digits, "" counts 0, a value
// beyond 32 bits the largest.
int32_t BoxValue(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    // Reading stops at the first character that is not a digit, so "12:5" gives 12 and ":5" gives
    // 0.
    if (c < '0' || c > '9') break;
    // v never exceeds kInt32Max before the multiplication, so v * 10 + 9 fits in 64 bits however
    // long the text is, and the final cast loses nothing.
    v = std::min(v * 10 + (c - '0'), kInt32Max);
  }
  return static_cast<int32_t>(v);
}

// A number box: digits only and not 0; nothing when it is not.
std::optional<int64_t> NonZeroNumber(const std::string& text) {
  if (!IsDigitsOnly(text) || text == "0") return std::nullopt;
  // Eighteen digits always fit in 64 bits. Longer text is not converted but becomes one more than
  // the 32-bit limit, which makes CheckExpressionData refuse it as too large.
  return text.size() > 18 ? kInt32Max + 1 : NaturalValue(text);
}

// The first and second operations of the pattern done in the screen's order: the value of the
// first step and of the whole expression (patterns 1 to 4 have one step).
struct Steps {
  int64_t step = 0, value = 0;
};
int64_t Apply(int64_t a, const std::string& sign, int64_t b) {
  if (sign == "+") return a + b;
  if (sign == "-") return a - b;
  if (sign == "x") return a * b;
  // Any sign other than "+", "-" and "x" divides, dropping the remainder. A divisor of 0 gives 0
  // instead of stopping the program.
  return b == 0 ? 0 : a / b;
}
Steps StepsOf(int pattern, const std::string& s1, const std::string& s2, int64_t F, int64_t S, int64_t T) {
  if (pattern <= 4) {
    const int64_t v = Apply(F, s1, S);
    return {v, v};
  }
  // Patterns 8 and 9 have brackets around the second operation, so it is done first: 2 x (9 - 4)
  // gives step 5 and value 10. Patterns 5 to 7 run from left to right: 9 - 4 + 2 gives step 5 and
  // value 7.
  if (pattern >= 8) {
    const int64_t inner = Apply(S, s2, T);
    return {inner, Apply(F, s1, inner)};
  }
  const int64_t first = Apply(F, s1, S);
  return {first, Apply(first, s2, T)};
}

// The range of one group: both bounds natural numbers, the maximum not below the minimum.
bool RangeFails(const std::string& min, const std::string& max, const char* minMessage, const char* maxMessage,
                std::string& message) {
  // The two bounds are compared with each other only; the numbers of the expression play no part.
  // Equal bounds pass, and message is left alone when the range holds.
  if (!IsDigitsOnly(min)) {
    message = minMessage;
  } else if (!IsDigitsOnly(max)) {
    message = maxMessage;
  } else if (CompareNatural(max, min) < 0) {
    message = "Nhập sai phạm vi số. Giá trị tối đa phải >= giá trị tối thiểu!";
  } else {
    return false;
  }
  return true;
}

}  // namespace

// A box may hold the sign or its code. Other text, an empty box included, gives nothing, which
// lets Check leave the operator in the record as it was.
std::optional<int16_t> SignCode(const std::string& text) {
  if (text == "0" || text == "+") return int16_t{0};
  if (text == "1" || text == "-") return int16_t{1};
  if (text == "2" || text == "x") return int16_t{2};
  if (text == "3" || text == ":") return int16_t{3};
  return std::nullopt;
}

bool CheckExpressionData(const LetterExpressionEntry& e, ExpressionNumbers& numbers, std::string& message) {
  // Cleared first, so that a refused entry leaves three zeros rather than the numbers of an
  // earlier check.
  numbers = {};
  auto fail = [&](std::string text) {
    message = std::move(text);
    return false;
  };
  const int pattern = e.pattern;
  const bool three = pattern > 4;
  const std::string &s1 = e.signs[0], &s2 = e.signs[1];
  // All four bounds must be filled, even when the pattern uses one group. The panel meets this
  // because an unused group is disabled, not emptied. The third number and second sign are asked
  // for only above pattern 4.
  if (e.addMin.empty() || e.addMax.empty() || e.mulMin.empty() || e.mulMax.empty() || e.numbers[0].empty() ||
      e.numbers[1].empty() || s1.empty() || (three && (e.numbers[2].empty() || s2.empty())))
    return fail("Nhập thiếu dữ liệu.");

  const auto first = NonZeroNumber(e.numbers[0]);
  if (!first) return fail(std::string(kWrong) + "Số thứ nhất phải là số nguyên khác 0");
  const auto second = NonZeroNumber(e.numbers[1]);
  if (!second) return fail(std::string(kWrong) + "Số thứ hai phải là số nguyên khác 0");
  // Starts as a present 0, so that reading *third below is valid for patterns 1 to 4, which skip
  // the third box.
  std::optional<int64_t> third = int64_t{0};
  if (three) {
    third = NonZeroNumber(e.numbers[2]);
    if (!third) return fail(std::string(kWrong) + "Số thứ ba phải là nguyên khác 0");
  }
  const int64_t F = *first, S = *second, T = *third;
  // The numbers are whole 32-bit numbers, and so is every product of the rules below.
  if (F > kInt32Max || S > kInt32Max || T > kInt32Max) return fail(kTooLarge);

  // Patterns 3, 4 and 6 only multiply and divide, so they use the multiplication range. The others
  // use the addition range, and pattern 9 needs both because it mixes the two sorts of operation.
  const bool addRange = pattern != 3 && pattern != 4 && pattern != 6;
  if (addRange && RangeFails(e.addMin, e.addMax, "Nhập sai dữ liệu. Giá trị tối thiểu phép cộng, trừ phải là số tự nhiên",
                             "Nhập sai dữ liệu. Giá trị tối đa phép cộng, trừ phải là số tự nhiên", message))
    return false;
  if (!addRange && RangeFails(e.mulMin, e.mulMax, "Nhập sai dữ liệu. Giá trị tối thiểu phép nhân, chia phải là số tự nhiên",
                              "Nhập sai dữ liệu. Giá trị tối đa phép nhân, chia phải là số tự nhiên", message))
    return false;
  if (pattern == 9 && RangeFails(e.mulMin, e.mulMax, "Nhập sai dữ liệu. Giá trị tối thiểu phép nhân chia phải là số tự nhiên",
                                 "Nhập sai dữ liệu. Giá trị tối đa phép nhân chia phải là số tự nhiên", message))
    return false;

  const std::string wrong = kWrong, F_ = kFirst, S_ = kSecond, T_ = kThird;
  // Each case tests its signs before anything else, so the conditions after that can rely on there
  // being only two possible signs. The first rule broken decides the message.
  switch (pattern) {
    case 1: case 2:
      if (!AddSign(s1)) return fail("Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!");
      // Subtraction may end at 0 but not below it: 5 - 5 passes and 5 - 6 is refused.
      if (s1 == "-" && F < S) return fail(F_ + " phải >= " + S_);
      if (s1 == "+" && F + S > kSevenDigits)
        return fail("Tổng " + F_ + " + " + S_ + "phải là số không vượt quá 7 chữ số");
      break;
    case 3: case 4:
      if (!MulSign(s1)) return fail("Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!");
      if (s1 == ":" && F % S != 0) return fail(wrong + F_ + " phải chia hết cho " + S_);
      if (s1 == "x") {
        if (F * S > kInt32Max) return fail(kTooLarge);
        if (F * S > kSevenDigits) return fail("Tích của Số thứ nhất x Số thứ hai phải là số <= 7 chữ số");
      }
      break;
    case 6:
      if (!MulSign(s1)) return fail(kFirstSign);
      if (!MulSign(s2)) return fail(kSecondSign);
      // The product is what must divide, not either factor: 6 x 2 : 4 passes because 12 is a
      // multiple of 4, though neither 6 nor 2 is.
      if (s1 == "x" && s2 == ":") {
        if (F * S > kInt32Max) return fail(kTooLarge);
        if (F * S % T != 0) return fail(wrong + F_ + " nhân với " + S_ + " phải chia hết cho " + T_);
      } else if (s1 == ":" && s2 == "x") {
        if (F % S != 0) return fail(wrong + F_ + " phải chia hết cho " + S_);
      } else if (s1 == ":") {
        // Two divisions in a row leave no remainder when the first number is a multiple of the
        // product of the other two: 24 : 2 : 3 passes since 24 % 6 is 0, while 20 : 2 : 3 is
        // refused since 20 % 6 is 2.
        if (S * T > kInt32Max) return fail(kTooLarge);
        if (F % (S * T) != 0) return fail(wrong + F_ + " phải chia hết cho " + S_ + " nhân " + T_);
      } else {
        // The order of the two tests matters. Once F * S is known to fit in 32 bits, multiplying
        // it by T, also within 32 bits, cannot overflow 64 bits.
        if (F * S > kInt32Max || F * S * T > kInt32Max) return fail(kTooLarge);
        if (F * S * T > kSevenDigits) return fail("Tích 3 số phải là số không vượt quá 7 chữ số");
      }
      break;
    case 5: case 7: case 8:
      if (!AddSign(s1)) return fail(kFirstSign);
      if (!AddSign(s2)) return fail(kSecondSign);
      // Without brackets the running value may not drop below 0 at either step, so 10 - 8 - 5 is
      // refused because 10 < 13. Two plus signs need no rule here, as the limit on the steps
      // covers them.
      if (pattern != 8) {
        if (s1 == "-" && s2 == "+" && F < S) return fail(wrong + F_ + " phải >= " + S_);
        if (s1 == "+" && s2 == "-" && F + S < T) return fail(wrong + F_ + " + " + S_ + " phải >= " + T_);
        if (s1 == "-" && s2 == "-" && F < S + T) return fail(wrong + F_ + " phải >= " + S_ + " + " + T_);
      } else {
        // With brackets the inner result is formed first and must not be negative either. 10 - (8
        // - 5) passes because 8 >= 5 and 10 >= 3, although the same numbers fail without the
        // brackets.
        if (s1 == "-" && s2 == "+" && F < S + T) return fail(wrong + F_ + " phải >= " + S_ + " + " + T_);
        if (s1 == "+" && s2 == "-" && S < T) return fail(wrong + S_ + " phải >= " + T_);
        if (s1 == "-" && s2 == "-" && (S < T || F < S - T))
          return fail(wrong + S_ + " phải >= " + T_ + " và " + F_ + " phải >= (" + S_ + " - " + T_ + ")");
      }
      break;
    case 9:
      if (!MulSign(s1)) return fail(kFirstSign);
      if (!AddSign(s2)) return fail(kSecondSign);
      // Must stay ahead of the division rules: it makes S - T at least 1, so the remainder by S -
      // T below never divides by 0. Equal numbers are refused, unlike in pattern 8.
      if (s2 == "-" && T >= S) return fail(wrong + S_ + " phải > " + T_);
      if (s1 == ":" && s2 == "+" && F % (S + T) != 0)
        return fail(wrong + F_ + " phải chia hết cho (" + S_ + " + " + T_ + ")");
      if (s1 == ":" && s2 == "-" && F % (S - T) != 0)
        return fail(wrong + S_ + " phải >= " + T_ + " và " + F_ + " phai chia het cho (" + S_ + " - " + T_ + ")");
      if (s1 == "x" && s2 == "+") {
        if (F * (S + T) > kInt32Max) return fail(kTooLarge);
        if (F * (S + T) > kSevenDigits) return fail("Kết quả phép toán phải là số không vượt quá 7 chữ số");
      }
      break;
    // A pattern outside 1 to 9 has no rules and is refused.
    default: return fail("Nhập thiếu dữ liệu.");
  }
  // The screen writes every step in a box of seven digits: a step beyond it (a product the rules
  // above leave unbounded, as in a x (b - c)) is refused here rather than by the screen.
  const Steps steps = StepsOf(pattern, s1, s2, F, S, T);
  // Both values count. 900000 : 3 x 90 passes the rules above but ends at 27000000. 90000 x 200 :
  // 100 ends at only 180000, yet its first step is 18000000, so it is refused too.
  if (steps.step > kSevenDigits || steps.value > kSevenDigits)
    return fail("Kết quả phép toán phải là số không vượt quá 7 chữ số");
  // The casts keep the values because all three were held to the 32-bit limit before the rules
  // ran.
  numbers = {static_cast<int32_t>(F), static_cast<int32_t>(S), static_cast<int32_t>(T)};
  message = kPassed;
  return true;
}

namespace {

// The expression panel: where its six labels, four lists, five boxes, two buttons and refusal label stand.
constexpr LayoutRow kExpressionPanelLayout[] = {
    {"lblKieuBT", -1, 150, 160, 1800, kLabelHeight, PlainText},
    {"CboKieuBT", -1, 1950, 100, 2100, kRowHeight, DropList},
    {"lblDang", -1, 4150, 160, 1950, kLabelHeight, PlainText},
    {"CboDangCuthe", -1, 6100, 100, 1850, kRowHeight, DropList},
    {"CboPvi1", -1, 4250, 620, 2000, kRowHeight, DropList},
    {"CboPvi2", -1, 4250, 1640, 2000, kRowHeight, DropList},
    {"lblNhap", -1, 150, 2720, 3000, kLabelHeight, PlainText},
    {"lblSoBT", 0, 150, 3080, 1900, kLabelHeight, PlainText},
    {"txtSoBT", 0, 150, 3400, 1900, kBoxHeight, NumberBox},
    {"lblSoBT", 1, 2800, 3080, 1900, kLabelHeight, PlainText},
    {"txtSoBT", 1, 2800, 3400, 1900, kBoxHeight, NumberBox},
    {"lblSoBT", 2, 5450, 3080, 1900, kLabelHeight, PlainText},
    {"txtSoBT", 2, 5450, 3400, 1900, kBoxHeight, NumberBox},
    {"txtDauBT", 0, 2200, 3400, 450, kBoxHeight, NumberBox},
    {"txtDauBT", 1, 4850, 3400, 450, kBoxHeight, NumberBox},
    {"Command7", -1, 150, 3950, 2800, 450},
    {"CmdMathExpresTestData", -1, 3250, 3950, 2800, 450},
    {"LblErrMathExpres", -1, 150, 4500, 7750, 560, RefusalText},
};

}  // namespace

// PicMathExpress2 is built first because every other control takes its address as parent. The body
// then adds the array elements, places them, and connects the handlers last.
ExpressionPanel::ExpressionPanel(ui::Form& dialog)
    : PicMathExpress2(&dialog, "PicMathExpress2"),
      lblKieuBT(&PicMathExpress2, "lblKieuBT"),
      CboKieuBT(&PicMathExpress2, "CboKieuBT"),
      lblDang(&PicMathExpress2, "lblDang"),
      CboDangCuthe(&PicMathExpress2, "CboDangCuthe"),
      lblPvi1(&PicMathExpress2, "lblPvi1"),
      CboPvi1(&PicMathExpress2, "CboPvi1"),
      TxtPvi1(&PicMathExpress2, "TxtPvi1"),
      lblPvi2(&PicMathExpress2, "lblPvi2"),
      CboPvi2(&PicMathExpress2, "CboPvi2"),
      TxtPvi2(&PicMathExpress2, "TxtPvi2"),
      lblNhap(&PicMathExpress2, "lblNhap"),
      lblSoBT(&PicMathExpress2, "lblSoBT"),
      txtSoBT(&PicMathExpress2, "txtSoBT"),
      txtDauBT(&PicMathExpress2, "txtDauBT"),
      Command7(&PicMathExpress2, "Command7"),
      CmdMathExpresTestData(&PicMathExpress2, "CmdMathExpresTestData"),
      LblErrMathExpres(&PicMathExpress2, "LblErrMathExpres") {
  Panel(PicMathExpress2, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight);
  lblKieuBT.SetCaption("Kiểu biểu thức:");
  AddEntries(CboKieuBT, {{"BT chứa một chữ", 1}, {"BT chứa hai chữ", 2}, {"BT chứa ba chữ", 3}});
  lblDang.SetCaption("Chọn dạng toán:");
  // Left without entries here; ChooseKind fills it with the patterns of the chosen kind.
  AddEntries(CboDangCuthe, {});
  // The two range groups: a digit list, then the minimum and maximum it sets.
  auto group = [](ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::TextBox>& boxes, int top,
                  std::string_view caption) {
    PlainLabel(labels.Add(0), 150, top + 60, 4000, caption);
    PlainLabel(labels.Add(1), 450, top + 540, 2000, "Giá trị tối thiểu:");
    PlainLabel(labels.Add(2), 4250, top + 540, 1600, "Giá trị tối đa:");
    Box(boxes.Add(0), 2450, top + 480, 1400, 6);
    Box(boxes.Add(1), 6050, top + 480, 1400, 6);
    // A decimal mark stays in the box for the check to refuse, never dropped so that "2,5" reads 25.
    for (ui::TextBox& b : boxes) NumberFilter(b, ":,.");
  };
  // The top of each group, 620 here and 1640 below, is also the top of its list in
  // kExpressionPanelLayout. Moving a group means changing both places.
  group(lblPvi1, TxtPvi1, 620, "Phạm vi số trong phép cộng, trừ:");
  // The number beside each caption is the digit count that ChooseAddRange reads back. The last
  // entry has 6, above the limit of 5 given to SetRange, and so yields 10 to 999999.
  AddEntries(CboPvi1, {{"2 chữ số", 2}, {"3 chữ số", 3}, {"4 chữ số", 4}, {"5 chữ số", 5}, {"Không hạn chế", 6}});
  group(lblPvi2, TxtPvi2, 1640, "Phạm vi số trong phép nhân, chia:");
  AddEntries(CboPvi2, {{"1 chữ số", 1}, {"2 chữ số", 2}, {"3 chữ số", 3}});
  lblNhap.SetCaption("Nhập trực tiếp dữ liệu:");
  // The numbers with the signs between them: number, sign, number, sign, number.
  static constexpr std::string_view kNumberCaptions[3] = {"Số thứ nhất", "Số thứ hai", "Số thứ ba"};
  for (int i = 0; i < 3; ++i) {
    lblSoBT.Add(i).SetCaption(kNumberCaptions[i]);
    // Six characters make 999999 the largest number that can be typed, though the check itself
    // accepts longer text from other callers.
    txtSoBT.Add(i).SetMaxLength(6);
    NumberFilter(txtSoBT[i], ":,.");
  }
  for (int i = 0; i < 2; ++i) {
    txtDauBT.Add(i).SetMaxLength(1);
    txtDauBT[i].SetAlignment(ui::kAlignCenter);
  }
  // The layout rows refer to array elements by name and index, so this follows the Add calls.
  ApplyLayout(dialog, kExpressionPanelLayout);
  Command7.SetCaption("Tự động sinh DL");
  Command7.SetFontSize(11);
  CmdMathExpresTestData.SetCaption("Kiểm tra DL nhập");
  CmdMathExpresTestData.SetFontSize(11);
  LblErrMathExpres.SetCaption("Chú ý");
  // Until a pattern chooses its range, each group holds the range of its first entry.
  TxtPvi1[0].SetText("10");
  TxtPvi1[1].SetText("99");
  TxtPvi2[0].SetText("1");
  TxtPvi2[1].SetText("9");
  for (ui::TextBox& b : TxtPvi2) b.SetMaxLength(2);

  // Connected after the lists and boxes are filled, so the setup above runs none of these
  // handlers. They hold the address of this panel, which therefore has to stay in place for as
  // long as its controls can fire.
  CboKieuBT.Click = [this](int) { ChooseKind(); };
  CboDangCuthe.Click = [this](int) { ChoosePattern(); };
  CboPvi1.Click = [this](int) { ChooseAddRange(); };
  CboPvi2.Click = [this](int) { ChooseMulRange(); };
  Command7.Click = [this](int) { Generate(); };
  CmdMathExpresTestData.Click = [this](int) { RunCheck(); };
}

void ExpressionPanel::Load() {
  PicMathExpress2.SetVisible(true);
  LblErrMathExpres.SetVisible(false);
  passed_ = false;
  // Going through -1 makes the choice of entry 0 a change even when it was already chosen, so the
  // whole cascade from ChooseKind down to the ranges runs again on each load.
  CboKieuBT.SetListIndex(-1);
  CboKieuBT.SetListIndex(0);
}

// Used whenever the kind or a range changes, since numbers entered for the earlier choice, and the
// verdict on them, no longer apply.
void ExpressionPanel::EmptyEntry() {
  for (ui::TextBox& b : txtSoBT) b.SetText("");
  for (ui::TextBox& b : txtDauBT) b.SetText("");
  LblErrMathExpres.SetVisible(false);
}

void ExpressionPanel::ChooseKind() {
  // The entry's stored number is used, not its position. With nothing chosen the kind falls back
  // to 1.
  kind_ = CboKieuBT.ListIndex() < 0 ? 1 : CboKieuBT.ItemData(CboKieuBT.ListIndex());
  CboDangCuthe.Clear();
  auto add = [this](std::string_view text, int pattern) {
    CboDangCuthe.AddItem(text);
    // The pattern number is kept with the entry because positions restart at 0 for each kind: the
    // first entry of kind 3 is pattern 7.
    CboDangCuthe.SetItemData(CboDangCuthe.NewIndex(), pattern);
  };
  if (kind_ == 1) {
    add("X +/- a", 1);
    add("a +/- X", 2);
    add("X x/: a", 3);
    add("a x/: X", 4);
  } else if (kind_ == 2) {
    add("X +/- a +/- b", 5);
    add("X x/: a x/: b", 6);
  } else {
    add("a +/- b +/- c", 7);
    add("a +/- (b +/- c)", 8);
    add("a x/: (b +/- c)", 9);
  }
  // Choosing the entry runs ChoosePattern, so the list must be complete by now.
  CboDangCuthe.SetListIndex(0);
  EmptyEntry();
}

void ExpressionPanel::ChoosePattern() {
  pattern_ = CboDangCuthe.ListIndex() < 0 ? 1 : CboDangCuthe.ItemData(CboDangCuthe.ListIndex());
  const bool three = pattern_ > 4;
  lblSoBT[2].SetVisible(three);
  txtSoBT[2].SetVisible(three);
  txtDauBT[1].SetVisible(three);
  auto enable = [](ui::ControlArray<ui::Label>& labels, ui::ComboBox& list, ui::ControlArray<ui::TextBox>& boxes,
                   bool on) {
    for (ui::Label& l : labels) l.SetEnabled(on);
    list.SetEnabled(on);
    for (ui::TextBox& b : boxes) b.SetEnabled(on);
  };
  // Both groups are enabled first to undo what the previous pattern disabled; the branches below
  // then switch off the one that is not used.
  enable(lblPvi1, CboPvi1, TxtPvi1, true);
  enable(lblPvi2, CboPvi2, TxtPvi2, true);
  // Cleared before any range handler runs, because each handler takes the larger of the two
  // counts. A count of 5 left from an addition pattern would give pattern 3 the range 10 to 999
  // instead of 1 to 9.
  addDigits_ = mulDigits_ = 0;
  // Each chosen list runs its handler even when its first entry was already chosen.
  auto first = [](ui::ComboBox& list) {
    list.SetListIndex(-1);
    list.SetListIndex(0);
  };
  const bool mulOnly = pattern_ == 3 || pattern_ == 4 || pattern_ == 6;
  if (mulOnly) {
    enable(lblPvi1, CboPvi1, TxtPvi1, false);
    first(CboPvi2);
  } else {
    if (pattern_ != 9) enable(lblPvi2, CboPvi2, TxtPvi2, false);
    first(CboPvi1);
    // Runs after the addition list, so it sees that list's count of 2. The larger of 2 and 1 is 2,
    // and the multiplication range of pattern 9 starts as 10 to 99.
    if (pattern_ == 9) first(CboPvi2);
  }
}

namespace {
// The bounds of a range group of n digits: 10^(n-1) to 10^n - 1 in boxes of n characters; above
// `limit` digits "10" to the largest number of `cap` digits.
void SetRange(ui::ControlArray<ui::TextBox>& boxes, int n, int limit, int cap) {
  // With limit 5 and cap 6, n = 3 gives 100 to 999 and n = 6 gives 10 to 999999. With limit 2 and
  // cap 3, n = 1 gives 1 to 9 and n = 3 gives 10 to 999.
  const bool wide = n > limit;
  const int digits = wide ? cap : n;
  for (ui::TextBox& b : boxes) b.SetMaxLength(digits);
  boxes[0].SetText(wide ? "10" : std::to_string(Pow10(digits - 1)));
  boxes[1].SetText(std::to_string(Pow10(digits) - 1));
}
}  // namespace

void ExpressionPanel::ChooseAddRange() {
  addDigits_ = CboPvi1.ListIndex() < 0 ? 0 : CboPvi1.ItemData(CboPvi1.ListIndex());
  // When the pattern uses one group, the other count is 0 and this list alone decides. In pattern
  // 9 a larger multiplication count widens this range. Only this group's boxes are rewritten.
  SetRange(TxtPvi1, std::max(addDigits_, mulDigits_), 5, 6);
  EmptyEntry();
}

void ExpressionPanel::ChooseMulRange() {
  mulDigits_ = CboPvi2.ListIndex() < 0 ? 0 : CboPvi2.ItemData(CboPvi2.ListIndex());
  SetRange(TxtPvi2, std::max(addDigits_, mulDigits_), 2, 3);
  EmptyEntry();
}

LetterExpressionEntry ExpressionPanel::Entry() const {
  LetterExpressionEntry e;
  e.pattern = pattern_;
  // A hidden box counts as empty whatever text it still holds, such as the "0" that Generate puts
  // in the third box for patterns 1 to 4.
  for (int i = 0; i < 3; ++i) e.numbers[static_cast<size_t>(i)] = txtSoBT[i].Visible() ? txtSoBT[i].Text() : "";
  for (int i = 0; i < 2; ++i) e.signs[static_cast<size_t>(i)] = txtDauBT[i].Visible() ? txtDauBT[i].Text() : "";
  e.addMin = TxtPvi1[0].Text();
  e.addMax = TxtPvi1[1].Text();
  e.mulMin = TxtPvi2[0].Text();
  e.mulMax = TxtPvi2[1].Text();
  return e;
}

void ExpressionPanel::Generate() {
  ProblemRecord& r = gProblem;
  // The bounds go into the shared record before it is copied, so that the draw works with the
  // ranges now on the screen.
  r.Amount1Major = BoxValue(TxtPvi1[0].Text());
  r.Amount2Major = BoxValue(TxtPvi1[1].Text());
  r.Amount1Minor = BoxValue(TxtPvi2[0].Text());
  r.Amount2Minor = BoxValue(TxtPvi2[1].Text());
  // The draw works on a copy. The shared record gets only the bounds and the two operators; its
  // variant, result and operands stay as they were until Check writes them.
  ProblemRecord drawn = r;
  drawn.ProblemVariant = static_cast<int16_t>(pattern_);
  drawn.Result = drawn.Operand1 = drawn.Operand2 = 0;
  DrawLetterTerms(drawn);
  r.Operator1 = drawn.Operator1;
  r.Operator2 = drawn.Operator2;
  txtSoBT[0].SetText(std::to_string(drawn.Result));
  txtSoBT[1].SetText(std::to_string(drawn.Operand1));
  txtSoBT[2].SetText(std::to_string(pattern_ > 4 ? drawn.Operand2 : 0));
  static constexpr std::string_view kSigns[4] = {"+", "-", "x", ":"};
  for (int i = 0; i < 2; ++i) {
    const int16_t code = i == 0 ? r.Operator1 : r.Operator2;
    // A code outside 0 to 3 leaves the sign box as it is and keeps the index inside kSigns.
    if (code >= 0 && code <= 3) txtDauBT[i].SetText(kSigns[code]);
  }
  LblErrMathExpres.SetVisible(false);
}

bool ExpressionPanel::RunCheck() {
  std::string message;
  // checked_ receives the three numbers on success and zeros on a refusal.
  passed_ = CheckExpressionData(Entry(), checked_, message);
  ShowVerdict(LblErrMathExpres, passed_, message);
  return passed_;
}

bool ExpressionPanel::Check(ProblemRecord& record, std::string& message) {
  // Stays empty on a refusal, and ShowRefusal ignores an empty message, so the verdict already on
  // the label is not overwritten. The record is untouched in that case.
  message.clear();
  if (!RunCheck()) return false;  // the label shows the refusal already
  record.ProblemType = static_cast<int16_t>(kind_);
  record.ProblemVariant = static_cast<int16_t>(pattern_);
  // The two Date2 fields carry the digit counts of the ranges. A count of 0 means that the pattern
  // does not use that group.
  record.Date2Day = static_cast<int16_t>(addDigits_);
  record.Date2Month = static_cast<int16_t>(mulDigits_);
  record.Amount1Major = BoxValue(TxtPvi1[0].Text());
  record.Amount2Major = BoxValue(TxtPvi1[1].Text());
  record.Amount1Minor = BoxValue(TxtPvi2[0].Text());
  record.Amount2Minor = BoxValue(TxtPvi2[1].Text());
  record.Result = checked_.first;
  record.Operand1 = checked_.second;
  record.Operand2 = checked_.third;
  if (const auto o1 = SignCode(txtDauBT[0].Text())) record.Operator1 = *o1;
  // Read from the box itself, not through Entry, so it counts even when hidden. If it is empty,
  // Operator2 keeps its earlier value.
  if (const auto o2 = SignCode(txtDauBT[1].Text())) record.Operator2 = *o2;
  return true;
}

void ExpressionPanel::ShowRefusal(const std::string& message) {
  if (message.empty()) return;
  ShowVerdict(LblErrMathExpres, false, message);
}

}  // namespace ard::teacher
