/*
 * Turns file errors into Vietnamese messages by two routes that share one table. ErrorDescription
 * looks an English run-time text up in kNamed; ErrnoDescription maps the common error numbers onto
 * those same English keys, so both routes give one wording for one fault. A few numbers have their
 * message written in place, and the rest fall back to the number plus the system's English words
 * from SystemWords.
 */
#include "platform/system/ErrorText.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace ard::sys {
namespace {

// The run-time error texts the program shows, and the system's own for the numbers below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kNamed = {{
    {"Input past end of file", "Tệp bị cắt ngắn: đọc quá cuối tệp"},
    {"Bad file format", "Tệp không đúng định dạng"},
    {"Bad record length", "Độ dài bản ghi không đúng"},
    {"Path/File access error", "Không truy cập được đường dẫn hoặc tệp"},
    {"File not found", "Không tìm thấy tệp"},
    {"Path not found", "Không tìm thấy thư mục"},
    {"Permission denied", "Không được phép truy cập tệp"},
    {"Read-only file system", "Ổ đĩa chỉ cho phép đọc, không ghi được"},
    {"Disk full", "Ổ đĩa đã đầy"},
    {"No space left on device", "Ổ đĩa đã đầy"},
    {"Is a directory", "Đây là một thư mục, không phải tệp"},
    {"Not a directory", "Đường dẫn có phần không phải là thư mục"},
    {"File exists", "Tệp đã có"},
    {"Input/output error", "Lỗi đọc ghi ổ đĩa"},
}};

// The system's own words for the number, as they read in any language setting.
std::string SystemWords(int error) {
  // Made once, on the first call, and kept for the life of the process. If it cannot be made,
  // strerror_l is not called, as it needs a valid locale, and the result is empty.
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  const char* words = c ? ::strerror_l(error, c) : nullptr;
  return words ? std::string(words) : std::string();
}

}  // namespace

// Matches the whole text exactly, case included, so a text already translated passes through
// unchanged.
std::string ErrorDescription(std::string_view code) {
  for (const auto& [english, vietnamese] : kNamed)
    if (english == code) return std::string(vietnamese);
  return std::string(code);
}

std::string ErrnoDescription(int error) {
  switch (error) {
    // The names passed from here on must equal a kNamed key letter for letter; otherwise the user
    // would see the English.
    case ENOENT: return ErrorDescription("File not found");
    case EACCES:
    case EPERM: return ErrorDescription("Permission denied");
    case EROFS: return ErrorDescription("Read-only file system");
    case ENOSPC:
    case EDQUOT: return ErrorDescription("Disk full");
    case EISDIR: return ErrorDescription("Is a directory");
    case ENOTDIR: return ErrorDescription("Not a directory");
    case EEXIST: return ErrorDescription("File exists");
    case EIO: return ErrorDescription("Input/output error");
    case ELOOP: return "Đường dẫn có liên kết tượng trưng trỏ vòng về nhau, không dẫn tới tệp nào";
    case ENAMETOOLONG: return "Tên tệp hoặc đường dẫn quá dài";
    case EMFILE:
    case ENFILE: return "Đang mở quá nhiều tệp";
    case EBUSY:
    case ETXTBSY: return "Tệp đang được dùng";
    case EFBIG: return "Tệp vượt quá cỡ lớn nhất ổ đĩa cho phép";
    case ENOMEM: return "Không đủ bộ nhớ";
    case ENXIO:
    case ENODEV: return "Thiết bị chứa tệp không có hoặc không dùng được";
    // On Linux, EINTR (4) gives "Lỗi hệ thống số 4 (Interrupted system call)"; without system
    // words the brackets are left out.
    default: {
      std::string text = "Lỗi hệ thống số " + std::to_string(error);
      if (const std::string words = SystemWords(error); !words.empty()) text += " (" + words + ")";
      return text;
    }
  }
}

}  // namespace ard::sys
