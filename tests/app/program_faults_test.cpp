// The program's trace of a fault: a handler that throws leaves one line in the fault log of the
// user's cache folder, naming the error, the control, the window and the action, and the
// window goes on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/Faults.h"
#include "platform/system/FaultLog.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/HandlerFaults.h"
#include "platform/ui/Ui.h"
#include "shell/services/Program.h"
#include "state/DispatchState.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

class frmPSCongTru : public ui::Form {
 public:
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::CommandButton cmdCheck{this, "cmdCheck"};
  ui::CommandButton cmdClose{this, "cmdClose"};
  int right = 0;
  frmPSCongTru() : Form("frmPSCongTru") {
    Move(0, 0, 6000, 4000);
    txtKetQua.Move(100, 100, 1200, 400);
    cmdCheck.Move(100, 700, 1200, 400);
    cmdClose.Move(100, 1300, 1200, 400);
    cmdCheck.Click = [this](int) { right += std::stoi(txtKetQua.Text()) == 7 ? 1 : 0; };
    cmdClose.Click = [this](int) { Unload(); };
  }
};

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ProgramFaults, AHandlerThatThrowsLeavesItsLineAndTheWindowGoesOn) {
  ResetProgramState();
  testing::TestDriver driver;
  const std::filesystem::path log = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "Ardelune/faults.log";
  sys::SetFaultLog(sys::FaultLogPath("Ardelune"));
  ASSERT_EQ(std::string(sys::FaultLogFile()), log.string());
  ui::SetHandlerFaultSink(&TraceHandlerFault);
  gDispatch.CurrentAction = "FPS4105";
  auto screen = std::make_shared<frmPSCongTru>();
  driver.ExpectModal("frmPSCongTru", [&](ui::Form& f) {
    driver.Click(f, "cmdCheck");  // nothing typed: stoi("") throws
    driver.Type(f, "txtKetQua", "7");
    driver.Click(f, "cmdCheck");
    driver.Click(f, "cmdClose");
  });
  screen->ShowModal();
  ui::SetHandlerFaultSink(nullptr);
  EXPECT_EQ(screen->right, 1);
  const std::string text = ReadAll(log);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find(" pid="), std::string::npos) << text;
  EXPECT_NE(text.find("an event handler failed, the program goes on: std::invalid_argument: stoi | "
                      "where=frmPSCongTru.cmdCheck | window=frmPSCongTru | action=FPS4105\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.substr(0, 2), "20");
  EXPECT_EQ(text[10], 'T');
  ResetProgramState();
}

TEST(ProgramFaults, TheContextNamesTheWindowOnTopAndTheAction) {
  ResetProgramState();
  testing::TestDriver driver;
  EXPECT_EQ(FaultContext(), "window=- | action=-");
  auto screen = std::make_shared<frmPSCongTru>();
  screen->Show();
  gDispatch.CurrentAction = "N1150";
  EXPECT_EQ(FaultContext(), "window=frmPSCongTru | action=N1150");
  screen->Unload();
  ResetProgramState();
}

// Runs `body` in a child process with the program's own handlers installed (this one keeps its
// own), its fault log in a cache folder of its own and its stderr gathered: the wait status, the
// log and what stderr was told.
struct ChildEnd {
  int status = 0;
  std::string log, said;
};
ChildEnd RunChild(const std::string& name, const std::function<void()>& body) {
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_TEST_TMP) / ("child-" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path said = folder / "stderr";
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);  // a signal that would dump core leaves no file here
    ::setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    const int err = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, STDERR_FILENO);
    InstallFaultHandling();
    body();
    ::_exit(StopAsked() ? EndStatus() : 0);
  }
  ChildEnd end;
  EXPECT_EQ(::waitpid(child, &end.status, 0), child);
  end.log = ReadAll(folder / "cache/Ardelune/faults.log");
  end.said = ReadAll(said);
  return end;
}

