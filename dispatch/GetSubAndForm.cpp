#include "dispatch/GetSubAndForm.h"

#include <span>

#include "dispatch/Random.h"

namespace ard {
namespace {

// One case of a picker: its screen with one sub-code, or with a pair picked half each.
struct Choice {
  std::string_view screen, first, second;  // second empty: always first
};

// The addition and subtraction cases, numbered from 1. SubCodeForScreen reads the first four:
// frmNgang, frmAddSub2Row and frmAddSub3Row by name, and the fourth for any other screen.
constexpr Choice kAddSub1105[] = {
    {"frmNgang", "1106", "1105"},   {"frmAddSub2Row", "1106", "1105"}, {"frmAddSub3Row", "1107", {}},
    {"frmNgang3So", "1108", "1107"}, {"frmCongHinhHS", "1106", {}},
};
// The picture-addition case keeps the sub-code of the "11" family.
constexpr Choice kAddSub1203[] = {
    {"frmNgang", "1204", "1203"},   {"frmAddSub2Row", "1204", "1203"}, {"frmAddSub3Row", "1205", {}},
    {"frmNgang3So", "1206", "1205"}, {"frmCongHinhHS", "1106", {}},
};
constexpr Choice kAddSub1207[] = {
    {"frmNgang", "1208", "1207"},
    {"frmAddSub2Row", "1208", "1207"},
    {"frmAddSub3Row", "1209", {}},
    {"frmNgang3So", "1210", "1209"},
};
// Half each: the first on a draw below 6.
constexpr Choice kCountCompare1101[] = {{"frmSoSanhHS", "1102", {}}, {"frmDemHS", "1101", {}}};
constexpr Choice kCountCompare1201[] = {{"frmSoSanhHS", "1202", {}}, {"frmDemHS", "1201", {}}};

constexpr std::string_view kAddSubScreens[] = {"frmNgang", "frmAddSub2Row", "frmCongHinhHS"};

bool FirstOfPair() { return DispatchRandom(1, 10) < 6; }

// RandomNumber(1, n) as an index from 0, kept inside the cases even if the generator strays.
size_t DrawCase(size_t n) {
  const int v = DispatchRandom(1, static_cast<int>(n));
  return v < 1 ? 0 : static_cast<size_t>(v) > n ? n - 1 : static_cast<size_t>(v - 1);
}

void TakeSubCode(const Choice& c, std::string& subCode) {
  subCode.assign(c.second.empty() || FirstOfPair() ? c.first : c.second);
}

void Take(const Choice& c, std::string& subCode, std::string_view& screen) {
  screen = c.screen;
  TakeSubCode(c, subCode);
}

void PickCase(std::span<const Choice> cases, std::string& subCode, std::string_view& screen) {
  Take(cases[DrawCase(cases.size())], subCode, screen);
}

void PickHalf(std::span<const Choice, 2> pair, std::string& subCode, std::string_view& screen) {
  Take(pair[FirstOfPair() ? 0 : 1], subCode, screen);
}

bool SameUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

void SubCodeForScreen(std::span<const Choice> cases, std::string& subCode, std::string_view screen) {
  for (size_t i = 0; i < 3; ++i)
    if (SameUpperCase(screen, cases[i].screen)) return TakeSubCode(cases[i], subCode);
  TakeSubCode(cases[3], subCode);
}

}  // namespace

void PickSubCode1103(std::string& subCode) { subCode.assign(FirstOfPair() ? "1104" : "1103"); }

void PickCountCompare1101(std::string& subCode, std::string_view& screen) {
  PickHalf(kCountCompare1101, subCode, screen);
}

void PickCountCompare1201(std::string& subCode, std::string_view& screen) {
  PickHalf(kCountCompare1201, subCode, screen);
}

void PickAddSubScreen(std::string_view& screen) { screen = kAddSubScreens[DrawCase(std::size(kAddSubScreens))]; }

void PickAddSub1105(std::string& subCode, std::string_view& screen) { PickCase(kAddSub1105, subCode, screen); }

void PickAddSub1203(std::string& subCode, std::string_view& screen) { PickCase(kAddSub1203, subCode, screen); }

void PickAddSub1207(std::string& subCode, std::string_view& screen) { PickCase(kAddSub1207, subCode, screen); }

void PickReview11(std::string& subCode, std::string_view& screen) {
  switch (DrawCase(3)) {
    case 0: return PickCountCompare1101(subCode, screen);
    case 1: return PickAddSubScreen(screen);
    default: return PickAddSub1105(subCode, screen);
  }
}

void PickReview12(std::string& subCode, std::string_view& screen) {
  switch (DrawCase(3)) {
    case 0: return PickCountCompare1201(subCode, screen);
    case 1: return PickAddSub1203(subCode, screen);
    default: return PickAddSub1207(subCode, screen);
  }
}

void SubCodeForScreen1105(std::string& subCode, std::string_view screen) {
  SubCodeForScreen(kAddSub1105, subCode, screen);
}

void SubCodeForScreen1203(std::string& subCode, std::string_view screen) {
  SubCodeForScreen(kAddSub1203, subCode, screen);
}

void SubCodeForScreen1207(std::string& subCode, std::string_view screen) {
  SubCodeForScreen(kAddSub1207, subCode, screen);
}

}  // namespace ard
