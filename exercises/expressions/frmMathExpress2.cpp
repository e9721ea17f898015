/*
 * Draws one letter expression at a time and marks what the pupil writes into it. MakeProblem fills
 * the global record, and DrawProblem turns that record into problem_, places the boxes its type
 * needs and builds the frame's parallel lists of boxes, expected texts and box kinds. Two
 * numberings meet here: a slot names a fixed box, a place is its position in the writing order,
 * and SlotAt and PlaceOf convert between them. Checking and hints hand the texts by slot to the
 * plain judge code and only colour or fill boxes with the result.
 */
#include "exercises/expressions/frmMathExpress2.h"

#include <algorithm>

#include "exercises/expressions/ExpressionLook.h"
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

using namespace letters;

using expr::kBoxBack;
using expr::kHintText;
using expr::kTypedText;
using expr::kWhiteText;
using expr::kWrongText;

constexpr uint32_t kProblemText = 16761087;  // &HFFC0FF
// The lines are 600 twips apart and a box is 525 high, which leaves 75 between one line of boxes
// and the next.
constexpr int kLine1 = 2640, kLine2 = 3240, kLine3 = 3840;  // tops of the boxes; labels 30 lower
constexpr int kBracketGap = 30;  // twips each side of a bracket
constexpr double kPoints = 18;

// "Kết quả là:" before the result: centred on the boxes' dark green.
constexpr TextStyle kResultTag{
    .face = kScreenFace, .size = 13.5, .fore = kHintText, .back = kBoxBack, .alignment = ui::kAlignCenter};

// The design: the instruction and the expression (the letters' line under it); the three answer
// lines, each a "=" at 2,490 with its number and sign boxes (lefts set when drawn) and the
// brackets of the first; the result tag, the worked solution, the pad, and the feedback right of
// the answer lines and of the solution.
constexpr LayoutRow kLayout[] = {
    {"LblYc", -1, 990, 1560, kKeep, kKeep, expr::SerifLabel(20.25, kWhiteText)},
    {"LblDeBG", 0, 5040, 1620, kKeep, kKeep, Look::Label, kPoints, kProblemText},
    {"LblDeBG", 1, 5700, 2070, kKeep, kKeep, Look::Label, 13.5, kProblemText, false},
    {"lblDe", 0, 1170, 2670, kKeep, kKeep, Look::Label, kPoints, kTypedText, false},
    {"lblDe", 1, 2880, 2670, kKeep, kKeep, Look::Label, kPoints, kTypedText, false},
    {"Lblbang", 0, 2490, 2670, 480, 435, expr::CentredLabel(19.5, kTypedText)},
    {"Lblbang", 1, 2490, 3300, 480, 435, expr::CentredLabel(19.5, kTypedText)},
    {"Lblbang", 2, 2490, 3900, 480, 435, expr::CentredLabel(19.5, kTypedText)},
    {"lblNgoac", 0, 5160, 2580, kKeep, kKeep, Look::Label, 24, kTypedText, false},
    {"lblNgoac", 1, 9420, 2580, kKeep, kKeep, Look::Label, 24, kTypedText, false},
    {"Txtketqua1", Indices(0, 2), 0, kLine1, 1575, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"Txtketqua1", Indices(3, 4), 0, kLine2, 1575, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"Txtketqua1", 5, 0, kLine3, 1575, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"Txtdau", 0, 0, kLine1, 585, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"Txtdau", 1, 0, kLine1, 735, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"Txtdau", 2, 0, kLine2, 585, 525, expr::GreenAnswerBox(kPoints, kTypedText, false)},
    {"lblGiai", 0, 1770, 5190, kKeep, kKeep, Look::Label, kPoints, kHintText, false},
    {"lblGiai", 1, 3390, 5190, kKeep, kKeep, Look::Label, kPoints, kHintText, false},
    {"lblGiai", 2, 3390, 5700, kKeep, kKeep, Look::Label, kPoints, kHintText, false},
    {"lblGiai", 3, 3390, 6210, kKeep, kKeep, Look::Label, kPoints, kHintText, false},
    {"PicKQ", -1, 990, 4500, 1890, 555, kResultTag},
    {"swfdayso", -1, 6690, 5520, 4425, 1335},
    {"swfWR", -1, 10320, 3780, 1560, 1560},
    {"imgWR", -1, 9030, 5460, 2055, 1425},
};

}  // namespace

