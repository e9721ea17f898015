// Money: shopping lists stay within their range and can be paid (in range 1 without carrying or
// borrowing), banknote sets hold only real notes of their range, comparison lists keep their
// totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "problems/draw/Random.h"
#include "problems/measure/MoneyLists.h"

namespace ard {
namespace {

// Seeds run from 1 to this number, and each starts its own sequence, so a draw does not depend on
// those before it.
constexpr uint32_t kSeeds = 1500;

// Place 0 is the ones digit: Digit(4270, 1) is 7. Places beyond the number give 0.
int64_t Digit(int64_t n, int place) {
  for (int i = 0; i < place; ++i) n /= 10;
  return n % 10;
}

// Amounts are cut to whole numbers, which is enough for a failure message.
std::string Text(const std::vector<double>& list) {
  std::string s;
  for (double v : list) s += std::to_string(static_cast<int64_t>(v)) + " ";
  return s;
}

TEST(MoneyLists, ShoppingListsStayInTheirRangeAndCanBePaid) {
  struct Family {
    const char* name;
    void (*generate)(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, std::vector<double>&);
    int16_t range, fewest, most;
    // The cheapest single price, the largest sum of prices, the largest payment, and the least by
    // which the payment must exceed the sum.
    int64_t cheapest, totalAtMost, paidAtMost, paidAbove;
  };
  const Family families[] = {
      {"RandomTVN2202", &RandomTVN2202, 1, 2, 3, 100, 999, 999, 0},
      {"RandomTVN3202", &RandomTVN3202, 2, 2, 4, 1000, 8999, 9999, 100},
      {"RandomTVN3211", &RandomTVN3211, 3, 2, 5, 1000, 89999, 99999, 1000},
  };
  for (const auto& f : families)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      int16_t range = -1, group = -1, type = -1, option = -1, count = -1;
      // Starts with nine entries of -1, so the generator has to replace the old contents and not
      // add to them.
      std::vector<double> list(9, -1.0);
      f.generate(range, group, type, option, count, list);
      const std::string what = std::string(f.name) + ": " + Text(list);
      ASSERT_TRUE(range == f.range && group >= 1 && group <= 3 && (type == 0 || type == 1) && option == 0) << what;
      ASSERT_TRUE(count >= f.fewest && count <= f.most) << what;
      // Five price slots and the payment at index 5. Checked before the loop below indexes the
      // list.
      ASSERT_EQ(list.size(), 6u) << what;
      int64_t total = 0;
      for (int i = 0; i < 5; ++i) {
        if (i < count) {
          ASSERT_GE(list[static_cast<size_t>(i)], f.cheapest) << what;
          total += static_cast<int64_t>(list[static_cast<size_t>(i)]);
        } else {
          // Slots beyond the count must hold 0, so no stray price is left in the list.
          ASSERT_EQ(list[static_cast<size_t>(i)], 0) << what;
        }
      }
      const int64_t paid = static_cast<int64_t>(list[5]);
      ASSERT_LE(total, f.totalAtMost) << what;
      // In range 1 paidAbove is 0, so paying the exact sum is allowed; the higher ranges must
      // leave some change.
      ASSERT_TRUE(paid >= total + f.paidAbove && paid <= f.paidAtMost) << what;
      // Prices of 210 and 320 paid with 640 pass: the columns add up to 0, 3 and 5 against the
      // digits 0, 4 and 6. Three places suffice because the payment is at most 999.
      if (f.range == 1)
        for (int place = 0; place < 3; ++place) {
          // The prices add up column by column, and the change needs no borrowing.
          int64_t column = 0;
          for (int i = 0; i < count; ++i) column += Digit(static_cast<int64_t>(list[static_cast<size_t>(i)]), place);
          ASSERT_LE(column, Digit(paid, place)) << what;
        }
    }
}

TEST(MoneyLists, BanknoteSetsHoldOnlyRealNotesOfTheirRange) {
  struct Family {
    const char* name;
    void (*generate)(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, double&, double&, double&, double&);
    int16_t range, option;
    std::vector<double> notes;
  };
  const Family families[] = {
      {"RandomTVN3202a", &RandomTVN3202a, 2, 1, {1000, 2000, 5000, 10000}},
      {"RandomLargeBanknotes", &RandomLargeBanknotes, 3, 2, {10000, 20000, 50000, 100000}},
  };
  for (const auto& f : families) {
    std::vector<double> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SeedRandom(seed);
      int16_t range = -1, group = -1, type = -1, option = -1, count = -1;
      double n[4] = {-1, -1, -1, -1};
      f.generate(range, group, type, option, count, n[0], n[1], n[2], n[3]);
      ASSERT_TRUE(range == f.range && option == f.option && type == 0 && group >= 1 && group <= 3) << f.name;
      ASSERT_TRUE(count >= 2 && count <= 4) << f.name;
      // All four slots must hold a note of the range, even when count is only 2.
      for (double note : n) {
        ASSERT_NE(std::find(f.notes.begin(), f.notes.end(), note), f.notes.end()) << f.name << " " << note;
        // Collects distinct notes. Each is already known to belong to the range, so comparing
        // sizes at the end is enough to show that none is missing.
        if (std::find(seen.begin(), seen.end(), note) == seen.end()) seen.push_back(note);
      }
    }
    EXPECT_EQ(seen.size(), f.notes.size()) << f.name;  // every note of the range turns up
  }
}

