// What a pupil waits for: the built program started as a user starts it (its own audio driver,
// the main window and the lesson player beneath the screen), under an X server of its own, with
// a lesson of one row for each exercise screen an action code opens. Each row is started by
// Return sent through X input, and timed from the key press to the first presented frame that
// shows the screen (the program's frame reports). Per screen: that time, the resident memory
// after a second with the screen open, and the share of a core the program uses in that second;
// then, per window size, the first screen of a session and the later ones (median and slowest),
// the resident memory and the idle share (median and most).
//
//   pupil_bench [--program build/Ardelune/ardelune] [--per-session 14] [--passes 1]
//               [--sizes 1024x768,max] [--codes CODE,CODE...] [--work DIR] [--parts]
//               [--long-session [--no-fresh]] [--look DIR [--look-actions FILE] [--screens frmA,frmB]]
//
// --long-session plays a school day instead of the passes: every screen opened twice in one
// program, in the same order, with the resident memory and the heap with each screen open in
// either round, against that screen opened first in a program of its own started on the same
// lesson (left out with --no-fresh), and the heap with the player alone after each round.
//
// --look DIR plays no measure: each screen (or those --screens names) is opened, given a wrong
// answer as a pupil gives one (a few digits typed where an answer box takes the typing, nothing
// chosen elsewhere, or what --look-actions FILE gives for the screen), checked by its check
// button and photographed in the window, at each size, to DIR/SCREEN_SCALE.png (SCALE 100 at
// 1024 x 768, 125 maximised). FILE has a line a step: "SCREEN click X Y", "SCREEN drag X Y X Y
// ..." (places in pixels of the work area at 100 %) or "SCREEN join N" (a click on the N-th red
// point on the screen, in reading order, then one on the next: a drawing screen's points).
//
// --parts also prints, under each screen, what its resident memory is made of (/proc/PID/smaps:
// the resident KiB of each mapped file, the heap and the anonymous mappings).
//
// The drawings the program keeps between runs are first drawn by a pass that is not measured
// (its store is the benchmark's own, in DIR/cache), so that the figures are those of a warm store.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dispatch/ActionTable.h"
#include "dispatch/ScreenRegistry.h"
#include "exercises/Screens.h"
#include "platform/files/Paths.h"
#include "platform/render/View.h"
#include "platform/ui/App.h"
#include "shell/lessons/frmBaiGiang.h"
#include "shell/lessons/frmMainBaiGiang.h"
#include "tests/integration/RealWindow.h"
#include "tests/sweep/sweep_support.h"

// Last: the X headers' macros (None, Status, Bool) would clash with the program's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace ard {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using realwindow::Activity;
using realwindow::FrameLog;
using realwindow::FrameReport;
using realwindow::Twips;

// The work area the program's window plays, in twips.
constexpr int kWorkWidth = 1024 * 15, kWorkHeight = 768 * 15;
// What the program takes to start or to open a screen at the most before the run counts as stuck.
constexpr auto kLimit = 30s;
// Pauses a pupil leaves: after a window came, before the next key, and the second a screen is
// watched for its memory and its idle work.
constexpr auto kAfterWindow = 600ms, kBeforeKey = 250ms, kWatched = 1000ms;

int64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Field n (counted from 1, as proc(5) counts them) of /proc/PID/stat, 0 when there is none.
unsigned long long StatField(pid_t pid, int n) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string f;
  for (int i = 3; i <= n && fields >> f; ++i)
    if (i == n) return std::stoull(f);
  return 0;
}

// The process's CPU time so far (user and system), in milliseconds.
double CpuMs(pid_t pid) {
  return static_cast<double>(StatField(pid, 14) + StatField(pid, 15)) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The process's minor page faults so far.
long MinorFaults(pid_t pid) { return static_cast<long>(StatField(pid, 10)); }

long RssKib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// The resident KiB of the process's heap.
long HeapKib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  bool heap = false;
  long kib = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
      heap = line.size() >= 6 && line.compare(line.size() - 6, 6, "[heap]") == 0;
    else if (heap && line.rfind("Rss:", 0) == 0)
      kib += std::atol(line.c_str() + 4);
  }
  return kib;
}

