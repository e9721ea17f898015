#include "exercises/fractions/frmChuyendoiHS.h"

#include <algorithm>

#include "exercises/fractions/FractionText.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/OperationDrills.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;
}  // namespace

frmChuyendoiHS::frmChuyendoiHS()
    : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "Pictable") {
  lblQuestion.SetBackStyle(0);
  lblQuestion.SetForeColor(kBoxText);
  lblQuestion.SetFont({".VnTime", 16, true});
  lblQuestion.Move(180, 180, 7740, 480);
  StyleNumber(lblDiv);
  lblDiv.SetTop(1410);
  StyleNumber(lblTu);
  lblTu.SetTop(1095);
  StyleNumber(lblMau);
  lblMau.SetTop(1725);
  StyleBar(lblGach.Add(0), 1620, 45);
  StyleBar(lblGach.Add(1), 1620, 45);
  StyleBar(lblGach.Add(2), 2910, 45, kAnswerGreen);
  StyleSign(lblDauBang, "=");
  lblDauBang.SetFontBold(false);
  lblDauBang.SetWidth(315);
  lblDauBang.SetTop(1395);
  txtDiv.Move(0, 1395, 220, 495);
  txtTu.Move(0, 1160, 220, 440);
  txtMau.Move(0, 1680, 220, 440);
  BindBox(0, txtDiv);
  BindBox(1, txtTu);
  BindBox(2, txtMau);
  StyleNumber(lblDivKQ, kAnswerGreen);
  lblDivKQ.SetTop(2700);
  StyleNumber(lblTuKQ, kAnswerGreen);
  lblTuKQ.SetTop(2400);
  StyleNumber(lblMauKQ, kAnswerGreen);
  lblMauKQ.SetTop(3000);
  AnswerLabels = {&lblDivKQ, &lblTuKQ, &lblMauKQ};
  for (ui::Label* label : AnswerLabels) label->SetVisible(false);
  lblGach[2].SetVisible(false);
  swfdayso.Move(960 + 4560, 1400 + 4100, 3315, 1275);
  swfWR.Move(9360, 1560, 1935, 1935);
  imgWR.Move(9480, 3600, 2220, 1425);
}

void frmChuyendoiHS::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
    return;
  }
  // Drawn here without a sub-code: counted as NewProblem counts, so that the question still comes.
  gScore.ProblemCount += 1;
  gProblem.ProblemMax = 50;
  gProblem.ProblemVariant = static_cast<int16_t>(RandomNumber(1, 2));
  RandomImproperFraction(50, gProblem.Numerator, gProblem.Denominator);
}

void frmChuyendoiHS::DrawProblem() {
  const int variant = gProblem.ProblemVariant == 1 ? 1 : 2;
  const int64_t N = gProblem.Numerator, D = gProblem.Denominator;
  const MixedSteps steps = MixedConversion(variant, N, D);
  for (int i = 0; i < 3; ++i) SetExpected(i, steps.box[static_cast<size_t>(i)].expected);
  txtDiv.SetVisible(variant == 1);
  if (variant == 1) {
    lblQuestion.SetCaption("Chuyển phân số sau về dạng hỗn số:");
    lblDiv.SetVisible(false);
    SetNumber(lblTu, NumText(N), kPerDigit);
    SetNumber(lblMau, NumText(D), kPerDigit);
    SizeBox(0, kPerDigit);
  } else {
    lblQuestion.SetCaption("Chuyển hỗn số sau về dạng phân số:");
    lblDiv.SetVisible(true);
    SetNumber(lblDiv, NumText(steps.W), kPerDigit);
    SetNumber(lblTu, NumText(steps.R), kPerDigit);
    SetNumber(lblMau, NumText(D), kPerDigit);
  }
  SizeBox(1, kPerDigit);
  SizeBox(2, kPerDigit);
  lblGach[0].SetWidth(std::max(lblTu.Width(), lblMau.Width()) + 100);
  lblGach[1].SetWidth(std::max(txtTu.Width(), txtMau.Width()) + 100);
  lblGach[2].SetWidth(lblGach[1].Width());
  const int L = PicTable.Width() - (lblGach[0].Width() + lblGach[1].Width() + lblDauBang.Width() + 450);
  const int left = (L - (variant == 1 ? txtDiv.Width() : lblDiv.Width())) / 2;
  if (variant == 2) {
    lblDiv.SetLeft(left);
    lblGach[0].SetLeft(lblDiv.Right() + 150);
    lblDauBang.SetLeft(lblGach[0].Right() + 150);
    lblGach[1].SetLeft(lblDauBang.Right() + 150);
  } else {
    lblGach[0].SetLeft(left);
    lblDauBang.SetLeft(lblGach[0].Right() + 150);
    txtDiv.SetLeft(lblDauBang.Right() + 150);
    lblGach[1].SetLeft(txtDiv.Right() + 100);
    lblDivKQ.SetLeft(txtDiv.Left());
  }
  CenterOn(lblTu, lblGach[0]);
  CenterOn(lblMau, lblGach[0]);
  CenterOn(txtTu, lblGach[1]);
  CenterOn(txtMau, lblGach[1]);
  lblGach[2].SetLeft(lblGach[1].Left());
  lblTuKQ.SetLeft(txtTu.Left());
  lblMauKQ.SetLeft(txtMau.Left());
}

int frmChuyendoiHS::NextBox(int box) const {
  if (box == 0) return BoxShown(1) ? 1 : 0;
  return box == 1 ? 2 : 1;
}

std::optional<int> frmChuyendoiHS::ArrowTarget(int box, int keyCode) const {
  switch (box) {
    case 0:
      // Left at the start of the whole part has nowhere to go: it stays.
      if (keyCode == ui::VK_RIGHT || keyCode == ui::VK_UP) return 1;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 1:
      if (keyCode == ui::VK_LEFT) return 0;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 2:
      if (keyCode == ui::VK_LEFT) return 0;
      if (keyCode == ui::VK_UP) return 1;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void frmChuyendoiHS::RevealHint() {
  const int hinted = CurrentBox;
  FractionScreen::RevealHint();
  // After the denominator the hints start again from the first box.
  if (hinted == 2) MoveTo(FirstBox());
}

void frmChuyendoiHS::ShowSolution() {
  lblTuKQ.SetVisible(true);
  lblMauKQ.SetVisible(true);
  lblGach[2].SetVisible(true);
  lblDivKQ.SetVisible(txtDiv.Visible());
}

void frmChuyendoiHS::ClearScreen() {
  FractionScreen::ClearScreen();
  lblGach[2].SetVisible(false);
}

}  // namespace ard::fractions
