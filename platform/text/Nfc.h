#pragma once
// Composition of decomposed Vietnamese. Some input methods send a letter followed by combining
// marks ("a" U+0302 U+0301 for "ấ"); TCVN3 holds only the composed letters, so text is composed
// before it is encoded. Only the compositions of the letters TCVN3 holds are known: that is every
// Vietnamese letter, and all the program needs.
#include <string>
#include <string_view>

namespace ard::text {

// The text with each letter and the marks after it composed where a Vietnamese letter exists
// (in any order of the marks); marks that compose with nothing stay as they were.
std::string ComposeVietnamese(std::string_view utf8);

// The letter `base` with the combining `mark` on it, or 0 when there is none.
char32_t ComposePair(char32_t base, char32_t mark) noexcept;

}  // namespace ard::text
