#pragma once
// Document-type registration of lesson files. The keys that say what a ".Math" file is and how
// to open it live in a small store of the program's own (ard::sys::RegistryStore), and the
// desktop learns the same from the user's folders: a shared-MIME package that names "*.math"
// files, a desktop entry that opens them with the program (the file's path as its only
// argument) and the default-application line for the type. Each key and each file is made only
// when it is missing; what exists is never changed.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Registry.h"

namespace ard {

inline constexpr std::string_view HKEY_CLASSES_ROOT = "HKEY_CLASSES_ROOT";
inline constexpr std::string_view kLessonMimeType = "application/x-ardelune-lesson";
inline constexpr std::string_view kDesktopEntryName = "ardelune.desktop";

// The registry class: string values under root\key.
class ClsReg {
 public:
  explicit ClsReg(sys::RegistryStore store = sys::RegistryStore());
  // Creates the key with one string value when the key does not exist; an existing key is left
  // as it is. A failure tells the user ("Lỗi không tạo được Key.") and goes on.
  void TaoReg(std::string_view root, std::string_view key, std::string_view valueName, std::string_view value);
  // Reads a string value (nullopt when there is none).
  std::optional<std::string> DocReg(std::string_view root, std::string_view key, std::string_view valueName) const;
  // Writes a string value; false when it could not be stored.
  bool GhiReg(std::string_view root, std::string_view key, std::string_view valueName, std::string_view value);

 private:
  sys::RegistryStore store_;
};

// The program as the desktop starts it: AppPath & "/ardelune".
std::filesystem::path ProgramFile();

// The five keys of lesson files, then the desktop's association. Never stops the program.
void RegisterDocumentType();

// Where the desktop files go: $XDG_DATA_HOME (~/.local/share) and $XDG_CONFIG_HOME (~/.config).
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

// Registers lesson files with the desktop; true when everything is in place afterwards. Runs
// the desktop's cache tools (update-mime-database, update-desktop-database) only after it made
// a file, started in the background without a shell.
bool RegisterDesktopAssociation();

// Tests see the tool runs instead of starting them (nullptr restores the real runner).
void SetDesktopToolRunnerForTesting(std::function<void(const std::vector<std::string>& argv)> runner);

// The Exec line's quoting of a path for desktop entries.
std::string DesktopExecQuote(std::string_view path);

}  // namespace ard
