// The action-list file procedures: they read and write through the file layer and tell the user
// what failed. The record layout is ActionList.cpp's.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files/Files.h"
#include "platform/system/ErrorText.h"
#include "platform/ui/MsgBox.h"
#include "shell/ActionList.h"

namespace ard {

namespace {

// The platform's own descriptions of the failures, as the user saw them.
std::string ReadFailure(std::string_view path, const std::filesystem::path& file) {
  if (path.empty()) return "Bad file name or number";
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status))
    return files::DirExists(file.parent_path()) ? "File not found" : "Path not found";
  // A folder, a named pipe or a device is no list; a file beyond any catalogue's size neither.
  if (!std::filesystem::is_regular_file(status)) return "Path/File access error";
  if (std::filesystem::file_size(file, ec) > kMaxActionListBytes) return "Out of memory";
  return "Permission denied";
}

std::string WriteFailure(std::string_view path, const std::filesystem::path& file) {
  if (path.empty()) return "Bad file name or number";
  if (files::DirExists(file)) return "Path/File access error";
  if (!files::DirExists(file.parent_path())) return "Path not found";
  if (files::IsReadOnly(file)) return "Permission denied";
  if (!files::IsFolderWritable(file.parent_path())) return std::string(kFolderNotWritableText);
  return "Device I/O error";
}

}  // namespace

bool ReadActionList(std::string_view path) {
  const std::filesystem::path file = files::Resolve(path);
  std::optional<std::string> bytes;
  if (!path.empty()) bytes = files::ReadFile(file, kMaxActionListBytes);
  if (!bytes) {
    ui::MsgBox(std::string(kReadActionListFailed) + sys::ErrorDescription(ReadFailure(path, file)));
    return false;  // the list keeps what it held
  }
  gActionList = DecodeActionList(*bytes);
  if (bytes->empty()) ui::MsgBox(std::string(kReadActionListFailed) + sys::ErrorDescription("Input past end of file"));
  return true;
}

void WriteActionList(std::string_view path) {
  const std::filesystem::path file = files::Resolve(path);
  if (path.empty() || !files::WriteFileAtomic(file, EncodeActionList(gActionList)))
    ui::MsgBox(std::string(kWriteActionListFailed) + sys::ErrorDescription(WriteFailure(path, file)));
}

}  // namespace ard
