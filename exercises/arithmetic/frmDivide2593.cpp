#include "exercises/arithmetic/frmDivide2593.h"

#include <string>

#include "exercises/arithmetic/RowLooks.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "shell/services/TypingHook.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

constexpr uint32_t kTyped = 0xC0FFFF;   // &HC0FFFF: what the pupil types
constexpr uint32_t kHinted = 0xFFC0C0;  // &HFFC0C0: what the hint writes
constexpr int kMaxDigits = 6;           // the widest model answer of a five-digit teacher range
constexpr int kTickBox = 330;  // a tick box fits the 500 twips between two numbers

int End(const ui::Control& c) { return c.Left() + c.Width(); }

// Every key but Backspace colours the box in the typed colour first, whether the box takes it or
// not. Keys wait from a check until Reset or the next problem (the pad is hidden meanwhile).
BoxKind Typed(BoxKind kind) { return kind.RefusedKeyColours().FullBoxKeyColours(); }
// The first box of a number: digits to its MaxLength; a full one hands the input on to the second
// box (when it is shown), by key and by pad key.
const BoxKind kFirstNumber = Typed(BoxKind::Digits(0, KeyWait::AfterCheck).WalkingToEnd().PadMovesOnWhenFull());
// The second one: a key that finds it full still replaces a selection.
const BoxKind kSecondNumber = Typed(BoxKind::Digits(0, KeyWait::AfterCheck).KeyReplacesSelection());
// "có" or "không" typed in Vietnamese: no digit and no blank.
const BoxKind kYesNo = Typed(BoxKind::Letters(KeyWait::AfterCheck).Only([](int, int key) { return key != ' '; }));

using movie::palette::kBlue;
using movie::palette::kLeaf;
using movie::palette::kNight;
using movie::palette::kPurple;

// The design: the heading, the question's lines (placed when drawn; the questions in one colour,
// the answer line in another), "Câu trả lời:", the two answer boxes with their solution labels
// and the five tick boxes (lefts set when drawn).
constexpr LayoutRow kLayout[] = {
    {"Label2", -1, 1200, 1380, kKeep, kKeep, Look::Label, 20, kBlue},
    {"LblDeB", Indices(0, 6), 0, 0, kKeep, kKeep, Look::Label, 12, kNight},
    {"LblDeB", 7, 0, 0, kKeep, kKeep, Look::Label, 12, kPurple},
    {"LblTraLoi", -1, 1200, 3660, kKeep, kKeep, Look::Label, 12, kBlue},
    {"TxtSoHang", 0, 1560, 5000, 1500, 480, arith::FramedDarkBox(16, kTyped)},
    {"LblDapAn", 0, 0, 0, kKeep, kKeep, Look::Label, 12, kLeaf},
    {"TxtSoHang", 1, 1560, 5000, 1500, 480, arith::FramedDarkBox(16, kTyped)},
    {"LblDapAn", 1, 0, 0, kKeep, kKeep, Look::Label, 12, kLeaf},
    {"ImgCheck", Indices(0, 4), 0, 3210, kTickBox, kTickBox, Look::Stretched},
};

}  // namespace

frmDivide2593::frmDivide2593()
    : ExerciseForm(std::string(kWindowName), {.background = 1, .padMovie = "mangsobe.swf"}) {
  for (int i = 0; i < 8; ++i) LblDeB.Add(i);
  for (int i = 0; i < 2; ++i) {
    TxtSoHang.Add(i);
    LblDapAn.Add(i);
  }
  const std::string anh = CommonPath("Anh\\");
  ImgLists.AddFile(anh + "ImgCheck1.gif");
  ImgLists.AddFile(anh + "ImgCheck2.gif");
  for (int i = 0; i < 5; ++i) ImgCheck.Add(i);
  LayOut(kLayout);
  // The lines stand on the cream of the screen's picture: their colours in shades that read there.
  for (ui::Label* l : {&LblDeB[7], &LblTraLoi, &LblDapAn[0], &LblDapAn[1]})
    l->SetForeColor(ReadableOn(l->ForeColor(), movie::palette::kCream));
  Label2.SetCaption("Dấu hiệu chia hết: ");
  LblTraLoi.SetCaption("Câu trả lời: ");
  for (ui::Label& l : LblDeB) l.SetVisible(false);
  for (int i = 0; i < 2; ++i) {
    TxtSoHang[i].SetMaxLength(kMaxDigits);
    TxtSoHang[i].SetVisible(false);
    LblDapAn[i].SetVisible(false);
  }
  for (ui::Image& tick : ImgCheck) {
    tick.SetMousePointer(ui::kPointerUpArrow);
    tick.SetVisible(false);
  }

  AnswerBoxes = {&TxtSoHang[0], &TxtSoHang[1]};
  AnswerLabels = {&LblDapAn[0], &LblDapAn[1]};
  AnswerForeColor = kTyped;
  AnswerKinds = {kFirstNumber, kSecondNumber};
  TxtSoHang.On(&ui::TextBox::GotFocus, [this](int box) { CurrentBox = box; });
  ImgCheck.On(&ui::Image::Click, [this](int i) { ImgCheck_Click(i); });
  // Typing goes off and the hooks go when the screen closes; the library stays loaded.
  Unloading = [](int&) { UnloadTypingHooks(); };
}

