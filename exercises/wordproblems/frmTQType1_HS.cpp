#include "exercises/wordproblems/frmTQType1_HS.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Helpers.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr int kPictureSize = 750, kGroupTop = 1560, kGroupHeight = 1740, kGroupLeft = 300;
constexpr double kTextSize = 14;

// The design: the two groups of pictures with the sign between them above the story, the
// choices under the story, the pad and the feedback right of the pictures. The first picture and
// counting mark of each group are placed again when a problem is drawn.
constexpr LayoutRow kLayout[] = {
    {"LblDeB", -1, 1170, 3420, 8880, 1100, WrappedLook, kTextSize, movie::palette::kInk, false},
    {"picTH1", -1, kGroupLeft, kGroupTop, 4200, kGroupHeight, Look::Board, 0, movie::palette::kWhite},
    {"picTH2", -1, kGroupLeft, kGroupTop, 4200, kGroupHeight, Look::Board, 0, movie::palette::kWhite},
    {"Image1", -1, 4530, kGroupTop, 600, kGroupHeight, Look::Stretched},
    {"imgTH1", 0, 0, 0, kPictureSize, kPictureSize, Look::Stretched},
    {"imgTH2", 0, 0, 0, kPictureSize, kPictureSize, Look::Stretched},
    {"imgDem", 0, 0, 0, 495, 495, Look::Stretched},
    {"imgDem2", 0, 0, 0, 495, 495, Look::Stretched},
    {"SwfExe", -1, 4200, 4800, 3600, 1800},
    {"swfdayso", -1, 10400, 2950, 1320, 4050},  // its last row above the line closing the problem area
    {"swfWR", -1, 10350, 1450, 1400, 1400},
    {"imgWR", -1, 10150, 3000, 1800, 1155},
};

}  // namespace

frmTQType1_HS::frmTQType1_HS() : ExerciseForm(std::string(kWindowName), WordConfig(1, 2, 8500)) {
  for (ui::ControlArray<ui::Image>* pics : {&imgTH1, &imgTH2, &imgDem, &imgDem2}) pics->Add(0);
  LayOut(kLayout);
  imgDem[0].SetVisible(false);
  imgDem2[0].SetVisible(false);
  // Each problem draws its objects from the four groups: those not shown yet are drawn ahead.
  const std::vector<std::string> objects = ObjectPictureFiles();
  imgTH1[0].SetPicturesToCome(objects);
  imgTH2[0].SetPicturesToCome(objects);

  TimerDem.SetInterval(600);
  TimerDem.SetEnabled(false);
  TimerDem.Tick = [this](int) { CountStep(); };
  SwfExe.FSCommand = [this](int, const std::string& command, const std::string&) { Choose(command); };
  AnswerForeColor = kPadText;
  AnswerBoxes = answers.Boxes();
  AnswerKinds = PictureAnswers::Kinds();
}

void frmTQType1_HS::Fail(const wordproblems::BrokenTemplate& broken) {
  // A damaged installation: the message, then the activity goes back to the lesson.
  ShowBroken(broken);
  gDispatch.StayInForm = false;
  Unload();
}

void frmTQType1_HS::DrawProblem() { BuildPictureProblem(Round().FromTeacher() && gProblem.AltUnitNames == 1); }

void frmTQType1_HS::BuildPictureProblem(bool teacherRecords) {
  const ProblemRecord& p = gProblem;
  picTH1.SetVisible(false);
  picTH2.SetVisible(false);
  ClearScreen();
  for (ui::ControlArray<ui::Image>* a : {&imgTH1, &imgTH2, &imgDem, &imgDem2})
    for (int i = a->UBound(); i > 0; --i) a->Unload(i);
  const int group = p.ObjectGroup;
  const std::vector<int16_t> kinds = ObjectKinds(group);
  int16_t kind = kinds.empty() ? 0 : kinds[static_cast<size_t>(DrawIndex(kinds.size()))];
  // The teacher's random problem names its object kind; its templates are searched alike.
  if (teacherRecords && p.ProblemData.IsNumber()) kind = static_cast<int16_t>(p.ProblemData.Number());
  objects_ = ObjectRecordsOf(kind, static_cast<int16_t>(group));
  if (objects_.empty()) return Fail(kObjectsBroken);
  templates_ = PictureTemplates(p.Operation, GroupMask(group));
  if (templates_.empty()) return Fail(kOneStepBroken);
  int index = DrawIndex(templates_.size());
  if (teacherRecords) index = std::clamp<int>(p.ProblemSize, 0, static_cast<int>(templates_.size()) - 1);
  story_ = TellPictureStory(*templates_[static_cast<size_t>(index)], objects_.front()->Name, p.Operation, p.Operand1,
                            p.Operand2);

  LblDeB.SetCaption(story_.text);
  answers.Show(story_);

  // The pictures: two rows a group; wide groups when either holds more than ten.
  const int32_t a = story_.firstCount, b = story_.secondCount;
  const bool wide = std::max(a, b) > 10;
  const int w1 = wide ? 840 * ((a + 1) / 2) : 4200, w2 = wide ? 840 * ((b + 1) / 2) : 4200;
  picTH1.SetWidth(std::max(w1, 840));
  Image1.SetLeft(picTH1.Right() + 30);
  picTH2.SetLeft(Image1.Right() + 30);
  picTH2.SetWidth(std::max(w2, 840));
  LayoutPictureGroup(a, picTH1.Width(), imgTH1, imgDem);
  LayoutPictureGroup(b, picTH2.Width(), imgTH2, imgDem2);

  swfdayso.SetVisible(false);
  SwfExe.SetMovie(CommonPath("Flash\\Number\\DaydunganDoc.swf"));
  SwfExe.SetVisible(true);
  LblDeB.SetVisible(true);
  picTH1.SetVisible(true);
  picTH2.SetVisible(true);
  Image1.SetVisible(true);
  CurrentBox = 0;
}

