#pragma once
// The solution of a two-number problem as the textbook works it, from the numbers the problem
// gives alone: the sum or the difference A, and the difference B or the ratio m/n. The screen
// chooses only which lines are asked (the route and the form of the third line of a
// sum-and-difference problem, whether a story names the first number); every value here is
// worked out by the textbook's rules, never read from what the screen expects.
//
//   sum and difference:  larger = (A + B) : 2, smaller = (A - B) : 2
//   sum and ratio:       one part = A : (m + n), a number = one part x its count of parts
//   difference and ratio: one part = A : (larger term - smaller term)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "exercises/wordproblems/TwoNumbers.h"

namespace ard::twonumtest {

// The boxes of the screen's lines and answers (see TwoNumbers.h for their places).
inline twonum::Boxes TextbookBoxes(const twonum::Problem& p) {
  twonum::Boxes b;
  auto put = [&](std::initializer_list<std::pair<int, int64_t>> values) {
    for (const auto& [box, v] : values) b[static_cast<size_t>(box)] = std::to_string(v);
  };
  const int64_t A = p.a;
  if (p.kind == 1) {
    const int64_t B = p.b;
    EXPECT_EQ((A + B) % 2, 0) << "a sum and a difference of whole numbers have the same parity";
    const int64_t larger = (A + B) / 2, smaller = (A - B) / 2;
    if (p.variant == 1) {  // twice the smaller first
      put({{0, A}, {1, B}, {2, A - B}, {3, A - B}, {4, 2}, {5, smaller}, {8, larger}});
      if (p.lastLineForm == 1) put({{6, smaller}, {7, B}});  // smaller + B
      else put({{6, A}, {7, smaller}});                       // A - smaller
    } else {  // twice the larger first
      put({{0, A}, {1, B}, {2, A + B}, {3, A + B}, {4, 2}, {5, larger}, {8, smaller}});
      if (p.lastLineForm == 1) put({{6, larger}, {7, B}});  // larger - B
      else put({{6, A}, {7, larger}});                       // A - larger
    }
    put({{9, larger}, {10, smaller}});
    return b;
  }
  const int64_t m = p.b, n = p.n;
  if (p.kind == 2) {
    const int64_t parts = m + n;
    EXPECT_GT(parts, 0);
    if (parts <= 0) return b;
    EXPECT_EQ(A % parts, 0) << "the sum shares into whole parts";
    // A story asks first for its first-named number, of m parts; the bare problem for the larger.
    const int64_t counted = p.story ? m : std::max(m, n);
    const int64_t first = A / parts * counted, second = A - first;
    put({{0, m}, {1, n}, {2, parts}});                              // m + n = parts
    put({{3, A}, {4, parts}, {5, counted}, {6, first}});            // A : parts x count = first
    put({{7, A}, {8, first}, {9, second}});                         // A - first = second
    put({{10, first}, {11, second}});
    return b;
  }
  const int64_t big = std::max(m, n), small = std::min(m, n), difference = big - small;
  EXPECT_GT(difference, 0);
  if (difference <= 0) return b;
  EXPECT_EQ(A % difference, 0) << "the difference shares into whole parts";
  const int64_t larger = A / difference * big, smaller = larger - A;
  EXPECT_EQ(smaller, A / difference * small);
  put({{0, big}, {1, small}, {2, difference}});               // big - small = difference
  put({{3, A}, {4, difference}, {5, big}, {6, larger}});       // A : difference x big = larger
  put({{7, larger}, {8, A}, {9, smaller}});                    // larger - A = smaller
  put({{10, larger}, {11, smaller}});
  return b;
}

}  // namespace ard::twonumtest
