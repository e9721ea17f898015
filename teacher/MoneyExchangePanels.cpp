/*
 * Runs two dialog panels for money problems, one comparing two sides and one changing an amount
 * into smaller notes. Option clicks keep the chosen range, kind and level in members, while typed
 * text stays in the boxes until Check gathers both into an entry. A free function then tests that
 * entry and writes the record only once every test has passed, so a refusal leaves the record as
 * it was. Load puts the choices and boxes back to their defaults, and ShowRefusal displays the
 * message and returns the focus to a box. Random prices and amounts are drawn within the same
 * ranges that the checks use.
 */
#include "teacher/MoneyExchangePanels.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Draw.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/TimerPanelParts.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Five digits are enough for 99999, the largest amount the comparison accepts. The same boxes also
// take the small counts, so the length alone doesn't limit those.
constexpr int kAmountLength = 5;

// A typed count or amount within [low, high] (digits only; compared as digits, however long).
bool Within(const std::string& text, int64_t low, int64_t high) {
  // The digit test comes first, so the two comparisons see nothing but digits. Both ends count as
  // inside: with 1 and 5, "1" and "5" pass while "0", "6" and "1,5" fail.
  return AllDigits(text) && !NaturalBelow(text, low) && !NaturalAbove(text, high);
}

void Borderless(ui::Frame& f, int left, int top, int width, int height) {
  f.Move(left, top, width, height);
  f.SetBorderStyle(0);
}

// The three ranges, as both panels offer them.
void RangeOptions(ui::ControlArray<ui::OptionButton>& options) {
  // Positions count from the corner of the frame holding the options, so both panels can share
  // them. The last option ends at 4340 + 2420 = 6760, just inside the frame width of 6765. Option
  // index 0 to 2 becomes range 1 to 3 in the click handlers.
  Option(options.Add(0), 0, 0, 2100, "Dưới 1000 đồng");
  Option(options.Add(1), 2100, 0, 2240, "Dưới 10000 đồng");
  Option(options.Add(2), 4340, 0, 2420, "Dưới 100000 đồng");
}

// Prices of one side made digit by digit below 1000 đồng: each place of the sum stays a digit
// (hundreds up to 8), so the side adds up without carrying.
void SmallPrices(std::vector<double>& prices, int count) {
  // With three prices the first may take at most 8 - 2 - 0 = 6 hundreds. If it does, the second
  // gets at most 8 - 1 - 6 = 1 and the last 8 - 0 - 7 = 1, so every price has at least one hundred
  // and the total is 8.
  int hundreds = 0, tens = 0, units = 0;  // taken by the prices so far
  for (int i = 1; i <= count; ++i) {
    // The hundreds leave room for one hundred in each price still to come.
    const int e = RandomInt(1, 8 - (count - i) - hundreds);
    // Tens and units may be zero, so nothing is reserved for later prices. Once the earlier prices
    // have used 7 tens, the next can take at most 2, which keeps the column at 9 or less.
    const int f = RandomInt(0, 9 - tens), g = RandomInt(0, 9 - units);
    hundreds += e;
    tens += f;
    units += g;
    prices[static_cast<size_t>(i)] = e * 100 + f * 10 + g;
  }
}

}  // namespace

// --- comparison --------------------------------------------------------------------------------

std::vector<double> DrawObjectPrices(int16_t range, int count) {
  // Prices are stored from index 1, and slot 0 stays zero. A count of zero or less therefore gives
  // a vector holding that one slot, not an empty one.
  std::vector<double> prices(static_cast<size_t>(std::max(count, 0)) + 1, 0.0);
  if (count <= 0) return prices;
  // A single price has nothing to be added to, so it may use the whole span of 100 to 999. Two or
  // three prices in this range go to SmallPrices; four or more fall through to the general draw,
  // where adding up may carry.
  if (range == 1 && count == 1) {
    prices[1] = RandomInt(100, 999);
  } else if (range == 1 && count <= 3) {
    SmallPrices(prices, count);
  } else {
    // Each price leaves the least price to every one still to come: the sum stays below the bound.
    const int32_t low = range >= 3 ? 10000 : range == 2 ? 1000 : 100, bound = low * 10 - 1;
    int32_t sum = 0;
    // Needs a count of at most 9, since ten times the least price already exceeds the bound and
    // the upper limit would drop under the lower one. The comparison check passes at most 4.
    for (int i = 1; i <= count; ++i) {
      // For three prices in range 2 the first is at most 9999 - 2 * 1000 = 7999. If that is drawn,
      // the second is at most 9999 - 1000 - 7999 = 1000 and so is the third, giving a sum of 9999.
      const int32_t p = RandomInt(low, bound - (count - i) * low - sum);
      sum += p;
      prices[static_cast<size_t>(i)] = p;
    }
  }
  return prices;
}

