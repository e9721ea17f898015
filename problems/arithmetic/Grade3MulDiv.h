/*
 * Declares generators that produce a multiplication or division exercise complete with its answer.
 * They return nothing and overwrite their reference parameters, so the caller passes separate
 * variables and need not initialise them. Random3117, Random3210, Random3221 and
 * RandomThreeDigitTimesDigit choose among lettered variants; calling a variant directly fixes the
 * carry pattern.
 */
#pragma once
// Grade-3 products of a number of two to five digits by a digit (no carry, carries out of chosen
// columns, any carries) and divisions by a digit, exact or with a remainder.
// Products: (factor, digit, product). Divisions: (dividend, divisor, quotient[, remainder]).
#include <cstdint>

namespace ard {

// The factor has two, three, four and five digits in this order, and the multiplier lies in 2..5.
void Random3115(int32_t& factor, int32_t& digit, int32_t& product);
void Random3116(int32_t& factor, int32_t& digit, int32_t& product);
void Random3209(int32_t& factor, int32_t& digit, int32_t& product);
void Random3220(int32_t& factor, int32_t& digit, int32_t& product);

void Random3117(int32_t& factor, int32_t& digit, int32_t& product);
// Variant a gives a two-digit product, b a three-digit one, and c either.
void Random3117a(int32_t& factor, int32_t& digit, int32_t& product);
void Random3117b(int32_t& factor, int32_t& digit, int32_t& product);
void Random3117c(int32_t& factor, int32_t& digit, int32_t& product);
void Random3118a(int32_t& factor, int32_t& digit, int32_t& product);
void Random3118b(int32_t& factor, int32_t& digit, int32_t& product);
void Random3118c(int32_t& factor, int32_t& digit, int32_t& product);
void RandomThreeDigitTimesDigit(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210a(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210b(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210c(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210d(int32_t& factor, int32_t& digit, int32_t& product);
void Random3210e(int32_t& factor, int32_t& digit, int32_t& product);
// The one variant of this group whose product gains a digit: five instead of four.
void Random3210f(int32_t& factor, int32_t& digit, int32_t& product);
void Random3221(int32_t& factor, int32_t& digit, int32_t& product);
void Random3221a(int32_t& factor, int32_t& digit, int32_t& product);
void Random3221b(int32_t& factor, int32_t& digit, int32_t& product);
void Random3221c(int32_t& factor, int32_t& digit, int32_t& product);
void Random3221e(int32_t& factor, int32_t& digit, int32_t& product);
// Gives a six-digit product, where a, b, c and e stay at five.
void Random3221f(int32_t& factor, int32_t& digit, int32_t& product);
// Factors of exactly m and n digits.
void RandomSizedProduct(int32_t& first, int32_t& second, int32_t& product, int16_t m, int16_t n);

// For exact divisions, dividend = divisor * quotient with a divisor in 2..9.
void Random3119(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random3120(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random3121(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random3211(int32_t& dividend, int32_t& divisor, int32_t& quotient);
// Guarantees a five-digit quotient, so its dividend is at least 20000.
void Random3222(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random3226(int32_t& dividend, int32_t& divisor, int32_t& quotient);

// From here to Random3227 the remainder lies in 1..divisor - 1 and is never 0.
void Random3122(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3123(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3124(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3212(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3223(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3227(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
// This function and Random3225 can return a remainder of 0, so callers must handle even divisions.
void Random3125(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random3225(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);

}  // namespace ard
