// Drawing a full 12,000 x 9,000-twip screen of 60 controls into an off-screen surface, and the
// program's start-up to its first painted frame (in a child process on a virtual X display).
// Goals: under 4 ms a frame and under 150 ms to the first frame, on one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Pixmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Ui.h"

// POSIX leaves the declaration of environ to the program. It is passed on to Xvfb and filtered for
// the started program.
extern char** environ;

namespace {

using namespace ard::ui;

// Converts pixels to twips, the unit of control positions. The form's 12,000 twips are 800 pixels,
// so a pixel is 15 twips and P(120) is 1800.
constexpr int P(int px) { return px * kTwipsPerPixel; }

// An exercise screen's worth of controls: 60 of the kinds screens use most.
class frmBench : public Form {
 public:
  // Members of the derived class are destroyed before the Form base, so the controls go while the
  // form they were given as parent still exists.
  std::vector<std::unique_ptr<Control>> controls;
  frmBench() : Form("frmBench") {
    SetBorderStyle(0);
    SetBackColor(0xF8F0E0);
    Move(0, 0, 12000, 9000);
    const std::string art = std::string(ARDELUNE_APP_DIR) + "/Common/Flash/Art/";
    // Both pictures are loaded once, before the loop, and handed to the six Image controls, so
    // reading the files is no part of a timed frame.
    PicturePtr star = LoadPicture(art + "star.svg");
    PicturePtr apple = LoadPicture(art + "flower.svg");
    for (int i = 0; i < 60; ++i) {
      // Six columns and ten rows. The last control, i = 59, has column 5 and row 9 and starts at
      // pixel (670, 533); with at most 120 x 50 pixels it ends at (790, 583), so the whole grid
      // fits in 800 x 600.
      const int col = i % 6, row = i / 6;
      const int x = P(20 + col * 130), y = P(20 + row * 57);
      const std::string n = "c" + std::to_string(i);
      // Ten slots of kinds, gone through six times. The layout depends on i alone, so runs are
      // comparable.
      switch (i % 10) {
        case 0:
        case 1: {
          auto l = std::make_unique<Label>(this, n);
          l->Move(x, y, P(120), P(26));
          l->SetBackStyle(0);
          l->SetFontSize(12);
          l->SetCaption("Số thứ " + std::to_string(i) + ": ");
          controls.push_back(std::move(l));
          break;
        }
        case 2: {
          auto t = std::make_unique<TextBox>(this, n);
          t->Move(x, y, P(120), P(30));
          t->SetFontSize(14);
          t->SetText(std::to_string(i * 37));
          controls.push_back(std::move(t));
          break;
        }
        case 3: {
          auto b = std::make_unique<CommandButton>(this, n);
          b->Move(x, y, P(120), P(34));
          b->SetCaption("Kiểm tra");
          controls.push_back(std::move(b));
          break;
        }
        case 4: {
          auto s = std::make_unique<Shape>(this, n);
          s->Move(x, y, P(50), P(50));
          s->SetShape(kShapeCircle);
          s->SetFillStyle(kFillSolid);
          // i is 4, 14, 24, 34, 44 and 54 here, which gives the colours 4, 14 and 9, twice over.
          s->SetFillColor(QBColor(i % 15));
          controls.push_back(std::move(s));
          break;
        }
        case 5: {
          auto img = std::make_unique<Image>(this, n);
          img->Move(x, y, P(50), P(50));
          img->SetStretch(true);
          // i is 5, 15, 25 and so on to 55, so star and the picture held in apple alternate, three
          // of each.
          img->SetPicture(i % 20 == 5 ? star : apple);
          controls.push_back(std::move(img));
          break;
        }
        case 6: {
          auto p = std::make_unique<PictureBox>(this, n);
          p->Move(x, y, P(120), P(50));
          p->SetBackColor(0xFFFFFF);
          Canvas& c = p->Surface();
          c.Cls(0xFFFFFF);
          // Five slanted strokes, the last from x = 85 to x = 100 in a box 120 pixels wide. These
          // calls run once, in the constructor, outside the timed loop.
          for (int k = 0; k < 5; ++k) c.Line(static_cast<float>(P(5 + 20 * k)), P(5), static_cast<float>(P(20 + 20 * k)), P(40), 0xC00000);
          c.CurrentX = P(4);
          c.CurrentY = P(30);
          c.Print("12 + 7");
          controls.push_back(std::move(p));
          break;
        }
        case 7: {
          auto o = std::make_unique<OptionButton>(this, n);
          o->Move(x, y, P(120), P(24));
          o->SetBackStyle(0);
          o->SetCaption("Đúng");
          controls.push_back(std::move(o));
          break;
        }
        case 8: {
          auto l = std::make_unique<Line>(this, n);
          l->SetPoints(x, y + P(20), x + P(120), y + P(20));
          l->SetBorderWidth(2);
          controls.push_back(std::move(l));
          break;
        }
        // Reached only for i % 10 == 9, with captions from 91 down to 41.
        default: {
          auto l = std::make_unique<Label>(this, n);
          l->Move(x, y, P(120), P(40));
          l->SetBackColor(0xFFFFFF);
          l->SetBorderStyle(1);
          l->SetAlignment(kAlignCenter);
          l->SetFontSize(20);
          l->SetCaption(std::to_string(100 - i));
          controls.push_back(std::move(l));
          break;
        }
      }
    }
  }
};

// Owns an off-screen surface and the software renderer that draws into it, so a frame can be
// painted without a window.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  explicit Target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Target() {
    // The renderer goes first, because it still refers to the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

enum class Mode { Warm, Cold, Idle };

void RunFrames(benchmark::State& state, Mode mode) {
  // App is one object for the whole process. It is reset before and after, so that no window of
  // one benchmark is painted in the next.
  App::Get().Reset();
  App::Get().SetWorkArea(12000, 9000);
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  auto form = std::make_shared<frmBench>();
  form->Show();
  const ard::render::View view = ard::render::ScaledView(12000, 9000, scale);
  Target t(view.sceneWidth, view.sceneHeight);
  ard::render::Painter painter(t.renderer, true);
  painter.SetView(view);
  // An untimed first paint. It fills the caches that Warm relies on and gives Idle a finished
  // frame to compare with.
  painter.PaintWorkArea({}, true);
  for (auto _ : state) {
    // Inside the timed loop, so the cost of dropping the caches counts towards the Cold figure.
    if (mode == Mode::Cold) painter.DropCaches();
    // Warm and cold: every pixel of the screen drawn again. Idle: the check that finds
    // nothing changed, which the window makes before every wait.
    painter.PaintWorkArea({}, mode != Mode::Idle);
    // SDL may queue drawing commands. The flush carries them out within this iteration; otherwise
    // their cost could fall outside the frame that caused it.
    SDL_RenderFlush(t.renderer);
    benchmark::ClobberMemory();
  }
  state.counters["controls"] = static_cast<double>(form->controls.size());
  form->Unload();
  App::Get().Reset();
}

// Every control already rasterised: what a repaint of the whole screen costs.
void BM_FullFrame60Controls(benchmark::State& state) { RunFrames(state, Mode::Warm); }
// Nothing cached: every control rasterised again (the first frame, or after a resize).
void BM_FullFrame60ControlsCold(benchmark::State& state) { RunFrames(state, Mode::Cold); }
// Nothing changed: no pixel drawn.
void BM_UnchangedFrame60Controls(benchmark::State& state) { RunFrames(state, Mode::Idle); }

// The argument is the scale in per cent: 100 draws 800 x 600 pixels, 200 draws 1600 x 1200.
BENCHMARK(BM_FullFrame60Controls)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrame60ControlsCold)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
// Reported in microseconds, since this case only looks for changes and draws nothing.
BENCHMARK(BM_UnchangedFrame60Controls)->Arg(100)->Unit(benchmark::kMicrosecond);

