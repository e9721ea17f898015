#include "exercises/numbers/frmSoSanhHS.h"

#include <algorithm>
#include <string>

#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/Helpers.h"
#include "shell/Layout.h"
#include "shell/WordLists.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

CompareLook PictureLook() { return {}; }

CompareLook RodLook() {
  CompareLook look;
  look.frameLeft = 1005;
  look.frameRightLeft = 6945;
  look.frameTop = 2000;
  look.frameWidth = 4150;
  look.frameHeight = 4800;
  look.signTop = 4275;
  look.signHeight = 555;
  look.solutionTop = 4815;
  look.padTop = 5115;
  look.frameClickWaitsForMovie = true;
  // Two digits on each side of the box between the frames: at 22 points they ran into the box
  // and the right border.
  look.boxWidth = 375;
  look.numberSize = 18;
  return look;
}

void ShowPicture(ui::ControlArray<ui::Image>& pictures, int i, const ui::PicturePtr& picture, numbers::Spot spot,
                 int w, int h) {
  ui::Image& image = i == 0 ? pictures[0] : pictures.Load(i);
  image.SetPicture(picture);
  image.SetStretch(true);
  image.Move(spot.left, spot.top, w, h);
  image.SetVisible(true);
}

}  // namespace

frmSoSanhHS::frmSoSanhHS() : ComparingScreen(std::string(kWindowName), PictureLook()) {}

void frmSoSanhHS::DrawGroups(long long a, long long b) {
  kind_ = static_cast<int>(RandomNumber(1, 14));  // never the fish
  const std::string noun = GetObjectNouns()[static_cast<size_t>(kind_)];
  lblCauHoi.SetCaption("Điền dấu thích hợp vào ô trống");
  if (a != b && RandomBetween(10, 0) > 4) {
    if (RandomBetween(10, 0) > 5) {
      AskMode = numbers::AskMode::Fewer;
      lblCauHoi.SetCaption("Khung nào có số " + noun + " ít hơn?");
    } else {
      AskMode = numbers::AskMode::More;
      lblCauHoi.SetCaption("Khung nào có số " + noun + " nhiều hơn?");
    }
  }
  // One grid from the larger count for both groups; the larger group is drawn first.
  const numbers::GridShape grid = numbers::CompareGridFor(static_cast<int>(std::max(a, b)));
  const int size = numbers::ComparePictureSize(grid);
  ClearGroup(imgDem);
  ClearGroup(imgDem1);
  if (a >= b) {
    DrawGroup(imgDem, static_cast<int>(a), grid, size);
    DrawGroup(imgDem1, static_cast<int>(b), grid, size);
  } else {
    DrawGroup(imgDem1, static_cast<int>(b), grid, size);
    DrawGroup(imgDem, static_cast<int>(a), grid, size);
  }
}

void frmSoSanhHS::DrawGroup(ui::ControlArray<ui::Image>& pictures, int count, numbers::GridShape grid, int size) {
  if (count <= 0) return;
  const int variant = static_cast<int>(RandomNumber(1, 4));
  const std::string side = std::to_string(size);
  const ui::PicturePtr picture = CommonPicture("AnhDem\\" + side + "x" + side + "\\" + std::to_string(kind_) +
                                               std::to_string(variant) + ".gif");
  const int cell = size * 15;
  const auto spots = numbers::GridSpots(count, grid, cell, cell, 100, 100, PicDem.Width(), PicDem.Height());
  for (size_t i = 0; i < spots.size(); ++i) {
    ShowPicture(pictures, static_cast<int>(i), picture, spots[i], cell, cell);
  }
}

frmSoSanh2So::frmSoSanh2So() : ComparingScreen(std::string(kWindowName), RodLook()) {}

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
  for (const numbers::Spot& spot : layout.rods) ShowPicture(pictures, i++, rod, spot, rodW, rodH);
  for (const numbers::Spot& spot : layout.cubes) ShowPicture(pictures, i++, cube, spot, cubeW, cubeH);
}

}  // namespace ard
