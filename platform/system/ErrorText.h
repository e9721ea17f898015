#pragma once
// What the user reads when a file cannot be read or written. The program names its file errors
// by the platform's English run-time error texts ("Input past end of file", "Bad file format",
// ...) and the system's by error numbers; both are shown in Vietnamese.
#include <string>
#include <string_view>

namespace ard::sys {

// The Vietnamese text of a run-time error named by its English text; other texts unchanged.
std::string ErrorDescription(std::string_view code);
// The Vietnamese text of a system error number (errno), as the system's own description would
// read; a number without a text of its own reads "Lỗi hệ thống số N (the system's English words)".
std::string ErrnoDescription(int error);

}  // namespace ard::sys