TEST(MoneyLists, ComparisonListsKeepTheirLengthsAndTotals) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    int16_t level = -1, picture = -1, variant = -1;
    int32_t count1 = -1, count2 = -1;
    std::vector<double> list1, list2;

    RandomTVN2203c(level, picture, variant, count1, count2, list1, list2);
    ASSERT_TRUE(level == 1 && picture == 3 && variant >= 1 && variant <= 3);
    // The pairs carry pointers to the lists, so one loop checks both without copying them.
    for (auto [count, list] : {std::pair{count1, &list1}, std::pair{count2, &list2}}) {
      ASSERT_TRUE(count >= 1 && count <= 3);
      // There is one entry more than the count: the amounts start at index 1, and entry 0 is not
      // examined here.
      ASSERT_EQ(list->size(), static_cast<size_t>(count) + 1) << Text(*list);
      // A single amount has three digits and nothing to be added to, so the column check is
      // skipped.
      if (count == 1) {
        ASSERT_TRUE((*list)[1] >= 100 && (*list)[1] <= 999) << Text(*list);
        continue;
      }
      // 2300 and 4505 pass: their columns add up to 5, 0, 8 and 6. With no column above 9, the
      // total also stays within four digits.
      for (int place = 0; place < 4; ++place) {  // four-digit amounts, tens 0, adding up without carrying
        int64_t column = 0;
        for (int i = 1; i <= count; ++i) {
          const int64_t amount = static_cast<int64_t>((*list)[static_cast<size_t>(i)]);
          ASSERT_TRUE(amount >= 1000 && amount <= 9999 && Digit(amount, 1) == 0) << Text(*list);
          column += Digit(amount, place);
        }
        ASSERT_LE(column, 9) << Text(*list);
      }
    }

    struct Totals {
      int16_t level;
      int64_t least, most;
    };
    // The lists still hold the previous generator's amounts, so the size check below also shows
    // that each generator replaces them.
    for (const Totals& t : {Totals{2, 1000, 9999}, Totals{3, 10000, 99999}}) {
      // The two generators order their outputs differently: the first takes the counts before the
      // variant, the second after it.
      if (t.level == 2)
        RandomTVN3203c(level, picture, count1, count2, variant, list1, list2);
      else
        RandomTVN3212c(level, picture, variant, count1, count2, list1, list2);
      ASSERT_TRUE(level == t.level && picture == 3 && variant >= 1 && variant <= 3);
      for (auto [count, list] : {std::pair{count1, &list1}, std::pair{count2, &list2}}) {
        ASSERT_TRUE(count >= 2 && count <= 4);
        ASSERT_EQ(list->size(), static_cast<size_t>(count) + 1);
        int64_t total = 0;
        for (int i = 1; i <= count; ++i) {
          // The lower limit applies to each amount, the upper one only to their total.
          ASSERT_GE((*list)[static_cast<size_t>(i)], t.least) << Text(*list);
          total += static_cast<int64_t>((*list)[static_cast<size_t>(i)]);
        }
        ASSERT_LE(total, t.most) << Text(*list);
      }
    }
  }
}

}  // namespace
}  // namespace ard
