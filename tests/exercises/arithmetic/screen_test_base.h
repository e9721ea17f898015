#pragma once
// What every test that plays an arithmetic screen starts from: the program folder of the build,
// a seeded generator, the screens under test registered by name, teacher-data dialogs that write
// the problem a test asks for (the screens build a problem from the record when a dialog says
// OK), and the presses of a pupil.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/ScreenRegistry.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/App.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"
#include "shell/ExerciseForm.h"
#include "state/DispatchState.h"
#include "state/ProgramState.h"
#include "state/TeacherData.h"

namespace ard::screentest {

// Button indices of the bar.
constexpr int kClose = 0, kReset = 1, kCheck = 2, kHint = 3, kContinue = 4, kTeacherData = 5;

class ScreenTestBase : public ::testing::Test {
 protected:
  void StartScreens(uint32_t seed, void (*registerScreens)(),
                    std::initializer_list<const char*> dialogs = {"frmInputData"}) {
    ResetProgramState();
    ResetScreenRegistry();
    ResetTeacherDialogs();
    files::SetAppPath(ARDELUNE_APP_DIR);
    std::filesystem::create_directories(Pictures());
    SeedRandom(seed);
    registerScreens();
    for (const char* dialog : dialogs)
      RegisterTeacherDialog(dialog, [this, dialog] {
        opened = dialog;
        openedCode = gTeacherData.InputDataCode;
        openedMode = gTeacherData.InputDataMode;
        dialogCodes.push_back(gTeacherData.InputDataCode);
        if (!teacherProblem) return;
        teacherProblem();
        gTeacherData.InputDataOk = true;
      });
  }
  void TearDown() override {
    ResetScreenRegistry();
    ResetTeacherDialogs();
  }

  static std::filesystem::path Pictures() { return std::filesystem::path(ARDELUNE_TEST_TMP) / "screens"; }

  // Presses a pad key on its face, as a pupil does.
  void PadKey(ExerciseForm& s, const std::string& key) {
    auto spot = s.swfdayso.FindHotSpot(key);
    ASSERT_TRUE(spot) << "no pad key " << key;
    driver.MouseDown(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
    driver.MouseUp(s.swfdayso, ui::kLeftButton, 0, spot->CenterX(), spot->CenterY());
  }
  void Press(ExerciseForm& s, int button) { driver.Click(s.btnFlash[button]); }

  // Opens a screen by its window name and runs `play` on it while it is shown.
  template <class Screen>
  void Play(std::string_view window, std::function<void(Screen&)> play) {
    bool played = false;
    driver.ExpectModal(std::string(window), [&](ui::Form& f) {
      played = true;
      play(static_cast<Screen&>(f));
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenScreen(window));
    EXPECT_TRUE(played) << window << " did not open";
  }

  testing::TestDriver driver;
  std::function<void()> teacherProblem;
  std::vector<std::string> dialogCodes;
  std::string opened, openedCode;
  int openedMode = 0;
};

}  // namespace ard::screentest
