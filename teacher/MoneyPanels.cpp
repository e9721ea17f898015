/*
 * Turns the choices of two money panels into fields of a ProblemRecord. In the shopping panel the
 * option handlers keep kind, display, level and count, AutoFill puts the result of DrawShopping
 * into the boxes, and Check gathers fields and box texts into an entry for CheckShoppingData,
 * which either refuses with a message or fills the record. The coins and notes panel has nothing
 * to refuse: it passes its ticks to WriteMoneyKinds, which lists the values to use. The record's
 * fields are shared between problem kinds, so several carry meanings their names do not suggest.
 */
#include "teacher/MoneyPanels.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/services/Helpers.h"
#include "teacher/CalendarDialogParts.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The cast drops any fraction. Both bounds can come up, which the ranges in DrawShopping count on.
int32_t Draw(double low, double high) { return static_cast<int32_t>(RandomNumber(low, high)); }

// A whole-number text by value; far beyond any price when it has too many digits to hold.
int64_t PriceValue(const std::string& text) {
  // Up to 15 digits stay below 10^15 and are read exactly. Longer texts become 2^60, which is
  // above every limit yet small enough that five of them, about 5.8 * 10^18, still fit when added
  // up in an int64_t.
  return text.size() > 15 ? int64_t{1} << 60 : NaturalValue(text);
}

}  // namespace

// Typed prices are checked only for display 0; pictures of money are drawn here instead. The
// record is first written after every check has passed, so a refusal leaves it as it was.
bool CheckShoppingData(const ShoppingEntry& e, ProblemRecord& r, std::string& message) {
  const int n = std::clamp<int>(e.count, 1, 5);
  if (e.display == 0) {
    bool ok = true;
    int64_t total = 0;
    for (int i = 0; i < n; ++i) {
      const std::string& p = e.prices[static_cast<size_t>(i)];
      // The total is complete before the price loop starts, because each price's test compares the
      // whole sum with the money at hand. Texts that are not numbers add nothing here and are
      // refused below.
      if (IsDigitsOnly(p)) total += PriceValue(p);
    }
    const bool change = e.kind == 1;
    if (change && !IsDigitsOnly(e.money)) {
      ok = false;
      message = "Bạn chưa nhập Giá trị tiền hiện có!\"";
    }
    // The prices are looked at only when the money is present, so the message about missing money
    // is not replaced by one about a price.
    if (ok) {
      const int64_t money = IsDigitsOnly(e.money) ? PriceValue(e.money) : 0;
      const int64_t limits[] = {1000, 10000, 100000};
      const char* tooMuch[] = {"Chỉ được nhập giá dưới 1000!", "Chỉ được nhập giá dưới 10000!",
                               "Chỉ được nhập giá dưới 100000!"};
      const int level = std::clamp<int>(e.level, 1, 3);
      // The loop goes on after a fault, so the message that remains belongs to the last price that
      // fails. Within one price the digit test comes first, which means the comparisons see only
      // digits.
      for (int i = 0; i < n; ++i) {
        const std::string& p = e.prices[static_cast<size_t>(i)];
        std::string fault;
        if (!IsDigitsOnly(p)) fault = "Bạn chưa nhập đủ dữ liệu!";
        else if (level == 1 && n > 3) fault = "số lượng tối đa là 3!";
        else if (level == 2 && n > 4) fault = "số lượng tối đa là 4!";
        else if (!NaturalBelow(p, limits[level - 1])) fault = tooMuch[level - 1];
        else if (change && total > money) fault = "Giá trị tiền hiện có phải >= tổng các mệnh giá tiền cụ thể!";
        if (!fault.empty()) {
          ok = false;
          message = fault;
        }
      }
    }
    if (!ok) return false;
  }

  // ProblemType carries the level of prices here, while ProblemLevel further down carries the kind
  // of problem, total or change.
  r.ProblemType = e.level;
  if (e.display == 1) {
    // The lowest level has three values to draw from and fills three places; the others have four
    // and fill four. QuestionKind is drawn separately and can be smaller than the list. The draws
    // are independent, so a value may repeat. The list keeps the order MoneyValue2, 1, 4 and then
    // 3.
    if (e.level == 1) {
      r.QuestionKind = static_cast<int16_t>(Draw(2, 3));
      r.MoneyValue2 = RandomItem({100.0, 200.0, 500.0});
      r.MoneyValue1 = RandomItem({100.0, 200.0, 500.0});
      r.MoneyValue4 = RandomItem({100.0, 200.0, 500.0});
      r.ChoiceList = {r.MoneyValue2, r.MoneyValue1, r.MoneyValue4};
    } else {
      const std::vector<double> values = e.level == 2 ? std::vector<double>{1000, 2000, 5000, 10000}
                                                      : std::vector<double>{10000, 20000, 50000, 100000};
      r.QuestionKind = static_cast<int16_t>(Draw(2, 4));
      r.MoneyValue2 = RandomItem(values);
      r.MoneyValue1 = RandomItem(values);
      r.MoneyValue4 = RandomItem(values);
      r.MoneyValue3 = RandomItem(values);
      r.ChoiceList = {r.MoneyValue2, r.MoneyValue1, r.MoneyValue4, r.MoneyValue3};
    }
  } else {
    // The list has fixed places: 0 to 4 for prices, with zeros after the last one used, and 5 for
    // the money. Prices 300 and 450 with 1000 at hand give 300, 450, 0, 0, 0, 1000.
    r.ChoiceList.assign(6, 0.0);
    r.QuestionKind = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) r.ChoiceList[static_cast<size_t>(i)] = static_cast<double>(PriceValue(e.prices[static_cast<size_t>(i)]));
    r.ChoiceList[5] = IsDigitsOnly(e.money) ? static_cast<double>(PriceValue(e.money)) : 0.0;
  }
  r.ProblemLevel = e.kind;
  r.PictureKind = e.category;
  r.ProblemOption = e.display;
  return true;
}

