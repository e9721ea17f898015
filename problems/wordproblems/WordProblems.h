#pragma once
// Numbers of the word-problem screens: one- and two-step stories, two numbers from their sum,
// difference or ratio, distance-speed-time, reduction to the unit, and the random parts of the
// chart and map-scale problems. Each writes only the outputs it is given.
#include <cstdint>
#include <vector>

namespace ard {

// kind 1 add, 2 subtract, 3 multiply, 4 divide; datatype 1 within 20, 2 and 3 within 100.
void RandomTQType1_General1(int16_t kind, int16_t datatype, int32_t& x, int32_t& y);
void RandomTQType1_General2(int16_t kind, int16_t datatype, int32_t& x, int32_t& y);
void RandomTQType1_General4(int16_t kind, int16_t datatype, int32_t& x, int16_t& factor);
void RandomTQType1_General5(int16_t kind, int16_t datatype, int32_t& x, int32_t& y);
void RandomTQType1_General6(int16_t kind, int16_t datatype, int32_t& x, int16_t& factor);
void RandomTQType1_General7(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& factor);
void RandomTQType1_General8(int16_t kind, int16_t datatype, int32_t& x, int32_t& y);
void RandomTQType1_General2_1(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& step);
void RandomTQType1_General2_2(int16_t kind, int16_t datatype, int32_t& x, int32_t& y, int16_t& factor);

// Two numbers from their sum and difference.
void RandomFind2number1(int32_t min, int32_t max, int32_t diffLow, int32_t diffHigh, int32_t& sum,
                        int32_t& difference, int32_t& larger, int32_t& smaller);
// From their sum (or difference) and the ratio q : r; a ratio bound 0 means the default.
void RandomFind2number2(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& total, int32_t& q,
                        int32_t& r, int32_t& first, int32_t& second, int16_t option);
void RandomFind2number3(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& total, int32_t& q,
                        int32_t& r, int32_t& first, int32_t& second, int16_t option);
void RandomFind2number4(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller, int16_t form);
void RandomFind2number5(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller, int16_t form);
void RandomFind2number6(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller);
void RandomFind2number7(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller);
void RandomFind2number8(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller);
void RandomFind2number9(int32_t min, int32_t max, double ratioLow, double ratioHigh, int32_t& difference,
                        int32_t& q, int32_t& r, int32_t& larger, int32_t& smaller);

// Distance, speed and time within the record's ranges.
void RandomTQphysics1(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time);
void RandomTQphysics2(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time);
void RandomTQphysics3(double maxS, double minS, double minV, double maxV, double& distance, double& speed,
                      int32_t& time);
// The time in minutes, also as hours and minutes; the time level is not read.
void RandomTQphysics5(double maxS, double minS, double minV, double maxV, int16_t timeLevel, double& distance,
                      double& speed, int32_t& minutes, int16_t& hours, int16_t& restMinutes);

// Reduction to the unit: the amount for k units, k, and m (or the amount for m units).
void RandomTQUnitReduction1(int16_t datatype, double& amount, int16_t& units, int16_t& otherUnits);
void RandomTQUnitReduction2(int16_t datatype, double& amount, int16_t& units, double& otherAmount);
void RandomTQUnitReduction3(int16_t datatype, double& amount, int16_t& units, double& otherAmount,
                            int16_t& otherUnits);

// A pie chart's total and its parts (values in entries 1 to count).
void RandomTQChart2(int16_t count, int32_t min, int32_t max, int32_t& total, std::vector<double>& values);
int32_t RandomOddNumber(int32_t a, int32_t b);  // an odd number in [a, b]
// Map scales: pattern 0 mm, 1 cm, 2 dm map lengths; unit exponent 3 m or 6 km.
void RandomTQMapScale1(int16_t& pattern, int16_t& unitExponent, int32_t& scale, int32_t& realLength,
                       int32_t& mapLength, int16_t& places);
void RandomTQMapScale2(int32_t& realLength, int16_t& pattern, int32_t& scale, int32_t& mapLength, int16_t& places);

}  // namespace ard
