/*
 * Sets exercises on swapping and grouping the terms of a sum, in one of three kinds, and marks
 * them. Draw takes its numbers from random draws or from the teacher's record, stores them as
 * problem_ and prepares the boxes' input rules, and Lay then places the controls from left to
 * right by their measured widths. CompareAnswers colours the wrong boxes, and ShowSolution later
 * reads that colour to decide which answers to show, so the check has to come first.
 */
#include "exercises/expressions/frmOperation1.h"

#include <algorithm>
#include <string>

#include "exercises/expressions/ExpressionLook.h"
#include "exercises/expressions/PropertyBoard.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/OperationProperties.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr uint32_t kWhiteText = 16777215;   // &HFFFFFF
constexpr uint32_t kWrongText = 12632256;   // &HC0C0C0
constexpr uint32_t kAnswerText = 33023;     // &H80FF, orange

// Up to four digits get 300 twips each, longer numbers 250: four digits give 1200, five 1250, six
// 1500. The width therefore still grows at the change from four to five.
int BoxWidth(int digits) { return digits <= 4 ? digits * 300 : digits * 250; }

using props::BoxRow;
using props::StatementRow;
constexpr LayoutRow Answer(int j) { return props::SolutionRow(j, kAnswerText); }

// The design: the board below the score label with its heading and instruction; the statement's
// labels and boxes and the answer labels (placed when drawn, Lay); the pad and the feedback on the
// board, under the lines of the problem.
constexpr LayoutRow kLayout[] = {
    {"Pic", 0, 600, 1500, 10950, 5820, Look::DarkBoard},
    {"Label1", -1, 1920, 150, kKeep, kKeep, expr::SerifLabel(props::kHeadingPoints, props::kHeadingText)},
    {"lblde", 0, 930, 930, 9300, 330, props::InstructionLook},
    StatementRow(0), StatementRow(1), StatementRow(2), StatementRow(3),
    BoxRow(0), BoxRow(1), BoxRow(2),
    Answer(0), Answer(1), Answer(2),
    {"swfdayso", -1, 3600, 4320, 3600, 1260},
    {"swfWR", -1, 5700, 3900, 1800, 1800},
    {"imgWR", -1, 7800, 4200, 2220, 1425},
};

}  // namespace

// The counts of labels, boxes and solutions must agree with the rows of kLayout and with the fixed
// loops in Draw and ClearScreen.
frmOperation1::frmOperation1()
    : PropertyScreen(std::string(kWindowName), 1, kWrongText, {.labels = 4, .boxes = 3, .solutions = 3}, kLayout,
                     "Các tính chất của phép toán cộng, trừ") {}

// --- the problem -------------------------------------------------------------------------------

void frmOperation1::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // The level picks the upper bound of the numbers in Draw; it is set after NewProblem so that
  // this choice is the one that stands.
  gProblem.UnitLevel = static_cast<int16_t>(RandomInt(0, 4));
}

void frmOperation1::DrawProblem() { Draw(Round().FromTeacher()); }

