#include "exercises/numbers/frmPutNumCorrect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kCandidateBlue = 16711680;  // hex FF0000
constexpr uint32_t kRed = 255;              // hex FF
constexpr uint32_t kTyped = 8438015;        // hex 80C0FF
constexpr uint32_t kPadTyped = 12648447;    // hex C0FFFF
constexpr uint32_t kShownWrong = 12640511;  // hex C0E0FF
constexpr int kCandidateLeft[5] = {990, 1620, 3900, 6390, 7110};
constexpr int kCandidateTop[5] = {4590, 3120, 2070, 3120, 4590};

FrameConfig ChainConfig() {
  FrameConfig config;
  config.background = 1;
  config.padMovie = "mangso.swf";
  config.pictureSet = 1;
  return config;
}

void StyleNumber(ui::Label& l, int size, uint32_t colour) {
  l.SetBackStyle(0);
  l.SetForeColor(colour);
  l.SetFont({kScreenFace, static_cast<double>(size), true});
}

}  // namespace

frmPutNumCorrect::frmPutNumCorrect() : ExerciseForm(std::string(kWindowName), ChainConfig()) {
  using namespace movie::palette;
  for (int i = 0; i < 5; ++i) {
    ui::Shape& frame = Shape1.Add(i);
    frame.SetShape(ui::kShapeRoundedRectangle);
    frame.SetFillStyle(ui::kFillSolid);
    frame.SetFillColor(kWhite);
    frame.SetBorderColor(kCandidateBlue);
    frame.SetBorderWidth(2);
    frame.Move(kCandidateLeft[i], kCandidateTop[i], 1905, 855);
  }
  for (int i = 0; i < 8; ++i) {
    ui::Label& l = LblNum.Add(i);
    StyleNumber(l, 22, i < 5 ? kCandidateBlue : kInk);
    if (i < 5) {
      l.SetAlignment(ui::kAlignCenter);
      l.Move(kCandidateLeft[i], kCandidateTop[i] + 180, 1905, 520);
    }
  }
  LblNum[5].SetAlignment(ui::kAlignRight);
  LblNum[5].Move(2130, 4660, 2300, 520);
  LblNum[7].SetAlignment(ui::kAlignLeft);
  LblNum[7].Move(5605, 4660, 2300, 520);
  StyleNumber(LblNum[6], 20, kGreen);
  LblNum[6].SetAlignment(ui::kAlignCenter);
  LblNum[6].Move(4530, 4140 - 120, 975, 500);
  LblNum[6].SetVisible(false);
  TxtNum.Move(4530, 4650, 975, 525);
  TxtNum.SetAlignment(ui::kAlignCenter);
  TxtNum.SetMaxLength(3);
  TxtNum.SetBackColor(kNight);
  TxtNum.SetForeColor(kTyped);
  TxtNum.SetFont({kScreenFace, 22, true});
  StyleNumber(lblcauhoi, 16, kInk);
  lblcauhoi.SetAutoSize(true);
  lblcauhoi.Move(990, 1350);
  swfdayso.Move(3120, 5700, 3600, 1260);
  tmrTimer.SetInterval(800);
  tmrTimer.SetEnabled(false);
  tmrTimer.Tick = [this](int) { Blink(); };
  AnswerBoxes = {&TxtNum};
  AnswerLabels = {&LblNum[6]};
  AnswerForeColor = kTyped;
  TxtNum.KeyPress = [this](int, int& k) { TxtNum_KeyPress(k); };
}

void frmPutNumCorrect::DrawProblem() {
  const int variant = gProblem.ProblemVariant;
  lblcauhoi.SetCaption(variant != 0 ? "Kết quả của phép tính nào có thể điền vào ô trống?"
                                    : "Giá trị nào có thể điền vào ô trống?");
  tmrTimer.SetEnabled(false);
  std::vector<int> data;
  for (double v : gProblem.ProblemData.List()) data.push_back(static_cast<int>(v));
  const int range = gProblem.ProblemMax > 0 ? gProblem.ProblemMax : 100;
  chain_ = numbers::MakeComparisonChain(data, variant, gProblem.ProblemOption, range);
  // Calculations of the teacher's range of 1000 ("480 + 519") need a smaller face to fit.
  size_t longest = 0;
  for (const auto& c : chain_.candidates) longest = std::max(longest, c.text.size());
  for (int i = 0; i < 5; ++i) {
    LblNum[i].SetFontSize(longest > 7 ? 16 : 22);
    LblNum[i].SetTop(kCandidateTop[i] + (longest > 7 ? 250 : 180));
    LblNum[i].SetForeColor(kCandidateBlue);
    LblNum[i].SetCaption(chain_.candidates[static_cast<size_t>(i)].text);
  }
  LblNum[5].SetCaption(std::to_string(chain_.a) + " <");
  LblNum[7].SetCaption("< " + std::to_string(chain_.c));
  LblNum[6].SetTag(std::to_string(chain_.right));
  TxtNum.SetText("");
  TxtNum.SetForeColor(kTyped);
  SetExpected(0, std::to_string(chain_.m));
}

// The values are compared as numbers: "025" is 25.
bool frmPutNumCorrect::IsRight(int, const std::string& typed) const {
  return text::Val(typed) == static_cast<double>(chain_.m);
}

void frmPutNumCorrect::TxtNum_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii)) return;
  if (keyAscii == ui::VK_BACK) return;
  if (keyAscii < '0' || keyAscii > '9' || ui::CharCount(TxtNum.Text()) >= 3) {
    keyAscii = 0;
    return;
  }
  TxtNum.SetForeColor(kTyped);
}

void frmPutNumCorrect::PadKey(const std::string& text) {
  TxtNum.SetForeColor(kPadTyped);
  if (ui::CharCount(TxtNum.Text()) < 3) TxtNum.SetText(TxtNum.Text() + text);
  TxtNum.SetFocus();
  TxtNum.SetSelStart(ui::CharCount(TxtNum.Text()));
}

void frmPutNumCorrect::RevealHint() { StartBlinking(); }

void frmPutNumCorrect::ShowSolution() {
  ExerciseForm::ShowSolution();
  TxtNum.SetForeColor(kShownWrong);
  StartBlinking();
}

void frmPutNumCorrect::ResetScreen() {
  tmrTimer.SetEnabled(false);
  RightCandidate().SetForeColor(kCandidateBlue);
  ExerciseForm::ResetScreen();
}

void frmPutNumCorrect::StartBlinking() {
  blinks_ = 0;
  tmrTimer.SetEnabled(true);
}

// Red three times, then blue again after six ticks.
void frmPutNumCorrect::Blink() {
  ui::Label& right = RightCandidate();
  if (blinks_ > 4) {
    blinks_ = 0;
    right.SetForeColor(kCandidateBlue);
    tmrTimer.SetEnabled(false);
    return;
  }
  right.SetForeColor(right.ForeColor() != kRed ? kRed : kCandidateBlue);
  blinks_ += 1;
}

}  // namespace ard
