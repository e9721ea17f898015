// A school day opens the screens one after another in one program, again and again: what the
// closed windows leave behind (the pictures, fonts, drawings and buffers kept for the next
// window) stays within a bound, and a second and a third round over every screen keep no more
// than the first.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

constexpr uint32_t kSessionSeed = 5;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
// What the session may keep for the next window beyond what its first window left.
constexpr double kKeptMiB = 3.0;
// What a later round may keep beyond the first.
constexpr double kLaterRoundMiB = 1.0;

double SessionHeapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / kBytesPerMiB; }

class SessionMemory : public ScreenFixture {
 protected:
  // Opens the screen on its sub-code, draws it in the program's window, closes it; then the
  // program's moment with nothing open.
  void OpenAndClose(const std::string& name) {
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      SDL_FreeSurface(render::RenderWorkAreaInWindow(1024, 768));
      if (f.Loaded()) f.Unload();
    });
    OpenScreen(name);
    for (ui::Form* f : std::vector<ui::Form*>(ui::App::Get().Forms())) f->Unload();
    ui::App::Get().CollectGarbage();
  }
};

TEST_F(SessionMemory, ClosedWindowsLeaveABoundedHeapRoundAfterRound) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books: the C library's heap says nothing of it";
#endif
  StartScreens(kSessionSeed, &RegisterExerciseScreens);
  const std::vector<std::string> names = RegisteredExerciseScreens();
  ASSERT_GT(names.size(), 100u);
  OpenAndClose(names.front());
  const double firstWindow = SessionHeapInUseMiB();
  std::vector<double> rounds;
  for (int round = 0; round < 3; ++round) {
    for (const std::string& name : names) OpenAndClose(name);
    rounds.push_back(SessionHeapInUseMiB());
    std::printf("heap in use after the first window %.2f MiB, after round %d %.2f MiB\n", firstWindow, round + 1,
                rounds.back());
  }
  EXPECT_LE(rounds[0] - firstWindow, kKeptMiB) << "what the closed windows left for the next";
  for (size_t r = 1; r < rounds.size(); ++r)
    EXPECT_LE(rounds[r] - rounds[0], kLaterRoundMiB) << "round " << r + 1 << " kept more than the first";
}

}  // namespace
}  // namespace ard::screentest
