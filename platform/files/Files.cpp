#include "platform/files/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string_view>
#include <system_error>

namespace ard::files {
namespace {

std::mutex gFaultMutex;
std::function<bool(WriteStep)> gFault;

bool Fault(WriteStep step) {
  std::lock_guard<std::mutex> lock(gFaultMutex);
  return gFault && gFault(step);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

bool ReadOnlyStat(const std::string& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// A temporary file of WriteFileAtomic is named ".<target>.tmp<pid>-<n>". Gives the pid, or 0
// for any other name.
pid_t WriterOfTemporary(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return 0;
  const std::size_t dash = name.rfind('-');
  const std::size_t tmp = name.rfind(".tmp", dash);
  if (dash == std::string_view::npos || tmp == std::string_view::npos || tmp == 0 || dash + 1 == name.size())
    return 0;
  auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 9 && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view pid = name.substr(tmp + 4, dash - tmp - 4);
  if (!digits(pid) || !digits(name.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// A save cut short (the program killed, the power gone) leaves its temporary file behind; the
// next save into the folder removes those whose writer no longer runs.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const pid_t writer = WriterOfTemporary(e->d_name);
    if (writer <= 0 || writer == ::getpid()) continue;
    if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
    ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  struct stat st;
  return ::stat(Resolve(path.native()).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirExists(const std::filesystem::path& path) {
  struct stat st;
  return ::stat(Resolve(path.native()).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFolderWritable(const std::filesystem::path& folder) {
  const std::string real = Resolve(folder.native());
  struct stat st;
  return ::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !ReadOnlyStat(real, st);
}

bool IsReadOnly(const std::filesystem::path& path) {
  std::string real = Resolve(path.native());
  struct stat st;
  return ::stat(real.c_str(), &st) == 0 && ReadOnlyStat(real, st);
}

bool DeleteFile(const std::filesystem::path& path) {
  std::filesystem::path real = Resolve(path.native());
  struct stat st;
  if (::lstat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  bool ok = ::unlink(real.c_str()) == 0;
  ForgetFolder(FolderOf(real));
  return ok;
}

int OpenRegularFile(const std::filesystem::path& path) {
  const std::string real = Resolve(path.native());
  // Without O_NONBLOCK the open of a named pipe waits for a writer that may never come.
  const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    errno = error;
    return -1;
  }
  // A regular file never blocks; the flag would only confuse a later reader.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat st;
  if (::fstat(fd, &st) == 0) {
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A file that grows while it is read is held to the bound all the same.
    if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

namespace {

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, bool durable) {
  std::filesystem::path target = Resolve(path.native());
  if (target.empty()) return false;
  // Replacing a link would cut it; write where it points instead.
  std::error_code ec;
  if (std::filesystem::is_symlink(target, ec)) {
    target = std::filesystem::weakly_canonical(target, ec);
    if (ec) return false;
  }
  mode_t mode = 0666;
  bool keepMode = false;
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || ReadOnlyStat(target.native(), st)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
      return false;
    }
    mode = st.st_mode & 07777;
    keepMode = true;
  }

  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = FolderOf(target);
  // A folder without write permission is read-only for a privileged user too, as a file is.
  struct stat folderStat;
  if (::stat(folder.c_str(), &folderStat) != 0 || ReadOnlyStat(folder.native(), folderStat)) {
    errno = EACCES;
    return false;
  }
  RemoveStaleTemporaries(folder);
  const std::filesystem::path temp =
      folder / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keepMode ? 0600 : mode);
  if (fd < 0) return false;

  const std::size_t half = bytes.size() / 2;
  bool ok = WriteAll(fd, bytes.data(), half) && !Fault(WriteStep::Writing) &&
            WriteAll(fd, bytes.data() + half, bytes.size() - half);
  if (ok && keepMode) ok = ::fchmod(fd, mode) == 0;
  ok = ok && !Fault(WriteStep::Flushing) && (!durable || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  ok = ok && !Fault(WriteStep::Renaming) && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
  } else if (durable) {
    // The rename itself must reach the disk too, or a power cut could bring back the old file.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  ForgetFolder(folder);
  return ok;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFile(path, bytes, true);
}

bool WriteScratchFile(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFile(path, bytes, false);
}

void SetWriteFaultForTesting(std::function<bool(WriteStep)> fault) {
  std::lock_guard<std::mutex> lock(gFaultMutex);
  gFault = std::move(fault);
}

}  // namespace ard::files
