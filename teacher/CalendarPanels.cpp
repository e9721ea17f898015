/*
 * Runs three calendar panels that set a question on a month, a year or the week of a date. The
 * month and year pages share CalendarPickPanel: KeepPicks hooks the lists, clicks fill the picks,
 * and a new month or year rebuilds the day list. The question kind decides which pickers show and
 * which picks the refusal functions demand; Check writes the record only when the refusal is
 * empty. The week panel instead edits a masked date and lists seven days read from gProblem. Each
 * Load selects entries in a deliberate order, because the Click handlers fill the members.
 */
#include "teacher/CalendarPanels.h"

#include <array>
#include <chrono>

#include "platform/text/Numbers.h"
#include "platform/ui/Form.h"
#include "problems/time/MonthPage.h"
#include "teacher/CalendarDialogParts.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

constexpr std::array<const char*, 7> kWeekdayTexts = {"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm",
                                                      "Thứ sáu", "Thứ bảy", "Chủ nhật"};

// The clock is floored to whole days, so the date is the UTC one and changes at UTC midnight.
CalendarDate Today() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return DateFromSerial(today.time_since_epoch().count());
}

// Reads the number from the entry's text, as for years and days, and gives 0 when nothing is
// selected. The refusal functions take that 0 as "not chosen".
int16_t EntryValue(const ui::ComboBox& list) {
  return static_cast<int16_t>(list.ListIndex() >= 0 ? text::Val(list.Text()) : 0);
}

// Reads the number stored beside the entry, for lists whose text is not a plain number, such as
// "Tháng 3" with data 3. No selection gives 0 here too.
int16_t EntryData(const ui::ComboBox& list) {
  return static_cast<int16_t>(list.ListIndex() >= 0 ? list.ItemData(list.ListIndex()) : 0);
}

void ShowPicker(ui::Label& label, ui::ComboBox& list, bool shown) {
  label.SetVisible(shown);
  list.SetVisible(shown);
}

// The label sits 60 lower than the list so that their texts line up, and the list starts 100 after
// the label's end. A label of width 1450 at left 300 puts its list at 1850.
void PlacePicker(ui::Label& label, ui::ComboBox& list, int left, int top) {
  label.Move(left, top + 60, label.Width(), label.Height());
  list.Move(left + label.Width() + 100, top, list.Width(), list.Height());
}

void FillDays(ui::ComboBox& list, int month, int year) {
  list.Clear();
  for (int d = 1; d <= DayListLength(month, year); ++d) list.AddItem(std::to_string(d));
}

// A firstData of 0 stores 0 with every weekday; any other value counts up from Monday, so 2 gives
// Monday 2 through Sunday 8. The pick handlers read the weekday's text and not this number.
void FillWeekdays(ui::ComboBox& list, int left, int top, int width, int firstData) {
  list.Move(left, top, width, kRowHeight);
  list.SetFontSize(11);
  list.SetStyle(2);
  for (const char* w : kWeekdayTexts) {
    list.AddItem(w);
    list.SetItemData(list.NewIndex(), firstData == 0 ? 0 : firstData++);
  }
}

void Months(ui::ComboBox& list, int left, int top, int width) {
  list.Move(left, top, width, kRowHeight);
  list.SetFontSize(11);
  list.SetStyle(2);
  for (int m = 1; m <= 12; ++m) {
    list.AddItem("Tháng " + std::to_string(m));
    list.SetItemData(list.NewIndex(), m);
  }
}

void EmptyList(ui::ComboBox& list, int left, int top, int width) {
  list.Move(left, top, width, kRowHeight);
  list.SetFontSize(11);
  list.SetStyle(2);
}

bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

int16_t DayListLength(int month, int year) { return DaysOfMonth(month, year); }

// Returns 0, meaning no day chosen, when the day does not exist in the new year: 29 February 2004
// becomes 0 on a change to 2005, while 28 February stays 28.
int16_t DayAfterYearChange(int day, int month, int year) {
  return static_cast<int16_t>(day >= 1 && day <= DayListLength(month, year) ? day : 0);
}

