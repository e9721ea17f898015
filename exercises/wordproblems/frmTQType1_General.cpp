#include "exercises/wordproblems/frmTQType1_General.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr int kPanelLeft = 720, kPanelWidth = 6960;
constexpr int kSummaryTop = 2900, kSolutionTop = 4650, kShortTop = 3500;
constexpr double kSummarySize = 13.5, kSolutionSize = 18, kTextSize = 14;
constexpr int kRow1 = 460, kRow2 = 900, kQuestionRow = 1320;
constexpr int kSentenceRow = 450, kEquationRow = 840, kAnswerOnlyRow = 270;
// The expected equation has a row of its own under the equation, at the size of the other
// expected answers; the answer row follows it.
constexpr int kRowGap = 20;

// Where a label of a row stands beside its box: centred on the box's height.
void AlignToBox(ui::Label& label, const ui::TextBox& box) {
  label.SetTop(box.Top() + (box.Height() - label.Height()) / 2);
}

// The design: the heading and the story, the summary panel (Pictt, or Pictt1 for a summary of
// one line) above the solution panel, each with its heading; the pad right of the panels. The
// lines, boxes and answers on the panels are placed when a problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"lblTitle", -1, kPanelLeft, 1200, kKeep, kKeep, Look::Label, 16, movie::palette::kInk},
    {"LblDeB", -1, kPanelLeft, 1650, 6750, 1150, WrappedLook, 14, movie::palette::kInk, false},
    {"Pictt", -1, kPanelLeft, kSummaryTop, kPanelWidth, 1700, Look::DarkBoard},
    {"Pictt1", -1, kPanelLeft, kSummaryTop, kPanelWidth, 1700, Look::DarkBoard},
    {"PicLoigiai", -1, kPanelLeft, kSolutionTop, kPanelWidth, 2150, Look::DarkBoard},
    // "Tóm tắt:", "Giải:", "Đáp số:" and the "Tóm tắt:" of Pictt1.
    {"LblTomTat", Indices(0, 3), 150, 60, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kYellow},
    // The lines, signs and expected answers on the panels.
    {"LblLoiTT", Indices(0, 7), 0, 0, kKeep, kKeep, Look::Label, kSummarySize, movie::palette::kWhite, false},
    {"LblTraLoi", 0, 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite, false},
    {"LblTraLoi", 1, 0, 0, kKeep, kKeep, Look::Label, kSolutionSize, movie::palette::kWhite, true},
    {"LblTraLoi", 2, 0, 0, kKeep, kKeep, Look::Label, kTextSize, movie::palette::kWhite, true},
    {"LblBang", -1, 0, 0, kKeep, kKeep, Look::Label, kSolutionSize, movie::palette::kWhite},
    // The expected answers at the size of the line each stands on: the answer's on the answer
    // line, the others on the summary and under the equation.
    {"lblDA", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, kSummarySize, kAnswerLabel},
    {"lblDA", 3, 0, 0, kKeep, kKeep, Look::Label, kSolutionSize, kAnswerLabel},
    {"lblDA", Indices(4, 5), 0, 0, kKeep, kKeep, Look::Label, kSummarySize, kAnswerLabel},
    {"swfdayso", -1, 7860, 2280, 1320, 4500},
};

}  // namespace