void frmTQType1_HS::LayoutPictureGroup(int32_t n, int width, ui::ControlArray<ui::Image>& pictures,
                                       ui::ControlArray<ui::Image>& marks) {
  pictures[0].SetVisible(false);
  marks[0].SetVisible(false);
  if (n < 1) return;  // an empty group shows nothing
  const int columns = (n + 1) / 2, rows = 2;
  // The margins count 5 twips between pictures, which stand 50 apart.
  const int left0 = (width - (columns * (kPictureSize + 5) - 5)) / 2;
  const int top0 = (kGroupHeight - (rows * (kPictureSize + 5) - 5)) / 2;
  for (int k = 0; k < n; ++k) {
    const int i = k / columns, j = k % columns;
    ui::Image& pic = k == 0 ? pictures[0] : pictures.Load(k);
    ui::Image& mark = k == 0 ? marks[0] : marks.Load(k);
    pic.Move(left0 + j * (kPictureSize + 50), top0 + i * (kPictureSize + 50), kPictureSize, kPictureSize);
    pic.SetPicture(CommonPicture("AnhDem\\50x50\\" + text::Trim(objects_[static_cast<size_t>(DrawIndex(objects_.size()))]->FileAnh)));
    pic.SetVisible(true);
    mark.Move(pic.Left() + kPictureSize / 2, pic.Top() + kPictureSize / 2);
    mark.SetVisible(false);
    mark.ZOrder(0);
  }
}

void frmTQType1_HS::Choose(const std::string& command) {
  SwfExe.SetVisible(false);
  swfdayso.SetVisible(true);
  answers.Choose(command, 1200, 65);
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
}

bool frmTQType1_HS::IsAnswered() const { return answers.AnyTyped(); }

bool frmTQType1_HS::CompareAnswers() {
  wrong_ = answers.Judge(true);
  return wrong_.empty();
}

void frmTQType1_HS::ShowSolution() { answers.ShowSolution(wrong_); }

// The hint counts: the penalty is taken, then the marks appear one by one, 600 ms apart.
void frmTQType1_HS::RevealHint() {
  if (TimerDem.Enabled()) return;
  markCount_ = 0;
  secondMarks_ = 0;
  for (ui::ControlArray<ui::Image>* marks : {&imgDem, &imgDem2})
    for (ui::Image& m : *marks) m.SetVisible(false);
  TimerDem.SetEnabled(true);
}

void frmTQType1_HS::CountStep() {
  const ProblemRecord& p = gProblem;
  const int32_t x = p.Operand1, y = p.Operand2;
  const auto number = [](int n) { return CommonPicture("AnhDem\\Number\\" + std::to_string(n) + ".gif"); };
  if (p.Operation == 0) {
    if (markCount_ < x) {
      ui::Image& m = imgDem[markCount_];
      m.SetPicture(number(markCount_ + 1));
      m.SetVisible(true);
      ++markCount_;
    } else if (markCount_ < x + y) {
      if (imgDem2.Exists(secondMarks_)) {
        ui::Image& m = imgDem2[secondMarks_];
        m.SetPicture(number(markCount_ + 1));  // the counting runs on from the first group
        m.SetVisible(true);
      }
      ++markCount_, ++secondMarks_;
    } else {
      TimerDem.SetEnabled(false);
    }
  } else if (p.Operation == 1) {
    if (markCount_ < y) {
      ui::Image& m = imgDem[markCount_];
      m.SetPicture(CommonPicture("AnhDem\\Number\\delete.gif"));
      m.SetVisible(true);
      ++markCount_;
    } else if (markCount_ < x) {
      if (imgDem2.Exists(secondMarks_)) {
        ui::Image& m = imgDem2[secondMarks_];
        m.SetPicture(number(secondMarks_ + 1));  // what is left counts from 1
        m.SetVisible(true);
      }
      ++markCount_, ++secondMarks_;
    } else {
      TimerDem.SetEnabled(false);
    }
  }
}

void frmTQType1_HS::ClearScreen() {
  TimerDem.SetEnabled(false);
  answers.Clear();
  HideFeedback();
  for (ui::ControlArray<ui::Image>* marks : {&imgDem, &imgDem2})
    for (ui::Image& m : *marks) m.SetVisible(false);
}

void frmTQType1_HS::ResetScreen() {
  if (SwfExe.Visible()) return;  // nothing to reset before the choice
  ClearScreen();
  answers.FocusFirst();
  swfdayso.SetVisible(true);
}

// No box can take the focus before the choice.
void frmTQType1_HS::Form_Activate() {}

void frmTQType1_HS::ButtonPress(int index) {
  if (index == 0) TimerDem.SetEnabled(false);
  ExerciseForm::ButtonPress(index);
}

void frmTQType1_HS::PadKey(const std::string& text) { answers.PadKey(text); }

}  // namespace ard
