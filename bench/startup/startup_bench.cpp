// Start-up benchmark: the program folder's executable against the reference program, started
// in turn on the display given (DISPLAY), several rounds. Each start is timed from just before
// exec to the frame that shows the awaited window (the program reports its frames on the
// descriptor named by ARDELUNE_BENCH_FD); the process is then ended. Prints the medians and
// the median of the per-round ratio.
//
//   startup_bench [--rounds N] [--until WINDOW] PROGRAM REFERENCE
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kReportFd = 3;
constexpr int kTimeoutMs = 10000;

long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Start {
  pid_t pid = -1;  // still running when asked to keep it, with its report pipe open
  int reports = -1;
  bool ok = false;
  double seconds = 0;
  long rssKib = 0;
  int frames = 0;  // frames presented up to and including the awaited one
  double cpuSeconds = 0;  // on a CPU until then (read just after): steadier than the clock on a busy machine
};

// The time a process has run on a CPU, in nanoseconds (all its threads).
long long CpuNs(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
  DIR* dir = opendir(path);
  if (!dir) return -1;
  long long total = 0;
  while (dirent* d = readdir(dir)) {
    if (d->d_name[0] == '.') continue;
    const std::string file = std::string(path) + "/" + d->d_name + "/schedstat";
    if (FILE* f = std::fopen(file.c_str(), "r")) {
      long long ns = 0;
      if (std::fscanf(f, "%lld", &ns) == 1) total += ns;
      std::fclose(f);
    }
  }
  closedir(dir);
  return total;
}

// Starts `program` and waits for a frame whose top window is `until` (any frame when empty).
Start Run(const std::string& program, const std::string& until, bool keep = false) {
  Start result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  std::vector<std::string> vars = {"ARDELUNE_BENCH_FD=" + std::to_string(kReportFd), "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "ARDELUNE_", 9) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0) vars.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The read end first: it may be the very descriptor the report goes to.
  posix_spawn_file_actions_addclose(&fa, pipeFds[0]);
  posix_spawn_file_actions_adddup2(&fa, pipeFds[1], kReportFd);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  const long long t0 = MonotonicNs();
  const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    return result;
  }
  std::string text;
  for (;;) {
    pollfd p{pipeFds[0], POLLIN, 0};
    if (poll(&p, 1, kTimeoutMs) <= 0) break;
    char buf[512];
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    size_t nl;
    bool done = false;
    while ((nl = text.find('\n')) != std::string::npos) {
      const std::string line = text.substr(0, nl);
      text.erase(0, nl + 1);
      long long at = 0;
      long rss = 0;
      char top[128] = {0};
      if (std::sscanf(line.c_str(), "frame=%d monotonic-ns=%lld rss-kib=%ld minflt=%*d top=%127s", &result.frames, &at, &rss,
                      top) < 3)
        continue;
      if (!until.empty() && until != top) continue;
      result.ok = true;
      result.seconds = static_cast<double>(at - t0) / 1e9;
      result.rssKib = rss;
      done = true;
      break;
    }
    if (done) break;
  }
  if (result.ok) result.cpuSeconds = static_cast<double>(CpuNs(pid)) / 1e9;
  if (keep && result.ok) {
    result.pid = pid;
    result.reports = pipeFds[0];
    return result;
  }
  close(pipeFds[0]);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return result;
}

// The share of one core the program uses while nothing happens, its main window shown.
double IdleCore(const std::string& program, const std::string& until, int seconds) {
  Start s = Run(program, until, true);
  if (!s.ok) return -1;
  usleep(1000000);  // let the start settle
  const long long a = CpuNs(s.pid);
  usleep(static_cast<useconds_t>(seconds) * 1000000u);
  const long long b = CpuNs(s.pid);
  kill(s.pid, SIGKILL);
  waitpid(s.pid, nullptr, 0);
  close(s.reports);
  if (a < 0 || b < 0) return -1;
  return static_cast<double>(b - a) / 1e9 / seconds;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  std::string until = "frmMainBaiGiang";
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--until" && i + 1 < argc) until = argv[++i];
    else paths.push_back(a);
  }
  if (paths.size() != 2) {
    std::fprintf(stderr, "usage: %s [--rounds N] [--until WINDOW] PROGRAM REFERENCE\n", argv[0]);
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr, "no DISPLAY: start one first (Xvfb :99 &) and set DISPLAY=:99\n");
    return 2;
  }
  // One start of each first, not counted: the program writes its settings on its first run and
  // the system's caches fill.
  if (!Run(paths[0], until).ok || !Run(paths[1], "").ok) {
    std::fprintf(stderr, "a program did not show its window\n");
    return 1;
  }
  std::vector<double> program, reference, ratio, rss, frames, programCpu, referenceCpu, cpuRatio;
  for (int r = 0; r < rounds; ++r) {
    const Start p = Run(paths[0], until);
    const Start q = Run(paths[1], "");
    if (!p.ok || !q.ok) {
      std::fprintf(stderr, "round %d: a program did not show its window\n", r + 1);
      return 1;
    }
    program.push_back(p.seconds);
    reference.push_back(q.seconds);
    ratio.push_back(p.seconds / q.seconds);
    rss.push_back(static_cast<double>(p.rssKib) / 1024.0);
    frames.push_back(p.frames);
    programCpu.push_back(p.cpuSeconds);
    referenceCpu.push_back(q.cpuSeconds);
    cpuRatio.push_back(p.cpuSeconds / q.cpuSeconds);
  }
  std::printf("rounds %d on %s\n", rounds, display);
  std::printf("program   %s shown: median %.1f ms (%.0f frames presented, %.1f MiB resident)\n", until.c_str(),
              Median(program) * 1e3, Median(frames), Median(rss));
  std::printf("reference first frame: median %.1f ms\n", Median(reference) * 1e3);
  std::printf("ratio     median %.2fx\n", Median(ratio));
  std::printf("CPU time to that frame: program %.1f ms, reference %.1f ms, ratio %.2fx\n", Median(programCpu) * 1e3,
              Median(referenceCpu) * 1e3, Median(cpuRatio));
  std::printf("idle at %s: %.2f %% of a core\n", until.c_str(), IdleCore(paths[0], until, 5) * 100.0);
  return 0;
}
