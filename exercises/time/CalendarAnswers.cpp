#include "exercises/time/CalendarAnswers.h"

#include "platform/text/CaseMap.h"
#include "platform/text/Utf8.h"

namespace ard::clock {
namespace {

std::string N(int v) { return std::to_string(v); }

std::string Name(int day, int month, int year) {
  return WeekdayName(static_cast<int16_t>(day), static_cast<int16_t>(month), static_cast<int16_t>(year));
}

}  // namespace

std::string FoldAnswer(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != '.' && c != ',') s += c;
  std::string out;
  size_t pos = 0;
  bool blank = false;
  while (pos < s.size()) {
    const char32_t cp = text::NextCodePoint(s, pos);
    if (cp == U' ') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    text::AppendUtf8(out, text::ToUpper(cp));
  }
  return out;
}

bool SameAnswer(std::string_view typed, std::string_view expected) {
  return !expected.empty() && FoldAnswer(typed) == FoldAnswer(expected);
}

CalendarQuestion MakeMonthQuestion(int calendarKind, int kind, int day, int month, int year, const std::string& W) {
  CalendarQuestion q;
  const std::string D = N(day), M = N(month), Y = N(year);
  const int days = DaysOfMonth(month, year);
  auto isW = [&](int d, int m) { return SameAnswer(Name(d, m, year), W); };
  auto lastW = [&] {
    for (int d = days; d > days - 7; --d)
      if (isW(d, month)) return N(d);
    return std::string();
  };
  auto countW = [&] {
    for (int d = 29; d <= days; ++d)
      if (isW(d, month)) return std::string("5");
    return std::string("4");
  };
  const bool withYear = calendarKind != 0;
  switch (withYear ? kind + 10 : kind) {
    case 1:
      q = {"Ngày " + D + "  tháng " + M + " là thứ", "mấy? ", Name(day, month, year), AnswerPad::Weekdays};
      break;
    case 2: q = {"Ngày " + W + " cuối cùng của", "tháng  " + M + " là ngày nào?", lastW()}; break;
    case 3: q = {"Tháng  " + M + " có bao nhiêu", "ngày?", N(days)}; break;
    case 4: q = {"Tháng " + M + " có bao nhiêu ngày ", W + "?", countW()}; break;
    case 11:
      q = {"Ngày " + D + " tháng " + M + " năm " + Y, "là thứ mấy? ", Name(day, month, year), AnswerPad::Weekdays};
      break;
    case 12: q = {"Ngày " + W + " cuối cùng của tháng ", M + " năm " + Y + " là ngày nào?", lastW()}; break;
    case 13: q = {"Tháng  " + M + " năm " + Y + " có bao nhiêu", "ngày?", N(days)}; break;
    case 14: q = {"Tháng  " + M + " năm " + Y + " có bao nhiêu", "ngày " + W + "?", countW()}; break;
    case 15: {
      const bool many = isW(31, 12) || (IsLeapYear(year) && isW(30, 12));
      q = {"Năm " + Y + " có bao nhiêu ngày ", W + "?", many ? "53" : "52"};
      break;
    }
    case 16: q = {"Ngày cuối cùng của năm " + Y + " là", "thứ mấy? ", Name(31, 12, year), AnswerPad::Weekdays}; break;
    case 17: q = {"Ngày đầu tiên của năm " + Y, "là thứ mấy?", Name(1, 1, year), AnswerPad::Weekdays}; break;
    case 18:
      q = {"Năm " + Y + " có phải là năm nhuận", "không?", IsLeapYear(year) ? "Có" : "Không", AnswerPad::YesNo};
      break;
    default: break;
  }
  return q;
}

std::string WeekdayNameFromNumber(int weekday) {
  static const char* const kNames[] = {"Chủ nhật", "Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy"};
  return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

std::string PadWeekday(std::string_view key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '6') return {};
  return WeekdayNameFromNumber(key[0] == '6' ? 1 : key[0] - '0' + 2);
}

std::array<int, 7> WeekDays(const CalendarDate& date) {
  const int sunday1 = WeekdayNumber(date);
  const int fromMonday = sunday1 == 1 ? 6 : sunday1 - 2;
  const int64_t serial = DaySerial(date);
  std::array<int, 7> days{};
  for (int i = 0; i < 7; ++i) days[static_cast<size_t>(i)] = DateFromSerial(serial + i - fromMonday).Day;
  return days;
}

WeekQuestion MakeWeekQuestion(const CalendarDate& date, int kind, int weekday, int day) {
  const std::string T = Name(date.Day, date.Month, date.Year);
  const std::string Nw = WeekdayNameFromNumber(weekday);
  const std::string D = N(day);
  const auto week = WeekDays(date);
  const int64_t serial = DaySerial(date);
  static const char* const kColumns[] = {"thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy", "chủ nhật"};
  WeekQuestion q;
  switch (kind) {
    case 1: q = {"Hôm nay là thứ mấy?", "Hôm nay là:", T}; break;
    case 2:
      q = {"Ngày  " + D + " là thứ mấy?", "Ngày  " + D + " là:", ""};
      for (int c = 0; c < 7; ++c)
        if (week[static_cast<size_t>(c)] == day) {
          q.expected = kColumns[c];
          break;
        }
      break;
    case 3: {
      q = {Nw + " là ngày bao nhiêu?", Nw + " là ngày:", "", true};
      for (int c = 0; c < 7; ++c)
        if (SameAnswer(kColumns[c], Nw)) q.expected = N(week[static_cast<size_t>(c)]);
      break;
    }
    case 4:
      q = {"Hôm nay là " + T + ", ngày mai là thứ mấy?", "Ngày mai là:",
           WeekdayNameFromNumber(WeekdayNumber(DateFromSerial(serial + 1)))};
      break;
    case 5:
      q = {"Hôm nay là " + T + ", hôm qua là thứ mấy?", "Hôm qua là:",
           WeekdayNameFromNumber(WeekdayNumber(DateFromSerial(serial - 1)))};
      break;
    case 6: q = {"Hôm nay là ngày bao nhiêu?", "Hôm nay là ngày:", N(date.Day), true}; break;
    default: break;
  }
  return q;
}

}  // namespace ard::clock
