/*
 * Runs three teacher panels: calculator exercises, fractions to bring to a common denominator, and
 * decimal fractions. Click handlers keep the chosen mode, kind, range or level in members, and
 * Load puts these and the controls back to a starting state. The rules for typed numbers sit in
 * free functions that take plain text and return a verdict with a message. A panel's test button
 * and its Check at OK go through the same rules, so both give the same answer for the same input.
 * Check writes to the record after the rules have passed, so a refusal leaves the record as it
 * was.
 */
#include "teacher/CalculatorPanels.h"

#include <initializer_list>
#include <numeric>
#include <string_view>
#include <utility>

#include "platform/text/Strings.h"
#include "platform/ui/Form.h"
#include "shell/services/Helpers.h"
#include "shell/services/RandomData.h"
#include "state/TeacherData.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/frmInputData2.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The leading number of a box that takes digits and ".": digits / 10^places (at most 18 digits
// are read; "" and "." read 0).
struct Scaled {
  // The number stays an integer with a count of decimals so that sums, comparisons and
  // divisibility tests are exact: "2,5" is digits 25 with places 1, and Value gives 2.5.
  int64_t digits = 0;
  int places = 0;
  double Value() const { return static_cast<double>(digits) / static_cast<double>(Pow10(places)); }
};

// The boxes take 8 characters.
constexpr int64_t kMostCalculatorNumber = 99999999;

// Reading stops at a second mark or at the first other character, so "2,5,5" yields 25 with one
// place, the same as "2,5". The text must therefore be checked beforehand wherever such a tail has
// to be refused.
Scaled Leading(const std::string& text) {
  Scaled s;
  bool point = false;
  int count = 0;
  for (char c : text) {
    if (c == '.' || c == ',') {
      if (point) break;
      point = true;
      continue;
    }
    // The digit test comes first so that only digits are counted. Eighteen digits stay below
    // 10^18, which fits in 64 bits; leading zeros count towards the limit.
    if (c < '0' || c > '9' || ++count > 18) break;
    s.digits = s.digits * 10 + (c - '0');
    if (point) ++s.places;
  }
  return s;
}

// Keys of a number box: digits and the extra characters, Backspace always, up to the box's
// length; `ink` colours an accepted key (0 leaves the colour); a refused key keeps the focus on
// the box when `refocus`.
void NumberKeys(ui::TextBox& b, std::string_view extra, uint32_t ink, bool refocus) {
  // The handler keeps a reference to the box and a view of `extra`, so both must outlive it; the
  // calls here pass string literals.
  b.KeyPress = [&b, extra, ink, refocus](int, int& key) {
    if (key == ui::VK_BACK) return;
    // The range test must precede the cast: key 302 cut down to a char would be 46, the code of
    // ".", and would slip through.
    const bool extraKey = key > 0 && key < 128 && extra.find(static_cast<char>(key)) != std::string_view::npos;
    // Setting the key to 0 drops it. Accepted characters are ASCII, so the byte count of typed
    // text equals its number of characters.
    if (!(IsDigitKey(key) || extraKey) || static_cast<int>(b.Text().size()) >= b.MaxLength()) {
      key = 0;
      if (refocus) b.SetFocus();
      return;
    }
    if (ink != 0) b.SetForeColor(ink);
  };
}

void Tick(ui::CheckBox& c, int left, int top, int width, std::string_view caption) {
  c.Move(left, top, width, kRowHeight);
  c.SetCaption(caption);
  c.SetFontSize(11);
}

void Place(ui::PictureBox& p) { Panel(p, kData2PanelLeft, kData2PanelTop, kData2PanelWidth, kData2PanelHeight); }

constexpr uint32_t kWindowFrameInk = 0x000000;  // the system's window-frame colour

}  // namespace

// --- calculator --------------------------------------------------------------------------------

