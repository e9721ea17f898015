/*
 * Draws the numbers for story problems, for two numbers found from a ratio or difference, for
 * motion, for reduction to the unit, and for charts and map scales. Most generators choose the
 * answer or a common factor first and build the given numbers from it, so divisions come out
 * exact. Results go back through reference parameters, and a branch that does not apply leaves
 * them as they were. The ratio generators share a small static cache of candidate pairs, from
 * which they draw one pair and then a multiplier that fits the limits. Charts and map scales only
 * draw a pattern here and pass the rest on.
 */
#include "problems/wordproblems/WordProblems.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/StoryNumbers.h"

namespace ard {

// ---------------------------------------------------------------------------------------------
// Story numbers.

void RandomTQType1_General1(int16_t kind, int16_t datatype, int32_t& x, int32_t& y) {
  if (datatype == 1) {
    RandomAddSubWithin20NoCarry(kind, x, y);
    return;
  }
  if (datatype != 2 && datatype != 3) return;
  if (kind == 1) {  // a two-digit sum without carrying
    const int32_t tens = RandomInt(1, 9);
    // The units of x stop at 8 so that y can have a units digit of at least 1 and is never 0. For
    // x = 47, y has 0 to 5 tens and 1 or 2 units, so the largest sum is 47 + 52 = 99.
    x = 10 * tens + RandomInt(0, 8);
    const int32_t yTens = RandomInt(0, 9 - x / 10);
    y = 10 * yTens + RandomInt(1, 9 - x % 10);
  } else if (kind == 2) {  // a difference without borrowing
    const int32_t a = RandomInt(2, 9), u = RandomInt(1, 9);
    x = 10 * a + u;
    const int32_t b = RandomInt(1, a);
    // With equal tens the units of y must be strictly smaller, or the difference could be 0. For x
    // = 53 and b = 5, y is 50 to 52; with b = 3 it is 30 to 33.
    y = 10 * b + (b < a ? RandomInt(0, u) : RandomInt(0, u - 1));
  }
}

void RandomTQType1_General2(int16_t kind, int16_t datatype, int32_t& x, int32_t& y) {
  if (datatype == 1) {
    RandomAddSubWithin20(kind, x, y);
    return;
  }
  if (datatype != 2 && datatype != 3) return;
  if (kind == 1) {
    x = RandomInt(1, 99);
    y = RandomInt(1, 100 - x);
  } else if (kind == 2) {
    x = RandomInt(2, 100);
    y = RandomInt(1, x - 1);
  }
}

namespace {
void FactorStory(int32_t factorHigh, int16_t kind, int32_t& x, int16_t& factor) {
  if (kind == 3) {
    x = RandomInt(1, 10);
    factor = ToI16(RandomNumber(2, factorHigh));
  } else if (kind == 4) {
    // The factor is drawn before x because x is built as its multiple, which makes the division
    // exact with a quotient of 1 to 10.
    factor = ToI16(RandomNumber(2, factorHigh));
    x = factor * RandomInt(1, 10);
  }
}
}  // namespace

void RandomTQType1_General4(int16_t kind, int16_t, int32_t& x, int16_t& factor) { FactorStory(5, kind, x, factor); }
void RandomTQType1_General6(int16_t kind, int16_t, int32_t& x, int16_t& factor) { FactorStory(10, kind, x, factor); }

void RandomTQType1_General5(int16_t kind, int16_t datatype, int32_t& x, int32_t& y) {
  if (datatype == 1) {
    RandomAddSubWithin20(kind, x, y);
  } else if (datatype == 2) {
    RandomTQType1_General2(kind, datatype, x, y);
  } else if (datatype == 3) {
    if (kind == 1) {  // three digits, carrying from the units and the tens
      const int32_t h = RandomInt(1, 7), t = RandomInt(0, 9), u = RandomInt(1, 9);
      x = 100 * h + 10 * t + u;
      // Each range starts at the smallest digit that forces a carry, and yh leaves room for the
      // carried hundred, so the sum keeps three digits. For x = 345, y runs from 155 (sum 500) to
      // 599 at most (sum 944). The units of x start at 1 because 0 would need a ten here.
      const int32_t yh = RandomInt(1, 8 - h), yt = RandomInt(9 - t, 9), yu = RandomInt(10 - u, 9);
      y = 100 * yh + 10 * yt + yu;
    } else if (kind == 2) {  // borrowing in the units and the tens
      const int32_t h = RandomInt(2, 9), t = RandomInt(0, 8), u = RandomInt(0, 8);
      x = 100 * h + 10 * t + u;
      // The units digit of y is larger than u, which forces the first borrow; that borrow makes yt
      // >= t enough to force the second. The hundreds digit stays below h, so the result is
      // positive: for x = 532, y is at most 499, leaving 33.
      const int32_t yh = RandomInt(1, h - 1), yt = RandomInt(t, 9), yu = RandomInt(u + 1, 9);
      y = 100 * yh + 10 * yt + yu;
    }
  }
}

void RandomTQType1_General8(int16_t kind, int16_t datatype, int32_t& x, int32_t& y) {
  RandomTQType1_General5(kind, datatype, x, y);
}

void RandomTQType1_General7(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& factor) {
  // Kinds 1 and 2 never write factor, and kinds 3 and 4 never write y, so the caller must read the
  // output that goes with the kind.
  if (kind == 1 || kind == 2) RandomTQType1_General8(kind, datatype, x, y);
  else if (kind == 3 || kind == 4) RandomTQType1_General9(kind, datatype, x, factor);
}

void RandomTQType1_General2_1(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& step) {
  if (datatype < 1 || datatype > 3) return;
  // Datatype 3 shares the bound of 100 with datatype 2. Both x and y stay within 1 to bound, and
  // step is the gap between them.
  const int32_t bound = datatype == 1 ? 20 : 100;
  if (kind == 1) {
    x = RandomInt(1, bound - 1);
    const int32_t g = RandomInt(1, bound - x);
    step = ToI16(g);
    y = x + g;
  } else if (kind == 2) {
    x = RandomInt(2, bound);
    const int32_t g = RandomInt(1, x - 1);
    step = ToI16(g);
    y = x - g;
  }
}

void RandomTQType1_General2_2(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& factor) {
  if (datatype < 1 || datatype > 3) return;
  const int32_t f = RandomInt(2, 9);
  factor = ToI16(f);
  // The quotient is limited so that c * f stays within 20 for datatype 1: f = 6 allows c up to 3,
  // product 18. Otherwise the product is at most 90. Kinds 3 and 4 use the same two numbers in
  // opposite directions.
  const int32_t c = datatype == 1 ? RandomInt(1, 20 / f) : RandomInt(1, 10);
  if (kind == 3) {
    x = c;
    y = c * f;
  } else if (kind == 4) {
    y = c;
    x = c * f;
  }
}

// ---------------------------------------------------------------------------------------------
// Two numbers from sum, difference and ratio.

namespace {

struct Pair {
  int32_t first, second;
};

// The sorted, filtered candidate list depends only on its parameters, and a screen asks with the
// same ones problem after problem: the last few lists are kept and reused.
struct PairList {
  // Callers ask for kind 0 or 1, so -1 keeps a slot that was never filled from matching a request.
  int kind = -1;  // 0 by ratio, 1 with bounded sum
  int32_t n = 0, cap = 0;
  int16_t mode = 0;
  double low = 0, high = 0;
  std::vector<Pair> pairs;
};

void SortByRatio(std::vector<Pair>& pairs) {
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    // Compares the ratios by cross-multiplying, which avoids rounding and needs positive second
    // numbers: 2:3 comes before 3:4 because 8 < 9. The 64-bit product keeps large pairs from
    // overflowing. The stable sort leaves equal ratios such as 1:2 and 2:4 in the order they were
    // generated, so an index keeps its meaning.
    return static_cast<int64_t>(a.first) * b.second < static_cast<int64_t>(b.first) * a.second;
  });
}

