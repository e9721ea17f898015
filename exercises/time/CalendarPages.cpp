#include "exercises/time/CalendarPages.h"

#include "platform/movie/Palette.h"
#include "problems/time/MonthPage.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kSunday = 255;
constexpr uint32_t kSaturdayBlue = 0xFF0000, kSaturdayGreen = 0xC000;
constexpr uint32_t kOtherDay = 0x400040, kLeftPageStart = 0x40;
constexpr uint32_t kHovered = 0xFF00FF;
constexpr uint32_t kBoxBack = 0xFFC0C0;
constexpr int kPageTop = 1260, kQuestionLeft = 1800, kQuestionTop = 4380, kLineGap = 540;

// A wrong answer keeps its text on the page while the solution shows beside it: frmCalender1
// turns it light red, frmCalender2 leaves it in the blue it was typed in. The light red and the
// hint's magenta take the shade of each that reads on the box's lavender.
WordAnswerLook CalendarLook(bool twoPages) {
  WordAnswerLook look;
  look.hint = ReadableOn(look.hint, kBoxBack);
  if (!twoPages) look.wrong = ReadableOn(8421631, kBoxBack);
  return look;
}

// A day's colour on the cream page: Sunday's red, Saturday's green and the hover's magenta in the
// shade of each that reads there.
uint32_t OnPage(uint32_t ink) { return ReadableOn(ink, movie::palette::kCream); }

FrameConfig CalendarConfig(bool twoPages) {
  return {.background = 0, .padMovie = twoPages ? "mangso.swf" : "button.swf", .pictureSet = twoPages ? 1 : 2};
}

// The answer box: on lavender, in the screens' face.
constexpr TextStyle kAnswerBox{.face = kScreenFace, .size = 13.5, .back = kBoxBack};

// The design: under the month pages (placed by the screen's variant) the two question lines, the
// answer box on the second, the answer shown under them and the pad at the right.
constexpr LayoutRow kLayout[] = {
    {"LblQuestion", 0, kQuestionLeft, kQuestionTop, kKeep, kKeep, Look::Label, 13.5, movie::palette::kInk},
    {"LblQuestion", 1, kQuestionLeft, kQuestionTop + kLineGap, kKeep, kKeep, Look::Label, 13.5, movie::palette::kInk},
    {"txtanser", -1, kQuestionLeft, kQuestionTop + kLineGap - 60, 1800, 450, kAnswerBox},
    {"LblAnser", -1, 0, kQuestionTop + 2 * kLineGap + 60, kKeep, kKeep, Look::Label, 13.5, 0xC00000},
    {"swfdayso", -1, 7080, 5280, 3900, 1380},
};

}  // namespace

CalendarPagesForm::CalendarPagesForm(std::string name, bool twoPages)
    : WordAnswerForm(std::move(name), CalendarConfig(twoPages), CalendarLook(twoPages)), twoPages_(twoPages) {
  if (twoPages) {
    pages_.push_back(std::make_unique<CalendarPageView>(this, "Picture5", "lblngay1", "Label1", "Image3", 1560, kPageTop));
    pages_.push_back(std::make_unique<CalendarPageView>(this, "Picture6", "lblngay2", "Label3", "Image1", 4920, kPageTop));
    // The left page leads back, the right page on.
    CalendarPageView &left = AskedPage(), &right = NextPage();
    left.Arrow.SetPicture(CommonPicture("Khac\\ToandoTG\\ImgNext0.gif"));
    left.Arrow.Move(60, 45, 360, 330);
    right.Arrow.SetPicture(CommonPicture("Khac\\ToandoTG\\ImgNext1.gif"));
    right.Arrow.Move(right.Pic.Width() - 420, 45, 360, 330);
    left.Arrow.Click = [this](int) { Page(-1); };
    right.Arrow.Click = [this](int) { Page(1); };
    left.Arrow.SetVisible(true);
    right.Arrow.SetVisible(true);
  } else {
    pages_.push_back(std::make_unique<CalendarPageView>(this, "PicM1", "Lblngay", "Label1", "Image3", 0, kPageTop));
  }
  for (auto& page : pages_) {
    CalendarPageView* p = page.get();
    p->Days.On(&ui::Label::MouseMove, [this, p](int i, int, int, float, float) { Recolour(*p, i); });
    if (!twoPages)
      p->Days.On(&ui::Label::MouseUp, [p](int i, int, int, float, float) { p->Days[i].SetForeColor(OnPage(kHovered)); });
  }
  for (int i = 0; i < 2; ++i) LblQuestion.Add(i);
  LayOut(kLayout);
  BindAnswer(txtanser, LblAnser);
}

