/*
 * Runs the exercise on motion problems, where a speed, a distance or a time is worked out and
 * typed box by box. MakeProblem picks a template and numbers into gProblem, ProblemOf turns them
 * into a MotionProblem, and DrawProblem clears the board and calls the one panel method that fits
 * the kind and level. Two box arrays share one row of ids in AnswerBoxes: TxtNum for the one-line
 * layouts and, from kFraction0, TxtNumT3_Tt2 for the time written as a fraction. Checking, hints,
 * arrows and pad tell the layouts apart by the problem or by which boxes are visible, so
 * visibility is state here.
 */
#include "exercises/wordproblems/frmTQphysics.h"

#include <algorithm>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {
constexpr uint32_t kLineTyped = 16777215;      // white
constexpr uint32_t kFractionTyped = 12648447;  // &HC0FFFF light yellow
constexpr uint32_t kWrong = 12632256;          // &HC0C0C0 silver grey
constexpr uint32_t kHinted = 65535;            // yellow
constexpr int kPicLeft = 300, kPicTop = 2460, kPicWidth = 9450, kPicHeight = 4740;
constexpr int kBoxHeight = 450, kOperatorWidth = 450;
// Inside the panel: the sentence of the solution, the answer row of the one-line layouts and of
// the fraction layout, with and without the worked lines.
constexpr int kSentenceTop = 480, kAnswerTop = 2080, kAnswerOnlyTop = 980;
constexpr int kFractionAnswerTop = 3430, kFractionAnswerOnlyTop = 1180, kWorkedTop = 4080;
// Ids run through both arrays: 0 to 7 are the line boxes, followed by the fourteen fraction boxes.
constexpr int kLastLineBox = 7, kLastFraction = frmTQphysics::kFraction0 + 13;
const char* const kBadProblem = "Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.";

// The design: the heading and the story above the solution board; on the board its heading, the
// sentence, "Đáp số:", the boxes of the one-line and of the fraction layouts with their signs and
// expected answers (all placed when a problem is drawn); the feedback and the pad right of it.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, kPicLeft + 60, 1100, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    {"lblcauhoi", 1, kPicLeft + 60, 1500, 9900 - 600, 900, StoryTextLook, 13, movie::palette::kWhite},  // the story
    {"lblcauhoi", 2, 100, 80, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},  // "Lời giải:" on the board
    {"Pic", -1, kPicLeft, kPicTop, kPicWidth, kPicHeight, Look::Board, 0, kStoryBoard},
    {"lblloigiai", -1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"LblDapSo", -1, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    {"TxtNum", 0, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 0, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 0, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 1, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 1, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 2, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 2, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 2, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 3, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 3, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 3, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 4, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 4, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 4, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 5, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 5, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 5, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 6, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 6, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 6, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"TxtNum", 7, 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kLineTyped},
    {"lblnhan", 7, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblnhanT3_2", 7, 0, 0, kKeep, kKeep, Look::Label, 13, movie::palette::kWhite},
    {"lblDA", Indices(0, 5), 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"TxtNumT3_Tt2", Indices(0, 13), 0, 0, kKeep, kBoxHeight, Look::DarkBox, 14, kFractionTyped},
    {"lbldaT3_2", Indices(0, 11), 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"swfdayso", -1, 9840, 4920, 2100, 2400},  // four rows of keys under the feedback, beside the board
    // The feedback stands right of the solution board, above the pad.
    {"swfWR", -1, 9900, 1560, 1800, 1800},
    {"imgWR", -1, 9780, 3450, 2130, 1370},
};

int Chars(const std::string& text) { return ui::CharCount(text); }

// A box for a number of n characters: 500 twips for one, else 300 a character.
void SizeFor(ui::TextBox& box, int n) {
  // An empty answer still gets a limit of one character. Widths follow the length: 500 for one
  // character, 600 for two, 900 for three.
  box.SetMaxLength(std::max(n, 1));
  box.SetWidth(n <= 1 ? 500 : 300 * n);
}
void CentreUnder(ui::Control& c, const ui::Control& above, int top) {
  // The label's own width enters the sum, so its caption must be set before. Under a box at 1000
  // that is 900 wide, a label 300 wide lands at 1000 + 450 - 150 = 1300.
  c.Move(above.Left() + above.Width() / 2 - c.Width() / 2, top);
}
}  // namespace

