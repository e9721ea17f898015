/*
 * Runs three story panels, for a time within a day, for dates and for years, from the teacher's
 * choices to a filled problem record. Click handlers keep the choices in fields or in an entry
 * structure, and Check passes them with the typed texts to a plain function. That function either
 * sets a refusal message and returns false with the record untouched, or writes the record once
 * the tests have passed. Choices feed one another: a kind or question decides which lists and
 * boxes show and what they hold, so handlers store the choice first and refresh the controls
 * afterwards.
 */
#include "teacher/TimeStoryPanels.h"

#include <cstdlib>

#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/services/WordLists.h"
#include "teacher/DialogControls.h"
#include "teacher/NumberText.h"
#include "teacher/TimerDialogParts.h"

namespace ard::teacher {

using namespace controls;

namespace {

int Draw(int lo, int hi) { return static_cast<int>(RandomNumber(lo, hi)); }

// The entries carry codes, days or years from 1 up, so 0 can stand for a list with nothing
// selected.
int SelectedValue(const ui::ComboBox& c) { return c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex()); }

void OptionFrame(ui::Frame& f, int left, int top, int width, std::string_view caption) {
  f.Move(left, top, width, 1100);
  f.SetCaption(caption);
  f.SetFontSize(11);
}

// Both ends belong to the range: 59 lies within 1 to 59.
bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

}  // namespace

// --- a story within a day ------------------------------------------------------------------------

HourRange DayStoryHours(int story) {
  // Whole hours that a complex story may last. The check and the random draw both read them here,
  // so a drawn duration stays within what the check accepts.
  switch (story) {
    case 1: return {1, 2};
    case 2: return {1, 3};
    default: return {3, 8};
  }
}

namespace {

// The start hours of a within-a-day story, by kind (1 simple) and story (1 to 3).
HourRange DayStartHours(int kind, int story) {
  // The rows are the kinds and the columns the stories: kind 2, story 2 gives row 1, column 1, so
  // 5 to 8 o'clock. The story indexes the table directly, so callers must first make sure that it
  // is 1 to 3.
  static constexpr int kLo[2][3] = {{6, 5, 6}, {5, 5, 5}}, kHi[2][3] = {{9, 10, 10}, {9, 8, 8}};
  const size_t k = kind == 1 ? 0 : 1, s = static_cast<size_t>(story - 1);
  return {kLo[k][s], kHi[k][s]};
}

}  // namespace

// Works in three steps: the boxes are read as whole numbers, the values are held against the
// ranges of the kind and story, and the record is filled. Question 1 gives a start and a duration
// and asks for the end; question 2 gives a start and an end and asks for the duration.
bool CheckDayTimeStory(const DayTimeEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  // A time that is no whole number of the box's two digits ("1a", "2,5") is named, never read by
  // its leading digits; an empty box reads 0, which the story's ranges refuse.
  const std::string second = e.question == 1 ? "Khoảng thời gian" : "Thời gian đích";
  // The last value of the third row tells whether the hour box is in use. While it is hidden the
  // hours count as 0 below, whatever text it still holds.
  if (!ReadNamedBoxes({{e.startHour, "Thời gian gốc (giờ)", 99},
                       {e.startMinute, "Thời gian gốc (phút)", 99},
                       {e.secondHours, second + " (giờ)", 99, e.hoursShown},
                       {e.secondMinutes, second + " (phút)", 99}},
                      BoxKind::Whole, message))
    return false;
  const int64_t x1 = ReadWhole(e.startHour), y1 = ReadWhole(e.startMinute);
  const int64_t x2 = e.hoursShown ? ReadWhole(e.secondHours) : 0, y2 = ReadWhole(e.secondMinutes);
  // Minutes from the start to the second time, both counted from midnight; it has this meaning
  // only for question 2, where the second time is the end. From 6:50 to 7:20 it is 440 - 410 = 30,
  // and an end before the start makes it negative, which the ranges refuse.
  const int64_t d = (x2 * 60 + y2) - (x1 * 60 + y1);
  bool ok = InRange(y1, 1, 59);
  if (ok && e.story >= 1 && e.story <= 3) {
    const bool simple = e.kind == 1;
    const size_t s = static_cast<size_t>(e.story - 1);
    const HourRange start = DayStartHours(e.kind, e.story);
    // The start hour is tested first, since it applies to both questions; the second time is then
    // judged by the question.
    ok = InRange(x1, start.lo, start.hi);
    if (ok && e.question == 1) {
      const HourRange h = DayStoryHours(e.story);
      // A simple duration is 5 to 59 minutes with no hours; a complex one takes its hours from the
      // story and at least one minute beside them.
      ok = simple ? x2 == 0 && InRange(y2, 5, 59) : InRange(x2, h.lo, h.hi) && InRange(y2, 1, 59);
    } else if (ok) {
      // An end time is a time of the clock: its minutes run 0 to 59.
      static constexpr int kLeast[3] = {61, 61, 181}, kMost[3] = {179, 239, 539};
      // The complex limits are the hours of DayStoryHours turned into minutes, with 1 to 59
      // minutes added. For story 3, 3 to 8 hours give 3 * 60 + 1 = 181 up to 8 * 60 + 59 = 539.
      ok = InRange(y2, 0, 59) && (simple ? InRange(d, 5, 59) : InRange(d, kLeast[s], kMost[s]));
    }
  }
  // Values out of range share one message, unlike the unreadable boxes above, which are named one
  // by one.
  if (!ok) {
    message = kDayTimeRefusal;
    return false;
  }
  r.UnitLevel = static_cast<int16_t>(e.kind);
  r.ProblemLevel = static_cast<int16_t>(e.question);
  r.ProblemOption = static_cast<int16_t>(e.display);
  r.ProblemSize = static_cast<int16_t>(e.story);
  r.Amount1Major = static_cast<int32_t>(x1);
  r.Amount1Minor = static_cast<int32_t>(y1);
  // Whichever part was typed, the record ends up the same way: Amount1 is the start, Amount2 the
  // end and Result the duration.
  if (e.question == 1) {
    // The end time carries a full hour of minutes into the hours.
    const int64_t s = y1 + y2;
    r.ResultMajor = static_cast<int32_t>(x2);
    r.ResultMinor = static_cast<int32_t>(y2);
    // A start of 6:50 and a duration of 1:25 give s = 75, so the end is 6 + 1 + 1 = 8 hours and 15
    // minutes.
    r.Amount2Major = static_cast<int32_t>(x1 + x2 + s / 60);
    r.Amount2Minor = static_cast<int32_t>(s % 60);
  } else {
    r.Amount2Major = static_cast<int32_t>(x2);
    r.Amount2Minor = static_cast<int32_t>(y2);
    // A simple gap is below an hour and is stored as minutes alone; a complex gap of 95 minutes
    // becomes 1 hour and 35 minutes.
    r.ResultMajor = static_cast<int32_t>(e.kind == 1 ? 0 : d / 60);
    r.ResultMinor = static_cast<int32_t>(e.kind == 1 ? d : d % 60);
  }
  return true;
}

