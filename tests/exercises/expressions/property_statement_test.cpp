// The property statements without their screen: what each type expects, how its boxes are sized
// and placed, the judge against an evaluation of our own over many drawn problems, and the
// hints that follow what the pupil already wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "exercises/expressions/PropertyJudge.h"
#include "exercises/expressions/PropertyNumbers.h"
#include "exercises/expressions/PropertyStatement.h"
#include "platform/testing/Gtest.h"
#include "problems/draw/Random.h"

namespace ard::props {
namespace {

using Values = std::vector<int64_t>;

// The value of the whole statement, computed straight from its numbers.
int64_t Value(int type, const Numbers& n) {
  const int64_t a = n.a, b = n.b, c = n.c;
  // The quotients are integer divisions, exact only for numbers with the divisibility that the
  // drawing test asserts before it compares values.
  switch (type) {
    case 1: return a * b;
    case 2: case 3: return a * b * c;
    case 4: return a * (b + c);
    case 5: case 7: return a * b;
    case 6: return a * (b - c);
    case 8: return (a + b) / c;
    case 9: return (a - b) / c;
    case 10: case 11: case 15: return a / (b * c);
    // The product must come before the division: 14 x 9 : 3 is 126 / 3 = 42, whereas 14 / 3 would
    // already have lost its remainder.
    default: return a * b / c;  // 12, 13, 14
  }
}

// The pairs each type accepts in either order.
const std::map<int, std::vector<std::pair<int, int>>>& FreePairs() {
  // The pairs are box indexes, and types 4 and 8 have two that swap independently. Exchanging the
  // pair of type 10 or 11 also changes later boxes, so those two types need CFirst as well.
  static const std::map<int, std::vector<std::pair<int, int>>> pairs = {
      {3, {{0, 1}}}, {4, {{2, 3}, {4, 5}}}, {5, {{7, 8}}}, {8, {{2, 3}, {4, 5}}},
      {10, {{1, 2}}}, {11, {{2, 3}}}, {13, {{2, 3}}}, {15, {{1, 2}}}};
  return pairs;
}

// Type 10 and 11 with the divisors written c first: the line after follows.
Values CFirst(int type, const Numbers& n, Values v) {
  // For 100 : (4 x 25) the boxes 100, 4, 25, 25, 25, 1 become 100, 25, 4, 4, 4, 1, since 100 : 25
  // = 4 and the divisor still to come is 4.
  if (type == 10) std::swap(v[1], v[2]), v[3] = n.a / n.c, v[4] = n.b;
  // For 400 : (4 x 25) the last line changes from 100 : 25 to 16 : 4, and the final 4 stays.
  if (type == 11) std::swap(v[2], v[3]), v[4] = n.a / n.c, v[5] = n.b;
  return v;
}

TEST(PropertyStatements, EveryDrawnProblemIsWholeAndJudgedAsItsOwnEvaluationSays) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    SeedRandom(seed);
    for (int type = 1; type <= kStatementTypes; ++type) {
      Numbers n;
      // The remainders by 5 and by 3 run through all 15 pairs of range and size in 15 seeds, so
      // 150 seeds give each type every pair ten times.
      const int range = static_cast<int>(seed % 5), size = static_cast<int>(seed % 3);
      ASSERT_TRUE(DrawNumbers(type, range, size, n)) << "type " << type << " seed " << seed;
      SCOPED_TRACE(::testing::Message() << "type " << type << ": " << n.a << ", " << n.b << ", " << n.c);
      // The divisibility each type needs.
      if (type == 8 || type == 9 || type == 12) {
        ASSERT_TRUE(n.a % n.c == 0 && n.b % n.c == 0);
      }
      // If b x c divides a, then a : b : c and a : c : b are both whole at every step.
      if (type == 10 || type == 11 || type == 15) {
        ASSERT_EQ(n.a % (n.b * n.c), 0);
      }
      // One divisible factor is enough, because the statement divides that one first.
      if (type == 13) {
        ASSERT_TRUE(n.a % n.c == 0 || n.b % n.c == 0);
      }
      // Neither factor needs to be divisible by c here: 6 x 4 : 8 works through 24 : 8.
      if (type == 14) {
        ASSERT_EQ(n.a * n.b % n.c, 0);
      }
      // Strictly greater, so the bracket b - c is at least 1; type 9 below may have a difference
      // of 0.
      if (type == 6) {
        ASSERT_GT(n.b, n.c);
      }
      if (type == 9) {
        ASSERT_GE(n.a, n.b);
      }
      const Statement s = BuildStatement(type, n);
      const Values e = s.Expected();
      // The last box holds the value of the whole statement, which ties the expected list to the
      // separate evaluation in Value.
      ASSERT_EQ(e.back(), Value(type, n));
      for (const BoxSpec& box : s.boxes) {
        ASSERT_GE(box.expected, 0);
        ASSERT_LE(Digits(box.expected), box.Limit());  // no box too short for its answer
      }
      const Verdict right = Judge(type, n.a, n.b, n.c, e, e);
      ASSERT_TRUE(right.right);
      // Free pairs in the other order.
      Values swapped = e;
      if (FreePairs().count(type))
        for (auto [i, j] : FreePairs().at(type)) std::swap(swapped[static_cast<size_t>(i)], swapped[static_cast<size_t>(j)]);
      // Starts again from e, so the plain swap made above is replaced by one that also rewrites
      // the later boxes.
      if (type == 10 || type == 11) swapped = CFirst(type, n, e);
      ASSERT_TRUE(Judge(type, n.a, n.b, n.c, e, swapped).right);
      // The limits have to fit both orders, not just the expected one: for 400 : (4 x 25) box 4
      // may hold 100 or 16, and box 5 may hold 25 or 4.
      if (type == 11) {
        // c written first: the limits of the line after hold its numbers.
        for (int k : {4, 5}) ASSERT_LE(Digits(swapped[static_cast<size_t>(k)]), s.boxes[static_cast<size_t>(k)].Limit());
      }
      if (type == 10) {
        for (int k : {1, 2, 3, 4}) ASSERT_LE(Digits(swapped[static_cast<size_t>(k)]), s.boxes[static_cast<size_t>(k)].Limit());
      }
      // Any one box off by one is wrong, and that box is marked unless its new number belongs
      // to a pair that the judge then reads the other way round.
      for (size_t k = 0; k < e.size(); ++k) {
        Values off = e;
        off[k] += 1;
        const Verdict v = Judge(type, n.a, n.b, n.c, e, off);
        ASSERT_FALSE(v.right) << "box " << k;
        // In type 8 with 12, 18, 6, raising box 4 from 2 to 3 repeats the 3 expected in box 5. The
        // judge may then read the pair as exchanged, so the mark on box 4 is not demanded, though
        // the answer must still be wrong.
        const bool another = std::find(e.begin(), e.end(), off[k]) != e.end();
        if (!another) {
          ASSERT_TRUE(v.wrong[k]) << "box " << k;
        }
      }
    }
  }
}

