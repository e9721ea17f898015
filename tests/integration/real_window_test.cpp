// The built program played in a real window, as a pupil and a teacher would: under an X server
// of its own, by X input, looking at the screen. It fails when the program ends by itself,
// stops drawing (no frame for 5 s after an input), or shows less than the whole main window
// after the first start.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BindProgram.h"
#include "dispatch/RunAction.h"
#include "platform/files/Paths.h"
#include "platform/render/View.h"
#include "platform/testing/Driver.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "state/AppState.h"
#include "state/ProgramState.h"
#include "tests/integration/RealWindow.h"
#include "tests/support/WindowSizes.h"

namespace ard {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using realwindow::Activity;
using realwindow::Centre;
using realwindow::Child;
using realwindow::FrameLog;
using realwindow::Probe;
using realwindow::Shot;
using realwindow::Twips;

// The work area the program's window plays (1024 x 768 pixels at 100 %), and the background
// drawn where no window stands.
constexpr int kWorkWidth = 1024 * 15, kWorkHeight = 768 * 15;
constexpr uint32_t kWorkAreaGrey = 0xABABAB;
// A window that does not come, or an input after which nothing is drawn for this long, is a hang.
constexpr auto kNoFrameLimit = 5s;
// What a start, or the opening of a screen, may take in the slowest (sanitizer) build.
constexpr auto kOpenLimit = 30s;


bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

// Where the program places the controls of the shell's windows, in work-area twips.
struct ShellPlaces {
  Twips open, play, quit, fileName, playerClose;
  std::vector<Twips> rows;  // the middle of the player's first five rows
};

// The program folder's data is `app`'s.
ShellPlaces Places(const fs::path& app) {
  files::SetAppPath(app.string());
  ShellPlaces at;
  {
    frmMainBaiGiang main;
    main.Move((kWorkWidth - 12000) / 2, (kWorkHeight - 9000) / 2, 12000, 9000);
    at.open = Centre(main.btnControl[1]);
    at.play = Centre(main.btnControl[4]);
    at.quit = Centre(main.ImgClose);
    ui::FileDialogForm dialog(false, "Mo tep", "", 1, app, "");
    dialog.Move((kWorkWidth - dialog.Width()) / 2, (kWorkHeight - dialog.Height()) / 2);
    at.fileName = Centre(dialog.txtFileName);
    frmBaiGiang player;
    player.Move((kWorkWidth - 12000) / 2, (kWorkHeight - 9000) / 2, 12000, 9000);
    // The middle of each row, found by the list's own hit test.
    ui::ListView& list = player.ViewMathFile;
    for (int i = 0; i < 5; ++i) list.AddItem("row " + std::to_string(i + 1));
    const float x = static_cast<float>(list.Width()) / 3;
    for (int i = 1; i <= 5; ++i) {
      int first = -1, last = -1;
      for (int y = 0; y < list.Height(); y += 5)
        if (list.ItemAt(x, static_cast<float>(y)) == i) {
          if (first < 0) first = y;
          last = y;
        }
      EXPECT_GE(first, 0) << "row " << i << " is not in the player's list";
      at.rows.push_back({list.ScreenLeft() + static_cast<int>(x), list.ScreenTop() + (first + last) / 2});
    }
    at.playerClose = Centre(player.imgClose1);
  }
  ui::App::Get().Reset();
  return at;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
      std::string found;
      ASSERT_TRUE(realwindow::RunTool({"sh", "-c", std::string("command -v ") + tool}, {}, 10s, &found))
          << tool << " is missing: scripts/deps.sh test installs it";
    }
    // A folder of each test's own (a process may run several).
    scratch = fs::path(ARDELUNE_TEST_TMP) / "realwindow" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    // A program folder of its own, with no settings file yet: the first start.
    app = Scratch() / "Ardelune";
    realwindow::MakeProgramFolder(app);
    fs::create_directories(Scratch() / "nobin");
    files::SetAppPath(app.string());
  }
  void TearDown() override {
    frames.reset();
    program.Stop();
  }

  const fs::path& Scratch() const { return scratch; }
  // The program's trace of what went wrong (its cache folder is the test's own).
  fs::path FaultLog() const { return Scratch() / "cache/Ardelune/faults.log"; }

  std::vector<std::string> ProgramEnvironment(int reportFd) const {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      const std::string name = v.substr(0, v.find('='));
      if (name == "SDL_VIDEODRIVER" || name == "DISPLAY" || name == "PATH" || name == "XDG_CACHE_HOME" ||
          name.rfind("ARDELUNE_", 0) == 0)
        continue;
      env.push_back(v);
    }
    env.push_back("DISPLAY=" + server.Display());
    env.push_back("SDL_VIDEODRIVER=x11");
    // No opener on the search path: the machine has no viewer for the help.
    env.push_back("PATH=" + (Scratch() / "nobin").string());
    env.push_back("ARDELUNE_BENCH_FD=" + std::to_string(reportFd));
    env.push_back("XDG_CACHE_HOME=" + (Scratch() / "cache").string());
    return env;
  }

  // Starts the program with its frame reports read into `frames`.
  void Start() {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    ASSERT_TRUE(program.Start({(app / "ardelune").string()}, ProgramEnvironment(pipeFds[1]), {pipeFds[1]}));
    ::close(pipeFds[1]);
    frames = std::make_unique<FrameLog>(pipeFds[0]);
  }

  bool Tool(const std::vector<std::string>& argv, std::string* out = nullptr) {
    return realwindow::RunTool(argv, {"DISPLAY=" + server.Display()}, 20s, out);
  }

  // Where the program's window stands on the screen, and the work area in it.
  void FindWindow() {
    std::string ids;
    ASSERT_TRUE(Tool({"xdotool", "search", "--name", "^Ardelune$"}, &ids)) << "no program window";
    const std::string id = ids.substr(0, ids.find('\n'));
    std::string geometry;
    ASSERT_TRUE(Tool({"xdotool", "getwindowgeometry", "--shell", id}, &geometry));
    std::map<std::string, int> g;
    size_t pos = 0;
    while (pos < geometry.size()) {
      const size_t end = geometry.find('\n', pos);
      const std::string line = geometry.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      if (const size_t eq = line.find('='); eq != std::string::npos) g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
      if (end == std::string::npos) break;
      pos = end + 1;
    }
    windowX = g["X"];
    windowY = g["Y"];
    windowW = g["WIDTH"];
    windowH = g["HEIGHT"];
    ASSERT_GT(windowW, 0);
    view = render::FitView(kWorkWidth, kWorkHeight, windowW, windowH);
  }
  int ScreenX(int twips) const { return windowX + static_cast<int>(std::lround(view.X(twips))); }
  int ScreenY(int twips) const { return windowY + static_cast<int>(std::lround(view.Y(twips))); }

  // Fails when the program has ended.
  void ExpectRunning(const std::string& when) {
    if (const std::optional<int> status = program.Ended()) FAIL() << "the program ended " << when << ": " << realwindow::DescribeStatus(*status);
  }

  // Waits for a frame after `mark` that shows `window` on top.
  void WaitForWindow(uint64_t mark, const std::string& window, std::chrono::milliseconds limit = kOpenLimit) {
    const bool shown = frames->WaitFor(mark, [&](const std::string& top) { return top == window; }, limit);
    ExpectRunning("while waiting for " + window);
    ASSERT_TRUE(shown) << window << " did not come; on top: " << frames->Top();
  }

  // After an input, a frame must come within kNoFrameLimit. An input that changes nothing drawn is
  // followed by one that does: the pointer passes from one bar button onto another, which both
  // redraw.
  void ExpectDrawing(uint64_t mark, const std::string& input, Twips a, Twips b) {
    if (frames->WaitFor(mark, [](const std::string&) { return true; }, kNoFrameLimit)) return;
    ExpectRunning("after " + input);
    const uint64_t again = frames->Frames();
    Move(a);
    Move(b);
    const bool drawn = frames->WaitFor(again, [](const std::string&) { return true; }, kNoFrameLimit);
    ExpectRunning("after " + input);
    ASSERT_TRUE(drawn) << "no frame for " << kNoFrameLimit.count() << " s after " << input << "; on top: " << frames->Top();
  }

  void Move(Twips p) {
    ASSERT_TRUE(Tool({"xdotool", "mousemove", "--sync", std::to_string(ScreenX(p.x)), std::to_string(ScreenY(p.y))}));
  }
  void Click(Twips p, int times = 1) {
    Move(p);
    ASSERT_TRUE(Tool({"xdotool", "click", "--repeat", std::to_string(times), "--delay", "90", "1"}));
  }
  void Key(const std::string& key) { ASSERT_TRUE(Tool({"xdotool", "key", key})); }
  void Type(const std::string& text) { ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "20", text})); }

  Shot Screenshot(const std::string& name) {
    const fs::path xwd = Scratch() / (name + ".xwd");
    EXPECT_TRUE(Tool({"xwd", "-root", "-silent", "-out", xwd.string()}));
    std::optional<Shot> shot = realwindow::ReadXwd(xwd);
    EXPECT_TRUE(shot.has_value()) << xwd;
    if (!shot) return {};
    shot->SavePng(Scratch() / (name + ".png"));
    fs::remove(xwd);
    return *shot;
  }

  // From the main window: the lesson opened through the Open dialog, then the player started.
  void OpenInThePlayer(const ShellPlaces& at, const fs::path& lesson) {
    uint64_t mark = frames->Frames();
    Click(at.open);
    ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, ui::FileDialogForm::kName));
    Click(at.fileName);
    Type(lesson.string());
    mark = frames->Frames();
    Key("Return");
    ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmMainBaiGiang"));
    mark = frames->Frames();
    Click(at.play);
    ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmBaiGiang"));
  }

  // The program's window set to every size a window takes, the pointer moved over it at each:
  // the program must draw each size and go on.
  void EverySize(const std::string& what) {
    std::string ids;
    ASSERT_TRUE(Tool({"xdotool", "search", "--name", "^Ardelune$"}, &ids)) << "no program window";
    const std::string id = ids.substr(0, ids.find('\n'));
    // At the screen's corner, so that the screenshots show the whole window.
    ASSERT_TRUE(Tool({"xdotool", "windowmove", "--sync", id, "0", "0"}));
    for (const sizetest::Size size : sizetest::WindowSizes()) {
      const std::string at = what + " at " + std::to_string(size.w) + " x " + std::to_string(size.h);
      const uint64_t mark = frames->Frames();
      const bool done =
          Tool({"xdotool", "windowsize", "--sync", id, std::to_string(size.w), std::to_string(size.h)}) &&
          Tool({"xdotool", "mousemove", "--sync", "--window", id, std::to_string(size.w / 3), std::to_string(size.h / 2)}) &&
          Tool({"xdotool", "mousemove", "--sync", "--window", id, std::to_string(size.w / 2), std::to_string(size.h / 3)});
      ASSERT_NO_FATAL_FAILURE(ExpectRunning(at));
      ASSERT_TRUE(done) << "the window could not be resized " << at;
      const bool drawn = frames->WaitFor(mark, [](const std::string&) { return true; }, kNoFrameLimit);
      ExpectRunning(at);
      ASSERT_TRUE(drawn) << "no frame " << at;
      if (size.w == 1216 && size.h == 912) Screenshot(what + "-1216x912");
    }
  }

  realwindow::XServer server;
  Child program;
  std::unique_ptr<FrameLog> frames;
  fs::path scratch, app;
  int windowX = 0, windowY = 0, windowW = 0, windowH = 0;
  render::View view;
};