namespace {

// The day time panel: where its six options, four labels, two lists and refusal label stand.
constexpr LayoutRow kDayTimePanelLayout[] = {
    {"OptTQ1", 0, 120, 330, 3800, kRowHeight, DialogFont},
    {"OptTQ1", 1, 120, 700, 3800, kRowHeight, DialogFont},
    {"OptIO1", 0, 120, 330, 2600, kRowHeight, DialogFont},
    {"OptIO1", 1, 120, 700, 2600, kRowHeight, DialogFont},
    {"OptTmDisp", 0, 120, 330, 3800, kRowHeight, DialogFont},
    {"OptTmDisp", 1, 120, 700, 3800, kRowHeight, DialogFont},
    {"Label2", -1, 4100, 1260, 2780, 600, PlainText},
    {"CmbTQ1", -1, 4100, 1900, 2780, kRowHeight, DropList},
    {"CmbTQ2", -1, 4100, 1900, 2780, kRowHeight, DropList},
    {"Label1", -1, 0, 2450, 4000, kLabelHeight, PlainText},
    {"Label3", -1, 0, 2910, 2300, kLabelHeight, PlainText},
    {"lblthoigian", -1, 0, 3410, 2300, kLabelHeight, PlainText},
    {"LblLoiTimeDay", -1, 0, 3870, 6800, 560, RefusalText},
};

}  // namespace

