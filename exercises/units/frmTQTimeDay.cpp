#include "exercises/units/frmTQTimeDay.h"
#include <vector>
#include <string>

#include "exercises/units/UnitsLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace units;

namespace {
constexpr int kAnswerTop = 2700, kBoxHeight = 480, kSolutionTop = 3420;
constexpr int kBoxWidth = 2 * kTwipsPerChar + 60;
constexpr uint32_t kWhite = movie::palette::kWhite, kYellow = movie::palette::kYellow,
                   kGreen = movie::palette::kGreen;

// The design: on the dark board the story with its picture beside it, the hours and minutes boxes
// on the answer line (moved apart when a problem is drawn) with their unit words, the worked
// answer's words under them; the pad under the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 480, 1320, 8880, 4140, Look::DarkBoard},
    {"lblcauhoi", -1, 300, 240, 5700, 2280, Look::BoardLabel, 14, kWhite},
    {"ImgMinhHoa", -1, 6240, 240, 2400, 2280},
    {"txtda", Indices(0, 1), 2160, kAnswerTop, kBoxWidth, kBoxHeight, Look::DarkBox, 16, kEntryText},
    {"lblda", Indices(0, 1), 0, kAnswerTop + 20, kKeep, kKeep, Look::Label, 16, kYellow},
    {"lblda", Indices(2, 5), 0, kSolutionTop, kKeep, kKeep, Look::Label, 16, kGreen},
    {"swfdayso", -1, 2880, 5700, 3600, 1260},
};
}  // namespace

frmTQTimeDay::frmTQTimeDay() : ExerciseForm(std::string(kWindowName), UnitsConfig(0, "mangso.swf", kCyanText)) {
  for (int i = 0; i < 2; ++i) txtda.Add(i);
  for (int i = 0; i < 6; ++i) lblda.Add(i);
  LayOut(kLayout);
  lblcauhoi.SetWordWrap(true);
  ImgMinhHoa.SetStretch(true);
  // Each story shows a picture of its own: those not shown yet are drawn ahead.
  std::vector<std::string> pictures;
  for (const std::string& picture : ClockStoryPictures()) pictures.push_back(CommonPath("Khac\\ToandoTG\\" + picture));
  ImgMinhHoa.SetPicturesToCome(std::move(pictures));
  txtda.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { Box_KeyDown(i, k); });
  txtda.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  for (ui::TextBox& box : txtda) box.SetMaxLength(2);
  for (ui::Label& l : lblda) l.SetVisible(false);
  lblda[1].SetCaption("phút");
  AnswerBoxes = {&txtda[0], &txtda[1]};
  // Two digits each; a full hours box hands a key on to the minutes box (caret at its start), a
  // pad key that fills it or finds it full goes on there with the caret at the end.
  AnswerKinds.assign(2, BoxKind::Digits(2, KeyWait::AfterCheck).Walking().PadMovesOnWhenFull());
}

void frmTQTimeDay::MakeProblem() {
  // Under the activity T3203 every problem draws its story group again.
  if (loaded_ && gDispatch.CurrentAction == "T3203") {
    gDispatch.CurrentSubCode = RandomNumber(1, 2) == 1 ? "T3203a" : "T3203b";
    swfdayso.SetVisible(true);
  }
  loaded_ = true;
  NewProblem(gDispatch.CurrentSubCode);
}

void frmTQTimeDay::DrawProblem() {
  for (ui::Label& l : lblda) l.SetVisible(false);
  for (ui::TextBox& b : txtda) {
    b.SetVisible(true);
    b.SetText("");
  }
  const ProblemRecord& p = gProblem;
  const int group = p.UnitLevel, type = p.ProblemLevel;
  const bool kem = p.ProblemOption == 1;
  expectedHours_ = -1;
  expectedMinutes_ = 0;
  if (group == 1 || group == 2) {
    const ClockStory story =
        type == 1 ? GetClockStory(group, p.ProblemSize, 1, kem, p.Amount1Major, p.Amount1Minor, p.ResultMajor,
                                  p.ResultMinor, 0, 0, static_cast<int>(RandomNumber(0, 1)))
                  : GetClockStory(group, p.ProblemSize, 2, kem, p.Amount1Major, p.Amount1Minor, 0, 0, p.Amount2Major,
                                  p.Amount2Minor, static_cast<int>(RandomNumber(0, 1)));
    lblcauhoi.SetCaption(story.text);
    if (!story.picture.empty()) ImgMinhHoa.SetPicture(CommonPicture("Khac\\ToandoTG\\" + story.picture));
    lblda[0].SetCaption("giờ");
    if (type == 1) {
      const SpokenTime end = Spoken(p.Amount2Major, p.Amount2Minor, kem);
      if (end.kem) lblda[0].SetCaption("giờ kém");
      expectedHours_ = end.hour;
      expectedMinutes_ = end.minute;
    } else if (group == 2) {
      expectedHours_ = p.ResultMajor;
      expectedMinutes_ = p.ResultMinor;
    } else {
      expectedMinutes_ = p.ResultMinor;
    }
    if (expectedHours_ < 0) {
      txtda[0].SetVisible(false);
      txtda[1].SetLeft(2160);
      lblda[1].SetLeft(txtda[1].Right() + 100);
      lblda[1].SetVisible(true);
    } else {
      txtda[0].SetLeft(2160);
      lblda[0].SetLeft(txtda[0].Right() + 100);
      txtda[1].SetLeft(lblda[0].Right() + 100);
      lblda[1].SetLeft(txtda[1].Right() + 100);
      lblda[0].SetVisible(true);
      lblda[1].SetVisible(true);
    }
  } else {
    lblcauhoi.SetCaption("");
  }
  SetExpected(0, expectedHours_ < 0 ? "" : std::to_string(expectedHours_));
  SetExpected(1, std::to_string(expectedMinutes_));
  CurrentBox = FirstBox();
}

