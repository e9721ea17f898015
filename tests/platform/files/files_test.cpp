#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"
#include "tests/platform/files/FifoWatchdog.h"
#include "tests/platform/files/ScratchFolder.h"

namespace ard::files {
namespace {

namespace fs = std::filesystem;

using filestest::Scratch;

void Touch(const fs::path& file, const std::string& bytes = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::size_t EntryCount(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class ResolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = Scratch("resolve");
    Touch(root_ / "Common/Flash/Button/btnClose.swf");
    Touch(root_ / "Common/Flash/Khac/Chuot hoa.swf");
    Touch(root_ / "Common/Data/readme.TXT");
    Touch(root_ / "Common/Data/README.txt");
    Touch(root_ / "Common/Maths/Bài Học/ĐỀ.math");
    SetAppPath(root_.string());
  }
  void TearDown() override { SetAppPath(ARDELUNE_APP_DIR); }
  fs::path root_;
};

TEST_F(ResolveTest, FindsTheRealFileWhateverTheCaseAndStrayBlanks) {
  struct Case {
    const char* written;
    const char* real;
  } cases[] = {
      {"\\Common\\Flash\\button\\BtnClose.swf", "Common/Flash/Button/btnClose.swf"},
      {"\\COMMON\\flash\\BUTTON\\btnclose.SWF", "Common/Flash/Button/btnClose.swf"},
      {"\\Common \\Flash\\Button  \\btnClose.swf  ", "Common/Flash/Button/btnClose.swf"},
      {"/Common//Flash\\\\khac\\chuot HOA.swf", "Common/Flash/Khac/Chuot hoa.swf"},
      // An exact name wins over one that differs only in case.
      {"\\Common\\Data\\readme.TXT", "Common/Data/readme.TXT"},
      {"\\Common\\Data\\README.txt", "Common/Data/README.txt"},
      // Vietnamese letters fold too, as lesson folders carry Vietnamese names.
      {"\\common\\maths\\BÀI HỌC\\đề.MATH", "Common/Maths/Bài Học/ĐỀ.math"},
      // Not there: the found part is kept, the rest appended for a writer to create.
      {"\\common\\flash\\button\\New.swf", "Common/Flash/Button/New.swf"},
      {"\\common\\Nope \\Deeper\\x.swf ", "Common/Nope/Deeper/x.swf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppFile(c.written), root_ / c.real) << c.written;
    EXPECT_EQ(Resolve(AppPath() + c.written), root_ / c.real) << c.written;
  }
  EXPECT_TRUE(FileExists(AppPath() + "\\Common\\Flash\\button\\BtnClose.swf"));
  EXPECT_TRUE(DirExists(AppPath() + "\\common\\FLASH"));
  EXPECT_FALSE(FileExists(AppPath() + "\\common\\FLASH"));
  EXPECT_FALSE(DirExists(AppPath() + "\\Common\\Flash\\button\\BtnClose.swf"));
}

// Runs change and then sets the folder's change time back, as when a change falls within the
// same tick of the file system's clock as the listing read before it.
template <typename Change>
void WithinOneTick(const fs::path& folder, Change change) {
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  change();
  timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

TEST_F(ResolveTest, ListingsNeverHideAFileJustMade) {
  const fs::path common = root_ / "Common";
  // A lookup that misses leaves the folder's listing cached.
  EXPECT_EQ(AppFile("\\common\\new.txt"), common / "new.txt");
  // Made by us under another case: found right after.
  WithinOneTick(common, [&] { ASSERT_TRUE(WriteFileAtomic(AppPath() + "\\common\\NEW.TXT", "1")); });
  EXPECT_EQ(AppFile("\\COMMON\\new.txt"), common / "NEW.TXT");
  // Deleted by us: no longer found.
  WithinOneTick(common, [&] { ASSERT_TRUE(DeleteFile(AppPath() + "\\common\\new.txt")); });
  EXPECT_FALSE(fs::exists(common / "NEW.TXT"));
  EXPECT_EQ(AppFile("\\COMMON\\new.txt"), common / "new.txt");
  // Made by someone else.
  WithinOneTick(common, [&] { Touch(common / "Other.Txt"); });
  EXPECT_EQ(AppFile("\\COMMON\\other.txt"), common / "Other.Txt");
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Scratch("atomic");
    file_ = dir_ / "Lesson.math";
    Touch(file_, old_);
  }
  void TearDown() override { SetWriteFaultForTesting(nullptr); }
  fs::path dir_, file_;
  const std::string old_ = std::string("old lesson\0with a zero byte", 27);
};

TEST_F(AtomicWriteTest, ReplacesWithExactlyTheNewBytesAndKeepsPermissions) {
  ASSERT_TRUE(WriteFileAtomic(file_, std::string(5000, 'z')));
  ::chmod(file_.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomic(file_, "abc"));
  EXPECT_EQ(ReadFile(file_), "abc");
  struct stat st;
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntryCount(dir_), 1u);

  ASSERT_TRUE(WriteFileAtomic(dir_ / "empty.txt", ""));
  EXPECT_EQ(ReadFile(dir_ / "empty.txt"), "");
  EXPECT_FALSE(ReadFile(dir_ / "missing.txt").has_value());
}

TEST_F(AtomicWriteTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
  for (WriteStep failing : {WriteStep::Writing, WriteStep::Flushing, WriteStep::Renaming}) {
    SetWriteFaultForTesting([failing](WriteStep s) { return s == failing; });
    EXPECT_FALSE(WriteFileAtomic(file_, "new bytes that must not arrive"));
    EXPECT_EQ(ReadFile(file_), old_);
    EXPECT_EQ(EntryCount(dir_), 1u) << "temporary file left behind";
  }
}

TEST_F(AtomicWriteTest, AWriterKilledMidwayLeavesTheOldFileWhole) {
  for (WriteStep dying : {WriteStep::Writing, WriteStep::Renaming}) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetWriteFaultForTesting([dying](WriteStep s) {
        if (s == dying) ::_exit(0);
        return false;
      });
      WriteFileAtomic(file_, std::string(100000, 'n'));
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(ReadFile(file_), old_);
  }
}

TEST_F(AtomicWriteTest, ReadOnlyFilesAndMissingFoldersAreNotWritten) {
  EXPECT_FALSE(IsReadOnly(file_));
  ::chmod(file_.c_str(), 0444);
  EXPECT_TRUE(IsReadOnly(file_));
  EXPECT_FALSE(WriteFileAtomic(file_, "new"));
  EXPECT_EQ(ReadFile(file_), old_);
  ::chmod(file_.c_str(), 0644);

  EXPECT_FALSE(IsReadOnly(dir_ / "missing.txt"));
  EXPECT_FALSE(WriteFileAtomic(dir_ / "no such folder" / "x.txt", "new"));
  EXPECT_FALSE(WriteFileAtomic(dir_, "a folder is not replaced"));
  EXPECT_FALSE(DeleteFile(dir_ / "missing.txt"));
  EXPECT_TRUE(DeleteFile(file_));
  EXPECT_FALSE(FileExists(file_));
}

TEST(ReadFileTest, OnlyRegularFilesWithinTheBoundAreRead) {
  const fs::path dir = Scratch("read");
  const fs::path fifo = dir / "pipe.act";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    filestest::FifoWatchdog watchdog(fifo);
    EXPECT_FALSE(ReadFile(fifo).has_value());
    EXPECT_EQ(OpenRegularFile(fifo), -1);
    EXPECT_EQ(errno, ENXIO);
    EXPECT_FALSE(watchdog.HadToFree()) << "the reader waited on the pipe";
  }
  // A device that never ends is refused before a byte is read.
  EXPECT_FALSE(ReadFile("/dev/zero").has_value());
  EXPECT_FALSE(ReadFile("/dev/zero", 100).has_value());
  EXPECT_EQ(OpenRegularFile(dir), -1);
  EXPECT_EQ(errno, EISDIR);

