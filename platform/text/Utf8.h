#pragma once

// UTF-8 code point iteration that never fails: text from files, the clipboard or the keyboard may
// be cut in the middle of a character or simply not be UTF-8 at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace ard::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Reads the code point that starts at byte `pos` and moves `pos` past it. An ill-formed sequence
// (stray continuation byte, overlong form, surrogate, value above U+10FFFF, cut-off sequence)
// yields U+FFFD and consumes its maximal well-formed prefix, at least one byte, as Unicode
// recommends; so every byte of the input belongs to exactly one character. At or past the end it
// returns U+FFFD without moving.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept;

// Appends the UTF-8 form of cp; surrogates and values above U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Adds the character, quoted (“😀”), to a list of such joined by ", ", unless it is there already.
void AppendQuotedOnce(std::string& list, char32_t cp);

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

// Number of characters (code points, ill-formed sequences counted as above).
std::size_t CodePointCount(std::string_view s) noexcept;

// Byte offset reached after stepping over `count` characters from byte offset `from`; s.size()
// when the text ends first.
std::size_t AdvanceCodePoints(std::string_view s, std::size_t from, std::size_t count) noexcept;

}  // namespace ard::text