// The result and answer boxes take digits even after a check (see AnswerKinds).
frmTQType1_General::frmTQType1_General()
    : StoryScreen(std::string(kWindowName), WordConfig(1, 1, 8500, false), 8, kOneStepBroken) {
  using namespace movie::palette;

  ui::PictureBox* headingPanel[] = {&Pictt, &PicLoigiai, &PicLoigiai, &Pictt1};
  for (int i = 0; i < 4; ++i) LblTomTat.Add(i, headingPanel[i]);
  for (int i = 0; i < 3; ++i) Line1.Add(i, i == 0 ? &Pictt : i == 1 ? &PicLoigiai : &Pictt1);
  for (int i = 0; i < 8; ++i) LblLoiTT.Add(i, i < 5 ? &Pictt : &Pictt1);
  for (int i = 0; i < 3; ++i) LblTraLoi.Add(i, &PicLoigiai);
  for (int i = 0; i < 7; ++i) TxtSoHang.Add(i, i < 2 ? &Pictt : i < 5 ? &PicLoigiai : &Pictt1);
  for (int i = 0; i < 2; ++i) txtKetQua.Add(i, &PicLoigiai);
  for (int i = 0; i < 6; ++i) lblDA.Add(i, i < 2 ? &Pictt : i < 4 ? &PicLoigiai : &Pictt1);
  LayOut(kLayout);
  lblTitle.SetCaption(kStoryTitle);
  const char* headings[] = {"Tóm tắt:", "Giải:", "Đáp số:", "Tóm tắt:"};
  for (int i = 0; i < 4; ++i) LblTomTat[i].SetCaption(headings[i]);
  // The rules under the headings.
  for (ui::Line& line : Line1) {
    line.SetBorderColor(kYellow);
    line.SetPoints(150, 400, 1300, 400);
  }
  LblBang.SetCaption("=");
  for (ui::Label& l : lblDA) l.SetVisible(false);
  // The boxes take their size and length from the problem (StyleBox again when drawn).
  for (ui::TextBox& box : TxtSoHang) {
    const int i = box.Index();
    StyleBox(box, i < 2 || i > 4 ? kSummarySize : kSolutionSize, i == 3 ? 1 : 3);
  }
  for (ui::TextBox& box : txtKetQua) StyleBox(box, kSolutionSize, 3);

  TxtSoHang.On(&ui::TextBox::GotFocus, [this](int i) {
    CurrentBox = i;
    focused_ = true;
  });
  txtKetQua.On(&ui::TextBox::GotFocus, [this](int i) {
    CurrentBox = kResult + i;
    focused_ = true;
  });
  TxtSoHang.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(i, k); });
  txtKetQua.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { BoxKeyDown(kResult + i, k); });

  AnswerForeColor = kBoxText;
  AnswerBoxes.clear();
  for (int i = 0; i < 7; ++i) AnswerBoxes.push_back(&TxtSoHang[i]);
  AnswerBoxes.push_back(&txtKetQua[0]);
  AnswerBoxes.push_back(&txtKetQua[1]);
  for (int i = 0; i < 6; ++i) AnswerLabels.push_back(&lblDA[i]);
  // The number boxes take digits, the sign box the four signs ("X" and "*" written "x", "/"
  // written ":"), which move on at once; a full box hands the next key on through the layout's
  // order, a pad key as soon as it fills the box. The summary and solution boxes wait after a
  // check; the result boxes take digits even then, and any key in a full one moves on.
  const BoxKind number = BoxKind::Digits(0, KeyWait::AfterCheck).WalkingToEnd().PadMovesOnWhenFull();
  AnswerKinds.assign(kResult, number);
  AnswerKinds[3] = BoxKind::Chars("xX*:/+-", KeyWait::AfterCheck)
                       .Remap("Xx*x/:")
                       .Only(NoDigit)
                       .WalkingToEnd()
                       .FullBoxKeyColours()
                       .KeyMovesOnWhenItFills()
                       .PadMovesOnWhenFull();
  const BoxKind result = BoxKind::Digits(0, KeyWait::Never).WalkingToEnd().FullBoxWalksOnAnyKey().PadMovesOnWhenFull();
  AnswerKinds.push_back(result);
  AnswerKinds.push_back(result);
}

ui::TextBox& frmTQType1_General::BoxAt(int box) const { return box >= kResult ? txtKetQua[box - kResult] : TxtSoHang[box]; }

bool frmTQType1_General::Shown(int box) const {
  if (box < 0 || box > kAnswer) return false;
  const ui::TextBox& b = BoxAt(box);
  return b.Visible() && b.Parent() && static_cast<const ui::Control*>(b.Parent())->Visible();
}

