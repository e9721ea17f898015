/*
 * Runs the exercise on word problems solved through one unit, from drawing a template and its
 * numbers to marking the typed solution. MakeProblem leaves the chosen record and numbers in
 * gProblem, and DrawProblem turns them into problem_, fills the labels and lets Place stack the
 * panels that the question kind needs. Typing, hints and arrow keys share one row of box ids in
 * AnswerBoxes, with CurrentBox naming the active one and Walk giving the order from the panels on
 * show. CompareAnswers records its verdict as text colour, which ShowSolution then reads, so the
 * check has to come before the solution.
 */
#include "exercises/wordproblems/frmTQUnitReduction.h"

#include <algorithm>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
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
constexpr uint32_t kTyped = 12648447;  // &HC0FFFF light yellow
// This colour is state as well as looks: ShowSolution finds the wrong boxes by it, so no other
// meaning may be painted with it.
constexpr uint32_t kWrong = 33023;     // &H80FF orange
// Marks a box that RevealHint has filled; a second hint on the same box is recognised by this
// colour.
constexpr uint32_t kHinted = 16777215;
constexpr int kPanelLeft = 480, kPanelWidth = 8880;
// With all three panels on show they touch: 2520 + 1380 = 3900 is the top of the lines panel and
// 3900 + 2310 = 6210 that of the answer. Place holds these tops as plain numbers, so a new height
// here means new tops there.
constexpr int kSummaryHeight = 1380, kLinesHeight = 2310, kAnswerHeight = 720;
constexpr int kBoxHeight = 450, kNumberWidth = 1545, kOperatorWidth = 435;
constexpr int kLineTops[2] = {570, 1680};
// Each box starts 45 after the one before: 1110 + 1545 = 2655, then 2700; 2700 + 435 = 3135, then
// 3180. The wider gap from 4725 to 5070 leaves room for the "=" at 4800.
constexpr int kBoxLefts[4] = {1110, 2700, 3180, 5070};
const char* const kBadProblem = "Dữ liệu của bài toán bị lỗi. Bạn hãy chọn bài khác.";

