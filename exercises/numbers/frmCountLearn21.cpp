#include "exercises/numbers/frmCountLearn21.h"

#include <array>
#include <string>
#include <utility>

#include "exercises/numbers/CountLearnArt.h"
#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "shell/services/Speech.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr int kCandleW = 1230, kCandleH = 1600, kFlameH = 1035;

// Seven candles in the upper row, right of the number; eight over the width below. A flame
// stands on its candle.
constexpr int CandleLeft(int i) { return i < 7 ? 2500 + i * 1300 : 600 + (i - 7) * 1400; }
constexpr int CandleTop(int i) { return i < 7 ? 2500 : 5150; }

template <int... I>
constexpr auto CandleLayout(std::integer_sequence<int, I...>) {
  return std::array{
      LayoutRow{"imgThan", I, CandleLeft(I), CandleTop(I), kCandleW, kCandleH, Look::Stretched}...,
      LayoutRow{"imgNgon", I, CandleLeft(I), CandleTop(I) - kFlameH, kCandleW, kFlameH, Look::Stretched}...,
      // The number left of the upper row, the note below the candles.
      LayoutRow{"lblSo", -1, 985, 2190, 1335, 1395, numbers::CentredText(48, movie::palette::kRed)},
      LayoutRow{"lblNote", -1, 960, 6820, 9000, 360, Look::Label, 12, movie::palette::kNight},
  };
}
constexpr auto kLayout = CandleLayout(std::make_integer_sequence<int, frmCountLearn21::CandleLimit>());

}  // namespace

frmCountLearn21::frmCountLearn21() : ExerciseForm(std::string(kWindowName), FrameConfig{}.Counting(ProblemCounting::AfterFirst)) {
  for (int i = 0; i < CandleLimit; ++i) {
    imgThan.Add(i);
    imgNgon.Add(i);
  }
  lblNote.SetCaption("(Bạn trỏ chuột vào ngọn nến và kích chuột để thắp nến lên!)");
  LayOut(kLayout);
  for (ui::Image& flame : imgNgon) flame.SetVisible(false);
  imgThan.On(&ui::Image::Click, [this](int i) { CandleClicked(i, false); });
  imgNgon.On(&ui::Image::Click, [this](int i) { CandleClicked(i, true); });
  // A screen closed while a number is being said stops saying it.
  Unloading = [](int&) { gSpeech.MediaControl.reset(); };
}

void frmCountLearn21::PrepareScreen() {
  swfdayso.SetVisible(false);
}

// No NewProblem: each new row of candles after the first counts as a problem.
void frmCountLearn21::MakeProblem() {
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, CandleLimit));
}

void frmCountLearn21::DrawProblem() {
  // Only Close and Continue, where the frame's bar puts them: nothing here is checked or takes
  // teacher data, and the other buttons stay away, also when the frame brings covered ones back.
  for (movie::Movie& b : btnFlash)
    if (b.Index() != 0 && b.Index() != 4) b.SetVisible(false);
  swfdayso.SetVisible(false);
  candles_.Start(0);
  for (ui::Image& body : imgThan) countlearn::SetCandleBody(body, static_cast<int>(RandomNumber(0, 4)));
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
