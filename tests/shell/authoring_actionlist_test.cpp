#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "dispatch/ActionTable.h"
#include "platform/system/ErrorText.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MsgBox.h"
#include "shell/lessons/ActionList.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/services/FileErrors.h"
#include "shell_support.h"
#include "tests/platform/files/FifoWatchdog.h"

namespace ard {
namespace {

ActionListEntry Entry(const char* id, const char* name, uint8_t group, uint8_t level, const char* prev, uint8_t type,
                      const char* code, uint8_t cls, uint8_t term, const char* notes = "") {
  ActionListEntry e;
  e.ID = id;
  e.Name = name;
  e.Group = group;
  e.Level = level;
  e.PrevID = prev;
  e.Type = type;
  e.ActionID = code;
  e.Path = "\\";
  e.Class = cls;
  e.HocKy = term;
  e.Notes = notes;
  return e;
}

std::vector<ActionListEntry> SmallList() {
  return {ActionListEntry{},  // element 0, never assigned
          Entry("N111", "Các số đến 10", 1, 1, "", 0, "", 1, 1),
          Entry("N112", "Đếm hình trong phạm vi 10", 1, 2, "N111", 1, "1101", 1, 1, "Học sinh đếm hình."),
          Entry("TQ321", "Giải toán bằng hai phép tính", 7, 1, "", 0, "", 3, 2)};
}

class AuthoringActionList : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetActionList();
  }
  testing::TestDriver driver;
};

TEST_F(AuthoringActionList, RecordLayoutIsFieldByFieldWithFixedAndCountedTexts) {
  // Empty counted texts: exactly the 274 fixed bytes.
  ActionListEntry bare = Entry("", "", 3, 1, "", 0, "", 2, 1);
  bare.Path.clear();
  std::string bytes = EncodeActionList({bare});
  ASSERT_EQ(bytes.size(), kActionRecordFixedSize);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\0\0", 2));
  EXPECT_EQ(bytes.substr(2, 255), std::string(255, ' '));
  EXPECT_EQ(bytes[257], 3);   // group
  EXPECT_EQ(bytes[258], 1);   // level
  EXPECT_EQ(bytes.substr(259, 6), std::string(6, ' '));

  // Every field in its place, TCVN3 one byte a character, counts little-endian.
  const ActionListEntry e = Entry("TQ321", "Tìm x", 7, 2, "TQ32", 2, "FFX2101", 3, 2, "Ghi chú");
  bytes = EncodeActionList({e});
  const std::string name = text::Utf8ToTcvn3("Tìm x");
  const std::string notes = text::Utf8ToTcvn3("Ghi chú");
  ASSERT_EQ(bytes.size(), kActionRecordFixedSize + 5 + 7 + 1 + notes.size());
  EXPECT_EQ(bytes.substr(0, 7), std::string("\x05\x00TQ321", 7));
  EXPECT_EQ(bytes.substr(7, name.size()), name);
  EXPECT_EQ(bytes.substr(7 + name.size(), 255 - name.size()), std::string(255 - name.size(), ' '));
  EXPECT_EQ(bytes.substr(262, 3), std::string("\x07\x02T", 3));
  EXPECT_EQ(bytes.substr(264, 6), "TQ32  ");
  EXPECT_EQ(bytes[270], 2);
  EXPECT_EQ(bytes.substr(271, 9), std::string("\x07\x00" "FFX2101", 9));
  EXPECT_EQ(bytes.substr(280, 3), std::string("\x01\x00\\", 3));
  EXPECT_EQ(bytes[283], 3);
  EXPECT_EQ(bytes[284], 2);
  EXPECT_EQ(bytes.substr(285, 2), std::string(1, static_cast<char>(notes.size())) + std::string(1, '\0'));
  EXPECT_EQ(bytes.substr(287), notes);
}

