#pragma once
// Questions of the divisibility screen: five candidates in entries 1 to 5 of the list, exactly
// one of which has the property asked, shuffled; position is that one's entry. The pair makers
// for "divisible by both" and "by neither" are in problems/numbers/DivisibilityLists.h.
#include <cstdint>
#include <vector>

namespace ard {

// The right number a multiple of d, the four others not (two in each half of [min, max]).
void RandomDivide2593_1(int32_t d, int32_t min, int32_t max, int32_t& number, int16_t& position,
                        std::vector<double>& list);
// The right number not a multiple of d, the four others multiples (two in each half).
void RandomDivide2593_2(int32_t d, int32_t min, int32_t max, int32_t& number, int16_t& position,
                        std::vector<double>& list);
// Draws an ordered divisor pair (a, b) and asks for a multiple of a that is not one of b.
void RandomDivide2593_4(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& number, int16_t& position,
                        std::vector<double>& list);
// The right number a multiple of a but not of b; the others two non-multiples of a and two
// multiples of b.
void RandomDivisibleByFirstOnly(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                                std::vector<double>& list);

// Model answers of the divisibility screen that search by drawing. A range without a fitting
// number would keep them drawing for ever (a teacher's range 1 to 9 holds no multiple of 45), so
// each first counts the fitting numbers: with enough of them it draws as the screen always did,
// otherwise it answers with the nearest fitting numbers above lowest, which the screen's check
// accepts because it tests divisibility, not the range.

// A number of [lowest, highest] divisible by both d and e.
int32_t MakeCommonMultiple(int32_t d, int32_t e, int32_t lowest, int32_t highest);
// Two different numbers of [lowest, highest], multiples of d and not of e. When e divides d no
// number fits and both stay as they were.
void MakeMultiplesNotOf(int32_t d, int32_t e, int32_t lowest, int32_t highest, int32_t& first, int32_t& second);
// Five different numbers of [lowest, highest] in entries 0 to 4, at least one a multiple of d. A
// range of fewer than five numbers, or without a multiple of d, is first widened upward.
void MakeChoiceWithMultiple(int32_t d, int32_t lowest, int32_t highest, std::vector<double>& list);

}  // namespace ard
