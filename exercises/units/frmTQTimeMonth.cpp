/*
 * Asks for an end date or for a number of days, depending on the record's ProblemType. MakeProblem
 * draws the story choices and the dates into the shared record; DrawProblem then spreads words and
 * boxes along the answer line and copies the expected answers into the boxes' Tags. Checking and
 * hints read those Tags, so they depend on a drawn problem. CurrentBox links focus, arrow keys,
 * pad and hints, and has to name a box that is shown.
 */
#include "exercises/units/frmTQTimeMonth.h"

#include "exercises/units/TimeStories.h"
#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/time/CalendarQuestions.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace units;

namespace {
constexpr int kAnswerTop = 3000, kBoxHeight = 480, kMaxDigits = 4;
// Four digits at 277 twips each give a box 1108 wide, enough for a year.
constexpr int kBoxWidth = kMaxDigits * kTwipsPerChar;
constexpr uint32_t kWhite = movie::palette::kWhite, kYellow = movie::palette::kYellow,
                   kGreen = movie::palette::kGreen;

// The design: on the dark board the question beside the month page, the answer line of three
// boxes and four words (spread when a problem is drawn), the worked answer under it; the pad
// under the board.
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, 480, 1320, 8880, 4140, Look::DarkBoard},
    {"lblCH", -1, 240, 240, 5500, 2640, Look::BoardLabel, 14, kWhite},
    {"txtValue", Indices(0, 2), 0, kAnswerTop, kBoxWidth, kBoxHeight, Look::DarkBox, 16, kEntryText},
    {"lblChu", Indices(0, 3), 0, kAnswerTop + 20, kKeep, kKeep, Look::Label, 16, kYellow},
    {"lblDA", -1, 0, kAnswerTop + kBoxHeight + 180, kKeep, kKeep, Look::Label, 16, kGreen},
    {"swfdayso", -1, 2880, 5700, 3600, 1260},
};
}  // namespace

frmTQTimeMonth::frmTQTimeMonth() : ExerciseForm(std::string(kWindowName), UnitsConfig(0, "mangso.swf", kCyanText)) {
  // The boxes must exist before the layout rows name them and before AnswerBoxes takes their
  // addresses.
  for (int i = 0; i < 3; ++i) txtValue.Add(i);
  for (int i = 0; i < 4; ++i) lblChu.Add(i);
  LayOut(kLayout);
  lblCH.SetWordWrap(true);
  txtValue.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  // Keeps CurrentBox in step when the focus changes by some other way than MoveToBox.
  txtValue.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  for (ui::TextBox& box : txtValue) box.SetMaxLength(kMaxDigits);
  lblDA.SetVisible(false);
  AnswerBoxes = {&txtValue[0], &txtValue[1], &txtValue[2]};
  AnswerLabels = {&lblDA};
  AnswerForeColor = kEntryText;
  // Up to four digits; a full box hands the input on to the next shown box, and keys wait while
  // the feedback movie shows.
  AnswerKinds.assign(3, BoxKind::Digits(kMaxDigits, KeyWait::FeedbackMovie)
                            .Walking()
                            .RefusedKeyCaretToEnd()
                            .PadMovesOnWhenFull());
}

void frmTQTimeMonth::RandomStoryChoice() {
  gProblem.ProblemSize = static_cast<int16_t>(RandomNumber(1, 3));
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 2));
  // The flag holds -1 for yes and 0 for no; DrawProblem tests it against 0.
  gProblem.TimeQuestionFlag = RandomNumber(0, 1) == 1 ? int16_t{-1} : int16_t{0};
}

void frmTQTimeMonth::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // Runs after NewProblem so that its choices are the ones that stand, and before the generator,
  // which is given ProblemSize.
  RandomStoryChoice();
  ProblemRecord& p = gProblem;
  using Generator = void (*)(int16_t, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&);
  static const Generator kGenerators[] = {RandomTQTimeMonth1, RandomTQTimeMonth2, RandomTQTimeMonth3};
  // UnitLevel 1 to 3 picks entry 0 to 2, and the generator gets the record's fields by reference.
  // Any other level skips this step and leaves the record's dates as they are.
  if (p.UnitLevel >= 1 && p.UnitLevel <= 3)
    kGenerators[p.UnitLevel - 1](p.ProblemSize, p.Date1Day, p.MonthNumber, p.YearNumber, p.DayCount, p.Date2Day,
                                 p.Date2Month, p.Date2Year);
}