std::vector<int> frmTQType1_General::LayoutBoxes() const {
  switch (questionKind_) {
    case 0:
      if (story_.oneLineSummary) return {5, 6, 2, 3, 4, kResult, kAnswer};
      return {0, 1, 2, 3, 4, kResult, kAnswer};
    case 1: return {2, 3, 4, kResult, kAnswer};
    default: return {kAnswer};
  }
}

RecordList<Datastructure1> frmTQType1_General::TeacherTemplates() const {
  // The dialog draws from the templates of its operation of every size.
  return OneStepTemplates(gProblem.Operation, -1);
}

void frmTQType1_General::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  PickOneStepProblem();
}

void frmTQType1_General::PickOneStepProblem() {
  ProblemRecord& p = gProblem;
  int low = 0, high = 1, limit = 3;
  switch (p.ProblemVariant) {
    case 1:
    case 2: limit = 2; break;
    case 4:
    case 6: low = 2, high = 3; break;
    case 7: high = 3; break;
    default: break;
  }
  p.Operation = static_cast<int16_t>(RandomNumber(low, high));
  p.QuestionKind = static_cast<int16_t>(RandomNumber(0, 2));
  TakeTemplates(OneStepTemplates(p.Operation, static_cast<int16_t>(limit)));
  if (broken_) return;
  templateIndex_ = DrawIndex(templates_.size());
  const int16_t dataType = templates_[static_cast<size_t>(templateIndex_)]->datatype;
  p.ProblemType = dataType;
  const int16_t kind = static_cast<int16_t>(p.Operation + 1);
  switch (p.ProblemVariant) {
    case 1: RandomTQType1_General1(kind, dataType, p.ResultMajor, p.ResultMinor); break;
    case 2: RandomTQType1_General2(kind, dataType, p.ResultMajor, p.ResultMinor); break;
    case 4: RandomTQType1_General4(kind, dataType, p.ResultMajor, p.ProblemOption); break;
    case 5: RandomTQType1_General5(kind, dataType, p.ResultMajor, p.ResultMinor); break;
    case 6: RandomTQType1_General6(kind, dataType, p.ResultMajor, p.ProblemOption); break;
    case 7: RandomTQType1_General7(kind, dataType, p.ResultMajor, p.ResultMinor, p.ProblemOption); break;
    default: RandomTQType1_General3(kind, dataType, p.ResultMajor, p.ResultMinor); break;
  }
}

void frmTQType1_General::SetBoxLimits() {
  const int16_t dataType = templates_.empty() ? 0 : Template().datatype;
  // Numbers of size 3 reach 1,000; a teacher's longer number widens the boxes too.
  size_t chars = dataType >= 3 ? 4 : 3;
  for (int32_t n : {story_.x, story_.second, story_.result}) chars = std::max(chars, Num(n).size());
  for (int i = 0; i < 7; ++i) {
    if (i == 3) continue;
    const bool summary = i < 2 || i > 4;
    StyleBox(TxtSoHang[i], summary ? kSummarySize : kSolutionSize, static_cast<int>(chars));
  }
  for (ui::TextBox& b : txtKetQua) StyleBox(b, kSolutionSize, static_cast<int>(chars));
}