// What the resident memory is made of: the resident KiB of each mapped file and of the heap and
// the anonymous mappings, the largest first (those of 256 KiB or more).
std::string ResidentParts(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  std::map<std::string, long> kib;
  std::string name, line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      std::istringstream fields(line);
      std::string range, perms, offset, dev, inode;
      fields >> range >> perms >> offset >> dev >> inode;
      name.clear();
      std::getline(fields >> std::ws, name);
      if (name.empty()) name = "[anonymous]";
      name = name.substr(name.rfind('/') + 1);
    } else if (line.rfind("Rss:", 0) == 0) {
      kib[name] += std::atol(line.c_str() + 4);
    }
  }
  std::vector<std::pair<long, std::string>> parts;
  for (const auto& [n, k] : kib)
    if (k >= 256) parts.emplace_back(k, n);
  std::sort(parts.rbegin(), parts.rend());
  std::string out;
  for (const auto& [k, n] : parts) out += "    " + std::to_string(k) + " KiB " + n + "\n";
  return out;
}

// Key presses and clicks through the X test extension, as a keyboard and a mouse would give them.
class XInput {
 public:
  ~XInput() {
    if (display_) XCloseDisplay(display_);
  }
  bool Open(const std::string& name) {
    display_ = XOpenDisplay(name.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
  }
  // The moment the key went down (CLOCK_MONOTONIC, as the frame reports).
  int64_t Key(KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    const int64_t at = MonotonicNs();
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
    return at;
  }
  // The left button held along the points, moved there in small steps as a hand moves.
  void Drag(const std::vector<std::pair<int, int>>& points, bool held = true) {
    if (points.empty()) return;
    XTestFakeMotionEvent(display_, -1, points[0].first, points[0].second, CurrentTime);
    if (held) XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    for (size_t i = 1; i < points.size(); ++i) {
      for (int step = 1; step <= 10; ++step) {
        const auto [x0, y0] = points[i - 1];
        const auto [x1, y1] = points[i];
        XTestFakeMotionEvent(display_, -1, x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10, CurrentTime);
        XFlush(display_);
        std::this_thread::sleep_for(20ms);
      }
    }
    if (held) XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }
  void Click(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

 private:
  Display* display_ = nullptr;
};

struct Options {
  fs::path program = fs::path(ARDELUNE_APP_DIR) / "ardelune";
  int perSession = 14;
  int passes = 1;
  std::vector<std::string> sizes{"1024x768", "max"};
  std::set<std::string> codes;
  bool parts = false;
  bool longSession = false, fresh = true;
  fs::path look;                 // where the pictures of the wrong checks go (--look)
  std::map<std::string, std::vector<std::string>> lookSteps;  // per screen (--look-actions)
  std::set<std::string> screens;  // the screens to take (--screens), all when empty
  fs::path work = fs::temp_directory_path() / ("ardelune-pupil-bench-" + std::to_string(::getuid()));
};

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// One code for each exercise screen an action code opens: a code that opens that screen alone
// where there is one, a launcher of the screen itself first.
std::vector<Activity> ChooseActivities(const Options& o) {
  ResetScreenRegistry();
  RegisterExerciseScreens();
  std::map<std::string, std::string> chosen;  // screen -> code
  for (int round = 0; round < 3; ++round) {
    for (const ActionRow& row : ActionTable()) {
      const std::string code(row.code);
      if (!o.codes.empty() && !o.codes.count(code)) continue;
      const std::set<std::string> screens = sweep::ScreensOfCode(code);
      for (const std::string& s : screens) {
        if (chosen.count(s) || !HasScreenOpener(s) || (!o.screens.empty() && !o.screens.count(s))) continue;
        if (round == 0 && row.kind != LaunchKind::Single) continue;
        if (round == 1 && screens.size() != 1) continue;
        chosen[s] = code;
      }
    }
  }
  ResetScreenRegistry();
  std::set<std::string> codes;
  for (const auto& [screen, code] : chosen) codes.insert(code);
  std::vector<Activity> out;
  for (const std::string& code : codes) {
    Activity a(code, sweep::GradeOfCode(code));
    realwindow::Probe(a);
    if (a.window.empty() || !a.bar.count(0)) {
      std::fprintf(stderr, "%s opens no screen with a close button here; left out\n", code.c_str());
      continue;
    }
    out.push_back(std::move(a));
  }
  ui::App::Get().Reset();
  return out;
}

struct Sample {
  std::string size, code, window, opened;
  bool first = false;
  double ms = 0, mib = 0, idleCpu = 0;
  double heapMib = 0;  // the heap's resident part with the screen open
  long faults = 0;    // minor page faults from the key press to the screen's first frame
  long made = 0;      // pictures the image library made in that time (a drawing the store lacked)
  std::string parts;  // ResidentParts with the screen open, when asked
};

// One start of the program on one lesson: the rows played in turn, each timed.
class Session {
 public:
  Session(const Options& o, const std::string& display, const fs::path& app, const fs::path& lesson)
      : options_(o), display_(display), app_(app), lesson_(lesson) {}

  // False, with the reason, when the program did not come up or a screen did not come.
  bool Run(const std::string& size, const std::vector<Activity>& rows, std::vector<Sample>* samples, std::string* error) {
    if (!Start(error)) return false;
    if (!input_.Open(display_)) return Fail("no X test extension on " + display_, error);
    // The first start on a machine without a viewer for the help tells so first.
    std::optional<FrameReport> came = frames_->FirstAfter(0, [](const std::string& t) { return t == "MsgBox" || t == "frmMainBaiGiang"; }, kLimit);
    if (!came) return Fail("no main window", error);
    if (came->top == "MsgBox") {
      std::this_thread::sleep_for(kBeforeKey);
      const uint64_t mark = frames_->Frames();
      input_.Key(XK_Return);
      if (!frames_->FirstAfter(mark, [](const std::string& t) { return t == "frmMainBaiGiang"; }, kLimit)) return Fail("no main window after the message", error);
    }
    if (!Locate(size == "max", error)) return false;
    std::this_thread::sleep_for(kAfterWindow);
    frmMainBaiGiang main;
    main.Move((kWorkWidth - 12000) / 2, (kWorkHeight - 9000) / 2, 12000, 9000);
    const Twips play = realwindow::Centre(main.btnControl[4]), quit = realwindow::Centre(main.ImgClose);
    Twips playerClose;
    {
      frmBaiGiang player;
      player.Move((kWorkWidth - 12000) / 2, (kWorkHeight - 9000) / 2, 12000, 9000);
      playerClose = realwindow::Centre(player.imgClose1);
    }
    ui::App::Get().Reset();
    uint64_t mark = frames_->Frames();
    Click(play);
    if (!frames_->FirstAfter(mark, [](const std::string& t) { return t == "frmBaiGiang"; }, kLimit)) return Fail("the lesson player did not come", error);
    std::this_thread::sleep_for(kAfterWindow);
    for (size_t i = 0; i < rows.size(); ++i) {
      const Activity& a = rows[i];
      // The row is chosen by the arrow keys: the first by going down and back up.
      long madeBefore = 0;
      for (KeySym k : i == 0 ? std::vector<KeySym>{XK_Down, XK_Up} : std::vector<KeySym>{XK_Down}) {
        mark = frames_->Frames();
        input_.Key(k);
        if (const auto chosen = frames_->FirstAfter(mark, [](const std::string&) { return true; }, 2s)) madeBefore = chosen->made;
      }
      std::this_thread::sleep_for(kBeforeKey);
      mark = frames_->Frames();
      const long faultsBefore = MinorFaults(program_.Pid());
      const int64_t pressed = input_.Key(XK_Return);
      const std::optional<FrameReport> shown =
          frames_->FirstAfter(mark, [](const std::string& t) { return t != "frmBaiGiang"; }, kLimit);
      if (!shown) return Fail(a.code + " opened nothing", error);
      Sample s;
      s.size = size;
      s.code = a.code;
      s.window = a.window;
      s.opened = shown->top;
      s.first = i == 0;
      s.ms = static_cast<double>(shown->monotonicNs - pressed) / 1e6;
      s.faults = shown->minorFaults - faultsBefore;
      s.made = shown->made - madeBefore;
      // The second that follows: what the screen keeps doing while nothing is touched.
      const auto settle = std::chrono::steady_clock::now() + 200ms;
      std::this_thread::sleep_until(settle);
      const double cpuBefore = CpuMs(program_.Pid());
      std::this_thread::sleep_for(kWatched);
      s.idleCpu = (CpuMs(program_.Pid()) - cpuBefore) / static_cast<double>(std::chrono::milliseconds(kWatched).count()) * 100.0;
      s.mib = static_cast<double>(RssKib(program_.Pid())) / 1024.0;
      s.heapMib = static_cast<double>(HeapKib(program_.Pid())) / 1024.0;
      if (options_.parts) s.parts = ResidentParts(program_.Pid());
      if (samples) samples->push_back(s);
      if (program_.Ended()) return Fail(a.code + ": the program ended", error);
      if (!options_.look.empty() && shown->top == a.window && !LookAtWrongCheck(size, a, error)) return false;
      // Closed by its close button; the player comes back.
      mark = frames_->Frames();
      if (shown->top == a.window) Click(a.bar.at(0));
      if (!frames_->FirstAfter(mark, [](const std::string& t) { return t == "frmBaiGiang"; }, kLimit)) return Fail(a.code + " did not close", error);
      std::this_thread::sleep_for(kBeforeKey);
    }
    // The player closed, then the program by its quit icon.
    mark = frames_->Frames();
    Click(playerClose);
    if (!frames_->FirstAfter(mark, [](const std::string& t) { return t == "frmMainBaiGiang"; }, kLimit)) return Fail("the player did not close", error);
    std::this_thread::sleep_for(kBeforeKey);
    Click(quit);
    if (!program_.Ended(kLimit)) return Fail("the quit icon did not end the program", error);
    return true;
  }

  ~Session() {
    frames_.reset();
    program_.Stop();
  }

 private:
  bool Fail(const std::string& why, std::string* error) {
    *error = why;
    if (const std::optional<int> status = program_.Ended()) *error += " (the program " + realwindow::DescribeStatus(*status) + ")";
    return false;
  }

  bool Start(std::string* error) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      const std::string name = v.substr(0, v.find('='));
      // The program's own drivers, as a user's start has them.
      if (name == "SDL_VIDEODRIVER" || name == "SDL_AUDIODRIVER" || name == "DISPLAY" || name == "PATH" ||
          name == "XDG_CACHE_HOME" || name.rfind("ARDELUNE_", 0) == 0)
        continue;
      env.push_back(v);
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return Fail("no pipe", error);
    env.push_back("DISPLAY=" + display_);
    // No viewer for the help on the search path.
    env.push_back("PATH=" + (options_.work / "nobin").string());
    env.push_back("XDG_CACHE_HOME=" + (options_.work / "cache").string());
    env.push_back("ARDELUNE_BENCH_FD=" + std::to_string(pipeFds[1]));
    const bool started = program_.Start({(app_ / "ardelune").string(), lesson_.string()}, env, {pipeFds[1]});
    ::close(pipeFds[1]);
    frames_ = std::make_unique<FrameLog>(pipeFds[0]);
    return started || Fail("the program could not be started", error);
  }

  // A wrong answer given and checked as a pupil does, then the window photographed to
  // options_.look/WINDOW_SCALE.png.
  bool LookAtWrongCheck(const std::string& size, const Activity& a, std::string* error) {
    const auto steps = options_.lookSteps.find(a.window);
    if (steps == options_.lookSteps.end() && a.typing) {
      for (KeySym k : {XK_9, XK_7}) {
        input_.Key(k);
        std::this_thread::sleep_for(100ms);
      }
    }
    for (const std::string& step : steps == options_.lookSteps.end() ? std::vector<std::string>{} : steps->second) {
      std::istringstream in(step);
      std::string verb;
      in >> verb;
      std::vector<std::pair<int, int>> points;
      for (int x = 0, y = 0; in >> x >> y;)
        points.emplace_back(Screen({x * 15, y * 15}));
      if (verb == "join") {
        const std::vector<std::pair<int, int>> dots = RedDots();
        size_t from = 0;
        std::istringstream(step.substr(4)) >> from;
        if (from + 1 < dots.size()) {
          input_.Click(dots[from].first, dots[from].second);
          input_.Drag({dots[from], dots[from + 1]}, false);
          input_.Click(dots[from + 1].first, dots[from + 1].second);
        }
      } else if (verb == "click" && !points.empty()) {
        input_.Click(points[0].first, points[0].second);
      } else if (verb == "drag") {
        input_.Drag(points);
      }
      std::this_thread::sleep_for(kBeforeKey);
    }
    std::this_thread::sleep_for(kBeforeKey);
    if (a.bar.count(2)) Click(a.bar.at(2));
    // The feedback's movie and the correction settle.
    std::this_thread::sleep_for(2s);
    const fs::path xwd = options_.work / "look.xwd";
    if (!Tool({"xwd", "-root", "-silent", "-display", display_, "-out", xwd.string()}))
      return Fail("xwd could not photograph the screen", error);
    const std::optional<realwindow::Shot> screen = realwindow::ReadXwd(xwd);
    if (!screen) return Fail("xwd wrote no picture that can be read", error);
    realwindow::Shot shot;
    shot.width = std::min(w_, screen->width - x_);
    shot.height = std::min(h_, screen->height - y_);
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(screen->At(x_ + x, y_ + y));
    const std::string scale = size == "max" ? "125" : size == "1024x768" ? "100" : size;
    fs::create_directories(options_.look);
    const fs::path png = options_.look / (a.window + "_" + scale + ".png");
    if (!shot.SavePng(png)) return Fail("cannot write " + png.string(), error);
    std::printf("%s %s %s\n", a.code.c_str(), a.window.c_str(), png.string().c_str());
    std::fflush(stdout);
    return true;
  }

  // The centres of the small red points on the screen now (where a drawing screen's points stand).
  std::vector<std::pair<int, int>> RedDots() {
    const fs::path xwd = options_.work / "dots.xwd";
    std::vector<std::pair<int, int>> dots;
    if (!Tool({"xwd", "-root", "-silent", "-display", display_, "-out", xwd.string()})) return dots;
    const std::optional<realwindow::Shot> shot = realwindow::ReadXwd(xwd);
    if (!shot) return dots;
    std::vector<char> seen(shot->pixels.size(), 0);
    auto red = [&](int x, int y) {
      const uint32_t c = shot->At(x, y);
      return (c >> 16 & 255) > 200 && (c >> 8 & 255) < 70 && (c & 255) < 70;
    };
    for (int y = 0; y < shot->height; ++y)
      for (int x = 0; x < shot->width; ++x) {
        if (seen[static_cast<size_t>(y * shot->width + x)] || !red(x, y)) continue;
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[static_cast<size_t>(y * shot->width + x)] = 1;
        long sx = 0, sy = 0, n = 0;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          sx += px, sy += py, ++n;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int qx = px + dx, qy = py + dy;
            if (qx < 0 || qy < 0 || qx >= shot->width || qy >= shot->height) continue;
            const size_t at = static_cast<size_t>(qy * shot->width + qx);
            if (seen[at] || !red(qx, qy)) continue;
            seen[at] = 1;
            todo.push_back({qx, qy});
          }
        }
        if (n >= 12 && n <= 400) dots.emplace_back(static_cast<int>(sx / n), static_cast<int>(sy / n));
      }
    return dots;
  }

  bool Tool(const std::vector<std::string>& argv, std::string* out = nullptr) {
    return realwindow::RunTool(argv, {"DISPLAY=" + display_}, 20s, out);
  }

  // Where the window stands, maximised to the whole screen first when asked.
  bool Locate(bool maximise, std::string* error) {
    std::string ids;
    if (!Tool({"xdotool", "search", "--name", "^Ardelune$"}, &ids)) return Fail("no program window", error);
    const std::string id = ids.substr(0, ids.find('\n'));
    if (maximise) {
      const uint64_t mark = frames_->Frames();
      Tool({"xdotool", "windowmove", "--sync", id, "0", "0"});
      Tool({"xdotool", "windowsize", "--sync", id, "100%", "100%"});
      frames_->FirstAfter(mark, [](const std::string&) { return true; }, 5s);
    }
    std::string geometry;
    if (!Tool({"xdotool", "getwindowgeometry", "--shell", id}, &geometry)) return Fail("no window geometry", error);
    std::map<std::string, int> g;
    std::istringstream lines(geometry);
    for (std::string line; std::getline(lines, line);)
      if (const size_t eq = line.find('='); eq != std::string::npos) g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    x_ = g["X"];
    y_ = g["Y"];
    w_ = g["WIDTH"];
    h_ = g["HEIGHT"];
    view_ = render::FitView(kWorkWidth, kWorkHeight, g["WIDTH"], g["HEIGHT"]);
    return g["WIDTH"] > 0 || Fail("an empty window", error);
  }

  std::pair<int, int> Screen(Twips p) const {
    return {x_ + static_cast<int>(std::lround(view_.X(p.x))), y_ + static_cast<int>(std::lround(view_.Y(p.y)))};
  }
  void Click(Twips p) {
    const auto [x, y] = Screen(p);
    input_.Click(x, y);
  }

  const Options& options_;
  std::string display_;
  fs::path app_, lesson_;
  realwindow::Child program_;
  std::unique_ptr<FrameLog> frames_;
  XInput input_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  render::View view_;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Most(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void Summarise(const std::string& size, const std::vector<Sample>& samples) {
  std::vector<double> first, later, mib, idle, firstFaults, laterFaults;
  const Sample* slowestFirst = nullptr;
  const Sample* slowestLater = nullptr;
  for (const Sample& s : samples) {
    if (s.size != size) continue;
    (s.first ? first : later).push_back(s.ms);
    (s.first ? firstFaults : laterFaults).push_back(static_cast<double>(s.faults));
    const Sample*& slowest = s.first ? slowestFirst : slowestLater;
    if (!slowest || s.ms > slowest->ms) slowest = &s;
    mib.push_back(s.mib);
    idle.push_back(s.idleCpu);
  }
  std::printf("%s: first screen of a session (%zu sessions): median %.1f ms, slowest %.1f ms (%s), %ld at 30 ms or more\n",
              size.c_str(), first.size(), Median(first), Most(first), slowestFirst ? slowestFirst->window.c_str() : "-",
              static_cast<long>(std::count_if(first.begin(), first.end(), [](double ms) { return ms >= 30; })));
  std::printf("%s: later screens (%zu): median %.1f ms, slowest %.1f ms (%s)\n", size.c_str(), later.size(), Median(later),
              Most(later), slowestLater ? slowestLater->window.c_str() : "-");
  std::printf("%s: minor page faults to the first frame: first screens median %.0f, later screens median %.0f\n",
              size.c_str(), Median(firstFaults), Median(laterFaults));
  std::printf("%s: resident with a screen open: median %.1f MiB, most %.1f MiB; idle CPU: median %.1f %%, most %.1f %%\n",
              size.c_str(), Median(mib), Most(mib), Median(idle), Most(idle));
}

// A school day: every screen twice in one program, against each opened first in a program of
// its own. Per screen the resident memory and the heap with it open in either round and the
// growth over the fresh opening; then the most of those, and the heap with the second round's
// screens against the first's.
template <typename Play, typename Print>
void LongSession(const std::string& size, const std::vector<Activity>& activities, bool fresh, Play& play,
                 Print& print) {
  std::vector<Activity> day = activities;
  day.insert(day.end(), activities.begin(), activities.end());
  // Each screen alone: the first screen of a program started on the same day's lesson, its rows
  // turned to begin with that screen.
  std::map<std::string, Sample> alone;
  if (fresh)
    for (size_t i = 0; i < activities.size(); ++i) {
      std::vector<Activity> turned(day.begin() + static_cast<ptrdiff_t>(i), day.end());
      turned.insert(turned.end(), day.begin(), day.begin() + static_cast<ptrdiff_t>(i));
      for (const Sample& s : play(size, turned, true, 1)) {
        std::printf("alone: ");
        print(s);
        alone[s.code] = s;
      }
    }
  const std::vector<Sample> got = play(size, day, true);
  for (const Sample& s : got) print(s);
  const size_t n = activities.size();
  std::printf("%s, one program, every screen twice: %-12s %-24s %8s %8s %8s %8s %8s %8s\n", size.c_str(), "code", "screen",
              "alone", "first", "second", "growth", "heap 1", "heap 2");
  std::vector<double> growth, heapGrowth, mib;
  const Sample* most = nullptr;
  double mostGrowth = -1e9;
  for (size_t i = 0; i + n < got.size(); ++i) {
    const Sample& a = got[i];
    const Sample& b = got[i + n];
    const auto it = alone.find(a.code);
    const double base = it == alone.end() ? a.mib : it->second.mib;
    const double grew = std::max(a.mib, b.mib) - base;
    growth.push_back(grew);
    heapGrowth.push_back(b.heapMib - a.heapMib);
    mib.push_back(std::max(a.mib, b.mib));
    if (grew > mostGrowth) mostGrowth = grew, most = &a;
    std::printf("%s %-12s %-24s %8.1f %8.1f %8.1f %+8.1f %8.1f %8.1f\n", size.c_str(), a.code.c_str(), a.window.c_str(),
                base, a.mib, b.mib, grew, a.heapMib, b.heapMib);
  }
  std::printf("%s: long session: resident with a screen open at most %.1f MiB; over the screen opened alone: median "
              "%+.1f MiB, most %+.1f MiB (%s), %ld screens over 2 MiB; heap in the second round over the first: median "
              "%+.1f MiB, most %+.1f MiB\n",
              size.c_str(), Most(mib), Median(growth), mostGrowth, most ? most->window.c_str() : "-",
              static_cast<long>(std::count_if(growth.begin(), growth.end(), [](double g) { return g > 2; })),
              Median(heapGrowth), Most(heapGrowth));
  std::fflush(stdout);
}

int Main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--program") o.program = value;
    else if (a == "--per-session") o.perSession = std::max(1, std::atoi(value));
    else if (a == "--passes") o.passes = std::max(1, std::atoi(value));
    else if (a == "--sizes") o.sizes = Split(value);
    else if (a == "--codes") {
      for (const std::string& c : Split(value)) o.codes.insert(c);
    } else if (a == "--work") o.work = value;
    else if (a == "--look") o.look = fs::absolute(value);
    else if (a == "--look-actions") {
      std::ifstream in(value);
      for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string screen;
        if (fields >> screen && screen[0] != '#') o.lookSteps[screen].push_back(line.substr(line.find(screen) + screen.size() + 1));
      }
    }
    else if (a == "--screens") {
      for (const std::string& s : Split(value)) o.screens.insert(s);
    }
    else if (a == "--parts") {
      o.parts = true;
      continue;
    } else if (a == "--long-session") {
      o.longSession = true;
      continue;
    } else if (a == "--no-fresh") {
      o.fresh = false;
      continue;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--program PATH] [--per-session N] [--passes N] [--sizes 1024x768,max] [--codes A,B] [--work DIR] [--parts] [--long-session [--no-fresh]] [--look DIR [--look-actions FILE] [--screens A,B]]\n",
                   argv[0]);
      return 2;
    }
    ++i;
  }
  // The screens are probed in this process, headless.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path built = fs::absolute(o.program).parent_path();
  // A program folder of the benchmark's own (the settings the program writes stay there); the
  // executable is a link to the built one, the data is shared.
  const fs::path app = o.work / "Ardelune";
  std::error_code ec;
  fs::remove_all(app, ec);
  fs::create_directories(app);
  fs::create_directories(o.work / "nobin");
  for (const char* part : {"Common", "Data", "Ardelune.html", "libSowentra.so"})
    if (fs::exists(built / part)) fs::create_symlink(built / part, app / part);
  fs::create_hard_link(o.program, app / "ardelune", ec);
  if (ec) fs::copy_file(o.program, app / "ardelune");
  files::SetAppPath(app.string());
  const std::vector<Activity> activities = ChooseActivities(o);
  std::printf("%zu screens, one action code each; %d per session, %d passes\n", activities.size(), o.perSession, o.passes);
  std::fflush(stdout);

  realwindow::XServer server;
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The sessions: every pass plays every screen once, in its own order, a session at a time.
  auto sessions = [&](int pass) {
    std::vector<Activity> order = activities;
    std::mt19937 random(static_cast<uint32_t>(pass + 1));
    if (pass > 0) std::shuffle(order.begin(), order.end(), random);
    std::vector<std::vector<Activity>> out;
    for (size_t i = 0; i < order.size(); i += static_cast<size_t>(o.perSession))
      out.emplace_back(order.begin() + static_cast<ptrdiff_t>(i),
                       order.begin() + static_cast<ptrdiff_t>(std::min(order.size(), i + static_cast<size_t>(o.perSession))));
    return out;
  };
  std::vector<Sample> samples;
  int failures = 0;
  int lessons = 0;
  // One program started on a lesson of these rows; the samples of its screens when measured.
  // `played`: how many of the lesson's rows are played (all when 0).
  auto play = [&](const std::string& size, const std::vector<Activity>& rows, bool measured, size_t played = 0) {
    const fs::path lesson = o.work / ("session" + std::to_string(++lessons) + ".math");
    std::vector<Sample> got;
    if (!realwindow::WriteLesson(lesson, "Bai do " + std::to_string(lessons), rows)) {
      std::fprintf(stderr, "%s cannot be written\n", lesson.string().c_str());
      ++failures;
      return got;
    }
    Session session(o, server.Display(), app, lesson);
    const std::vector<Activity> playing(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(played ? std::min(played, rows.size()) : rows.size()));
    if (!session.Run(size, playing, measured ? &got : nullptr, &error)) {
      std::fprintf(stderr, "%s, session %d: %s\n", size.c_str(), lessons, error.c_str());
      ++failures;
    }
    return got;
  };
  auto print = [](const Sample& s) {
    std::printf("%-8s %-6s %-12s %-24s %7.1f ms %6ld faults %6.1f MiB %5.1f %% idle CPU%s%s\n", s.size.c_str(),
                s.first ? "first" : "later", s.code.c_str(), s.window.c_str(), s.ms, s.faults, s.mib, s.idleCpu,
                s.opened == s.window ? "" : (" (opened " + s.opened + ")").c_str(),
                s.made ? (" image library: " + std::to_string(s.made) + " pictures made").c_str() : "");
    std::fputs(s.parts.c_str(), stdout);
    std::fflush(stdout);
  };
  for (const std::string& size : o.sizes) {
    // Fills the store of drawings (and, with --look, photographs the wrong checks).
    for (const std::vector<Activity>& rows : sessions(0)) play(size, rows, false);
    if (!o.look.empty()) continue;
    if (o.longSession) {
      LongSession(size, activities, o.fresh, play, print);
      continue;
    }
    for (int pass = 0; pass < o.passes; ++pass) {
      for (const std::vector<Activity>& rows : sessions(pass)) {
        for (const Sample& s : play(size, rows, true)) {
          print(s);
          samples.push_back(s);
        }
      }
    }
  }
  if (o.longSession || !o.look.empty()) return failures ? 1 : 0;
  for (const std::string& size : o.sizes) Summarise(size, samples);
  return failures ? 1 : 0;
}

}  // namespace
}  // namespace ard

int main(int argc, char** argv) { return ard::Main(argc, argv); }
