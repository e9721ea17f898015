/*
 * Offers note values, writes the question and judges the counts typed for it. The same notes
 * vector must go through all steps, since counts, typed texts and marks are matched to it by
 * index. When the fewest notes are asked for, the judge compares against GreedyCounts; otherwise
 * only the total matters.
 */
#include "exercises/measure/MoneyChange.h"

#include "shell/services/Helpers.h"

namespace ard::money {

std::vector<int32_t> NoteValues(int16_t level, int16_t set) {
  static const int32_t kAll[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  if (level < 1 || level > 3 || set < 1 || set > level) return {};
  // Level 3 with set 2 starts at index 3 and ends before 9: 1000 up to 50000.
  const int first = (level - set) * 3;
  return std::vector<int32_t>(kAll + first, kAll + level * 3);
}

std::vector<int32_t> GreedyCounts(const std::vector<int32_t>& notes, int32_t amount) {
  std::vector<int32_t> counts(notes.size(), 0);
  int32_t rest = amount;
  // Walks down from the largest note: 1800 in 100, 200, 500 takes three 500s, then one 200 and one
  // 100. A rest smaller than the smallest note is left out of the counts.
  for (size_t i = notes.size(); i-- > 0;) {
    if (notes[i] <= 0) continue;
    counts[i] = rest / notes[i];
    rest -= counts[i] * notes[i];
  }
  return counts;
}

std::string ChangeQuestion(int32_t amount, const std::vector<int32_t>& notes, bool fewest) {
  std::string s = "Mẹ của Mavi có " + std::to_string(amount) +
                  " đồng. Mẹ Mavi cần đổi thành một trong các loại tiền có mệnh giá: ";
  for (size_t i = 0; i < notes.size(); ++i) s += std::to_string(notes[i]) + (i + 1 < notes.size() ? "đ, " : "đ.");
  s += fewest ? " Em hãy giúp mẹ của Mavi đổi số tiền trên sao cho số lượng tờ tiền thu được là ít nhất?"
              : " Em hãy giúp mẹ của Mavi đổi số tiền trên?";
  return s;
}

ChangeJudgement JudgeChange(const std::vector<int32_t>& notes, int32_t amount, const std::vector<std::string>& typed,
                            bool fewest) {
  ChangeJudgement j;
  j.marked.assign(notes.size(), false);
  auto text = [&](size_t i) -> const std::string& {
    static const std::string empty;
    return i < typed.size() ? typed[i] : empty;
  };
  bool invalid = false;
  // All texts are checked before any is converted, so an Invalid result marks just the boxes that
  // aren't digits. Empty or absent texts pass and count as 0.
  for (size_t i = 0; i < notes.size(); ++i)
    if (!text(i).empty() && !IsDigitsOnly(text(i))) j.marked[i] = invalid = true;
  if (invalid) {
    j.verdict = ChangeVerdict::Invalid;
    return j;
  }
  auto count = [&](size_t i) -> int64_t { return text(i).empty() ? 0 : std::stoll(text(i)); };
  if (!fewest) {
    int64_t total = 0;
    for (size_t i = 0; i < notes.size(); ++i) total += count(i) * notes[i];
    j.verdict = total == amount ? ChangeVerdict::Right : ChangeVerdict::Wrong;
    // Many changes can be right here, so no single box is to blame and all are marked.
    if (j.verdict == ChangeVerdict::Wrong) j.marked.assign(notes.size(), true);
    return j;
  }
  const std::vector<int32_t> greedy = GreedyCounts(notes, amount);
  j.verdict = ChangeVerdict::Right;
  for (size_t i = 0; i < notes.size(); ++i)
    if (count(i) != greedy[i]) {
      j.marked[i] = true;
      j.verdict = ChangeVerdict::Wrong;
    }
  return j;
}

}  // namespace ard::money
