#pragma once
// The frame every exercise screen stands on (ExerciseForm) and its sibling for the
// teacher-demonstration boards (TeacherBoard, shell/frame/TeacherBoard.h), both on ScreenFrame: the
// frame's controls under the names every screen uses, the operations every screen shares in their
// fixed order (load, show a problem, the button bar, reset and clear with the feedback hidden,
// check, hint, continue with the continue question and re-dispatch, the pad, the icons and
// tooltips) and the score rules. A screen adds only what is its own:
//
//   static constexpr std::string_view kWindowName = "frmXxx";
//                        its window name, once: the constructor passes it to the frame and
//                        RegisterExerciseScreen<frmXxx>() registers the screen under it
//   DrawProblem()        draw the current problem from the current-problem record and set the
//                        expected answers (SetExpected); required
//   MakeProblem()        the next problem's data (default NewProblem(CurrentSubCode))
//   IsRight(box, text)   one box's comparison (default exact text equality)
//   RevealHint()         what the hint shows; the frame has charged its points (default: the
//                        current box gets its expected answer)
//   HintCost()           what the hint costs now (default HintPenalty; 0 for a hint that has
//                        nothing to show); ShowHint charges it, nothing else does
//   ClearScreen()        what clearing the problem takes away (default: the answer boxes emptied
//                        in their colour, the solution labels hidden)
//   ResetScreen()        what Reset takes away (default: ClearScreen, the pad shown, box 0)
//   TeacherDataDialog()  which teacher dialog button 5 opens, with its selector
//
// and its answer boxes (AnswerBoxes, with optional solution labels in AnswerLabels) with the
// kind of each typed one (AnswerKinds: digits, decimal, sign, letters or words, see BoxKind). The frame types a
// box of a declared kind (its keys, the wait after a check, the pad's keys through PadKey), walks
// on from a full one, clears it and colours it; a screen's own key handler then holds only what
// the kind does not (a move key of its own, a box of its own rule). The frame
// hides the right/wrong feedback itself whenever a problem is shown, cleared or reset, and
// charges the hint before RevealHint. The check is the frame's own (CheckAnswer, which no screen
// or board replaces): a screen adds to it only through its hooks (CheckReady and CheckRefused,
// then CheckStarting, CheckJudged, ShowSolution and CheckFinished), a check with nothing to show
// scores through ScoreCheck, and a screen's own key handlers hold keys after a check through
// HoldKey. A screen whose answer is a row of one-character boxes stands on DigitBoxFrame
// (shell/frame/DigitBoxFrame.h), which adds the row, its caret and its moves.
// Paths under the program's Common folder come from CommonPath / CommonPicture (shell/services/Layout.h),
// the decoration animal from ShowDecorationAnimal (shell/frame/Feedback.h). The template screen
// exercises/template/frmTemplate shows the whole pattern.
//
// A screen's fixed design (its controls' rectangles and looks) is one table of LayoutRow
// (shell/frame/ScreenLayout.h), a constexpr array beside the constructor: the constructor creates its
// array elements, calls LayOut(kLayout) once and then sets only behaviour (events, captions,
// timers). The frame keeps the table (Layout) for the tests over every screen; places computed
// while a problem is drawn stay in DrawProblem and its helpers.
//
// The frame uses the form's own MouseMove (it hides the tooltip) and KeyPress (with KeyPreview:
// it swallows keys in the answer boxes while the feedback picture shows and types the boxes of a
// declared kind); a screen that needs these form events for itself keeps those two rules in its
// handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/ScreenRegistry.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLayout.h"
#include "state/ProblemRecord.h"