// --- start-up ------------------------------------------------------------------------------------

int64_t MonotonicNs() {
  timespec ts{};
  // The monotonic clock is shared by all processes of the machine, so a time printed by the child
  // can be subtracted from one taken here, and setting the wall clock does not disturb it.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// A private virtual display for the run (Xvfb is a development tool; without it the start-up
// benchmark is skipped).
struct VirtualDisplay {
  pid_t pid = -1;
  std::string name;
  bool Start() {
    // A second call keeps the running server, so both start-up benchmarks use the same display.
    if (pid > 0) return true;
    for (int n = 73; n < 90; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      struct stat st{};
      // An existing socket file marks a display number as taken; the search goes on to the next,
      // from 73 up to 89.
      if (stat(socket.c_str(), &st) == 0) continue;
      const std::string display = ":" + std::to_string(n);
      const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
      posix_spawn_file_actions_t fa;
      posix_spawn_file_actions_init(&fa);
      posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
      // The display server runs on any core; only the program is held to one.
      cpu_set_t mine, all;
      // A child inherits the affinity of the thread that starts it. The mask is therefore widened
      // just for the spawn and put back right after, which keeps this process on its own core.
      sched_getaffinity(0, sizeof mine, &mine);
      CPU_ZERO(&all);
      for (int c = 0; c < CPU_SETSIZE; ++c) CPU_SET(c, &all);
      sched_setaffinity(0, sizeof all, &all);
      const int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, const_cast<char**>(argv), environ);
      sched_setaffinity(0, sizeof mine, &mine);
      posix_spawn_file_actions_destroy(&fa);
      if (rc != 0) {
        pid = -1;
        return false;
      }
      // Waits for the server's socket, up to 100 times 20 ms or about two seconds, then allows it
      // another 100 ms before the first client connects.
      for (int i = 0; i < 100; ++i) {
        if (stat(socket.c_str(), &st) == 0) {
          name = display;
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      Stop();
      return false;
    }
    return false;
  }
  void Stop() {
    // The test matters: with pid at -1, kill would signal every process this user may signal. The
    // wait reaps the server, and resetting pid lets Stop be called again from the destructor.
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    pid = -1;
  }
  ~VirtualDisplay() { Stop(); }
};

VirtualDisplay& Display() {
  // Created on first use and destroyed at process exit, where the destructor ends the server.
  static VirtualDisplay d;
  return d;
}

// Starts the program, which prints the monotonic time of its first presented frame and exits.
void StartUp(benchmark::State& state, const char* renderer) {
  const char* env = std::getenv("DISPLAY");
  std::string display = env && *env ? env : "";
  if (display.empty()) {
    if (!Display().Start()) {
      state.SkipWithError("no X display and no Xvfb to make one");
      return;
    }
    display = Display().name;
  }
  const std::string program = std::string(ARDELUNE_APP_DIR) + "/ardelune";
  double rssKib = 0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    std::vector<std::string> vars = {"DISPLAY=" + display, std::string("ARDELUNE_RENDERER=") + renderer,
                                     "ARDELUNE_EXIT_AFTER_FIRST_FRAME=1", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      // rfind with position 0 returns 0 only when the text starts with the prefix, so a variable
      // is kept when none of the three matches. This replaces the caller's own settings and drops
      // SDL_VIDEODRIVER=dummy, set below for this process, under which the program would have no
      // display.
      if (v.rfind("DISPLAY=", 0) && v.rfind("ARDELUNE_", 0) && v.rfind("SDL_", 0)) vars.push_back(v);
    }
    std::vector<char*> envp;
    // envp points into the strings of vars, which must not change until the program has been
    // spawned.
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    const char* argv[] = {program.c_str(), nullptr};
    pid_t pid = -1;
    // Taken right before the spawn, so process creation and loading belong to the start-up time.
    const int64_t t0 = MonotonicNs();
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, const_cast<char**>(argv), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the output.
    close(out[1]);
    if (rc != 0) {
      close(out[0]);
      state.SkipWithError("cannot start the program");
      return;
    }
    std::string text;
    char buf[256];
    // Reads to the end before waiting for the child: a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    waitpid(pid, nullptr, 0);
    long long at = 0;
    long rss = 0;
    const size_t p = text.find("first-frame");
    if (p == std::string::npos ||
        std::sscanf(text.c_str() + p, "first-frame monotonic-ns=%lld peak-rss-kib=%ld", &at, &rss) != 2) {
      state.SkipWithError("the program painted no frame");
      return;
    }
    // The span runs from t0 to the moment the child printed, in seconds; its exit and the reading
    // here are left out. 150,000,000 ns becomes 0.15.
    state.SetIterationTime(static_cast<double>(at - t0) / 1e9);
    rssKib = static_cast<double>(rss);
  }
  // The memory figure comes from the last iteration and is not an average.
  state.counters["peak_rss_MiB"] = rssKib / 1024.0;
}

void BM_StartUpToFirstFrameSoftware(benchmark::State& state) { StartUp(state, "software"); }
void BM_StartUpToFirstFrameOpenGL(benchmark::State& state) { StartUp(state, "opengl"); }

// UseManualTime makes the library report the span set in StartUp instead of its own clock. The
// count is fixed at ten, since each iteration starts a whole process.
BENCHMARK(BM_StartUpToFirstFrameSoftware)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToFirstFrameOpenGL)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One core, as the goals are stated (the child processes inherit it).
struct PinToOneCore {
  // Runs during static initialisation, before any benchmark; threads and processes started later
  // inherit the mask.
  PinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(0, &set);
    sched_setaffinity(0, sizeof set, &set);
    // This process draws only into memory and needs no display. A driver already chosen in the
    // environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
} pin;

}  // namespace