TEST_F(AuthoringActionList, RoundTripKeepsEveryByteAndTheUnassignedElementZero) {
  const std::vector<ActionListEntry> list = SmallList();
  const std::string bytes = EncodeActionList(list);
  // Element 0 was never assigned: zero bytes in its fixed texts.
  EXPECT_EQ(bytes.substr(0, kActionRecordFixedSize), std::string(kActionRecordFixedSize, '\0'));
  const std::vector<ActionListEntry> back = DecodeActionList(bytes);
  EXPECT_EQ(back, list);
  EXPECT_EQ(EncodeActionList(back), bytes);

  // Foreign bytes survive as they are: a fixed text padded with zeros and blanks mixed, and every
  // byte value in a counted text.
  std::string odd = bytes.substr(0, kActionRecordFixedSize);
  odd[2] = 'A';
  odd[3] = ' ';
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string record = std::string("\x00\x01", 2) + all + std::string(255, 'x');  // ID of 256 bytes, name
  record += std::string("\x01\x02", 2) + std::string(6, '\0') + "\x01";            // group, level, PrevID, type
  record += std::string("\x00\x00\x00\x00\x05\x02\x00\x00", 8);                // ActionID, path, class, term, notes
  const std::string foreign = odd + record;
  EXPECT_EQ(EncodeActionList(DecodeActionList(foreign)), foreign);
}

TEST_F(AuthoringActionList, DecoderTakesOnlyCompleteRecords) {
  const std::vector<ActionListEntry> list = SmallList();
  const std::string bytes = EncodeActionList(list);
  const size_t three = EncodeActionList({list[0], list[1], list[2]}).size();
  struct Case {
    const char* what;
    std::string bytes;
    size_t records;
    bool damaged;
    size_t wholeBytes;  // where the bytes no record takes begin
  };
  const Case cases[] = {
      {"nothing", "", 0, false, 0},
      {"four whole records", bytes, 4, false, bytes.size()},
      {"fewer bytes than one record", bytes.substr(0, 100), 0, true, 0},
      {"three and a half records", bytes.substr(0, bytes.size() - 10), 3, true, three},
      {"extra bytes after the last record", bytes + std::string("\x07\x00" "ABC", 5), 4, true, bytes.size()},
      // A count that claims more than the file holds ends the list there.
      {"a counted text past the end", bytes + std::string("\xFF\xFF", 2) + std::string(400, 'z'), 4, true,
       bytes.size()},
  };
  for (const Case& c : cases) {
    const std::vector<ActionListEntry> got = DecodeActionList(c.bytes);
    EXPECT_EQ(got.size(), c.records) << c.what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], list[i]) << c.what;
    const ActionListParse parse = ParseActionList(c.bytes);
    EXPECT_EQ(parse.records, got) << c.what;
    EXPECT_EQ(parse.damaged, c.damaged) << c.what;
    EXPECT_EQ(parse.wholeBytes, c.wholeBytes) << c.what;
    EXPECT_EQ(parse.fileBytes, c.bytes.size()) << c.what;
  }
}

