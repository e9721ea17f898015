#include "exercises/expressions/frmOperation2.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "exercises/expressions/ExpressionLook.h"
#include "exercises/expressions/PropertyBoard.h"
#include "exercises/expressions/PropertyJudge.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "exercises/expressions/PropertyNumbers.h"
#include "problems/draw/Draw.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

constexpr uint32_t kWayText = 12640511;     // &HC0E0FF
constexpr uint32_t kWrongText = 12640511;   // &HC0E0FF
constexpr uint32_t kSolutionText = 8454143;  // &H80FFFF

constexpr int kBoardWidth = 10950, kBoardHeight = 5820;

constexpr LayoutRow Way(int i) { return {"lblde", i, 360, 0, kKeep, kKeep, expr::SerifLabel(18, kWayText, false)}; }
using props::BoxRow;
using props::StatementRow;
constexpr LayoutRow Solution(int j) { return props::SolutionRow(j, kSolutionText); }

// The design: the board below the score label, as on frmOperation1, with its heading, the
// instruction and the "Cách 1:" / "Cách 2:" headings (their tops set when drawn); the statement's
// labels, boxes and solution labels (placed when drawn); the pad where the statement leaves room
// (PlacePad) and the feedback in the board's lower right corner until PlaceFeedback finds its
// place, both on the board so that it never covers them.
constexpr LayoutRow kLayout[] = {
    {"Pic", 0, 600, 1500, kBoardWidth, kBoardHeight, Look::DarkBoard},
    {"Label1", -1, 1920, 150, kKeep, kKeep, expr::SerifLabel(props::kHeadingPoints, props::kHeadingText)},
    {"lblde", 0, 480, 780, 9690, 330, props::InstructionLook},
    Way(1), Way(2),
    StatementRow(0), StatementRow(1), StatementRow(2), StatementRow(3), StatementRow(4), StatementRow(5),
    StatementRow(6), StatementRow(7), StatementRow(8), StatementRow(9), StatementRow(10), StatementRow(11),
    StatementRow(12), StatementRow(13),
    BoxRow(0), BoxRow(1), BoxRow(2), BoxRow(3), BoxRow(4), BoxRow(5), BoxRow(6), BoxRow(7), BoxRow(8), BoxRow(9),
    Solution(0), Solution(1), Solution(2), Solution(3), Solution(4), Solution(5),
    {"swfdayso", -1, 7560, 4600, 3240, 1134},
    {"swfWR", -1, kBoardWidth - 1920, kBoardHeight - 1920, 1800, 1800},
    {"imgWR", -1, kBoardWidth - 1920 - 2280, kBoardHeight - 1920 + 375, 2220, 1425},
};
static_assert(std::size(kLayout) == 8 + props::kLabelCount + props::kBoxCount + props::kSolutionCount);

}  // namespace

frmOperation2::frmOperation2()
    : PropertyScreen(std::string(kWindowName), 2, kWrongText,
                     {.instructions = 3,
                      .labels = props::kLabelCount,
                      .boxes = props::kBoxCount,
                      .solutions = props::kSolutionCount},
                     kLayout, "Các tính chất của phép nhân, chia") {
  // Typing waits from the check until Reset or the next problem; a full box hands on.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Digits(0, KeyWait::AfterCheck).Walking());
  for (int j = 0; j < props::kSolutionCount; ++j) AnswerLabels.push_back(&LblDaD[j]);
  lblde[1].SetCaption("Cách 1:");
  lblde[2].SetCaption("Cách 2:");
  lblde[1].SetVisible(false);
  lblde[2].SetVisible(false);
  // Type 11's second way follows the divisor the pupil wrote first.
  TxtNum.On(&ui::TextBox::LostFocus, [this](int) {
    if (statement_.type == 11)
      ExpectedValues = props::FollowFirstDivisor(numbers_.a, ExpectedValues, props::BoxValue(TxtNum[2].Text()));
  });
}

