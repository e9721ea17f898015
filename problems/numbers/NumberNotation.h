#pragma once
// Numbers to count, show, read, write and compare for the number-notation screens: counts within
// 20, pairs, numbers within 100 by tens band, round numbers, three to ten digits, decimals.
#include <cstdint>

namespace ard {

// Single counts.
void RandomN116(int32_t& value);
void RandomN119(int32_t& value);
void RandomN1112(int32_t& value);
void RandomN1115(int32_t& value);
void RandomN1118(int32_t& value);
void RandomN1121(int32_t& value);
void RandomN1124(int32_t& value);
void RandomN1126(int32_t& value);
void RandomN125(int32_t& value);
void RandomN1210(int32_t& value);
void RandomN1220(int32_t& value);
void RandomN1215(int32_t& value);
void RandomN1230(int32_t& value);
void RandomN1235(int32_t& value);
void RandomN1240(int32_t& value);
void RandomN1245(int32_t& value);

// Pairs from 1; the trailing value is passed by the sub-code table and read by none.
void RandomN117(int32_t& first, int32_t& second, int16_t unused);
void RandomN1110(int32_t& first, int32_t& second, int16_t unused);
void RandomN1113(int32_t& first, int32_t& second, int16_t unused);
void RandomN1116(int32_t& first, int32_t& second, int16_t unused);
void RandomN1119(int32_t& first, int32_t& second, int16_t unused);
void RandomN1122(int32_t& first, int32_t& second, int16_t unused);
void RandomN1125(int32_t& first, int32_t& second, int16_t unused);
// Pairs from 0.
void RandomN126(int32_t& first, int32_t& second);
void RandomN1211(int32_t& first, int32_t& second);
void RandomN1216(int32_t& first, int32_t& second);
void RandomN1221(int32_t& first, int32_t& second);
void RandomN1226(int32_t& first, int32_t& second);
void RandomN1231(int32_t& first, int32_t& second);
void RandomN1236(int32_t& first, int32_t& second);
void RandomN1241(int32_t& first, int32_t& second);
void RandomN1246(int32_t& first, int32_t& second);

// Within 100 by band.
void RandomN1254(int32_t& value);
void RandomN1257(int32_t& first, int32_t& second);
void RandomN1259(int32_t& value);
void RandomN1262(int32_t& first, int32_t& second);
void RandomN1264(int32_t& value);
void RandomN1267(int32_t& first, int32_t& second);
void RandomN1269(int32_t& value);
void RandomN1272(int32_t& first, int32_t& second);

// Larger numbers.
void RandomN2211(int32_t& first, int32_t& second);
void RandomN2213(double& value);
void RandomN2217(double& value);
void RandomN2221(double& value);
void RandomN3217(int32_t& value);
void RandomN3220(int32_t& first, int32_t& second);
void RandomN3222(int32_t& value);
void RandomN3225(int32_t& first, int32_t& second);
void RandomN3227(int32_t& value);
void RandomN3230(int32_t& first, int32_t& second);
void RandomN3236(int32_t& first, int32_t& second);
void RandomN4110(int32_t& first, int32_t& second);
void RandomN4124(int32_t& first, int32_t& second);
void RandomN4125(int32_t& first, int32_t& second);
void RandomN4126(int32_t& first, int32_t& second);
// Ten-digit numbers, held as doubles.
void RandomN4129(double& value, double top);
void RandomN4135(double& first, double& second, double top);
// A decimal mantissa with 1 to `most` places, its last digit never 0.
void RandomN5109a(double& value, int16_t& places, int16_t most);

}  // namespace ard
