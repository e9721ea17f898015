/*
 * Keeps a log path in a static buffer and appends time-stamped lines to that file. FaultLogPath
 * works out a location, SetFaultLog copies it into g_log, and AppendFaultLine later reads it from
 * there. The first two allocate memory, so they belong to normal start-up; the append formats into
 * a stack buffer with PutUtc and PutNumber instead.
 */
#include "platform/system/FaultLog.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

namespace ard::sys {

namespace {

// An empty string means no log is set.
char g_log[4096] = "";

// Digits of a non-negative number into buf, right-aligned to width with zeros; returns the end.
char* PutNumber(char* out, long long value, int width) {
  char digits[24];
  int n = 0;
  // Runs at least once, so zero still gives a digit. The digits come out lowest first and are
  // copied back in reverse.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < 20);
  while (n < width) digits[n++] = '0';
  while (n > 0) *out++ = digits[--n];
  return out;
}

// "2024-05-17T08:30:00Z" from seconds since 1970, by the civil calendar (no library call that a
// signal handler must not make).
char* PutUtc(char* out, long long seconds) {
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  // Division truncates toward zero, so a time before 1970 is moved to the day below: -1 second
  // becomes day -1, 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Counts days from 1 March of year 0, so a leap day ends its year. For 2024-05-17, day 19860
  // becomes 739328: era 5, doe 8843, yoe 24, doy 77, mp 2, hence day 17, month 5.
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long day = doy - (153 * mp + 2) / 5 + 1;
  const long long month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  out = PutNumber(out, year, 4);
  *out++ = '-';
  out = PutNumber(out, month, 2);
  *out++ = '-';
  out = PutNumber(out, day, 2);
  *out++ = 'T';
  out = PutNumber(out, rest / 3600, 2);
  *out++ = ':';
  out = PutNumber(out, rest / 60 % 60, 2);
  *out++ = ':';
  out = PutNumber(out, rest % 60, 2);
  *out++ = 'Z';
  return out;
}

}  // namespace

std::filesystem::path FaultLogPath(std::string_view programName) {
  std::filesystem::path cache;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    cache = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    cache = std::filesystem::path(home) / ".cache";
  if (cache.empty()) return {};
  return cache / std::string(programName) / "faults.log";
}

void SetFaultLog(const std::filesystem::path& log) {
  g_log[0] = '\0';
  const std::string text = log.string();
  // A path that does not fit with its terminator leaves logging off rather than being cut to
  // another file's name.
  if (text.empty() || text.size() >= sizeof g_log) return;
  // A failure to make the folder is not reported here; it shows when AppendFaultLine cannot open
  // the file.
  std::error_code ec;
  std::filesystem::create_directories(log.parent_path(), ec);
  std::memcpy(g_log, text.c_str(), text.size() + 1);
}

const char* FaultLogFile() { return g_log; }

bool AppendFaultLine(std::string_view text) {
  if (!g_log[0]) return false;
  char line[2048];
  char* out = line;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  out = PutUtc(out, static_cast<long long>(now.tv_sec));
  static const char kPid[] = " pid=";
  std::memcpy(out, kPid, sizeof kPid - 1);
  out += sizeof kPid - 1;
  out = PutNumber(out, static_cast<long long>(getpid()), 1);
  *out++ = ' ';
  // Holds back one byte, so the newline fits even after a cut.
  char* const end = line + sizeof line - 1;
  for (char c : text) {
    if (out == end) break;
    *out++ = static_cast<unsigned char>(c) < 32 || c == 127 ? ' ' : c;
  }
  *out++ = '\n';
  // One write of the whole line with O_APPEND: lines of processes that share the log never
  // interleave.
  const int fd = ::open(g_log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const size_t size = static_cast<size_t>(out - line);
  // A partial write counts as failure too.
  const bool ok = ::write(fd, line, size) == static_cast<ssize_t>(size);
  ::close(fd);
  return ok;
}

}  // namespace ard::sys
