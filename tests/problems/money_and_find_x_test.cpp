// Money: amounts in their range and made of the notes the screen offers, pieces and near amounts
// to compare, exact money operations, and the pieces a child counts. Find-x: every equation holds
// with whole terms in range, at every level; a level out of range draws nothing. Story numbers
// within twenty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "problems/expressions/FindX.h"
#include "problems/measure/Money.h"
#include "state/ProblemRecord.h"
#include "tests/problems/quantity_test_support.h"

namespace ard {
namespace {

using quantitytest::Denominations;
using quantitytest::ForSeeds;
using quantitytest::SeedOf;
using quantitytest::SetText;

// Whether amount is a sum of the notes (any number of each).
bool MadeOf(int64_t amount, const std::set<int64_t>& notes) {
  // can[i] tells whether i * 100 can be paid with the notes, so the table has one slot per hundred
  // up to the amount. The amount must not be negative; the calling test checks its lower bound
  // first.
  std::vector<bool> can(static_cast<size_t>(amount / 100) + 1, false);
  // Zero is payable with no notes at all, and every other entry is reached from it.
  can[0] = true;
  // Going upwards lets a note be used again on a sum that already holds it. With notes 200 and
  // 500, 900 is reached as 200, 400, 900.
  for (size_t i = 1; i < can.size(); ++i)
    for (int64_t n : notes)
      if (n % 100 == 0 && static_cast<int64_t>(i) * 100 >= n && can[i - static_cast<size_t>(n / 100)]) can[i] = true;
  // The table size rounds down to whole hundreds, so 150 would be looked up as 100; the remainder
  // check rejects it.
  return amount % 100 == 0 && can.back();
}

// The notes the change screen offers, by range and set.
const std::set<int64_t>& Offered(int range, int set) {
  static const std::map<std::pair<int, int>, std::set<int64_t>> sets = {
      {{1, 1}, {100, 200, 500}},
      {{2, 1}, {1000, 2000, 5000}},
      {{2, 2}, {100, 200, 500, 1000, 2000, 5000}},
      {{3, 1}, {10000, 20000, 50000}},
      {{3, 2}, {1000, 2000, 5000, 10000, 20000, 50000}},
      {{3, 3}, {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000}},
  };
  // Static, so that the reference returned for an unknown pair stays valid. With no notes, MadeOf
  // accepts only an amount of 0.
  static const std::set<int64_t> none;
  auto it = sets.find({range, set});
  return it == sets.end() ? none : it->second;
}

// Any range other than 1 or 2 counts as range 3.
int64_t RangeTop(int range) { return range == 1 ? 1000 : range == 2 ? 10000 : 100000; }

TEST(Money, AmountsToChangeAreMadeOfTheOfferedNotes) {
  using Fn = void (*)(int16_t&, int16_t&, int32_t&);
  struct Case {
    const char* name;
    Fn fn;
    // The pairs the generator may return; over all seeds each of them must also turn up.
    std::set<std::pair<int, int>> rangeAndSet;
    int64_t lo, hi;
  };
  const Case cases[] = {
      {"TVN2204", &RandomTVN2204, {{1, 1}}, 100, 1000},
      {"TVN3204", &RandomTVN3204, {{2, 1}}, 1000, 10000},
      {"TVN3205", &RandomTVN3205, {{2, 2}}, 1000, 10000},
      {"TVN3213", &RandomTVN3213, {{3, 1}}, 10000, 100000},
      {"TVN3214", &RandomTVN3214, {{3, 2}, {3, 3}}, 10000, 100000},
      {"TVNS5206", &RandomTVNS5206, {{1, 1}, {2, 2}, {3, 2}, {3, 3}}, 100, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::pair<int, int>> seen;
    // Records that set 3 once gave an amount such as 12300, which notes of 1000 and up cannot
    // make. Without it, a generator drawing only whole thousands for set 3 would still pass.
    bool smallNotesNeeded = false;
    ForSeeds([&](uint32_t) {
      int16_t range = 0, set = 0;
      int32_t amount = 0;
      c.fn(range, set, amount);
      ASSERT_TRUE(c.rangeAndSet.count({range, set})) << range << "/" << set;
      seen.insert({range, set});
      ASSERT_GE(amount, c.lo);
      ASSERT_LE(amount, c.hi);
      // Tighter than c.hi for a row that mixes ranges: TVNS5206 may reach 100000, but not while it
      // reports range 1, whose top is 1000.
      ASSERT_LE(amount, RangeTop(range));
      const auto& notes = Offered(range, set);
      // Checks the table in Offered itself, so that a mistyped note there cannot make a wrong
      // amount look payable.
      for (int64_t n : notes) ASSERT_TRUE(Denominations().count(n));
      ASSERT_TRUE(MadeOf(amount, notes)) << amount;
      smallNotesNeeded |= set == 3 && amount % 1000 != 0;
    });
    // The assertion on each draw shows that no other pair appears; equality here shows that none
    // is missing.
    EXPECT_EQ(seen, c.rangeAndSet);
    if (c.rangeAndSet.count({3, 3})) {
      EXPECT_TRUE(smallNotesNeeded) << "set 3 asks for the 100 and 500 notes";
    }
  }
}

TEST(Money, ChildrensMoneyToCompare) {
  using Fn = void (*)(int16_t&, int16_t&, int32_t&, int32_t&);
  struct Case {
    const char* name;
    Fn fn;
    // Fixed for each generator: both outputs must equal these on every draw.
    int16_t range, pictureKind;
    int32_t lo, hi;  // pieces, or for plain amounts the range of both amounts
    int32_t gap;     // plain amounts: how far apart they may be
  };
  const Case cases[] = {
      {"TVN2203a", &RandomTVN2203a, 1, 1, 1, 3, 0},
      {"TVN2203b", &RandomTVN2203b, 1, 2, 1, 3, 0},
      {"TVN3203a", &RandomTVN3203a, 2, 1, 2, 4, 0},
      {"TVN3203b", &RandomTVN3203b, 2, 2, 2, 3, 0},
      {"TVN3212a", &RandomTVN3212a, 3, 1, 2, 5, 0},
      {"TVN3212b", &RandomTVN3212b, 3, 2, 1, 3, 0},
      {"TVN2203d", &RandomTVN2203d, 1, 4, 100, 999, 10},
      {"TVN3203d", &RandomTVN3203d, 2, 4, 1000, 9999, 100},
      {"TVN3212d", &RandomTVN3212d, 3, 4, 10000, 99999, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int32_t> seen;
    int equal = 0;
    ForSeeds([&](uint32_t) {
      int16_t range = 0, kind = 0;
      int32_t first = 0, second = 0;
      c.fn(range, kind, first, second);
      ASSERT_EQ(range, c.range);
      ASSERT_EQ(kind, c.pictureKind);
      ASSERT_TRUE(first >= c.lo && first <= c.hi && second >= c.lo && second <= c.hi) << first << " " << second;
      // A gap of 0 marks the rows that draw numbers of pieces. Their two numbers may differ freely
      // within lo to hi.
      if (c.gap) {
        ASSERT_LE(std::abs(first - second), c.gap);
      }
      seen.insert(first);
      equal += first == second;
    });
    // The expected share of equal pairs is 1/3 + 2/3 / (gap + 1): about 0.394 for a gap of 10,
    // 0.340 for 100 and 0.334 for 1000. The tolerance of 0.05 absorbs the scatter of the draws.
    if (c.gap) {
      // Equal when the sign is 0 or the gap drawn is 0: about four times in ten.
      EXPECT_NEAR(double(equal) / quantitytest::kRuns, 1.0 / 3 + 2.0 / 3 / (c.gap + 1), 0.05);
    } else {
      // Every first number was already held within lo to hi, so this many distinct values means
      // that each one occurred: for 2 to 5 pieces, all four.
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << SetText(seen);
    }
  }
}

TEST(Money, ComparisonDispatchersCoverTheirGenerators) {
  std::set<int16_t> kinds, ranges;
  ForSeeds([&](uint32_t) {
    int16_t range = 0, kind = 0, size = 0;
    int32_t first = 0, second = 0;
    std::vector<double> list1, list2;
    RandomTVN2203(range, kind, first, second, size, list1, list2);
    ASSERT_EQ(range, 1);
    kinds.insert(kind);
    // Only kind 3 is checked for size and for the two numbers; the other kinds have their own
    // ranges in the test above.
    if (kind == 3) {
      ASSERT_TRUE(size >= 1 && size <= 3) << size;
      ASSERT_GE(first, 1);
      ASSERT_GE(second, 1);
    }
  });
  EXPECT_EQ(kinds, (std::set<int16_t>{1, 2, 3, 4}));

  using Fn = void (*)(int16_t&, int16_t&, int32_t&, int32_t&);
  const std::pair<Fn, int16_t> pickers[] = {{&RandomTVNS5205a, 1}, {&RandomTVNS5205b, 2}, {&RandomTVNS5205d, 4}};
  for (const auto& [fn, pictureKind] : pickers) {
    // The set is shared by all pickers. Without clearing it, a picker that never gives range 3
    // would pass on what the one before it left behind.
    ranges.clear();
    ForSeeds(
        [&](uint32_t) {
          int16_t range = 0, kind = 0;
          int32_t first = 0, second = 0;
          fn(range, kind, first, second);
          ASSERT_EQ(kind, pictureKind);
          ranges.insert(range);
        },
        300);
    EXPECT_EQ(ranges, (std::set<int16_t>{1, 2, 3}));
  }
  ranges.clear();
  ForSeeds(
      [&](uint32_t) {
        int16_t range = 0, kind = 0, size = 0;
        int32_t first = 0, second = 0;
        std::vector<double> list1, list2;
        // The size comes before the two numbers here, while RandomTVN2203 takes it after them.
        RandomTVNS5205c(range, kind, size, first, second, list1, list2);
        ASSERT_EQ(kind, 3);
        ranges.insert(range);
      },
      300);
  EXPECT_EQ(ranges, (std::set<int16_t>{1, 2, 3}));
}

TEST(Money, OperationsOnAmountsAreExact) {
  using Fn = void (*)(int16_t&, int16_t&, int16_t&, int32_t&, int32_t&, int32_t&, int16_t&);
  struct Case {
    const char* name;
    Fn fn;
    std::set<int16_t> ranges, ops;
  };
  const Case cases[] = {
      {"TVN3206", &RandomTVN3206, {2}, {0, 1, 2, 3}},
      {"TVN3215", &RandomTVN3215, {3}, {1, 2, 3}},
      {"TVNS5207", &RandomTVNS5207, {2, 3}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int16_t> ranges, ops, terms;
    ForSeeds([&](uint32_t) {
      // The start values of op and termOption lie outside the expected sets, so an output left
      // unwritten matches no case of the switch but still fails the set comparisons at the end.
      int16_t range = 0, op = -1, termOption = -1, factor = 0;
      int32_t o1 = 0, o2 = 0, o3 = 0;
      c.fn(range, op, termOption, o1, o2, o3, factor);
      ranges.insert(range);
      ops.insert(op);
      terms.insert(termOption);
      const int32_t top = range == 2 ? 10000 : 100000;
      // The smallest amount is 100 in both ranges; only the top depends on the range.
      auto inRange = [&](int32_t v) { return v >= 100 && v <= top; };
      switch (op) {
        case 0:
          // Checked the same way for either termOption, so the third amount must be at least 100
          // here even where a subtraction would have 0.
          ASSERT_TRUE(inRange(o1) && inRange(o2) && inRange(o3));
          break;
        case 1:
          ASSERT_TRUE(inRange(o2));
          ASSERT_EQ(o3 == 0, termOption == 1) << "the third amount only with three terms";
          if (termOption == 0) {
            ASSERT_TRUE(inRange(o3));
          }
          // One formula serves two and three terms because o3 is 0 with two. 5000 - 1200 - 800
          // leaves 3000, which is in range.
          ASSERT_TRUE(inRange(o1 - o2 - o3)) << "a difference of at least 100";
          break;
        case 2:
          ASSERT_TRUE(inRange(o1));
          ASSERT_TRUE(factor >= 2 && factor <= 9);
          break;
        case 3:
          ASSERT_TRUE(factor >= 2 && factor <= 9);
          // Comes before the quotient is checked, since integer division would hide a remainder.
          // 7200 with factor 8 gives exactly 900.
          ASSERT_EQ(o1 % factor, 0);
          ASSERT_TRUE(inRange(o1 / factor));
          // The quotient being in range does not bound the dividend: 9000 times 9 would be 81000,
          // too much for range 2.
          ASSERT_LE(o1, top);
          break;
      }
    });
    EXPECT_EQ(ranges, c.ranges);
    EXPECT_EQ(ops, c.ops);
    EXPECT_EQ(terms, (std::set<int16_t>{0, 1}));
  }
}

TEST(Money, PiecesToCount) {
  const std::set<double> small{100, 200, 500};
  ForSeeds([&](uint32_t) {
    // type starts at 7 so that the expected 0 has to be written by the generator.
    int16_t range = 0, group = 0, type = 7, option = 0, pieces = 0;
    double v1 = 0, v2 = 0, v3 = -1, v4 = 0;
    RandomTVN2202a(range, group, type, option, pieces, v2, v1, v4);
    ASSERT_EQ(range, 1);
    ASSERT_TRUE(group >= 1 && group <= 3);
    ASSERT_EQ(type, 0);
    ASSERT_EQ(option, 1);
    ASSERT_TRUE(pieces == 2 || pieces == 3);
    ASSERT_TRUE(small.count(v1) && small.count(v2) && small.count(v4));
    ASSERT_EQ(v3, -1) << "the fourth piece keeps its value";
  });
  std::set<int16_t> ranges;
  ForSeeds([&](uint32_t) {
    int16_t range = 0, group = 0, type = 7, option = 0, pieces = 0;
    // -1 is neither a note nor 0, so a slot that the generator leaves alone fails the checks
    // below.
    double v[4] = {-1, -1, -1, -1};
    // The arguments go in as second, first, fourth, third. The last one is therefore v[2], the
    // slot that must be 0 in range 1.
    RandomTVNS5204a(range, group, type, option, pieces, v[1], v[0], v[3], v[2]);
    ranges.insert(range);
    ASSERT_TRUE(pieces >= 2 && pieces <= (range == 1 ? 3 : 4));
    // All four slots are checked whatever pieces says: a draw of two pieces still has to fill the
    // remaining slots with valid notes.
    for (int i = 0; i < 4; ++i) {
      if (range == 1 && i == 2) {
        ASSERT_EQ(v[i], 0) << "range 1 shows at most three pieces";
        continue;
      }
      ASSERT_TRUE(Denominations().count(static_cast<int64_t>(v[i]))) << v[i];
      // The smallest piece is a tenth of the range's top: 100 in range 1, 1000 in range 2 and
      // 10000 in range 3.
      ASSERT_GE(v[i], RangeTop(range) / 10) << "a piece of its range";
      ASSERT_LE(v[i], RangeTop(range));
    }
  });
  EXPECT_EQ(ranges, (std::set<int16_t>{1, 2, 3}));
  ranges.clear();
  ForSeeds(
      [&](uint32_t) {
        int16_t range = 0, group = 0, type = 0, option = 0, count = 0;
        std::vector<double> list;
        RandomTVNS5204(range, group, type, option, count, list);
        ranges.insert(range);
        ASSERT_FALSE(list.empty());
      },
      300);
  EXPECT_EQ(ranges, (std::set<int16_t>{1, 2, 3}));
}

// ---- Find x

struct Equation {
  // The start values lie outside everything a generator may write: options and places end at 3,
  // terms at 1000. A field left unwritten is thus recognisable, both as an error at a valid level
  // and as the expected outcome at an unknown one.
  int16_t form = -1, option = 7, place = 7;
  int32_t a = 70007, b = 70007, c = 70007, x = 70007;
};
std::string Text(const Equation& e) {
  return "form " + std::to_string(e.form) + ": a " + std::to_string(e.a) + " b " + std::to_string(e.b) + " c " +
         std::to_string(e.c) + " x " + std::to_string(e.x);
}

using Solver = std::function<void(Equation&, int16_t level)>;
struct FindXRow {
  const char* name;
  // Adapts generators with different parameter lists to one call, so that the tests can loop over
  // them.
  Solver solve;
  int16_t form;
  std::set<int16_t> levels;
};

const std::vector<FindXRow>& FindXRows() {
  // Wraps a generator that writes only form, a, b and x; option, place and c keep their start
  // values. The inner lambda holds g by value because it outlives this call.
  auto simple = [](void (*g)(int16_t&, int32_t&, int32_t&, int32_t&, int16_t)) {
    return [g](Equation& e, int16_t level) { g(e.form, e.a, e.b, e.x, level); };
  };
  static const std::vector<FindXRow> rows = {
      {"FFX2101",
       [](Equation& e, int16_t l) { RandomFFX2101(e.form, e.option, e.place, e.a, e.b, e.x, l); },
       1,
       {1, 2}},
      {"FFX2102",
       [](Equation& e, int16_t l) { RandomFFX2102(e.form, e.option, e.place, e.a, e.b, e.c, e.x, l); },
       1,
       {1, 2}},
      {"FFX2103", simple(&RandomFFX2103), 2, {1, 2}},
      {"FFX2104", simple(&RandomFFX2104), 3, {1, 2}},
      {"FFX2201", simple(&RandomFFX2201), 4, {1, 2, 3}},
      {"FFX2202", simple(&RandomFFX2202), 5, {1, 2, 3}},
      {"FFX2301", simple(&RandomFFX2301), 6, {1, 2}},
  };
  return rows;
}

void CheckEquation(const FindXRow& row, const Equation& e, int16_t level) {
  SCOPED_TRACE(Text(e));
  // The top for forms 1, 2, 3 and 6. Multiplication and forms with x as dividend have their own
  // limits below, where level 2 stays within 100.
  const int64_t top = level == 1 ? 100 : 1000;
  ASSERT_EQ(e.form, row.form);
  // Two generators share form 1, so only the name tells them apart. The one with three terms puts
  // the sum in c, the other in b.
  const bool threeTerms = std::string(row.name) == "FFX2102";
  switch (row.form) {
    case 1:
      ASSERT_EQ(e.option, threeTerms ? 3 : 1);
      ASSERT_TRUE(e.place >= 1 && e.place <= (threeTerms ? 3 : 2));
      ASSERT_TRUE(e.a >= 1 && e.x >= 1);
      if (threeTerms) {
        ASSERT_GE(e.b, 1);
        ASSERT_EQ(e.a + e.b + e.x, e.c);
        ASSERT_LE(e.c, top);
      } else {
        ASSERT_EQ(e.a + e.x, e.b);
        ASSERT_LE(e.b, top);
      }
      break;
    case 2:
      // x - a = b, as in 45 - 12 = 33. x is the largest term, so bounding it bounds the other two.
      ASSERT_TRUE(e.a >= 1 && e.b >= 1 && e.x <= top);
      ASSERT_EQ(e.x - e.a, e.b);
      break;
    case 3:
      // a - x = b. Here a is the largest term and the one to bound.
      ASSERT_TRUE(e.x >= 1 && e.b >= 1 && e.a <= top);
      ASSERT_EQ(e.a - e.x, e.b);
      break;
    case 4:
      ASSERT_TRUE(e.x >= 2 && e.a >= 2);
      // Level 1 keeps to the tables up to 5, the higher levels go up to 9.
      ASSERT_LE(e.x, level == 1 ? 5 : 9);
      // Multiplied in 64 bits, so that a wildly wrong term fails the comparison and does not
      // overflow.
      ASSERT_EQ(int64_t{e.x} * e.a, e.b);
      ASSERT_LE(e.b, level == 3 ? 1000 : 100);
      break;
    case 5:
      ASSERT_TRUE(e.a >= 2 && e.b >= 2);
      ASSERT_LE(e.a, level == 1 ? 5 : 9);
      ASSERT_EQ(e.x, int64_t{e.a} * e.b) << "x : a = b";
      ASSERT_LE(e.x, level == 3 ? 1000 : 100);
      break;
    case 6:
      // The divisor goes up to 9 at both levels; the level changes only the limit on a.
      ASSERT_TRUE(e.x >= 2 && e.x <= 9 && e.b >= 2);
      ASSERT_EQ(e.a, int64_t{e.x} * e.b) << "a : x = b";
      ASSERT_LE(e.a, top);
      break;
  }
}

TEST(FindX, EquationsHoldAtEveryLevel) {
  for (const FindXRow& row : FindXRows()) {
    SCOPED_TRACE(row.name);
    for (int16_t level : row.levels) {
      // Level 1 equations also satisfy the limits of level 2, so a generator that ignored its
      // level would pass CheckEquation. These maxima show that the wider range is really used.
      int64_t largest = 0, largestFactor = 0;
      ForSeeds(
          [&](uint32_t) {
            Equation e;
            row.solve(e, level);
            CheckEquation(row, e, level);
            // c is left out because most rows never write it: its start value of 70007 would make
            // the check for more than 100 pass every time.
            largest = std::max<int64_t>({largest, e.a, e.b, e.x});
            // The small factor is x in form 4 and a in form 5. For the other forms the value is
            // collected but not looked at.
            largestFactor = std::max<int64_t>(largestFactor, row.form == 4 ? e.x : e.a);
          },
          600);
      // Level 2 widens the range beyond 100, for x and : the factor beyond 5 (level 3 the range).
      const bool product = row.form == 4 || row.form == 5;
      if (level == 2 && product) {
        EXPECT_GT(largestFactor, 5);
      } else if (level >= 2) {
        EXPECT_GT(largest, 100) << "level " << level;
      }
    }
  }
}

TEST(FindX, AnUnknownLevelWritesOnlyTheFormsOwnFields) {
  for (const FindXRow& row : FindXRows()) {
    for (int16_t level : std::initializer_list<int16_t>{0, 3, 4, -1}) {
      // Level 3 is unknown to some rows and valid for others, so valid levels are skipped row by
      // row.
      if (row.levels.count(level)) continue;
      Equation e;
      row.solve(e, level);
      const Equation untouched;
      // The form is written even when the level is unknown and no terms are drawn.
      EXPECT_EQ(e.form, row.form) << row.name;
      EXPECT_TRUE(e.a == untouched.a && e.b == untouched.b && e.c == untouched.c && e.x == untouched.x)
          << row.name << " level " << level << ": " << Text(e);
      // Form 1 may also set option and place before it looks at the level, so only the other forms
      // must leave them alone.
      if (row.form != 1) {
        EXPECT_TRUE(e.option == untouched.option && e.place == untouched.place) << row.name;
      }
    }
  }
}

TEST(FindX, TeachersFindTwinsDrawAsTheirGenerators) {
  using Twin = void (*)(int32_t&, int32_t&, int32_t&, int16_t);
  using Gen = void (*)(int16_t&, int32_t&, int32_t&, int32_t&, int16_t);
  const std::pair<Twin, Gen> pairs[] = {
      {&InputFindFactor, &RandomFFX2201}, {&InputFindDividend, &RandomFFX2202}, {&InputFindDivisor, &RandomFFX2301}};
  for (const auto& [twin, gen] : pairs) {
    // Levels 0 and 4 belong to no generator. There both sides must leave their terms at the start
    // values, which compare as equal.
    for (int16_t level = 0; level <= 4; ++level) {
      for (int i = 0; i < 100; ++i) {
        SeedRandom(SeedOf(i));
        Equation g, t;
        gen(g.form, g.a, g.b, g.x, level);
        // Seeding again restarts the same sequence. Without it the twin would continue where the
        // generator stopped and draw other numbers.
        SeedRandom(SeedOf(i));
        twin(t.a, t.b, t.x, level);
        ASSERT_TRUE(g.a == t.a && g.b == t.b && g.x == t.x) << Text(g) << " / " << Text(t);
      }
    }
  }
}

TEST(FindX, StoryNumbersWithinTwenty) {
  for (int16_t kind : std::initializer_list<int16_t>{1, 2}) {
    std::set<int16_t> ops, groups;
    ForSeeds([&](uint32_t) {
      int16_t op = -1, group = 0;
      int32_t first = 0, second = 0;
      Random1250(kind, op, first, second, group);
      ops.insert(op);
      groups.insert(group);
      ASSERT_TRUE(first >= 1 && second >= 1) << first << " " << second;
      if (op == 0) {
        ASSERT_LE(first + second, kind == 1 ? 19 : 20);
        // Grade 1 never bridges ten: a one-digit first number stays within ten.
        if (kind == 1) {
          // 7 + 3 = 10 is allowed and 7 + 4 is not. From 10 on only the ones are added: 13 + 6
          // gives 9 and passes, 13 + 7 gives 10 and fails.
          ASSERT_LE(first <= 9 ? first + second : first % 10 + second, first <= 9 ? 10 : 9);
        }
      } else {
        ASSERT_GE(first - second, 1);
        ASSERT_LE(first, kind == 1 ? 19 : 20);
        if (kind == 1 && first >= 11) {
          // No borrowing from the ten: 17 - 5 passes and 13 - 5 fails. A second number of 10 or
          // more needs no check of the ones, because first is at most 19 and larger than second,
          // so its ones digit is larger too.
          ASSERT_TRUE(second >= 10 || first % 10 >= second) << first << " - " << second;
        }
      }
    });
    EXPECT_EQ(ops, (std::set<int16_t>{0, 1}));
    EXPECT_EQ(groups, (std::set<int16_t>{1, 2, 3, 4}));
  }
}

}  // namespace
}  // namespace ard
