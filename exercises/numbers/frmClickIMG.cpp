#include "exercises/numbers/frmClickIMG.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/ShapeSorting.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr int kCard = 1500, kMarkWidth = 735, kMarkHeight = 615;
constexpr int kCardLeft[4] = {615, 2505, 4380, 6315};
constexpr int kCardTop[3] = {855, 2580, 4320};
constexpr uint32_t kFrameRed = 255;
// The question stands on the board's green, below its wooden frame and above the cards, on a
// backing of that green as wide as its words: the frame's sheen does not run through them, and
// the backing keeps inside the frame's inner edge.
constexpr int kQuestionLeft = 270, kQuestionTop = 405, kQuestionWidth = 7920;
constexpr double kQuestionPoints = 11, kLongQuestionPoints = 10.5;
// The random problems ask for circles, squares or triangles; rectangles only lie among the others.
constexpr int kAskedGroups[3] = {1, 2, 4};

// The question, wrapped and centred over the cards (CentredText).
void Wrapped(ui::Control& label, const LayoutRow&) { dynamic_cast<ui::Label&>(label).SetWordWrap(true); }

// The red frame of a chosen card.
void RedFrame(ui::Control& shape, const LayoutRow&) {
  auto& frame = dynamic_cast<ui::Shape&>(shape);
  frame.SetBorderColor(kFrameRed);
  frame.SetBorderWidth(2);
}

// The design: the board with the question over it, the cards in rows of four, each with its
// frame and, in its lower right corner, its right or wrong mark.
template <int... I>
constexpr auto CardLayout(std::integer_sequence<int, I...>) {
  return std::array{
      LayoutRow{"PicTable", -1, 480, 1140, 8460, 6060, Look::Board, 0, movie::palette::kSky},
      LayoutRow{"lblCauhoi", -1, kQuestionLeft, kQuestionTop, kQuestionWidth, 420, Wrapped,
                numbers::CentredText(kQuestionPoints, 0)},
      LayoutRow{"PicIMG", I, kCardLeft[I % 4], kCardTop[I / 4], kCard, kCard, Look::Stretched}...,
      LayoutRow{"shVienVuong", I, kCardLeft[I % 4], kCardTop[I / 4], kCard, kCard, RedFrame}...,
      LayoutRow{"imgDungsai", I, kCardLeft[I % 4] + kCard - kMarkWidth, kCardTop[I / 4] + kCard - kMarkHeight,
                kMarkWidth, kMarkHeight, Look::Stretched}...,
  };
}
constexpr auto kLayout = CardLayout(std::make_integer_sequence<int, numbers::FlowerCards::kCards>());

}  // namespace

frmClickIMG::frmClickIMG() : ExerciseForm(std::string(kWindowName), NarrowBarConfig("daysodoc.swf").Counting(ProblemCounting::AfterFirst)) {
  for (int i = 0; i < numbers::FlowerCards::kCards; ++i) {
    PicIMG.Add(i);
    shVienVuong.Add(i);
    imgDungsai.Add(i);
  }
  LayOut(kLayout);
  lblCauhoi.SetBackStyle(1);
  lblCauhoi.SetBackColor(movie::palette::kLeaf);
  for (ui::Image& mark : imgDungsai) mark.SetVisible(false);
  for (int i = 0; i < 2; ++i) {
    ui::Image& mark = imgDS.Add(i);
    mark.SetPicture(CommonPicture(i == 0 ? "HinhHoc\\DauDung.gif" : "HinhHoc\\DauSai.gif"));
    mark.SetVisible(false);
  }
  PicIMG.On(&ui::Image::Click, [this](int i) { TurnCard(i); });
  imgDungsai.On(&ui::Image::Click, [this](int i) { TurnCard(i); });
}

void frmClickIMG::PrepareScreen() {
  PicTable.SetAutoRedraw(true);
  PicTable.Surface().PaintPicture(Anh().picbang[0].Picture(), 0, 0, static_cast<float>(PicTable.ScaleWidth()),
                                  static_cast<float>(PicTable.ScaleHeight()));
}

void frmClickIMG::MakeProblem() {
  const int count = static_cast<int>(RandomNumber(3, 5));
  cards_.Deal(kAskedGroups[static_cast<int>(RandomNumber(0, 2))], count, ShapePictureShown);
}

void frmClickIMG::DrawProblem() {
  if (Round().FromTeacher()) cards_.Deal(gProblem.ProblemOption, gProblem.ProblemMax, ShapePictureShown);
  swfdayso.SetVisible(false);
  // The question keeps to its one line above the cards: a long shape name ("hình chữ nhật",
  // "hình tam giác") takes half a point less, still 14 pixels high.
  lblCauhoi.SetCaption(cards_.Question());
  for (double points : {kQuestionPoints, kLongQuestionPoints}) {
    lblCauhoi.SetFontSize(points);
    if (ui::TextWidthTwips(lblCauhoi.Font(), lblCauhoi.Caption()) <= kQuestionWidth) break;
  }
  const int width =
      std::min(kQuestionWidth, ui::TextWidthTwips(lblCauhoi.Font(), lblCauhoi.Caption()) + 8 * ui::kTwipsPerPixel);
  lblCauhoi.Move(kQuestionLeft + (kQuestionWidth - width) / 2, kQuestionTop, width, lblCauhoi.Height());
  ResetScreen();
}

void frmClickIMG::ShowCard(int i) {
  const numbers::FlowerCard& card = cards_.Card(i);
  PicIMG[i].SetPicture(card.faceUp ? CommonPicture(numbers::ShapePicturePath(card.group, card.picture))
                                   : CommonPicture("HinhHoc\\H" + std::to_string(card.back) + ".gif"));
}

void frmClickIMG::TurnCard(int i) {
  if (locked_) return;
  clicked_ = true;
  if (cards_.Turn(i)) ShowCard(i);
  imgDungsai[i].SetVisible(false);
}

void frmClickIMG::MarkCards() {
  for (int i = 0; i < numbers::FlowerCards::kCards; ++i) {
    const std::optional<bool> mark = cards_.Mark(i);
    if (!mark) continue;
    imgDungsai[i].SetPicture(imgDS[*mark ? 0 : 1].Picture());
    imgDungsai[i].SetVisible(true);
  }
}

bool frmClickIMG::CompareAnswers() {
  locked_ = true;  // judged: no card turns until Reset or the next problem
  return cards_.IsRight();
}

void frmClickIMG::ResetScreen() {
  clicked_ = false;
  locked_ = false;
  cards_.TurnAllDown();
  for (int i = 0; i < numbers::FlowerCards::kCards; ++i) {
    ShowCard(i);
    imgDungsai[i].SetVisible(false);
  }
}

}  // namespace ard
