/*
 * Draws clock readings, start and end times, and sums in mixed time units. The clock functions
 * return an hour and a minute; the column exercises start from DrawTimeUnit and use its factor and
 * bound to limit the smaller and larger parts. Whether a sum carries or borrows is decided by the
 * draw ranges, not by checking afterwards, so the order of the draws matters. Only RandomT5205d
 * redraws until its result fits.
 */
#include "problems/time/ClockTime.h"

#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

int16_t Draw16(double min, double max) { return ToI16(RandomNumber(min, max)); }

// minuteSteps counts steps of five minutes: 11 reaches minute 55, 6 reaches 30 and 5 reaches 25.
void Clock(double hourLow, double hourHigh, double minuteSteps, int16_t& hour, int16_t& minute) {
  hour = Draw16(hourLow, hourHigh);
  minute = static_cast<int16_t>(5 * Draw16(0, minuteSteps));
}

// The larger unit of a column or conversion exercise, its factor F and its bound B.
struct TimeUnit {
  int16_t unit;
  // Callers draw the smaller part up to factor - 1 and the larger up to bound - 1.
  int32_t factor, bound;
};
TimeUnit DrawTimeUnit() {
  // Unit 5 is never drawn, and as 1 is the lowest entry, unit - 1 does not drop below 0.
  static constexpr int16_t kUnits[] = {1, 2, 3, 4, 6, 7};
  TimeUnit u;
  u.unit = RandomItem(std::span<const int16_t>(kUnits));
  // The factor is looked up under the smaller unit, unit - 1, while the bound is looked up under
  // the unit itself.
  u.factor = TimeUnitFactor(static_cast<int16_t>(u.unit - 1));
  u.bound = TimeUnitMax(u.unit);
  return u;
}

void EndTime(int32_t startHour, int32_t startMinute, int32_t hours, int32_t minutes, int32_t& endHour,
             int32_t& endMinute) {
  // 8:50 plus 0:25 gives m = 75, so one hour is carried and the end is 9:15. The hour is not
  // wrapped at 24; with the ranges used by the two callers it reaches 17 at most.
  int32_t m = startMinute + minutes;
  if (m < 60) {
    endHour = startHour + hours;
    endMinute = m;
  } else {
    endHour = startHour + hours + m / 60;
    endMinute = m % 60;
  }
}

// The larger part and the factor (or divisor) of the T5205 stories, by kind and pattern.
void StoryPartAndFactor(int16_t kind, int16_t pattern, int32_t& part, int32_t& factor) {
  if (kind == 1) {
    if (pattern == 1) {
      part = RandomInt(1, 100);
      // Keeps part * factor at 300 or less: for part 70 the factor is 2 to 4. Since part is at
      // most 100, the upper limit is at least 3 and the range is never empty.
      factor = RandomInt(2, 300 / part);
    } else if (pattern == 2) {
      part = RandomInt(10, 60);
      factor = RandomInt(2, 50);
    } else {
      part = RandomInt(3, 40);
      factor = RandomInt(2, 10);
    }
  } else {
    if (pattern == 1) {
      part = RandomInt(10, 100);
      factor = RandomInt(2, 200);
    } else if (pattern == 2) {
      part = RandomInt(3, 50);
      factor = RandomInt(2, 100);
    } else {
      // This pattern reverses the sizes: a small part of 1 to 4 with a factor of 10 to 30.
      part = RandomInt(1, 4);
      factor = RandomInt(10, 30);
    }
  }
}

}  // namespace

void RandomT2101(int16_t& hour, int16_t& minute) {
  minute = 0;
  // Midnight is shown as 24, so hour 0 does not occur.
  hour = Draw16(1, 24);
}
void RandomT2101a(int16_t& hour, int16_t& minute) {
  minute = 0;
  hour = Draw16(1, 12);
}
void RandomT2101b(int16_t& hour, int16_t& minute) {
  minute = 0;
  hour = Draw16(13, 24);
}
void RandomT2201(int16_t& hour, int16_t& minute) { Clock(1, 24, 6, hour, minute); }
void RandomT2201a(int16_t& hour, int16_t& minute) { Clock(1, 12, 5, hour, minute); }
void RandomT2201b(int16_t& hour, int16_t& minute) { Clock(13, 24, 6, hour, minute); }

void RandomT3101(int16_t& hour, int16_t& minute, int16_t mode) {
  switch (mode) {
    case 0: Clock(1, 24, 11, hour, minute); break;
    case 1: Clock(1, 12, 11, hour, minute); break;
    case 2:
      hour = Draw16(1, 12);
      // Steps 6 to 11 give minutes 30 to 55, the second half of the hour.
      minute = static_cast<int16_t>(5 * Draw16(6, 11));
      break;
    // An unknown mode leaves hour and minute as the caller set them.
    default: break;
  }
}

