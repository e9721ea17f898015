#pragma once
// The number sequences of the sequence screen: 10 or 12 whole numbers growing by a step of 1, 2
// or 5, some of them blanks to fill. The range kind comes from the sub-code: 10, 15, 20, ..., 90
// keep every term below or at that number, 1 below 100, 2 below 1000.
#include <vector>

namespace ard::numbers {

struct SequenceProblem {
  int step = 1;               // ProblemVariant
  int layout = 1;             // PictureKind 1..5
  int blanks = 1;             // ProblemOption 1..5
  int first = 0;              // ProblemMax
  std::vector<int> blankList;  // ValueList: 0-based term indexes, ascending
};

// 10 terms in layouts 1 to 3, 12 in layouts 4 and 5.
constexpr int SequenceTerms(int layout) { return layout >= 4 ? 12 : 10; }
// The range kind as the maker reads it: a kind outside the table (0 from a sub-code that sets
// nothing) is kind 1.
int SequenceKind(int kind);
// The largest number a sequence of this kind may reach (10, 14, ..., 99, 999).
int SequenceBound(int kind);
// The largest first term for a kind, a number of terms and a step; -1 where the maker never
// draws that combination.
int SequenceFirstTermLimit(int kind, int terms, int step);
// The steps and the layouts the maker draws from for a kind (layouts depend on the step).
std::vector<int> SequenceSteps(int kind);
int SequenceLayouts(int kind, int step);

// A new sequence of the range kind, drawn with RandomNumber.
SequenceProblem MakeSequenceProblem(int kind);

}  // namespace ard::numbers