namespace ard {

// What gActivity.ExerciseMode holds: pupil practice, the teacher's screen (with the teacher-data
// button) and the test, where a pupil needs a number of right answers in a row.
enum class ExerciseMode : short { Pupil = 1, Teacher = 3, Test = 4 };
ExerciseMode CurrentExerciseMode();

// Which problems count in ProblemCount, the count the continue question waits for. A problem
// from the teacher or handed over from the screen before never counts.
//   ByNewProblem  the frame counts none: a problem counts when the screen's MakeProblem calls
//                 NewProblem, which counts it (the default MakeProblem does)
//   EveryDrawn    every drawn problem counts once: through NewProblem where the screen's
//                 MakeProblem calls it, else the frame counts it
//   AfterFirst    the same for every drawn problem but the first of the visit, which the frame
//                 does not count
enum class ProblemCounting { ByNewProblem, EveryDrawn, AfterFirst };

// What a screen passes to the frame.
struct FrameConfig {
  int background = -1;      // picBG(0..3) of the picture store; -1 keeps the screen's own picture
  std::string padMovie{};   // under Common\Flash\Number\ ("mangso.swf", ...); "" none
  int buttonVariant = 0;    // of GetButtonMovies: 0 ordinary, 1 reading and writing numbers
  int tipVariant = -1;      // of GetButtonTips; -1: the same as buttonVariant
  int pictureSet = 1;       // of ShowRightFeedback / ShowWrongFeedback
  // The bar's gap is (gapSpan - (n + 2) x the width of btnFlash(0)) / (n - 1); some screens use
  // a wider span, and a screen whose gap follows another rule gives it here.
  int gapSpan = 8500;
  std::optional<int> gap{};
  int startLeft = 960;
  uint32_t wrongColor = 8421631;  // fore colour of a wrong box (RGB 255, 128, 128)
  // While the feedback picture shows, every key press in an answer box is swallowed.
  bool swallowKeysDuringFeedback = true;
  // A check offers the reward (GiftDisplay); a screen whose reward waits for Continue says no.
  bool rewardAtCheck = true;
  // A wrong check shows its feedback only together with the solution (ShowSolutionFlag); without
  // it the marked boxes are the only sign.
  bool wrongFeedbackWithSolutionOnly = false;
  // Every check shows its feedback, right or wrong, and offers the reward (after a wrong answer
  // as well) only with ShowSolutionFlag; without it the score and the marked boxes are all a
  // check shows.
  bool feedbackWithSolutionOnly = false;
  // A hint shown before the first check gives the answer away: that problem scores nothing,
  // checked or scored at Continue (the hint still costs its points).
  bool hintBeforeCheckScoresNothing = false;
  FrameConfig NoPointsAfterHint() const {
    FrameConfig config = *this;
    config.hintBeforeCheckScoresNothing = true;
    return config;
  }
  // Which problems the frame counts (see ProblemCounting).
  ProblemCounting counting = ProblemCounting::ByNewProblem;
  FrameConfig Counting(ProblemCounting problems) const {
    FrameConfig config = *this;
    config.counting = problems;
    return config;
  }
};

// When a screen's own key handlers hold the keys after a check: while the feedback picture
// shows, while the feedback movie or picture shows, while the feedback movie shows, from the
// check until Reset or the next problem (the pad is hidden meanwhile), or never.
enum class KeyWait { Feedback, AnyFeedback, FeedbackMovie, AfterCheck, Never };

// The kinds of typed answer box. For a box whose kind is declared (AnswerKinds, beside
// AnswerBoxes) the frame takes the keys typed into it and the pad's keys for it:
//   Digits   digits while they fit in `length` (0: the box's MaxLength; no limit when that is
//            0 too); a pad key adds its digit while it fits.
//   Decimal  digits and the comma ('.' is typed as a comma), held to the box's MaxLength; the
//            pad's erase key ("thua") empties the box, any other adds its character while it
//            fits.
//   Sign     one of < > =; a pad key replaces the sign.
//   Letters  every key but the digits and Enter (a reading written in words); no pad key.
//   Words    every key but the digits 1 to 8, which the Vietnamese typing uses for its marks (0,
//            9 and Enter go in as any other key); no pad key.
//   Chars    digits and the keys it lists (an operation sign, a comma, a unit's letters), as a
//            Digits box holds them to its length; a pad key (one character or a unit's name) goes
//            in while it fits, the pad's erase key ("thua", any case) empties the box; a walking
//            box full before the pad key hands on (with PadMovesOnWhenFull: a box full after it),
//            else the input stays in the box, the caret at the end.
// Remap (any kind): a key the kind takes is written as another character (pairs: "*x/:" writes
// "*" as "x" and "/" as ":").
// RefusedKeyCaretToEnd (any kind): a key the kind does not take is swallowed and the box keeps the
// input, with the caret at the end of its text.
// FullBoxLosesPadKey (a Chars box): a pad key (but the erase key) that finds the box full is lost
// and changes nothing, the input and the caret staying where they are.
// Walking (any kind): a key or pad key that finds the box full (a Digits box at its length,
// another at its MaxLength) is lost and the input goes on to the next box (NextInputBox), the
// caret at the start of its text for a key, at the end for a pad key. WalkingToEnd: the same,
// the caret at the end for a key too.
// EnterMovesOn (any kind): Enter is lost and the input goes on as from a full walking box.
// KeyReplacesSelection (any kind): a key the kind takes that finds the box full still goes to
// the box's own editing when part of the text is selected (it replaces the selection); the box
// keeps its colour.
// PadMovesOnWhenFull (a Digits or Chars box): a pad key adds its text while it fits; the box full
// after it (or before it), the input goes on to NextInputBox, else it stays; the caret at the end.
// CaretToEndBeforeKey (any kind): Backspace and a key that goes into the box find the caret
// moved to the end of the text first, so they take off or add the last character.
// TypedIn(colour) (any kind): a key or pad key that gives the box back its colour gives it
// `colour` instead; clearing still empties the box in AnswerForeColor.
// PadKeysIn(colour) (any kind): a pad key that gives the box back its colour gives it `colour`
// instead (over TypedIn, which then colours only typed keys).
// KeysKeepColour (any kind): a key the kind takes leaves the box's colour as it is (but TypedIn);
// pad keys colour it as for every kind.
// TypedAtEnd (any kind): a key the kind takes goes in at the end of the text, the caret moved
// there first; Backspace stays the box's own editing where the caret stands (but BackspaceAsKey).
// PadMovesOnWhenItFills (a Chars box): a pad key that fills the box hands the input on to
// NextInputBox; one that finds it full is lost and the input stays, the caret at the end.
// BackspaceAsKey (any kind): Backspace in a box that is not full goes in as a key the kind takes:
// it gives the box back its colour and, with TypedAtEnd, finds the caret at the end of the text
// (a hint's colour goes once the pupil edits the text); in a full box it is the box's own editing.
// ToAnswer (any kind): a key the kind takes goes at the end of the text wherever the caret stands
// and makes the box the current one (a key it does not take leaves the current box as it is);
// once the box holds as many characters as its expected answer (both trimmed) the input goes on
// to NextInputBox (caret at the start), else it stays (caret at the end). A pad key adds its
// character at the end of the trimmed text while the box holds fewer than its answer; one that
// finds it holding as many (or full) is lost and the input goes on the same way.
// LastKeyWins (a Digits box of length 1): a pad key replaces the digit the box holds.
// RefusedKeyColours (any kind): a key the kind does not take (or the screen's rule refuses) gives
// the box back its colour before it is swallowed.
// FullBoxKeyColours (any kind): a key the kind takes that finds the box full gives the box back its
// colour all the same, whether it is then lost, walks on or replaces a selection.
// Only(rule) (any kind): a key the kind takes is taken only where the screen's rule allows it
// (the box and the key, '.' already a decimal's comma); any other is refused as a key the kind
// does not take (a comma only in some questions, a sign only in an empty box).
// KeyMovesOnWhenItFills (any kind): a key the kind takes that fills the box (a Digits or Chars
// box to its length, another to its MaxLength) goes in at the end of the text and hands the input
// on to NextInputBox, the caret at the end of its text (none: the input stays, the caret at the
// end).
// FullBoxWalksOnAnyKey (any kind): any key but Backspace that finds the box full, taken by the
// kind or not, is lost and the input goes on to NextInputBox as from a full walking box.
// KeyKeepsSelection (any kind): a key the kind takes goes in at the caret (at the start of a
// selection, the selected characters staying), written by the frame, the caret behind it.
// TypedFromTheRight (any kind): a number written from its units digit leftwards. A key the kind
// takes typed with the caret at the start of the text goes in front of it and the caret stays at
// the start (elsewhere it goes in at the caret, as for every kind); a pad key goes in front of the
// text, the caret at the start; one that finds the box full is lost and the input goes on to
// NextInputBox for a walking box, else stays, the caret at the start of its text.
// For every kind: a key makes the box the current one; keys and pad keys wait after a check as
// `wait` says; Backspace is the box's own editing; a key the kind takes gives the box back its
// colour (AnswerForeColor) and goes in where the caret is, any other key is swallowed; a pad key
// gives the box back its colour (but the erase key and one that a walking box hands on), a
// hidden box takes none, and the focus stays in the box with the caret at the end. Clearing
// empties the box in its colour and a wrong check colours it (FrameConfig::wrongColor), as for
// every answer box.
enum class BoxType { Digits, Decimal, Sign, Letters, Words, Chars };
struct BoxKind {
  BoxType type = BoxType::Digits;
  int length = 0;
  KeyWait wait = KeyWait::Feedback;
  bool walking = false;
  bool toAnswer = false;
  bool lastKeyWins = false;
  bool walkingToEnd = false;
  bool enterMovesOn = false;
  bool keyReplacesSelection = false;
  bool padMovesOnWhenFull = false;
  bool caretToEndBeforeKey = false;
  std::optional<uint32_t> typedIn{};
  bool refusedKeyCaretToEnd = false;
  bool fullBoxLosesPadKey = false;
  bool backspaceAsKey = false;
  bool typedAtEnd = false;
  bool padMovesOnWhenItFills = false;
  std::optional<uint32_t> padKeysIn{};
  bool keysKeepColour = false;
  bool refusedKeyColours = false;
  bool fullBoxKeyColours = false;
  std::string_view chars{};  // a Chars box: the keys it takes besides the digits
  std::string_view remap{};  // pairs of characters: a key the box takes, then how it is written
  std::function<bool(int box, int keyAscii)> only{};  // the screen's own rule for the keys taken
  bool keyMovesOnWhenItFills = false;
  bool fullBoxWalksOnAnyKey = false;
  bool typedFromTheRight = false;
  bool keyKeepsSelection = false;
  // The kind with one option more.
  BoxKind With(bool BoxKind::*option) const {
    BoxKind kind = *this;
    kind.*option = true;
    return kind;
  }
  BoxKind Walking() const { return With(&BoxKind::walking); }
  BoxKind WalkingToEnd() const { return Walking().With(&BoxKind::walkingToEnd); }
  BoxKind EnterMovesOn() const { return With(&BoxKind::enterMovesOn); }
  BoxKind KeyReplacesSelection() const { return With(&BoxKind::keyReplacesSelection); }
  BoxKind PadMovesOnWhenFull() const { return With(&BoxKind::padMovesOnWhenFull); }
  BoxKind CaretToEndBeforeKey() const { return With(&BoxKind::caretToEndBeforeKey); }
  BoxKind TypedIn(uint32_t colour) const {
    BoxKind kind = *this;
    kind.typedIn = colour;
    return kind;
  }
  BoxKind PadKeysIn(uint32_t colour) const {
    BoxKind kind = *this;
    kind.padKeysIn = colour;
    return kind;
  }
  BoxKind KeysKeepColour() const { return With(&BoxKind::keysKeepColour); }
  BoxKind RefusedKeyColours() const { return With(&BoxKind::refusedKeyColours); }
  BoxKind FullBoxKeyColours() const { return With(&BoxKind::fullBoxKeyColours); }
  BoxKind ToAnswer() const { return With(&BoxKind::toAnswer); }
  BoxKind LastKeyWins() const { return With(&BoxKind::lastKeyWins); }
  BoxKind KeyMovesOnWhenItFills() const { return With(&BoxKind::keyMovesOnWhenItFills); }
  BoxKind FullBoxWalksOnAnyKey() const { return With(&BoxKind::fullBoxWalksOnAnyKey); }
  BoxKind TypedFromTheRight() const { return With(&BoxKind::typedFromTheRight); }
  BoxKind KeyKeepsSelection() const { return With(&BoxKind::keyKeepsSelection); }
  BoxKind RefusedKeyCaretToEnd() const { return With(&BoxKind::refusedKeyCaretToEnd); }
  BoxKind FullBoxLosesPadKey() const { return With(&BoxKind::fullBoxLosesPadKey); }
  BoxKind BackspaceAsKey() const { return With(&BoxKind::backspaceAsKey); }
  BoxKind TypedAtEnd() const { return With(&BoxKind::typedAtEnd); }
  BoxKind PadMovesOnWhenItFills() const { return With(&BoxKind::padMovesOnWhenItFills); }
  BoxKind Remap(std::string_view pairs) const {
    BoxKind kind = *this;
    kind.remap = pairs;
    return kind;
  }
  BoxKind Only(std::function<bool(int box, int keyAscii)> rule) const {
    BoxKind kind = *this;
    kind.only = std::move(rule);
    return kind;
  }
  static BoxKind Digits(int length = 0, KeyWait wait = KeyWait::Feedback) { return {BoxType::Digits, length, wait}; }
  static BoxKind Decimal(KeyWait wait = KeyWait::Feedback) { return {BoxType::Decimal, 0, wait}; }
  static BoxKind Sign(KeyWait wait = KeyWait::Feedback) { return {BoxType::Sign, 0, wait}; }
  static BoxKind Letters(KeyWait wait = KeyWait::Feedback) { return {BoxType::Letters, 0, wait}; }
  static BoxKind Words(KeyWait wait = KeyWait::Feedback) { return {BoxType::Words, 0, wait}; }
  static BoxKind Chars(std::string_view keys, KeyWait wait = KeyWait::Feedback) {
    BoxKind kind{BoxType::Chars, 0, wait};
    kind.chars = keys;
    return kind;
  }
};

// The teacher-data dialog of button 5 and its selector: frmInputData and frmInputCalenders take
// an InputDataCode ("01".."47"), the other dialogs an InputDataMode (1..32). KeepingSubCode: the
// dialog may switch CurrentSubCode for its own draws; the frame puts the screen's back once the
// dialog and what it gave are done, OK or not.
struct TeacherDialog {
  std::string dialog;  // "" when the screen has none
  std::string code;
  int mode = 0;
  bool keepsSubCode = false;
  static TeacherDialog ByCode(std::string dialog, std::string code) { return {std::move(dialog), std::move(code), 0}; }
  static TeacherDialog ByMode(std::string dialog, int mode) { return {std::move(dialog), {}, mode}; }
  TeacherDialog KeepingSubCode() const {
    TeacherDialog d = *this;
    d.keepsSubCode = true;
    return d;
  }
};

// Where the problem on the screen came from: drawn (the screen's generator, NewProblem by
// default), typed by the teacher in the dialog of button 5, or handed over by the screen before.
enum class ProblemSource { Drawn, Teacher, HandedOver };

// The frame's record of the problem on the screen: where it came from, whether it is the first
// of the visit (the first problem since the screen opened), whether a hint was shown before its
// first check and how many checks were made (CheckCount).
struct ProblemRound {
  ProblemSource source = ProblemSource::Drawn;
  bool firstOfVisit = true;
  bool hinted = false;
  int checks = 0;
  bool FromTeacher() const { return source == ProblemSource::Teacher; }
};

// The teacher dialogs register themselves here by window name (the teacher module does it);
// opening one that is not registered does nothing and returns false.
void RegisterTeacherDialog(std::string_view windowName, std::function<void()> opener);
bool OpenTeacherDialog(std::string_view windowName);
void ResetTeacherDialogs();

// What the frame's icons open, bound by the shell (tests bind fakes). The help hook defaults to
// the desktop's viewer on HelpFile; the about hook to nothing until the shell binds its box.
struct FrameHost {
  std::function<void()> OpenHelp;
  std::function<void()> ShowAbout;
};
void SetFrameHost(FrameHost host);
const FrameHost& GetFrameHost();

// What the exercise screens and the teacher boards share.
class ScreenFrame : public ui::Form {
 public:
  ~ScreenFrame() override;

