// The program as BindProgram binds it: one generator behind every draw, the screens registered
// by name, the empty frame for a name without one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/BindProgram.h"
#include "dispatch/Random.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/files/Paths.h"
#include "platform/testing/Gtest.h"
#include "platform/ui/App.h"
#include "problems/draw/Random.h"
#include "shell/EmptyExerciseForm.h"
#include "shell/frame/ExerciseForm.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

class BoundProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    files::SetAppPath(ARDELUNE_APP_DIR);
    BindProgram();
  }
  void TearDown() override {
    SetRandomUnitSource(nullptr);
    SetDispatchRandomSource(nullptr);
    ResetScreenRegistry();
  }
  testing::TestDriver driver;
};

TEST_F(BoundProgram, OneSeedReproducesTheProblemsAndTheActivitiesPicked) {
  auto play = [] {
    SeedRandom(2024);
    std::vector<double> draws;
    for (int i = 0; i < 100; ++i) {
      draws.push_back(RandomNumber(1, 1000));
      draws.push_back(DispatchRandom(1, 9));
    }
    return draws;
  };
  const std::vector<double> first = play();
  EXPECT_EQ(play(), first);
  for (size_t i = 1; i < first.size(); i += 2) EXPECT_TRUE(first[i] >= 1 && first[i] <= 9) << first[i];

  // The launchers draw from the problems' generator itself, not from one seeded alike.
  SetRandomUnitSource([] { return 0.5; });
  EXPECT_EQ(DispatchRandom(1, 10), 6);
  EXPECT_EQ(DispatchRandom(4, 4), 4);
  EXPECT_EQ(DispatchRandom(5, 3), 5);  // crossed bounds keep the lower one
}

// A name the lesson player may open with no screen registered for it goes to the fallback that
// BindProgram binds: the empty frame, under the name asked for, saying that the exercise is being
// built. Every screen is built, so one name is unbound here.
TEST_F(BoundProgram, ANameWithoutAScreenOpensTheEmptyFrame) {
  const std::string_view name = "frmNgang";
  ASSERT_TRUE(HasScreenOpener(name));
  RegisterScreen(name, nullptr);
  ASSERT_FALSE(HasScreenOpener(name));
  bool seen = false;
  driver.ExpectModal(std::string(name), [&](ui::Form& f) {
    seen = true;
    const auto* frame = dynamic_cast<const EmptyExerciseForm*>(&f);
    EXPECT_NE(frame, nullptr) << "not the empty frame";
    if (frame) {
      // No activity runs, so there is no catalogue name to show.
      EXPECT_EQ(frame->lblName.Caption(), "Bài tập\nBài tập này đang được xây dựng.");
      EXPECT_TRUE(frame->lblName.Visible());
    }
    f.Unload();
  });
  EXPECT_TRUE(OpenScreen(name));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

}  // namespace
}  // namespace ard
