#include "exercises/time/frmWeekDisplay.h"

#include <chrono>

#include "exercises/time/TimeLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "problems/draw/Random.h"
#include "problems/time/MonthPage.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kDayBlue = 0xFF0000;
// The answer box's dark green, on which the typed white and a wrong answer's red both read.
constexpr uint32_t kWhiteText = 0xFFFFFF, kBoxGreen = 0x4C00, kWrongRed = 255;
constexpr int kColumnWidth = 1140;

// The hint and a wrong answer are red on the box's green: in the shade of red that reads there.
WordAnswerLook WeekLook() {
  WordAnswerLook look;
  look.typed = look.cleared = kWhiteText;
  look.hint = ReadableOn(kWrongRed, kBoxGreen);
  look.wrong = look.hint;
  look.padDigitsLimited = false;
  return look;
}

// The answer box: white on green.
constexpr TextStyle kGreenBox = clock::FilledBox(kBoxGreen, kWhiteText, 14);
using movie::palette::kInk;
constexpr uint32_t kSundayRed = 255, kSolutionGreen = 0x008000;
// The left edge of the week page's column of day i (0 Monday .. 6 Sunday).
constexpr int Column(int i) { return 60 + i * kColumnWidth; }

// The design: the week's page (the weekday heads over the days of this week, Sunday's head in
// red) with the year under it, and the question's board below: the question, the answer line
// with its box, the answer shown in green and the pad at the board's right.
constexpr LayoutRow kLayout[] = {
    {"Lich", -1, 1020, 1320, 7 * kColumnWidth + 120, 1380, Look::Board, 0, movie::palette::kCream},
    {"lblThu", 0, Column(0), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 0, Column(0), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 1, Column(1), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 1, Column(1), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 2, Column(2), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 2, Column(2), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 3, Column(3), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 3, Column(3), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 4, Column(4), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 4, Column(4), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 5, Column(5), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kInk},
    {"lblDate", 5, Column(5), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblThu", 6, Column(6), 120, kColumnWidth, 360, Look::BoardLabel, 10.5, kSundayRed},
    {"lblDate", 6, Column(6), 540, kColumnWidth, 720, Look::BoardLabel, 24, kDayBlue},
    {"lblNam", -1, 1020, 2820, kKeep, kKeep, Look::Label, 16, kInk},
    {"Picture1", -1, 1020, 3420, 8100, 2700, Look::Board, 0, movie::palette::kCream},
    {"lblCauhoi", -1, 240, 240, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblTraloi", -1, 240, 900, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblDA", -1, 240, 1560, kKeep, kKeep, Look::Label, 14, kSolutionGreen},
    {"txtKetQua", -1, 2400, 840, 1800, 450, kGreenBox},
    // The weekday keys as wide and high as the board leaves them beside the answer box.
    {"swfdayso", -1, 4260, 1260, 3720, 1380},
};

// "dd/mm/yyyy" of the record, read back as day, month and year.
CalendarDate ReadDate(const std::string& text) {
  CalendarDate d;
  d.Day = static_cast<int32_t>(text::Val(text.substr(0, 2)));
  d.Month = static_cast<int32_t>(text::Val(text.size() > 3 ? text.substr(3, 2) : ""));
  d.Year = static_cast<int32_t>(text::Val(text.size() > 6 ? text.substr(6) : ""));
  return d;
}

}  // namespace

CalendarDate TodayDate() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd(today);
  return {static_cast<int32_t>(static_cast<unsigned>(ymd.day())), static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
          static_cast<int32_t>(static_cast<int>(ymd.year()))};
}

frmWeekDisplay::frmWeekDisplay()
    : WordAnswerForm(std::string(kWindowName),
                     {.background = 0,
                      .padMovie = "mangso.swf",
                      // Feedback and the reward come only with the solution setting; without it
                      // the score and the red of a wrong answer are all a check shows.
                      .feedbackWithSolutionOnly = true,
                      .counting = ProblemCounting::AfterFirst},
                     WeekLook()) {
  for (int i = 0; i < 7; ++i) {
    lblThu.Add(i);
    lblDate.Add(i);
  }
  swfdayso.SetContainer(&Picture1);
  LayOut(kLayout);
  static const char* const kHeads[] = {"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy", "Chủ nhật"};
  for (int i = 0; i < 7; ++i) {
    lblThu[i].SetCaption(kHeads[i]);
    lblThu[i].SetAlignment(ui::kAlignCenter);
    lblDate[i].SetAlignment(ui::kAlignCenter);
  }
  // Sunday's head in the shade of its red that reads on the cream strip.
  lblThu[6].SetForeColor(ReadableOn(kSundayRed, movie::palette::kCream));
  BindAnswer(txtKetQua, lblDA);
}

// The screen's own problem: a question about today's week.
void frmWeekDisplay::MakeProblem() {
  const CalendarDate today = TodayDate();
  gProblem.ProblemData2.v = FormatDate(today);
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 6));
  GetWeekDays(today);
  gProblem.DayNumber = RandomItem(std::span<const int16_t>(gProblem.LengthList.data(), 7));
  gProblem.ResultDecimals = static_cast<int16_t>(RandomNumber(1, 7));
}

void frmWeekDisplay::DrawProblem() {
  const ProblemRecord& p = gProblem;
  FContinue(ReadDate(p.ProblemData2.Text()), p.ProblemOption, p.ResultDecimals, p.DayNumber, true);
}

void frmWeekDisplay::ShowWeek(const CalendarDate& date) {
  GetWeekDays(date);
  for (int i = 0; i < 7; ++i) lblDate[i].SetCaption(std::to_string(gProblem.LengthList[static_cast<size_t>(i)]));
}

void frmWeekDisplay::FContinue(const CalendarDate& date, int questionKind, int weekdayNumber, int day, bool fromTeacher) {
  lblNam.SetCaption(FormatDate(date));
  if (fromTeacher) ShowWeek(date);
  const clock::WeekQuestion q = clock::MakeWeekQuestion(date, questionKind, weekdayNumber, day);
  if (q.question.empty()) return;
  lblCauhoi.SetCaption(q.question);
  lblTraloi.SetCaption(q.answerWords);
  gProblem.ProblemData.v = q.expected;
  SetQuestion(q.expected, q.digits ? clock::AnswerPad::Digits : clock::AnswerPad::Weekdays,
              q.digits ? "mangso.swf" : "Button.swf");
  txtKetQua.SetLeft(lblTraloi.Left() + lblTraloi.Width() + 150);
}

void frmWeekDisplay::CheckRefused() { box_->SetFocus(); }

void frmWeekDisplay::CheckFinished(bool) { box_->SetFocus(); }

// A right answer takes away the solution an earlier wrong check showed.
void frmWeekDisplay::CheckJudged(bool right) {
  if (right && gSettings.ShowSolutionFlag) lblDA.SetVisible(false);
}

}  // namespace ard
