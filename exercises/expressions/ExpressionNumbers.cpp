/*
 * Fills a problem record with a random numerical expression. DrawExpressionNumbers first has
 * DrawExpressionSizes set the ranges and clear the terms, then draws the operators and calls the
 * generator for the shape. The ranges stay in the record, and the generator calls take them from
 * there.
 */
#include "exercises/expressions/ExpressionNumbers.h"

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"
#include "problems/expressions/Expressions.h"

namespace ard {

void DrawExpressionSizes(ProblemRecord& p, int32_t largeLow) {
  static const int32_t kTermHigh[] = {99, 999, 9999, 99999, 999999};
  // The draw doubles as the index into kTermHigh: 3 gives terms of 10..9999.
  p.Date2Day = static_cast<int16_t>(RandomInt(1, 5));
  p.Amount1Major = 10;
  p.Amount2Major = kTermHigh[p.Date2Day - 1];
  p.Date2Month = static_cast<int16_t>(RandomInt(0, 1));
  // largeLow counts only when Date2Month is 1: passing 10 gives factors of 10..99, passing 1 gives
  // 1..99.
  p.Amount1Minor = p.Date2Month == 0 ? 1 : largeLow;
  p.Amount2Minor = p.Date2Month == 0 ? 9 : 99;
  // For a variant outside 1..10 no generator runs, so these zeros are what remains.
  p.Result = p.Operand1 = p.Operand2 = 0;
}

void DrawExpressionNumbers(ProblemRecord& p) {
  DrawExpressionSizes(p, 10);
  const int32_t L = p.Amount1Major, H = p.Amount2Major, lo = p.Amount1Minor, hi = p.Amount2Minor;
  // The draws follow the operator codes: 0 or 1 is plus or minus, 2 or 3 is times or divide.
  auto addSub = [] { return static_cast<int16_t>(RandomInt(0, 1)); };
  auto mulDiv = [] { return static_cast<int16_t>(RandomInt(2, 3)); };
  int16_t& o1 = p.Operator1;
  int16_t& o2 = p.Operator2;
  switch (p.ProblemVariant) {
    case 1: o1 = addSub(); RandomTwoTerms(L, H, o1, p.Result, p.Operand1); break;
    case 2: o1 = addSub(); o2 = addSub(); RandomThreeTerms(L, H, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    case 3: o1 = mulDiv(); RandomMulDivTerms(L, H, lo, hi, o1, p.Result, p.Operand1); break;
    case 4:
      o1 = mulDiv(); o2 = mulDiv();
      RandomThreeTermsMulDiv(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2);
      break;
    case 5: o1 = addSub(); o2 = mulDiv(); RandomMathExpres1(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    case 6: o1 = mulDiv(); o2 = addSub(); RandomMathExpres2(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    case 7: o1 = addSub(); o2 = addSub(); RandomBracketTerms(L, H, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    case 8: o1 = mulDiv(); o2 = mulDiv(); RandomMathExpres3(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    case 9:
      o1 = mulDiv(); o2 = addSub();
      RandomBracketTermsMulDiv(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2);
      break;
    case 10: o1 = addSub(); o2 = mulDiv(); RandomMathExpres4(L, H, lo, hi, o1, o2, p.Result, p.Operand1, p.Operand2); break;
    default: break;
  }
}

}  // namespace ard
