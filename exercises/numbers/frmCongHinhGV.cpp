#include "exercises/numbers/frmCongHinhGV.h"

#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/frmDemGV.h"
#include "platform/movie/Palette.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kTypedWhite = 16777215;
constexpr uint32_t kWrongText = 12632319;  // hex C0C0FF

// The bar between the boards: a blue frame filled blue.
void BlueBar(ui::Control& shape, const LayoutRow& row) {
  numbers::BlueFrame(shape, row);
  auto& bar = dynamic_cast<ui::Shape&>(shape);
  bar.SetFillStyle(ui::kFillSolid);
  bar.SetFillColor(movie::palette::kBlue);
}

// The bar of the minus sign, a white label.
constexpr TextStyle kWhiteBar{.back = kTypedWhite};

// The result's box: the boards' count box on blue.
constexpr TextStyle kOnBlue{.back = movie::palette::kBlue};

// The design: the border picture around the two boards with the blue frame around both and the
// bar between them, the palette's border and selection, the expression row (a, sign, b, "=",
// the box) on the night panel, the title on the night background, the pad.
constexpr LayoutRow kLayout[] = {
    {"imgVien", -1, 645, 1575, 7920, 5475},
    {"PicDem", -1, 1005, 2010, 3400, 4500, numbers::DropBoard},
    {"picDem1", -1, 4530, 2085, 3400, 4500, numbers::DropBoard},
    {"shVien", 0, 885, 1890, 7165, 4815, numbers::BlueFrame},
    {"shVien", 1, 4445, 1890, 30, 4815, BlueBar},
    {"imgVienSelect", -1, 8700, 1590, 2300, 3260},
    {"picSelect", -1, 9285, 3840, 1005, 975},
    {"Picture1", -1, 8220, 4950, 2775, 560, numbers::kNightPanel},
    {"lblSS", -1, 60, 40, 560, 480, numbers::CentredText(20, kTypedWhite)},
    {"lblDau", -1, 620, 40, 400, 480, numbers::CentredText(20, kTypedWhite)},
    {"lblTru", -1, 700, 260, 240, 50, kWhiteBar},
    {"lblSS1", -1, 1020, 40, 560, 480, numbers::CentredText(20, kTypedWhite)},
    {"Label2", -1, 1580, 40, 400, 480, numbers::CentredText(20, kTypedWhite)},
    {"txtKetQua", -1, 2020, 30, 680, 500, BoardCountBox, kOnBlue},
    {"lblTitle", -1, 1005, 1000, kKeep, kKeep, Look::Label, 16, movie::palette::kWhite},
    {"swfdayso", -1, 8190, 5685, 2880, 1100},
};

}  // namespace

frmCongHinhGV::frmCongHinhGV()
    : TwoBoardScreen(std::string(kWindowName), PictureBoardConfig(2, 3, "mangso.swf", kWrongText),
                     {.paletteKinds = 2, .moveAcrossBoards = true, .frameFollowsPointer = true}) {
  shVien.Add(0);
  shVien.Add(1);
  LayOut(kLayout);
  for (ui::Image* border : {&imgVien, &imgVienSelect}) border->ZOrder(1);  // behind what they surround
  PlacePalette({{8880, 1755}, {9960, 1755}, {8880, 2880}, {9960, 2865}});
  shOverSelect.ZOrder(0);
  PlaceFeedback(8980, 1650, 8520, 5640);  // over the palette and the pad, out of use after a check
  lblDau.SetCaption("+");
  Label2.SetCaption("=");
  DeclareAnswerBox(txtKetQua, BoxKind::Digits(), kTypedWhite);
  imgVien.MouseMove = [this](int, int, int, float, float) { HideBoardFrames(); };
  imgVienSelect.MouseMove = [this](int, int, int, float, float) { shOverSelect.SetVisible(false); };
}

// The first board's problem gives the operation, fixed for the screen's life.
void frmCongHinhGV::MakeProblem() {
  if (CountFirstBoard()) operation_ = gProblem.Operation == 1 ? 1 : 0;
}

void frmCongHinhGV::DrawProblem() {
  lblTitle.SetCaption(std::string("Học ") + (operation_ == 0 ? "cộng" : "trừ") + " 2 số bằng hình ảnh:");
  lblDau.SetVisible(operation_ == 0);
  lblTru.SetVisible(operation_ != 0);
  NewBoard();
  AfterDrop(-1);
}

void frmCongHinhGV::AfterDrop(int) {
  const int a = BoardCount(0), b = BoardCount(1);
  lblSS.SetCaption(std::to_string(operation_ == 1 ? a + b : a));
  lblSS1.SetCaption(std::to_string(operation_ == 1 ? a : b));
}

bool frmCongHinhGV::IsAnswered() const { return IsDigitsOnly(txtKetQua.Text()); }

bool frmCongHinhGV::IsRight(int, const std::string& typed) const {
  const int a = BoardCount(0), b = BoardCount(1);
  return typed == std::to_string(operation_ != 0 ? b : a + b);
}

}  // namespace ard
