/*
 * Drives an exercise screen from loading through answering, checking and scoring to the next
 * problem. Form_Load lays out the frame, then makes and shows the first problem; the bar's
 * commands pass through ButtonCommand to ButtonPress, which resets, checks, hints, moves on or
 * asks for teacher data. Typed keys go from the form's KeyPress to TypeKey and pad keys from
 * PadKey to PadIntoBox, both ruled by the BoxKind of the box. AnswerBoxes, ExpectedAnswers,
 * AnswerLabels and AnswerKinds are parallel lists joined by box index. Score, check count and
 * dispatch state are globals that outlive a screen.
 */
#include "shell/frame/ExerciseForm.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "dispatch/RunAction.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/system/Process.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Picture.h"
#include "problems/NewProblem.h"
#include "shell/frame/Feedback.h"
#include "shell/frame/frmThuong.h"
#include "shell/services/Dialog.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Layout.h"
#include "shell/services/TestMode.h"
#include "shell/services/TestResultHook.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// Folds the letters A to Z and nothing else: the bytes of accented letters pass unchanged, so two
// names that differ in the case of such a letter stay different.
char FoldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view name) {
  std::string s(name);
  for (char& c : s) c = FoldedChar(c);
  return s;
}

// Whether two window names are the same but for the case of their letters (no copy made: every
// registration compares its name with all before it).
bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldedChar(a[i]) != FoldedChar(b[i])) return false;
  return true;
}

// The map is a local static, built on the first call, so a registration made during static
// initialisation in another source file finds it ready. Its keys are folded names.
std::unordered_map<std::string, std::function<void()>>& TeacherDialogs() {
  static std::unordered_map<std::string, std::function<void()>> dialogs;
  return dialogs;
}

FrameHost DefaultHost() {
  FrameHost host;
  host.OpenHelp = [] {
    if (!gHelpFile.empty()) sys::OpenWithDesktop(gHelpFile);
  };
  return host;
}

FrameHost& Host() {
  static FrameHost host = DefaultHost();
  return host;
}

ui::PicturePtr FramePicture(const char* name) { return CommonPicture(std::string("Anh\\") + name + ".gif"); }

// The answer boxes a screen's check locked while its feedback holds the keys (the box then shows
// no caret); they are unlocked again when the feedback goes. Boxes the screen locked itself are
// not among them.
std::unordered_map<const ScreenFrame*, std::vector<ui::TextBox*>>& HeldBoxes() {
  static std::unordered_map<const ScreenFrame*, std::vector<ui::TextBox*>> held;
  return held;
}

// Boxes that are already locked are skipped, which keeps the screen's own locks out of the list
// and makes a second call harmless: it finds the boxes locked and adds none twice.
void HoldBoxes(const ScreenFrame* screen, const std::vector<ui::TextBox*>& boxes) {
  std::vector<ui::TextBox*>& held = HeldBoxes()[screen];
  for (ui::TextBox* box : boxes)
    if (box && !box->Locked()) {
      box->SetLocked(true);
      held.push_back(box);
    }
}

// Only boxes the screen still has are touched: one it unloaded meanwhile is not followed.
void ReleaseBoxes(const ScreenFrame* screen, const std::vector<ui::TextBox*>& boxes) {
  auto it = HeldBoxes().find(screen);
  if (it == HeldBoxes().end()) return;
  for (ui::TextBox* held : it->second)
    if (std::find(boxes.begin(), boxes.end(), held) != boxes.end()) held->SetLocked(false);
  HeldBoxes().erase(it);
}

}  // namespace

// A second registration under the same name, in whatever case, replaces the first opener.
void RegisterTeacherDialog(std::string_view windowName, std::function<void()> opener) {
  TeacherDialogs()[Folded(windowName)] = std::move(opener);
}

// True means that an opener was found and run, not that the user confirmed anything; AskTeacher
// reads InputDataOk for that. An unknown name or an empty opener gives false.
bool OpenTeacherDialog(std::string_view windowName) {
  auto& dialogs = TeacherDialogs();
  auto it = dialogs.find(Folded(windowName));
  if (it == dialogs.end() || !it->second) return false;
  std::function<void()> opener = it->second;  // a copy: the dialog may re-register
  opener();
  return true;
}

void ResetTeacherDialogs() { TeacherDialogs().clear(); }