// When the level cannot take that many objects, only `refusal` is set and `prices` stays empty, so
// the caller must look at `refusal` first.
ShoppingDraw DrawShopping(int16_t level, int16_t count) {
  ShoppingDraw d;
  const int n = std::clamp<int>(count, 1, 5);
  if (level == 1) {
    if (n > 3) {
      d.refusal = "Số lượng chọn tối đa là 3!";
      return d;
    }
    // Digit by digit, so that no column of the written sum carries.
    std::vector<int> hundreds(static_cast<size_t>(n)), tens(static_cast<size_t>(n)), units(static_cast<size_t>(n));
    // Running sums of each digit column. Each new digit is drawn from what its column has left:
    // after 345, the second of two prices has hundreds 1 to 5, tens 0 to 5 and units 0 to 4, for
    // example 412, and the sum 757 carries nowhere.
    int hs = 0, ts = 0, us = 0;
    for (int i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      hundreds[k] = Draw(1, 9 - n + i - hs);  // 1..7, 1..8-h1 for two; 1..6, 1..7-h1, 1..8-h1-h2 for three
      hs += hundreds[k];
      tens[k] = Draw(0, 9 - ts);
      ts += tens[k];
      units[k] = Draw(0, 9 - us);
      us += units[k];
      d.prices.push_back(hundreds[k] * 100 + tens[k] * 10 + units[k]);
    }
    // Each digit of the money is at least the column's sum, so taking the total away needs no
    // borrowing either: 757 might be paid with 879.
    d.money = Draw(hs, 9) * 100 + Draw(ts, 9) * 10 + Draw(us, 9);
    return d;
  }
  if (level == 2 && n > 4) {
    d.refusal = "Số lượng chọn tối đa là 4!";
    return d;
  }
  const int32_t unit = level == 2 ? 1000 : 10000, top = level == 2 ? 8999 : 89999;
  int32_t sum = 0;
  for (int i = 1; i <= n; ++i) {
    // The upper bound keeps back one `unit` for every price still to come. With three prices at
    // level 2 the first is at most 8999 - 2000 = 6999; if it is 5000, the second is at most 8999 -
    // 1000 - 5000 = 2999, and the third can still reach 1000.
    const int32_t p = Draw(unit, top - (n - i) * unit - sum);
    d.prices.push_back(p);
    sum += p;
  }
  // The sum is at most 8999 or 89999, so the lower bound is at most 9099 or 90999 and the range
  // cannot be empty. The gap also ensures that some change is due.
  d.money = level == 2 ? Draw(sum + 100, 9999) : Draw(sum + 1000, 99999);
  return d;
}

