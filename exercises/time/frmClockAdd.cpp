#include "exercises/time/frmClockAdd.h"

#include "platform/movie/Palette.h"
#include "problems/time/ClockTime.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

// The rule clear below the whole height of row 2's unit words (the tails of the "g" of "giờ" and
// the "p" of "phút" included) at every window size, and above the raw row's boxes.
constexpr TimeColumnsLayout kAddLayout{
    .lineLeft = 1680, .row1Top = 1440, .row2Top = 1920, .ruleTop = 2335, .row3Top = 2400,
    .rawLabelLeft = 3360, .rawLabelTop = 2880,
    .chu = {{0, 4}, {1, 5}, {2, 6}, {3, 7}}, .so = {{0, 2}, {1, 3}}, .captions = 8};

}  // namespace

frmClockAdd::frmClockAdd() : TimeColumnsForm(std::string(kWindowName), kAddLayout) {
  picPT.SetBorderStyle(0);
  picPT.SetBackColor(12640511);
  SetAnswerLabels(&lblDA.Add(1), &lblDA.Add(0));
}

clock::TimeColumns frmClockAdd::RecordProblem() const {
  const ProblemRecord& p = gProblem;
  return clock::TimeColumns::Sum(p.UnitLevel, p.Operation, p.Amount1Major, p.Amount1Minor, p.Amount2Major,
                                 p.Amount2Minor);
}

void frmClockAdd::MakeTimeProblem() {
  int16_t unit = 0, operation = 0, A = 0, a = 0, B = 0, b = 0;
  switch (gProblem.ProblemVariant) {
    case 1: RandomClockAdd1(unit, operation, A, a, B, b); break;
    case 2: RandomClockAdd2(unit, operation, A, a, B, b); break;
    case 3: RandomClockAdd3(unit, operation, A, a, B, b); break;
    default: RandomClockAdd4(unit, operation, A, a, B, b); break;
  }
  ProblemRecord& p = gProblem;
  p.UnitLevel = unit;
  p.Operation = operation;
  p.Amount1Major = A;
  p.Amount1Minor = a;
  p.Amount2Major = B;
  p.Amount2Minor = b;
}

}  // namespace ard
