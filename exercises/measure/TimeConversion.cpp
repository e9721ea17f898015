/*
 * Turns the problem record into a checked and printable time conversion. MakeTimeConversion writes
 * the drawn amounts into gProblem, TimeConversionFromRecord reads them back with unit names and
 * expected numbers, and Answerable then tells whether the result can be set.
 */
#include "exercises/measure/TimeConversion.h"

#include "problems/time/Calendar.h"
#include "problems/time/ClockTime.h"
#include "problems/units/Units.h"
#include "state/ProblemRecord.h"

namespace ard::measure {

std::string TimeConversion::Given() const {
  std::string s = std::to_string(amount) + " " + t1;
  if (!t2.empty()) s += " " + std::to_string(minor) + " " + t2;
  return s;
}

std::string TimeConversion::SolutionLine() const {
  std::string s = Given() + "  = " + std::to_string(expected1) + " " + t3;
  if (TwoBoxes()) s += " " + std::to_string(expected2) + " " + t4;
  return s;
}

bool TimeConversion::Answerable() const {
  if (unit < 1 || unit > 7 || unit == 5 || (shape != 1 && shape != 2) || (direction != 0 && direction != 1))
    return false;
  // The check above keeps the index between 0 and 6 and leaves out 4.
  const int32_t factor = TimeUnitFactor(static_cast<int16_t>(unit - 1));
  if (factor <= 0 || amount < 1) return false;
  if (direction == 1 && amount >= TimeUnitMax(unit)) return false;
  if (direction == 1 && shape == 2 && (minor < 1 || minor >= factor)) return false;
  // The remainder decides the shape: with 60 minutes to the hour, 180 divides evenly and needs one
  // box, while 200 leaves 20 and needs two.
  if (direction == 0 && shape == 1 && amount % factor != 0) return false;
  if (direction == 0 && shape == 2 && amount % factor == 0) return false;
  return expected1 > 0 && (!TwoBoxes() || expected2 > 0);
}

TimeConversion TimeConversionFromRecord() {
  TimeConversion t;
  t.unit = gProblem.UnitLevel;
  t.shape = gProblem.QuestionKind;
  t.direction = gProblem.ProblemType;
  t.amount = gProblem.Amount1Major;
  t.minor = gProblem.Amount1Minor;
  TimeUnitTexts(t.unit, t.direction, t.shape, t.t1, t.t2, t.t3, t.t4);
  ConvertTimeUnits(t.unit, t.shape, t.direction, t.amount, t.minor, t.expected1, t.expected2);
  return t;
}

void MakeTimeConversion() {
  if (gProblem.ProblemVariant == 1) {
    // The one-amount draw is not handed the minor part, so a value from an earlier problem would
    // otherwise reach ConvertTimeUnits.
    gProblem.Amount1Minor = 0;
    RandomChangeTimeUnit1(gProblem.UnitLevel, gProblem.QuestionKind, gProblem.ProblemType, gProblem.Amount1Major);
  } else {
    RandomChangeTimeUnit2(gProblem.UnitLevel, gProblem.QuestionKind, gProblem.ProblemType, gProblem.Amount1Major,
                          gProblem.Amount1Minor);
  }
}

}  // namespace ard::measure