  const FrameConfig Config;

  // The frame's controls.
  movie::Movie swfTitle{this, "swfTitle"};
  movie::Movie swfCompany{this, "swfCompany"};
  ui::ControlArray<movie::Movie> btnFlash{this, "btnFlash"};
  ui::ControlArray<ui::Image> imgButton{this, "imgButton"};
  movie::Movie swfdayso{this, "swfdayso"};
  movie::Movie swfWR{this, "swfWR"};
  ui::Image imgWR{this, "imgWR"};
  ui::Label lblMark{this, "lblMark"};
  ui::Image imgHelp{this, "imgHelp"};
  ui::Image imgInfor{this, "imgInfor"};
  ui::Image ImgClose{this, "ImgClose"};
  ui::PictureBox picUnderTTip{this, "picUnderTTip"};
  ui::Label lblToolTip{&picUnderTTip, "lblToolTip"};
  ui::SysInfo SysInfo1{this, "SysInfo1"};  // work-area changes: WorkAreaChanged

  // The frame's operations, in the order of a screen's life.
  virtual void Form_Load();
  virtual void Form_Activate();
  virtual void ShowProblem();
  void ButtonCommand(int index, const std::string& command);
  virtual void ButtonPress(int index) = 0;  // a press of button `index` (after the tooltip is hidden)
  // Reset (button 1) and clearing the problem before the next one: the feedback is hidden, then
  // the screen's ResetScreen / ClearScreen runs.
  void ResetAnswers();
  void ClearProblem();
  // The check of button 2, the same on every screen and board: when CheckReady, CheckStarting,
  // the sibling's check sequence (RunCheck), then CheckFinished; otherwise CheckRefused.
  virtual void CheckAnswer() final;
  virtual void NextProblem() = 0;
  virtual void PadKey(const std::string& text);
  void WorkAreaChanged();
  virtual bool IsAnswered() const;
  // The after-check key guard of a screen's own key handlers (and of the answer panels a screen
  // binds): whether keys wait now, and the same with the key swallowed (keyAscii := 0) when they
  // do.
  bool KeysWait(KeyWait wait = KeyWait::Feedback) const;
  bool HoldKey(int& keyAscii, KeyWait wait = KeyWait::Feedback) const;

