#include "exercises/time/frmWeekDisplay.h"

#include <chrono>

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
constexpr uint32_t kWhiteText = 0xFFFFFF, kBoxGreen = 0xC000, kWrongRed = 255;
constexpr int kColumnWidth = 1140;

WordAnswerLook WeekLook() {
  WordAnswerLook look;
  look.typed = look.cleared = kWhiteText;
  look.hint = kWrongRed;
  look.wrong = kWrongRed;
  look.padDigitsLimited = false;
  return look;
}

FrameConfig WeekConfig() {
  FrameConfig config;
  config.background = 0;
  config.padMovie = "mangso.swf";
  config.gapSpan = 8500;
  // Feedback and the reward come only with the solution setting; without it the score and the
  // red of a wrong answer are all a check shows.
  config.feedbackWithSolutionOnly = true;
  return config;
}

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

frmWeekDisplay::frmWeekDisplay() : WordAnswerForm(std::string(kWindowName), WeekConfig(), WeekLook()) {
  using namespace movie::palette;
  Lich.SetBorderStyle(0);
  Lich.SetBackColor(kCream);
  Lich.Move(1020, 1320, 7 * kColumnWidth + 120, 1380);
  static const char* const kHeads[] = {"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy", "Chủ nhật"};
  for (int i = 0; i < 7; ++i) {
    ui::Label& head = lblThu.Add(i);
    head.SetCaption(kHeads[i]);
    head.SetAlignment(ui::kAlignCenter);
    head.SetBackStyle(0);
    head.SetForeColor(i == 6 ? 255u : kInk);
    head.SetFont({kScreenFace, 10.5, true});
    head.Move(60 + i * kColumnWidth, 120, kColumnWidth, 360);
    ui::Label& day = lblDate.Add(i);
    day.SetAlignment(ui::kAlignCenter);
    day.SetBackStyle(0);
    day.SetForeColor(kDayBlue);
    day.SetFont({kScreenFace, 24, true});
    day.Move(60 + i * kColumnWidth, 540, kColumnWidth, 720);
  }
  lblNam.SetAutoSize(true);
  lblNam.SetBackStyle(0);
  lblNam.SetForeColor(kInk);
  lblNam.SetFont({kScreenFace, 16, true});
  lblNam.Move(1020, 2820);
  Picture1.SetBorderStyle(0);
  Picture1.SetBackColor(kCream);
  Picture1.Move(1020, 3420, 8100, 2700);
  for (ui::Label* l : {&lblCauhoi, &lblTraloi, &lblDA}) {
    l->SetAutoSize(true);
    l->SetBackStyle(0);
    l->SetForeColor(kInk);
    l->SetFont({kScreenFace, 14, true});
  }
  lblCauhoi.Move(240, 240);
  lblTraloi.Move(240, 900);
  lblDA.SetForeColor(0x008000);
  lblDA.Move(240, 1560);
  txtKetQua.SetBackColor(kBoxGreen);
  txtKetQua.SetForeColor(kWhiteText);
  txtKetQua.SetFont({kScreenFace, 14, true});
  txtKetQua.Move(2400, 840, 1800, 450);
  swfdayso.SetContainer(&Picture1);
  swfdayso.Move(4440, 1260, 3480, 1320);
  BindAnswer(txtKetQua, lblDA);
}

// The screen's own problem: a question about today's week.
void frmWeekDisplay::MakeProblem() {
  // The first problem of an opening is not counted; every later one is.
  if (counting_) gScore.ProblemCount += 1;
  counting_ = true;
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