  Touch(dir / "five.txt", "12345");
  EXPECT_EQ(ReadFile(dir / "five.txt", 5), "12345");
  EXPECT_FALSE(ReadFile(dir / "five.txt", 4).has_value());
  const int fd = OpenRegularFile(dir / "five.txt");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  ::close(fd);
}

TEST(FolderTest, WritableFolders) {
  const fs::path dir = Scratch("folders");
  EXPECT_TRUE(IsFolderWritable(dir));
  EXPECT_FALSE(IsFolderWritable(dir / "missing"));
  Touch(dir / "file.txt");
  EXPECT_FALSE(IsFolderWritable(dir / "file.txt"));
  ::chmod(dir.c_str(), 0555);
  EXPECT_FALSE(IsFolderWritable(dir));
  ::chmod(dir.c_str(), 0755);
}

// A save cut short leaves its temporary file; the next save into the folder removes the
// temporaries of writers that are gone and no other file.
TEST_F(AtomicWriteTest, TemporariesOfAKilledSaveAreRemovedByTheNextSave) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetWriteFaultForTesting([](WriteStep s) {
      if (s == WriteStep::Flushing) ::_exit(0);
      return false;
    });
    WriteFileAtomic(file_, "cut short");
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_EQ(EntryCount(dir_), 2u) << "the killed save left no temporary file";
  std::string left;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path() != file_) left = e.path().filename().string();
  EXPECT_EQ(left.rfind(".Lesson.math.tmp" + std::to_string(child) + "-", 0), 0u) << left;

  // Files that only look alike, and the temporaries of writers still running, stay.
  const std::string keep[] = {
      ".Other.math.tmp" + std::to_string(::getpid()) + "-7",   // this process's own
      ".Other.math.tmp" + std::to_string(::getppid()) + "-0",  // a live process's
      ".Other.math.tmp" + std::to_string(child) + "-",         // not a temporary name
      ".Other.math.tmp" + std::to_string(child) + "-x",
      "Other.math.tmp" + std::to_string(child) + "-0",         // not hidden
      ".notes",
  };
  for (const std::string& k : keep) Touch(dir_ / k);
  Touch(dir_ / (".Other.math.tmp" + std::to_string(child) + "-3"));  // the killed writer's too

  ASSERT_TRUE(WriteFileAtomic(dir_ / "Next.math", "next"));
  EXPECT_FALSE(fs::exists(dir_ / left));
  EXPECT_FALSE(fs::exists(dir_ / (".Other.math.tmp" + std::to_string(child) + "-3")));
  for (const std::string& k : keep) EXPECT_TRUE(fs::exists(dir_ / k)) << k;
  EXPECT_EQ(ReadFile(file_), old_);
  EXPECT_EQ(EntryCount(dir_), 2u + std::size(keep));
}

}  // namespace
}  // namespace ard::files