// The three option sets stand in frames of their own, so that a choice in one leaves the others as
// they are. The two story lists share one place, and ChooseKind shows the one that fits the kind.
DayTimePanel::DayTimePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicInputTimer1"),
      fraDang(&Pic, "fraDang"),
      OptTQ1(&fraDang, "OptTQ1"),
      fraIO(&Pic, "fraIO"),
      OptIO1(&fraIO, "OptIO1"),
      fraDisp(&Pic, "fraDisp"),
      OptTmDisp(&fraDisp, "OptTmDisp"),
      Label2(&Pic, "Label2"),
      CmbTQ1(&Pic, "CmbTQ1"),
      CmbTQ2(&Pic, "CmbTQ2"),
      Label1(&Pic, "Label1"),
      Label3(&Pic, "Label3"),
      Label6(&Pic, "Label6"),
      Label9(&Pic, "Label9"),
      lblthoigian(&Pic, "lblthoigian"),
      Label7(&Pic, "Label7"),
      Label10(&Pic, "Label10"),
      TxtX1(&Pic, "TxtX1"),
      TxtY1(&Pic, "TxtY1"),
      TxtX_X2(&Pic, "TxtX_X2"),
      txtY_Y2(&Pic, "txtY_Y2"),
      Command3(&Pic, "Command3"),
      Command4(&Pic, "Command4"),
      LblLoiTimeDay(&Pic, "LblLoiTimeDay") {
  OptionFrame(fraDang, 0, 0, 4000, "Dạng toán thời gian");
  OptTQ1.Add(0).SetCaption("Đơn giản( tính toán theo phút)");
  OptTQ1.Add(1).SetCaption("Phức tạp( tính toán trong ngày)");
  OptionFrame(fraIO, 4100, 0, 2780, "Kiểu Input/ Output");
  OptIO1.Add(0).SetCaption("Tính thời gian đích");
  OptIO1.Add(1).SetCaption("Tính khoảng thời gian");
  OptionFrame(fraDisp, 0, 1200, 4000, "Cách thể hiện thông tin thời gian");
  OptTmDisp.Add(0).SetCaption("Thể hiện kiểu đơn giản");
  OptTmDisp.Add(1).SetCaption("Thể hiện đa dạng");
  // The rows reach the options by index, so the options are added before this call.
  ApplyLayout(dialog, kDayTimePanelLayout);
  // The captions are long for three frames side by side: a size smaller.
  for (auto* options : {&OptTQ1, &OptIO1, &OptTmDisp})
    for (ui::OptionButton& o : *options) o.SetFontSize(10);
  Label2.SetCaption("Chọn dạng toán có lời văn:");
  Label2.SetWordWrap(true);
  // Both lists use the codes 1 to 3 for different stories. A code therefore has a meaning only
  // together with the kind, which is why DayStartHours takes both.
  AddEntries(CmbTQ1, {{"Em đi học", 1}, {"Phim hoạt hình", 2}, {"Mẹ đi chợ", 3}});
  AddEntries(CmbTQ2, {{"Em học bài", 1}, {"Biểu diễn văn nghệ", 2}, {"Mẹ đi làm", 3}});
  Label1.SetCaption("Nhập bộ dữ liệu thời gian:");
  Label3.SetCaption("Thời gian gốc:");
  lblthoigian.SetCaption("Khoảng thời gian:");
  // One pass for each time: hours and minutes with their unit labels, the start at 2850 and the
  // second time 500 lower.
  for (auto [hours, minutes, hoursUnit, minutesUnit, top] :
       {std::tuple{&TxtX1, &TxtY1, &Label6, &Label9, 2850}, std::tuple{&TxtX_X2, &txtY_Y2, &Label7, &Label10, 3350}}) {
    Box(*hours, 2350, top, 520, 2);
    PlainLabel(*hoursUnit, 2930, top + 60, 480, "Giờ");
    Box(*minutes, 3450, top, 520, 2);
    PlainLabel(*minutesUnit, 4030, top + 60, 620, "Phút");
    AcceptDigitKey(*hours, true);
    AcceptDigitKey(*minutes, true);
  }
  for (auto [button, top] : {std::pair{&Command3, 2820}, std::pair{&Command4, 3320}}) {
    button->Move(4700, top, 2150, 430);
    button->SetCaption("Sinh ngẫu nhiên");
    button->SetFontSize(11);
  }
  LblLoiTimeDay.SetCaption("Lỗi: ");

  // Kind and question are codes from 1, one above the option's index, while the display choice
  // below keeps the index itself, 0 or 1.
  OptTQ1.On(&ui::OptionButton::Click, [this](int i) { ChooseKind(i + 1); });
  OptIO1.On(&ui::OptionButton::Click, [this](int i) { ChooseQuestion(i + 1); });
  OptTmDisp.On(&ui::OptionButton::Click, [this](int i) { display_ = i; });
  // Both lists write the same story_, which therefore follows the list clicked last; ChooseKind
  // reads it again when it changes lists.
  CmbTQ1.Click = [this](int) { story_ = SelectedValue(CmbTQ1); };
  CmbTQ2.Click = [this](int) { story_ = SelectedValue(CmbTQ2); };
  Command3.Click = [this](int) { DrawStart(); };
  Command4.Click = [this](int) { DrawSecond(); };
}

void DayTimePanel::Load() {
  LblLoiTimeDay.SetVisible(false);
  CmbTQ1.SetListIndex(0);
  ChooseFirstOptions();
}

// Puts the choices back to the first ones but leaves the typed times alone. story_ is read again
// after the list goes back to its first entry, because ChooseKind took it from the entry selected
// until then.
void DayTimePanel::Activate() {
  ChooseFirstOptions();
  CmbTQ1.SetVisible(true);
  CmbTQ1.SetListIndex(0);
  story_ = SelectedValue(CmbTQ1);
  CmbTQ2.SetVisible(false);
  ShowHourBox();
}

// Each option is set and its handler's work is also called directly, so the fields do not depend
// on a click being raised. The kind comes before the question because ChooseQuestion reads kind_
// and would bring the complex list back for an old value of 2.
void DayTimePanel::ChooseFirstOptions() {
  OptTQ1[0].SetValue(true);
  ChooseKind(1);
  OptIO1[0].SetValue(true);
  ChooseQuestion(1);
  OptTmDisp[0].SetValue(true);
  display_ = 0;
}

// A change to simple keeps the story last selected in that list; a change to complex starts again
// at the first story.
void DayTimePanel::ChooseKind(int kind) {
  kind_ = kind;
  CmbTQ1.SetVisible(kind == 1);
  CmbTQ2.SetVisible(kind != 1);
  if (kind == 1) {
    story_ = SelectedValue(CmbTQ1);
  } else {
    CmbTQ2.SetListIndex(0);
    story_ = SelectedValue(CmbTQ2);
  }
  ShowHourBox();
}

// The second row of boxes serves both questions, so its label changes with the question. For the
// complex kind the story also goes back to the first.
void DayTimePanel::ChooseQuestion(int question) {
  question_ = question;
  lblthoigian.SetCaption(question == 1 ? "Khoảng thời gian:" : "Thời gian đích:");
  if (kind_ == 2) {
    CmbTQ2.SetVisible(true);
    CmbTQ2.SetListIndex(0);
    story_ = SelectedValue(CmbTQ2);
  }
  ShowHourBox();
}

void DayTimePanel::ShowHourBox() {
  // A simple duration has no hours, so only that combination hides the hour box. Entry passes the
  // box's visibility on as hoursShown, so hiding it also makes the check count the hours as 0.
  const bool shown = !(kind_ == 1 && question_ == 1);
  TxtX_X2.SetVisible(shown);
  Label7.SetVisible(shown);
}