// Accepts only the full ten-character form dd/mm/yyyy, so "5/3/2006" is refused for its length.
// The length is tested first, which keeps the two index reads within the text.
std::optional<CalendarDate> ReadDayMonthYear(const std::string& text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  const std::string_view t(text);
  // Checking for digits first means std::stoi cannot throw below, and it also refuses a mask that
  // still has free places.
  if (!Digits(t.substr(0, 2)) || !Digits(t.substr(3, 2)) || !Digits(t.substr(6, 4))) return std::nullopt;
  const CalendarDate d{std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(6, 4))};
  // The month has no test of its own and is bounded only through DayListLength. 31/04/2005 fails
  // here because April has 30 days.
  if (d.Year < 1 || d.Day < 1 || d.Day > DayListLength(d.Month, d.Year)) return std::nullopt;
  return d;
}

// An empty result means the page may be accepted. Kind 4 is judged by its month alone although its
// weekday picker shows; Load has already selected a weekday for it.
std::string MonthPageRefusal(int kind, int month, bool dayChosen, bool weekdayChosen) {
  switch (kind) {
    case 1: return month == 0 || !dayChosen ? "Bạn chưa chọn đủ dữ liê" : "";
    case 2: return month == 0 || !weekdayChosen ? "Bạn chưa chọn đủ dữ liệu" : "";
    case 3:
    case 4: return month == 0 ? "Chưa chọn tháng" : "";
    default: return "";
  }
}

// Tests only the picks that the kind uses, so a leftover value in a hidden picker cannot cause a
// refusal. Kinds 6 to 8 need just the year. A day that a year change reset to 0 counts as missing
// for kind 1.
std::string YearPageRefusal(int kind, int month, int day, int year, const std::string& weekday) {
  bool missing = false;
  switch (kind) {
    case 1: missing = month == 0 || year == 0 || day == 0; break;
    case 2:
    case 4: missing = weekday.empty() || month == 0 || year == 0; break;
    case 3: missing = month == 0 || year == 0; break;
    case 5: missing = year == 0 || weekday.empty(); break;
    default: missing = year == 0; break;
  }
  return missing ? "Dữ liệu chưa chọn đủ" : "";
}

// An untouched mask is treated like an empty box, so the teacher is told that the date is missing
// rather than invalid.
std::string WeekDateRefusal(const std::string& text) {
  if (text.empty() || text == kEmptyDateMask) return "Bạn chưa nhập ngày";
  return ReadDayMonthYear(text) ? "" : "Ngày không hơp lệ";
}

// Offers six years around the current one. If that is 2006 the list runs from 2003 to 2008 with
// 2006 at index 3, the index that YearPagePanel::Load selects; changing the range means changing
// that index.
void FillYearList(ui::ComboBox& list) {
  list.Clear();
  const int32_t now = CurrentYear();
  for (int32_t y = now - 3; y <= now + 2; ++y) {
    list.AddItem(std::to_string(y));
    list.SetItemData(list.NewIndex(), y);
  }
}

// --- the month pages ---------------------------------------------------------------------------

void CalendarPickPanel::KeepPicks(ui::ComboBox& month, ui::ComboBox& year, ui::ComboBox& day, ui::ComboBox& weekday) {
  // RebuildDays works through this pointer, so KeepPicks must run before any month or year click.
  // The handlers capture the lists by reference, and the lists must live as long as the handlers
  // do.
  days_ = &day;
  // A new month selects the first day again, whereas a new year tries to keep the day already
  // picked.
  month.Click = [this, &month](int) {
    month_ = EntryData(month);
    RebuildDays(true);
  };
  year.Click = [this, &year](int) {
    year_ = EntryValue(year);
    RebuildDays(false);
  };
  day.Click = [this, &day](int) { day_ = EntryValue(day); };
  weekday.Click = [this, &weekday](int) { weekday_ = weekday.ListIndex() >= 0 ? weekday.Text() : ""; };
}

void CalendarPickPanel::RebuildDays(bool selectFirst) {
  // The list is refilled from month_ and year_, so the handlers store the new value before calling
  // this.
  FillDays(*days_, month_, year_);
  if (selectFirst) {
    if (days_->ListCount() > 0) days_->SetListIndex(0);
  } else {
    // The day stays as it was, unless the month of the new year has no such day.
    day_ = DayAfterYearChange(day_, month_, year_);
  }
}