bool frmTQTimeDay::CompareAnswers() {
  bool right = true;
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = txtda[i];
    if (!box.Visible()) continue;
    const int32_t expected = i == 0 ? expectedHours_ : expectedMinutes_;
    // Digits only and no leading zero: "05" is no way to write five minutes.
    if (!IsDigitsOnly(box.Text()) || text::Val(box.Text()) != expected) {
      box.SetForeColor(kCyanText);
      right = false;
    }
  }
  return right;
}

void frmTQTimeDay::ShowSolution() {
  ui::Label &hours = lblda[5], &hoursUnit = lblda[2], &minutes = lblda[4], &minutesUnit = lblda[3];
  hours.Move(2280, kSolutionTop);
  if (expectedHours_ < 0) {
    hours.SetCaption(std::to_string(expectedMinutes_));
    hoursUnit.SetCaption("phút");
    hoursUnit.SetLeft(hours.Right() + 150);
    hours.SetVisible(true);
    hoursUnit.SetVisible(true);
    return;
  }
  hours.SetCaption(std::to_string(expectedHours_));
  hoursUnit.SetCaption(lblda[0].Caption());
  hoursUnit.SetLeft(hours.Right() + 150);
  minutes.SetCaption(std::to_string(expectedMinutes_));
  minutes.SetLeft(hoursUnit.Right() + 200);
  minutesUnit.SetCaption("phút");
  minutesUnit.SetLeft(minutes.Right() + 150);
  for (ui::Label* l : {&hours, &hoursUnit, &minutes, &minutesUnit}) l->SetVisible(true);
}

void frmTQTimeDay::RevealHint() {
  ui::TextBox& box = txtda[CurrentBox];
  box.SetForeColor(kEntryText);
  if (CurrentBox == 0) {
    box.SetText(std::to_string(expectedHours_));
    MoveToBox(1, 0);
  } else {
    box.SetText(std::to_string(expectedMinutes_));
    MoveToBox(1, -1);
  }
}

void frmTQTimeDay::ResetScreen() {
  for (ui::Label* l : {&lblda[2], &lblda[3], &lblda[4], &lblda[5]}) l->SetVisible(false);
  for (ui::TextBox& b : txtda) b.SetText("");  // their colours stay
  swfdayso.SetVisible(true);
  MoveToBox(FirstBox(), -1);
}

void frmTQTimeDay::Form_Activate() { MoveToBox(FirstBox(), -1); }

// The frame puts the input in box 0, which a question in minutes alone does not show.
void frmTQTimeDay::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) MoveToBox(FirstBox(), -1);
}

void frmTQTimeDay::TeacherDialogDone(bool) {
  MoveToBox(FirstBox(), -1);
}

void frmTQTimeDay::MoveToBox(int box, int caret) {
  CurrentBox = box;
  ui::TextBox& b = txtda[box];
  b.SetFocus();
  b.SetSelStart(caret < 0 ? ui::CharCount(b.Text()) : caret);
}

void frmTQTimeDay::Box_KeyDown(int box, int& keyCode) {
  ui::TextBox& b = txtda[box];
  if (keyCode == ui::VK_RIGHT && box == 0 && b.SelStart() == ui::CharCount(b.Text())) {
    MoveToBox(1, 0);
    keyCode = 0;
  } else if (keyCode == ui::VK_LEFT && box == 1 && b.SelStart() == 0 && txtda[0].Visible()) {
    MoveToBox(0, -1);
    keyCode = 0;
  }
}

}  // namespace ard
