#include "shell/services/FileErrors.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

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
  const auto named = [](std::string_view p) { return "Tệp “" + std::string(p) + "”"; };
  // Whether the name, with the colon that follows it, lies within its lines, none cut at the edge.
  const auto fits = [&](std::string_view p) {
    const std::vector<std::string> lines = ui::WrapText(font, named(p) + ":", widthTwips);
    if (lines.size() > static_cast<size_t>(kMostPathLines)) return false;
    for (const std::string& line : lines)
      if (ui::TextWidthTwips(font, line) > widthTwips) return false;
    return true;
  };
  return named(ui::CutInTheMiddle(shown, fits));
}

std::string FileNameText(std::string_view path) {
  return FileNameText(path, ui::MessageBoxFont(), ui::kMessageBoxTextWidth);
}

std::string FileMessageLead(std::string_view path, std::string_view cause, const ui::FontSpec& font,
                            int widthTwips) {
  std::string lead = path.empty() ? std::string(cause) : FileNameText(path, font, widthTwips) + ": " + std::string(cause);
  if (lead.empty() || std::string_view(".!?").find(lead.back()) == std::string_view::npos) lead += ".";
  return lead;
}

std::string FileMessageLead(std::string_view path, std::string_view cause) {
  return FileMessageLead(path, cause, ui::MessageBoxFont(), ui::kMessageBoxTextWidth);
}

std::string FileMessage(std::string_view path, std::string_view cause, std::string_view sentence) {
  std::string message = FileMessageLead(path, cause);
  if (!sentence.empty()) message += "\n" + std::string(sentence);
  return message;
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
  // What keeps the path from naming a file: a link loop, a name too long, a file in a folder's
  // place, a folder we may not enter.
  if (const int lookup = errno; !exists && lookup != ENOENT) return sys::ErrnoDescription(lookup);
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
