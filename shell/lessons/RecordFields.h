#pragma once
// The fields the program's binary files are made of (the action list, the lesson files): fixed
// texts padded with blanks, texts behind a 2-byte count, and little-endian numbers. Texts are
// TCVN3 in the file and UTF-8 in the program.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/Tcvn3.h"

namespace ard::fields {

static_assert(std::endian::native == std::endian::little, "the program's files are little-endian");

// The longest text a 2-byte count can say; a longer one is cut.
constexpr size_t kMaxCountedText = 0xFFFF;

// A text in exactly `width` bytes: cut, or padded with blanks.
inline void PutFixed(std::string& out, std::string_view utf8, size_t width) {
  std::string bytes = text::Utf8ToTcvn3(utf8);
  bytes.resize(width, ' ');
  out += bytes;
}

// A text behind its 2-byte count.
inline void PutCounted(std::string& out, std::string_view utf8) {
  std::string bytes = text::Utf8ToTcvn3(utf8);
  if (bytes.size() > kMaxCountedText) bytes.resize(kMaxCountedText);
  const uint16_t n = static_cast<uint16_t>(bytes.size());
  out.append(reinterpret_cast<const char*>(&n), sizeof n);
  out += bytes;
}

template <class T>
void PutNumber(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The number at `p`, which must hold sizeof(T) bytes.
template <class T>
T GetNumber(const char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A fixed text as the program holds it: the padding blanks go, everything else stays.
inline std::string FixedText(std::string_view field) {
  size_t n = field.size();
  while (n > 0 && field[n - 1] == ' ') --n;
  return text::Tcvn3ToUtf8(field.substr(0, n));
}

}  // namespace ard::fields