// The month is a parameter because the year page replaces the picked month for some kinds. All
// other picks are written as they stand, including those whose pickers the current kind hides.
void CalendarPickPanel::WriteDate(ProblemRecord& record, int16_t month, int16_t calendarKind) const {
  record.ProblemOption = kind_;
  record.MonthNumber = month;
  record.DayNumber = day_;
  record.YearNumber = year_;
  record.WeekdayText = weekday_;
  record.CalendarKind = calendarKind;
}

// --- the month page ----------------------------------------------------------------------------

namespace {

// The month page panel: where its five labels, two lists and refusal label stand.
constexpr LayoutRow kMonthPagePanelLayout[] = {
    {"lblcauhoi", 0, 300, 300, 2600, kLabelHeight, PlainText},
    {"Combo3", -1, 3000, 240, 1600, kRowHeight, DropList},
    {"Label7", -1, 300, 1560, 1400, kLabelHeight, PlainText},
    {"cmdthang", -1, 1800, 1500, 1600, kRowHeight, DropList},
    {"Label6", -1, 300, 2160, 1400, kLabelHeight, PlainText},
    {"Label4", -1, 3800, 1560, 1400, kLabelHeight, PlainText},
    {"Label2", -1, 3800, 1560, 1400, kLabelHeight, PlainText},
    {"lblerror", -1, 300, 3000, 6300, 700, RefusalText},
};

}  // namespace

MonthPagePanel::MonthPagePanel(ui::Form& dialog) : CalendarPickPanel(dialog) {
  lblcauhoi.Add(0).SetCaption("Chọn dạng câu hỏi:");
  AddNumbered(Combo3, {" Dạng 1", " Dạng 2", " Dạng 3", " Dạng 4"});
  const std::array<const char*, 4> examples = {
      "(Ví dụ: Ngày 15 tháng 3 là thứ mấy?)", "(Ví dụ: Ngày thứ 7 cuối cùng của tháng 8 là ngày nào?)",
      "(Ví dụ: Tháng 3 có bao nhiêu ngày?)", "Ví dụ: Tháng 7 có bao nhiêu ngày chủ nhật?)"};
  // Labels 1 to 4 carry the example for the kind of the same number, which lets ChooseKind show
  // one by comparing indexes. Label 0 is the prompt beside the kind list and is left out of the
  // hiding.
  for (int i = 1; i <= 4; ++i) {
    PlainLabel(lblcauhoi.Add(i), 140, 850, 6600, examples[static_cast<size_t>(i - 1)]);
    lblcauhoi[i].SetAlignment(2);
    lblcauhoi[i].SetVisible(false);
  }
  ApplyLayout(dialog, kMonthPagePanelLayout);
  Label7.SetCaption("Chọn tháng:");
  // The last entry is blank and carries 0, so choosing it takes the month back and Check refuses
  // the page.
  AddEntries(cmdthang, {{"Tháng 1", 1}, {"Tháng 2", 2}, {"Tháng 3", 3}, {"Tháng 4", 4}, {"Tháng 5", 5}, {"Tháng 6", 6},
                        {"Tháng 7", 7}, {"Tháng 8", 8}, {"Tháng 9", 9}, {"Tháng 10", 10}, {"Tháng 11", 11},
                        {"Tháng 12", 12}, {"     ", 0}});
  Label6.SetCaption("Chọn năm:");
  EmptyList(cmdnam, 1800, 2100, 1600);
  Label4.SetCaption("Chọn ngày:");
  EmptyList(cmdngay, 5300, 1500, 1100);
  Label2.SetCaption("Chọn thứ:");
  // The weekday list takes the same place as the day list. They can overlap because no kind shows
  // both.
  FillWeekdays(cmdthu, 5300, 1500, 1500, 0);
  lblerror.SetCaption("Bạn chưa chọn đủ dữ liệu !");

  Combo3.Click = [this](int) {
    kind_ = EntryData(Combo3);
    ChooseKind();
  };
  KeepPicks(cmdthang, cmdnam, cmdngay, cmdthu);
}