void frmTQType1_General::DrawProblem() {
  focused_ = false;
  if (CloseWhenBroken()) return;
  ProblemRecord& p = gProblem;
  const Datastructure1& t = Template();
  questionKind_ = p.QuestionKind;
  group_ = GroupOfMask(t.Cate, group_);
  std::optional<std::string> word;
  if (group_ >= 1 && group_ <= 4) {
    const std::vector<int16_t> kinds = ObjectKinds(group_);
    const int16_t kind = kinds[static_cast<size_t>(DrawIndex(kinds.size()))];
    const RecordList<DataStructure> objects = ObjectRecordsOf(kind, static_cast<int16_t>(group_));
    if (objects.empty()) {
      ShowBroken(kObjectsBroken);
      gDispatch.StayInForm = false;
      Unload();
      return;
    }
    word = objects[static_cast<size_t>(DrawIndex(objects.size()))]->Name;
  }
  story_ = TellOneStepStory(t, word ? std::optional<std::string_view>(*word) : std::nullopt, p.Operation,
                            p.ResultMajor, p.ResultMinor, p.ProblemOption);
  p.Amount1Major = story_.result;

  for (ui::Label& l : LblLoiTT) l.SetCaption("");
  LblDeB.SetCaption(story_.text);
  LblLoiTT[0].SetCaption(story_.line1);
  LblLoiTT[1].SetCaption(story_.line2);
  LblLoiTT[2].SetCaption(story_.question);
  LblLoiTT[3].SetCaption(story_.unit1);
  LblLoiTT[4].SetCaption(story_.unit2);
  LblTraLoi[0].SetCaption(story_.solution);
  LblTraLoi[1].SetCaption(story_.answerUnit);
  LblTraLoi[2].SetCaption(story_.answerUnit.empty() ? "" : "(" + story_.answerUnit + ")");

  const std::string x = Num(story_.x), s = Num(story_.second), r = Num(story_.result);
  SetExpected(0, x);
  SetExpected(1, s);
  SetExpected(2, story_.equation);
  SetExpected(3, r);
  SetExpected(4, x);
  SetExpected(5, s);
  ExpectedAnswers = {x, s, x, story_.sign, s, x, s, r, r};
  SetBoxLimits();

  // Summary rows, left to right; the two boxes share the column of the later one.
  LblLoiTT[0].Move(300, kRow1);
  LblLoiTT[1].Move(300, kRow2);
  LblLoiTT[2].Move(300, kQuestionRow);
  TxtSoHang[0].Move(LblLoiTT[0].Right() + 50, kRow1 - 40);
  TxtSoHang[1].Move(LblLoiTT[1].Right() + 50, kRow2 - 40);
  const int column = std::max(TxtSoHang[0].Left(), TxtSoHang[1].Left());
  TxtSoHang[0].SetLeft(column);
  TxtSoHang[1].SetLeft(column);
  PutRightOf(LblLoiTT[3], TxtSoHang[0], 100);
  PutRightOf(LblLoiTT[4], TxtSoHang[1], 100);
  AlignToBox(LblLoiTT[3], TxtSoHang[0]);
  AlignToBox(LblLoiTT[4], TxtSoHang[1]);
  PutWordAfter(lblDA[0], LblLoiTT[3]);
  PutWordAfter(lblDA[1], LblLoiTT[4]);
  lblDA[0].SetTop(LblLoiTT[3].Top());
  lblDA[1].SetTop(LblLoiTT[4].Top());
  // The one-row summary: its first row as above, then the second number before the question.
  LblLoiTT[5].SetCaption(story_.line1);
  LblLoiTT[7].SetCaption(story_.unit1);
  LblLoiTT[6].SetCaption(story_.question);
  LblLoiTT[5].Move(300, kRow1);
  TxtSoHang[5].Move(LblLoiTT[5].Right() + 50, kRow1 - 40);
  PutRightOf(LblLoiTT[7], TxtSoHang[5], 50);
  AlignToBox(LblLoiTT[7], TxtSoHang[5]);
  PutWordAfter(lblDA[4], LblLoiTT[7]);
  lblDA[4].SetTop(LblLoiTT[7].Top());
  TxtSoHang[6].Move(300, kRow2 - 40);
  PutRightOf(LblLoiTT[6], TxtSoHang[6], 50);
  AlignToBox(LblLoiTT[6], TxtSoHang[6]);
  PutWordAfter(lblDA[5], LblLoiTT[6]);
  lblDA[5].SetTop(LblLoiTT[6].Top());

  // The solution: sentence, equation, answer.
  LblTraLoi[0].Move(300, kSentenceRow);
  TxtSoHang[2].Move(300, kEquationRow);
  PutRightOf(TxtSoHang[3], TxtSoHang[2], 50);
  PutRightOf(TxtSoHang[4], TxtSoHang[3], 50);
  PutRightOf(LblBang, TxtSoHang[4], 50);
  PutRightOf(txtKetQua[0], LblBang, 50);
  PutRightOf(LblTraLoi[2], txtKetQua[0], 50);
  for (ui::TextBox* b : {&TxtSoHang[3], &TxtSoHang[4], &txtKetQua[0]}) b->SetTop(kEquationRow);
  AlignToBox(LblBang, TxtSoHang[4]);
  AlignToBox(LblTraLoi[2], txtKetQua[0]);
  lblDA[2].Move(TxtSoHang[2].Left(), kEquationRow + TxtSoHang[2].Height() + kRowGap);

  for (ui::Label* l : {&LblTraLoi[0], &LblTraLoi[2], &LblLoiTT[2], &LblLoiTT[6]}) FitWidth(*l, kPanelWidth - 150);

  const bool answerOnly = questionKind_ != 0 && questionKind_ != 1;
  const int answerRow = answerOnly ? kAnswerOnlyRow : lblDA[2].Top() + lblDA[2].Height() + kRowGap;
  LblTomTat[2].Move(300, answerRow + 60);
  txtKetQua[1].Move(LblTomTat[2].Right() + 50, answerRow);
  PutRightOf(LblTraLoi[1], txtKetQua[1], 50);
  AlignToBox(LblTomTat[2], txtKetQua[1]);
  AlignToBox(LblTraLoi[1], txtKetQua[1]);
  PutWordAfter(lblDA[3], LblTraLoi[1]);
  AlignToBox(lblDA[3], txtKetQua[1]);

  // The panels of the layout.
  Pictt.SetVisible(questionKind_ == 0 && !story_.oneLineSummary);
  Pictt1.SetVisible(questionKind_ == 0 && story_.oneLineSummary);
  PicLoigiai.SetVisible(true);
  PicLoigiai.Move(kPanelLeft, questionKind_ == 0 ? kSolutionTop : kShortTop, kPanelWidth,
                  answerOnly ? 900 : answerRow + txtKetQua[1].Height() + 50);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblTomTat[1], &LblTraLoi[0], &TxtSoHang[2], &TxtSoHang[3],
                                                            &TxtSoHang[4], &LblBang, &txtKetQua[0], &LblTraLoi[2],
                                                            &Line1[1]})
    c->SetVisible(!answerOnly);
  CurrentBox = FirstBox();
}