void CalendarPagesForm::Recolour(CalendarPageView& page, int hovered) {
  const uint32_t saturday = twoPages_ ? kSaturdayGreen : kSaturdayBlue;
  for (int i = 0; i < MonthPage::kCells; ++i) {
    uint32_t color = kOtherDay;
    if (i % 7 == 0) color = kSunday;
    else if (i % 7 == 6) color = saturday;
    if (i == hovered) color = kHovered;
    page.Days[i].SetForeColor(OnPage(color));
  }
}

void CalendarPagesForm::FillPages(int month, int year) {
  const int nextMonth = month >= 12 ? 1 : month + 1;
  const int nextYear = month >= 12 ? year + 1 : year;
  if (twoPages_) NextPage().Fill(static_cast<int16_t>(nextMonth), static_cast<int16_t>(nextYear));
  AskedPage().Fill(static_cast<int16_t>(month), static_cast<int16_t>(year));
  MonthInfo(gProblem.FirstWeekday, gProblem.DaysInMonth, static_cast<int16_t>(month), static_cast<int16_t>(year));
  for (auto& page : pages_) Recolour(*page, -1);
  if (twoPages_)
    for (int i = 0; i < MonthPage::kCells; ++i)
      if (i % 7 != 0 && i % 7 != 6) AskedPage().Days[i].SetForeColor(kLeftPageStart);
}

void CalendarPagesForm::DrawProblem() {
  const ProblemRecord& p = gProblem;
  if (twoPages_) {
    DrawMonthPages(p.MonthNumber, p.YearNumber);
    ShowCalendarQuestion(p.CalendarKind, p.MonthNumber, p.YearNumber, p.ProblemOption, p.DayNumber, p.WeekdayText);
  } else {
    FContinue(p.CalendarKind, p.MonthNumber, p.YearNumber, p.ProblemOption, p.DayNumber, p.WeekdayText);
  }
}

void CalendarPagesForm::FContinue(int calendarKind, int month, int year, int questionKind, int day,
                                  const std::string& weekday) {
  FillPages(month, year);
  if (calendarKind == 0) AskedPage().Pic.SetLeft(Width() / 2 - AskedPage().Pic.Width() / 2 - 150);
  ShowCalendarQuestion(calendarKind, month, year, questionKind, day, weekday);
}

void CalendarPagesForm::DrawMonthPages(int month, int year) {
  // Also the start of a page turn: the question may be checked again, as a first check.
  gScore.CheckCount = 0;
  ShowScoreLabel();
  if (gFrame.ShowScore) lblMark.SetVisible(true);
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  HideFeedback();
  FillPages(month, year);
  txtanser.SetText("");
  LblAnser.SetVisible(false);
  swfdayso.SetVisible(true);
}

void CalendarPagesForm::ShowCalendarQuestion(int calendarKind, int month, int year, int questionKind, int day,
                                             const std::string& weekday) {
  const clock::CalendarQuestion q = clock::MakeMonthQuestion(calendarKind, questionKind, day, month, year, weekday);
  LblQuestion[0].SetCaption(q.first);
  LblQuestion[1].SetCaption(q.second);
  const char* movie = q.pad == clock::AnswerPad::Weekdays ? "button.swf" : q.pad == clock::AnswerPad::YesNo ? "YN.swf" : "mangso.swf";
  SetQuestion(q.expected, q.pad, movie);
  const ui::Label& second = LblQuestion[1];
  txtanser.SetLeft(second.Left() + second.Width() + (twoPages_ ? 200 : 100));
  LblAnser.SetLeft(txtanser.Left() + txtanser.Width() / 2 - LblAnser.Width() / 2);
}

void CalendarPagesForm::ShowSolution() {
  WordAnswerForm::ShowSolution();
  if (!twoPages_) LblAnser.Move(txtanser.Left() + txtanser.Width() + 150, txtanser.Top() + 60);
}

void CalendarPagesForm::Page(int direction) {
  int month = gProblem.MonthNumber, year = gProblem.YearNumber;
  TurnMonth(month, year, direction);
  gProblem.MonthNumber = static_cast<int16_t>(month);
  gProblem.YearNumber = static_cast<int16_t>(year);
  DrawMonthPages(month, year);
  box_->SetFocus();
}

}  // namespace ard
