#pragma once
// The lines of a profile (INI) file, kept as they stand so that a change rewrites one line and
// leaves comments, blank lines and the order of everything else alone. Sections and keys match
// without regard to ASCII case, and the first of several equal names is the one that counts.
//
// The lines are 8-bit text (TCVN3 for the program's files). A file that an editor saved as UTF-16
// (either byte order, with its byte-order mark or without one: then known by its bytes, every
// other byte zero in the ASCII names) is decoded to that text on reading and written back as
// UTF-16 in its byte order, with a mark only when it had one; a line that was not changed is
// written back exactly as it was read, so that characters TCVN3 cannot hold (in a comment, say)
// are not lost. Bytes that are no text of these forms (zero bytes in 8-bit text, a zero code
// unit in UTF-16: another encoding, a binary file) are not text (IsText): what was read of them
// is no picture of the file, and nobody should write it back in its place.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ard::sys {

class IniDocument {
 public:
  // Lines may end in CR LF, LF or CR alone; a UTF-8 byte-order mark at the start is skipped.
  // In a UTF-16 file a lone last byte is no character and is dropped.
  static IniDocument Parse(std::string_view bytes);
  // Every line ends in CR LF; a byte-order mark that was read is written back, and a UTF-16
  // file stays UTF-16.
  std::string Serialize() const;
  bool IsText() const { return text_; }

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

  enum class Encoding { Bytes, Utf8WithMark, Utf16Le, Utf16Be };
  struct Line {
    std::string text;
    // In a UTF-16 file, the line's code units as they were read (empty for a line made or
    // changed since): written back in place of an encoding of text.
    std::string units;
  };
  // False when a code unit is zero.
  static bool ParseUtf16(std::string_view bytes, bool bigEndian, std::vector<Line>& lines);

  std::vector<Line> lines_;
  Encoding encoding_ = Encoding::Bytes;
  bool utf16Mark_ = true;
  bool text_ = true;
};

// Blanks (spaces and tabs) off both ends.
std::string_view TrimBlanks(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace ard::sys
