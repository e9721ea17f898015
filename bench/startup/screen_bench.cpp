// Every exercise screen as the user gets it: opened in the program window (on the X display in
// DISPLAY, or, without one, on SDL's dummy driver, which has no screen to copy to), each frame
// drawn and presented as the program presents it. In one session (this process) every registered
// screen is opened once, in the order of the registry: the first is the first screen of a
// session, the others later screens not yet opened; then the first screen is opened again. For
// each it prints the time from the call that opens it to its first presented frame, the resident
// memory then, and the frames presented (and the share of the window copied each) in a second of
// idling on the driver's clock; then the median and the slowest, and the resident memory once
// every screen has been opened and closed.
//
//   screen_bench [--size WxH] [--only NAME] [--png PREFIX]
//     --size   the work area and the window in pixels (default 1024x768, as the program opens)
//     --only   that screen alone (a first opening)
//     --png    PREFIX-NAME.png, the work area of each screen as the window shows it
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "app/BindProgram.h"
#include "dispatch/ScreenRegistry.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/render/Window.h"
#include "platform/testing/Driver.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/services/Settings.h"
#include "state/AppState.h"
#include "state/DispatchState.h"

namespace {

using namespace ard;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double RssMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return static_cast<double>(std::strtol(line.c_str() + 6, nullptr, 10)) / 1024.0;
  return -1;
}

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Opening {
  std::string name;
  bool opened = false;
  double ms = 0;        // from the call that opens it to its first presented frame
  double cpuMs = 0;     // the same on a CPU
  double rss = 0;       // MiB with it open
  int idleFrames = 0;   // presented in a second of idling
  double idleShare = 0; // of the window, copied per presented frame (mean)
  std::string error;
};

