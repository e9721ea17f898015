#pragma once
// A teacher dialog opened from the teacher-data button of a landed screen, as the teacher does it.
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "shell/frame/ExerciseForm.h"
#include "state/TeacherData.h"
#include "teacher/TeacherDialogs.h"
#include "tests/support/ScreenFixture.h"

namespace ard::teacher {

// Texts joined with "|" after each.
inline std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p + "|";
  return out;
}

template <class Dialog>
class DialogOnScreenTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    StartScreens(11, &RegisterExerciseScreens, {});
    RegisterTeacherDialogs();
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  }

  // Opens `window` on a problem of its own and runs `play` on it.
  void OnScreen(const char* window, std::function<void(ExerciseForm&)> play) {
    const std::string subCode(screentest::SubCodeFor(window));
    ASSERT_FALSE(subCode.empty()) << window;
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    Play<ExerciseForm>(window, std::move(play));
  }

  // Presses the teacher-data button and runs `step` on the dialog it opens.
  void InDialog(ExerciseForm& s, std::function<void(Dialog&)> step) {
    bool shown = false;
    driver.ExpectModal(std::string(Dialog::kWindowName), [&](ui::Form& f) {
      shown = true;
      step(static_cast<Dialog&>(f));
    });
    Press(s, screentest::kTeacherData);
    EXPECT_TRUE(shown) << s.Name() << " opened no " << Dialog::kWindowName;
  }

  // Opens the dialog in `mode` as a screen does, without the screen, and runs `step` on it.
  void OpenInMode(int mode, std::function<void(Dialog&)> step) {
    OpenWithSelector(Dialog::kWindowName, mode, gTeacherData.InputDataCode,
                     [&](ui::Form& f) { step(static_cast<Dialog&>(f)); });
  }

  // Opens any dialog `window` with the selectors a screen sets (`mode`, `code`), without the
  // screen, and runs `step` on it; a dialog the step leaves open is then closed.
  void OpenWithSelector(std::string_view window, int mode, const std::string& code,
                        const std::function<void(ui::Form&)>& step) {
    gTeacherData.InputDataMode = static_cast<short>(mode);
    gTeacherData.InputDataCode = code;
    bool shown = false;
    driver.ExpectModal(std::string(window), [&](ui::Form& f) {
      shown = true;
      step(f);
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenTeacherDialog(window));
    EXPECT_TRUE(shown) << window << " " << mode << " " << code;
  }
};

}  // namespace ard::teacher
