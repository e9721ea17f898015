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

}  // namespace ard::numbers
