#include "exercises/numbers/frmNhanbietHinh.h"

#include <string>

#include "platform/movie/Palette.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kSelected = 65280;       // hex FF00
constexpr uint32_t kRightFrame = 16711935;  // hex FF00FF
constexpr uint32_t kStarWhite = 16777215;
constexpr uint32_t kStarGreen = 49152;  // hex C000
constexpr int kPlaceLeft[numbers::kFigurePlaces] = {1050, 3210, 5370, 7530};
constexpr int kPlaceTop = 2640, kFrameSize = 1935, kInset = 120;

FrameConfig FigureConfig() {
  FrameConfig config;
  config.background = 3;
  config.padMovie = "";
  config.pictureSet = 1;
  return config;
}

}  // namespace

frmNhanbietHinh::frmNhanbietHinh() : ExerciseForm(std::string(kWindowName), FigureConfig()) {
  using namespace movie::palette;
  PicTable.SetBackColor(kNight);
  PicTable.SetBorderStyle(0);
  // Under the title and left of the feedback picture.
  PicTable.Move(0, 1080, 9480, 5400);
  lblQuestion.SetBackStyle(0);
  lblQuestion.SetForeColor(kWhite);
  lblQuestion.SetFont({kScreenFace, 18, true});
  lblQuestion.SetAutoSize(true);
  lblQuestion.Move(1080, 180);
  for (int i = 0; i < numbers::kFigurePlaces; ++i) {
    ui::Image& place = imgHinh.Add(i);
    place.SetStretch(true);
    place.Move(kPlaceLeft[i] + kInset, kPlaceTop + kInset, kFrameSize - 2 * kInset, kFrameSize - 2 * kInset);
    ui::Shape& frame = ShVien.Add(i);
    frame.SetBorderWidth(4);
    frame.SetBorderColor(kSelected);
    frame.Move(kPlaceLeft[i], kPlaceTop, kFrameSize, kFrameSize);
    frame.SetVisible(false);
  }
  imgHinh.On(&ui::Image::Click, [this](int i) { ImageClick(i); });
  ui::Label& star = lblNhay.Add(0);
  star.SetBackStyle(0);
  star.SetForeColor(kStarWhite);
  star.SetFont({kScreenFace, 48, true});
  star.SetAutoSize(true);
  star.SetCaption("*");
  star.SetVisible(false);
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { Blink(); };
}

void frmNhanbietHinh::Form_Load() {
  ExerciseForm::Form_Load();
  // The blinking runs its course once from Load, over the hidden stars.
  BlinkCount = 0;
  Timer1.SetEnabled(true);
}

void frmNhanbietHinh::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty())
    NewProblem(gDispatch.CurrentSubCode);
  else
    gProblem.ProblemSize = static_cast<int16_t>(RandomNumber(1, numbers::kFigureKinds));
}

void frmNhanbietHinh::DrawProblem() {
  // The teacher's dialog may leave no kind: any kind then.
  if (gProblem.ProblemSize < 1 || gProblem.ProblemSize > numbers::kFigureKinds)
    gProblem.ProblemSize = static_cast<int16_t>(RandomNumber(1, numbers::kFigureKinds));
  const int kind = gProblem.ProblemSize;
  BlinkCount = 0;
  for (int i = 0; i < numbers::kFigurePlaces; ++i) {
    imgHinh[i].SetTag("");
    ShVien[i].SetVisible(false);
  }
  HideStars();
  for (int i = lblNhay.UBound(); i >= 1; --i) lblNhay.Unload(i);
  const numbers::FigureDeal deal = numbers::DealFigures(kind);
  RightCount = deal.rightCount;
  for (int i = 1; i < RightCount; ++i) lblNhay.Load(i);
  lblQuestion.SetCaption(numbers::FigureQuestion(kind));
  for (int i = 0; i < numbers::kFigurePlaces; ++i) {
    imgHinh[i].SetPicture(CommonPicture("Hinhhoc\\Geomertry\\" + deal.picture[static_cast<size_t>(i)] + ".gif"));
    imgHinh[i].SetTag(deal.right[static_cast<size_t>(i)] ? "True" : "False");
  }
  for (int i = 0; i < RightCount; ++i) {
    const ui::Image& place = imgHinh[deal.rightPlaces[static_cast<size_t>(i)]];
    ui::Label& star = lblNhay[i];
    star.Move(place.Left() + place.Width() / 2 - star.Width() / 2, place.Top() + place.Height() / 2 - star.Height() / 2);
  }
}

void frmNhanbietHinh::ImageClick(int index) {
  if (FeedbackShown()) return;
  ui::Shape& frame = ShVien[index];
  frame.SetVisible(!frame.Visible());
  frame.SetBorderColor(kSelected);
}

bool frmNhanbietHinh::IsAnswered() const {
  for (const ui::Shape& frame : ShVien)
    if (frame.Visible()) return true;
  return false;
}

bool frmNhanbietHinh::CompareAnswers() {
  bool right = true;
  for (int i = 0; i < numbers::kFigurePlaces; ++i) {
    ui::Shape& frame = ShVien[i];
    if (imgHinh[i].Tag() == "False") {
      if (frame.Visible()) right = false;
      continue;
    }
    if (!frame.Visible()) {
      right = false;
      frame.SetVisible(true);
    }
    frame.SetBorderColor(kRightFrame);
  }
  return right;
}

void frmNhanbietHinh::RevealHint() {
  for (ui::Label& star : lblNhay) {
    star.SetForeColor(kStarWhite);
    star.SetVisible(true);
    star.ZOrder(0);
  }
  BlinkCount = 0;
  Timer1.SetEnabled(false);
  Timer1.SetEnabled(true);
}

// Three flips between white and green, then the stars go and the timer stops.
void frmNhanbietHinh::Blink() {
  if (BlinkCount <= 2) {
    for (ui::Label& star : lblNhay) star.SetForeColor(star.ForeColor() == kStarWhite ? kStarGreen : kStarWhite);
    BlinkCount += 1;
    return;
  }
  BlinkCount = 0;
  HideStars();
}

void frmNhanbietHinh::HideStars() {
  Timer1.SetEnabled(false);
  for (ui::Label& star : lblNhay) star.SetVisible(false);
}

void frmNhanbietHinh::ResetScreen() {
  HideStars();
  for (ui::Shape& frame : ShVien) frame.SetVisible(false);
}

}  // namespace ard
