#include "exercises/numbers/frmQuanheSo.h"

#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/frmAnh.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

constexpr uint32_t kDarkGreen = 32768;     // hex 8000: the boxes
constexpr uint32_t kTyped = 12648447;      // hex C0FFFF
constexpr uint32_t kMarked = 16776960;     // hex FFFF00: a box that fails
constexpr uint32_t kSolutionRed = 192;     // hex C0
constexpr int kMaxLength = 4;
constexpr int kBoxLeft[5] = {3120, 4050, 4980, 6300, 3330};
// The answer row stands a little higher than the calculation's solution leaves room for, so
// that its own solution under it stays inside the board's frame.
constexpr int kAnswerTop = 3930;
constexpr int kBoxTop[5] = {2700, 2700, 2700, 2700, kAnswerTop};

// A transparent label of fixed size in the screens' face.
ui::Label& FixedText(ui::Control& c, const LayoutRow& row) {
  auto& l = dynamic_cast<ui::Label&>(c);
  l.SetBackStyle(0);
  l.SetForeColor(row.colour);
  l.SetFont({kScreenFace, row.size, true});
  return l;
}
void WrappedText(ui::Control& c, const LayoutRow& row) { FixedText(c, row).SetWordWrap(true); }

constexpr TextStyle kGreenBox{
    .face = kScreenFace, .size = 18, .fore = movie::palette::kWhite, .back = kDarkGreen, .alignment = ui::kAlignCenter};

constexpr uint32_t kBlue = movie::palette::kBlue, kInk = movie::palette::kInk;

// The design: on the cream board the heading (below the light streak of the board's corner) and
// the problem's text; the working row "Giải:"
// with its four boxes (the "=" in the gap between the second number and the result) and the
// answer row "Đáp số:" with its box and unit, each with its solution under it; the pad under
// the board, above the button bar: its seven keys a row are a finger wide only where the pad is
// wider than the column beside the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 360, 1100, 9000, 5250, Look::Board, 0, movie::palette::kCream},
    {"Image1", 0, 420, 570, kKeep, kKeep, Look::Label, 16, kBlue},
    {"Image1", 1, 1800, 2780, kKeep, kKeep, Look::Label, 16, kBlue},
    {"Image3", -1, 1800, kAnswerTop + 80, kKeep, kKeep, Look::Label, 16, kBlue},
    {"lblcauhoi", -1, 600, 1080, 7900, 1600, WrappedText, 15, kInk},
    {"txtda", 0, kBoxLeft[0], kBoxTop[0], 945, 555, kGreenBox},
    {"txtda", 1, kBoxLeft[1], kBoxTop[1], 945, 555, kGreenBox},
    {"txtda", 2, kBoxLeft[2], kBoxTop[2], 945, 555, kGreenBox},
    {"txtda", 3, kBoxLeft[3], kBoxTop[3], 945, 555, kGreenBox},
    {"txtda", 4, kBoxLeft[4], kBoxTop[4], 945, 555, kGreenBox},
    {"lbldaubang", -1, 5930, 2760, 365, 480, numbers::CentredText(18, kInk)},
    {"lbldonvi", -1, 4320, kAnswerTop + 80, kKeep, kKeep, Look::Label, 16, kInk},
    {"lblda", 0, 4770, 3330, kKeep, kKeep, Look::Label, 16, kSolutionRed},
    {"lblda", 1, 3360, kAnswerTop + 600, kKeep, kKeep, Look::Label, 16, kSolutionRed},
    {"swfdayso", -1, 5760, 6390, 3600, 960},
};

}  // namespace

frmQuanheSo::frmQuanheSo()
    : ExerciseForm(std::string(kWindowName), {.padMovie = "SoDauNgang.swf", .wrongColor = kMarked}) {
  Image1.Add(0);
  Image1.Add(1);
  for (int i = 0; i < 5; ++i) AnswerBoxes.push_back(&txtda.Add(i));
  for (int i = 0; i < 2; ++i) lblda.Add(i);
  LayOut(kLayout);
  Image1[0].SetCaption("Giải bài toán sau:");
  Image1[1].SetCaption("Giải:");
  Image3.SetCaption("Đáp số:");
  // The headings in the blue of the board's frame, deep enough to read on the cream.
  for (ui::Label* heading : {&Image1[0], &Image1[1], &Image3})
    heading->SetForeColor(ReadableOn(kBlue, movie::palette::kCream));
  for (ui::TextBox& box : txtda) box.SetMaxLength(kMaxLength);
  lbldaubang.SetCaption(" = ");
  for (ui::Label& solution : lblda) solution.SetVisible(false);

  AnswerForeColor = movie::palette::kWhite;
  // Digits and the four signs ('*' and 'X' written as x, '/' as :) up to the box's length; a
  // full box hands the input on to the next one, from the pad once it fills.
  const BoxKind kind =
      BoxKind::Chars("+-x:*X/", KeyWait::AfterCheck).Remap("*xXx/:").Walking().PadMovesOnWhenFull().TypedIn(kTyped);
  AnswerKinds.assign(AnswerBoxes.size(), kind);
  txtda.On(&ui::TextBox::KeyDown, [this](int box, int& k, int) { BoxKeyDown(box, k); });
  txtda.On(&ui::TextBox::GotFocus, [this](int box) { CurrentBox = box; });
}

