#pragma once
// What the grade-1 picture screens compute from their numbers, without controls: where the
// pictures of a group stand, the rods and cubes of a two-digit number, the sign between two
// counts and the answer a click on a frame gives, and the order in which the counting hint of
// an addition or subtraction puts its badges.
#include <string>
#include <vector>

namespace ard::numbers {

struct Spot {
  int left = 0, top = 0;
  bool operator==(const Spot&) const = default;
};

struct GridShape {
  int rows = 0, columns = 0;
  bool operator==(const GridShape&) const = default;
};

// The counting screen's grid for n pictures: rows, columns and the picture side in twips (1500
// for the large pictures of 100x100\, 750 for the small ones of 50x50\). At most 20 cells.
struct CountingGrid {
  GridShape shape;
  int side = 0;
  bool small() const { return side < 1500; }
};
CountingGrid CountingGridFor(int n);

// The counting pictures of the object kinds first..last, their four drawings in both sizes: the
// files under Common ("AnhDem\\100x100\\11.gif", "AnhDem\\50x50\\11.gif", ...) that the picture
// screens' problems show, each at its own size.
std::vector<std::string> CountingPictureFiles(int firstKind, int lastKind);

// The comparison screen's grid from the larger count (0 or less: 1 x 2, nothing drawn), and the
// picture size in pixels it gives (50 when rows or columns exceed 2, else 100).
GridShape CompareGridFor(int m);
int ComparePictureSize(GridShape grid);

// The addition screen's grid for the pictures of one box.
GridShape SumGridFor(int n);

// The places of `count` cells of w x h twips in a grid of rows x columns, `gapX` and `gapY`
// apart, centred in an area of areaW x areaH, row by row from the left (the last row is filled
// from the left). Cells beyond the grid are not placed.
std::vector<Spot> GridSpots(int count, GridShape grid, int w, int h, int gapX, int gapY, int areaW, int areaH);

// "<", "=" or ">" between a and b.
std::string CompareSign(long long a, long long b);

// What the comparison screens ask: the sign between the counts, which frame has more, which
// has fewer.
enum class AskMode { Sign = 1, More = 2, Fewer = 3 };
// The sign written by a click on the left or the right frame: in the sign question and "which
// has fewer" the clicked frame is the one with fewer, in "which has more" the one with more.
std::string PickGroupSign(AskMode mode, bool left);
// The frames the hint highlights for counts a (left) and b (right): both when equal, else the
// frame with more in AskMode::More and the frame with fewer otherwise.
struct HintFrames {
  bool left = false, right = false;
};
HintFrames HintFramesFor(AskMode mode, long long a, long long b);

// A two-digit number as tens rods and unit cubes in a frame of areaW x areaH. `rows` is shared
// by both numbers of a problem: when it is 0 the drawing chooses it (and sets it), else it is
// kept, so the second number stands on the rows of the first. Rods stand five to a row, 100
// twips apart; the cubes follow 100 twips under the last rod row, 200 twips apart from left
// edge + 100. Element 0 is always a rod, also for a number below 10.
struct RodsAndCubes {
  std::vector<Spot> rods, cubes;
};
RodsAndCubes LayoutRodsAndCubes(int n, int areaW, int areaH, int rodW, int rodH, int cubeW, int& rows);

// One step of the counting hint of a + b or a - b: the badge `index` of box `box` (0 the first,
// 1 the second) shows the number `number`, or the cross when number is 0. An addition numbers
// the a pictures of the first box, then goes on with a + 1 .. a + b in the second; a subtraction
// crosses out the b pictures taken away (the first box) and numbers the a - b that remain (the
// second box) from 1. Any other operation has no steps.
struct CountStep {
  int box = 0, index = 0, number = 0;
  bool operator==(const CountStep&) const = default;
};
std::vector<CountStep> SumHintSteps(int operation, int a, int b);

}  // namespace ard::numbers
