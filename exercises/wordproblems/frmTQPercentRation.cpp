/*
 * Sets a percent problem as a story or a bare question, answered in a row of six boxes plus an
 * answer box, or in the answer box alone. MakeProblem draws the choices and numbers into args_;
 * DrawProblem builds problem_ from them and Place arranges the controls. The visibility of Pic2
 * then tells the later methods whether the row is in use. CompareAnswers records its verdict in
 * the text colours, which ShowSolution reads back, so comparing has to come first. The teacher's
 * numbers go through the same args_ and Build.
 */
#include "exercises/wordproblems/frmTQPercentRation.h"

#include <algorithm>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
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
constexpr uint32_t kTyped = kBoxText;  // light yellow
// Text colours double as state: ShowSolution finds wrong boxes by kWrong and RevealHint finds
// boxes already filled in by kHinted. The three colours must therefore stay distinct.
constexpr uint32_t kWrong = 33023;     // &H80FF orange
constexpr uint32_t kHinted = 16777215;  // white
constexpr int kAnswerBox = 6, kBoxHeight = 450;
constexpr int kPanelLeft = 480, kPanelTop = 3300, kPanelWidth = 8880, kPanelHeight = 2250;

// The design: the story above the solution board, its sentence in two lines under "Giải:"; the
// boxes, signs and operations are placed when a problem is drawn (the answer box and its
// operation on the form), the pad in four rows under the feedback, beside the board.
constexpr LayoutRow kLayout[] = {
    {"lblTitle", -1, kPanelLeft, 1400, kKeep, kKeep, Look::Label, 15, movie::palette::kYellow},
    {"LblDeB", -1, kPanelLeft, 1900, 8790, 1000, StoryTextLook, 13, movie::palette::kWhite},
    {"Pic2", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Look::Board, 0, kStoryBoard},
    {"LblGiai", -1, 60, 60, kKeep, kKeep, Look::Label, 12, movie::palette::kYellow},
    {"LblTraLoi", -1, 300, 400, kPanelWidth - 400, 620, WrappedLook, 12, movie::palette::kWhite},
    {"txtso", Indices(0, 5), 0, 0, kKeep, kBoxHeight, TypedBox(14, kBoxText, kDeepBoxBack)},
    {"txtso", kAnswerBox, 0, 0, kKeep, kBoxHeight, TypedBox(14, kBoxText, kDeepBoxBack)},
    {"LblBang2", -1, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kWhite},
    {"LblBang", -1, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kWhite},
    {"Lblnhan", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblPhepTinh", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"LblTomTat", 5, 0, 0, kKeep, kKeep, Look::Label, 14, movie::palette::kYellow},
    {"swfdayso", -1, 9480, 5070, 2400, 2260},  // four rows of keys under the feedback, beside the board
};
}  // namespace

frmTQPercentRation::frmTQPercentRation()
    : ExerciseForm(std::string(kWindowName),
                   {.background = 3, .padMovie = "SoNhanChiaPhay.swf", .wrongColor = kWrong}) {
  // Box 6 has the form as its parent, like unit 1 and operation 1, so it stays on screen when
  // Place hides the board.
  for (int i = 0; i < 7; ++i) i == kAnswerBox ? txtso.Add(i, this) : txtso.Add(i);
  Lblnhan.Add(0);
  Lblnhan.Add(1, this);
  LblPhepTinh.Add(0);
  LblPhepTinh.Add(1, this);
  LblTomTat.Add(5);
  LayOut(kLayout);
  swfdayso.ZOrder(0);

  lblTitle.SetCaption(kStoryTitle);
  LblGiai.SetCaption("Giải:");
  for (ui::Label* l : {&LblBang2, &LblBang}) l->SetCaption("=");
  LblTomTat[5].SetCaption("Đáp số:");
  // The slot in AnswerBoxes equals the index in txtso, and the GotFocus handler stores that same
  // index in CurrentBox.
  AnswerBoxes.clear();
  for (ui::TextBox& b : txtso) AnswerBoxes.push_back(&b);
  AnswerForeColor = kTyped;
  // Digits, the signs and the comma ("/" written ":", "X" and "*" "x", "." ","); a full box hands
  // on, the pad as soon as it fills the box.
  AnswerKinds.assign(AnswerBoxes.size(),
                     BoxKind::Chars("+-x:,/X*.").Remap("/:Xx*x.,").WalkingToEnd().PadMovesOnWhenFull());
  txtso.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
  txtso.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
}

