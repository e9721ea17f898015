#pragma once
// Changing an amount of money into notes: the note values offered for a level and set size,
// the largest-first counts (with these note series the fewest notes), and the judge of a change
// typed as a count per note.
#include <cstdint>
#include <string>
#include <vector>

namespace ard::money {

// Level 1 small (100, 200, 500), 2 middle (1000, 2000, 5000), 3 large (10000, 20000, 50000); set
// 1 the level's three notes, 2 with the level below, 3 all nine. Ascending; empty for a set the
// level does not have.
std::vector<int32_t> NoteValues(int16_t level, int16_t set);

// Largest first: counts[i] notes of notes[i] (notes ascending, as NoteValues gives them).
std::vector<int32_t> GreedyCounts(const std::vector<int32_t>& notes, int32_t amount);

// The question: "Mẹ của Mavi có N đồng. ... 100đ, 200đ, 500đ. Em hãy giúp ..."; fewest when the
// fewest notes are asked for.
std::string ChangeQuestion(int32_t amount, const std::vector<int32_t>& notes, bool fewest);

// Typed counts, one per note in ascending order ("" for a box left empty).
enum class ChangeVerdict { Right, Wrong, Invalid };
struct ChangeJudgement {
  ChangeVerdict verdict = ChangeVerdict::Wrong;
  std::vector<bool> marked;  // the boxes to colour
};
ChangeJudgement JudgeChange(const std::vector<int32_t>& notes, int32_t amount, const std::vector<std::string>& typed,
                            bool fewest);

}  // namespace ard::money