frmTQphysics::frmTQphysics()
    : ExerciseForm(std::string(kWindowName),
                   {.background = 3,  // the plain ground keeps the problem text readable
                    .padMovie = "SoNhanChiaPhay.swf",
                    .wrongColor = kWrong}) {
  using namespace movie::palette;
  // Label 2 is the heading on the board, so it gets Pic as parent; the first two belong to the
  // form.
  for (int i = 0; i < 3; ++i) i == 2 ? lblcauhoi.Add(i, &Pic) : lblcauhoi.Add(i);
  for (int i = 0; i < 8; ++i) {
    TxtNum.Add(i);
    lblnhan.Add(i);
    lblnhanT3_2.Add(i);
  }
  for (int i = 0; i < 6; ++i) lblDA.Add(i);
  for (int i = 0; i < 14; ++i) TxtNumT3_Tt2.Add(i);
  for (int i = 0; i < 12; ++i) lbldaT3_2.Add(i);
  for (int i = 0; i < 3; ++i) Line1.Add(i);
  // The table addresses elements by index, so it comes after the loops that add them.
  LayOut(kLayout);

  lblcauhoi[0].SetCaption(kStoryTitle);
  lblcauhoi[2].SetCaption("Lời giải:");
  LblDapSo.SetCaption("Đáp số:");
  for (ui::Line& l : Line1) {
    l.SetBorderColor(kWhite);
    l.SetBorderWidth(2);
  }
  swfdayso.ZOrder(0);
  AnswerBoxes.clear();
  // TxtNum goes in first, which makes its index equal its id; a fraction box has its index plus
  // kFraction0. ExpectedAnswers is filled in the same order.
  for (ui::TextBox& b : TxtNum) AnswerBoxes.push_back(&b);
  for (ui::TextBox& b : TxtNumT3_Tt2) AnswerBoxes.push_back(&b);
  AnswerForeColor = kLineTyped;
  // Digits, ":" and "," (the line boxes "x" too) while the pad shows; the fraction boxes typed in
  // light yellow. A full box loses the key and hands on.
  AnswerKinds.assign(kFraction0, BoxKind::Chars(":,x", KeyWait::AfterCheck).WalkingToEnd());
  AnswerKinds.resize(AnswerBoxes.size(),
                     BoxKind::Chars(":,", KeyWait::AfterCheck).TypedIn(kFractionTyped).WalkingToEnd());
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
  TxtNumT3_Tt2.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kFraction0 + i, k); });
  // A mouse click makes a box current as well, so hint and pad follow the pupil.
  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNumT3_Tt2.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = kFraction0 + i; });
}

ui::TextBox& frmTQphysics::BoxAt(int id) {
  // An id outside the row is pulled to the nearest end rather than read past the array.
  return *AnswerBoxes[static_cast<size_t>(std::clamp(id, 0, kLastFraction))];
}

bool frmTQphysics::Shown(int id) const {
  // Ids outside the row count as not shown, so callers may ask for id - 1 or id + 1 at either end
  // without a test of their own.
  return id >= 0 && id <= kLastFraction && AnswerBoxes[static_cast<size_t>(id)]->Visible();
}

void frmTQphysics::MoveTo(int id) {
  CurrentBox = id;
  ui::TextBox& b = BoxAt(id);
  FocusBox(id);
  // The caret goes behind the text, counted in characters rather than bytes.
  b.SetSelStart(ui::CharCount(b.Text()));
}

// ---------------------------------------------------------------------------------------------
// Making and drawing a problem.

namespace {
// The templates of the record's kind (and, for the time, its level).
RecordList<TQphysics> MotionRecords(const ProblemRecord& r) {
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kMotion), 7);
  // Kinds 1 and 2 are looked up by kind alone, kind 3 by its level too. Any other kind gets an
  // empty list, which ends in a refusal when the problem is drawn.
  if (r.ProblemType == 1 || r.ProblemType == 2) return source.Search7(r.ProblemType, -1);
  if (r.ProblemType == 3) return source.Search8(3, std::to_string(r.UnitLevel));
  return {};
}

std::optional<MotionProblem> ProblemOf(const RecordList<TQphysics>& records, const ProblemRecord& r) {
  // ProblemSize serves as the index of the template in the list. An empty list fails this test for
  // any index.
  if (r.ProblemSize < 0 || r.ProblemSize >= static_cast<int>(records.size())) return std::nullopt;
  // Kinds 1 and 2 are built with level 0 whatever UnitLevel holds; the later tests on the level
  // rely on that.
  const int level = r.ProblemType == 3 ? r.UnitLevel : 0;
  const TQphysics& record = *records[static_cast<size_t>(r.ProblemSize)];
  // The list and the record can come from different steps, so the template must match the kind
  // and, for a time, the level as well.
  if (record.TQType != r.ProblemType || (r.ProblemType == 3 && record.SubType != level)) return std::nullopt;
  // The time of level 1 lies in Operation, because its generator writes there; the other
  // generators write ResultMajor.
  const int32_t t = r.ProblemType == 3 && level == 1 ? r.Operation : r.ResultMajor;
  return BuildMotionProblem(record, r.ProblemType, level, {r.RealValue1, r.RealValue2, t});
}
}  // namespace

