#pragma once

// TCVN3 (TCVN 5712:1993, VN3), the 8-bit character set of every file, setting and key code the
// program exchanges with the outside. Inside the program text is UTF-8.
//
// Decoding is total and every byte survives a round trip: Utf8ToTcvn3(Tcvn3ToUtf8(b)) == b for
// all 256 byte values, so files written by earlier versions come back unchanged.
// Encoding gives '?' for a character VN3 cannot hold, with one exception: VN3 has no toned
// capitals (its capital fonts draw the lower-case codes as capitals), so a toned capital is
// written with the code of its lower-case letter ("Á" -> the code of "á"). See Tcvn3.cpp.

#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace ard::text {

std::string Tcvn3ToUtf8(std::string_view tcvn3Bytes);
std::string Utf8ToTcvn3(std::string_view utf8);   // composed first; '?' for what TCVN3 cannot hold

char32_t Tcvn3ByteToCodePoint(unsigned char byte) noexcept;
// The TCVN3 byte of cp, or -1 when VN3 has none (toned capitals give their lower-case code).
int CodePointToTcvn3Byte(char32_t cp) noexcept;

}  // namespace ard::text