// Clamps the slot to 0..6 before indexing. The caret goes behind the text, or in front of it when
// the pupil arrives with the Right key.
void frmTQPercentRation::MoveTo(int box, bool caretAtEnd) {
  CurrentBox = std::clamp(box, 0, kAnswerBox);
  ui::TextBox& b = txtso[CurrentBox];
  FocusBox(CurrentBox);
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

void frmTQPercentRation::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& r = gProblem;
  r.ProblemSize = static_cast<int16_t>(RandomNumber(1, 2));
  // Only a story can come in the answer-alone layout (1); a bare question drawn here has the
  // solution row.
  r.QuestionKind = static_cast<int16_t>(r.ProblemSize == 2 ? RandomNumber(0, 1) : 0);
  r.RealValue1 = r.RealValue2 = r.RealValue3 = 0;
  r.ResultDecimals = 0;
  Args a;
  a.source = r.ProblemSize;
  a.kind = r.ProblemType;
  a.layout = r.QuestionKind;
  // These limits serve the bare question; a story replaces them with the limits of its own record.
  int32_t minA = 10, maxA = 1000000, minP = 1, maxP = 99;
  records_.clear();
  if (a.source == 2) {
    DataSource source;
    source.Init(files::AppPath() + std::string(templates::kPercent), 4);
    records_ = source.Search4(r.ProblemType);
    if (records_.empty()) {
      a.source = 1;  // no word problem of the kind: a bare question
      a.layout = 0;
    } else {
      a.record = static_cast<int>(RandomNumber(0, static_cast<double>(records_.size()) - 1));
      const PercentRatio& t = *records_[static_cast<size_t>(a.record)];
      minA = static_cast<int32_t>(t.minA);
      maxA = static_cast<int32_t>(t.MaxA);
      minP = static_cast<int32_t>(t.MinP);
      maxP = static_cast<int32_t>(t.MaxP);
    }
  }
  // RandomPercent returns its numbers through the last four arguments. They are copied to the
  // record as A in RealValue2, B in RealValue3 and pScaled in RealValue1, the same assignment
  // TakeTeacherProblem reads back.
  int16_t places = 0;
  RandomPercent(minA, maxA, minP, maxP, a.numbers.A, a.numbers.B, a.numbers.pScaled, places);
  a.numbers.places = places;
  r.RealValue2 = a.numbers.A;
  r.RealValue3 = a.numbers.B;
  r.RealValue1 = a.numbers.pScaled;
  r.ResultDecimals = places;
  args_ = a;
}

// Changes no member, so TakeTeacherProblem can try out numbers before accepting them. The record
// pointer is null for a bare question; a story whose index lies outside records_ gives no problem.
std::optional<PercentProblem> frmTQPercentRation::Build(const Args& a) const {
  const PercentRatio* record = nullptr;
  if (a.source == 2) {
    if (a.record < 0 || a.record >= static_cast<int>(records_.size())) return std::nullopt;
    record = records_[static_cast<size_t>(a.record)].get();
  }
  return BuildPercentProblem(a.kind, record, a.numbers);
}

void frmTQPercentRation::DrawProblem() {
  problem_ = Build(args_);
  if (!problem_) {  // a template whose limits make no problem: back to the lesson
    ShowMessageWindow("Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.");
    Unload();
    return;
  }
  const PercentProblem& p = *problem_;
  LblDeB.SetWidth(8790);
  LblDeB.SetTop(p.bare ? 2250 : 1900);
  LblDeB.SetCaption(p.text);
  LblTraLoi.SetCaption(p.sentence);
  Lblnhan[0].SetCaption(p.unit0);
  Lblnhan[1].SetCaption(p.unit1);
  LblPhepTinh[0].SetCaption(p.line);
  LblPhepTinh[1].SetCaption(p.answer);
  ExpectedAnswers.assign(p.expected.begin(), p.expected.end());
  for (int i = 0; i <= kAnswerBox; ++i) {
    txtso[i].SetText("");
    txtso[i].SetForeColor(kTyped);
    // The tag carries the expected text of the box, indexed like ExpectedAnswers.
    txtso[i].SetTag(p.expected[static_cast<size_t>(i)]);
  }
  Place(args_.layout);
}