// Whether the rectangle on the board stays clear of the statement's labels, boxes and headings,
// and with `solutions` also of every solution label the check has written.
bool frmOperation2::Clear(int left, int top, int width, int height, bool solutions) const {
  auto apart = [&](const ui::Control& c) {
    return c.Left() + c.Width() <= left || left + width <= c.Left() || c.Top() + c.Height() <= top ||
           top + height <= c.Top();
  };
  for (int i = 0; i < props::kLabelCount; ++i)
    if (lblda[i].Visible() && !apart(lblda[i])) return false;
  for (int k = 0; k < props::kBoxCount; ++k)
    if (TxtNum[k].Visible() && !apart(TxtNum[k])) return false;
  if (solutions)
    for (int j = 0; j < props::kSolutionCount; ++j)
      if (!LblDaD[j].Caption().empty() && !apart(LblDaD[j])) return false;
  for (int h = 0; h < 3; ++h)
    if (lblde[h].Visible() && !apart(lblde[h])) return false;
  return apart(Label1);
}

// The first of a few places on the board that no label or box of the statement covers; the
// solution labels need no room, since the pad is hidden while they show.
void frmOperation2::PlacePad() {
  static const int kSpots[][2] = {{7560, 4600}, {7560, 3400}, {7560, 2200}, {4200, 4600}, {300, 4600}};
  for (const auto& spot : kSpots)
    if (Clear(spot[0], spot[1], swfdayso.Width(), swfdayso.Height(), false)) {
      swfdayso.Move(spot[0], spot[1]);
      return;
    }
  swfdayso.Move(kSpots[0][0], kSpots[0][1]);
}

// The feedback stands where the statement and the solutions the check wrote leave room on the
// board, looked for from the bottom right: the movie first, then its picture beside it (smaller
// where it must be). The movie keeps a size at which its words still read; a statement that
// fills the board takes the movie over its lower right corner, painted above it.
void frmOperation2::PlaceFeedback() {
  constexpr int kStep = 60, kRoom = 60, kEdge = 120;
  constexpr int kMovies[] = {1800, 1560, 1380};
  constexpr double kPictures[] = {1.0, 0.75, 0.5};
  constexpr int kPictureWidth = 2220, kPictureHeight = 1425;
  const int boardWidth = Pic[0].Width(), boardHeight = Pic[0].Height();
  // The free place for a w x h rectangle nearest the bottom right, kRoom clear of the rest.
  auto find = [&](int w, int h, const ui::Control* besides, int& left, int& top) {
    for (top = boardHeight - kEdge - h; top >= kEdge; top -= kStep)
      for (left = boardWidth - kEdge - w; left >= kEdge; left -= kStep) {
        if (!Clear(left - kRoom, top - kRoom, w + 2 * kRoom, h + 2 * kRoom, true)) continue;
        if (besides && !(left + w + kRoom <= besides->Left() || besides->Left() + besides->Width() + kRoom <= left ||
                         top + h + kRoom <= besides->Top() || besides->Top() + besides->Height() + kRoom <= top))
          continue;
        return true;
      }
    return false;
  };
  int left = 0, top = 0;
  bool placed = false;
  for (int size : kMovies)
    if (find(size, size, nullptr, left, top)) {
      swfWR.Move(left, top, size, size);
      placed = true;
      break;
    }
  if (!placed) swfWR.Move(boardWidth - kEdge - kMovies[0], boardHeight - kEdge - kMovies[0], kMovies[0], kMovies[0]);
  for (double k : kPictures) {
    const int w = static_cast<int>(kPictureWidth * k), h = static_cast<int>(kPictureHeight * k);
    if (find(w, h, &swfWR, left, top)) {
      imgWR.Move(left, top, w, h);
      return;
    }
  }
  imgWR.Move(swfWR.Left() - kRoom - kPictureWidth / 2, swfWR.Top(), kPictureWidth / 2, kPictureHeight / 2);
}