// Kinds 1 to 3 compare counts of things and any other kind compares amounts. The switch picks the
// limits together with the refusal text, so a new kind must set both.
bool CheckMoneyComparisonData(const MoneyComparisonEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  if (e.left.empty() || e.right.empty()) {
    message = "Bạn chưa nhập đủ giá trị so sánh.";
    return false;
  }
  int64_t low = 1, high = 5;
  switch (e.kind) {
    case 1: message = "Số lượng tiền xu mỗi bên phải >0 và <=5"; break;
    case 2:
      high = 3;
      message = "Số lượng tờ tiền mỗi bên phải >0 và <=3";
      break;
    case 3:
      // The lowest range shows at most three objects a side, which keeps its prices in the draws
      // that add up without carrying. The other ranges allow four.
      high = e.range == 1 ? 3 : 4;
      message = e.range == 1 ? "Số lượng đồ vật thể hiện mỗi bên phải >0 và <4"
                             : "Số lượng đồ vật thể hiện mỗi bên phải >0 và <5";
      break;
    default:
      // The range gives the number of digits: range 2 accepts 1000 to 9999 and range 3 accepts
      // 10000 to 99999.
      low = e.range == 1 ? 100 : e.range == 2 ? 1000 : 10000;
      high = low * 10 - 1;
      message = "Giá trị tiền so sánh mỗi bên >" + std::to_string(low) + " và <" + std::to_string(high);
      break;
  }
  // The message was filled in before this test, so a failure on either side returns with it ready.
  // Success has to clear it again.
  if (!Within(e.left, low, high) || !Within(e.right, low, high)) return false;
  message.clear();
  r.PictureKind = e.kind;
  r.UnitLevel = e.range;
  r.ProblemSize = e.group;
  // The conversion comes after the limit test, so the value is at most 99999 and fits the 32-bit
  // field however many digits were typed.
  r.ResultMajor = static_cast<int32_t>(NaturalValue(e.left));
  r.ResultMinor = static_cast<int32_t>(NaturalValue(e.right));
  // Only objects need prices; the other kinds leave both lists as they were. The counts just
  // stored set the list lengths, so 3 objects on the left give 4 entries. Each successful check
  // draws new prices.
  if (e.kind == 3) {
    r.ValueList = DrawObjectPrices(e.range, r.ResultMajor);
    r.ChoiceList = DrawObjectPrices(e.range, r.ResultMinor);
  }
  return true;
}

namespace {

// The money comparison panel: where its four options, three labels, list, two boxes and refusal label stand.
constexpr LayoutRow kMoneyComparisonPanelLayout[] = {
    {"OptSsKieu", 0, 0, 0, 3100, kRowHeight, DialogFont},
    {"OptSsKieu", 1, 3250, 0, 3200, kRowHeight, DialogFont},
    {"OptSsKieu", 2, 0, 400, 3100, kRowHeight, DialogFont},
    {"OptSsKieu", 3, 3250, 400, 3200, kRowHeight, DialogFont},
    {"lblName", 9, 450, 2290, 3300, kLabelHeight, PlainText},
    {"CboVatTH", -1, 3800, 2230, 2800, kRowHeight, DropList},
    {"lblName", 11, 450, 2850, 3500, kLabelHeight, PlainText},
    {"TxtTienVN", 0, 4100, 2790, 1300, kBoxHeight, NumberBox},
    {"lblName", 8, 450, 3350, 3500, kLabelHeight, PlainText},
    {"TxtTienVN", 1, 4100, 3290, 1300, kBoxHeight, NumberBox},
    {"LblLoiSS", -1, 150, 3820, 6600, 560, RefusalText},
};

}  // namespace

