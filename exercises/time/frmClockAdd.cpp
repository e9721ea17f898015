#include "exercises/time/frmClockAdd.h"

#include "platform/movie/Palette.h"
#include "problems/time/ClockTime.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

TimeColumnsLayout AddLayout() {
  TimeColumnsLayout g;
  g.lineLeft = 1680;
  g.row1Top = 1440;
  g.row2Top = 1920;
  g.ruleTop = 2280;
  g.row3Top = 2400;
  g.rawLabelLeft = 3360;
  g.rawLabelTop = 2880;
  const int chu[4][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};
  const int so[2][2] = {{0, 2}, {1, 3}};
  std::copy(&chu[0][0], &chu[0][0] + 8, &g.chu[0][0]);
  std::copy(&so[0][0], &so[0][0] + 4, &g.so[0][0]);
  g.captions = 8;
  return g;
}

}  // namespace

frmClockAdd::frmClockAdd() : TimeColumnsForm(std::string(kWindowName), AddLayout()) {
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
