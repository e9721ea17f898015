/*
 * Builds the Vietnamese texts of the clock, date and year stories and, for the year questions, the
 * expected answer with them. Nothing is computed about durations, end dates, centuries or year
 * differences: the caller passes in both the given values and the result, and they must already
 * agree. The type or kind then decides which of them the text reveals and which one is asked for.
 * Clock times pass through Spoken and then TimeText, so question and answer can share one form. No
 * state is kept between calls.
 */
#include "exercises/units/TimeStories.h"

#include <algorithm>

#include "platform/text/Strings.h"
#include "problems/time/Calendar.h"

namespace ard::units {
namespace {

std::string N(int64_t v) { return std::to_string(v); }

// Returns the first entry when several share the year, and null when none does. The pointer refers
// into the caller's table, so it is good only while that vector lives unchanged.
const YearEvent* EventOfYear(const std::vector<YearEvent>& table, int32_t year) {
  for (const YearEvent& e : table)
    if (e.Year == year) return &e;
  return nullptr;
}

}  // namespace

SpokenTime Spoken(int32_t hour, int32_t minute, bool kemForm) {
  // Minute 30 itself stays in the plain form; 31 to 59 become 29 to 1 minutes before the next
  // hour.
  if (!kemForm || minute <= 30) return {hour, minute, false};
  // The modulo carries the last hour over midnight: 23:45 gives hour 24 % 24 = 0 and minute 15,
  // told as "0 giờ kém 15 phút".
  return {(hour + 1) % 24, 60 - minute, true};
}

std::string TimeText(const SpokenTime& t) {
  return N(t.hour) + (t.kem ? " giờ kém " : " giờ ") + N(t.minute) + " phút";
}

ClockStory GetClockStory(int group, int story, int type, bool kemForm, int32_t h1, int32_t m1, int32_t dh,
                         int32_t dm, int32_t h2, int32_t m2, int pictureChoice) {
  const std::string t1 = TimeText(Spoken(h1, m1, kemForm)), t2 = TimeText(Spoken(h2, m2, kemForm));
  // The same duration in the two wordings: dh = 1 and dm = 15 give "75" for group 1 and "1 giờ 15
  // phút" for group 2.
  const std::string minutes = N(dh * 60 + dm), hoursMinutes = N(dh) + " giờ " + N(dm) + " phút";
  // Type 1 tells the start and the duration and keeps t2 out of the text, since that is the
  // answer; any other type tells both times and asks for the duration.
  const bool end = type == 1;
  if (group == 1) {
    switch (story) {
      case 1:
        return {end ? "Pemi bắt đầu đi học lúc " + t1 + ". Thời gian đi đến trường là " + minutes +
                          " phút. Hỏi Pemi đến trường lúc mấy giờ?"
                    : "Pemi bắt đầu đi học lúc " + t1 + " và đến trường lúc " + t2 +
                          ". Hỏi thời gian Pemi đi đến trường là bao nhiêu phút?",
                "dihoc.gif"};
      case 2:
        return {end ? "Phim hoạt hình bắt đầu chiếu lúc " + t1 + " và kéo dài " + minutes +
                          " phút. Hỏi khi nào kết thúc chiếu phim hoạt hình?"
                    : "Phim hoạt hình bắt đầu chiếu lúc " + t1 + " và kết thúc vào lúc " + t2 +
                          ". Hỏi phim hoạt hình kéo dài bao nhiêu phút?",
                "xemtv.gif"};
      case 3:
        return {end ? "Mẹ Sunu đi chợ mua rau lúc " + t1 + ". Mẹ đi chợ đúng " + minutes +
                          " phút. Hỏi khi nào mẹ trở về nhà?"
                    : "Mẹ đi chợ mua rau lúc " + t1 + " và trở về nhà lúc " + t2 +
                          ". Hỏi mẹ đi chợ trong bao nhiêu phút?",
                pictureChoice == 1 ? "medicho3.gif" : "medicho.gif"};
      // An unknown story gives an empty text and an empty picture name, as an unknown group does
      // below.
      default: return {};
    }
  }
  if (group == 2) {
    switch (story) {
      case 1:
        return {end ? "Pemi bắt đầu học bài lúc " + t1 + " và học trong " + hoursMinutes +
                          ". Hỏi Pemi kết thúc học vào lúc nào?"
                    : "Pemi bắt đầu học bài lúc " + t1 + " và kết thúc học vào " + t2 +
                          ". Hỏi Pemi đã học bài trong bao nhiêu thời gian?",
                "hocbai.gif"};
      case 2:
        return {end ? "Buổi biểu diễn văn nghệ trường em bắt đầu lúc " + t1 + " và kéo dài trong " + hoursMinutes +
                          ". Hỏi buổi biểu diễn văn nghệ kết thúc vào lúc nào?"
                    : "Buổi biểu diễn văn nghệ trường em bắt đầu lúc " + t1 + " và kết thúc vào lúc " + t2 +
                          ". Hỏi buổi biểu diễn văn nghệ diễn ra trong bao nhiêu thời gian?",
                "bieudien.gif"};
      case 3:
        return {end ? "Mẹ Sunu đi làm vào lúc " + t1 + ". Mẹ đi làm trong khoảng thời gian là " + hoursMinutes +
                          ". Hỏi mẹ trở về nhà lúc mấy giờ?"
                    : "Mẹ Sunu đi làm vào lúc " + t1 + " và trở về nhà lúc " + t2 +
                          ". Hỏi mẹ đã đi làm trong bao nhiêu thời gian?",
                "dilam.gif"};
      default: return {};
    }
  }
  return {};
}

std::string GetDateStory(int story, int type, int d1, int m1, int y1, int days, int d2, int m2, int y2) {
  const std::string start = N(d1) + " tháng " + N(m1) + " năm " + N(y1);
  const std::string end = N(d2) + " tháng " + N(m2) + " năm " + N(y2);
  const bool endDate = type == 1;
  switch (story) {
    case 1:
      return endDate ? "Bố của Pemi đi công tác từ ngày " + start + ". Bố đi công tác " + N(days) +
                           " ngày. Hỏi bố Pemi về ngày nào?"
                     : "Bố của Pemi đi công tác từ ngày " + start + " và về ngày " + end +
                           ". Hỏi bố Pemi đi công tác trong bao nhiêu ngày?";
    case 2:
      return endDate ? "Đoàn văn công tỉnh em đi biểu diễn ngày " + start + ". Đoàn sẽ biểu diễn trong " + N(days) +
                           " ngày. Hỏi đoàn kết thúc biểu diễn ngày nào?"
                     : "Đoàn văn công tỉnh em đi biểu diễn ngày " + start + " và về ngày " + end +
                           ". Hỏi đoàn đã biểu diễn trong bao nhiêu ngày?";
    case 3:
      return endDate ? "Tàu vũ trụ con thoi được phóng lên quỹ đạo trái đất ngày " + start + ". Tàu sẽ bay trong " +
                           N(days) + " ngày. Hỏi tàu quay trở về trái đất ngày nào?"
                     : "Tàu vũ trụ con thoi được phóng lên quỹ đạo trái đất ngày " + start + " và quay trở về ngày " +
                           end + ". Hỏi tàu vũ trụ đã bay bao nhiêu ngày trong quỹ đạo?";
    default: return "";
  }
}

YearQuestion GetYearQuestion(int kind, int32_t year, int32_t year2, int32_t century, int32_t position,
                             int32_t years, const std::vector<YearEvent>& history,
                             const std::vector<YearEvent>& inventions) {
  YearQuestion q;
  switch (kind) {
    case 1:
      q = {" Năm " + N(year) + " thuộc thế kỷ nào?", N(century), 3};
      break;
    case 2:
      q = {"Năm thứ " + N(position) + " của thế kỷ " + N(century) + " là năm nào?", N(year), 4};
      break;
    case 3:
      // The answer is worked out here from the year itself, not taken from an argument. The limit
      // of 5 counts the letters of "Không", the longer of the two words.
      q = {"Năm " + N(year) + " có phải là năm nhuận không?", IsLeapYear(year) ? "Có" : "Không", 5};
      break;
    case 4:
    case 5: {
      const YearEvent* e = EventOfYear(history, year);
      // History takes precedence: the second list is searched only when the first has no event for
      // the year.
      if (!e) e = EventOfYear(inventions, year);
      const bool century4 = kind == 4;
      // Set before the event is checked, so a year found in neither list still has its expected
      // answer but leaves the text empty.
      q.expected = century4 ? N(century) : N(years);
      q.maxLength = century4 ? 3 : 4;
      if (e)
        q.text = e->Text + (century4 ? ". Năm đó thuộc thế kỷ nào?" : ". Tính đến nay đã được bao nhiêu năm?");
      break;
    }
    case 6: {
      // The teacher may pick both events from either list.
      const YearEvent* a = EventOfYear(history, year);
      if (!a) a = EventOfYear(inventions, year);
      const YearEvent* b = EventOfYear(inventions, year2);
      // The lists are searched in the opposite order to the first event, so two equal years can
      // still give two different events, one from each list.
      if (!b) b = EventOfYear(history, year2);
      q.expected = N(years);
      q.maxLength = 4;
      if (a && b) {
        // Tells the earlier event first. Only the local pointers change places; the expected
        // number of years comes from the caller and does not depend on the order.
        if (b->Year > a->Year) std::swap(a, b);
        q.text = a->Text + ". " + b->Text + ". Hai sự kiện đó cách nhau bao nhiêu năm?";
      }
      break;
    }
    default: break;
  }
  return q;
}

bool SameWord(const std::string& typed, const std::string& expected) {
  // Both sides go through the same trimming and capitals, so " có " matches "Có".
  return text::UCase(text::Trim(typed)) == text::UCase(text::Trim(expected));
}

std::vector<std::string> ClockStoryPictures() {
  std::vector<std::string> pictures;
  for (int group = 1; group <= 2; ++group)
    for (int story = 1; story <= 3; ++story)
      for (int choice = 0; choice <= 1; ++choice) {
        // The picture depends only on group, story and choice, so type 1 and zero times serve for
        // the call. The loop bounds must grow with any story, group or choice added to
        // GetClockStory, or its picture is left out.
        std::string picture = GetClockStory(group, story, 1, false, 0, 0, 0, 0, 0, 0, choice).picture;
        // Only story 3 of group 1 heeds the choice; the other stories return the same name twice.
        // The 12 calls therefore leave 7 names, in order of first appearance.
        if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(std::move(picture));
      }
  return pictures;
}

}  // namespace ard::units