MoneyComparisonPanel::MoneyComparisonPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicSosanhTVN"),
      lblNhan(&Pic, "lblNhan"),
      lblName(&Pic, "lblName"),
      fraMucTien(&Pic, "fraMucTien"),
      fraSsKieu(&Pic, "fraSsKieu"),
      OptMucTien(&fraMucTien, "OptMucTien"),
      OptSsKieu(&fraSsKieu, "OptSsKieu"),
      CboVatTH(&Pic, "CboVatTH"),
      TxtTienVN(&Pic, "TxtTienVN"),
      LblLoiSS(&Pic, "LblLoiSS") {
  Heading(lblNhan.Add(2), 150, 150, 6500, "Chọn mức giá trị tiền:");
  Borderless(fraMucTien, 110, 480, 6765, kRowHeight);
  RangeOptions(OptMucTien);
  Heading(lblName.Add(12), 150, 1000, 6500, "Chọn dạng so sánh:");
  Borderless(fraSsKieu, 300, 1330, 6550, 760);
  OptSsKieu.Add(0).SetCaption("So sánh tiền xu");
  OptSsKieu.Add(1).SetCaption("So sánh tiền giấy");
  OptSsKieu.Add(2).SetCaption("So sánh giá trị hiện vật");
  OptSsKieu.Add(3).SetCaption("So sánh bằng chữ số");
  lblName.Add(9).SetCaption("Chọn kiểu đồ vật thể hiện:");
  AddNumbered(CboVatTH, {"Đồ dùng học sinh", "Đồ dùng gia đình", "Thức ăn"});
  lblName.Add(11);
  TxtTienVN.Add(0).SetMaxLength(kAmountLength);
  lblName.Add(8);
  TxtTienVN.Add(1).SetMaxLength(kAmountLength);
  // Runs after the controls have been added, because the layout rows refer to array elements by
  // name and index.
  ApplyLayout(dialog, kMoneyComparisonPanelLayout);

  OptMucTien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMucTien[i].Value()) range_ = static_cast<int16_t>(i + 1);
  });
  OptSsKieu.On(&ui::OptionButton::Click, [this](int i) {
    if (OptSsKieu[i].Value()) ChooseKind(static_cast<int16_t>(i + 1));
  });
  CboVatTH.Click = [this](int) {
    if (CboVatTH.ListIndex() >= 0) group_ = static_cast<int16_t>(CboVatTH.ItemData(CboVatTH.ListIndex()));
  };
  // Digits and a decimal mark; a key past the end of the full left box goes on in the right one,
  // and the arrows cross between the two boxes. A mark stays for the check to refuse, never
  // dropped so that 1,50 reads 150.
  TxtTienVN.On(&ui::TextBox::KeyPress, [this](int i, int& key) {
    // Backspace leaves before the digit filter and the full-box test, so it still deletes in a
    // left box that holds five characters.
    if (key == ui::VK_BACK) return;
    if (!IsDigitKey(key) && key != ',' && key != '.') {
      key = 0;
      return;
    }
    ui::TextBox& box = TxtTienVN[i];
    if (i == 0 && static_cast<int>(box.Text().size()) >= kAmountLength && box.SelLength() == 0) {
      key = 0;
      ui::TextBox& right = TxtTienVN[1];
      right.SetFocus();
      right.SetSelStart(static_cast<int>(right.Text().size()));
    }
  });
  TxtTienVN.On(&ui::TextBox::KeyDown, [this](int i, int& keyCode, int) {
    ui::TextBox& box = TxtTienVN[i];
    // The crossing needs an empty selection and the caret at the very edge. Anywhere else the
    // arrow keeps its ordinary meaning inside the box.
    if (i == 1 && keyCode == ui::VK_LEFT && box.SelStart() == 0 && box.SelLength() == 0) {
      keyCode = 0;
      ui::TextBox& left = TxtTienVN[0];
      left.SetFocus();
      left.SetSelStart(static_cast<int>(left.Text().size()));
    } else if (i == 0 && keyCode == ui::VK_RIGHT && box.SelLength() == 0 &&
               box.SelStart() == static_cast<int>(box.Text().size())) {
      keyCode = 0;
      TxtTienVN[1].SetFocus();
      TxtTienVN[1].SetSelStart(0);
    }
  });
}

void MoneyComparisonPanel::Load() {
  LblLoiSS.SetVisible(false);
  lblName[9].SetVisible(false);
  CboVatTH.SetVisible(false);
  for (int i : {0, 1}) TxtTienVN[i].SetText("");
  OptMucTien[0].SetValue(true);
  range_ = 1;
  OptSsKieu[0].SetValue(true);
  // Called directly so that the captions, the object list and the kind are set for kind 1 even if
  // selecting the option raises no click.
  ChooseKind(1);
}

void MoneyComparisonPanel::Activate() { TxtTienVN[0].SetFocus(); }

