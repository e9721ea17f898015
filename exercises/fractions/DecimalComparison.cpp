#include "exercises/fractions/DecimalComparison.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "exercises/fractions/DecimalLook.h"
#include "platform/movie/Palette.h"
#include "shell/frame/Feedback.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard::decimals {
namespace {

constexpr int kBoardWidth = 8100, kLineTop = 1500, kBoxWidth = 640, kBoxHeight = 680, kGap = 240, kEdge = 150;
constexpr int kBoxLeft = (kBoardWidth - kBoxWidth) / 2;
constexpr double kNumberSize = 30, kSmallestNumberSize = 18;
using namespace movie::palette;

// The design: the question over the board; on the board the sign's box in the middle of the
// line with its frame, the right sign under it and the two numbers either side (placed when
// drawn); the animal, the way out and the pad.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 960, 1400, kBoardWidth, 3900, Look::DarkBoard},
    {"lblCauHoi", -1, 400, 300, kKeep, kKeep, Look::Label, 20, kYellow},
    {"lblSS", -1, 0, 0, kKeep, kKeep, Look::Label, kNumberSize, kWhiteText},
    {"lblSS1", -1, 0, 0, kKeep, kKeep, Look::Label, kNumberSize, kWhiteText},
    {"txtKetQua", -1, kBoxLeft, kLineTop, kBoxWidth, kBoxHeight, Look::DarkBox, 30, kWhiteText},
    {"Shape1", -1, kBoxLeft - 60, kLineTop - 60, kBoxWidth + 120, kBoxHeight + 120},
    {"lblKQDung", -1, kBoxLeft + 160, kLineTop + kBoxHeight + 200, kKeep, kKeep, Look::Label, 30, kSolutionGreen},
    {"imgAnimal", -1, 9600, 5160, 1800, 1800},
    {"imgbtnOut", -1, 8520, 0, 3495, 1455},
    {"swfdayso", -1, 3900, 5460, 3000, 1260},
};

}  // namespace

std::string ComparisonSign(DecimalNumber a, DecimalNumber b) {
  const int c = Compare(a, b);
  return c > 0 ? ">" : (c < 0 ? "<" : "=");
}

std::string ComparisonQuestion(int places1, int places2) {
  if (places1 == 0 && places2 == 0) return "So sánh 2 số tự nhiên";
  if (places1 > 0 && places2 > 0) return "So sánh 2 số thập phân";
  return "So sánh 2 số";
}

int64_t WholeMantissa(double value) { return static_cast<int64_t>(std::llround(value)); }

DecimalComparison::DecimalComparison(std::string name, std::string teacherCode)
    : ExerciseForm(std::move(name), DecimalConfig(1, "SoSanh.swf", SpanGap(7000))),
      teacherCode_(std::move(teacherCode)) {
  LayOut(kLayout);
  txtKetQua.SetMaxLength(1);
  Shape1.SetShape(0);
  Shape1.SetBorderColor(kYellow);
  Shape1.SetBorderWidth(2);
  imgAnimal.SetStretch(true);
  imgbtnOut.MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
  // Keys are taken until the answer is checked (the pad hides then) and again after Reset.
  DeclareAnswerBox(txtKetQua, BoxKind::Sign(KeyWait::AfterCheck), kWhiteText, &lblKQDung);
}

void DecimalComparison::DrawProblem() {
  const DecimalNumber a{WholeMantissa(gProblem.RealValue2), gProblem.Operand1Decimals};
  const DecimalNumber b{WholeMantissa(gProblem.RealValue3), gProblem.Operand2Decimals};
  ShowDecorationAnimal(imgAnimal);
  lblSS.SetCaption(DecimalText(a));
  lblSS1.SetCaption(DecimalText(b));
  // Numbers of ten or eleven digits are written smaller, so that each stays on its half of the
  // board, clear of the box and of the board's edge.
  const int room = txtKetQua.Left() - kGap - kEdge;
  for (double size = kNumberSize; size >= kSmallestNumberSize; size -= 2) {
    for (ui::Label* l : {&lblSS, &lblSS1}) l->SetFontSize(size);
    if (std::max(lblSS.Width(), lblSS1.Width()) <= room) break;
  }
  lblSS.Move(txtKetQua.Left() - kGap - lblSS.Width(), kLineTop + (kBoxHeight - lblSS.Height()) / 2);
  lblSS1.Move(txtKetQua.Right() + kGap, lblSS.Top());
  lblCauHoi.SetCaption(ComparisonQuestion(a.places, b.places));
  SetExpected(0, ComparisonSign(a, b));
  lblKQDung.SetLeft(txtKetQua.Left() + (kBoxWidth - lblKQDung.Width()) / 2);
  txtKetQua.SetText("");
  txtKetQua.SetForeColor(kWhiteText);
}

void DecimalComparison::RevealHint() {
  txtKetQua.SetForeColor(kWhiteText);
  txtKetQua.SetText(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
  txtKetQua.SetFocus();
  CaretToEnd(txtKetQua);
}

}  // namespace ard::decimals
