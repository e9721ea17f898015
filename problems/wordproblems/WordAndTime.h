#pragma once
// Numbers of word problems and time problems whose texts come from elsewhere: a percentage of an
// amount, distance, speed and time, one-step stories, years and centuries, a two-unit time to
// divide, and two time quantities to subtract. The numbers the pupil computes with stay whole.
#include <cstdint>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard {

// An amount in [minA, maxA], a percentage in [minP, maxP] as a mantissa with places (0 to 2)
// decimals, and the part of the amount, always whole.
void RandomPercent(int32_t minA, int32_t maxA, int32_t minP, int32_t maxP, double& amount, double& part,
                   double& percent, int16_t& places);
// Distance, speed (whole or with one decimal) and a time of at least 60 smaller units, also as
// larger and smaller units; distance : speed = time exactly. timeLevel is not read.
void RandomTQphysics4(int32_t maxS, int32_t minS, int32_t minV, int32_t maxV, int32_t timeLevel, double& distance,
                      double& speed, int16_t& time, int16_t& timeBig, int16_t& timeSmall);
// The two numbers of an addition (kind 1) or subtraction (kind 2) story: dataType 1 within 20,
// 2 two-digit numbers, 3 three-digit numbers without carrying or borrowing.
void RandomTQType1_General3(int16_t kind, int16_t dataType, int32_t& first, int32_t& second);
// A story of kind 1 +, 2 -, 3 x, 4 : within 20, 100 or 1000 (dataType 1, 2, 3):
// first op second = result.
void RandomTQType1_General2_3(int16_t kind, int16_t dataType, int32_t& first, int32_t& result, int16_t& second);
// Kind 3: first x second within 20, 100 or 1000; kind 4: first an exact multiple of second.
void RandomTQMulDivPair(int16_t kind, int16_t dataType, int32_t& first, int16_t& second);
// Kinds 1 and 2: a year, its century (ExtraNumber1) and its place in the century (a year ending
// in 00 is the 100th); 3: a year from 1001 to now; 4 to 6: years of the event lists (YearEvents),
// 5 and 6 with a second year and the difference. The fourth argument is not read.
void RandomTQTimeYear1(int16_t kind, int32_t& year, int32_t& year2, int32_t& unused, int32_t& placeInCentury,
                       int16_t& difference);
// A quantity (big larger units, small smaller units) that the divisor divides exactly.
void RandomClockDiv2_1(int16_t& unit, int16_t& divisor, int16_t& big, int16_t& small);
// Two time quantities with the first's larger part the greater; kind 1 or 2, size 1 to 3.
void RandomT5205b(int16_t kind, int16_t size, int32_t& big1, int32_t& small1, int32_t& big2, int32_t& small2);

// The year events with their texts belong to the shell's word lists (GetYearEvents), which the
// shell hands over at start-up: SetYearEventsSource(&GetYearEvents). Without it the table holds
// the years alone (texts empty), which is all the numbers need.
using YearEventsFiller = void (*)(int kind, std::vector<YearEvent>& table);
void SetYearEventsSource(YearEventsFiller filler);

}  // namespace ard
