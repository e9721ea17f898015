#include "exercises/fractions/frmPSHoc.h"
#include <vector>
#include <string>

#include "exercises/fractions/FractionText.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {

namespace {

// The design: the question over the picture; right of it "Viết phân số:" before the two boxes
// with their bar, and the expected fraction beside them (after a wrong check); the pad under the
// table, the feedback right of it.
constexpr LayoutRow kLayout[] = {
    kTableRow,
    kAnimalRow,
    {"Label1", 0, 90, 315, 7950, 435, Look::BoardLabel, 15, kBoxText},
    {"Label1", 1, 2910, 1950, 2895, 435, Look::BoardLabel, 15, kBoxText},
    {"imgHinh", -1, 375, 1275, 2250, 2250},
    {"txtTu", -1, 5970, 1620, 675, 660},
    {"txtMau", -1, 5955, 2280, 675, 630},
    {"picLine", -1, 5925, 2235, 765, 50, Look::Board, 0, kBoxText},
    {"lblTu", -1, 7215, 1695, 555, 555, NumberLook, 24, kAnswerGreen},
    {"lblMau", -1, 7230, 2310, 555, 555, NumberLook, 24, kAnswerGreen},
    {"picline2", -1, 7125, 2220, 765, 50, Look::Board, 0, kAnswerGreen},
    {"swfdayso", -1, 960 + 4695, 1400 + 4215, 3195, 1200},
    {"swfWR", -1, 9600, 1440, 1935, 1815},
    {"imgWR", -1, 9240, 3600, 2220, 1425},
};

}  // namespace

frmPSHoc::frmPSHoc() : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "PicTable") {
  Label1.Add(0);
  Label1.Add(1);
  LayOut(kLayout);
  // Each problem shows the picture of its fraction: those not shown yet are drawn ahead.
  std::vector<std::string> fractions;
  for (int d = 2; d <= 10; ++d)
    for (int n = 1; n < d; ++n) fractions.push_back(CommonPath("PhanSo\\" + NumText(n) + NumText(d) + ".jpg"));
  imgHinh.SetPicturesToCome(std::move(fractions));
  Label1[0].SetCaption("Viết phân số chỉ phần đã tô mầu của hình sau:");
  Label1[1].SetCaption("Viết phân số:");
  Label1[1].SetAlignment(ui::kAlignRight);
  BindBox(0, txtTu);
  BindBox(1, txtMau);
  for (ui::TextBox* box : {&txtTu, &txtMau}) {
    box->SetFont({kScreenFace, 24, true});
    box->SetMaxLength(2);
  }
  for (ui::Label* label : {&lblTu, &lblMau}) {
    label->SetFontName(kScreenFace);
    label->SetVisible(false);
  }
  picline2.SetVisible(false);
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
