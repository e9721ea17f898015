// A school day opens the screens one after another in one program, again and again: what the
// closed windows leave behind (the pictures, fonts, drawings and buffers kept for the next
// window) stays within a bound, and a second and a third round over every screen keep no more
// than the first.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {
namespace {

constexpr uint32_t kSessionSeed = 5;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
// What the session may keep for the next window beyond what its first window left.
constexpr double kKeptMiB = 3.0;
// What a later round may keep beyond the first.
constexpr double kLaterRoundMiB = 1.0;
// What the session may hold beside any open screen, over that screen opened with nothing kept
// (the pictures and drawings kept for the next window, within their budgets, and the fonts the
// open windows draw with).
constexpr double kBesideMiB = 1.6;

double SessionHeapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / kBytesPerMiB; }

class SessionMemory : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books: the C library's heap says nothing of it";
#endif
  }

  std::vector<std::string> Screens() {
    StartScreens(kSessionSeed, &RegisterExerciseScreens);
    return RegisteredExerciseScreens();
  }

  // Opens the screen on its sub-code, draws it in the program's window, closes it; then the
  // program's moment with nothing open. `open` takes the heap in use with the screen open.
  void OpenAndClose(const std::string& name, double* open = nullptr) {
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = std::string(SubCodeFor(name));
    driver.ExpectModal(name, [&](ui::Form& f) {
      SDL_FreeSurface(render::RenderWorkAreaInWindow(1024, 768));
      // The idle moment after the first frame, when the program draws ahead what the window may
      // show and gives back what the building of the window left (and the fonts the closed
      // windows used and this one did not).
      while (ui::PrepareNextDrawing()) {
      }
      ui::App::Get().ReleaseIdleMemory();
      if (open) *open = SessionHeapInUseMiB();
      if (f.Loaded()) f.Unload();
    });
    OpenScreen(name);
    for (ui::Form* f : std::vector<ui::Form*>(ui::App::Get().Forms())) f->Unload();
    ui::App::Get().CollectGarbage();
  }
};

TEST_F(SessionMemory, ClosedWindowsLeaveABoundedHeapRoundAfterRound) {
  const std::vector<std::string> names = Screens();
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

// With a screen open late in a session, after the idle moment that follows its first frame, the
// program holds little beside it over the same screen opened after all it kept was let go: not
// the fonts of the screen closed before it.
TEST_F(SessionMemory, AScreenOpenLateInASessionHoldsLittleBesideIt) {
  const std::vector<std::string> names = Screens();
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) OpenAndClose(name);
  std::map<std::string, double> inSession;
  for (const std::string& name : names) OpenAndClose(name, &inSession[name]);
  std::vector<double> beside;
  std::string most;
  for (const std::string& name : names) {
    ui::ReleaseUnusedFonts();
    ui::ReleaseUnusedFonts();
    ui::CloseIdleFonts();
    ui::ClearPictureCache();
    double alone = 0;
    OpenAndClose(name, &alone);
    beside.push_back(inSession[name] - alone);
    if (beside.back() >= *std::max_element(beside.begin(), beside.end())) most = name;
  }
  std::vector<double> sorted = beside;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2], highest = sorted.back();
  std::printf("beside an open screen: median %.2f MiB, most %.2f MiB (%s)\n", median, highest, most.c_str());
  EXPECT_LE(highest, kBesideMiB) << most;
}

}  // namespace
}  // namespace ard::screentest