namespace {
std::vector<std::string>& Registrations() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

const std::vector<std::string>& RegisteredExerciseScreens() { return Registrations(); }

// The first spelling of a name is kept and the list stays in order of registration; a later one
// that differs in case alone is ignored.
void NoteExerciseScreen(std::string_view windowName) {
  auto& names = Registrations();
  for (const std::string& n : names)
    if (SameFolded(n, windowName)) return;
  names.emplace_back(windowName);
}

void ForgetRegisteredExerciseScreens() { Registrations().clear(); }

// A host without OpenHelp gets the default one. ShowAbout has no default and may stay empty, so
// the click on imgInfor tests it before the call.
void SetFrameHost(FrameHost host) {
  FrameHost defaults = DefaultHost();
  if (!host.OpenHelp) host.OpenHelp = std::move(defaults.OpenHelp);
  Host() = std::move(host);
}

const FrameHost& GetFrameHost() { return Host(); }

// --- the frame ---------------------------------------------------------------------------------

ExerciseMode CurrentExerciseMode() { return static_cast<ExerciseMode>(gActivity.ExerciseMode); }

ScreenFrame::ScreenFrame(std::string name, FrameConfig config) : Form(std::move(name)), Config(std::move(config)) {
  using namespace movie::palette;
  SetBorderStyle(0);
  SetBackColor(kCream);
  Move(0, 0, 12000, 9000);
  SetKeyPreview(true);

  swfTitle.Move(960, 180, 7200, 900);
  swfCompany.Move(9000, 7380, 2880, 900);

  // The bar as designed: 750-twip buttons (their width enters the gap), shown by the layout.
  for (int i = 0; i < 6; ++i) {
    movie::Movie& b = btnFlash.Add(i);
    // Button 0 stands at startLeft + 750 and button 5 at startLeft + 7000; a step of 1250 with a
    // width of 750 leaves gaps of 500 twips.
    b.Move(Config.startLeft + 750 + i * 1250, 7450, 750, 750);
    b.SetVisible(false);
  }
  // Inert look-alikes of Reset, Check and Help; the layout lays them over btnFlash 1 to 3.
  static const char* const kInert[] = {"imgButton0", "imgButton1", "imgButton2"};
  for (int j = 0; j < 3; ++j) {
    ui::Image& img = imgButton.Add(j);
    img.SetStretch(true);
    img.Move(0, 7450, 750, 750);
    img.SetPicture(FramePicture(kInert[j]));
    img.SetVisible(false);
  }

  swfdayso.Move(6240, 5640, 3600, 1260);
  swfWR.Move(9480, 1560, 1800, 1800);
  swfWR.SetVisible(false);
  imgWR.SetStretch(true);
  imgWR.Move(9480, 3600, 2220, 1425);
  imgWR.SetVisible(false);

  lblMark.SetAlignment(ui::kAlignCenter);
  lblMark.SetBackColor(kBlue);
  lblMark.SetForeColor(kWhite);
  lblMark.SetFontSize(20);
  lblMark.SetFontBold(true);
  // Under the icons, and ending above the boards that start at 1350 twips beside it.
  lblMark.Move(9960, 720, 1680, 600);
  lblMark.SetVisible(false);

  // The quit icon ends the whole program: it stands first of the three, away from the corner
  // where a window's close button is looked for, and looks like a way out, not like a close box.
  DesignIcon(ImgClose, 9840);
  DesignIcon(imgHelp, 10560);
  DesignIcon(imgInfor, 11160);

  DesignToolTip(picUnderTTip, lblToolTip);

  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  btnFlash.On(&movie::Movie::FSCommand,
              [this](int index, const std::string& command, const std::string&) { ButtonCommand(index, command); });
  swfdayso.FSCommand = [this](int, const std::string& command, const std::string&) { PadKey(command); };

  ImgClose.Click = [this](int) { QuitProgram(*this, gWindows.LauncherForm.lock().get()); };
  imgHelp.Click = [](int) {
    if (const auto& open = GetFrameHost().OpenHelp) open();
  };
  imgInfor.Click = [](int) {
    if (const auto& show = GetFrameHost().ShowAbout) show();
  };
  imgHelp.MouseMove = [this](int, int, int, float, float) { ShowIconTip(imgHelp, "Hướng dẫn sử dụng phần mềm"); };
  imgInfor.MouseMove = [this](int, int, int, float, float) {
    ShowIconTip(imgInfor, "Thông tin về bản quyền và tác giả");
  };
  ImgClose.MouseMove = [this](int, int, int, float, float) { ShowIconTip(ImgClose, "Thoát khỏi chương trình"); };
  // Moving the pointer over the bare form takes away the tip that an icon showed.
  MouseMove = [this](int, int, int, float, float) { SetToolTipVisible(*this, false); };
  SysInfo1.SettingChanged = [this](int, int item) {
    if (item == ui::kSettingWorkArea) WorkAreaChanged();
  };

  // Keys reach the form first (KeyPreview): the answer boxes' own typing is done here.
  KeyPress = [this](int, int& keyAscii) {
    const int box = AnswerBoxIndex(ui::App::Get().ActiveControl());
    // The focus is not in an answer box: the key goes on untouched to the control that has it.
    if (box < 0) return;
    // Stands before TypeKey, so it also holds back Backspace and the keys of boxes that have no
    // BoxKind.
    if (Config.swallowKeysDuringFeedback && FeedbackShown()) {
      keyAscii = 0;
      return;
    }
    TypeKey(box, keyAscii);
  };
}

// HeldBoxes is keyed by the screen's address; without this a later screen created at the same
// address would inherit boxes that no longer exist.
ScreenFrame::~ScreenFrame() { HeldBoxes().erase(this); }

// ActivityKind 1 with class 3 gives "HocToan3.swf"; another kind with that class gives
// "dayToan3.swf".
std::string ScreenFrame::TitleMovie() const {
  return std::string(gActivity.ActivityKind == 1 ? "HocToan" : "dayToan") + std::to_string(gActivity.ActivityClass) +
         ".swf";
}

// The order matters: ProblemCount is zeroed before MakeRoundProblem may raise it, and
// PrepareScreen runs before the first problem is made and drawn.
void ScreenFrame::Form_Load() {
  gScore.ProblemCount = 0;
  gDispatch.StayInForm = true;
  swfTitle.SetMovie(CommonPath("Flash\\Khac\\" + TitleMovie()));
  swfCompany.SetMovie(CommonPath("Flash\\Khac\\congty.swf"));
  LayOutFrame();
  // The colour of box 0 is taken here, before a check can paint it in the wrong-answer colour. A
  // colour the screen has set itself is kept; with no box yet, it stays unset and clearing leaves
  // colours alone.
  if (!AnswerForeColor && !AnswerBoxes.empty() && AnswerBoxes[0]) AnswerForeColor = AnswerBoxes[0]->ForeColor();
  PrepareScreen();
  MakeRoundProblem();
  ShowProblem();
}

void ScreenFrame::Form_Activate() { FocusBox(0); }

// The rows are applied now and also gathered in layout_, so several calls add up there in call
// order.
void ScreenFrame::LayOut(LayoutTable rows) {
  ApplyLayout(*this, rows);
  layout_.insert(layout_.end(), rows.begin(), rows.end());
}

// Begins a fresh round record. madeOne_ lives as long as the screen, so firstOfVisit is true for
// the first round and false for those after it, the teacher's included.
void ScreenFrame::StartRound(ProblemSource source) {
  round_ = ProblemRound{};
  round_.source = source;
  round_.firstOfVisit = !madeOne_;
  madeOne_ = true;
}

// Makes a problem and counts it at most once. With ProblemCount at 4, a MakeProblem that raised it
// to 5 leaves nothing to add; if it is still 4, it becomes 5 here. Under AfterFirst the first
// problem of the visit is not added here.
void ScreenFrame::MakeRoundProblem() {
  StartRound(ProblemSource::Drawn);
  const int counted = gScore.ProblemCount;
  MakeProblem();
  const bool counts = Config.counting == ProblemCounting::EveryDrawn ||
                      (Config.counting == ProblemCounting::AfterFirst && !round_.firstOfVisit);
  if (counts && gScore.ProblemCount == counted) gScore.ProblemCount += 1;  // not already by NewProblem
}

// Returns a copy with the check count filled in from gScore, since round_ itself is not updated by
// a check.
ProblemRound ScreenFrame::Round() const {
  ProblemRound round = round_;
  round.checks = gScore.CheckCount;
  return round;
}

// CurrentBox and CheckCount are reset before DrawProblem, so the drawing already works on a fresh
// problem. The zero CheckCount is what makes the next check a first one, which can earn points.
void ScreenFrame::ShowProblem() {
  round_.hinted = false;
  HideFeedback();
  swfdayso.SetVisible(true);
  CurrentBox = 0;
  gScore.CheckCount = 0;
  DrawProblem();
}

ExerciseForm::ExerciseForm(std::string name, FrameConfig config) : ScreenFrame(std::move(name), std::move(config)) {}

void ExerciseForm::LayOutFrame() {
  // The row of right answers survives loading in a limited test, because NextProblem may there
  // close the screen and dispatch it anew in the middle of the row. In the other cases a new
  // screen starts the row at zero.
  if (!(Mode() == ExerciseMode::Test && gFrame.LimitProblems)) gScore.RightInRow = 0;
  const auto& list = GetButtonMovies(static_cast<int>(Mode()), ButtonListVariant());
  const int n = UpperBound(list);
  const int gap = Config.gap ? *Config.gap : ButtonGap(n, btnFlash[0].Width(), Config.gapSpan);
  LayoutExerciseForm(*this, list, Config.background, Config.padMovie, gap, Config.startLeft);
  // A list of its own (reading numbers) keeps the ordinary bar: each button where the ordinary
  // list's bar puts the same button, the others in the slots left free.
  if (ButtonListVariant() != 0) {
    const auto& ordinary = GetButtonMovies(static_cast<int>(Mode()), 0);
    const int ordinaryGap = Config.gap ? *Config.gap : ButtonGap(UpperBound(ordinary), 750, Config.gapSpan);
    PlaceBarByFace(*this, list, ordinary, ordinaryGap, Config.startLeft);
  }
}

void ExerciseForm::Form_Load() {
  ScreenFrame::Form_Load();
  // Runs after the base load, so LayOutFrame has decided about RightInRow with the value
  // LimitProblems held before this call.
  if (Mode() == ExerciseMode::Test) SetProblemLimitFlag(gDispatch.CurrentAction);
}

void ExerciseForm::ShowProblem() {
  ShowScoreLabel();
  if (gFrame.ShowScore) lblMark.SetVisible(true);
  // RunCheck makes the opposite call with true after the check, so this state lasts from showing a
  // problem until it is checked.
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  ScreenFrame::ShowProblem();
}

// The button movies send several commands: "2" shows the button's tip, "3" just hides it, and
// every other command hides it and counts as a press.
void ScreenFrame::ButtonCommand(int index, const std::string& command) {
  if (command == "2") {
    if (movie::Movie* button = btnFlash.Find(index)) {
      ShowToolTip(*this, *button, TipAt(GetButtonTips(static_cast<int>(Mode()), TipListVariant()), index), 0, true, false);
      SetToolTipVisible(*this, true);
    }
    return;
  }
  SetToolTipVisible(*this, false);
  if (command == "3") return;
  ButtonPress(index);
}

// The index is the button's slot in btnFlash. Slot 2 checks the answer, except in a test, where it
// goes straight to the next problem and NextProblem does the scoring.
void ExerciseForm::ButtonPress(int index) {
  switch (index) {
    case 0: Unload(); break;  // back to the launcher only: no re-dispatch
    case 1: ResetAnswers(); break;
    case 2:
      if (Mode() == ExerciseMode::Test)
        NextProblem();
      else
        CheckAnswer();
      break;
    case 3: ShowHint(); break;
    case 4: NextProblem(); break;
    case 5: InputTeacherData(); break;
    default: break;
  }
}

void ScreenFrame::ResetAnswers() {
  // Comes before ResetScreen, while AnswerBoxes still lists the boxes the check locked; an
  // override of the clearing may unload some of them.
  HideFeedback();
  ResetScreen();
}

void ScreenFrame::ClearProblem() {
  HideFeedback();
  ClearScreen();
}

void ScreenFrame::ResetScreen() {
  ClearScreen();
  swfdayso.SetVisible(true);
  FocusBox(0);
  CurrentBox = 0;
}

void ScreenFrame::HideFeedback() {
  swfWR.SetVisible(false);
  imgWR.SetVisible(false);
  // The locks belong to the feedback: hiding the pictures without this would leave the boxes
  // refusing input.
  ReleaseBoxes(this, AnswerBoxes);
}

// A refused check returns before RunCheck, so it does not use up the first check and the points
// that hang on it.
void ScreenFrame::CheckAnswer() {
  if (!CheckReady()) {
    CheckRefused();
    return;
  }
  CheckStarting();
  CheckFinished(RunCheck());
}

void ScreenFrame::CheckFinished(bool /*right*/) { FocusBox(CurrentBox); }

void ExerciseForm::CheckFinished(bool right) {
  // The boxes are locked before the base class gives the focus back, so a box that draws its own
  // caret already finds itself locked and shows none.
  if (Config.swallowKeysDuringFeedback && FeedbackShown()) HoldBoxes(this, AnswerBoxes);
  ScreenFrame::CheckFinished(right);
}

// `first` is read before the count goes up. A wrong first check followed by a right one therefore
// returns true the second time but adds no points.
bool ExerciseForm::ScoreCheck() {
  const bool first = gScore.CheckCount == 0;
  gScore.CheckCount += 1;
  gScore.LastCheckRight = ScoreAnswer(first && ScoresNow());
  return gScore.LastCheckRight;
}

// Returns whether the feedback stage was reached, not whether a picture was shown: a wrong answer
// whose picture waits for the solution still gives true. The pad is hidden in each case, and
// KeyWait::AfterCheck relies on that to know that a check took place.
bool ScreenFrame::ShowCheckFeedback(bool right) {
  swfdayso.SetVisible(false);
  const bool withSolution = gSettings.ShowSolutionFlag;
  if (Config.feedbackWithSolutionOnly && !withSolution) return false;
  if (right) {
    ShowRightFeedback(&swfWR, &imgWR, Config.pictureSet);
  } else {
    if (withSolution) ShowSolution();
    if (withSolution || !Config.wrongFeedbackWithSolutionOnly) ShowWrongFeedback(&swfWR, &imgWR, Config.pictureSet);
  }
  return true;
}

// Scoring comes first, so that the score label, the feedback and the reward all work with the new
// score. ShowCheckFeedback must stay the first operand of the condition: it shows the feedback,
// and a test before it that failed would skip it.
bool ExerciseForm::RunCheck() {
  const bool right = ScoreCheck();
  CheckJudged(right);
  // Where the feedback waits for the solution, the reward does too, and it is offered after
  // either answer.
  if (ShowCheckFeedback(right) && gSettings.GiftDisplay && Config.rewardAtCheck &&
      (right || Config.feedbackWithSolutionOnly))
    ShowRewardIfDue(gScore.Score, gScore.ScoreAtLastReward);
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, true, false);
  return right;
}