// MonthNumber and YearNumber serve as flags here: 1 means that ValueList holds coins or ChoiceList
// holds notes. When a flag is 0 its list is not rewritten and may hold older values, so read the
// flag first.
void WriteMoneyKinds(const MoneyKindsEntry& e, ProblemRecord& r) {
  r.ProblemType = e.way;
  if (e.coins && e.notes) r.ProblemSize = 1;
  else if (e.notes) r.ProblemSize = 2;
  else if (e.coins) r.ProblemSize = 3;
  r.MonthNumber = 0;
  if (e.coins) {
    if (e.groups[0] && e.groups[1]) r.ValueList = {200, 500, 1000, 2000, 5000};
    else if (e.groups[1]) r.ValueList = {1000, 2000, 5000};
    else if (e.groups[0]) r.ValueList = {200, 500, 500};
    r.MonthNumber = e.groups[0] || e.groups[1] ? 1 : 0;
  }
  r.YearNumber = 0;
  if (e.notes) {
    static constexpr double kNotes[4][3] = {
        {100, 200, 500}, {1000, 2000, 5000}, {10000, 20000, 50000}, {100000, 200000, 500000}};
    // Notes are gathered in group order. Groups 0 and 2 ticked give 100, 200, 500, 10000, 20000,
    // 50000.
    std::vector<double> notes;
    for (size_t g = 0; g < 4; ++g)
      if (e.groups[g]) notes.insert(notes.end(), std::begin(kNotes[g]), std::end(kNotes[g]));
    if (!notes.empty()) {
      r.ChoiceList = notes;
      r.YearNumber = 1;
    }
  }
}

// --- shopping ----------------------------------------------------------------------------------

namespace {

// The shopping panel: where its seven options, ten labels, two lists, frame, six boxes and refusal label
// stand.
constexpr LayoutRow kShoppingPanelLayout[] = {
    {"OptProbT", 0, 150, 300, 3100, kRowHeight, DialogFont},
    {"OptProbT", 1, 150, 630, 3100, kRowHeight, DialogFont},
    {"OptHAnhHien", 0, 150, 300, 3000, kRowHeight, DialogFont},
    {"OptHAnhHien", 1, 150, 630, 3000, kRowHeight, DialogFont},
    {"lblCate", -1, 100, 1160, 2100, kLabelHeight, PlainText},
    {"CmbCate", -1, 2300, 1100, 2800, kRowHeight, DropList},
    {"OptPri", 0, 150, 300, 1900, kRowHeight, DialogFont},
    {"OptPri", 1, 2200, 300, 2000, kRowHeight, DialogFont},
    {"OptPri", 2, 4400, 300, 2200, kRowHeight, DialogFont},
    {"fraPrices", -1, 100, 2250, 6700, 1250},
    {"lblSoluong", -1, 0, 60, 3000, kLabelHeight, PlainText},
    {"Cmbsoluong", -1, 3100, 0, 800, kRowHeight, DropList},
    {"lblMenhgia", -1, 0, 480, 3000, kLabelHeight, PlainText},
    {"TxtP", 0, 0, 820, 950, kBoxHeight, NumberBox},
    {"lblnhand", 0, 980, 860, 300, kLabelHeight, PlainText},
    {"TxtP", 1, 1320, 820, 950, kBoxHeight, NumberBox},
    {"lblnhand", 1, 2300, 860, 300, kLabelHeight, PlainText},
    {"TxtP", 2, 2640, 820, 950, kBoxHeight, NumberBox},
    {"lblnhand", 2, 3620, 860, 300, kLabelHeight, PlainText},
    {"TxtP", 3, 3960, 820, 950, kBoxHeight, NumberBox},
    {"lblnhand", 3, 4940, 860, 300, kLabelHeight, PlainText},
    {"TxtP", 4, 5280, 820, 950, kBoxHeight, NumberBox},
    {"lblnhand", 4, 6260, 860, 300, kLabelHeight, PlainText},
    {"lblMoney", -1, 100, 3620, 2300, kLabelHeight, PlainText},
    {"TxtMoney", -1, 2500, 3560, 1300, kBoxHeight, NumberBox},
    {"lblMoneyD", -1, 3830, 3600, 300, kLabelHeight, PlainText},
    {"Label10", -1, 100, 4000, 6700, 450, RefusalText},
};

}  // namespace

