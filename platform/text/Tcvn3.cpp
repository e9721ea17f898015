#include "platform/text/Tcvn3.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "platform/text/CaseMap.h"
#include "platform/text/Nfc.h"

namespace ard::text {
namespace {

// A byte that VN3 leaves without a letter decodes to its Latin-1 code point, so that stray bytes
// (a degree sign, a no-break space) keep their usual meaning and come back unchanged. Eight such
// bytes have a Latin-1 code point that VN3 already encodes elsewhere (Â is A2, à is B5, and the
// toned capitals À Á Ã Í Ù Ú fold to their lower-case codes); those decode to a private-use code
// point U+F700 + byte, which only they encode to.
constexpr char32_t kPrivateBase = 0xF700;
constexpr char32_t Stray(unsigned byte) { return kPrivateBase + byte; }

// VN3 holds the 60 toned lower-case vowels (a ă â e ê i o ô ơ u ư y with grave, hook, tilde,
// acute and dot below), the seven letters ă â ê ô ơ ư đ and their capitals Ă Â Ê Ô Ơ Ư Đ. It has
// no toned capitals: a capital font draws the lower-case codes as capitals, so encoding folds a
// toned capital to its lower-case code. (The fuller VN1 set of the same standard puts toned
// capitals into the free bytes and control codes; the program's fonts and files are VN3.)
constexpr std::array<char32_t, 256> kTcvn3 = {
    // 0x00-0x7F: ASCII
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    // 0x80-0x9F: no letters (Latin-1 control codes)
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
    // 0xA0-0xAF: the capitals and the plain lower-case letters with marks
    0xA0, U'Ă', U'Â', U'Ê', U'Ô', U'Ơ', U'Ư', U'Đ', U'ă', U'â', U'ê', U'ô', U'ơ', U'ư', U'đ', 0xAF,
    // 0xB0-0xBF
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, U'à', U'ả', U'ã', U'á', U'ạ', 0xBA, U'ằ', U'ẳ', U'ẵ', U'ắ', 0xBF,
    // 0xC0-0xCF
    Stray(0xC0), Stray(0xC1), Stray(0xC2), Stray(0xC3), 0xC4, 0xC5,
    U'ặ', U'ầ', U'ẩ', U'ẫ', U'ấ', U'ậ', U'è', Stray(0xCD), U'ẻ', U'ẽ',
    // 0xD0-0xDF
    U'é', U'ẹ', U'ề', U'ể', U'ễ', U'ế', U'ệ', U'ì', U'ỉ', Stray(0xD9), Stray(0xDA), 0xDB,
    U'ĩ', U'í', U'ị', U'ò',
    // 0xE0-0xEF
    Stray(0xE0), U'ỏ', U'õ', U'ó', U'ọ', U'ồ', U'ổ', U'ỗ', U'ố', U'ộ', U'ờ', U'ở', U'ỡ', U'ớ', U'ợ', U'ù',
    // 0xF0-0xFF
    0xF0, U'ủ', U'ũ', U'ú', U'ụ', U'ừ', U'ử', U'ữ', U'ứ', U'ự', U'ỳ', U'ỷ', U'ỹ', U'ý', U'ỵ', 0xFF,
};

// The bytes above ASCII that VN3 leaves without a letter.
constexpr bool IsFreeByte(unsigned b) {
  return (b >= 0x80 && b <= 0xA0) || (b >= 0xAF && b <= 0xB4) || b == 0xBA ||
         (b >= 0xBF && b <= 0xC5) || b == 0xCD || (b >= 0xD9 && b <= 0xDB) || b == 0xE0 ||
         b == 0xF0 || b == 0xFF;
}

constexpr bool IsLetterByte(unsigned b) { return b >= 0x80 && !IsFreeByte(b); }

static_assert([] {
  for (unsigned b = 0; b < 256; ++b) {
    const char32_t cp = kTcvn3[b];
    const bool stray = cp >= kPrivateBase && cp <= kPrivateBase + 0xFF;
    if (b < 0x80 && cp != b) return false;
    if (IsFreeByte(b) && cp != b && cp != Stray(b)) return false;
    if (IsLetterByte(b) && (cp < 0x80 || stray)) return false;
  }
  return true;
}(), "free bytes decode to Latin-1 or private use, letters to letters");

constexpr bool DecodesTo(char32_t cp) {
  for (char32_t c : kTcvn3)
    if (c == cp) return true;
  return false;
}

constexpr bool IsFoldedCapital(unsigned b) {
  if (!IsLetterByte(b)) return false;
  const char32_t up = ToUpper(kTcvn3[b]);
  return up != kTcvn3[b] && !DecodesTo(up);
}

constexpr std::size_t Count(bool (*pred)(unsigned)) {
  std::size_t n = 0;
  for (unsigned b = 0; b < 256; ++b) n += pred(b) ? 1 : 0;
  return n;
}

static_assert(Count(IsLetterByte) == 74, "VN3 holds 67 lower-case and 7 capital letters");
static_assert(Count(IsFoldedCapital) == 60, "every toned vowel has a capital to fold");

struct Reverse {
  char32_t cp;
  unsigned char byte;
};

constexpr std::size_t kReverseSize = 128 + Count(IsFoldedCapital);

// Code point -> byte for everything above ASCII, sorted for binary search.
constexpr std::array<Reverse, kReverseSize> kReverse = [] {
  std::array<Reverse, kReverseSize> r{};
  std::size_t n = 0;
  for (unsigned b = 0x80; b < 256; ++b) r[n++] = {kTcvn3[b], static_cast<unsigned char>(b)};
  for (unsigned b = 0x80; b < 256; ++b)
    if (IsFoldedCapital(b)) r[n++] = {ToUpper(kTcvn3[b]), static_cast<unsigned char>(b)};
  std::sort(r.begin(), r.end(), [](const Reverse& x, const Reverse& y) { return x.cp < y.cp; });
  return r;
}();

static_assert([] {
  for (std::size_t i = 0; i < kReverse.size(); ++i) {
    if (kReverse[i].cp < 0x80) return false;
    if (i > 0 && kReverse[i - 1].cp == kReverse[i].cp) return false;
  }
  return true;
}(), "each code point has one byte");

// Every byte's UTF-8 form, so that decoding is a copy per byte.
struct Utf8Form {
  unsigned char len;
  char bytes[3];
};

constexpr std::array<Utf8Form, 256> kUtf8Forms = [] {
  std::array<Utf8Form, 256> f{};
  for (unsigned b = 0; b < 256; ++b) {
    const char32_t cp = kTcvn3[b];
    if (cp < 0x80) {
      f[b] = {1, {static_cast<char>(cp), 0, 0}};
    } else if (cp < 0x800) {
      f[b] = {2, {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0}};
    } else {
      f[b] = {3,
              {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
               static_cast<char>(0x80 | (cp & 0x3F))}};
    }
  }
  return f;
}();

}  // namespace

char32_t Tcvn3ByteToCodePoint(unsigned char byte) noexcept { return kTcvn3[byte]; }

int CodePointToTcvn3Byte(char32_t cp) noexcept {
  if (cp < 0x80) return static_cast<int>(cp);
  const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), cp,
                                   [](const Reverse& r, char32_t c) { return r.cp < c; });
  if (it == kReverse.end() || it->cp != cp) return -1;
  return it->byte;
}

std::string Tcvn3ToUtf8(std::string_view tcvn3Bytes) {
  // The length first, then each form written in place: text of whole files goes through here.
  std::size_t length = 0;
  for (char c : tcvn3Bytes) length += kUtf8Forms[static_cast<unsigned char>(c)].len;
  if (length == tcvn3Bytes.size()) return std::string(tcvn3Bytes);  // ASCII alone
  // Two bytes to spare, so that every form is copied whole, whatever its length.
  std::string out(length + 2, '\0');
  char* p = out.data();
  for (char c : tcvn3Bytes) {
    const Utf8Form& f = kUtf8Forms[static_cast<unsigned char>(c)];
    std::memcpy(p, f.bytes, sizeof f.bytes);
    p += f.len;
  }
  out.resize(length);
  return out;
}

std::string Utf8ToTcvn3(std::string_view input) {
  // Decomposed letters ("a" + U+0301) become the composed ones VN3 holds.
  const std::string composed = ComposeVietnamese(input);
  const std::string_view utf8 = composed;
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char c = utf8[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      out.push_back(c);
      ++pos;
      continue;
    }
    const int b = CodePointToTcvn3Byte(NextCodePoint(utf8, pos));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

}  // namespace ard::text