// Ordered pairs of distinct numbers 1..n: mode 1 (larger, smaller), 2 (smaller, larger), else (j, i).
void PairsByRatio(int32_t n, int16_t mode, std::vector<Pair>& out) {
  out.clear();
  for (int32_t j = 1; j <= n; ++j)
    for (int32_t i = 1; i <= n; ++i) {
      if (j == i) continue;
      // Modes 1 and 2 put each pair in twice, once from (j, i) and once from (i, j), so the odds
      // stay even. For n = 3, mode 1 gives 2:1, 3:1 and 3:2 two times each. The list has up to n *
      // (n - 1) entries, 2450 for n = 50.
      if (mode == 1) out.push_back({std::max(i, j), std::min(i, j)});
      else if (mode == 2) out.push_back({std::min(i, j), std::max(i, j)});
      else out.push_back({j, i});
    }
  SortByRatio(out);
}

// Pairs with j + i <= n, both at most cap unless cap is -1: mode 0 (j, i), 1 (larger, smaller),
// else (smaller, larger).
void PairsWithSumAtMost(int32_t n, int32_t cap, int16_t mode, std::vector<Pair>& out) {
  out.clear();
  for (int32_t j = 1; j <= n - 1; ++j)
    for (int32_t i = 1; i <= n - 1; ++i) {
      if (j + i > n) continue;
      if (cap != -1 && (j > cap || i > cap)) continue;
      // Equal numbers are allowed here, unlike in PairsByRatio, and come in once, while in modes 1
      // and 2 an unequal pair comes in twice. For n = 4, mode 1 gives 1:1 and 2:2 once, 2:1 and
      // 3:1 twice.
      if (mode == 0) out.push_back({j, i});
      else if (mode == 1) out.push_back({std::max(i, j), std::min(i, j)});
      else out.push_back({std::min(i, j), std::max(i, j)});
    }
  SortByRatio(out);
}

