#pragma once
// The judge and the hint of the property statements, without controls. Both read the boxes as
// numbers (the digits a box's text starts with; an empty box is 0) and the expected numbers the
// statement stores; a statement may accept the two numbers of a pair in either order, and where
// a later line follows the order the pupil chose (dividing by b then c, or by c then b) the
// judge and the hint follow it too.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ard::props {

// The number a box holds: the digits its text starts with, 0 when there are none.
int64_t BoxValue(const std::string& text);

struct Verdict {
  bool right = true;
  std::vector<bool> wrong;                // by box: to be marked
  std::array<std::string, 6> solutions;   // by solution label: the text to write, "" to leave it
};

// Judges the boxes `v` of statement `type` against `e` (a, b, c the statement's numbers). Every
// rule runs, so one check marks every wrong box; a type outside 1..15 is right.
Verdict Judge(int type, int64_t a, int64_t b, int64_t c, const std::vector<int64_t>& e,
              const std::vector<int64_t>& v);

// The solutions a check may write, by label: what every box left empty writes, and what each
// pair begun in the other order (box k holding what box k + 1 expects) writes, where a later line
// follows that order. A label may take the widest of them.
std::vector<std::array<std::string, 6>> PossibleSolutions(int type, int64_t a, int64_t b, int64_t c,
                                                          const std::vector<int64_t>& e);

// What the hint writes into box k: nothing when the pair's other box holds neither of the pair's
// numbers (or, in type 10, when the line before does not say which divisor came first).
// `filled` says which boxes hold text, `limits` their character limits.
std::optional<int64_t> HintValue(int type, int k, int64_t a, const std::vector<int64_t>& e,
                                 const std::vector<int64_t>& v, const std::vector<bool>& filled,
                                 const std::vector<int>& limits);

// Type 11 follows the divisor written first in box 2: boxes 4 and 5 then expect a : that divisor
// and the other one. Returns the expected numbers rewritten (unchanged when box 2 holds neither).
std::vector<int64_t> FollowFirstDivisor(int64_t a, std::vector<int64_t> e, int64_t box2);

}  // namespace ard::props
