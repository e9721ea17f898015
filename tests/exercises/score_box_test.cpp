// The score box stands clear of the boards: on the screens whose board starts just under it and
// reaches under it, nothing is painted over the box at any size the window takes; and the boards
// that span the frame under it keep their place whatever the box's.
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

// The geometry boards that span the frame under the score start 1440 twips down, where they stood
// when the score box ended there: the box standing higher moves no board, nor what is on it.
TEST_F(ScoreBox, BoardsUnderItKeepTheirPlace) {
  struct Case {
    const char* screen;
    const char* board;
  };
  for (const Case& c : {Case{"frmGeomCube", "Pic"}, Case{"frmGeomTriangle", "Pic"}, Case{"frmGeomCircle", "Pic"},
                        Case{"frmGeomRectangle", "Pic"}, Case{"frmGeomLines", "Pic"},
                        Case{"frmDiemTrongNgoaiDS", "Pic"}, Case{"frmHTruCau", "pic"},
                        Case{"frmToMauDT", "Picturekehong"}}) {
    StartScreens(7, &RegisterExerciseScreens);
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(c.screen));
    bool shown = false;
    driver.ExpectModal(c.screen, [&](ui::Form& f) {
      shown = true;
      const ui::Control* board = f.FindControl(c.board);
      ASSERT_NE(board, nullptr) << c.screen;
      const ui::Control& mark = static_cast<ScreenFrame&>(f).lblMark;
      EXPECT_EQ(board->Top(), 1440) << c.screen;
      EXPECT_GE(board->Top(), mark.Top() + mark.Height()) << c.screen;
      f.Unload();
    });
    OpenScreen(c.screen);
    EXPECT_TRUE(shown) << c.screen;
  }
}

}  // namespace
}  // namespace ard::screentest