// --- the problem -------------------------------------------------------------------------------

int frmOperation2::ChooseType(int group, int type) {
  if (group == 0 && type == 0) return RandomInt(1, 15);
  if (type == 0 && group >= 1) {
    switch (group) {
      case 1: return 1;
      case 2: return RandomInt(2, 3);
      case 3: return RandomInt(4, 5);
      case 4: return RandomInt(6, 7);
      case 5: return 8;
      case 6: return 9;
      case 7: {
        static const int kinds[] = {10, 11, 15};
        return kinds[RandomInt(0, 2)];
      }
      case 8: return RandomInt(12, 14);
      default: return 0;
    }
  }
  return group >= 1 && type >= 1 ? type : 0;
}

void frmOperation2::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  const int rangeIndex = RandomInt(0, 4);
  gProblem.ProblemSize = static_cast<int16_t>(RandomInt(0, 2));
  const int type = ChooseType(gProblem.ProblemType, gProblem.QuestionKind);
  gProblem.QuestionKind = static_cast<int16_t>(type);
  numbers_ = {};
  const auto fits = [this, type](const props::Numbers& n) { return Fits(type, n); };
  if (!props::DrawNumbers(type, rangeIndex, gProblem.ProblemSize, numbers_, fits)) gProblem.QuestionKind = 0;
  gProblem.ResultMajor = static_cast<int32_t>(numbers_.a);
  gProblem.ResultMinor = static_cast<int32_t>(numbers_.b);
  gProblem.Amount1Major = static_cast<int32_t>(numbers_.c);
  if (type == 3) gProblem.Amount1Minor = numbers_.pattern;
}

bool frmOperation2::TakeTeacherProblem() {
  const int type = gProblem.QuestionKind;
  props::Numbers n;
  const auto fits = [this, type](const props::Numbers& x) { return Fits(type, x); };
  if (gTeacherData.DirectEntry) {
    n.a = gProblem.ResultMajor;
    n.b = gProblem.ResultMinor;
    n.c = gProblem.Amount1Major;
    // Typed numbers name no round pair: it is read off the numbers.
    n.pattern = type == 3 ? props::RoundPairPattern(n.a, n.b, n.c) : 0;
    n.variant = type == 1 ? RandomInt(1, 2) : 1;
  } else if (!props::DrawNumbers(type, gProblem.UnitLevel, gProblem.ProblemSize, n, fits)) {
    return false;
  }
  // Numbers that make no whole statement (a zero divisor, an inexact quotient, a value too long
  // for its box) or one wider than the board are refused: the problem on the screen stays.
  if (!props::CanBuild(type, n) || !Fits(type, n)) return false;
  numbers_ = n;
  gProblem.ResultMajor = static_cast<int32_t>(n.a);
  gProblem.ResultMinor = static_cast<int32_t>(n.b);
  gProblem.Amount1Major = static_cast<int32_t>(n.c);
  if (type == 3) gProblem.Amount1Minor = n.pattern;
  return true;
}

void frmOperation2::FocusTeacherProblem() {
  if (TxtNum[0].Visible()) FocusBox(0);
}

