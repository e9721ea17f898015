/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of ill-formed input
 * instead of reporting an error. NextCodePoint holds the decoding rules; DecodeUtf8,
 * CodePointCount and AdvanceCodePoints step through text by them, so they agree on where each
 * character starts. AppendUtf8 does the reverse for EncodeUtf8 and AppendQuotedOnce.
 */
#include "platform/text/Utf8.h"

namespace ard::text {

char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept {
  const std::size_t n = s.size();
  if (pos >= n) return kReplacementChar;
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  // Length and the allowed range of the second byte, which excludes overlong forms, surrogates
  // and values above U+10FFFF.
  int need = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;
    return kReplacementChar;
  }
  std::size_t i = pos + 1;
  for (int k = 0; k < need; ++k, ++i) {
    if (i >= n) {
      pos = i;
      return kReplacementChar;
    }
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < lo || b > hi) {
      // The offending byte stays unread, as it may start the next character: E1 41 gives U+FFFD,
      // then "A".
      pos = i;
      return kReplacementChar;
    }
    // The narrowed range binds the second byte only; later ones may be any continuation byte.
    lo = 0x80;
    hi = 0xBF;
    // For C3 A1, cp starts as 3 and becomes (3 << 6) | 0x21 = 0xE1, "á".
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
    return;
  }
  // Must precede the length choice, so that the replacement is written in its own three bytes.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  }
  out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // Enough for any input, since each code point consumes at least one byte.
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) out.push_back(NextCodePoint(s, pos));
  return out;
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) AppendUtf8(out, cp);
  return out;
}

std::size_t CodePointCount(std::string_view s) noexcept {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80)
      ++pos;
    else
      NextCodePoint(s, pos);
    ++count;
  }
  return count;
}

std::size_t AdvanceCodePoints(std::string_view s, std::size_t from, std::size_t count) noexcept {
  std::size_t pos = from;
  while (count > 0 && pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80)
      ++pos;
    else
      NextCodePoint(s, pos);
    --count;
  }
  // Also brings a `from` beyond the end back to s.size().
  return pos < s.size() ? pos : s.size();
}

void AppendQuotedOnce(std::string& list, char32_t cp) {
  // The search includes the quotes, so a comma is not mistaken for the list's own separators.
  std::string quoted = "“";
  AppendUtf8(quoted, cp);
  quoted += "”";
  if (list.find(quoted) == std::string::npos) list += (list.empty() ? "" : ", ") + quoted;
}

}  // namespace ard::text
