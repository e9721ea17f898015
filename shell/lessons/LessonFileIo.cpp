#include "shell/lessons/LessonFileIo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/text/Strings.h"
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
  bool Read(char* out, size_t n) override {
    if (n == 0) return true;
    const bool read = std::fread(out, 1, n, file_) == n;
    if (head_.empty() && read) head_.assign(out, n);
    return read;
  }
  // The bytes of the first read: the record's header, where the version stands.
  const std::string& Head() const { return head_; }

 private:
  std::FILE* file_;
  uint64_t size_ = 0;
  std::string head_;
};

void Tell(std::string_view path, std::string_view cause, std::string_view sentence = {}) {
  ui::MsgBox(FileMessage(path, cause, sentence), ui::vbOKOnly);
}

// Where the version stands in the header (after the name and the description).
constexpr size_t kVersionOffset = 2 * kLessonTextWidth;

// Why a file that is there is no lesson of version 1.0, from the header's bytes.
std::string WrongVersionCause(uint64_t size, const std::string& head) {
  if (size == 0) return std::string(kEmptyFileText);
  const std::string version =
      head.size() > kVersionOffset ? text::Trim(head.substr(kVersionOffset, kLessonVersionWidth)) : std::string();
  // A version reads as numbers between dots ("1.1", "2.0"); anything else is some other file.
  bool written = !version.empty() && std::isdigit(static_cast<unsigned char>(version.back()));
  for (size_t i = 0; written && i < version.size(); ++i)
    written = std::isdigit(static_cast<unsigned char>(version[i])) || (version[i] == '.' && i > 0 && version[i - 1] != '.');
  if (written) return "Tệp là phiên bản “" + version + "”, chương trình chỉ đọc được phiên bản 1.0";
  return std::string(kNotALessonText);
}

}  // namespace

bool ReadLessonFile(std::string_view path) {
  gLesson.LessonOpenOk = true;
  const std::filesystem::path real = files::Resolve(path);
  auto fail = [&](std::string_view cause, std::string_view sentence = {}) {
    Tell(path, cause, sentence);
    gLesson.LessonOpenOk = false;
    return false;
  };
  if (path.empty()) return fail(kNoFileNameText);

  errno = 0;
  // Only a regular file: a named pipe would keep the open waiting, a device never end.
  const int fd = files::OpenRegularFile(real);
  const int error = errno;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fd >= 0 ? ::fdopen(fd, "rb") : nullptr, std::fclose);
  if (fd >= 0 && !file) ::close(fd);
  LessonFile lesson;
  LessonDecodeStatus status;
  std::string wrongVersion;  // why the version check failed
  if (!file) {
    const std::string cause = FileFailureText(path, FileAccess::Read, error);
    // A missing file in a folder that is there reads as a record of empty fields, which the
    // version check refuses; anything else that keeps the file from being read is told as it is.
    if (cause != kFileNotFoundText) return fail(cause);
    status = DecodeLesson(std::string_view(), lesson);
    wrongVersion = cause;
  } else {
    FileSource source(file.get());
    status = DecodeLesson(source, lesson);
    if (status == LessonDecodeStatus::WrongVersion) wrongVersion = WrongVersionCause(source.Size(), source.Head());
  }

  switch (status) {
    case LessonDecodeStatus::Ok: break;
    case LessonDecodeStatus::WrongVersion:
      gLesson.AccessMode = 0;
      return fail(wrongVersion, kWrongVersionText);
    case LessonDecodeStatus::Truncated: return fail(sys::ErrorDescription("Input past end of file"));
    case LessonDecodeStatus::Corrupt: return fail(sys::ErrorDescription("Bad file format"));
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

std::string ReadOnlyLessonMessage(std::string_view path) {
  return FileMessage(path, kFileReadOnlyText, kReadOnlyLessonText);
}

bool WriteLessonFile(std::string_view path, LessonFile& lesson) {
  const std::filesystem::path real = files::Resolve(path);
  if (files::FileExists(real) && files::IsReadOnly(real)) {
    ui::MsgBox(ReadOnlyLessonMessage(path), ui::vbOKOnly, "Thong bao");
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
    Tell(path, kNotDataFileText);
    return false;
  }
  errno = 0;
  if (path.empty() || !files::WriteFileAtomic(real, EncodeLesson(lesson))) {
    const int error = errno;
    Tell(path, FileFailureText(path, FileAccess::Write, error));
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