// --- the problem -------------------------------------------------------------------------------

void frmDivide2593::Form_Load() {
  // Vietnamese typing (Telex, TCVN3) for the answers "có" and "không"; without the library the
  // keys reach the boxes as typed.
  LoadTypingLibrary();
  ExerciseForm::Form_Load();
}

void frmDivide2593::Form_Activate() {
  if (QuestionKind() != 10) FocusBox(CurrentBox);
}

void frmDivide2593::ChooseQuestion(bool keepRange) {
  if (!keepRange) {
    gProblem.Amount1Major = 10;
    gProblem.Amount2Major = 9999;
  }
  question_.d = arith::DivisorOfType(gProblem.ProblemType);
  gProblem.ProblemOption = arith::DrawQuestionKind(gProblem.ProblemVariant, gProblem.QuestionKind, gProblem.ProblemOption);
}

void frmDivide2593::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ChooseQuestion(false);
}

void frmDivide2593::ClearQuestion() {
  const int kind = gProblem.ProblemOption;
  for (ui::Label& l : LblDeB) {
    l.SetVisible(false);
    l.SetCaption("");
    l.SetFontUnderline(false);
    SetStrike(l, false);
  }
  for (ui::TextBox& box : TxtSoHang) {
    box.SetVisible(false);
    box.SetText("");
  }
  for (ui::Image& tick : ImgCheck) tick.SetVisible(false);
  for (ui::Label& solution : LblDapAn) solution.SetVisible(false);
  LblTraLoi.SetVisible(kind != 10);
  swfdayso.SetVisible(kind != 10);
  CurrentBox = kind == 10 ? -1 : 0;
  swfdayso.SetMovie(CommonPath(std::string("Flash\\Number\\") + (kind == 1 ? "YN.swf" : "Mangsobe.swf")));
}

