/*
 * Offers generators of addition and subtraction exercises that deliver the operands together with
 * the answer. The Random functions return void and write what they draw through non-const
 * references, so the caller supplies separate variables and reads the exercise from them after the
 * call. Because the number parameters share the type int32_t, the compiler cannot notice swapped
 * arguments; the order in the signature is the only guide. RandomColumnDigits works one level
 * lower: it receives the two operators by value and hands back one digit for each term and one for
 * the result.
 */
#pragma once
// Grade-3 numbers of three to five digits: numbers to read and compare, sums and differences
// with a prescribed pattern of carries or borrows, three-term sums and mixed expressions.
#include <cstdint>

namespace ard {

// A lone number comes back through the one reference; there is no second operand and no answer.
void Random3101a(int32_t& result);
void Random3201(int32_t& result);
void Random3215(int32_t& result);
// The pair comes without any answer, so a caller that needs to know which number is larger has to
// compare them itself.
void Random3203(int32_t& first, int32_t& second);

// The answer is the last parameter, after both terms.
void Random3103(int32_t& first, int32_t& second, int32_t& sum);
void Random3103a(int32_t& first, int32_t& second, int32_t& sum);
void Random3103b(int32_t& first, int32_t& second, int32_t& sum);
void Random3103c(int32_t& first, int32_t& second, int32_t& sum);
void Random3104(int32_t& first, int32_t& second, int32_t& sum);
void Random3104a(int32_t& first, int32_t& second, int32_t& sum);
void Random3104b(int32_t& first, int32_t& second, int32_t& sum);
// Order matters here, unlike in a sum: 503, 278, 225 stands for 503 - 278 = 225, and passing the
// first two variables the wrong way round would still compile.
void Random3105(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3105a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3105b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3105c(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3106(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3106a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3106b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3204(int32_t& first, int32_t& second, int32_t& sum);
void Random3204a(int32_t& first, int32_t& second, int32_t& sum);
void Random3204b(int32_t& first, int32_t& second, int32_t& sum);
void Random3204c(int32_t& first, int32_t& second, int32_t& sum);
void Random3205(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3205a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3205b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3205c(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3206(int32_t& first, int32_t& second, int32_t& sum);
void Random3206a(int32_t& first, int32_t& second, int32_t& sum);
void Random3206b(int32_t& first, int32_t& second, int32_t& sum);
void Random3207(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3207b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3217(int32_t& first, int32_t& second, int32_t& sum);
void Random3217a(int32_t& first, int32_t& second, int32_t& sum);
void Random3217b(int32_t& first, int32_t& second, int32_t& sum);
void Random3217c(int32_t& first, int32_t& second, int32_t& sum);
void Random3218(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3218a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3218b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3218c(int32_t& minuend, int32_t& subtrahend, int32_t& difference);

// Three terms: first op1 second op2 third = result (operators 0 plus, 1 minus).
void Random3107(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random3107a(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random3107b(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random3107c(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
// The operators are outputs too, and of type int16_t, so the caller must read them before it can
// print the exercise. Terms combine from left to right: 500, 200, 100 with op1 = 1 and op2 = 0
// means 500 - 200 + 100 = 400, not 500 - 300.
void Random3108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3108a(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3108b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3108c(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3208b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3219(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
// No operator codes come back from these three, in contrast to Random3219 above; the last output
// is a plain sum.
void Random3230(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random3230a(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random3230b(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);

// One column of a three-term expression in which no column carries or borrows.
void RandomColumnDigits(int32_t& d1, int32_t& d2, int32_t& d3, int32_t& r, int16_t op1, int16_t op2);

}  // namespace ard