// The numbers (drawn, or the teacher's), the instruction and the layout of one problem.
void frmOperation1::Draw(bool teacher) {
  // Everything is emptied and hidden first, because each kind shows a different set of labels and
  // boxes and Lay only ever shows controls.
  for (int k = 0; k < 3; ++k) {
    TxtNum[k].SetText("");
    TxtNum[k].SetVisible(false);
    LblDaD[k].SetCaption("");
    LblDaD[k].SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) lblda[i].SetVisible(false);
  // Indexed by level: 1 to 4 reach up to two, three, four and five digits, and level 0 up to six.
  static const int32_t kHigh[] = {999999, 99, 999, 9999, 99999};
  const int size = gProblem.UnitLevel;
  const int32_t low = teacher || size < 0 || size > 4 ? 0 : 10;
  // The level is tested before kHigh is indexed, so a level outside 0 to 4 never reads past the
  // table. For a teacher's problem the bounds do not matter, as the draws below are skipped.
  const int32_t high = teacher || size < 0 || size > 4 ? 0 : kHigh[size];
  // Drawn anew on each call, for the teacher's numbers too, so the same numbers can appear in
  // either variant.
  const int variant = RandomInt(1, 2);
  ProblemRecord& r = gProblem;
  addprops::Problem p;
  p.kind = addprops::KindOf(r.ProblemType, r.QuestionKind);
  p.variant = variant;
  std::string pad = "mangso.swf";
  switch (p.kind) {
    case addprops::Kind::Commutative:
      if (!teacher) RandomOperation1_1(low, high, r.ResultMajor, r.ResultMinor);
      lblde[0].SetCaption("Sử dụng tính chất giao hoán của phép cộng điền số vào các ô trống trong phép tính sau:");
      break;
    case addprops::Kind::CompareSums:
      // This kind is answered with a sign, so it needs the pad of comparison signs instead of the
      // digits.
      pad = "sosanh.swf";
      if (!teacher) RandomOperation1_2(low, high, r.ResultMajor, r.ResultMinor, r.Amount1Major);
      lblde[0].SetCaption(
          "Sử dụng tính chất giao hoán của phép cộng hãy điền dấu <, >, = vào ô trống trong biểu thức sau:");
      break;
    case addprops::Kind::ConvenientSum:
      if (!teacher) RandomOperation1_3(low, high, r.ResultMajor, r.ResultMinor, r.Amount1Major, r.ProblemOption);
      lblde[0].SetCaption(
          "Sử dụng tính chất kết hợp và giao hoán của phép cộng, tính biểu thức sau bằng cách thuận tiện nhất:");
      break;
    default:
      break;
  }
  // Read only after the switch, when the record holds either the fresh numbers or the teacher's;
  // from here on both are treated alike.
  p.a = r.ResultMajor;
  p.b = r.ResultMinor;
  p.c = r.Amount1Major;
  // A pattern outside 1 to 3 falls back to 1.
  p.pattern = r.ProblemOption >= 1 && r.ProblemOption <= 3 ? r.ProblemOption : 1;
  problem_ = p;
  swfdayso.SetMovie(CommonPath("Flash\\Number\\" + pad));
  LastBox = p.LastBox();
  // Typing waits from the check until Reset or the next problem; a full box hands on.
  const BoxKind kind = p.kind == addprops::Kind::CompareSums ? BoxKind::Sign(KeyWait::AfterCheck)
                                                             : BoxKind::Digits(0, KeyWait::AfterCheck);
  AnswerKinds.assign(AnswerBoxes.size(), kind.Walking());
  const auto e = p.Expected();
  // At least two values are copied even when the problem has one box: LastBox 0 gives two entries,
  // LastBox 2 gives three.
  ExpectedValues.assign(e.begin(), e.begin() + std::max(2, LastBox + 1));
  if (p.kind != addprops::Kind::None) Lay();
}

// Every box stands 50 twips right of the label before it and 50 higher; every label 50 right
// of the box before it; an answer label stands on its box.
void frmOperation1::Lay() {
  // Expects Draw to have set problem_ and hidden the old controls. Each position is taken from the
  // control before it, so captions are set before widths are read and the order of the calls
  // matters.
  const addprops::Problem& p = problem_;
  const auto parts = p.Parts();
  auto digits = [](int64_t v) { return static_cast<int>(std::to_string(v).size()); };
  auto place = [this](ui::Label& l, int left, int top, const std::string& caption) {
    l.SetCaption(caption);
    l.Move(left, top);
    l.SetVisible(true);
  };
  auto boxAfter = [this](int k, const ui::Control& before, int top, int width, int limit) {
    ui::TextBox& box = TxtNum[k];
    box.Move(before.Left() + before.Width() + 50, top - 50, width, 555);
    box.SetMaxLength(limit);
    box.SetVisible(true);
    // The answer label's bottom edge meets the top of the box; it is only positioned here and
    // stays hidden until ShowSolution.
    LblDaD[k].Move(box.Left(), box.Top() - LblDaD[k].Height());
  };
  switch (p.kind) {
    case addprops::Kind::Commutative: {
      // The line starts further left only when both numbers are long: 12345 and 67890 start at
      // 800, but 12345 and 999 at 1200.
      const bool wide = digits(p.a) >= 5 && digits(p.b) >= 5;
      place(lblda[0], wide ? 800 : 1200, 2500, parts[0]);
      boxAfter(0, lblda[0], 2500, BoxWidth(p.Limit(0)), p.Limit(0));
      place(lblda[1], TxtNum[0].Left() + TxtNum[0].Width() + 50, 2500, parts[1]);
      boxAfter(1, lblda[1], 2500, BoxWidth(p.Limit(1)), p.Limit(1));
      break;
    }
    case addprops::Kind::CompareSums:
      place(lblda[0], 1200, 2500, parts[0]);
      boxAfter(0, lblda[0], 2500, 500, 1);
      // The correct sign is put in the label now, since CompareAnswers leaves this kind's label
      // alone. The move is repeated because the caption can change the label's height, and to set
      // it 50 in from the box's left edge.
      LblDaD[0].SetCaption(p.Sign());
      LblDaD[0].Move(TxtNum[0].Left() + 50, TxtNum[0].Top() - LblDaD[0].Height());
      place(lblda[1], TxtNum[0].Left() + TxtNum[0].Width() + 50, 2500, parts[1]);
      break;
    case addprops::Kind::ConvenientSum: {
      const bool wide = digits(p.a) >= 4 && digits(p.b) >= 4 && digits(p.c) >= 4;
      place(lblda[0], wide ? 600 : 1200, 2200, parts[0]);
      place(lblda[1], lblda[0].Left() + lblda[0].Width() + 50, 2200, parts[1]);
      // Both boxes of the first line use this one limit, so they are equally wide even if their
      // numbers differ in length.
      const int pairLimit = p.Limit(0);
      boxAfter(0, lblda[1], 2200, BoxWidth(pairLimit), pairLimit);
      place(lblda[2], TxtNum[0].Left() + TxtNum[0].Width() + 50, 2200, parts[2]);
      boxAfter(1, lblda[2], 2200, BoxWidth(pairLimit), pairLimit);
      // With the first line at 2200, its boxes run from 2150 to 2705, so the second line's labels
      // stand at 2855 and its box at 2805.
      const int top2 = TxtNum[0].Top() + TxtNum[0].Height() + 150;
      place(lblda[3], lblda[1].Left(), top2, parts[3]);
      boxAfter(2, lblda[3], top2, BoxWidth(p.Limit(2)), p.Limit(2));
      // Only 100 twips separate the two rows of boxes, so this answer goes to the right of its box
      // instead of above it.
      LblDaD[2].Move(TxtNum[2].Left() + TxtNum[2].Width() + 50, TxtNum[2].Top() + 50);
      break;
    }
    default: break;
  }
}

