/*
 * Keeps the litres poured into two buckets, writes them as a subtraction and pages the number
 * column.
 */
#include "exercises/measure/Pouring.h"

namespace ard::litres {

// Both limits are tested before anything changes: with 12 litres and buckets at 10 and 2, either
// pour is refused.
bool Pouring::PourOne(int bucket) {
  int& into = poured_[static_cast<size_t>(bucket)];
  if (into + 1 > kBucketMax || poured_[0] + poured_[1] + 1 > big_) return false;
  into += 1;
  return true;
}

std::string Pouring::Line() const {
  std::string line = std::to_string(big_) + " lít";
  bool any = false;
  for (int bucket : {1, 0})
    if (poured_[static_cast<size_t>(bucket)] > 0) {
      line += " - " + std::to_string(poured_[static_cast<size_t>(bucket)]) + " lít";
      any = true;
    }
  return any ? line + " =" : "";
}

// From 45 forward gives "50" and four empty captions; from 50 it stays.
std::array<std::string, kColumnPage> ColumnPage(int first, bool forward) {
  int start = first;
  if (forward && first + kColumnPage <= kColumnLast) start = first + kColumnPage;
  if (!forward && first > kColumnFirst) start = first - kColumnPage;
  std::array<std::string, kColumnPage> page;
  for (int i = 0; i < kColumnPage; ++i)
    if (start + i <= kColumnLast) page[static_cast<size_t>(i)] = std::to_string(start + i);
  return page;
}

}  // namespace ard::litres
