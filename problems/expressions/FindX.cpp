/*
 * Draws equations in x by picking numbers within the range and computing the last one from them,
 * so the solution is whole. The RandomFFX functions set the form's fields before testing the
 * level, so an unsupported level still writes those while the numbers stay untouched. Three shared
 * helpers produce the product and quotient equations, for those functions and for the InputFind
 * ones. Random1250 stands apart and leaves its two numbers to the story helpers.
 */
#include "problems/expressions/FindX.h"

#include "problems/wordproblems/StoryNumbers.h"
#include "problems/draw/Draw.h"

namespace ard {
namespace {

using draw::Draw;
using draw::WholeQuotient;

// The range's top: 100 at level 1, 1000 at level 2.
int32_t Top(int16_t level) { return level == 2 ? 1000 : 100; }
bool LevelOneOrTwo(int16_t level) { return level == 1 || level == 2; }
bool LevelOneToThree(int16_t level) { return level >= 1 && level <= 3; }

// x × a = b: x [2, 5] (levels 2 and 3 [2, 9]), a up to 100 / x (level 3: 1000 / x).
void FactorDraws(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  // With x at most 9, even 100 / x is 11 or more, so a has a proper range from 2.
  x = Draw(2, level == 1 ? 5 : 9);
  a = Draw(2, WholeQuotient(level == 3 ? 1000 : 100, x));
  b = a * x;
}

// x : a = b: a [2, 5] (levels 2 and 3 [2, 9]), b up to 100 / a (level 3: 1000 / a).
void DividendDraws(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  a = Draw(2, level == 1 ? 5 : 9);
  b = Draw(2, WholeQuotient(level == 3 ? 1000 : 100, a));
  // The dividend is built as a product, so the division is exact: at level 3, a = 7 allows b up to
  // 142 and x up to 994.
  x = a * b;
}

// a : x = b: x [2, 9], b up to 100 / x (level 2: 1000 / x).
void DivisorDraws(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  x = Draw(2, 9);
  // Top gives 100 for any level but 2, so callers admit only levels 1 and 2 here.
  b = Draw(2, WholeQuotient(Top(level), x));
  a = x * b;
}

}  // namespace

void RandomFFX2101(int16_t& carryMode, int16_t& problemOption, int16_t& xPlace, int32_t& a, int32_t& b, int32_t& x,
                   int16_t level) {
  carryMode = 1;
  problemOption = 1;
  xPlace = draw::Draw16(1, 2);
  if (!LevelOneOrTwo(level)) return;
  const int32_t top = Top(level);
  x = Draw(1, top - 1);
  // Starting above x keeps a at least 1: x = 37 and b = 60 give a = 23.
  b = Draw(x + 1, top);
  a = b - x;
}

void RandomFFX2102(int16_t& carryMode, int16_t& problemOption, int16_t& xPlace, int32_t& a, int32_t& b, int32_t& sum,
                   int32_t& x, int16_t level) {
  carryMode = 1;
  problemOption = 3;
  xPlace = draw::Draw16(1, 3);
  if (!LevelOneOrTwo(level)) return;
  const int32_t top = Top(level);
  // Stopping at top - 2 leaves at least 1 for each of the other terms. At level 1, x = 40 and a =
  // 25 allow a sum from 66 to 100; 80 gives b = 15.
  x = Draw(1, top - 2);
  a = Draw(1, top - 1 - x);
  sum = Draw(x + a + 1, top);
  b = sum - a - x;
}

void RandomFFX2103(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  carryMode = 2;
  if (!LevelOneOrTwo(level)) return;
  x = Draw(2, Top(level));
  a = Draw(1, x - 1);
  b = x - a;
}

void RandomFFX2104(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  carryMode = 3;
  if (!LevelOneOrTwo(level)) return;
  a = Draw(2, Top(level));
  x = Draw(1, a - 1);
  b = a - x;
}

void RandomFFX2201(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  carryMode = 4;
  if (LevelOneToThree(level)) FactorDraws(a, b, x, level);
}

void RandomFFX2202(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  carryMode = 5;
  if (LevelOneToThree(level)) DividendDraws(a, b, x, level);
}

void RandomFFX2301(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  carryMode = 6;
  if (LevelOneOrTwo(level)) DivisorDraws(a, b, x, level);
}

void InputFindFactor(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  if (LevelOneToThree(level)) FactorDraws(a, b, x, level);
}
void InputFindDividend(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  if (LevelOneToThree(level)) DividendDraws(a, b, x, level);
}
void InputFindDivisor(int32_t& a, int32_t& b, int32_t& x, int16_t level) {
  if (LevelOneOrTwo(level)) DivisorDraws(a, b, x, level);
}

void Random1250(int16_t kind, int16_t& operation, int32_t& first, int32_t& second, int16_t& objectGroup) {
  operation = draw::Draw16(0, 1);
  objectGroup = draw::Draw16(1, 4);
  // The stored operation is 0 or 1, while the helpers are passed 1 or 2.
  const auto op = static_cast<int16_t>(operation + 1);
  if (kind == 1)
    RandomAddSubWithin20NoCarry(op, first, second);
  else
    RandomAddSubWithin20(op, first, second);
}

}  // namespace ard