// Whole records are never damage, whatever they hold: every file the writer makes reads clean
// and its records write the same bytes back, so saving a list read clean loses nothing.
TEST_F(AuthoringActionList, EveryFileTheWriterMakesReadsCleanAndWritesBackTheSameBytes) {
  // (Two never-assigned records and more are no list the editor makes: a file of nothing but
  // zero bytes is told as damaged, below.)
  std::vector<std::vector<ActionListEntry>> lists = {SmallList(), {ActionListEntry{}}};
  ActionListEntry odd = Entry("ID có dấu", "", 0, 0, "", 255, "", 0, 0);
  odd.Name = std::string(300, 'n');                 // cut to its 255
  odd.Notes = std::string(70000, 'x');              // cut to the 65,535 a count can say
  odd.Path.clear();
  for (int b = 0; b < 256; ++b) odd.ActionID.push_back(static_cast<char>(b));  // not even UTF-8
  lists.push_back({ActionListEntry{}, odd, Entry("N111", "Các số đến 10", 1, 1, "", 0, "", 1, 1)});
  // Lists of random records, their texts of random bytes and lengths.
  std::mt19937 random(7);
  for (int n = 0; n < 40; ++n) {
    std::vector<ActionListEntry> list;
    const int records = static_cast<int>(random() % 6);
    for (int r = 0; r < records; ++r) {
      auto bytes = [&](size_t most) {
        std::string t(random() % (most + 1), '\0');
        for (char& c : t) c = static_cast<char>(random() % 256);
        return t;
      };
      ActionListEntry e;
      e.ID = text::Tcvn3ToUtf8(bytes(8));
      e.Name = text::Tcvn3ToUtf8(bytes(255));
      e.Group = static_cast<uint8_t>(random());
      e.Level = static_cast<uint8_t>(random());
      e.PrevID = text::Tcvn3ToUtf8(bytes(6));
      e.Type = static_cast<uint8_t>(random());
      e.ActionID = text::Tcvn3ToUtf8(bytes(10));
      e.Path = text::Tcvn3ToUtf8(bytes(40));
      e.Class = static_cast<uint8_t>(random());
      e.HocKy = static_cast<uint8_t>(random());
      e.Notes = text::Tcvn3ToUtf8(bytes(300));
      list.push_back(e);
    }
    lists.push_back(list);
  }
  const auto file = Scratch() / "viet.act";
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    gActionList = lists[i];
    ASSERT_TRUE(WriteActionList(file.string()));
    const std::string written = shelltest::ReadAll(file);
    const ActionListParse parse = ParseActionList(written);
    EXPECT_FALSE(parse.damaged);
    EXPECT_EQ(parse.records.size(), lists[i].size());
    EXPECT_EQ(EncodeActionList(parse.records), written);
    if (written.empty()) continue;  // an empty list is an empty file, told as such
    gActionList.clear();
    EXPECT_TRUE(ReadActionList(file.string()));
    EXPECT_FALSE(gActionListDamage.has_value());
  }
  EXPECT_TRUE(driver.MessageBoxes().empty());

  // The catalogue shipped with the program.
  const auto shipped = files::ReadFile(files::AppFile("\\Common\\Data\\FullAction.act"));
  ASSERT_TRUE(shipped.has_value());
  const ActionListParse parse = ParseActionList(*shipped);
  EXPECT_FALSE(parse.damaged);
  EXPECT_EQ(EncodeActionList(parse.records), *shipped);
  EXPECT_TRUE(ReadActionList(files::AppPath() + "\\Common\\Data\\FullAction.act"));
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

// A file the reader cannot take whole is told with its name and what could be read; the list
// holds the records before the damage and remembers where it came from.
TEST_F(AuthoringActionList, ADamagedFileIsToldWithItsNameAndTheRecordsRead) {
  const std::string catalogue = files::ReadFile(files::AppFile("\\Common\\Data\\FullAction.act")).value_or("");
  ASSERT_GT(catalogue.size(), 1000u);
  const std::vector<ActionListEntry> shipped = DecodeActionList(catalogue);
  ASSERT_GT(shipped.size(), 2u);
  // The catalogue's last record begins where its other records end.
  const std::vector<ActionListEntry> allButLast(shipped.begin(), shipped.end() - 1);
  const size_t lastStarts = EncodeActionList(allButLast).size();

  std::string longId = catalogue;
  longId[0] = '\xFF';
  longId[1] = '\xFF';
  // A text editor's save: UTF-16 with its byte-order mark, or plain text. The first two bytes
  // read as an ID count larger than the whole file.
  const std::string utf16("\xFF\xFE" "N\0" "1\0" "1\0" "1\0" "\r\0" "\n\0", 14);
  const std::string plain = "N111;Cac so den 10;1;1\r\nN112;Dem hinh;1;2\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    size_t records;
    size_t wholeBytes;
  };
  const Case cases[] = {
      {"less the last byte.act", catalogue.substr(0, catalogue.size() - 1), shipped.size() - 1, lastStarts},
      {"utf16.act", utf16, 0, 0},
      {"text.act", plain, 0, 0},
      // 1,000,000 zero bytes: 3,649 records of 274 zeros each, and 174 bytes over.
      {"zeros.act", std::string(1000000, '\0'), 3649, 3649 * 274},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (Scratch() / c.name).string();
    shelltest::WriteAll(path, c.bytes);
    gActionList = SmallList();
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_TRUE(ReadActionList(path));
    ASSERT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              shelltest::FileMessageText(path,
                                         "Tệp bị hỏng: chỉ đọc được " + std::to_string(c.records) + " bản ghi; " +
                                             std::to_string(c.bytes.size() - c.wholeBytes) + " byte cuối tệp, từ byte " +
                                             std::to_string(c.wholeBytes) + ", không thành bản ghi trọn vẹn",
                                         kReadActionListFailed));
    EXPECT_EQ(gActionList.size(), c.records);
    ASSERT_TRUE(gActionListDamage.has_value());
    EXPECT_EQ(gActionListDamage->file, path);
    EXPECT_EQ(gActionListDamage->records, c.records);
  }
  // An ID count of 65,535 in the first record: what follows is read out of step until a
  // record runs past the end.
  const std::string path = (Scratch() / "long id.act").string();
  shelltest::WriteAll(path, longId);
  driver.AnswerMsgBox(ui::vbOK);
  EXPECT_TRUE(ReadActionList(path));
  EXPECT_EQ(driver.MessageBoxes().back().prompt.rfind(FileNameText(path) + ": Tệp bị hỏng: chỉ đọc được ", 0), 0u);
  EXPECT_LT(gActionList.size(), shipped.size());
  EXPECT_TRUE(gActionListDamage.has_value());

  // A clean file read after it forgets the damage.
  const auto clean = Scratch() / "clean.act";
  shelltest::WriteAll(clean, EncodeActionList(SmallList()));
  EXPECT_TRUE(ReadActionList(clean.string()));
  EXPECT_FALSE(gActionListDamage.has_value());
}

