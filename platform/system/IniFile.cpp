#include "platform/system/IniFile.h"

#include <algorithm>

#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"

namespace ard::sys {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The name of a section header line ("[ name ]"); nullopt for every other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line[0] != '[') return std::nullopt;
  line.remove_prefix(1);
  std::size_t close = line.find(']');
  return TrimBlanks(line.substr(0, close));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
  if (HeaderName(line)) return std::nullopt;
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Entry{TrimBlanks(line.substr(0, eq)), line.substr(eq + 1)};
}

void AppendUnit(std::string& out, char16_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

// The 8-bit (TCVN3) text as UTF-16 code units.
void AppendUtf16(std::string& out, std::string_view text, bool bigEndian) {
  for (char32_t cp : text::DecodeUtf8(text::Tcvn3ToUtf8(text))) {
    if (cp >= 0x10000) {
      AppendUnit(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), bigEndian);
      AppendUnit(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), bigEndian);
    } else {
      AppendUnit(out, static_cast<char16_t>(cp), bigEndian);
    }
  }
}

// UTF-16 saved without a byte-order mark, known by its bytes: the names and brackets of a
// profile file are ASCII, each a code unit with one zero byte, on the same side in every one of
// them. The byte order (true: big-endian) when the bytes read so; nullopt for 8-bit text, which
// holds no zero byte, and for bytes where neither order stands out.
std::optional<bool> Utf16WithoutMark(std::string_view bytes) {
  if (bytes.find('\0') == std::string_view::npos) return std::nullopt;
  std::size_t little = 0, big = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    little += bytes[i] != '\0' && bytes[i + 1] == '\0';
    big += bytes[i] == '\0' && bytes[i + 1] != '\0';
  }
  const std::size_t units = bytes.size() / 2;
  // Most units of a settings file are ASCII; a letter of another script now and then has no
  // zero byte, or has it on the other side (U+0300, say).
  if (little > 4 * big && 2 * little >= units) return false;
  if (big > 4 * little && 2 * big >= units) return true;
  return std::nullopt;
}

}  // namespace

// The lines of UTF-16 text (after its byte-order mark): each keeps its code units and holds
// their TCVN3 text, composed first; a character TCVN3 cannot hold (a lone surrogate among them)
// reads as "?".
bool IniDocument::ParseUtf16(std::string_view bytes, bool bigEndian, std::vector<Line>& lines) {
  const std::size_t count = bytes.size() / 2;
  auto unit = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  bool text = true;
  std::size_t i = 0;
  while (i < count) {
    const std::size_t start = i;
    std::string utf8;
    while (i < count && unit(i) != '\r' && unit(i) != '\n') {
      char32_t cp = unit(i++);
      text = text && cp != 0;
      if (cp >= 0xD800 && cp < 0xDC00 && i < count && unit(i) >= 0xDC00 && unit(i) < 0xE000)
        cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i++) - 0xDC00);
      text::AppendUtf8(utf8, cp);
    }
    lines.push_back({text::Utf8ToTcvn3(utf8), std::string(bytes.substr(2 * start, 2 * (i - start)))});
    if (i == count) break;
    const bool crlf = unit(i) == '\r' && i + 1 < count && unit(i + 1) == '\n';
    i += crlf ? 2 : 1;
  }
  return text;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  // A byte-order mark from an editor that saves UTF-8 would otherwise hide the first header.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) {
    doc.encoding_ = Encoding::Utf8WithMark;
    bytes.remove_prefix(kBom.size());
  } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    doc.encoding_ = bytes[0] == '\xFF' ? Encoding::Utf16Le : Encoding::Utf16Be;
    doc.text_ = ParseUtf16(bytes.substr(2), doc.encoding_ == Encoding::Utf16Be, doc.lines_);
    return doc;
  } else if (const std::optional<bool> bigEndian = Utf16WithoutMark(bytes)) {
    doc.encoding_ = *bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
    doc.utf16Mark_ = false;
    doc.text_ = ParseUtf16(bytes, *bigEndian, doc.lines_);
    return doc;
  }
  // No 8-bit text holds a zero byte.
  doc.text_ = bytes.find('\0') == std::string_view::npos;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    doc.lines_.push_back({std::string(bytes.substr(0, end)), {}});
    if (end == std::string_view::npos) break;
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crlf ? 2 : 1));
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  const bool wide = encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be;
  const bool bigEndian = encoding_ == Encoding::Utf16Be;
  std::string out = encoding_ == Encoding::Utf8WithMark ? "\xEF\xBB\xBF"
                    : wide && utf16Mark_             ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE")
                                                     : "";
  std::size_t size = out.size();
  for (const auto& l : lines_) size += wide ? std::max(l.units.size(), 2 * l.text.size()) + 4 : l.text.size() + 2;
  out.reserve(size);
  for (const auto& l : lines_) {
    if (!wide) {
      out += l.text;
      out += "\r\n";
    } else {
      if (!l.units.empty()) out += l.units;
      else AppendUtf16(out, l.text, bigEndian);
      AppendUnit(out, '\r', bigEndian);
      AppendUnit(out, '\n', bigEndian);
    }
  }
  return out;
}

std::size_t IniDocument::FindSection(std::string_view section) const {
  section = TrimBlanks(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = HeaderName(lines_[i].text);
    if (name && EqualsNoCase(*name, section)) return i;
  }
  return npos;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i].text)) ++i;
  return i;
}

std::size_t IniDocument::FindKey(std::size_t header, std::string_view key) const {
  key = TrimBlanks(key);
  std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    auto e = EntryOf(lines_[i].text);
    if (e && EqualsNoCase(e->key, key)) return i;
  }
  return npos;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  std::size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  std::size_t i = FindKey(header, key);
  if (i == npos) return std::nullopt;
  return EntryOf(lines_[i].text)->value;
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != npos; }

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& l : lines_)
    if (auto name = HeaderName(l.text)) names.emplace_back(*name);
  return names;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  std::size_t header = FindSection(section);
  if (header == npos) {
    lines_.push_back({"[" + std::string(section) + "]", {}});
    lines_.push_back({std::string(key) + "=" + std::string(value), {}});
    return;
  }
  std::size_t i = FindKey(header, key);
  if (i != npos) {
    std::string written(EntryOf(lines_[i].text)->key);
    lines_[i] = {written + "=" + std::string(value), {}};
    return;
  }
  // After the section's last non-blank line, so a blank line before the next section stays
  // where it was.
  std::size_t at = SectionEnd(header);
  while (at > header + 1 && TrimBlanks(lines_[at - 1].text).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                Line{std::string(key) + "=" + std::string(value), {}});
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  std::size_t header = FindSection(section);
  if (header == npos) return false;
  std::size_t i = FindKey(header, key);
  if (i == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

bool IniDocument::RemoveSection(std::string_view section) {
  std::size_t header = FindSection(section);
  if (header == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  return true;
}

}  // namespace ard::sys
