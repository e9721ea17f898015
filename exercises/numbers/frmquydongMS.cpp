/*
 * Sets two fractions to be brought to a common denominator, with the answer typed into four boxes.
 * MakeProblem puts a pair of fractions into gProblem; DrawProblem reads them back into pair_, then
 * captions, sizes and places the rows from the lengths of the numbers. The boxes count numerator,
 * denominator, numerator, denominator, and the given numbers, solution texts and expected answers
 * use the same order. The check judges the typed texts against pair_, while the hint takes its
 * text from ExpectedAnswers. CurrentBox ties focus, arrow keys, pad and hint to one box.
 */
#include "exercises/numbers/frmquydongMS.h"

#include <algorithm>
#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

constexpr uint32_t kTyped = 8438015;   // hex 80C0FF
// RevealHint gives a box this colour; a pad key, a clear or a new drawing puts kTyped back.
constexpr uint32_t kHinted = 8454143;  // hex 80FFFF
// kDigit is the width allowed for each character of a work area caption, so "125" gets 750 twips.
constexpr int kDigit = 250, kBoxChar = 220, kRowHeight = 480, kBarHeight = 45;
// The work area's two rows: numerator top, bar top, denominator top.
constexpr int kRowTop[2] = {1350, 3000};
// 3000 - 1350 = 1650. The layout rows for both fractions use this step, so moving a row in kRowTop
// takes its bars, "=" and solution along.
constexpr int kRowStep = kRowTop[1] - kRowTop[0];  // the second row below the first
constexpr int kLeft = 1200;

// A fraction bar in `colour`.
constexpr TextStyle Bar(uint32_t colour) { return {.back = colour, .border = 0}; }

constexpr TextStyle kNightBox{
    .face = kScreenFace, .size = 18, .fore = kTyped, .back = movie::palette::kNight, .alignment = ui::kAlignCenter};

constexpr uint32_t kInk = movie::palette::kInk, kBlue = movie::palette::kBlue;

// The design: on the cream board the question and the two given fractions with "và" between
// them (placed when drawn); the work area's two rows, each a fraction over its bar, "=" and the
// two answer boxes (the fraction, "=", the boxes and their bar placed and sized when drawn), the
// solution's fraction in blue at 5500; the pad lies on the board under the work area, in front
// of it; the animal in the corner.
constexpr LayoutRow kLayout[] = {
    {"PicTable", -1, 600, 1260, 8700, 5940, Look::Board, 0, movie::palette::kCream},
    {"imgText", -1, 300, 360, kKeep, kKeep, Look::Label, 16, kInk},
    {"lblDe", Indices(0, 1, 0, 450), 0, 150, 400, 420, numbers::CentredText(16, kInk)},
    {"lblDe", Indices(2, 3, 0, 450), 0, 150, 400, 420, numbers::CentredText(16, kInk)},
    {"lblDe", 4, 0, 380, 500, 420, numbers::CentredText(16, kInk)},
    {"lblTu", Indices(0, 1, 0, kRowStep), kLeft, kRowTop[0], kDigit, kRowHeight, numbers::CentredText(18, kInk)},
    {"lblMau", Indices(0, 1, 0, kRowStep), kLeft, kRowTop[0] + kRowHeight + 130, kDigit, kRowHeight,
     numbers::CentredText(18, kInk)},
    {"lblbang", Indices(0, 1, 0, kRowStep), 0, kRowTop[0] + kRowHeight - 160, 400, 420,
     numbers::CentredText(20, kInk)},
    {"lblGach", Indices(0, 1, 0, kRowStep), kLeft, kRowTop[0] + kRowHeight + 45, 400, kBarHeight, Bar(kInk)},
    {"lblGach", Indices(2, 3, 0, kRowStep), kLeft, kRowTop[0] + kRowHeight + 45, 400, kBarHeight, Bar(kInk)},
    {"lblTuDA", Indices(0, 1, 0, kRowStep), 5500, kRowTop[0], 400, kRowHeight, numbers::CentredText(18, kBlue)},
    {"lblMauDA", Indices(0, 1, 0, kRowStep), 5500, kRowTop[0] + kRowHeight + 130, 400, kRowHeight,
     numbers::CentredText(18, kBlue)},
    {"lblGachDA", Indices(0, 1, 0, kRowStep), 5500, kRowTop[0] + kRowHeight + 45, 400, kBarHeight, Bar(kBlue)},
    {"txtTu", Indices(0, 1, 0, kRowHeight + 130), 0, kRowTop[0], 440, kRowHeight, kNightBox},
    {"txtTu", Indices(2, 3, 0, kRowHeight + 130), 0, kRowTop[1], 440, kRowHeight, kNightBox},
    {"imgAnimal", -1, 9660, 5280, 1800, 1800, Look::Stretched},
    {"swfdayso", -1, 600 + 2550, 1260 + 4560, 3600, 1260},
};

