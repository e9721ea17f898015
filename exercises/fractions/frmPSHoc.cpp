#include "exercises/fractions/frmPSHoc.h"

#include "exercises/fractions/FractionText.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {

frmPSHoc::frmPSHoc() : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "PicTable") {
  ui::Label& Label1_0 = Label1.Add(0);
  ui::Label& Label1_1 = Label1.Add(1);
  StyleHeading(Label1_0, "Viết phân số chỉ phần đã tô mầu của hình sau:");
  Label1_0.SetAutoSize(false);
  Label1_0.Move(90, 315, 7950, 435);
  StyleHeading(Label1_1, "Viết phân số:");
  Label1_1.SetAutoSize(false);
  Label1_1.SetAlignment(ui::kAlignRight);
  Label1_1.Move(2910, 1950, 2895, 435);
  imgHinh.Move(375, 1275, 2250, 2250);
  txtTu.Move(5970, 1620, 675, 660);
  txtMau.Move(5955, 2280, 675, 630);
  BindBox(0, txtTu);
  BindBox(1, txtMau);
  for (ui::TextBox* box : {&txtTu, &txtMau}) {
    box->SetFont({kScreenFace, 24, true});
    box->SetMaxLength(2);
  }
  StyleBar(picLine, 2235, 50);
  picLine.Move(5925, 2235, 765, 50);
  for (ui::Label* label : {&lblTu, &lblMau}) {
    StyleNumber(*label, kAnswerGreen, 24);
    label->SetFontName(kScreenFace);
    label->SetVisible(false);
  }
  lblTu.Move(7215, 1695, 555, 555);
  lblMau.Move(7230, 2310, 555, 555);
  StyleBar(picline2, 2220, 50, kAnswerGreen);
  picline2.Move(7125, 2220, 765, 50);
  picline2.SetVisible(false);
  swfdayso.Move(960 + 4695, 1400 + 4215, 3195, 1200);
  swfWR.Move(9600, 1440, 1935, 1815);
  imgWR.Move(9240, 3600, 2220, 1425);
  AnswerLabels = {&lblTu, &lblMau};
}

void frmPSHoc::DrawProblem() {
  const int32_t n = gProblem.Numerator, d = gProblem.Denominator;
  SetExpected(0, NumText(n));
  SetExpected(1, NumText(d));
  imgHinh.SetPicture(CommonPicture("PhanSo\\" + NumText(n) + NumText(d) + ".jpg"));
}

std::optional<int> frmPSHoc::ArrowTarget(int box, int keyCode) const {
  if (box == 0 && keyCode == ui::VK_DOWN) return 1;
  if (box == 1 && keyCode == ui::VK_UP) return 0;
  return std::nullopt;
}

void frmPSHoc::ShowSolution() {
  FractionScreen::ShowSolution();
  picline2.SetVisible(true);
}

void frmPSHoc::ClearScreen() {
  FractionScreen::ClearScreen();
  picline2.SetVisible(false);
}

}  // namespace ard::fractions
