#include "platform/system/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace ard::sys {
namespace {

std::string LockFile(std::string_view programName) {
  std::string folder = "/tmp";
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run == '/') {
    struct stat st;
    if (::stat(run, &st) == 0 && S_ISDIR(st.st_mode) && ::access(run, W_OK) == 0) folder = run;
  }
  std::string name;
  for (char c : programName) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.';
    name += plain ? c : '_';
  }
  // /tmp is shared by every user, each of whom may run one copy.
  return folder + "/" + name + "-" + std::to_string(::getuid()) + ".lock";
}

struct HeldLock {
  pid_t owner;
  int fd;
};

std::mutex gLockMutex;
std::map<std::string, HeldLock> gLocks;

}  // namespace

bool AnotherInstanceRunning(std::string_view programName) {
  const std::string path = LockFile(programName);
  std::lock_guard<std::mutex> lock(gLockMutex);
  auto it = gLocks.find(path);
  // A forked child shares its parent's lock and must not take it for its own.
  if (it != gLocks.end() && it->second.owner == ::getpid()) return false;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;  // no way to tell: let this copy run
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int e = errno;
    ::close(fd);
    return e == EWOULDBLOCK;
  }
  gLocks[path] = HeldLock{::getpid(), fd};
  return false;
}

namespace {

// Waits a moment for a started opener: true when it ended with a failure in that time (it is
// reaped then), false when it succeeded or still runs. A still-running one is left to the caller.
bool EndedInFailure(pid_t& pid) {
  constexpr int kWaitMs = 700, kStepMs = 10;
  for (int waited = 0; waited < kWaitMs; waited += kStepMs) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      pid = -1;
      return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (done < 0 && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
  }
  return false;
}

}  // namespace

bool OpenWithDesktop(const std::string& target, int* error) {
  if (target.empty()) {
    if (error) *error = EINVAL;
    return false;
  }
  // A text that starts with "-" would be read as an option by the opener.
  const std::string arg = target[0] == '-' ? "./" + target : target;
  const std::vector<std::vector<std::string>> openers = {{"xdg-open", arg}, {"gio", "open", arg}};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The opener and the viewer it starts take SIGPIPE as programs do, whatever this one does
  // with it (an ignored signal stays ignored across exec).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  int result = ENOENT;
  pid_t pid = -1;
  for (const auto& opener : openers) {
    std::vector<char*> argv;
    for (const auto& a : opener) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    result = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    if (result != 0) continue;
    // An opener that finds no viewer says so at once by failing; one that found a viewer hands
    // over and ends well, or stays to run it (then it is not waited for).
    if (!EndedInFailure(pid)) break;
    result = ENOENT;
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) {
    if (error) *error = result;
    return false;
  }
  if (pid > 0) {
    // Reaped in the background so the caller never waits and no zombie stays.
    std::thread([pid] {
      int status;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  if (error) *error = 0;
  return true;
}

}  // namespace ard::sys
