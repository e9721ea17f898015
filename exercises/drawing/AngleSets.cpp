/*
 * Holds two fixed sets of nine angles and judges what a pupil types about them. Lookups by set and
 * index serve the kind tests, typed kind answers are folded to one spelling before they are
 * compared, and a row of angle names is matched against a list of expected names. Nothing here
 * keeps state between calls.
 */
#include "exercises/drawing/AngleSets.h"

#include <algorithm>

#include "platform/text/Strings.h"
#include "shell/services/Helpers.h"

namespace ard::drawing {

namespace {

constexpr const char* kRight = "vuông";
constexpr const char* kAcute = "nhọn";
constexpr const char* kObtuse = "tù";
constexpr const char* kStraight = "bẹt";

constexpr DrawnAngle kAngles[kAngleSets][kAnglesPerSet] = {
    {
        {{4200, 1710}, {4620, 2685}, {6030, 2670}, kObtuse},
        {{3810, 2190}, {5400, 1050}, {6210, 2160}, kRight},
        {{5100, 1170}, {4380, 2400}, {5970, 2400}, kAcute},
        {{1140, 1140}, {1140, 2910}, {2850, 2340}, kAcute},
        {{1500, 870}, {1500, 2160}, {1500, 3630}, kStraight},
        {{2430, 1080}, {2430, 2610}, {660, 2610}, kRight},
        {{6990, 2730}, {8250, 1830}, {9900, 1530}, kObtuse},
        {{9120, 2640}, {7680, 2640}, {7680, 1410}, kRight},
        {{9000, 2190}, {8160, 1050}, {7530, 2430}, kAcute},
    },
    {
        {{5280, 870}, {3960, 2730}, {6150, 2730}, kAcute},
        {{6300, 1350}, {4620, 1350}, {3480, 2340}, kObtuse},
        {{3420, 2490}, {4950, 2490}, {6510, 2490}, kStraight},
        {{480, 2370}, {1770, 1590}, {1770, 3030}, kAcute},
        {{390, 1980}, {1830, 1980}, {2700, 3030}, kObtuse},
        {{660, 2190}, {2010, 1200}, {2940, 2520}, kRight},
        {{7050, 2460}, {8550, 2460}, {7530, 1200}, kAcute},
        {{9060, 1680}, {7080, 1680}, {7080, 3030}, kRight},
        {{7470, 840}, {7470, 2220}, {9300, 2220}, kRight},
    },
};

}  // namespace

const DrawnAngle& AngleOf(int set, int k) {
  // Sets count from 1 and angles from 0, and out-of-range values are pulled to the nearest entry:
  // set 5 reads set 2, k = -1 reads angle 0.
  return kAngles[std::clamp(set, 1, kAngleSets) - 1][std::clamp(k, 0, kAnglesPerSet - 1)];
}

// The string_view makes this a comparison of text; comparing the two char pointers would test
// addresses instead.
bool IsRightAngle(int set, int k) { return std::string_view(AngleOf(set, k).kind) == kRight; }
bool IsStraightAngle(int set, int k) { return std::string_view(AngleOf(set, k).kind) == kStraight; }

std::string FoldedAngleAnswer(std::string_view typed) {
  std::string s = text::Trim(typed);
  s = text::Replace(text::Replace(s, ".", ""), ",", "");
  while (s.find("  ") != std::string::npos) s = text::Replace(s, "  ", " ");
  return TCVNUcaseStr(s);
}

bool JudgeNameRow(const std::vector<std::string>& typed, const std::vector<NamedAngle>& angles) {
  std::vector<bool> named(angles.size(), false);
  size_t filled = 0;
  for (const std::string& raw : typed) {
    // Only the typed side is upper-cased, so the names in `angles` must already be in capitals.
    const std::string box = TCVNUcaseStr(text::Trim(raw));
    if (box.empty()) continue;
    ++filled;
    bool found = false;
    for (size_t i = 0; i < angles.size() && !found; ++i) {
      if (box != angles[i].name && box != angles[i].Reversed()) continue;
      // With angles ABC and DEF, "abc" then "cba" fails here, because both name the first angle.
      if (named[i]) return false;  // the same angle twice
      named[i] = found = true;
    }
    if (!found) return false;
  }
  // Each filled box has claimed a different angle by now, so equal counts mean that none is left
  // unnamed.
  return filled == angles.size();
}

}  // namespace ard::drawing
