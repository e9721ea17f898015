#include "exercises/arithmetic/frmTBcong.h"

#include <string>

#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/RandomData.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

namespace arith {
int32_t AverageOf(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  double sum = 0;
  for (size_t i = 1; i < values.size(); ++i) sum += values[i];
  return text::TryCLng(sum / static_cast<double>(values.size() - 1)).value_or(0);
}
}  // namespace arith

namespace {

constexpr uint32_t kTypedText = 0xFFFFFF;
constexpr uint32_t kPadText = 0xC0FFFF;    // &HC0FFFF
constexpr uint32_t kHintText = 0xFFFF80;   // &HFFFF80
constexpr uint32_t kResetText = 12640511;  // &HC0E0FF
constexpr uint32_t kWrongText = 33023;     // &H80FF
constexpr int kTwipsPerDigit = 300;

int End(const ui::Control& c) { return c.Left() + c.Width(); }

// The design: the panel with the question, the numbers' line (the numbers follow its first
// label), "Đáp số:" with the answer box on its line (widened per problem), the expected answer
// (placed under the box when shown) and the pad under the answer.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 600, 1320, 8760, 5880, Look::DarkBoard},
    {"lblCH", 0, 300, 360, kKeep, kKeep, Look::Label, 18, movie::palette::kYellow},
    {"lblCH", 1, 1000, 2580, kKeep, kKeep, Look::Label, 18, movie::palette::kYellow},
    {"lbldayso", 0, 1000, 1380, kKeep, kKeep, Look::Label, 20, movie::palette::kWhite},
    {"TxtKetQua", -1, 2500, 2565, 900, 450, Look::DarkBox, 18, kResetText},
    {"lblDapAnTK", -1, 0, 0, kKeep, kKeep, Look::Label, 18, movie::palette::kGreen},
    {"swfdayso", -1, 2580, 4260, 3600, 1260},
};

}  // namespace

frmTBcong::frmTBcong()
    : ExerciseForm(std::string(kWindowName), {.background = 0, .padMovie = "mangso.swf", .wrongColor = kWrongText}) {
  lblCH.Add(0);
  lblCH.Add(1);
  lbldayso.Add(0);
  swfdayso.SetContainer(&picTable);
  LayOut(kLayout);
  lblCH[0].SetCaption("Tính trung bình cộng của các số sau:");
  lblCH[1].SetCaption("Đáp số:");

  // Typed digits go at the end of the answer, up to its length, and wait from the check on;
  // they are white, the empty box waits in its own colour (ShowNumbers, ResetScreen).
  DeclareAnswerBox(TxtKetQua, BoxKind::Digits(0, KeyWait::AfterCheck).ToAnswer(), kTypedText, &lblDapAnTK);
}

void frmTBcong::MakeProblem() {
  if (gDispatch.CurrentSubCode.empty())
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(2, 7));
  else
    NewProblem(gDispatch.CurrentSubCode);
  gProblem.RealValue2 = 10;
  gProblem.RealValue3 = 999;
}

void frmTBcong::DrawProblem() {
  if (Round().FromTeacher())
    ShowNumbers(gProblem.ProblemSize, gProblem.RealValue2, gProblem.RealValue3, true);
  else
    ShowNumbers(gProblem.ProblemOption, 10, 999, false);
}

void frmTBcong::ShowNumbers(int count, double lowest, double highest, bool teacherList) {
  TxtKetQua.SetText("");
  TxtKetQua.SetForeColor(kResetText);
  lblDapAnTK.SetVisible(false);
  for (int i = lbldayso.UBound(); i > 0; --i) lbldayso.Unload(i);

  values_.assign(1, 0.0);
  if (teacherList) {
    const std::vector<double>& list = gProblem.ValueList;
    for (int i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i) values_.push_back(list[static_cast<size_t>(i)]);
  } else if (auto drawn = RandomWithAverage(static_cast<int32_t>(highest), static_cast<int32_t>(lowest), count)) {
    for (size_t i = 1; i < drawn->size(); ++i) values_.push_back((*drawn)[i]);
  }
  const int n = static_cast<int>(values_.size()) - 1;

  ui::Label& anchor = lbldayso[0];
  anchor.SetLeft(n < 5 ? 1000 : 500);
  for (int i = 1; i <= n; ++i) {
    ui::Label& number = lbldayso.Load(i);
    const std::string text = text::CStr(values_[static_cast<size_t>(i)]);
    number.SetCaption(i < n ? text + "; " : text);
    number.Move(End(lbldayso[i - 1]) + 20, anchor.Top());
    number.SetVisible(true);
  }

  // A list without numbers (a count the generator cannot serve) has no average to divide out.
  const int32_t average = arith::AverageOf(values_);
  gProblem.Result = average;
  const std::string expected = std::to_string(average);
  SetExpected(0, expected);
  const int digits = static_cast<int>(expected.size());
  TxtKetQua.SetVisible(true);
  TxtKetQua.Move(End(lblCH[1]) + 50, TxtKetQua.Top(), kTwipsPerDigit * digits, TxtKetQua.Height());
  TxtKetQua.SetMaxLength(digits);
}

void frmTBcong::PadKey(const std::string& text) {
  // The pad is not held to the box's length: a digit too many makes the answer wrong.
  TxtKetQua.SetForeColor(kPadText);
  TxtKetQua.SetText(TxtKetQua.Text() + text);
  TxtKetQua.SetFocus();
  TxtKetQua.SetSelStart(ui::CharCount(TxtKetQua.Text()));
}

bool frmTBcong::IsRight(int, const std::string& typed) const {
  return text::Trim(typed) == text::Trim(lblDapAnTK.Caption());
}

void frmTBcong::ShowSolution() {
  lblDapAnTK.Move(TxtKetQua.Left() + (TxtKetQua.Width() - lblDapAnTK.Width()) / 2,
                  TxtKetQua.Top() + TxtKetQua.Height() + 100);
  lblDapAnTK.SetVisible(true);
}

void frmTBcong::RevealHint() {
  TxtKetQua.SetForeColor(kHintText);
  TxtKetQua.SetText(std::to_string(gProblem.Result));
  TxtKetQua.SetFocus();
  TxtKetQua.SetSelStart(ui::CharCount(TxtKetQua.Text()));
}

void frmTBcong::ResetScreen() {
  swfdayso.SetVisible(true);
  TxtKetQua.SetText("");
  TxtKetQua.SetForeColor(kResetText);
  lblDapAnTK.SetVisible(false);
  TxtKetQua.SetFocus();
}

}  // namespace ard