// Box lengths from the longest expected text, then the row left to right without gaps.
void frmTQPercentRation::Place(int layout) {
  const PercentProblem& p = *problem_;
  const bool line = layout == 0;
  Pic2.SetVisible(line);
  // One common length is used for the number boxes, so their size does not tell which number is
  // longer. Kind 1 has no box 3, and its text is left out of the measure.
  int longest = 0;
  for (int i = 0; i <= kAnswerBox; ++i)
    if (i != 3 || p.kind != 1) longest = std::max(longest, ui::CharCount(p.expected[static_cast<size_t>(i)]));
  for (int i = 0; i <= kAnswerBox; ++i) {
    // Boxes 1 and 3 take a single character. With a longest text of 4 the others take 5 and are
    // 1100 wide, while a one-character box would be 220 and is raised to 440.
    const int length = i == 1 || i == 3 ? 1 : longest + 1;
    txtso[i].SetMaxLength(length);
    txtso[i].SetWidth(std::max(220 * length, 440));
  }
  txtso[3].SetVisible(p.kind != 1);
  LblBang2.SetVisible(p.kind == 1);
  const int top = LblTraLoi.Top() + LblTraLoi.Height() + 200;
  for (int i = 0; i <= 5; ++i) txtso[i].SetTop(top);
  txtso[0].SetLeft(340);
  txtso[1].SetLeft(txtso[0].Right());
  txtso[2].SetLeft(txtso[1].Right());
  // x carries the right edge of what was placed last, so box 4 follows either the fixed equals
  // sign of kind 1 or box 3 of the other kinds.
  int x = txtso[2].Right();
  if (p.kind == 1) {
    LblBang2.Move(x + 40, top + 60);
    x = LblBang2.Right() + 40;
  } else {
    txtso[3].SetLeft(x);
    x = txtso[3].Right();
  }
  txtso[4].SetLeft(x);
  LblBang.Move(txtso[4].Right() + 40, top + 60);
  txtso[5].SetLeft(LblBang.Right() + 40);
  Lblnhan[0].Move(txtso[5].Right() + 50, top + 90);
  LblPhepTinh[0].Move(340, top + kBoxHeight + 100);
  // The board ends at 3300 + 2250 = 5550, so 5670 puts the answer just below it; without the board
  // the answer moves up into its place.
  const int answerTop = line ? 5670 : 3830;
  LblTomTat[5].Move(kPanelLeft + 60, answerTop + 60);
  txtso[6].Move(LblTomTat[5].Right() + 100, answerTop);
  Lblnhan[1].Move(txtso[6].Right() + 50, answerTop + 90);
  LblPhepTinh[1].Move(Lblnhan[1].Right() + 200, answerTop + 120);
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
  // Only the slot is set here; the focus follows when Form_Activate or NextProblem calls MoveTo.
  CurrentBox = line ? 0 : kAnswerBox;
}

void frmTQPercentRation::ClearScreen() {
  for (ui::TextBox& b : txtso) {
    b.SetText("");
    b.SetForeColor(kTyped);
  }
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
}

void frmTQPercentRation::ResetScreen() {
  swfdayso.SetVisible(true);
  for (ui::TextBox& b : txtso) b.SetText("");
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
  MoveTo(Pic2.Visible() ? 0 : kAnswerBox);
}

// One shown box with text is enough, so a partly filled row counts as answered.
bool frmTQPercentRation::IsAnswered() const {
  for (const ui::TextBox& b : txtso)
    if (b.IsShown() && !b.Text().empty()) return true;
  return false;
}

// Passes the seven texts to JudgePercent together with whether the row is in use. Wrong boxes turn
// kWrong and the others keep their colour.
bool frmTQPercentRation::CompareAnswers() {
  if (!problem_) return false;
  std::array<std::string, 7> typed;
  for (int i = 0; i <= kAnswerBox; ++i) typed[static_cast<size_t>(i)] = txtso[i].Text();
  const auto right = JudgePercent(*problem_, typed, Pic2.Visible());
  bool all = true;
  for (int i = 0; i <= kAnswerBox; ++i)
    if (!right[static_cast<size_t>(i)]) {
      txtso[i].SetForeColor(kWrong);
      all = false;
    }
  return all;
}

// One wrong box among the six brings up the operation of the row; the operation of the answer
// depends on box 6 alone.
void frmTQPercentRation::ShowSolution() {
  bool lineWrong = false;
  if (Pic2.Visible())
    for (int i = 0; i <= 5; ++i)
      if (txtso[i].IsShown() && txtso[i].ForeColor() == kWrong) lineWrong = true;
  LblPhepTinh[0].SetVisible(lineWrong);
  LblPhepTinh[1].SetVisible(txtso[kAnswerBox].ForeColor() == kWrong);
}

