/*
 * Builds one box of controls shared by the time-quantity modes and passes what is typed in it to
 * the checks. The base constructor creates the controls for sums, factors and conversions
 * together, and a mode's Load hides the parts it does not use. A click on a unit pair goes through
 * ChoosePair, which stores the pair in unit_, renames the unit labels and calls PairChosen, where
 * the conversion panel lays out its boxes again. Check hands the raw texts and unit_ to a function
 * that judges them and receives the record to fill.
 */
#include "teacher/TimeQuantityPanels.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "problems/time/Calendar.h"
#include "problems/units/Units.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The index is that of the option button, and the click handler looks up kTimePairs with the same
// index, so the two tables must keep one order.
constexpr std::array<std::string_view, 6> kPairNames = {"phút - giây", "giờ - phút", "ngày - giờ",
                                                        "tuần - ngày", "năm - tháng", "thế kỷ - năm"};

// The picture box serves as a plain container: what stands inside is placed from its top left
// corner and goes out of sight with it.
void Strip(ui::PictureBox& p, int top, int height) {
  p.Move(0, top, kPanelWidth, height);
  p.SetBorderStyle(0);
}


// The time quantity panel: where its seven labels, list, three boxes, four options and refusal label stand.
constexpr LayoutRow kTimeQuantityPanelLayout[] = {
    {"lblQuantity", 0, 200, 1100, 6400, 300, PlainText},
    {"lblQuantity", 1, 200, 1960, 6400, 300, PlainText},
    {"lblPT", -1, 200, 60, 2200, 300, PlainText},
    {"cmbPT", -1, 2500, 0, 2400, kRowHeight, DropList},
    {"lblNhantu", -1, 200, 60, 2600, 300, PlainText},
    {"txtNhantu", -1, 2900, 0, 700, kBoxHeight, NumberBox},
    {"fraNho", -1, 0, 0, kPanelWidth, 420},
    {"OptNho", 0, 200, 0, 3300, kRowHeight, DialogFont},
    {"OptNho", 1, 3600, 0, 3200, kRowHeight, DialogFont},
    {"fraDongian", -1, 0, 480, kPanelWidth, 420},
    {"OptDongian", 0, 200, 0, 3300, kRowHeight, DialogFont},
    {"OptDongian", 1, 3600, 0, 3200, kRowHeight, DialogFont},
    {"lblAmount", -1, 200, 1100, 6400, 300, PlainText},
    {"txtinput1", -1, 600, 1460, 1100, kBoxHeight, NumberBox},
    {"Label5", -1, 0, 1500, 1000, 300, PlainText},
    {"txtinput2", -1, 0, 1460, 700, kBoxHeight, NumberBox},
    {"Label7", -1, 0, 1500, 1000, 300, PlainText},
    {"lblChuyAdd", -1, 200, 3500, 6400, 900, RefusalText},
};

}  // namespace

