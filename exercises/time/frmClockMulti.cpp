/*
 * Sets up the column multiplication on top of TimeColumnsForm: MakeTimeProblem draws a quantity
 * and a factor into the shared record, and RecordProblem builds the columns from those same
 * fields, with the factor in ProblemOption.
 */
#include "exercises/time/frmClockMulti.h"

#include "problems/time/ClockTime.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr TimeColumnsLayout kMultiLayout{
    .lineLeft = 3360, .row1Top = 1380, .row2Top = 1860, .ruleTop = 2220, .row3Top = 2340,
    .rawLabelLeft = 3690, .rawLabelTop = 2820,
    // Row 2 holds the multiplier alone, under the smaller column.
    .chu = {{0, 3}, {-1, -1}, {1, 4}, {2, 5}}, .so = {{0, 2}, {-1, 1}}, .captions = 6};

}  // namespace

frmClockMulti::frmClockMulti() : TimeColumnsForm(std::string(kWindowName), kMultiLayout) {
  // Raw product first, then normalised: 2 hours 40 minutes times 2 is 4 hours 80 minutes, then 5
  // hours 20.
  SetAnswerLabels(&LblDaNhan, &lblDA);
  // The layout uses numbers 0, 2 and 1 only.
  lblSo[3].SetVisible(false);
}

clock::TimeColumns frmClockMulti::RecordProblem() const {
  const ProblemRecord& p = gProblem;
  return clock::TimeColumns::Product(p.UnitLevel, p.ProblemOption, p.Amount1Major, p.Amount1Minor);
}

void frmClockMulti::MakeTimeProblem() {
  int16_t unit = 0, factor = 0, A = 0, a = 0;
  if (gProblem.ProblemVariant == 1)
    RandomClockMulti1(unit, factor, A, a);
  else
    RandomClockMulti2(unit, factor, A, a);
  ProblemRecord& p = gProblem;
  p.UnitLevel = unit;
  p.ProblemOption = factor;
  p.Amount1Major = A;
  p.Amount1Minor = a;
}

}  // namespace ard
