#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dispatch/ActionTable.h"
#include "platform/system/ErrorText.h"
#include "platform/testing/Gtest.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"
#include "shell/ActionList.h"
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
  struct Case {
    const char* what;
    std::string bytes;
    size_t records;
  };
  const Case cases[] = {
      {"nothing", "", 0},
      {"fewer bytes than one record", bytes.substr(0, 100), 0},
      {"three and a half records", bytes.substr(0, bytes.size() - 10), 3},
      {"extra bytes after the last record", bytes + std::string("\x07\x00" "ABC", 5), 4},
      // A count that claims more than the file holds ends the list there.
      {"a counted text past the end", bytes + std::string("\xFF\xFF", 2) + std::string(400, 'z'), 4},
  };
  for (const Case& c : cases) {
    const std::vector<ActionListEntry> got = DecodeActionList(c.bytes);
    EXPECT_EQ(got.size(), c.records) << c.what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], list[i]) << c.what;
  }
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

TEST_F(AuthoringActionList, FailuresAreToldAndKeepTheList) {
  gActionList = SmallList();
  // A missing file: the message, and the list as it was.
  driver.AnswerMsgBox(ui::vbOK);
  ReadActionList((Scratch() / "missing.act").string());
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].prompt, "Loi doc file ActionList: Không tìm thấy tệp");
  EXPECT_EQ(gActionList, SmallList());

  // An empty file: an empty list and the same message.
  const auto empty = Scratch() / "empty.act";
  shelltest::WriteAll(empty, "");
  driver.AnswerMsgBox(ui::vbOK);
  ReadActionList(empty.string());
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].prompt.rfind("Loi doc file ActionList: ", 0), 0u);
  EXPECT_TRUE(gActionList.empty());

  // Writing: no file opened yet, a missing folder, a read-only file. The old file stays whole.
  gActionList = SmallList();
  const auto locked = Scratch() / "locked.act";
  shelltest::WriteAll(locked, "old bytes");
  ::chmod(locked.c_str(), 0444);
  const std::pair<std::string, std::string> writes[] = {
      {"", "Loi ghi file ActionListBad file name or number"},
      {(Scratch() / "no/such/folder.act").string(), "Loi ghi file ActionListKhông tìm thấy thư mục"},
      {locked.string(), "Loi ghi file ActionListKhông được phép truy cập tệp"},
  };
  for (const auto& [path, message] : writes) {
    driver.AnswerMsgBox(ui::vbOK);
    WriteActionList(path);
    EXPECT_EQ(driver.MessageBoxes().back().prompt, message) << path;
  }
  EXPECT_EQ(shelltest::ReadAll(locked), "old bytes");
}

// Only a regular file is an action list: a named pipe or a device is refused at once, with the
// list as it was, and never read until memory runs out.
TEST_F(AuthoringActionList, APipeOrADeviceIsRefusedAtOnce) {
  gActionList = SmallList();
  const auto fifo = Scratch() / "pipe.act";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo.string(), std::string("/dev/zero"), Scratch().string()}) {
    SCOPED_TRACE(path);
    filestest::FifoWatchdog watchdog(fifo);
    driver.AnswerMsgBox(ui::vbOK);
    EXPECT_FALSE(ReadActionList(path));
    EXPECT_FALSE(watchdog.HadToFree()) << "the reader waited on the pipe";
    EXPECT_EQ(driver.MessageBoxes().back().prompt, "Loi doc file ActionList: " + sys::ErrorDescription("Path/File access error"));
    EXPECT_EQ(gActionList, SmallList());
  }
}

// A folder that cannot be written says so, not that the device failed.
TEST_F(AuthoringActionList, AReadOnlyFolderIsToldAsSuch) {
  gActionList = SmallList();
  const auto folder = Scratch() / "chi doc";
  std::filesystem::create_directories(folder);
  shelltest::WriteAll(folder / "old.act", "old bytes");
  ::chmod(folder.c_str(), 0555);
  for (const char* name : {"new.act", "old.act"}) {
    driver.AnswerMsgBox(ui::vbOK);
    WriteActionList((folder / name).string());
    EXPECT_EQ(driver.MessageBoxes().back().prompt,
              "Loi ghi file ActionListThu muc chi doc, khong the ghi file vao thu muc nay!")
        << name;
  }
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(shelltest::ReadAll(folder / "old.act"), "old bytes");
  EXPECT_FALSE(files::FileExists(folder / "new.act"));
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