TimeQuantityPanel::TimeQuantityPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picClockAdd"),
      optTime(&Pic, "optTime"),
      lblTime(&Pic, "lblTime"),
      lblQuantity(&Pic, "lblQuantity"),
      txtTimeAdd(&Pic, "txtTimeAdd"),
      lblChu(&Pic, "lblChu"),
      picConAdd(&Pic, "picConAdd"),
      lblPT(&picConAdd, "lblPT"),
      cmbPT(&picConAdd, "cmbPT"),
      picconDiv(&Pic, "picconDiv"),
      lblNhantu(&picconDiv, "lblNhantu"),
      txtNhantu(&picconDiv, "txtNhantu"),
      picConChange(&Pic, "picConChange"),
      fraNho(&picConChange, "fraNho"),
      fraDongian(&picConChange, "fraDongian"),
      OptNho(&fraNho, "OptNho"),
      OptDongian(&fraDongian, "OptDongian"),
      lblAmount(&picConChange, "lblAmount"),
      txtinput1(&picConChange, "txtinput1"),
      Label5(&picConChange, "Label5"),
      txtinput2(&picConChange, "txtinput2"),
      Label7(&picConChange, "Label7"),
      lblChuyAdd(&Pic, "lblChuyAdd") {
  for (int i = 0; i < 6; ++i) {
    const int left = 200 + (i % 3) * 2200, top = 150 + (i / 3) * 420;
    Option(optTime.Add(i), left, top, 300, "");
    PlainLabel(lblTime.Add(i), left + 330, top + 30, 1800, 300, kPairNames[static_cast<size_t>(i)]);
  }
  optTime.On(&ui::OptionButton::Click, [this](int i) {
    if (optTime[i].Value()) ChoosePair(kTimePairs[i]);
  });
  lblQuantity.Add(0).SetCaption("Bộ dữ liệu thời gian thứ nhất:");
  lblQuantity.Add(1).SetCaption("Bộ dữ liệu thời gian thứ hai:");
  // Boxes 0 and 1 form the first quantity, 2 and 3 the second; even boxes hold the larger unit,
  // odd ones the smaller. Check passes the texts on in this order.
  for (int i = 0; i < 4; ++i) {
    const int top = i < 2 ? 1460 : 2320, left = i % 2 == 0 ? 600 : 3300;
    Box(txtTimeAdd.Add(i), left, top, 1300, 4);
    DigitsOnly(txtTimeAdd[i], ",.");  // a typed mark stays for the check, never dropped so that 2,5 reads 25
  }
  // Labels 0 and 1 name the larger unit (boxes 0 and 2), labels 2 and 3 the smaller (boxes 1, 3).
  static constexpr int kLabelBox[4] = {0, 2, 1, 3};
  // Each label is placed from its box, so the boxes must stand first: box 1 at 3300 with width
  // 1300 puts its label at 4700.
  for (int i = 0; i < 4; ++i) {
    const ui::TextBox& box = txtTimeAdd[kLabelBox[i]];
    PlainLabel(lblChu.Add(i), box.Left() + box.Width() + 100, box.Top() + 40, 1200, 300);
  }
  // The arrow keys walk across the boxes: right at the end of one goes to the start of the next,
  // left at the start goes to the end of the one before. Only the right step tests visibility,
  // because the factor mode hides just the last two boxes. Zeroing key keeps the arrow from being
  // handled a second time.
  txtTimeAdd.On(&ui::TextBox::KeyDown, [this](int i, int& key, int) {
    ui::TextBox& box = txtTimeAdd[i];
    if (key == ui::VK_RIGHT && i < 3 && box.SelStart() == static_cast<int>(box.Text().size()) &&
        txtTimeAdd[i + 1].Visible()) {
      txtTimeAdd[i + 1].SetFocus();
      txtTimeAdd[i + 1].SetSelStart(0);
      key = 0;
    } else if (key == ui::VK_LEFT && i > 0 && box.SelStart() == 0) {
      txtTimeAdd[i - 1].SetFocus();
      txtTimeAdd[i - 1].SetSelStart(static_cast<int>(txtTimeAdd[i - 1].Text().size()));
      key = 0;
    }
  });

  Strip(picConAdd, 2900, 500);
  lblPT.SetCaption("Chọn phép tính:");
  // The position in the list is the operation code that TimeSumPanel::Check passes on: 0 addition,
  // 1 subtraction.
  AddNumbered(cmbPT, {"Phép cộng (+) ", "Phép trừ (-) "});

  // At 1900 this strip lies over the heading of the second quantity (1960), so the factor mode
  // must hide that quantity and the sum mode must hide this strip.
  Strip(picconDiv, 1900, 500);
  txtNhantu.SetMaxLength(1);
  DigitsOnly(txtNhantu, ",.");

  Strip(picConChange, 1000, 2300);
  for (ui::Frame* f : {&fraNho, &fraDongian}) f->SetBorderStyle(0);
  OptNho.Add(0).SetCaption("Từ đơn vị nhỏ sang lớn");
  OptNho.Add(1).SetCaption("Từ đơn vị lớn sang nhỏ");
  OptDongian.Add(0).SetCaption("Đơn giản");
  OptDongian.Add(1).SetCaption("Phức tạp");
  // The rows name controls by name and index, -1 marking one outside an array, so array members
  // are added before this call.
  ApplyLayout(dialog, kTimeQuantityPanelLayout);
  lblAmount.SetCaption("Nhập số lượng thời gian cần đổi:");
  txtinput1.SetMaxLength(4);
  // ShowConversionUnits places the second box from this label's width, so the label has to fit its
  // caption.
  Label5.SetAutoSize(true);
  txtinput2.SetMaxLength(2);
  Label7.SetAutoSize(true);
}

