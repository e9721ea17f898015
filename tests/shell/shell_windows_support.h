#pragma once
// Set-up of the tests that play the shell's windows: a program folder of the test's own, the
// help, web and desktop tools recorded instead of started, and every exercise screen replaced
// by a recorder of what it would have seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/BindProgram.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/testing/Gtest.h"
#include "shell/frmStart.h"
#include "shell/lessons/DocReg.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "shell/services/Settings.h"
#include "shell/services/frmAbout.h"
#include "shell_support.h"
#include "state/AppState.h"
#include "state/DispatchState.h"

namespace ard::shelltest {

// What an exercise screen saw when the player started it.
struct Started {
  std::string window, action;
  short grade, kind, mode;
  bool stay;
  int counter;
};

class ShellWindows : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    app = MakeProgramFolder();
    BindProgram();
    ResetScreenRegistry();  // the screens give way to the recorder below
    SetHelpOpenerForTesting([this](const std::filesystem::path& p) {
      helps.push_back(p);
      events.push_back("help");
    });
    SetDesktopToolRunnerForTesting([](const std::vector<std::string>&) {});
    SetUrlOpenerForTesting([this](const std::string& url, int*) {
      urls.push_back(url);
      return true;
    });
    SetUserNumberFormatForTesting([](double) { return std::string("1.25"); });
    SetFallbackScreenOpener([this](std::string_view window) {
      started.push_back({std::string(window), gDispatch.CurrentAction, gActivity.ActivityClass, gActivity.ActivityKind,
                         gActivity.ExerciseMode, gDispatch.StayInForm, gDispatch.VariantCounter});
    });
    SetCommandLine("");
    SetMainWindowHost({});
    lessons = Scratch() / "lessons";
    std::filesystem::create_directories(lessons);
    for (const char* f : {"PhepCong.math", "MatKhau.math"})
      std::filesystem::copy_file(std::filesystem::path(ARDELUNE_SOURCE_DIR) / "tests/shell/fixtures" / f, lessons / f);
  }
  void TearDown() override {
    SetHelpOpenerForTesting(nullptr);
    SetDesktopToolRunnerForTesting(nullptr);
    SetUrlOpenerForTesting(nullptr);
    SetUserNumberFormatForTesting(nullptr);
    ResetScreenRegistry();
    SetMainWindowHost({});
    SetCommandLine("");
    ShellTest::TearDown();
  }
  std::string Lesson(const char* name) const { return (lessons / name).string(); }
  // Scripts the open dialog to choose a file by typing its full path.
  void ChooseInDialog(const std::string& path) {
    driver.ExpectModal(ui::FileDialogForm::kName, [this, path](ui::Form& f) { driver.Type(f, "txtFileName", path + "\n"); });
  }

  testing::TestDriver driver;
  std::filesystem::path app, lessons;
  std::vector<std::filesystem::path> helps;
  std::vector<std::string> events, urls;
  std::vector<Started> started;
};

}  // namespace ard::shelltest
