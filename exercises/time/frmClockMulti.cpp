#include "exercises/time/frmClockMulti.h"

#include "problems/time/ClockTime.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

TimeColumnsLayout MultiLayout() {
  TimeColumnsLayout g;
  g.lineLeft = 3360;
  g.row1Top = 1380;
  g.row2Top = 1860;
  g.ruleTop = 2220;
  g.row3Top = 2340;
  g.rawLabelLeft = 3690;
  g.rawLabelTop = 2820;
  // Row 2 holds the multiplier alone, under the smaller column.
  const int chu[4][2] = {{0, 3}, {-1, -1}, {1, 4}, {2, 5}};
  const int so[2][2] = {{0, 2}, {-1, 1}};
  std::copy(&chu[0][0], &chu[0][0] + 8, &g.chu[0][0]);
  std::copy(&so[0][0], &so[0][0] + 4, &g.so[0][0]);
  g.captions = 6;
  return g;
}

}  // namespace

frmClockMulti::frmClockMulti() : TimeColumnsForm(std::string(kWindowName), MultiLayout()) {
  SetAnswerLabels(&LblDaNhan, &lblDA);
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
