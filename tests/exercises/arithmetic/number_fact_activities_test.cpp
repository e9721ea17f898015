// The activities of the table drills and the facts, divisibility, place-value and average screens
// run from their action codes: the dispatcher opens the screen with the code as its sub-code, the pupil
// goes on problem after problem, and No to the continue question closes the screen and hands the
// activity back to the dispatcher, which ends it.
#include <string>

#include "tests/exercises/arithmetic/number_fact_support.h"

namespace ard::numberfacttest {
namespace {

class ActivityTest : public ScreenTest {};

TEST_F(ActivityTest, EachCodeOpensItsScreenAndNoEndsTheActivity) {
  const struct {
    const char* code;
    const char* window;
  } activities[] = {{"22013", "frmBangNhan"}, {"31127", "frmBangChia"},   {"2213", "frmNhanChiaHS"},
                    {"A4205", "frmDivide2593"}, {"N4112", "frmPhanTichCT"}, {"P41112", "frmTBcong"}};
  gActivity.ExerciseMode = 1;  // the pupil's bar: five buttons
  gSettings.GiftDisplay = false;
  for (const auto& a : activities) {
    SCOPED_TRACE(a.code);
    PlayCode<ExerciseForm>(a.code, a.window, [&](ExerciseForm& s) {
      EXPECT_EQ(gDispatch.CurrentSubCode, a.code);
      EXPECT_FALSE(s.btnFlash[kTeacherData].Visible());
      EXPECT_EQ(gScore.ProblemCount, 1);
      ASSERT_EQ(gSettings.ProblemsBeforeAsk, 4);
      ContinueUntilTheQuestion(s);
    });
    EXPECT_TRUE(ui::App::Get().Forms().empty());
  }
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

}  // namespace
}  // namespace ard::numberfacttest
