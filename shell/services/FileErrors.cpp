#include "shell/services/FileErrors.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/ui/MsgBox.h"

namespace ard {

namespace {

// The folder a file is written into; a bare name lies in the working folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string SystemText(int error, std::string_view fallback) {
  return error != 0 ? sys::ErrnoDescription(error) : std::string(fallback);
}

}  // namespace

std::string FileNameText(std::string_view path, const ui::FontSpec& font, int widthTwips) {
  const std::string shown = files::Resolve(path).lexically_normal().string();
  const int marks = ui::TextWidthTwips(font, "“”:");
  return "Tệp “" + ui::CutInTheMiddle(font, shown, widthTwips - marks) + "”";
}

std::string FileNameText(std::string_view path) {
  return FileNameText(path, ui::MessageBoxFont(), ui::kMessageBoxTextWidth);
}

std::string FileCauseText(std::string_view path, std::string_view cause) {
  if (path.empty()) return std::string(cause);  // the cause says there is no name
  return FileNameText(path) + ": " + std::string(cause);
}

bool IsSpecialFile(std::string_view path) {
  if (path.empty()) return false;
  struct stat st {};
  return ::stat(files::Resolve(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

std::string FileTooLargeText(std::uint64_t maxBytes) {
  return "Tệp quá lớn (hơn " + std::to_string(maxBytes >> 20) + " MB)";
}

std::string FileFailureText(std::string_view path, FileAccess access, int error, std::uint64_t maxBytes) {
  if (path.empty()) return std::string(kNoFileNameText);
  const std::filesystem::path file = files::Resolve(path);
  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return std::string(kIsFolderText);
  if (!exists && !files::DirExists(FolderOf(file))) return std::string(kFolderNotFoundText);

  if (access == FileAccess::Read) {
    if (!exists) return error == 0 || error == ENOENT ? std::string(kFileNotFoundText) : SystemText(error, "");
    if (!S_ISREG(st.st_mode)) return std::string(kNotDataFileText);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return FileTooLargeText(maxBytes);
    return SystemText(error, kCannotReadText);
  }

  if (exists && !S_ISREG(st.st_mode)) return std::string(kNotDataFileText);
  if (exists && files::IsReadOnly(file)) return std::string(kFileReadOnlyText);
  if (!files::IsFolderWritable(FolderOf(file))) return std::string(kFolderNotWritableText);
  return SystemText(error, kCannotWriteText);
}

}  // namespace ard