// Counts bytes, not characters, so a character outside ASCII would widen the result by more than
// one perChar.
int TextWidth(const std::string& s, int perChar) { return static_cast<int>(s.size()) * perChar; }

// Both widths must be final before this call, since only the left edge is set. A control wider
// than the bar sticks out equally on both sides.
void CentreOn(ui::Control& c, const ui::Control& bar) { c.SetLeft(bar.Left() + (bar.Width() - c.Width()) / 2); }

}  // namespace

frmquydongMS::frmquydongMS() : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangso.swf"}) {
  // The array elements are added before LayOut runs, because its rows address them by name and
  // index.
  for (int i = 0; i < 5; ++i) lblDe.Add(i);
  // These two bars have no row in kLayout: their look is set here and their place in DrawProblem.
  for (int i = 0; i < 2; ++i) {
    auto& bar = lblGachDe.Add(i);
    bar.SetBorderStyle(0);
    bar.SetBackColor(kInk);
  }
  for (int row = 0; row < 2; ++row) {
    lblTu.Add(row);
    lblMau.Add(row);
    lblbang.Add(row);
    lblGach.Add(row);
    // Bars 0 and 1 belong to the given fractions, 2 and 3 to the answer boxes of the same rows.
    lblGach.Add(row + 2);
    lblTuDA.Add(row);
    lblMauDA.Add(row);
    lblGachDA.Add(row);
  }
  // Box 2 * row is a row's numerator and 2 * row + 1 its denominator; the index arithmetic in
  // DrawProblem relies on this order.
  for (int b = 0; b < 4; ++b) AnswerBoxes.push_back(&txtTu.Add(b));
  AnswerKinds.assign(4, BoxKind::Digits(0, KeyWait::AfterCheck).Walking());
  LayOut(kLayout);
  imgText.SetCaption("Quy đồng mẫu số hai phân số:");
  lblDe[4].SetCaption("và");
  for (ui::Label& equals : lblbang) equals.SetCaption("=");
  // Focus gained by a click or the Tab key also updates CurrentBox, so the pad and the hint act on
  // the box the pupil is in.
  txtTu.On(&ui::Control::GotFocus, [this](int i) { CurrentBox = i; });
  txtTu.On(&ui::Control::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  swfdayso.ZOrder(0);
  AnswerForeColor = kTyped;
}

void frmquydongMS::MakeProblem() {
  numbers::DenominatorKind kind = numbers::DenominatorKind::Any;
  int range = 0;
  if (gDispatch.CurrentSubCode.empty()) {
    kind = numbers::KindOfSubCode(static_cast<int>(RandomNumber(1, 4)));
    range = static_cast<int>(RandomNumber(2, 999));
  } else {
    // Kind and range are read from gProblem only after this call. Here UnitLevel carries the kind
    // and ProblemSize the range, the reverse of the teacher's data in DrawProblem.
    NewProblem(gDispatch.CurrentSubCode);
    kind = numbers::KindOfSubCode(gProblem.UnitLevel);
    range = gProblem.ProblemSize;
  }
  pair_ = numbers::MakeFractions(kind, range);
  // The pair must go into the record, because DrawProblem overwrites pair_ with what it finds
  // there.
  gProblem.Fraction1Num = pair_.a;
  gProblem.Fraction1Den = pair_.b;
  gProblem.Fraction2Num = pair_.c;
  gProblem.Fraction2Den = pair_.d;
}