void frmQuanheSo::PrepareScreen() {
  Pic.SetAutoRedraw(true);
  Pic.Surface().PaintPicture(Anh().picbang[1].Picture(), 0, 0, static_cast<float>(Pic.ScaleWidth()),
                             static_cast<float>(Pic.ScaleHeight()));
}

void frmQuanheSo::MakeProblem() {
  if (gDispatch.CurrentSubCode.empty()) {
    gProblem.ProblemVariant = static_cast<int16_t>(RandomNumber(1, 5));
    gProblem.ProblemOption = 0;
  } else {
    NewProblem(gDispatch.CurrentSubCode);
  }
  MakeNumbers();
}

void frmQuanheSo::MakeNumbers() {
  problem_ = numbers::MakeRelation(gProblem.ProblemVariant, gProblem.ProblemOption);
  gProblem.ProblemMax = static_cast<int16_t>(problem_.d);
  gProblem.Operand1 = problem_.a;
  gProblem.Operand2 = problem_.b;
}

void frmQuanheSo::DrawProblem() {
  lblcauhoi.SetCaption(problem_.question);
  for (int i = 0; i < 5; ++i) {
    txtda[i].SetText("");
    txtda[i].SetTag(problem_.expected[static_cast<size_t>(i)]);
  }
  ExpectedAnswers.assign(problem_.expected.begin(), problem_.expected.end());
  lbldonvi.SetCaption(problem_.unit);
  lbldonvi.SetVisible(problem_.UnitShown());
  lblda[0].SetCaption(problem_.Calculation());
  lblda[1].SetCaption(problem_.Answer());
  lblda[0].SetVisible(false);
  lblda[1].SetVisible(false);
}

numbers::RelationBoxes frmQuanheSo::Typed() const {
  numbers::RelationBoxes typed;
  for (int i = 0; i < 5; ++i) typed[static_cast<size_t>(i)] = txtda[i].Text();
  return typed;
}

bool frmQuanheSo::CompareAnswers() {
  const numbers::RelationJudgement j = numbers::JudgeRelation(problem_, Typed());
  for (int i = 0; i < 5; ++i)
    if (j.wrong[static_cast<size_t>(i)]) txtda[i].SetForeColor(kMarked);
  return j.right;
}

void frmQuanheSo::ShowSolution() {
  lblda[0].SetVisible(true);
  lblda[1].SetVisible(true);
}

void frmQuanheSo::FocusAt(int box, bool atEnd) {
  CurrentBox = box;
  ui::TextBox& b = txtda[box];
  b.SetFocus();
  b.SetSelStart(atEnd ? ui::CharCount(b.Text()) : 0);
}

void frmQuanheSo::BoxKeyDown(int box, int& keyCode) {
  const ui::TextBox& b = txtda[box];
  if (keyCode == ui::VK_RIGHT && b.SelStart() >= ui::CharCount(b.Text()) && box != 1 && box < 4)
    FocusAt(box + 1, false);
  else if (keyCode == ui::VK_LEFT && b.SelStart() == 0 && box > 0)
    FocusAt(box - 1, true);
}

void frmQuanheSo::RevealHint() {
  ui::TextBox& b = txtda[CurrentBox];
  b.SetForeColor(kTyped);
  b.SetText(numbers::RelationHint(problem_, CurrentBox, Typed()));
  FocusAt(CurrentBox < 4 ? CurrentBox + 1 : CurrentBox, true);
}

void frmQuanheSo::ResetScreen() {
  for (int i = 0; i < 5; ++i) {
    txtda[i].SetText("");
    txtda[i].SetForeColor(movie::palette::kWhite);
  }
  swfdayso.SetVisible(true);
  FocusAt(0, true);
}

bool frmQuanheSo::TakeTeacherProblem() {
  MakeNumbers();
  return true;
}

}  // namespace ard
