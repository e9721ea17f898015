#include "exercises/fractions/frmPSRutGon.h"

#include <algorithm>

#include "platform/ui/Keys.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;
}  // namespace

frmPSRutGon::frmPSRutGon() : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "PicTable") {
  StyleHeading(lblHeading, "Rút gọn phân số sau:");
  lblHeading.Move(240, 180);
  StyleNumber(lblTu);
  lblTu.SetTop(1095);
  StyleNumber(lblMau);
  lblMau.SetTop(1725);
  const int barTops[] = {1620, 1620, 2910, 2865, 1635};
  for (int i = 0; i < 5; ++i) StyleBar(lblGach.Add(i), barTops[i], 45, i == 2 || i == 3 ? kAnswerGreen : kBoxText);
  for (ui::Label* sign : {&lblDauBang1, &lblDauBang, &lblDauBangKQ}) {
    StyleSign(*sign, "=", sign == &lblDauBangKQ ? kAnswerGreen : kBoxText);
    sign->SetFontBold(false);
    sign->SetWidth(315);
  }
  lblDauBang1.SetTop(1395);
  lblDauBang.SetTop(1395);
  lblDauBangKQ.SetTop(2580);
  txtDiv.Move(0, 1395, kPerDigit, 495);
  txtTu.Move(0, 1140, kPerDigit, 450);
  txtMau.Move(0, 1740, kPerDigit, 450);
  txtTu1.Move(0, 1155, kPerDigit, 450);
  txtMau1.Move(0, 1755, kPerDigit, 450);
  BindBox(0, txtDiv);
  BindBox(1, txtTu);
  BindBox(2, txtMau);
  BindBox(3, txtTu1);
  BindBox(4, txtMau1);
  const int answerTops[] = {2640, 2400, 3000, 2355, 2955};
  AnswerLabels = {&lblDivKQ, &lblTuKQ, &lblMauKQ, &lblTuKQ1, &lblMauKQ1};
  for (size_t i = 0; i < AnswerLabels.size(); ++i) {
    StyleNumber(*AnswerLabels[i], kAnswerGreen);
    AnswerLabels[i]->SetTop(answerTops[i]);
    AnswerLabels[i]->SetVisible(false);
  }
  swfWR.Move(9360, 1560, 1935, 1935);
  imgWR.Move(9480, 3600, 2220, 1425);
  swfdayso.Move(960 + 4560, 1400 + 4100, 3315, 1275);
}

