/*
 * Draws number sequences whose last term stays within the range of their kind. MakeSequenceProblem
 * goes from step to layout to first term, because each draw limits the next: the step decides the
 * layouts, the layout the number of terms, and both the highest start. The functions that take a
 * kind pass it through SequenceKind first, so a raw value will do.
 */
#include "exercises/numbers/NumberSequence.h"

#include <algorithm>
#include <cstdint>

#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

int Draw(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }

bool IsTens(int k) { return k >= 20 && k <= 90 && k % 10 == 0; }

}  // namespace

int SequenceKind(int kind) { return kind == 10 || kind == 15 || IsTens(kind) || kind == 2 ? kind : 1; }

int SequenceBound(int kind) {
  kind = SequenceKind(kind);
  if (kind == 1) return 99;
  if (kind == 2) return 999;
  // Kind 15 starts at 5 at the latest with ten terms of step 1, and 5 + 9 = 14.
  return kind == 15 ? 14 : kind;
}

// Each limit keeps first + (terms - 1) * step within SequenceBound: kind 30 with 12 terms and step
// 2 allows 30 - 22 = 8, and 8 + 11 * 2 = 30.
int SequenceFirstTermLimit(int k, int terms, int step) {
  k = SequenceKind(k);
  const bool ten = terms == 10;
  switch (k) {
    case 10: return ten && step == 1 ? 1 : -1;
    case 15: return ten && step == 1 ? 5 : -1;
    case 20:
      if (step == 1) return ten ? 10 : 9;
      return ten && step == 2 ? 0 : -1;
    case 30:
    case 40:
      if (step == 1) return ten ? k - 10 : k - 11;
      if (step == 2) return ten ? k - 20 : k - 22;
      return -1;
    case 50:
      if (!ten) return -1;
      return step == 1 ? 40 : step == 2 ? 30 : 5;
    case 1: return step == 1 ? (ten ? 90 : 88) : step == 2 ? (ten ? 81 : 77) : (ten ? 54 : 44);
    case 2: return step == 1 ? (ten ? 990 : 988) : step == 2 ? (ten ? 981 : 977) : (ten ? 954 : 944);
    default:  // 60, 70, 80, 90
      return step == 1 ? (ten ? k - 10 : k - 11) : step == 2 ? (ten ? k - 20 : k - 22) : (ten ? k - 45 : k - 55);
  }
}

std::vector<int> SequenceSteps(int kind) {
  kind = SequenceKind(kind);
  if (kind == 10 || kind == 15) return {1};
  if (kind == 20 || kind == 30 || kind == 40) return {1, 2};
  return {1, 2, 5};
}

int SequenceLayouts(int kind, int step) {
  kind = SequenceKind(kind);
  // Three layouts mean ten terms only, so this has to agree with the -1 entries above: kind 20
  // cannot hold 12 terms of step 2, as 11 * 2 is already 22.
  return kind == 10 || kind == 15 || kind == 50 || (kind == 20 && step == 2) ? 3 : 5;
}

SequenceProblem MakeSequenceProblem(int kind) {
  SequenceProblem p;
  const std::vector<int> steps = SequenceSteps(kind);
  p.step = steps.size() == 1 ? 1 : steps[static_cast<size_t>(Draw(0, static_cast<int>(steps.size()) - 1))];
  p.layout = Draw(1, SequenceLayouts(kind, p.step));
  p.blanks = Draw(1, 5);
  const int terms = SequenceTerms(p.layout);
  p.first = Draw(0, std::max(0, SequenceFirstTermLimit(kind, terms, p.step)));
  const std::vector<int32_t> drawn = PickDistinct(terms - 1, 0, p.blanks, true).value_or(std::vector<int32_t>{0});
  p.blankList.assign(drawn.begin(), drawn.end());
  std::sort(p.blankList.begin(), p.blankList.end());
  // If the draw gave nothing, the list holds index 0 alone, and the count has to follow it.
  p.blanks = static_cast<int>(p.blankList.size());
  return p;
}

}  // namespace ard::numbers
