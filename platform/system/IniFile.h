#pragma once
// The lines of a profile (INI) file, kept as they stand so that a change rewrites one line and
// leaves comments, blank lines and the order of everything else alone. Sections and keys match
// without regard to ASCII case, and the first of several equal names is the one that counts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ard::sys {

class IniDocument {
 public:
  // Lines may end in CR LF, LF or CR alone; a UTF-8 byte-order mark at the start is skipped.
  static IniDocument Parse(std::string_view bytes);
  // Every line ends in CR LF; a byte-order mark that was read is written back.
  std::string Serialize() const;

  // The text after the "=" of the key, exactly as it stands; nullopt when there is no such key.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  std::vector<std::string> SectionNames() const;

  // Replaces the key's value (keeping the key as it was written) or adds the key at the end of
  // its section, adding the section at the end of the file when it is missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // False when there was nothing to remove.
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::size_t FindKey(std::size_t header, std::string_view key) const;

  std::vector<std::string> lines_;
  bool bom_ = false;
};

// Blanks (spaces and tabs) off both ends.
std::string_view TrimBlanks(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace ard::sys
