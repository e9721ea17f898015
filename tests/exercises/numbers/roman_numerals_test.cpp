// Roman numerals against a converter of the test's own, and the Roman numeral screen played as
// a pupil plays it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "exercises/numbers/RomanNumerals.h"
#include "exercises/numbers/frmdoiLama.h"
#include "sequence_support.h"

namespace ard::numbers {
namespace {

// The greedy conversion: the largest value that still fits, again and again.
std::string Greedy(int n) {
  static const std::pair<int, const char*> kSteps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                       {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                                       {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string out;
  for (const auto& [value, symbol] : kSteps)
    while (n >= value) {
      out += symbol;
      n -= value;
    }
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

TEST(RomanNumerals, OneToAThousandBothWaysAsTheGreedyConverterWritesThem) {
  EXPECT_EQ(RomanSymbols().size(), 28u);
  for (int n = 1; n <= 1000; ++n) {
    const std::string roman = Greedy(n);
    ASSERT_EQ(ToRoman(n), roman) << n;
    const RomanTask toRoman{n, 0}, toDecimal{n, 1};
    EXPECT_EQ(toRoman.Given(), std::to_string(n));
    EXPECT_TRUE(toRoman.IsRight(roman)) << n;
    EXPECT_TRUE(toRoman.IsRight(Lower(roman))) << n;  // either case: "cdix" for 409
    EXPECT_EQ(toDecimal.Given(), roman);
    EXPECT_TRUE(toDecimal.IsRight(std::to_string(n))) << n;
    EXPECT_FALSE(toDecimal.IsRight(std::to_string(n + 1))) << n;
    if (n < 1000) {
      EXPECT_FALSE(toRoman.IsRight(Greedy(n + 1))) << n;
    }
  }
  EXPECT_FALSE((RomanTask{5, 0}.IsRight("")));
  EXPECT_EQ(ToRoman(0), "");
}

}  // namespace
}  // namespace ard::numbers

namespace ard::sequencetest {
namespace {

class DoiLamaTest : public SequenceTest {
 protected:
  static void Number(int n, int direction) {
    gProblem.ProblemOption = static_cast<int16_t>(n);
    gProblem.ProblemType = static_cast<int16_t>(direction);
  }
};

TEST_F(DoiLamaTest, BothDirectionsPlayedFromTheirActionCodes) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmdoiLama>("C3105", [&](frmdoiLama& s) {
    EXPECT_EQ(s.Task().direction, 0);
    EXPECT_EQ(s.lblCauHoi.Caption(), "Chuyển số sau sang số La mã");
    Give(s, [] { Number(8, 0); });
    EXPECT_EQ(opened, "frmInputDiemDt");
    EXPECT_EQ(openedMode, 15);
    EXPECT_EQ(s.lblvalue[4].Caption(), "8 =");
    EXPECT_EQ(s.txtKetQua[0].MaxLength(), 4);  // VIII: the box shows the answer's length
    Png(s, "doilama_roman");
    // A check with an empty box does nothing.
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    driver.Type(s.txtKetQua[0], "v1iiiX");  // digits are swallowed, a full box takes no more
    EXPECT_EQ(s.txtKetQua[0].Text(), "viii");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Dungroi");
    driver.Type(s.txtKetQua[0], "\b");  // keys are swallowed while the feedback shows
    EXPECT_EQ(s.txtKetQua[0].Text(), "viii");

    // Wrong, with the solution; the pad of Roman letters and its erase key.
    Give(s, [] { Number(409, 0); });
    PadChars(s, "CDIXX");
    EXPECT_EQ(s.txtKetQua[0].Text(), "CDIX");
    PadKey(s, "xoa");
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    PadChars(s, "CCCC");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Sairoi");
    EXPECT_TRUE(s.lblDapAn[0].Visible());
    EXPECT_EQ(s.lblDapAn[0].Caption(), "CDIX");
    Png(s, "doilama_wrong");
    Press(s, kReset);
    EXPECT_FALSE(s.lblDapAn[0].Visible());
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    // The hint writes the answer and costs a point.
    Press(s, kHint);
    EXPECT_EQ(s.txtKetQua[0].Text(), "CDIX");
    EXPECT_EQ(gScore.Score, 4);
    ContinueUntilTheQuestion(s);
  });
}

// The feedback movie alone (no picture) holds the keys as well, in both directions.
TEST_F(DoiLamaTest, KeysWaitWhileOnlyTheFeedbackMovieShows) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.FeedbackStyle = 3;
  const struct {
    int direction;
    const char* answer;
  } cases[] = {{0, "XII"}, {1, "12"}};
  PlayCode<frmdoiLama>("C3105", [&](frmdoiLama& s) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.direction);
      Give(s, [&] { Number(12, c.direction); });
      driver.Type(s.txtKetQua[0], c.answer);
      EXPECT_EQ(s.txtKetQua[0].Text(), c.answer);
      Press(s, kCheck);
      ASSERT_TRUE(s.swfWR.Visible());
      ASSERT_FALSE(s.imgWR.Visible());
      driver.Type(s.txtKetQua[0], "\b");
      EXPECT_EQ(s.txtKetQua[0].Text(), c.answer);
    }
  });
}

TEST_F(DoiLamaTest, DecimalDirectionComparesByValue) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmdoiLama>("C3106", [&](frmdoiLama& s) {
    EXPECT_EQ(s.Task().direction, 1);
    EXPECT_EQ(s.lblCauHoi.Caption(), "Chuyển số La mã sau sang số thập phân");
    Give(s, [] { Number(999, 1); });
    EXPECT_EQ(s.lblvalue[4].Caption(), "CMXCIX =");
    driver.Type(s.txtKetQua[0], "M9x99");  // letters are swallowed
    EXPECT_EQ(s.txtKetQua[0].Text(), "999");
    Png(s, "doilama_decimal");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    // Every number of both sub-codes fits its box and the board.
    for (int n = 0; n < 60; ++n) {
      Press(s, kContinue);
      gScore.ProblemCount = 0;
      const ui::TextBox& box = s.txtKetQua[0];
      EXPECT_EQ(box.MaxLength(), static_cast<int>(s.Task().Expected().size()));
      EXPECT_LE(box.Left() + box.Width(), s.picTable.Width());
    }
  });
}

}  // namespace
}  // namespace ard::sequencetest
