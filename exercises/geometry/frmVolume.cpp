#include "exercises/geometry/frmVolume.h"

#include <string>

#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr const char* kUnit = "cm";

UnitTileLayout VolumeLayout() {
  UnitTileLayout l;
  l.cells = UnitCells::VolumePlaces();
  l.cellWidth = UnitCells::kCubeWidth;
  l.cellHeight = UnitCells::kCubeHeight;
  l.question = "Đo thể tích của hình khối sau:";
  l.unit = kUnit;
  l.exponent = "3";
  l.tileUnitGap = " ";
  l.tilePicture = "HinhHoc\\TheTich\\khoi.gif";
  return l;
}

constexpr const char* kPieces[9] = {"khung", "khung", "khung", "khung", "khung",
                                    "khoiphai", "khoitren", "khoigoc", "khoitruoc"};

constexpr uint32_t kInk = movie::palette::kInk;
constexpr int kCubeW = UnitCells::kCubeWidth, kCubeH = UnitCells::kCubeHeight;

// The question over the wall; right of it the tile just off its home over its "1 cm³", the pad
// under it and the feedback picture clear under the home's frame; below the wall, "Trả lời:" (it
// ends at the box), the box, its "cm³" and the count a wrong check shows; the cube's pieces, a
// cube's size each (placed when the solid is drawn).
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 1395, 1575, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblcauhoi", 1, 2070, 6210, kKeep, kKeep, Look::Label, 12, kInk},
    {"lblcauhoi", 2, 9615, 4185, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblcauhoi", 3, 10290, 4095, kKeep, kKeep, Look::Label, 10.5, kInk},
    {"lblcauhoi", 4, 4095, 6120, kKeep, kKeep, Look::Label, 10.5, kInk},
    {"lblcauhoi", 5, 3690, 6210, kKeep, kKeep, Look::Label, 14, kInk},
    {"shDrag", -1, 9510, 2580, kCubeW, kCubeH},
    {"imgDrag", -1, 9540, 2580, kCubeW, kCubeH},
    {"txtDA", -1, 3105, 6165, 525, 435},
    {"lblda", -1, 3105, 6615, kKeep, kKeep, Look::Label, 14, movie::palette::kRed},
    {"imgGoc", Indices(0, 8), 0, 0, kCubeW, kCubeH},
    {"swfdayso", -1, 7950, 4980, 3300, 1200},
    {"imgWR", -1, 9480, 4230, 2220, 1425},
};

}  // namespace

frmVolume::frmVolume()
    : UnitTileForm(std::string(kWindowName), {.background = 2, .padMovie = "mangso.swf", .counting = ProblemCounting::AfterFirst},
                   VolumeLayout()) {
  for (int i = 0; i < 9; ++i) imgGoc.Add(i);
  LayOut(kLayout);
  lblda.SetForeColor(ReadableOn(movie::palette::kRed, movie::palette::kSky));  // on the sky
  for (int i = 0; i < 9; ++i) {
    ui::Image& piece = imgGoc[i];
    piece.SetStretch(true);
    piece.SetPicture(CommonPicture(std::string("HinhHoc\\TheTich\\") + kPieces[i] + ".gif"));
    piece.SetVisible(false);
  }
}

void frmVolume::MakeProblem() {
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