// The first start on a machine with no viewer and no settings, then two lessons whose
// activities reach every family of screens, each played (answer, check, hint, reset, continue,
// the teacher's data dialog, close), then the program closed by its own icon.
TEST_F(RealWindow, AFirstStartAndTwoLessonsArePlayedToTheEnd) {
  // One code of each family: written arithmetic, counting and notation, expressions, fractions,
  // measurement, two-unit columns, clocks, word problems, geometry, drawing.
  std::vector<std::vector<Activity>> lessons = {
      {{"P2151", 2}, {"1130", 1}, {"FMath3101a", 3}, {"51111", 5}, {"M2140", 2}},
      {{"1243", 3}, {"T5201", 5}, {"FFX2101", 2}, {"M3108", 3}, {"G3203", 3}},
  };
  std::vector<fs::path> files;
  for (size_t l = 0; l < lessons.size(); ++l) {
    for (Activity& a : lessons[l]) {
      Probe(a);
      ASSERT_FALSE(a.window.empty()) << a.code << " opened no window";
      ASSERT_TRUE(a.bar.count(0) && a.bar.count(4)) << a.code << ": " << a.window << " has no bar";
    }
    files.push_back(Scratch() / ("lesson" + std::to_string(l + 1) + ".math"));
    ASSERT_TRUE(realwindow::WriteLesson(files.back(), "Bai thu " + std::to_string(l + 1), lessons[l]));
  }
  const auto withDialog = std::count_if(lessons.begin(), lessons.end(), [](const std::vector<Activity>& acts) {
    return std::any_of(acts.begin(), acts.end(), [](const Activity& a) { return !a.dialog.empty(); });
  });
  EXPECT_GT(withDialog, 0) << "no activity opens a teacher's data dialog";
  const ShellPlaces at = Places(app);
  ASSERT_EQ(at.rows.size(), 5u);
  ui::App::Get().Reset();

  const auto began = std::chrono::steady_clock::now();
  Start();
  // The help cannot be shown: its message comes first and takes the keyboard.
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(0, "MsgBox"));
  FindWindow();
  Screenshot("first-start-message");
  uint64_t mark = frames->Frames();
  Key("Return");
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmMainBaiGiang"));
  ExpectRunning("after the first start");

  // The whole main window stands on the start window: no large grey area of the empty work
  // area, the main window's own corners drawn.
  const Shot main = Screenshot("first-start-main-window");
  ASSERT_EQ(main.width, 1280);
  int grey = 0;
  for (int y = windowY; y < windowY + windowH; ++y)
    for (int x = windowX; x < windowX + windowW; ++x) grey += Near(main.At(x, y), kWorkAreaGrey, 2) ? 1 : 0;
  EXPECT_LT(grey, windowW * windowH / 50) << "grey work area shows: the main window is not drawn whole";
  const uint32_t navy = main.At(windowX + 4, windowY + 4);  // the start window around it
  EXPECT_FALSE(Near(navy, kWorkAreaGrey, 2));
  const int left = (kWorkWidth - 12000) / 2, top = (kWorkHeight - 9000) / 2;
  for (Twips corner : {Twips{left + 60, top + 60}, Twips{left + 11940, top + 60}, Twips{left + 60, top + 8940},
                       Twips{left + 11940, top + 8940}}) {
    const uint32_t c = main.At(ScreenX(corner.x), ScreenY(corner.y));
    EXPECT_FALSE(Near(c, navy, 8)) << "corner " << corner.x << "," << corner.y << " shows the start window";
    EXPECT_FALSE(Near(c, kWorkAreaGrey, 2)) << "corner " << corner.x << "," << corner.y << " shows the work area";
  }

  for (size_t l = 0; l < lessons.size(); ++l) {
    ASSERT_NO_FATAL_FAILURE(OpenInThePlayer(at, files[l]));
    for (size_t i = 0; i < lessons[l].size(); ++i) {
      const Activity& a = lessons[l][i];
      SCOPED_TRACE(a.code + " " + a.window);
      mark = frames->Frames();
      Click(at.rows[i], 2);
      ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, a.window));
      if (l == 0 && i == 0) Screenshot("exercise-screen");
      const Twips hoverA = a.bar.at(0), hoverB = a.bar.at(4);
      auto press = [&](int button, const std::string& what) {
        if (!a.bar.count(button)) return;
        const uint64_t before = frames->Frames();
        Click(a.bar.at(button));
        ASSERT_NO_FATAL_FAILURE(ExpectDrawing(before, what, hoverA, hoverB));
      };
      if (a.typing) {
        const uint64_t before = frames->Frames();
        Type("12");
        ASSERT_NO_FATAL_FAILURE(ExpectDrawing(before, "typing an answer", hoverA, hoverB));
      }
      for (const auto& [button, what] : {std::pair<int, const char*>{2, "check"}, {3, "hint"}, {1, "reset"}, {4, "continue"}}) {
        press(button, what);
        ASSERT_FALSE(HasFatalFailure());
      }
      if (!a.dialog.empty()) {
        mark = frames->Frames();
        Click(a.bar.at(5));
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, a.dialog));
        mark = frames->Frames();
        Key("Escape");
        ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, a.window));
      }
      mark = frames->Frames();
      Click(a.bar.at(0));
      ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmBaiGiang"));
      ASSERT_FALSE(HasFatalFailure());
    }
    mark = frames->Frames();
    Click(at.playerClose);
    ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmMainBaiGiang"));
  }
  Click(at.quit);
  const std::optional<int> status = program.Ended(30s);
  ASSERT_TRUE(status.has_value()) << "the quit icon did not end the program";
  EXPECT_EQ(realwindow::DescribeStatus(*status), "exited with 0");
  EXPECT_LT(std::chrono::steady_clock::now() - began, 150s);
  // Nothing went wrong on the way.
  const fs::path log = FaultLog();
  EXPECT_FALSE(fs::exists(log)) << std::ifstream(log).rdbuf();
}