// The design: the heading and the story; the summary panel, the panel of the two solution lines
// (two numbers round an operator, "=", a result) and the answer panel, stacked when a problem is
// drawn; the pad right of them.
constexpr LayoutRow kLayout[] = {
    {"lblTitle", -1, kPanelLeft, 1200, kKeep, kKeep, Look::Label, 15, movie::palette::kYellow},
    // Three lines of the longest stories with the marks under their last line, from just below
    // the heading down to the summary panel.
    {"LblDeB", -1, kPanelLeft, 1575, 8790, 945, StoryTextLook, 13, movie::palette::kWhite},
    {"Pictt", -1, kPanelLeft, 0, kPanelWidth, kSummaryHeight, Look::Board, 0, kStoryBoard},
    {"Pic2", -1, kPanelLeft, 0, kPanelWidth, kLinesHeight, Look::Board, 0, kStoryBoard},
    {"PicDA", -1, kPanelLeft, 0, kPanelWidth, kAnswerHeight, Look::Board, 0, kStoryBoard},
    {"LblTomTat", Indices(3, 4), 60, 60, kKeep, kKeep, Look::Label, 11, movie::palette::kYellow},  // "Tóm tắt:", "Giải:"
    {"LblTomTat", 5, 60, 170, kKeep, kKeep, Look::Label, 11, movie::palette::kYellow},  // "Đáp số:"
    {"txtTT", 0, 1260, 120, kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"LblLoiTT", 0, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblDaTT", 0, 0, 0, kKeep, kKeep, Look::Label, 11, movie::palette::kGreen},  // 15 pixels: the solution a pupil reads under its box
    {"txtTT", 1, 3780, 120, kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"LblLoiTT", 1, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblDaTT", 1, 0, 0, kKeep, kKeep, Look::Label, 11, movie::palette::kGreen},  // 15 pixels: the solution a pupil reads under its box
    {"txtTT", 2, 1260, 870, kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"LblLoiTT", 2, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblDaTT", 2, 0, 0, kKeep, kKeep, Look::Label, 11, movie::palette::kGreen},  // 15 pixels: the solution a pupil reads under its box
    {"LblTraLoi", 0, kBoxLefts[0], kLineTops[0] - 360, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblPhepTinh", 0, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"LblBang", 2, 4800, kLineTops[0] + 60, kKeep, kKeep, Look::Label, 14, movie::palette::kWhite},
    {"Lblnhan", 0, kBoxLefts[3] + kNumberWidth + 60, kLineTops[0] + 80, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblTraLoi", 1, kBoxLefts[0], kLineTops[1] - 360, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblPhepTinh", 1, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"LblBang", 3, 4800, kLineTops[1] + 60, kKeep, kKeep, Look::Label, 14, movie::palette::kWhite},
    {"Lblnhan", 1, kBoxLefts[3] + kNumberWidth + 60, kLineTops[1] + 80, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"txtso", 0, kBoxLefts[0], kLineTops[0], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 1, kBoxLefts[1], kLineTops[0], kOperatorWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 2, kBoxLefts[2], kLineTops[0], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 3, kBoxLefts[3], kLineTops[0], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 4, kBoxLefts[0], kLineTops[1], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 5, kBoxLefts[1], kLineTops[1], kOperatorWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 6, kBoxLefts[2], kLineTops[1], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 7, kBoxLefts[3], kLineTops[1], kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},
    {"txtso", 8, 1500, 135, kNumberWidth, kBoxHeight, Look::DarkBox, 14, kTyped},  // the answer
    {"Lblnhan", 2, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kWhite},
    {"LblPhepTinh", 2, 0, 0, kKeep, kKeep, Look::Label, 12, movie::palette::kGreen},
    {"swfdayso", -1, 9960, 2520, 1200, 4200},
};

}  // namespace

frmTQUnitReduction::frmTQUnitReduction()
    : ExerciseForm(std::string(kWindowName), {.background = 3, .padMovie = "daysodoc.swf", .wrongColor = kWrong}) {
  ui::PictureBox* captionOn[3] = {&Pictt, &Pic2, &PicDA};
  for (int i = 0; i < 3; ++i) LblTomTat.Add(i + 3, captionOn[i]);
  for (int i = 0; i < 3; ++i) {
    txtTT.Add(i);
    LblLoiTT.Add(i);
    LblDaTT.Add(i);
  }
  for (int i = 0; i < 2; ++i) {
    LblTraLoi.Add(i);
    LblPhepTinh.Add(i);
    LblBang.Add(i + 2);
    Lblnhan.Add(i);
  }
  for (int i = 0; i < 8; ++i) txtso.Add(i);
  // Box 8 and the two labels with index 2 take PicDA as parent instead of the arrays' own Pic2, so
  // they stay on screen when an answer-only question hides Pic2.
  txtso.Add(8, &PicDA);
  Lblnhan.Add(2, &PicDA);
  LblPhepTinh.Add(2, &PicDA);
  // The rows address array elements by index, so the elements are added before the table is
  // applied.
  LayOut(kLayout);

  lblTitle.SetCaption(kStoryTitle);
  const char* captions[3] = {"Tóm tắt:", "Giải:", "Đáp số:"};
  for (int i = 0; i < 3; ++i) LblTomTat[i + 3].SetCaption(captions[i]);
  for (int i = 0; i < 2; ++i) LblBang[i + 2].SetCaption("=");
  for (ui::TextBox& b : txtTT) b.SetMaxLength(7);
  // Boxes 1 and 5 hold the operators of the two lines and take a single character; the numbers and
  // the answer take up to seven.
  for (ui::TextBox& b : txtso) b.SetMaxLength(b.Index() % 4 == 1 && b.Index() < 8 ? 1 : 7);
  swfdayso.ZOrder(0);
  AnswerBoxes.clear();
  // The order of these two loops defines the ids: 0 to 2 are the summary, then come the nine boxes
  // of txtso. ExpectedAnswers and AnswerKinds are filled in the same order and must change with
  // it.
  for (ui::TextBox& b : txtTT) AnswerBoxes.push_back(&b);
  for (ui::TextBox& b : txtso) AnswerBoxes.push_back(&b);
  AnswerForeColor = kTyped;
  // The summary boxes take digits and the signs as typed, the solution boxes digits and the signs
  // ("*" and "X" written "x", "/" ":"). A full box loses the key and hands on; the pad stops at a
  // full box and hands on from the box it fills.
  auto walking = [](BoxKind kind) {
    return kind.WalkingToEnd().PadMovesOnWhenFull().FullBoxLosesPadKey().RefusedKeyCaretToEnd();
  };
  // assign covers the summary boxes that come before kLine0; resize then gives the remaining boxes
  // the second kind without touching those.
  AnswerKinds.assign(kLine0, walking(BoxKind::Chars("+-*/", KeyWait::AnyFeedback)));
  AnswerKinds.resize(AnswerBoxes.size(), walking(BoxKind::Chars("+-x:*X/", KeyWait::AnyFeedback).Remap("*xXx/:")));
  txtTT.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kSummary0 + i, k); });
  txtso.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kLine0 + i, k); });
  // A box entered by a mouse click becomes the current one too, so a hint goes where the pupil is
  // working.
  txtTT.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = kSummary0 + i; });
  txtso.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = kLine0 + i; });
}

