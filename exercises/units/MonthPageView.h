#pragma once
// The month page of the date and year screens: a Sunday-first page of 39 day labels (LblDay)
// with the month and year labels (LblM_Y) and the two paging images (ImgNext: 0 back, 1
// forward), filled from FillMonthGrid. Paging steps one month across the year ends and changes
// nothing of the problem.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace ard::units {

class MonthPageView {
 public:
  // The page stands in `container` at (left, top); its own name is `name`.
  MonthPageView(ui::Container* container, const std::string& name, int left, int top);

  ui::PictureBox Pic;
  ui::ControlArray<ui::Label> LblDay{&Pic, "LblDay"};
  ui::ControlArray<ui::Label> LblM_Y{&Pic, "LblM_Y"};
  ui::ControlArray<ui::Image> ImgNext{&Pic, "ImgNext"};
  ui::ControlArray<ui::Label> lblThu{&Pic, "lblThu"};  // the weekday heads, Sunday first
  ui::Label lblThang{&Pic, "lblThang"};                // "Tháng", before the month and year

  void Fill(int16_t month, int16_t year);
  // direction -1 back one month, +1 forward, from the month and year the labels show.
  void Page(int direction);
  void SetVisible(bool v) { Pic.SetVisible(v); }
  bool Visible() const { return Pic.Visible(); }
};

}  // namespace ard::units