void frmTQphysics::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& r = gProblem;
  // Kind 3 asks for the whole solution; the other kinds draw between 0, the whole solution, and 1,
  // the answer alone.
  r.QuestionKind = static_cast<int16_t>(r.ProblemType == 3 ? 0 : RandomNumber(0, 1));
  records_ = MotionRecords(r);
  // Without templates nothing is drawn and ProblemOf refuses later. Leaving here also keeps the
  // upper bound below from becoming -1.
  if (records_.empty()) return;
  r.ProblemSize = static_cast<int16_t>(RandomNumber(0, static_cast<double>(records_.size()) - 1));
  const TQphysics& t = *records_[static_cast<size_t>(r.ProblemSize)];
  const double maxS = t.MaxS, minS = t.minS, minV = t.Minv, maxV = t.MaxV;
  // One generator for each kind, and for the time one for each level. The branches after kind 2
  // are reached with kind 3 alone, since MotionRecords finds nothing for other kinds.
  if (r.ProblemType == 1) {
    RandomTQphysics1(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (r.ProblemType == 2) {
    RandomTQphysics2(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (r.UnitLevel == 0) {
    RandomTQphysics3(maxS, minS, minV, maxV, r.RealValue1, r.RealValue2, r.ResultMajor);
  } else if (r.UnitLevel == 1) {
    RandomTQphysics4(t.MaxS, t.minS, t.Minv, t.MaxV, t.t_level, r.RealValue1, r.RealValue2, r.Operation, r.Operator1,
                     r.Operator2);
  } else {
    RandomTQphysics5(maxS, minS, minV, maxV, t.t_level, r.RealValue1, r.RealValue2, r.ResultMajor, r.Operator1,
                     r.Operator2);
  }
}

void frmTQphysics::DrawProblem() {
  // The panel methods show what they need and hide little, so boxes, units and bars of the last
  // layout must be gone before one of them runs.
  ClearScreen();
  problem_ = ProblemOf(records_, gProblem);
  if (!problem_) {
    Refuse();
    return;
  }
  const MotionProblem& p = *problem_;
  // Set before the panels are laid out, as each of them branches on it.
  answerOnly_ = gProblem.QuestionKind != 0;
  lblcauhoi[1].SetWidth(9900 - 600);
  lblcauhoi[1].SetCaption(p.text);
  // Captions come before the layout, since the panels line up boxes by the labels' edges.
  lblloigiai.SetCaption(p.sentence);
  for (int i = 0; i < 8; ++i) {
    lblnhan[i].SetCaption(p.units[static_cast<size_t>(i)]);
    lblnhanT3_2[i].SetCaption(p.fractionUnits[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 6; ++i) lblDA[i].SetCaption(p.reveal[static_cast<size_t>(i)]);
  for (int i = 0; i < 12; ++i) lbldaT3_2[i].SetCaption(p.fractionReveal[static_cast<size_t>(i)]);
  // Eight line answers, then fourteen fraction answers, in the order of the ids. Both arrays are
  // filled although one is on show.
  ExpectedAnswers.assign(p.line.begin(), p.line.end());
  ExpectedAnswers.insert(ExpectedAnswers.end(), p.fraction.begin(), p.fraction.end());
  for (int i = 0; i <= kLastFraction; ++i) AnswerBoxes[static_cast<size_t>(i)]->SetTag(ExpectedAnswers[static_cast<size_t>(i)]);
  // Kind 2 is taken out first, because it is built with level 0 too and would otherwise match the
  // test after it.
  if (p.kind == 2) {
    ShowDistancePanel();
  } else if (p.kind == 1 || p.level == 0) {
    ShowSpeedPanel();
  } else if (p.level == 1) {
    ShowHoursMinutesPanel();
  } else {
    ShowFractionTimePanel();
  }
  for (ui::Label* l : {&lblcauhoi[2], &lblloigiai}) l->SetVisible(true);
  CurrentBox = 0;
  // The first visible box becomes current: box 0 in a full line layout, box 4 when a speed or
  // distance asks for the answer alone.
  for (int id = 0; id <= kLastFraction; ++id)
    if (Shown(id)) {
      CurrentBox = id;
      break;
    }
}

// Boxes 0, 1, 2 "=" 3 and the unit after box 3: box 0 `indent` right of the sentence, boxes 0
// and 2 sized for `chars0` and `chars2` characters, box 3 for its answer.
void frmTQphysics::PlaceOperationRow(int indent, int chars0, int chars2) {
  ui::TextBox& b0 = TxtNum[0];
  // The row is built from left to right, each part from the right edge of the one before, so the
  // order of these calls matters. With the sentence at 1800, an indent of 500 and three
  // characters, box 0 covers 2300 to 3200, the operator 3250 to 3700, and box 2 starts at 3750.
  SizeFor(b0, chars0);
  b0.Move(lblloigiai.Left() + indent, lblloigiai.Bottom() + 150);
  TxtNum[1].SetMaxLength(1);
  TxtNum[1].SetWidth(kOperatorWidth);
  TxtNum[1].Move(b0.Right() + 50, b0.Top());
  SizeFor(TxtNum[2], chars2);
  TxtNum[2].Move(TxtNum[1].Right() + 50, b0.Top());
  lblnhan[0].Move(TxtNum[2].Right() + 50, b0.Top() + 80);
  SizeFor(TxtNum[3], Chars(problem_->line[3]));
  TxtNum[3].Move(lblnhan[0].Right() + 50, b0.Top());
  lblnhan[1].Move(TxtNum[3].Right() + 50, lblnhan[0].Top());
}

// The row S : t = v (or S : v = t) and the answer.
void frmTQphysics::ShowSpeedPanel() {
  const MotionProblem& p = *problem_;
  lblloigiai.Move(1800, kSentenceTop);
  if (!answerOnly_) {
    for (int i = 0; i <= 4; ++i) TxtNum[i].SetVisible(true);
    for (int i = 0; i <= 2; ++i) lblnhan[i].SetVisible(true);
    LblDapSo.SetVisible(true);
    LblDapSo.Move(1800, kAnswerTop);
    PlaceOperationRow(500, Chars(p.line[0]), Chars(p.line[2]));
    const ui::TextBox& b0 = TxtNum[0];
    const int top = b0.Bottom();
    // The expected values are placed under their boxes now, though they stay hidden until
    // ShowSolution.
    for (int i = 0; i <= 2; ++i) CentreUnder(lblDA[i], TxtNum[i], top);
    // Label 3 follows label 2 instead of standing under a box, so label 2 must have its place
    // first; label 4 belongs to box 3.
    lblDA[3].Move(lblDA[2].Right() + 50, top);
    CentreUnder(lblDA[4], TxtNum[3], top);
    lblnhan[3].Move(lblDA[4].Right() + 50, top);
  } else {
    LblDapSo.SetVisible(false);
    // The caption is hidden but still moved, because the answer box below takes its place from the
    // caption's right edge.
    LblDapSo.Move(1500, kAnswerOnlyTop);
    TxtNum[4].SetVisible(true);
    lblnhan[2].SetVisible(true);
  }
  ui::TextBox& b4 = TxtNum[4];
  // The answer row is common to both modes; just the caption it hangs on differs in place.
  SizeFor(b4, Chars(p.line[4]));
  b4.Move(LblDapSo.Right() + 100, LblDapSo.Top() + 50);
  lblnhan[2].Move(b4.Right() + 50, b4.Top() + 80);
  CentreUnder(lblDA[5], b4, b4.Bottom() + 50);
  lblnhan[4].Move(lblDA[5].Right() + 50, lblDA[5].Top());
}

// The row v x t = S and the answer; the two factor boxes take the longer of the two factors.
void frmTQphysics::ShowDistancePanel() {
  const MotionProblem& p = *problem_;
  lblloigiai.Move(1800, kSentenceTop);
  ui::TextBox& b4 = TxtNum[4];
  if (!answerOnly_) {
    for (int i = 0; i <= 4; ++i) TxtNum[i].SetVisible(true);
    for (int i = 0; i <= 2; ++i) lblnhan[i].SetVisible(true);
    LblDapSo.SetVisible(true);
    LblDapSo.Move(1800, kAnswerTop);
    // Both factor boxes get the longer length, so either factor fits in either box: with 45 and
    // 120 both take three characters and are 900 wide.
    const int factor = std::max(Chars(p.line[0]), Chars(p.line[2]));
    PlaceOperationRow(500, factor, factor);
    const ui::TextBox& b0 = TxtNum[0];
    // The label starts at the middle of box 0 and runs on to the right, so one label can hold the
    // worked row.
    lblDA[0].Move(b0.Left() + b0.Width() / 2, b0.Bottom() + 50);
  } else {
    LblDapSo.SetVisible(false);
    LblDapSo.Move(1800, kAnswerOnlyTop);
    b4.SetVisible(true);
    lblnhan[2].SetVisible(true);
  }
  SizeFor(b4, Chars(p.line[4]));
  b4.Move(LblDapSo.Right() + 100, LblDapSo.Top() + 50);
  lblnhan[2].Move(b4.Right() + 50, b4.Top() + 80);
  // Moving left by a third of the label's width puts it right of centre. Under a box at 3000 that
  // is 1200 wide, a label 900 wide starts at 3300 and not at 3150.
  lblDA[1].Move(b4.Left() + b4.Width() / 2 - lblDA[1].Width() / 3, b4.Bottom() + 50);
}

// The rows S : v = n (unit) = h (larger unit) m (unit) and the answer h, m.
void frmTQphysics::ShowHoursMinutesPanel() {
  const MotionProblem& p = *problem_;
  lblloigiai.Move(400, kSentenceTop);
  if (!answerOnly_) {
    for (int i = 0; i <= 7; ++i) {
      TxtNum[i].SetVisible(true);
      // Labels 3 and 4 get no place in this layout, so they stay hidden.
      lblnhan[i].SetVisible(i != 3 && i != 4);
    }
    LblDapSo.SetVisible(true);
    LblDapSo.Move(1300, kAnswerTop);
    PlaceOperationRow(200, Chars(p.line[0]), Chars(p.line[2]));
    const ui::TextBox& b0 = TxtNum[0];
    SizeFor(TxtNum[4], Chars(p.line[4]));
    // Continues the row that PlaceOperationRow ended with label 1: the larger unit in box 4, the
    // rest in box 5, each followed by its own label.
    TxtNum[4].Move(lblnhan[1].Right() + 50, b0.Top());
    lblnhan[2].Move(TxtNum[4].Right() + 50, lblnhan[1].Top());
    SizeFor(TxtNum[5], Chars(p.line[5]));
    TxtNum[5].Move(lblnhan[2].Right() + 50, b0.Top());
    lblnhan[5].Move(TxtNum[5].Right() + 50, lblnhan[1].Top());
    lblDA[0].Move(b0.Left() + b0.Width() / 2, b0.Bottom());
  } else {
    LblDapSo.SetVisible(false);
    LblDapSo.Move(1500, kAnswerOnlyTop);
    // For the answer alone, boxes 6 and 7 are the ones on show. AfterFull and PadKey recognise
    // this layout by them.
    for (int i : {6, 7}) {
      TxtNum[i].SetVisible(true);
      lblnhan[i].SetVisible(true);
    }
  }
  ui::TextBox& b6 = TxtNum[6];
  SizeFor(b6, Chars(p.line[6]));
  b6.Move(LblDapSo.Right() + 100, LblDapSo.Top() + 50);
  lblnhan[6].Move(b6.Right() + 50, b6.Top() + 50);
  SizeFor(TxtNum[7], Chars(p.line[7]));
  TxtNum[7].Move(lblnhan[6].Right() + 50, b6.Top());
  lblnhan[7].Move(TxtNum[7].Right() + 50, TxtNum[7].Top() + 50);
  lblDA[1].Move(b6.Left() + b6.Width() / 2, b6.Bottom());
}

// The rows S : v = n/60 (unit), n/60 (unit) = h m/60 (unit) = h (unit) m (smaller unit) and
// the answer.
void frmTQphysics::ShowFractionTimePanel() {
  const MotionProblem& p = *problem_;
  ui::TextBox* B[14];
  for (int i = 0; i < 14; ++i) B[i] = &TxtNumT3_Tt2[i];
  const auto size = [&](int i, int width, int length) {
    B[i]->SetWidth(width);
    B[i]->SetMaxLength(length);
  };
  const auto chars = [&](int i) { return Chars(p.fraction[static_cast<size_t>(i)]); };
  // The digits of the two numerators decide the lengths of the fraction bars below.
  const int n = chars(3), m = chars(8);
  size(0, 270 * chars(0), chars(0));
  size(1, 300, 1);
  size(2, 270 * chars(2), chars(2));
  // Both boxes for the first numerator have room for one character more than the answer: three
  // digits give a width of 1200 and a limit of four.
  for (int i : {3, 5}) size(i, 300 * (n + 1), n + 1);
  // The denominators hold the two digits of 60.
  for (int i : {4, 6, 9}) size(i, 600, 2);
  // An empty expected text still leaves a box 300 wide that takes one character.
  for (int i : {7, 8, 10, 11, 12, 13}) size(i, std::max(300 * chars(i), 300), std::max(chars(i), 1));
  if (!answerOnly_) {
    for (ui::TextBox* b : B) b->SetVisible(true);
    for (ui::Label& l : lblnhanT3_2) l.SetVisible(true);
    for (ui::Line& l : Line1) l.SetVisible(true);
    LblDapSo.SetVisible(true);
    lblloigiai.Move(700, kSentenceTop);
    // Row 1.
    B[0]->Move(lblloigiai.Left() + 100, lblloigiai.Bottom() + 400);
    B[1]->Move(B[0]->Right() + 50, B[0]->Top());
    B[2]->Move(B[1]->Right() + 50, B[0]->Top());
    ui::Label& eq = lblnhanT3_2[0];
    eq.Move(B[2]->Right() + 50, B[0]->Top() + 50);
    const int bar0 = eq.Top() + eq.Height() / 2;
    const int left0 = eq.Right() + 20;
    // The bar must cover the wider of the two boxes. With one digit the numerator box is 300 * 2 =
    // 600, as wide as the denominator; from two digits on it is at least 900 and sets the length
    // itself.
    const int len0 = n < 2 ? 600 : B[3]->Width();
    Line1[0].SetPoints(left0, bar0, left0 + len0, bar0);
    // Numerator and denominator are centred on the bar, each 25 away from it. With three digits
    // the bar is 1200 long and the 600 wide denominator starts 300 in.
    B[3]->Move(left0 + (len0 - B[3]->Width()) / 2, bar0 - kBoxHeight - 25);
    B[4]->Move(left0 + (len0 - B[4]->Width()) / 2, bar0 + 25);
    lblnhanT3_2[1].Move(std::max(B[3]->Right(), left0 + len0) + 50, eq.Top());
    // Row 2: the same fraction, then as a mixed number, then as hours and minutes.
    const int top5 = B[4]->Bottom() + 150;
    const int len1 = n < 2 ? 600 : B[5]->Width() + 20;
    const int left1 = B[0]->Left();
    // The bar's height follows from the numerator's top, leaving the same 25 between box and bar
    // as in the first row.
    const int bar1 = top5 + kBoxHeight + 25;
    Line1[1].SetPoints(left1, bar1, left1 + len1, bar1);
    B[5]->Move(left1 + (len1 - B[5]->Width()) / 2, top5);
    B[6]->Move(left1 + (len1 - B[6]->Width()) / 2, bar1 + 25);
    ui::Label& u2 = lblnhanT3_2[2];
    u2.Move(left1 + len1 + 80, bar1 - u2.Height() / 2);
    // Whole numbers in this row are centred on the bar, half a box above it; boxes 10 and 11 take
    // their top from this one.
    B[7]->Move(u2.Right() + 50, bar1 - kBoxHeight / 2);
    const int left2 = B[7]->Right() + 20;
    // One digit gives a numerator box of 300, narrower than the denominator's 600, so the bar
    // keeps 600. Two digits give 600 + 50 = 650.
    const int len2 = m < 2 ? 600 : B[8]->Width() + 50;
    Line1[2].SetPoints(left2, bar1, left2 + len2, bar1);
    B[8]->Move(left2 + (len2 - B[8]->Width()) / 2, top5);
    B[9]->Move(left2 + (len2 - B[9]->Width()) / 2, B[6]->Top());
    lblnhanT3_2[3].Move(left2 + len2 + 50, u2.Top());
    B[10]->Move(lblnhanT3_2[3].Right() + 50, B[7]->Top());
    lblnhanT3_2[4].Move(B[10]->Right() + 50, u2.Top());
    B[11]->Move(lblnhanT3_2[4].Right() + 50, B[7]->Top());
    lblnhanT3_2[5].Move(B[11]->Right() + 50, u2.Top());
    LblDapSo.Move(lblloigiai.Left(), kFractionAnswerTop);
  } else {
    lblloigiai.Move(700, kSentenceTop + 100);
    LblDapSo.SetVisible(false);
    // Hidden, yet still the anchor from which the answer boxes below are placed.
    LblDapSo.Move(1000, kFractionAnswerOnlyTop);
    for (int i : {12, 13}) B[i]->SetVisible(true);
    for (int i : {6, 7}) lblnhanT3_2[i].SetVisible(true);
  }
  B[12]->Move(LblDapSo.Right() + 100, LblDapSo.Top() - 50);
  lblnhanT3_2[6].Move(B[12]->Right() + 50, LblDapSo.Top());
  B[13]->Move(lblnhanT3_2[6].Right() + 50, B[12]->Top());
  lblnhanT3_2[7].Move(B[13]->Right() + 50, LblDapSo.Top());
  // Comes last, since the worked solution is placed from the answer row just laid out.
  PlaceFractionSolution();
}

// The worked solution of the fraction layout, one line under the answer (fractions as a
// numerator over "60"), and the answer after the answer row.
void frmTQphysics::PlaceFractionSolution() {
  ui::Label* L[12];
  for (int i = 0; i < 12; ++i) L[i] = &lbldaT3_2[i];
  // The middle line of the worked solution: a fixed 4380 below the rows, or 400 under the answer
  // boxes when those stand alone.
  const int mid = answerOnly_ ? TxtNumT3_Tt2[12].Bottom() + 400 : kWorkedTop + 300;
  const auto inLine = [&](ui::Label& l, int left) { l.Move(left, mid - l.Height() / 2); };
  // Sets the numerator on the middle line, hangs the denominator from it, and returns the right
  // edge of the wider one. At 1000 with widths 400 and 240, they start at 1000 and 1080 and the
  // result is 1400.
  const auto fraction = [&](ui::Label& top, ui::Label& bottom, int left) {
    const int width = std::max(top.Width(), bottom.Width());
    top.Move(left + (width - top.Width()) / 2, mid - top.Height());
    bottom.Move(left + (width - bottom.Width()) / 2, mid);
    return left + width;
  };
  inLine(*L[0], 700);
  int x = fraction(*L[1], *L[2], L[0]->Right() + 60);
  inLine(*L[3], x + 60);
  x = fraction(*L[4], *L[5], L[3]->Right() + 150);
  inLine(*L[6], x + 60);
  inLine(*L[7], L[6]->Right() + 60);
  x = fraction(*L[8], *L[9], L[7]->Right() + 40);
  inLine(*L[10], x + 60);
  // The last label stands beside the answer row. It is the one ShowSolution uses when the answer
  // alone was asked.
  L[11]->Move(lblnhanT3_2[7].Right() + 150, lblnhanT3_2[7].Top());
}

// The problem cannot be shown: a message, and back to the lesson.
void frmTQphysics::Refuse() {
  // The form is unloaded on return, so DrawProblem leaves at once.
  ShowMessageWindow(kBadProblem);
  Unload();
}

// A new problem starts from hidden, empty boxes in their typed colours.
void frmTQphysics::ClearScreen() {
  for (int id = 0; id <= kLastFraction; ++id) {
    ui::TextBox& b = BoxAt(id);
    b.SetText("");
    b.SetVisible(false);
    // The two layouts have different typed colours, so the right one is chosen by id.
    b.SetForeColor(id < kFraction0 ? kLineTyped : kFractionTyped);
  }
  for (auto* labels : {&lblnhan, &lblDA, &lblnhanT3_2, &lbldaT3_2})
    for (ui::Label& l : *labels) l.SetVisible(false);
  for (ui::Label& l : lblnhan) l.SetCaption("");
  for (ui::Line& l : Line1) l.SetVisible(false);
  LblDapSo.SetVisible(false);
}

// Reset empties the boxes and hides the worked solution; the layout and the colours stay.
void frmTQphysics::ResetScreen() {
  swfdayso.SetVisible(true);
  for (ui::TextBox* b : AnswerBoxes) b->SetText("");
  for (ui::Label& l : lbldaT3_2) l.SetVisible(false);
  for (ui::Label& l : lblDA) l.SetVisible(false);
  // These two labels appear with the worked solution of the speed layout, so they go with it; the
  // other unit labels are part of the question and stay.
  lblnhan[3].SetVisible(false);
  lblnhan[4].SetVisible(false);
  FocusFirstBox();
}

void frmTQphysics::FocusFirstBox() {
  if (!problem_) return;
  int id = kLastLineBox;
  // Besides the question kind, the box itself must be visible, so focus is not sent to a hidden
  // first box.
  if (gProblem.QuestionKind == 0 && (Shown(0) || Shown(kFraction0))) {
    id = Shown(0) ? 0 : kFraction0;
  } else if (problem_->kind != 3) {
    id = 4;
  } else {
    // A time asked for its answer alone starts at fraction box 12 in the fraction layout and at
    // box 6 in the layout of hours and minutes.
    id = Shown(kFraction0 + 12) ? kFraction0 + 12 : Shown(6) ? 6 : 4;
  }
  MoveTo(id);
}

void frmTQphysics::Form_Activate() { FocusFirstBox(); }

// ---------------------------------------------------------------------------------------------
// Checking, the solution and the hint.

bool frmTQphysics::IsAnswered() const {
  // One filled visible box is enough; hidden boxes do not count.
  for (int id = 0; id <= kLastFraction; ++id)
    if (Shown(id) && !AnswerBoxes[static_cast<size_t>(id)]->Text().empty()) return true;
  return false;
}

bool frmTQphysics::CompareAnswers() {
  if (!problem_) return false;
  const MotionProblem& p = *problem_;
  bool allRight = true;
  const auto mark = [&](ui::TextBox& b, bool right) {
    // A right box is not repainted, so it keeps its typed or hinted colour.
    if (right) return;
    b.SetForeColor(kWrong);
    allRight = false;
  };
  // The fraction layout is judged from its own array. In both branches hidden boxes are marked
  // too, so the judges must report true for a box the mode does not ask for, or the result would
  // be wrong.
  if (p.kind == 3 && p.level == 2) {
    std::array<std::string, 14> typed;
    for (int i = 0; i < 14; ++i) typed[static_cast<size_t>(i)] = TxtNumT3_Tt2[i].Text();
    const auto right = JudgeFractionTime(p, typed, answerOnly_);
    for (int i = 0; i < 14; ++i) mark(TxtNumT3_Tt2[i], right[static_cast<size_t>(i)]);
  } else {
    std::array<std::string, 8> typed;
    for (int i = 0; i < 8; ++i) typed[static_cast<size_t>(i)] = TxtNum[i].Text();
    const auto right = JudgeMotionLine(p, typed, answerOnly_);
    for (int i = 0; i < 8; ++i) mark(TxtNum[i], right[static_cast<size_t>(i)]);
  }
  return allRight;
}

void frmTQphysics::ShowSolution() {
  if (!problem_) return;
  const MotionProblem& p = *problem_;
  if (p.kind == 3 && p.level == 2) {
    if (answerOnly_) {
      lbldaT3_2[11].SetVisible(true);
    } else {
      for (ui::Label& l : lbldaT3_2) l.SetVisible(true);
    }
  } else if (p.kind != 2 && p.level == 0) {
    if (!answerOnly_) {
      for (int i = 0; i <= 4; ++i) lblDA[i].SetVisible(true);
      lblnhan[3].SetVisible(true);
    }
    lblDA[5].SetVisible(true);
    lblnhan[4].SetVisible(true);
  } else {
    // The distance and the hours and minutes share this scheme: label 1 explains the answer row,
    // label 0 the worked row.
    lblDA[1].SetVisible(true);
    if (!answerOnly_) lblDA[0].SetVisible(true);
  }
}

void frmTQphysics::RevealHint() {
  if (!problem_) return;
  const MotionProblem& p = *problem_;
  const int id = std::clamp(CurrentBox, 0, kLastFraction);
  ui::TextBox& b = BoxAt(id);
  b.SetForeColor(kHinted);
  if (id >= kFraction0) {
    b.SetText(p.fraction[static_cast<size_t>(id - kFraction0)]);
    // Box 12 still moves on to 13, the last fraction box; from there the focus stays.
    MoveTo(id - kFraction0 <= 12 ? id + 1 : id);
    return;
  }
  // The hint also receives what stands in the two operand boxes 0 and 2, typed or hinted.
  b.SetText(MotionHint(p, id, TxtNum[0].Text(), TxtNum[2].Text()));
  // Hours and minutes end at box 7, the other line layouts at box 4.
  const int last = p.kind == 3 && p.level == 1 ? kLastLineBox : 4;
  if (id < last && Shown(id + 1)) {
    MoveTo(id + 1);
  } else {
    MoveTo(id);
  }
}

// ---------------------------------------------------------------------------------------------
// Typing, the pad and the arrow keys.

int frmTQphysics::AfterFull(int id) const {
  if (id >= kFraction0) return id < kLastFraction ? id + 1 : id;
  // Box 5 is visible in the full layout of hours and minutes; box 6 without box 4 means its
  // answer-only form. Both run to box 7, while speed and distance stop at box 4.
  const int last = Shown(5) || (Shown(6) && !Shown(4)) ? kLastLineBox : 4;
  return id < last ? id + 1 : id;
}

int frmTQphysics::NextInputBox(int id) const { return AfterFull(id); }

void frmTQphysics::BoxKeyDown(int id, int& keyCode) {
  CurrentBox = id;
  const ui::TextBox& b = BoxAt(id);
  const bool atStart = b.SelStart() == 0, atEnd = b.SelStart() >= ui::CharCount(b.Text());
  int to = -1;
  if (id < kFraction0) {
    // The last box from which one may go right: 3 when the row ends at box 4, else 6, which leads
    // to box 7.
    const int lastFrom = Shown(4) && !Shown(6) ? 3 : 6;
    // Left needs the caret at the start of the text, Up leaves from any place. Right and Down both
    // wait for the end.
    if ((keyCode == ui::VK_LEFT && atStart) || keyCode == ui::VK_UP) {
      if (id > 0 && Shown(id - 1)) to = id - 1;
    } else if ((keyCode == ui::VK_RIGHT || keyCode == ui::VK_DOWN) && atEnd) {
      if (id <= lastFrom && Shown(id + 1)) to = id + 1;
    }
  } else {
    const int i = id - kFraction0;
    if (keyCode == ui::VK_LEFT && atStart) {
      if (i > 0 && Shown(id - 1)) to = id - 1;
    } else if (keyCode == ui::VK_RIGHT && atEnd) {
      if (i <= 12 && Shown(id + 1)) to = id + 1;
    } else if (keyCode == ui::VK_UP && (i == 4 || i == 6 || i == 9)) {
      to = id - 1;
    } else if (keyCode == ui::VK_DOWN && (i == 3 || i == 5 || i == 8)) {
      to = id + 1;
    }
  }
  if (to < 0) return;
  // The key is used up, so the text box does not move its caret as well.
  keyCode = 0;
  MoveTo(to);
}

void frmTQphysics::PadKey(const std::string& text) {
  if (!problem_) return;
  // The pad writes into the array on show.
  const bool line = TxtNum[4].Visible() || TxtNum[7].Visible();
  // CurrentBox is kept when it lies in the array on show; otherwise the key goes to that array's
  // first box. With the fraction layout shown and CurrentBox 3, it goes to kFraction0.
  const int id = line == (CurrentBox < kFraction0) ? CurrentBox : line ? 0 : kFraction0;
  PadIntoBox(id, text);
}

// ---------------------------------------------------------------------------------------------
// Continue and the teacher's data.

void frmTQphysics::NextProblem() {
  ExerciseForm::NextProblem();
  // The base call may have ended in Refuse, so the form must still be loaded and hold a problem
  // before the focus moves.
  if (Loaded() && problem_) FocusFirstBox();
}

// The teacher's numbers for record ProblemSize of the list drawn last, the whole solution
// asked; numbers that make no problem of the kind are refused and the problem shown stays.
// The teacher's template is one of the templates of the kind the dialog listed.
bool frmTQphysics::TakeTeacherProblem() {
  gProblem.QuestionKind = 0;
  RecordList<TQphysics> records = MotionRecords(gProblem);
  // A trial on a local list: the result is dropped, and records_ is replaced just when the numbers
  // do make a problem.
  if (!ProblemOf(records, gProblem)) return false;
  records_ = std::move(records);
  return true;
}

}  // namespace ard
