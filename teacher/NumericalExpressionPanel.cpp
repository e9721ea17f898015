/*
 * Builds the panel where a teacher picks an expression kind, a form and number ranges, then types
 * the numbers and signs or has them drawn. The picks cascade: the kind fills the form list, the
 * form decides which range lists are open, and a range pick resets its limits and empties the
 * numbers. Fill reads the limits, draws numbers to suit the form and puts them in the boxes,
 * storing the limits and signs in gProblem as well. The test button and OK both judge the box
 * texts through Test, and Check then writes the caller's record.
 */
#include "teacher/NumericalExpressionPanel.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Random.h"
#include "problems/expressions/Expressions.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"
#include "teacher/CalculationChecks.h"
#include "teacher/CalculationPanelParts.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

namespace {

// The position in this list is the kind number: the constructor stores it as item data and FormsOf
// switches on it.
constexpr std::array<std::string_view, 7> kExpressionKinds = {
    "Hỗn hợp",
    "BT không ngoặc, phép tính cộng, trừ",
    "BT không ngoặc, phép tính nhân, chia",
    "BT không ngoặc, phép tính cộng, trừ, nhân, chia",
    "BT có ngoặc, phép tính cộng, trừ",
    "BT có ngoặc, phép tính nhân, chia",
    "BT có ngoặc, phép tính công, trừ, nhân, chia"};
// Form numbers start at 1, so form 7 is entry 6, X +/- (Y +/- Z). ChooseForm and Fill branch on
// the same numbers, which ties this order to both.
constexpr std::array<std::string_view, 10> kExpressionForms = {
    "X +/- Y",         "X +/- Y +/- Z",   "X x/: Y",         "X x/: Y x/: Z",   "X +/- Y x/: Z",
    "X x/: Y +/- Z",   "X +/- (Y +/- Z)", "X x/: (Y x/: Z)", "X x/: (Y +/- Z)", "(X +/- Y) x/: Z"};

// The forms offered for a kind, in list order; ChooseKind selects the first. Kind 6 gives 9 and
// 10, read from entries 8 and 9 above.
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


// The numerical expression panel: where its three labels, two boxes and two buttons stand.
constexpr LayoutRow kNumericalExpressionPanelLayout[] = {
    {"lblBT", 0, 200, 60, 2000, kLabelHeight, PlainText},
    {"lblBT", 1, 200, 480, 2000, kLabelHeight, PlainText},
    {"lblBT", 8, 200, 2620, 3000, kLabelHeight, PlainText},
    {"txtDauBT", 0, 1650, 3260, 450, kBoxHeight, NumberBox},
    {"txtDauBT", 1, 3900, 3260, 450, kBoxHeight, NumberBox},
    // The two buttons one over the other at the right, so that the verdict beside them has room
    // for its longest refusals.
    {"Command7", -1, 4600, 3680, 2250, kRowHeight, DialogFont},
    {"CmdMathExpresTestData", -1, 4600, 4080, 2250, kRowHeight, DialogFont},
};

}  // namespace

