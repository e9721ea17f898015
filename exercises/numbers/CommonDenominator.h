#pragma once
// Bringing two fractions a/b and c/d to a common denominator: the problem drawn by kind and
// range, the solution over the least common denominator, the judge (any common denominator is
// right, checked by cross products) and how many digits each answer box takes.
#include <cstdint>
#include <string>
#include <string_view>

namespace ard::numbers {

// How the two denominators relate, as the sub-codes number the kinds.
enum class DenominatorKind { Coprime = 1, Multiple = 2, CommonFactor = 3, Any = 4 };

// The kind a sub-code stores in UnitLevel (1 coprime, 2 multiple, 3 common factor, other: any).
DenominatorKind KindOfSubCode(int unitLevel);
// The kind the teacher's dialog stores in ProblemSize: numbered as the sub-codes number them.
DenominatorKind KindOfTeacherChoice(int problemSize);

struct FractionPair {
  int32_t a = 0, b = 1, c = 0, d = 1;  // a/b and c/d
};

// Two fractions of the kind whose numbers stay near the range (the fraction-pair generators).
FractionPair MakeFractions(DenominatorKind kind, int32_t range);

struct CommonDenominatorSolution {
  int64_t lcd = 0;         // the least common denominator
  int64_t factor1 = 0;     // lcd / b
  int64_t factor2 = 0;     // lcd / d
  std::string numerator1;  // "a x factor1", run together ("3x4")
  std::string numerator2;
  int64_t expected1 = 0;   // a x factor1
  int64_t expected2 = 0;
};
CommonDenominatorSolution SolveCommonDenominator(const FractionPair& p);

// Right when both new denominators are equal and not zero and each new fraction equals its given
// one (A x b = B x a and C x d = D x c). Each text is the digits of one box; an empty box is
// never right.
bool IsCommonDenominatorRight(const FractionPair& p, std::string_view A, std::string_view B, std::string_view C,
                              std::string_view D);

// The digits each box holds: enough for the answer over the product b x d, the largest common
// denominator a pupil is taught to take (numerator 1, denominator 1, numerator 2, denominator 2).
int AnswerBoxLength(const FractionPair& p, int box);

}  // namespace ard::numbers
