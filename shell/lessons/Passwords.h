#pragma once
// Lesson passwords. A password field (15 characters) holds one of three forms:
//   - nothing but blanks: no password of this kind;
//   - the digest form: the character 0x01, then 14 printable characters made by a one-way
//     function of the normalised password (ours: 4 characters of random salt and 10 of an
//     iterated, salted SHA-256, so the field never tells the password and equal passwords do
//     not look equal);
//   - anything else: a password in clear text, as older files hold it. Such a field is turned
//     into the digest form the next time the lesson is written.
// The normalised password is the typed text without blanks at either end and with a-z turned
// into A-Z, taken as TCVN3 bytes. Nothing here logs or shows a password.
#include <string>
#include <string_view>

namespace ard {

inline constexpr char kDigestMark = '\x01';

std::string NormalizePassword(std::string_view typed);  // TCVN3 bytes
bool IsBlankPassword(std::string_view field);
bool IsDigestPassword(std::string_view field);

// Blank field: the typed text must normalise to nothing. Digest form: the typed text's digest
// under the field's salt must be the field. Clear text: the two normalised texts must be equal.
bool PasswordMatches(std::string_view field, std::string_view typed);

// The field for a typed password: "" (written as blanks) when it normalises to nothing, else
// its digest form with a fresh salt.
std::string StorePassword(std::string_view typed);

// A field in clear text is given in digest form; blank and digest fields stay as they are.
std::string SecurePasswordField(std::string_view field);

}  // namespace ard
