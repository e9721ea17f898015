/*
 * Builds a calendar page with two arrows, a heading, weekday heads and a grid of day labels. The
 * constructor creates and places the controls once; Fill then writes a month into them. A click on
 * an arrow reaches Page, which reads the month shown from the heading, turns it and calls Fill
 * again.
 */
#include "exercises/units/MonthPageView.h"

#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "problems/time/MonthPage.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"

namespace ard::units {
namespace {

constexpr int kCellWidth = 420, kCellHeight = 330, kHeadHeight = 420;

}  // namespace

MonthPageView::MonthPageView(ui::Container* container, const std::string& name, int left, int top)
    : Pic(container, name) {
  using namespace movie::palette;
  Pic.SetBorderStyle(0);
  Pic.SetBackColor(kCream);
  // Seven rows are the weekday heads and six weeks: 420 + 7 * 330 + 120 = 2850 high, and 7 * 420 +
  // 120 = 3060 wide.
  Pic.Move(left, top, 7 * kCellWidth + 120, kHeadHeight + 7 * kCellHeight + 120);
  const ui::FontSpec font{kScreenFace, 11, true};

  ImgNext.On(&ui::Image::Click, [this](int index) { Page(index == 0 ? -1 : 1); });
  static const char* const kArrows[] = {"Khac\\ToandoTG\\ImgNext0.gif", "Khac\\ToandoTG\\ImgNext1.gif"};
  for (int i = 0; i < 2; ++i) {
    ui::Image& arrow = ImgNext.Add(i);
    arrow.SetStretch(true);
    arrow.SetPicture(CommonPicture(kArrows[i]));
    // The right arrow starts at 3060 - 420 = 2640 and ends at 3000, leaving the same margin of 60
    // as on the left.
    arrow.Move(i == 0 ? 60 : Pic.Width() - 420, 45, 360, 330);
  }
  lblThang.SetCaption("Tháng");
  for (int i = 0; i < 2; ++i) LblM_Y.Add(i);
  for (ui::Label* l : {&lblThang, &LblM_Y[0], &LblM_Y[1]}) {
    // Fill centres the heading by these labels' widths, so they must follow their captions.
    l->SetAutoSize(true);
    l->SetBackStyle(0);
    l->SetForeColor(kInk);
    l->SetFont({kScreenFace, 13, true});
  }

  static const char* const kHeads[] = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
  for (int c = 0; c < 7; ++c) {
    ui::Label& head = lblThu.Add(c);
    head.SetCaption(kHeads[c]);
    head.SetAlignment(ui::kAlignCenter);
    head.SetBackStyle(0);
    // Sunday's red and Saturday's green, in the shade of each that reads on the cream page.
    head.SetForeColor(ReadableOn(c == 0 ? 255u : (c == 6 ? 0xC000u : kInk), kCream));
    head.SetFont(font);
    head.Move(60 + c * kCellWidth, kHeadHeight, kCellWidth, kCellHeight);
  }
  for (int i = 0; i < MonthPage::kCells; ++i) {
    ui::Label& day = LblDay.Add(i);
    day.SetAlignment(ui::kAlignCenter);
    day.SetBackStyle(0);
    day.SetFont(font);
    // The + 1 skips the row of heads: cell 9 is column 2 of the second week, at 60 + 840 = 900 and
    // 420 + 2 * 330 = 1080.
    day.Move(60 + (i % 7) * kCellWidth, kHeadHeight + (i / 7 + 1) * kCellHeight, kCellWidth, kCellHeight);
  }
}

void MonthPageView::Fill(int16_t month, int16_t year) {
  MonthPage page;
  FillMonthGrid(page, month, year);
  for (int i = 0; i < MonthPage::kCells; ++i) {
    const MonthPage::Cell& cell = page.Cells[static_cast<size_t>(i)];
    ui::Label& day = LblDay[i];
    day.SetCaption(cell.Caption);
    day.SetForeColor(ReadableOn(cell.ForeColor, movie::palette::kCream));  // the weekend days too
    day.SetVisible(cell.Visible);
  }
  LblM_Y[0].SetCaption(page.MonthCaption);
  LblM_Y[1].SetCaption(page.YearCaption);
  // "Tháng 2 / 2000" centred between the arrows.
  const int gap = 90;
  // Measured after the captions are set, since a longer month or year widens its label.
  const int width = lblThang.Width() + gap + LblM_Y[0].Width() + gap + LblM_Y[1].Width();
  int x = (Pic.Width() - width) / 2;
  for (ui::Label* l : {&lblThang, &LblM_Y[0], &LblM_Y[1]}) {
    l->Move(x, 60);
    x += l->Width() + gap;
  }
}

void MonthPageView::Page(int direction) {
  // The heading's captions serve as the memory of the month shown, so their numbers must stay
  // readable by Val.
  int month = static_cast<int>(text::Val(LblM_Y[0].Caption()));
  int year = static_cast<int>(text::Val(LblM_Y[1].Caption()));
  TurnMonth(month, year, direction);
  Fill(static_cast<int16_t>(month), static_cast<int16_t>(year));
}

}  // namespace ard::units
