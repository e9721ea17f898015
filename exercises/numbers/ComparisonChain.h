#pragma once
// The comparison chain a < [ ] < c and its five candidates: plain numbers, or additions and
// subtractions whose value is the candidate's, of which exactly one lies between a and c.
#include <string>
#include <vector>

namespace ard::numbers {

struct Split {
  int x = 0, y = 0;
};

// s = x + y with no carry out of the units (x's and y's units digits add up to s's).
Split SplitSumNoCarry(int s);
// s = x + y, x from 1 to s.
Split SplitSumFree(int s);
// d = x - y with no borrow in the units (x's units digit at least y's), x at most
// max(range - 1, d).
Split SplitDifferenceNoBorrow(int d, int range);
// d = x - y, x from d to range - 1 (x = d, y = 0 when d is range - 1 or more).
Split SplitDifferenceFree(int d, int range);

struct ChainCandidate {
  int value = 0;
  std::string text;  // "25", "19 + 6" or "31 - 6"
};

struct ComparisonChain {
  int a = 0, m = 0, c = 0;                  // a < m < c; m is the right value
  std::vector<ChainCandidate> candidates;   // five, in the order shown
  int right = 0;                            // the index of m among them
};

// data: the seven numbers d0, d1, a, m, c, d5, d6 (missing ones count 0); variant 0 plain
// numbers, 1 additions, 2 subtractions, 3 either at random for each candidate; option 0 splits
// without carry or borrow in the units, anything else free splits; range 100 or 1000.
ComparisonChain MakeComparisonChain(const std::vector<int>& data, int variant, int option, int range);

}  // namespace ard::numbers
