/*
 * Gives the ruler screens their common look and side column, and runs the measuring ruler that is
 * dragged and turned over the board. MeasuringRuler wires the image's mouse events to its Drag
 * helper, which handles placing and dropping. Show must come before Turn, because it sets the unit
 * and the picture number that Turn reads.
 */
#include "exercises/measure/RulerBoard.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/Rulers.h"
#include "platform/movie/Palette.h"

namespace ard::measure {

FrameConfig RulerBoardConfig(int pictureSet, int gapSpan) {
  FrameConfig config = MeasureConfig("mangsobe.swf", kRulerWrong, pictureSet);
  config.gapSpan = gapSpan;
  return config;
}

uint32_t RulerTypedInk() { return ReadableOn(kRulerTyped, movie::palette::kCream); }

// The reference cast throws std::bad_cast if the layout row belongs to a control that isn't a
// label; the other look functions cast in the same way.
void ReadableLabelLook(ui::Control& label, const LayoutRow& row) {
  StyleLabel(dynamic_cast<ui::Label&>(label), row.size, ReadableOn(row.colour, movie::palette::kCream), row.bold);
}

void RulerBoardLook(ui::Control& board, const LayoutRow&) {
  auto& b = dynamic_cast<ui::PictureBox&>(board);
  b.SetBorderStyle(0);
  b.SetBackColor(movie::palette::kWhite);
  b.SetAutoRedraw(true);
}

void DotLook(ui::Control& dot, const LayoutRow&) {
  auto& d = dynamic_cast<ui::Shape&>(dot);
  d.SetShape(ui::kShapeCircle);
  d.SetFillStyle(ui::kFillSolid);
  d.SetFillColor(movie::palette::kRed);
  d.SetBorderColor(movie::palette::kRed);
}

void StyleSegment(ui::Line& line) {
  line.SetBorderColor(kSegmentBlue);
  line.SetBorderWidth(2);
}

// Everything is fitted between columnLeft and the right edge at 11900. For columnLeft 10000 the
// width is 1900, swfWR starts at 10300 and the 1650 wide pad at 10125. The height of imgWR
// multiplies before dividing, since 1425 / 2220 alone is 0 in integers; here it gives 1219.
void PlaceRulerSideControls(ScreenFrame& form, int columnLeft) {
  const int width = 11900 - columnLeft;
  form.lblMark.Move(columnLeft, 1170, width, 560);
  form.swfWR.Move(columnLeft + (width - 1300) / 2, 1850, 1300, 1300);
  form.imgWR.Move(columnLeft, 3250, width, width * 1425 / 2220);
  // The pad stands in the column as five rows of two keys, each big enough for a finger.
  const int padWidth = std::min(width, 1650);
  form.swfdayso.Move(columnLeft + (width - padWidth) / 2, 4560, padWidth, 2400);
}

// Reads the dot's current size, so the size must be set before centring.
void CentreDot(ui::Shape& dot, int x, int y) { dot.Move(x - dot.Width() / 2, y - dot.Height() / 2); }

// The handlers capture this and use image_, so the object must stay at its address and outlive any
// event the image can still raise.
MeasuringRuler::MeasuringRuler(ui::Image& image, const ui::Control& board)
    : Drag(board, &rulers::MeasuringRulerDrop, &KeepWhollyOnBoard), image_(image) {
  image.SetVisible(false);
  // The ruler shows one of three pictures in the unit of the problem: those not shown yet are drawn ahead.
  std::vector<std::string> pictures;
  for (const char* unit : {"cm", "dm", "mm"})
    for (int n = 1; n <= 3; ++n) pictures.push_back(rulers::MeasuringRulerPicture(unit, n));
  image.SetPicturesToCome(std::move(pictures));
  image.MouseDown = [this](int, int, int, float x, float y) {
    image_.ZOrder(0);
    Drag.Start(image_, x, y);
  };
  image.MouseMove = [this](int, int, int, float x, float y) { Drag.Move(image_, x, y); };
  image.MouseUp = [this](int, int, int, float, float) { Drag.Drop(image_); };
  image.DblClick = [this](int) { Turn(); };
}

// Picture 1 is shown at once, so the first Turn has to bring picture 2. Any drag in progress is
// ended before the ruler is placed.
void MeasuringRuler::Show(const std::string& unit) {
  unit_ = unit;
  NextPicture = 2;
  Drag.Dragging = false;
  image_.SetPicture(ui::LoadPicture(rulers::MeasuringRulerPicture(unit_, 1)));
  Drag.Place(image_, {420, 1470});
  image_.SetVisible(true);
}

// Moves the ruler only: the picture shown, the unit and the next picture stay as they were, so
// turning carries on from there.
void MeasuringRuler::ToResetPlace() {
  Drag.Dragging = false;
  Drag.Place(image_, {3000, 2880});
  image_.SetVisible(true);
}

void MeasuringRuler::Turn() {
  image_.SetPicture(ui::LoadPicture(rulers::MeasuringRulerPicture(unit_, NextPicture)));
  image_.SetVisible(true);
  // A turned picture may be larger: it stays where it was, on the board.
  Drag.Place(image_, {static_cast<float>(image_.Left()), static_cast<float>(image_.Top())});
  NextPicture = rulers::NextRulerPicture(NextPicture);
}

}  // namespace ard::measure
