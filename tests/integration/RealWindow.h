#pragma once
// The built program in a real window: an X server of its own (Xvfb, on a display number it picks
// itself), driven through X input (xdotool), photographed from the screen (xwd), with every
// presented frame read from the descriptor named by ARDELUNE_BENCH_FD. A run waits for frames,
// never for fixed times, and fails, never hangs, when the program ends or stops drawing.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ard::ui {
class Control;
}

namespace ard::realwindow {

// A process of ours, ended (SIGTERM, then SIGKILL) and reaped when it goes out of scope.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }
  // Starts argv[0] (looked up on this process's PATH) with the given environment (empty: this
  // process's); the descriptors in keep stay open in the child under their own numbers, and
  // output, when given, becomes its standard output.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::vector<int>& keep = {},
             int output = -1);
  pid_t Pid() const { return pid_; }
  // The wait status once it ended; nothing while it runs (waits up to timeout for the end).
  std::optional<int> Ended(std::chrono::milliseconds timeout = std::chrono::milliseconds(0));
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// "exited with 0", "killed by signal 13 (Broken pipe)".
std::string DescribeStatus(int status);

// Runs a tool to its end, at most timeout; true when it ended with status 0.
bool RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             std::chrono::milliseconds timeout = std::chrono::seconds(20), std::string* out = nullptr);

// The frame reports of the program: "frame=N monotonic-ns=T rss-kib=K minflt=F top=WINDOW made=M".
struct FrameReport {
  uint64_t count = 0;        // reports read so far, this one included
  int64_t monotonicNs = 0;   // when it was presented (CLOCK_MONOTONIC)
  long rssKib = 0;
  long minorFaults = 0;      // minor page faults of the program so far
  std::string top;
  long made = 0;             // pictures the image library made so far, those drawn ahead left out
};

class FrameLog {
 public:
  // Reads from fd (the read end of the report pipe) on a thread of its own until it closes.
  explicit FrameLog(int fd);
  ~FrameLog();
  uint64_t Frames() const;
  std::string Top() const;
  // Waits for a frame after `after` for which pred(top) holds; false after timeout.
  bool WaitFor(uint64_t after, const std::function<bool(const std::string& top)>& pred, std::chrono::milliseconds timeout);
  // The first report after `after` for which pred(top) holds, waiting up to timeout for it (of
  // the last kKept reports; nothing after timeout).
  std::optional<FrameReport> FirstAfter(uint64_t after, const std::function<bool(const std::string& top)>& pred,
                                        std::chrono::milliseconds timeout);
  static constexpr size_t kKept = 4096;

 private:
  void Read();
  int fd_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t frames_ = 0;
  std::string top_;
  std::deque<FrameReport> recent_;
  std::thread reader_;
};

// A screenshot, as 0xRRGGBB pixels.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  bool SavePng(const std::filesystem::path& path) const;
};
// Reads the XWD file that xwd writes (TrueColor, 24 or 32 bits a pixel).
std::optional<Shot> ReadXwd(const std::filesystem::path& path);

// A place in the work area, in twips.
struct Twips {
  int x = 0, y = 0;
};
Twips Centre(const ui::Control& c);

// One activity of a lesson, and what the same code opens when played in this process: the window,
// the centres of its bar buttons by index, whether an answer box takes the typing, and the
// teacher dialog the sixth button opens.
struct Activity {
  Activity(std::string c, uint8_t g) : code(std::move(c)), grade(g) {}
  std::string code;
  uint8_t grade;
  std::string window;
  std::map<int, Twips> bar;
  bool typing = false;
  std::string dialog;
};

// Plays the code headless in this process with the same program data: the layout is the same
// code's, so the real window shows the same controls at the same places.
void Probe(Activity& a);

// A program folder of its own at `app` (its settings file is its own) sharing the built
// program's data: the executable is a link to the built one, through which the program finds
// its folder.
void MakeProgramFolder(const std::filesystem::path& app);

// A lesson of the activities, one teacher-guided row each; false when it cannot be written.
bool WriteLesson(const std::filesystem::path& path, const std::string& name, const std::vector<Activity>& activities);

// An X server of its own on a free display number.
class XServer {
 public:
  bool Start(std::string* error);
  void Stop() { server_.Stop(); }  // the display goes away
  const std::string& Display() const { return display_; }

 private:
  Child server_;
  std::string display_;
};

}  // namespace ard::realwindow