void DayTimePanel::DrawStart() {
  // DayStartHours indexes its tables by story, so without a chosen story nothing is drawn.
  if (story_ < 1 || story_ > 3) return;
  const HourRange start = DayStartHours(kind_, story_);
  TxtX1.SetText(std::to_string(Draw(start.lo, start.hi)));
  TxtY1.SetText(std::to_string(Draw(1, 59)));
}

// Fills the second row with a duration for question 1 or an end time for question 2. The end is
// counted from whatever start the boxes hold, so the start has to be filled in first.
void DayTimePanel::DrawSecond() {
  if (story_ < 1 || story_ > 3) return;
  const int64_t x1 = ReadWhole(TxtX1.Text()), y1 = ReadWhole(TxtY1.Text());
  // An end time after the start: a full hour of minutes carries into the hours.
  auto endAfter = [&](int64_t hours, int64_t minutes) {
    // With a start of 6:50 and 30 minutes, s = 80 gives one hour more and 20 minutes, so 7:20.
    const int64_t s = y1 + minutes;
    TxtX_X2.SetText(std::to_string(x1 + hours + s / 60));
    txtY_Y2.SetText(std::to_string(s % 60));
  };
  if (kind_ == 1) {
    const int m = Draw(5, 59);
    if (question_ == 1) {
      TxtX_X2.SetText("0");
      txtY_Y2.SetText(std::to_string(Draw(5, 59)));
    } else {
      endAfter(0, m);
    }
    return;
  }
  const HourRange h = DayStoryHours(story_);
  if (question_ == 1) {
    TxtX_X2.SetText(std::to_string(Draw(h.lo, h.hi)));
    txtY_Y2.SetText(std::to_string(Draw(1, 59)));
  } else {
    // The third story lasts 3 to 8 hours; the first two an hour or two.
    const int hours = story_ == 3 ? Draw(h.lo, h.hi) : Draw(1, 2);
    // At least one minute goes on top of the whole hours, which keeps the gap inside the check's
    // limits: for the third story from 181 to 539 minutes.
    endAfter(hours, Draw(1, 59));
  }
}

DayTimeEntry DayTimePanel::Entry() const {
  // The values fill the structure by position, so their order must stay that of its fields.
  return {kind_, question_, display_, story_, TxtX1.Text(), TxtY1.Text(), TxtX_X2.Text(), txtY_Y2.Text(),
          TxtX_X2.Visible()};
}

bool DayTimePanel::Check(ProblemRecord& record, std::string& message) {
  return CheckDayTimeStory(Entry(), record, message);
}

void DayTimePanel::ShowRefusal(const std::string& message) {
  LblLoiTimeDay.SetCaption(message);
  LblLoiTimeDay.SetVisible(true);
}

// --- a date story --------------------------------------------------------------------------------

bool CheckDateStory(const DateStoryEntry& e, ProblemRecord& r, std::string& message) {
  // For question 1 the typed number of days must fit the level, and the end date is worked out
  // from it; for question 2 both dates are given and the number of days is their difference.
  message.clear();
  // Dates are turned into running day numbers, so that adding or subtracting days crosses months
  // and years without special cases.
  const int64_t start = DaySerial(e.start);
  int64_t n = 0;
  if (e.question == 1) {
    // A day count is a whole number as typed: "3+4" or "2,5" is refused naming the box, never
    // read by its leading digits; an empty box reads 0, which every level's range refuses.
    BoxNumber days;
    if (!e.days.empty() && !ReadBoxNumber(e.days, "Số ngày", BoxKind::Whole, 999, days, message)) return false;
    n = days.digits;
    // Each case sets its limits and writes the refusal that goes with them in advance; the message
    // is cleared again once the number has passed.
    int64_t least = 1, most = 0;
    switch (e.level) {
      case 1: {
        // The days left in the start month: from 20 January 31 - 20 = 11, so the end falls on 31
        // January at the latest.
        most = DaysOfMonth(e.start.Month, e.start.Year) - e.start.Day;
        message = "Số ngày phải >= 1 và <= " + std::to_string(most) + " để thỏa mãn phạm vi tinh toán trong tháng";
        break;
      }
      case 2:
        // The days left until 31 December of the start year: from 1 December there are 30.
        most = DaySerial({31, 12, e.start.Year}) - start;
        message = "Số ngày phải  >= 1 và <= " + std::to_string(most) + "để thỏa mãn phạm vi tính toán trong năm";
        break;
      default:
        // The general level has fixed limits by story: 1 to 100 days for the first, 5 to 100 for
        // the second and 5 to 50 for the third.
        least = e.story == 1 ? 1 : 5;
        most = e.story == 3 ? 50 : 100;
        message = "Số ngày phải >= " + std::to_string(least) + " và <=" + std::to_string(most);
        break;
    }
    if (n < least || n > most) return false;
    message.clear();
  } else {
    n = DaySerial(e.end) - start;
    // A negative difference means that the end lies before the start.
    if (n < 0) {
      message = "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc";
      return false;
    }
  }
  r.TimeQuestionFlag = e.calendar;
  r.ProblemType = static_cast<int16_t>(e.question);
  r.UnitLevel = static_cast<int16_t>(e.level);
  r.Date1Day = static_cast<int16_t>(e.start.Day);
  r.MonthNumber = static_cast<int16_t>(e.start.Month);
  r.YearNumber = static_cast<int16_t>(e.start.Year);
  r.ProblemSize = static_cast<int16_t>(e.story);
  r.DayCount = static_cast<int16_t>(n);
  // Question 1 counts n days on from the start, so 20 January and 5 days give 25 January; question
  // 2 keeps the end date as chosen.
  const CalendarDate end = e.question == 1 ? DateFromSerial(start + n) : e.end;
  r.Date2Day = static_cast<int16_t>(end.Day);
  r.Date2Month = static_cast<int16_t>(end.Month);
  r.Date2Year = static_cast<int16_t>(end.Year);
  return true;
}

