/*
 * Computes layouts, signs and hint steps for counting and comparing pictures. The grid functions
 * choose rows and columns for a number of pictures, and GridSpots turns such a shape and an area
 * into centred positions. Results depend on the arguments alone; LayoutRodsAndCubes also writes
 * back its rows argument when that comes in as 0.
 */
#include "exercises/numbers/PictureCounting.h"

#include <algorithm>

namespace ard::numbers {

// Shapes are rows, then columns, with spare cells where a count does not fill them: 5 pictures get
// 2 x 3. From three rows on the size halves, and counts above 20 still get 20 cells.
CountingGrid CountingGridFor(int n) {
  if (n <= 1) return {{1, 1}, 1500};
  if (n == 2) return {{1, 2}, 1500};
  if (n <= 4) return {{2, 2}, 1500};
  if (n <= 6) return {{2, 3}, 1500};
  if (n <= 8) return {{2, 4}, 1500};
  if (n == 9) return {{3, 3}, 750};
  if (n <= 12) return {{3, 4}, 750};
  if (n <= 15) return {{3, 5}, 750};
  if (n == 16) return {{4, 4}, 750};
  return {{4, 5}, 750};
}

std::vector<std::string> CountingPictureFiles(int firstKind, int lastKind) {
  std::vector<std::string> files;
  for (const char* folder : {"AnhDem\\100x100\\", "AnhDem\\50x50\\"})
    for (int kind = firstKind; kind <= lastKind; ++kind)
      for (int variant = 1; variant <= 4; ++variant)
        files.push_back(folder + std::to_string(kind) + std::to_string(variant) + ".gif");
  return files;
}

GridShape CompareGridFor(int m) {
  if (m <= 0) return {1, 2};
  if (m == 1) return {1, 1};
  if (m == 2) return {1, 2};
  if (m <= 4) return {2, 2};
  if (m <= 6) return {3, 2};
  if (m <= 8) return {4, 2};
  if (m == 9) return {3, 3};
  if (m <= 12) return {4, 3};
  if (m <= 16) return {4, 4};
  return {5, 4};
}

int ComparePictureSize(GridShape grid) { return grid.rows > 2 || grid.columns > 2 ? 50 : 100; }

GridShape SumGridFor(int n) {
  // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
  const auto up = [&](int columns) { return GridShape{(n + columns - 1) / columns, columns}; };
  if (n <= 1) return {1, 1};
  if (n <= 4) return up(2);
  if (n <= 9) return up(3);
  if (n <= 16) return up(4);
  return up(5);
}

std::vector<Spot> GridSpots(int count, GridShape grid, int w, int h, int gapX, int gapY, int areaW, int areaH) {
  std::vector<Spot> spots;
  // Centres the whole grid, not the pictures in it, so a short last row starts at the left edge.
  // Two columns 750 wide with a gap of 100 in an area of 2000 take 1600 and start at 200.
  const int left = (areaW - (grid.columns * w + (grid.columns - 1) * gapX)) / 2;
  const int top = (areaH - (grid.rows * h + (grid.rows - 1) * gapY)) / 2;
  // Pictures beyond the grid's cells get no spot, so the result can be shorter than count.
  const int cells = std::min(count, grid.rows * grid.columns);
  for (int i = 0; i < cells; ++i) {
    const int r = i / grid.columns, c = i % grid.columns;
    spots.push_back({left + c * (w + gapX), top + r * (h + gapY)});
  }
  return spots;
}

std::string CompareSign(long long a, long long b) { return a == b ? "=" : a > b ? ">" : "<"; }

std::string PickGroupSign(AskMode mode, bool left) {
  const bool clickedHasFewer = mode != AskMode::More;
  // The sign reads from left to right, so picking the right group turns it round: in mode More
  // that pick says the left has fewer, "<".
  return (left == clickedHasFewer) ? "<" : ">";
}

HintFrames HintFramesFor(AskMode mode, long long a, long long b) {
  if (a == b) return {true, true};
  const bool leftHasMore = a > b;
  const bool wantMore = mode == AskMode::More;
  // With More, a = 3 and b = 5, the left has fewer, so only the right frame is set.
  const bool left = wantMore == leftHasMore;
  return {left, !left};
}

RodsAndCubes LayoutRodsAndCubes(int n, int areaW, int areaH, int rodW, int rodH, int cubeW, int& rows) {
  // Only the last two digits count: 347 gives t = 4 and u = 7.
  const int t = (n / 10) % 10, u = n % 10;
  // With cubes or five or more rods, the left edge is that of a full row, five rods and four gaps
  // of 100; otherwise the t rods are centred by themselves.
  const int left = (t > 4 || u != 0) ? (areaW - 5 * rodW - 400) / 2 : (areaW - t * rodW - (t - 1) * 100) / 2;
  // A caller's non-zero rows is kept, so two numbers can share one vertical centring. For 63 it
  // becomes 3: two rows of rods and one of cubes.
  if (rows == 0) rows = t > 5 ? (u > 0 ? 3 : 2) : (u > 0 ? 2 : 1);
  const int top = (areaH - rows * rodH - (rows - 1) * 100) / 2;
  RodsAndCubes out;
  out.rods.push_back({left, top});
  for (int k = 1; k < t; ++k) {
    const Spot& prev = out.rods.back();
    // The sixth rod opens a second row under the first. The new Spot is built from prev before
    // push_back can move the vector's storage.
    out.rods.push_back(k == 5 ? Spot{left, top + rodH + 100} : Spot{prev.left + rodW + 100, prev.top});
  }
  // Cubes stand 200 twips apart; a wider cube keeps a gap of 20 instead.
  const int pitch = std::max(200, cubeW + 20);
  const int cubeTop = out.rods.back().top + rodH + 100;
  for (int k = 0; k < u; ++k) out.cubes.push_back({left + 100 + k * pitch, cubeTop});
  return out;
}

std::vector<CountStep> SumHintSteps(int operation, int a, int b) {
  std::vector<CountStep> steps;
  if (operation == 0) {
    // The count runs on across the groups: 3 + 2 counts 1, 2, 3 in group 0, then 4, 5 in group 1.
    for (int i = 0; i < a; ++i) steps.push_back({0, i, i + 1});
    for (int j = 0; j < b; ++j) steps.push_back({1, j, a + j + 1});
  } else if (operation == 1) {
    // The b pictures taken away carry count 0, then the rest are counted from 1: 5 - 2 gives 0, 0,
    // 1, 2, 3. Other operations yield no steps.
    for (int i = 0; i < b; ++i) steps.push_back({0, i, 0});
    for (int j = 0; j < a - b; ++j) steps.push_back({1, j, j + 1});
  }
  return steps;
}

}  // namespace ard::numbers