void FilterPairsByRatio(double low, double high, std::vector<Pair>& pairs) {
  std::erase_if(pairs, [&](const Pair& p) {
    const double r = static_cast<double>(p.first) / p.second;
    // Both limits are inclusive, so 1:10 survives a low of 0.1. Erasing keeps the sorted order of
    // the rest.
    return r < low || r > high;
  });
}

const std::vector<Pair>& CandidatePairs(int kind, int32_t n, int32_t cap, int16_t mode, double low, double high) {
  static PairList lists[12];
  static size_t next = 0;
  for (PairList& l : lists)
    if (l.kind == kind && l.n == n && l.cap == cap && l.mode == mode && l.low == low && l.high == high)
      return l.pairs;
  // On a miss the slots are refilled in turn, so the list built longest ago is lost. The returned
  // reference points into a slot, which a later call may overwrite; callers therefore copy their
  // pair out before asking again.
  PairList& list = lists[next];
  next = (next + 1) % std::size(lists);
  if (kind == 0) PairsByRatio(n, mode, list.pairs);
  else PairsWithSumAtMost(n, cap, mode, list.pairs);
  FilterPairsByRatio(low, high, list.pairs);
  list.kind = kind, list.n = n, list.cap = cap, list.mode = mode, list.low = low, list.high = high;
  return list.pairs;
}

// One pair drawn by its index; false when there is none (the bounds leave no pair).
bool DrawPair(const std::vector<Pair>& pairs, Pair& p) {
  if (pairs.empty()) return false;
  const double i = RandomNumber(1, static_cast<double>(pairs.size()));
  // The draw counts from 1, so the clamp holds it within 1 to size before 1 is taken off for the
  // index.
  p = pairs[std::clamp<size_t>(static_cast<size_t>(i), 1, pairs.size()) - 1];
  return true;
}

// Under the default rounding mode a half goes to the even neighbour: 5 gives 2 and 7 gives 4.
int32_t RoundHalf(int32_t max) { return ToI32(std::nearbyint(max / 2.0)); }