void frmquydongMS::DrawProblem() {
  // The teacher's dialog stores the range in UnitLevel and the kind in ProblemSize.
  if (Round().FromTeacher() && !gTeacherData.DirectEntry) {
    // Only the four fraction fields are replaced; kind and range stay in the record, so another
    // drawing can call MakeFractions with them again. With direct entry the stored fractions are
    // used as they are.
    const numbers::FractionPair drawn =
        numbers::MakeFractions(numbers::KindOfTeacherChoice(gProblem.ProblemSize), gProblem.UnitLevel);
    gProblem.Fraction1Num = drawn.a;
    gProblem.Fraction1Den = drawn.b;
    gProblem.Fraction2Num = drawn.c;
    gProblem.Fraction2Den = drawn.d;
  }
  pair_ = {gProblem.Fraction1Num, gProblem.Fraction1Den, gProblem.Fraction2Num, gProblem.Fraction2Den};
  ShowDecorationAnimal(imgAnimal);
  const numbers::CommonDenominatorSolution s = numbers::SolveCommonDenominator(pair_);
  const std::string given[4] = {std::to_string(pair_.a), std::to_string(pair_.b), std::to_string(pair_.c),
                                std::to_string(pair_.d)};

  // The task line after the heading.
  for (int f = 0; f < 2; ++f) {
    ui::Label& num = lblDe[2 * f];
    ui::Label& den = lblDe[2 * f + 1];
    num.SetCaption(given[2 * f]);
    den.SetCaption(given[2 * f + 1]);
    // The longer number decides the width of both labels and the bar: 125 over 48 gives 3 * 190 +
    // 100 = 670.
    const int w = std::max(TextWidth(given[2 * f], 190), TextWidth(given[2 * f + 1], 190)) + 100;
    const int left = f == 0 ? imgText.Left() + imgText.Width() + 300 : lblDe[4].Left() + lblDe[4].Width() + 100;
    num.Move(left, num.Top(), w, num.Height());
    den.Move(left, den.Top(), w, den.Height());
    lblGachDe[f].Move(left, 585, w, 35);
    // "và" has to move in the first pass, as the second fraction takes its left edge from it.
    if (f == 0) lblDe[4].SetLeft(left + w + 100);
  }

  // The work area: each given fraction, "=", and its answer boxes over a bar.
  const std::string solution[4] = {s.numerator1, std::to_string(s.lcd), s.numerator2, std::to_string(s.lcd)};
  // The boxes expect plain numbers, whereas the solution shows the numerator texts of s; both
  // denominators are the same lcd.
  ExpectedAnswers = {std::to_string(s.expected1), std::to_string(s.lcd), std::to_string(s.expected2),
                     std::to_string(s.lcd)};
  for (int row = 0; row < 2; ++row) {
    ui::Label& num = lblTu[row];
    ui::Label& den = lblMau[row];
    num.SetCaption(given[2 * row]);
    den.SetCaption(given[2 * row + 1]);
    num.SetWidth(TextWidth(given[2 * row], kDigit));
    den.SetWidth(TextWidth(given[2 * row + 1], kDigit));
    ui::PictureBox& bar = lblGach[row];
    // For 7 over 12 the labels are 250 and 500 wide and the bar 600, so from 1200 the labels start
    // at 1375 and 1250.
    bar.SetWidth(std::max(num.Width(), den.Width()) + 100);
    CentreOn(num, bar);
    CentreOn(den, bar);
    ui::Label& equals = lblbang[row];
    // From here the row is chained left to right, each part starting from the edge of the one just
    // placed: "=", answer bar, solution. Changing the order would use positions of the previous
    // problem.
    equals.SetLeft(bar.Left() + bar.Width() + 50);
    ui::TextBox& top = txtTu[2 * row];
    ui::TextBox& bottom = txtTu[2 * row + 1];
    for (int k = 0; k < 2; ++k) {
      ui::TextBox& box = txtTu[2 * row + k];
      const int length = numbers::AnswerBoxLength(pair_, 2 * row + k);
      box.SetMaxLength(length);
      // 220 twips a digit and 160 to spare, or the width its digits take in the box's face with
      // the same 160: six digits at 18 points outgrew 1,480.
      box.SetWidth(std::max(length * kBoxChar, ui::TextWidthTwips(box.Font(), std::string(static_cast<size_t>(length), '0'))) + 160);
      box.SetText("");
      box.SetForeColor(kTyped);
    }
    ui::PictureBox& answerBar = lblGach[row + 2];
    // The bar needs both box widths, and the boxes can be centred only once it has its own; the
    // wider box leaves 50 twips free at each end.
    answerBar.Move(equals.Left() + equals.Width() + 50, bar.Top(), std::max(top.Width(), bottom.Width()) + 100,
                   kBarHeight);
    CentreOn(top, answerBar);
    CentreOn(bottom, answerBar);

    // The solution beside the answer.
    ui::Label& sn = lblTuDA[row];
    ui::Label& sd = lblMauDA[row];
    sn.SetCaption(solution[2 * row]);
    sd.SetCaption(solution[2 * row + 1]);
    const int w = std::max(TextWidth(solution[2 * row], kDigit), TextWidth(solution[2 * row + 1], kDigit)) + 50;
    // Replaces the 5500 of the layout, so that long answers push the solution to the right.
    sn.Move(answerBar.Left() + answerBar.Width() + 450, sn.Top(), w, sn.Height());
    sd.Move(sn.Left(), sd.Top(), w, sd.Height());
    lblGachDA[row].Move(sn.Left(), bar.Top(), w, kBarHeight);
  }
  // Hides the solution that was just filled in, until ShowSolution is called.
  ClearScreen();
}

