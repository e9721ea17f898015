#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Tcvn3.h"
#include "shell/lessons/LessonFile.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/Passwords.h"
#include "shell_support.h"
#include "tests/platform/files/FifoWatchdog.h"

namespace ard {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ARDELUNE_SOURCE_DIR) / "tests/shell/fixtures";

template <class T>
T At(const std::string& bytes, size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

LessonActivity Activity(const char* id, const char* name, const char* code, uint8_t cls, int16_t minutes,
                        uint8_t kind, const char* description) {
  LessonActivity a;
  a.ActionListId = id;
  a.Name = name;
  a.ActionCode = code;
  a.Class = cls;
  a.Minutes = minutes;
  a.Kind = kind;
  a.Description = description;
  return a;
}

LessonFile TwoActivityLesson() {
  LessonFile l;
  l.LessonName = "Phân số lớp 4";
  l.Description = "Rút gọn và so sánh phân số";
  l.Created = 45123;
  l.Author = "Lê Hoàng";
  l.Activities = {Activity("7", "Rút gọn phân số", "FTU4103", 4, 10, 0, "Học sinh tự làm"),
                  Activity("8", "So sánh phân số", "FSS4201", 4, 15, 1, "Giáo viên hướng dẫn")};
  // The spare element after a deletion: a copy of the last activity.
  l.Activities.push_back(l.Activities.back());
  return l;
}

class ShellLessonFile : public shelltest::ShellTest {
 protected:
  testing::TestDriver driver;
};

TEST_F(ShellLessonFile, AnEmptyLessonIs1348BytesInTheFileLayout) {
  LessonFile empty;
  empty.LessonName = "Bài mới";
  empty.Created = 45000.5;
  const std::string bytes = EncodeLesson(empty);
  ASSERT_EQ(bytes.size(), 1348u);
  EXPECT_EQ(bytes.substr(0, 7), text::Utf8ToTcvn3("Bài mới"));
  EXPECT_EQ(bytes.substr(7, 248), std::string(248, ' '));
  EXPECT_EQ(bytes.substr(255, 255), std::string(255, ' '));
  EXPECT_EQ(bytes.substr(510, 15), "1.0" + std::string(12, ' '));
  EXPECT_EQ(At<double>(bytes, 525), 45000.5);
  EXPECT_EQ(At<int16_t>(bytes, 533), 0);
  EXPECT_EQ(bytes.substr(535, 30), std::string(30, ' '));
  EXPECT_EQ(At<int16_t>(bytes, 820), 1);
  EXPECT_EQ(At<int32_t>(bytes, 822), 1);
  EXPECT_EQ(At<int32_t>(bytes, 826), 0);
  // The spare element was never assigned: empty counted texts, zero bytes in the fixed ones.
  EXPECT_EQ(bytes.substr(830), std::string(518, '\0'));

  // A new lesson's date: a whole day number of the OLE calendar, after 2020 (day 43831).
  EXPECT_EQ(TodayOleDate(), static_cast<int>(TodayOleDate()));
  EXPECT_GT(TodayOleDate(), 43831);

  LessonFile noSpare = empty;
  noSpare.Activities.clear();
  EXPECT_EQ(EncodeLesson(noSpare), bytes);
}

TEST_F(ShellLessonFile, ElementsTakeTheirCountedTextsAndFixedFields) {
  LessonFile l;
  l.Activities = {Activity("12", "Đếm", "1130", 1, -3, 1, "x"), LessonActivity{}};
  const std::string bytes = EncodeLesson(l);
  ASSERT_EQ(bytes.size(), 830u + 518 + 2 + 4 + 518);
  EXPECT_EQ(At<int32_t>(bytes, 822), 2);
  size_t p = 830;
  EXPECT_EQ(At<uint16_t>(bytes, p), 2);
  EXPECT_EQ(bytes.substr(p + 2, 2), "12");
  p += 4;
  EXPECT_EQ(bytes.substr(p, 3), text::Utf8ToTcvn3("Đếm"));
  p += 255;
  EXPECT_EQ(At<uint16_t>(bytes, p), 4);
  EXPECT_EQ(bytes.substr(p + 2, 4), "1130");
  p += 6;
  EXPECT_EQ(static_cast<uint8_t>(bytes[p]), 1);
  EXPECT_EQ(At<int16_t>(bytes, p + 1), -3);
  EXPECT_EQ(static_cast<uint8_t>(bytes[p + 3]), 1);
  EXPECT_EQ(bytes.substr(p + 4, 255), "x" + std::string(254, ' '));

  // A fixed text is cut at its width.
  LessonFile longName;
  longName.LessonName = std::string(300, 'a');
  EXPECT_EQ(EncodeLesson(longName).substr(0, 256), std::string(255, 'a') + std::string(1, ' '));
}

TEST_F(ShellLessonFile, AStoredLessonFileReadsAndWritesBackByteForByte) {
  for (const char* name : {"PhepCong.math", "MatKhau.math"}) {
    SCOPED_TRACE(name);
    const std::string stored = shelltest::ReadAll(kFixtures / name);
    LessonFile l;
    ASSERT_EQ(DecodeLesson(stored, l), LessonDecodeStatus::Ok);
    EXPECT_EQ(EncodeLesson(l), stored);
  }
  LessonFile l;
  ASSERT_EQ(DecodeLesson(shelltest::ReadAll(kFixtures / "PhepCong.math"), l), LessonDecodeStatus::Ok);
  EXPECT_EQ(l.LessonName, "Bài ôn tập cuối tuần");
  EXPECT_EQ(l.Author, "Nguyễn Thị Lan");
  EXPECT_EQ(l.Created, 45000.0);
  ASSERT_EQ(l.ActivityCount(), 3);
  EXPECT_EQ(l.Activities[1].Name, "Cộng có nhớ hai hàng");
  EXPECT_EQ(l.Activities[1].ActionCode, "P2151 ");
  EXPECT_EQ(l.Activities[1].Class, 2);
  EXPECT_EQ(l.Activities[1].Minutes, 10);
  EXPECT_EQ(l.Activities[1].Kind, 1);
  EXPECT_EQ(l.Activities[3], LessonActivity{});  // the spare element, never assigned
}

TEST_F(ShellLessonFile, AWrittenLessonReadsBackEqualSpareIncluded) {
  const std::filesystem::path file = Scratch() / "PhanSo.math";
  LessonFile l = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile(file.string(), l));
  EXPECT_EQ(l, TwoActivityLesson());  // no password: the record is written as it was
  ASSERT_TRUE(ReadLessonFile(file.string()));
  EXPECT_EQ(gLesson.CurrentLesson, l);
  EXPECT_EQ(gLesson.AccessMode, 1);
  EXPECT_TRUE(gLesson.LessonOpenOk);
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(ShellLessonFile, AShorterSaveOverALongerFileLeavesExactlyTheNewBytes) {
  const std::filesystem::path file = Scratch() / "Dai.math";
  LessonFile longer = TwoActivityLesson();
  for (int i = 0; i < 5; ++i) longer.Activities.insert(longer.Activities.begin(), longer.Activities[0]);
  ASSERT_TRUE(WriteLessonFile(file.string(), longer));
  LessonFile shorter;
  shorter.LessonName = "Ngắn";
  ASSERT_TRUE(WriteLessonFile(file.string(), shorter));
  EXPECT_EQ(shelltest::ReadAll(file), EncodeLesson(shorter));
  ASSERT_TRUE(ReadLessonFile(file.string()));
  EXPECT_EQ(gLesson.CurrentLesson, shorter);
}

TEST_F(ShellLessonFile, VersionIsTrimmedAndUpperCasedBeforeTheCheck) {
  struct Case {
    const char* version;
    bool opens;
  };
  for (const Case& c : {Case{"1.0", true}, Case{" 1.0 ", true}, Case{"1.1", false}, Case{"", false}}) {
    SCOPED_TRACE(c.version);
    ResetLessonState();
    LessonFile l;
    l.Version = c.version;
    const std::filesystem::path file = Scratch() / "v.math";
    shelltest::WriteAll(file, EncodeLesson(l));
    if (!c.opens) driver.AnswerMsgBox(ui::vbOK);
    EXPECT_EQ(ReadLessonFile(file.string()), c.opens);
    EXPECT_EQ(gLesson.AccessMode, c.opens ? 1 : 0);
  }
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  const std::filesystem::path file = Scratch() / "v.math";
  EXPECT_EQ(driver.MessageBoxes()[0].prompt,
            shelltest::FileMessageText(file, "Tệp là phiên bản “1.1”, chương trình chỉ đọc được phiên bản 1.0",
                                       kWrongVersionText));
  EXPECT_EQ(driver.MessageBoxes()[1].prompt,
            shelltest::FileMessageText(file, "Tệp không phải tệp bài giảng (không có số phiên bản)", kWrongVersionText));
}

TEST_F(ShellLessonFile, BadFilesGiveTheirMessageAndLeaveTheOpenLessonAlone) {
  const std::string good = EncodeLesson(TwoActivityLesson());
  auto with = [&](size_t offset, auto value) {
    std::string b = good;
    std::memcpy(b.data() + offset, &value, sizeof value);
    return b;
  };
  std::string png = "\x89PNG\r\n\x1a\n" + std::string(2000, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // the cause
    bool accessCleared;  // the version check failed: AccessMode 0
  };
  const char* notALesson = "Tệp không phải tệp bài giảng (không có số phiên bản)";
  const Case cases[] = {
      {"nothing", std::string(), "Tệp rỗng, không có bản ghi nào", true},
      {"foreign file", png, notALesson, true},
      {"cut inside the version", good.substr(0, 512), notALesson, true},
      {"version 2", with(510, std::array<char, 3>{'2', '.', '0'}), "Tệp là phiên bản “2.0”, chương trình chỉ đọc được phiên bản 1.0", true},
      {"cut inside the header", good.substr(0, 700), "Input past end of file", false},
      {"header only", good.substr(0, 830), "Input past end of file", false},
      {"cut in the first element", good.substr(0, 1000), "Input past end of file", false},
      {"last byte missing", good.substr(0, good.size() - 1), "Input past end of file", false},
      {"two billion elements", with(822, int32_t{0x7FFFFFFF}), "Bad file format", false},
      {"elements beyond the file", with(822, int32_t{1000}), "Input past end of file", false},
      {"no element at all", with(822, int32_t{0}), "Bad file format", false},
      {"negative count", with(822, int32_t{-5}), "Bad file format", false},
      {"two dimensions", with(820, int16_t{2}), "Bad file format", false},
      {"lowest index 1", with(826, int32_t{1}), "Bad file format", false},
      {"a text longer than the file", with(830, uint16_t{0xFFFF}), "Input past end of file", false},
  };
  const std::filesystem::path open = Scratch() / "Open.math";
  LessonFile current = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile(open.string(), current));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReadLessonFile(open.string()));
    gLesson.AccessMode = 2;
    const std::filesystem::path bad = Scratch() / "Bad.math";
    shelltest::WriteAll(bad, c.bytes);
    const size_t before = driver.MessageBoxes().size();
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(ReadLessonFile(bad.string()));
    ASSERT_EQ(driver.MessageBoxes().size(), before + 1);
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              shelltest::FileMessageText(bad, ard::sys::ErrorDescription(c.message),
                                         c.accessCleared ? kWrongVersionText : std::string_view()));
    EXPECT_FALSE(gLesson.LessonOpenOk);
    EXPECT_EQ(gLesson.AccessMode, c.accessCleared ? 0 : 2);
    EXPECT_EQ(gLesson.CurrentLesson, current);
  }
}

