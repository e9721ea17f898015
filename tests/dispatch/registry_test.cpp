// Screens by window name, and the random seam.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dispatch/Random.h"
#include "dispatch/ScreenRegistry.h"

namespace ard {
namespace {

// The registry outlasts a test, and the openers below capture test locals by reference. The reset
// in TearDown drops them before a later test could call one with its locals gone.
class DispatchScreens : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreenRegistry(); }
  void TearDown() override { ResetScreenRegistry(); }
};

// frmGeomCircle has no opener of its own, so the fallback gets it, with the name as it was spelled
// by the caller. HasScreenOpener reports own openers only.
TEST_F(DispatchScreens, RegisteredScreenWinsOverTheFallbackWhateverTheCase) {
  std::vector<std::string> opened;
  SetFallbackScreenOpener([&](std::string_view name) { opened.push_back("frame " + std::string(name)); });
  RegisterScreen("FRMGEOMCUBE", [&] { opened.push_back("cube"); });

  EXPECT_TRUE(OpenScreen("frmGeomCube"));
  EXPECT_TRUE(OpenScreen("frmGeomCircle"));
  EXPECT_TRUE(HasScreenOpener("frmgeomcube"));
  EXPECT_FALSE(HasScreenOpener("frmGeomCircle"));
  EXPECT_EQ(opened, (std::vector<std::string>{"cube", "frame frmGeomCircle"}));
}

// Names outside the known screens return false without reaching the fallback.
TEST_F(DispatchScreens, UnknownNamesOpenNothing) {
  int fallbacks = 0;
  SetFallbackScreenOpener([&](std::string_view) { ++fallbacks; });
  EXPECT_FALSE(OpenScreen("frmNoSuchScreen"));
  EXPECT_FALSE(OpenScreen(""));
  EXPECT_EQ(fallbacks, 0);
  EXPECT_TRUE(IsExerciseScreen("FRMNGANG"));
  // Before a fallback is bound, an exercise screen opens nothing and returns.
  ResetScreenRegistry();
  EXPECT_TRUE(OpenScreen("frmNgang"));
}

// The first opener adds 1 and puts in its place one that adds 10, so two openings make 11.
TEST_F(DispatchScreens, AScreenMayReplaceItsOpenerWhileOpen) {
  int calls = 0;
  RegisterScreen("frmNgang", [&] {
    ++calls;
    RegisterScreen("frmNgang", [&] { calls += 10; });
  });
  OpenScreen("frmNgang");
  OpenScreen("frmNgang");
  EXPECT_EQ(calls, 11);
}

// 3 * 10 + 8 = 38 shows that the bounds arrive in order.
TEST(DispatchRandomSeam, DrawsOnlyFromTheBoundSource) {
  SetDispatchRandomSource(nullptr);
  EXPECT_THROW(DispatchRandom(1, 9), std::logic_error);
  SetDispatchRandomSource([](int low, int high) { return low * 10 + high; });
  EXPECT_EQ(DispatchRandom(3, 8), 38);
  SetDispatchRandomSource(nullptr);
  EXPECT_THROW(DispatchRandom(3, 8), std::logic_error);
}

}  // namespace
}  // namespace ard