bool CheckCalculatorDecimals(int operation, const std::string& first, const std::string& second,
                             CalculatorNumbers& out, std::string& message) {
  // A later refusal can leave operands or a result in `out`, so its contents count only when the
  // function returns true.
  out = {};
  // An empty box, or one that holds no number, is refused with the name of its box; the box keeps
  // what was typed.
  BoxNumber read[2];
  // The loop ends at the first box that cannot be read, so with two bad boxes the message names
  // the first one.
  for (int i = 0; i < 2; ++i)
    if (!ReadBoxNumber(i == 0 ? first : second, i == 0 ? "Số thứ nhất" : "Số thứ hai", BoxKind::Decimal,
                       kMostCalculatorNumber, read[i], message)) {
      message = "Lỗi: " + message;
      return false;
    }
  const Scaled a{read[0].digits, read[0].places}, b{read[1].digits, read[1].places};
  // Besides being a rule for the teacher, this keeps y from being 0 in the division below, where
  // the loop that strips factors of 2 would otherwise never end.
  if (a.digits == 0 || b.digits == 0) {
    message = "Lỗi: Số thứ nhất và thứ hai phải là giá trị khác 0 !";
    return false;
  }
  out.value2 = a.Value();
  out.value3 = b.Value();
  // Both numbers are brought to the larger count of decimals. For 1.5 and 2.25 that is 2 places,
  // giving x = 150 and y = 225; their sum 375 is then 3.75.
  const int places = std::max(a.places, b.places);
  const int64_t x = a.digits * Pow10(places - a.places), y = b.digits * Pow10(places - b.places);
  switch (operation) {
    case 0: out.value1 = static_cast<double>(x + y) / static_cast<double>(Pow10(places)); break;
    case 1:
      // The comparison uses the common scale, so 7.5 and 7.50 count as equal. Equal numbers pass
      // and give 0; only a negative difference is refused.
      if (y > x) {
        message = "Số thứ nhất phải lớn hơn số thứ 2";
        return false;
      }
      out.value1 = static_cast<double>(x - y) / static_cast<double>(Pow10(places));
      break;
    case 2: {
      // The unscaled digits are multiplied and the decimals added: 1.5 x 0.25 is 15 * 25 = 375
      // with 1 + 2 = 3 places, so 0.375.
      const int64_t product = a.digits * b.digits;  // two 8-character boxes: below 10^16
      out.value1 = static_cast<double>(product) / static_cast<double>(Pow10(a.places + b.places));
      // The limit is on the length of the written result, not on its value: 99999 x 99999 =
      // 9999800001 already needs ten characters and is refused.
      if (ScaledText(product, a.places + b.places, true).size() > 9) {
        message = "Dữ liệu nhập quá lớn";
        return false;
      }
      break;
    }
    default: {
      // The quotient x / y ends in decimals when the reduced denominator has no prime factor
      // but 2 and 5 (7.5 : 2.5 is 3; 1 : 3 repeats).
      int64_t den = y / std::gcd(x, y);
      while (den % 2 == 0) den /= 2;
      while (den % 5 == 0) den /= 5;
      // Whatever is left after the 2s and 5s makes the decimals repeat. 3 : 6 reduces to
      // denominator 2, ends at 1 and passes with 0.5; 2 : 6 reduces to 3 and is refused.
      if (den != 1) {
        message = "Bạn lưu ý thương số không là số thập phân vô hạn tuần hoàn";
        return false;
      }
      // x and y share one scale, so it cancels out and their quotient is that of the typed
      // numbers.
      out.value1 = static_cast<double>(x) / static_cast<double>(y);
      break;
    }
  }
  message = "Dữ liệu hợp lệ!";
  return true;
}

bool CheckCalculatorPercent(int type, const std::string& first, const std::string& second, int min, int max,
                            CalculatorNumbers& out, std::string& message) {
  // On success for types 1 to 3 the values are percent, whole and part, in that order, with part =
  // percent * whole / 100. Typing 15 and 60 for type 1, 60 and 25 for type 2, or 15 and 25 for
  // type 3 gives 25, 60 and 15 each time.
  out = {};
  if (first.empty() || second.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu";
    return false;
  }
  const Scaled a = Leading(first), b = Leading(second);
  if (type == 1) {
    // Both numbers must be whole and not 0; the second is the divisor of the ratio.
    if (!IsDigitsOnly(first) || !IsDigitsOnly(second) || a.digits == 0 || b.digits == 0) {
      message = "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !";
      return false;
    }
    const double percent = a.Value() / b.Value() * 100;
    // The upper limit in force is max + 1, and the message prints that same figure. With the
    // panel's 1 and 1000, a ratio of 1001 percent still passes, while 5 out of 1000, which is 0.5
    // percent, is refused.
    if (percent < min || percent > max + 1) {
      message = std::to_string(min) + "<= Tỷ số phần trăm <=" + std::to_string(max + 1);
      return false;
    }
    out = {percent, b.Value(), a.Value()};
  } else if (type == 2 || type == 3) {
    if (!IsDigitsOnly(first) || a.digits == 0) {
      message = type == 2 ? "Số thứ nhất là số nguyên khác 0 !" : "Số thứ hai phải là số nguyên khác 0 !";
      return false;
    }
    // Here the second box holds the percentage, so decimals are allowed, unlike in the first box.
    // It must not be 0 because type 3 divides by it.
    if (!IsDecimalText(second) || b.digits == 0) {
      message = type == 2 ? "Lỗi: Tỉ số phần trăm không hợp lệ !" : "Lỗi: Tỉ số phần không hợp lệ!";
      return false;
    }
    if (type == 2)
      out = {b.Value(), a.Value(), b.Value() * a.Value() / 100};
    else
      out = {b.Value(), a.Value() / b.Value() * 100, a.Value()};
  }
  message = "Dữ liệu hợp lệ!";
  return true;
}