// Points and the row of right answers grow together, and just when firstCheck is true. With Score
// 20 and PointsPerRight 10, a right first check gives 30. A wrong answer breaks the row on a later
// check too.
bool ExerciseForm::ScoreAnswer(bool firstCheck) {
  const bool allRight = CompareAnswers();
  if (allRight && firstCheck) {
    gScore.Score += gScore.PointsPerRight;
    ShowScoreLabel();
    gScore.RightInRow += 1;
  }
  if (!allRight) gScore.RightInRow = 0;
  return allRight;
}

// Goes on after the first wrong box, so that each wrong one is coloured. A null entry is skipped
// but keeps its index, which ties the box to its expected answer. Right boxes keep the colour they
// have.
bool ScreenFrame::CompareAnswers() {
  bool allRight = true;
  for (size_t i = 0; i < AnswerBoxes.size(); ++i) {
    ui::TextBox* box = AnswerBoxes[i];
    if (!box) continue;
    if (!IsRight(static_cast<int>(i), box->Text())) {
      box->SetForeColor(Config.wrongColor);
      allRight = false;
    }
  }
  return allRight;
}

// The texts must match exactly: "05" is not right for "5", nor is a trailing blank accepted. A box
// with no expected answer is wrong, even when empty.
bool ScreenFrame::IsRight(int box, const std::string& typed) const {
  return box >= 0 && box < static_cast<int>(ExpectedAnswers.size()) && typed == ExpectedAnswers[static_cast<size_t>(box)];
}

