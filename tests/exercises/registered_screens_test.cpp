// Every screen the program registers opens under the window name it declares, its form carries
// that name, the name is one the dispatcher knows, and the form is a form to the control model
// (a screen's own Kind() once overrode the control kind, and the painter took the form for a
// button); the frame's buttons stand in the same places on all of them.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/ActionTable.h"
#include "exercises/Screens.h"
#include "exercises/arithmetic/frmDivide2593.h"
#include "exercises/arithmetic/frmPhanTichCT.h"
#include "shell/services/Layout.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

class RegisteredScreens : public ScreenFixture {};

TEST_F(RegisteredScreens, EachOpensUnderItsDeclaredNameAsAForm) {
  StartScreens(3, &RegisterExerciseScreens);
  const auto& names = RegisteredExerciseScreens();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsExerciseScreen(name)) << "not among the dispatcher's screen names";
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    bool shown = false;
    driver.ExpectModal(name, [&](ui::Form& f) {
      shown = true;
      EXPECT_EQ(f.Name(), name);
      const ui::Control& asControl = f;
      EXPECT_EQ(asControl.Kind(), ui::Form::StaticKind());
      EXPECT_NE(dynamic_cast<ScreenFrame*>(&f), nullptr);  // an exercise screen or a teacher board
      f.Unload();
    });
    EXPECT_TRUE(OpenScreen(name));
    EXPECT_TRUE(shown);
  }
}

// The frame's bar keeps one place: on every screen that shows the frame's own buttons, button i
// stands where it stands on every other screen (and an inert picture standing in for it with
// it), in the pupil's bar of five and in the teacher's bar of six. A pupil presses where Help or
// Continue always is. Boards and the number-reading screens carry bars of their own (another
// button at some index) and are not the frame's bar.
TEST_F(RegisteredScreens, FrameButtonsStandInOnePlace) {
  // 750-twip buttons at top 7450, the first at 960 + 750, the gap (8500 - (n + 2) x 750) / (n - 1).
  struct Bar {
    ExerciseMode mode;
    std::vector<int> lefts;
  };
  const Bar bars[] = {{ExerciseMode::Pupil, {1710, 3272, 4834, 6396, 7958}},
                      {ExerciseMode::Teacher, {1710, 2960, 4210, 5460, 6710, 7960}}};
  for (const Bar& bar : bars) {
    StartScreens(3, &RegisterExerciseScreens);
    const std::vector<std::string>& movies = GetButtonMovies(static_cast<int>(bar.mode), 0);
    ASSERT_EQ(UpperBound(movies), static_cast<int>(bar.lefts.size()));
    std::set<std::string> checked;
    for (const std::string& name : RegisteredExerciseScreens()) {
      SCOPED_TRACE(name + (bar.mode == ExerciseMode::Pupil ? " (pupil)" : " (teacher)"));
      gActivity.ExerciseMode = static_cast<short>(bar.mode);
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
      driver.ExpectModal(name, [&](ui::Form& f) {
        auto& s = dynamic_cast<ScreenFrame&>(f);
        const auto movieOf = [](const movie::Movie& b) {
          const std::string& path = b.MovieName();
          return path.substr(path.find_last_of("\\/") + 1);
        };
        bool frameBar = true;
        for (int i = 0; i < static_cast<int>(bar.lefts.size()); ++i)
          if (const movie::Movie* b = s.btnFlash.Find(i); b && b->Visible())
            frameBar = frameBar && movieOf(*b) == movies[static_cast<size_t>(i)];
        if (frameBar) {
          checked.insert(name);
          for (int i = 0; i < static_cast<int>(bar.lefts.size()); ++i) {
            const movie::Movie* b = s.btnFlash.Find(i);
            if (!b || !b->Visible()) continue;
            EXPECT_EQ(std::vector<int>({b->Left(), b->Top(), b->Width(), b->Height()}),
                      std::vector<int>({bar.lefts[static_cast<size_t>(i)], 7450, 750, 750}))
                << "button " << i;
          }
          for (int j = 0; j < 3; ++j)
            if (const ui::Image* img = s.imgButton.Find(j); img && img->Visible()) {
              EXPECT_EQ(img->Left(), bar.lefts[static_cast<size_t>(j) + 1]) << "picture " << j;
              EXPECT_EQ(img->Top(), 7450) << "picture " << j;
            }
        }
        f.Unload();
      });
      EXPECT_TRUE(OpenScreen(name));
    }
    for (const char* name : {"frmPSHoc", "frmPSNhanChia", "frmPSSoSanh", "frmtruLit", "frmTQType1_HS", "frmCan",
                             "frmKeThemDT", "frmVeDiemTrongNgoai", "frmGeomRectangle", "frmGeomCircle",
                             "frmGeomLines", "frmGeomCube"})
      EXPECT_TRUE(checked.count(name)) << name << " shows the frame's bar";
  }
}

// The two screens that carry a question kind of their own: it is not their control kind.
TEST_F(RegisteredScreens, QuestionKindIsNotTheControlKind) {
  frmDivide2593 divisibility;
  frmPhanTichCT placeValue;
  for (const ui::Control* c : {static_cast<const ui::Control*>(&divisibility), static_cast<const ui::Control*>(&placeValue)}) {
    EXPECT_EQ(c->Kind(), ui::Form::StaticKind()) << c->Name();
    EXPECT_EQ(ui::As<ui::Form>(const_cast<ui::Control*>(c)), c);
  }
}

}  // namespace
}  // namespace ard::screentest
