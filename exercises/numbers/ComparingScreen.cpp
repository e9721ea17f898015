#include "exercises/numbers/ComparingScreen.h"

#include <algorithm>
#include <string>

#include "platform/ui/Keys.h"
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

FrameConfig CompareConfig() {
  FrameConfig config;
  config.background = 3;
  config.padMovie = "SoSanh.swf";
  config.pictureSet = 2;
  return config;
}

}  // namespace

ComparingScreen::ComparingScreen(std::string name, CompareLook look)
    : ExerciseForm(std::move(name), CompareConfig()), look_(look) {
  ui::PictureBox* frames[] = {&PicDem, &picDem2};
  const int lefts[] = {look.frameLeft, look.frameRightLeft};
  for (int f = 0; f < 2; ++f) {
    ui::Shape& border = shVien.Add(f);
    border.SetShape(ui::kShapeRectangle);
    border.Move(lefts[f] - kBorderMargin, look.frameTop - kBorderMargin, look.frameWidth + 2 * kBorderMargin,
                look.frameHeight + 2 * kBorderMargin);
    frames[f]->SetBorderStyle(0);
    frames[f]->SetBackColor(0xF7EDE0);
    frames[f]->Move(lefts[f], look.frameTop, look.frameWidth, look.frameHeight);
  }
  SetBorder(0, false);
  SetBorder(1, false);
  for (auto* pictures : {&imgDem, &imgDem1}) {
    ui::Image& first = pictures->Add(0);
    first.SetVisible(false);
  }

  const ui::FontSpec numbers{kScreenFace, 22, true};
  const int gapLeft = look.frameLeft + look.frameWidth + kBorderMargin;
  const int gapRight = look.frameRightLeft - kBorderMargin;
  const int boxWidth = look.boxWidth;
  const int boxLeft = (gapLeft + gapRight - boxWidth) / 2;
  const int numberWidth = boxLeft - gapLeft - 60;
  auto number = [&](ui::Label& l, int left, int alignment) {
    l.SetBackStyle(0);
    l.SetForeColor(kNumbers);
    l.SetFont({numbers.Name, look.numberSize, true});
    l.SetAlignment(alignment);
    l.Move(left, look.signTop, numberWidth, look.signHeight + 60);
  };
  number(lblSS, gapLeft + 20, ui::kAlignRight);
  number(lblSS1, boxLeft + boxWidth + 40, ui::kAlignLeft);
  txtKetQua.SetBackColor(32768);
  txtKetQua.SetForeColor(kBoxText);
  txtKetQua.SetFont(numbers);
  txtKetQua.SetAlignment(ui::kAlignCenter);
  txtKetQua.SetMaxLength(1);
  txtKetQua.Move(boxLeft, look.signTop, boxWidth, look.signHeight + 60);
  lblKQDung.SetBackStyle(0);
  lblKQDung.SetForeColor(kSolution);
  lblKQDung.SetFont(numbers);
  lblKQDung.SetAlignment(ui::kAlignCenter);
  lblKQDung.Move(boxLeft, look.solutionTop + 120, boxWidth, look.signHeight + 60);
  lblKQDung.SetVisible(false);
  lblCauHoi.SetBackStyle(0);
  lblCauHoi.SetForeColor(kQuestion);
  lblCauHoi.SetFont({kScreenFace, 16, true});
  lblCauHoi.Move(look.frameLeft, 1350, 9000, 480);
  // The sign pad fits between the two borders.
  const int padWidth = gapRight - gapLeft - 160;
  swfdayso.Move(gapLeft + 80, look.padTop + 300, padWidth, 900);
  // The feedback movie stands in the gap between the frames, above the numbers, so that it
  // covers no picture and is never cut by a frame's edge.
  const int feedback = std::min(1500, gapRight - gapLeft - 40);
  swfWR.Move((gapLeft + gapRight - feedback) / 2, look.frameTop, feedback, feedback);

  AnswerBoxes = {&txtKetQua};
  AnswerLabels = {&lblKQDung};
  AnswerForeColor = kBoxText;
  txtKetQua.KeyPress = [this](int, int& k) { txtKetQua_KeyPress(k); };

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
                                       numbers::Spot spot, int w, int h) {
  ui::Image& image = i == 0 ? pictures[0] : pictures.Load(i);
  image.SetPicture(picture);
  image.SetStretch(true);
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

void ComparingScreen::txtKetQua_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  txtKetQua.SetForeColor(kBoxText);
  if (keyAscii != '=' && keyAscii != '>' && keyAscii != '<') keyAscii = 0;
}

void ComparingScreen::PadKey(const std::string& text) {
  txtKetQua.SetForeColor(kBoxText);
  txtKetQua.SetText(text);
  txtKetQua.SetFocus();
  txtKetQua.SetSelStart(ui::CharCount(txtKetQua.Text()));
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
