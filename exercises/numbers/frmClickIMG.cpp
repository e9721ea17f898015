#include "exercises/numbers/frmClickIMG.h"

#include <string>

#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/ShapeSorting.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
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
constexpr double kQuestionPoints = 11, kLongQuestionPoints = 10.5;
// The random problems ask for circles, squares or triangles; rectangles only lie among the others.
constexpr int kAskedGroups[3] = {1, 2, 4};

}  // namespace

frmClickIMG::frmClickIMG() : ExerciseForm(std::string(kWindowName), NarrowBarConfig("daysodoc.swf")) {
  PicTable.SetBorderStyle(0);
  PicTable.SetBackColor(movie::palette::kSky);  // round the board's corners
  PicTable.Move(480, 1140, 8460, 6060);
  lblCauhoi.SetBackStyle(0);
  lblCauhoi.SetForeColor(0);
  lblCauhoi.SetFont({kScreenFace, kQuestionPoints, true});
  lblCauhoi.SetAlignment(ui::kAlignCenter);
  lblCauhoi.SetWordWrap(true);
  lblCauhoi.Move(240, 330, 7980, 420);
  for (int i = 0; i < numbers::FlowerCards::kCards; ++i) {
    const int left = kCardLeft[i % 4], top = kCardTop[i / 4];
    ui::Image& card = PicIMG.Add(i);
    card.SetStretch(true);
    card.Move(left, top, kCard, kCard);
    ui::Shape& frame = shVienVuong.Add(i);
    frame.SetBorderColor(kFrameRed);
    frame.SetBorderWidth(2);
    frame.Move(left, top, kCard, kCard);
    ui::Image& mark = imgDungsai.Add(i);
    mark.SetStretch(true);
    mark.Move(left + kCard - kMarkWidth, top + kCard - kMarkHeight, kMarkWidth, kMarkHeight);
    mark.SetVisible(false);
  }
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
  // The first problem of the window is not counted.
  if (made_) gScore.ProblemCount += 1;
  made_ = true;
  const int count = static_cast<int>(RandomNumber(3, 5));
  cards_.Deal(kAskedGroups[static_cast<int>(RandomNumber(0, 2))], count, ShapePictureShown);
}

void frmClickIMG::InputTeacherData() {
  teacherData_ = true;
  ExerciseForm::InputTeacherData();
  teacherData_ = false;
}

void frmClickIMG::DrawProblem() {
  if (teacherData_) cards_.Deal(gProblem.ProblemOption, gProblem.ProblemMax, ShapePictureShown);
  swfdayso.SetVisible(false);
  // The question keeps to its one line above the cards: a long shape name ("hình chữ nhật",
  // "hình tam giác") takes half a point less, still 14 pixels high.
  lblCauhoi.SetCaption(cards_.Question());
  for (double points : {kQuestionPoints, kLongQuestionPoints}) {
    lblCauhoi.SetFontSize(points);
    if (ui::TextWidthTwips(lblCauhoi.Font(), lblCauhoi.Caption()) <= lblCauhoi.Width()) break;
  }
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