void frmTQPercentRation::RevealHint() {
  if (!problem_) return;
  const int box = std::clamp(CurrentBox, 0, kAnswerBox);
  ui::TextBox& b = txtso[box];
  // A box that already shows its hint is only focused again. Otherwise the hint replaces what was
  // typed and the focus moves on, so repeated calls fill the boxes one after another.
  if (b.Text().empty() || b.ForeColor() != kHinted) {
    b.SetForeColor(kHinted);
    // The hint also depends on what boxes 0 and 2 hold at this moment.
    b.SetText(PercentHint(*problem_, box, txtso[0].Text(), txtso[2].Text()));
    if (box < 5) {
      MoveTo(txtso[box + 1].Visible() ? box + 1 : box + 2);
    } else if (box == 5) {
      MoveTo(kAnswerBox);
    } else {
      MoveTo(Pic2.Visible() ? 0 : kAnswerBox);
    }
    return;
  }
  MoveTo(box);
}

// Stepping over one box is enough because Place hides no box of the row but 3: in kind 1, box 2
// leads to 4. The answer box leads back to 0, or to itself without the board.
int frmTQPercentRation::AfterFull(int box) const {
  if (box < 5) return txtso[box + 1].Visible() ? box + 1 : box + 2;
  if (box == 5) return kAnswerBox;
  return Pic2.Visible() ? 0 : kAnswerBox;
}

int frmTQPercentRation::NextInputBox(int box) const { return AfterFull(box); }

// Left and Right leave a box only when the caret is at that end of the text; otherwise the key is
// left to the box. Unlike AfterFull, Right does not wrap round from the answer box.
void frmTQPercentRation::BoxKeyDown(int box, int& keyCode) {
  CurrentBox = box;
  if (!Pic2.Visible()) return;
  const ui::TextBox& b = txtso[box];
  const bool atStart = b.SelStart() == 0, atEnd = b.SelStart() >= ui::CharCount(b.Text());
  int to = -1;
  bool caretAtEnd = true;
  if (keyCode == ui::VK_RIGHT && atEnd && box <= 5) {
    to = AfterFull(box);
    caretAtEnd = false;
  } else if (keyCode == ui::VK_LEFT && atStart && box >= 1) {
    // From box 4 this gives 3, or 2 when box 3 is hidden.
    to = box == kAnswerBox ? 5 : txtso[box - 1].Visible() ? box - 1 : box - 2;
  } else if (keyCode == ui::VK_UP && box == kAnswerBox) {
    to = 2;
  } else if (keyCode == ui::VK_DOWN && box <= 5) {
    to = kAnswerBox;
  }
  if (to < 0) return;
  keyCode = 0;
  MoveTo(to, caretAtEnd);
}

void frmTQPercentRation::Form_Activate() {
  if (problem_) MoveTo(CurrentBox);
}

void frmTQPercentRation::NextProblem() {
  ExerciseForm::NextProblem();
  // DrawProblem unloads the form when no problem can be built, so both conditions are checked
  // before focusing a box.
  if (Loaded() && problem_) MoveTo(Pic2.Visible() ? 0 : kAnswerBox);
}

// The teacher's numbers: a bare question (QuestionKind 1) or record ProblemOption of the kind's
// templates (2); numbers that make no problem are refused and the problem shown stays.
bool frmTQPercentRation::TakeTeacherProblem() {
  const ProblemRecord& r = gProblem;
  Args a;
  // In the teacher's record QuestionKind chooses the source and UnitLevel the layout, whereas
  // MakeProblem keeps these in ProblemSize and QuestionKind.
  a.source = r.QuestionKind == 2 ? 2 : 1;
  a.kind = r.ProblemType;
  a.layout = r.UnitLevel == 1 ? 1 : 0;
  a.record = r.ProblemOption;
  a.numbers = {r.RealValue2, r.RealValue3, r.RealValue1, r.ResultDecimals};
  if (a.source == 2) {
    DataSource source;
    source.Init(files::AppPath() + std::string(templates::kPercent), 4);
    records_ = source.Search4(r.ProblemType);
  }
  // A trial build whose result is dropped; DrawProblem builds again from args_. It also refuses a
  // ProblemOption outside the templates found.
  if (!Build(a)) return false;
  args_ = a;
  return true;
}

}  // namespace ard
