/*
 * Starts programs as child processes, prepares the folder and lesson they work on, and reads back
 * what they report and draw. Child spawns and reaps a process; RunTool and XServer::Start are
 * built on it and collect text through pipes. FrameLog reads frame reports on a thread of its own
 * and shares them with waiting callers under one mutex. ReadXwd turns a window dump into plain RGB
 * pixels, which Shot::SavePng writes out. Probe instead runs an activity inside this process, to
 * learn which window and dialog it opens and where its buttons lie.
 */
#include "tests/integration/RealWindow.h"

#include <SDL2/SDL.h>
#include "app/BindProgram.h"
#include "dispatch/RunAction.h"
#include "platform/testing/Driver.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/LessonFileIo.h"
#include "state/AppState.h"
#include "state/ProgramState.h"
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace ard::realwindow {

namespace {

// The result points into the strings of `texts`, which must outlive it unchanged. The closing null
// pointer is how posix_spawn finds the end of a list.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (const std::string& t : texts) p.push_back(const_cast<char*>(t.c_str()));
  p.push_back(nullptr);
  return p;
}

// Reading byte by byte works at any alignment and on any host: 00 00 01 02 gives 258. The casts
// come before the shifts so that a high first byte does not shift into the sign of an int.
uint32_t BigEndian32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Counts the zero bits below the lowest set bit: 0xFF00 gives 8. A zero mask gives 0 instead of
// looping forever.
int Shift(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

Twips Centre(const ui::Control& c) { return {c.ScreenLeft() + c.Width() / 2, c.ScreenTop() + c.Height() / 2}; }

void Probe(Activity& a) {
  ResetProgramState();
  BindProgram();
  testing::Driver driver;
  ui::Form* screen = nullptr;
  // The first form seen is the activity's screen and the next one its dialog; a.dialog stays as it
  // was if none opens. `screen` is set first, so that a call made while the click below is still
  // running takes the dialog branch.
  driver.SetIdleHandler([&](ui::Form& f) {
    if (!screen) {
      screen = &f;
      a.window = f.Name();
      a.typing = ui::As<ui::TextBox>(ui::App::Get().ActiveControl()) != nullptr;
      for (ui::Control* c : f.AllControls())
        if (c->Name() == "btnFlash" && c->IsShown()) a.bar[c->Index()] = Centre(*c);
      if (ui::Control* data = f.FindControl("btnFlash", 5); data && data->IsShown()) driver.Click(*data);
      // The click may already have closed the screen, so it is unloaded only if still loaded.
      if (f.Loaded()) f.Unload();
      return true;
    }
    if (a.dialog.empty()) {
      a.dialog = f.Name();
      f.Unload();
      return true;
    }
    return false;
  });
  // StartActivity receives only the code; grade, kind and mode reach it through gActivity and must
  // be set before the call.
  gActivity.ActivityClass = a.grade;
  gActivity.ActivityKind = 2;  // teacher-guided: the bar has the teacher's data button
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  StartActivity(a.code);
  ResetProgramState();
}

// The folder must not hold these entries yet, since making a link or copy over an existing one
// throws. Data parts absent from the build are skipped, but a missing executable throws.
void MakeProgramFolder(const std::filesystem::path& app) {
  std::filesystem::create_directories(app);
  const std::filesystem::path built = ARDELUNE_APP_DIR;
  for (const char* part : {"Common", "Data", "Ardelune.html", "libSowentra.so"})
    if (std::filesystem::exists(built / part)) std::filesystem::create_symlink(built / part, app / part);
  std::error_code ec;
  // A symbolic link to the executable would resolve to the build folder, while a hard link is a
  // real entry of this one. Hard links cannot cross file systems, so a failure falls back to a
  // copy.
  std::filesystem::create_hard_link(built / "ardelune", app / "ardelune", ec);
  if (ec) std::filesystem::copy_file(built / "ardelune", app / "ardelune");
}

bool WriteLesson(const std::filesystem::path& path, const std::string& name, const std::vector<Activity>& activities) {
  LessonFile lesson;
  lesson.LessonName = name;
  lesson.Description = "Bài thử trong cửa sổ thật";
  lesson.Author = "Ardelune";
  // Drops whatever rows a new LessonFile starts with, so the file has the given activities and
  // then the spare: two activities make three rows.
  lesson.Activities.clear();
  for (const Activity& a : activities) {
    LessonActivity row;
    row.Name = a.code;
    row.ActionCode = a.code;
    row.Class = a.grade;
    row.Minutes = 5;
    row.Kind = 1;  // teacher-guided: ExerciseMode 3
    lesson.Activities.push_back(row);
  }
  lesson.Activities.emplace_back();  // the spare element
  return WriteLessonFile(path.string(), lesson);
}

// Descriptors in `keep` stay open in the child under the same numbers, and `output`, unless
// negative, becomes its standard output. An empty `env` passes on this process's own environment.
bool Child::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::vector<int>& keep,
                  int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  // Descriptors are made with O_CLOEXEC here; the ones to keep are handed over without it.
  std::vector<int> copies;
  for (int fd : keep) {
    // Duplicating a descriptor onto its own number need not clear its close-on-exec flag, so a
    // copy at 100 or above is made first. For descriptor 5, the child duplicates 100 onto 5: 5
    // survives the exec and 100 closes by itself.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 100);
    copies.push_back(copy);
    posix_spawn_file_actions_adddup2(&actions, copy, fd);
  }
  std::vector<char*> args = Pointers(argv), vars = Pointers(env);
  const int r = ::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.empty() ? environ : vars.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own descriptors by now, so the parent's copies can go.
  for (int copy : copies) ::close(copy);
  // A failed spawn leaves the pid unspecified; -1 is what Ended and Stop take as no child.
  if (r != 0) pid_ = -1;
  return r == 0;
}

// Gives the raw wait status, or nothing if the child still runs at the deadline or cannot be
// waited for.
std::optional<int> Child::Ended(std::chrono::milliseconds timeout) {
  // A child can be reaped only once, so its status is kept and later calls return it without
  // waiting.
  if (status_ || pid_ < 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      status_ = status;
      return status_;
    }
    if (r < 0 && errno != EINTR) return std::nullopt;
    // The deadline is tested after waitpid, so even a zero timeout looks once.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void Child::Stop() {
  // Once reaped, the pid may belong to another process and must not be signalled.
  if (pid_ < 0 || status_) return;
  ::kill(pid_, SIGTERM);
  // Ended also reaps the child, so no zombie remains after a normal stop. SIGKILL follows only
  // after ten seconds without an end.
  if (!Ended(std::chrono::seconds(10))) {
    ::kill(pid_, SIGKILL);
    Ended(std::chrono::seconds(10));
  }
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  return "status " + std::to_string(status);
}

// True only if the tool exits with code 0 in time. Its output is appended to `out`, whose earlier
// text stays; with a null `out` it goes to this process's standard output.
bool RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::chrono::milliseconds timeout,
             std::string* out) {
  int pipeFds[2] = {-1, -1};
  if (out && ::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e) all.emplace_back(*e);
  all.insert(all.end(), env.begin(), env.end());  // later entries win
  Child tool;
  const bool started = tool.Start(argv, all, {}, out ? pipeFds[1] : -1);
  // While the parent held the write end open, the read loop would never see the end of the output.
  if (out) ::close(pipeFds[1]);
  if (!started) {
    if (out) ::close(pipeFds[0]);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (out) {
    char buf[4096];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{pipeFds[0], POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
      if (n <= 0) break;
      out->append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
  }
  // Reading and waiting share one deadline. If reading used it up, the clamp to zero still lets
  // Ended check once.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  const std::optional<int> status = tool.Ended(std::max(left, std::chrono::milliseconds(0)));
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// The thread starts during construction, so the members Read uses must be declared before reader_.
// The log takes over the descriptor and closes it in the destructor.
FrameLog::FrameLog(int fd) : fd_(fd), reader_([this] { Read(); }) {}

FrameLog::~FrameLog() {
  stop_ = true;
  // The thread must finish before the descriptor is closed, or it could poll a number already
  // reused for something else.
  if (reader_.joinable()) reader_.join();
  ::close(fd_);
}

void FrameLog::Read() {
  // Holds the unfinished end of a line until the next read brings the rest.
  std::string pending;
  char buf[4096];
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    // The 100 ms limit lets the loop notice stop_ even when no report arrives.
    const int ready = ::poll(&p, 1, 100);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (ready == 0) continue;
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the program ended
    pending.append(buf, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      const size_t at = line.find(" top=");
      FrameReport report;
      // The name runs to the next space, or to the end of the line if none follows: " top=frmA
      // made=3" gives "frmA".
      report.top = at == std::string::npos ? std::string() : line.substr(at + 5, line.find(' ', at + 5) - (at + 5));
      // A key absent from the line counts as 0; the number ends at the first character that is not
      // a digit.
      auto number = [&](const char* key) {
        const size_t k = line.find(key);
        return k == std::string::npos ? 0LL : std::atoll(line.c_str() + k + std::strlen(key));
      };
      report.monotonicNs = number("monotonic-ns=");
      report.rssKib = static_cast<long>(number("rss-kib="));
      report.minorFaults = static_cast<long>(number("minflt="));
      report.made = static_cast<long>(number(" made="));
      std::lock_guard<std::mutex> lock(mutex_);
      // Counts start at 1, so a caller's `after` of 0 accepts the first report.
      report.count = ++frames_;
      top_ = report.top;
      recent_.push_back(std::move(report));
      if (recent_.size() > kKept) recent_.pop_front();
      changed_.notify_all();
    }
  }
}

uint64_t FrameLog::Frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}

std::string FrameLog::Top() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return top_;
}

