#include "exercises/expressions/frmMathExpres.h"

#include "exercises/expressions/ExpressionJudge.h"
#include "exercises/expressions/ExpressionLook.h"
#include "exercises/expressions/ExpressionNumbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

using namespace expr;

constexpr int kEqualsWidth = 480;
constexpr double kPoints = 18;

// The hidden copy of the expression that measures it: its font only.
constexpr TextStyle kMeasuring{.face = kScreenFace, .size = kPoints, .autoSize = true};

// The design: the instruction, the expression and its "=" on the first line with the boxes after
// it (their lefts follow the expression when drawn), the second line's "=" and box, the worked
// solution with its book picture, the pad, and the feedback clear of the answer lines (the movie
// above the first line, the picture beside the second).
constexpr LayoutRow kLayout[] = {
    {"LblYc", -1, 990, 1560, kKeep, kKeep, SerifLabel(20.25, kWhiteText)},
    {"LblDeBG", -1, 4650, 2100, kKeep, kKeep, kMeasuring},
    {"lblDe", -1, 1320, 3090, kKeep, kKeep, Look::Label, kPoints, kWhiteText},
    {"Lblbang", 0, 0, 3090, kEqualsWidth, 435, CentredLabel(kPoints, kWhiteText)},
    {"Lblbang", 1, 0, 3720, kEqualsWidth, 435, CentredLabel(kPoints, kWhiteText)},
    {"Txtketqua1", 0, 0, 3060, 1575, 555, GreenAnswerBox(kPoints, kTypedText)},
    {"Txtketqua1", 1, 0, 3060, 585, 555, GreenAnswerBox(kPoints, kTypedText)},
    {"Txtketqua1", 2, 0, 3060, 1575, 555, GreenAnswerBox(kPoints, kTypedText)},
    {"Txtketqua1", 3, 0, 3690, 1575, 555, GreenAnswerBox(kPoints, kTypedText)},
    {"lblGiai", 0, 1320, 5610, kKeep, kKeep, Look::Label, kPoints, kHintText},
    {"lblGiai", 1, 1320, 6150, kKeep, kKeep, Look::Label, kPoints, kHintText},
    {"PicKQ", -1, 360, 5520, 770, 840, Look::Stretched},  // the book's own shape
    {"swfdayso", -1, 4800, 4560, 4200, 900},
    {"swfWR", -1, 10320, 1470, 1560, 1560},
    {"imgWR", -1, 9720, 3720, 2220, 1425},
};

}  // namespace

frmMathExpres::frmMathExpres() : ExerciseForm(std::string(kWindowName), ExpressionFrameConfig()) {
  for (int i = 0; i < 2; ++i) Lblbang.Add(i);
  for (int k = 0; k < 4; ++k) AnswerBoxes.push_back(&Txtketqua1.Add(k));
  for (int i = 0; i < 2; ++i) lblGiai.Add(i);
  LayOut(kLayout);
  LblYc.SetCaption("Tính giá trị biểu thức:");
  LblDeBG.SetVisible(false);  // a copy of the expression for measuring; it is never shown
  for (ui::Label& eq : Lblbang) eq.SetCaption("=");
  for (ui::TextBox& box : Txtketqua1) box.SetVisible(false);
  for (ui::Label& l : lblGiai) l.SetVisible(false);
  PicKQ.SetPicture(CommonPicture("Anh\\Sach1.gif"));
  PicKQ.SetVisible(false);

  Txtketqua1.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  Txtketqua1.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kTypedText;
  // Digits and the signs ("*" written "x", "/" ":"), each at the end of the text, and a refused key
  // leaves the caret there too (Backspace erases where it stands); a full box hands on, the pad as
  // soon as it fills the box.
  for (int k = 0; k < 4; ++k) {
    BoxKind kind = BoxKind::Chars("+-*/", KeyWait::AnyFeedback)
                       .Remap("*x/:")
                       .TypedAtEnd()
                       .WalkingToEnd()
                       .PadMovesOnWhenFull()
                       .RefusedKeyCaretToEnd();
    kind.length = Limit(k);
    AnswerKinds.push_back(kind);
  }
}

// --- the problem -------------------------------------------------------------------------------

void frmMathExpres::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  DrawExpressionNumbers(gProblem);
}

