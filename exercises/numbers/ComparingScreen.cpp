#include "exercises/numbers/ComparingScreen.h"

#include <algorithm>
#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kBoxText = 0xFFFFFF;
constexpr uint32_t kNumbers = 0xFFFFFF;
constexpr uint32_t kQuestion = 8454143;  // light yellow
constexpr uint32_t kSolution = 8454016;  // light green
constexpr int kBorderMargin = 90;       // the border stands around its frame

void Rectangle(ui::Control& shape, const LayoutRow&) { dynamic_cast<ui::Shape&>(shape).SetShape(ui::kShapeRectangle); }


}  // namespace

// The design from the screen's look: the two frames of pictures, each in its border; the
// question above them; in the gap between the borders the numbers with the sign box between
// them, the solution below the box, the sign pad (it fits between the borders) and, above the
// numbers, the feedback movie, so that it covers no picture and is never cut by a frame's edge;
// the feedback picture takes the pad's place (a check hides the pad), in the frame's shape.
std::array<LayoutRow, ComparingScreen::kDesignRows> ComparingScreen::DesignOf(const CompareLook& look) {
  const int gapLeft = look.frameLeft + look.frameWidth + kBorderMargin;
  const int gapRight = look.frameRightLeft - kBorderMargin;
  const int boxLeft = (gapLeft + gapRight - look.boxWidth) / 2;
  const int numberWidth = boxLeft - gapLeft - 60;
  const int signHeight = look.signHeight + 60;
  const int feedback = std::min(1500, gapRight - gapLeft - 40);
  auto border = [&](int f, int left) {
    return LayoutRow{"shVien", f, left - kBorderMargin, look.frameTop - kBorderMargin,
                     look.frameWidth + 2 * kBorderMargin, look.frameHeight + 2 * kBorderMargin, Rectangle};
  };
  return {{
      border(0, look.frameLeft),
      {"PicDem", -1, look.frameLeft, look.frameTop, look.frameWidth, look.frameHeight, numbers::kPaperBoard},
      border(1, look.frameRightLeft),
      {"picDem2", -1, look.frameRightLeft, look.frameTop, look.frameWidth, look.frameHeight, numbers::kPaperBoard},
      // The numbers beside the box, the left one ending at the box, the right one starting after it.
      {"lblSS", -1, gapLeft + 20, look.signTop, numberWidth, signHeight,
       numbers::AlignedText(look.numberSize, kNumbers, ui::kAlignRight)},
      {"lblSS1", -1, boxLeft + look.boxWidth + 40, look.signTop, numberWidth, signHeight,
       numbers::AlignedText(look.numberSize, kNumbers, ui::kAlignLeft)},
      {"txtKetQua", -1, boxLeft, look.signTop, look.boxWidth, signHeight, numbers::GreenAnswerBox(22, kBoxText)},
      {"lblKQDung", -1, boxLeft, look.solutionTop + 120, look.boxWidth, signHeight,
       numbers::CentredText(22, kSolution)},
      {"lblCauHoi", -1, look.frameLeft, 1350, 9000, 480, Look::BoardLabel, 16, kQuestion},
      {"swfdayso", -1, gapLeft + 80, look.padTop + 300, gapRight - gapLeft - 160, 900},
      {"swfWR", -1, (gapLeft + gapRight - feedback) / 2, look.frameTop, feedback, feedback},
      {"imgWR", -1, (gapLeft + gapRight - feedback) / 2, look.padTop + 300, feedback, feedback * 1425 / 2220},
  }};
}

ComparingScreen::ComparingScreen(std::string name, CompareLook look)
    : ExerciseForm(std::move(name), {.background = 3, .padMovie = "SoSanh.swf", .pictureSet = 2}),
      look_(look),
      design_(DesignOf(look)) {
  shVien.Add(0);
  shVien.Add(1);
  imgDem.Add(0);
  imgDem1.Add(0);
  LayOut(design_);
  SetBorder(0, false);
  SetBorder(1, false);
  imgDem[0].SetVisible(false);
  imgDem1[0].SetVisible(false);
  txtKetQua.SetMaxLength(1);
  DeclareAnswerBox(txtKetQua, BoxKind::Sign(), kBoxText, &lblKQDung);

  // A click on a frame's background or on one of its pictures answers; the pointer over a frame
  // lights its border, over the screen's background puts both borders back.
  const auto frameBlocked = [this] { return look_.frameClickWaitsForMovie ? swfWR.Visible() : FeedbackShown(); };
  PicDem.Click = [this, frameBlocked](int) {
    if (!frameBlocked()) PickGroup(true);
  };
  picDem2.Click = [this, frameBlocked](int) {
    if (!frameBlocked()) PickGroup(false);
  };
  imgDem.On(&ui::Image::Click, [this](int) {
    if (!FeedbackShown()) PickGroup(true);
  });
  imgDem1.On(&ui::Image::Click, [this](int) {
    if (!FeedbackShown()) PickGroup(false);
  });
  PicDem.MouseMove = [this](int, int, int, float, float) { SetBorder(0, true); };
  picDem2.MouseMove = [this](int, int, int, float, float) { SetBorder(1, true); };
  MouseMove = [this](int, int, int, float, float) {
    SetToolTipVisible(*this, false);
    SetBorder(0, false);
    SetBorder(1, false);
  };
}

bool ComparingScreen::Highlighted(int frame) const { return shVien[frame].BorderColor() == kHighlight; }

void ComparingScreen::SetBorder(int frame, bool highlighted) {
  ui::Shape& border = shVien[frame];
  border.SetBorderColor(highlighted ? kHighlight : kBorder);
  border.SetBorderWidth(highlighted ? 6 : 4);
}

void ComparingScreen::ClearGroup(ui::ControlArray<ui::Image>& pictures) {
  for (int i = pictures.UBound(); i > 0; --i) pictures.Unload(i);
  pictures[0].SetVisible(false);
}

void ComparingScreen::ShowGroupPicture(ui::ControlArray<ui::Image>& pictures, int i, const ui::PicturePtr& picture,
                                       numbers::Spot spot, int w, int h, bool stretch) {
  ui::Image& image = i == 0 ? pictures[0] : pictures.Load(i);
  if (i > 0) image.SetPicturesToCome({});  // the first names what is drawn ahead, once
  image.SetStretch(stretch);
  image.SetPicture(picture);
  image.Move(spot.left, spot.top, w, h);
  image.SetVisible(true);
}

void ComparingScreen::DrawProblem() {
  SetBorder(0, false);
  SetBorder(1, false);
  const long long a = gProblem.Operand1, b = gProblem.Operand2;
  lblSS.SetCaption(std::to_string(a));
  lblSS1.SetCaption(std::to_string(b));
  SetExpected(0, numbers::CompareSign(a, b));
  AskMode = numbers::AskMode::Sign;
  DrawGroups(a, b);
}

void ComparingScreen::PickGroup(bool left) {
  txtKetQua.SetForeColor(kBoxText);
  txtKetQua.SetText(numbers::PickGroupSign(AskMode, left));
  txtKetQua.SetFocus();
}

void ComparingScreen::RevealHint() {
  ShowScoreLabel();
  txtKetQua.SetForeColor(kBoxText);
  const numbers::HintFrames frames = numbers::HintFramesFor(AskMode, gProblem.Operand1, gProblem.Operand2);
  if (frames.left) SetBorder(0, true);
  if (frames.right) SetBorder(1, true);
  txtKetQua.SetFocus();
}

}  // namespace ard