// The arrays start empty, so every element is added before LayOut, whose rows address them by
// index. The counts here must match the rows of kLayout and the fixed loops in DrawProblem,
// ClearScreen and ResetScreen.
frmMathExpress2::frmMathExpress2() : ExerciseForm(std::string(kWindowName), expr::ExpressionFrameConfig()) {
  for (int i = 0; i < 2; ++i) LblDeBG.Add(i);
  for (int i = 0; i < 2; ++i) lblDe.Add(i);
  for (int i = 0; i < 3; ++i) Lblbang.Add(i);
  for (int i = 0; i < 2; ++i) lblNgoac.Add(i);
  for (int k = 0; k < 6; ++k) Txtketqua1.Add(k);
  for (int k = 0; k < 3; ++k) Txtdau.Add(k);
  for (int i = 0; i < 4; ++i) lblGiai.Add(i);
  LayOut(kLayout);
  LblYc.SetCaption("Tính giá trị biểu thức:");
  for (ui::Label& eq : Lblbang) eq.SetCaption("=");
  lblNgoac[0].SetCaption("(");
  lblNgoac[1].SetCaption(")");
  for (ui::Label& b : lblNgoac) b.SetVisible(false);
  for (ui::TextBox& b : Txtketqua1) b.SetMaxLength(7);
  for (ui::TextBox& b : Txtdau) b.SetMaxLength(1);
  for (auto* boxes : {&Txtketqua1, &Txtdau})
    for (ui::TextBox& b : *boxes) b.SetVisible(false);
  for (ui::Label& l : lblGiai) l.SetVisible(false);
  PicKQ.SetCaption("Kết quả là:");
  PicKQ.SetVisible(false);

  for (auto* boxes : {&Txtketqua1, &Txtdau}) {
    // The handlers get an index within their own array; adding the base turns it into a slot, so
    // Txtdau's box 1 becomes S0 + 1. One KeyDownIn can then serve both arrays.
    const int base = boxes == &Txtdau ? S0 : N0;
    // PlaceOf gives -1 for a box the current problem does not use; the max keeps CurrentBox a
    // usable index into AnswerBoxes.
    boxes->On(&ui::TextBox::GotFocus, [this, base](int i) { CurrentBox = std::max(0, PlaceOf(base + i)); });
    boxes->On(&ui::TextBox::KeyDown, [this, base](int i, int& k, int) { KeyDownIn(base + i, k); });
  }
  AnswerForeColor = kTypedText;
}

// Number slots index Txtketqua1 directly, sign slots only after S0 is taken off, so the number
// slots must stay numbered from 0.
ui::TextBox& frmMathExpress2::SlotBox(int slot) { return IsSign(slot) ? Txtdau[slot - S0] : Txtketqua1[slot]; }
const ui::TextBox& frmMathExpress2::SlotBox(int slot) const {
  return IsSign(slot) ? Txtdau[slot - S0] : Txtketqua1[slot];
}

// Both ends are guarded, so callers can ask SlotAt(place + 1) >= 0 to learn whether a next box
// exists.
int frmMathExpress2::SlotAt(int place) const {
  const std::vector<int> order = problem_.Order();
  return place >= 0 && place < static_cast<int>(order.size()) ? order[static_cast<size_t>(place)] : -1;
}

