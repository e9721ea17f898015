#pragma once
// How a clock time is read on the clock-reading screen, without its controls: the day word of an
// hour, the window's part of the day, the reading style chosen for a problem and, per style, the
// captions of the two answer rows, which of the four boxes show a number of the problem
// (given), which the pupil fills (open) with their expected numbers, and the whole reading as
// one sentence.
#include <array>
#include <string>

namespace ard::clock {

// " sáng", " trưa", " chiều", " tối" or " đêm" (with its leading blank) for an hour 1..24.
std::string DayWord(int hour);
// The frame of the time-of-day window for an hour: 0 early hours .. 5 night.
int WindowFrame(int hour);

// The reading style (1..8) of a problem. Levels 1 to 3 draw it from the time; at levels 4 and 5
// a generated problem brings its own (`variant`), a teacher's time is read as a generated one
// would be.
int ChooseReadingStyle(int level, int hour, int minute, bool fromTeacher, int variant);

struct ReadingBox {
  bool used = false;   // shown in its row
  bool open = false;   // typed by the pupil; otherwise it shows `text`
  std::string text;    // the number shown, or the number expected
};

struct ClockReading {
  // Boxes 0, 1 (hour, minute of row 1) and 2, 3 (row 2).
  std::array<ReadingBox, 4> boxes;
  // lblCH(0..5): row 1 "Đồng hồ chỉ", after the hour box, after the minute box; row 2 likewise.
  // An empty caption is hidden.
  std::array<std::string, 6> captions;
  bool secondRow = false;
  int firstBox = 0;
  std::string sentence;
};

// The reading of hour:minute (hour 1..24) in `style`; a style outside 1..8 reads nothing.
ClockReading ReadClock(int hour, int minute, int style);

}  // namespace ard::clock