void ScreenFrame::ShowSolution() {
  for (ui::Label* label : AnswerLabels)
    if (label && !label->Caption().empty()) label->SetVisible(true);
}

// Marks the round as hinted before the hint is revealed, and before the first check alone, since
// later checks earn nothing anyway. A score of zero or less is not charged, yet the hint is still
// given.
void ExerciseForm::ShowHint() {
  if (gScore.CheckCount == 0 && Config.hintBeforeCheckScoresNothing && HintGivesAnswerAway()) round_.hinted = true;
  if (gScore.Score > 0) {
    gScore.Score -= HintCost();
    ShowScoreLabel();
  }
  RevealHint();
}

int ExerciseForm::HintCost() const { return gScore.HintPenalty; }

bool ExerciseForm::ScoresNow() const { return !(Config.hintBeforeCheckScoresNothing && round_.hinted); }

// Fills the current box and steps to the next, so repeated hints fill a row one by one: with three
// boxes CurrentBox goes 0, 1, 2 and then stays at 2. The colour is put back because a check may
// have marked the box as wrong.
void ScreenFrame::RevealHint() {
  ui::TextBox* box = Box(CurrentBox);
  if (!box || CurrentBox >= static_cast<int>(ExpectedAnswers.size())) return;
  if (AnswerForeColor) box->SetForeColor(*AnswerForeColor);
  box->SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  if (Box(CurrentBox + 1)) CurrentBox += 1;
  FocusBox(CurrentBox);
}

// Scores an answer that the user left without pressing Check. Returns true just when it scored,
// which tells NextProblem that LastCheckRight belongs to this problem and not to an earlier one.
bool ExerciseForm::ScoreUncheckedAnswer() {
  if (gScore.CheckCount != 0 || !IsAnswered()) return false;
  gScore.LastCheckRight = ScoreAnswer(ScoresNow());  // scored silently: no feedback
  if (gSettings.GiftDisplay) ShowRewardIfDue(gScore.Score, gScore.ScoreAtLastReward);
  return true;
}

