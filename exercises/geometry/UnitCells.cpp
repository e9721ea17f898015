/*
 * Tracks which cells of a figure are free, filled or outside it, and chooses the picture piece for
 * each cell of a cube wall. Start must run before Drop, since it sets the figure's size and clears
 * the count; a Drop then fills one free cell at most. OutlinePiece and CubePiece work from indexes
 * alone.
 */
#include "exercises/geometry/UnitCells.h"

#include <algorithm>
#include <cstdlib>

namespace ard::geometry {

void UnitCells::Start(int n) {
  n_ = std::clamp(n, 1, Count());
  placed_ = 0;
  for (int i = 0; i < Count(); ++i) tags_[static_cast<size_t>(i)] = i < n_ ? kFree : kOutside;
}

int UnitCells::Drop(int left, int top, int reach) {
  for (int i = 0; i < n_; ++i) {
    const CellPlace& p = places_[static_cast<size_t>(i)];
    // Filled cells are passed over, so placed_ counts no cell twice.
    if (tags_[static_cast<size_t>(i)] != kFree || std::abs(left - p.left) > reach || std::abs(top - p.top) > reach)
      continue;
    tags_[static_cast<size_t>(i)] = kFilled;
    ++placed_;
    return i;
  }
  return -1;
}

std::vector<CellPlace> UnitCells::AreaPlaces() {
  constexpr int kRowTops[4] = {4170, 3075, 5265, 1980};
  std::vector<CellPlace> places;
  for (int top : kRowTops)
    for (int column = 0; column < 5; ++column) places.push_back({1575 + column * kAreaCell, top});
  return places;
}

std::vector<CellPlace> UnitCells::VolumePlaces() {
  std::vector<CellPlace> places;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 5; ++column) places.push_back({2025 + column * 1035, 4140 - row * 990});
  return places;
}

int OutlinePiece(int i) {
  if (i == 0) return 0;
  if (i < 5) return 2;
  if (i == 5 || i == 10) return 1;
  if (i == 9 || i == 14) return 4;
  return 3;
}

// With n = 7, cells 5 and 6 stand on 0 and 1: cell 0 gives 8, cell 1 gives 7, cells 2, 3 and 5
// give 6, cells 4 and 6 give kWholeCube.
int CubePiece(int i, int n) {
  const bool last = i == n - 1;
  if (n <= 5) return last ? kWholeCube : 6;
  if (i == 4 || i == 9) return i + 5 < n ? 5 : kWholeCube;  // the right end of a row
  if (last) return kWholeCube;
  if (i >= 10) return 6;
  if (i + 6 < n) return 8;  // a cube above and to the right
  if (i + 5 < n) return 7;  // a cube above only
  return 6;
}

}  // namespace ard::geometry
