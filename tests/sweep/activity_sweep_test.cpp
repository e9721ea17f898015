// The activity sweep: every action code of the table is played from a lesson row through the
// lesson player and RunAction, and every window it opens is played by a seeded monkey. A code
// passes when nothing crashes, no exception reaches the event loop, nothing hangs, the modal
// windows stay few, the score never goes below zero, the player gets its screen back, nothing
// is written outside the user's folders and no message box appears but those the screens give.
//
// A failure names the code and its seed and lists the last events; to replay it:
//   ARDELUNE_SWEEP_CODES=<code> ARDELUNE_SWEEP_SEEDS=<run seed> build/tests/test_sweep
// (the settings are in sweep_support.h).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BindProgram.h"
#include "dispatch/ActionTable.h"
#include "dispatch/ScreenRegistry.h"
#include "exercises/Screens.h"
#include "platform/files/Paths.h"
#include "platform/testing/Monkey.h"
#include "platform/ui/MsgBox.h"
#include "problems/draw/Random.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frmStart.h"
#include "shell/lessons/DocReg.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/services/Dialog.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Settings.h"
#include "shell/services/Speech.h"
#include "shell/services/TestMode.h"
#include "shell/services/frmAbout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"
#include "state/TeacherData.h"
#include "sweep_support.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace ard::sweep {
namespace {

namespace fs = std::filesystem;

constexpr size_t kCodesPerShard = 32;
// The player, a screen, the about box or a teacher dialog over it, and a message box over that.
constexpr size_t kMostModalDepth = 5;
// Events on a window that is not an exercise screen (a dialog, the about box, the reward).
constexpr int kEventsPerDialog = 25;
// Presses of Continue while a screen is being ended before the close button is used instead.
constexpr int kMostContinuePresses = 12;

// Stops the play of a code: thrown from the driver's input step, through the program's loops.
struct Stop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the crash and hang handlers print: the code being played and the monkey's log.
struct Current {
  std::string code;
  uint32_t runSeed = 0, seed = 0;
  const testing::Monkey* monkey = nullptr;
} gCurrent;

void WriteRaw(const std::string& s) { [[maybe_unused]] auto n = ::write(2, s.data(), s.size()); }

void PrintCurrent(const char* what) {
  if (gCurrent.code.empty()) return;
  WriteRaw(std::string("\nactivity sweep: ") + what + " in action code " + gCurrent.code + ", seed " +
           std::to_string(gCurrent.seed) + " (replay: ARDELUNE_SWEEP_CODES=" + gCurrent.code +
           " ARDELUNE_SWEEP_SEEDS=" + std::to_string(gCurrent.runSeed) + ")\n");
  if (gCurrent.monkey) WriteRaw("last events:\n" + gCurrent.monkey->LastEvents());
}

void OnFatalSignal(int sig) {
  PrintCurrent(sig == SIGALRM ? "a hang (the real-time bound ran out)" : strsignal(sig));
  if (sig == SIGALRM) ::_exit(3);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void OnSanitizerDeath() { PrintCurrent("a sanitizer report"); }

void InstallCrashReports() {
  static bool done = false;
  if (done) return;
  done = true;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnSanitizerDeath);
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGALRM, &sa, nullptr);
#if !defined(__SANITIZE_ADDRESS__)
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(sig, &sa, nullptr);
#endif
}

void ArmRealTimeBound(int seconds) {
  itimerval t{};
  t.it_value.tv_sec = seconds;
  ::setitimer(ITIMER_REAL, &t, nullptr);
}

// The texts a message box may show while a pupil plays: those of the screens and the frame.
// Any other message (the dispatcher's unknown code, a data error, a runtime error) is a fault.
std::set<std::string> AllowedMessages() { return {TestModeWrongMessage()}; }

// The frame's buttons by their index in btnFlash.
constexpr int kClose = 0, kContinue = 4;

class Play {
 public:
  Play(const Settings& settings, std::string code, uint32_t runSeed)
      : settings_(settings), code_(std::move(code)), runSeed_(runSeed), seed_(CodeSeed(runSeed, code_)),
        monkey_(driver_, seed_) {
    driver_.SetFailureReporter([this](const std::string& message) { failures_.push_back(message); });
    driver_.SetIdleHandler([this](ui::Form& f) { return Step(f); });
  }

