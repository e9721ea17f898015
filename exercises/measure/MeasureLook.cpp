/*
 * Turns the shared look and handling of the measure screens into control calls: frame settings,
 * the painted board, dragging and caret movement. A DragGrip carries the state of one drag from
 * Grab to the Follow calls after it, while the caret helpers keep no state.
 */
#include "exercises/measure/MeasureLook.h"

#include <cmath>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/services/frmAnh.h"

namespace ard::measure {

FrameConfig MeasureConfig(const std::string& pad, uint32_t wrongColor, int pictureSet) {
  return {.background = 0, .padMovie = pad, .pictureSet = pictureSet, .wrongColor = wrongColor};
}

void PaintStoreBoard(ui::PictureBox& board, int index) {
  board.SetAutoRedraw(true);
  board.Surface().PaintPicture(Anh().picbang[index].Picture(), 0, 0, static_cast<float>(board.ScaleWidth()),
                               static_cast<float>(board.ScaleHeight()));
}

void DragGrip::Grab(ui::Control& c, float x, float y) {
  held = true;
  left = c.Left();
  top = c.Top();
  grabX = x;
  grabY = y;
  c.ZOrder(0);
}

// The pointer is measured inside the picture, so only its distance from the grab point counts:
// grabbed at 100 and now at 130, a picture at 500 goes to 530. The place is then read back from
// the control as the base for the next move.
void DragGrip::Follow(ui::Control& c, float x, float y) {
  c.Move(left + static_cast<int>(std::lround(x - grabX)), top + static_cast<int>(std::lround(y - grabY)));
  left = c.Left();
  top = c.Top();
}

void FocusAt(ui::TextBox& box, bool caretAtEnd) {
  box.SetFocus();
  box.SetSelStart(caretAtEnd ? ui::CharCount(box.Text()) : 0);
}

int ArrowTarget(const ui::TextBox& first, const ui::TextBox& second, int box, int keyCode) {
  if (keyCode == ui::VK_RIGHT && box == 0 && second.Visible() && first.SelStart() == ui::CharCount(first.Text()))
    return 1;
  if (keyCode == ui::VK_LEFT && box == 1 && second.SelStart() == 0) return 0;
  return -1;
}

}  // namespace ard::measure