bool frmTQType1_General::IsAnswered() const {
  for (int box : LayoutBoxes())
    if (box != 3 && !BoxAt(box).Text().empty()) return true;
  return false;
}

// The boxes of the shown layout that are wrong, by the rules of the check.
void frmTQType1_General::MarkBoxes(std::vector<int>& wrong) const {
  const OneStepStory& s = story_;
  // The short layout reads its number boxes by value; the others want plain whole numbers.
  auto value = [&](int box) -> std::optional<int64_t> {
    const std::string& t = BoxAt(box).Text();
    if (questionKind_ == 1) return DigitValue(t);
    return IsDigitsOnly(t) ? DigitValue(t) : std::nullopt;
  };
  auto need = [&](int box, int64_t n) {
    if (value(box) != n) wrong.push_back(box);
  };
  if (questionKind_ != 0 && questionKind_ != 1) {
    need(kAnswer, s.result);
    return;
  }
  if (questionKind_ == 0) {
    need(s.oneLineSummary ? 5 : 0, s.x);
    need(s.oneLineSummary ? 6 : 1, s.second);
  }
  const bool either = s.operation == 0 || s.operation == 2;
  const PairMarks m = MarkPair(value(2), value(4), s.x, s.second, either);
  if (m.first) wrong.push_back(2);
  if (m.second) wrong.push_back(4);
  if (text::Trim(BoxAt(3).Text()).empty() || text::UCase(BoxAt(3).Text()) != text::UCase(s.sign)) wrong.push_back(3);
  need(kResult, s.result);
  need(kAnswer, s.result);
}

bool frmTQType1_General::CompareAnswers() {
  std::vector<int> wrong;
  MarkBoxes(wrong);
  return wrong.empty();
}

