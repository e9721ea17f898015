#pragma once
// The story panels of the time, money and number dialog: a story within a day (mode 1), a date
// story (mode 2) and a year story (mode 3). Their checks are plain functions of what the teacher
// chose and typed, and write the record when the data passes.
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "problems/time/Calendar.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// --- a story within a day ------------------------------------------------------------------------

// kind 1 simple (durations in minutes), 2 within a day; question 1 the end time is asked (the
// second row is a duration), 2 the duration is asked (the second row is an end time); display 0
// plain, 1 varied; story 1 to 3. The second row's hour box counts only while it is shown.
struct DayTimeEntry {
  int kind = 1, question = 1, display = 0, story = 1;
  std::string startHour, startMinute, secondHours, secondMinutes;
  bool hoursShown = false;
};
inline constexpr const char* kDayTimeRefusal = "Dữ liệu bạn nhập chưa hợp lý!";
bool CheckDayTimeStory(const DayTimeEntry& e, ProblemRecord& r, std::string& message);

// The hours of the second row drawn for a within-a-day story: (lo, hi) by story.
struct HourRange {
  int lo, hi;
};
HourRange DayStoryHours(int story);

class DayTimePanel : public BoxPanel {
 public:
  explicit DayTimePanel(ui::Form& dialog);

  ui::Frame fraDang;
  ui::ControlArray<ui::OptionButton> OptTQ1;
  ui::Frame fraIO;
  ui::ControlArray<ui::OptionButton> OptIO1;
  ui::Frame fraDisp;
  ui::ControlArray<ui::OptionButton> OptTmDisp;
  ui::Label Label2;
  ui::ComboBox CmbTQ1, CmbTQ2;
  ui::Label Label1, Label3, Label6, Label9, lblthoigian, Label7, Label10;
  ui::TextBox TxtX1, TxtY1, TxtX_X2, txtY_Y2;
  ui::CommandButton Command3, Command4;
  ui::Label LblLoiTimeDay;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Kind() const { return kind_; }
  int Question() const { return question_; }
  int Story() const { return story_; }

 private:
  // The first kind, question and display, each chosen as the teacher's click does.
  void ChooseFirstOptions();
  void ChooseKind(int kind);
  void ChooseQuestion(int question);
  void ShowHourBox();
  void DrawStart();
  void DrawSecond();
  DayTimeEntry Entry() const;

  int kind_ = 0, question_ = 0, display_ = 0, story_ = 0;
};

// --- a date story --------------------------------------------------------------------------------

// story 1 to 3; level 1 within a month, 2 within a year, 3 general; question 1 the end date is
// asked (`days` typed), 2 the number of days is asked (the end date picked); calendar -1 or 0.
struct DateStoryEntry {
  int story = 1, level = 1, question = 1;
  CalendarDate start, end;
  std::string days;
  int16_t calendar = 0;
};
bool CheckDateStory(const DateStoryEntry& e, ProblemRecord& r, std::string& message);

class DateStoryPanel : public BoxPanel {
 public:
  explicit DateStoryPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblName;
  ui::ComboBox CboLoiVan;
  ui::Frame fraLevel, fraIOType;
  ui::ControlArray<ui::OptionButton> OptLevel, OptIOType;
  ui::ControlArray<ui::ComboBox> CboTimeBG, CboTimeKT;
  ui::TextBox txtSoNgay;
  ui::CheckBox ChkHienLich;
  ui::Label lblChuY;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  const DateStoryEntry& Chosen() const { return entry_; }

 private:
  void ChooseQuestion(int question);
  void FillDateLists();

  DateStoryEntry entry_{0, 0, 0, {0, 0, 0}, {0, 0, 0}, {}, 0};
};

// --- a year story --------------------------------------------------------------------------------

// kind 1 to 6 (0 none chosen); year and second year the picked years (of events for kinds 4 to
// 6); century and n for kind 2; calendar -1 or 0; `now` the current year.
struct YearStoryEntry {
  int kind = 0;
  int32_t year = 0, secondYear = 0, century = 0, number = 0;
  int16_t calendar = 0;
  int32_t now = 2000;
};
bool CheckYearStory(const YearStoryEntry& e, ProblemRecord& r, std::string& message);

class YearStoryPanel : public BoxPanel {
 public:
  explicit YearStoryPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblNhan, lblName;
  ui::ComboBox CboKieu, CboYearBG, CboCen, CboNamThu, CboYearKT;
  ui::ControlArray<ui::Label> LblSuKien;
  ui::CheckBox ChkShowCalen;
  ui::Label LblCyTQ56;

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  const YearStoryEntry& Chosen() const { return entry_; }

 private:
  void ChooseKind();
  void HideRows();
  void FillYears(ui::ComboBox& c, int32_t from, int32_t to);
  void FillEvents(ui::ComboBox& c);
  void ShowEvent(const ui::ComboBox& c, ui::Label& l);

  YearStoryEntry entry_;
  std::vector<YearEvent> history_, inventions_;
};

}  // namespace ard::teacher
