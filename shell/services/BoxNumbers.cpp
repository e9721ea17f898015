#include "shell/services/BoxNumbers.h"

#include <stdexcept>

namespace ard::numberbox {

std::string_view WithoutLeadingZeros(std::string_view t) {
  size_t i = 0;
  while (i + 1 < t.size() && t[i] == '0') ++i;
  return t.substr(i);
}

int64_t NaturalValue(std::string_view text) {
  if (WithoutLeadingZeros(text).size() > 18) throw std::out_of_range("NaturalValue past 18 digits");
  int64_t v = 0;
  for (char c : text) v = v * 10 + (c - '0');
  return v;
}

int64_t Pow10(int n) {
  int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

std::string GroupedWhole(int64_t v) {
  std::string digits = std::to_string(v), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += '.';
    out += digits[i];
  }
  return out;
}

bool ReadBoxNumber(std::string_view text, std::string_view box, BoxKind kind, int64_t most, BoxNumber& out,
                   std::string& message) {
  out = {};
  const std::string named = "\"" + std::string(box) + "\"";
  if (text.empty()) {
    message = "Bạn chưa nhập ô " + named + "!";
    return false;
  }
  std::string_view whole = text, fraction;
  if (const size_t mark = text.find_first_of(".,"); kind == BoxKind::Decimal && mark != std::string_view::npos) {
    whole = text.substr(0, mark);
    fraction = text.substr(mark + 1);
  }
  auto digitsOnly = [](std::string_view t) {
    for (char c : t)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (!digitsOnly(whole) || !digitsOnly(fraction) || whole.size() + fraction.size() == 0) {
    message = "Ô " + named + " chứa \"" + std::string(text) + "\", không phải là một số " +
              (kind == BoxKind::Whole ? "tự nhiên" : "thập phân") + "!";
    return false;
  }
  whole = WithoutLeadingZeros(whole);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  const bool tooLong = whole.size() + fraction.size() > 18;
  const int64_t wholeValue = whole.empty() || tooLong ? 0 : NaturalValue(whole);
  if (tooLong || wholeValue > most || (wholeValue == most && !fraction.empty())) {
    message = "Ô " + named + " chứa số lớn hơn " + GroupedWhole(most) + "!";
    return false;
  }
  out.places = static_cast<int>(fraction.size());
  out.digits = wholeValue * Pow10(out.places) + (fraction.empty() ? 0 : NaturalValue(fraction));
  message.clear();
  return true;
}

}  // namespace ard::numberbox
