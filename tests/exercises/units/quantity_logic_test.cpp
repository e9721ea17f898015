// The logic of the quantity and time-story screens alone: the one-line calculation's texts and
// expected numbers, the sign between two quantities after conversion, the decimal texts, the
// "kém" form, the story texts, centuries and leap years against the standard calendar.
#include <gtest/gtest.h>

#include <chrono>

#include "exercises/units/QuantityLine.h"
#include "exercises/units/TimeStories.h"

namespace ard::units {
namespace {

// Labels are compared by slot, and a slot the layout leaves out must be an empty string. A
// single-unit quantity fills only its larger-unit slots (3, 4 and the unit after the answer box at
// 5), so slot 6 stays empty.
TEST(QuantityLineTest, LabelsByLayout) {
  // one unit, +: 25 km + 10 km = [35] km
  QuantityProblem p{1, 6, 0, 0, 0, 25, 0, 10, 0, 0, 35, 0};
  QuantityLine l = BuildQuantityLine(p);
  EXPECT_EQ(l.labels[3], "25 km");
  EXPECT_EQ(l.labels[4], "10 km");
  EXPECT_EQ(l.labels[5], "km");
  EXPECT_EQ(l.labels[6], "");
  EXPECT_EQ(l.op, "+");
  EXPECT_EQ(l.major, "35");
  EXPECT_FALSE(l.minorBox);
  // two units, x: 3 m 5 dm x 4 = [14] m [0] dm: the smaller part 0 asks box 0 alone.
  p = {1, 3, 1, 2, 0, 3, 5, 0, 0, 4, 14, 0};
  // 3 m 5 dm is 35 dm, times 4 is 140 dm, or 14 m 0 dm. The bare factor takes slot 4, and the zero
  // smaller part removes both the second box and its unit label.
  l = BuildQuantityLine(p);
  EXPECT_EQ(l.labels[1], "");
  EXPECT_EQ(l.labels[2], "3 m");
  EXPECT_EQ(l.labels[3], "5 dm");
  EXPECT_EQ(l.labels[4], "4");
  EXPECT_EQ(l.op, "x");
  EXPECT_FALSE(l.minorBox);
  EXPECT_EQ(l.labels[6], "");
  // two units, -: 7 kg 2 hg - 3 kg 5 hg = [3] kg [7] hg
  p = {4, 3, 1, 1, 0, 7, 2, 3, 5, 0, 3, 7};
  // 72 hg - 35 hg = 37 hg, so the answer is 3 kg 7 hg and the second box is needed. The operator
  // expected below is the typographic minus sign, not the ASCII hyphen, so the two strings do not
  // compare equal.
  l = BuildQuantityLine(p);
  EXPECT_EQ(l.labels[1], "7 kg");
  EXPECT_EQ(l.labels[2], "2 hg");
  EXPECT_EQ(l.labels[4], "5 hg");
  EXPECT_EQ(l.labels[6], "hg");
  EXPECT_EQ(l.op, "−");
  EXPECT_TRUE(l.minorBox);
  EXPECT_EQ(l.minor, "7");
}

// The exponent is a flag beside each label, not part of its text, so it has to be checked slot by
// slot: a bare factor or a unit without an exponent must leave its own flag off.
TEST(QuantityLineTest, ExponentsForAreaAndVolumeButNotHectares) {
  QuantityProblem area{2, 3, 1, 0, 0, 5, 20, 2, 30, 0, 7, 50};
  QuantityLine l = BuildQuantityLine(area);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(l.exponent[static_cast<size_t>(i)]) << i;
  QuantityProblem times{3, 3, 1, 2, 0, 2, 100, 0, 0, 3, 6, 300};
  l = BuildQuantityLine(times);
  EXPECT_FALSE(l.exponent[4]) << "the factor is a bare number";
  EXPECT_TRUE(l.exponent[2]);
  // The fifth value, 1 here and 0 in the other records, selects hectares. The group is still area,
  // yet all six flags must then be off, the smaller unit's included.
  QuantityProblem hectares{2, 5, 1, 0, 1, 5, 20, 2, 30, 0, 7, 50};
  l = BuildQuantityLine(hectares);
  EXPECT_EQ(l.labels[1], "5 ha");
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(l.exponent[static_cast<size_t>(i)]) << i;
  QuantityProblem length{1, 3, 1, 0, 0, 5, 2, 2, 3, 0, 7, 5};
  for (bool e : BuildQuantityLine(length).exponent) EXPECT_FALSE(e);
}

// Each case pairs numbers whose raw order could mislead: 47 dm beats 5 dm 3 cm because 470 > 53 in
// cm, and 1,25 kg equals 12,5 hg although both are stored as 125 with different decimal counts.
TEST(ComparisonTest, SignAfterConversion) {
  const struct {
    ComparedQuantities q;
    // 0 stands for <, 1 for = and 2 for >; 7 cm against 1 dm is 7 against 10, hence 0.
    int sign;
  } cases[] = {
      // 1,1 m against 110 cm
      {{2, 1, 3, 1, 0, 11, 0, 110, 0, 1, 0}, 1},
      // 7 cm against 1 dm
      {{1, 1, 1, 2, 0, 7, 0, 1, 0, 0, 0}, 0},
      // 47 dm against 5 dm 3 cm
      {{3, 1, 2, 1, 0, 47, 0, 5, 3, 0, 0}, 2},
      // 3 m² against 300 dm² (area steps by 100)
      {{1, 2, 3, 2, 0, 3, 0, 300, 0, 0, 0}, 1},
      // 2 dm³ against 1999 cm³ (volume steps by 1000)
      {{1, 3, 2, 1, 0, 2, 0, 1999, 0, 0, 0}, 2},
      // 1,25 kg against 12,5 hg: decimals of different lengths
      {{2, 4, 3, 2, 0, 125, 0, 125, 0, 2, 1}, 1},
      // 0,05 km against 49 m
      {{2, 1, 6, 3, 0, 5, 0, 49, 0, 2, 0}, 2},
      // 4 tấn 5 tạ against 4 tấn 5 tạ, the larger unit given second
      {{3, 4, 5, 6, 0, 4, 5, 4, 5, 0, 0}, 1},
      // 45 tấn against 4 tấn 5 tạ (no smaller part on the first side)
      {{3, 4, 6, 5, 0, 45, 0, 4, 5, 0, 0}, 2},
      // large volumes stay exact: 9999 m³ against the largest 32-bit number of mm³
      {{1, 3, 3, 0, 0, 9999, 0, 2147483647, 0, 0, 0}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpectedSign(c.q), c.sign) << c.q.major1 << " " << c.q.major2;
}

// Slots 1 and 2 belong to the left quantity, 3 and 4 to the right. A left quantity without a
// smaller part moves its larger part to slot 2, beside the sign, while the right one keeps slot 3
// and empties slot 4.
TEST(ComparisonTest, LabelsByWhichSmallerPartsAreShown) {
  ComparedQuantities q{3, 1, 2, 1, 0, 5, 3, 4, 7, 0, 0};
  ComparisonLine l = BuildComparisonLine(q);
  EXPECT_EQ(l.labels[1], "5 dm");
  EXPECT_EQ(l.labels[2], "3 cm");
  EXPECT_EQ(l.labels[3], "4 dm");
  EXPECT_EQ(l.labels[4], "7 cm");
  q.minor2 = 0;
  l = BuildComparisonLine(q);
  EXPECT_EQ(l.labels[3], "4 dm");
  EXPECT_EQ(l.labels[4], "");
  q.minor1 = 0;
  q.minor2 = 7;
  l = BuildComparisonLine(q);
  EXPECT_EQ(l.labels[1], "");
  EXPECT_EQ(l.labels[2], "5 dm");
  EXPECT_EQ(l.labels[3], "4 dm");
  EXPECT_EQ(l.labels[4], "7 cm");
  q.minor2 = 0;  // neither: both larger parts still shown
  l = BuildComparisonLine(q);
  EXPECT_EQ(l.labels[2], "5 dm");
  EXPECT_EQ(l.labels[3], "4 dm");
  // Decimals with a comma and no trailing zero; hectares without exponent.
  ComparedQuantities d{2, 2, 5, 3, 1, 150, 0, 12, 0, 2, 0};
  // 150 with two decimals reads 1,5. The two sides carry different kinds of unit here, so the
  // exponent flag must be decided for each side: off for ha, on for m.
  l = BuildComparisonLine(d);
  EXPECT_EQ(l.labels[2], "1,5 ha");
  EXPECT_EQ(l.labels[3], "12 m");
  EXPECT_FALSE(l.exponent[2]);
  EXPECT_TRUE(l.exponent[3]);
}

// The first argument holds the digits without a comma and the second how many of them follow it. 5
// with two places needs padding to 0,05, while 100 loses its zeros and the comma with them.
TEST(ComparisonTest, DecimalTexts) {
  EXPECT_EQ(DecimalText(150, 2), "1,5");
  EXPECT_EQ(DecimalText(5, 2), "0,05");
  EXPECT_EQ(DecimalText(100, 2), "1");
  EXPECT_EQ(DecimalText(42, 0), "42");
  EXPECT_EQ(DecimalText(1005, 3), "1,005");
  // In C++ -150 / 100 is -1 and -150 % 100 is -50, so the sign must be written once and not
  // repeated after the comma.
  EXPECT_EQ(DecimalText(-150, 2), "-1,5");
}

// Past the half hour the form names the next hour and counts back to it: 7:45 becomes 8 with 60 -
// 45 = 15 minutes missing. Exactly 30 minutes stays in the plain form even with the flag set.
TEST(TimeStoriesTest, KemForm) {
  EXPECT_EQ(TimeText(Spoken(7, 45, true)), "8 giờ kém 15 phút");
  EXPECT_EQ(TimeText(Spoken(7, 30, true)), "7 giờ 30 phút");
  EXPECT_EQ(TimeText(Spoken(7, 47, false)), "7 giờ 47 phút");
  // The next hour after 23 wraps to 0, so hour and minute alone would read as 0:15; only the kem
  // flag tells that the time lies before midnight.
  const SpokenTime late = Spoken(23, 45, true);
  EXPECT_EQ(late.hour, 0) << "no 24 o'clock";
  EXPECT_EQ(late.minute, 15);
  EXPECT_TRUE(late.kem);
}

TEST(TimeStoriesTest, ClockStoryTexts) {
  ClockStory s = GetClockStory(1, 3, 1, true, 7, 45, 0, 20, 0, 0);
  EXPECT_EQ(s.text, "Mẹ Sunu đi chợ mua rau lúc 8 giờ kém 15 phút. Mẹ đi chợ đúng 20 phút. Hỏi khi nào mẹ trở về nhà?");
  EXPECT_EQ(s.picture, "medicho.gif");
  // The optional last argument picks another picture for the same story; left out, it gives
  // medicho.gif as above.
  EXPECT_EQ(GetClockStory(1, 3, 1, false, 7, 45, 0, 20, 0, 0, 1).picture, "medicho3.gif");
  // This question gives both clock times and asks for the 25 minutes between them, so the duration
  // arguments are 0 and the end time is filled in instead.
  s = GetClockStory(1, 1, 2, false, 6, 40, 0, 0, 7, 5);
  EXPECT_EQ(s.text,
            "Pemi bắt đầu đi học lúc 6 giờ 40 phút và đến trường lúc 7 giờ 5 phút. Hỏi thời gian Pemi đi đến "
            "trường là bao nhiêu phút?");
  EXPECT_EQ(s.picture, "dihoc.gif");
  s = GetClockStory(2, 2, 1, false, 19, 30, 1, 45, 0, 0);
  EXPECT_EQ(s.text,
            "Buổi biểu diễn văn nghệ trường em bắt đầu lúc 19 giờ 30 phút và kéo dài trong 1 giờ 45 phút. Hỏi "
            "buổi biểu diễn văn nghệ kết thúc vào lúc nào?");
  EXPECT_EQ(s.picture, "bieudien.gif");
  // A story number with no entry gives an empty text and an empty picture.
  EXPECT_TRUE(GetClockStory(2, 4, 1, false, 1, 1, 1, 1, 1, 1).text.empty());
  EXPECT_TRUE(GetClockStory(2, 4, 1, false, 1, 1, 1, 1, 1, 1).picture.empty());
}

TEST(TimeStoriesTest, DateStoryTexts) {
  // 2024 is a leap year, so 28 February plus 2 days is 1 March. The return date is passed in but
  // must not appear in the text, since it is the answer.
  EXPECT_EQ(GetDateStory(1, 1, 28, 2, 2024, 2, 1, 3, 2024),
            "Bố của Pemi đi công tác từ ngày 28 tháng 2 năm 2024. Bố đi công tác 2 ngày. Hỏi bố Pemi về ngày nào?");
  // Here both dates are told and the 9 days, the plain difference 10 - 1, are what the pupil must
  // find.
  EXPECT_EQ(GetDateStory(2, 2, 1, 5, 2020, 9, 10, 5, 2020),
            "Đoàn văn công tỉnh em đi biểu diễn ngày 1 tháng 5 năm 2020 và về ngày 10 tháng 5 năm 2020. Hỏi đoàn "
            "đã biểu diễn trong bao nhiêu ngày?");
  EXPECT_EQ(GetDateStory(4, 1, 1, 1, 1, 1, 1, 1, 1), "");
}

// A century ends with its hundredth year: 1900 still belongs to the 19th and 1901 opens the 20th.
TEST(TimeStoriesTest, CenturiesAndLeapYearsAgainstTheStandardCalendar) {
  const struct {
    int32_t year, century;
  } centuries[] = {{1900, 19}, {1901, 20}, {2000, 20}, {2001, 21}, {100, 1}, {101, 2}, {3000, 30}};
  for (const auto& c : centuries) EXPECT_EQ(CenturyOf(c.year), c.century) << c.year;
  for (int32_t y = 1001; y <= 3000; ++y) {
    const bool leap = std::chrono::year{y}.is_leap();
    const YearQuestion q = GetYearQuestion(3, y, 0, 0, 0, 0, {}, {});
    ASSERT_EQ(q.expected, leap ? "Có" : "Không") << y;
    // The position inside the century runs from 1 to 100, never 0: 2000 is 2000 - 100 x 19 = 100
    // in century 20. The answer must lead back to the year itself.
    const YearQuestion nth = GetYearQuestion(2, y, 0, CenturyOf(y), y - 100 * (CenturyOf(y) - 1), 0, {}, {});
    ASSERT_GE(y - 100 * (CenturyOf(y) - 1), 1);
    ASSERT_LE(y - 100 * (CenturyOf(y) - 1), 100);
    ASSERT_EQ(nth.expected, std::to_string(y));
  }
  EXPECT_EQ(GetYearQuestion(1, 1900, 0, 19, 0, 0, {}, {}).text, " Năm 1900 thuộc thế kỷ nào?");
  EXPECT_EQ(GetYearQuestion(2, 2000, 0, 20, 100, 0, {}, {}).text, "Năm thứ 100 của thế kỷ 20 là năm nào?");
}

// Events are found by their year, in either list. The order of the texts follows the years and not
// the arguments: 1954 and 1969 are passed in that order, yet the 1969 event is told first.
TEST(TimeStoriesTest, EventQuestionsTellTheLaterEventFirst) {
  const std::vector<YearEvent> history{{"Chiến thắng A", 1954}, {"Sự kiện B", 1010}};
  const std::vector<YearEvent> inventions{{"Phát minh C", 1876}, {"Phát minh D", 1969}};
  YearQuestion q = GetYearQuestion(6, 1954, 1876, 0, 0, 78, history, inventions);
  EXPECT_EQ(q.text, "Chiến thắng A. Phát minh C. Hai sự kiện đó cách nhau bao nhiêu năm?");
  q = GetYearQuestion(6, 1954, 1969, 0, 0, 15, history, inventions);
  EXPECT_EQ(q.text, "Phát minh D. Chiến thắng A. Hai sự kiện đó cách nhau bao nhiêu năm?");
  EXPECT_EQ(q.expected, "15");
  q = GetYearQuestion(4, 1876, 0, 19, 0, 0, history, inventions);
  EXPECT_EQ(q.text, "Phát minh C. Năm đó thuộc thế kỷ nào?");
  EXPECT_EQ(q.expected, "19");
  EXPECT_EQ(q.maxLength, 3);
  q = GetYearQuestion(5, 1010, 2026, 0, 0, 1016, history, inventions);
  EXPECT_EQ(q.text, "Sự kiện B. Tính đến nay đã được bao nhiêu năm?");
  // 1500 matches no event in either list, so there is nothing to tell and the text is empty.
  EXPECT_TRUE(GetYearQuestion(5, 1500, 2026, 0, 0, 526, history, inventions).text.empty());
}

// Outer spaces and letter case are ignored, also for accented letters such as Ó and Ô, which
// ASCII-only folding would miss. The accents themselves still count, so Co is not accepted for Có.
TEST(TimeStoriesTest, YesNoWordsFoldTheSameOnBothSides) {
  EXPECT_TRUE(SameWord("  có ", "Có"));
  EXPECT_TRUE(SameWord("CÓ", "Có"));
  EXPECT_TRUE(SameWord("không", "Không"));
  EXPECT_TRUE(SameWord("KHÔNG", "Không"));
  EXPECT_FALSE(SameWord("Co", "Có"));
  EXPECT_FALSE(SameWord("Không", "Có"));
}

}  // namespace
}  // namespace ard::units
