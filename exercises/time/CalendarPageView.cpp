#include "exercises/time/CalendarPageView.h"

#include "platform/movie/Palette.h"
#include "problems/time/MonthPage.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"

namespace ard {
namespace {

constexpr int kCell = 420, kRow = 330, kTop = 420, kMargin = 60;

}  // namespace

CalendarPageView::CalendarPageView(ui::Container* container, const std::string& name, const std::string& days,
                                   const std::string& heading, const std::string& arrow, int left, int top)
    : Pic(container, name), Days(&Pic, days), Heading(&Pic, heading), Heads(&Pic, name + "Thu"), Arrow(&Pic, arrow) {
  using namespace movie::palette;
  Pic.SetBorderStyle(0);
  Pic.SetBackColor(kCream);
  Pic.Move(left, top, 7 * kCell + 2 * kMargin, kTop + 7 * kRow + 2 * kMargin);
  const ui::FontSpec font{kScreenFace, 11, true};
  for (int i = 0; i < 3; ++i) {
    ui::Label& l = Heading.Add(i);
    l.SetAutoSize(true);
    l.SetBackStyle(0);
    l.SetForeColor(kInk);
    l.SetFont({kScreenFace, 13, true});
  }
  Heading[0].SetCaption("Tháng");
  static const char* const kHeads[] = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
  for (int c = 0; c < 7; ++c) {
    ui::Label& head = Heads.Add(c);
    head.SetCaption(kHeads[c]);
    head.SetAlignment(ui::kAlignCenter);
    head.SetBackStyle(0);
    head.SetForeColor(c == 0 ? ReadableOn(255u, kCream) : kInk);  // Sunday's red, in a shade that reads
    head.SetFont(font);
    head.Move(kMargin + c * kCell, kTop, kCell, kRow);
  }
  for (int i = 0; i < MonthPage::kCells; ++i) {
    ui::Label& day = Days.Add(i);
    day.SetAlignment(ui::kAlignCenter);
    day.SetBackStyle(0);
    day.SetFont(font);
    day.Move(kMargin + (i % 7) * kCell, kTop + (i / 7 + 1) * kRow, kCell, kRow);
  }
  Arrow.SetStretch(true);
  Arrow.SetVisible(false);
}

void CalendarPageView::Fill(int month, int year) {
  MonthPage page;
  FillMonthGrid(page, static_cast<int16_t>(month), static_cast<int16_t>(year));
  for (int i = 0; i < MonthPage::kCells; ++i) {
    const MonthPage::Cell& cell = page.Cells[static_cast<size_t>(i)];
    Days[i].SetCaption(cell.Caption);
    Days[i].SetVisible(cell.Visible);
  }
  Heading[1].SetCaption(page.MonthCaption);
  Heading[2].SetCaption(page.YearCaption);
  // "Tháng 12 2009" centred over the grid, clear of the arrows.
  const int gap = 90;
  int x = (Pic.Width() - Heading[0].Width() - Heading[1].Width() - Heading[2].Width() - 2 * gap) / 2;
  for (ui::Label& l : Heading) {
    l.Move(x, kMargin);
    x += l.Width() + gap;
  }
}

}  // namespace ard