void frmOperation1::FocusTeacherProblem() {
  // Box 0 stays hidden when the record matches no kind, and then there is nothing to focus.
  if (TxtNum[0].Visible()) FocusBox(0);
}

// --- check, hint, input ------------------------------------------------------------------------

std::array<std::string, 3> frmOperation1::Texts() const {
  return {TxtNum[0].Text(), TxtNum[1].Text(), TxtNum[2].Text()};
}

bool frmOperation1::CompareAnswers() {
  const addprops::Verdict v = addprops::Judge(problem_, Texts());
  // Only the boxes in use are looked at. The answer labels get their text here but are not shown
  // yet.
  for (int k = 0; k <= LastBox; ++k)
    if (v.wrong[static_cast<size_t>(k)]) {
      TxtNum[k].SetForeColor(kWrongText);
      if (problem_.kind != addprops::Kind::CompareSums) LblDaD[k].SetCaption(v.labels[static_cast<size_t>(k)]);
    }
  return v.right;
}

void frmOperation1::ShowSolution() {
  for (int k = 0; k <= LastBox; ++k)
    if (TxtNum[k].ForeColor() == kWrongText) LblDaD[k].SetVisible(true);
}

void frmOperation1::RevealHint() {
  const int k = CurrentBox;
  if (k < 0 || k > LastBox) return;
  // The hint is worked out from all the texts, so it can take account of what stands in the other
  // boxes.
  TxtNum[k].SetText(addprops::HintText(problem_, k, Texts()));
  MarkHint(k);
}

void frmOperation1::ClearScreen() {
  // A new problem starts with white boxes: a mark of the last one does not carry over.
  for (int k = 0; k < 3; ++k) {
    // All three boxes are cleared, not just those up to LastBox, because the next problem may use
    // more of them than the last.
    TxtNum[k].SetText("");
    TxtNum[k].SetForeColor(kWhiteText);
    LblDaD[k].SetVisible(false);
  }
}

// Starts the same problem again: numbers, layout and expected values stay, and only the texts and
// the shown answers go.
void frmOperation1::ResetScreen() {
  for (int k = 0; k <= LastBox; ++k) {
    TxtNum[k].SetText("");
    LblDaD[k].SetVisible(false);
  }
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  FocusBox(0);
}

void frmOperation1::KeyDownIn(int i, int keyCode) {
  // The arrows change box wherever the caret stands. At the first box and at LastBox the index
  // stays put, so the input does not wrap round.
  if ((keyCode == ui::VK_LEFT || keyCode == ui::VK_UP) && i > 0) CurrentBox -= 1;
  if ((keyCode == ui::VK_RIGHT || keyCode == ui::VK_DOWN) && CurrentBox < LastBox) CurrentBox += 1;
  MoveInput(CurrentBox, true);
}

}  // namespace ard
