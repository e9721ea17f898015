#include "exercises/numbers/frmPhanLoai.h"

#include <string>
#include <vector>

#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using Area = numbers::ShapeSorting::Area;

constexpr int kPlace = 1455;
// The panel stands under the title and ends above the button bar; the line that parts the two
// boxes from the pool runs between their rows.
constexpr int kPanelTop = 1080, kPanelHeight = 6180, kPoolLine = 3090;

void PeachField(ui::Control& c, const LayoutRow&) {
  auto& field = dynamic_cast<ui::PictureBox&>(c);
  field.SetBackColor(movie::Tint(movie::palette::kOrange, 0.75));
  field.SetBorderStyle(0);
}

// A place a picture stands in and is dragged from.
void SortingPlace(ui::Control& c, const LayoutRow&) {
  auto& place = dynamic_cast<ui::Image&>(c);
  place.SetStretch(true);
  place.SetDragMode(1);
}

// The design: the peach panel fills the work area left of the score, the feedback stands in the
// column beside it. On the panel, box 1 (left) and box 2 (right) each hold three columns of two
// places above the pool line; the pool's twelve places stand in two rows below it, places 0..3
// and 4..7 the rows' first four columns, 8 and 9 the fifth column, 10 and 11 the sixth.
constexpr LayoutRow kLayout[] = {
    {"PicAnh", -1, 0, kPanelTop, 9945, kPanelHeight, PeachField},
    {"swfWR", -1, 10080, 1560, 1800, 1800},
    {"imgWR", -1, 10000, 3600, 1950, 1252},
    {"imgAnh", 0, 165, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 1, 1755, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 2, 3375, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 3, 5025, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 4, 165, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnh", 5, 1755, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnh", 6, 3375, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnh", 7, 5025, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnh", 8, 6675, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 9, 6675, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnh", 10, 8280, 3165, kPlace, kPlace, SortingPlace},
    {"imgAnh", 11, 8280, 4665, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 0, 165, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 1, 1740, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 2, 165, 1560, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 3, 1740, 1560, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 4, 3315, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD1", 5, 3315, 1560, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 0, 5055, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 1, 6660, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 2, 5055, 1560, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 3, 6660, 1560, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 4, 8265, 60, kPlace, kPlace, SortingPlace},
    {"imgAnhD2", 5, 8265, 1560, kPlace, kPlace, SortingPlace},
};

}  // namespace

frmPhanLoai::frmPhanLoai() : ExerciseForm(std::string(kWindowName), NarrowBarConfig("mangso.swf").Counting(ProblemCounting::AfterFirst)) {
  using namespace movie::palette;
  // Thick red lines: box 1 | box 2 above, the pool across the bottom.
  const int points[2][4] = {{4935, 0, 4935, kPoolLine}, {0, kPoolLine, 9945, kPoolLine}};
  for (int i = 0; i < 2; ++i) {
    ui::Line& line = linPhanCach.Add(i);
    line.SetBorderColor(kRed);
    line.SetBorderWidth(5);
    line.SetPoints(points[i][0], points[i][1], points[i][2], points[i][3]);
  }
  for (int i = 0; i < numbers::ShapeSorting::kPool; ++i) imgAnh.Add(i);
  for (int i = 0; i < numbers::ShapeSorting::kBox; ++i) {
    imgAnhD1.Add(i);
    imgAnhD2.Add(i);
  }
  LayOut(kLayout);
  // Each problem sorts pieces of two groups: those not shown yet are drawn ahead.
  std::vector<std::string> pieces;
  for (int group = 1; group <= numbers::kShapeGroups; ++group)
    for (int picture = 1; picture <= numbers::kShapePicturesPerGroup; ++picture)
      pieces.push_back(CommonPath(numbers::ShapePicturePath(group, picture)));
  for (Area area : {Area::Pool, Area::Box1, Area::Box2})
    for (ui::Image& place : Places(area)) place.SetPicturesToCome(pieces);
  for (Area area : {Area::Pool, Area::Box1, Area::Box2})
    Places(area).On(&ui::Image::DragDrop, [this, area](int i, ui::Control& source, float, float) { Drop(area, i, source); });
}

ui::ControlArray<ui::Image>& frmPhanLoai::Places(Area area) {
  return area == Area::Box1 ? imgAnhD1 : area == Area::Box2 ? imgAnhD2 : imgAnh;
}

void frmPhanLoai::MakeProblem() {
  sorting_.NewProblem(ShapePictureShown);
}

void frmPhanLoai::DrawProblem() {
  if (Round().FromTeacher()) sorting_.SetGroups(gProblem.LengthList[0], gProblem.LengthList[1], ShapePictureShown);
  swfdayso.SetVisible(false);
  locked_ = false;
  ShowPieces();
}

void frmPhanLoai::ShowPieces() {
  for (Area area : {Area::Pool, Area::Box1, Area::Box2})
    for (ui::Image& place : Places(area)) {
      const numbers::ShapePiece& piece = sorting_.At(area, place.Index());
      place.SetPicture(piece.Empty() ? nullptr : CommonPicture(numbers::ShapePicturePath(piece.group, piece.picture)));
      place.SetTag(piece.Empty() ? "" : std::to_string(piece.group));
    }
}

void frmPhanLoai::Drop(Area area, int index, ui::Control& source) {
  if (locked_) return;
  for (Area from : {Area::Pool, Area::Box1, Area::Box2}) {
    if (source.Name() != Places(from).Name() || !Places(from).Exists(source.Index())) continue;
    if (&Places(from)[source.Index()] != &source) return;
    if (sorting_.Move(from, source.Index(), area, index)) ShowPieces();
    return;
  }
}

bool frmPhanLoai::CompareAnswers() {
  locked_ = true;  // judged: nothing moves until the next deal
  return sorting_.IsRight();
}

void frmPhanLoai::RevealHint() {
  sorting_.Solve();
  ShowPieces();
}

void frmPhanLoai::ResetScreen() {
  locked_ = false;
  sorting_.Deal();
  ShowPieces();
}

}  // namespace ard
