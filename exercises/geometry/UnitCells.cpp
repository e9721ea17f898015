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

}  // namespace ard::geometry