  int CurrentBox = 0;
  std::vector<std::string> ExpectedAnswers;

  // The screen's design table as LayOut laid it out (empty for a screen without one).
  LayoutTable Layout() const { return layout_; }

  // The round of the problem on the screen (what DrawProblem and the screen's rules read of it).
  ProblemRound Round() const;

 protected:
  ScreenFrame(std::string name, FrameConfig config);

  // What a screen adds (see the top of this file).
  virtual void MakeProblem();
  virtual void DrawProblem() = 0;
  virtual bool IsRight(int box, const std::string& typed) const;
  virtual void RevealHint();
  virtual void ClearScreen();
  virtual void ResetScreen();
  // The screen's own load steps, after the layout and before the first problem.
  virtual void PrepareScreen() {}
  // The next problem of the visit: a new round (drawn; the first of the visit only once), counted
  // as FrameConfig::counting says, then MakeProblem. Load and Continue make every problem through it.
  void MakeRoundProblem();
  // A new round for a problem from `source` (the frame's own teacher round uses it too).
  void StartRound(ProblemSource source);
  // Compares every box, colouring the wrong ones; true when all are right.
  virtual bool CompareAnswers();
  // After a wrong check with ShowSolutionFlag: the solution labels that hold a text appear.
  virtual void ShowSolution();
  // The sibling's check sequence once there is something to check; returns whether it was right.
  virtual bool RunCheck() = 0;
  // The feedback of a judged check: the pad is hidden; right: the right feedback; wrong: the
  // solution (ShowSolution) with ShowSolutionFlag, then the wrong feedback (as FrameConfig's
  // feedback rules say). Returns whether the feedback step ran (feedbackWithSolutionOnly without
  // ShowSolutionFlag shows nothing).
  bool ShowCheckFeedback(bool right);
  // What a check takes away from the screen once it is judged, before the feedback shows.
  virtual void CheckJudged(bool /*right*/) {}
  // Whether button 2 has something to check (default IsAnswered); when not, CheckRefused runs
  // (default: the current box takes the focus) and the check is not used up.
  virtual bool CheckReady() const { return IsAnswered(); }
  virtual void CheckRefused() { FocusBox(CurrentBox); }
  // What a check stops before it is judged (a drawing tool, a moving segment).
  virtual void CheckStarting() {}
  // After the check and its feedback (default: the focus back in the current box).
  virtual void CheckFinished(bool right);
  // The title movie under Common\Flash\Khac\: HocToan<grade>.swf for pupil practice, else
  // dayToan<grade>.swf.
  virtual std::string TitleMovie() const;
  // The button bar and the score rules of the sibling (exercise screen or teacher board).
  virtual void LayOutFrame() = 0;

