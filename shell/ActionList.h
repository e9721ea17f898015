#pragma once
// The action list: the catalogue of activities and headings from which lessons are built, kept in
// memory as ActionList and stored as ".act" files. A file is a run of records with no header,
// count, padding or separator; each record, little-endian, TCVN3 text one byte a character:
//
//   ID        16-bit byte count, then the bytes
//   Name      255 bytes, blank-padded
//   Group     1      topic group 1..10 (GroupName)
//   Level     1      depth in the topic tree, 1..3
//   PrevID    6 bytes, blank-padded: the ID of the parent one level up
//   Type      1      0 heading, 1 single action, 2 complex
//   ActionID  count and bytes: the action code RunAction dispatches
//   Path      count and bytes: the topic path shown to the teacher
//   Class     1      grade 1..5
//   HocKy     1      school term 1..2
//   Notes     count and bytes: the proposed description of the activity
//
// A record takes 274 bytes plus its four counted texts. In memory the texts are UTF-8; a fixed
// text loses the blanks that pad it (the writer puts them back), and one never assigned is made
// of zero bytes, so reading and writing a file gives its bytes back.
//
// Element 0 of ActionList is no catalogue entry: every reader works on elements 1 and up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ard {

inline constexpr size_t kActionNameWidth = 255;
inline constexpr size_t kActionPrevIdWidth = 6;
inline constexpr size_t kActionRecordFixedSize = 274;

struct ActionListEntry {
  std::string ID;
  std::string Name = std::string(kActionNameWidth, '\0');
  uint8_t Group = 0;
  uint8_t Level = 0;
  std::string PrevID = std::string(kActionPrevIdWidth, '\0');
  uint8_t Type = 0;  // 0 "No Action", 1 "Single Action", 2 "Complex"
  std::string ActionID;
  std::string Path;
  uint8_t Class = 0;
  uint8_t HocKy = 0;
  std::string Notes;
  bool operator==(const ActionListEntry&) const = default;
};

// The shared list, indexed from 0; its highest index is what the windows call UBound.
inline std::vector<ActionListEntry> gActionList;
inline void ResetActionList() { gActionList.clear(); }

// The records as file bytes. A fixed text is cut to its width (PrevID to its first 6
// characters), a counted text to 65,535 bytes.
std::string EncodeActionList(const std::vector<ActionListEntry>& list);
void AppendActionRecord(std::string& out, const ActionListEntry& e);
// The complete records of the bytes, in file order; bytes after the last complete record do not
// form an element. Nothing is allocated beyond what the bytes hold.
std::vector<ActionListEntry> DecodeActionList(std::string_view bytes);

// The name the picker shows for a topic group; "Không xác định" outside 1..10.
std::string_view GroupName(int16_t group);
// The numbered text of the group in the action-list editor's group box ("1. Số - N").
std::string_view GroupBoxText(int16_t group);

// The largest action-list file read: a hundred times the whole catalogue. Only a regular file
// is read, so a named pipe or a device never keeps the reader waiting or filling memory.
inline constexpr std::uint64_t kMaxActionListBytes = 64u << 20;

// Replaces ActionList with the records of the file. When the file cannot be read, or is empty,
// the user is told "Loi doc file ActionList: " and why; an unreadable file leaves ActionList as it
// was (false), an empty one gives an empty list. True when ActionList now holds the file's list.
bool ReadActionList(std::string_view path);
// Writes elements 0 to UBound to the file, replacing it whole and atomically. A failure is told
// to the user: "Loi ghi file ActionList" and why.
void WriteActionList(std::string_view path);

// The messages, for the windows and the tests.
inline constexpr std::string_view kReadActionListFailed = "Loi doc file ActionList: ";
inline constexpr std::string_view kWriteActionListFailed = "Loi ghi file ActionList";
// Why a write into a folder that cannot be written failed.
inline constexpr std::string_view kFolderNotWritableText = "Thu muc chi doc, khong the ghi file vao thu muc nay!";

}  // namespace ard
