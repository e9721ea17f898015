#pragma once
// File operations of the program. Every path is taken as a Windows-style path and resolved
// first (Paths.h), so callers pass AppPath() + "\\Common\\..." texts or real paths alike.
// Every writer of the program replaces its file through WriteFileAtomic: a write that fails
// or is cut short leaves the old file whole.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Paths.h"

namespace ard::files {

bool FileExists(const std::filesystem::path& path);  // a file, not a folder
bool DirExists(const std::filesystem::path& path);

// The read-only test made before a file is written: true when the file exists and either we
// may not write it or it carries no write permission for anyone (the read-only attribute;
// this holds for a privileged user too, who could write it anyway).
bool IsReadOnly(const std::filesystem::path& path);

// True when files may be made in the folder: it exists, we may write it and it does not carry
// the read-only attribute (no write permission for anyone), as for files above.
bool IsFolderWritable(const std::filesystem::path& folder);

// Deletes a file (not a folder); false when it could not be deleted or did not exist.
bool DeleteFile(const std::filesystem::path& path);

// Opens a regular file for reading (close-on-exec), without ever waiting on the open: a named
// pipe, a device or a folder gives -1 with errno set (ENXIO for anything not a regular file).
int OpenRegularFile(const std::filesystem::path& path);

// The whole file as bytes; nullopt when it cannot be read, is not a regular file (see
// OpenRegularFile) or holds more than maxBytes.
inline constexpr std::uint64_t kNoSizeLimit = ~std::uint64_t{0};
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes = kNoSizeLimit);

// Replaces the file with bytes: writes a temporary file in the same folder (a hidden name
// holding the writer's process number), flushes it to the disk and renames it over the target.
// Temporary files left in the folder by writers that no longer run are removed first. False,
// with the old file as it was, when the target is read-only or a folder, its folder is missing
// or read-only (see IsFolderWritable), or any step fails. A replaced file keeps its permissions.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The same for a file only this session uses (a clip about to be played), but not flushed to
// the disk: a reader never sees it half written, and a power cut that loses it loses nothing,
// while the two flushes could hold the window for tens of milliseconds on a busy disk.
bool WriteScratchFile(const std::filesystem::path& path, std::string_view bytes);

// Test hook: called at each step of WriteFileAtomic; returning true makes that step fail as if
// the disk had failed there. Pass nullptr to remove it.
enum class WriteStep { Writing, Flushing, Renaming };
void SetWriteFaultForTesting(std::function<bool(WriteStep)> fault);

}  // namespace ard::files
