// The action-list file procedures: they read and write through the file layer and tell the user
// what failed. The record layout is ActionList.cpp's.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files/Files.h"
#include "platform/ui/MsgBox.h"
#include "shell/lessons/ActionList.h"
#include "shell/services/FileErrors.h"

namespace ard {

namespace {

bool SameFile(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  return std::filesystem::equivalent(files::Resolve(a), files::Resolve(b), ec) && !ec;
}

}  // namespace

std::string DamagedActionListCause(const ActionListDamage& damage) {
  if (damage.zeroFilled)
    return "Tệp bị hỏng: cả " + std::to_string(damage.fileBytes) + " byte của tệp đều là byte 0, không có bản ghi nào";
  return "Tệp bị hỏng: chỉ đọc được " + std::to_string(damage.records) + " bản ghi; " +
         std::to_string(damage.fileBytes - damage.wholeBytes) + " byte cuối tệp, từ byte " +
         std::to_string(damage.wholeBytes) + ", không thành bản ghi trọn vẹn";
}

std::string OverwriteDamagedActionListQuestion(const ActionListDamage& damage) {
  return FileMessage(damage.file,
                     "Tệp bị hỏng: khi mở chỉ đọc được " + std::to_string(damage.records) + " bản ghi, " +
                         std::to_string(damage.fileBytes - damage.wholeBytes) + " byte cuối tệp không đọc được",
                     "Nếu ghi danh sách đang sửa đè lên tệp này, phần không đọc được sẽ mất hẳn.\nBạn có muốn ghi "
                     "đè lên tệp không?");
}

bool ReadActionList(std::string_view path) {
  std::optional<std::string> bytes;
  int error = 0;
  if (!path.empty()) {
    errno = 0;
    bytes = files::ReadFile(files::Resolve(path), kMaxActionListBytes);
    error = errno;
  }
  auto tell = [path](std::string_view cause) { ui::MsgBox(FileMessage(path, cause, kReadActionListFailed)); };
  if (!bytes) {
    tell(FileFailureText(path, FileAccess::Read, error, kMaxActionListBytes));
    return false;  // the list keeps what it held
  }
  ActionListParse parse = ParseActionList(*bytes);
  gActionList = std::move(parse.records);
  gActionListDamage.reset();
  if (bytes->empty()) {
    tell(kEmptyFileText);
  } else if (parse.damaged) {
    gActionListDamage =
        ActionListDamage{std::string(path), gActionList.size(), parse.wholeBytes, parse.fileBytes, parse.zeroFilled};
    tell(DamagedActionListCause(*gActionListDamage));
  }
  return true;
}

bool WriteActionList(std::string_view path) {
  // A list read from a damaged file lacks what could not be read: written over that file, it
  // would take the rest with it, so only the user's Yes does that.
  const bool overDamaged = gActionListDamage && SameFile(path, gActionListDamage->file);
  if (overDamaged &&
      ui::MsgBox(OverwriteDamagedActionListQuestion(*gActionListDamage), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2) !=
          ui::vbYes)
    return false;

  auto fail = [path](const std::string& why) {
    ui::MsgBox(FileMessage(path, why, kWriteActionListFailed));
    return false;
  };
  // A device or a pipe is never replaced by a file.
  if (IsSpecialFile(path)) return fail(std::string(kNotDataFileText));
  errno = 0;
  if (path.empty() || !files::WriteFileAtomic(files::Resolve(path), EncodeActionList(gActionList))) {
    const int error = errno;
    return fail(FileFailureText(path, FileAccess::Write, error));
  }
  if (overDamaged) gActionListDamage.reset();  // the file now holds the list
  return true;
}

}  // namespace ard