// Scoring the unchecked answer must come first, as it can complete the row a test asks for. When
// the row is complete, the result is recorded, the row is zeroed and the screen closes without
// another problem.
void ExerciseForm::NextProblem() {
  const bool scoredNow = ScoreUncheckedAnswer();
  if (Mode() == ExerciseMode::Test) {
    if (gScore.RightInRow == gTestMode.RightInRowNeeded) {
      RecordTestResult();
      gScore.RightInRow = 0;
      Unload();
      if (gTestMode.RewardAfterTest && gProblem.ResultStored == 0) std::make_shared<frmThuong>()->ShowModal();
      return;
    }
    if (scoredNow && !gScore.LastCheckRight) ShowMessageWindow(TestModeWrongMessage());
  }
  AskToGoOnWhenDue();
  // Read after AskToGoOnWhenDue, which can clear it: the screen then is not refilled but closed
  // and dispatched again.
  if (gDispatch.StayInForm) {
    ClearProblem();
    MakeRoundProblem();
    ShowProblem();
    // DrawProblem runs after ShowProblem has set CurrentBox, so the focus and CurrentBox are
    // brought back to box 0 once more.
    FocusBox(0);
    CurrentBox = 0;
  } else {
    Redispatch();
  }
}

void ScreenFrame::AskToGoOnWhenDue() {
  // The count has to exceed the setting: with ProblemsBeforeAsk at 10 this happens at 11, and
  // counting starts again from zero. A test asks nothing and has NextProblem dispatch the action
  // anew instead.
  if (gSettings.ProblemsBeforeAsk < gScore.ProblemCount && gFrame.LimitProblems) {
    gScore.ProblemCount = 0;
    if (Mode() == ExerciseMode::Test)
      gDispatch.StayInForm = false;
    else
      AskToGoOn();
  }
}

void ScreenFrame::Redispatch() {
  // Unload hides this screen at once; the object lives until this handler has returned.
  Unload();
  RunAction(gDispatch.CurrentAction, true);
}

// A dialog is told its task by code or, when the code is empty, by mode; the other global keeps
// its earlier value.
bool ExerciseForm::AskTeacher(const TeacherDialog& dialog) {
  if (!dialog.code.empty())
    gTeacherData.InputDataCode = dialog.code;
  else
    gTeacherData.InputDataMode = static_cast<short>(dialog.mode);
  // The dialog clears it when it loads; clearing it here as well keeps an OK from an earlier
  // dialog from passing for this one.
  gTeacherData.InputDataOk = false;
  return OpenTeacherDialog(dialog.dialog) && gTeacherData.InputDataOk;
}

// The current sub-code and problem record are copied before PrepareTeacherDialog, which may
// already write into them. They are put back at the end, the record if no problem was taken and
// the sub-code if the dialog asks for it.
void ExerciseForm::InputTeacherData() {
  const TeacherDialog dialog = TeacherDataDialog();
  if (dialog.dialog.empty()) return;
  const std::string subCode = gDispatch.CurrentSubCode;
  const ProblemRecord before = gProblem;
  PrepareTeacherDialog();
  bool taken = false;
  if (AskTeacher(dialog)) {
    // The screen takes the record as the teacher's round; a refused one leaves the round as it was.
    const ProblemRound kept = round_;
    // Started before TakeTeacherProblem, so that a screen asking Round() there already sees the
    // Teacher source.
    StartRound(ProblemSource::Teacher);
    taken = TakeTeacherProblem();
    if (taken) {
      ClearProblem();
      ShowProblem();  // from the teacher's record: no NewProblem, and it does not count
      FocusTeacherProblem();
    } else {
      round_ = kept;
    }
  }
  // The problem on the screen stays: so does its record, whatever the preparation, a failed check
  // of the dialog or a refusing screen wrote into it.
  if (!taken) gProblem = before;
  if (dialog.keepsSubCode) gDispatch.CurrentSubCode = subCode;
  TeacherDialogDone(taken);
}

// Boxes without a BoxKind are served here by appending. With MaxLength 2 and "1" in the box, pad
// key "5" gives "15" and the input moves on. A text that does not fit is dropped whole; a
// MaxLength of 0 sets no limit.
void ScreenFrame::PadKey(const std::string& text) {
  ui::TextBox* box = Box(CurrentBox);
  if (!box) return;
  if (KindOf(CurrentBox)) {
    PadIntoBox(CurrentBox, text);
    return;
  }
  const int length = ui::CharCount(box->Text());
  const int max = box->MaxLength();
  if (max == 0 || length + ui::CharCount(text) <= max) box->SetText(box->Text() + text);
  // Like typed digits: a full box hands over to the next one.
  if (max > 0 && ui::CharCount(box->Text()) >= max && Box(CurrentBox + 1)) CurrentBox += 1;
  FocusBox(CurrentBox);
  if (ui::TextBox* now = Box(CurrentBox)) now->SetSelStart(ui::CharCount(now->Text()));
}

void ScreenFrame::WorkAreaChanged() { CenterForm(*this); }

// One visible box with text is enough; the answer need not be complete to be scored by
// ScoreUncheckedAnswer.
bool ScreenFrame::IsAnswered() const {
  for (const ui::TextBox* box : AnswerBoxes)
    if (box && box->Visible() && !box->Text().empty()) return true;
  return false;
}

// Besides emptying the boxes, this undoes what a check leaves behind: the wrong-answer colour and
// the solution labels that ShowSolution made visible.
void ScreenFrame::ClearScreen() {
  for (ui::TextBox* box : AnswerBoxes) {
    if (!box) continue;
    box->SetText("");
    if (AnswerForeColor) box->SetForeColor(*AnswerForeColor);
  }
  for (ui::Label* label : AnswerLabels)
    if (label) label->SetVisible(false);
}

void ScreenFrame::MakeProblem() { NewProblem(gDispatch.CurrentSubCode); }

// The list grows to reach the index: a first call for box 2 makes three entries, and boxes 0 and 1
// then expect an empty text. The label's caption is set before the text is moved away.
void ScreenFrame::SetExpected(int box, std::string text) {
  if (box < 0) return;
  if (static_cast<size_t>(box) >= ExpectedAnswers.size()) ExpectedAnswers.resize(static_cast<size_t>(box) + 1);
  if (static_cast<size_t>(box) < AnswerLabels.size() && AnswerLabels[static_cast<size_t>(box)])
    AnswerLabels[static_cast<size_t>(box)]->SetCaption(text);
  ExpectedAnswers[static_cast<size_t>(box)] = std::move(text);
}