// A signal from outside whose default would end the process without a word: each leaves the
// stop line in the log, tells stderr in the user's words, and ends with 128 + the signal, as
// SIGTERM does.
TEST(ProgramFaults, EverySignalThatWouldEndTheProgramLeavesTheStopTrace) {
  const struct {
    int sig;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},       {SIGHUP, "SIGHUP"},   {SIGQUIT, "SIGQUIT"},
               {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"},     {SIGALRM, "SIGALRM"}, {SIGVTALRM, "SIGVTALRM"},
               {SIGPROF, "SIGPROF"}, {SIGXCPU, "SIGXCPU"},     {SIGXFSZ, "SIGXFSZ"}, {SIGPOLL, "SIGPOLL"},
               {SIGPWR, "SIGPWR"}};
  for (const auto& c : cases) {
    const ChildEnd end = RunChild(c.name, [&] { ::raise(c.sig); });
    EXPECT_TRUE(WIFEXITED(end.status)) << c.name << " ended the process at once";
    if (WIFEXITED(end.status)) {
      EXPECT_EQ(WEXITSTATUS(end.status), 128 + c.sig) << c.name;
    }
    EXPECT_NE(end.log.find(std::string("stopped from outside by ") + c.name + " | where=the event loop | window=- | action=-\n"),
              std::string::npos)
        << c.name << ": " << end.log;
    EXPECT_EQ(end.said, std::string("Ardelune: chương trình dừng vì nhận tín hiệu ") + c.name + " từ bên ngoài.\n");
  }
}

// The ends outside the event loop: each tells stderr its cause in one line, leaves its line in
// the log and ends with its own status, never 0 and never the status a library chose.
TEST(ProgramFaults, EveryEndOutsideTheLoopSaysItsCauseAndHasItsStatus) {
  const struct {
    const char* name;
    std::function<void()> body;
    bool exited;  // else ended by the signal
    int status;   // the exit status, or the signal
    std::string said, logged;
  } cases[] = {
      {"an exception no handler caught", [] { std::thread([] { throw std::runtime_error("kaputt"); }).join(); }, true,
       static_cast<int>(ProgramEnd::ProgramFault),
       "Ardelune: chương trình dừng vì một lỗi không được xử lý (std::runtime_error: kaputt).\n",
       "ended by an exception that no handler caught: std::runtime_error: kaputt | where=outside the event handlers"},
      {"memory run out", [] { std::thread([] { throw std::bad_alloc(); }).join(); }, true,
       static_cast<int>(ProgramEnd::OutOfMemory), "Ardelune: chương trình dừng vì hết bộ nhớ.\n",
       "ended by an exception that no handler caught: std::bad_alloc"},
      {"exit(0) from a library", [] { std::exit(0); }, true, static_cast<int>(ProgramEnd::LibraryExit),
       "Ardelune: một thư viện đã kết thúc chương trình (bằng lệnh exit).\n",
       "ended by a call to exit() from inside a library | where=outside the event loop"},
      {"exit(1) from a library", [] { std::exit(1); }, true, static_cast<int>(ProgramEnd::LibraryExit),
       "Ardelune: một thư viện đã kết thúc chương trình (bằng lệnh exit).\n",
       "ended by a call to exit() from inside a library | where=outside the event loop"},
      // A crash keeps its signal, which a core dump and a debugger want.
      {"a crash", [] { ::raise(SIGABRT); }, false, SIGABRT,
       "Ardelune: chương trình gặp lỗi nghiêm trọng (tín hiệu SIGABRT) và phải dừng.\n",
       "crashed with SIGABRT | where=signal handler"},
      {"a second stop while the first waits", [] {
         ::raise(SIGTERM);
         ::raise(SIGINT);
       }, true, 128 + SIGINT, "Ardelune: chương trình dừng ngay vì nhận tín hiệu SIGINT lần thứ hai.\n",
       "ended at once by a second SIGINT | where=signal handler"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildEnd end = RunChild(c.name, c.body);
    if (c.exited) {
      ASSERT_TRUE(WIFEXITED(end.status)) << end.status;
      EXPECT_EQ(WEXITSTATUS(end.status), c.status);
    } else {
      ASSERT_TRUE(WIFSIGNALED(end.status)) << end.status;
      EXPECT_EQ(WTERMSIG(end.status), c.status);
    }
    EXPECT_EQ(end.said, c.said);
    EXPECT_NE(end.log.find(c.logged), std::string::npos) << end.log;
  }
}

}  // namespace
}  // namespace ard
