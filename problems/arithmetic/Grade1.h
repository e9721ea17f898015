#pragma once
// Grade-1 number facts: counts and pairs within 10, 20 and 100, sums and differences without
// carrying or borrowing, three-term expressions, round tens, clock hours, lengths to compare.
#include <cstdint>

namespace ard {

void Random1102(int32_t& first, int32_t& second);
// The trailing flag of these four is passed by the sub-code table and read by none.
void Random1103(int32_t& first, int32_t& second, int32_t& sum, int16_t flag);
void Random1104(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t flag);
void Random1105(int32_t& first, int32_t& second, int32_t& sum, int16_t flag);
void Random1106(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t flag);
void Random1107(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random1108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random1201(int32_t& result);
void Random1202(int32_t& first, int32_t& second);
void Random1203(int32_t& first, int32_t& second, int32_t& sum);
void Random1204(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random1205(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
// flag 0 draws the sum; otherwise the sum passed in is split.
void Random1207(int32_t& first, int32_t& second, int32_t& sum, int16_t flag);
void Random1207a(int32_t& first, int32_t& second, int32_t& sum);
void Random1208a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random1209(int32_t& first, int32_t& second, int32_t& third, int32_t& sum);
void Random1210(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random1210a(int32_t& first, int32_t& second, int32_t& third, int32_t& result);
void Random1211(int32_t& result);
void Random1212(int32_t& result, int16_t digits);
void Random1213g(int32_t& first, int32_t& second);
void Random1214(int32_t& first, int32_t& second);
void Random1226(int16_t& hour, int16_t& minute);
void Random1243(int16_t& problemType, int16_t& unitLevel, int16_t& questionKind, int16_t& problemSize,
                int32_t& amount1Major, int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor,
                int16_t& operand1Decimals, int16_t& operand2Decimals);

}  // namespace ard