void frmMathExpres::DrawProblem() {
  const ProblemRecord& p = gProblem;
  expression_ = {p.ProblemVariant, p.Result, p.Operand1, p.Operand2, p.Operator1, p.Operator2};
  for (int k = 0; k < 4; ++k) {
    Txtketqua1[k].SetText("");
    Txtketqua1[k].SetTag("");
    Txtketqua1[k].SetVisible(false);
  }
  lblGiai[0].SetVisible(false);
  lblGiai[1].SetVisible(false);
  Lblbang[1].SetVisible(false);
  PicKQ.SetVisible(false);
  if (p.ProblemVariant < 1 || p.ProblemVariant > 10) return;

  const std::string text = expression_.Text();
  lblDe.SetCaption(text);
  LblDeBG.SetCaption(text);
  lblGiai[0].SetCaption(expression_.SolutionLine());
  Lblbang[0].SetLeft(lblDe.Left() + lblDe.Width());
  ui::TextBox& first = Txtketqua1[0];
  first.SetLeft(Lblbang[0].Left() + kEqualsWidth);
  first.SetVisible(true);
  if (expression_.TwoTerms()) return;
  lblGiai[1].SetCaption(expression_.ValueLine());
  for (int k = 1; k <= 2; ++k) {
    Txtketqua1[k].SetLeft(Txtketqua1[k - 1].Left() + Txtketqua1[k - 1].Width());
    Txtketqua1[k].SetVisible(true);
  }
  Lblbang[1].SetLeft(Lblbang[0].Left());
  Lblbang[1].SetVisible(true);
  Txtketqua1[3].SetLeft(first.Left());
  Txtketqua1[3].SetVisible(true);
  lblGiai[1].SetLeft(lblGiai[0].Left() + lblDe.Width() + 100);
}

// An expression with a division by zero or a step below zero has no answer a pupil could write:
// it is refused and the problem on the screen stays.
bool frmMathExpres::TakeTeacherProblem() {
  const ProblemRecord& p = gProblem;
  const expr::Expression given{p.ProblemVariant, p.Result, p.Operand1, p.Operand2, p.Operator1, p.Operator2};
  return given.Answerable();
}

void frmMathExpres::FocusTeacherProblem() {
  CurrentBox = 0;
  FocusBox(0);
}

// --- check, hint, input ------------------------------------------------------------------------

expr::Boxes frmMathExpres::Texts() const {
  expr::Boxes t;
  for (int k = 0; k < 4; ++k) t[static_cast<size_t>(k)] = Txtketqua1[k].Text();
  return t;
}

bool frmMathExpres::CompareAnswers() {
  const expr::Verdict v = expr::Judge(expression_, Texts());
  for (int k = 0; k < 4; ++k)
    if (v.wrong[static_cast<size_t>(k)]) Txtketqua1[k].SetForeColor(kWrongText);
  return v.right;
}

void frmMathExpres::ShowSolution() {
  PicKQ.SetVisible(true);
  lblGiai[0].SetVisible(true);
  if (!expression_.TwoTerms()) lblGiai[1].SetVisible(true);
}

// Past the boxes, or on a box the hint has filled and the pupil left alone, the hint has
// nothing to show.
bool frmMathExpres::HintHasNothing() const {
  const int k = CurrentBox;
  if (k < 0 || k > LastBox()) return true;
  const ui::TextBox& box = Txtketqua1[k];
  return box.ForeColor() == kHintText && !box.Text().empty();
}

int frmMathExpres::HintCost() const { return HintHasNothing() ? 0 : ExerciseForm::HintCost(); }

void frmMathExpres::RevealHint() {
  if (HintHasNothing()) return;
  const int k = CurrentBox;
  ui::TextBox& box = Txtketqua1[k];
  box.SetForeColor(kHintText);
  const expr::Hint hint = expr::HintFor(expression_, k, Texts());
  if (hint.text) box.SetText(*hint.text);
  if (hint.moveOn) CurrentBox = k + 1;
  MoveTo(CurrentBox, true);
}

void frmMathExpres::ClearScreen() {
  ExerciseForm::ClearScreen();
  lblGiai[0].SetVisible(false);
  lblGiai[1].SetVisible(false);
  PicKQ.SetVisible(false);
}

void frmMathExpres::ResetScreen() {
  // Reset keeps the boxes' colours: a marked or hinted box stays so until it is typed into.
  for (int k = 0; k < 4; ++k) Txtketqua1[k].SetText("");
  lblGiai[0].SetVisible(false);
  lblGiai[1].SetVisible(false);
  PicKQ.SetVisible(false);
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  FocusBox(0);
}

void frmMathExpres::MoveTo(int box, bool caretAtEnd) {
  if (!Txtketqua1.Exists(box)) return;
  CurrentBox = box;
  FocusBox(box);
  Txtketqua1[box].SetSelStart(caretAtEnd ? ui::CharCount(Txtketqua1[box].Text()) : 0);
}

// In a two-term expression the input stays in its one box; else it goes on up to box 3.
int frmMathExpres::NextInputBox(int box) const { return !expression_.TwoTerms() && box < 3 ? box + 1 : box; }

void frmMathExpres::KeyDownIn(int i, int keyCode) {
  if (expression_.TwoTerms()) return;
  ui::TextBox& box = Txtketqua1[i];
  if (keyCode == ui::VK_LEFT && i > 0 && box.SelStart() == 0) {
    MoveTo(i - 1, true);
  } else if (keyCode == ui::VK_RIGHT && i <= 2 && box.SelStart() >= ui::CharCount(box.Text())) {
    MoveTo(i + 1, false);
  }
}

}  // namespace ard
