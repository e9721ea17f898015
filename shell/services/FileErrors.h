#pragma once
// Why a file of the program could not be read or written, in the words the user reads. The
// lesson files and the action lists share it, so one cause always reads the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Fonts.h"

namespace ard {

enum class FileAccess { Read, Write };

// The cause of a failed read or write of `path` (as the caller was given it). `error` is the
// errno of the failing call, taken before anything else could change it (0 when unknown).
// What the path itself shows comes first: an empty name, a missing file or folder, a folder in
// the file's place, a device or pipe, a read-only file or folder, a file above `maxBytes`;
// then the system error (a full disk, a failing drive, denied access).
std::string FileFailureText(std::string_view path, FileAccess access, int error,
                            std::uint64_t maxBytes = ~std::uint64_t{0});

// How a message names a file: "Tệp “<path>”", the path being the file the text names on disk,
// "/" its only separator. A path too wide for a line is broken after a "/" (WrapText); it is cut
// in its middle only when, so broken, “<path>”: would still take more than kMostPathLines lines
// of widthTwips in font (a message box's, unless told) or a name in it would not fit on a line.
inline constexpr int kMostPathLines = 3;
std::string FileNameText(std::string_view path, const ui::FontSpec& font, int widthTwips);
std::string FileNameText(std::string_view path);

// The lead of every message about a file of the program: "Tệp “<path>”: <cause>." (the cause
// alone, with its full stop, for an empty path, whose cause says there is no name). What the
// message says besides follows on a line of its own. The path is fitted to the message box,
// unless font and widthTwips name another window's text.
std::string FileMessageLead(std::string_view path, std::string_view cause);
std::string FileMessageLead(std::string_view path, std::string_view cause, const ui::FontSpec& font,
                            int widthTwips);
// The lead and, when there is one, the sentence of the message on the next line.
std::string FileMessage(std::string_view path, std::string_view cause, std::string_view sentence = {});

// True when the path names a device, a pipe or a socket: something no file of the program is,
// and which a writer must never replace with a file.
bool IsSpecialFile(std::string_view path);

// The texts, for the tests.
inline constexpr std::string_view kNoFileNameText = "Chưa có tên tệp";
inline constexpr std::string_view kFileNotFoundText = "Không tìm thấy tệp";
inline constexpr std::string_view kFolderNotFoundText = "Không tìm thấy thư mục";
inline constexpr std::string_view kIsFolderText = "Đây là một thư mục, không phải tệp";
inline constexpr std::string_view kNotDataFileText = "Đây không phải tệp dữ liệu (là thiết bị hoặc đường ống)";
inline constexpr std::string_view kFileReadOnlyText = "Tệp chỉ cho phép đọc, không ghi được";
inline constexpr std::string_view kFolderNotWritableText = "Thư mục chỉ cho phép đọc, không thể ghi tệp vào thư mục này";
inline constexpr std::string_view kEmptyFileText = "Tệp rỗng, không có bản ghi nào";
inline constexpr std::string_view kCannotReadText = "Không đọc được tệp";
inline constexpr std::string_view kCannotWriteText = "Không ghi được tệp";
// A file larger than any the reader takes: "Tệp quá lớn (...)".
std::string FileTooLargeText(std::uint64_t maxBytes);

}  // namespace ard
