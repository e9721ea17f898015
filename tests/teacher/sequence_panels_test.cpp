// The counting-sequence, Roman-numeral and comparison-chain panels of the points dialog: their
// checks at every limit, and the panels opened from their screens.
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "problems/draw/Random.h"
#include "teacher/SequenceChecks.h"
#include "teacher/SequencePanels.h"
#include "tests/teacher/points_panel_support.h"

namespace ard::teacher {
namespace {

// Each check turns typed text into a filled ProblemRecord or a message, and the first tests probe
// it on both sides of its limits. Where the check also draws numbers, many seeds are run and the
// rules of the result are tested, not exact values. The dialog tests at the end share one table of
// cases. Each case carries its own steps for filling a panel, judging the record and provoking a
// refusal, and two fixture helpers run them.
TEST(SequenceChecks, TheStartStaysWithinTheLargestNumberOfTheSequence) {
  const struct {
    // The last number of the sequence may not pass 9999, so the largest start is 9999 - step *
    // (length - 1). For 12 numbers in steps of 5 that is 9999 - 55 = 9944.
    int length, step, largest;
  } limits[] = {{10, 1, 9990}, {10, 2, 9981}, {10, 5, 9954}, {12, 1, 9988}, {12, 2, 9977}, {12, 5, 9944}};
  for (const auto& l : limits) {
    SCOPED_TRACE(l.largest);
    ProblemRecord r;
    std::string message;
    // The entry holds the length, the step, the number of blanks and the start as text.
    EXPECT_TRUE(CheckSequenceData({l.length, l.step, 1, std::to_string(l.largest)}, r, message));
    // The accepted start is stored in ProblemMax.
    EXPECT_EQ(r.ProblemMax, l.largest);
    // One above the limit must fail, and the message must quote the limit worked out for this
    // length and step.
    EXPECT_FALSE(CheckSequenceData({l.length, l.step, 1, std::to_string(l.largest + 1)}, r, message));
    EXPECT_EQ(message, "Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải >=0 và <= " + std::to_string(l.largest));
  }
  const struct {
    // These rows all use ten numbers in steps of 1. A leading zero is refused while "0" alone is
    // fine, and a text of 24 digits gets the range message, so its size must not break the
    // conversion.
    const char* start;
    const char* message;
  } starts[] = {
      {"", "Lỗi: Bạn chưa nhập số bắt đầu của dãy!"},
      {"05", "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!"},
      {"123456789012345678901234", "Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải >=0 và <= 9990"},
      {"0", ""},
  };
  for (const auto& s : starts) {
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckSequenceData({10, 1, 1, s.start}, r, message), *s.message == '\0') << s.start;
    EXPECT_EQ(message, s.message);
  }
}

TEST(SequenceChecks, BlanksAreDifferentPlacesLargestFirstInALayoutOfTheLength) {
  for (uint32_t seed = 0; seed < 30; ++seed) {
    SeedRandom(seed);
    for (int length : {10, 12}) {
      ProblemRecord r;
      std::string message;
      // Step and blanks are both 5 here, so the two fields compared next can't be told apart in
      // this test. The dialog case for this panel uses 5 and 3.
      ASSERT_TRUE(CheckSequenceData({length, 5, 5, "40"}, r, message));
      EXPECT_EQ(r.ProblemVariant, 5);
      EXPECT_EQ(r.ProblemOption, 5);
      ASSERT_EQ(r.ValueList.size(), 5u);
      // Walking the list backwards must give rising order, which means the list itself runs from
      // largest to smallest.
      EXPECT_TRUE(std::is_sorted(r.ValueList.rbegin(), r.ValueList.rend()));
      // A set drops duplicates, so a size of 5 proves that no place was drawn twice.
      EXPECT_EQ(std::set<double>(r.ValueList.begin(), r.ValueList.end()).size(), 5u);
      // Places count from 0, so in a sequence of ten the last possible one is 9.
      EXPECT_GE(r.ValueList.back(), 0);
      EXPECT_LE(r.ValueList.front(), length - 1);
      // Picture kinds 1 to 3 go with ten numbers, and 4 and 5 with twelve.
      if (length == 10) {
        EXPECT_GE(r.PictureKind, 1);
        EXPECT_LE(r.PictureKind, 3);
      } else {
        EXPECT_GE(r.PictureKind, 4);
        EXPECT_LE(r.PictureKind, 5);
      }
    }
  }
}

TEST(SequenceChecks, RomanNumberFromOneToAThousand) {
  const struct {
    // Both ends of the range are inside it, 1 and 1000. Zero is refused however many digits it is
    // typed with.
    const char* number;
    const char* message;
  } rows[] = {
      {"", "Bạn chưa nhập đủ dữ liệu"},
      {"0", "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000"},
      {"0000", "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000"},
      {"1001", "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000"},
      {"1", ""},
      {"1000", ""},
  };
  for (const auto& row : rows) {
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckRomanData(1, row.number, r, message), *row.message == '\0') << row.number;
    EXPECT_EQ(message, row.message);
  }
  ProblemRecord r;
  std::string message;
  // A leading zero is accepted here and read as 999, unlike the start of a sequence, where "05" is
  // refused.
  ASSERT_TRUE(CheckRomanData(1, "0999", r, message));
  EXPECT_EQ(r.ProblemType, 1);
  EXPECT_EQ(r.ProblemOption, 999);
}

