#pragma once
// The lesson record and its file (".math"): one LessonFile written whole from the first byte,
// little-endian, no padding, TCVN3 text one byte a character:
//
//   offset  size  field
//        0   255  LessonName        fixed texts: cut to their width, padded with blanks
//      255   255  Description
//      510    15  Version           "1.0"
//      525     8  Created           double, days since 30 December 1899
//      533     2  UsePassword       -1 or 0
//      535    15  ReadPassword      blank, 0x01 + 14-character digest, or (older files) clear
//      550    15  ModifyPassword
//      565   255  Author
//      820     2  dimensions of the activity list (1)
//      822     4  elements, the spare one included (N + 1)
//      826     4  lowest index (0)
//      830        the elements
//
// Each element: ActionListId (16-bit byte count, then the bytes), Name (255), ActionCode (count
// and bytes), Class (1), Minutes (2, signed), Kind (1), Description (255): 518 bytes plus its two
// variable texts. A lesson without activities is 1,348 bytes.
//
// In memory the texts are UTF-8. A fixed text read from a file loses the blanks that pad it (the
// writer puts them back), so reading and writing a file gives its bytes back. A fixed text never
// assigned, as in a new spare element, is made of zero bytes, as lesson files hold it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ard {

inline constexpr size_t kLessonTextWidth = 255;     // names, descriptions, author
inline constexpr size_t kLessonVersionWidth = 15;
inline constexpr size_t kLessonPasswordWidth = 15;
inline constexpr size_t kLessonHeaderSize = 830;    // up to the first element
inline constexpr size_t kLessonElementFixedSize = 518;
// The players index activities with 16 bits: a file claiming more elements is not a lesson.
inline constexpr int32_t kLessonMaxElements = 32768;

// The content of a fixed text that was never assigned.
inline std::string UnassignedText(size_t width) { return std::string(width, '\0'); }

struct LessonActivity {
  std::string ActionListId;                             // the action-list record it was picked from
  std::string Name = UnassignedText(kLessonTextWidth);  // shown in the lists
  std::string ActionCode;                               // handed, trimmed, to RunAction
  uint8_t Class = 0;                                    // grade 1 to 5
  int16_t Minutes = 0;
  uint8_t Kind = 0;                                     // 0 pupil practice, 1 teacher-guided
  std::string Description = UnassignedText(kLessonTextWidth);
  bool operator==(const LessonActivity&) const = default;
};

struct LessonFile {
  std::string LessonName;
  std::string Description;
  std::string Version = "1.0";
  double Created = 0;         // OLE Automation date, no time of day
  int16_t UsePassword = 0;    // -1: the passwords apply
  std::string ReadPassword;   // see shell/lessons/Passwords.h for the three forms
  std::string ModifyPassword;
  std::string Author;
  // The activities in lesson order, then one spare element that is written and read like the
  // others but never shown or run.
  std::vector<LessonActivity> Activities{LessonActivity{}};

  // Activities shown and run: every element but the spare one.
  int ActivityCount() const { return Activities.empty() ? 0 : static_cast<int>(Activities.size()) - 1; }
  bool HasActivities() const { return ActivityCount() > 0; }
  bool operator==(const LessonFile&) const = default;
};

// The file's bytes. A variable text longer than 65,535 bytes is cut there; a record without the
// spare element gets a fresh one.
std::string EncodeLesson(const LessonFile& lesson);

enum class LessonDecodeStatus {
  Ok,
  WrongVersion,  // the version (trimmed, upper-cased) is not "1.0": empty and foreign files too
  Truncated,     // the record runs past the end of the file
  Corrupt,       // a list descriptor no writer makes
};

// A source of the file's bytes, read front to back.
class LessonByteSource {
 public:
  virtual ~LessonByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads n bytes; false (and nothing promised about out) when fewer remain.
  virtual bool Read(char* out, size_t n) = 0;
};

// Reads one record from the source. The version is checked first (on a file shorter than the
// header, the missing bytes read as zeros), then the list is read; nothing is allocated beyond
// what the file's size can hold. `out` is only written when the result is Ok.
LessonDecodeStatus DecodeLesson(LessonByteSource& source, LessonFile& out);
LessonDecodeStatus DecodeLesson(std::string_view bytes, LessonFile& out);

// Why a text would not be stored as it stands in a fixed text of `width` bytes: it holds
// characters TCVN3 has no code for (they would become "?", a toned capital its small letter), or
// more than `width` characters (the rest would be cut); empty when it would. `what` names the
// field in the message ("Tên bài học").
std::string FixedTextProblem(std::string_view what, std::string_view utf8, size_t width);
// The first such problem of a lesson's name, description and author; empty when all three fit.
std::string LessonInfoProblem(std::string_view name, std::string_view description, std::string_view author);

// Date helpers for Created (OLE Automation dates).
double TodayOleDate();

}  // namespace ard