// Built anew at each call from the panels' visibility, so it is right only after Place has shown
// or hidden them.
UnitBoxWalk frmTQUnitReduction::Walk() const { return UnitBoxWalk(Pictt.Visible(), Pic2.Visible()); }

// An id outside the row is pulled to the nearest end rather than read past the array.
ui::TextBox& frmTQUnitReduction::BoxAt(int id) { return *AnswerBoxes[static_cast<size_t>(std::clamp(id, 0, kAnswerBox))]; }

void frmTQUnitReduction::MoveTo(int id, bool caretAtEnd) {
  CurrentBox = id;
  ui::TextBox& b = BoxAt(id);
  FocusBox(id);
  // The caret is counted in characters through CharCount, not in the bytes of the string.
  b.SetSelStart(caretAtEnd ? ui::CharCount(b.Text()) : 0);
}

// Draws the question kind, then a template, then numbers for it. An early return leaves a record
// that DrawProblem cannot build from, and the refusal happens there, not here.
void frmTQUnitReduction::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& r = gProblem;
  r.QuestionKind = static_cast<int16_t>(RandomNumber(0, 2));
  r.ProblemOption = r.ProblemMax = 0;
  // The generators for types 1 and 2 each leave one of these fields unset, so all are cleared
  // first and no number of the last problem survives.
  r.RealValue2 = r.RealValue3 = 0;
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kUnitRate), 3);
  const bool oneKind = r.ProblemType == 1 || r.ProblemType == 2;
  records_ = source.Search3(oneKind ? r.ProblemType : static_cast<int16_t>(-1), oneKind ? 2 : 3);
  // With no templates, DrawProblem's range check fails whatever ProblemVariant holds. Leaving here
  // also keeps the upper bound below from becoming -1.
  if (records_.empty()) return;
  r.ProblemVariant = static_cast<int16_t>(RandomNumber(0, static_cast<double>(records_.size()) - 1));
  const Datastructure1& record = *records_[static_cast<size_t>(r.ProblemVariant)];
  // A size class the generators do not know leaves no numbers: the problem is refused.
  if (record.datatype < 1 || record.datatype > 3) return;
  if (r.ProblemType == 1) {
    RandomTQUnitReduction1(record.datatype, r.RealValue2, r.ProblemOption, r.ProblemMax);
  } else if (r.ProblemType == 2) {
    RandomTQUnitReduction2(record.datatype, r.RealValue2, r.ProblemOption, r.RealValue3);
  } else {
    RandomTQUnitReduction3(record.datatype, r.RealValue2, r.ProblemOption, r.RealValue3, r.ProblemMax);
    // A mixed exercise learns its type from the template drawn. It is written back because
    // DrawProblem picks the kind from ProblemType, as does TakeTeacherProblem.
    r.ProblemType = record.vtype;
  }
}