// The window resized to every size it takes, over the main window and over a screen: each size is
// drawn and the program goes on (at some scales a rounded picture or clip is a row larger than
// the window's pixels).
TEST_F(RealWindow, EveryWindowSizeIsDrawn) {
  Activity a{"P2151", 2};
  Probe(a);
  ASSERT_FALSE(a.window.empty());
  const fs::path lesson = Scratch() / "sizes.math";
  ASSERT_TRUE(realwindow::WriteLesson(lesson, "Kich thuoc", {a}));
  const ShellPlaces at = Places(app);
  ASSERT_EQ(at.rows.size(), 5u);
  Start();
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(0, "MsgBox"));
  FindWindow();
  const int startW = windowW, startH = windowH;
  uint64_t mark = frames->Frames();
  Key("Return");
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, "frmMainBaiGiang"));
  ASSERT_NO_FATAL_FAILURE(EverySize("main-window"));

  // Back to the first size, where the controls' places are known, to open the screen.
  std::string ids;
  ASSERT_TRUE(Tool({"xdotool", "search", "--name", "^Ardelune$"}, &ids));
  mark = frames->Frames();
  ASSERT_TRUE(Tool({"xdotool", "windowsize", "--sync", ids.substr(0, ids.find('\n')), std::to_string(startW), std::to_string(startH)}));
  ASSERT_TRUE(frames->WaitFor(mark, [](const std::string&) { return true; }, kNoFrameLimit));
  FindWindow();
  ASSERT_NO_FATAL_FAILURE(OpenInThePlayer(at, lesson));
  mark = frames->Frames();
  Click(at.rows[0], 2);
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(mark, a.window));
  ASSERT_NO_FATAL_FAILURE(EverySize("exercise-screen"));
  ExpectRunning("after every size");
  const fs::path log = FaultLog();
  EXPECT_FALSE(fs::exists(log)) << std::ifstream(log).rdbuf();
}