// Label indexes are shared out by use: 0, 1 and 8 are headings, 2 to 4 and 5 to 7 belong to the
// two ranges, 9 to 11 name the numbers. ChooseForm relies on these spans.
NumericalExpressionPanel::NumericalExpressionPanel(ui::Form& dialog) : BoxPanel(dialog, "PicMathExpress") {
  lblBT.Add(0).SetCaption("Kiểu biểu thức:");
  DropDown(CboKieuBT, 2200, 0, 4500);
  for (size_t i = 0; i < kExpressionKinds.size(); ++i) {
    CboKieuBT.AddItem(kExpressionKinds[i]);
    CboKieuBT.SetItemData(CboKieuBT.NewIndex(), static_cast<int>(i));
  }
  lblBT.Add(1).SetCaption("Chọn dạng toán:");
  DropDown(CboDangCuthe, 2200, 420, 2600);

  // Builds one range: its caption, its list, and boxes 0 and 1 for the minimum and maximum.
  // Entries are numbered upward from `first` and that number serves as the digit count, so the
  // fifth entry of the first group counts as 6.
  auto rangeGroup = [this](int top, int caption, ui::ComboBox& list, ui::ControlArray<ui::TextBox>& boxes,
                           std::string_view text, std::initializer_list<std::string_view> entries, int first) {
    PlainLabel(lblBT.Add(caption), 200, top + 60, 4000, text);
    DropDown(list, 4300, top, 2000);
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
  // Load ends on form 1, which leaves the factor boxes alone, while Fill refuses a zero in any of
  // the four limits, so these two need a value from the start.
  TxtPvi2[0].SetText("1");
  TxtPvi2[1].SetText("9");

  lblBT.Add(8).SetCaption("Nhập trực tiếp dữ liệu:");
  static constexpr std::array<std::string_view, 3> kNumbers = {"Số thứ nhất", "Số thứ hai", "Số thứ ba"};
  for (int i = 0; i < 3; ++i) {
    PlainLabel(lblBT.Add(9 + i), 200 + i * 2250, 2940, 1500, kNumbers[static_cast<size_t>(i)]);
    Box(txtSoBT.Add(i), 200 + i * 2250, 3260, 1300, 6);
    GuardedDigits(txtSoBT[i]);
  }
  for (int i : {0, 1}) txtDauBT.Add(i).SetMaxLength(1);
  ApplyLayout(dialog, kNumericalExpressionPanelLayout);
  MessageLabel(LblErrMathExpres, 200, 3660, 4300, 810);
  Command7.SetCaption("Tự động sinh DL");
  CmdMathExpresTestData.SetCaption("Kiểm tra DL nhập");

  CboKieuBT.Click = [this](int) { ChooseKind(); };
  CboDangCuthe.Click = [this](int) { ChooseForm(); };
  CboPvi1.Click = [this](int) { ChooseAddRange(); };
  CboPvi2.Click = [this](int) { ChooseMulRange(); };
  Command7.Click = [this](int) { Fill(); };
  CmdMathExpresTestData.Click = [this](int) {
    std::string message;
    Test(message);
  };
}

void NumericalExpressionPanel::ChooseKind() {
  kind_ = ListNumber(CboKieuBT);
  CboDangCuthe.Clear();
  for (int form : FormsOf(kind_)) {
    CboDangCuthe.AddItem(kExpressionForms[static_cast<size_t>(form - 1)]);
    CboDangCuthe.SetItemData(CboDangCuthe.NewIndex(), form);
  }
  // Selecting the entry runs ChooseForm, so the form, ranges and number boxes follow the new kind
  // without further calls here.
  Select(CboDangCuthe, 0);
  LblErrMathExpres.SetVisible(false);
}

// Shows the third number and second sign only for forms that use them, and leaves open only the
// ranges the form needs. Selecting a range runs its handler, which also empties numbers and signs
// left from the former form.
void NumericalExpressionPanel::ChooseForm() {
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
  // ShowRange takes the larger of both counts, so an old one must not linger. Going to form 3 with
  // a sum choice of 6 kept, the one-digit factor range would read 10 to 999 instead of 1 to 9.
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

void NumericalExpressionPanel::ChooseAddRange() {
  addDigits_ = ListNumber(CboPvi1);
  ShowRange(TxtPvi1, 5);
}

void NumericalExpressionPanel::ChooseMulRange() {
  mulDigits_ = ListNumber(CboPvi2);
  ShowRange(TxtPvi2, 2);
}

void NumericalExpressionPanel::ShowRange(ui::ControlArray<ui::TextBox>& boxes, int most) {
  // The larger of the two digit choices sets the range; beyond `most` digits the range is 10 to
  // the largest number of one digit more.
  const int m = std::max(addDigits_, mulDigits_);
  // With `most` 5 and the other count 0, choice 3 gives 100 to 999, while choice 6 allows six
  // characters and gives 10 to 999999.
  for (int i : {0, 1}) boxes[i].SetMaxLength(m > most ? most + 1 : m);
  boxes[0].SetText(m > most ? "10" : std::to_string(Pow10(m - 1)));
  boxes[1].SetText(m > most ? std::to_string(Pow10(most + 1) - 1) : std::to_string(Pow10(m) - 1));
  EmptyNumbers();
}

// Numbers and signs entered under an earlier range may not fit the new one, so they go together
// with the verdict on them.
void NumericalExpressionPanel::EmptyNumbers() {
  LblErrMathExpres.SetVisible(false);
  for (int i : {0, 1}) txtDauBT[i].SetText("");
  for (int i = 0; i < 3; ++i) txtSoBT[i].SetText("");
}

void NumericalExpressionPanel::Fill() {
  ProblemRecord& p = gProblem;
  auto value = [](const ui::TextBox& b) {
    // Nine digits at most keep the value within 32 bits, as 999999999 is below 2147483647. Longer
    // or non-digit text reads as 0, which is refused below just like a typed 0.
    return IsDigitsOnly(b.Text()) && b.Text().size() <= 9 ? static_cast<int32_t>(std::stol(b.Text())) : 0;
  };
  p.Amount1Major = value(TxtPvi1[0]);
  p.Amount2Major = value(TxtPvi1[1]);
  p.Amount1Minor = value(TxtPvi2[0]);
  p.Amount2Minor = value(TxtPvi2[1]);
  // All four limits are required whatever the form, even those of a range it has disabled. They
  // are already in gProblem when this refuses.
  if (p.Amount1Major == 0 || p.Amount2Major == 0 || p.Amount1Minor == 0 || p.Amount2Minor == 0) {
    ShowVerdict(LblErrMathExpres, false, "Bạn chưa nhập đúng phạm vi dữ liệu!");
    return;
  }
  auto pick = [](int16_t a, int16_t b) { return static_cast<int16_t>(RandomNumber(1, 2) == 1 ? a : b); };
  const int32_t min = p.Amount1Major, max = p.Amount2Major, lo = p.Amount1Minor, hi = p.Amount2Minor;
  int32_t x = 0, y = 0, z = 0;
  // These are references into gProblem, so drawing a sign stores it there at once.
  int16_t& op1 = p.Operator1;
  int16_t& op2 = p.Operator2;
  // op1 is the sign written first, not the one worked out first: form 9, X x/: (Y +/- Z), draws
  // op1 from 2 and 3 and op2 from 0 and 1.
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

// The values are matched by position, and the texts are passed as typed so that the check judges
// what the boxes show.
ExpressionEntry NumericalExpressionPanel::Entry() const {
  return {kind_,
          form_,
          addDigits_,
          mulDigits_,
          TxtPvi1[0].Text(),
          TxtPvi1[1].Text(),
          TxtPvi2[0].Text(),
          TxtPvi2[1].Text(),
          txtSoBT[0].Text(),
          txtSoBT[1].Text(),
          txtSoBT[2].Text(),
          txtDauBT[0].Text(),
          txtDauBT[1].Text()};
}

bool NumericalExpressionPanel::Test(std::string& message) {
  const bool valid = CheckExpressionData(Entry(), message);
  ShowVerdict(LblErrMathExpres, valid, valid ? "Dữ liệu hợp lệ!" : message);
  return valid;
}

// Selecting kind 0 sets off the whole chain: ChooseKind, then form 1 through ChooseForm, then the
// two-digit range, 10 to 99.
void NumericalExpressionPanel::Load() {
  LblErrMathExpres.SetVisible(false);
  Select(CboKieuBT, 0);
}

void NumericalExpressionPanel::Activate() { txtSoBT[0].SetFocus(); }

bool NumericalExpressionPanel::Check(ProblemRecord& record, std::string& message) {
  // A refusal leaves here before WriteExpressionData, so the record gets expression data only from
  // boxes that passed.
  if (!Test(message)) return false;
  WriteExpressionData(Entry(), record);
  return true;
}

void NumericalExpressionPanel::ShowRefusal(const std::string& message) {
  ShowVerdict(LblErrMathExpres, false, message);
}

}  // namespace ard::teacher
