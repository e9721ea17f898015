#include "problems/wordproblems/WordAndTime.h"

#include <initializer_list>

#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"
#include "problems/units/Units.h"
#include "problems/wordproblems/StoryNumbers.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {

using namespace draw;

void RandomPercent(int32_t minA, int32_t maxA, int32_t minP, int32_t maxP, double& amount, double& part,
                   double& percent, int16_t& places) {
  const int64_t s = R(0, 2);
  const int64_t scale = IntPower(10, static_cast<int>(s));
  const int64_t lowP = minP * scale, highP = maxP * scale;
  const int k = static_cast<int>(s) + 2;
  const int i2 = static_cast<int>(Min(k, FloorLog(highP, 2)));
  const int i5 = static_cast<int>(Min(k, FloorLog(highP, 5)));
  // The amount's step 2^d 5^f is kept within maxA where it can be, so that the amount stays in its
  // range (1 to 1000 on the calculator screen); with larger maxA these are the bounds 0 .. k.
  const int64_t d = R(k - i2, Min(k, FloorLog(maxA, 2)));
  const int64_t f = R(k - i5, Min(k, FloorLog(Quot(maxA, IntPower(2, static_cast<int>(d))), 5)));
  const int64_t stepA = IntPower(2, static_cast<int>(d)) * IntPower(5, static_cast<int>(f));
  const int64_t stepP = IntPower(2, k - static_cast<int>(d)) * IntPower(5, k - static_cast<int>(f));
  const int64_t a = R(QuotUp(minA, stepA), Quot(maxA, stepA));
  const int64_t p = R(QuotUp(lowP, stepP), Quot(highP, stepP));
  // stepA x stepP = 10^k, so amount x percent / 100 / 10^s = a x p exactly.
  amount = static_cast<double>(Mul(a, stepA));
  percent = static_cast<double>(Mul(p, stepP));
  part = static_cast<double>(Mul(a, p));
  places = ToI16(s);
}

void RandomTQphysics4(int32_t maxS, int32_t minS, int32_t minV, int32_t maxV, int32_t, double& distance, double& speed,
                      int16_t& time, int16_t& timeBig, int16_t& timeSmall) {
  int64_t v = R(minV, Min(maxV, Quot(maxS, 60)));
  if (v < 1) v = 1;  // a record's speed range starting at 0 would give no time
  // The time is a 16-bit count of smaller units.
  const int64_t t = R(Max(60, QuotUp(minS, v)), Min(Quot(maxS, v), 32767));
  if (R(1, 2) == 1) {
    speed = static_cast<double>(v);
    distance = static_cast<double>(v * t);
  } else {  // one decimal in the speed
    const int64_t w = R(1, 9) + 10 * v;
    speed = static_cast<double>(w) / 10.0;
    distance = static_cast<double>(w * t) / 10.0;
  }
  time = ToI16(t);
  timeBig = ToI16(t / 60);
  timeSmall = ToI16(t % 60);
}

void RandomTQType1_General3(int16_t kind, int16_t dataType, int32_t& first, int32_t& second) {
  if (dataType == 1) {
    RandomAddSubWithin20NoCarry(kind, first, second);
  } else if (dataType == 2) {
    RandomTQType1_General1(kind, 2, first, second);
  } else if (dataType == 3 && (kind == 1 || kind == 2)) {
    const int64_t c = R(200, 999);
    const int64_t h = c / 100, t = c / 10 % 10, u = c % 10;
    // Every digit of the smaller number at most the digit of c above it.
    const int64_t hs = R(1, h - 1);
    const int64_t ts = R(0, t);
    const int64_t part = 100 * hs + 10 * ts + R(0, u);
    if (kind == 1) {
      first = ToI32(part);
      second = ToI32(c - part);
    } else {
      first = ToI32(c);
      second = ToI32(part);
    }
  }
}

namespace {

// The bound of the story numbers by data type; 0 for none.
int64_t StoryBound(int16_t dataType) {
  switch (dataType) {
    case 1:
      return 20;
    case 2:
      return 100;
    case 3:
      return 1000;
    default:
      return 0;
  }
}

}  // namespace

void RandomTQType1_General2_3(int16_t kind, int16_t dataType, int32_t& first, int32_t& result, int16_t& second) {
  const int64_t x = StoryBound(dataType);
  if (x == 0) return;
  int64_t a, b, r;
  switch (kind) {
    case 1:
      a = dataType == 1 ? R(1, 19) : dataType == 2 ? R(1, 99) : R(10, 999);
      b = R(1, x - a);
      r = a + b;
      break;
    case 2:
      a = dataType == 3 ? R(10, 1000) : R(2, x);
      b = R(1, a - 1);
      r = a - b;
      break;
    case 3:
      b = R(2, 9);
      a = R(1, Quot(x, b));
      r = a * b;
      break;
    case 4:
      b = R(2, 9);
      r = R(1, Quot(x, b));
      a = r * b;
      break;
    default:
      return;
  }
  first = ToI32(a);
  second = ToI16(b);
  result = ToI32(r);
}

