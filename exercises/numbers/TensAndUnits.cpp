/*
 * Draws rows of rod and cube pictures by growing two control arrays from their designed element 0,
 * which gives each row its top and size. DrawTensAndUnits only shows elements and does not remove
 * surplus ones, so ClearTensAndUnits has to run before a smaller number is drawn.
 */
#include "exercises/numbers/TensAndUnits.h"

#include <string>
#include <utility>

#include "shell/services/Layout.h"

namespace ard::numbers {
namespace {

void ClearArray(ui::ControlArray<ui::Image>& pictures) {
  // Element 0 is the designed one and is only hidden, so it can serve as the pattern for the next
  // row.
  for (int i = pictures.UBound(); i >= 1; --i) pictures.Unload(i);
  if (ui::Image* first = pictures.Find(0)) first->SetVisible(false);
}

void DrawRow(ui::ControlArray<ui::Image>& pictures, int count, const ui::PicturePtr& picture, int firstLeft, int gap) {
  ui::Image* first = pictures.Find(0);
  if (!first || count <= 0) return;
  first->SetPicture(picture);
  first->SetLeft(firstLeft);
  first->SetVisible(true);
  for (int i = 1; i < count; ++i) {
    ui::Image& prev = pictures[i - 1];
    ui::Image& next = pictures.Find(i) ? pictures[i] : pictures.Load(i);
    next.SetPicture(picture);
    // Each left edge builds on the element before it: a picture 300 wide at 1000 with gap 100 puts
    // the next at 1400.
    next.Move(prev.Left() + prev.Width() + gap, first->Top(), first->Width(), first->Height());
    next.SetVisible(true);
  }
}

}  // namespace

void ClearTensAndUnits(ui::ControlArray<ui::Image>& rods, ui::ControlArray<ui::Image>& cubes) {
  ClearArray(rods);
  ClearArray(cubes);
}

void DrawTensAndUnits(ui::ControlArray<ui::Image>& rods, ui::ControlArray<ui::Image>& cubes, int tens, int units,
                      int set, int firstRodLeft) {
  const std::string folder = "AnhDem\\100x100\\" + std::to_string(set);
  // Each problem draws its rods and cubes in one of two sets: those not shown yet are drawn ahead.
  for (auto [row, part] : {std::pair{&rods, "chuc.gif"}, std::pair{&cubes, "donvi.gif"}})
    if (ui::Image* first = row->Find(0); first && first->PicturesToCome().empty())
      first->SetPicturesToCome({CommonPath(std::string("AnhDem\\100x100\\1") + part), CommonPath(std::string("AnhDem\\100x100\\2") + part)});
  DrawRow(rods, tens, CommonPicture(folder + "chuc.gif"), firstRodLeft, 100);
  if (ui::Image* cube = cubes.Find(0)) DrawRow(cubes, units, CommonPicture(folder + "donvi.gif"), cube->Left(), 200);
}

}  // namespace ard::numbers