namespace {

// The calculator panel: where its six labels, six options, list, four boxes, two buttons, frame and refusal
// label stand.
constexpr LayoutRow kCalculatorPanelLayout[] = {
    {"lblName", 0, 200, 100, 4000, kLabelHeight, PlainText},
    {"OptMTinhMode", 0, 400, 420, 7500, kRowHeight},
    {"OptMTinhMode", 1, 400, 780, 7500, kRowHeight},
    {"OptMTinhMode", 2, 400, 1140, 7500, kRowHeight},
    {"lblName", 1, 2700, 1600, 1100, kLabelHeight, PlainText},
    {"CmbPT", -1, 3800, 1540, 1300, kRowHeight, DropList},
    {"lblName", 2, 400, 2060, 1500, kLabelHeight, PlainText},
    {"txtSo1", 0, 1900, 2000, 1300, kBoxHeight, NumberBox},
    {"lblName", 3, 3400, 2060, 1400, kLabelHeight, PlainText},
    {"txtSo1", 1, 4800, 2000, 1300, kBoxHeight, NumberBox},
    {"cmdMTinhTestDL1", -1, 6400, 1980, 1400, 420, DialogFont},
    {"fraPercent", -1, 200, 2500, 7650, 1350},
    {"optTypePercent", 0, 150, 320, 7350, kRowHeight, DialogFont},
    {"optTypePercent", 1, 150, 660, 7350, kRowHeight, DialogFont},
    {"optTypePercent", 2, 150, 1000, 7350, kRowHeight, DialogFont},
    {"lblName", 18, 2500, 4000, 1700, kLabelHeight, PlainText},
    {"txtSo1", 2, 4200, 3940, 1300, kBoxHeight, NumberBox},
    {"lblName", 19, 2500, 4400, 1700, kLabelHeight, PlainText},
    {"txtSo1", 3, 4200, 4340, 1300, kBoxHeight, NumberBox},
    {"cmdMTinhTestDL2", -1, 5900, 4130, 1400, 420, DialogFont},
    {"lblMTinhErr", -1, 200, 4780, 7600, 300, RefusalText},
};

}  // namespace

// Array indices tie the controls together: boxes 0 and 1 with labels 2 and 3 serve the decimal
// exercise, boxes 2 and 3 with labels 18 and 19 the percent exercise. The enabling and checking
// methods rely on these numbers. The percent options are children of fraPercent, so their layout
// positions count from that frame.
CalculatorPanel::CalculatorPanel(ui::Form& dialog)
    : PicCalculate(&dialog, "PicCalculate"),
      lblName(&PicCalculate, "lblName"),
      OptMTinhMode(&PicCalculate, "OptMTinhMode"),
      Check1(&PicCalculate, "Check1"),
      CmbPT(&PicCalculate, "CmbPT"),
      txtSo1(&PicCalculate, "txtSo1"),
      cmdMTinhTestDL1(&PicCalculate, "cmdMTinhTestDL1"),
      fraPercent(&PicCalculate, "fraPercent"),
      optTypePercent(&fraPercent, "optTypePercent"),
      Check2(&PicCalculate, "Check2"),
      cmdMTinhTestDL2(&PicCalculate, "cmdMTinhTestDL2"),
      lblMTinhErr(&PicCalculate, "lblMTinhErr") {
  Place(PicCalculate);
  lblName.Add(0).SetCaption("Chọn các chế độ làm việc:");
  static constexpr std::string_view kModes[3] = {
      "Học máy tính, không có bài tập kèm theo",
      "Học máy tính và bài toán tính tổng, hiệu, tích thương hai số thập phân",
      "Học máy tính và bài toán tính tỷ số hai số"};
  for (int i = 0; i < 3; ++i) {
    OptMTinhMode.Add(i).SetCaption(kModes[i]);
    OptMTinhMode[i].SetFontSize(10);
  }
  Tick(Check1, 400, 1560, 2000, "Nhập trực tiếp:");
  lblName.Add(1).SetCaption("Phép tính");
  // The number beside each entry is the operation code that CheckCalculatorDecimals switches on,
  // so the two have to change together.
  AddEntries(CmbPT, {{"Công", 0}, {"Trừ", 1}, {"Nhân", 2}, {"Chia", 3}});
  lblName.Add(2).SetCaption("Số thứ nhất");
  // Eight characters is the length that kMostCalculatorNumber and the 64-bit arithmetic of the
  // check count on.
  txtSo1.Add(0).SetMaxLength(8);
  lblName.Add(3).SetCaption("Số thứ hai");
  txtSo1.Add(1).SetMaxLength(8);
  cmdMTinhTestDL1.SetCaption("Kiểm tra");
  fraPercent.SetCaption("Chọn dạng toán tỷ số phần trăm");
  fraPercent.SetFontSize(11);
  static constexpr std::string_view kTypes[3] = {"Dạng 1: Tính tỷ số phần trăm của 2 số",
                                                 "Dạng 2: Tính số theo tỷ lệ phần trăm của 1 số",
                                                 "Dạng 3: Tính số nếu biết tỷ lệ phần trăm của chính số này"};
  for (int i = 0; i < 3; ++i) optTypePercent.Add(i).SetCaption(kTypes[i]);
  Tick(Check2, 400, 3960, 2000, "Nhập trực tiếp:");
  lblName.Add(18).SetCaption("Số thứ 1");
  txtSo1.Add(2).SetMaxLength(8);
  lblName.Add(19).SetCaption("Số thứ 2");
  txtSo1.Add(3).SetMaxLength(8);
  ApplyLayout(dialog, kCalculatorPanelLayout);
  cmdMTinhTestDL2.SetCaption("Kiểm tra");
  lblMTinhErr.SetCaption("Lỗi");
  // The decimal point is typed "." or, as in Vietnamese, ",": a comma is never dropped unseen,
  // so "2,5,5" stays in the box for the check to refuse instead of becoming 255.
  for (int i = 0; i < 4; ++i) NumberKeys(txtSo1[i], ".,", kWindowFrameInk, true);

  // A click is acted on only when the option ends up selected, so one being switched off cannot
  // change the mode.
  OptMTinhMode.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMTinhMode[i].Value()) ChooseMode(i);
  });
  Check1.Click = [this](int) { EnableDecimals(Check1.Value() == 1); };
  Check2.Click = [this](int) { EnablePercent(Check2.Value() == 1); };
  // A list without a selection counts as operation 0, addition.
  CmbPT.Click = [this](int) { operation_ = CmbPT.ListIndex() < 0 ? 0 : CmbPT.ItemData(CmbPT.ListIndex()); };
  optTypePercent.On(&ui::OptionButton::Click, [this](int i) {
    if (!optTypePercent[i].Value()) return;
    type_ = i + 1;
    // The captions follow what the type expects in each box: two numbers for type 1, the first
    // number and a percentage for type 2, the second number and a percentage for type 3.
    lblName[18].SetCaption(i == 2 ? "Số thứ 2" : "Số thứ 1");
    lblName[19].SetCaption(i == 0 ? "Số thứ 2" : "Tỉ số phần trăm");
  });
  cmdMTinhTestDL1.Click = [this](int) { CheckDecimals(); };
  cmdMTinhTestDL2.Click = [this](int) { CheckPercent(); };
}

