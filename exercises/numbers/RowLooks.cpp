#include "exercises/numbers/RowLooks.h"

#include "exercises/numbers/frmDemGV.h"
#include "platform/movie/Palette.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"

namespace ard::numbers {


void BlueFrame(ui::Control& shape, const LayoutRow&) {
  auto& frame = dynamic_cast<ui::Shape&>(shape);
  frame.SetBorderColor(movie::palette::kBlue);
  frame.SetBorderWidth(3);
}

void RoundedBlueFrame(ui::Control& shape, const LayoutRow& row) {
  BlueFrame(shape, row);
  dynamic_cast<ui::Shape&>(shape).SetShape(ui::kShapeRoundedRectangle);
}

void DropBoard(ui::Control& box, const LayoutRow&) { StyleBoardBox(dynamic_cast<ui::PictureBox&>(box)); }

void FitOnBacking(ui::Label& label, uint32_t back) {
  label.SetBackStyle(1);
  label.SetBackColor(back);
  // The same caption again does not fit the label: fitted by turning its auto size on anew.
  label.SetAutoSize(false);
  label.SetAutoSize(true);
  label.SetWidth(label.Width() + 4 * ui::kTwipsPerPixel);
}

}  // namespace ard::numbers
