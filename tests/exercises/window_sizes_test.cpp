// Screens drawn in a window of every size it takes, as the window draws them: fitted, centred,
// the letterbox around. A scale that rounds a picture or a clip a pixel past the window must
// not draw past it (the sanitizer build reports any write outside a pixmap).
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WindowSizes.h"

namespace ard::screentest {
namespace {

// Screens with a full-window picture and a pad, drawings on a board, a picture on a table and a
// calendar, each checked so that its feedback picture shows over it.
constexpr const char* kSampleScreens[] = {"frmAddSub2Row", "frmVeDTVuongGocSongSong", "frmPSNhanChia", "frmCalender2"};

class WindowSizes : public ScreenFixture {};

TEST_F(WindowSizes, ScreensDrawInsideTheWindowAtEverySize) {
  for (const char* name : kSampleScreens) {
    StartScreens(11, &RegisterExerciseScreens);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    bool shown = false;
    driver.ExpectModal(name, [&](ui::Form& f) {
      shown = true;
      static_cast<ScreenFrame&>(f).ButtonPress(kCheck);
      if (f.Loaded()) {
        EXPECT_EQ(sizetest::DrawAtEverySize(), std::vector<std::string>{}) << name;
        f.Unload();
      }
    });
    OpenScreen(name);
    EXPECT_TRUE(shown) << name;
  }
}

}  // namespace
}  // namespace ard::screentest
