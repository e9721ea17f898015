#pragma once
// The one open lesson and the two procedures that load and store lesson files: ReadLessonFile
// (with its version check and the two password dialogs) and WriteLessonFile (atomic replace).
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/lessons/LessonFile.h"

namespace ard {

namespace ui {
class Control;
}

struct LessonState {
  LessonFile CurrentLesson;  // the open lesson
  std::string LessonPath;    // its full path; set by the main window and the new-lesson dialog
  // 0 no lesson, or the last open was refused or cancelled; 1 full rights (edit, save as, play);
  // 2 read only (save as, play).
  uint8_t AccessMode = 0;
  bool LessonOpenOk = false;  // the result of the last ReadLessonFile
};

inline LessonState gLesson;
inline void ResetLessonState() { gLesson = LessonState{}; }

// Loads the file into CurrentLesson, checks its version, runs the password dialogs and sets
// AccessMode; true when the lesson may be used. A file that cannot be read or is not a whole
// lesson gives its message and changes neither CurrentLesson nor AccessMode.
bool ReadLessonFile(std::string_view path);

// Writes the lesson (CurrentLesson or a working copy of it) to the path. Clear-text passwords
// of the record are turned into their digest form first, in the record too. The file is
// replaced whole and atomically: a failed write leaves the old file as it was. False, after
// telling the user why, when the file is read-only or cannot be written, or when the lesson's
// name, description or author would not be stored as it stands (LessonInfoProblem).
bool WriteLessonFile(std::string_view path, LessonFile& lesson);

// Watches a box whose text goes into the lesson file (`what` names it): a character TCVN3
// cannot hold is told as it is typed and left out, never stored as "?".
void WatchLessonTextBox(ui::Control& box, std::string_view what);
// The same for a box whose text names a file or a folder: the characters the file dialog takes
// as a pattern ("*", "?") are refused too, so that the file can be opened again by its name.
void WatchFileNameBox(ui::Control& box, std::string_view what);
// What cannot hold the characters refused in a lesson's boxes, as the messages say it.
inline constexpr std::string_view kLessonFileKeeper = "tệp bài giảng (bảng mã TCVN3)";

// The message of a lesson file that has the read-only attribute, before anything is written.
std::string ReadOnlyLessonMessage(std::string_view path);

// The messages these procedures show, after the file's lead (FileMessageLead).
inline constexpr std::string_view kWrongVersionText = "File su dung khong dung phien ban!";
inline constexpr std::string_view kNotALessonText = "Tệp không phải tệp bài giảng (không có số phiên bản)";
inline constexpr std::string_view kReadOnlyLessonText = "File co thuoc tinh chi doc, khong the thuc hien chuc nang nay!";

}  // namespace ard