// The percent options are cleared along with type_, so no type is chosen until the teacher picks
// one. The range stays 0 to 0 until ChooseMode sets it for mode 2.
void CalculatorPanel::Load() {
  PicCalculate.SetVisible(true);
  type_ = 0;
  min_ = max_ = 0;
  numbers_ = {};
  lblMTinhErr.SetTag("");
  for (int i = 0; i < 3; ++i) optTypePercent[i].SetValue(false);
  OptMTinhMode[0].SetValue(true);
  // Called directly so that the controls are set for mode 0 even if SetValue ran no click.
  ChooseMode(0);
  CmbPT.SetListIndex(0);
  lblMTinhErr.SetVisible(false);
}

// Mode 0 has no exercise, mode 1 is the decimal one and mode 2 the percent one. A change of mode
// unticks both direct-entry boxes and locks the number boxes; then only the tick box of the new
// mode is opened, and ticking it unlocks its boxes.
void CalculatorPanel::ChooseMode(int mode) {
  mode_ = mode;
  // These are the limits that CheckCalculatorPercent applies to a type 1 ratio.
  if (mode == 2) min_ = 1, max_ = 1000;
  Check1.SetValue(0);
  Check2.SetValue(0);
  EnableDecimals(false);
  EnablePercent(false);
  Check1.SetEnabled(mode == 1);
  Check2.SetEnabled(mode == 2);
  CmbPT.SetEnabled(false);
  lblName[1].SetEnabled(false);
  fraPercent.SetEnabled(mode == 2);
  for (int i = 0; i < 3; ++i) optTypePercent[i].SetEnabled(mode == 2);
}

// Boxes, their labels and the operation list switch together; the test button is left as it is.
void CalculatorPanel::EnableDecimals(bool on) {
  for (int i : {0, 1}) txtSo1[i].SetEnabled(on);
  for (int i : {1, 2, 3}) lblName[i].SetEnabled(on);
  CmbPT.SetEnabled(on);
}

void CalculatorPanel::EnablePercent(bool on) {
  for (int i : {2, 3}) txtSo1[i].SetEnabled(on);
  for (int i : {18, 19}) lblName[i].SetEnabled(on);
}

// The tag records the last verdict beside the visible text: "1" after a refusal, empty after a
// pass.
void CalculatorPanel::Show(bool ok, const std::string& message) {
  lblMTinhErr.SetTag(ok ? "" : "1");
  ShowVerdict(lblMTinhErr, ok, message);
}

// Shared by the test button and Check. It fills numbers_ as a side effect, and Check copies the
// results from there into the record.
bool CalculatorPanel::CheckDecimals() {
  std::string message;
  const bool ok = CheckCalculatorDecimals(operation_, txtSo1[0].Text(), txtSo1[1].Text(), numbers_, message);
  Show(ok, message);
  return ok;
}

bool CalculatorPanel::CheckPercent() {
  std::string message;
  const bool ok = CheckCalculatorPercent(type_, txtSo1[2].Text(), txtSo1[3].Text(), min_, max_, numbers_, message);
  Show(ok, message);
  return ok;
}