void RandomTQMulDivPair(int16_t kind, int16_t dataType, int32_t& first, int16_t& second) {
  if (kind != 3 && kind != 4) return;  // other kinds write nothing, not even the factor
  RandomTQType1_General9(kind, dataType, first, second);
}

namespace {

YearEventsFiller gYearEventsFiller = nullptr;

// The years of the two event lists, in their order (history, then inventions).
void YearsOnly(int kind, std::vector<YearEvent>& table) {
  static constexpr int32_t kHistory[] = {1890, 1945, 1010, 938, 1789, 1954, 40, 248, 1400, 1418, 1258};
  static constexpr int32_t kInventions[] = {1671, 1794, 1804, 1886, 1946, 1869, 1903, 1969};
  auto fill = [&](auto& years) {
    table.clear();
    for (int32_t y : years) table.push_back({std::string(), y});
  };
  if (kind == 1)
    fill(kHistory);
  else if (kind == 2)
    fill(kInventions);
}

std::vector<YearEvent> YearEvents(int16_t kind) {
  std::vector<YearEvent> table;
  (gYearEventsFiller ? gYearEventsFiller : &YearsOnly)(kind, table);
  return table;
}

int32_t YearAt(const std::vector<YearEvent>& table, int64_t index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)].Year : 0;
}

// A year ending in 00 is the last of its century: 1900 is in the 19th, 1901 in the 20th.
int32_t Century(int64_t year) { return ToI32(year / 100 + (year % 100 != 0 ? 1 : 0)); }

}  // namespace

void SetYearEventsSource(YearEventsFiller filler) { gYearEventsFiller = filler; }

void RandomTQTimeYear1(int16_t kind, int32_t& year, int32_t& year2, int32_t&, int32_t& placeInCentury,
                       int16_t& difference) {
  switch (kind) {
    case 1:
    case 2: {
      const int64_t y = R(100, 3000);
      year = ToI32(y);
      gProblem.ExtraNumber1 = Century(y);
      placeInCentury = ToI32(y % 100 == 0 ? 100 : y % 100);
      break;
    }
    case 3:
      year = ToI32(R(1001, CurrentYear()));
      break;
    case 4: {
      gProblem.YearEvents = YearEvents(ToI16(R(1, 2)));
      year = YearAt(gProblem.YearEvents, R(0, 1));
      gProblem.ExtraNumber1 = Century(year);
      break;
    }
    case 5: {
      gProblem.YearEvents = YearEvents(ToI16(R(1, 2)));
      year = YearAt(gProblem.YearEvents, R(0, 1));
      year2 = CurrentYear();
      difference = ToI16(int64_t{year2} - year);
      break;
    }
    case 6: {
      year = YearAt(YearEvents(1), R(0, 1));
      gProblem.YearEvents = YearEvents(2);
      year2 = YearAt(gProblem.YearEvents, R(0, 1));
      difference = ToI16(year2 > year ? int64_t{year2} - year : int64_t{year} - year2);
      break;
    }
    default:
      break;
  }
}

void RandomClockDiv2_1(int16_t& unit, int16_t& divisor, int16_t& big, int16_t& small) {
  // phút, giờ, ngày, tuần, năm, thế kỷ: never seconds or months as the larger unit.
  const int16_t u = RandomItem({int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{6}, int16_t{7}});
  const int64_t cap = TimeUnitMax(u);
  const int64_t f = TimeUnitFactor(static_cast<int16_t>(u - 1));  // smaller units in one larger
  // A divisor above f leaves no exact smaller part for some remainders (8 or 9 into weeks of
  // 7 days), so it stays at most f.
  const int64_t d = R(2, Min(9, f));
  const int64_t e = R(1, d - 1);
  const int64_t g = R(QuotUp(e * f, d), Quot(f * (e + 1), d) - 1);
  const int h = 5 - DigitCount(g);
  const int64_t smallPart = g * d - f * e;
  const int64_t bigPart = e + d * R(0, Min(IntPower(10, h), Quot(cap - e, d)) - 1);
  unit = u;
  divisor = ToI16(d);
  big = ToI16(bigPart);
  small = ToI16(smallPart);
}

void RandomT5205b(int16_t kind, int16_t size, int32_t& big1, int32_t& small1, int32_t& big2, int32_t& small2) {
  if ((kind != 1 && kind != 2) || size < 1 || size > 3) return;
  int64_t a, b;
  if (kind == 1) {
    if (size == 1) {
      a = R(10, 120);
      b = R(5, Min(30, a - 3));
    } else if (size == 2) {
      a = R(15, 120);
      b = R(10, a - 2);
    } else {
      a = R(3, 30);
      b = R(1, a - 2);
    }
  } else {  // the second's larger part first
    if (size == 1) {
      b = R(1, 21);
      a = R(b + 1, 23);  // hours of a day
    } else if (size == 2) {
      b = R(1, 99);
      a = R(b + 1, 100);
    } else {
      b = R(5, 25);
      a = R(b + 4, 50);
    }
  }
  big1 = ToI32(a);
  big2 = ToI32(b);
  small1 = ToI32(R(1, 59));
  small2 = ToI32(R(1, 59));
}

}  // namespace ard