namespace {

// The date story panel: where its four labels, list, two frames, five options, box, check box and refusal
// label stand.
constexpr LayoutRow kDateStoryPanelLayout[] = {
    {"lblName", 3, 0, 60, 3000, kLabelHeight, PlainText},
    {"CboLoiVan", -1, 3100, 0, 3700, kRowHeight, DropList},
    {"fraLevel", -1, 0, 500, 3400, 1450},
    {"OptLevel", 0, 120, 330, 3150, kRowHeight, DialogFont},
    {"OptLevel", 1, 120, 690, 3150, kRowHeight, DialogFont},
    {"OptLevel", 2, 120, 1050, 3150, kRowHeight, DialogFont},
    {"fraIOType", -1, 3500, 500, 3380, 1450},
    {"OptIOType", 0, 120, 330, 3150, kRowHeight, DialogFont},
    {"OptIOType", 1, 120, 690, 3150, kRowHeight, DialogFont},
    {"lblName", 0, 0, 2160, 2200, kLabelHeight, PlainText},
    {"lblName", 1, 0, 2660, 2200, kLabelHeight, PlainText},
    {"lblName", 2, 0, 2660, 2200, kLabelHeight, PlainText},
    {"txtSoNgay", -1, 2300, 2600, 900, kBoxHeight, NumberBox},
    {"ChkHienLich", -1, 0, 3150, 4000, kRowHeight},
    {"lblChuY", -1, 0, 3600, 6850, 800, RefusalText},
};

}  // namespace

DateStoryPanel::DateStoryPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTQTimeMonth"),
      lblName(&Pic, "lblName"),
      CboLoiVan(&Pic, "CboLoiVan"),
      fraLevel(&Pic, "fraLevel"),
      fraIOType(&Pic, "fraIOType"),
      OptLevel(&fraLevel, "OptLevel"),
      OptIOType(&fraIOType, "OptIOType"),
      CboTimeBG(&Pic, "CboTimeBG"),
      CboTimeKT(&Pic, "CboTimeKT"),
      txtSoNgay(&Pic, "txtSoNgay"),
      ChkHienLich(&Pic, "ChkHienLich"),
      lblChuY(&Pic, "lblChuY") {
  lblName.Add(3).SetCaption("Lời văn trong bài toán là:");
  AddEntries(CboLoiVan, {{"Bố đi công tác", 1}, {"đoàn văn công biểu diễn", 2}, {"Phóng tàu vũ trụ con thoi", 3}});
  fraLevel.SetCaption("Mức độ, phạm vi kiến thức:");
  fraLevel.SetFontSize(11);
  const char* const levels[] = {"Tính toán trong tháng", "Tính toán trong năm", "Tổng quát"};
  for (int i = 0; i < 3; ++i) OptLevel.Add(i).SetCaption(levels[i]);
  fraIOType.SetCaption("Kiểu dạng đề bài:");
  fraIOType.SetFontSize(11);
  OptIOType.Add(0).SetCaption("Tính thời gian kết thúc");
  OptIOType.Add(1).SetCaption("Tính số ngày");
  // Labels 1 and 2 stand in the same place, and ChooseQuestion shows one of them at a time.
  lblName.Add(0).SetCaption("Thời gian bắt đầu");
  lblName.Add(1).SetCaption("Số ngày");
  lblName.Add(2).SetCaption("Thời gian kết thúc");
  ApplyLayout(dialog, kDateStoryPanelLayout);
  // In both rows list 0 is the day, 1 the month and 2 the year. The click handlers and
  // FillDateLists rely on this order.
  for (int i = 0; i < 3; ++i) {
    const int left = 2300 + i * 1000, width = i == 2 ? 1300 : 900;
    for (auto [lists, top] : {std::pair{&CboTimeBG, 2100}, std::pair{&CboTimeKT, 2600}}) {
      ui::ComboBox& c = lists->Add(i);
      c.Move(left, top, width, kRowHeight);
      c.SetFontSize(11);
      c.SetStyle(2);
    }
  }
  // Three characters match the limit of 999 that the check sets for this box.
  txtSoNgay.SetMaxLength(3);
  AcceptDayCountKey(txtSoNgay);
  ChkHienLich.SetCaption("Hiện lịch khi tính toán");
  ChkHienLich.SetFontSize(11);

  // The story decides the first year on offer, so the date lists are built again, and the dates go
  // back to their first entries.
  CboLoiVan.Click = [this](int) {
    entry_.story = SelectedValue(CboLoiVan);
    FillDateLists();
  };
  OptLevel.On(&ui::OptionButton::Click, [this](int i) {
    entry_.level = i + 1;
    FillDateLists();
  });
  OptIOType.On(&ui::OptionButton::Click, [this](int i) { ChooseQuestion(i + 1); });
  // entry_.start is written nowhere else in the panel, so the date that is checked is the one
  // these clicks last reported. The end lists below work the same way.
  CboTimeBG.On(&ui::ComboBox::Click, [this](int i) {
    const int v = SelectedValue(CboTimeBG[i]);
    (i == 0 ? entry_.start.Day : i == 1 ? entry_.start.Month : entry_.start.Year) = v;
  });
  CboTimeKT.On(&ui::ComboBox::Click, [this](int i) {
    const int v = SelectedValue(CboTimeKT[i]);
    (i == 0 ? entry_.end.Day : i == 1 ? entry_.end.Month : entry_.end.Year) = v;
  });
  // The flag is kept as -1 for on and 0 for off, and the check copies it unchanged into the
  // record.
  ChkHienLich.Click = [this](int) { entry_.calendar = ChkHienLich.Value() == 1 ? int16_t{-1} : int16_t{0}; };
}

