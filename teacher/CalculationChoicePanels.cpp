/*
 * Builds three panels on which the teacher picks from fixed choices, and turns each pick into
 * problem data. The constructors fill in captions and entries, place the controls and attach click
 * handlers; Load then selects the first choice so that a panel opens in a known state. Picks
 * travel by two routes: the scales panel holds its two in members until Check copies them into the
 * record it is given, while the shape and figure lists write into gProblem as soon as an entry is
 * clicked.
 */
#include "teacher/CalculationChoicePanels.h"

#include <array>
#include <cmath>
#include <string_view>

#include "state/ProblemRecord.h"
#include "teacher/CalculationPanelParts.h"

namespace ard::teacher {

using namespace controls;
using namespace calculation;

namespace {

// The numbers are shape kinds; read against the captions, 1 is the circle, 2 the square, 3 the
// rectangle and 4 the triangle.
struct ShapePair {
  std::string_view entry;
  int16_t first, second;
};
// Four kinds make 4 * 3 / 2 = 6 unordered pairs, smaller number first. The list is filled in this
// order, so a row's index here is also its ListIndex.
constexpr std::array<ShapePair, 6> kShapePairs = {{{"Hình tròn, hình vuông", 1, 2},
                                                   {"Hình tròn, hình chữ nhật", 1, 3},
                                                   {"Hình tròn, hình tam giác", 1, 4},
                                                   {"Hình vuông, hình chữ nhật", 2, 3},
                                                   {"Hình vuông, hình tam giác", 2, 4},
                                                   {"Hình chữ nhật, hình tam giác", 3, 4}}};

constexpr int kPreviewLeft = 4000, kPreviewTop = 200, kPreviewSide = 2600;  // the triangle figure's square

}  // namespace

// --- the scales --------------------------------------------------------------------------------

namespace {

// The scales panel: where its label and four options stand.
constexpr LayoutRow kScalesPanelLayout[] = {
    {"lblDvCan", -1, 200, 160, 2300, kLabelHeight, PlainText},
    {"Optdv", 0, 2500, 100, 1800, kRowHeight, DialogFont},
    {"Optdv", 1, 4400, 100, 1800, kRowHeight, DialogFont},
    {"OptThaoTacCan", 0, 200, 350, 5800, kRowHeight, DialogFont},
    {"OptThaoTacCan", 1, 200, 800, 5800, kRowHeight, DialogFont},
};

}  // namespace

ScalesPanel::ScalesPanel(ui::Form& dialog) : BoxPanel(dialog, "Piccan") {
  lblDvCan.SetCaption("Chọn đơn vị cân:");
  Optdv.Add(0).SetCaption("đơn vị kg");
  Optdv.Add(1).SetCaption("đơn vị gam");
  Group(Frame14, 200, 700, 6400, 1300, "Kiểu cân:");
  // Group switches the border off, so it has to be switched on after that call.
  Frame14.SetBorderStyle(1);
  OptThaoTacCan.Add(0).SetCaption("Không yêu cầu thao tác khi cân");
  OptThaoTacCan.Add(1).SetCaption("Yêu cầu thao tác khi cân");
  ApplyLayout(dialog, kScalesPanelLayout);
  MessageLabel(Label2, 200, 2300, 6400, 600);
  Optdv.On(&ui::OptionButton::Click, [this](int i) {
    if (Optdv[i].Value()) unit_ = static_cast<int16_t>(i);
  });
  OptThaoTacCan.On(&ui::OptionButton::Click, [this](int i) {
    if (OptThaoTacCan[i].Value()) operating_ = static_cast<int16_t>(i);
  });
}

// The members are reset directly too, so they match the first options even if SetValue runs no
// click.
void ScalesPanel::Load() {
  Optdv[0].SetValue(true);
  OptThaoTacCan[0].SetValue(true);
  unit_ = operating_ = 0;
}

// There is nothing to refuse, so the message stays untouched and the result is true.
bool ScalesPanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = unit_;
  record.ProblemOption = operating_;
  return true;
}

// --- the shapes to sort ------------------------------------------------------------------------

namespace {

// The shape pair panel: where its label stands.
constexpr LayoutRow kShapePairPanelLayout[] = {
    {"lblPhanLoai", -1, 200, 260, 2300, kLabelHeight, PlainText},
};

}  // namespace