// SIGTERM from outside: the program leaves its trace and ends with 128 + 15, not as the user's
// own quit.
TEST_F(RealWindow, AStopFromOutsideLeavesATraceAndANonZeroStatus) {
  Start();
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(0, "MsgBox"));
  ASSERT_EQ(::kill(program.Pid(), SIGTERM), 0);
  const std::optional<int> status = program.Ended(30s);
  ASSERT_TRUE(status.has_value()) << "SIGTERM did not end the program";
  EXPECT_EQ(realwindow::DescribeStatus(*status), "exited with 143");
  std::ifstream in(FaultLog());
  std::string line;
  ASSERT_TRUE(std::getline(in, line)) << "no trace";
  EXPECT_NE(line.find("stopped from outside by SIGTERM | where=the event loop | window=MsgBox | action=-"), std::string::npos)
      << line;
}

// The display goes away under the program: the X library calls the program's handler, which
// leaves its trace and the status of a lost display.
TEST_F(RealWindow, ADisplayThatGoesAwayLeavesATrace) {
  Start();
  ASSERT_NO_FATAL_FAILURE(WaitForWindow(0, "MsgBox"));
  server.Stop();
  const std::optional<int> status = program.Ended(30s);
  ASSERT_TRUE(status.has_value()) << "the program outlived its display";
  EXPECT_NE(realwindow::DescribeStatus(*status), "exited with 0");
  std::ifstream in(FaultLog());
  std::string line;
  ASSERT_TRUE(std::getline(in, line)) << "no trace";
  EXPECT_NE(line.find("lost the connection to the display " + server.Display() + " | where=the X library | window=MsgBox"),
            std::string::npos)
      << line;
}