// Refuses or accepts the chosen mode's entries. On a refusal `message` stays empty, because
// CheckDecimals or CheckPercent has already put the text on the panel's own label.
bool CalculatorPanel::Check(ProblemRecord& record, std::string& message) {
  message.clear();
  // The numbers of the chosen part are checked as they stand now, whatever was checked before.
  numbers_ = {};
  // Index of the first of the mode's two boxes. Mode 0 also gets 2, but `given` is false for it,
  // so nothing typed is judged.
  const int first = mode_ == 1 ? 0 : 2;
  // With direct entry ticked, or anything typed, the two boxes are judged as they are now: an
  // empty one is refused by name, never left for the screen to fill with its own problem.
  const bool ticked = (mode_ == 1 && Check1.Value() == 1) || (mode_ == 2 && Check2.Value() == 1);
  // In mode 1, for example, an unticked box with both fields empty passes and records zeros, while
  // a single typed digit is enough to have both fields checked.
  const bool given = mode_ != 0 && (ticked || !txtSo1[first].Text().empty() || !txtSo1[first + 1].Text().empty());
  if (given && !(mode_ == 1 ? CheckDecimals() : CheckPercent())) return false;
  record.ProblemType = static_cast<int16_t>(mode_);
  record.RealValue1 = given ? numbers_.value1 : 0;
  record.RealValue2 = given ? numbers_.value2 : 0;
  record.RealValue3 = given ? numbers_.value3 : 0;
  // Operation and UnitLevel are written only in the mode they belong to; in the others the record
  // keeps what it held.
  if (mode_ == 1) record.Operation = static_cast<int16_t>(operation_);
  if (mode_ == 2) record.UnitLevel = static_cast<int16_t>(type_);
  return true;
}

// The message is ignored because the label already carries the verdict set by Show; it only has to
// be visible.
void CalculatorPanel::ShowRefusal(const std::string&) { lblMTinhErr.SetVisible(true); }

// --- common denominator ------------------------------------------------------------------------

bool CheckCommonDenominatorData(const std::string (&terms)[4], std::string& message) {
  // The terms come as numerator and denominator of fraction 1, then of fraction 2, the same order
  // as the txtInp boxes. Empty ones are caught first, with one message for the whole set.
  for (const std::string& t : terms)
    if (t.empty()) {
      message = "Bạn chưa nhập đủ dữ liệu!";
      return false;
    }
  // A term that is no whole number of the box's 4 digits is named: "1,5" is never read as 15.
  if (!ReadNamedBoxes({{terms[0], "Tử số của phân số 1", 9999},
                       {terms[1], "Mẫu số của phân số 1", 9999},
                       {terms[2], "Tử số của phân số 2", 9999},
                       {terms[3], "Mẫu số của phân số 2", 9999}},
                      BoxKind::Whole, message))
    return false;
  // The terms are known to be whole numbers by now, so Leading reads them completely and this
  // catches 0, also when typed as "00".
  for (const std::string& t : terms)
    if (Leading(t).digits < 1) {
      message = "Các giá trị tử, mẫu phải >=1!";
      return false;
    }
  // Values are compared, not text, so 04/4 is refused as well. A larger whole number such as 6/3
  // passes.
  if (Leading(terms[0]).digits == Leading(terms[1]).digits || Leading(terms[2]).digits == Leading(terms[3]).digits) {
    message = "Không cho phép nhập phân số =1!";
    return false;
  }
  message = "Dữ liệu nhập hợp lệ!";
  return true;
}

namespace {

// The common denominator panel: where its label, list, frame, four options, two buttons and refusal label
// stand.
constexpr LayoutRow kCommonDenominatorPanelLayout[] = {
    {"lblPvqd", -1, 200, 260, 2200, kLabelHeight, PlainText},
    {"cmbPvqd", -1, 2400, 200, 1200, kRowHeight, DropList},
    {"fraKieuMS", -1, 200, 700, 7650, 1650},
    {"OptTypeQDMS", 0, 150, 320, 7300, kRowHeight, DialogFont},
    {"OptTypeQDMS", 1, 150, 640, 7300, kRowHeight, DialogFont},
    {"OptTypeQDMS", 2, 150, 960, 7300, kRowHeight, DialogFont},
    {"OptTypeQDMS", 3, 150, 1280, 7300, kRowHeight, DialogFont},
    {"cmdAutDL", -1, 200, 3600, 2600, 420, DialogFont},
    {"cmdTestQdms", -1, 3000, 3600, 2600, 420, DialogFont},
    {"lblErrQdms", -1, 200, 4200, 7600, 600, RefusalText},
};

}  // namespace