  // Plays the code; the failures, each with what is needed to replay it.
  uint64_t Events() const { return monkey_.Count(); }
  int Screens() const { return screens_; }
  int HandOvers() const { return handOvers_; }

  std::vector<std::string> Run() {
    gCurrent = {code_, runSeed_, seed_, &monkey_};
    ArmRealTimeBound(settings_.secondsPerCode);
    try {
      RunPlayer();
    } catch (const Stop&) {
    } catch (const testing::DriverFailure& e) {
      if (failures_.empty()) failures_.push_back(e.what());
    } catch (const std::exception& e) {
      failures_.push_back(std::string("an exception reached the event loop: ") + e.what());
    } catch (...) {
      failures_.push_back("an exception of no known type reached the event loop");
    }
    ArmRealTimeBound(0);
    gCurrent = {};
    std::vector<std::string> out;
    for (const std::string& f : failures_)
      out.push_back("action code " + code_ + ", seed " + std::to_string(seed_) + ": " + f +
                    "\n(replay: ARDELUNE_SWEEP_CODES=" + code_ + " ARDELUNE_SWEEP_SEEDS=" + std::to_string(runSeed_) +
                    ")\nlast events:\n" + monkey_.LastEvents());
    return out;
  }

 private:
  // The play of a dialog, or of one screen of the activity. A screen that opens while the one
  // before was not ended by the sweep has replaced it by itself (a hand-over: Continue on some
  // screens opens the other screen of a pair for the next problem) and plays on in the same
  // Window, so a chain of hand-overs gets the events of one screen and a long chain is no hang.
  struct Window {
    int events = 0;
    int continuePresses = 0;
    bool finishing = false;
    bool goOn = false;  // ended by No to the question (else by the close button)
  };

  [[noreturn]] void Fail(const std::string& message) {
    failures_.push_back(message);
    throw Stop(message);
  }

  void RunPlayer() {
    LessonFile& lesson = gLesson.CurrentLesson;
    lesson.LessonName = "Bài quét";
    LessonActivity row;
    row.Name = "Hoạt động " + code_;
    row.ActionCode = code_;
    row.Class = Grade();
    row.Minutes = 10;
    row.Kind = static_cast<uint8_t>(monkey_.Below(2));  // pupil practice or teacher-guided
    row.Description = "";
    lesson.Activities = {row, LessonActivity{}};
    gActivity.ActivityClass = row.Class;
    monkey_.Note("lesson row " + code_ + ", grade " + std::to_string(row.Class) + ", kind " + std::to_string(row.Kind));

    auto player = std::make_shared<frmBaiGiang>();
    player_ = player.get();
    player->ShowModal();
    player_ = nullptr;
    if (!started_row_) Fail("the lesson player never waited for the pupil");
    if (!ui::App::Get().Forms().empty()) {
      std::string names;
      for (ui::Form* f : ui::App::Get().Forms()) names += " " + f->Name();
      Fail("windows left open after the player closed:" + names);
    }
  }

  uint8_t Grade() const { return GradeOfCode(code_); }

  // One input for the modal window `f`, which waits for it.
  bool Step(ui::Form& f) {
    CheckInvariants();
    // Windows that have gone are forgotten (a later one may come at the same address).
    const auto& forms = ui::App::Get().Forms();
    for (auto it = windows_.begin(); it != windows_.end();)
      it = std::find(forms.begin(), forms.end(), it->first) == forms.end() ? windows_.erase(it) : std::next(it);
    auto [it, fresh] = windows_.try_emplace(&f);
    Window& w = it->second;
    if (fresh && IsExerciseScreen(f.Name())) {
      if (screenPlaying_) {
        ++handOvers_;
        monkey_.Note("screen " + f.Name() + " takes over screen " + std::to_string(screens_) + " (hand-over " +
                     std::to_string(handOvers_) + ")");
      } else {
        screen_ = Window{};
        screenPlaying_ = true;
        ++screens_;
        monkey_.Note("screen " + f.Name() + " opens (" + std::to_string(screens_) + ")");
      }
    }
    if (&f == player_)
      PlayerStep(f);
    else if (auto* box = dynamic_cast<ui::MsgBoxForm*>(&f))
      MessageBoxStep(*box);
    else if (auto* notice = dynamic_cast<DialogCom*>(&f))
      NoticeStep(*notice);
    else if (auto* question = dynamic_cast<Dialog*>(&f))
      QuestionStep(*question);
    else if (IsExerciseScreen(f.Name()))
      ScreenStep(f, screen_);
    else
      DialogStep(f, w);
    CheckInvariants();
    return true;
  }

