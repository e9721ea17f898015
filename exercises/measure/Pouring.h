#pragma once
// What the pouring screen computes without its controls: litres poured from a big container
// into two buckets one at a time (at most 10 a bucket, never more than the container holds), the
// subtraction the pours write, and the pages of the number column that chooses the container's
// litres.
#include <array>
#include <string>

namespace ard::litres {

constexpr int kBucketMax = 10;
constexpr int kColumnFirst = 10, kColumnLast = 50, kColumnPage = 5;

class Pouring {
 public:
  explicit Pouring(int big = 0) : big_(big) {}
  int Big() const { return big_; }
  int Poured(int bucket) const { return poured_[static_cast<size_t>(bucket)]; }
  int Left() const { return big_ - poured_[0] - poured_[1]; }
  // One litre into `bucket`; false (and nothing poured) past 10 litres in the bucket or past
  // what the big container holds.
  bool PourOne(int bucket);
  // The subtraction so far, bucket 1 before bucket 0: "25 lít - 4 lít - 3 lít ="; "" before any pour.
  std::string Line() const;

 private:
  int big_ = 0;
  std::array<int, 2> poured_{};
};

// The five captions of the number column after paging from the page whose first label reads
// `first`: forward (the five numbers after the page, stopping at 50, empty captions after it) or
// back (the five before it). The page stays when there is no page that way.
std::array<std::string, kColumnPage> ColumnPage(int first, bool forward);

}  // namespace ard::litres
