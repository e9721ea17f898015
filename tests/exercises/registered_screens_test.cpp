// Every screen the program registers opens under the window name it declares, its form carries
// that name, the name is one the dispatcher knows, and the form is a form to the control model
// (a screen's own Kind() once overrode the control kind, and the painter took the form for a
// button).
#include <string>
#include <string_view>

#include "dispatch/ActionTable.h"
#include "exercises/Screens.h"
#include "exercises/arithmetic/frmDivide2593.h"
#include "exercises/arithmetic/frmPhanTichCT.h"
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