CommonDenominatorPanel::CommonDenominatorPanel(ui::Form& dialog)
    : PicquydongMS(&dialog, "PicquydongMS"),
      lblPvqd(&PicquydongMS, "lblPvqd"),
      cmbPvqd(&PicquydongMS, "cmbPvqd"),
      fraKieuMS(&PicquydongMS, "fraKieuMS"),
      OptTypeQDMS(&fraKieuMS, "OptTypeQDMS"),
      Check3(&PicquydongMS, "Check3"),
      lblPs(&PicquydongMS, "lblPs"),
      txtInp(&PicquydongMS, "txtInp"),
      cmdAutDL(&PicquydongMS, "cmdAutDL"),
      cmdTestQdms(&PicquydongMS, "cmdTestQdms"),
      lblErrQdms(&PicquydongMS, "lblErrQdms") {
  Place(PicquydongMS);
  lblPvqd.SetCaption("Phạm vi phân số:");
  AddEntries(cmbPvqd, {{"  20", 1}, {" 100", 2}, {"1000", 3}});
  fraKieuMS.SetCaption("Kiểu sinh mẫu số");
  fraKieuMS.SetFontSize(11);
  static constexpr std::string_view kKinds[4] = {"Hai mẫu số nguyên tố cùng nhau", "Hai mẫu số: số này chia hết cho số kia",
                                                 "Hai mẫu số có ước số chung khác 1", "Hai mẫu số bất kỳ"};
  for (int i = 0; i < 4; ++i) OptTypeQDMS.Add(i).SetCaption(kKinds[i]);
  ApplyLayout(dialog, kCommonDenominatorPanelLayout);
  Tick(Check3, 200, 2500, 3500, "Nhập trực tiếp phân số");
  // Fraction f owns items 2f (numerator) and 2f + 1 (denominator, its label being the slash). For
  // f = 1 the left edge is 4100, with box 2 at 5350 and box 3 at 6550.
  for (int f = 0; f < 2; ++f) {
    const int left = 200 + f * 3900;
    PlainLabel(lblPs.Add(2 * f), left, 3060, 1200, f == 0 ? "Phân số 1:" : "Phân số 2:");
    Box(txtInp.Add(2 * f), left + 1250, 3000, 900, 4);
    PlainLabel(lblPs.Add(2 * f + 1), left + 2200, 3060, 200, "/");
    Box(txtInp.Add(2 * f + 1), left + 2450, 3000, 900, 4);
  }
  // A decimal mark stays in the box for the check to refuse, never dropped so that "1,5" reads 15.
  for (int i = 0; i < 4; ++i) NumberKeys(txtInp[i], ",.", kTypedInk, false);
  cmdAutDL.SetCaption("Tự động sinh");
  cmdTestQdms.SetCaption("Kiểm tra");

  // The item numbers 1, 2 and 3 become the limits 20, 100 and 1000; without a selection 20 is
  // used. The boxes are emptied because their terms were entered for the earlier range.
  cmbPvqd.Click = [this](int) {
    const int item = cmbPvqd.ListIndex() < 0 ? 1 : cmbPvqd.ItemData(cmbPvqd.ListIndex());
    range_ = item == 1 ? 20 : item == 2 ? 100 : 1000;
    for (int i = 0; i < 4; ++i) txtInp[i].SetText("");
  };
  OptTypeQDMS.On(&ui::OptionButton::Click, [this](int i) {
    if (OptTypeQDMS[i].Value()) kind_ = i + 1;
  });
  Check3.Click = [this](int) { ShowBoxes(); };
  // Draws a pair for the chosen range and kind and puts it in the boxes as text, just as if it had
  // been typed. It passes through the same check as typed terms before it reaches the record.
  cmdAutDL.Click = [this](int) {
    int32_t t[4] = {0, 0, 0, 0};
    switch (kind_) {
      case 1: RandomFractionPairCoprime(range_, t[0], t[1], t[2], t[3]); break;
      case 2: RandomFractionPairMultiple(range_, t[0], t[1], t[2], t[3]); break;
      case 3: RandomFractionPairCommonFactor(range_, t[0], t[1], t[2], t[3]); break;
      default: RandomFractionPairDistinct(range_, t[0], t[1], t[2], t[3]); break;
    }
    for (int i = 0; i < 4; ++i) txtInp[i].SetText(std::to_string(t[i]));
  };
  cmdTestQdms.Click = [this](int) {
    std::string message;
    const bool passed = RunCheck(message);
    ShowVerdict(lblErrQdms, passed, message);
  };
}

// The shared DirectEntry flag is cleared at once, so a value from earlier use does not last until
// Check sets it. ShowBoxes is called directly so that the boxes are hidden even if unticking ran
// no click.
void CommonDenominatorPanel::Load() {
  PicquydongMS.SetVisible(true);
  gTeacherData.DirectEntry = false;
  OptTypeQDMS[0].SetValue(true);
  Check3.SetValue(0);
  ShowBoxes();
  cmbPvqd.SetListIndex(0);
  lblErrQdms.SetVisible(false);
  for (int i = 0; i < 4; ++i) txtInp[i].SetText("");
}

// Boxes, labels and both buttons appear only with direct entry, so a pair cannot be generated or
// tested without it.
void CommonDenominatorPanel::ShowBoxes() {
  const bool on = Check3.Value() == 1;
  for (int i = 0; i < 4; ++i) {
    txtInp[i].SetVisible(on);
    lblPs[i].SetVisible(on);
  }
  cmdAutDL.SetVisible(on);
  cmdTestQdms.SetVisible(on);
}

// Without direct entry there are no terms to judge, so it passes with an empty message and leaves
// hidden text unread.
bool CommonDenominatorPanel::RunCheck(std::string& message) const {
  message.clear();
  if (Check3.Value() != 1) return true;
  const std::string terms[4] = {txtInp[0].Text(), txtInp[1].Text(), txtInp[2].Text(), txtInp[3].Text()};
  return CheckCommonDenominatorData(terms, message);
}