TEST(SequenceChecks, ChainEndsAndTheLastFailingMessage) {
  // With a first number of 3 and a range of 100, the second may run from 3 + 2 = 5 to 100 - 3 =
  // 97.
  const char* second = "Số thứ 2 phải >= (số thứ 1+2) và <= (phạm vi số - 3)";
  const char* first = "Số thứ 1 phải >=3 và <= (số thứ 2 - 2)";
  const struct {
    // Later failures overwrite earlier ones, in the order whole numbers, second number, first
    // number. For 4 and 5 both limits fail, since 5 < 4 + 2 and 4 > 5 - 2, and the message about
    // the first number is the one that stays.
    const char *a, *b;
    int range;
    std::string message;
  } rows[] = {
      {"", "50", 100, "Bạn chưa nhập đủ dữ liệu!"},
      {"03", "50", 100, "Hai số phải là một số nguyên!"},
      {"03", "99", 100, second},  // every check runs: the last failure is shown
      {"3", "97", 100, ""},
      {"3", "98", 100, second},
      {"3", "997", 1000, ""},
      {"3", "998", 1000, second},
      {"2", "10", 100, first},
      {"3", "5", 100, ""},
      {"4", "5", 100, first},
      {"3", "2", 100, first},
      {"99999", "99999", 1000, first},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " " + row.b);
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckChainData({row.a, row.b, row.range, true, 0}, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
}

TEST(SequenceChecks, ChainDataHoldsNumbersBelowBetweenAndAboveTheEnds) {
  for (uint32_t seed = 0; seed < 40; ++seed) {
    SeedRandom(seed);
    ProblemRecord r;
    std::string message;
    // 3 and 5 are the tightest ends allowed: just 1 and 2 lie below and just 4 lies between. A
    // draw that can repeat a number or step outside its part would show up quickly.
    ASSERT_TRUE(CheckChainData({"3", "5", 100, false, 2}, r, message));
    EXPECT_EQ(r.ProblemMax, 100);
    // The false flag in the entry is stored as -1.
    EXPECT_EQ(r.ProblemOption, -1);
    EXPECT_EQ(r.ProblemVariant, 2);
    const std::vector<double>& d = r.ProblemData.List();
    // The seven places are two numbers below, the first end, one between, the second end and two
    // above.
    ASSERT_EQ(d.size(), 7u);
    EXPECT_NE(d[0], d[1]);
    for (int i : {0, 1}) {
      EXPECT_GE(d[static_cast<size_t>(i)], 1);
      EXPECT_LE(d[static_cast<size_t>(i)], 2);
    }
    EXPECT_EQ(d[2], 3);
    EXPECT_EQ(d[3], 4);  // the only number strictly between 3 and 5
    EXPECT_EQ(d[4], 5);
    EXPECT_NE(d[5], d[6]);
    for (int i : {5, 6}) {
      EXPECT_GE(d[static_cast<size_t>(i)], 6);
      EXPECT_LE(d[static_cast<size_t>(i)], 100);
    }
    // The same record is filled again. Had the old list been kept, index 3 would still hold 4 and
    // fail the next line.
    ASSERT_TRUE(CheckChainData({"10", "900", 1000, true, 0}, r, message));
    EXPECT_GT(r.ProblemData.List()[3], 10);
    EXPECT_LT(r.ProblemData.List()[3], 900);
  }
}

using SequenceDialog = PointsDialogTest;

// Each case gives the screen name, the steps that fill the panel, the test of the stored record, a
// piece of the expected answer, the steps that enter bad data, the label that shows the refusal
// and its text.
std::vector<PointsCase> Cases() {
  return {
      {"frmDienSo",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<SequencePanel>();
         EXPECT_EQ(p.CboArr.ListIndex(), 0);
         EXPECT_EQ(p.TxtNoMin.MaxLength(), 2);
         // The three choices stand for twelve numbers, steps of 5 and three blanks, as the record
         // test below shows. The start limit is then 9944, so 47 is well inside.
         p.CboArr.SetListIndex(1);
         p.cboBuocNhay.SetListIndex(2);
         p.CboSoVTthieu.SetListIndex(2);
         // The letter is dropped while typing, so "47" fits the limit of two characters.
         driver.Type(p.TxtNoMin, "4x7");
         EXPECT_EQ(p.TxtNoMin.Text(), "47");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemMax, 47);
         EXPECT_EQ(r.ProblemVariant, 5);
         EXPECT_EQ(r.ProblemOption, 3);
         // A picture kind of 4 or more shows that the length of twelve was taken.
         EXPECT_GE(r.PictureKind, 4);
         EXPECT_EQ(r.ValueList.size(), 3u);
       },
       "",
       [](testing::TestDriver& driver, frmInputDiemDt& d) { driver.Type(d.PanelAs<SequencePanel>().TxtNoMin, "05"); },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<SequencePanel>().LblLoiDienSo; },
       "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!"},
      {"frmdoiLama",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<RomanPanel>();
         EXPECT_TRUE(p.Option1[0].Value());
         driver.Type(p.TxtSo, "1994");
         // The text is replaced directly, so 994 is what gets stored and written as CMXCIV.
         p.TxtSo.SetText("994");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 0);
         EXPECT_EQ(r.ProblemOption, 994);
       },
       "CMXCIV",
       [](testing::TestDriver& driver, frmInputDiemDt& d) { driver.Type(d.PanelAs<RomanPanel>().TxtSo, "0"); },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<RomanPanel>().LblTb; },
       "Dữ liệu không hợp lệ, số nhập > 0 và <= 1000"},
      {"frmPutNumCorrect",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<ChainPanel>();
         EXPECT_EQ(p.cboPviPutNumcorr.ListIndex(), 0);
         // With ends 3 and 5 the number between must be 4, so the expected answer is fixed
         // although the other numbers are drawn.
         driver.Type(p.txtPutNumCorr[0], "3");
         driver.Type(p.txtPutNumCorr[1], "5");
         driver.Click(p.OptKieuBieuDien[1]);
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemMax, 100);
         EXPECT_EQ(r.ProblemOption, 0);
         EXPECT_EQ(r.ProblemVariant, 1);
         ASSERT_EQ(r.ProblemData.List().size(), 7u);
       },
       "4|",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<ChainPanel>();
         // The second number, 10, is within its own limits, so the refusal can only come from the
         // first being below 3.
         driver.Type(p.txtPutNumCorr[0], "2");
         driver.Type(p.txtPutNumCorr[1], "10");
       },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<ChainPanel>().lblErrPutNumCorr; },
       "Số thứ 1 phải >=3 và <= (số thứ 2 - 2)"},
  };
}

TEST_F(SequenceDialog, ValidDataMakesTheScreensNextProblem) {
  // All panels go through the same helper, so a new one needs only another entry in Cases().
  for (const PointsCase& c : Cases()) ValidDataMakesTheNextProblem(c);
}

TEST_F(SequenceDialog, RefusedDataShowsItsMessageAndCancelKeepsTheProblem) {
  for (const PointsCase& c : Cases()) RefusedDataStaysAndCancelKeepsEverything(c);
}

}  // namespace
}  // namespace ard::teacher
