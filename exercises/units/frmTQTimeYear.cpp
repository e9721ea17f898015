#include "exercises/units/frmTQTimeYear.h"

#include <algorithm>

#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "shell/services/Layout.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace units;

namespace {
// The answer line stands under the month page (top 180, 2850 high), so that the box label of
// the leap-year question stays clear of the page beside it.
constexpr int kAnswerTop = 3090, kBoxHeight = 480;
// The question keeps this much room before the month page or the board's right edge.
constexpr int kQuestionMargin = 120;
constexpr uint32_t kWhite = movie::palette::kWhite, kYellow = movie::palette::kYellow,
                   kGreen = movie::palette::kGreen;

// The design: on the dark board the question (sized when drawn) beside the month page, the answer
// box on the answer line with its label, the worked answer under it; the pad under the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 480, 1320, 8880, 4140, Look::DarkBoard},
    {"lblcauhoi", -1, 0, 0, kKeep, kKeep, Look::BoardLabel, 15, kWhite},
    {"txtda", 0, 0, kAnswerTop, kTwipsPerChar, kBoxHeight, Look::DarkBox, 16, kEntryText},
    {"lblda", 0, 0, kAnswerTop + 20, kKeep, kKeep, Look::Label, 16, kYellow},
    {"lblda", 1, 0, kAnswerTop + kBoxHeight + 120, kKeep, kKeep, Look::Label, 16, kGreen},
    {"swfdayso", -1, 2880, 5700, 3600, 1260},
};
}  // namespace

frmTQTimeYear::frmTQTimeYear() : ExerciseForm(std::string(kWindowName), UnitsConfig(1, "daysodoc.swf", kCyanText).Counting(ProblemCounting::AfterFirst)) {
  txtda.Add(0);
  lblda.Add(0);
  lblda.Add(1);
  LayOut(kLayout);
  lblcauhoi.SetWordWrap(true);
  lblda[1].SetVisible(false);
  AnswerBoxes = {&txtda[0]};
  AnswerForeColor = kEntryText;
}

void frmTQTimeYear::MakeProblem() {
  ProblemRecord& p = gProblem;
  p.TimeQuestionFlag = -1;
  p.UnitLevel = static_cast<int16_t>(RandomNumber(1, 6));
  int32_t unused = 0;
  RandomTQTimeYear1(p.UnitLevel, p.ResultMinor, p.Amount1Minor, unused, p.ExtraNumber2, p.ProblemOption);
}

void frmTQTimeYear::DrawProblem() {
  const ProblemRecord& p = gProblem;
  const int kind = p.UnitLevel;
  std::vector<YearEvent> history, inventions;
  if (kind >= 4) {
    GetYearEvents(1, history);
    GetYearEvents(2, inventions);
  }
  // The century of kinds 1 and 4 as the teacher or the generator gave it; the year itself for
  // the questions that ask for a century of a year only.
  question_ = GetYearQuestion(kind, p.ResultMinor, p.Amount1Minor, p.ExtraNumber1, p.ExtraNumber2, p.ProblemOption,
                              history, inventions);
  swfdayso.SetMovie(CommonPath(kind == 3 ? "Flash\\Number\\yn.swf" : "Flash\\Number\\mangso.swf"));
  lblcauhoi.SetCaption(question_.text);
  ui::TextBox& box = txtda[0];
  ui::Label& label = lblda[0];
  box.SetMaxLength(question_.maxLength);
  box.SetWidth(question_.maxLength * kTwipsPerChar + 60);
  box.SetText("");
  box.SetForeColor(kEntryText);
  switch (kind) {
    case 1:
    case 4:
      label.SetCaption(" Thế kỷ:");
      label.SetLeft(1900);
      box.SetLeft(label.Right() + 150);
      break;
    case 2:
      label.SetCaption("Năm");
      label.SetLeft(2400);
      box.SetLeft(label.Right() + 150);
      break;
    case 3:
      label.SetCaption("là năm nhuận");
      label.SetLeft(3400);
      box.SetLeft(label.Left() - 150 - box.Width());
      break;
    default:
      label.SetCaption("Năm");
      label.SetLeft(3600);
      box.SetLeft(label.Left() - 150 - box.Width());
      break;
  }
  SetExpected(0, question_.expected);
  // Keys wait after a check. A number takes digits up to the box's length; a yes or no takes
  // every other key but the signs + * - /, and none once the box is full.
  const auto noSign = [](int, int key) { return key != '+' && key != '*' && key != '-' && key != '/'; };
  AnswerKinds = {kind == 3 ? BoxKind::Letters(KeyWait::AfterCheck).Walking().Only(noSign)
                           : BoxKind::Digits(0, KeyWait::AfterCheck)};
  // The February page beside a leap-year question; no day of an earlier problem is marked on it.
  // The question is 5730 twips wide beside the page and 7430 without it, as far as the page or
  // the board leaves room.
  if (kind == 3 && p.TimeQuestionFlag != 0) {
    lblcauhoi.Move(635, 360, std::min(5730, PicCalender.Pic.Left() - kQuestionMargin - 635), 2200);
    gProblem.Date1Day = 0;
    PicCalender.Fill(2, static_cast<int16_t>(p.ResultMinor));
    PicCalender.SetVisible(true);
  } else {
    lblcauhoi.Move(1835, 360, std::min(7430, Pic.Width() - kQuestionMargin - 1835), 2200);
    PicCalender.SetVisible(false);
  }
  lblda[1].SetVisible(false);
}

bool frmTQTimeYear::IsRight(int, const std::string& typed) const {
  if (gProblem.UnitLevel == 3) return SameWord(typed, question_.expected);
  return !typed.empty() && text::Val(typed) == text::Val(question_.expected);
}

void frmTQTimeYear::ShowSolution() {
  const ProblemRecord& p = gProblem;
  ui::Label& worked = lblda[1];
  switch (p.UnitLevel) {
    case 1:
    case 4:
      worked.SetCaption(" Thế kỷ " + question_.expected);
      worked.SetLeft(lblda[0].Left());
      break;
    case 2:
      worked.SetCaption(" Năm " + question_.expected);
      worked.SetLeft(lblda[0].Left());
      break;
    case 3:
      worked.SetCaption("Năm " + std::to_string(p.ResultMinor) +
                        (question_.expected == "Có" ? " có là năm nhuận" : " không là năm nhuận"));
      worked.SetLeft(txtda[0].Left());
      break;
    default:
      worked.SetCaption(question_.expected + " năm");
      worked.SetLeft(txtda[0].Left());
      break;
  }
  // A long sentence starts further left so that it stays on the board.
  if (worked.Right() > Pic.Width() - 120) worked.SetLeft(Pic.Width() - 120 - worked.Width());
  worked.SetVisible(true);
}

void frmTQTimeYear::RevealHint() {
  ui::TextBox& box = txtda[0];
  box.SetForeColor(kEntryText);
  box.SetText(question_.expected);
  box.SetFocus();
  CaretToEnd(box);
}

// The yes/no pad: key 0 writes "Có", any other key "Không"; the digit pad as the frame's.
void frmTQTimeYear::PadKey(const std::string& text) {
  if (gProblem.UnitLevel != 3) {
    ExerciseForm::PadKey(text);
    return;
  }
  ui::TextBox& box = txtda[0];
  box.SetForeColor(kEntryText);
  box.SetText(text::Val(text) == 0 ? "Có" : "Không");
  box.SetFocus();
  CaretToEnd(box);
}

}  // namespace ard
