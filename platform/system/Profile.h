#pragma once
// The Windows profile functions on INI files such as the settings file Ardelune.ini. They work
// on the file's bytes (TCVN3 for the program's files); the *Utf8 forms convert at the call.
// A file saved as UTF-16 (with its byte-order mark or without) is read as that text and stays
// UTF-16 when it is written, as on Windows (IniFile.h). Sections and keys match without regard
// to case. A write keeps every other line of the file, writes CR LF line ends and replaces the
// file atomically. Only a regular file of at most kMaxProfileBytes is read (a settings file is a
// few hundred bytes): anything else reads as a missing file and cannot be written. Nor can a
// file whose bytes are not text (IniDocument::IsText): a write would put what little could be
// made of it in place of the user's file.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/IniFile.h"

namespace ard::sys {

inline constexpr std::size_t kMaxProfileBytes = 1 << 20;

// The key's value with the blanks around it removed (and one pair of enclosing quotes), or
// defaultValue less its trailing blanks when the file, the section or the key is missing. As
// the Windows function with a buffer of bufferSize characters, the text is cut to
// bufferSize - 1 characters: a 255-character buffer gives at most 254.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue,
                                    const std::filesystem::path& fileName,
                                    std::size_t bufferSize = 255);

// Sets the key (adding the key, the section or the file as needed); the result of the Windows
// function: false when the file could not be read or written (read-only, missing folder, not
// text) or when a name or the value holds a line break, which would corrupt the file.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& fileName);

// Sets several keys in one replace of the file, in their order: a write that fails or is cut
// short leaves the file as it was, never some keys new and some old. False as above, and then
// no key is written.
struct ProfileEntry {
  std::string_view section, key, value;
};
bool WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::filesystem::path& fileName);

// The writes with a null value or key: remove one key, or a section with all its keys. True
// also when there was nothing to remove.
bool DeletePrivateProfileKey(std::string_view section, std::string_view key,
                             const std::filesystem::path& fileName);
bool DeletePrivateProfileSection(std::string_view section, const std::filesystem::path& fileName);

// A profile file read once, for a reader of many keys: Get gives what GetPrivateProfileString
// gives for the file as it was read, and Set changes this copy only (the file is written with
// WritePrivateProfileStrings), so that a reader can see its own changes before writing them all
// in one replace of the file.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::filesystem::path& fileName);
  explicit ProfileSnapshot(IniDocument doc) : doc_(std::move(doc)) {}

  // What the reading found: no file, a file that could not be read (Error() gives the errno of
  // the failing call, 0 for one above kMaxProfileBytes), one whose bytes are not text, or text.
  // Every case but the last reads as an empty file.
  enum class State { Missing, Unreadable, NotText, Read };
  State Found() const { return state_; }
  int Error() const { return error_; }

  std::string Get(std::string_view section, std::string_view key, std::string_view defaultValue,
                  std::size_t bufferSize = 255) const;
  void Set(std::string_view section, std::string_view key, std::string_view value) {
    doc_.Set(section, key, value);
  }

 private:
  IniDocument doc_;
  State state_ = State::Read;
  int error_ = 0;
};

// The same with UTF-8 texts; the file holds TCVN3. The cut to bufferSize - 1 applies to the
// file's bytes (TCVN3), not to the UTF-8 text returned.
std::string GetPrivateProfileStringUtf8(std::string_view section, std::string_view key,
                                        std::string_view defaultValue,
                                        const std::filesystem::path& fileName,
                                        std::size_t bufferSize = 255);
bool WritePrivateProfileStringUtf8(std::string_view section, std::string_view key,
                                   std::string_view value, const std::filesystem::path& fileName);

}  // namespace ard::sys
