// The program's trace of a fault: a handler that throws leaves one line in the fault log of the
// user's cache folder, naming the error, the control, the window and the action, and the
// window goes on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Faults.h"
#include "platform/system/FaultLog.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/HandlerFaults.h"
#include "platform/ui/Ui.h"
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

// A signal from outside whose default would end the process without a word: each leaves the
// stop line and ends with 128 + the signal, as SIGTERM does. The handlers are the program's
// own, installed in a child process so that this one keeps its own.
TEST(ProgramFaults, EverySignalThatWouldEndTheProgramLeavesTheStopTrace) {
  const struct {
    int sig;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},       {SIGHUP, "SIGHUP"},   {SIGQUIT, "SIGQUIT"},
               {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"},     {SIGALRM, "SIGALRM"}, {SIGVTALRM, "SIGVTALRM"},
               {SIGPROF, "SIGPROF"}, {SIGXCPU, "SIGXCPU"},     {SIGXFSZ, "SIGXFSZ"}, {SIGPOLL, "SIGPOLL"},
               {SIGPWR, "SIGPWR"}};
  for (const auto& c : cases) {
    const std::filesystem::path cache = std::filesystem::path(ARDELUNE_TEST_TMP) / ("cache-" + std::string(c.name));
    std::filesystem::remove_all(cache);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);  // a signal that would dump core leaves no file here
      ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
      InstallFaultHandling();
      ::raise(c.sig);
      ::_exit(StopAsked() ? EndStatus() : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << c.name << " ended the process at once";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 128 + c.sig) << c.name;
    }
    const std::string text = ReadAll(cache / "Ardelune/faults.log");
    EXPECT_NE(text.find(std::string("stopped from outside by ") + c.name + " | where=the event loop | window=- | action=-\n"),
              std::string::npos)
        << c.name << ": " << text;
  }
}

}  // namespace
}  // namespace ard