// Gives null outside the list, which lets callers write Box(CurrentBox + 1) as a test for a next
// box.
ui::TextBox* ScreenFrame::Box(int box) const {
  if (box < 0 || box >= static_cast<int>(AnswerBoxes.size())) return nullptr;
  return AnswerBoxes[static_cast<size_t>(box)];
}

void ScreenFrame::FocusBox(int box) {
  if (ui::TextBox* b = Box(box)) b->SetFocus();
}

bool ScreenFrame::KeysWait(KeyWait wait) const {
  switch (wait) {
    case KeyWait::Feedback: return imgWR.Visible();
    case KeyWait::AnyFeedback: return swfWR.Visible() || imgWR.Visible();
    case KeyWait::FeedbackMovie: return swfWR.Visible();
    case KeyWait::AfterCheck: return !swfdayso.Visible();
    case KeyWait::Never: return false;
  }
  return false;
}

// True tells the caller to stop; the key has then been cleared, so the text box will not insert it
// either.
bool ScreenFrame::HoldKey(int& keyAscii, KeyWait wait) const {
  if (!KeysWait(wait)) return false;
  keyAscii = 0;
  return true;
}

// Null for a missing box or one past the end of AnswerKinds. TypeKey then leaves typing to the
// text box, and PadKey falls back to plain appending.
const BoxKind* ScreenFrame::KindOf(int box) const {
  if (!Box(box) || box >= static_cast<int>(AnswerKinds.size())) return nullptr;
  return &AnswerKinds[static_cast<size_t>(box)];
}

namespace {
// The most digits a Digits box takes: its own length, else the box's MaxLength (0: no limit).
int DigitLength(const BoxKind& kind, const ui::TextBox& box) { return kind.length > 0 ? kind.length : box.MaxLength(); }

// Whether the box has no room for a key: a Digits box at its length, a walking box of another
// kind at its MaxLength (otherwise the box's own editing holds it to its MaxLength).
bool Full(const BoxKind& kind, const ui::TextBox& box) {
  // A kind length of 0 falls back to MaxLength: with MaxLength 2, "12" is full. If both are 0, the
  // box does not become full. Other kinds count as full just when they walk.
  if (kind.type == BoxType::Digits || kind.type == BoxType::Chars) {
    const int length = DigitLength(kind, box);
    return length > 0 && ui::CharCount(box.Text()) >= length;
  }
  return kind.walking && box.MaxLength() > 0 && ui::CharCount(box.Text()) >= box.MaxLength();
}

// Whether one more character fills the box: a Digits or Chars box to its length, another to its
// MaxLength.
bool Fills(const BoxKind& kind, const ui::TextBox& box) {
  // Asked before the character is added: with a length of 3, a box holding "12" answers true.
  // Unlike Full, this does not depend on walking.
  const bool counted = kind.type == BoxType::Digits || kind.type == BoxType::Chars;
  const int length = counted ? DigitLength(kind, box) : box.MaxLength();
  return length > 0 && ui::CharCount(box.Text()) + 1 >= length;
}

// Whether a box holds as many characters as its expected answer (both trimmed).
bool HoldsAnswer(const std::string& text, const std::vector<std::string>& expected, int box) {
  // Compares lengths, not contents: for the expected "12", a typed "34" holds as many characters
  // and passes. Past the end of the list the answer is empty, so even an empty box passes.
  const std::string answer = box < static_cast<int>(expected.size()) ? expected[static_cast<size_t>(box)] : "";
  return ui::CharCount(text::Trim(text)) >= ui::CharCount(text::Trim(answer));
}

// Whether a kind takes the key (after '.' became the decimal comma).
bool Takes(BoxType type, int keyAscii) {
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  switch (type) {
    case BoxType::Digits: return digit;
    case BoxType::Decimal: return digit || keyAscii == ',';
    case BoxType::Sign: return keyAscii == '<' || keyAscii == '=' || keyAscii == '>';
    case BoxType::Letters: return !digit && keyAscii != ui::VK_RETURN;
    case BoxType::Words: return keyAscii < '1' || keyAscii > '8';
    case BoxType::Chars: return digit;
  }
  return false;
}

// Whether a box of this kind takes the key: its type's keys, and a Chars box's own list.
bool Takes(const BoxKind& kind, int keyAscii) {
  if (Takes(kind.type, keyAscii)) return true;
  // The range test keeps a larger code from being cut down to a listed character: 300 would become
  // 44, a comma, in the cast.
  return kind.type == BoxType::Chars && keyAscii > 0 && keyAscii < 256 &&
         kind.chars.find(static_cast<char>(keyAscii)) != std::string_view::npos;
}

// The character a taken key is written as (the kind's remap pairs).
int Remapped(const BoxKind& kind, int keyAscii) {
  // Pairs are read as from, to; a last character without a partner is ignored. The unsigned cast
  // keeps a byte above 127 from coming out negative.
  for (size_t i = 0; i + 1 < kind.remap.size(); i += 2)
    if (kind.remap[i] == static_cast<char>(keyAscii)) return static_cast<unsigned char>(kind.remap[i + 1]);
  return keyAscii;
}

bool IsEraseKey(const std::string& text) { return text::UCase(text) == "THUA"; }

// The colour a typed key gives a box of this kind (its typed colour, else the cleared one unless
// its keys keep the colour), and the colour a pad key gives it (its pad colour, else the typed
// one, else the cleared one); none: the box keeps its colour.
std::optional<uint32_t> KeyColour(const BoxKind& kind, const std::optional<uint32_t>& cleared) {
  if (kind.typedIn) return kind.typedIn;
  return kind.keysKeepColour ? std::nullopt : cleared;
}
std::optional<uint32_t> PadColour(const BoxKind& kind, const std::optional<uint32_t>& cleared) {
  if (kind.padKeysIn) return kind.padKeysIn;
  return kind.typedIn ? kind.typedIn : cleared;
}
void Colour(ui::TextBox& box, const std::optional<uint32_t>& colour) {
  if (colour) box.SetForeColor(*colour);
}
}  // namespace

