/*
 * Holds fixed tables for pictures of joined points and for lines with dots, and answers lookups in
 * them. On the picture side a drawn variant number, together with the number of points, gives both
 * the file name and the segment count. The line side hands out coordinates by clamped index and
 * counts chosen dots by comparing places. The tables are constant, and no state is kept here
 * between calls.
 */
#include "exercises/geometry/PointCounts.h"

#include <algorithm>

#include "problems/draw/Random.h"

namespace ard::geometry {

namespace {

// Segments of each picture, by points (3 to 8) and picture (1 to 6). Picture 53 shows all ten
// segments of its five points, as many as five points can have.
constexpr int kSegments[6][6] = {
    {3, 0, 0, 0, 0, 0},   {4, 5, 6, 4, 0, 0},    {10, 7, 10, 9, 6, 6},
    {8, 12, 11, 12, 0, 0}, {10, 14, 12, 0, 0, 0}, {14, 0, 0, 0, 0, 0},
};

constexpr LineEnds kStraight[kLineCount] = {
    {1320, 2040, 5640, 4200}, {4680, 1560, 2160, 4680}, {960, 3000, 5880, 3000}, {4200, 840, 4200, 5040},
    {2520, 1320, 5160, 4800}, {2880, 660, 3720, 5340},  {2520, 1080, 6840, 3240}, {6720, 1800, 1080, 4440},
    {2040, 1680, 6360, 3840}, {4560, 840, 3120, 4680},
};
constexpr LineEnds kSegment[kLineCount] = {
    {2040, 2400, 4680, 3720}, {4680, 1560, 2160, 4680}, {5880, 3000, 1680, 3000}, {4200, 1560, 4200, 4680},
    {2520, 1320, 5160, 4800}, {3000, 1320, 3600, 4680}, {3240, 1440, 5880, 2760}, {6720, 1800, 1080, 4440},
    {2520, 1920, 5640, 3480}, {4560, 840, 3120, 4680},
};
constexpr LineEnds kTicks[kLineCount][2] = {
    {{2045, 2360, 2015, 2430}, {4725, 3690, 4680, 3780}},
    {{2130, 4650, 2190, 4710}, {4725, 1575, 4650, 1530}},
    {{1665, 2960, 1665, 3030}, {5880, 2960, 5880, 3030}},
    {{4220, 1560, 4150, 1560}, {4220, 4680, 4150, 4680}},
    {{5190, 4770, 5130, 4830}, {2565, 1305, 2485, 1365}},
    {{3640, 4680, 3550, 4710}, {3040, 1320, 2950, 1350}},
    {{5895, 2710, 5850, 2800}, {3270, 1410, 3220, 1485}},
    {{1050, 4395, 1080, 4480}, {6760, 1830, 6705, 1755}},
    {{5670, 3450, 5610, 3540}, {2550, 1890, 2510, 1970}},
    {{4610, 835, 4525, 800}, {3150, 4710, 3060, 4680}},
};
constexpr DotPlace kDots[kDotCount] = {
    {2160, 2400}, {2520, 2590}, {2760, 2720}, {3840, 3250}, {4440, 3550}, {3490, 3070},
    {2280, 4420}, {2760, 3840}, {3000, 3550}, {3720, 2640}, {4080, 2190}, {4400, 1800},
    {2040, 2940}, {2520, 2940}, {2900, 2940}, {3960, 2940}, {4440, 2940}, {4920, 2940},
    {4170, 2280}, {4170, 2520}, {4170, 3120}, {4170, 3720}, {4170, 4440}, {4170, 4080},
    {4800, 4320}, {2880, 1790}, {3960, 3170}, {3480, 2550}, {2760, 1590}, {4560, 3970},
    {3560, 4440}, {3050, 1680}, {3480, 4080}, {3360, 3480}, {3200, 2520}, {3000, 1440},
    {4440, 2000}, {4920, 2220}, {5520, 2520}, {4680, 2120}, {3720, 1640}, {3480, 1520},
    {5640, 2240}, {1320, 4240}, {4800, 2620}, {2280, 3810}, {1800, 4020}, {6000, 2050},
    {5400, 3320}, {3960, 2600}, {5040, 3120}, {3600, 2400}, {2880, 2040}, {2640, 1920},
    {3690, 3030}, {4050, 2040}, {3540, 3420}, {3290, 4090}, {3200, 4320}, {4420, 1080},
};

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

int SegmentCount(int points, int variant) {
  if (points < 3 || points > 8 || variant < 1 || variant > 6) return 0;
  // The guard above keeps both indexes inside the table: 7 points and picture 3 read row 4, column
  // 2, which is 12, while picture 4 reads a filler 0.
  return kSegments[points - 3][variant - 1];
}

// The upper bounds follow the filled cells of kSegments, so a picture added there is not drawn
// until its range here grows too. Figures of 3 and 8 points have a single picture and fall to the
// default.
int DrawPictureVariant(int points, bool firstProblem) {
  switch (points) {
    case 4:
    case 6: return static_cast<int>(RandomNumber(1, 4));
    case 5:
      if (firstProblem) {
        static constexpr int kFirst[] = {1, 2, 4, 5, 6};
        // The clamp keeps the index within the five entries whatever number comes back.
        return kFirst[Clamp(static_cast<int>(RandomNumber(0, 4)), 0, 4)];
      }
      return static_cast<int>(RandomNumber(1, 5));
    case 7: return static_cast<int>(RandomNumber(1, 3));
    default: return 1;
  }
}

std::string SegmentPictureFile(int points, int variant) {
  return std::to_string(points) + std::to_string(variant) + ".gif";
}

const LineEnds& StraightLine(int line) { return kStraight[Clamp(line, 0, kLineCount - 1)]; }
const LineEnds& SegmentOf(int line) { return kSegment[Clamp(line, 0, kLineCount - 1)]; }
const LineEnds& SegmentTick(int line, int end) { return kTicks[Clamp(line, 0, kLineCount - 1)][end == 0 ? 0 : 1]; }
const DotPlace& Dot(int dot) { return kDots[Clamp(dot, 0, kDotCount - 1)]; }

int DotsOnLine(const std::vector<int>& dots, int line) {
  line = Clamp(line, 0, kLineCount - 1);
  // A dot is on the line when it stands in the place of one of the line's six dots.
  bool counted[kDotsPerLine] = {};
  int n = 0;
  for (int d : dots) {
    if (d < 0 || d >= kDotCount) continue;
    for (int k = 0; k < kDotsPerLine; ++k) {
      const DotPlace& own = kDots[line * kDotsPerLine + k];
      if (!counted[k] && own.left == kDots[d].left && own.top == kDots[d].top) {
        counted[k] = true;
        ++n;
        break;
      }
    }
  }
  return n;
}

}  // namespace ard::geometry
