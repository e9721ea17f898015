// In-process, headless: a lesson played from the player as the teacher does (a double click on
// a row), timed from the click until the exercise screen's first frame is drawn off-screen, for
// the first opening after start and for later ones; the resident memory with the screen open;
// how many frames the open screen and the player redraw in a second of idling (timers run on
// the driver's clock, every frame is drawn as the window would draw it) and what that idling costs
// on a CPU (timers and painting; the window's copy to the display is not included).
//
//   screen_bench [--scale PERCENT] [--cold ROUNDS] [--png PREFIX]   (PREFIX-player.png, PREFIX-frmNgang.png
//                                                    at 800 x 600 and at 1920 x 1080 pixels)
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/BindProgram.h"
#include "state/DispatchState.h"
#include "dispatch/ScreenRegistry.h"
#include "exercises/Screens.h"
#include "platform/files/Paths.h"
#include "platform/render/Painter.h"
#include "platform/render/Png.h"
#include "platform/testing/Driver.h"
#include "platform/ui/App.h"
#include "state/ProblemRecord.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "shell/LessonFileIo.h"
#include "shell/Settings.h"
#include "shell/frmBaiGiang.h"
#include "shell/frmStart.h"
#include "state/TeacherData.h"
#include "tests/shell/PlayerRows.h"

namespace {

using namespace ard;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

long RssKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The window's picture kept between frames, as the real window keeps it.
struct Screen {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<render::Painter> painter;
  explicit Screen(double scale) {
    const render::View view = render::ScaledView(12000, 9000, scale);
    surface = SDL_CreateRGBSurfaceWithFormat(0, view.sceneWidth, view.sceneHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    painter = std::make_unique<render::Painter>(renderer, true);
    painter->SetView(view);
  }
  ~Screen() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool Frame() {
    const auto& damage = painter->PaintWorkArea({});
    drawnPixels = 0;
    for (const SDL_Rect& r : damage) drawnPixels += static_cast<long>(r.w) * r.h;
    SDL_RenderFlush(renderer);
    return !damage.empty();
  }
  // A cheap fingerprint of the whole picture, to tell frames that changed nothing.
  uint64_t Fingerprint() const {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) h = (h ^ row[x]) * 1099511628211ull;
    }
    return h;
  }
  long drawnPixels = 0;
};

LessonActivity Row(const char* name, const char* code) {
  LessonActivity a;
  a.Name = name;
  a.ActionCode = code;
  a.Class = 2;
  a.Minutes = 10;
  return a;
}

struct Idle {
  int frames = 0;     // frames that drew anything
  int unchanged = 0;  // of those, frames whose picture came out as it was
  double share = 0;   // the drawn area of a frame, as a share of the screen (mean)
  double core = 0;    // the program's time on a CPU (timers and frames) per second of the clock
};

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Idling for `ms`: the clock goes from timer to timer, a frame after each.
Idle IdleFrames(testing::Driver& driver, Screen& screen, int64_t ms) {
  screen.Frame();
  Idle idle;
  uint64_t last = screen.Fingerprint();
  double area = 0;
  double cpu = 0;  // the fingerprints below are the benchmark's own work, not counted
  const int64_t end = driver.Now() + ms;
  while (driver.Now() < end) {
    const double before = ThreadCpuMs();
    const int64_t due = ui::App::Get().NextTimerDue();
    const int64_t step = due < 0 ? end - driver.Now() : std::clamp<int64_t>(due - driver.Now(), 1, end - driver.Now());
    driver.AdvanceClock(step);
    const bool drew = screen.Frame();
    cpu += ThreadCpuMs() - before;
    if (!drew) continue;
    ++idle.frames;
    area += static_cast<double>(screen.drawnPixels) / (static_cast<double>(screen.surface->w) * screen.surface->h);
    const uint64_t now = screen.Fingerprint();
    if (now == last) ++idle.unchanged;
    last = now;
  }
  idle.share = idle.frames ? area / idle.frames : 0;
  idle.core = cpu / static_cast<double>(ms);
  return idle;
}

}  // namespace