int frmMathExpress2::PlaceOf(int slot) const {
  const std::vector<int> order = problem_.Order();
  const auto it = std::find(order.begin(), order.end(), slot);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// --- the problem -------------------------------------------------------------------------------

void frmMathExpress2::MakeProblem() {
  // Only the global record changes here; problem_ and the controls keep the old problem until
  // DrawProblem runs.
  NewProblem(gDispatch.CurrentSubCode);
  DrawLetterNumbers(gProblem);
}

// Sets each control against the right edge of the one before and shows it; the tops come from
// kLayout. Width() is read here, so a label's caption must be set before the call.
void frmMathExpress2::LayLine(std::initializer_list<ui::Control*> items, int left) {
  for (ui::Control* c : items) {
    // A bracket's curve reaches to the edges of its label: it keeps a blank from the boxes it
    // holds, two pixels at every size.
    const bool bracket = c == &lblNgoac[0] || c == &lblNgoac[1];
    // The gap is added before the bracket and again after its width. In type 8, n0 (1575) and s0
    // (585) end 2160 right of the start, so the opening bracket stands at 2190.
    if (bracket) left += kBracketGap;
    c->SetLeft(left);
    c->SetVisible(true);
    left += c->Width() + (bracket ? kBracketGap : 0);
  }
}

void frmMathExpress2::DrawProblem() {
  problem_ = Problem::From(gProblem);
  // All slots are emptied and hidden, not just those of the new type, because the types use
  // different subsets and a box of the previous problem would otherwise stay on the screen.
  for (int slot = 0; slot < kSlots; ++slot) {
    ui::TextBox& b = SlotBox(slot);
    b.SetText("");
    b.SetTag("");
    b.SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    lblGiai[i].SetCaption("");
    lblGiai[i].SetVisible(false);
  }
  lblNgoac[0].SetVisible(false);
  lblNgoac[1].SetVisible(false);
  Lblbang[2].SetVisible(false);
  lblDe[1].SetVisible(false);
  PicKQ.SetVisible(false);
  // The lists are cleared before the type test, so a type outside 1 to 9 leaves no answer boxes
  // behind instead of those of the last problem.
  AnswerBoxes.clear();
  ExpectedAnswers.clear();
  const int t = problem_.type;
  if (t < 1 || t > 9) return;

  LblDeBG[0].SetCaption(problem_.LetterText());
  LblDeBG[1].SetCaption(problem_.ValuesLine());
  // The problem follows the heading, however wide the heading's font draws it.
  LblDeBG[0].SetLeft(std::max(5040, LblYc.Left() + LblYc.Width() + 150));
  LblDeBG[1].SetLeft(std::max(5700, LblDeBG[0].Left() + 660));
  if (LblDeBG[1].Left() + LblDeBG[1].Width() > Width() - 120)
    LblDeBG[1].SetLeft(std::max(LblDeBG[0].Left(), Width() - 120 - LblDeBG[1].Width()));
  lblDe[0].SetCaption(problem_.LetterText());
  lblDe[1].SetCaption(problem_.FixedPart());
  // The first "=" follows the letter text, so this comes after that caption is set; the other two
  // line up under it.
  Lblbang[0].SetLeft(lblDe[0].Left() + lblDe[0].Width());
  Lblbang[1].SetLeft(Lblbang[0].Left());
  Lblbang[2].SetLeft(Lblbang[0].Left());
  const int start = Lblbang[0].Left() + Lblbang[0].Width();
  ui::TextBox &n0 = Txtketqua1[0], &n1 = Txtketqua1[1], &n2 = Txtketqua1[2], &n3 = Txtketqua1[3],
              &n4 = Txtketqua1[4], &n5 = Txtketqua1[5], &s0 = Txtdau[0], &s1 = Txtdau[1], &s2 = Txtdau[2];
  // In types 1 to 4 one number is printed in lblDe[1], before the boxes (1, 3) or after them (2,
  // 4). N3 on the second line then holds the value itself.
  if (t == 1 || t == 3) {
    LayLine({&lblDe[1], &s0, &n0}, start);
    LayLine({&n3}, lblDe[1].Left());
  } else if (t == 2 || t == 4) {
    LayLine({&n0, &s0, &lblDe[1]}, start);
    LayLine({&n3}, n0.Left());
  } else if (t == 5 || t == 6) {
    // From type 5 on, the second line is the intermediate step N3, S2, N4 and the value moves down
    // to N5. Each lower line takes its left from a control of the line above, so the lines must be
    // laid from top to bottom.
    LayLine({&lblDe[1], &s0, &n0, &s1, &n1}, start);
    LayLine({&n3, &s2, &n4}, lblDe[1].Left());
    LayLine({&n5}, n3.Left());
  } else {
    // Types 7 to 9 have no printed part: all three numbers are written. Types 8 and 9 put the
    // brackets round the last two.
    if (t == 7)
      LayLine({&n0, &s0, &n1, &s1, &n2}, start);
    else
      LayLine({&n0, &s0, &lblNgoac[0], &n1, &s1, &n2, &lblNgoac[1]}, start);
    LayLine({&n3, &s2, &n4}, n0.Left());
    LayLine({&n5}, n0.Left());
  }
  Lblbang[2].SetVisible(problem_.ThreeNumbers());
  // Fills AnswerBoxes and ExpectedAnswers in step, so one place indexes both; the tag keeps the
  // expected text on the box itself.
  for (int slot : problem_.Order()) {
    SlotBox(slot).SetTag(problem_.Expected(slot));
    AnswerBoxes.push_back(&SlotBox(slot));
    ExpectedAnswers.push_back(problem_.Expected(slot));
  }
  // Digits and the signs ("*" written "x", "/" ":"); a full box hands on in the writing order.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Chars("+-*/", KeyWait::AnyFeedback)
                                             .Remap("*x/:")
                                             .WalkingToEnd()
                                             .PadMovesOnWhenFull()
                                             .RefusedKeyCaretToEnd());

  const auto solution = problem_.Solution();
  lblGiai[0].SetCaption(problem_.LetterText());
  // The captions go in before the lefts are worked out, because the solution column starts at the
  // right edge of the letter text.
  for (int i = 0; i < 3; ++i) lblGiai[i + 1].SetCaption(solution[static_cast<size_t>(i)]);
  lblGiai[1].SetLeft(lblGiai[0].Left() + lblGiai[0].Width());
  lblGiai[2].SetLeft(lblGiai[1].Left());
  lblGiai[3].SetLeft(lblGiai[1].Left());
  // The solution keeps clear of the feedback at the right.
  const int room = std::min(swfWR.Left(), imgWR.Left()) - 60;
  // The first solution line decides the shift, and all four labels move by it. With room at 8970,
  // a line from 3390 that is 6000 wide ends 420 too far, so the letter text goes from 1770 to 1350
  // and the column from 3390 to 2970. No label goes left of 120.
  if (lblGiai[1].Left() + lblGiai[1].Width() > room) {
    const int shift = lblGiai[1].Left() + lblGiai[1].Width() - room;
    for (int i = 0; i < 4; ++i) lblGiai[i].SetLeft(std::max(120, lblGiai[i].Left() - shift));
  }
}

