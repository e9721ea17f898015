/*
 * Checks the services that tie the program to Linux: the single-instance lock, opening files with
 * the desktop, the fault log, named shared memory, library loading and error texts. What matters
 * between processes is tested with real ones, through forked children whose exit code carries the
 * result and through small shell scripts that stand in for the desktop's opener. Environment
 * variables steer the code to scratch folders and are restored at the end of their scope. Names of
 * locks and shared memory contain the process number, so test runs going on at the same time do
 * not meet.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/files/Files.h"
#include "platform/system/Library.h"
#include "platform/system/ErrorText.h"
#include "platform/system/FaultLog.h"
#include "platform/system/Process.h"
#include "platform/system/SharedMemory.h"
#include "tests/platform/files/ScratchFolder.h"

namespace ard::sys {
namespace {

namespace fs = std::filesystem;

using filestest::Scratch;

// Runs body in a forked child and returns its exit code.
template <typename Body>
int InChild(Body body) {
  // The child starts with a copy of the parent's memory. It leaves through _exit so that it
  // neither runs the parent's exit handlers nor goes on with the remaining tests. Locals of body
  // are destroyed before that, but objects outside it are not.
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal gives -1, which no exit code (0 to 255) can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sets a variable for the length of a scope. Two objects for one name may nest, since they are
// destroyed in reverse order and each puts back what it found.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    // An unset variable and an empty one can mean different things to the code under test, so one
    // that was unset is removed again.
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(SingleInstance, ASecondProcessSeesTheFirst) {
  EnvVar run("XDG_RUNTIME_DIR", Scratch("run").string());
  const std::string name = "Ardelune Test " + std::to_string(::getpid());
  EXPECT_FALSE(AnotherInstanceRunning(name));
  EXPECT_FALSE(AnotherInstanceRunning(name));  // asking again in the same copy
  // The child inherits whatever the parent remembers about holding the lock, yet it has to answer
  // as the separate process it is.
  EXPECT_EQ(InChild([&] { return AnotherInstanceRunning(name) ? 1 : 0; }), 1);
}

TEST(SingleInstance, LockFileOfADeadCopyIsTakenOver) {
  fs::path dir = Scratch("run2");
  EnvVar run("XDG_RUNTIME_DIR", dir.string());
  const std::string name = "Ardelune-stale-" + std::to_string(::getpid());
  // The child answers 0, which means it became the first instance, and then ends, leaving its lock
  // file behind.
  EXPECT_EQ(InChild([&] { return AnotherInstanceRunning(name) ? 1 : 0; }), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // The file alone must not count as a running copy. Asking also makes this process the holder,
  // which the next child then sees.
  EXPECT_FALSE(AnotherInstanceRunning(name));
  EXPECT_EQ(InChild([&] { return AnotherInstanceRunning(name) ? 1 : 0; }), 1);
}

class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Scratch("opener");
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "empty");
    log_ = dir_ / "args.log";
  }
  // A stand-in opener that logs the arguments it was given, one a line.
  void MakeOpener(const std::string& name, const std::string& extra = "") {
    fs::path script = dir_ / "bin" / name;
    // The log is written under another name and then moved, so WaitForLog never sees a
    // half-written one. The extra commands run first and are finished by the time the log appears.
    std::ofstream(script) << "#!/bin/sh\n" << extra << "printf '%s\\n' \"$@\" > '" << log_.string()
                          << ".part'\nmv '" << log_.string() << ".part' '" << log_.string() << "'\n";
    ::chmod(script.c_str(), 0755);
  }
  std::string WaitForLog() {
    // The opener may still be running when the call under test returns, so the log is polled for,
    // up to ten seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(log_) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return files::ReadFile(log_).value_or("<no log>");
  }
  fs::path dir_, log_;
};

TEST_F(OpenerTest, PassesTheTargetAsOneArgumentWithoutAShell) {
  MakeOpener("xdg-open");
  EnvVar path("PATH", (dir_ / "bin").string() + ":/usr/bin:/bin");
  // A shell would split this at the blank and the "&" and run the touch command. As one argument
  // it gives exactly one line in the log, and the file is never created.
  const std::string url = "http://example.invalid/a b?x=1&y=$(touch " + (dir_ / "pwned").string() +
                          ");`id`";
  ASSERT_TRUE(OpenWithDesktop(url));
  EXPECT_EQ(WaitForLog(), url + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));

  // Without this, WaitForLog would return at once with the log of the first call.
  fs::remove(log_);
  ASSERT_TRUE(OpenWithDesktop("-help.html"));  // never read as an option
  EXPECT_EQ(WaitForLog(), "./-help.html\n");
}

TEST_F(OpenerTest, FallsBackToGioAndDoesNotWait) {
  // Only the stand-in folder on the path: the machine's own xdg-open (xdg-utils) must not be found.
  MakeOpener("gio", "PATH=/usr/bin:/bin\nsleep 2\n");
  EnvVar path("PATH", (dir_ / "bin").string());
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(OpenWithDesktop("/tmp/Ardelune.html"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  // gio needs the word "open" before the target, so the log shows two arguments.
  EXPECT_EQ(WaitForLog(), "open\n/tmp/Ardelune.html\n");
}

TEST_F(OpenerTest, AnOpenerThatFindsNoViewerGivesFalse) {
  // xdg-open ends with 3 when no program is there for the file; gio with 2.
  for (const char* name : {"xdg-open", "gio"}) {
    fs::path script = dir_ / "bin" / name;
    std::ofstream(script) << "#!/bin/sh\nexit " << (name[0] == 'x' ? 3 : 2) << "\n";
    ::chmod(script.c_str(), 0755);
  }
  EnvVar path("PATH", (dir_ / "bin").string());
  int error = 0;
  EXPECT_FALSE(OpenWithDesktop("/tmp/Ardelune.html", &error));
  EXPECT_EQ(error, ENOENT);

  // One that hands the file over and ends well has opened it.
  MakeOpener("xdg-open");
  // MakeOpener has just replaced the failing xdg-open script, and the new one needs mv, which the
  // narrower path does not offer.
  EnvVar tools("PATH", (dir_ / "bin").string() + ":/usr/bin:/bin");
  EXPECT_TRUE(OpenWithDesktop("/tmp/Ardelune.html", &error));
  // error still held ENOENT from the call before, so this shows that success sets it back to 0.
  EXPECT_EQ(error, 0);
}

TEST_F(OpenerTest, NoOpenerGivesFalse) {
  EnvVar path("PATH", (dir_ / "empty").string());
  int error = 0;
  EXPECT_FALSE(OpenWithDesktop("http://example.invalid/", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(OpenWithDesktop(""));
}

// The program ignores SIGPIPE; the opener and the viewer it starts must not inherit that.
TEST_F(OpenerTest, TheOpenerTakesSigpipeAsProgramsDo) {
  const fs::path mask = dir_ / "sigign";
  // $$ is the shell that runs the script, so the mask is the one the opener itself was started
  // with.
  MakeOpener("xdg-open", "grep SigIgn /proc/$$/status > '" + mask.string() + "'\n");
  EnvVar path("PATH", (dir_ / "bin").string() + ":/usr/bin:/bin");
  struct IgnoredPipe {
    void (*old)(int) = ::signal(SIGPIPE, SIG_IGN);
    ~IgnoredPipe() { ::signal(SIGPIPE, old); }
  } ignored;
  ASSERT_TRUE(OpenWithDesktop("/tmp/Ardelune.html"));
  // Called only to wait: the mask file is written before the log, so it is complete once the log
  // exists.
  WaitForLog();
  const std::string line = files::ReadFile(mask).value_or("");
  ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
  // Skips the seven characters of "SigIgn:"; strtoull passes over the blank space that follows and
  // reads the mask as hexadecimal.
  const unsigned long long ignoredSignals = std::strtoull(line.c_str() + 7, nullptr, 16);
  // Signal n has bit n - 1, so SIGPIPE, which is 13, is 0x1000.
  EXPECT_EQ(ignoredSignals & (1ULL << (SIGPIPE - 1)), 0u) << line;
}

TEST(FaultLog, LiesInTheCacheFolderOfTheUser) {
  EnvVar home("HOME", "/home/pupil");
  {
    EnvVar cache("XDG_CACHE_HOME", "/var/cache/pupil");
    EXPECT_EQ(FaultLogPath("Ardelune"), fs::path("/var/cache/pupil/Ardelune/faults.log"));
  }
  {
    // An empty variable counts the same as an unset one: both lead to .cache in the home folder.
    EnvVar cache("XDG_CACHE_HOME", "");
    EXPECT_EQ(FaultLogPath("Ardelune"), fs::path("/home/pupil/.cache/Ardelune/faults.log"));
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(FaultLogPath("Ardelune"), fs::path("/home/pupil/.cache/Ardelune/faults.log"));
  }
}

TEST(FaultLog, AppendsOneLineATimeWithTimeAndProcess) {
  // None of the folders below the scratch folder exist yet; they have to be made before the first
  // line can be stored.
  const fs::path log = Scratch("faults") / "cache/Ardelune/faults.log";
  SetFaultLog(log);
  EXPECT_EQ(std::string(FaultLogFile()), log.string());
  ASSERT_TRUE(AppendFaultLine("stopped from outside by SIGTERM | where=the event loop"));
  // Line breaks and tabs become blanks, so one fault stays on one line and the third getline finds
  // nothing.
  ASSERT_TRUE(AppendFaultLine("a\nb\tc"));
  std::ifstream in(log);
  std::string first, second, more;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_FALSE(std::getline(in, more));
  // 2024-05-17T08:30:00Z pid=123 text
  ASSERT_GT(first.size(), 21u);
  EXPECT_EQ(first[4], '-');
  EXPECT_EQ(first[10], 'T');
  EXPECT_EQ(first[19], 'Z');
  const std::time_t now = std::time(nullptr);
  char year[8];
  // Only the year is compared, in UTC like the log, so the seconds between writing and checking do
  // not matter.
  std::strftime(year, sizeof year, "%Y", std::gmtime(&now));
  EXPECT_EQ(first.substr(0, 4), year);
  const std::string pid = " pid=" + std::to_string(::getpid()) + " ";
  // The time stamp takes characters 0 to 19, so the process number starts at 20.
  EXPECT_EQ(first.substr(20, pid.size()), pid);
  EXPECT_EQ(first.substr(20 + pid.size()), "stopped from outside by SIGTERM | where=the event loop");
  EXPECT_EQ(second.substr(20 + pid.size()), "a b c");
  // The log path is shared by the whole process; an empty one turns logging off, and appending
  // then reports failure.
  SetFaultLog("");
  EXPECT_FALSE(AppendFaultLine("nowhere"));
}

TEST(SharedMemory, EveryMappingOfTheNameSeesTheSameBytes) {
  const std::string name = "KestrovaHookDllFileMap test " + std::to_string(::getpid());
  constexpr std::size_t kSize = 2184;
  {
    auto first = SharedMemory::Open(name, kSize);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->AlreadyExisted());
    auto* a = static_cast<unsigned char*>(first->Data());
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[kSize - 1], 0);
    a[0] = 1;
    a[kSize - 1] = 7;

    auto second = SharedMemory::Open(name, kSize);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->AlreadyExisted());
    auto* b = static_cast<unsigned char*>(second->Data());
    EXPECT_EQ(b[kSize - 1], 7);
    b[4] = 9;
    EXPECT_EQ(a[4], 9);

    // Another process.
    EXPECT_EQ(InChild([&] {
                // The exit code names the step that failed: 2 for not finding the existing memory,
                // 3 for not seeing the parent's byte. The child's own mapping is closed before it
                // exits.
                auto mine = SharedMemory::Open(name, kSize);
                if (!mine || !mine->AlreadyExisted()) return 2;
                auto* c = static_cast<unsigned char*>(mine->Data());
                c[8] = 42;
                return c[0] == 1 ? 0 : 3;
              }),
              0);
    EXPECT_EQ(a[8], 42);
    EXPECT_TRUE(second->AlreadyExisted());  // the child's close did not remove it
    auto third = SharedMemory::Open(name, kSize);
    ASSERT_TRUE(third.has_value());
    EXPECT_TRUE(third->AlreadyExisted());
  }
  // The last user removed it: the next one starts afresh.
  auto again = SharedMemory::Open(name, kSize);
  ASSERT_TRUE(again.has_value());
  EXPECT_FALSE(again->AlreadyExisted());
  // The 7 written here earlier is gone, so this is new memory and not the old block opened again.
  EXPECT_EQ(static_cast<unsigned char*>(again->Data())[kSize - 1], 0);
}

TEST(SharedMemory, MemoryLeftByACrashedProcessCountsAsNew) {
  const std::string name = "crash test " + std::to_string(::getpid());
  EXPECT_EQ(InChild([&] {
              auto m = SharedMemory::Open(name, 64);
              if (!m) return 1;
              static_cast<char*>(m->Data())[0] = 'x';
              ::_exit(0);  // no destructor runs
              return 0;
            }),
            0);
  // Shows that the name really was left behind, without which the checks below would prove
  // nothing. Linux keeps named shared memory as files in this folder.
  EXPECT_TRUE(fs::exists("/dev/shm" + SharedMemory::SystemName(name)));
  auto m = SharedMemory::Open(name, 64);
  ASSERT_TRUE(m.has_value());
  // With no living process using it, the leftover counts as new and is zeroed, so the "x" must not
  // be seen.
  EXPECT_FALSE(m->AlreadyExisted());
  EXPECT_EQ(static_cast<char*>(m->Data())[0], 0);
}

TEST(SharedMemory, NamesAreMadeValid) {
  // The folder behind these names is shared by all users of the machine, so the user number keeps
  // their memory apart.
  const std::string uid = "." + std::to_string(::getuid());
  EXPECT_EQ(SharedMemory::SystemName("KestrovaHookDllFileMap"), "/KestrovaHookDllFileMap" + uid);
  // The system name may have a slash only at its start, so backslashes, slashes and blanks inside
  // become "_".
  EXPECT_EQ(SharedMemory::SystemName("Local\\a/b c"), "/Local_a_b_c" + uid);
  EXPECT_EQ(SharedMemory::SystemName(""), "/_" + uid);
  EXPECT_FALSE(SharedMemory::Open("x", 0).has_value());
}

TEST(Library, LoadsByFileNameAndFindsProceduresByName) {
  // Not in the program folder: the system's libraries.
  LibraryHandle m = LoadLibrary("libm.so.6");
  ASSERT_NE(m, nullptr);
  // The lookup knows nothing of the function's signature; the cast must match the real one, as
  // calling through a wrong type is undefined.
  auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(m, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(GetProcAddress(m, "NoSuchProcedure"), nullptr);
  EXPECT_TRUE(FreeLibrary(m));

  EXPECT_EQ(LoadLibrary("NoSuchLibrary.DLL"), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);

  // The Windows name of the typing library finds the library built beside the program.
  files::SetAppPath(ARDELUNE_APP_DIR);
  LibraryHandle hook = LoadLibrary("Sowentra.DLL");
  EXPECT_NE(hook, nullptr) << "libSowentra.so in " << ARDELUNE_APP_DIR;
  // The loader gives the same handle for a library that is already loaded, so equality shows that
  // the folder, the backslash and the different case all led to the same file.
  EXPECT_EQ(LoadLibrary(std::string(ARDELUNE_APP_DIR) + "\\SOWENTRA.dll"), hook);
}

}  // namespace
}  // namespace ard::sys

// Every error a file call can give reads as words; a number without words of its own is told
// with the system's own description, whatever the language setting.
TEST(ErrorText, FileErrorsReadInVietnamese) {
  // Some numbers share one text, such as EACCES and EPERM. The last three rows have none of their
  // own and show the fallback: the number followed by the system's English description.
  const std::pair<int, const char*> numbers[] = {
      {ELOOP, "Đường dẫn có liên kết tượng trưng trỏ vòng về nhau, không dẫn tới tệp nào"},
      {ENAMETOOLONG, "Tên tệp hoặc đường dẫn quá dài"},
      {EACCES, "Không được phép truy cập tệp"},
      {EPERM, "Không được phép truy cập tệp"},
      {EROFS, "Ổ đĩa chỉ cho phép đọc, không ghi được"},
      {ENOSPC, "Ổ đĩa đã đầy"},
      {EDQUOT, "Ổ đĩa đã đầy"},
      {EISDIR, "Đây là một thư mục, không phải tệp"},
      {ENOTDIR, "Đường dẫn có phần không phải là thư mục"},
      {ENOENT, "Không tìm thấy tệp"},
      {EIO, "Lỗi đọc ghi ổ đĩa"},
      {EMFILE, "Đang mở quá nhiều tệp"},
      {ENFILE, "Đang mở quá nhiều tệp"},
      {EFBIG, "Tệp vượt quá cỡ lớn nhất ổ đĩa cho phép"},
      {ETXTBSY, "Tệp đang được dùng"},
      {ENOMEM, "Không đủ bộ nhớ"},
      {EPROTO, "Lỗi hệ thống số 71 (Protocol error)"},
      {ESTALE, "Lỗi hệ thống số 116 (Stale file handle)"},
      {9999, "Lỗi hệ thống số 9999 (Unknown error 9999)"},
  };
  for (const auto& [error, text] : numbers) EXPECT_EQ(ard::sys::ErrnoDescription(error), text) << error;
  EXPECT_EQ(ard::sys::ErrorDescription("Input past end of file"), "Tệp bị cắt ngắn: đọc quá cuối tệp");
  EXPECT_EQ(ard::sys::ErrorDescription("Bad file format"), "Tệp không đúng định dạng");
  // The system's own English text is recognised too and gives the same words as its error number.
  EXPECT_EQ(ard::sys::ErrorDescription("Read-only file system"), ard::sys::ErrnoDescription(EROFS));
  // A text of the program's own passes unchanged.
  EXPECT_EQ(ard::sys::ErrorDescription("File su dung khong dung phien ban!"), "File su dung khong dung phien ban!");
}
