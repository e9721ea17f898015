#pragma once

// The string built-ins of the dialect the program was written in, on UTF-8 text. Positions and
// lengths count characters (code points), never bytes, and are 1-based like the dialect's:
// Mid("Đường", 2, 3) is "ườn". Where the dialect raised "invalid procedure call" (a start below
// 1, a negative length, Asc of an empty text) these throw std::invalid_argument.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ard::text {

// Characters of s (an ill-formed UTF-8 sequence counts as one).
long Len(std::string_view s);

// From character `start` (1-based) to the end, or `length` characters from there. A start past
// the end gives "".
std::string Mid(std::string_view s, long start);
std::string Mid(std::string_view s, long start, long length);
std::string Left(std::string_view s, long length);
std::string Right(std::string_view s, long length);

// 1-based character position of the first `find` at or after character `start`; 0 when absent.
// As in the dialect: an empty s or a start past its end gives 0, an empty find gives start.
long InStr(std::string_view s, std::string_view find);
long InStr(long start, std::string_view s, std::string_view find);

// Blanks (U+0020) only; tabs and other white space stay, as in the dialect.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Every Latin letter, the Vietnamese ones included (đ Đ, ơ Ơ, ư Ư and all toned vowels).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Character codes are TCVN3 bytes, as the program's key codes and files use them.
// Chr(code) is the character of TCVN3 byte code 0-255 as UTF-8 (std::out_of_range otherwise);
// Asc(s) the TCVN3 byte of the first character of s, 63 ('?') when TCVN3 cannot hold it.
std::string Chr(int tcvn3Code);
int Asc(std::string_view s);

// Every occurrence of find, left to right; an empty find leaves s as it is.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string Space(long count);
// `count` times the first character of ch (std::invalid_argument when ch is empty).
std::string String(long count, std::string_view ch);

// Splits s at every delimiter: "" gives no items, an empty delimiter gives s as the only item, and
// neighbouring delimiters give empty items.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Join(std::span<const std::string> items, std::string_view delimiter);

}  // namespace ard::text
