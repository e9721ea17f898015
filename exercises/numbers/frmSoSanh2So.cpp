#include "exercises/numbers/frmSoSanh2So.h"

#include <string>

#include "platform/ui/Picture.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

constexpr CompareLook kRodLook{
    .frameLeft = 1005, .frameRightLeft = 6945, .frameTop = 2000, .frameWidth = 4150, .frameHeight = 4800,
    .signTop = 4275, .signHeight = 555, .solutionTop = 4815, .padTop = 5115,
    // Two digits on each side of the box between the frames: at 22 points they ran into the box
    // and the right border.
    .boxWidth = 375, .numberSize = 18,
    .frameClickWaitsForMovie = true};

}  // namespace

frmSoSanh2So::frmSoSanh2So() : ComparingScreen(std::string(kWindowName), kRodLook) {}

void frmSoSanh2So::DrawGroups(long long a, long long b) {
  lblCauHoi.SetCaption(gDispatch.CurrentSubCode == "1213g" ? "So sánh 2 số tròn chục" : "So sánh các số có 2 chữ số");
  ClearGroup(imgDem);
  ClearGroup(imgDem1);
  rows_ = 0;
  if (a > b) {
    DrawNumber(imgDem, static_cast<int>(a));
    DrawNumber(imgDem1, static_cast<int>(b));
  } else {
    DrawNumber(imgDem1, static_cast<int>(b));
    DrawNumber(imgDem, static_cast<int>(a));
  }
}

void frmSoSanh2So::DrawNumber(ui::ControlArray<ui::Image>& pictures, int n) {
  const ui::PicturePtr rod = CommonPicture("AnhDem\\100x100\\1chuc.gif");
  const ui::PicturePtr cube = CommonPicture("AnhDem\\100x100\\1donvi.gif");
  // Three rows must fit the frame: a rod taller than 1,500 twips is drawn smaller, and the cube
  // with it, so that the rods and the cubes keep their proportions.
  const int naturalH = rod ? rod->HeightTwips() : 1500;
  const double scale = naturalH > 1500 ? 1500.0 / naturalH : 1.0;
  const auto scaled = [scale](int twips) { return static_cast<int>(twips * scale); };
  const int rodW = scaled(rod ? rod->WidthTwips() : 180), rodH = scaled(naturalH);
  const int cubeW = scaled(cube ? cube->WidthTwips() : 180), cubeH = scaled(cube ? cube->HeightTwips() : 180);
  const numbers::RodsAndCubes layout = numbers::LayoutRodsAndCubes(n, PicDem.Width(), PicDem.Height(), rodW, rodH, cubeW, rows_);
  int i = 0;
  for (const numbers::Spot& spot : layout.rods) ShowGroupPicture(pictures, i++, rod, spot, rodW, rodH);
  for (const numbers::Spot& spot : layout.cubes) ShowGroupPicture(pictures, i++, cube, spot, cubeW, cubeH);
}

}  // namespace ard