void MoneyComparisonPanel::ChooseKind(int16_t kind) {
  static const char* const kCaptions[4][2] = {
      {"Số lượng tiền xu bên trái:", "Số lượng tiền xu bên phải:"},
      {"Số lượng tờ tiền bên trái:", "Số lượng tờ tiền bên phải:"},
      {"Số lượng đồ vật bên trái:", "Số lượng đồ vật bên phải:"},
      {"Trị giá tiền bên trái:", "Trị giá tiền bên phải:"},
  };
  kind_ = kind;
  // Only the caption row is clamped, so an odd kind can't index outside the table: 0 uses row 0
  // and 9 uses row 3. The stored kind keeps the value passed in.
  const size_t k = static_cast<size_t>(std::clamp<int>(kind, 1, 4) - 1);
  lblName[11].SetCaption(kCaptions[k][0]);
  lblName[8].SetCaption(kCaptions[k][1]);
  const bool objects = kind == 3;
  lblName[9].SetVisible(objects);
  CboVatTH.SetVisible(objects);
  if (objects) {
    // Choosing objects starts again at the first entry each time, and the stored group is set with
    // it so that the list and the value written agree.
    CboVatTH.SetListIndex(0);
    group_ = 1;
  }
}

bool MoneyComparisonPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckMoneyComparisonData({kind_, range_, group_, TxtTienVN[0].Text(), TxtTienVN[1].Text()}, record,
                                  message);
}

void MoneyComparisonPanel::ShowRefusal(const std::string& message) {
  LblLoiSS.SetCaption(message);
  LblLoiSS.SetVisible(true);
  // The refusal text speaks of both sides, so the focus goes to the left box whichever side
  // failed.
  TxtTienVN[0].SetFocus();
}

// --- change ------------------------------------------------------------------------------------

int32_t DrawChangeAmount(int16_t range, int16_t levels) {
  // The range must be clamped before the levels, because it is their upper limit. A limit below 1
  // would break the precondition of std::clamp.
  range = std::clamp<int16_t>(range, 1, 3);
  levels = std::clamp<int16_t>(levels, 1, range);
  // One level gives round multiples of the range's base, such as 1000 to 10000 in steps of 1000
  // for range 2. More levels make the steps finer: range 3 moves by 10000 with one level, by 1000
  // with two and by 100 with three.
  if (levels == 1) return (range == 1 ? 100 : range == 2 ? 1000 : 10000) * RandomInt(1, 10);
  if (range == 2) return 100 * RandomInt(10, 100);
  return levels == 2 ? 1000 * RandomInt(10, 100) : 100 * RandomInt(100, 1000);
}

bool CheckMoneyChangeData(const MoneyChangeEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string& x = e.amount;
  if (x.empty()) {
    message = "Bạn phải nhập số tiền cần đổi.";
    return false;
  }
  // A lone "0" and "00" count as round here and are refused by the range test below, so they get
  // the range message. "1550" stops here, while "1500" goes on.
  const bool hundreds = AllDigits(x) && (x.size() >= 2 ? x.ends_with("00") : x == "0");
  if (!hundreds) {
    message = "Số tiền phải là số tròn trăm.";
    return false;
  }
  // A range offers no more note levels than its own and those below it.
  const int16_t range = std::clamp<int16_t>(e.range, 1, 3);
  // With range 2 chosen, a level of 3 is stored as 2, the same limit DrawChangeAmount applies.
  const int16_t levels = std::clamp<int16_t>(e.levels, 1, range);
  const int64_t low = range == 1 ? 100 : range == 2 ? 1000 : 10000;
  if (!Within(x, low, low * 10)) {
    message = "Số tiền phải >" + std::to_string(low) + " và <" + std::to_string(low * 10);
    return false;
  }
  r.UnitLevel = range;
  r.QuestionKind = levels;
  r.Result = static_cast<int32_t>(NaturalValue(x));
  // Holds 1 when the fewest notes are asked for and 0 when their number is free.
  r.PictureKind = e.fewest;
  return true;
}

namespace {

// The money change panel: where its box, button, five options and refusal label stand.
constexpr LayoutRow kMoneyChangePanelLayout[] = {
    {"TxtSoTienDoi", -1, 2800, 150, 1500, kBoxHeight, NumberBox},
    {"CmdSinhMoney", -1, 4700, 120, 1900, 430},
    {"OptMoneyLevel", 0, 0, 0, 6500, kRowHeight, DialogFont},
    {"OptMoneyLevel", 1, 0, 360, 6500, kRowHeight, DialogFont},
    {"OptMoneyLevel", 2, 0, 720, 6500, kRowHeight, DialogFont},
    {"OptKieuDoi", 0, 0, 0, 3150, kRowHeight, DialogFont},
    {"OptKieuDoi", 1, 3250, 0, 3300, kRowHeight, DialogFont},
    {"LblLoiDoiTVN", -1, 150, 3800, 6600, 560, RefusalText},
};

}  // namespace

