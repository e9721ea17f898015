/*
 * Declares generators that take no limits from the caller and return everything through
 * references, overwriting what the arguments held. Unlettered functions choose at random among
 * variants; lettered ones can be called directly for one fixed kind of exercise. Some unlettered
 * functions borrow variants from a neighbour, which is why certain letter series here begin at c
 * or d.
 */
#pragma once
// Grade-4 whole numbers: large numbers to read, sums and differences of up to nine digits,
// products by one-, two- and three-digit numbers, divisions by one-, two- and three-digit
// divisors. Products: (first, second, product); divisions: (dividend, divisor, quotient[, remainder]).
#include <cstdint>

namespace ard {

// The value is whole but can have ten digits, too many for an int32_t, hence the double.
void Random4104a(double& value);
void Random4105(double& value);
// The subtrahend is at least 100,000, while the difference may be 0.
void Random4107(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
// op1 stands between first and second, op2 between second and third; 0 means plus and 1 means
// minus. Evaluating from left to right never goes below zero.
void Random4108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);

// This family keeps each multiplicand digit within a limit set by the multiplier's digits; the
// Random4110 family instead builds on one-digit products that carry.
void Random4109(int32_t& first, int32_t& second, int32_t& product);
void Random4109a(int32_t& first, int32_t& second, int32_t& product);
void Random4109b(int32_t& first, int32_t& second, int32_t& product);
void Random4109c(int32_t& first, int32_t& second, int32_t& product);
void Random4109d(int32_t& first, int32_t& second, int32_t& product);
void Random4109e(int32_t& first, int32_t& second, int32_t& product);
void Random4110(int32_t& first, int32_t& second, int32_t& product);
void Random4110a(int32_t& first, int32_t& second, int32_t& product);
void Random4110b(int32_t& first, int32_t& second, int32_t& product);
void Random4110c(int32_t& first, int32_t& second, int32_t& product);
void Random4110d(int32_t& first, int32_t& second, int32_t& product);
void Random4110e(int32_t& first, int32_t& second, int32_t& product);
// The same division of work as in the two families above, with three-digit multipliers: Random4111
// keeps the digits limited and Random4112 carries.
void Random4111(int32_t& first, int32_t& second, int32_t& product);
void Random4111a(int32_t& first, int32_t& second, int32_t& product);
void Random4111b(int32_t& first, int32_t& second, int32_t& product);
void Random4111c(int32_t& first, int32_t& second, int32_t& product);
void Random4111d(int32_t& first, int32_t& second, int32_t& product);
void Random4112(int32_t& first, int32_t& second, int32_t& product);
void Random4112a(int32_t& first, int32_t& second, int32_t& product);
void Random4112b(int32_t& first, int32_t& second, int32_t& product);
void Random4112c(int32_t& first, int32_t& second, int32_t& product);
void Random4112d(int32_t& first, int32_t& second, int32_t& product);
void Random4113(int32_t& first, int32_t& second, int32_t& product);

// Down to Random4130 the dividend is exactly divisor times quotient, so no remainder is reported.
void Random4114(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4114a(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4114b(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4114c(int32_t& dividend, int32_t& divisor, int32_t& quotient);
// Has no variants a to c of its own, because it calls those of Random4114 and adds only d.
void Random4116(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4116d(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4118(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4118a(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4118b(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4118c(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4120(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4120c(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4122a(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random4130(int32_t& dividend, int32_t& divisor, int32_t& quotient);

// In this group dividend = divisor * quotient + remainder, with the remainder smaller than the
// divisor.
void Random4115(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4115a(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4115b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4115c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4117(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4117d(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4119(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4119a(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4119b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4119c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4121(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4121c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
// Mixes exact divisions with others, so the caller must be ready for a remainder of 0, which the
// exact branch sets explicitly.
void Random4122(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4122b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
void Random4131(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);
// The remainder may be 0 here as well, since it results from dividing a freely drawn dividend.
void Random4155(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder);

// The trailing value is passed by the sub-code table and read by none.
void Random4125(int32_t& first, int32_t& second, int32_t& product, int16_t unused);
void Random4126(int32_t& first, int32_t& second, int32_t& product, int16_t unused);
// The multiplier has one digit, from 2 to 9, and the multiplicand is at least 1000.
void Random4150(int32_t& first, int32_t& second, int32_t& product);
void Random4152(int32_t& first, int32_t& second, int32_t& product, int16_t unused);
// The multiplier is 10, 100, 1000 or 10,000.
void Random4153(int32_t& first, int32_t& second, int32_t& product, int16_t unused);
// zeros: how many final zeros the caller takes off both terms.
void Random4156(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder, int16_t& zeros);

}  // namespace ard