// Month and year show for every kind; the day is added for kind 1 and the weekday for kinds 2 and
// 4.
void MonthPagePanel::ChooseKind() {
  for (int i = 1; i <= 4; ++i) lblcauhoi[i].SetVisible(i == kind_);
  ShowPicker(Label7, cmdthang, true);
  ShowPicker(Label6, cmdnam, true);
  ShowPicker(Label4, cmdngay, kind_ == 1);
  ShowPicker(Label2, cmdthu, kind_ == 2 || kind_ == 4);
}

// The pickers are hidden first, since selecting a kind further down shows the ones it needs. The
// year is selected before the month so that the day list is built for the right year, and year_
// must already be set by that selection when it is copied to gProblem.
void MonthPagePanel::Load() {
  gProblem.CalendarKind = 0;
  for (int i = 1; i <= 4; ++i) lblcauhoi[i].SetVisible(false);
  for (auto [label, list] : {std::pair{&Label7, &cmdthang}, {&Label6, &cmdnam}, {&Label4, &cmdngay}, {&Label2, &cmdthu}})
    ShowPicker(*label, *list, false);
  FillYearList(cmdnam);
  cmdnam.SetListIndex(0);
  gProblem.YearNumber = year_;
  Combo3.SetListIndex(0);
  cmdthang.SetListIndex(0);
  cmdthu.SetListIndex(0);
}

bool MonthPagePanel::Check(ProblemRecord& record, std::string& message) {
  // The blank month entry names no month.
  const int month = cmdthang.ListIndex() >= 0 ? month_ : 0;
  // Day and weekday are judged by the lists' current selection, not by the stored day_ and
  // weekday_.
  message = MonthPageRefusal(kind_, month, cmdngay.ListIndex() >= 0, cmdthu.ListIndex() >= 0);
  if (!message.empty()) return false;
  WriteDate(record, month_, 0);
  return true;
}

void MonthPagePanel::ShowRefusal(const std::string& message) {
  lblerror.SetCaption(message);
  lblerror.SetVisible(true);
}

// --- the month and year pages ------------------------------------------------------------------

namespace {
// Left edges of the two picker places and tops of the two rows, shared by the layout table, the
// constructor and ChooseKind.
constexpr int kSlotA = 300, kSlotB = 3450, kRow1 = 1700, kRow2 = 2300;
}

namespace {

// The year page panel: where its seven labels, list and refusal label stand.
constexpr LayoutRow kYearPagePanelLayout[] = {
    {"Label5", -1, 300, 300, 1600, kLabelHeight, PlainText},
    {"CboQuest", -1, 2000, 240, 1500, kRowHeight, DropList},
    {"LblVD", -1, 300, 850, 6400, kLabelHeight, PlainText},
    {"LblVD1", -1, 300, 1180, 6400, kLabelHeight, PlainText},
    {"LblNam", -1, kSlotA, kRow2, 1450, kLabelHeight, PlainText},
    {"LblThang", -1, kSlotA, kRow2, 1450, kLabelHeight, PlainText},
    {"LblNgay", -1, kSlotA, kRow1, 1450, kLabelHeight, PlainText},
    {"Lblthu", -1, kSlotA, kRow1, 1450, kLabelHeight, PlainText},
    {"lblchuy", -1, 300, 3000, 6300, 700, RefusalText},
};

}  // namespace

YearPagePanel::YearPagePanel(ui::Form& dialog) : CalendarPickPanel(dialog) {
  ApplyLayout(dialog, kYearPagePanelLayout);
  Label5.SetCaption("Dạng câu hỏi:");
  AddNumbered(CboQuest, {"Dạng 1", "Dạng 2", "Dạng 3", "Dạng 4", "Dạng 5", "Dạng 6", "Dạng 7", "Dạng 8"});
  LblVD1.SetCaption("là ngày nào?)");
  LblNam.SetCaption("Chọn năm: ");
  EmptyList(CboNam, kSlotA + 1550, kRow2, 1400);
  LblThang.SetCaption("Chọn tháng:");
  Months(CboThang, kSlotA + 1550, kRow2, 1400);
  LblNgay.SetCaption("Chọn ngày:");
  EmptyList(Cbongay, kSlotA + 1550, kRow1, 1100);
  Lblthu.SetCaption("Chọn thứ:");
  // The weekday and day pickers both stand in the first place of the upper row and are never
  // moved; ChooseKind arranges month and year around them.
  FillWeekdays(CboThu, kSlotA + 1550, kRow1, 1400, 2);
  lblchuy.SetCaption("Bạn chưa nhập đủ dữ liệu!");

  CboQuest.Click = [this](int) {
    kind_ = EntryData(CboQuest);
    ChooseKind();
  };
  KeepPicks(CboThang, CboNam, Cbongay, CboThu);
}

