#include "exercises/numbers/CountingByDoingScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "exercises/numbers/CountLearnArt.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

constexpr int kCandles = 12, kChicks = 21;
constexpr int kCandleW = 1230, kCandleH = 1600, kFlameH = 1035;
constexpr int kItemW = 1245, kItemH = 1665;
// The pictures stand left of the feedback at all times, so that they need not move aside at a
// check.
constexpr int kPictureLeft = 600;
constexpr int kQuestionTop = 6750;

// The board of the flowers and the chicks below the score, seven pictures a row in three rows
// (the candles stand on the screen, the board hidden), and the question's three parts (the
// number red), placed one after the other when drawn.
constexpr LayoutRow kBoardRow{"Picture2", -1, kPictureLeft, 1470, 7 * kItemW + 6 * 20, 2 * 1800 + kItemH,
                              Look::Board, 0, movie::palette::kCream};
constexpr LayoutRow QuestionRow(int i) {
  return {"lblCauhoi", i, 960, kQuestionTop, 600, 405, Look::Label, 14,
          i == 1 ? movie::palette::kRed : movie::palette::kNight};
}

// Six candles a row in two rows, each flame on its candle.
constexpr int CandleLeft(int i) { return 960 + (i % 6) * 1440; }
constexpr int CandleTop(int i) { return i < 6 ? 2265 : 4905; }
template <int... I>
constexpr auto CandleLayout(std::integer_sequence<int, I...>) {
  return std::array{
      kBoardRow,
      LayoutRow{"imgThan", I, CandleLeft(I), CandleTop(I), kCandleW, kCandleH, Look::Stretched}...,
      LayoutRow{"imgNgon", I, CandleLeft(I), CandleTop(I) - kFlameH, kCandleW, kFlameH, Look::Stretched}...,
      QuestionRow(0), QuestionRow(1), QuestionRow(2),
  };
}
constexpr auto kCandleLayout = CandleLayout(std::make_integer_sequence<int, kCandles>());

template <int... I>
constexpr auto ItemLayout(std::integer_sequence<int, I...>) {
  return std::array{
      kBoardRow,
      LayoutRow{"imgTRung", I, (I % 7) * (kItemW + 20), (I / 7) * 1800, kItemW, kItemH, Look::Stretched}...,
      QuestionRow(0), QuestionRow(1), QuestionRow(2),
  };
}
constexpr auto kItemLayout = ItemLayout(std::make_integer_sequence<int, kChicks>());

std::string FirstPart(DoingItems items) {
  switch (items) {
    case DoingItems::Candles: return "Bạn hãy thắp sáng ";
    case DoingItems::Chicks: return "Bạn hãy giúp ";
    case DoingItems::Flowers: return "Bạn hãy tưới nước để cho ";
  }
  return {};
}

std::string LastPart(DoingItems items) {
  switch (items) {
    case DoingItems::Candles: return " cây nến lên nào!!";
    case DoingItems::Chicks: return " chú gà thoát khỏi vỏ trứng nhé!!";
    case DoingItems::Flowers: return " nụ hoa nở thành hoa!!";
  }
  return {};
}

}  // namespace

CountingByDoingScreen::CountingByDoingScreen(std::string name, bool candles)
    : ExerciseForm(std::move(name), FrameConfig{}.Counting(ProblemCounting::AfterFirst)),
      candles_(candles),
      pictures_(std::make_unique<numbers::CountingByDoing>(candles ? kCandles : kChicks, candles)),
      items_(candles ? DoingItems::Candles : DoingItems::Flowers) {
  if (candles_) {
    for (int i = 0; i < kCandles; ++i) {
      imgThan.Add(i);
      imgNgon.Add(i);
    }
  } else {
    for (int i = 0; i < kChicks; ++i) imgTRung.Add(i);
  }
  for (int i = 0; i < 3; ++i) lblCauhoi.Add(i);
  if (candles_)
    LayOut(kCandleLayout);
  else
    LayOut(kItemLayout);
  // The number a shade darker than the palette's red, to read on the cream ground.
  lblCauhoi[1].SetForeColor(ReadableOn(movie::palette::kRed, movie::palette::kCream));
  Picture2.SetVisible(!candles_);
  if (candles_) {
    for (ui::Image& flame : imgNgon) flame.SetVisible(false);
    imgThan.On(&ui::Image::Click, [this](int i) { PictureClicked(i, false); });
    imgNgon.On(&ui::Image::Click, [this](int i) { PictureClicked(i, true); });
  } else {
    imgTRung.On(&ui::Image::Click, [this](int i) { PictureClicked(i, false); });
    // The tooltip goes as the pointer leaves the buttons, also over the pictures.
    Picture2.MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
  }
}

