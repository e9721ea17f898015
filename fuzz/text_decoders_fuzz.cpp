// Fuzz target for the text decoders every outside text goes through: TCVN3 (files, settings, key
// codes), UTF-8 (the clipboard, typed text, our own data), the composition of Vietnamese marks
// and the reading of numbers. Each must take any bytes, and TCVN3 must give every byte back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/Nfc.h"
#include "platform/text/Numbers.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"

namespace {

bool IsWellFormed(const std::string& utf8) {
  return ard::text::EncodeUtf8(ard::text::DecodeUtf8(utf8)) == utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace text = ard::text;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as TCVN3: well-formed UTF-8 that encodes back to the same bytes.
  const std::string decoded = text::Tcvn3ToUtf8(bytes);
  if (!IsWellFormed(decoded) || text::Utf8ToTcvn3(decoded) != bytes) std::abort();

  // The bytes as UTF-8: every byte belongs to one character, and what decodes encodes.
  const std::u32string points = text::DecodeUtf8(bytes);
  if (text::CodePointCount(bytes) != points.size() || text::AdvanceCodePoints(bytes, 0, points.size()) != size)
    std::abort();
  size_t pos = 0, count = 0;
  while (pos < size) {
    const size_t at = pos;
    if (text::NextCodePoint(bytes, pos) != points[count++] || pos <= at) std::abort();
  }
  const std::string clean = text::EncodeUtf8(points);
  if (text::DecodeUtf8(clean) != points) std::abort();

  // Composed text composes no further; its TCVN3 form comes back from TCVN3 as it is.
  const std::string composed = text::ComposeVietnamese(clean);
  if (!IsWellFormed(composed) || text::ComposeVietnamese(composed) != composed) std::abort();
  const std::string tcvn3 = text::Utf8ToTcvn3(bytes);
  if (text::Utf8ToTcvn3(text::Tcvn3ToUtf8(tcvn3)) != tcvn3) std::abort();

  // Numbers read from outside text.
  const double v = text::Val(bytes);
  (void)text::TryCInt(v);
  (void)text::TryCLng(text::RoundHalfEven(v));
  return 0;
}
