#include "exercises/numbers/frmPutNumCorrect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/numbers/CountingLooks.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Fonts.h"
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
constexpr int kFrameWidth = 1905;
// A candidate keeps this much of its frame clear on either side of its text.
constexpr int kFrameMargin = 105;

void CandidateFrame(ui::Control& c, const LayoutRow&) {
  auto& frame = dynamic_cast<ui::Shape&>(c);
  frame.SetShape(ui::kShapeRoundedRectangle);
  frame.SetFillStyle(ui::kFillSolid);
  frame.SetFillColor(movie::palette::kWhite);
  frame.SetBorderColor(kCandidateBlue);
  frame.SetBorderWidth(2);
}

constexpr TextStyle kAnswerBox{
    .face = kScreenFace, .size = 22, .fore = kTyped, .back = movie::palette::kNight, .alignment = ui::kAlignCenter};

constexpr uint32_t kInk = movie::palette::kInk;

// The design: the question at the top, below the score; the five candidates in their rounded frames on an arch;
// the chain "a < [box] < c" across the bottom with the solution above the box; the pad under it.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", -1, 990, 1500, kKeep, kKeep, Look::Label, 16, kInk},
    {"Shape1", 0, kCandidateLeft[0], kCandidateTop[0], kFrameWidth, 855, CandidateFrame},
    {"Shape1", 1, kCandidateLeft[1], kCandidateTop[1], kFrameWidth, 855, CandidateFrame},
    {"Shape1", 2, kCandidateLeft[2], kCandidateTop[2], kFrameWidth, 855, CandidateFrame},
    {"Shape1", 3, kCandidateLeft[3], kCandidateTop[3], kFrameWidth, 855, CandidateFrame},
    {"Shape1", 4, kCandidateLeft[4], kCandidateTop[4], kFrameWidth, 855, CandidateFrame},
    {"LblNum", 0, kCandidateLeft[0], kCandidateTop[0] + 180, kFrameWidth, 520, numbers::CentredText(22, kCandidateBlue)},
    {"LblNum", 1, kCandidateLeft[1], kCandidateTop[1] + 180, kFrameWidth, 520, numbers::CentredText(22, kCandidateBlue)},
    {"LblNum", 2, kCandidateLeft[2], kCandidateTop[2] + 180, kFrameWidth, 520, numbers::CentredText(22, kCandidateBlue)},
    {"LblNum", 3, kCandidateLeft[3], kCandidateTop[3] + 180, kFrameWidth, 520, numbers::CentredText(22, kCandidateBlue)},
    {"LblNum", 4, kCandidateLeft[4], kCandidateTop[4] + 180, kFrameWidth, 520, numbers::CentredText(22, kCandidateBlue)},
    {"LblNum", 5, 2130, 4660, 2300, 520, numbers::AlignedText(22, kInk, ui::kAlignRight)},
    {"LblNum", 6, 4530, 4140 - 120, 975, 500, numbers::CentredText(20, kInk)},
    {"LblNum", 7, 5605, 4660, 2300, 520, numbers::AlignedText(22, kInk, ui::kAlignLeft)},
    {"TxtNum", -1, 4530, 4650, 975, 525, kAnswerBox},
    {"swfdayso", -1, 3120, 5700, 3600, 1260},
};

}  // namespace

frmPutNumCorrect::frmPutNumCorrect()
    : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf"}) {
  for (int i = 0; i < 5; ++i) Shape1.Add(i);
  for (int i = 0; i < 8; ++i) LblNum.Add(i);
  LayOut(kLayout);
  // The right value in our green, deep enough to read on the cream (its face counts as large).
  LblNum[6].SetForeColor(ReadableOn(movie::palette::kGreen, movie::palette::kCream, true));
  TxtNum.SetMaxLength(3);
  tmrTimer.SetInterval(800);
  tmrTimer.SetEnabled(false);
  tmrTimer.Tick = [this](int) { Blink(); };
  DeclareAnswerBox(TxtNum, BoxKind::Digits(3), kTyped, &LblNum[6]);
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
  // The candidates share the largest face in which the widest of them stays clear of its frame
  // ("81 + 13" needs a smaller one than "6 + 18", "480 + 519" of the teacher's range smaller still).
  double size = 22;
  ui::FontSpec font = LblNum[0].Font();
  for (; size > 12; size -= 1) {
    font.Size = size;
    int widest = 0;
    for (const auto& c : chain_.candidates) widest = std::max(widest, ui::TextWidthTwips(font, c.text));
    if (widest <= kFrameWidth - 2 * kFrameMargin) break;
  }
  const int top = (855 - ui::TextHeightTwips(font)) / 2;
  for (int i = 0; i < 5; ++i) {
    LblNum[i].SetFontSize(size);
    LblNum[i].SetTop(kCandidateTop[i] + top);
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