void SumAndRatio(int32_t cap, int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& total,
                 int32_t& q, int32_t& r, int32_t& first, int32_t& second, int16_t option) {
  // A ratio limit of 0 stands for not given and becomes 0.1 or 100. If no pair is left, all
  // outputs keep their old values.
  const std::vector<Pair>& pairs = CandidatePairs(1, RoundHalf(max), cap, option, ratioLow == 0 ? 0.1 : ratioLow,
                                                  ratioHigh == 0 ? 100 : ratioHigh);
  Pair p{};
  if (!DrawPair(pairs, p)) return;
  q = p.first;
  r = p.second;
  const int32_t parts = q + r;
  // The multiplier's limits turn [min, max] into whole multiples of parts. For 50 to 100 and the
  // pair 3:4, f is 8 to 14, and f = 10 gives a total of 70 split into 30 and 40. The pair is not
  // reduced, so 2:4 can come up as well as 1:2.
  const int32_t f = RandomInt(RoundUp(Frac(min, parts)), max / parts);
  total = f * parts;
  first = f * q;
  second = f * r;
}

// A pair (q, r) from the list; the difference g * |q - r| and the numbers g * q, g * r.
void DifferenceAndRatio(const std::vector<Pair>& pairs, int32_t min, int32_t max, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  Pair p{};
  if (!DrawPair(pairs, p)) return;
  q = p.first;
  r = p.second;
  const int32_t gap = std::max(1, std::abs(q - r));
  // The limits min and max apply to the difference, not to the two numbers. For 10 to 50 and the
  // pair 5:2 the gap is 3 and g is 4 to 16; g = 6 gives a difference of 18 and the numbers 30 and
  // 12.
  const int32_t g = RandomInt(RoundUp(Frac(min, gap)), max / gap);
  difference = g * gap;
  larger = g * std::max(q, r);
  smaller = g * std::min(q, r);
}

}  // namespace

void RandomFind2number1(int32_t min, int32_t max, int32_t diffLow, int32_t diffHigh, int32_t& sum,
                        int32_t& difference, int32_t& larger, int32_t& smaller) {
  const int32_t s = RandomInt(min, max);
  sum = s;
  // The cap of s - 2 keeps the smaller number at 1 or more. The draw is cut to an even number
  // first, so that the next step can set its parity.
  int32_t d = 2 * (RandomInt(diffLow, std::min(s - 2, diffHigh)) / 2);
  if (s % 2 != 0) d += 1;  // the parity of the sum, so both numbers are whole
  // Stepping back by 2 keeps the parity: for s = 31 and diffHigh = 10, a draw of 10 becomes 11,
  // then 9, giving 20 and 11.
  if (d > diffHigh) d -= 2;
  difference = d;
  larger = (s + d) / 2;
  smaller = (s - d) / 2;
}

void RandomFind2number2(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& total, int32_t& q,
                        int32_t& r, int32_t& first, int32_t& second, int16_t option) {
  // Each part of the ratio is at most 20 here; RandomFind2number3 passes -1 and leaves the parts
  // limited by their sum alone.
  SumAndRatio(20, min, max, ratioLow, ratioHigh, total, q, r, first, second, option);
}

void RandomFind2number3(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& total, int32_t& q,
                        int32_t& r, int32_t& first, int32_t& second, int16_t option) {
  SumAndRatio(-1, min, max, ratioLow, ratioHigh, total, q, r, first, second, option);
}

void RandomFind2number4(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller, int16_t form) {
  // The form drawn here is not returned. The caller can tell it from q and r: form 1 gives q > r,
  // form 2 gives q < r.
  if (form != 1 && form != 2) form = ToI16(RandomNumber(1, 2));
  if (form == 1) RandomFind2number8(min, max, ratioLow, ratioHigh, difference, q, r, larger, smaller);
  else RandomFind2number9(min, max, ratioLow, ratioHigh, difference, q, r, larger, smaller);
}

void RandomFind2number5(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller, int16_t form) {
  if (form != 1 && form != 2) form = ToI16(RandomNumber(1, 2));
  if (form == 1)
    RandomFind2number7(min, max, std::nearbyint(ratioLow), std::nearbyint(ratioHigh), difference, q, r, larger,
                       smaller);
  else RandomFind2number6(min, max, ratioLow, ratioHigh, difference, q, r, larger, smaller);
}