  // Answer boxes in their order (a screen may refill the list when it loads boxes at run time),
  // and the hidden labels that show the expected answers after a wrong check (may be shorter).
  std::vector<ui::TextBox*> AnswerBoxes;
  std::vector<ui::Label*> AnswerLabels;
  // The kind of each answer box, by the same index (may be shorter: the boxes after it type as
  // the screen's own handlers say).
  std::vector<BoxKind> AnswerKinds;
  // The fore colour a box gets back when the problem is cleared; taken from the first answer
  // box at load unless the screen set it.
  std::optional<uint32_t> AnswerForeColor;
  // A screen whose answer is one box: its kind, the colour it types in and, where it has one, the
  // solution label a wrong check shows (hidden until then).
  void DeclareAnswerBox(ui::TextBox& box, const BoxKind& kind, uint32_t colour, ui::Label* solution = nullptr) {
    DeclareAnswerBox(box, colour, solution);
    AnswerKinds = {kind};
  }
  // The same for a box the screen types itself (no declared kind), such as the first box of a
  // row of digit boxes that LoadBoxes extends.
  void DeclareAnswerBox(ui::TextBox& box, uint32_t colour, ui::Label* solution = nullptr) {
    AnswerBoxes = {&box};
    AnswerKinds.clear();
    AnswerForeColor = colour;
    AnswerLabels.clear();
    if (!solution) return;
    AnswerLabels.push_back(solution);
    solution->SetVisible(false);
  }