// A problem that divides by zero, goes below zero or outgrows a box has no answer a pupil could
// write: it is refused and the problem on the screen stays.
bool frmMathExpress2::TakeTeacherProblem() {
  // Works on a temporary built from the record, so problem_ is untouched when the answer is false.
  return Problem::From(gProblem).Answerable();
}

void frmMathExpress2::FocusTeacherProblem() {
  // N0 is not always the first place: in types 1, 3, 5 and 6 a sign box stands before it on the
  // line.
  CurrentBox = std::max(0, PlaceOf(N0));
  Txtketqua1[0].SetFocus();
}

// --- check, hint, input ------------------------------------------------------------------------

Boxes frmMathExpress2::Texts() const {
  // Indexed by slot, not by place, as Judge and HintFor expect. Boxes the type does not use read
  // as empty, since DrawProblem cleared them.
  Boxes t;
  for (int slot = 0; slot < kSlots; ++slot) t[static_cast<size_t>(slot)] = SlotBox(slot).Text();
  return t;
}

bool frmMathExpress2::CompareAnswers() {
  const Verdict v = Judge(problem_, Texts());
  for (int slot = 0; slot < kSlots; ++slot)
    if (v.wrong[static_cast<size_t>(slot)]) SlotBox(slot).SetForeColor(kWrongText);
  return v.right;
}

