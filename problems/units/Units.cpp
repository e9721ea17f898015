/*
 * Looks up unit names, steps and limits in constant tables and calculates with amounts written in
 * two units. The unit index is the position in a table, counted from the smallest unit. Lookups
 * outside the tables answer with an empty string or 0 instead of failing, and CalcCompound relies
 * on the 0 from UnitStep to recognise a kind it cannot carry in.
 */
#include "problems/units/Units.h"

#include <array>
#include <string_view>

#include "problems/draw/Draw.h"

namespace ard {
namespace {

// The views point at string literals, which live as long as the program.
struct UnitRow {
  std::string_view symbol, fullName;
};

constexpr std::array<UnitRow, 7> kLength = {{{"mm", "milimét"}, {"cm", "xăngtimét"}, {"dm", "deximét"},
                                             {"m", "mét"}, {"dam", "decamét"}, {"hm", "hectomét"},
                                             {"km", "kilômét"}}};
constexpr std::array<UnitRow, 7> kArea = {{{"mm", "milimet vuông"}, {"cm", "xăngtimet vuông"},
                                           {"dm", "deximet vuông"}, {"m", "met vuông"},
                                           {"dam", "decamet vuông"}, {"hm", "hectomet vuông"},
                                           {"km", "kilomet vuông"}}};
constexpr std::array<UnitRow, 4> kVolume = {{{"mm", "milimet khối"}, {"cm", "xăngtimet khối"},
                                             {"dm", "deximet khối"}, {"m", "met khối"}}};
constexpr std::array<UnitRow, 7> kMass = {{{"gam", "gam"}, {"dag", "decagam"}, {"hg", "hectogam"},
                                           {"kg", "kilôgam"}, {"yến", "yến"}, {"tạ", "tạ"}, {"tấn", "tấn"}}};

// Names and factors share one index, so a unit added to one array needs its place in the other and
// in TimeUnitMax. Entry 2 of the factors, 24, says that 24 giờ make one ngày.
constexpr std::array<std::string_view, 8> kTimeNames = {"giây", "phút", "giờ", "ngày",
                                                        "tuần", "tháng", "năm", "thế kỷ"};
// No factor between a week and a month, nor above a century.
constexpr std::array<int16_t, 8> kTimeFactor = {60, 60, 24, 7, 0, 12, 100, 0};

}  // namespace

std::string UnitName(int16_t kind, int16_t index, std::string& fullName, int16_t alternative) {
  const UnitRow* row = nullptr;
  // Generic because the tables differ in length and so in type. The sign is tested before the
  // cast, which would turn a negative index into a huge one.
  auto pick = [&](const auto& table) {
    if (index >= 0 && static_cast<size_t>(index) < table.size()) row = &table[static_cast<size_t>(index)];
  };
  switch (kind) {
    case 1: pick(kLength); break;
    case 2: pick(kArea); break;
    case 3: pick(kVolume); break;
    case 4: pick(kMass); break;
    default: break;
  }
  // An unknown kind or index returns an empty string and leaves fullName as it was.
  if (!row) return {};
  if (alternative != 0 && kind == 2 && index == 5) {
    fullName = "ha";
    return "ha";
  }
  if (alternative != 0 && kind == 4 && index == 3) {
    fullName = "lít";
    return "lit";
  }
  fullName = row->fullName;
  return std::string(row->symbol);
}

int16_t UnitStep(int16_t kind) {
  switch (kind) {
    case 1:
    case 4: return 10;
    case 2: return 100;
    case 3: return 1000;
    default: return 0;
  }
}

std::string TimeUnitName(int16_t unit) {
  if (unit < 0 || unit >= static_cast<int16_t>(kTimeNames.size())) return {};
  return std::string(kTimeNames[static_cast<size_t>(unit)]);
}

int16_t TimeUnitFactor(int16_t unit) {
  // 0 stands both for an index out of range and for a unit without a factor, so a caller has to
  // test it before dividing.
  if (unit < 0 || unit >= static_cast<int16_t>(kTimeFactor.size())) return 0;
  return kTimeFactor[static_cast<size_t>(unit)];
}

int16_t TimeUnitMax(int16_t unit) {
  if (unit >= 0 && unit <= 6) return 10000;
  return unit == 7 ? 1000 : 0;
}

void CalcCompound(int16_t kind, int16_t level, int16_t op, int32_t major1, int32_t minor1, int32_t major2,
                  int32_t minor2, int16_t factor, int32_t& resultMajor, int32_t& resultMinor) {
  int64_t base = 1;
  if (level < 0) return;
  // At level 0 the base stays 1, so addition moves any minor amount into the major one and leaves
  // a minor of 0.
  if (level > 0) {
    base = UnitStep(kind);
    if (base == 0) return;  // no smaller unit to carry into
  }
  // Wide arithmetic, saturated on the way out, so large amounts never wrap.
  const int64_t a = major1, b = minor1, c = major2, d = minor2, f = factor;
  switch (op) {
    case 0:
      // With base 10, 3 7 plus 2 5 has 12 in the minor part: 2 stays and 1 is carried, giving 6 2.
      resultMinor = ToI32((b + d) % base);
      resultMajor = ToI32(a + c + (b + d) / base);
      break;
    case 1:
      if (b >= d) {
        resultMinor = ToI32(b - d);
        resultMajor = ToI32(a - c);
      } else {
        // Borrows a single major unit: with base 10, 5 2 minus 1 7 gives 3 5. The minor result
        // stays at 0 or above only while minor2 is at most minor1 + base.
        resultMinor = ToI32(b + base - d);
        resultMajor = ToI32(a - c - 1);
      }
      break;
    case 2:
      resultMinor = ToI32((b * f) % base);
      resultMajor = ToI32((b * f) / base + a * f);
      break;
    case 3:
      // Returns before either result is written.
      if (f == 0) return;
      resultMajor = ToI32(a / f);
      // What is left of the major part moves down before dividing: with base 10, 7 5 divided by 3
      // gives 2, then (5 + 10) / 3 = 5. A final remainder is dropped.
      resultMinor = ToI32((b + base * (a % f)) / f);
      break;
    default: break;
  }
}

}  // namespace ard
