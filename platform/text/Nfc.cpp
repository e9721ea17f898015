#include "platform/text/Nfc.h"

#include <array>
#include <unordered_map>

#include "platform/text/Utf8.h"

namespace ard::text {
namespace {

// Each vowel untoned, then with grave, hook, tilde, acute and dot below (TCVN3's order).
constexpr std::array<std::u32string_view, 24> kVowelRows = {
    U"aàảãáạ", U"ăằẳẵắặ", U"âầẩẫấậ", U"eèẻẽéẹ", U"êềểễếệ", U"iìỉĩíị", U"oòỏõóọ", U"ôồổỗốộ",
    U"ơờởỡớợ", U"uùủũúụ", U"ưừửữứự", U"yỳỷỹýỵ", U"AÀẢÃÁẠ", U"ĂẰẲẴẮẶ", U"ÂẦẨẪẤẬ", U"EÈẺẼÉẸ",
    U"ÊỀỂỄẾỆ", U"IÌỈĨÍỊ", U"OÒỎÕÓỌ", U"ÔỒỔỖỐỘ", U"ƠỜỞỠỚỢ", U"UÙỦŨÚỤ", U"ƯỪỬỮỨỰ", U"YỲỶỸÝỴ",
};
constexpr std::array<char32_t, 5> kTones = {0x0300, 0x0309, 0x0303, 0x0301, 0x0323};

// The rows of letters with a breve, circumflex or horn: the row of the plain vowel and the mark.
struct Modified {
  size_t row, plainRow;
  char32_t mark;
};
constexpr std::array<Modified, 12> kModified = {{
    {1, 0, 0x0306}, {2, 0, 0x0302}, {4, 3, 0x0302}, {7, 6, 0x0302}, {8, 6, 0x031B}, {10, 9, 0x031B},
    {13, 12, 0x0306}, {14, 12, 0x0302}, {16, 15, 0x0302}, {19, 18, 0x0302}, {20, 18, 0x031B}, {22, 21, 0x031B},
}};

uint64_t Key(char32_t base, char32_t mark) { return (static_cast<uint64_t>(base) << 32) | mark; }

const std::unordered_map<uint64_t, char32_t>& Pairs() {
  static const std::unordered_map<uint64_t, char32_t> pairs = [] {
    std::unordered_map<uint64_t, char32_t> p;
    for (std::u32string_view row : kVowelRows)
      for (size_t t = 0; t < kTones.size(); ++t) p[Key(row[0], kTones[t])] = row[t + 1];
    // A mark of shape goes on the plain letter and on each toned one ("á" + circumflex = "ấ").
    for (const Modified& m : kModified)
      for (size_t t = 0; t < 6; ++t) p[Key(kVowelRows[m.plainRow][t], m.mark)] = kVowelRows[m.row][t];
    return p;
  }();
  return pairs;
}

bool IsCombining(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

}  // namespace

char32_t ComposePair(char32_t base, char32_t mark) noexcept {
  const auto& pairs = Pairs();
  auto it = pairs.find(Key(base, mark));
  return it == pairs.end() ? 0 : it->second;
}

std::string ComposeVietnamese(std::string_view utf8) {
  // Combining marks are U+0300..U+036F, two bytes starting 0xCC or 0xCD: without one, nothing to do.
  if (utf8.find('\xCC') == std::string_view::npos && utf8.find('\xCD') == std::string_view::npos)
    return std::string(utf8);
  std::u32string cps;
  for (size_t pos = 0; pos < utf8.size();) cps.push_back(NextCodePoint(utf8, pos));
  std::u32string out;
  for (size_t i = 0; i < cps.size();) {
    char32_t letter = cps[i++];
    std::u32string marks;
    while (i < cps.size() && IsCombining(cps[i])) marks.push_back(cps[i++]);
    // Each mark that composes goes on the letter; the letter's marks may come in either order.
    for (bool progress = true; progress && !marks.empty();) {
      progress = false;
      for (size_t k = 0; k < marks.size(); ++k)
        if (char32_t c = ComposePair(letter, marks[k])) {
          letter = c;
          marks.erase(k, 1);
          progress = true;
          break;
        }
    }
    out.push_back(letter);
    out += marks;
  }
  std::string result;
  result.reserve(utf8.size());
  for (char32_t cp : out) AppendUtf8(result, cp);
  return result;
}

}  // namespace ard::text
