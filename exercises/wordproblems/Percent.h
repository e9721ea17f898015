#pragma once
// Percentage problems on a whole A, its part B and the percentage P (B = A x P : 100): kind 1
// asks P (B : A = P/100 = P %), kind 2 B (P x A : 100 = B), kind 3 A (B x 100 : P = A). A problem
// is a bare question or a word problem from a template record. PercentProblem is one problem's
// texts and expected answers; the judge compares numbers by value, signs as text.
#include <array>
#include <optional>
#include <string>

#include "shell/services/Records.h"

namespace ard::wordproblems {

struct PercentNumbers {
  double A = 0, B = 0;
  double pScaled = 0;  // P x 10^places
  int places = 0;      // 0 to 2
};

struct PercentProblem {
  int kind = 1;
  bool bare = true;
  std::string text, sentence;
  std::string unit0, unit1;            // after box 5 and after the answer box 6
  std::array<std::string, 7> expected;  // numbers with a decimal comma, or the sign; kind 1 box 3 ""
  std::string line, answer;             // the worked line and the answer, shown when wrong
};

// The problem of `kind` (1..3), bare when `record` is null. Nothing when the numbers are not a
// problem: A or P not above 0, B below 0, more than two decimals in P, or B not A x P : 100.
std::optional<PercentProblem> BuildPercentProblem(int kind, const PercentRatio* record, const PercentNumbers& n);

// Boxes 0..6, each true when right. The answer box 6 must be a number equal in value; with the
// worked line (`withLine`) boxes 0, 2, 5 must be numbers, 1 and 3 the signs, 0, 2, 4, 5 equal
// in value, and in kinds 2 and 3 the factors of boxes 0 and 2 may stand in either order.
std::array<bool, 7> JudgePercent(const PercentProblem& p, const std::array<std::string, 7>& typed, bool withLine);

// What the hint writes into box `box`: its expected text, except that a factor box of kinds 2
// and 3 takes the other factor when the other box already holds this one.
std::string PercentHint(const PercentProblem& p, int box, const std::string& box0, const std::string& box2);

// Two decimal texts ("12,50", "12.5") of the same value.
bool SameDecimal(const std::string& typed, const std::string& expected);

}  // namespace ard::wordproblems