void frmMathExpress2::ShowSolution() {
  PicKQ.SetVisible(true);
  for (int i = 0; i < 3; ++i) lblGiai[i].SetVisible(true);
  // Types 1 to 4 are solved in two lines; only the three-number types need the third.
  lblGiai[3].SetVisible(problem_.type > 4);
}

// The hint costs its point even when the box already held the right text.
void frmMathExpress2::RevealHint() {
  const int slot = SlotAt(CurrentBox);
  if (slot >= 0) {
    // The hint may depend on what is already written, so all texts are passed. Without a hint the
    // box keeps its text and colour, yet the input still moves on; at the last place it stays.
    if (const auto text = HintFor(problem_, slot, Texts())) {
      SlotBox(slot).SetText(*text);
      SlotBox(slot).SetForeColor(kHintText);
    }
    if (SlotAt(CurrentBox + 1) >= 0) CurrentBox += 1;
    MoveTo(CurrentBox, true);
  }
}

void frmMathExpress2::ClearScreen() {
  // The frame clears its own part first; the solution labels and their heading belong to this
  // screen and are hidden here.
  ExerciseForm::ClearScreen();
  for (int i = 0; i < 4; ++i) lblGiai[i].SetVisible(false);
  PicKQ.SetVisible(false);
}

// The same problem is tried again: problem_, the layout and the expected answers stay, while the
// texts go and the solution is hidden.
void frmMathExpress2::ResetScreen() {
  // Reset keeps the boxes' colours: a marked or hinted box stays so until it is typed into.
  for (int slot = 0; slot < kSlots; ++slot) SlotBox(slot).SetText("");
  for (int i = 0; i < 4; ++i) lblGiai[i].SetVisible(false);
  PicKQ.SetVisible(false);
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  FocusBox(0);
}

void frmMathExpress2::MoveTo(int place, bool caretAtEnd) {
  const int slot = SlotAt(place);
  // A place outside the order is ignored, so callers may pass one without testing it.
  if (slot < 0) return;
  CurrentBox = place;
  ui::TextBox& b = SlotBox(slot);
  b.SetFocus();
  // Right arrow enters a box at its start, the other moves at its end, so the caret carries on in
  // the direction of travel.
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

// The place after `place` in the writing order; the last place keeps the input.
int frmMathExpress2::NextInputBox(int place) const { return SlotAt(place + 1) >= 0 ? place + 1 : place; }

// Left and Right leave a box only when the caret is at that end of the text; otherwise the key
// just moves the caret. Up and Down follow the lines as drawn: in type 5, Up from N4 goes to N0,
// because the first number there is printed, while in type 7 it goes to N1.
void frmMathExpress2::KeyDownIn(int slot, int keyCode) {
  ui::TextBox& b = SlotBox(slot);
  const int place = PlaceOf(slot);
  const int t = problem_.type;
  const bool three = problem_.ThreeNumbers(), lettersOnly = t >= 7;
  auto go = [&](int target) {
    // Drops a target the current type does not show, so the rules below need not test for it.
    if (target >= 0 && PlaceOf(target) >= 0) MoveTo(PlaceOf(target), true);
  };
  if (keyCode == ui::VK_LEFT && place > 0 && b.SelStart() == 0) {
    MoveTo(place - 1, true);
  } else if (keyCode == ui::VK_RIGHT && SlotAt(place + 1) >= 0 && b.SelStart() >= ui::CharCount(b.Text())) {
    MoveTo(place + 1, false);
  } else if (keyCode == ui::VK_DOWN) {
    if (slot == N0 || slot == S0 || slot == S1) go(N3);
    if ((slot == N1 && three) || (slot == N2 && lettersOnly)) go(N4);
    if ((slot == N3 || slot == N4) && three) go(N5);
  } else if (keyCode == ui::VK_UP) {
    // Where the first line opens with the printed number, its first box is the sign S0; otherwise
    // it is N0.
    if (slot == N3) go(t == 1 || t == 3 || t == 5 || t == 6 ? S0 : N0);
    if (slot == N4) go(lettersOnly ? N1 : N0);
    if (slot == S2) go(S1);
    if (slot == N5) go(N3);
  }
}

}  // namespace ard