// The number of the larger unit names the pair and the smaller unit is one below it, so unit must
// be at least 1: pair 1 joins units 1 and 0. unit_ is stored before PairChosen runs because the
// conversion panel's override reads it.
void TimeQuantityPanel::ChoosePair(int16_t unit) {
  unit_ = unit;
  const std::string larger = TimeUnitName(unit), smaller = TimeUnitName(static_cast<int16_t>(unit - 1));
  lblChu[0].SetCaption(larger);
  lblChu[1].SetCaption(larger);
  lblChu[2].SetCaption(smaller);
  lblChu[3].SetCaption(smaller);
  PairChosen();
}

void TimeQuantityPanel::ShowRefusalText(const std::string& message, bool marked) {
  lblChuyAdd.SetCaption(marked ? "Lỗi: " + message : message);
  lblChuyAdd.SetVisible(true);
}

void TimeQuantityPanel::ShowQuantities() {
  picConChange.SetVisible(false);
  for (int i = 0; i < 4; ++i) txtTimeAdd[i].SetText("");
  optTime[0].SetValue(true);
  // Called directly, so that unit_ and the labels are right whether or not setting the option
  // raises a click.
  ChoosePair(1);
}

void TimeSumPanel::Load() {
  ShowQuantities();
  picconDiv.SetVisible(false);
  cmbPT.SetListIndex(0);
}

bool TimeSumPanel::Check(ProblemRecord& record, std::string& message) {
  // A list with nothing selected reports -1, which max turns into 0, addition.
  return CheckTimeAddData({unit_, static_cast<int16_t>(std::max(0, cmbPT.ListIndex())), txtTimeAdd[0].Text(),
                           txtTimeAdd[1].Text(), txtTimeAdd[2].Text(), txtTimeAdd[3].Text()},
                          record, message);
}

void TimeFactorPanel::Load() {
  ShowQuantities();
  picConAdd.SetVisible(false);
  lblQuantity[0].SetCaption("Bộ dữ liệu thời gian:");
  lblNhantu.SetCaption(mode_ == 3 ? "Nhập thừa số nhân:" : "Nhập thừa số chia:");
  txtNhantu.SetText("");
  // The factor takes the place of the second quantity.
  lblQuantity[1].SetVisible(false);
  txtTimeAdd[2].SetVisible(false);
  txtTimeAdd[3].SetVisible(false);
  // Labels 1 and 3 name the units of boxes 2 and 3 (kLabelBox), so they are hidden with them.
  lblChu[1].SetVisible(false);
  lblChu[3].SetVisible(false);
}

bool TimeFactorPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckTimeFactorData({mode_, unit_, txtTimeAdd[0].Text(), txtTimeAdd[1].Text(), txtNhantu.Text()}, record,
                             message);
}

