// The score box stands clear of the boards: on the screens whose board starts just under it and
// reaches under it, nothing is painted over the box at any size the window takes.
#include <cstdio>
#include <string>

#include "exercises/Screens.h"
#include "tests/exercises/layout_check.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

// 100 % (1024 x 768) to 180 % (1920 x 1080), as the layout check looks at the screens.
constexpr double kScoreBoxScales[] = {1.0, 1.07, 1.125, 1.1875, 1.25, 1.4, 1.5, 1.6, 1.8};

class ScoreBox : public ScreenFixture {};

TEST_F(ScoreBox, NoBoardBesideItIsPaintedOverIt) {
  for (const char* name : {"frmChia0", "frmChiaKRG", "frmChiaRG", "frmChiaRuRG", "frmNgang3So", "frmChiaNgTpRG",
                           "frmChiaTPTPRG", "frmChiaTpNgRG", "frmPSCongTru", "frmPSNguyen", "frmPSNhanChia"}) {
    StartScreens(7, &RegisterExerciseScreens);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    bool shown = false;
    driver.ExpectModal(name, [&](ui::Form& f) {
      shown = true;
      EXPECT_TRUE(static_cast<ScreenFrame&>(f).lblMark.Visible()) << name;
      for (double scale : kScoreBoxScales)
        for (const layoutcheck::Finding& x : layoutcheck::Measure(layoutcheck::Describe(f, scale), {}))
          if (x.rule == layoutcheck::Rule::Covered && x.control == "lblMark")
            ADD_FAILURE() << name << " at " << scale * 100 << " %: " << x.detail;
      f.Unload();
    });
    OpenScreen(name);
    EXPECT_TRUE(shown) << name;
  }
}

}  // namespace
}  // namespace ard::screentest