bool frmquydongMS::IsAnswered() const {
  for (const ui::TextBox* box : AnswerBoxes)
    if (box->Text().empty()) return false;
  return true;
}

// No box is coloured: the pupil's common denominator may differ from the solution's.
bool frmquydongMS::CompareAnswers() {
  return numbers::IsCommonDenominatorRight(pair_, txtTu[0].Text(), txtTu[1].Text(), txtTu[2].Text(), txtTu[3].Text());
}

// The first empty box takes the focus; the check is not used up.
void frmquydongMS::CheckRefused() {
  for (int b = 0; b < 4; ++b)
    if (txtTu[b].Text().empty()) {
      GoTo(b);
      break;
    }
}

void frmquydongMS::CheckFinished(bool right) {
  // The base class deals with the result first, and the focus then goes to the first numerator.
  ExerciseForm::CheckFinished(right);
  GoTo(0);
}

// The box must be 0 to 3, as it indexes txtTu directly; callers clamp or test it. The caret goes
// behind the last character.
void frmquydongMS::GoTo(int box) {
  CurrentBox = box;
  FocusBox(box);
  txtTu[box].SetSelStart(ui::CharCount(txtTu[box].Text()));
}

void frmquydongMS::Box_KeyDown(int box, int& keyCode) {
  // Left leaves a box only with the caret at its start, so it can still move within the digits; Up
  // leaves from any position.
  const bool back = (keyCode == ui::VK_LEFT && txtTu[box].SelStart() == 0) || keyCode == ui::VK_UP;
  const bool on = keyCode == ui::VK_RIGHT || keyCode == ui::VK_DOWN;
  const int target = back ? box - 1 : on ? box + 1 : -1;
  // At either end, such as Up in box 0 (target -1) or Down in box 3 (target 4), the key is left to
  // the box itself. After a move it is zeroed so that it has no further effect.
  if ((back || on) && target >= 0 && target <= 3) {
    GoTo(target);
    keyCode = 0;
  }
}

void frmquydongMS::PadKey(const std::string& text) {
  ui::TextBox& b = txtTu[std::clamp(CurrentBox, 0, 3)];
  // The key is added at the end wherever the caret stands; a full box ignores it but still gets
  // the focus.
  if (ui::CharCount(b.Text()) < b.MaxLength()) b.SetText(b.Text() + text);
  b.SetForeColor(kTyped);
  GoTo(std::clamp(CurrentBox, 0, 3));
}

void frmquydongMS::RevealHint() {
  const int box = std::clamp(CurrentBox, 0, 3);
  txtTu[box].SetForeColor(kHinted);
  txtTu[box].SetText(ExpectedAnswers[static_cast<size_t>(box)]);
  // Moving on lets the next hint fill the next box: a hint in box 1 ends in box 2, while box 3
  // keeps the focus.
  GoTo(box < 3 ? box + 1 : box);
}

// The solution keeps its captions and places, and pair_ and ExpectedAnswers are untouched, so the
// same problem can be tried again.
void frmquydongMS::ClearScreen() {
  for (ui::TextBox* box : AnswerBoxes) {
    box->SetText("");
    box->SetForeColor(kTyped);
  }
  for (int row = 0; row < 2; ++row) {
    lblTuDA[row].SetVisible(false);
    lblMauDA[row].SetVisible(false);
    lblGachDA[row].SetVisible(false);
  }
}

// Relies on DrawProblem having filled and placed these controls; here they only become visible.
void frmquydongMS::ShowSolution() {
  for (int row = 0; row < 2; ++row) {
    lblTuDA[row].SetVisible(true);
    lblMauDA[row].SetVisible(true);
    lblGachDA[row].SetVisible(true);
  }
}

}  // namespace ard