props::Metrics frmOperation2::Measure(const props::Statement& s, const props::Numbers& n) {
  props::Metrics m;
  m.labelWidth = [this](int label, const std::string& caption) {
    lblda[label].SetCaption(caption);
    return lblda[label].Width();
  };
  // A box is as wide as its digits ask (250 or 300 twips each), and wider where the digits of
  // its face need more room with the box's margins: seven digits in 250 twips each lost their
  // edges.
  m.boxWidth = [this](const props::BoxSpec& spec) {
    const ui::TextBox& box = TxtNum[0];
    const std::string digits(static_cast<size_t>(props::Digits(spec.sizeFor)), '0');
    return std::max(spec.Width(), ui::TextWidthTwips(box.Font(), digits) + 2 * box.TextInset() + 30);
  };
  m.labelHeight = lblda[0].Height();
  m.solutionHeight = LblDaD[0].Height() > 0 ? LblDaD[0].Height() : m.labelHeight;
  m.headingHeight = lblde[1].Height();
  m.headingLeft = 360;
  // A solution label is as wide as the widest text the check may write into it; none passes the
  // board's right edge.
  std::array<int, props::kSolutionCount> widths{};
  for (const auto& texts : props::PossibleSolutions(s.type, n.a, n.b, n.c, s.Expected()))
    for (size_t j = 0; j < texts.size(); ++j)
      widths[j] = std::max(widths[j], ui::TextWidthTwips(LblDaD[static_cast<int>(j)].Font(), texts[j]));
  m.solutionWidth = [widths](int j) { return widths[static_cast<size_t>(j)]; };
  m.right = Pic[0].Width() - 150;
  return m;
}

// Whether the statement of these numbers stays on the board, and every solution the check may
// write with it.
bool frmOperation2::Fits(int type, const props::Numbers& n) {
  const props::Statement s = props::BuildStatement(type, n);
  const props::Metrics m = Measure(s, n);
  const props::Geometry g = props::PlaceStatement(s, m);
  const int right = m.right, bottom = Pic[0].Height() - 60;
  for (const props::Item& it : s.items) {
    const props::Rect& r = it.box ? g.boxes[static_cast<size_t>(it.index)] : g.labels[static_cast<size_t>(it.index)];
    if (r.Right() > right || r.Bottom() > bottom) return false;
  }
  // A solution's label may reach the board's foot: its letters stop short of the label's.
  for (size_t j = 0; j < s.solutions.size(); ++j) {
    const props::Rect& r = g.solutions[j];
    if (s.solutions[j].kind != props::SolutionPlace::None &&
        (r.left + m.solutionWidth(static_cast<int>(j)) > right || r.Bottom() > Pic[0].Height()))
      return false;
  }
  return true;
}

void frmOperation2::DrawProblem() {
  for (int i = 0; i < props::kLabelCount; ++i) lblda[i].SetVisible(false);
  for (int k = 0; k < props::kBoxCount; ++k) {
    TxtNum[k].SetVisible(false);
    TxtNum[k].SetText("");
  }
  for (int j = 0; j < props::kSolutionCount; ++j) {
    LblDaD[j].SetCaption("");
    LblDaD[j].SetVisible(false);
  }
  lblde[1].SetVisible(false);
  lblde[2].SetVisible(false);
  LastBox = 0;
  statement_ = props::BuildStatement(gProblem.QuestionKind, numbers_);
  ExpectedValues = statement_.Expected();
  ExpectedAnswers.clear();
  for (int64_t v : ExpectedValues) ExpectedAnswers.push_back(std::to_string(v));
  lblde[0].SetFontSize(13.5f);
  lblde[0].SetCaption(statement_.instruction);
  if (statement_.boxes.empty()) return;
  LastBox = statement_.LastBox();

  const props::Geometry g = props::PlaceStatement(statement_, Measure(statement_, numbers_));
  // Between the instruction and what stands highest under it ("Cách 1:", a solution written
  // above the first line) there is room for one line: an instruction that would wrap into it is
  // written smaller.
  int highest = statement_.headings ? statement_.firstTop - lblda[0].Height() - 200 : statement_.firstTop;
  for (size_t j = 0; j < statement_.solutions.size(); ++j)
    if (statement_.solutions[j].kind != props::SolutionPlace::None) highest = std::min(highest, g.solutions[j].top);
  if (lblde[0].Top() + lblde[0].Height() + props::kAboveGap > highest) lblde[0].SetFontSize(11.25f);
  for (const props::Item& it : statement_.items) {
    if (it.box) {
      const props::Rect& r = g.boxes[static_cast<size_t>(it.index)];
      ui::TextBox& box = TxtNum[it.index];
      box.Move(r.left, r.top, r.width, r.height);
      box.SetMaxLength(statement_.boxes[static_cast<size_t>(it.index)].Limit());
      box.SetVisible(true);
    } else {
      const props::Rect& r = g.labels[static_cast<size_t>(it.index)];
      lblda[it.index].Move(r.left, r.top);
      lblda[it.index].SetVisible(true);
    }
  }
  if (statement_.headings) {
    lblde[1].Move(g.heading1.left, g.heading1.top);
    lblde[2].Move(g.heading2.left, g.heading2.top);
    lblde[1].SetVisible(true);
    lblde[2].SetVisible(true);
  }
  for (size_t j = 0; j < statement_.solutions.size(); ++j)
    LblDaD[static_cast<int>(j)].Move(g.solutions[j].left, g.solutions[j].top);
  PlacePad();
}