// Handlers are attached last, after all controls exist and have their captions and entries. The
// list entries carry the stored number as item data, so the category and the count do not depend
// on the wording. Kinds and displays count from 0, levels from 1.
ShoppingPanel::ShoppingPanel(ui::Form& dialog) : BoxPanel(dialog, "PicTTVN") {
  CaptionedFrame(fraProbT, 100, 0, 3350, 1000, "Chọn kiểu bài toán");
  OptProbT.Add(0).SetCaption("Tính tổng các giá tiền");
  OptProbT.Add(1).SetCaption("Tính số tiền cần hoàn trả");
  CaptionedFrame(fraHAnh, 3550, 0, 3250, 1000, "");
  OptHAnhHien.Add(0).SetCaption("Hiện đồ vật");
  OptHAnhHien.Add(1).SetCaption("Hiện hình ảnh tiền");
  lblCate.SetCaption("Chọn kiểu đồ vật:");
  AddEntries(CmbCate, {{"đồ dùng học sinh", 1}, {"đồ dùng gia đinh", 2}, {"Thức ăn thực phẩm", 3}});
  CaptionedFrame(fraPri, 100, 1500, 6700, 680, "Chọn mức giá trị tiền");
  OptPri.Add(0).SetCaption("Dưới 1000");
  OptPri.Add(1).SetCaption("Dưới 10 000");
  OptPri.Add(2).SetCaption("Dưới 100 000");
  fraPrices.SetBorderStyle(0);
  lblSoluong.SetCaption("Chọn số lượng đối tượng:");
  AddEntries(Cmbsoluong, {{"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}});
  PanelButton(Command6, 4800, 0, 1800, "Sinh tự động");
  lblMenhgia.SetCaption("Các mệnh giá tiền cụ thể:");
  for (int i = 0; i < 5; ++i) {
    TxtP.Add(i).SetMaxLength(5);
    CalendarNumberKeys(TxtP[i], kTypedInk);
    lblnhand.Add(i).SetCaption("đ");
  }
  ApplyLayout(dialog, kShoppingPanelLayout);
  lblMoney.SetCaption("Giá trị tiền hiện có:");
  TxtMoney.SetMaxLength(6);
  CalendarNumberKeys(TxtMoney, kTypedInk);
  lblMoneyD.SetCaption("đ");
  Label10.SetCaption("lblLỗi");

  OptProbT.On(&ui::OptionButton::Click, [this](int i) {
    if (OptProbT[i].Value()) ChooseKind(static_cast<int16_t>(i));
  });
  OptHAnhHien.On(&ui::OptionButton::Click, [this](int i) {
    if (OptHAnhHien[i].Value()) ChooseDisplay(static_cast<int16_t>(i));
  });
  CmbCate.Click = [this](int) {
    if (CmbCate.ListIndex() >= 0) category_ = static_cast<int16_t>(CmbCate.ItemData(CmbCate.ListIndex()));
  };
  OptPri.On(&ui::OptionButton::Click, [this](int i) {
    if (OptPri[i].Value()) ChooseLevel(static_cast<int16_t>(i + 1));
  });
  Cmbsoluong.Click = [this](int) { ChooseCount(); };
  // Remembers the price box last used, so that Activate can return to it.
  TxtP.On(&ui::TextBox::GotFocus, [this](int i) { active_ = i; });
  TxtP.On(&ui::TextBox::KeyDown, [this](int i, int& key, int) { PriceKey(i, key); });
  Command6.Click = [this](int) { AutoFill(); };
}

// Asking for change works with priced objects only, so the picture option is locked and the other
// one chosen. Asking for a total unlocks the pictures and selects them. display_ itself follows
// through the option's Click handler.
void ShoppingPanel::ChooseKind(int16_t kind) {
  kind_ = kind;
  lblMoney.SetVisible(true);
  TxtMoney.SetVisible(true);
  lblMoneyD.SetVisible(true);
  if (kind == 1) {
    OptHAnhHien[1].SetEnabled(false);
    OptHAnhHien[0].SetValue(true);
  } else {
    OptHAnhHien[1].SetEnabled(true);
    OptHAnhHien[1].SetValue(true);
    lblMoney.SetVisible(false);
    TxtMoney.SetVisible(false);
    lblMoneyD.SetVisible(false);
  }
}

// fraPrices holds the count list, the price boxes and the auto-fill button, so one call hides them
// all. Their texts stay, but CheckShoppingData does not read them for pictures.
void ShoppingPanel::ChooseDisplay(int16_t display) {
  display_ = display;
  lblCate.SetEnabled(display == 0);
  CmbCate.SetEnabled(display == 0);
  fraPrices.SetVisible(display == 0);
}

// level + 2 is the number of digits below the level's bound: 3 for 1000, 4 for 10000, 5 for
// 100000.
void ShoppingPanel::ChooseLevel(int16_t level) {
  level_ = level;
  for (int i = 0; i < 5; ++i) TxtP[i].SetMaxLength(level + 2);
}

// Boxes beyond the count keep their text while hidden; the check reads only the first `count_`
// prices.
void ShoppingPanel::ChooseCount() {
  if (Cmbsoluong.ListIndex() < 0) return;
  count_ = static_cast<int16_t>(Cmbsoluong.ItemData(Cmbsoluong.ListIndex()));
  for (int i = 0; i < 5; ++i) {
    TxtP[i].SetVisible(i < count_);
    lblnhand[i].SetVisible(i < count_);
  }
}

// The arrows move between the shown price boxes at either end of a box's text.
void ShoppingPanel::PriceKey(int i, int& key) {
  active_ = i;
  ui::TextBox& box = TxtP[i];
  // The count test keeps the focus from moving to a hidden box. Away from the ends of the text the
  // arrow is left alone and moves the caret as usual.
  if (key == ui::VK_RIGHT && box.SelStart() >= ui::CharCount(box.Text()) && i + 1 < count_) {
    TxtP[i + 1].SetFocus();
    // `key` is a reference; setting it to 0 marks the arrow as used up.
    key = 0;
  } else if (key == ui::VK_LEFT && box.SelStart() == 0 && i > 0) {
    TxtP[i - 1].SetFocus();
    key = 0;
  }
}

// A refused draw leaves all boxes as they were.
void ShoppingPanel::AutoFill() {
  const ShoppingDraw d = DrawShopping(level_, count_);
  if (!d.refusal.empty()) {
    ShowRefusal(d.refusal);
    return;
  }
  for (size_t i = 0; i < d.prices.size(); ++i) TxtP[static_cast<int>(i)].SetText(std::to_string(d.prices[i]));
  TxtMoney.SetText(std::to_string(d.money));
}

// These choices match the fields' starting values: two objects, level 3, the change problem and
// category 2.
void ShoppingPanel::Load() {
  for (int i = 0; i < 5; ++i) TxtP[i].SetText("");
  TxtMoney.SetText("");
  Cmbsoluong.SetListIndex(0);
  OptPri[2].SetValue(true);
  OptProbT[1].SetValue(true);
  CmbCate.SetListIndex(1);
}

void ShoppingPanel::Activate() {
  // The remembered box may have been hidden since by a smaller count or by the picture display,
  // and is then left without focus.
  if (TxtP[active_].Visible()) TxtP[active_].SetFocus();
}

bool ShoppingPanel::Check(ProblemRecord& record, std::string& message) {
  ShoppingEntry e;
  e.kind = kind_;
  e.display = display_;
  e.category = category_;
  e.level = level_;
  e.count = count_;
  for (size_t i = 0; i < 5; ++i) e.prices[i] = TxtP[static_cast<int>(i)].Text();
  e.money = TxtMoney.Text();
  return CheckShoppingData(e, record, message);
}

void ShoppingPanel::ShowRefusal(const std::string& message) {
  Label10.SetCaption(message);
  Label10.SetVisible(true);
}

// --- coins and notes ---------------------------------------------------------------------------

namespace {

// The money kinds panel: where its two options and two labels stand.
constexpr LayoutRow kMoneyKindsPanelLayout[] = {
    {"optTypeLQTien", 0, 150, 320, 6000, kRowHeight, DialogFont},
    {"optTypeLQTien", 1, 150, 660, 6000, kRowHeight, DialogFont},
    {"lblLoai", -1, 100, 1400, 1500, kLabelHeight, PlainText},
    {"lblMenhgia", -1, 100, 1900, 3000, kLabelHeight, PlainText},
};

}  // namespace

// Ticking either kind of money refreshes the groups below. The two options are stored as ways 1
// and 2.
MoneyKindsPanel::MoneyKindsPanel(ui::Form& dialog) : BoxPanel(dialog, "PicLQtien") {
  CaptionedFrame(fraType, 100, 100, 6700, 1050, "Chọn kiểu thể hiện bài toán");
  optTypeLQTien.Add(0).SetCaption("Cần thao tác với hình ảnh tiền");
  optTypeLQTien.Add(1).SetCaption("Không cần thao tác");
  ApplyLayout(dialog, kMoneyKindsPanelLayout);
  lblLoai.SetCaption("Loại tiền:");
  for (auto [box, left, caption] : {std::tuple{&ChkX, 1700, "Tiền xu"}, {&ChkG, 3500, "Tiền giấy"}}) {
    box->Move(left, 1340, 1700, kRowHeight);
    box->SetFontSize(11);
    box->SetCaption(caption);
  }
  lblMenhgia.SetCaption("Các mệnh giá tiền:");
  for (int i = 0; i < 4; ++i) {
    ui::CheckBox& c = ChkMoney.Add(i);
    c.Move(700, 2300 + i * 420, 5000, kRowHeight);
    c.SetFontSize(11);
  }
  ChkX.Click = [this](int) { ShowGroups(); };
  ChkG.Click = [this](int) { ShowGroups(); };
  optTypeLQTien.On(&ui::OptionButton::Click, [this](int i) {
    if (optTypeLQTien[i].Value()) way_ = static_cast<int16_t>(i + 1);
  });
}

// Notes show all four groups; coins alone the two groups that have coins.
void MoneyKindsPanel::ShowGroups() {
  const bool coins = ChkX.Value() == 1, notes = ChkG.Value() == 1;
  const char* withNotes[] = {"100 đ,200 đ, 500 đ", "1000 đ, 2000 đ, 5000 đ", "10 000 đ, 20 000 đ, 50 000 đ",
                             ">= 100 000"};
  // The first group loses its 100 when only coins are ticked, as the coin list starts at 200. With
  // neither kind ticked, no group shows. Hidden groups keep their ticks, but for coins alone
  // WriteMoneyKinds looks only at groups 0 and 1.
  for (int i = 0; i < 4; ++i) {
    ChkMoney[i].SetVisible(notes || (coins && i < 2));
    ChkMoney[i].SetCaption(notes || i > 0 ? withNotes[i] : "200 đ, 500 đ");
  }
}

void MoneyKindsPanel::Load() {
  for (int i = 0; i < 4; ++i) ChkMoney[i].SetVisible(false);
  ChkX.SetValue(1);
  ChkG.SetValue(1);
  // Called directly so that captions and visible groups match the two ticks just set.
  ShowGroups();
  ChkMoney[0].SetValue(1);
  optTypeLQTien[1].SetValue(true);
}

bool MoneyKindsPanel::Check(ProblemRecord& record, std::string&) {
  MoneyKindsEntry e;
  e.way = way_;
  e.coins = ChkX.Value() == 1;
  e.notes = ChkG.Value() == 1;
  for (size_t g = 0; g < 4; ++g) e.groups[g] = ChkMoney[static_cast<int>(g)].Value() == 1;
  WriteMoneyKinds(e, record);
  return true;
}

}  // namespace ard::teacher