  // Lays the screen's design table out on its controls (ApplyLayout: throws LayoutError on a row
  // that names no control) and keeps it; called once from the screen's constructor (a family
  // base that lays out its own controls and the screen below it once each: the rows add up).
  void LayOut(LayoutTable rows);

  // Helpers for screens.
  void SetExpected(int box, std::string text);  // also the caption of its solution label
  ui::TextBox* Box(int box) const;              // nullptr when there is none
  void FocusBox(int box);                       // a focus that cannot be taken is ignored
  void ShowScoreLabel();                        // lblMark := Score
  // A pad key into one box of up to `length` digits adds its digit; with `lastKeyWins` a
  // one-digit box takes the last key instead.
  void DigitBoxPad(ui::TextBox& box, int length, const std::string& text, bool lastKeyWins);
  // The declared kind of answer box `box`; nullptr when it has none.
  const BoxKind* KindOf(int box) const;
  // A key typed into answer box `box` and a pad key for it, by its declared kind.
  void TypeKey(int box, int& keyAscii);
  void PadIntoBox(int box, const std::string& text);
  void PadIntoChars(int box, const std::string& text);  // PadIntoBox for a Chars box
  // Where the input of a walking box goes once it is full: the next answer box when it is shown
  // (default), -1 for none.
  virtual int NextInputBox(int box) const;
  // CurrentBox := box, with the focus and the caret at the start or the end of its text.
  void MoveInput(int box, bool caretAtEnd);
  // The input of a ToAnswer box after its key: on to NextInputBox once the box holds its answer's
  // length (caret at the start), else the caret at the end of the box.
  void MoveOnWhenAnswered(int box);
  bool FeedbackShown() const { return imgWR.Visible(); }
  void HideFeedback();
  ExerciseMode Mode() const { return CurrentExerciseMode(); }
  int ButtonListVariant() const { return Config.buttonVariant; }
  int TipListVariant() const { return Config.tipVariant < 0 ? Config.buttonVariant : Config.tipVariant; }
  // After ProblemsBeforeAsk problems (when the activity limits them): the continue question, or
  // in the test the end of the stay.
  void AskToGoOnWhenDue();
  // Closes this screen and hands the activity back to the dispatcher.
  void Redispatch();