bool CommonDenominatorPanel::Check(ProblemRecord& record, std::string& message) {
  if (!RunCheck(message)) return false;
  const bool direct = Check3.Value() == 1;
  // The limit itself is stored (20, 100 or 1000), not the number of the list entry.
  record.UnitLevel = static_cast<int16_t>(range_);
  record.ProblemSize = static_cast<int16_t>(kind_);
  gTeacherData.DirectEntry = direct;
  // The fraction fields are written only for direct entry; otherwise they keep their old contents,
  // and DirectEntry is what tells the two cases apart. The check allows at most 4 digits, so the
  // casts lose nothing.
  if (direct) {
    record.Fraction1Num = static_cast<int32_t>(Leading(txtInp[0].Text()).digits);
    record.Fraction1Den = static_cast<int32_t>(Leading(txtInp[1].Text()).digits);
    record.Fraction2Num = static_cast<int32_t>(Leading(txtInp[2].Text()).digits);
    record.Fraction2Den = static_cast<int32_t>(Leading(txtInp[3].Text()).digits);
  }
  return true;
}

void CommonDenominatorPanel::ShowRefusal(const std::string& message) { ShowVerdict(lblErrQdms, false, message); }

// --- decimal fractions -------------------------------------------------------------------------

bool CheckDecimalFractionData(int kind, const std::string& numerator, const std::string& denominator,
                              std::string& message) {
  // Outer blanks are ignored here, and Check trims in the same way before it stores the numbers.
  const std::string n = text::Trim(numerator), d = text::Trim(denominator);
  if (n.empty() || d.empty()) {
    message = "Bạn chưa nhập đủ dữ kiện!";
    return false;
  }
  // Nine digits keep the value below 10^9, so it also fits the 32-bit fields of the record.
  if (!IsDigitsOnly(n) || n.size() > 9) {
    message = "Tử số không phải là số tự nhiên!";
    return false;
  }
  if (!IsDigitsOnly(d) || d.size() > 9) {
    message = "Mẫu số không phải là số tự nhiên!";
    return false;
  }
  const int64_t a = NaturalValue(n), b = NaturalValue(d);
  if (a < 1) {
    message = "Tử số phải >=1";
    return false;
  }
  // A denominator of 1 would otherwise get through the power-of-ten test below, as 10^0.
  if (b <= 1) {
    message = "Mẫu số phải >1";
    return false;
  }
  int64_t rest = b;
  // For kind 2 the reduced fraction decides. 3/6 reduces to denominator 2 and passes; 5/12 leaves
  // 3 once the 2s are gone and is refused; 6/3 reduces to denominator 1, a whole number, and is
  // refused too.
  if (kind == 2) {
    const int64_t reduced = b / std::gcd(a, b);
    rest = reduced;
    while (rest % 2 == 0) rest /= 2;
    while (rest % 5 == 0) rest /= 5;
    if (reduced <= 1 || rest != 1) {
      message = "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!";
      return false;
    }
  } else {
    while (rest % 10 == 0) rest /= 10;
    // For the other kinds the denominator must itself be 10, 100 and so on, without reducing:
    // 3/100 passes, while 3/20 leaves 2 and is refused although it equals 15/100.
    if (rest != 1) {
      message = "Mẫu số phải có dạng (10 mũ d), với d là số tự nhiên!";
      return false;
    }
  }
  message = "Dữ liệu thỏa mãn điều kiện!";
  return true;
}

namespace {

// The decimal fraction panel: where its two labels, five options, frame, two boxes, button and refusal label
// stand.
constexpr LayoutRow kDecimalFractionPanelLayout[] = {
    {"lblDang", -1, 200, 160, 2500, kLabelHeight, PlainText},
    {"optDangofChuyendoiSTP", 0, 400, 500, 7400, kRowHeight, DialogFont},
    {"optDangofChuyendoiSTP", 1, 400, 880, 7400, kRowHeight, DialogFont},
    {"optDangofChuyendoiSTP", 2, 400, 1260, 7400, kRowHeight, DialogFont},
    {"fraLevel", -1, 200, 1750, 7650, 760},
    {"optLevelChuyendoiSTP", 0, 150, 330, 2500, kRowHeight, DialogFont},
    {"optLevelChuyendoiSTP", 1, 3000, 330, 2500, kRowHeight, DialogFont},
    {"txtPs", 0, 400, 3200, 1300, kBoxHeight, NumberBox},
    {"lblGach", -1, 1800, 3260, 200, kLabelHeight, PlainText},
    {"txtPs", 1, 2100, 3200, 1300, kBoxHeight, NumberBox},
    {"Command8", -1, 3800, 3180, 1800, 420, DialogFont},
    {"lblLoiChuyendoiSTP", -1, 200, 3800, 7600, 900, RefusalText},
};

}  // namespace