void frmDivide2593::DrawProblem() {
  const int kind = gProblem.ProblemOption;
  ClearQuestion();
  AnswerKinds[0] = kind == 1 ? kYesNo : kFirstNumber;
  question_ = arith::MakeDivisibilityQuestion(kind, question_.d, gProblem.Amount1Major, gProblem.Amount2Major);
  if (!question_.list.empty()) gProblem.ChoiceList = question_.list;
  for (int i = 0; i < 8; ++i) LblDeB[i].SetCaption(question_.lines[static_cast<size_t>(i)]);
  for (int i = 0; i < 2; ++i) LblDapAn[i].SetCaption(question_.solutions[static_cast<size_t>(i)]);
  ticks_ = {};
  ticked_ = false;
  const uint32_t questionColour = LblDeB[0].ForeColor();
  const uint32_t answerColour = LblDeB[7].ForeColor();
  ui::TextBox& box0 = TxtSoHang[0];

  switch (kind) {
    case 1: {
      LblDeB[0].Move(1350, 2460);
      ui::Label& before = LblDeB[1];
      ui::Label& after = LblDeB[2];
      before.Move(1600, LblTraLoi.Top() + LblTraLoi.Height() + 500);
      box0.Move(End(before) + 50, before.Top() - 100);
      after.Move(End(box0) + 50, before.Top());
      before.SetForeColor(answerColour);
      after.SetForeColor(answerColour);
      for (int i = 0; i < 3; ++i) LblDeB[i].SetVisible(true);
      box0.SetVisible(true);
      LblDapAn[0].Move(box0.Left() + box0.Width() / 2 - 608, box0.Top() + box0.Height());
      break;
    }
    case 2:
    case 3:
    case 5:
    case 7:
    case 11: ListLayout(); break;
    case 4:
      LblDeB[0].Move(1200, 2310);
      LblDeB[0].SetVisible(true);
      TwoBoxes(1, 1560);
      break;
    case 6:
      LblDeB[0].Move(1500, 2110);
      LblDeB[1].Move(1500, 2510);
      LblDeB[1].SetForeColor(questionColour);
      LblDeB[2].Move(1560, 4580);
      LblDeB[2].SetForeColor(answerColour);
      for (int i = 0; i < 3; ++i) LblDeB[i].SetVisible(true);
      box0.Move(End(LblDeB[2]) + 50, 4480);
      box0.SetVisible(true);
      SolutionUnder(0);
      break;
    case 8:
    case 9:
      LblDeB[0].Move(1200, 2310);
      LblDeB[1].Move(1200, 2760);
      LblDeB[1].SetForeColor(questionColour);
      LblDeB[0].SetVisible(true);
      LblDeB[1].SetVisible(true);
      TwoBoxes(2, 1760);
      break;
    case 10: {
      LblDeB[0].Move(1590, 2640);
      LblDeB[0].SetVisible(true);
      int left = 2280;
      for (int i = 1; i <= 5; ++i) {
        ui::Label& entry = LblDeB[i];
        entry.Move(left, 3210);
        entry.SetForeColor(questionColour);
        entry.SetVisible(true);
        left = End(entry) + 500;
        ui::Image& tick = ImgCheck[i - 1];
        tick.Move(entry.Left() - kTickBox - 50, entry.Top() + (entry.Height() - kTickBox) / 2);
        SetTick(i - 1, false);
        tick.SetVisible(true);
      }
      LblDapAn[0].Move(1440, 5160);
      break;
    }
    default: break;  // only the cleared screen
  }
}

// The five candidates on one line under "Trong các số sau:", the question, and the answer line
// with its box.
void frmDivide2593::ListLayout() {
  const uint32_t questionColour = LblDeB[0].ForeColor();
  LblDeB[0].Move(1270, 2150);
  int left = 2190;
  for (int i = 1; i <= 5; ++i) {
    LblDeB[i].Move(left, 2570);
    left = End(LblDeB[i]) + 300;
  }
  LblDeB[6].Move(1290, 2940);
  for (int i = 1; i <= 6; ++i) LblDeB[i].SetForeColor(questionColour);
  for (ui::Label& l : LblDeB) l.SetVisible(true);
  LblTraLoi.SetTop(3660);
  LblDeB[7].Move(1560, 4580);
  TxtSoHang[0].Move(1560 + LblDeB[7].Width() + 50, 4480);
  TxtSoHang[0].SetVisible(true);
  SolutionUnder(0);
}

// Two captions on one line, the second 600 right of the first one's end, each over its box.
void frmDivide2593::TwoBoxes(int firstCaption, int firstLeft) {
  const uint32_t answerColour = LblDeB[7].ForeColor();
  ui::Label& first = LblDeB[firstCaption];
  ui::Label& second = LblDeB[firstCaption + 1];
  first.Move(firstLeft, 4580);
  second.Move(End(first) + 600, 4580);
  for (ui::Label* caption : {&first, &second}) {
    caption->SetForeColor(answerColour);
    caption->SetVisible(true);
  }
  LblTraLoi.SetTop(3660);
  TxtSoHang[0].Move(first.Left(), 5000);
  TxtSoHang[1].Move(second.Left(), 5000);
  for (int b = 0; b < 2; ++b) {
    TxtSoHang[b].SetVisible(true);
    SolutionUnder(b);
  }
}

void frmDivide2593::SolutionUnder(int box) {
  const ui::TextBox& b = TxtSoHang[box];
  ui::Label& solution = LblDapAn[box];
  solution.Move(b.Left() + b.Width() / 2 - solution.Width() / 2, b.Top() + b.Height());
}