void frmTQTimeMonth::DrawProblem() {
  const ProblemRecord& p = gProblem;
  if (p.TimeQuestionFlag != 0) {
    PicCalendar.SetVisible(true);
    PicCalendar.Fill(p.MonthNumber, p.YearNumber);
    // From its left edge at 240 the question ends at 5740, just short of the month page at 5760.
    // Without the page it may run to 8640 on the 8880 wide board.
    lblCH.SetWidth(5500);
  } else {
    PicCalendar.SetVisible(false);
    lblCH.SetWidth(8400);
  }
  // Words and boxes start hidden, and place() shows those this question uses. That visibility
  // later decides which boxes are checked and where the input can move.
  for (ui::Label& l : lblChu) l.SetVisible(false);
  for (ui::TextBox& b : txtValue) {
    b.SetVisible(false);
    b.SetText("");
    b.SetForeColor(kEntryText);
  }
  // A row of labels and boxes from the left of the answer line.
  int x = 1320;
  // Puts a control at x and moves x past it with a gap of 150: a box 1108 wide at 2160 ends at
  // 3268, so the next control starts at 3418. A label needs its caption first, because its right
  // edge depends on it.
  auto place = [&x](ui::Control& c) {
    c.SetLeft(x);
    c.SetVisible(true);
    x = c.Right() + 150;
  };
  if (p.ProblemType == 1) {
    lblChu[0].SetCaption("Ngày");
    lblChu[1].SetCaption("tháng");
    lblChu[2].SetCaption("năm");
    SetExpected(0, std::to_string(p.Date2Day));
    SetExpected(1, std::to_string(p.Date2Month));
    // Set at every level, though the year box is shown at level 3 alone; a hidden box is not
    // checked.
    SetExpected(2, std::to_string(p.Date2Year));
    place(lblChu[0]);
    place(txtValue[0]);
    place(lblChu[1]);
    place(txtValue[1]);
    place(lblChu[2]);
    if (p.UnitLevel == 3) {
      place(txtValue[2]);
    } else {
      // The year does not change: it stands as a label in place of its box.
      lblChu[3].SetCaption(std::to_string(p.Date2Year));
      place(lblChu[3]);
    }
    lblDA.SetCaption("Ngày " + std::to_string(p.Date2Day) + " tháng " + std::to_string(p.Date2Month) + " năm " +
                     std::to_string(p.Date2Year));
    lblDA.SetLeft(1320);
  } else {
    SetExpected(0, std::to_string(p.DayCount));
    // Boxes 1 and 2 are not asked here, so their answers are emptied instead of keeping those of
    // an earlier date question.
    SetExpected(1, "");
    SetExpected(2, "");
    x = 2160;
    place(txtValue[0]);
    lblChu[1].SetCaption("ngày");
    place(lblChu[1]);
    lblDA.SetCaption(std::to_string(p.DayCount) + " ngày");
    lblDA.SetLeft(2160);
  }
  // Must follow both branches above, which fill ExpectedAnswers through SetExpected.
  for (int i = 0; i < 3; ++i) txtValue[i].SetTag(ExpectedAnswers[static_cast<size_t>(i)]);
  lblCH.SetCaption(GetDateStory(p.ProblemSize, p.ProblemType, p.Date1Day, p.MonthNumber, p.YearNumber, p.DayCount,
                                p.Date2Day, p.Date2Month, p.Date2Year));
  lblDA.SetVisible(false);
  CurrentBox = 0;
}

bool frmTQTimeMonth::IsRight(int box, const std::string& typed) const {
  // A box that is absent or hidden counts as right. In a question for days, boxes 1 and 2
  // therefore pass and box 0 decides.
  const ui::TextBox* b = Box(box);
  // Only the boxes asked count; values are compared as numbers ("007" is 7).
  return !b || !b->Visible() || text::Val(typed) == text::Val(b->Tag());
}

void frmTQTimeMonth::RevealHint() {
  ui::TextBox& box = txtValue[CurrentBox];
  box.SetForeColor(kEntryText);
  box.SetText(box.Tag());
  // Each hint fills one box and moves on, so repeated hints walk along the line. At the last shown
  // box there is no neighbour, and the caret stays behind the text just written.
  const int next = CurrentBox < 2 ? Neighbour(CurrentBox, 1) : -1;
  if (next >= 0)
    MoveToBox(next, 0);
  else
    MoveToBox(CurrentBox, -1);
}

int frmTQTimeMonth::Neighbour(int box, int direction) const {
  const int n = box + direction;
  // The range is tested before the index is used: box 2 with direction 1 gives 3, hence -1.
  // Looking one step away is enough, because the shown boxes always run from 0 without a gap.
  return n >= 0 && n <= 2 && txtValue[n].Visible() ? n : -1;
}

// A negative caret means the end of the text; any other value is the position itself.
void frmTQTimeMonth::MoveToBox(int box, int caret) {
  CurrentBox = box;
  ui::TextBox& b = txtValue[box];
  b.SetFocus();
  b.SetSelStart(caret < 0 ? ui::CharCount(b.Text()) : caret);
}

void frmTQTimeMonth::Form_Activate() { MoveToBox(CurrentBox, -1); }

void frmTQTimeMonth::NextProblem() {
  ExerciseForm::NextProblem();
  // The frame's step comes first, since it changes the problem; the focus is then set only on a
  // loaded screen.
  if (Loaded()) MoveToBox(CurrentBox, -1);
}

void frmTQTimeMonth::TeacherDialogDone(bool) {
  MoveToBox(CurrentBox, -1);
}

// An arrow leaves the box only from the edge of its text, and lands on the near side of the
// neighbour: Right at its start, Left at its end. An empty box has both edges at once. The key
// code is cleared only after a move; without a neighbour the key keeps its normal effect.
void frmTQTimeMonth::Box_KeyDown(int box, int& keyCode) {
  ui::TextBox& b = txtValue[box];
  if (keyCode == ui::VK_RIGHT && b.SelStart() == ui::CharCount(b.Text())) {
    if (const int next = Neighbour(box, 1); next >= 0) {
      MoveToBox(next, 0);
      keyCode = 0;
    }
  } else if (keyCode == ui::VK_LEFT && b.SelStart() == 0) {
    if (const int previous = Neighbour(box, -1); previous >= 0) {
      MoveToBox(previous, -1);
      keyCode = 0;
    }
  }
}

// A pad key that hands the input on puts the caret at the start of the next box.
void frmTQTimeMonth::PadKey(const std::string& text) {
  // The frame's handler may change CurrentBox, so the old value is kept to tell whether the input
  // moved on.
  const int from = CurrentBox;
  ExerciseForm::PadKey(text);
  if (CurrentBox != from) MoveInput(CurrentBox, false);
}

}  // namespace ard