DecimalFractionPanel::DecimalFractionPanel(ui::Form& dialog)
    : picChuyendoiSTP(&dialog, "picChuyendoiSTP"),
      lblDang(&picChuyendoiSTP, "lblDang"),
      optDangofChuyendoiSTP(&picChuyendoiSTP, "optDangofChuyendoiSTP"),
      fraLevel(&picChuyendoiSTP, "fraLevel"),
      optLevelChuyendoiSTP(&fraLevel, "optLevelChuyendoiSTP"),
      chkNhapTTChuyendoiSTP(&picChuyendoiSTP, "chkNhapTTChuyendoiSTP"),
      txtPs(&picChuyendoiSTP, "txtPs"),
      lblGach(&picChuyendoiSTP, "lblGach"),
      Command8(&picChuyendoiSTP, "Command8"),
      lblLoiChuyendoiSTP(&picChuyendoiSTP, "lblLoiChuyendoiSTP") {
  Place(picChuyendoiSTP);
  lblDang.SetCaption("Chọn dạng toán:");
  static constexpr std::string_view kKinds[3] = {"Nhận biết phân số thập phân", "Biến đổi phân số sang phân số thập phân",
                                                 "Viết phân số thập phân dưới dạng số thập phân"};
  for (int i = 0; i < 3; ++i) optDangofChuyendoiSTP.Add(i).SetCaption(kKinds[i]);
  fraLevel.SetCaption("Mức độ:");
  fraLevel.SetFontSize(11);
  optLevelChuyendoiSTP.Add(0).SetCaption("Đơn giản");
  optLevelChuyendoiSTP.Add(1).SetCaption("Nâng cao");
  Tick(chkNhapTTChuyendoiSTP, 200, 2700, 3500, "Nhập trực tiếp phân số");
  // Five characters for each term lie well inside the nine digits that the check accepts.
  txtPs.Add(0).SetMaxLength(5);
  lblGach.SetCaption("/");
  txtPs.Add(1).SetMaxLength(5);
  ApplyLayout(dialog, kDecimalFractionPanelLayout);
  Command8.SetCaption("Kiểm tra");

  // Kinds and levels are numbered from 1, one more than the option's index.
  optDangofChuyendoiSTP.On(&ui::OptionButton::Click, [this](int i) {
    if (optDangofChuyendoiSTP[i].Value()) ChooseKind(i + 1);
  });
  optLevelChuyendoiSTP.On(&ui::OptionButton::Click, [this](int i) {
    if (optLevelChuyendoiSTP[i].Value()) level_ = i + 1;
  });
  chkNhapTTChuyendoiSTP.Click = [this](int) { EnableTyping(); };
  Command8.Click = [this](int) {
    std::string message;
    const bool passed = CheckDecimalFractionData(kind_, txtPs[0].Text(), txtPs[1].Text(), message);
    ShowVerdict(lblLoiChuyendoiSTP, passed, message);
  };
}

// ChooseKind and EnableTyping are called directly so that kind_ and the enabled state match the
// reset controls even if setting those ran no click.
void DecimalFractionPanel::Load() {
  picChuyendoiSTP.SetVisible(true);
  lblLoiChuyendoiSTP.SetVisible(false);
  optDangofChuyendoiSTP[0].SetValue(true);
  ChooseKind(1);
  chkNhapTTChuyendoiSTP.SetValue(0);
  EnableTyping();
}

// Kind 1 has no level, so the level options are locked. Going to kind 2 or 3 puts the level back
// to 1, even if 2 was chosen before.
void DecimalFractionPanel::ChooseKind(int kind) {
  kind_ = kind;
  const bool levels = kind != 1;
  fraLevel.SetEnabled(levels);
  for (int i = 0; i < 2; ++i) optLevelChuyendoiSTP[i].SetEnabled(levels);
  if (levels) {
    optLevelChuyendoiSTP[0].SetValue(true);
    level_ = 1;
  }
}

// Ticking empties both boxes for a fresh fraction. Unticking leaves the text in the locked boxes,
// where Check does not read it.
void DecimalFractionPanel::EnableTyping() {
  const bool on = chkNhapTTChuyendoiSTP.Value() == 1;
  for (int i = 0; i < 2; ++i) {
    txtPs[i].SetEnabled(on);
    if (on) txtPs[i].SetText("");
  }
  lblGach.SetEnabled(on);
  Command8.SetEnabled(on);
}

bool DecimalFractionPanel::Check(ProblemRecord& record, std::string& message) {
  const bool typed = chkNhapTTChuyendoiSTP.Value() == 1;
  if (typed && !CheckDecimalFractionData(kind_, txtPs[0].Text(), txtPs[1].Text(), message)) return false;
  record.ProblemVariant = static_cast<int16_t>(kind_);
  // Kind 1 records level 0, whatever level_ still holds from another kind.
  record.UnitLevel = static_cast<int16_t>(kind_ == 1 ? 0 : level_);
  // Without a typed fraction the screen draws one for the kind and level.
  record.Numerator = typed ? static_cast<int32_t>(NaturalValue(text::Trim(txtPs[0].Text()))) : 0;
  // A typed denominator has been checked to be above 1, so 0 here can only mean that no fraction
  // was typed.
  record.Denominator = typed ? static_cast<int32_t>(NaturalValue(text::Trim(txtPs[1].Text()))) : 0;
  return true;
}

void DecimalFractionPanel::ShowRefusal(const std::string& message) {
  ShowVerdict(lblLoiChuyendoiSTP, false, message);
}

}  // namespace ard::teacher