void CountingByDoingScreen::ButtonPress(int index) {
  // The check judges also in the test: the screen has its own problems.
  if (index == 2) {
    CheckAnswer();
    return;
  }
  ExerciseForm::ButtonPress(index);
}

// No NewProblem: the count is drawn here, and every problem after the first counts.
void CountingByDoingScreen::MakeProblem() {
  if (!candles_) items_ = started_ ? static_cast<DoingItems>(RandomNumber(2, 3)) : DoingItems::Flowers;
  started_ = true;
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, max_));
}

void CountingByDoingScreen::DrawProblem() {
  // A count outside the pictures could never be shown: it is kept within them.
  int target = gProblem.ProblemOption;
  if (target < 1) target = 1;
  if (target > pictures_->Size()) target = pictures_->Size();
  gProblem.ProblemOption = static_cast<int16_t>(target);
  pictures_->Start(target);
  swfdayso.SetVisible(false);
  if (candles_)
    for (ui::Image& body : imgThan) countlearn::SetCandleBody(body, static_cast<int>(RandomNumber(0, 4)));
  LayQuestion();
  Refresh();
}

void CountingByDoingScreen::LayQuestion() {
  lblCauhoi[0].SetCaption(FirstPart(items_));
  lblCauhoi[1].SetCaption(std::to_string(Target()));
  lblCauhoi[2].SetCaption(LastPart(items_));
  lblCauhoi[1].SetLeft(lblCauhoi[0].Left() + lblCauhoi[0].Width());
  lblCauhoi[2].SetLeft(lblCauhoi[1].Left() + lblCauhoi[1].Width());
}

// Every picture as the pictures' state says, with its pointer.
void CountingByDoingScreen::Refresh() {
  using numbers::DoingLook;
  const numbers::CountingByDoing& p = *pictures_;
  for (int i = 0; i < p.Size(); ++i) {
    const DoingLook look = p.Look(i);
    if (candles_) {
      ui::Image& flame = imgNgon[i];
      flame.SetPicture(countlearn::Flame(look));
      flame.SetVisible(look != DoingLook::Plain);
      countlearn::SetPointer(flame, countlearn::Pointer::Hand);
      countlearn::SetPointer(imgThan[i], look == DoingLook::Plain ? countlearn::Pointer::Fire : countlearn::Pointer::Arrow);
    } else {
      const bool chicks = items_ == DoingItems::Chicks;
      ui::Image& item = imgTRung[i];
      item.SetPicture(countlearn::ChickOrFlower(chicks, look));
      const bool bud = !chicks && !p.Done(i);
      countlearn::SetPointer(item, bud ? countlearn::Pointer::WateringCan : countlearn::Pointer::Hand);
    }
  }
}

void CountingByDoingScreen::PictureClicked(int index, bool flame) {
  bool changed = false;
  if (!candles_)
    changed = pictures_->Toggle(index);
  else if (flame)
    changed = pictures_->PutOut(index);
  else
    changed = pictures_->Light(index);
  if (changed) Refresh();
}

void CountingByDoingScreen::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  pictures_->Check();  // locks the pictures until Reset or the next problem
}

// Points only at the first check of a problem; a wrong answer keeps the run of right ones.
bool CountingByDoingScreen::ScoreAnswer(bool firstCheck) {
  const bool right = pictures_->Right();
  if (right && firstCheck && gScore.CheckCount == 1) {
    gScore.Score += gScore.PointsPerRight;
    ShowScoreLabel();
    gScore.RightInRow += 1;
  }
  return right;
}

void CountingByDoingScreen::RevealHint() {
  ShowScoreLabel();
  ShowSolution();
}

void CountingByDoingScreen::ShowSolution() {
  pictures_->Hint();
  Refresh();
}

// Every picture back to its first state; the count and the candle designs stay.
void CountingByDoingScreen::ResetScreen() {
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  pictures_->Reset();
  swfdayso.SetVisible(false);
  Refresh();
}

TeacherDialog CountingByDoingScreen::TeacherDataDialog() const {
  return TeacherDialog::ByCode("frmInputData", candles_ ? "45" : "46");
}

// The dialog reads the picture kind from the variant counter; the counter belongs to the
// activity (an alternating activity counts with it), so it gets its value back afterwards.
// After an OK the teacher's range holds for the later problems of the screen.
void CountingByDoingScreen::PrepareTeacherDialog() {
  lentCounter_ = gDispatch.VariantCounter;
  if (!candles_) gDispatch.VariantCounter = static_cast<int16_t>(items_);
}

void CountingByDoingScreen::TeacherDialogDone(bool taken) {
  gDispatch.VariantCounter = lentCounter_;
  if (taken && gProblem.ProblemMax > 0)
    max_ = candles_ ? std::min<int>(gProblem.ProblemMax, kCandles) : std::min<int>(gProblem.ProblemMax, kChicks);
}

}  // namespace ard