// A lesson that does not exist reads as a record of empty fields (the wrong version), copying
// nothing from the empty view that stands for it; a named pipe or a device is refused at once.
// A folder, or a path whose folder is missing, is told as what it is, as a save there tells it,
// and leaves the open lesson and its rights alone.
TEST_F(ShellLessonFile, NothingAPipeOrADeviceIsNoLesson) {
  LessonFile out = TwoActivityLesson();
  EXPECT_EQ(DecodeLesson(std::string_view(), out), LessonDecodeStatus::WrongVersion);
  EXPECT_EQ(out, TwoActivityLesson());

  const std::filesystem::path open = Scratch() / "Open.math";
  LessonFile current = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile(open.string(), current));
  ASSERT_TRUE(ReadLessonFile(open.string()));
  const std::filesystem::path fifo = Scratch() / "Pipe.math";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path folder = Scratch() / "Bài học.math";
  std::filesystem::create_directories(folder);
  const struct {
    std::string path;
    const char* message;
    bool saveSaysTheSame;
  } cases[] = {
      {(Scratch() / "Missing.math").string(), "Không tìm thấy tệp", false},
      {fifo.string(), "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)", true},
      {"/dev/zero", "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)", true},
      {folder.string(), "Đây là một thư mục, không phải tệp", true},
      {Scratch().string() + "\\Không có\\Bai1.math", "Không tìm thấy thư mục", true},
      {"", "Chưa có tên tệp", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    filestest::FifoWatchdog watchdog(fifo);
    gLesson.AccessMode = 2;
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(ReadLessonFile(c.path));
    EXPECT_FALSE(watchdog.HadToFree()) << "the reader waited on the pipe";
    const bool missing = c.message == std::string_view("Không tìm thấy tệp");
    // A lesson that is not there fails the version check too, and says so after its cause.
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              c.path.empty() ? std::string(c.message) + "."
                             : shelltest::FileMessageText(c.path, c.message, missing ? kWrongVersionText : ""));
    EXPECT_EQ(gLesson.CurrentLesson, current);
    EXPECT_EQ(gLesson.AccessMode, missing ? 0 : 2);
    if (c.saveSaysTheSame) {
      LessonFile copy = current;
      driver.AnswerMsgBox(ui::vbOK);
      EXPECT_FALSE(WriteLessonFile(c.path, copy));
      EXPECT_EQ(driver.MessageBoxes().back().prompt, shelltest::FileMessageText(c.path, c.message));
    }
  }
}