// A key left non-zero is inserted by the text box itself; a zeroed one was refused, used to move
// on, or already written here by SetText. The tests go from holding through erasing and refusing
// to a full box, and a key that passes them all is coloured and placed.
void ScreenFrame::TypeKey(int box, int& keyAscii) {
  const BoxKind* kind = KindOf(box);
  if (!kind) return;
  ui::TextBox& b = *Box(box);
  // A toAnswer box becomes current later, once it has accepted a character.
  if (!kind->toAnswer) CurrentBox = box;
  if (HoldKey(keyAscii, kind->wait)) return;
  // The key stays non-zero, so the text box deletes the character itself; just the caret and the
  // colour are prepared here.
  if (keyAscii == ui::VK_BACK) {
    if (kind->caretToEndBeforeKey) b.SetSelStart(ui::CharCount(b.Text()));
    if (kind->backspaceAsKey && !Full(*kind, b)) {
      Colour(b, KeyColour(*kind, AnswerForeColor));
      if (kind->typedAtEnd) b.SetSelStart(ui::CharCount(b.Text()));
    }
    return;
  }
  // Stands before the test of the key, so that even a key this kind would refuse moves the input
  // on from a full box.
  if (kind->fullBoxWalksOnAnyKey && Full(*kind, b)) {
    keyAscii = 0;
    if (const int next = NextInputBox(box); next >= 0) MoveInput(next, kind->walkingToEnd);
    return;
  }
  if (kind->type == BoxType::Decimal && keyAscii == '.') keyAscii = ',';
  // Enter used for moving on skips the tests of the kind; a Digits box, for one, would refuse it
  // as no digit.
  const bool enterOn = kind->enterMovesOn && keyAscii == ui::VK_RETURN;
  if (!enterOn && (!Takes(*kind, keyAscii) || (kind->only && !kind->only(box, keyAscii)))) {
    keyAscii = 0;
    if (kind->refusedKeyColours) Colour(b, KeyColour(*kind, AnswerForeColor));
    if (kind->refusedKeyCaretToEnd) MoveInput(box, true);
    return;
  }
  // Follows the tests, so Takes and `only` judge the key as typed and not the character it is
  // written as.
  if (!enterOn) keyAscii = Remapped(*kind, keyAscii);
  const bool full = Full(*kind, b);
  if (full && !enterOn && kind->fullBoxKeyColours) Colour(b, KeyColour(*kind, AnswerForeColor));
  // With text selected, the full box still has room: its own editing replaces the selection with
  // the key, which therefore stays non-zero.
  if (full && !enterOn && kind->keyReplacesSelection && b.SelLength() > 0) return;
  if (full || enterOn) {
    keyAscii = 0;
    // If there is no next box to go to, the key is swallowed and the input stays where it is.
    if (const int next = kind->walking || enterOn ? NextInputBox(box) : -1; next >= 0)
      MoveInput(next, kind->walkingToEnd);
    return;
  }
  Colour(b, KeyColour(*kind, AnswerForeColor));
  if (kind->caretToEndBeforeKey || kind->typedAtEnd) b.SetSelStart(ui::CharCount(b.Text()));
  if (const int caret = b.SelStart(); kind->keyKeepsSelection || (kind->typedFromTheRight && caret == 0)) {
    const std::string& text = b.Text();
    // The caret counts characters while the string is cut by bytes; cutting at the caret's number
    // could split a multi-byte character.
    const size_t at = ui::ByteOffset(text, caret);
    b.SetText(text.substr(0, at) + static_cast<char>(keyAscii) + text.substr(at));
    keyAscii = 0;
    // Typing from the right keeps the caret at the start, so each digit lands before the last: 5,
    // then 2, then 1 gives "125". Otherwise the caret steps behind the new character.
    b.SetSelStart(kind->typedFromTheRight && caret == 0 ? 0 : caret + 1);
    return;
  }
  // Fills is asked while the key is still outside the text. With length 2 and "1" in the box, key
  // 4 makes "14" and the input goes on at once; without a next box the caret goes to the end of
  // this one.
  if (kind->keyMovesOnWhenItFills && Fills(*kind, b)) {
    b.SetText(b.Text() + static_cast<char>(keyAscii));
    keyAscii = 0;
    const int next = NextInputBox(box);
    MoveInput(next >= 0 ? next : box, true);
    return;
  }
  if (kind->toAnswer) {
    b.SetText(b.Text() + static_cast<char>(keyAscii));
    keyAscii = 0;
    CurrentBox = box;
    MoveOnWhenAnswered(box);
  }
}

// Moves on once the text is as long as the expected answer, right or wrong, so the move does not
// tell whether it is right. A next box gets its caret at the start, while a box that is kept gets
// it at the end.
void ScreenFrame::MoveOnWhenAnswered(int box) {
  const int next = HoldsAnswer(Box(box)->Text(), ExpectedAnswers, box) ? NextInputBox(box) : -1;
  if (next >= 0)
    MoveInput(next, false);
  else
    MoveInput(box, true);
}

// Looks at the direct neighbour alone: a hidden one ends the walk and is not jumped over.
int ScreenFrame::NextInputBox(int box) const {
  const ui::TextBox* next = Box(box + 1);
  return next && next->Visible() ? box + 1 : -1;
}

void ScreenFrame::MoveInput(int box, bool caretAtEnd) {
  ui::TextBox* b = Box(box);
  if (!b) return;
  // Set before SetFocus, so that a handler run by the focus change already reads the new index.
  CurrentBox = box;
  b->SetFocus();
  b->SetSelStart(caretAtEnd ? ui::CharCount(b->Text()) : 0);
}

