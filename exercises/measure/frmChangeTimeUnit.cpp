#include "exercises/measure/frmChangeTimeUnit.h"

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "problems/NewProblem.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kWrongText = 12632256;  // &HC0C0C0, both boxes
constexpr uint32_t kHintText = 12648447;   // &HC0FFFF
constexpr int kLineTop = 1320, kBoxHeight = 560;

// The design: the dark board with the pad under it; the line's amounts, units and boxes take
// their places on the board when the problem is drawn.
namespace pal = movie::palette;
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1440, 8880, 3900, Look::DarkBoard},
    {"lblvaluenew", 0, 0, 0, kKeep, kKeep, Look::Label, 18, pal::kGreen},
    {"lblvaluenew", 1, 0, 0, kKeep, kKeep, Look::Label, 22, pal::kWhite},
    {"Lblbang", -1, 0, 0, kKeep, kKeep, Look::Label, 22, pal::kYellow},
    {"Label3", -1, 0, 0, kKeep, kKeep, Look::Label, 22, pal::kWhite},
    {"Label4", -1, 0, 0, kKeep, kKeep, Look::Label, 22, pal::kWhite},
    {"txtKetQua1", -1, 0, 0, 1455, kKeep, Look::DarkBox, 22, kNormalText},
    {"Txtketqua2", -1, 0, 0, 615, kKeep, Look::DarkBox, 22, kNormalText},
    // The tick before the solution, square as its drawing.
    {"PicKQ", -1, 300, 2750, 700, 700},
    {"swfdayso", -1, 3120, 5640, 3600, 1260},
};
}  // namespace

frmChangeTimeUnit::frmChangeTimeUnit()
    : TwoBoxLineScreen(std::string(kWindowName), MeasureConfig("mangso.swf", kWrongText),
                       {.hintColor = kHintText}) {
  lblvaluenew.Add(0);
  lblvaluenew.Add(1);
  LayOut(kLayout);
  Lblbang.SetCaption("=");
  PicKQ.SetStretch(true);
  PicKQ.SetPicture(CommonPicture("Anh\\Tick1.gif"));
  PicKQ.SetVisible(false);
  lblvaluenew[0].SetVisible(false);
  // Digits at the end of the text; a full box 1 hands a key on to the start of box 2.
  BindBoxes(txtKetQua1, Txtketqua2, BoxKind::Digits(0, KeyWait::AfterCheck).Walking().TypedAtEnd());
}

void frmChangeTimeUnit::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  MakeTimeConversion();
}

// The dialog's problem is shown only when the pupil can answer it; otherwise the problem on the
// screen stays as it was.
bool frmChangeTimeUnit::TakeTeacherProblem() {
  return TimeConversionFromRecord().Answerable();
}

void frmChangeTimeUnit::DrawProblem() {
  conversion_ = TimeConversionFromRecord();
  const TimeConversion& t = conversion_;
  const int32_t expected[] = {t.expected1, t.expected2};
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = BoxAt(i);
    const std::string digits = std::to_string(expected[i]);
    SetExpected(i, digits);
    box.SetMaxLength(static_cast<int>(digits.size()));
    box.SetTag(std::to_string(digits.size()));
    box.SetText("");
    box.SetForeColor(kNormalText);
  }
  ui::Label& amount = lblvaluenew[1];
  amount.SetCaption(t.Given());
  Label3.SetCaption(t.t3);
  Label4.SetCaption(t.t4);
  Txtketqua2.SetVisible(t.TwoBoxes());
  Label4.SetVisible(t.TwoBoxes());
  // The amount ends before "=", the answer follows it; the whole line is centred on the board.
  const int lineWidth = amount.Width() + 200 + Lblbang.Width() + 200 + txtKetQua1.Width() + 100 + Label3.Width() +
                        (t.TwoBoxes() ? 100 + Txtketqua2.Width() + 100 + Label4.Width() : 0);
  int x = (picTable.Width() - lineWidth) / 2;
  amount.Move(x, kLineTop);
  Lblbang.Move(amount.Right() + 200, kLineTop);
  const int boxTop = kLineTop - (kBoxHeight - Lblbang.Height()) / 2;
  txtKetQua1.Move(Lblbang.Right() + 200, boxTop, txtKetQua1.Width(), kBoxHeight);
  Label3.Move(txtKetQua1.Right() + 100, kLineTop);
  Txtketqua2.Move(Label3.Right() + 100, boxTop, Txtketqua2.Width(), kBoxHeight);
  Label4.Move(Txtketqua2.Right() + 100, kLineTop);
  ui::Label& solution = lblvaluenew[0];
  solution.SetCaption(t.SolutionLine());
  solution.Move(PicKQ.Right() + 200, PicKQ.Top() + (PicKQ.Height() - solution.Height()) / 2);
  solution.SetVisible(false);
  PicKQ.SetVisible(false);
}

void frmChangeTimeUnit::ClearScreen() {
  ExerciseForm::ClearScreen();
  lblvaluenew[0].SetVisible(false);
  PicKQ.SetVisible(false);
}

bool frmChangeTimeUnit::CompareAnswers() {
  bool right = text::Val(txtKetQua1.Text()) == conversion_.expected1;
  if (Txtketqua2.Visible()) right = right && text::Val(Txtketqua2.Text()) == conversion_.expected2;
  if (!right)
    for (ui::TextBox* box : {&txtKetQua1, &Txtketqua2}) box->SetForeColor(kWrongText);
  return right;
}

void frmChangeTimeUnit::ShowSolution() {
  PicKQ.SetVisible(true);
  lblvaluenew[0].SetVisible(true);
}

void frmChangeTimeUnit::PadKey(const std::string& text) {
  if (KeysWait(KeyWait::AfterCheck)) return;
  for (ui::TextBox* box : {&txtKetQua1, &Txtketqua2}) box->SetForeColor(kNormalText);
  ui::TextBox& b = BoxAt(CurrentBox);
  if (ui::CharCount(b.Text()) < b.MaxLength()) {
    b.SetText(b.Text() + text);
    MoveToBox(CurrentBox, true);
  } else if (CurrentBox == 0 && Txtketqua2.Visible()) {
    MoveToBox(1, false);
  } else {
    MoveToBox(CurrentBox, true);
  }
}

}  // namespace ard
