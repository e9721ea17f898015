/*
 * Declares number generators that hand everything back through reference parameters, so a caller
 * owns the variables and passes them in. Most of the signatures take no input at all; the few with
 * a value parameter take a digit k, an upper bound or a value that goes unread. None returns a
 * status, so a caller gets no failure signal from the call itself. The outputs of one call share a
 * type almost throughout, which means that swapped arguments still compile.
 */
#pragma once
// The operation drills: sums and differences within 3 to 9, teen facts, round tens, numbers that
// make 10 or 100, carrying or borrowing against a digit k, zero and one, eleven and tens, and
// improper fractions.
#include <cstdint>

namespace ard {

void RandomP1112(int32_t& first, int32_t& second, int32_t& result);
void RandomP1113(int32_t& first, int32_t& second, int32_t& result);
void RandomP1117(int32_t& first, int32_t& second, int32_t& result);
void RandomP1118(int32_t& first, int32_t& second, int32_t& result);
void RandomP1122(int32_t& first, int32_t& second, int32_t& result);
void RandomP1123(int32_t& first, int32_t& second, int32_t& result);
void RandomP1124(int32_t& first, int32_t& second, int32_t& result);
void RandomP1125(int32_t& first, int32_t& second, int32_t& result);
// The trailing value is passed by the sub-code table and read by none.
void RandomP1132(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
// This signature must stay identical to those of the neighbours that carry the trailing value,
// since one table can hold them only as a single function pointer type.
void RandomP1133(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1135(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1136(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1138(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1139(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1141(int32_t& first, int32_t& second, int32_t& result, int16_t unused);
void RandomP1142(int32_t& first, int32_t& second, int32_t& result, int16_t unused);

void RandomP127(int32_t& first, int32_t& second, int32_t& result);
void RandomP128(int32_t& first, int32_t& second, int32_t& result);
void RandomP129(int32_t& first, int32_t& second, int32_t& result);
void RandomP1216(int32_t& first, int32_t& second, int32_t& result);
void RandomP1217(int32_t& first, int32_t& second, int32_t& result);
// The third output here is a 16-bit operation, not a 32-bit result, so this function cannot share
// a pointer type with the ones around it.
void RandomP1218(int32_t& first, int32_t& second, int16_t& operation);
void RandomP1219(int32_t& first, int32_t& second, int32_t& result);
void RandomP1220(int32_t& first, int32_t& second, int32_t& result);
void RandomP1221(int32_t& first, int32_t& second, int32_t& result);
void RandomP2151(int32_t& first, int32_t& second);
void RandomP2152(int32_t& first, int32_t& second);
// The one drill in this group with three operands; none of the three is marked as a result.
void RandomP2153(int32_t& first, int32_t& second, int32_t& third);
// k comes first and by value: it is an input to the draw, while the two references after it are
// outputs.
void RandomP2155(int16_t k, int32_t& first, int32_t& second);
void RandomP2166(int16_t k, int32_t& first, int32_t& second);
void RandomP2177(int16_t k, int32_t& first, int32_t& second);
void RandomP2188(int32_t& first, int32_t& second);
void RandomP2190(int16_t k, int32_t& first, int32_t& second);
void RandomP21100(int16_t k, int32_t& first, int32_t& second);
void RandomP21110(int16_t k, int32_t& first, int32_t& second);

void RandomP2241(int32_t& first, int32_t& second);
void RandomP2242(int32_t& first, int32_t& second);
void RandomP2244(int32_t& first, int32_t& second);
void RandomP2245(int32_t& first, int32_t& second);
void RandomP41115(int32_t& first, int32_t& second);
void RandomP41116(int32_t& first, int32_t& second);
void RandomP41117(int32_t& first, int32_t& second);
void RandomP41118(int32_t& first, int32_t& second);
void RandomP41119(int32_t& first, int32_t& second);

// In lowest terms, numerator above denominator.
void RandomImproperFraction(int16_t most, int32_t& numerator, int32_t& denominator);

}  // namespace ard