void RandomT3101b(int16_t& hour, int16_t& minute) {
  static constexpr int16_t kSteps[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11};  // any five minutes but 25
  hour = Draw16(1, 24);
  minute = static_cast<int16_t>(5 * RandomItem(std::span<const int16_t>(kSteps)));
}

void RandomT3202(int16_t& hour, int16_t& minute, int16_t mode) {
  switch (mode) {
    case 0:
      hour = Draw16(1, 24);
      minute = Draw16(0, 59);
      break;
    case 1:
      hour = Draw16(1, 12);
      minute = Draw16(0, 59);
      break;
    case 2:
      // Here mode 2 runs over all 24 hours, unlike mode 2 of RandomT3101, which stops at 12.
      hour = Draw16(1, 24);
      minute = Draw16(30, 59);
      break;
    default: break;
  }
}

void RandomT3203a(int16_t size, int32_t& startHour, int32_t& startMinute, int32_t& durationHours,
                  int32_t& durationMinutes, int32_t& endHour, int32_t& endMinute) {
  if (size == 1) startHour = RandomInt(6, 9);
  else if (size == 2) startHour = RandomInt(5, 10);
  else startHour = RandomInt(6, 10);
  // Starting at 1 rules out a start on the full hour.
  startMinute = RandomInt(1, 59);
  // Durations here stay below one hour, so the end hour is at most one later than the start.
  durationHours = 0;
  durationMinutes = RandomInt(5, 59);
  EndTime(startHour, startMinute, durationHours, durationMinutes, endHour, endMinute);
}

void RandomT3203b(int16_t size, int32_t& startHour, int32_t& startMinute, int32_t& durationHours,
                  int32_t& durationMinutes, int32_t& endHour, int32_t& endMinute) {
  startHour = size == 1 ? RandomInt(5, 9) : RandomInt(5, 8);
  startMinute = RandomInt(1, 59);
  if (size == 1) durationHours = RandomInt(1, 2);
  else if (size == 2) durationHours = RandomInt(1, 3);
  else durationHours = RandomInt(3, 8);
  durationMinutes = RandomInt(1, 59);
  EndTime(startHour, startMinute, durationHours, durationMinutes, endHour, endMinute);
}

void RandomT5205a(int16_t kind, int16_t pattern, int32_t& major1, int32_t& minor1, int32_t& major2, int32_t& minor2) {
  if (kind == 1) {
    if (pattern == 1) {
      major1 = RandomInt(5, 30);
      major2 = RandomInt(5, 120);
    } else if (pattern == 2) {
      major1 = RandomInt(15, 120);
      major2 = RandomInt(15, 120);
    } else {
      major1 = RandomInt(1, 20);
      major2 = RandomInt(1, 20);
    }
  } else {
    if (pattern == 1) {
      int32_t d = RandomInt(1, 21);
      major1 = d;
      // d stops at 21, so the range always holds at least two values, and the larger parts sum to
      // 23 at most. With d = 15 the second is 1 to 8.
      major2 = RandomInt(1, 23 - d);
    } else if (pattern == 2) {
      major1 = RandomInt(1, 100);
      major2 = RandomInt(1, 100);
    } else {
      major1 = RandomInt(5, 25);
      major2 = RandomInt(5, 40);
    }
  }
  minor1 = RandomInt(1, 59);
  minor2 = RandomInt(1, 59);
}

void RandomT5205c(int16_t kind, int16_t pattern, int32_t& major, int32_t& minor, int16_t& factor) {
  int32_t f = 0;
  StoryPartAndFactor(kind, pattern, major, f);
  // StoryPartAndFactor writes an int32_t, hence the local f; its factors are at most 200 and fit
  // in int16_t.
  factor = ToI16(f);
  minor = RandomInt(1, 59);
}

void RandomT5205d(int16_t kind, int16_t pattern, int32_t& major, int32_t& minor, int16_t& divisor) {
  int32_t d = 0, r = 0, e = 0;
  // The dividend is r times (d, e), carried at 60; the answer is (d, e). A dividend whose smaller
  // part comes out 0 is no problem the story may tell, so it is drawn again.
  do {
    // The factor has to be drawn again along with e: if r is 60, every e leaves remainder 0 and
    // redrawing e alone would never end.
    StoryPartAndFactor(kind, pattern, d, r);
    e = RandomInt(1, 59);
  } while ((e * r) % 60 == 0);
  minor = (e * r) % 60;
  // Working back from the answer makes the division exact: 5 and 25 times 3 gives 15 and 75,
  // stored as 16 and 15.
  major = d * r + (e * r) / 60;
  divisor = ToI16(r);
}