  void CheckInvariants() {
    if (gScore.Score < 0) Fail("the score went below zero: " + std::to_string(gScore.Score));
    const size_t depth = ui::App::Get().ModalStack().size();
    if (depth > kMostModalDepth) {
      std::string names;
      for (ui::Form* f : ui::App::Get().ModalStack()) names += " " + f->Name();
      Fail("modal windows nest " + std::to_string(depth) + " deep:" + names);
    }
    // Every screen of the activity (with the screens it hands over to) and every dialog gets its
    // events and then ends: far more input than that means a loop.
    const uint64_t most = static_cast<uint64_t>(settings_.screensPerCode + 2) *
                          static_cast<uint64_t>(settings_.eventsPerScreen + kMostContinuePresses + 4) * 4;
    if (monkey_.Count() > most) Fail("the windows keep asking for input: a hang after " + std::to_string(most) + " events");
    // An hour of virtual time per screen is far more than the events can take.
    const int64_t mostMs = static_cast<int64_t>(settings_.screensPerCode + 2) * 3600 * 1000 *
                           std::max(1, settings_.eventsPerScreen / 200);
    if (driver_.Now() > mostMs) Fail("the virtual clock ran past " + std::to_string(mostMs / 1000) + " s");
  }

  void PlayerStep(ui::Form& f) {
    auto& p = static_cast<frmBaiGiang&>(f);
    if (!started_row_) {
      started_row_ = true;
      monkey_.Note("Enter on the player's row");
      if (!p.ViewMathFile.SetFocus()) Fail("the player's list cannot take the focus");
      driver_.Key(ui::VK_RETURN);
      return;
    }
    // The activity has ended without the close button: the player has its screen back.
    const auto& modal = ui::App::Get().ModalStack();
    if (modal.size() != 1 || ui::App::Get().Forms().size() != 1) {
      std::string names;
      for (ui::Form* w : ui::App::Get().Forms()) names += " " + w->Name();
      Fail("the activity ended but the player is not alone:" + names);
    }
    if (screens_ == 0) Fail("the action code opened no screen");
    monkey_.Note("the player is back; close it");
    if (!monkey_.ClickIfReachable(p.imgClose1)) Fail("the player's close button cannot be reached");
  }

  void CheckMessage(const std::string& kind, const std::string& text) {
    static const std::set<std::string> allowed = AllowedMessages();
    monkey_.Note(kind + " \"" + text + "\"");
    if (!allowed.count(text)) Fail("a " + kind + " no screen gives: \"" + text + "\"");
  }

  void MessageBoxStep(ui::MsgBoxForm& box) {
    CheckMessage("message box", box.Prompt());
    const int i = static_cast<int>(monkey_.Below(static_cast<uint32_t>(std::max(box.ButtonCount(), 1))));
    if (box.ButtonCount() == 0 || !monkey_.ClickIfReachable(box.cmdButton[i])) Fail("the message box cannot be answered");
  }

  void NoticeStep(DialogCom& notice) {
    CheckMessage("message window", notice.LblMsg.Caption());
    if (!monkey_.ClickIfReachable(notice.cmdCo)) Fail("the message window's button cannot be reached");
  }

  // The continue question: Yes while the screen still has events to play, No when it is being
  // ended to go on to the activity's next screen.
  void QuestionStep(Dialog& question) {
    Window* screen = TopScreen();
    const bool no = screen && screen->finishing && screen->goOn;
    monkey_.Note(std::string("the question: ") + (no ? "No" : "Yes"));
    if (no) screenPlaying_ = false;  // the screen that opens next is the activity's next one
    if (!monkey_.ClickIfReachable(no ? static_cast<ui::Control&>(question.cmdKhong) : question.cmdCo))
      Fail("the question's buttons cannot be reached");
  }

