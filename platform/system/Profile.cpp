#include "platform/system/Profile.h"

#include <cerrno>

#include "platform/files/Files.h"
#include "platform/system/IniFile.h"
#include "platform/text/Tcvn3.h"

namespace ard::sys {
namespace {

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string Cut(std::string_view s, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  return std::string(s.substr(0, bufferSize - 1));
}

// Loads the file (an empty document when it does not exist yet), lets change edit it, and
// writes it back only when change reports a change. As on Windows, a read-only file fails
// even when nothing would change.
template <typename Change>
bool Rewrite(const std::filesystem::path& fileName, Change change) {
  const std::filesystem::path real = files::Resolve(fileName.native());
  IniDocument doc;
  if (files::FileExists(real)) {
    if (files::IsReadOnly(real)) return false;
    auto bytes = files::ReadFile(real, kMaxProfileBytes);
    if (!bytes) return false;
    doc = IniDocument::Parse(*bytes);
    if (!doc.IsText()) return false;
  }
  if (!change(doc)) return true;
  return files::WriteFileAtomic(real, doc.Serialize());
}

}  // namespace

ProfileSnapshot::ProfileSnapshot(const std::filesystem::path& fileName) {
  errno = 0;
  auto bytes = files::ReadFile(fileName, kMaxProfileBytes);
  if (!bytes) {
    error_ = errno;
    state_ = files::FileExists(fileName) || files::DirExists(fileName) ? State::Unreadable : State::Missing;
    return;
  }
  IniDocument doc = IniDocument::Parse(*bytes);
  if (!doc.IsText()) {
    state_ = State::NotText;
    return;
  }
  doc_ = std::move(doc);
}

std::string ProfileSnapshot::Get(std::string_view section, std::string_view key, std::string_view defaultValue,
                                 std::size_t bufferSize) const {
  if (auto raw = doc_.Find(section, key)) {
    std::string_view value = TrimBlanks(*raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return Cut(value, bufferSize);
  }
  while (!defaultValue.empty() && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
  return Cut(defaultValue, bufferSize);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue,
                                    const std::filesystem::path& fileName,
                                    std::size_t bufferSize) {
  return ProfileSnapshot(fileName).Get(section, key, defaultValue, bufferSize);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& fileName) {
  const ProfileEntry entry{section, key, value};
  return WritePrivateProfileStrings(std::span(&entry, 1), fileName);
}

bool WritePrivateProfileStrings(std::span<const ProfileEntry> entries, const std::filesystem::path& fileName) {
  for (const ProfileEntry& e : entries) {
    if (HasLineBreak(e.section) || HasLineBreak(e.key) || HasLineBreak(e.value)) return false;
    if (TrimBlanks(e.section).empty() || TrimBlanks(e.key).empty()) return false;
  }
  return Rewrite(fileName, [&](IniDocument& doc) {
    bool changed = false;
    for (const ProfileEntry& e : entries) {
      auto old = doc.Find(e.section, e.key);
      if (old && *old == e.value) continue;
      doc.Set(e.section, e.key, e.value);
      changed = true;
    }
    return changed;
  });
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key,
                             const std::filesystem::path& fileName) {
  return Rewrite(fileName, [&](IniDocument& doc) { return doc.RemoveKey(section, key); });
}

bool DeletePrivateProfileSection(std::string_view section, const std::filesystem::path& fileName) {
  return Rewrite(fileName, [&](IniDocument& doc) { return doc.RemoveSection(section); });
}

std::string GetPrivateProfileStringUtf8(std::string_view section, std::string_view key,
                                        std::string_view defaultValue,
                                        const std::filesystem::path& fileName,
                                        std::size_t bufferSize) {
  return text::Tcvn3ToUtf8(GetPrivateProfileString(text::Utf8ToTcvn3(section),
                                                   text::Utf8ToTcvn3(key),
                                                   text::Utf8ToTcvn3(defaultValue), fileName,
                                                   bufferSize));
}

bool WritePrivateProfileStringUtf8(std::string_view section, std::string_view key,
                                   std::string_view value, const std::filesystem::path& fileName) {
  return WritePrivateProfileString(text::Utf8ToTcvn3(section), text::Utf8ToTcvn3(key),
                                   text::Utf8ToTcvn3(value), fileName);
}

}  // namespace ard::sys