void DateStoryPanel::FillDateLists() {
  // The last year is never below the first, so the year list has at least one entry.
  const int32_t firstYear = entry_.story == 3 ? 1990 : 2000, lastYear = std::max(CurrentYear(), firstYear);
  auto fill = [&](ui::ControlArray<ui::ComboBox>& lists, int lastDay) {
    for (ui::ComboBox& c : lists) c.Clear();
    for (int d = 1; d <= lastDay; ++d) {
      lists[0].AddItem(std::to_string(d));
      lists[0].SetItemData(lists[0].NewIndex(), d);
    }
    for (int m = 1; m <= 12; ++m) {
      // The text of a month has a leading zero, as in 03, while its item data is the plain number
      // 3 that SelectedValue returns.
      lists[1].AddItem((m < 10 ? "0" : "") + std::to_string(m));
      lists[1].SetItemData(lists[1].NewIndex(), m);
    }
    for (int32_t y = firstYear; y <= lastYear; ++y) {
      lists[2].AddItem(std::to_string(y));
      lists[2].SetItemData(lists[2].NewIndex(), y);
    }
    for (ui::ComboBox& c : lists) c.SetListIndex(0);
  };
  // Start days end at 27, so even a month of 28 days leaves one day to count at the month level.
  fill(CboTimeBG, 27);
  // The end lists are in use only for question 2, and only then are they filled.
  if (entry_.question == 2) fill(CboTimeKT, 31);
}

// Shows either the number of days or the end date, which share a row. The question is stored
// before FillDateLists runs, since that reads it to decide on the end lists.
void DateStoryPanel::ChooseQuestion(int question) {
  entry_.question = question;
  const bool days = question == 1;
  for (ui::ComboBox& c : CboTimeKT) c.SetVisible(!days);
  lblName[2].SetVisible(!days);
  lblName[1].SetVisible(days);
  txtSoNgay.SetVisible(days);
  lblName[0].SetVisible(true);
  FillDateLists();
}

void DateStoryPanel::Load() {
  lblChuY.SetVisible(false);
  txtSoNgay.SetText("");
  // The story is selected before ChooseQuestion fills the date lists, because their first year
  // depends on it.
  CboLoiVan.SetListIndex(0);
  ChkHienLich.SetValue(0);
  entry_.calendar = 0;
  OptIOType[0].SetValue(true);
  ChooseQuestion(1);
  OptLevel[0].SetValue(true);
  entry_.level = 1;
}

void DateStoryPanel::Activate() {
  for (auto* lists : {&CboTimeBG, &CboTimeKT})
    for (ui::ComboBox& c : *lists) c.SetListIndex(0);
  txtSoNgay.SetFocus();
}

bool DateStoryPanel::Check(ProblemRecord& record, std::string& message) {
  // The clicks keep the lists and options up to date in entry_, but the number of days is read
  // from its box only now, into a copy.
  DateStoryEntry e = entry_;
  e.days = txtSoNgay.Text();
  return CheckDateStory(e, record, message);
}

void DateStoryPanel::ShowRefusal(const std::string& message) {
  lblChuY.SetCaption(message);
  lblChuY.SetVisible(true);
}

// --- a year story --------------------------------------------------------------------------------

bool CheckYearStory(const YearStoryEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  // Kind 0 is what SelectedValue gives while no kind is selected.
  if (e.kind < 1 || e.kind > 6) {
    message = "Bạn chưa chọn kiểu bài toán!";
    return false;
  }
  // The years are compared, so the difference stored for kind 6 is never 0.
  if (e.kind == 6 && e.year == e.secondYear) {
    message = "Hai sự kiện bạn chọn không được trùng nhau!";
    return false;
  }
  r.UnitLevel = static_cast<int16_t>(e.kind);
  switch (e.kind) {
    case 1:
    case 4:
      r.ResultMinor = e.year;
      r.ExtraNumber1 = CenturyOf(e.year);
      break;
    case 2:
      r.ExtraNumber2 = e.number;
      r.ExtraNumber1 = e.century;
      // A century ends with its year 100: year 45 of century 20 is 2000 - 100 + 45 = 1945, and
      // year 100 is 2000.
      r.ResultMinor = e.century * 100 - 100 + e.number;
      break;
    case 3: r.ResultMinor = e.year; break;
    case 5:
      r.ResultMinor = e.year;
      r.Amount1Minor = e.now;
      // The answer is the number of years from the event to the current year; both years are
      // stored beside it.
      r.ProblemOption = static_cast<int16_t>(e.now - e.year);
      break;
    default:
      r.ResultMinor = e.year;
      r.Amount1Minor = e.secondYear;
      // The events may be chosen in either order: 1930 and 1945 are 15 years apart both ways.
      r.ProblemOption = static_cast<int16_t>(std::abs(e.year - e.secondYear));
      break;
  }
  r.TimeQuestionFlag = e.calendar;
  return true;
}