  // The play of the exercise screen open (the dispatcher opens one at a time).
  Window* TopScreen() {
    const auto& modal = ui::App::Get().ModalStack();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
      if (IsExerciseScreen((*it)->Name())) return screenPlaying_ ? &screen_ : nullptr;
    return nullptr;
  }

  // The frame's two ways out (the bar's first button ends the activity, the close icon the
  // program) stay out of the monkey's reach until the screen had its events.
  static bool IsCloseButton(const ui::Control& c) {
    return c.Name() == "ImgClose" || c.Name() == "imgClose1" || (c.Name() == "btnFlash" && c.Index() == kClose);
  }

  void ScreenStep(ui::Form& f, Window& w) {
    if (w.events < settings_.eventsPerScreen) {
      ++w.events;
      monkey_.Event(f, IsCloseButton);
      return;
    }
    if (!w.finishing) {
      w.finishing = true;
      w.goOn = screens_ < settings_.screensPerCode && monkey_.Below(4) != 0;
      monkey_.Note(f.Name() + std::string(" had its events; end it with ") + (w.goOn ? "Continue and No" : "close"));
    }
    if (w.goOn && w.continuePresses < kMostContinuePresses) {
      ++w.continuePresses;
      ui::Control* next = f.FindControl("btnFlash", kContinue);
      if (next && monkey_.ClickIfReachable(*next)) return;
    }
    // A screen without the question, or one that did not end by it: one of its ways out.
    screenPlaying_ = false;
    ui::Control* close = monkey_.Below(2) ? f.FindControl("btnFlash", kClose) : f.FindControl("ImgClose");
    if (close && monkey_.ClickIfReachable(*close)) return;
    if (ui::Control* icon = f.FindControl("ImgClose"); icon && monkey_.ClickIfReachable(*icon)) return;
    monkey_.Note("close request to " + f.Name());
    ui::App::Get().CloseRequest(f);
    if (f.Loaded()) Fail("the screen " + f.Name() + " cannot be closed");
  }

  // Any other window (the about box, the reward, a teacher dialog): some events, then its own
  // way out.
  void DialogStep(ui::Form& f, Window& w) {
    if (w.events < kEventsPerDialog) {
      ++w.events;
      monkey_.Event(f, IsCloseButton);
      return;
    }
    for (const char* name : {"Ok", "cmdOK", "cmdThoat", "cmdCancel", "cmdClose", "cmdCo", "imgClose1"})
      if (ui::Control* c = f.FindControl(name); c && monkey_.ClickIfReachable(*c)) return;
    monkey_.Note("close request to " + f.Name());
    ui::App::Get().CloseRequest(f);
    if (f.Loaded()) Fail("the window " + f.Name() + " cannot be closed");
  }

  const Settings& settings_;
  const std::string code_;
  const uint32_t runSeed_, seed_;
  testing::Driver driver_;
  testing::Monkey monkey_;
  std::vector<std::string> failures_;
  std::map<ui::Form*, Window> windows_;
  ui::Form* player_ = nullptr;
  bool started_row_ = false;
  Window screen_;               // the play of the activity's screen now open
  bool screenPlaying_ = false;  // a screen is open that the sweep has not ended
  int screens_ = 0, handOvers_ = 0;
};

