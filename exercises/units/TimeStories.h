#pragma once
// The texts and answers of the time stories, without any control: clock times told in the plain
// or the "kém" form, the clock-time stories of two groups, the date stories, and the questions
// about years and centuries.
#include <cstdint>
#include <string>
#include <vector>

#include "problems/time/Calendar.h"
#include "state/ProblemRecord.h"

namespace ard::units {

// A clock time as the story tells it and the pupil answers it: "kém" form for minutes above 30
// (7:47 is 8 giờ kém 13 phút); the hour after 23 is 0.
struct SpokenTime {
  int32_t hour = 0, minute = 0;
  bool kem = false;
};
SpokenTime Spoken(int32_t hour, int32_t minute, bool kemForm);
// "8 giờ kém 13 phút", "7 giờ 20 phút".
std::string TimeText(const SpokenTime& t);

struct ClockStory {
  std::string text;
  std::string picture;  // file name under Common\Khac\ToandoTG\; "" leaves the picture as it was
};
// group 1 (durations in minutes) or 2 (hours and minutes), story 1..3, type 1 (find the end) or
// 2 (find the duration); times in hours and minutes, the duration in dh hours and dm minutes.
// `pictureChoice` picks between the two pictures of the third story of group 1.
ClockStory GetClockStory(int group, int story, int type, bool kemForm, int32_t h1, int32_t m1, int32_t dh,
                         int32_t dm, int32_t h2, int32_t m2, int pictureChoice = 0);
// The pictures of every story, each once.
std::vector<std::string> ClockStoryPictures();

// story 1..3, type 1 (find the end date) or 2 (find the number of days).
std::string GetDateStory(int story, int type, int d1, int m1, int y1, int days, int d2, int m2, int y2);

struct YearQuestion {
  std::string text;
  std::string expected;  // the answer as the hint writes it ("Có", "Không" or digits)
  int maxLength = 4;
};
// kind 1..6 (year Y, second year, century C, position n, number of years), the event texts
// looked up in `history` and `inventions`.
YearQuestion GetYearQuestion(int kind, int32_t year, int32_t year2, int32_t century, int32_t position,
                             int32_t years, const std::vector<YearEvent>& history,
                             const std::vector<YearEvent>& inventions);
// Kind 3: the typed word against the expected one, trimmed and compared in capitals.
bool SameWord(const std::string& typed, const std::string& expected);

}  // namespace ard::units