TEST(PropertyStatements, ExpectedValuesAndBoxesByType) {
  struct Case {
    int type;
    // The last two numbers select a form. For type 3 the fourth names the pair with the round
    // product; for type 1 the fifth decides whether 7 or 8 is the missing factor.
    Numbers n;
    Values expected;
    std::vector<int> widths;  // empty: not checked
  };
  // Type 5 splits 34 x 101 into 3400 + 34 = 3434, and type 7 splits 34 x 99 into 3400 - 34 = 3366.
  // The checked widths come to 300 per digit, but a box of a free pair is sized for either number:
  // the 4 in 100 : (4 x 25) gets 600 because 25 may stand there.
  const Case cases[] = {
      {1, {7, 8, 0, 0, 1}, {7, 56}, {300, 600}},
      {1, {7, 8, 0, 0, 2}, {8, 56}, {}},
      {2, {2, 5, 100}, {10, 1000, 500, 1000}, {600, 1200, 900, 1200}},
      {3, {25, 7, 4, 3}, {100, 7, 700}, {900, 900, 900}},  // both boxes sized for the pair
      {3, {7, 25, 4, 2}, {100, 7, 700}, {}},
      {5, {34, 101}, {34, 100, 1, 34, 100, 34, 1, 3400, 34, 3434}, {}},
      {7, {34, 99}, {100, 1, 100, 1, 3400, 34, 3366}, {}},
      {8, {12, 18, 6}, {30, 5, 12, 18, 2, 3, 5}, {}},
      {10, {100, 4, 25}, {100, 4, 25, 25, 25, 1}, {900, 600, 600, 600, 600, 300}},
      {11, {400, 4, 25}, {100, 4, 4, 25, 100, 25, 4}, {900, 300, 600, 600, 900, 600, 300}},
      {12, {48, 18, 6}, {48, 6, 8, 144, 18, 6, 3, 144}, {600, 300, 300, 900, 600, 300, 300, 900}},
      {13, {14, 9, 3}, {9, 14, 3, 14, 42}, {}},  // c divides b only: b first
      {13, {12, 9, 3}, {12, 9, 4, 9, 36}, {}},   // c divides both: a first
      {14, {6, 4, 8}, {24, 8, 3}, {}},
      {15, {3000, 8, 125}, {3000, 8, 125, 3000, 1000, 3}, {1200, 900, 900, 1200, 1200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type);
    const Statement s = BuildStatement(c.type, c.n);
    EXPECT_EQ(s.Expected(), c.expected);
    if (!c.widths.empty()) {
      std::vector<int> widths;
      for (const BoxSpec& b : s.boxes) widths.push_back(b.Width());
      EXPECT_EQ(widths, c.widths);
    }
  }
  // Types 0 and 16 lie just outside the range and give a statement without boxes.
  EXPECT_TRUE(BuildStatement(0, {1, 2, 3}).boxes.empty());
  EXPECT_TRUE(BuildStatement(16, {1, 2, 3}).boxes.empty());
}

TEST(PropertyStatements, InstructionsAndTheTwoWayHeadings) {
  const Statement twelve = BuildStatement(12, {48, 18, 6});
  // The texts are compared exactly, uneven blanks included: none after this colon, two before
  // "theo" in type 10 and one at the end in type 11.
  EXPECT_EQ(twelve.instruction, "Tính giá trị biểu thức: (48 x 18) :6 bằng hai cách sau:");
  EXPECT_TRUE(twelve.headings);
  EXPECT_EQ(BuildStatement(10, {100, 4, 25}).instruction,
            "Tính giá trị biểu thức: 100 : (4 x 25)  theo quy tắc đã học");
  EXPECT_EQ(BuildStatement(11, {400, 4, 25}).instruction,
            "Tính giá trị biểu thức: 400 : (4 x 25) theo hai cách sau: ");
  const Statement fifteen = BuildStatement(15, {3000, 8, 125});
  EXPECT_EQ(fifteen.items[0].text, "3000 :  8 : 125");
  EXPECT_FALSE(fifteen.headings);
  const Statement nine = BuildStatement(9, {18, 12, 6});
  // Line 3 of type 9 writes its colon without blanks.
  bool found = false;
  // Items are either boxes or texts, so boxes are passed over; the flag stays set once the text
  // has been found.
  for (const Item& it : nine.items) found |= !it.box && it.text == "(18 - 12):6";
  EXPECT_TRUE(found);
  // The two lists together cover types 1 to 15, so a new type has to be added to one of them.
  for (int type : {2, 4, 6, 8, 9, 11, 12}) EXPECT_TRUE(BuildStatement(type, {12, 6, 3, 1}).headings) << type;
  for (int type : {1, 3, 5, 7, 10, 13, 14, 15}) EXPECT_FALSE(BuildStatement(type, {12, 6, 3, 1}).headings) << type;
}

TEST(PropertyStatements, TypeSixMovesItsLastLabelsWhenTheSecondLineIsLong) {
  // 12 x 9 = 108 has three digits, so the second line is short and both labels fit to the right.
  const Statement small = BuildStatement(6, {12, 9, 4});
  EXPECT_EQ(small.solutions[3].kind, SolutionPlace::RightOf);
  EXPECT_EQ(small.solutions[4].kind, SolutionPlace::RightOf);
  // 999999 x 999 is 998999001, and box 4, which holds that product, gets 250 per digit.
  const Statement large = BuildStatement(6, {999999, 999, 998});  // a x b has nine digits
  EXPECT_EQ(large.boxes[4].Width(), 9 * 250);
  EXPECT_EQ(large.solutions[3].kind, SolutionPlace::Beside);
  EXPECT_EQ(large.solutions[4].kind, SolutionPlace::Under);
}

TEST(PropertyStatements, TheTwoWayProductPlacesItsRowsUnderTheBracket) {
  const Statement s = BuildStatement(12, {48, 18, 6});
  Metrics m;
  m.labelWidth = [](int, const std::string& caption) { return static_cast<int>(caption.size()) * 100; };
  m.headingHeight = 400;
  const Geometry g = PlaceStatement(s, m);
  EXPECT_EQ(g.labels[0].left, 750);
  EXPECT_EQ(g.labels[0].top, 1650);
  // The heading is placed upwards from the first label, at 1650 - 435 - 100 = 1115.
  EXPECT_EQ(g.heading1.top, 1650 - 435 - 100);
  // Row 1: "= (" 50 after the expression, box 0 50 after it and 50 higher.
  EXPECT_EQ(g.labels[1].left, g.labels[0].Right() + 50);
  EXPECT_EQ(g.boxes[0].left, g.labels[1].Right() + 50);
  EXPECT_EQ(g.boxes[0].top, 1600);
  // Rows 2 and 3 of each way start under "= (".
  EXPECT_EQ(g.labels[4].left, g.labels[1].left);
  EXPECT_EQ(g.labels[4].top, g.boxes[0].Bottom() + 150);
  EXPECT_EQ(g.labels[6].left, g.labels[1].left);
  // The second heading starts directly at the bottom of box 3, and the first label of the second
  // way follows 100 below that heading.
  EXPECT_EQ(g.heading2.top, g.boxes[3].Bottom());
  EXPECT_EQ(g.labels[7].top, g.heading2.Bottom() + 100);
  // The second way repeats the alignment of the first: its later rows start under its own "= (",
  // which is label 8.
  EXPECT_EQ(g.labels[11].left, g.labels[8].left);
  EXPECT_EQ(g.labels[13].left, g.labels[8].left);
  // The solution labels.
  EXPECT_EQ(g.solutions[0].left, g.labels[1].left + 300);
  // The solution ends kAboveGap over the box it belongs to, so its top depends on its own height.
  EXPECT_EQ(g.solutions[0].Bottom() + kAboveGap, g.boxes[0].top);
  EXPECT_EQ(g.solutions[1].left, g.labels[5].Right() + 50);
  EXPECT_EQ(g.solutions[2].left, g.boxes[3].Right() + 50);
  EXPECT_EQ(g.solutions[2].top, g.boxes[3].top + 50);
  EXPECT_EQ(g.solutions[4].left, g.labels[12].Right() + 50);
}

// A solution stands clear of the boxes of the lines around it: one above a later line's box
// keeps off the line above, and one right of a box that would pass the right edge goes under its
// line, which moves the lines below down; with room to the right nothing moves.
TEST(PropertyStatements, SolutionsKeepClearOfTheLinesAroundThem) {
  Metrics m;
  m.labelWidth = [](int, const std::string& caption) { return static_cast<int>(caption.size()) * 100; };
  // One fixed width for every solution makes the point where it no longer fits easy to work out.
  m.solutionWidth = [](int) { return 2000; };
  const Statement five = BuildStatement(5, {34, 101});
  const Geometry g5 = PlaceStatement(five, m);
  EXPECT_GE(g5.solutions[1].top, g5.boxes[0].Bottom() + kAboveGap);  // above box 3, under line 1
  EXPECT_GE(g5.solutions[2].top, g5.boxes[3].Bottom() + kAboveGap);  // above box 7, under line 2

  const Statement eight = BuildStatement(8, {12, 18, 6});
  // m.right still has its default here, and the solution stays to the right of box 5. This
  // geometry is the reference for the narrow one.
  const Geometry wide = PlaceStatement(eight, m);  // no right edge
  EXPECT_EQ(wide.solutions[3].left, wide.boxes[5].Right() + 50);
  // The solution begins 50 after box 5 and is 2000 wide, so this edge is one unit too close.
  m.right = wide.boxes[5].Right() + 50 + 1999;
  const Geometry narrow = PlaceStatement(eight, m);
  EXPECT_EQ(narrow.solutions[3].left, narrow.boxes[4].left);
  EXPECT_EQ(narrow.solutions[3].top, narrow.boxes[5].Bottom());
  // The dropped solution pushes the following line down, while the line it belongs to keeps its
  // place, as the next check shows.
  EXPECT_GE(narrow.boxes[6].top, narrow.solutions[3].Bottom() + kAboveGap);
  EXPECT_EQ(narrow.boxes[5].top, wide.boxes[5].top);
  EXPECT_EQ(narrow.solutions[4].left, narrow.boxes[6].Right() + 50);
  // With the edge moved by one the solution ends exactly on it, which still counts as fitting, so
  // box 6 returns to its old height.
  m.right += 1;
  EXPECT_EQ(PlaceStatement(eight, m).boxes[6].top, wide.boxes[6].top);
}

TEST(PropertyJudge, RulesOfTheParts) {
  struct Case {
    const char* what;
    int type;
    Numbers n;
    Values typed;
    bool right;
    // Box indexes in ascending order, the order in which the loop below collects them; the
    // comparison is exact.
    std::vector<int> marked;
    // Pairs of solution index and text. Solutions that a row does not list are not checked.
    std::vector<std::pair<int, std::string>> labels;
  };
  // The later boxes must follow the order chosen earlier. In type 10, 25 written first needs 100 :
  // 25 = 4 and then 4, so 4, 4 is right and 25, 25 is marked. In type 13, 3 does not divide 14, so
  // 9 has to come first and 14, 9 marks both boxes. A right final box does not save a wrong middle
  // one.
  const Case cases[] = {
      {"type 3, the round product second", 3, {25, 7, 4, 3}, {7, 100, 700}, true, {}, {}},
      {"type 3, one number twice", 3, {25, 7, 4, 3}, {100, 100, 700}, false, {1}, {{0, "100 x 7"}}},
      {"type 4, both pairs swapped", 4, {3, 5, 7}, {12, 36, 7, 5, 21, 15, 36}, true, {}, {}},
      {"type 6, the same swaps are wrong", 6, {3, 9, 5}, {4, 12, 5, 9, 15, 27, 12}, false, {2, 3, 4, 5},
       {{2, "3 x 9 - 3 x 5"}, {3, "27 - 15"}}},
      {"type 8, each pair swapped on its own", 8, {12, 18, 6}, {30, 5, 18, 12, 2, 3, 5}, true, {}, {}},
      {"type 9, only the written order", 9, {18, 12, 6}, {6, 1, 12, 18, 2, 3, 1}, false, {2, 3, 4, 5}, {}},
      {"type 10, c first needs a : c then b", 10, {100, 4, 25}, {100, 25, 4, 4, 4, 1}, true, {}, {}},
      {"type 10, c first with a : b after", 10, {100, 4, 25}, {100, 25, 4, 25, 25, 1}, false, {3, 4},
       {{1, "4 : 4"}}},
      {"type 10, neither divisor first", 10, {100, 4, 25}, {100, 7, 4, 25, 25, 1}, false, {1}, {{1, "25 : 25"}}},
      {"type 11, b then c needs c again", 11, {400, 4, 25}, {100, 4, 4, 25, 100, 25, 4}, true, {}, {}},
      {"type 11, c first needs b after", 11, {400, 4, 25}, {100, 4, 25, 4, 16, 4, 4}, true, {}, {}},
      {"type 11, c first but b first after", 11, {400, 4, 25}, {100, 4, 25, 4, 100, 25, 4}, false, {4, 5},
       {{3, "16 : 4"}}},
      {"type 5, one wrong box writes the whole line", 5, {34, 101}, {34, 100, 1, 34, 99, 34, 1, 3400, 34, 3434},
       false, {4}, {{1, "34 x 100 + 34 x 1"}}},
      {"only the final box wrong", 14, {6, 4, 8}, {24, 8, 4}, false, {2}, {{1, "3"}}},
      {"a middle box wrong, the final right", 14, {6, 4, 8}, {24, 4, 3}, false, {1}, {{0, "24 : 8"}}},
      {"type 13, the factor c divides must come first", 13, {14, 9, 3}, {14, 9, 3, 14, 42}, false, {0, 1}, {}},
      {"type 14 has no pair", 14, {6, 4, 8}, {8, 24, 3}, false, {0, 1}, {}},
      {"type 15, the divisors swapped", 15, {3000, 8, 125}, {3000, 125, 8, 3000, 1000, 3}, true, {}, {}},
      {"empty boxes are zero", 1, {7, 8, 0, 0, 1}, {7, 0}, false, {1}, {{1, "56"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Statement s = BuildStatement(c.type, c.n);
    // The judge gets the expected list and the typed list side by side, with the same box index in
    // both.
    const Verdict v = Judge(c.type, c.n.a, c.n.b, c.n.c, s.Expected(), c.typed);
    EXPECT_EQ(v.right, c.right);
    std::vector<int> marked;
    for (size_t k = 0; k < v.wrong.size(); ++k)
      if (v.wrong[k]) marked.push_back(static_cast<int>(k));
    EXPECT_EQ(marked, c.marked);
    for (const auto& [label, text] : c.labels) EXPECT_EQ(v.solutions[static_cast<size_t>(label)], text);
  }
  // With no boxes to compare, an unknown type counts as right.
  EXPECT_TRUE(Judge(0, 1, 2, 3, {}, {}).right);
}

TEST(PropertyJudge, BoxValueReadsTheLeadingDigits) {
  EXPECT_EQ(BoxValue(""), 0);
  EXPECT_EQ(BoxValue("0"), 0);
  // Leading zeros add nothing to the number, and reading stops at the first character that is not
  // a digit, so "12a3" gives 12 and "x" gives 0.
  EXPECT_EQ(BoxValue("0123"), 123);
  EXPECT_EQ(BoxValue("12a3"), 12);
  EXPECT_EQ(BoxValue("x"), 0);
}

TEST(PropertyHint, FollowsWhatThePupilWrote) {
  struct Case {
    const char* what;
    int type;
    Numbers n;
    int box;
    Values typed;  // 0 = empty
    // No value means that no hint can be given, for instance when the partner box holds neither
    // divisor.
    std::optional<int64_t> hint;
  };
  // A hint completes what is already there. With 25 in box 1 of type 10, box 2 still gets 25,
  // which is the 4 x 25 order unchanged, while box 3 gets 100 : 25 = 4. In type 13 a 9 in box 2
  // leaves 4 for box 3. Type 4 gives box 2 its own 5 even when box 3 already holds a 5.
  const Case cases[] = {
      {"type 3, other box holds the remaining factor", 3, {25, 4, 7, 1}, 0, {0, 7, 0}, 100},
      {"type 3, other box holds the round product", 3, {25, 4, 7, 1}, 0, {0, 100, 0}, 7},
      {"type 3, other box holds neither", 3, {25, 4, 7, 1}, 0, {0, 55, 0}, 100},
      {"type 11, box 3 holds neither divisor", 11, {400, 4, 25}, 2, {0, 0, 0, 9, 0, 0, 0}, std::nullopt},
      {"type 11, both empty", 11, {400, 4, 25}, 2, {0, 0, 0, 0, 0, 0, 0}, 4},
      {"type 11, c written first", 11, {400, 4, 25}, 4, {0, 0, 25, 4, 0, 0, 0}, 16},
      {"type 11, box 5 after c first", 11, {400, 4, 25}, 5, {0, 0, 25, 4, 0, 0, 0}, 4},
      {"type 10, box 3 with box 1 empty", 10, {100, 4, 25}, 3, {0, 0, 0, 0, 0, 0}, std::nullopt},
      {"type 10, box 3 after c first", 10, {100, 4, 25}, 3, {0, 25, 0, 0, 0, 0}, 4},
      {"type 10, box 4 after c first", 10, {100, 4, 25}, 4, {0, 25, 0, 0, 0, 0}, 4},
      {"type 10, box 2 after c first", 10, {100, 4, 25}, 2, {0, 25, 0, 0, 0, 0}, 25},
      {"type 13, box 0 follows the judge", 13, {12, 9, 3}, 0, {0, 12, 0, 0, 0}, 12},
      {"type 13, box 3 completes the pair", 13, {12, 9, 3}, 3, {0, 0, 9, 0, 0}, 4},
      {"type 15, box 2 after c first", 15, {3000, 8, 125}, 2, {0, 125, 0, 0, 0, 0}, 8},
      {"type 8, pair with text in both", 8, {12, 18, 6}, 2, {0, 0, 18, 12, 0, 0, 0}, 18},
      {"type 4 gives its own number", 4, {3, 5, 7}, 2, {0, 0, 0, 5, 0, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Statement s = BuildStatement(c.type, c.n);
    std::vector<bool> filled;
    std::vector<int> limits;
    for (size_t k = 0; k < c.typed.size(); ++k) {
      // The flags travel apart from the values because BoxValue gives 0 both for an empty box and
      // for a typed "0"; in this table 0 stands for empty.
      filled.push_back(c.typed[k] != 0);
      limits.push_back(s.boxes[k].Limit());
    }
    EXPECT_EQ(HintValue(c.type, c.box, c.n.a, s.Expected(), c.typed, filled, limits), c.hint);
  }
}

TEST(PropertyNumbersTest, TeacherNumbersAreCheckedAndTheRoundPairFound) {
  EXPECT_FALSE(CanBuild(8, {12, 18, 0}));   // a zero divisor
  // 100 : (3 x 5) would be 100 : 15.
  EXPECT_FALSE(CanBuild(10, {100, 3, 5}));  // not a whole quotient
  EXPECT_FALSE(CanBuild(2, {99999, 99999, 999}));  // beyond the boxes
  // Type 3 needs the fourth number to name the round pair, so 0 is refused although 25 x 4 is 100;
  // the next line passes with 1.
  EXPECT_FALSE(CanBuild(3, {25, 4, 7, 0}));
  EXPECT_TRUE(CanBuild(3, {25, 4, 7, 1}));
  EXPECT_FALSE(CanBuild(16, {1, 2, 3}));
  // The result names the pair with the round product: 1 for a and b, 2 for b and c, 3 for a and c,
  // as in 125 x 8 = 1000.
  EXPECT_EQ(RoundPairPattern(25, 4, 7), 1);
  EXPECT_EQ(RoundPairPattern(7, 25, 4), 2);
  EXPECT_EQ(RoundPairPattern(125, 3, 8), 3);
  // Type 11: the follow-up rule rewrites boxes 4 and 5 after the first divisor.
  const Values e = BuildStatement(11, {400, 4, 25}).Expected();
  // With 25 as first divisor box 4 becomes 400 : 25 = 16 and box 5 the remaining 4. Boxes 2 and 3
  // are left as they were, so the caller cannot read the chosen order from them.
  EXPECT_EQ(FollowFirstDivisor(400, e, 25), (Values{100, 4, 4, 25, 16, 4, 4}));
  EXPECT_EQ(FollowFirstDivisor(400, e, 4), e);
  // 7 is neither divisor, so the list comes back unchanged, just as it does for the written first
  // divisor 4.
  EXPECT_EQ(FollowFirstDivisor(400, e, 7), e);
}

}  // namespace
}  // namespace ard::props