void frmPSRutGon::DrawProblem() {
  const int64_t t = gProblem.Numerator, m = gProblem.Denominator;
  steps_ = Simplify(t, m, gProblem.ProblemOption);
  for (int i = 0; i < 5; ++i) {
    SetExpected(i, steps_.box[static_cast<size_t>(i)].expected);
    SizeBox(i, kPerDigit);
    Box(i)->SetVisible(steps_.box[static_cast<size_t>(i)].shown);
  }
  SetNumber(lblTu, NumText(t), kPerDigit);
  SetNumber(lblMau, NumText(m), kPerDigit);
  lblGach[0].SetWidth(std::max(lblTu.Width(), lblMau.Width()) + 100);
  lblGach[1].SetWidth(std::max(lblTuKQ.Width(), lblMauKQ.Width()) + 100);
  lblGach[2].SetWidth(lblGach[1].Width());
  lblGach[3].SetWidth(std::max(lblTuKQ1.Width(), lblMauKQ1.Width()) + 100);
  lblGach[4].SetWidth(lblGach[3].Width());
  const bool fraction = txtTu.Visible(), whole = txtDiv.Visible(), reduce = steps_.reduceStep;
  lblGach[1].SetVisible(fraction);
  lblGach[4].SetVisible(reduce);
  lblDauBang1.SetVisible(reduce);

  // The row is as wide as all its parts, shown or not, so that it stands still between problems
  // of one kind.
  const int T = lblGach[0].Width() + lblGach[1].Width() + lblDauBang.Width() + 300 +
                (whole ? txtDiv.Width() + 20 : 0) + lblGach[4].Width() + lblDauBang1.Width() + 300;
  lblGach[0].SetLeft((PicTable.Width() - T) / 2);
  CenterOn(lblTu, lblGach[0]);
  CenterOn(lblMau, lblGach[0]);
  int x = lblGach[0].Right() + 150;
  if (reduce) {
    lblDauBang1.SetLeft(x);
    lblGach[4].SetLeft(lblDauBang1.Right() + 150);
    CenterOn(txtTu1, lblGach[4]);
    CenterOn(txtMau1, lblGach[4]);
    x = lblGach[4].Right() + 150;
    lblGach[3].SetLeft(lblGach[4].Left());
    lblTuKQ1.SetLeft(txtTu1.Left());
    lblMauKQ1.SetLeft(txtMau1.Left());
  }
  lblDauBang.SetLeft(x);
  lblDauBangKQ.SetLeft(x);
  x = lblDauBang.Right() + 150;
  if (whole) {
    txtDiv.SetLeft(x);
    x = txtDiv.Right() + 20;
    lblDivKQ.SetLeft(txtDiv.Left());
  }
  if (fraction) {
    lblGach[1].SetLeft(x);
    CenterOn(txtTu, lblGach[1]);
    CenterOn(txtMau, lblGach[1]);
    lblTuKQ.SetLeft(txtTu.Left());
    lblMauKQ.SetLeft(txtMau.Left());
    lblGach[2].SetLeft(lblGach[1].Left());
  }
}

int frmPSRutGon::FirstBox() const {
  if (BoxShown(3)) return 3;
  return BoxShown(0) ? 0 : 1;
}

int frmPSRutGon::NextBox(int box) const {
  switch (box) {
    case 3: return 4;
    case 4: return BoxShown(0) ? 0 : 1;
    case 0: return BoxShown(1) ? 1 : 0;
    case 1: return 2;
    case 2: return 1;
    default: return box;
  }
}

std::optional<int> frmPSRutGon::ArrowTarget(int box, int keyCode) const {
  auto either = [this](int first, int second) -> std::optional<int> {
    if (BoxShown(first)) return first;
    if (BoxShown(second)) return second;
    return std::nullopt;
  };
  switch (box) {
    case 0:
      if (keyCode == ui::VK_LEFT) return 3;
      if (keyCode == ui::VK_RIGHT || keyCode == ui::VK_UP) return 1;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 1:
      if (keyCode == ui::VK_LEFT) return either(0, 3);
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 2:
      if (keyCode == ui::VK_LEFT) return either(0, 4);
      if (keyCode == ui::VK_UP) return 1;
      return std::nullopt;
    case 3:
      if (keyCode == ui::VK_RIGHT) return either(0, 1);
      if (keyCode == ui::VK_DOWN) return 4;
      return std::nullopt;
    case 4:
      if (keyCode == ui::VK_RIGHT) return either(0, 1);
      if (keyCode == ui::VK_UP) return 3;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void frmPSRutGon::ShowSolution() {
  if (txtTu.Visible()) {
    for (ui::Label* l : {&lblDauBangKQ, &lblTuKQ, &lblMauKQ}) l->SetVisible(true);
    lblGach[2].SetVisible(true);
  }
  if (txtDiv.Visible()) {
    lblDauBangKQ.SetVisible(true);
    lblDivKQ.SetVisible(true);
  }
  if (txtTu1.Visible()) {
    lblTuKQ1.SetVisible(true);
    lblMauKQ1.SetVisible(true);
    lblGach[3].SetVisible(true);
  }
}

void frmPSRutGon::ClearScreen() {
  FractionScreen::ClearScreen();
  lblGach[2].SetVisible(false);
  lblGach[3].SetVisible(false);
  lblDauBangKQ.SetVisible(false);
}

}  // namespace ard::fractions
