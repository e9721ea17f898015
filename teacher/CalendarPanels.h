#pragma once
// The calendar panels of the calendar and measures dialog: the month page ("01"), the month and
// year pages ("02") and the week strip ("03"). The day lists and the checks of OK are plain
// functions of what the teacher picked.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "problems/time/Calendar.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// How many days the day list offers for a month of a year: none outside 1 .. 12.
int16_t DayListLength(int month, int year);
// The kept day after the year changed: a day the month no longer has is dropped (0).
int16_t DayAfterYearChange(int day, int month, int year);
// "dd/mm/yyyy" read as a date of the calendar; nothing when it is no such date.
std::optional<CalendarDate> ReadDayMonthYear(const std::string& text);

// The month page: `month` 0 when no month (or the blank entry) is chosen; "" when OK may pass.
std::string MonthPageRefusal(int kind, int month, bool dayChosen, bool weekdayChosen);
// The month and year pages, on the values kept; "" when OK may pass.
std::string YearPageRefusal(int kind, int month, int day, int year, const std::string& weekday);
// The week strip's date box; "" when it holds a date.
std::string WeekDateRefusal(const std::string& text);

inline constexpr const char* kEmptyDateMask = "__/__/____";

// The six years offered: three before the current one to two after.
void FillYearList(ui::ComboBox& list);

// What the two month-page panels share: the picks of month, year, day and weekday, the day list
// that follows the month and the year, and the date they write.
class CalendarPickPanel : public BoxPanel {
 public:
  int16_t Day() const { return day_; }

 protected:
  explicit CalendarPickPanel(ui::Form& dialog) : BoxPanel(dialog, "PicInput") {}
  void KeepPicks(ui::ComboBox& month, ui::ComboBox& year, ui::ComboBox& day, ui::ComboBox& weekday);
  void WriteDate(ProblemRecord& record, int16_t month, int16_t calendarKind) const;

  int16_t kind_ = 1, day_ = 0, month_ = 0, year_ = 0;
  std::string weekday_;

 private:
  void RebuildDays(bool selectFirst);

  ui::ComboBox* days_ = nullptr;
};

class MonthPagePanel : public CalendarPickPanel {
 public:
  explicit MonthPagePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::ComboBox Combo3{&Pic, "Combo3"};
  ui::Label Label7{&Pic, "Label7"};
  ui::ComboBox cmdthang{&Pic, "cmdthang"};
  ui::Label Label6{&Pic, "Label6"};
  ui::ComboBox cmdnam{&Pic, "cmdnam"};
  ui::Label Label4{&Pic, "Label4"};
  ui::ComboBox cmdngay{&Pic, "cmdngay"};
  ui::Label Label2{&Pic, "Label2"};
  ui::ComboBox cmdthu{&Pic, "cmdthu"};
  ui::Label lblerror{&Pic, "lblerror"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind();
};

class YearPagePanel : public CalendarPickPanel {
 public:
  explicit YearPagePanel(ui::Form& dialog);

  ui::Label Label5{&Pic, "Label5"};
  ui::ComboBox CboQuest{&Pic, "CboQuest"};
  ui::Label LblVD{&Pic, "LblVD"};
  ui::Label LblVD1{&Pic, "LblVD1"};
  ui::Label LblNam{&Pic, "LblNam"};
  ui::ComboBox CboNam{&Pic, "CboNam"};
  ui::Label LblThang{&Pic, "LblThang"};
  ui::ComboBox CboThang{&Pic, "CboThang"};
  ui::Label LblNgay{&Pic, "LblNgay"};
  ui::ComboBox Cbongay{&Pic, "Cbongay"};
  ui::Label Lblthu{&Pic, "Lblthu"};
  ui::ComboBox CboThu{&Pic, "CboThu"};
  ui::Label lblchuy{&Pic, "lblchuy"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind();
};

class WeekPanel : public BoxPanel {
 public:
  explicit WeekPanel(ui::Form& dialog);

  ui::Label Label9{&Pic, "Label9"};
  ui::TextBox Medbox{&Pic, "Medbox"};  // "dd/mm/yyyy", "_" where no digit is typed yet
  ui::CommandButton Command3{&Pic, "Command3"};
  ui::Label Label8{&Pic, "Label8"};
  ui::ComboBox Cbocauhoi{&Pic, "Cbocauhoi"};
  ui::Label lblvidu{&Pic, "lblvidu"};
  ui::ControlArray<ui::Label> Label1{&Pic, "Label1"};
  ui::ComboBox Cbngay{&Pic, "Cbngay"};
  ui::ComboBox Cobthu{&Pic, "Cobthu"};
  ui::Label lblErr{&Pic, "lblErr"};

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind();
  // The week of a valid date: the record's date text and the day list follow it.
  void TakeDate(const CalendarDate& date, ProblemRecord& record);
  // The day list of the week of the date, its Monday chosen.
  void ListWeek(const CalendarDate& date);
  void MaskKey(int& key);

  int16_t kind_ = 1, day_ = 0, weekday_ = 2;
  std::string taken_;  // the box's text when a date was last taken
};

}  // namespace ard::teacher
