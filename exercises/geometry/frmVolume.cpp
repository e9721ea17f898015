#include "exercises/geometry/frmVolume.h"

#include <string>

#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr const char* kUnit = "cm";

FrameConfig VolumeConfig() {
  FrameConfig config;
  config.background = 2;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

UnitTileLayout VolumeLayout() {
  UnitTileLayout l;
  l.cells = UnitCells::VolumePlaces();
  l.cellWidth = UnitCells::kCubeWidth;
  l.cellHeight = UnitCells::kCubeHeight;
  l.tile = {9540, 2580};
  l.home = {9510, 2580};
  l.labels[0] = {1395, 1575};
  l.labels[1] = {2070, 6210};
  l.labels[2] = {9615, 4185};
  l.labels[3] = {10290, 4095};
  l.labels[4] = {4095, 6120};
  l.labels[5] = {3690, 6210};
  l.boxLeft = 3105;
  l.boxTop = 6165;
  l.boxWidth = 525;
  l.boxHeight = 435;
  l.solution = {3105, 6615};
  l.question = "Đo thể tích của hình khối sau:";
  l.unit = kUnit;
  l.exponent = "3";
  l.tileUnitGap = " ";
  l.tilePicture = "HinhHoc\\TheTich\\khoi.gif";
  return l;
}

constexpr const char* kPieces[9] = {"khung", "khung", "khung", "khung", "khung",
                                    "khoiphai", "khoitren", "khoigoc", "khoitruoc"};

// The cube's pieces, a cube's size each (placed when the solid is drawn), and the pad.
constexpr LayoutRow kLayout[] = {
    {"imgGoc", 0, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 1, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 2, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 3, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 4, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 5, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 6, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 7, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"imgGoc", 8, 0, 0, UnitCells::kCubeWidth, UnitCells::kCubeHeight},
    {"swfdayso", -1, 7950, 4980, 3300, 1200},
};

}  // namespace

frmVolume::frmVolume() : UnitTileForm(std::string(kWindowName), VolumeConfig(), VolumeLayout()) {
  for (int i = 0; i < 9; ++i) imgGoc.Add(i);
  LayOut(kLayout);
  for (int i = 0; i < 9; ++i) {
    ui::Image& piece = imgGoc[i];
    piece.SetStretch(true);
    piece.SetPicture(CommonPicture(std::string("HinhHoc\\TheTich\\") + kPieces[i] + ".gif"));
    piece.SetVisible(false);
  }
}

void frmVolume::MakeProblem() {
  if (opened_) gScore.ProblemCount += 1;  // the first problem of a visit is not counted
  opened_ = true;
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 15));
  gProblem.UnitText = kUnit;
}

void frmVolume::PaintCells() {
  for (int i = 0; i < cells_.Count(); ++i) {
    ui::Image& cell = imgVo[i];
    const bool inSolid = cells_.TagOf(i) != UnitCells::kOutside;
    cell.SetVisible(inSolid);
    cell.SetPicture(inSolid ? imgGoc[geometry::OutlinePiece(i)].Picture() : nullptr);
    if (inSolid) cell.ZOrder(0);  // later cells over the faces of earlier ones
  }
}

void frmVolume::PaintFilled(int filled) {
  const int piece = geometry::CubePiece(filled, cells_.Size());
  imgVo[filled].SetPicture(piece == geometry::kWholeCube ? imgDrag.Picture() : imgGoc[piece].Picture());
  // Cubes over outlines, later cubes over earlier ones.
  for (int i = 0; i < cells_.Count(); ++i)
    if (cells_.TagOf(i) == UnitCells::kFilled) imgVo[i].ZOrder(0);
}

bool frmVolume::IsRight(int, const std::string& typed) const {
  // A leading "0" is accepted here: "05" measures 5 cubes.
  if (typed.empty()) return false;
  int value = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value == cells_.Size();
}

}  // namespace ard