// --- check, hint, input ------------------------------------------------------------------------

bool frmOperation2::CompareAnswers() {
  std::vector<int64_t> values;
  for (int k = 0; k <= LastBox; ++k) values.push_back(props::BoxValue(TxtNum[k].Text()));
  const props::Verdict v =
      props::Judge(statement_.type, numbers_.a, numbers_.b, numbers_.c, ExpectedValues, values);
  for (size_t k = 0; k < v.wrong.size(); ++k)
    if (v.wrong[k]) TxtNum[static_cast<int>(k)].SetForeColor(kWrongText);
  for (size_t j = 0; j < v.solutions.size(); ++j)
    if (!v.solutions[j].empty()) LblDaD[static_cast<int>(j)].SetCaption(v.solutions[j]);
  PlaceFeedback();
  return v.right;
}

void frmOperation2::RevealHint() {
  const int k = CurrentBox;
  if (statement_.boxes.empty() || k < 0 || k > LastBox) return;
  std::vector<int64_t> values;
  std::vector<bool> filled;
  std::vector<int> limits;
  for (int i = 0; i <= LastBox; ++i) {
    values.push_back(props::BoxValue(TxtNum[i].Text()));
    filled.push_back(!TxtNum[i].Text().empty());
    limits.push_back(Limit(i));
  }
  const auto value = props::HintValue(statement_.type, k, numbers_.a, ExpectedValues, values, filled, limits);
  if (value) TxtNum[k].SetText(std::to_string(*value));
  MarkHint(k);
}

void frmOperation2::ClearScreen() {
  // The boxes keep their colour: a box marked wrong stays so until something is typed into it.
  for (int k = 0; k < props::kBoxCount; ++k) TxtNum[k].SetText("");
  for (int j = 0; j < props::kSolutionCount; ++j) LblDaD[j].SetVisible(false);
}

void frmOperation2::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  FocusBox(0);
}

int frmOperation2::Limit(int box) const { return TxtNum.Exists(box) ? TxtNum[box].MaxLength() : 0; }

void frmOperation2::KeyDownIn(int i, int keyCode) {
  ui::TextBox& here = TxtNum[CurrentBox];
  switch (keyCode) {
    case ui::VK_LEFT:
      if (i > 0 && here.SelStart() == 0) {
        MoveInput(CurrentBox - 1, true);
        return;
      }
      break;
    case ui::VK_RIGHT:
      if (CurrentBox < LastBox && TxtNum[i].SelStart() >= ui::CharCount(TxtNum[i].Text())) {
        MoveInput(CurrentBox + 1, false);
        return;
      }
      break;
    case ui::VK_DOWN:
      if (CurrentBox < LastBox) CurrentBox += 1;
      break;
    case ui::VK_UP:
      if (i > 0) CurrentBox -= 1;
      break;
    default:
      break;
  }
  FocusBox(CurrentBox);
}

}  // namespace ard