TEST_F(ShellLessonFile, AFailedSaveLosesNeitherTheOldFileNorTheLesson) {
  const std::filesystem::path file = Scratch() / "Giu.math";
  LessonFile old = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile(file.string(), old));
  const std::string oldBytes = shelltest::ReadAll(file);
  for (files::WriteStep failing : {files::WriteStep::Writing, files::WriteStep::Flushing, files::WriteStep::Renaming}) {
    files::SetWriteFaultForTesting([failing](files::WriteStep s) { return s == failing; });
    LessonFile changed;
    changed.LessonName = "Bài đã sửa";
    const LessonFile copy = changed;
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(WriteLessonFile(file.string(), changed));
    files::SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(shelltest::ReadAll(file), oldBytes);
    EXPECT_EQ(changed, copy);
  }
  EXPECT_EQ(driver.MessageBoxes().size(), 3u);
  // Nothing but the lesson is left in its folder.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(Scratch())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST_F(ShellLessonFile, AReadOnlyFileIsNotOverwritten) {
  const std::filesystem::path file = Scratch() / "ChiDoc.math";
  LessonFile l = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile(file.string(), l));
  const std::string before = shelltest::ReadAll(file);
  ::chmod(file.c_str(), 0444);
  LessonFile other;
  driver.AnswerMsgBox(ui::vbOK);
  EXPECT_FALSE(WriteLessonFile(file.string(), other));
  ::chmod(file.c_str(), 0644);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt,
            shelltest::FileMessageText(file, "Tệp chỉ cho phép đọc, không ghi được",
                                       "File co thuoc tinh chi doc, khong the thuc hien chuc nang nay!"));
  EXPECT_EQ(driver.MessageBoxes()[0].title, "Thong bao");
  EXPECT_EQ(shelltest::ReadAll(file), before);
}

TEST_F(ShellLessonFile, APathInWindowsFormIsResolved) {
  const std::filesystem::path folder = Scratch() / "Maths";
  std::filesystem::create_directories(folder);
  LessonFile l = TwoActivityLesson();
  ASSERT_TRUE(WriteLessonFile((folder / "Bai1.math").string(), l));
  std::string windows = Scratch().string() + "\\MATHS\\bai1.MATH";
  ASSERT_TRUE(ReadLessonFile(windows));
  EXPECT_EQ(gLesson.CurrentLesson.LessonName, "Phân số lớp 4");
}

}  // namespace
}  // namespace ard