namespace {
// The first number smaller: ratios below 1.
void SmallerFirst(int32_t n, int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                  int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  const std::vector<Pair>& pairs =
      CandidatePairs(0, n, 0, 2, ratioLow == 0 ? 0.1 : ratioLow, ratioHigh > 1 ? ratioHigh : 0.9);
  DifferenceAndRatio(pairs, min, max, difference, q, r, larger, smaller);
}
// The first number larger: ratios above 1.
void LargerFirst(int32_t n, double low, int32_t min, int32_t max, double ratioHigh, int32_t& difference,
                 int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  // The cap plays no part in kind 0, but it is compared in the cache, so passing a constant 0 lets
  // equal requests share a list.
  const std::vector<Pair>& pairs = CandidatePairs(0, n, 0, 1, low, ratioHigh == 0 ? 100 : ratioHigh);
  DifferenceAndRatio(pairs, min, max, difference, q, r, larger, smaller);
}
}  // namespace

void RandomFind2number6(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  SmallerFirst(RoundHalf(max), min, max, ratioLow, ratioHigh, difference, q, r, larger, smaller);
}

void RandomFind2number7(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  LargerFirst(RoundHalf(max), ratioLow <= 1 ? 1 : ratioLow, min, max, ratioHigh, difference, q, r, larger, smaller);
}

void RandomFind2number8(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  // The lower limit of 1.1 drops close ratios such as 20:19, which RandomFind2number7 keeps with
  // its limit of 1. Parts stop at 20 here, and at about half of max there.
  LargerFirst(std::min(RoundHalf(max), 20), ratioLow <= 1 ? 1.1 : ratioLow, min, max, ratioHigh, difference, q, r,
              larger, smaller);
}

void RandomFind2number9(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller) {
  SmallerFirst(std::min(RoundHalf(max), 20), min, max, ratioLow, ratioHigh, difference, q, r, larger, smaller);
}

// ---------------------------------------------------------------------------------------------
// Distance, speed and time.

namespace {
// v and t, then a whole speed or one with a decimal; true when the speed has the decimal.
void Motion(double maxS, double minS, double minV, double maxV, double& distance, double& speed, int32_t& time) {
  // A speed range reaching down to 0 would divide by zero: the speed is at least 1.
  const double v = std::max(1.0, RandomNumber(minV, maxV));
  // Rounding the time limits inwards keeps v * t between minS and maxS.
  const int32_t t = RandomInt(RoundUp(minS / v), IntPart(maxS / v));
  time = t;
  if (RandomNumber(1, 2) == 1) {
    distance = v * t;
    speed = v;
  } else {
    // The speed is held in tenths, so the product is formed before the single division: v = 12
    // with 7 tenths is w = 127, and t = 5 gives 63.5 at speed 12.7.
    const double w = 10 * v + RandomNumber(1, 9);
    distance = w * t / 10;
    speed = w / 10;
  }
}
}  // namespace

void RandomTQphysics1(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time) {
  Motion(maxS, minS, minV, maxV, distance, speed, time);
  // Rounding removes any tiny error from dividing decimals, so 63.5 / 12.7 gives 5.
  time = ToI32(std::nearbyint(distance / speed));
}

void RandomTQphysics2(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time) {
  Motion(maxS, minS, minV, maxV, distance, speed, time);
}

void RandomTQphysics3(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time) {
  Motion(maxS, minS, minV, maxV, distance, speed, time);
}

void RandomTQphysics5(double maxS, double minS, double minV, double maxV, int16_t, double& distance, double& speed,
                      int32_t& minutes, int16_t& hours, int16_t& restMinutes) {
  // One of b and c is 2 and the other 3. The time becomes a multiple of b and the speed a multiple
  // of c, which makes their product divisible by 6.
  int32_t b = 3, c = 2;
  if (RandomNumber(1, 2) != 1) b = 2, c = 3;
  // The speed is a positive multiple of c, so the time bounds never divide by zero.
  const double e = c * std::max(1.0, RandomNumber(IntPart(minV / c), RoundUp(maxV / c)));
  const double be = b * e;
  // These limits are rounded outwards, so minS and maxS are approximate. With b = 3, e = 38 and 20
  // to 50, t is 30 to 81, and t = 33 gives 1254 / 60 = 20.9.
  const int32_t t = b * RandomInt(IntPart(60 * minS / be), RoundUp(60 * maxS / be));
  minutes = t;
  distance = e * t / 60;  // e * t is a multiple of 6: whole or one decimal
  speed = e;
  hours = ToI16(t / 60);
  restMinutes = ToI16(t % 60);
}

