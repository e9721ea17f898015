// Every teacher dialog in every mode it has a panel for, opened as a screen opens it: the
// controls it shows stand inside its client area, and a picture of each is written among the test
// pictures as <dialog>_<mode>.png and at 180 % as <dialog>_<mode>_180.png (kept with
// ARDELUNE_KEEP_SCRATCH=1, to compare the dialogs of two builds picture by picture).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"
#include "teacher/InputDataCodes.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/support/ScreenFixture.h"

namespace ard::teacher {
namespace {

class DialogGallery : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    RegisterTeacherDialogs();
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    std::filesystem::create_directories(Pictures());
  }

  // Opens `window` with the selector already set, checks where its shown controls stand and
  // writes its picture as `picture`.
  void Show(std::string_view window, const std::string& picture) {
    SeedRandom(11);  // the panels that draw their defaults draw the same ones in every run
    bool shown = false;
    driver.ExpectModal(std::string(window), [&](ui::Form& f) {
      shown = true;
      for (const ui::Control* c : f.AllControls()) {
        if (!c->Visible() || c->Parent() != &f) continue;
        EXPECT_LE(c->Left() + c->Width(), f.ScaleWidth()) << picture << " " << c->Name();
        EXPECT_LE(c->Top() + c->Height(), f.ScaleHeight()) << picture << " " << c->Name();
      }
      Png(f, picture);
      Png(f, picture + "_180", 1.8);
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenTeacherDialog(window)) << picture;
    EXPECT_TRUE(shown) << picture;
  }

  // Every mode from 0 to 40 that `hasPanel` accepts, set as InputDataMode.
  void EveryMode(std::string_view window, const std::function<bool(int)>& hasPanel) {
    int count = 0;
    for (int mode = 0; mode <= 40; ++mode) {
      if (!hasPanel(mode)) continue;
      gTeacherData.InputDataMode = static_cast<short>(mode);
      Show(window, std::string(window) + "_" + std::to_string(mode));
      ++count;
    }
    EXPECT_GT(count, 0) << window;
  }
};

TEST_F(DialogGallery, ModeDialogs) {
  EveryMode(frmInputDiemDt::kWindowName, [](int m) { return frmInputDiemDt::MakerFor(m) != nullptr; });
  EveryMode(frmInputClock::kWindowName, [](int m) { return frmInputClock::MakerFor(m) != nullptr; });
  EveryMode(frmInputData2::kWindowName, [](int m) { return frmInputData2::MakerFor(m) != nullptr; });
  EveryMode(frmInputTQTimer::kWindowName, [](int m) { return frmInputTQTimer::MakerFor(m) != nullptr; });
  EveryMode(frmInputTinhtoanDL::kWindowName, [](int m) { return m <= 11; });
}

TEST_F(DialogGallery, CodeDialogs) {
  for (int n = 0; n <= 20; ++n) {
    const std::string code = (n < 10 ? "0" : "") + std::to_string(n);
    if (!frmInputCalenders::MakerFor(code)) continue;
    gTeacherData.InputDataCode = code;
    Show(frmInputCalenders::kWindowName, std::string(frmInputCalenders::kWindowName) + "_" + code);
  }
  for (const std::string& code : InputDataCodes()) {
    gTeacherData.InputDataCode = code;
    Show(frmInputData::kWindowName, std::string(frmInputData::kWindowName) + "_" + code);
  }
}

}  // namespace
}  // namespace ard::teacher
