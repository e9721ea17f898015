#include "shell/lessons/LessonFileIo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TypingLoss.h"
#include "shell/lessons/CheckPassword.h"
#include "shell/lessons/Passwords.h"
#include "shell/services/FileErrors.h"

namespace ard {

namespace {

class FileSource : public LessonByteSource {
 public:
  explicit FileSource(std::FILE* f) : file_(f) {
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode)) size_ = static_cast<uint64_t>(st.st_size);
  }
  uint64_t Size() const override { return size_; }
  bool Read(char* out, size_t n) override { return n == 0 || std::fread(out, 1, n, file_) == n; }

 private:
  std::FILE* file_;
  uint64_t size_ = 0;
};

void ShowError(const std::string& text) { ui::MsgBox(sys::ErrorDescription(text), ui::vbOKOnly); }

}  // namespace

bool ReadLessonFile(std::string_view path) {
  gLesson.LessonOpenOk = true;
  const std::filesystem::path real = files::Resolve(path);

  LessonFile lesson;
  LessonDecodeStatus status;
  if (!files::FileExists(real)) {
    // A folder, or a path whose folder is not there, is no lesson of any version: the user is
    // told what it is, as when saving there.
    const std::filesystem::path folder = real.parent_path().empty() ? "." : real.parent_path();
    if (path.empty() || files::DirExists(real) || !files::DirExists(folder)) {
      ShowError(FileFailureText(path, FileAccess::Read, ENOENT));
      gLesson.LessonOpenOk = false;
      return false;
    }
    // A missing file in a folder that is there reads as a record of empty fields, which the
    // version check refuses.
    status = DecodeLesson(std::string_view(), lesson);
  } else {
    errno = 0;
    // Only a regular file: a named pipe would keep the open waiting, a device never end.
    const int fd = files::OpenRegularFile(real);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fd >= 0 ? ::fdopen(fd, "rb") : nullptr, std::fclose);
    if (fd >= 0 && !file) ::close(fd);
    if (!file) {
      const int error = errno;
      ShowError(FileFailureText(path, FileAccess::Read, error));
      gLesson.LessonOpenOk = false;
      return false;
    }
    FileSource source(file.get());
    status = DecodeLesson(source, lesson);
  }

  switch (status) {
    case LessonDecodeStatus::Ok: break;
    case LessonDecodeStatus::WrongVersion:
      ui::MsgBox(kWrongVersionText, ui::vbOKOnly);
      gLesson.AccessMode = 0;
      gLesson.LessonOpenOk = false;
      return false;
    case LessonDecodeStatus::Truncated:
      ShowError("Input past end of file");
      gLesson.LessonOpenOk = false;
      return false;
    case LessonDecodeStatus::Corrupt:
      ShowError("Bad file format");
      gLesson.LessonOpenOk = false;
      return false;
  }

  gLesson.CurrentLesson = std::move(lesson);
  const LessonFile& current = gLesson.CurrentLesson;
  if (current.UsePassword != -1) {
    gLesson.AccessMode = 1;
    return true;
  }
  if (IsBlankPassword(current.ReadPassword)) {
    if (IsBlankPassword(current.ModifyPassword)) {
      gLesson.AccessMode = 1;
    } else {
      gLesson.AccessMode = 2;
      std::make_shared<CheckWpassword>()->ShowModal();
    }
  } else {
    std::make_shared<CheckXpassword>()->ShowModal();
  }
  return gLesson.LessonOpenOk;
}

bool WriteLessonFile(std::string_view path, LessonFile& lesson) {
  const std::filesystem::path real = files::Resolve(path);
  if (files::FileExists(real) && files::IsReadOnly(real)) {
    ui::MsgBox(kReadOnlyLessonText, ui::vbOKOnly, "Thong bao");
    return false;
  }
  // A name, description or author that the file cannot hold as it stands is not saved altered.
  if (const std::string problem = LessonInfoProblem(lesson.LessonName, lesson.Description, lesson.Author);
      !problem.empty()) {
    ui::MsgBox(problem, ui::vbOKOnly);
    return false;
  }
  lesson.ReadPassword = SecurePasswordField(lesson.ReadPassword);
  lesson.ModifyPassword = SecurePasswordField(lesson.ModifyPassword);
  // A device or a pipe is never replaced by a file.
  if (IsSpecialFile(path)) {
    ShowError(std::string(kNotDataFileText));
    return false;
  }
  errno = 0;
  if (!files::WriteFileAtomic(real, EncodeLesson(lesson))) {
    const int error = errno;
    ShowError(FileFailureText(path, FileAccess::Write, error));
    return false;
  }
  return true;
}

void WatchLessonTextBox(ui::Control& box, std::string_view what) {
  ui::RefuseUnkeptTyping(box, std::string(what), std::string(kLessonFileKeeper));
}

void WatchFileNameBox(ui::Control& box, std::string_view what) {
  ui::RefuseUnkeptTyping(box, std::string(what), "tên tệp", ui::kFileNamePatternCharacters);
}

}  // namespace ard