 private:
  void ShowIconTip(ui::Control& icon, const char* text);
  int AnswerBoxIndex(const ui::Control* c) const;  // -1 when `c` is no answer box
  std::vector<LayoutRow> layout_;
  ProblemRound round_;
  bool madeOne_ = false;  // a problem was made since the screen opened
  friend class ExerciseForm;
};

// The exercise screens: the score, the hint, the reward, the test mode and the teacher-data
// button on top of the shared frame.
class ExerciseForm : public ScreenFrame {
 public:
  explicit ExerciseForm(std::string name, FrameConfig config = {});

  void Form_Load() override;
  void ShowProblem() override;
  void ButtonPress(int index) override;
  virtual bool ScoreAnswer(bool firstCheck);
  // The hint costs HintCost points (while there are any), then RevealHint shows it.
  void ShowHint();
  void NextProblem() override;
  // Button 5: the screen's teacher dialog (TeacherDataDialog) opened with the current problem
  // (AskTeacher). On OK the screen takes the teacher's record (TakeTeacherProblem), and the frame
  // shows it as a round of the teacher's: cleared, drawn, not counted (no NewProblem), the focus
  // as FocusTeacherProblem says. Cancel, or a record the screen refuses, keeps the problem on the
  // screen: its boxes, its check, its round and the record as they were before the dialog (the
  // frame puts back the record the dialog, PrepareTeacherDialog or the screen wrote). Either way
  // TeacherDialogDone ends it.
  void InputTeacherData();

