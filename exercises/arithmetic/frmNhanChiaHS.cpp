#include "exercises/arithmetic/frmNhanChiaHS.h"

#include <string>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBoxText = 0xFFFFFF;

// The picture band of the panel, under its heading.
constexpr int kBandTop = 660;
constexpr int kBandBottomMargin = 150;

// The design: the sky panel with its heading, the first picture of the band and its number badge
// (the others loaded per problem); under the panel the answer row, whose lefts follow the pad
// (LayoutAnswerRow), and the pad.
constexpr LayoutRow kLayout[] = {
    {"PicDem", -1, 720, 1260, 8520, 4140, Look::Board, 0, movie::palette::kSky},
    {"lblCauHoi", -1, 0, 120, 8520, 480, arith::CentredText(16, movie::palette::kNight)},
    {"imgDem", 0, 600, kBandTop, 1005, 3300, Look::Stretched},
    {"picNumber", 0, 900, kBandTop, 420, 420, Look::Stretched},
    {"lblSS", -1, 0, 5820, 720, 900, arith::CentredText(32, movie::palette::kWhite)},
    {"lblPT", -1, 0, 5820, 600, 900, arith::CentredText(32, movie::palette::kYellow)},
    {"lblSS1", -1, 0, 5820, 720, 900, arith::CentredText(32, movie::palette::kWhite)},
    {"lblDauBang", -1, 0, 5820, 600, 900, arith::CentredText(32, movie::palette::kYellow)},
    {"lblKQDung", -1, 0, 5820, 900, 900, arith::CentredText(32, movie::palette::kGreen)},
    {"txtKetQua", -1, 0, 5760, 1200, 960, arith::FramedDarkBox(32, kBoxText)},
    {"swfdayso", -1, 6240, 5640, 3600, 1260},
};

}  // namespace

frmNhanChiaHS::frmNhanChiaHS()
    : BadgeCountingScreen(std::string(kWindowName), {.background = 3, .padMovie = "mangso.swf", .pictureSet = 2},
                          counting_) {
  imgDem.Add(0);
  picNumber.Add(0);
  LayOut(kLayout);
  picNumber[0].SetVisible(false);
  // A fact shows b copies of one column of objects (of one set or the other), stretched to the
  // place its layout gives: every column is drawn ahead at every place a fact drawn gives it (the
  // teacher's too), and the badges that count the objects.
  std::vector<ui::PlacedPicture> columns;
  for (int set = 1; set <= 2; ++set)
    for (int objects = 1; objects <= arith::kLargestFactDrawn; ++objects) {
      const std::string file = ColumnFile(set, objects);
      const arith::FactPanel panel = ColumnPanel(ui::LoadPicture(file), objects);
      for (int groups = 1; groups <= arith::kLargestFactDrawn; ++groups) {
        const arith::FactPictureLayout layout = arith::LayoutFactPictures(objects, groups, 2, 0, panel);
        for (int left : layout.lefts) columns.push_back({file, left, layout.top, layout.width, layout.height});
      }
    }
  imgDem[0].SetPlacedPicturesToCome(std::move(columns));
  std::vector<std::string> badges;
  for (int n = 1; n <= arith::kLargestFactDrawn * arith::kLargestFactDrawn; ++n)
    badges.push_back(CommonPath("AnhDem\\Number\\" + std::to_string(n) + ".gif"));
  picNumber[0].SetPicturesToCome(std::move(badges));
  DeclareAnswerBox(txtKetQua, BoxKind::Digits(), kBoxText, &lblKQDung);
}

void frmNhanChiaHS::PrepareScreen() { swfCompany.SetVisible(false); }  // this screen has no logo

void frmNhanChiaHS::DrawProblem() {
  const int a = gProblem.Operand1;
  const int b = gProblem.Operand2;
  const int operation = gProblem.Operation;
  const bool multiply = operation == 2;
  // The generator and the teacher's dialog give exact divisions; a divisor of 0 never comes,
  // and gives no answer rather than a failure.
  const int answer = multiply ? a * b : b == 0 ? 0 : static_cast<int>(text::RoundHalfEven(static_cast<double>(a) / b));
  const std::string expected = std::to_string(answer);
  SetExpected(0, expected);
  txtKetQua.SetMaxLength(static_cast<int>(expected.size()));
  lblSS.SetCaption(std::to_string(a));
  lblSS1.SetCaption(std::to_string(b));
  lblPT.SetCaption(multiply ? "x" : ":");
  lblDauBang.SetCaption("=");
  lblCauHoi.SetCaption(multiply ? "Học bảng nhân bằng hình ảnh" : "Học bảng chia bằng hình ảnh");
  LayoutAnswerRow();
  DrawPictures(a, b, operation, answer);
}