// A file of whole records made of nothing but zero bytes (a zeroed file) is damaged, not that
// many empty records; one such record is what the editor writes of a list with only element 0.
TEST_F(AuthoringActionList, AFileOfNothingButZeroBytesIsDamaged) {
  for (size_t records : {2u, 3u, 100u}) {
    SCOPED_TRACE(records);
    const std::string path = (Scratch() / "zeroed.act").string();
    shelltest::WriteAll(path, std::string(records * kActionRecordFixedSize, '\0'));
    gActionList = SmallList();
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_TRUE(ReadActionList(path));
    ASSERT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              shelltest::FileMessageText(path,
                                         "Tệp bị hỏng: cả " + std::to_string(records * kActionRecordFixedSize) +
                                             " byte của tệp đều là byte 0, không có bản ghi nào",
                                         kReadActionListFailed));
    EXPECT_TRUE(gActionList.empty());
    ASSERT_TRUE(gActionListDamage.has_value());
    EXPECT_EQ(gActionListDamage->file, path);
  }
  const size_t boxes = driver.MessageBoxes().size();
  const std::string one = (Scratch() / "element0.act").string();
  gActionList = {ActionListEntry{}};
  ASSERT_TRUE(WriteActionList(one));
  EXPECT_EQ(shelltest::ReadAll(one), std::string(kActionRecordFixedSize, '\0'));
  EXPECT_TRUE(ReadActionList(one));
  EXPECT_EQ(gActionList, std::vector<ActionListEntry>{ActionListEntry{}});
  EXPECT_FALSE(gActionListDamage.has_value());
  EXPECT_EQ(driver.MessageBoxes().size(), boxes);
}