namespace {

// The year story panel: where its five labels, list, check box and refusal label stand.
constexpr LayoutRow kYearStoryPanelLayout[] = {
    {"lblNhan", 6, 0, 60, 2400, kLabelHeight, PlainText},
    {"CboKieu", -1, 2400, 0, 4450, kRowHeight},
    {"lblName", 7, 0, 660, 2300, kLabelHeight, PlainText},
    {"lblName", 5, 0, 660, 1000, kLabelHeight, PlainText},
    {"lblName", 6, 2300, 660, 1100, kLabelHeight, PlainText},
    {"lblName", 10, 0, 1160, 2300, kLabelHeight, PlainText},
    {"ChkShowCalen", -1, 0, 1160, 3000, kRowHeight},
    {"LblCyTQ56", -1, 0, 3700, 6850, 600, RefusalText},
};

}  // namespace

// Creates the rows for all kinds at once; HideRows and ChooseKind then decide which of them show.
// The two event tables are read here once and kept, since FillEvents and ShowEvent both work from
// them.
YearStoryPanel::YearStoryPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTQTimeYear"),
      lblNhan(&Pic, "lblNhan"),
      lblName(&Pic, "lblName"),
      CboKieu(&Pic, "CboKieu"),
      CboYearBG(&Pic, "CboYearBG"),
      CboCen(&Pic, "CboCen"),
      CboNamThu(&Pic, "CboNamThu"),
      CboYearKT(&Pic, "CboYearKT"),
      LblSuKien(&Pic, "LblSuKien"),
      ChkShowCalen(&Pic, "ChkShowCalen"),
      LblCyTQ56(&Pic, "LblCyTQ56") {
  GetYearEvents(1, history_);
  GetYearEvents(2, inventions_);
  lblNhan.Add(6).SetCaption("Chọn kiểu bài toán:");
  CboKieu.SetFontSize(11);
  const char* const kinds[] = {"Năm **** thuộc thế kỷ nào.",         "Năm thứ * của thế kỷ ** là năm nào.",
                               "Năm ** có phải là năm nhuận không.", "Sự kiện * thuộc thế kỷ nào",
                               "Sự kiện * cách đây bao nhiêu năm",   "Thời gian giữa hai sự kiện"};
  for (int i = 0; i < 6; ++i) {
    CboKieu.AddItem(kinds[i]);
    // The item data is the kind, 1 to 6, by which ChooseKind and the check tell the cases apart.
    CboKieu.SetItemData(CboKieu.NewIndex(), i + 1);
  }
  // The list shows its prompt until a kind is chosen; nothing can be typed into it.
  CboKieu.KeyPress = [](int, int& key) { key = 0; };
  lblName.Add(7).SetCaption("Năm:");
  lblName.Add(5).SetCaption("Thế kỷ");
  lblName.Add(6).SetCaption("Năm thứ");
  lblName.Add(10).SetCaption("Sự kiện năm:");
  ApplyLayout(dialog, kYearStoryPanelLayout);
  // CboYearBG reaches from 2400 to 3700 and CboNamThu starts at 3400 on the same line, so they
  // must not show together; no kind uses both.
  for (auto [list, left, top] : {std::tuple{&CboYearBG, 2400, 600}, std::tuple{&CboCen, 1100, 600},
                                 std::tuple{&CboNamThu, 3400, 600}, std::tuple{&CboYearKT, 2400, 1100}}) {
    list->Move(left, top, list == &CboCen || list == &CboNamThu ? 900 : 1300, kRowHeight);
    list->SetFontSize(11);
    list->SetStyle(2);
  }
  for (int i = 0; i < 2; ++i) {
    ui::Label& l = LblSuKien.Add(i);
    PlainLabel(l, 0, 1700 + i * 800, 6600, 700);
    l.SetWordWrap(true);
    // Centred by the width the label has just been given.
    l.SetLeft((kPanelWidth - l.Width()) / 2);
  }
  ChkShowCalen.SetCaption("Hiển thị lịch(On/Of)");
  ChkShowCalen.SetFontSize(11);

  CboKieu.Click = [this](int) { ChooseKind(); };
  CboYearBG.Click = [this](int) {
    entry_.year = SelectedValue(CboYearBG);
    // From kind 4 on the list holds events. For the lower kinds it holds plain years, whose
    // positions have no event behind them.
    if (entry_.kind >= 4) ShowEvent(CboYearBG, LblSuKien[0]);
  };
  CboYearKT.Click = [this](int) {
    entry_.secondYear = SelectedValue(CboYearKT);
    if (entry_.kind == 6) ShowEvent(CboYearKT, LblSuKien[1]);
  };
  CboCen.Click = [this](int) { entry_.century = SelectedValue(CboCen); };
  CboNamThu.Click = [this](int) { entry_.number = SelectedValue(CboNamThu); };
  ChkShowCalen.Click = [this](int) { entry_.calendar = ChkShowCalen.Value() == 1 ? int16_t{-1} : int16_t{0}; };
}