// Kind 1 puts the day on the upper row with month and year below. Kind 3 has no day or weekday, so
// month and year move up. Kind 5 has no month, so the year stands beside the weekday on the upper
// row.
void YearPagePanel::ChooseKind() {
  static constexpr std::array<const char*, 8> kExamples = {
      "(Ví dụ: Ngày 15 tháng 3 năm 2006 là thú mấy?)",
      "(Ví dụ: Ngày Thứ bảy cuối cùng của tháng 8 năm 2005",
      "(Ví dụ: Tháng ba năm 2006 có bao nhiêu ngày?)",
      "Ví dụ: Tháng 7 năm 2006 có bao nhiêu ngày chủ nhật?)",
      "(Ví dụ: Năm 2006 có bao nhiêu ngày chủ nhật?)",
      "(Ví dụ: Ngày cuối cùng của năm 2006 là thú mấy?)",
      "(Ví dụ: Ngày đầu tiên của năm 2005 là thú mấy?)",
      "(Ví dụ: Năm 2004 có phải là năm nhuận không?)"};
  // The range test guards the array, because a kind of 0, when nothing is selected, would give an
  // index far outside it.
  if (kind_ >= 1 && kind_ <= 8) LblVD.SetCaption(kExamples[static_cast<size_t>(kind_ - 1)]);
  // The example of kind 2 runs over two labels, and this one holds its end.
  LblVD1.SetVisible(kind_ == 2);
  const bool day = kind_ == 1, weekday = kind_ == 2 || kind_ == 4 || kind_ == 5;
  const bool month = kind_ >= 1 && kind_ <= 4;
  ShowPicker(LblNgay, Cbongay, day);
  ShowPicker(Lblthu, CboThu, weekday);
  ShowPicker(LblThang, CboThang, month);
  ShowPicker(LblNam, CboNam, true);
  // The first picker stands first on the upper row; month and year follow it.
  if (kind_ >= 6) {
    // With the year as the only picker, it lines up with the prompt at the left edge: label at
    // 300, width 1450, gap 200, so the list starts at 1950.
    LblNam.Move(Label5.Left(), kRow1 + 60, LblNam.Width(), LblNam.Height());
    CboNam.Move(LblNam.Left() + LblNam.Width() + 200, kRow1, CboNam.Width(), CboNam.Height());
    return;
  }
  const bool first = day || weekday;
  const int row = first && kind_ != 5 ? kRow2 : kRow1;
  if (month) PlacePicker(LblThang, CboThang, kSlotA, row);
  PlacePicker(LblNam, CboNam, kSlotB, row);
}

void YearPagePanel::Load() {
  gProblem.CalendarKind = 1;
  FillYearList(CboNam);
  for (auto [label, list] : {std::pair{&LblThang, &CboThang}, {&LblNgay, &Cbongay}, {&Lblthu, &CboThu}, {&LblNam, &CboNam}})
    ShowPicker(*label, *list, false);
  LblVD1.SetVisible(false);
  // The year comes before the month, because the month's Click builds the day list from year_.
  CboNam.SetListIndex(3);
  const CalendarDate today = Today();
  // The list starts with January at index 0, so March, month 3, is index 2.
  CboThang.SetListIndex(today.Month - 1);
  CboThu.SetListIndex(0);
  if (Cbongay.ListCount() > 0) Cbongay.SetListIndex(0);
  // Selected last, so that its Click shows the right pickers after the hiding above.
  CboQuest.SetListIndex(0);
}