// The first matching flag decides: moving on when full, typing from the right, walking, then
// toAnswer; the box type is consulted after those. Letters and Words boxes, hidden boxes and boxes
// whose keys wait drop the pad key.
void ScreenFrame::PadIntoBox(int box, const std::string& text) {
  const BoxKind* kind = KindOf(box);
  if (!kind || kind->type == BoxType::Letters || kind->type == BoxType::Words || KeysWait(kind->wait)) return;
  ui::TextBox& b = *Box(box);
  if (!b.Visible()) return;
  if (kind->type == BoxType::Chars) {
    PadIntoChars(box, text);
    return;
  }
  if (kind->padMovesOnWhenFull) {
    if (!Full(*kind, b)) {
      Colour(b, PadColour(*kind, AnswerForeColor));
      b.SetText(b.Text() + text);
    }
    // Full is asked again after the text was added, so the key that fills the box also moves on; a
    // key that finds it full is lost but moves on too.
    const int next = Full(*kind, b) ? NextInputBox(box) : -1;
    MoveInput(next >= 0 ? next : box, true);
    return;
  }
  if (kind->typedFromTheRight) {
    if (!Full(*kind, b)) {
      Colour(b, PadColour(*kind, AnswerForeColor));
      // The new text goes in front, as with typed keys: "5" followed by pad key "2" reads "25".
      b.SetText(text + b.Text());
      MoveInput(box, false);
    } else {
      const int next = kind->walking ? NextInputBox(box) : -1;
      MoveInput(next >= 0 ? next : box, false);
    }
    return;
  }
  // The key that meets a full walking box moves the input and is not written into the next box.
  if (kind->walking && Full(*kind, b)) {
    if (const int next = NextInputBox(box); next >= 0) MoveInput(next, true);
    return;
  }
  if (kind->toAnswer) {
    const std::string typed = text::Trim(b.Text());
    if (Full(*kind, b) || HoldsAnswer(typed, ExpectedAnswers, box)) {
      MoveOnWhenAnswered(box);
      return;
    }
    Colour(b, PadColour(*kind, AnswerForeColor));
    b.SetText(typed + text);
    MoveInput(box, true);
    return;
  }
  switch (kind->type) {
    case BoxType::Digits:
      // DigitBoxPad first gives the box the cleared colour, so the pad colour has to be set after
      // it.
      DigitBoxPad(b, DigitLength(*kind, b), text, kind->lastKeyWins);
      Colour(b, PadColour(*kind, AnswerForeColor));
      return;
    case BoxType::Decimal:
      if (text == "thua") {
        b.SetText("");
      } else {
        Colour(b, PadColour(*kind, AnswerForeColor));
        if (ui::CharCount(b.Text()) < b.MaxLength()) b.SetText(b.Text() + text);
      }
      break;
    case BoxType::Sign:
      Colour(b, PadColour(*kind, AnswerForeColor));
      b.SetText(text);
      break;
    case BoxType::Letters:
    case BoxType::Words:
    case BoxType::Chars:
      return;  // takes no pad key (Chars: PadIntoChars)
  }
  b.SetFocus();
  b.SetSelStart(ui::CharCount(b.Text()));
}

// Expects a box that has a BoxKind, which PadIntoBox has checked. A pad text may be several
// characters long and goes in whole or not at all: with length 3 and "12" in the box, "34" is
// dropped.
void ScreenFrame::PadIntoChars(int box, const std::string& text) {
  const BoxKind& kind = *KindOf(box);
  ui::TextBox& b = *Box(box);
  if (text.empty()) return;
  if (IsEraseKey(text)) {
    b.SetText("");
    MoveInput(box, true);
    return;
  }
  // Measured before the text is added; comparing it with Full afterwards tells the key that fills
  // the box from one that found it full.
  const bool fullBefore = Full(kind, b);
  if (fullBefore && kind.fullBoxLosesPadKey) return;
  const int length = DigitLength(kind, b);
  if (length == 0 || ui::CharCount(b.Text()) + ui::CharCount(text) <= length) {
    Colour(b, PadColour(kind, AnswerForeColor));
    b.SetText(b.Text() + text);
  }
  // Three ways to move on: just with the key that fills the box, whenever the box is full after
  // the key, or, for a walking box, with the next key after it was full.
  const bool handOn = kind.padMovesOnWhenItFills ? !fullBefore && Full(kind, b)
                     : kind.padMovesOnWhenFull    ? Full(kind, b)
                                                  : kind.walking && fullBefore;
  const int next = handOn ? NextInputBox(box) : -1;
  MoveInput(next >= 0 ? next : box, true);
}

void ScreenFrame::DigitBoxPad(ui::TextBox& box, int length, const std::string& text, bool lastKeyWins) {
  if (AnswerForeColor) box.SetForeColor(*AnswerForeColor);
  // A box for one digit can replace it by the last key; a longer one appends until it is full and
  // then ignores the key.
  if (lastKeyWins && length == 1)
    box.SetText(text);
  else if (ui::CharCount(box.Text()) < length)
    box.SetText(box.Text() + text);
  box.SetFocus();
  box.SetSelStart(ui::CharCount(box.Text()));
}

void ScreenFrame::ShowScoreLabel() { lblMark.SetCaption(std::to_string(gScore.Score)); }

void ScreenFrame::ShowIconTip(ui::Control& icon, const char* text) {
  ShowToolTip(*this, icon, text, 10, false, false);
  SetToolTipVisible(*this, true);
}

// Compares by address, so a null control, or one that is not an answer box, gives -1.
int ScreenFrame::AnswerBoxIndex(const ui::Control* c) const {
  if (!c) return -1;
  for (size_t i = 0; i < AnswerBoxes.size(); ++i)
    if (AnswerBoxes[i] == c) return static_cast<int>(i);
  return -1;
}

}  // namespace ard