void YearStoryPanel::Load() {
  LblCyTQ56.SetVisible(false);
  CboKieu.SetText("Chọn kiểu bài toán");
  entry_ = {};
  // Set after the reset, which would wipe it out; the year lists and the check for kind 5 count
  // from this value.
  entry_.now = CurrentYear();
  HideRows();
}

void YearStoryPanel::Activate() { HideRows(); }

// Clears the rows that depend on the kind, so that ChooseKind has only to show what the new kind
// needs. The list of kinds itself stays.
void YearStoryPanel::HideRows() {
  for (int i : {5, 6, 7, 10}) lblName[i].SetVisible(false);
  for (ui::ComboBox* c : {&CboCen, &CboNamThu, &CboYearBG, &CboYearKT}) c->SetVisible(false);
  for (ui::Label& l : LblSuKien) l.SetVisible(false);
  ChkShowCalen.SetVisible(false);
}

// Both ends are included, and a year stands at position y - from, which ChooseKind uses to select
// the current year.
void YearStoryPanel::FillYears(ui::ComboBox& c, int32_t from, int32_t to) {
  c.Clear();
  for (int32_t y = from; y <= to; ++y) {
    c.AddItem(std::to_string(y));
    c.SetItemData(c.NewIndex(), y);
  }
}

// The years of the history events, then those of the inventions; an entry carries its year.
void YearStoryPanel::FillEvents(ui::ComboBox& c) {
  c.Clear();
  for (const auto* list : {&history_, &inventions_})
    for (const YearEvent& e : *list) {
      c.AddItem(std::to_string(e.Year));
      c.SetItemData(c.NewIndex(), e.Year);
    }
}

// Finds the event by its position, because two events may share a year. FillEvents puts the
// history events first: with 10 of them, position 12 is inventions_[2]. Nothing selected, or a
// position past both tables, leaves the label as it is.
void YearStoryPanel::ShowEvent(const ui::ComboBox& c, ui::Label& l) {
  const int p = c.ListIndex();
  if (p < 0) return;
  const size_t i = static_cast<size_t>(p);
  const YearEvent* e = i < history_.size() ? &history_[i]
                       : i - history_.size() < inventions_.size() ? &inventions_[i - history_.size()]
                                                                  : nullptr;
  if (!e) return;
  l.SetCaption(e->Text);
  l.SetVisible(true);
}

void YearStoryPanel::ChooseKind() {
  // The kind is stored before the lists are filled, because the list handlers read it to decide
  // whether to show an event's text.
  entry_.kind = SelectedValue(CboKieu);
  HideRows();
  const int32_t now = entry_.now;
  switch (entry_.kind) {
    case 1:
    case 3:
      lblName[7].SetCaption("Năm:");
      lblName[7].SetVisible(true);
      CboYearBG.SetVisible(true);
      if (entry_.kind == 1) {
        FillYears(CboYearBG, 100, std::max(now, 3000));
        // The list starts at 100, so the year 2020 stands at position 1920; the clamp keeps the
        // position inside the list.
        CboYearBG.SetListIndex(std::clamp(now, 100, 3000) - 100);
      } else {
        FillYears(CboYearBG, 1001, std::max(now, 1001));
        CboYearBG.SetListIndex(0);
        // The calendar is on offer for this kind alone.
        ChkShowCalen.SetVisible(true);
      }
      // Read back directly, so that the entry holds the selected year even if selecting it raised
      // no click.
      entry_.year = SelectedValue(CboYearBG);
      break;
    case 2:
      for (int i : {5, 6}) lblName[i].SetVisible(true);
      CboCen.SetVisible(true);
      CboNamThu.SetVisible(true);
      FillYears(CboNamThu, 1, 100);
      // The current century, rounded up: 2000 gives 20 and 2001 gives 21. The list starts at 2 and
      // has at least that entry.
      FillYears(CboCen, 2, std::max(2, (now + 99) / 100));
      CboNamThu.SetListIndex(0);
      CboCen.SetListIndex(0);
      entry_.number = SelectedValue(CboNamThu);
      entry_.century = SelectedValue(CboCen);
      break;
    case 4:
    case 5:
    case 6:
      lblName[7].SetCaption("Sự kiện năm:");
      lblName[7].SetVisible(true);
      CboYearBG.SetVisible(true);
      FillEvents(CboYearBG);
      CboYearBG.SetListIndex(0);
      entry_.year = SelectedValue(CboYearBG);
      ShowEvent(CboYearBG, LblSuKien[0]);
      if (entry_.kind == 6) {
        lblName[10].SetVisible(true);
        CboYearKT.SetVisible(true);
        FillEvents(CboYearKT);
        // Both lists start at the same event, so the check refuses until the teacher picks a
        // different year in one of them.
        CboYearKT.SetListIndex(0);
        entry_.secondYear = SelectedValue(CboYearKT);
        ShowEvent(CboYearKT, LblSuKien[1]);
      }
      break;
    default: break;
  }
}

bool YearStoryPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckYearStory(entry_, record, message);
}

void YearStoryPanel::ShowRefusal(const std::string& message) {
  LblCyTQ56.SetCaption(message);
  LblCyTQ56.SetVisible(true);
}

}  // namespace ard::teacher