MoneyChangePanel::MoneyChangePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicDoiTVN"),
      lblNhan(&Pic, "lblNhan"),
      lblName(&Pic, "lblName"),
      TxtSoTienDoi(&Pic, "TxtSoTienDoi"),
      fraMucTD(&Pic, "fraMucTD"),
      fraMoneyLevel(&Pic, "fraMoneyLevel"),
      fraKieuDoi(&Pic, "fraKieuDoi"),
      OptMucTD(&fraMucTD, "OptMucTD"),
      OptMoneyLevel(&fraMoneyLevel, "OptMoneyLevel"),
      OptKieuDoi(&fraKieuDoi, "OptKieuDoi"),
      CmdSinhMoney(&Pic, "CmdSinhMoney"),
      LblLoiDoiTVN(&Pic, "LblLoiDoiTVN") {
  Heading(lblName.Add(15), 150, 210, 2600, "Giá trị tiền cần đổi:");
  TxtSoTienDoi.SetMaxLength(kAmountLength);
  CmdSinhMoney.SetFontSize(11);
  CmdSinhMoney.SetCaption("Tự động sinh");
  Heading(lblNhan.Add(3), 150, 760, 6500, "Chọn mức giá trị tiền:");
  Borderless(fraMucTD, 110, 1080, 6765, kRowHeight);
  RangeOptions(OptMucTD);
  Heading(lblName.Add(13), 150, 1560, 6500, "Các loại tiền sử dụng:");
  Borderless(fraMoneyLevel, 300, 1880, 6550, 1080);
  OptMoneyLevel.Add(0).SetCaption("Chỉ dùng các loại tiền trong một mức");
  OptMoneyLevel.Add(1).SetCaption("Dùng các loại tiền trong hai mức");
  OptMoneyLevel.Add(2).SetCaption("Dùng tiền ở cả ba mức");
  Heading(lblName.Add(14), 150, 3020, 6500, "Mức độ khó dễ:");
  Borderless(fraKieuDoi, 300, 3340, 6550, kRowHeight);
  OptKieuDoi.Add(0).SetCaption("Không hạn chế số tờ tiền");
  OptKieuDoi.Add(1).SetCaption("Yêu cầu số tờ tiền ít nhất");
  ApplyLayout(dialog, kMoneyChangePanelLayout);
  DigitKeys(TxtSoTienDoi);

  OptMucTD.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMucTD[i].Value()) ChooseRange(static_cast<int16_t>(i + 1));
  });
  OptMoneyLevel.On(&ui::OptionButton::Click, [this](int i) {
    if (OptMoneyLevel[i].Value()) levels_ = static_cast<int16_t>(i + 1);
  });
  OptKieuDoi.On(&ui::OptionButton::Click, [this](int i) {
    // The index is stored as it stands, 0 or 1, unlike the range and level, which are one more
    // than their index.
    if (OptKieuDoi[i].Value()) fewest_ = static_cast<int16_t>(i);
  });
  // Reads the range and levels at the moment of the click, so it follows the current options. The
  // amount replaces whatever was typed and passes through the same Check as a typed one.
  CmdSinhMoney.Click = [this](int) { TxtSoTienDoi.SetText(std::to_string(DrawChangeAmount(range_, levels_))); };
}

void MoneyChangePanel::Load() {
  LblLoiDoiTVN.SetVisible(false);
  OptMucTD[0].SetValue(true);
  // Sets which level options are enabled for range 1, and runs before the level is put back to 1
  // below.
  ChooseRange(1);
  OptMoneyLevel[0].SetValue(true);
  levels_ = 1;
  OptKieuDoi[0].SetValue(true);
  fewest_ = 0;
  TxtSoTienDoi.SetText("");
}

void MoneyChangePanel::Activate() { TxtSoTienDoi.SetFocus(); }

// Going from range 3 to range 2 while level 3 is chosen disables the third option and selects the
// second. The level itself is updated by that option's click handler, not here.
void MoneyChangePanel::ChooseRange(int16_t range) {
  range_ = range;
  OptMoneyLevel[1].SetEnabled(range >= 2);
  OptMoneyLevel[2].SetEnabled(range >= 3);
  // A level the range no longer offers gives way to the most the range has.
  if (levels_ > range) OptMoneyLevel[range - 1].SetValue(true);
}

bool MoneyChangePanel::Check(ProblemRecord& record, std::string& message) {
  return CheckMoneyChangeData({range_, levels_, fewest_, TxtSoTienDoi.Text()}, record, message);
}

void MoneyChangePanel::ShowRefusal(const std::string& message) {
  LblLoiDoiTVN.SetCaption(message);
  LblLoiDoiTVN.SetVisible(true);
  TxtSoTienDoi.SetFocus();
}

}  // namespace ard::teacher