// Take `after` from Frames() before the action that should cause the change. Only the newest top
// is tested, so a form shown briefly between two wake-ups can be missed; FirstAfter looks through
// the kept reports instead. The predicate runs with mutex_ held and must not call Frames or Top.
bool FrameLog::WaitFor(uint64_t after, const std::function<bool(const std::string&)>& pred, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return frames_ > after && pred(top_); });
}

std::optional<FrameReport> FrameLog::FirstAfter(uint64_t after, const std::function<bool(const std::string&)>& pred,
                                                std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  std::optional<FrameReport> found;
  // Moving this on with each report means the predicate is asked once per report, oldest first.
  // Reports already dropped from recent_ are not looked at.
  uint64_t seen = after;  // the reports already looked at
  changed_.wait_for(lock, timeout, [&] {
    for (const FrameReport& r : recent_) {
      if (r.count <= seen) continue;
      seen = r.count;
      if (pred(r.top)) {
        found = r;
        return true;
      }
    }
    return false;
  });
  return found;
}

bool Shot::SavePng(const std::filesystem::path& path) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may exceed four times the width, so rows are found by byte offset.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    // The pixels carry colour only; the alpha byte is set to make the picture opaque.
    for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | At(x, y);
  }
  const bool ok = ard::ui::image::SavePng(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Shot> ReadXwd(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 100) return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // Header fields are 32-bit big-endian words, so field 19 lies at bytes 76 to 79, within the 100
  // bytes checked above.
  auto field = [&](int i) { return BigEndian32(b + 4 * i); };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), visualClass = field(13);
  const uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
  const uint32_t bytesPerPixel = bitsPerPixel / 8;
  // The pixels follow the header and a colour table of 12 bytes per entry: a header of 107 bytes
  // and 256 colours put them at 3179.
  const size_t start = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
  if (visualClass != 4 && visualClass != 5) return std::nullopt;  // TrueColor or DirectColor
  if ((bytesPerPixel != 3 && bytesPerPixel != 4) || width == 0 || height == 0 ||
      start + static_cast<size_t>(bytesPerLine) * height > bytes.size() || bytesPerLine < width * bytesPerPixel)
    return std::nullopt;
  Shot shot;
  shot.width = static_cast<int>(width);
  shot.height = static_cast<int>(height);
  shot.pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = b + start + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * bytesPerPixel;
      uint32_t v = 0;
      // Byte order 0 puts the lowest byte first: 33 22 11 00 becomes 0x00112233. Otherwise the
      // first byte is the highest.
      for (uint32_t i = 0; i < bytesPerPixel; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * (byteOrder == 0 ? i : bytesPerPixel - 1 - i));
      const uint32_t r = (v & red) >> Shift(red), g = (v & green) >> Shift(green), bl = (v & blue) >> Shift(blue);
      shot.pixels[static_cast<size_t>(y) * width + x] = (r & 0xFF) << 16 | (g & 0xFF) << 8 | (bl & 0xFF);
    }
  return shot;
}

bool XServer::Start(std::string* error) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    *error = "no pipe";
    return false;
  }
  // -displayfd: the server takes the first free display number and writes it there.
  const std::string fd = std::to_string(ready[1]);
  if (!server_.Start({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}, {},
                     {ready[1]})) {
    ::close(ready[0]);
    ::close(ready[1]);
    *error = "Xvfb could not be started (scripts/deps.sh test installs it)";
    return false;
  }
  ::close(ready[1]);
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // One read may bring only part of the number, so reading goes on to the newline: "9" and then
  // "9\n" give ":99". The parent's write end is closed by now, so a server that dies ends the loop
  // early instead of using up the twenty seconds.
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{ready[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[32];
    const ssize_t n = ::read(ready[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  ::close(ready[0]);
  if (number.find('\n') == std::string::npos) {
    *error = "Xvfb named no display";
    return false;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
  return true;
}

}  // namespace ard::realwindow
