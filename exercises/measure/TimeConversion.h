#pragma once
// An amount of time converted between two neighbouring time units: "5 giờ = ? phút",
// "3 giờ 20 phút = ? phút", "180 phút = ? giờ", "200 phút = ? giờ ? phút". Worked out from the
// larger unit L (the smaller is L - 1), the shape, the direction and the amount given.
#include <cstdint>
#include <string>

namespace ard::measure {

struct TimeConversion {
  int16_t unit = 0;       // L: 1, 2, 3, 4, 6 or 7
  int16_t shape = 0;      // 1 one amount, 2 an amount in two units on one side
  int16_t direction = 0;  // 1 larger to smaller, 0 smaller to larger
  int32_t amount = 0, minor = 0;

  // The unit names: T1 and T2 of the amount given, T3 after box 1, T4 after box 2 ("" when the
  // answer has one part).
  std::string t1, t2, t3, t4;
  int32_t expected1 = 0, expected2 = 0;

  bool TwoBoxes() const { return !t4.empty(); }
  std::string Given() const;         // "3 giờ 20 phút"
  std::string SolutionLine() const;  // "200 phút  = 3 giờ 20 phút"
  // A problem the pupil can answer: a known pair of units, an amount inside its bounds, and no
  // part of the answer 0 (an amount below the factor towards the larger unit would expect 0 hours).
  bool Answerable() const;
};

// From UnitLevel, QuestionKind, ProblemType, Amount1Major and Amount1Minor.
TimeConversion TimeConversionFromRecord();
// The screen's own draw after NewProblem: shape 1 for ProblemVariant 1, else shape 2.
void MakeTimeConversion();

}  // namespace ard::measure