int main(int argc, char** argv) {
  double scale = 1.0;
  std::string png;
  int coldRounds = 9;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--scale") scale = std::atof(argv[i + 1]) / 100.0;
    if (std::string(argv[i]) == "--png") png = argv[i + 1];
    if (std::string(argv[i]) == "--cold") coldRounds = std::max(1, std::atoi(argv[i + 1]));
  }
  // The work area at 100 % and as a full-screen window of 1920 x 1080 shows it (1080 / 600).
  auto shots = [&png](const std::string& name) {
    if (png.empty()) return;
    render::WriteWorkAreaPng(png + "-" + name + "-800x600.png", 1.0);
    render::WriteWorkAreaPng(png + "-" + name + "-1920x1080.png", 1.8);
  };
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  const auto started = Clock::now();
  testing::Driver driver;
  // An 800 x 600 screen, which the exercise screens fill.
  ui::App::Get().SetWorkArea(12000, 9000);
  driver.SetFailureReporter([](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
  files::SetAppPath(ARDELUNE_APP_DIR);
  BindProgram();
  SeedRandom(7);
  if (!ReadSettings()) WriteDefaultSettings();
  ResetLessonState();
  gLesson.CurrentLesson.LessonName = "Bài đo";
  gLesson.CurrentLesson.Activities = {Row("Nhân hai số", "P2241"), Row("Cộng có nhớ theo cột", "P2151"),
                                      LessonActivity{}};
  gActivity.ActivityClass = 2;
  Screen screen(scale);

  double opens[3] = {0, 0, 0};
  long rss = 0;
  Idle idleScreen, idlePlayer;
  double cold = 0;
  auto player = std::make_shared<frmBaiGiang>();
  driver.ExpectModal("frmBaiGiang", [&](ui::Form& f) {
    auto& p = static_cast<frmBaiGiang&>(f);
    screen.Frame();
    shots("player");
    idlePlayer = IdleFrames(driver, screen, 1000);
    const int rows[3] = {1, 2, 1};
    for (int k = 0; k < 3; ++k) {
      Clock::time_point clicked{};
      auto onScreen = [&, k](ui::Form& s) {
        screen.Frame();
        opens[k] = Ms(clicked, Clock::now());
        if (k == 0) {
          rss = RssKib();
          shots(s.Name());
          idleScreen = IdleFrames(driver, screen, 1000);
          std::vector<double> colds;
          for (int r = 0; r < coldRounds; ++r) {
            screen.painter->DropCaches();
            const auto t = Clock::now();
            screen.painter->PaintWorkArea({}, true);
            SDL_RenderFlush(screen.renderer);
            colds.push_back(Ms(t, Clock::now()));
          }
          std::sort(colds.begin(), colds.end());
          cold = colds[colds.size() / 2];
        }
        s.Unload();
      };
      driver.ExpectModal(k == 1 ? "frmAddSub2Row" : "frmNgang", onScreen);
      clicked = Clock::now();
      DoubleClickPlayerRow(p, rows[k]);
    }
    driver.Click(p, "imgClose1");
  });
  player->ShowModal();
  std::printf("scale %.0f %%, set-up %.1f ms\n", scale * 100, Ms(started, Clock::now()) - opens[0] - opens[1] - opens[2]);
  std::printf("first exercise screen (frmNgang): %.1f ms from the click to its first frame\n", opens[0]);
  std::printf("later screen (frmAddSub2Row): %.1f ms; frmNgang again: %.1f ms\n", opens[1], opens[2]);
  std::printf("whole screen drawn cold: %.2f ms (median of %d)\n", cold, coldRounds);
  std::printf("resident with the screen open: %.1f MiB\n", static_cast<double>(rss) / 1024.0);
  for (const auto& [name, idle] : {std::pair{"player", idlePlayer}, std::pair{"exercise screen", idleScreen}})
    std::printf(
        "idle, one second, %s: %d frames drawn (%d changed no pixel), %.1f %% of the screen each, %.2f %% of a core\n",
        name, idle.frames, idle.unchanged, idle.share * 100.0, idle.core * 100.0);
  return 0;
}