 protected:
  // Opens `dialog` with the current problem: its selector set, the dialog shown modally; true
  // when the dialog said OK, with the teacher's record in gProblem; false on Cancel (or when no
  // such dialog is bound).
  bool AskTeacher(const TeacherDialog& dialog);
  // What the dialog reads of the current problem besides the record as it stands, set just before
  // it opens.
  virtual void PrepareTeacherDialog() {}
  // The teacher's record is in gProblem, the round already the teacher's; what the screen makes
  // of it before it is drawn (it may write the record). False refuses it as a problem the screen
  // cannot show: the frame keeps the problem on the screen and puts the record back.
  virtual bool TakeTeacherProblem() { return true; }
  // Where the input goes once the teacher's problem is shown (default: answer box 0).
  virtual void FocusTeacherProblem() { FocusBox(0); }
  // After the dialog and whatever it gave are done (taken: the teacher's problem is shown; not
  // taken: the record is the one of the problem on the screen again).
  virtual void TeacherDialogDone(bool /*taken*/) {}

  // A check once there is something to check, in the frame's order: the check is counted and
  // scored (ScoreCheck), CheckJudged runs, the feedback (ShowCheckFeedback) and, with GiftDisplay,
  // the reward when due; Check and Help out of use with LockButtonsAfterCheck. Returns
  // LastCheckRight.
  bool RunCheck() final;
  // The count and the score of a check: CheckCount += 1, LastCheckRight := ScoreAnswer(first
  // check); returns LastCheckRight. For a screen whose check shows nothing more.
  bool ScoreCheck();
  // At Continue, an answer that was never checked is scored silently (no feedback), with the
  // reward when due; true when it was.
  bool ScoreUncheckedAnswer();
  // Whether the problem on the screen can still earn its points (not after a hint that gave the
  // answer away, where the screen says so).
  bool ScoresNow() const;
  // After the check and its feedback: the answer boxes held while the feedback picture shows,
  // where the frame swallows keys then, and the focus back in the current box.
  void CheckFinished(bool right) override;
  virtual int HintCost() const;
  // Whether the hint about to be shown gives the answer away (hintBeforeCheckScoresNothing;
  // default: every hint does; one with nothing left to show does not).
  virtual bool HintGivesAnswerAway() const { return true; }
  virtual TeacherDialog TeacherDataDialog() const { return {}; }
  void LayOutFrame() override;
};

// The window names registered through RegisterExerciseScreen, in their order (each once), so
// that a test can open every one; the screen registry's reset does not clear it.
const std::vector<std::string>& RegisteredExerciseScreens();
void NoteExerciseScreen(std::string_view windowName);
void ForgetRegisteredExerciseScreens();

// Registers a screen class with the dispatcher under the window name it declares, in one line:
//   RegisterExerciseScreen<frmTemplate>();
template <class Screen>
void RegisterExerciseScreen() {
  RegisterScreen(Screen::kWindowName, [] { std::make_shared<Screen>()->ShowModal(); });
  NoteExerciseScreen(Screen::kWindowName);
}

}  // namespace ard