// ---------------------------------------------------------------------------------------------
// Reduction to the unit.

namespace {
void UnitDraws(int16_t datatype, int32_t& k, int32_t& b, int32_t& m) {
  k = RandomInt(2, 9);
  // The bound covers b * k only: k = 7 under 100 allows b up to 14, amount 98. The other amount b
  // * m may be larger.
  b = RandomInt(1, (datatype == 1 ? 100 : 1000) / k);
  m = RandomInt(2, 9);
  // The two counts must differ, or the question would repeat what is given. Adding 1 works up to
  // 8; a 9 is redrawn from 2 to 8 to stay one digit.
  if (m == k) m = k == 9 ? RandomInt(2, 8) : k + 1;
}
}  // namespace

void RandomTQUnitReduction1(int16_t datatype, double& amount, int16_t& units, int16_t& otherUnits) {
  int32_t k, b, m;
  UnitDraws(datatype, k, b, m);
  amount = static_cast<double>(b) * k;
  units = ToI16(k);
  otherUnits = ToI16(m);
}

void RandomTQUnitReduction2(int16_t datatype, double& amount, int16_t& units, double& otherAmount) {
  int32_t k, b, m;
  UnitDraws(datatype, k, b, m);
  amount = static_cast<double>(b) * k;
  units = ToI16(k);
  otherAmount = static_cast<double>(b) * m;
}

void RandomTQUnitReduction3(int16_t datatype, double& amount, int16_t& units, double& otherAmount,
                            int16_t& otherUnits) {
  int32_t kHigh, total, mHigh;
  switch (datatype) {
    case 1: kHigh = 50, total = 100, mHigh = 49; break;
    case 2: kHigh = 99, total = 1000, mHigh = 98; break;
    case 3: kHigh = 99, total = 10000, mHigh = 98; break;
    default: return;
  }
  const int32_t k = RandomInt(2, kHigh);
  const int32_t b = RandomInt(1, total / k);
  int32_t m = RandomInt(2, mHigh);
  // mHigh is one less than kHigh, so the added 1 never passes kHigh: 49 and 49 become 49 and 50.
  if (m == k) m = k + 1;
  amount = static_cast<double>(b) * k;
  units = ToI16(k);
  otherAmount = static_cast<double>(b) * m;
  otherUnits = ToI16(m);
}

// ---------------------------------------------------------------------------------------------
// Charts and map scales.

void RandomTQChart2(int16_t count, int32_t min, int32_t max, int32_t& total, std::vector<double>& values) {
  // The pattern is used for this call only and is not returned.
  const int16_t pattern = ToI16(RandomNumber(0, 2));
  RandomTQChart3(count, pattern, min, max, total, values);
}

int32_t RandomOddNumber(int32_t a, int32_t b) {
  // Solves a <= 2k + 1 <= b for k: 4 to 10 gives k from 2 to 4, so 5, 7 or 9. The range must
  // contain an odd number.
  const int32_t k = RandomInt(RoundUp(Frac(a - 1, 2)), IntPart(Frac(b - 1, 2)));
  return 2 * k + 1;
}

void RandomTQMapScale1(int16_t& pattern, int16_t& unitExponent, int32_t& scale, int32_t& realLength,
                       int32_t& mapLength, int16_t& places) {
  pattern = ToI16(RandomNumber(0, 2));
  // The exponent counts powers of ten in millimetres, so 3 means metres and 6 kilometres. It is
  // returned with the pattern so that the caller can name the units.
  unitExponent = RandomItem({int16_t{3}, int16_t{6}});
  RandomTQMapScale3(pattern, unitExponent, scale, realLength, mapLength, places);
}

void RandomTQMapScale2(int32_t& realLength, int16_t& pattern, int32_t& scale, int32_t& mapLength, int16_t& places) {
  pattern = ToI16(RandomNumber(0, 2));
  // realLength is an input despite being a reference: it must be set before the call and is passed
  // on by value, so it stays unchanged.
  RandomTQMapScale4(pattern, realLength, scale, mapLength, places);
}

}  // namespace ard