// The per-process program folder (its own settings file, the built program's data) and the
// places nothing may be written to: the built program folder, the sources, the working folder.
class ActivitySweep : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    InstallCrashReports();
    app_ = fs::path(ARDELUNE_TEST_TMP) / "app";
    fs::remove_all(app_);
    fs::create_directories(app_);
    fs::create_directory_symlink(fs::path(ARDELUNE_APP_DIR) / "Common", app_ / "Common");
    speech_ = fs::path(ARDELUNE_TEST_TMP) / "speech";
    fs::create_directories(speech_);
    watched_ = {{"the program folder", ListTree(ARDELUNE_APP_DIR)},
                {"our program folder", ListTree(app_)},
                {"the source tree", ListTree(ARDELUNE_SOURCE_DIR, SourceSkips())},
                {"the working folder", ListTree(fs::current_path(), {"testtmp"})}};
  }

  void TearDown() override {
    const Listing now[] = {ListTree(ARDELUNE_APP_DIR), ListTree(app_), ListTree(ARDELUNE_SOURCE_DIR, SourceSkips()),
                           ListTree(fs::current_path(), {"testtmp"})};
    for (size_t i = 0; i < watched_.size(); ++i)
      for (const std::string& d : Differences(watched_[i].second, now[i]))
        ADD_FAILURE() << "the sweep wrote to " << watched_[i].first << ": " << d;
    ResetScreenRegistry();
    ResetTeacherDialogs();
    SetHelpOpenerForTesting(nullptr);
    SetDesktopToolRunnerForTesting(nullptr);
    SetUrlOpenerForTesting(nullptr);
    SetUserNumberFormatForTesting(nullptr);
    SetSpeechFolderForTesting({});
    files::SetAppPath(ARDELUNE_APP_DIR);
  }

  static std::vector<std::string> SourceSkips() {
    // The build folders of a checkout and of a worktree, and git's own.
    std::vector<std::string> skips{".git"};
    for (const auto& e : fs::directory_iterator(ARDELUNE_SOURCE_DIR))
      if (e.path().filename().string().rfind("build", 0) == 0) skips.push_back(e.path().filename().string());
    return skips;
  }

  // The state a fresh start of the program has, with the help, the web and the desktop's tools
  // recorded instead of started.
  void FreshProgram(uint32_t seed) {
    ResetProgramState();
    ResetLessonState();
    ResetTestMode();
    ResetSpeechState();
    ResetScreenRegistry();
    ResetTeacherDialogs();
    files::SetAppPath(app_.string());
    SetSpeechFolderForTesting(speech_);
    SetHelpOpenerForTesting([](const fs::path&) {});
    SetDesktopToolRunnerForTesting([](const std::vector<std::string>&) {});
    SetUrlOpenerForTesting([](const std::string&, int*) { return true; });
    SetUserNumberFormatForTesting([](double) { return std::string("1.25"); });
    SetCommandLine("");
    BindProgram();
    SeedRandom(seed);
  }

  fs::path app_, speech_;
  std::vector<std::pair<std::string, Listing>> watched_;
};

TEST_P(ActivitySweep, EveryCodeSurvivesAPupil) {
  const Settings settings = SettingsFromEnvironment();
  const auto table = ActionTable();
  const size_t first = GetParam() * kCodesPerShard;
  const size_t last = std::min(first + kCodesPerShard, table.size());
  int played = 0, screens = 0, handOvers = 0;
  uint64_t events = 0;
  for (size_t i = first; i < last; ++i) {
    const std::string code(table[i].code);
    if (!settings.codes.empty() && !settings.codes.count(code)) continue;
    for (uint32_t runSeed : settings.seeds) {
      FreshProgram(CodeSeed(runSeed, code));
      Play play(settings, code, runSeed);
      for (const std::string& failure : play.Run()) ADD_FAILURE() << failure;
      ++played;
      screens += play.Screens();
      handOvers += play.HandOvers();
      events += play.Events();
    }
  }
  std::printf("activity sweep: %d plays of action codes %zu to %zu, %d screens (%d hand-overs), %llu events\n",
              played, first, last - 1, screens, handOvers, static_cast<unsigned long long>(events));
}

// One test case per block of codes, so that ctest plays the blocks side by side.
size_t ShardCount() { return (ActionTable().size() + kCodesPerShard - 1) / kCodesPerShard; }

INSTANTIATE_TEST_SUITE_P(Codes, ActivitySweep, ::testing::Range<size_t>(0, ShardCount()),
                         [](const ::testing::TestParamInfo<size_t>& shard) {
                           const size_t first = shard.param * kCodesPerShard;
                           char name[32];
                           std::snprintf(name, sizeof name, "From%04zu", first);
                           return std::string(name);
                         });

}  // namespace
}  // namespace ard::sweep