void frmDivide2593::SetTick(int i, bool ticked) {
  ticks_[static_cast<size_t>(i)] = ticked;
  ImgCheck[i].SetPicture(ImgLists.Picture(ticked ? 1 : 2));
}

void frmDivide2593::SetStrike(ui::Label& label, bool on) {
  ui::FontSpec f = label.Font();
  f.Strikethrough = on;
  label.SetFont(f);
}

void frmDivide2593::Colour(int box, uint32_t colour) {
  if (ui::TextBox* b = TxtSoHang.Find(box)) b->SetForeColor(colour);
}

// --- answering ---------------------------------------------------------------------------------

// Every pad key colours the current box first, full or not; the yes/no pad writes its word.
void frmDivide2593::PadKey(const std::string& text) {
  ui::TextBox* box = Box(CurrentBox);
  if (QuestionKind() == 10 || !box) return;
  box->SetForeColor(kTyped);
  if (QuestionKind() != 1) {
    ExerciseForm::PadKey(text);
    return;
  }
  // "0" yes, anything else no.
  box->SetText(text::Val(text) != 0 ? "không" : "có");
  MoveInput(CurrentBox, true);
}

void frmDivide2593::ImgCheck_Click(int i) {
  if (FeedbackShown()) return;
  ticked_ = true;
  SetTick(i, !ticks_[static_cast<size_t>(i)]);
}

bool frmDivide2593::IsAnswered() const {
  if (QuestionKind() == 1) return !TxtSoHang[0].Text().empty();
  if (QuestionKind() == 10) return ticked_;
  return ExerciseForm::IsAnswered();
}

bool frmDivide2593::CompareAnswers() {
  if (QuestionKind() == 1) LblDapAn[0].SetCaption(" " + question_.YesNo());
  arith::DivisibilityAnswer answer;
  answer.box = {TxtSoHang[0].Text(), TxtSoHang[1].Text()};
  answer.ticked = ticks_;
  const arith::DivisibilityVerdict verdict = arith::JudgeDivisibility(question_, answer);
  for (int b = 0; b < 2; ++b)
    if (verdict.wrongBox[static_cast<size_t>(b)] && TxtSoHang[b].Visible()) Colour(b, Config.wrongColor);
  return verdict.right;
}

void frmDivide2593::ShowSolution() {
  LblDapAn[0].SetVisible(true);
  if (question_.TwoBoxes()) LblDapAn[1].SetVisible(true);
}

void frmDivide2593::RevealHint() {
  Colour(0, kHinted);
  Colour(1, kHinted);
  const int kind = QuestionKind();
  if (kind == 1) {
    TxtSoHang[0].SetText(question_.YesNo());
  } else if (question_.TwoBoxes()) {
    TxtSoHang[0].SetText(LblDapAn[0].Caption());
    TxtSoHang[1].SetText(LblDapAn[1].Caption());
  } else if (kind == 10) {
    const std::vector<int32_t> entries = question_.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (question_.d == 0 || entries[i] % question_.d != 0) SetStrike(LblDeB[static_cast<int>(i) + 1], true);
  } else if (question_.boxes > 0) {
    TxtSoHang[0].SetText(LblDapAn[0].Caption());
  }
}

void frmDivide2593::ResetScreen() {
  const int kind = QuestionKind();
  // The tick question has no pad: Reset leaves it away.
  swfdayso.SetVisible(kind != 10);
  for (int i = 1; i < 8; ++i) SetStrike(LblDeB[i], false);
  for (ui::Label& solution : LblDapAn) solution.SetVisible(false);
  if (question_.boxes > 0) TxtSoHang[0].SetText("");
  if (question_.TwoBoxes()) TxtSoHang[1].SetText("");
  if (kind == 10)
    for (int i = 0; i < 5; ++i) SetTick(i, false);
  else
    FocusBox(0);
}

void frmDivide2593::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded() && QuestionKind() == 10) CurrentBox = -1;  // the tick question has no box
}

// The teacher's range, topic and level stay; the kind and the divisor are drawn from them.
bool frmDivide2593::TakeTeacherProblem() {
  ChooseQuestion(true);
  return true;
}

void frmDivide2593::FocusTeacherProblem() {
  if (QuestionKind() != 10) FocusBox(CurrentBox);
}

}  // namespace ard