bool YearPagePanel::Check(ProblemRecord& record, std::string& message) {
  message = YearPageRefusal(kind_, month_, day_, year_, weekday_);
  if (!message.empty()) return false;
  // Kind 6 asks about the last day of the year and kind 7 about the first, so they store December
  // and January whatever month the hidden picker holds.
  WriteDate(record, kind_ == 6 ? 12 : kind_ == 7 ? 1 : month_, 1);
  return true;
}

void YearPagePanel::ShowRefusal(const std::string& message) {
  lblchuy.SetCaption(message);
  lblchuy.SetVisible(true);
}

// --- the week strip ----------------------------------------------------------------------------

namespace {

// The week panel: where its five labels, box, two lists and refusal label stand.
constexpr LayoutRow kWeekPanelLayout[] = {
    {"Label9", -1, 300, 360, 2400, kLabelHeight, PlainText},
    {"Medbox", -1, 2700, 300, 1700, kBoxHeight, NumberBox},
    {"Label8", -1, 300, 1010, 2400, kLabelHeight, PlainText},
    {"Cbocauhoi", -1, 2700, 950, 1500, kRowHeight, DropList},
    {"lblvidu", -1, 300, 1600, 6400, kLabelHeight, PlainText},
    {"Label1", 1, 300, 2260, 2300, kLabelHeight, PlainText},
    {"Label1", 2, 300, 2260, 2300, kLabelHeight, PlainText},
    {"Cobthu", -1, 2700, 2200, 1500, kRowHeight, DropList},
    {"lblErr", -1, 300, 3000, 6300, 600, RefusalText},
};

}  // namespace

WeekPanel::WeekPanel(ui::Form& dialog) : BoxPanel(dialog, "PicWD") {
  Label9.SetCaption("Nhập ngày hôm nay:");
  Medbox.SetMaxLength(10);
  PanelButton(Command3, 4600, 280, 2100, "Nạp ngày hệ thống");
  Label8.SetCaption("Chọn dạng câu hỏi:");
  AddNumbered(Cbocauhoi, {"Dạng 1", "Dạng 2", "Dạng 3", "Dạng 4", "Dạng 5", "Dạng 6"});
  // The day and weekday pickers share one place; ChooseKind shows the first for kind 2 and the
  // second for kind 3.
  Label1.Add(1).SetCaption("Chọn ngày:");
  EmptyList(Cbngay, 2700, 2200, 1100);
  Label1.Add(2).SetCaption("Chọn thứ:");
  ApplyLayout(dialog, kWeekPanelLayout);
  // Sunday carries 1 here and Monday to Saturday 2 to 7, unlike FillWeekdays, where Sunday comes
  // last. Check stores this number in the record.
  AddEntries(Cobthu, {{"Thứ 2", 2}, {"Thứ 3", 3}, {"Thứ 4", 4}, {"Thứ 5", 5}, {"Thứ 6", 6}, {"Thứ 7", 7},
                      {"Chủ nhật", 1}});
  lblErr.SetCaption("Ngày không hợp lệ   ");

  Medbox.KeyPress = [this](int, int& key) { MaskKey(key); };
  // Leaving the box with a partial or impossible date changes nothing and shows no message; the
  // refusal comes only from Check.
  Medbox.LostFocus = [this](int) {
    if (Medbox.Text() == kEmptyDateMask) return;
    if (const auto date = ReadDayMonthYear(Medbox.Text())) TakeDate(*date, gProblem);
  };
  Command3.Click = [this](int) {
    lblErr.SetVisible(false);
    const CalendarDate today = Today();
    // The text must be set before TakeDate, because ListWeek remembers the box's text as the date
    // taken.
    Medbox.SetText(FormatDate(today));
    TakeDate(today, gProblem);
  };
  Cbocauhoi.Click = [this](int) {
    kind_ = EntryData(Cbocauhoi);
    lblErr.SetVisible(false);
    ChooseKind();
  };
  Cbngay.Click = [this](int) { day_ = EntryValue(Cbngay); };
  Cobthu.Click = [this](int) { weekday_ = EntryData(Cobthu); };
}

