#pragma once
// Generators that the calculation-property, expression, number-puzzle and divisibility screens
// call for themselves (and the teacher dialogs behind their auto-fill buttons): they take their
// ranges as arguments and write only the outputs they are given.
#include <cstdint>
#include <vector>

namespace ard {

void RandomOperation1_1(int32_t min, int32_t max, int32_t& first, int32_t& second);
// The multiplication-property data: (lo1, hi1) the first range, (lo2, hi2) the factor range.
void RandomOperation2_1(int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t limit);
void RandomOperation2_2(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit);
void RandomOperation2_4(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit);
void RandomOperation2_5(int32_t lo1, int32_t hi1, int32_t& x, int32_t& y, int32_t limit);
void RandomOperation2_6(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit);
void RandomOperation2_7(int32_t lo1, int32_t hi1, int32_t& x, int32_t& y, int32_t limit);
void RandomOperation2_8(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit);
void RandomOperation2_9(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit);
void RandomOperation2_10(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit);
void RandomOperation2_11(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit);
void RandomOperation2_12(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit);
void RandomOperation2_15(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit);

// Expression terms within [min, max]; op 0 plus, 1 minus, 2 times, 3 divided by.
void RandomTwoTerms(int32_t min, int32_t max, int16_t op, int32_t& first, int32_t& second);
void RandomMulDivTerms(int32_t min, int32_t max, int32_t factorMin, int32_t factorMax, int16_t op, int32_t& first,
                       int32_t& factor);
// first op1 (second op2 third), every partial result within [0, max].
void RandomBracketTerms(int32_t min, int32_t max, int16_t op1, int16_t op2, int32_t& first, int32_t& second,
                        int32_t& third);

// The three-direction number puzzle.
void RandomProduct(int32_t& first, int32_t& second, int32_t& product);
void RandomQuotient(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void RandomDienSo3chieu1(int32_t& first, int32_t& second, int32_t& product);

// Divisibility: a list of five candidates in entries 1 to 5 and the position of the one answer.
void RandomDivide2593_3(int32_t lowest, int32_t highest, int32_t& d, int32_t& e, int32_t& number,
                        int16_t& position, std::vector<double>& list);
void RandomDivide2593_5(int32_t lowest, int32_t highest, int32_t& d, int32_t& e, int32_t& number,
                        int16_t& position, std::vector<double>& list);
void RandomCommonMultiple(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number);
void RandomMultipleOfFirstOnly(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number);
void RandomMultipleOfNeither(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number);

}  // namespace ard
