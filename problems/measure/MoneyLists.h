#pragma once
// Amounts of Vietnamese money (đồng) for the money screens, in three ranges: 1 under 1000,
// 2 under 10000, 3 under 100000.
#include <cstdint>
#include <vector>

namespace ard {

// Shopping lists: range, goods group R(1, 3), question type R(0, 1), option 0, the number of
// items n; the list re-dimensioned 0 to 5 with the prices in entries 0 to n - 1 and the amount
// paid in entry 5.
// Range 1: two or three three-digit prices whose columns add up without carrying, and an amount
// paid from which the change needs no borrowing.
void RandomTVN2202(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list);
// Range 2: two to four prices of at least 1000, summing to at most 8999.
void RandomTVN3202(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list);
// Range 3: two to five prices of at least 1000, summing to at most 89999.
void RandomTVN3211(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count,
                   std::vector<double>& list);

// Banknote sets: range, group, type 0, option, count R(2, 4), then four notes of the range.
void RandomTVN3202a(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count, double& note1,
                    double& note2, double& note3, double& note4);
void RandomLargeBanknotes(int16_t& range, int16_t& group, int16_t& type, int16_t& option, int16_t& count, double& note1,
                          double& note2, double& note3, double& note4);

// Two lists of amounts to compare: level, picture kind 3, variant R(1, 3) (the goods group), the
// two lengths, and the lists re-dimensioned 0 .. count with the amounts in entries 1 .. count.
// One to three amounts; two or three add up column by column without carrying.
void RandomTVN2203c(int16_t& level, int16_t& pictureKind, int16_t& variant, int32_t& count1, int32_t& count2,
                    std::vector<double>& list1, std::vector<double>& list2);
// Two to four amounts of at least 1000 totalling at most 9999.
void RandomTVN3203c(int16_t& level, int16_t& pictureKind, int32_t& count1, int32_t& count2, int16_t& variant,
                    std::vector<double>& list1, std::vector<double>& list2);
// Two to four amounts of at least 10000 totalling at most 99999.
void RandomTVN3212c(int16_t& level, int16_t& pictureKind, int16_t& variant, int32_t& count1, int32_t& count2,
                    std::vector<double>& list1, std::vector<double>& list2);

}  // namespace ard