// A second of idling on the driver's clock: from timer to timer, a frame after each.
void Idle(testing::Driver& driver, render::Window& window, Opening& o) {
  const uint64_t before = window.FramesPresented();
  double share = 0;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window.Sdl(), &w, &h);
  const int64_t end = driver.Now() + 1000;
  while (driver.Now() < end) {
    const int64_t due = ui::App::Get().NextTimerDue();
    const int64_t step = due < 0 ? end - driver.Now() : std::clamp<int64_t>(due - driver.Now(), 1, end - driver.Now());
    // What the window does before a wait of this length.
    if (step >= 20) ui::App::Get().ReleaseIdleMemory();
    driver.AdvanceClock(step);
    if (!window.Paint()) continue;
    double px = 0;
    for (const SDL_Rect& r : window.LastCopied()) px += static_cast<double>(r.w) * r.h;
    share += px / std::max(1.0, static_cast<double>(w) * h);
  }
  o.idleFrames = static_cast<int>(window.FramesPresented() - before);
  o.idleShare = o.idleFrames ? share / o.idleFrames : 0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1024, height = 768;
  std::string only, png;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
    if (a == "--only") only = argv[i + 1];
    if (a == "--png") png = argv[i + 1];
  }
  const char* display = std::getenv("DISPLAY");
  const bool onScreen = display && *display && !std::getenv("SDL_VIDEODRIVER");
  if (!onScreen && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);

  testing::Driver driver;
  ui::App::Get().SetWorkArea(width * ui::kTwipsPerPixel, height * ui::kTwipsPerPixel);
  driver.SetFailureReporter([](const std::string&) {});
  files::SetAppPath(ARDELUNE_APP_DIR);
  BindProgram();
  SeedRandom(7);
  if (!ReadSettings()) WriteDefaultSettings();
  ResetLessonState();
  gActivity.ActivityClass = 2;

  render::Window window;
  render::Window::Options options;
  options.width = width;
  options.height = height;
  options.allowHeadless = true;
  if (!window.Open(options)) {
    std::fprintf(stderr, "no window could be opened\n");
    return 1;
  }
  // The program's window is shown by its first frame; an empty scene shows it here, before any
  // screen is timed.
  window.Paint(true);
  // The shown window then waits for the pupil's first input; the first screen is opened well
  // after that, as a pupil's first click comes. The sound library is loaded at the first sound.
  SDL_Delay(300);

  std::vector<std::string> names;
  for (std::string_view n : ExerciseScreenNames())
    if (only.empty() || n == only) names.emplace_back(n);
  if (!names.empty() && only.empty()) names.push_back(names.front());  // the first, opened again

  std::vector<Opening> openings;
  for (size_t k = 0; k < names.size(); ++k) {
    Opening o;
    o.name = names[k];
    Clock::time_point called{};
    double cpuCalled = 0;
    // The screen is measured when its loop first waits, and closed then; any other window it
    // opens on the way (a message, a picker) is closed too.
    driver.SetIdleHandler([&](ui::Form& f) {
      if (!o.opened && f.Name() == o.name) {
        window.Paint();
        o.ms = Ms(called, Clock::now());
        o.cpuMs = ProcessCpuMs() - cpuCalled;
        o.opened = true;
        o.rss = RssMiB();
        if (!png.empty()) render::WriteWorkAreaPng(png + "-" + o.name + ".png", 1.0);
        Idle(driver, window, o);
      }
      f.Unload();
      window.Paint();
      return true;
    });
    try {
      called = Clock::now();
      cpuCalled = ProcessCpuMs();
      if (!OpenScreen(o.name)) o.error = "not a screen";
    } catch (const std::exception& e) {
      o.error = e.what();
    }
    for (ui::Form* f : std::vector<ui::Form*>(ui::App::Get().Forms())) f->Unload();
    window.Paint();
    if (!o.opened && o.error.empty()) o.error = "did not open";
    openings.push_back(o);
  }
  driver.SetIdleHandler(nullptr);
  // The window then waits for input, as after any window closed.
  ui::App::Get().CollectGarbage();
  ui::App::Get().ReleaseIdleMemory();
  const double rssAfterAll = RssMiB();

  std::printf("%s, %d x %d, %s\n", onScreen ? display : "no display (dummy driver)", width, height,
              window.RendererName().c_str());
  std::printf("%-22s %9s %9s %9s %12s %9s\n", "screen", "open ms", "CPU ms", "MiB", "idle frames", "copied");
  std::vector<double> later, laterRss, idle;
  double first = -1, firstRss = 0;
  int failed = 0;
  for (size_t k = 0; k < openings.size(); ++k) {
    const Opening& o = openings[k];
    const bool again = only.empty() && k + 1 == openings.size();
    if (!o.opened) {
      ++failed;
      std::printf("%-22s not measured: %s\n", o.name.c_str(), o.error.substr(0, 80).c_str());
      continue;
    }
    std::printf("%-22s %9.1f %9.1f %9.1f %12d %8.1f%%%s\n", o.name.c_str(), o.ms, o.cpuMs, o.rss, o.idleFrames,
                o.idleShare * 100.0, k == 0 ? "  (first of the session)" : again ? "  (again)" : "");
    if (k == 0) {
      first = o.ms;
      firstRss = o.rss;
    } else if (!again) {
      later.push_back(o.ms);
      laterRss.push_back(o.rss);
    }
    idle.push_back(o.idleFrames);
  }
  std::printf("first screen of the session: %.1f ms, %.1f MiB resident\n", first, firstRss);
  if (!later.empty())
    std::printf("later screens (%zu): median %.1f ms, slowest %.1f ms; resident median %.1f MiB, most %.1f MiB\n",
                later.size(), Median(later), *std::max_element(later.begin(), later.end()), Median(laterRss),
                *std::max_element(laterRss.begin(), laterRss.end()));
  if (!idle.empty())
    std::printf("idle, a second on each screen: median %.0f frames presented, most %.0f\n", Median(idle),
                *std::max_element(idle.begin(), idle.end()));
  std::printf("resident after every screen was opened once and closed: %.1f MiB\n", rssAfterAll);
  if (failed) std::printf("%d screens not measured\n", failed);
  return 0;
}
