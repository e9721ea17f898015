#include "shell/lessons/Passwords.h"

#include <nettle/pbkdf2.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "platform/system/Library.h"
#include "platform/text/Strings.h"
#include "platform/text/Tcvn3.h"
#include "shell/lessons/LessonFile.h"

namespace ard {

namespace {

// The digest library is opened at run time, on the first password that is checked or stored,
// not linked: most sessions never touch a password, and every start would pay its loading.
constexpr const char* kDigestLibrary = "libnettle.so.8";

using Pbkdf2Fn = decltype(&nettle_pbkdf2_hmac_sha256);

Pbkdf2Fn Pbkdf2Procedure() {
  static const Pbkdf2Fn procedure = [] {
    sys::LibraryHandle library = sys::LoadLibrary(kDigestLibrary);
    auto fn = reinterpret_cast<Pbkdf2Fn>(sys::GetProcAddress(library, "nettle_pbkdf2_hmac_sha256"));
    if (!fn && library) sys::FreeLibrary(library);
    return fn;
  }();
  if (!procedure) throw std::runtime_error(std::string("lesson passwords need ") + kDigestLibrary + ", which cannot be loaded");
  return procedure;
}

// PBKDF2-HMAC-SHA256, first block only: 32 bytes are more than the field can keep.
std::array<uint8_t, 32> Pbkdf2(std::string_view password, std::string_view salt, unsigned iterations) {
  std::array<uint8_t, 32> key{};
  Pbkdf2Procedure()(password.size(), reinterpret_cast<const uint8_t*>(password.data()), iterations, salt.size(),
                    reinterpret_cast<const uint8_t*>(salt.data()), key.size(), key.data());
  return key;
}

constexpr std::string_view kAlphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kSaltChars = 4;
constexpr size_t kHashChars = 10;  // 60 bits
constexpr unsigned kIterations = 20000;

// The digest form under a given salt (kSaltChars characters of kAlphabet).
std::string DigestForm(std::string_view normalised, std::string_view salt) {
  const auto key = Pbkdf2(normalised, std::string("Ardelune lesson password ") + std::string(salt), kIterations);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = bits << 8 | key[static_cast<size_t>(i)];
  std::string out(1, kDigestMark);
  out += salt;
  for (size_t i = 0; i < kHashChars; ++i) {
    out += kAlphabet[bits & 63];
    bits >>= 6;
  }
  return out;
}

std::string FreshSalt() {
  std::random_device device;
  std::string salt;
  for (size_t i = 0; i < kSaltChars; ++i) salt += kAlphabet[device() & 63];
  return salt;
}

// The field as it stands in the file: its 15 characters, blanks padding the end.
std::string Padded(std::string_view field) {
  std::string s(field);
  if (text::Len(s) < static_cast<long>(kLessonPasswordWidth)) s.append(kLessonPasswordWidth - static_cast<size_t>(text::Len(s)), ' ');
  return s;
}

}  // namespace

std::string NormalizePassword(std::string_view typed) {
  std::string bytes = text::Utf8ToTcvn3(text::Trim(typed));
  for (char& c : bytes)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return bytes;
}

bool IsBlankPassword(std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; }

bool IsDigestPassword(std::string_view field) {
  const std::string s = Padded(field);
  if (s.size() != kLessonPasswordWidth || s[0] != kDigestMark || s[1] == ' ') return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i] < 0x20 || s[i] > 0x7E) return false;
  return true;
}

bool PasswordMatches(std::string_view field, std::string_view typed) {
  const std::string normalised = NormalizePassword(typed);
  if (IsBlankPassword(field)) return normalised.empty();
  if (IsDigestPassword(field)) {
    const std::string s = Padded(field);
    return DigestForm(normalised, std::string_view(s).substr(1, kSaltChars)) == s;
  }
  return normalised == NormalizePassword(field);
}

std::string StorePassword(std::string_view typed) {
  const std::string normalised = NormalizePassword(typed);
  if (normalised.empty()) return {};
  return DigestForm(normalised, FreshSalt());
}

std::string SecurePasswordField(std::string_view field) {
  if (IsBlankPassword(field) || IsDigestPassword(field)) return std::string(field);
  return StorePassword(text::Tcvn3ToUtf8(NormalizePassword(field)));
}

}  // namespace ard