// The reader of the frame reports goes away: the program goes on, and still answers its user.
TEST_F(RealWindow, AFrameReaderThatWentAwayEndsNothing) {
  int pipeFds[2];
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  ASSERT_TRUE(program.Start({(app / "ardelune").string()}, ProgramEnvironment(pipeFds[1]), {pipeFds[1]}));
  ::close(pipeFds[1]);
  pollfd report{pipeFds[0], POLLIN, 0};
  ASSERT_EQ(::poll(&report, 1, static_cast<int>(std::chrono::milliseconds(kOpenLimit).count())), 1) << "no first frame";
  char first[64];
  ASSERT_GT(::read(pipeFds[0], first, sizeof first), 0);  // the first frame was reported
  ::close(pipeFds[0]);
  FindWindow();
  // Frames follow, and their reports fail: the message goes and the main window comes, which
  // the screen shows (the program's own reports are gone, so the picture is watched instead).
  Key("Return");
  frmMainBaiGiang main;
  main.Move((kWorkWidth - 12000) / 2, (kWorkHeight - 9000) / 2, 12000, 9000);
  const Twips inside{main.Left() + 60, main.Top() + 60};
  bool shown = false;
  for (int i = 0; i < 150 && !shown && !program.Ended(); ++i) {
    const Shot shot = Screenshot("reader-gone");
    shown = shot.width > 0 && !Near(shot.At(ScreenX(inside.x), ScreenY(inside.y)), kWorkAreaGrey, 2) &&
            !Near(shot.At(ScreenX(inside.x), ScreenY(inside.y)), shot.At(windowX + 4, windowY + 4), 8);
  }
  ExpectRunning("after its frame reader went away");
  ASSERT_TRUE(shown) << "the main window did not come";
  Click(Centre(main.ImgClose));
  const std::optional<int> status = program.Ended(30s);
  ASSERT_TRUE(status.has_value()) << "the program no longer answers";
  EXPECT_EQ(realwindow::DescribeStatus(*status), "exited with 0");
}

}  // namespace
}  // namespace ard
