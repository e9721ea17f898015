#include "exercises/measure/frmDoBanKinh.h"

#include <algorithm>
#include <string>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/RulerBoard.h"
#include "exercises/measure/Rulers.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kCircleColor = 0x40C0;  // &H40C0
constexpr int kCentreTop = 3120;

// The design: the white board with the task at its top and the answer line at its bottom (the
// box after the question, placed when drawn); the centre's dot and name stand where the circle
// is drawn; the score, feedback and pad in the column right of the board.
namespace pal = movie::palette;
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 600, 1170, 9525, 6045, RulerBoardLook},
    {"LblYc", -1, 300, 120, kKeep, kKeep, Look::Label, 12, pal::kInk},
    {"shChamDo", 0, 0, 0, kDotSize, kDotSize, DotLook},
    {"LblName", 0, 0, 0, kKeep, kKeep, Look::Label, 12, pal::kInk},
    {"lblda", 0, 300, 5040, kKeep, kKeep, Look::Label, 14, pal::kInk},
    {"lblda", 1, 0, 0, kKeep, kKeep, ReadableLabelLook, 14, kRulerSolution},
    {"lblda", 2, 0, 0, kKeep, kKeep, Look::Label, 14, pal::kInk},
    {"lblda", 3, 0, 0, kKeep, kKeep, ReadableLabelLook, 14, kRulerSolution},
    {"TxtDo", -1, 2640, 4980, 560, 420, kRulerBox},
};
}  // namespace

frmDoBanKinh::frmDoBanKinh() : ExerciseForm(std::string(kWindowName), RulerBoardConfig().NoPointsAfterHint().Counting(ProblemCounting::AfterFirst)) {
  shChamDo.Add(0);
  LblName.Add(0);
  for (int i = 0; i < 4; ++i) lblda.Add(i);
  LayOut(kLayout);
  LblName[0].SetCaption("O");
  TxtDo.SetMaxLength(2);
  DeclareAnswerBox(TxtDo, BoxKind::Digits(0, KeyWait::AfterCheck), RulerTypedInk());
  PlaceRulerSideControls(*this);

  TxtDo.GotFocus = [this](int) {
    CurrentBox = 0;
    if (TxtDo.Text() == "?") TxtDo.SetText("");
  };
  TxtDo.KeyDown = [this](int, int& k, int) { BoxKeyDown(k); };
}

void frmDoBanKinh::MakeProblem() {
  gProblem.UnitText = RandomItem<std::string>({"cm", "dm", "mm"});
  gProblem.ProblemOption = static_cast<int16_t>(gProblem.UnitText == "dm" ? 1 : RandomNumber(1, 3));
  Question = static_cast<int>(RandomNumber(1, 2));
}

void frmDoBanKinh::DrawProblem() {
  using namespace movie::palette;
  // The teacher may ask a question other than the radius (1) and the diameter (2): it is asked
  // as the radius, so that the text and the expected number always belong to this problem.
  if (Round().FromTeacher()) Question = gProblem.ProblemType == 2 ? 2 : 1;
  unit_ = gProblem.UnitText == "dm" || gProblem.UnitText == "mm" ? gProblem.UnitText : "cm";
  radius_ = std::clamp<int>(gProblem.ProblemOption, 1, 3);
  LblYc.SetVisible(true);
  TxtDo.SetText("");
  TxtDo.SetForeColor(RulerTypedInk());
  lblda[1].SetVisible(false);
  lblda[3].SetVisible(false);
  Ruler.Show(unit_);
  lblda[2].SetCaption(unit_);
  lblda[3].SetCaption(unit_);

  const int R = rulers::CircleRadius(unit_, radius_), cx = rulers::CircleCentreX(unit_, radius_);
  CentreDot(shChamDo[0], cx, kCentreTop);
  LblName[0].Move(cx + 60, kCentreTop - 330);
  Pic.Cls();
  Pic.Surface().DrawWidth = 2;
  Pic.Surface().Circle(static_cast<float>(cx), static_cast<float>(kCentreTop), static_cast<float>(R), kCircleColor);

  const bool radius = Question == 1;
  lblda[0].SetCaption(radius ? "Bán kính r =" : "Đường kính d =");
  LblYc.SetCaption(radius ? "Bạn hãy điền bán kính thích hợp của hình tròn vào ô trống"
                          : "Bạn hãy điền đường kính thích hợp của hình tròn vào ô trống");
  SetExpected(0, std::to_string(rulers::CircleExpected(unit_, radius_, Question)));
  lblda[1].SetCaption(ExpectedAnswers[0]);
  lblda[0].SetVisible(true);
  // The box after the question, the unit after the box, the solution under the box.
  TxtDo.SetLeft(std::max(2640, lblda[0].Right() + 120));
  lblda[2].Move(TxtDo.Right() + 100, lblda[0].Top());
  lblda[2].SetVisible(true);
  lblda[1].Move(TxtDo.Left() + TxtDo.Width() / 2 - lblda[1].Width() / 2, TxtDo.Bottom() + 80);
  lblda[3].Move(lblda[1].Right() + 80, lblda[1].Top());
}

bool frmDoBanKinh::IsRight(int, const std::string& typed) const {
  return !ExpectedAnswers.empty() && text::Val(typed) == text::Val(ExpectedAnswers[0]);
}

// A wrong answer always shows the expected number and its unit.
void frmDoBanKinh::CheckJudged(bool right) {
  if (right) return;
  lblda[1].SetVisible(true);
  lblda[3].SetVisible(true);
}

void frmDoBanKinh::RevealHint() {
  TxtDo.SetForeColor(RulerTypedInk());
  TxtDo.SetText(ExpectedAnswers.empty() ? "" : ExpectedAnswers[0]);
  FocusAt(TxtDo, true);
}

void frmDoBanKinh::ResetScreen() {
  lblda[1].SetVisible(false);
  lblda[3].SetVisible(false);
  TxtDo.SetText("");
  Ruler.ToResetPlace();
  swfdayso.SetVisible(true);
  FocusAt(TxtDo, true);
}

void frmDoBanKinh::BoxKeyDown(int& keyCode) {
  const int end = ui::CharCount(TxtDo.Text());
  if (keyCode == ui::VK_DOWN && TxtDo.SelStart() == end) TxtDo.SetSelStart(0);
  else if (keyCode == ui::VK_UP && TxtDo.SelStart() == 0) TxtDo.SetSelStart(end);
}

}  // namespace ard