// The box keeps its mask: a digit fills the first free place (a full date starts again), and
// Backspace frees the last digit.
void WeekPanel::MaskKey(int& key) {
  std::string t = Medbox.Text();
  // Text that has lost its shape is replaced by the empty mask, so the steps below can rely on
  // fixed slashes.
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') t = kEmptyDateMask;
  if (key == ui::VK_BACK) {
    // Searches from the end past slashes and free places, so "12/03/____" becomes "12/0_/____".
    for (size_t i = t.size(); i-- > 0;)
      if (t[i] != '/' && t[i] != '_') {
        t[i] = '_';
        break;
      }
  } else if (IsDigitKey(key)) {
    // Typing 3 into "12/0_/____" gives "12/03/____". With no free place left, the digit goes to
    // the first position of a new mask.
    size_t free = t.find('_');
    if (free == std::string::npos) {
      t = kEmptyDateMask;
      free = 0;
    }
    t[free] = static_cast<char>(key);
  } else {
    key = 0;
    return;
  }
  // The box is rewritten as a whole, so the key is cancelled to keep it from being inserted a
  // second time.
  key = 0;
  Medbox.SetText(t);
  Medbox.SetSelStart(static_cast<int>(t.size()));
}

// Writes the date into the record it is given, but the week's days are always read from gProblem.
void WeekPanel::TakeDate(const CalendarDate& date, ProblemRecord& record) {
  lblErr.SetVisible(false);
  record.ProblemData2.v = FormatDate(date);
  ListWeek(date);
}

void WeekPanel::ListWeek(const CalendarDate& date) {
  // Check compares the box with this copy to tell whether the shown date has been taken yet.
  taken_ = Medbox.Text();
  GetWeekDays(date);
  Cbngay.Clear();
  // GetWeekDays must run first, as the day numbers are read from gProblem.LengthList after it.
  for (size_t i = 0; i < 7; ++i) Cbngay.AddItem(std::to_string(gProblem.LengthList[i]));
  // Selecting the first day runs the Click handler, so taking a date replaces an earlier choice of
  // day.
  Cbngay.SetListIndex(0);
}

void WeekPanel::ChooseKind() {
  static constexpr std::array<const char*, 6> kExamples = {
      "(Ví dụ: hôm nay là thứ mấy?)",
      "(Ví dụ: ngày 8 là thứ mấy?)",
      "(Ví dụ: thứ tư là ngày bao nhiêu?)",
      "(Ví dụ: hôm nay là thứ năm, ngày mai là thứ mấy?)",
      "(Ví dụ: hôm nay là thứ năm, hôm qua là thứ mấy?)",
      "(Ví dụ: hôm nay là ngày bao nhiêu?)"};
  if (kind_ >= 1 && kind_ <= 6) lblvidu.SetCaption(kExamples[static_cast<size_t>(kind_ - 1)]);
  // Kinds 1, 4, 5 and 6 ask about today, tomorrow or yesterday and need no picker.
  Label1[1].SetVisible(kind_ == 2);
  Cbngay.SetVisible(kind_ == 2);
  Label1[2].SetVisible(kind_ == 3);
  Cobthu.SetVisible(kind_ == 3);
}

void WeekPanel::Load() {
  const CalendarDate today = Today();
  Medbox.SetText(FormatDate(today));
  ListWeek(today);  // the record's date stays the screen's until a date is taken
  Cbocauhoi.SetListIndex(0);
  Cobthu.SetListIndex(0);
  Label1[1].SetVisible(false);
  Cbngay.SetVisible(false);
  Label1[2].SetVisible(false);
  Cobthu.SetVisible(false);
  lblErr.SetVisible(false);
}

bool WeekPanel::Check(ProblemRecord& record, std::string& message) {
  message = WeekDateRefusal(Medbox.Text());
  if (!message.empty()) return false;
  // A date typed and confirmed at once is taken as leaving the box would take it.
  if (Medbox.Text() != taken_) TakeDate(*ReadDayMonthYear(Medbox.Text()), record);
  record.DayNumber = day_;
  record.ProblemOption = kind_;
  // ResultDecimals carries the chosen weekday's number, whatever the kind.
  record.ResultDecimals = weekday_;
  return true;
}

void WeekPanel::ShowRefusal(const std::string& message) {
  lblErr.SetCaption(message);
  lblErr.SetVisible(true);
}

}  // namespace ard::teacher
