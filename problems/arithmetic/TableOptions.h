#pragma once
// The table sub-codes only tell the table screen which table to drill; "4106" adds two numbers
// of up to nine digits.
#include <cstdint>

namespace ard {

void SetTable22012(int16_t& option);
void SetTable22013(int16_t& option);
void SetTable22014(int16_t& option);
void SetTable22015(int16_t& option);
void SetTable2202(int16_t& option);
void SetTable22032(int16_t& option);
void SetTable22033(int16_t& option);
void SetTable22034(int16_t& option);
void SetTable22035(int16_t& option);
void SetTable2204(int16_t& option);
void SetTable31096(int16_t& option);
void SetTable31097(int16_t& option);
void SetTable31098(int16_t& option);
void SetTable31099(int16_t& option);
void SetTable31090(int16_t& option);
void SetTable3110(int16_t& option);
void SetTable3111(int16_t& option);
void SetTable31126(int16_t& option);
void SetTable31127(int16_t& option);
void SetTable31128(int16_t& option);
void SetTable31129(int16_t& option);
void SetTable31120(int16_t& option);
void SetTable3113(int16_t& option);
void SetTable3114(int16_t& option);

void SplitBigSum(int32_t& first, int32_t& second, int32_t& sum);

}  // namespace ard
