// The built program's ends, started as a user starts it: an end the user did not ask for tells
// its cause on stderr in one line and exits with a status of its own; a second copy, the answer
// to a start while the program runs, ends as the user's own end does, silently with 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/system/Profile.h"
#include "shell/services/FileErrors.h"
#include "shell/services/Program.h"
#include "shell/services/Settings.h"
#include "tests/integration/RealWindow.h"

extern char** environ;

namespace ard {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using realwindow::Child;
using realwindow::FrameLog;

constexpr auto kWindowLimit = 20s;

// What a started program said and how it ended.
struct Outcome {
  std::optional<int> status;  // the wait status
  std::string said;           // its standard error and output
};

class ProgramEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::path(ARDELUNE_TEST_TMP) / "ends" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(scratch);
    fs::create_directories(scratch / "nobin");
    // The folder of the single-instance lock and of display sockets: a short path, as a user's
    // is (a socket's path has room for 107 bytes).
    char run[] = "/tmp/ardelune-run-XXXXXX";
    ASSERT_NE(::mkdtemp(run), nullptr);
    runtime = run;
  }
  void TearDown() override { fs::remove_all(runtime); }

  // A program folder of its own: its settings file is the case's.
  fs::path ProgramFolder(const std::string& name) {
    const fs::path app = scratch / name;
    realwindow::MakeProgramFolder(app);
    return app;
  }

  // The user's environment less what the case sets: its display, its own folders, no help viewer.
  std::vector<std::string> Environment(const std::vector<std::string>& own) const {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      const std::string name = v.substr(0, v.find('='));
      if (name == "SDL_VIDEODRIVER" || name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "PATH" ||
          name.rfind("XDG_", 0) == 0 || name.rfind("ARDELUNE_", 0) == 0)
        continue;
      env.push_back(v);
    }
    env.push_back("PATH=" + (scratch / "nobin").string());
    env.push_back("XDG_CACHE_HOME=" + (scratch / "cache").string());
    env.push_back("XDG_CONFIG_HOME=" + (scratch / "config").string());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.insert(env.end(), own.begin(), own.end());
    return env;
  }

  // Starts the program of `app` with its frame reports read into `frames` and what it writes on
  // stderr and stdout gathered through `said`.
  void Start(Child& program, const fs::path& app, std::vector<std::string> env, std::unique_ptr<FrameLog>& frames,
             int& said) {
    int reports[2], output[2];
    ASSERT_EQ(::pipe2(reports, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    env.push_back("ARDELUNE_BENCH_FD=" + std::to_string(reports[1]));
    // The shell only joins the program's stderr to the output it is given, then becomes it.
    ASSERT_TRUE(program.Start({"sh", "-c", "exec \"$0\" 2>&1", (app / "ardelune").string()}, Environment(env),
                              {reports[1]}, output[1]));
    ::close(reports[1]);
    ::close(output[1]);
    frames = std::make_unique<FrameLog>(reports[0]);
    said = output[0];
  }

  // Waits for the end; what was said is read to its end.
  static Outcome Finish(Child& program, int said) {
    Outcome out;
    out.status = program.Ended(30s);
    if (!out.status) program.Stop();
    char buf[4096];
    for (;;) {
      pollfd p{said, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) break;
      const ssize_t n = ::read(said, buf, sizeof buf);
      if (n <= 0) break;
      out.said.append(buf, static_cast<size_t>(n));
    }
    ::close(said);
    return out;
  }

  bool Key(const std::string& display, const std::string& key) {
    return realwindow::RunTool({"xdotool", "key", key}, {"DISPLAY=" + display}, 20s);
  }

  fs::path scratch, runtime;
};

// The nine first-run values, so that a start opens no help and goes straight to the main window.
void WriteGoodSettings(const fs::path& app) {
  files::SetAppPath(app.string());
  ASSERT_TRUE(WriteDefaultSettings());
  files::SetAppPath(ARDELUNE_APP_DIR);
}

// A settings file larger than any the program reads (its bytes are never there: a sparse file).
void MakeTooLarge(const fs::path& app) {
  std::ofstream(app / "Ardelune.ini").close();
  fs::resize_file(app / "Ardelune.ini", 2u << 20);
}

void MakeFolder(const fs::path& app) { fs::create_directory(app / "Ardelune.ini"); }

std::string Exited(int status) { return "exited with " + std::to_string(status); }
std::string Exited(ProgramEnd end) { return Exited(static_cast<int>(end)); }

// The line a case expects, given its program folder.
using Line = std::function<std::string(const fs::path& app)>;
Line Said(std::string line) {
  return [line](const fs::path&) { return line; };
}
// "Tệp “<the settings file>”: <cause>. <end>".
Line SettingsSaid(std::function<std::string(const fs::path& ini)> cause, std::string end) {
  return [cause, end](const fs::path& app) {
    const fs::path ini = app / "Ardelune.ini";
    return "Ardelune: Tệp “" + ini.string() + "”: " + cause(ini) + ". " + end;
  };
}
const std::string kNotRead = "Không đọc được tệp thông số, chương trình dừng.";
const std::string kNotWritten = "Không ghi được tệp thông số, chương trình dừng.";

TEST_F(ProgramEnds, EveryEndTheUserDidNotAskForSaysItsCauseAndHasItsStatus) {
  realwindow::XServer server;
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  const std::string x = "DISPLAY=" + server.Display();
  enum class Then { Nothing, AnswerTheMessage, Terminate, HangUp };
  const std::string tail = " (chương trình cần một màn hình X, không chạy được qua ssh không chuyển tiếp X hay từ một dịch vụ).";
  const struct {
    const char* name;
    std::vector<std::string> env;
    std::function<void(const fs::path& app)> prepare;
    const char* waitFor;  // the window on top when the case acts; nullptr: it acts on nothing
    Then then;
    std::string status;
    Line line;  // the one line said
  } cases[] = {
      {"no DISPLAY, the X driver", {"SDL_VIDEODRIVER=x11"}, nullptr, nullptr, Then::Nothing,
       Exited(ProgramEnd::NoDisplay), Said("Ardelune: không có màn hình để mở cửa sổ: biến DISPLAY chưa được đặt" + tail)},
      {"no DISPLAY, the driver SDL picks", {}, nullptr, nullptr, Then::Nothing, Exited(ProgramEnd::NoDisplay),
       Said("Ardelune: không có màn hình để mở cửa sổ: biến DISPLAY chưa được đặt" + tail)},
      {"a driver with no screen", {"SDL_VIDEODRIVER=dummy"}, nullptr, nullptr, Then::Nothing,
       Exited(ProgramEnd::NoDisplay),
       Said("Ardelune: trình điều khiển màn hình “dummy” (SDL_VIDEODRIVER) không có màn hình để hiện cửa sổ.")},
      {"a settings file too large to read", {x, "SDL_VIDEODRIVER=x11"}, &MakeTooLarge, "DialogCom",
       Then::AnswerTheMessage, Exited(ProgramEnd::SettingsUnreadable),
       SettingsSaid([](const fs::path&) { return FileTooLargeText(sys::kMaxProfileBytes); }, kNotRead)},
      {"a folder where the settings file is to be made", {x, "SDL_VIDEODRIVER=x11"}, &MakeFolder, "DialogCom",
       Then::AnswerTheMessage, Exited(ProgramEnd::SettingsUnwritable),
       SettingsSaid([](const fs::path&) { return std::string(kIsFolderText); }, kNotWritten)},
      {"a settings file that is a link to itself", {x, "SDL_VIDEODRIVER=x11"},
       [](const fs::path& app) { fs::create_symlink("Ardelune.ini", app / "Ardelune.ini"); }, "DialogCom",
       Then::AnswerTheMessage, Exited(ProgramEnd::SettingsUnwritable),
       SettingsSaid([](const fs::path& ini) { return FileFailureText(ini.string(), FileAccess::Write, ELOOP); },
                    kNotWritten)},
      {"SIGTERM after the main window", {x, "SDL_VIDEODRIVER=x11"}, &WriteGoodSettings, "frmMainBaiGiang",
       Then::Terminate, Exited(128 + SIGTERM),
       Said("Ardelune: chương trình dừng vì nhận tín hiệu SIGTERM từ bên ngoài.")},
      // The stop from outside comes first: the settings' end that the message was to lead to
      // says nothing more.
      {"SIGHUP while the settings' message waits", {x, "SDL_VIDEODRIVER=x11"}, &MakeFolder, "DialogCom", Then::HangUp,
       Exited(128 + SIGHUP), Said("Ardelune: chương trình dừng vì nhận tín hiệu SIGHUP từ bên ngoài.")},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path app = ProgramFolder("app" + std::to_string(n++));
    if (c.prepare) c.prepare(app);
    Child program;
    std::unique_ptr<FrameLog> frames;
    int said = -1;
    ASSERT_NO_FATAL_FAILURE(Start(program, app, c.env, frames, said));
    if (c.waitFor) {
      const std::string window = c.waitFor;
      EXPECT_TRUE(frames->WaitFor(0, [&](const std::string& top) { return top == window; }, kWindowLimit))
          << window << " did not come; on top: " << frames->Top();
      bool acted = true;
      if (c.then == Then::AnswerTheMessage) acted = Key(server.Display(), "Return");
      if (c.then == Then::Terminate) acted = ::kill(program.Pid(), SIGTERM) == 0;
      if (c.then == Then::HangUp) acted = ::kill(program.Pid(), SIGHUP) == 0;
      EXPECT_TRUE(acted);
    }
    const Outcome out = Finish(program, said);
    ASSERT_TRUE(out.status.has_value()) << "the program did not end";
    EXPECT_EQ(realwindow::DescribeStatus(*out.status), c.status);
    EXPECT_EQ(out.said, c.line(app) + "\n");
  }
}

// A display nobody serves: its name is said, with the words of the video library after it.
TEST_F(ProgramEnds, ADisplayThatCannotBeReachedIsNamed) {
  const fs::path app = ProgramFolder("app");
  Child program;
  std::unique_ptr<FrameLog> frames;
  int said = -1;
  ASSERT_NO_FATAL_FAILURE(Start(program, app, {"DISPLAY=:4093", "SDL_VIDEODRIVER=x11"}, frames, said));
  const Outcome out = Finish(program, said);
  ASSERT_TRUE(out.status.has_value()) << "the program did not end";
  EXPECT_EQ(realwindow::DescribeStatus(*out.status), Exited(ProgramEnd::NoDisplay));
  const std::string head = "Ardelune: không kết nối được với màn hình “:4093”";
  EXPECT_EQ(out.said.substr(0, head.size()), head) << out.said;
  EXPECT_EQ(out.said.find('\n'), out.said.size() - 1) << out.said;
}

// The display goes away under the running program: the X library's end is the program's own,
// which names the display.
TEST_F(ProgramEnds, ADisplayThatGoesAwayIsNamed) {
  realwindow::XServer server;
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  const fs::path app = ProgramFolder("app");
  WriteGoodSettings(app);
  Child program;
  std::unique_ptr<FrameLog> frames;
  int said = -1;
  ASSERT_NO_FATAL_FAILURE(Start(program, app, {"DISPLAY=" + server.Display(), "SDL_VIDEODRIVER=x11"}, frames, said));
  ASSERT_TRUE(frames->WaitFor(0, [](const std::string& top) { return top == "frmMainBaiGiang"; }, kWindowLimit));
  server.Stop();
  const Outcome out = Finish(program, said);
  ASSERT_TRUE(out.status.has_value()) << "the program outlived its display";
  EXPECT_EQ(realwindow::DescribeStatus(*out.status), Exited(ProgramEnd::DisplayLost));
  EXPECT_EQ(out.said, "Ardelune: mất kết nối với màn hình X “" + server.Display() + "”, chương trình dừng.\n");
}

// A second start while the program runs: the copy ends at once, as the user's own end does, and
// the running program goes on.
TEST_F(ProgramEnds, ASecondCopyEndsSilentlyAndTheFirstGoesOn) {
  realwindow::XServer server;
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  const std::vector<std::string> env{"DISPLAY=" + server.Display(), "SDL_VIDEODRIVER=x11"};
  const fs::path app = ProgramFolder("app");
  WriteGoodSettings(app);
  Child first, second;
  std::unique_ptr<FrameLog> firstFrames, secondFrames;
  int firstSaid = -1, secondSaid = -1;
  ASSERT_NO_FATAL_FAILURE(Start(first, app, env, firstFrames, firstSaid));
  ASSERT_TRUE(firstFrames->WaitFor(0, [](const std::string& top) { return top == "frmMainBaiGiang"; }, kWindowLimit));
  ASSERT_NO_FATAL_FAILURE(Start(second, app, env, secondFrames, secondSaid));
  const Outcome copy = Finish(second, secondSaid);
  ASSERT_TRUE(copy.status.has_value());
  EXPECT_EQ(realwindow::DescribeStatus(*copy.status), "exited with 0");
  EXPECT_EQ(copy.said, "");
  EXPECT_FALSE(first.Ended(200ms).has_value()) << "the first copy ended";
  first.Stop();
  ::close(firstSaid);
}

}  // namespace
}  // namespace ard
