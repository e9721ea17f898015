/*
 * Runs an exercise in which the pupil clicks the pictures that show the figure named in the
 * question. DrawProblem deals four pictures and writes "True" or "False" into each picture's tag,
 * while the pupil's choice is held only in the visibility of the frame with the same index.
 * ImageClick flips that visibility and CompareAnswers reads it against the tags, so pictures and
 * frames must keep matching indexes. The hint's stars, one per right picture, are driven by Timer1
 * and BlinkCount, which RevealHint starts and HideStars or the last tick ends.
 */
#include "exercises/numbers/frmNhanbietHinh.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/numbers/RowLooks.h"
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

// The cast throws std::bad_cast if a layout row applies this to a control that is not a Shape, so
// it belongs on the ShVien rows only.
void SelectionFrame(ui::Control& c, const LayoutRow&) {
  auto& frame = dynamic_cast<ui::Shape&>(c);
  frame.SetBorderWidth(4);
  frame.SetBorderColor(kSelected);
}

// 1935 - 2 * 120 = 1695, which leaves a margin of 120 between picture and frame on each side.
constexpr int kPicture = kFrameSize - 2 * kInset;

// The design: the question over the night board (under the title, left of the feedback), four
// figure places in a row, each a picture inside its selection frame; the hint's star is placed
// above its figure's frame when the problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 0, 1080, 9480, 5400, Look::DarkBoard},
    {"lblQuestion", -1, 1080, 180, kKeep, kKeep, Look::Label, 18, movie::palette::kWhite},
    {"imgHinh", 0, kPlaceLeft[0] + kInset, kPlaceTop + kInset, kPicture, kPicture, Look::Stretched},
    {"imgHinh", 1, kPlaceLeft[1] + kInset, kPlaceTop + kInset, kPicture, kPicture, Look::Stretched},
    {"imgHinh", 2, kPlaceLeft[2] + kInset, kPlaceTop + kInset, kPicture, kPicture, Look::Stretched},
    {"imgHinh", 3, kPlaceLeft[3] + kInset, kPlaceTop + kInset, kPicture, kPicture, Look::Stretched},
    {"ShVien", 0, kPlaceLeft[0], kPlaceTop, kFrameSize, kFrameSize, SelectionFrame},
    {"ShVien", 1, kPlaceLeft[1], kPlaceTop, kFrameSize, kFrameSize, SelectionFrame},
    {"ShVien", 2, kPlaceLeft[2], kPlaceTop, kFrameSize, kFrameSize, SelectionFrame},
    {"ShVien", 3, kPlaceLeft[3], kPlaceTop, kFrameSize, kFrameSize, SelectionFrame},
    {"lblNhay", 0, 0, 0, kKeep, kKeep, Look::Label, 48, kStarWhite},
};

}  // namespace

frmNhanbietHinh::frmNhanbietHinh() : ExerciseForm(std::string(kWindowName), {.background = 3}) {
  for (int i = 0; i < numbers::kFigurePlaces; ++i) {
    imgHinh.Add(i);
    ShVien.Add(i);
  }
  // Star 0 stays for the life of the form; DrawProblem loads and unloads the others around it.
  lblNhay.Add(0);
  LayOut(kLayout);
  for (ui::Shape& frame : ShVien) frame.SetVisible(false);
  // Each problem shows figures of a kind and others: those not shown yet are drawn ahead.
  std::vector<std::string> figures;
  // A name may stand in the lists of several kinds; the search keeps each file in the list once.
  for (int kind = 1; kind <= numbers::kFigureKinds; ++kind)
    for (const auto* names : {&numbers::FigureKindAt(kind).right, &numbers::FigureKindAt(kind).wrong})
      for (const std::string& name : *names)
        if (std::string file = CommonPath("Hinhhoc\\Geomertry\\" + name + ".gif"); std::find(figures.begin(), figures.end(), file) == figures.end())
          figures.push_back(std::move(file));
  for (ui::Image& img : imgHinh) img.SetPicturesToCome(figures);
  imgHinh.On(&ui::Image::Click, [this](int i) { ImageClick(i); });
  ui::Label& star = lblNhay[0];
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
  // Unloads down to star 0, after which 1 to RightCount - 1 are loaded: with three right pictures,
  // stars 1 and 2 join star 0. The loops over lblNhay in the other methods therefore touch one
  // star per right picture.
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
    // Above its figure's frame, on the board: nothing of the figure drawn across it.
    const int place = deal.rightPlaces[static_cast<size_t>(i)];
    const ui::Image& figure = imgHinh[place];
    ui::Label& star = lblNhay[i];
    // Centres the star over the picture. For place 1 the picture starts at 3210 + 120 = 3330 and
    // is 1695 wide, so its centre is 3330 + 847 = 4177, from which half the star's width is taken.
    star.Move(figure.Left() + figure.Width() / 2 - star.Width() / 2, ShVien[place].Top() - star.Height());
  }
}

// Several pictures can be framed at once, and a second click takes a frame away. Clicks are
// ignored while feedback is shown, so the marks set by the check stay as they are.
void frmNhanbietHinh::ImageClick(int index) {
  if (FeedbackShown()) return;
  ui::Shape& frame = ShVien[index];
  frame.SetVisible(!frame.Visible());
  // A check may have left this frame magenta and ResetScreen only hides it, so the colour is set
  // again here.
  frame.SetBorderColor(kSelected);
}

bool frmNhanbietHinh::IsAnswered() const {
  for (const ui::Shape& frame : ShVien)
    if (frame.Visible()) return true;
  return false;
}

// Judges and marks in one pass. With places 0 and 2 right and places 0 and 1 framed, 0 turns
// magenta, 1 keeps its green frame and makes the answer wrong, and 2 also makes it wrong but gets
// the magenta frame it lacked. Since missed frames become visible here, IsAnswered counts them too
// afterwards.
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
  // Counting from zero gives a hint asked for during a running one its full three flips.
  BlinkCount = 0;
  Timer1.SetEnabled(false);
  Timer1.SetEnabled(true);
}

// Three flips between white and green, then the stars go and the timer stops.
void frmNhanbietHinh::Blink() {
  // The ticks at counts 0, 1 and 2 turn the stars green, white and green; the fourth hides them,
  // about four seconds after the hint at 1000 ms a tick.
  if (BlinkCount <= 2) {
    for (ui::Label& star : lblNhay) star.SetForeColor(star.ForeColor() == kStarWhite ? kStarGreen : kStarWhite);
    BlinkCount += 1;
    return;
  }
  BlinkCount = 0;
  HideStars();
}

// Stops the timer along with hiding the stars, so a hint cut short by a new problem or a reset
// does not go on blinking.
void frmNhanbietHinh::HideStars() {
  Timer1.SetEnabled(false);
  for (ui::Label& star : lblNhay) star.SetVisible(false);
}

// Leaves the pictures and their tags alone, so the same problem can be tried again with nothing
// framed.
void frmNhanbietHinh::ResetScreen() {
  HideStars();
  for (ui::Shape& frame : ShVien) frame.SetVisible(false);
}

}  // namespace ard