// From the pad leftwards, 100 twips apart: the solution, the box, "=", b, the sign and a.
void frmNhanChiaHS::LayoutAnswerRow() {
  lblKQDung.SetLeft(swfdayso.Left() - txtKetQua.Width() - 200);
  txtKetQua.SetLeft(lblKQDung.Left() - 100 - txtKetQua.Width());
  lblDauBang.SetLeft(txtKetQua.Left() - 100 - lblDauBang.Width());
  lblSS1.SetLeft(lblDauBang.Left() - 100 - lblSS1.Width());
  lblPT.SetLeft(lblSS1.Left() - 100 - lblPT.Width());
  lblSS.SetLeft(lblPT.Left() - 100 - lblSS.Width());
}

std::string frmNhanChiaHS::ColumnFile(int set, int objects) {
  return CommonPath("AnhDem\\DivMult\\" + std::to_string(set) + std::to_string(objects) + ".jpg");
}

// The band under the heading; the natural cell of one object from the column's picture of that
// many objects, without it the designed size of imgDem(0).
arith::FactPanel frmNhanChiaHS::ColumnPanel(const ui::PicturePtr& column, int objects) const {
  arith::FactPanel panel;
  panel.width = PicDem.Width();
  panel.top = kBandTop;
  panel.height = PicDem.Height() - kBandTop - kBandBottomMargin;
  panel.objectWidth = column ? column->WidthTwips() : imgDem[0].Width();
  panel.objectHeight = column ? column->HeightTwips() / objects : imgDem[0].Height() / 6;
  panel.badgeWidth = picNumber[0].Width();
  panel.badgeHeight = picNumber[0].Height();
  return panel;
}

void frmNhanChiaHS::DrawPictures(int a, int b, int operation, int answer) {
  for (int i = imgDem.UBound(); i > 0; --i) imgDem.Unload(i);
  for (int i = picNumber.UBound(); i > 0; --i) picNumber.Unload(i);
  const int set = static_cast<int>(RandomNumber(1, 2));
  const bool multiply = operation == 2;
  const int objects = multiply ? a : answer;
  ui::PicturePtr column;
  if (objects >= 1 && objects <= arith::kLargestFactDrawn) column = ui::LoadPicture(ColumnFile(set, objects));
  pictures_ = arith::LayoutFactPictures(a, b, operation, answer, ColumnPanel(column, objects));

  // A fact too large for pictures shows none (the panel keeps only its heading).
  imgDem[0].SetVisible(pictures_.drawn);
  if (!pictures_.drawn) return;
  for (int i = 0; i < pictures_.pictures; ++i) {
    ui::Image& picture = i == 0 ? imgDem[0] : imgDem.Load(i);
    if (i > 0) picture.SetPlacedPicturesToCome({});  // the first names them, once
    picture.SetPicture(column);
    picture.Move(pictures_.lefts[static_cast<size_t>(i)], pictures_.top, pictures_.width, pictures_.height);
    picture.SetVisible(true);
  }
  // The badges come after the pictures, so that they lie over them.
  for (size_t m = 0; m < pictures_.badges.size(); ++m) {
    const arith::FactBadge& spot = pictures_.badges[m];
    ui::Image& badge = m == 0 ? picNumber[0] : picNumber.Load(static_cast<int>(m));
    badge.SetPicture(ui::LoadPicture(CommonPath("AnhDem\\Number\\") + std::to_string(spot.number) + ".gif"));
    badge.Move(spot.left, spot.top);
    badge.SetVisible(false);
    badge.ZOrder(0);
  }
}

// The hint counts: the badges appear one by one. A hint while the count runs leaves it running.
void frmNhanChiaHS::RevealHint() {
  txtKetQua.SetForeColor(kBoxText);
  counting_.Start();
  txtKetQua.SetFocus();
}

}  // namespace ard