// The messages name the file by the path it has on disk, "/" its one separator (the program's
// own paths are written AppPath & "\Common\..."), and a path too long for the lines the message
// box gives it keeps its beginning and its file name with "…" between, so that the box shows it
// whole.
TEST_F(AuthoringActionList, MessagesNameTheFileWithOneSeparatorAndFitItInTheBox) {
  std::string deep = "/srv/Ardelune";
  for (int i = 0; i < 30; ++i) deep += "\\thư mục " + std::to_string(i);
  const struct {
    std::string path;
    std::string shown;  // empty: cut in the middle
  } cases[] = {
      {"/opt/Ardelune\\Common\\Data\\FullAction.act", "/opt/Ardelune/Common/Data/FullAction.act"},
      {"/srv/bai/./cu/../Lop 3.act", "/srv/bai/Lop 3.act"},
      {deep + "\\FullAction.act", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string named = FileNameText(c.path);
    ASSERT_EQ(named.rfind("Tệp “", 0), 0u) << named;
    const std::vector<std::string> lines = ui::WrapText(ui::MessageBoxFont(), named + ":", ui::kMessageBoxTextWidth);
    EXPECT_LE(lines.size(), static_cast<size_t>(kMostPathLines));
    for (const std::string& line : lines) EXPECT_LE(ui::TextWidthTwips(ui::MessageBoxFont(), line), ui::kMessageBoxTextWidth);
    EXPECT_EQ(named.find('\\'), std::string::npos);
    if (!c.shown.empty()) {
      EXPECT_EQ(named, "Tệp “" + c.shown + "”");
    } else {
      EXPECT_NE(named.find("…"), std::string::npos);
      EXPECT_EQ(named.rfind("Tệp “/srv/Ardelune/thư mục 0/", 0), 0u) << named;
      EXPECT_EQ(named.substr(named.size() - std::string_view("/FullAction.act”").size()), "/FullAction.act”") << named;
    }
    // What the reader tells of it: none of the folders is there.
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(ReadActionList(c.path));
    EXPECT_EQ(driver.MessageBoxes().back().prompt, named + ": Không tìm thấy thư mục.\n" + std::string(kReadActionListFailed));
  }
}

// The list read from a damaged file is written over that file only on the user's Yes.
TEST_F(AuthoringActionList, AListReadFromADamagedFileIsWrittenOverItOnlyOnYes) {
  const auto file = Scratch() / "hong.act";
  const std::string damaged = EncodeActionList(SmallList()) + std::string("\x04\x00" "N11", 5);
  shelltest::WriteAll(file, damaged);
  driver.AnswerMsgBox(ui::vbOK);
  ASSERT_TRUE(ReadActionList(file.string()));
  ASSERT_EQ(gActionList, SmallList());
  gActionList.pop_back();

  // No: nothing is written. The question says what would be lost, in Vietnamese.
  driver.AnswerMsgBox(ui::vbNo);
  EXPECT_FALSE(WriteActionList(file.string()));
  const testing::MessageBoxRecord question = driver.MessageBoxes().back();
  EXPECT_EQ(question.prompt, shelltest::FileMessageText(file,
                                                        "Tệp bị hỏng: khi mở chỉ đọc được 4 bản ghi, 5 byte cuối tệp "
                                                        "không đọc được",
                                                        "Nếu ghi danh sách đang sửa đè lên tệp này, phần không đọc "
                                                        "được sẽ mất hẳn.\nBạn có muốn ghi đè lên tệp không?"));
  EXPECT_EQ(question.flags & ui::vbYesNo, ui::vbYesNo);
  EXPECT_EQ(shelltest::ReadAll(file), damaged);

  // Another file is written without a question, and the damaged one still asks.
  const size_t boxes = driver.MessageBoxes().size();
  EXPECT_TRUE(WriteActionList((Scratch() / "ban sao.act").string()));
  EXPECT_EQ(driver.MessageBoxes().size(), boxes);
  // The same file by another spelling of its path asks too.
  driver.AnswerMsgBox(ui::vbNo);
  EXPECT_FALSE(WriteActionList((Scratch() / "." / "HONG.ACT").string()));
  EXPECT_EQ(driver.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(shelltest::ReadAll(file), damaged);

  // Yes: written, and from then on the file holds the list, so no more questions.
  driver.AnswerMsgBox(ui::vbYes);
  EXPECT_TRUE(WriteActionList(file.string()));
  EXPECT_EQ(shelltest::ReadAll(file), EncodeActionList(gActionList));
  EXPECT_TRUE(WriteActionList(file.string()));
  EXPECT_EQ(driver.MessageBoxes().size(), boxes + 2);
}

TEST_F(AuthoringActionList, LongTextsAreCutToTheirFields) {
  ActionListEntry e = Entry("A4201", "", 9, 2, "A42101x", 1, "A4201", 4, 2);
  e.Name = std::string(300, 'n');
  const std::vector<ActionListEntry> back = DecodeActionList(EncodeActionList({e}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].PrevID, "A42101");  // 7 characters stored as the first 6
  EXPECT_EQ(back[0].Name, std::string(255, 'n'));
}

TEST_F(AuthoringActionList, GroupNamesAndBoxTexts) {
  EXPECT_EQ(GroupName(1), "Số - N");
  EXPECT_EQ(GroupName(7), "Toán có lời văn - TQ");
  EXPECT_EQ(GroupName(10), "Biểu đồ, bản đồ, bảng số, số La mã - C");
  for (int16_t g : {int16_t(0), int16_t(11), int16_t(-1), int16_t(255)}) EXPECT_EQ(GroupName(g), "Không xác định");
  EXPECT_EQ(GroupBoxText(5), "5. Tiền Việt Nam - MO");
  EXPECT_EQ(GroupBoxText(10), "10. Biểu đồ, bản đồ,.. khác - C");
  // The editor's ID letters are the last two characters of the box text, trimmed.
  for (int16_t g = 1; g <= 10; ++g) {
    const std::string letters = text::Trim(text::Right(GroupBoxText(g), 2));
    EXPECT_EQ(letters, text::Trim(text::Right(GroupName(g), 2))) << g;
  }
}

TEST_F(AuthoringActionList, ReadAndWriteThroughFiles) {
  const auto file = Scratch() / "list.act";
  gActionList = SmallList();
  WriteActionList(file.string());
  ASSERT_TRUE(files::FileExists(file));
  EXPECT_EQ(shelltest::ReadAll(file), EncodeActionList(SmallList()));

  // A shorter list over a longer file leaves exactly the new records.
  std::vector<ActionListEntry> shorter = SmallList();
  shorter.resize(2);
  gActionList = shorter;
  WriteActionList(file.string());
  EXPECT_EQ(shelltest::ReadAll(file), EncodeActionList(shorter));

  gActionList.clear();
  ReadActionList(file.string());
  ASSERT_EQ(gActionList.size(), 2u);
  EXPECT_EQ(gActionList[1].ID, "N111");
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(AuthoringActionList, ReadFailuresNameTheCauseAndKeepTheList) {
  const auto folder = Scratch() / "thu muc";
  std::filesystem::create_directories(folder);
  const auto fifo = Scratch() / "pipe.act";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A file larger than any list (sparse: it takes no room on the disk).
  const auto huge = Scratch() / "huge.act";
  shelltest::WriteAll(huge, "");
  std::filesystem::resize_file(huge, 70u << 20);
  const std::pair<std::string, std::string> cases[] = {
      {"", "Chưa có tên tệp"},
      {(Scratch() / "missing.act").string(), "Không tìm thấy tệp"},
      {(Scratch() / "no/such/folder.act").string(), "Không tìm thấy thư mục"},
      {folder.string(), "Đây là một thư mục, không phải tệp"},
      // A named pipe or a device is refused at once, never waited on or read until memory runs out.
      {fifo.string(), "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)"},
      {"/dev/zero", "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)"},
      {huge.string(), "Tệp quá lớn (hơn 64 MB)"},
  };
  for (const auto& [path, cause] : cases) {
    SCOPED_TRACE(path);
    filestest::FifoWatchdog watchdog(fifo);
    gActionList = SmallList();
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(ReadActionList(path));
    EXPECT_FALSE(watchdog.HadToFree()) << "the reader waited on the pipe";
    ASSERT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MessageBoxes().back().prompt, shelltest::FileMessageText(path, cause, kReadActionListFailed));
    EXPECT_EQ(gActionList, SmallList());
  }

  // An empty file: an empty list, told as such.
  const auto empty = Scratch() / "empty.act";
  shelltest::WriteAll(empty, "");
  driver.AnswerMsgBox(ui::vbOK);
  EXPECT_TRUE(ReadActionList(empty.string()));
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            shelltest::FileMessageText(empty, "Tệp rỗng, không có bản ghi nào", kReadActionListFailed));
  EXPECT_TRUE(gActionList.empty());
}

// The action-list and the lesson writers tell each cause in the same words; the old file stays
// whole. Tests run as root, who may write anything: a read-only file or folder is one without
// write permission for anyone, and a full disk is an error injected into the write.
TEST_F(AuthoringActionList, WriteFailuresNameTheCauseInBothWriters) {
  const auto readOnly = Scratch() / "chi doc";
  std::filesystem::create_directories(readOnly);
  shelltest::WriteAll(readOnly / "old.act", "old bytes");
  ::chmod(readOnly.c_str(), 0555);
  const auto folder = Scratch() / "thu muc";
  std::filesystem::create_directories(folder);
  const std::string plain = (Scratch() / "list.act").string();
  shelltest::WriteAll(plain, "old bytes");
  auto failWith = [](int error) {
    return std::function<bool(files::WriteStep)>([error](files::WriteStep step) {
      if (step != files::WriteStep::Writing) return false;
      errno = error;
      return true;
    });
  };
  struct Case {
    std::string path;
    std::function<bool(files::WriteStep)> fault;
    std::string cause;
  };
  const Case cases[] = {
      {"", nullptr, "Chưa có tên tệp"},
      {(Scratch() / "no/such/folder.act").string(), nullptr, "Không tìm thấy thư mục"},
      {folder.string(), nullptr, "Đây là một thư mục, không phải tệp"},
      {(readOnly / "new.act").string(), nullptr, "Thư mục chỉ cho phép đọc, không thể ghi tệp vào thư mục này"},
      {(readOnly / "old.act").string(), nullptr, "Thư mục chỉ cho phép đọc, không thể ghi tệp vào thư mục này"},
      {plain, failWith(ENOSPC), "Ổ đĩa đã đầy"},
      {plain, failWith(EDQUOT), "Ổ đĩa đã đầy"},
      {plain, failWith(EIO), "Lỗi đọc ghi ổ đĩa"},
      {plain, failWith(EACCES), "Không được phép truy cập tệp"},
      // A device is never replaced by a file: /dev/full stays the device it is.
      {"/dev/full", nullptr, "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.cause);
    files::SetWriteFaultForTesting(c.fault);
    gActionList = SmallList();
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(WriteActionList(c.path));
    ASSERT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MessageBoxes().back().prompt, shelltest::FileMessageText(c.path, c.cause, kWriteActionListFailed));
    LessonFile lesson;
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(WriteLessonFile(c.path, lesson));
    EXPECT_EQ(driver.MessageBoxes().back().prompt, shelltest::FileMessageText(c.path, c.cause));
    files::SetWriteFaultForTesting(nullptr);
  }
  struct stat st {};
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(shelltest::ReadAll(plain), "old bytes");
  ::chmod(readOnly.c_str(), 0755);
  EXPECT_EQ(shelltest::ReadAll(readOnly / "old.act"), "old bytes");
  EXPECT_FALSE(files::FileExists(readOnly / "new.act"));

  // A read-only file: the action list says so; the lesson has its own words for it.
  const auto locked = Scratch() / "locked.act";
  shelltest::WriteAll(locked, "old bytes");
  ::chmod(locked.c_str(), 0444);
  driver.AnswerMsgBox(ui::vbOK);
  EXPECT_FALSE(WriteActionList(locked.string()));
  EXPECT_EQ(driver.MessageBoxes().back().prompt,
            shelltest::FileMessageText(locked, "Tệp chỉ cho phép đọc, không ghi được", kWriteActionListFailed));
  EXPECT_EQ(shelltest::ReadAll(locked), "old bytes");
}

// Access denied on reading cannot be made for root, who reads every file: the cause then comes
// from the system's error, as for the writers.
TEST(FileFailureTexts, ASystemErrorOnAFileThatIsThereNamesItsCause) {
  const std::string file = std::string(ARDELUNE_APP_DIR) + "/Common/Data/FullAction.act";
  const std::pair<int, std::string_view> cases[] = {
      {EACCES, "Không được phép truy cập tệp"},
      {EIO, "Lỗi đọc ghi ổ đĩa"},
      {0, "Không đọc được tệp"},
  };
  for (const auto& [error, cause] : cases) EXPECT_EQ(FileFailureText(file, FileAccess::Read, error), cause) << error;
}

// The catalogue shipped with the program.
class AuthoringCatalogue : public shelltest::ShellTest {};

std::vector<ActionListEntry> ShippedList() {
  const auto bytes = files::ReadFile(files::AppFile("\\Common\\Data\\FullAction.act"));
  EXPECT_TRUE(bytes.has_value());
  return bytes ? DecodeActionList(*bytes) : std::vector<ActionListEntry>{};
}

TEST_F(AuthoringCatalogue, EveryActionCodeHasARecordAndEveryRecordACode) {
  const std::vector<ActionListEntry> list = ShippedList();
  ASSERT_GT(list.size(), 1u);
  EXPECT_EQ(list[0], ActionListEntry{});

  std::set<std::string> table;
  for (const ActionRow& row : ActionTable()) table.insert(std::string(row.code));
  std::map<std::string, int> recorded;
  for (size_t i = 1; i < list.size(); ++i) {
    const ActionListEntry& e = list[i];
    const std::string code = text::Trim(e.ActionID);
    if (e.Type == 0) {
      EXPECT_TRUE(code.empty()) << e.ID;
      continue;
    }
    EXPECT_TRUE(table.count(code)) << e.ID << " names " << code << ", which the dispatcher does not know";
    ++recorded[code];
  }
  for (const std::string& code : table) EXPECT_EQ(recorded[code], 1) << code;
}

TEST_F(AuthoringCatalogue, RecordsFormThePickersTree) {
  const std::vector<ActionListEntry> list = ShippedList();
  std::set<std::string> ids;
  std::map<std::string, const ActionListEntry*> byId;
  for (size_t i = 1; i < list.size(); ++i) {
    const ActionListEntry& e = list[i];
    const std::string id = text::Trim(e.ID);
    EXPECT_TRUE(ids.insert(files::FoldCase(id)).second) << "ID twice: " << id;
    byId[id] = &e;
    EXPECT_GE(e.Group, 1);
    EXPECT_LE(e.Group, 10);
    EXPECT_GE(e.Class, 1);
    EXPECT_LE(e.Class, 5);
    EXPECT_TRUE(e.HocKy == 1 || e.HocKy == 2) << id;
    EXPECT_FALSE(text::Trim(e.Name).empty()) << id;
    // A new activity's description holds at most 255 characters.
    EXPECT_LE(text::Utf8ToTcvn3(e.Notes).size(), 255u) << id;
    EXPECT_EQ(text::Tcvn3ToUtf8(text::Utf8ToTcvn3(e.Name)), e.Name) << id;
  }
  // Each record below the top has its parent one level up in the same group, grade and term, so
  // the picker shows it; a record with children is a heading.
  std::set<std::string> parents;
  for (size_t i = 1; i < list.size(); ++i) {
    const ActionListEntry& e = list[i];
    if (e.Level == 1) {
      EXPECT_TRUE(text::Trim(e.PrevID).empty());
      continue;
    }
    const auto it = byId.find(text::Trim(e.PrevID));
    ASSERT_NE(it, byId.end()) << e.ID;
    const ActionListEntry& p = *it->second;
    EXPECT_EQ(p.Level + 1, e.Level) << e.ID;
    EXPECT_EQ(p.Group, e.Group) << e.ID;
    EXPECT_EQ(p.Class, e.Class) << e.ID;
    EXPECT_EQ(p.HocKy, e.HocKy) << e.ID;
    parents.insert(text::Trim(e.PrevID));
  }
  for (const std::string& p : parents) EXPECT_EQ(byId[p]->Type, 0) << p;
}

TEST_F(AuthoringCatalogue, TheTenGroupFilesMergeIntoTheShippedList) {
  const char* const names[] = {"1Number.act", "2FULLOperation.act", "3Meaure.act", "4Time.act", "5Money.act",
                               "6Tinh gia tri bieu thuc.act", "7ToanDo.act", "8Hinhhoc.act", "9Tinh chat so.act",
                               "10Bieu do.act"};
  std::string merged;
  for (int g = 0; g < 10; ++g) {
    const auto bytes = files::ReadFile(files::AppFile(std::string("\\Data\\Ok\\") + names[g]));
    ASSERT_TRUE(bytes.has_value()) << names[g];
    // Each group file holds its own group only (the first also the list's element 0).
    const std::vector<ActionListEntry> part = DecodeActionList(*bytes);
    ASSERT_FALSE(part.empty()) << names[g];
    for (size_t i = g == 0 ? 1 : 0; i < part.size(); ++i) EXPECT_EQ(part[i].Group, g + 1) << names[g];
    merged += *bytes;
  }
  EXPECT_EQ(merged, files::ReadFile(files::AppFile("\\Common\\Data\\FullAction.act")).value_or(""));
}

}  // namespace
}  // namespace ard