void frmTQType1_General::ShowSolution() {
  std::vector<int> wrong;
  MarkBoxes(wrong);
  for (int box : wrong) {
    BoxAt(box).SetForeColor(kGreyText);
    int label = 2;
    switch (box) {
      case 0: label = 0; break;
      case 1: label = 1; break;
      case 5: label = 4; break;
      case 6: label = 5; break;
      case kAnswer: label = 3; break;
      default: break;
    }
    lblDA[label].SetVisible(true);
  }
}

void frmTQType1_General::RevealHint() {
  if (!focused_) return;  // no box had the focus: the penalty alone
  const OneStepStory& s = story_;
  const bool either = s.operation == 0 || s.operation == 2;
  const auto value = [&](int box) { return DigitValue(BoxAt(box).Text()); };
  std::string text;
  int next = CurrentBox;
  switch (CurrentBox) {
    case kResult: text = Num(s.result), next = kAnswer; break;
    case kAnswer: text = Num(s.result); break;
    case 0: text = Num(s.x), next = 1; break;
    case 1: text = Num(s.second), next = 2; break;
    case 2: text = Num(either && value(4) == s.x ? s.second : s.x), next = 3; break;
    case 3: text = s.sign, next = 4; break;
    case 4: text = Num(!either || value(2) == s.x ? s.second : s.x), next = kResult; break;
    case 5: text = Num(s.x), next = 6; break;
    case 6: text = Num(s.second), next = 2; break;
    default: return;
  }
  ui::TextBox& box = BoxAt(CurrentBox);
  box.SetForeColor(kBoxText);
  box.SetText(text);
  if (next != CurrentBox) MoveTo(next);
  else MoveTo(CurrentBox);
}

void frmTQType1_General::ResetScreen() {
  focused_ = false;
  swfdayso.SetVisible(true);
  for (ui::TextBox& b : TxtSoHang) b.SetText("");
  for (ui::TextBox& b : txtKetQua) b.SetText("");  // their colours stay
  for (ui::Label& l : lblDA) l.SetVisible(false);
  MoveTo(FirstBox());
}

void frmTQType1_General::BoxKeyDown(int box, int& keyCode) {
  const bool full = questionKind_ == 0;
  int target = -1;
  bool stay = false;
  switch (keyCode) {
    case ui::VK_LEFT:
      if (box == 3) target = 2;
      else if (box == 4) target = 3;
      else if (box == kResult && BoxAt(box).SelStart() == 0) target = 4;
      break;
    case ui::VK_RIGHT:
      if (box == 2) target = 3;
      else if (box == 3) target = 4;
      else if (box == 4) target = kResult;
      break;
    case ui::VK_UP:
      if (box == 0 || box == 5 || box == kResult) stay = true;
      else if (box == 1) target = 0;
      else if (box == 6) target = 5;
      else if (box == 2 && full) target = story_.oneLineSummary ? 6 : 1;
      else if (box == kAnswer) target = kResult;
      break;
    case ui::VK_DOWN:
      if (box == 0) target = 1;
      else if (box == 1 || box == 6) target = 2;
      else if (box == 5) target = 6;
      else if ((box == 2 || box == 4) && full) stay = true;
      else if (box == kResult) target = kAnswer;
      else if (box == kAnswer) target = 1;
      break;
    default: return;
  }
  if (box < kResult && box != 3 && box != 4 && box != 2 && !full) return;  // the summary moves need a summary
  if (stay) {
    CaretToEnd(BoxAt(box));
    keyCode = 0;
  } else if (target >= 0) {
    if (Shown(target)) MoveTo(target);
    keyCode = 0;
  }
}

void frmTQType1_General::PadKey(const std::string& text) {
  if (!focused_) return;  // no box had the focus yet
  const int box = CurrentBox;
  if (box < 0 || box > kAnswer) return;
  ui::TextBox& b = BoxAt(box);
  b.SetForeColor(kBoxText);
  // Signs go only into the sign box, the other keys only into the other boxes.
  if (IsSignKey(text) == (box == 3)) {
    PadIntoBox(box, text);
    return;
  }
  const int next = Full(b) ? NextInputBox(box) : -1;
  MoveTo(next >= 0 ? next : box);
}

}  // namespace ard
