#include "exercises/numbers/frmCountLearn21.h"

#include <string>

#include "exercises/numbers/CountLearnArt.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/Speech.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr int kCandleW = 1230, kCandleH = 1600, kFlameH = 1035;

FrameConfig FreeCountingConfig() {
  FrameConfig config;
  config.background = -1;
  return config;
}

}  // namespace

frmCountLearn21::frmCountLearn21() : ExerciseForm(std::string(kWindowName), FreeCountingConfig()) {
  using namespace movie::palette;
  // Seven candles in the upper row, right of the number; eight over the width below.
  for (int i = 0; i < CandleLimit; ++i) {
    const bool upper = i < 7;
    const int left = upper ? 2500 + i * 1300 : 600 + (i - 7) * 1400;
    const int top = upper ? 2500 : 5150;
    ui::Image& body = imgThan.Add(i);
    body.SetStretch(true);
    body.Move(left, top, kCandleW, kCandleH);
    ui::Image& flame = imgNgon.Add(i);
    flame.SetStretch(true);
    flame.Move(left, top - kFlameH, kCandleW, kFlameH);
    flame.SetVisible(false);
  }
  imgThan.On(&ui::Image::Click, [this](int i) { CandleClicked(i, false); });
  imgNgon.On(&ui::Image::Click, [this](int i) { CandleClicked(i, true); });

  lblSo.SetBackStyle(0);
  lblSo.SetForeColor(kRed);
  lblSo.SetFont({kScreenFace, 48, true});
  lblSo.SetAlignment(ui::kAlignCenter);
  lblSo.Move(985, 2190, 1335, 1395);
  lblNote.SetBackStyle(0);
  lblNote.SetForeColor(kNight);
  lblNote.SetFont({kScreenFace, 12, true});
  lblNote.SetAutoSize(true);
  lblNote.SetCaption("(Bạn trỏ chuột vào ngọn nến và kích chuột để thắp nến lên!)");
  lblNote.Move(960, 6820, 9000, 360);
  // A screen closed while a number is being said stops saying it.
  Unloading = [](int&) { gSpeech.MediaControl.reset(); };
}

void frmCountLearn21::PrepareScreen() {
  swfdayso.SetVisible(false);
}

// No NewProblem: each new row of candles after the first counts as a problem.
void frmCountLearn21::MakeProblem() {
  if (started_) gScore.ProblemCount += 1;
  started_ = true;
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, CandleLimit));
}

void frmCountLearn21::DrawProblem() {
  // Only Close and Continue, where the frame's bar puts them: nothing here is checked or takes
  // teacher data, and the other buttons stay away, also when the frame brings covered ones back.
  for (movie::Movie& b : btnFlash)
    if (b.Index() != 0 && b.Index() != 4) b.SetVisible(false);
  swfdayso.SetVisible(false);
  candles_.Start(0);
  for (ui::Image& body : imgThan) body.SetPicture(countlearn::CandleBody(static_cast<int>(RandomNumber(0, 4))));
  Refresh();
}

void frmCountLearn21::ButtonPress(int index) {
  if (index == 0) Unload();
  if (index == 4) NextProblem();
}

void frmCountLearn21::CandleClicked(int index, bool flame) {
  const bool changed = flame ? candles_.PutOut(index) : candles_.Light(index);
  if (!changed) return;
  Refresh();
  PlaySoundFile(std::to_string(LitCount()));
}

void frmCountLearn21::Refresh() {
  for (int i = 0; i < CandleLimit; ++i) {
    const bool lit = candles_.Done(i);
    imgNgon[i].SetPicture(countlearn::Flame(numbers::DoingLook::Plain));
    imgNgon[i].SetVisible(lit);
    countlearn::SetPointer(imgNgon[i], countlearn::Pointer::Hand);
    countlearn::SetPointer(imgThan[i], lit ? countlearn::Pointer::Arrow : countlearn::Pointer::Fire);
  }
  lblSo.SetCaption(std::to_string(LitCount()));
}

}  // namespace ard
