/*
 * Turns an hour and minute into a Vietnamese reading, laid out as one or two rows of number boxes
 * with captions. ChooseReadingStyle picks a style number, drawing at random where several styles
 * fit, and ReadClock turns that number into boxes, captions and a sentence. The number is their
 * only link, so a new style has to be added to both.
 */
#include "exercises/time/ClockReading.h"

#include "problems/draw/Random.h"

namespace ard::clock {
namespace {

int R(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }

// The level 2 rule, which the later levels fall back on.
int HourStyle(int hour) {
  // Styles 3 and 4 set the 24-hour number beside the 12-hour one, which tells something new only
  // after 12: 15 is paired with 3, but 9 would be paired with 9. Hour 24 keeps to style 2 and
  // reads as 12 with the night word.
  if (hour > 12) return hour == 24 ? 2 : R(2, 4);
  return R(1, 2);
}

std::string N(int v) { return std::to_string(v); }

}  // namespace

std::string DayWord(int hour) {
  if (hour >= 1 && hour <= 10) return " sáng";
  if (hour == 11 || hour == 12) return " trưa";
  if (hour >= 13 && hour <= 18) return " chiều";
  if (hour >= 19 && hour <= 21) return " tối";
  return " đêm";
}

int WindowFrame(int hour) {
  if (hour >= 1 && hour <= 5) return 0;
  if (hour >= 6 && hour <= 10) return 1;
  if (hour == 11 || hour == 12) return 2;
  if (hour >= 13 && hour <= 18) return 3;
  if (hour >= 19 && hour <= 21) return 4;
  return 5;
}

int ChooseReadingStyle(int level, int hour, int minute, bool fromTeacher, int variant) {
  switch (level) {
    case 1: return hour <= 12 ? R(1, 2) : 1;
    case 2: return HourStyle(hour);
    case 3: return minute == 30 ? 8 : HourStyle(hour);
    default: break;
  }
  if (!fromTeacher) return variant;
  if (minute == 30) return 8;
  if (minute < 30) return HourStyle(hour);
  // After the half hour, readings that count down to the next hour come in. Styles 5 and 6 write H
  // + 1, which would be 13 or 25 here, so these two hours take style 7, which writes 1.
  if (hour == 12 || hour == 24) return 7;
  if (hour > 12) return R(2, 6);
  return R(1, 2) == 1 ? R(1, 2) : R(5, 6);
}

ClockReading ReadClock(int H, int M, int style) {
  ClockReading r;
  const int h = H > 12 ? H - 12 : H;
  // Minutes left to the next hour, for styles 5 to 7: 14:45 gives 15, read as 15 giờ kém 15 phút.
  // Those styles expect a minute above 0.
  const int K = 60 - M;
  const std::string D = DayWord(H);
  auto given = [&](int box, int v) { r.boxes[static_cast<size_t>(box)] = {true, false, N(v)}; };
  auto open = [&](int box, int v) { r.boxes[static_cast<size_t>(box)] = {true, true, N(v)}; };
  auto row = [&](int first, const std::string& afterHour, const std::string& afterMinute) {
    r.captions[static_cast<size_t>(first + 1)] = afterHour;
    r.captions[static_cast<size_t>(first + 2)] = afterMinute;
  };
  const std::string head = "Đồng hồ chỉ ";
  r.captions[0] = "Đồng hồ chỉ";
  switch (style) {
    case 1:
      open(0, H);
      if (M == 0) {
        row(0, "giờ", "");
        r.sentence = head + N(H) + " giờ";
      } else {
        open(1, M);
        row(0, "giờ", "phút");
        r.sentence = head + N(H) + " giờ " + N(M) + " phút";
      }
      break;
    case 2:
      open(0, h);
      if (M == 0) {
        row(0, "giờ" + D, "");
        r.sentence = head + N(h) + " giờ" + D;
      } else {
        open(1, M);
        row(0, "giờ", "phút" + D);
        r.sentence = head + N(h) + " giờ " + N(M) + " phút" + D;
      }
      break;
    case 3:
      given(0, H);
      open(2, h);
      r.secondRow = true;
      // On the full hour box 1 stays unused and input starts at box 2; with minutes, box 1 is the
      // first open one.
      if (M == 0) {
        row(0, "giờ", "");
        row(3, "giờ" + D, "");
        r.firstBox = 2;
        r.sentence = head + N(H) + " giờ hay " + N(h) + " giờ" + D;
      } else {
        open(1, M);
        open(3, M);
        row(0, "giờ", "phút");
        row(3, "giờ", "phút" + D);
        r.firstBox = 1;
        r.sentence = head + N(H) + " giờ " + N(M) + " phút hay " + N(h) + " giờ " + N(M) + " phút" + D;
      }
      break;
    case 4:
      given(0, h);
      open(2, H);
      r.secondRow = true;
      if (M == 0) {
        row(0, "giờ" + D, "");
        row(3, "giờ", "");
        r.firstBox = 2;
        r.sentence = head + N(h) + " giờ" + D + " hay " + N(H) + " giờ";
      } else {
        open(1, M);
        open(3, M);
        row(0, "giờ", "phút" + D);
        row(3, "giờ", "phút");
        r.firstBox = 1;
        r.sentence = head + N(h) + " giờ " + N(M) + " phút" + D + " hay " + N(H) + " giờ " + N(M) + " phút";
      }
      break;
    case 5:
      given(0, H);
      given(1, M);
      open(2, H + 1);
      open(3, K);
      row(0, "giờ", "phút");
      row(3, "giờ kém", "phút");
      r.secondRow = true;
      r.firstBox = 2;
      r.sentence = head + N(H) + " giờ " + N(M) + " phút hay " + N(H + 1) + " giờ kém " + N(K) + " phút";
      break;
    case 6:
      given(0, H + 1);
      given(1, K);
      open(2, H);
      open(3, M);
      row(0, "giờ kém", "phút");
      row(3, "giờ", "phút");
      r.secondRow = true;
      r.firstBox = 2;
      r.sentence = head + N(H + 1) + " giờ kém " + N(K) + " phút hay " + N(H) + " giờ " + N(M) + " phút";
      break;
    case 7: {
      const int Z = H == 12 ? 12 : 0;
      // The day word belongs to the coming hour 1, not to H: 12:45 ends in chiều, although
      // DayWord(12) gives trưa.
      const std::string E = H == 12 ? " chiều" : " sáng";
      given(0, Z);
      open(1, M);
      open(2, 1);
      open(3, K);
      row(0, "giờ", "phút");
      row(3, "giờ kém", "phút" + E);
      r.secondRow = true;
      r.firstBox = 1;
      r.sentence = head + N(Z) + " giờ " + N(M) + " phút hay 1 giờ kém " + N(K) + " phút" + E;
      break;
    }
    // M is not read here: the half hour is written as a fixed 30, so the style suits that minute
    // alone.
    case 8:
      given(0, H);
      open(2, H);
      open(3, 30);
      row(0, "giờ rưỡi", "");
      row(3, "giờ", "phút");
      r.secondRow = true;
      r.firstBox = 2;
      r.sentence = head + N(H) + " giờ rưỡi hay " + N(H) + " giờ 30 phút";
      break;
    default:
      r.captions[0].clear();
      return r;
  }
  // row(3, ...) fills slots 4 and 5, which leaves slot 3 free for the word that joins the two
  // readings.
  if (r.secondRow) r.captions[3] = "hay";
  return r;
}

}  // namespace ard::clock
