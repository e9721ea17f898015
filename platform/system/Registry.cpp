#include "platform/system/Registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/files/Files.h"
#include "platform/system/IniFile.h"

namespace ard::sys {
namespace {

// The default value is stored under this name, which no real value name of ours takes.
constexpr std::string_view kDefaultValueName = "@";

// "HKEY_CLASSES_ROOT\\.Math\\" and "HKEY_CLASSES_ROOT\.Math" are the same key.
std::string NormalKey(std::string_view key) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= key.size(); ++i) {
    if (i == key.size() || key[i] == '\\') {
      std::string_view part = TrimBlanks(key.substr(start, i - start));
      if (!part.empty()) {
        if (!out.empty()) out += '\\';
        out += part;
      }
      start = i + 1;
    }
  }
  return out;
}

std::string_view StoredName(std::string_view valueName) {
  return valueName.empty() ? kDefaultValueName : valueName;
}

bool Storable(std::string_view key, std::string_view name, std::string_view value) {
  auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
  return !key.empty() && !breaks(key) && !breaks(name) && !breaks(value) &&
         key.find(']') == std::string_view::npos && name.find('=') == std::string_view::npos &&
         TrimBlanks(name).size() == name.size();
}

// The file's identity and last change: a document read while the file had this stamp is what
// the file holds. A write replaces the file (a new inode), so a change by another process shows
// too, even within one tick of the clock.
struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  timespec mtime{};
  bool operator==(const Stamp& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

std::optional<Stamp> StampOf(const std::filesystem::path& file) {
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// The documents read, by file: start-up asks for several keys, each of which would otherwise
// read and parse the file again.
struct Cached {
  Stamp stamp;
  IniDocument doc;
};
std::mutex gCacheMutex;
std::map<std::filesystem::path, Cached> gCache;

IniDocument Load(const std::filesystem::path& file) {
  const std::optional<Stamp> before = StampOf(file);
  if (!before) return IniDocument();
  {
    std::lock_guard<std::mutex> lock(gCacheMutex);
    if (auto it = gCache.find(file); it != gCache.end() && it->second.stamp == *before) return it->second.doc;
  }
  auto bytes = files::ReadFile(file);
  IniDocument doc = bytes ? IniDocument::Parse(*bytes) : IniDocument();
  // Kept only when the file did not change while it was read.
  if (bytes && StampOf(file) == before) {
    std::lock_guard<std::mutex> lock(gCacheMutex);
    if (gCache.size() >= 16) gCache.clear();
    gCache[file] = Cached{*before, doc};
  }
  return doc;
}

// Writes the document and keeps it as what the file now holds.
bool Store(const std::filesystem::path& file, const IniDocument& doc) {
  const std::string bytes = doc.Serialize();
  const bool ok = files::WriteFileAtomic(file, bytes);
  std::lock_guard<std::mutex> lock(gCacheMutex);
  gCache.erase(file);
  if (ok)
    if (const std::optional<Stamp> now = StampOf(file)) gCache[file] = Cached{*now, IniDocument::Parse(bytes)};
  return ok;
}

}  // namespace

std::filesystem::path RegistryStore::DefaultFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "Ardelune" / "registry.ini";
}

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

bool RegistryStore::KeyExists(std::string_view key) const {
  const std::string k = NormalKey(key);
  if (k.empty()) return false;
  for (const auto& section : Load(file_).SectionNames()) {
    std::string s = NormalKey(section);
    if (s.size() >= k.size() && EqualsNoCase(std::string_view(s).substr(0, k.size()), k) &&
        (s.size() == k.size() || s[k.size()] == '\\'))
      return true;
  }
  return false;
}

std::optional<std::string> RegistryStore::Get(std::string_view key,
                                              std::string_view valueName) const {
  IniDocument doc = Load(file_);
  if (auto v = doc.Find(NormalKey(key), StoredName(valueName))) return std::string(*v);
  return std::nullopt;
}

bool RegistryStore::Set(std::string_view key, std::string_view valueName, std::string_view value) {
  const std::string k = NormalKey(key);
  if (!Storable(k, valueName, value)) return false;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (files::IsReadOnly(file_)) return false;
  IniDocument doc = Load(file_);
  if (auto old = doc.Find(k, StoredName(valueName)); old && *old == value) return true;
  doc.Set(k, StoredName(valueName), value);
  return Store(file_, doc);
}

bool RegistryStore::Delete(std::string_view key, std::string_view valueName) {
  IniDocument doc = Load(file_);
  // Only the value's line goes; the key stays as its section header.
  if (!doc.RemoveKey(NormalKey(key), StoredName(valueName))) return true;
  return Store(file_, doc);
}

}  // namespace ard::sys