void RandomClockAdd1(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  operation = 0;
  major1 = Draw16(1, u.bound - 1);
  major2 = Draw16(1, u.bound - 1);
  minor1 = Draw16(0, u.factor - 1);
  // Keeps the smaller parts' sum below the factor, so nothing carries: with factor 60 and minor1 =
  // 40, minor2 is 0 to 19.
  minor2 = Draw16(0, u.factor - minor1 - 1);
}

void RandomClockAdd2(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  operation = 0;
  major1 = Draw16(1, u.bound - 1);
  major2 = Draw16(1, u.bound - 1);
  minor1 = Draw16(1, u.factor - 1);
  // The opposite case, a sum of at least the factor, so a carry is certain: 40 is paired with 20
  // to 59. minor1 starts at 1 because 0 would leave no possible partner.
  minor2 = Draw16(u.factor - minor1, u.factor - 1);
}

void RandomClockAdd3(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  operation = 1;
  major1 = Draw16(2, u.bound - 1);
  // Equal larger parts are allowed, because minor2 is kept below minor1: no borrowing is needed
  // and the difference stays above zero.
  major2 = Draw16(1, major1);
  minor1 = Draw16(2, u.factor - 1);
  minor2 = Draw16(0, minor1 - 1);
}

void RandomClockAdd4(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  operation = 1;
  // Stops at factor - 2 so that a larger minor2 still exists, which forces a borrow.
  minor1 = Draw16(0, u.factor - 2);
  minor2 = Draw16(minor1 + 1, u.factor - 1);
  major1 = Draw16(2, u.bound - 1);
  // Being at least one smaller, major2 leaves a unit to borrow from, so the difference cannot
  // become negative.
  major2 = Draw16(1, major1 - 1);
}

void RandomClockMulti1(int16_t& unit, int16_t& factor, int16_t& major, int16_t& minor) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  factor = Draw16(2, 9);
  // With a unit factor of 60 and a multiplier of 8, minor is 0 to 6; the product is at most 48 and
  // does not carry.
  minor = Draw16(0, u.factor / factor - 1);
  major = Draw16(1, u.bound - 1);
}

void RandomClockMulti2(int16_t& unit, int16_t& factor, int16_t& major, int16_t& minor) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  factor = Draw16(2, 9);
  // Rounding up guarantees a carry: 60 / 8 gives 8, and 8 * 8 = 64 passes 60, whereas 7 * 8 = 56
  // would not.
  minor = Draw16(RoundUp(Frac(u.factor, factor)), u.factor - 1);
  major = Draw16(1, u.bound - 1);
}

void RandomClockDiv1(int16_t& unit, int16_t& divisor, int16_t& major, int16_t& minor) {
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  const int16_t k = Draw16(2, 9);
  divisor = k;
  // Both parts are built as multiples of k, so each divides without remainder. With factor 60 and
  // k = 4, minor is a multiple of 4 from 0 to 56.
  minor = static_cast<int16_t>(k * Draw16(0, u.factor / k - 1));
  major = static_cast<int16_t>(k * Draw16(1, u.bound / k - 1));
}

void RandomChangeTimeUnit1(int16_t& unit, int16_t& shape, int16_t& direction, int32_t& major) {
  shape = 1;
  direction = Draw16(0, 1);
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  if (direction == 1) {
    major = RandomInt(1, u.bound - 1);
  } else {
    const int32_t m = TimeUnitMax(static_cast<int16_t>(u.unit - 1));
    // A whole multiple of the factor, so ConvertTimeUnits divides it without remainder. The limit
    // comes from the smaller unit, since major is counted in that unit here.
    major = u.factor * RandomInt(1, m / u.factor - 1);
  }
}

void RandomChangeTimeUnit2(int16_t& unit, int16_t& shape, int16_t& direction, int32_t& major, int32_t& minor) {
  shape = 2;
  direction = Draw16(0, 1);
  const TimeUnit u = DrawTimeUnit();
  unit = u.unit;
  if (direction == 1) {
    major = RandomInt(1, u.bound - 1);
    minor = RandomInt(1, u.factor - 1);
  } else {
    const int32_t r = RandomInt(1, u.factor - 1);
    // With factor 60, r = 15 and a multiplier of 2, major is 135, which converts to 2 and 15. Both
    // answers are therefore at least 1. minor is not written in this direction and keeps the
    // caller's value.
    major = r + u.factor * RandomInt(1, u.bound / u.factor - 1);  // never a multiple of the factor
  }
}

}  // namespace ard