TimeConversionPanel::TimeConversionPanel(ui::Form& dialog) : TimeQuantityPanel(dialog), dialog_(dialog) {
  OptNho.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptNho[i].Value()) return;
    direction_ = static_cast<int16_t>(i);
    ShowConversionUnits();
  });
  OptDongian.On(&ui::OptionButton::Click, [this](int i) {
    if (!OptDongian[i].Value()) return;
    shape_ = static_cast<int16_t>(i + 1);
    ShowConversionUnits();
  });
  // A digit or a decimal mark goes to the end of the box; a full first box sends the focus on to
  // the second. The mark stays for the check to refuse, never dropped so that 2,5 reads 25.
  for (ui::TextBox* b : {&txtinput1, &txtinput2}) {
    // The handler does the typing itself: it clears key and appends the character, wherever the
    // caret stood. Backspace leaves early with key intact. A key that finds the first box full at
    // four characters only moves the focus and is entered in neither box.
    b->KeyPress = [this, b](int, int& key) {
      if (key == ui::VK_BACK) return;
      const int typed = key;
      key = 0;
      if (!IsDigitKey(typed) && typed != ',' && typed != '.') return;
      if (static_cast<int>(b->Text().size()) < b->MaxLength()) {
        b->SetText(b->Text() + static_cast<char>(typed));
        b->SetSelStart(static_cast<int>(b->Text().size()));
      } else if (b == &txtinput1 && txtinput2.Visible()) {
        txtinput2.SetFocus();
        txtinput2.SetSelStart(0);
      }
    };
  }
  txtinput1.KeyDown = [this](int, int& key, int) {
    if (key == ui::VK_RIGHT && txtinput1.SelStart() == static_cast<int>(txtinput1.Text().size()) &&
        txtinput2.Visible()) {
      txtinput2.SetFocus();
      txtinput2.SetSelStart(0);
      key = 0;
    }
  };
  txtinput2.KeyDown = [this](int, int& key, int) {
    if (key == ui::VK_LEFT && txtinput2.SelStart() == 0) {
      txtinput1.SetFocus();
      txtinput1.SetSelStart(static_cast<int>(txtinput1.Text().size()));
      key = 0;
    }
  };
}

void TimeConversionPanel::Load() {
  picConAdd.SetVisible(false);
  picconDiv.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblQuantity[0], &lblQuantity[1], &txtTimeAdd[0],
                                                            &txtTimeAdd[1], &txtTimeAdd[2], &txtTimeAdd[3],
                                                            &lblChu[0], &lblChu[1], &lblChu[2], &lblChu[3]})
    c->SetVisible(false);
  lblChuyAdd.SetVisible(false);
  optTime[0].SetValue(true);
  OptNho[0].SetValue(true);
  OptDongian[0].SetValue(true);
  // The fields are set after the options, so clicks raised by those cannot leave an old direction
  // or shape behind.
  unit_ = 1;
  direction_ = 0;
  shape_ = 1;
  ShowConversionUnits();
}

// Boxes and labels run from left to right, each placed from the right edge of the one before, so a
// caption is set before its width is read. Label5 starts at 600 + 1100 + 100 = 1800. An empty t2
// means that the amount has a single part.
void TimeConversionPanel::ShowConversionUnits() {
  std::string t1, t2, t3, t4;
  TimeUnitTexts(unit_, direction_, shape_, t1, t2, t3, t4);
  Label5.SetCaption(t1);
  Label5.SetLeft(txtinput1.Left() + txtinput1.Width() + 100);
  const bool second = !t2.empty();
  if (second) {
    Label7.SetCaption(t2);
    txtinput2.SetLeft(Label5.Left() + Label5.Width() + 100);
    Label7.SetLeft(txtinput2.Left() + txtinput2.Width() + 100);
  } else {
    // Check passes this text on even while the box is hidden, so an old entry must not remain.
    txtinput2.SetText("");
  }
  txtinput2.SetVisible(second);
  Label7.SetVisible(second);
  if (dialog_.Loaded()) txtinput1.SetFocus();
}

bool TimeConversionPanel::Check(ProblemRecord& record, std::string& message) {
  // What is in force is what the two option sets show.
  auto chosen = [](const ui::ControlArray<ui::OptionButton>& set) {
    for (int i = 0; i < 2; ++i)
      if (set[i].Value()) return i;
    // -1 stands for a set with no option on; each set then gets its own refusal.
    return -1;
  };
  const int direction = chosen(OptNho), shape = chosen(OptDongian);
  if (direction < 0) {
    message = "Chưa chọn chiều đổi: \"Từ đơn vị nhỏ sang lớn\" hay \"Từ đơn vị lớn sang nhỏ\"!";
    return false;
  }
  if (shape < 0) {
    message = "Chưa chọn dạng đổi: \"Đơn giản\" hay \"Phức tạp\"!";
    return false;
  }
  // The shape code starts at 1, so option 0 is passed as 1 and option 1 as 2.
  return CheckConversionData({unit_, static_cast<int16_t>(direction), static_cast<int16_t>(shape + 1), txtinput1.Text(),
                              txtinput2.Text()},
                             record, message);
}

}  // namespace ard::teacher
