#include "exercises/geometry/frmArea.h"

#include <string>

#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr const char* kUnit = "m";  // the unit of every region, also of the teacher's

UnitTileLayout AreaLayout() {
  UnitTileLayout l;
  l.cells = UnitCells::AreaPlaces();
  l.cellWidth = l.cellHeight = UnitCells::kAreaCell;
  l.question = "Đo diện tích của khu vực sau?";
  l.unit = kUnit;
  l.exponent = "2";
  l.tilePicture = "HinhHoc\\DienTich\\omet.gif";
  return l;
}

constexpr uint32_t kInk = movie::palette::kInk;
constexpr int kCell = UnitCells::kAreaCell;

// The question over the region's two pictures (one shows at a time); right of them the tile on
// its home over its "1 m²" (its exponent clear of the tile's frame), the pad under it; below,
// "Trả lời:" (it ends at the box), the box, its "m²" and after them the count a wrong check
// shows, clear of the button bar.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 1395, 1465, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblcauhoi", 1, 5040, 6570, kKeep, kKeep, Look::Label, 12, kInk},
    {"lblcauhoi", 2, 7995, 3150, kKeep, kKeep, Look::Label, 14, kInk},
    {"lblcauhoi", 3, 8505, 3060, kKeep, kKeep, Look::Label, 10.5, kInk},
    {"lblcauhoi", 4, 6900, 6480, kKeep, kKeep, Look::Label, 10.5, kInk},
    {"lblcauhoi", 5, 6660, 6570, kKeep, kKeep, Look::Label, 14, kInk},
    {"shDrag", -1, 7785, 1935, kCell, kCell},
    {"imgDrag", -1, 7785, 1935, kCell, kCell},
    {"txtDA", -1, 6075, 6555, 525, 420},
    {"lblda", -1, 7230, 6570, kKeep, kKeep, Look::Label, 14, movie::palette::kRed},
    {"imgAnh", Indices(0, 1), 1575, 1980, 5400, 4335},
    {"swfdayso", -1, 7785, 4560, 3300, 1320},
};

}  // namespace

frmArea::frmArea()
    : UnitTileForm(std::string(kWindowName), {.background = 2, .padMovie = "mangsoBe.swf"},
                   AreaLayout()) {
  for (int i = 0; i < 2; ++i) imgAnh.Add(i);
  LayOut(kLayout);
  lblda.SetForeColor(ReadableOn(movie::palette::kRed, movie::palette::kSky));  // on the sky
  for (ui::Image& a : imgAnh) {
    a.SetStretch(true);
    a.ZOrder(1);  // under the cells
  }
  imgAnh[0].SetPicture(CommonPicture("HinhHoc\\DienTich\\baico.gif"));
  imgAnh[1].SetPicture(CommonPicture("HinhHoc\\DienTich\\congvien.gif"));
  imgXoa.SetPicture(CommonPicture("HinhHoc\\DienTich\\ophu.gif"));
  imgXoa.SetVisible(false);
  // A free square shows its dashed outline over the picture, so the region's squares can be
  // counted before any tile lies on them.
  imgTrang.SetPicture(CommonPicture("HinhHoc\\DienTich\\okhung.gif"));
  imgTrang.SetVisible(false);
}

void frmArea::MakeProblem() {
  UnitTileForm::MakeProblem();  // counts the problem; its values are not used here
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(opened_ ? 1 : 5, 20));
  gProblem.UnitText = kUnit;
  gProblem.ProblemMax = static_cast<int16_t>(RandomNumber(0, 1));
  opened_ = true;
}

void frmArea::DrawProblem() {
  const int picture = gProblem.ProblemMax == 1 ? 1 : 0;
  imgAnh[picture].SetVisible(true);
  imgAnh[1 - picture].SetVisible(false);
  UnitTileForm::DrawProblem();
}

void frmArea::PaintCells() {
  for (int i = 0; i < cells_.Count(); ++i)
    imgVo[i].SetPicture(cells_.TagOf(i) == UnitCells::kOutside ? imgXoa.Picture() : imgTrang.Picture());
}

void frmArea::PaintFilled(int cell) { imgVo[cell].SetPicture(imgDrag.Picture()); }

bool frmArea::IsRight(int, const std::string& typed) const {
  // A number without a leading "0" whose value is the count: exactly the count's own digits.
  return typed == std::to_string(cells_.Size());
}

}  // namespace ard
