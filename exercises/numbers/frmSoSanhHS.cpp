#include "exercises/numbers/frmSoSanhHS.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

// Two-digit counts at 20 points fill the room beside the sign box and stay clear of the frames'
// borders (at 22 points "10" reached the right frame's border).
CompareLook PictureLook() {
  CompareLook look;
  look.numberSize = 20;
  return look;
}

}  // namespace

frmSoSanhHS::frmSoSanhHS() : ComparingScreen(std::string(kWindowName), PictureLook()) {
  // Each problem shows one kind in one size: every other kind and size is drawn ahead.
  std::vector<std::string> pictures;
  for (const std::string& file : numbers::CountingPictureFiles(1, 14)) pictures.push_back(CommonPath(file));
  imgDem[0].SetPicturesToCome(std::move(pictures));
}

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
    ShowGroupPicture(pictures, static_cast<int>(i), picture, spots[i], cell, cell, false);  // its own size
  }
}

}  // namespace ard
