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
#include <optional>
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

// When ActionList came from a damaged file: that file (as the reader was given it) and how much
// of it was read. WriteActionList asks before it writes the shorter list over that file.
struct ActionListDamage {
  std::string file;
  size_t records = 0;
  size_t wholeBytes = 0;
  size_t fileBytes = 0;
  bool zeroFilled = false;  // nothing but zero bytes (see ParseActionList)
};
inline std::optional<ActionListDamage> gActionListDamage;

inline void ResetActionList() {
  gActionList.clear();
  gActionListDamage.reset();
}

// The records as file bytes. A fixed text is cut to its width (PrevID to its first 6
// characters), a counted text to 65,535 bytes.
std::string EncodeActionList(const std::vector<ActionListEntry>& list);
void AppendActionRecord(std::string& out, const ActionListEntry& e);
// The complete records of the bytes, in file order; bytes after the last complete record do not
// form an element. Nothing is allocated beyond what the bytes hold.
std::vector<ActionListEntry> DecodeActionList(std::string_view bytes);

// The records of the bytes and whether they were all of it. A file is damaged when bytes are
// left after the last whole record: a record cut short, or a count that runs past the end (a
// file cut off, overwritten, or saved as text by another program). Nothing else is: every byte
// sequence made of whole records, whatever they hold, is what the writer makes of some list, and
// writing those records gives the same bytes back, so a list read clean loses nothing when it is
// saved; the one exception is a file of two whole records and more made of nothing but zero
// bytes, which the writer never makes (a zeroed file): it is damaged from its first byte and
// gives no record. A damaged file's records are those before the damage; saving them loses the rest.
struct ActionListParse {
  std::vector<ActionListEntry> records;
  bool damaged = false;
  size_t wholeBytes = 0;  // the bytes the records came from; the damage starts there
  size_t fileBytes = 0;
  bool zeroFilled = false;
};
ActionListParse ParseActionList(std::string_view bytes);

// The name the picker shows for a topic group; "Không xác định" outside 1..10.
std::string_view GroupName(int16_t group);
// The numbered text of the group in the action-list editor's group box ("1. Số - N").
std::string_view GroupBoxText(int16_t group);

// The largest action-list file read: a hundred times the whole catalogue. Only a regular file
// is read, so a named pipe or a device never keeps the reader waiting or filling memory.
inline constexpr std::uint64_t kMaxActionListBytes = 64u << 20;

// Replaces ActionList with the records of the file. When the file cannot be read, or is empty,
// the user is told the file and why (FileMessageLead), then "Loi doc file ActionList"; an
// unreadable file leaves ActionList as it was (false), an empty one gives an empty list. A
// damaged file (see ParseActionList) gives the records before the damage, is told with the
// number of records read, and is remembered in gActionListDamage. True when ActionList now holds
// what the file gave.
bool ReadActionList(std::string_view path);
// Writes elements 0 to UBound to the file, replacing it whole and atomically. Over the damaged
// file the list was read from, it first asks the user (Yes/No) and writes only on Yes. A failure
// is told to the user: the file and why, then "Loi ghi file ActionList". True when the file was
// written.
bool WriteActionList(std::string_view path);

// The messages' own sentences, after the file's lead, for the windows and the tests.
inline constexpr std::string_view kReadActionListFailed = "Loi doc file ActionList";
inline constexpr std::string_view kWriteActionListFailed = "Loi ghi file ActionList";
// Why a damaged file is refused, and the question before a list read from it is written back.
std::string DamagedActionListCause(const ActionListDamage& damage);
std::string OverwriteDamagedActionListQuestion(const ActionListDamage& damage);

}  // namespace ard
