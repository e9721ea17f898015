#pragma once
// The checks of the clock, time and measure dialog, one per panel. Each takes what the teacher
// chose and typed (the box texts as they stand), returns true when the data is valid and then
// writes the fields its screen reads into the record; otherwise `message` holds the reason (the
// caller adds "Lỗi: " where its label shows one). A number is "natural" when its text is made of
// digits only; it is compared with its bounds as digits, so that a text too long for any integer
// gets the range message of its field.
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// The unit pairs the dialog offers, by their larger unit (0 giây .. 7 thế kỷ); the smaller unit is
// one below. "tháng - tuần" is left out: there is no whole number of weeks in a month.
inline constexpr int16_t kTimePairs[6] = {1, 2, 3, 4, 6, 7};

struct ClockEntry {
  int kind = 1;   // 1 reading the clock, 2 a story with the time
  int level = 1;  // 1 .. 5
  int style = 2;  // the clock's picture, 1 .. 5
  std::string hour, minute;
};
bool CheckClockData(const ClockEntry& e, ProblemRecord& r, std::string& message);

// Two time quantities in the pair of `unit`, added (operation 0) or subtracted (1).
struct TimeAddEntry {
  int16_t unit = 1;
  int16_t operation = 0;
  std::string major1, minor1, major2, minor2;
};
bool CheckTimeAddData(const TimeAddEntry& e, ProblemRecord& r, std::string& message);

// One time quantity and a factor: mode 3 multiplies, 4 divides exactly, 5 divides with carrying.
struct TimeFactorEntry {
  int mode = 3;
  int16_t unit = 1;
  std::string major, minor, factor;
};
bool CheckTimeFactorData(const TimeFactorEntry& e, ProblemRecord& r, std::string& message);

// A conversion between the units of a pair: direction 0 from the smaller unit to the larger, 1
// back; shape 1 a whole number of the other unit, 2 with a remainder. `second` is read only for
// direction 1 with shape 2, where its box is shown.
struct ConversionEntry {
  int16_t unit = 1;
  int16_t direction = 0;
  int16_t shape = 1;
  std::string first, second;
};
bool CheckConversionData(const ConversionEntry& e, ProblemRecord& r, std::string& message);
// The same verdict from numbers, without a message.
bool CheckInput(int16_t unit, int16_t shape, int16_t direction, int64_t x, int64_t y);

// Grade 1 picture story: two numbers added (0) or subtracted (1) within 20.
struct WordProblemEntry {
  int16_t operation = 0;
  int16_t pictureKind = 1;
  std::string first, second;
};
bool CheckWordProblemData(const WordProblemEntry& e, ProblemRecord& r, std::string& message);

// A counted volume (1 to 15) or area (5 to 20), written to ProblemOption.
bool CheckVolumeData(const std::string& text, ProblemRecord& r, std::string& message);
bool CheckAreaData(const std::string& text, ProblemRecord& r, std::string& message);

// The choice panels take every pick as it stands: they write the record and pass.
// The drawing exercise: `form` 1 a line through a point, 2 two segments joining points; `relation`
// 1 perpendicular, 2 parallel.
bool CheckDrawingChoice(int16_t form, int16_t relation, ProblemRecord& r);
// Decimal measures of `kind` 1 length, 2 area, 3 volume, 4 mass: `unit` the unit picked (1 .. 6,
// for volume 1 .. 3), or 0 for one drawn at random among those of the kind.
bool CheckDecimalMeasureChoice(int16_t kind, int16_t unit, ProblemRecord& r);
// Relations between numbers: `form` 1 .. 5 and the factor picked (2 .. 9), 0 when the screen
// draws it.
bool CheckNumberRelationChoice(int16_t form, int16_t factor, ProblemRecord& r);

}  // namespace ard::teacher