void frmTQUnitReduction::DrawProblem() {
  const ProblemRecord& r = gProblem;
  // Emptied first, so that a failed range check or build leaves no old problem and the test below
  // refuses.
  problem_.reset();
  const int variant = r.ProblemVariant;
  if (variant >= 0 && variant < static_cast<int>(records_.size())) {
    // Type 1 is the multiplying kind; any other type is built as dividing.
    kind_ = r.ProblemType == 1 ? 1 : 2;
    problem_ = BuildUnitProblem(*records_[static_cast<size_t>(variant)], kind_,
                                {r.RealValue2, r.ProblemOption, r.ProblemMax, r.RealValue3});
  }
  if (!problem_) {
    Refuse();
    return;
  }
  const UnitProblem& p = *problem_;
  LblDeB.SetWidth(8790);
  LblDeB.SetCaption(p.text);
  for (int i = 0; i < 3; ++i) {
    LblLoiTT[i].SetCaption(p.summaryWords[static_cast<size_t>(i)]);
    // These captions are more than display: CompareAnswers judges the summary against them and
    // RevealHint copies from them.
    LblDaTT[i].SetCaption(p.summary[static_cast<size_t>(i)]);
    Lblnhan[i].SetCaption(p.units[static_cast<size_t>(i)]);
    LblPhepTinh[i].SetCaption(p.operations[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 2; ++i) LblTraLoi[i].SetCaption(p.sentences[static_cast<size_t>(i)]);
  // Three summary answers followed by the nine of the lines, matching the ids in AnswerBoxes.
  ExpectedAnswers.assign(p.summary.begin(), p.summary.end());
  ExpectedAnswers.insert(ExpectedAnswers.end(), p.lines.begin(), p.lines.end());
  for (ui::TextBox* b : AnswerBoxes) b->SetText("");
  // Place measures the labels' widths, so the captions must be set by now; Walk in the next step
  // needs the visibility it sets.
  Place();
  CurrentBox = Walk().First();
}

// The panels by the question kind, then every label after its box.
void frmTQUnitReduction::Place() {
  const int kind = std::clamp<int>(gProblem.QuestionKind, 0, 2);
  Pictt.SetVisible(kind == 0);
  Pic2.SetVisible(kind <= 1);
  PicDA.SetVisible(true);
  if (kind == 0) {
    Pictt.SetTop(2520);
    Pic2.SetTop(3900);
    PicDA.SetTop(6210);
  } else if (kind == 1) {
    Pic2.SetTop(3000);
    PicDA.SetTop(Pic2.Top() + Pic2.Height());
  } else {
    PicDA.SetTop(3000);
  }
  LblLoiTT[0].Move(txtTT[0].Right() + 60, txtTT[0].Top() + 60);
  // The second box moves right when the words after the first are long. Box 0 ends at 2805 and its
  // words start at 2865: words 500 wide end at 3365 and the box keeps 3780, words 1000 wide end at
  // 3865 and push it to 3925.
  txtTT[1].SetLeft(std::max(3780, LblLoiTT[0].Right() + 60));
  LblLoiTT[1].Move(txtTT[1].Right() + 60, txtTT[1].Top() + 60);
  LblLoiTT[2].Move(txtTT[2].Right() + 60, txtTT[2].Top() + 60);
  for (int i = 0; i < 2; ++i)
    LblDaTT[i].Move(txtTT[i].Left() + (txtTT[i].Width() - LblDaTT[i].Width()) / 2, txtTT[i].Top() + kBoxHeight + 10);
  // The third solution goes left of its box, because the box ends at 870 + 450 = 1320 and the
  // panel at 1380, too little for a label below.
  LblDaTT[2].Move(txtTT[2].Left() - 50 - LblDaTT[2].Width(), txtTT[2].Top() + 80);
  // The operations follow their sentences, and the answer's follows its unit. They are placed now
  // but stay hidden until ShowSolution.
  for (int i = 0; i < 2; ++i) LblPhepTinh[i].Move(LblTraLoi[i].Right() + 50, LblTraLoi[i].Top());
  Lblnhan[2].Move(txtso[8].Right() + 50, txtso[8].Top() + 80);
  LblPhepTinh[2].Move(Lblnhan[2].Right() + 100, Lblnhan[2].Top());
  for (ui::Label& l : LblDaTT) l.SetVisible(false);
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
}

// The problem cannot be shown: a message, and back to the lesson.
void frmTQUnitReduction::Refuse() {
  // The form is unloaded on return, so the caller must leave without touching the controls
  // further.
  ShowMessageWindow(kBadProblem);
  Unload();
}

void frmTQUnitReduction::ClearScreen() {
  for (ui::TextBox* b : AnswerBoxes) {
    b->SetText("");
    // The typed colour comes back here and not in ResetScreen, which empties the boxes but keeps
    // their colours.
    b->SetForeColor(kTyped);
  }
  for (ui::Label& l : LblDaTT) l.SetVisible(false);
  for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
}

void frmTQUnitReduction::ResetScreen() {
  swfdayso.SetVisible(true);
  for (ui::TextBox* b : AnswerBoxes) b->SetText("");
  const int kind = gProblem.QuestionKind;
  if (kind == 0)
    for (ui::Label& l : LblDaTT) l.SetVisible(false);
  // In an answer-only question ShowSolution can have shown just the operation beside the answer,
  // so that one is enough to hide.
  if (kind == 2)
    LblPhepTinh[2].SetVisible(false);
  else
    for (ui::Label& l : LblPhepTinh) l.SetVisible(false);
  MoveTo(Walk().First());
}

bool frmTQUnitReduction::IsAnswered() const {
  const bool shown[3] = {Pictt.Visible(), Pic2.Visible(), true};
  for (int id = 0; id <= kAnswerBox; ++id) {
    const bool visible = id < kLine0 ? shown[0] : id < kAnswerBox ? shown[1] : true;
    // One filled box on a visible panel counts as an answer; text in a hidden panel does not.
    if (visible && !AnswerBoxes[static_cast<size_t>(id)]->Text().empty()) return true;
  }
  return false;
}

bool frmTQUnitReduction::CompareAnswers() {
  if (!problem_) return false;
  bool allRight = true;
  auto mark = [&](ui::TextBox& b, bool right) {
    // A right box keeps its colour, so a hinted box stays white after the check.
    if (right) return;
    b.SetForeColor(kWrong);
    allRight = false;
  };
  if (Pictt.Visible())
    for (int i = 0; i < 3; ++i) mark(txtTT[i], SummaryRight(txtTT[i].Text(), LblDaTT[i].Caption()));
  std::array<std::string, 9> typed;
  for (int i = 0; i < 9; ++i) typed[static_cast<size_t>(i)] = txtso[i].Text();
  const bool lines = Pic2.Visible();
  // The row is judged as a whole and not box by box. Without the lines panel, marking starts at
  // box 8, so the empty hidden boxes cannot spoil the result.
  const std::array<bool, 9> right = JudgeUnitLines(*problem_, typed, lines);
  for (int i = lines ? 0 : 8; i < 9; ++i) mark(txtso[i], right[static_cast<size_t>(i)]);
  return allRight;
}

void frmTQUnitReduction::ShowSolution() {
  if (Pictt.Visible())
    for (int i = 0; i < 3; ++i)
      if (txtTT[i].ForeColor() == kWrong) LblDaTT[i].SetVisible(true);
  // i / 4 turns a box into its label: 0 to 3 give the first line, 4 to 7 the second, and 8 the
  // answer.
  for (int i = Pic2.Visible() ? 0 : 8; i < 9; ++i)
    if (txtso[i].ForeColor() == kWrong) LblPhepTinh[i / 4].SetVisible(true);
}

void frmTQUnitReduction::RevealHint() {
  if (!problem_) return;
  const int id = std::clamp(CurrentBox, 0, kAnswerBox);
  ui::TextBox& b = BoxAt(id);
  // A box that already shows its hint is not written again; for a summary box the focus just
  // returns to it.
  if (b.ForeColor() == kHinted && !b.Text().empty()) {
    if (id < kLine0) MoveTo(id);
    return;
  }
  b.SetForeColor(kHinted);
  // For a line box UnitHint also receives what stands in the first box of the second line, typed
  // or hinted.
  b.SetText(id < kLine0 ? LblDaTT[id].Caption() : UnitHint(*problem_, id - kLine0, txtso[4].Text()));
  MoveTo(Walk().AfterFull(id));
}

int frmTQUnitReduction::NextInputBox(int id) const { return Walk().AfterFull(id); }

void frmTQUnitReduction::BoxKeyDown(int id, int& keyCode) {
  CurrentBox = id;
  UnitKey key;
  switch (keyCode) {
    case ui::VK_LEFT: key = UnitKey::Left; break;
    case ui::VK_RIGHT: key = UnitKey::Right; break;
    case ui::VK_UP: key = UnitKey::Up; break;
    case ui::VK_DOWN: key = UnitKey::Down; break;
    default: return;
  }
  const ui::TextBox& b = BoxAt(id);
  // The caret's place decides whether an arrow leaves the box or moves inside the text; an empty
  // box is at its start and its end at once.
  const auto move = Walk().Arrow(id, key, b.SelStart() == 0, b.SelStart() >= ui::CharCount(b.Text()));
  if (!move) return;
  // The key is used up, so the text box does not act on the arrow as well.
  keyCode = 0;
  MoveTo(move->box, move->caretAtEnd);
}

void frmTQUnitReduction::Form_Activate() {
  if (problem_) MoveTo(CurrentBox);
}

void frmTQUnitReduction::NextProblem() {
  ExerciseForm::NextProblem();
  // The base call may have drawn a problem that was refused and unloaded the form, hence both
  // tests before the focus moves.
  if (Loaded() && problem_) MoveTo(Walk().First());
}

// The teacher's numbers for a record of the list drawn last; numbers that cannot be shared
// evenly are refused and the problem on the screen stays.
// The teacher's template is one of every template of the kind, as the dialog listed them.
bool frmTQUnitReduction::TakeTeacherProblem() {
  const ProblemRecord& r = gProblem;
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kUnitRate), 3);
  RecordList<Datastructure1> records = source.Search3(r.ProblemType == 1 ? 1 : 2, 3);
  const int variant = r.ProblemVariant;
  // The bounds are tested before the record is read. The problem built here is a trial whose
  // result is dropped; the working list is replaced just when the trial succeeds.
  if (variant < 0 || variant >= static_cast<int>(records.size()) ||
      !BuildUnitProblem(*records[static_cast<size_t>(variant)], r.ProblemType == 1 ? 1 : 2,
                        {r.RealValue2, r.ProblemOption, r.ProblemMax, r.RealValue3}))
    return false;
  records_ = std::move(records);
  return true;
}

}  // namespace ard