ShapePairPanel::ShapePairPanel(ui::Form& dialog) : BoxPanel(dialog, "PicPhanLoai") {
  ApplyLayout(dialog, kShapePairPanelLayout);
  lblPhanLoai.SetCaption("Chọn hình phân loại:");
  DropDown(CboPhanLoai, 2500, 200, 3800);
  for (size_t i = 0; i < kShapePairs.size(); ++i) {
    CboPhanLoai.AddItem(kShapePairs[i].entry);
    CboPhanLoai.SetItemData(CboPhanLoai.NewIndex(), static_cast<int>(i));
  }
  MessageLabel(lblErrPhanLoaiHinh, 200, 900, 6400, 600);
  CboPhanLoai.Click = [this](int) {
    // Without a selection ListIndex is negative and the cast to size_t below would index far
    // outside the table. Picking entry 4, for instance, writes kinds 2 and 4.
    if (CboPhanLoai.ListIndex() < 0) return;
    const ShapePair& pair = kShapePairs[static_cast<size_t>(CboPhanLoai.ListIndex())];
    gProblem.LengthList[0] = pair.first;
    gProblem.LengthList[1] = pair.second;
  };
}

// Select runs the click even when entry 0 is already chosen, so LengthList is set to 1 and 2 again
// on each load.
void ShapePairPanel::Load() {
  Select(CboPhanLoai, 0);
  lblErrPhanLoaiHinh.SetVisible(false);
}

// --- the figure to assemble --------------------------------------------------------------------

namespace {

// The figure puzzle panel: where its label and picture stand.
constexpr LayoutRow kFigurePuzzlePanelLayout[] = {
    {"lblXepHinh", -1, 200, 260, 1500, kLabelHeight, PlainText},
    {"ImgXepHinh", -1, kPreviewLeft, kPreviewTop, kPreviewSide, kPreviewSide},
};

}  // namespace

FigurePuzzlePanel::FigurePuzzlePanel(ui::Form& dialog) : BoxPanel(dialog, "PicXepHinh") {
  ApplyLayout(dialog, kFigurePuzzlePanelLayout);
  lblXepHinh.SetCaption("Chọn hình:");
  DropDown(CboXepHinh, 1700, 200, 2000);
  for (int i = 1; i <= 15; ++i) CboXepHinh.AddItem("Hình số " + std::to_string(i));
  ImgXepHinh.SetStretch(true);
  MessageLabel(lblErrXepHinh, 200, 3000, 6400, 600);
  CboXepHinh.Click = [this](int) { ChooseFigure(); };
}

void FigurePuzzlePanel::Load() {
  Select(CboXepHinh, 0);
  lblErrXepHinh.SetVisible(false);
}

void FigurePuzzlePanel::ChooseFigure() {
  // List positions start at 0 and figures at 1; no selection (-1) becomes 0, which the next test
  // turns into figure 1.
  int16_t figure = static_cast<int16_t>(CboXepHinh.ListIndex() + 1);
  // Figures 5 and 12 are not offered to the teacher: they stand for figure 1.
  if (figure == 0 || figure == 5 || figure == 12) figure = 1;
  gProblem.ProblemOption = figure;
  // The result is empty when that screen is not open; the image then keeps the full square.
  const ui::PicturePtr picture = ScreenPicture("frmXepHinh", "ImgMauDe", figure);
  ImgXepHinh.SetPicture(picture);
  // The figure as large as the square allows, centred in it, in its own proportions: the
  // pupil's screen shows it unstretched.
  int width = kPreviewSide, height = kPreviewSide;
  if (picture && picture->WidthTwips() > 0 && picture->HeightTwips() > 0) {
    const double w = static_cast<double>(picture->WidthTwips()), h = static_cast<double>(picture->HeightTwips());
    // The longer side fills the square and the other shrinks in proportion: a 3000 by 1500 picture
    // becomes 2600 by 1300, and the Move below puts it at top 200 + 650 = 850.
    if (w >= h) height = static_cast<int>(std::lround(kPreviewSide * h / w));
    else width = static_cast<int>(std::lround(kPreviewSide * w / h));
  }
  ImgXepHinh.Move(kPreviewLeft + (kPreviewSide - width) / 2, kPreviewTop + (kPreviewSide - height) / 2, width, height);
}

}  // namespace ard::teacher
