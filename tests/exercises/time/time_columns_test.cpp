// Time quantities added, subtracted and multiplied in columns: the worked numbers, every pattern
// drawn many times against arithmetic in the smaller unit, and both screens played as a pupil.
#include "tests/exercises/time/time_support.h"

#include <algorithm>
#include <array>

#include "exercises/time/TimeColumns.h"
#include "exercises/time/frmClockAdd.h"
#include "exercises/time/frmClockMulti.h"
#include "exercises/units/QuantityColumns.h"
#include "problems/time/ClockTime.h"
#include "problems/units/Units.h"
#include "state/DispatchState.h"
#include "tests/support/ColumnResultKeys.h"

namespace ard::timetest {
namespace {

using clock::TimeColumns;

std::string Boxes(const TimeColumns& t) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += (t.Shown(i) ? t.Expected(i) : "-") + (i < 3 ? " " : "");
  return s;
}

TEST(TimeColumns, WorkedNumbersOfSumsAndProducts) {
  struct Case {
    TimeColumns t;
    const char *line, *rows, *boxes, *raw, *normal;
  } cases[] = {
      {TimeColumns::Sum(2, 0, 30, 25, 17, 45), "30 giờ 25 phút + 17 giờ 45 phút", "30 25 17 45", "47 70 48 10",
       "47 giờ 70 phút", "48 giờ 10 phút"},
      {TimeColumns::Sum(4, 0, 3, 4, 2, 3), "3 tuần 4 ngày + 2 tuần 3 ngày", "3 4 2 3", "5 7 6 -", "5 tuần 7 ngày",
       "6 tuần 0 ngày"},
      {TimeColumns::Sum(2, 1, 5, 10, 2, 40), "5 giờ 10 phút - 2 giờ 40 phút", "4 70 2 40", "2 30 2 30",
       "2 giờ 30 phút", "2 giờ 30 phút"},
      {TimeColumns::Sum(7, 1, 6, 50, 6, 20), "6 thế kỷ 50 năm - 6 thế kỷ 20 năm", "6 50 6 20", "0 30 - 30",
       "0 thế kỷ 30 năm", "0 thế kỷ 30 năm"},
      {TimeColumns::Product(2, 8, 30, 25), "30 giờ 25 phút x 8", "30 25 0 8", "240 200 243 20", "240 giờ 200 phút",
       "243 giờ 20 phút"},
      {TimeColumns::Product(2, 4, 2, 15), "2 giờ 15 phút x 4", "2 15 0 4", "8 60 9 -", "8 giờ 60 phút", "9 giờ"},
      {TimeColumns::Product(6, 9, 9999, 11), "9999 năm 11 tháng x 9", "9999 11 0 9", "89991 99 89999 3",
       "89991 năm 99 tháng", "89999 năm 3 tháng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.t.line, c.line);
    EXPECT_EQ(std::to_string(c.t.row1Major) + " " + std::to_string(c.t.row1Minor) + " " + std::to_string(c.t.row2Major) +
                  " " + std::to_string(c.t.row2Minor),
              c.rows);
    EXPECT_EQ(Boxes(c.t), c.boxes);
    EXPECT_EQ(c.t.rawText, c.raw);
    EXPECT_EQ(c.t.normalText, c.normal);
  }
}

// Subtractions worked by hand in the smaller unit: both quantities as totals (1 giờ 40 phút is
// 100 phút), the difference of the larger less the smaller, and the rows as the columns write
// them, larger first, with one unit borrowed when the smaller parts need it. The quantity column
// engine, given the same numbers, writes the same rows and results.
TEST(TimeColumns, SubtractionsWorkedInTheSmallerUnit) {
  struct Case {
    int unit;
    int64_t A, a, B, b;
    int64_t f, first, second;  // smaller units in one larger; the two quantities in smaller units
    const char *line, *rows;
  } cases[] = {
      {2, 5, 10, 2, 40, 60, 310, 160, "5 giờ 10 phút - 2 giờ 40 phút", "4 70 2 40"},
      {2, 3, 10, 1, 45, 60, 190, 105, "3 giờ 10 phút - 1 giờ 45 phút", "2 70 1 45"},
      {2, 7, 45, 7, 5, 60, 465, 425, "7 giờ 45 phút - 7 giờ 5 phút", "7 45 7 5"},
      // The smaller time first: written the other way round (not -2 giờ 25 phút).
      {2, 1, 40, 3, 15, 60, 100, 195, "3 giờ 15 phút - 1 giờ 40 phút", "2 75 1 40"},
      {2, 1, 5, 2, 0, 60, 65, 120, "2 giờ 0 phút - 1 giờ 5 phút", "1 60 1 5"},
      {2, 0, 20, 0, 50, 60, 20, 50, "0 giờ 50 phút - 0 giờ 20 phút", "0 50 0 20"},
      {1, 4, 10, 6, 5, 60, 250, 365, "6 phút 5 giây - 4 phút 10 giây", "5 65 4 10"},
      {3, 1, 20, 2, 3, 24, 44, 51, "2 ngày 3 giờ - 1 ngày 20 giờ", "1 27 1 20"},
      {2, 2, 30, 2, 30, 60, 150, 150, "2 giờ 30 phút - 2 giờ 30 phút", "2 30 2 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TimeColumns t = TimeColumns::Sum(c.unit, 1, c.A, c.a, c.B, c.b);
    ASSERT_EQ(t.factor, c.f);
    const int64_t difference = c.first > c.second ? c.first - c.second : c.second - c.first;
    EXPECT_EQ(t.line, c.line);
    const std::string rows = std::to_string(t.row1Major) + " " + std::to_string(t.row1Minor) + " " +
                             std::to_string(t.row2Major) + " " + std::to_string(t.row2Minor);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(t.row1Major * c.f + t.row1Minor, std::max(c.first, c.second)) << "borrowing keeps the first time";
    for (int box : {0, 2}) {
      EXPECT_EQ(t.Expected(box), std::to_string(difference / c.f)) << box;
      EXPECT_EQ(t.Expected(box + 1), std::to_string(difference % c.f)) << box + 1;
    }
    const units::ColumnCalc q = units::AddSubtractColumns(true, c.A, c.a, c.B, c.b, c.f);
    EXPECT_EQ(std::to_string(q.row1Major) + " " + std::to_string(q.row1Minor) + " " + std::to_string(q.secondMajor) +
                  " " + std::to_string(q.secondMinor),
              rows);
    EXPECT_EQ((std::array<int64_t, 4>{q.A, q.B, q.C, q.G}), t.expected);
  }
}

// Every pattern of both screens, drawn many times: the normalised result is the sum, difference
// or product worked in the smaller unit, the raw row is the sum unit by unit, nothing is
// negative and the smaller part stays below its factor.
TEST(TimeColumns, EveryPatternAgreesWithArithmeticInTheSmallerUnit) {
  SeedRandom(9);
  using Sum = void (*)(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&);
  const Sum sums[] = {RandomClockAdd1, RandomClockAdd2, RandomClockAdd3, RandomClockAdd4};
  for (int pattern = 0; pattern < 4; ++pattern) {
    for (int i = 0; i < 500; ++i) {
      int16_t unit = 0, op = 0, A = 0, a = 0, B = 0, b = 0;
      sums[pattern](unit, op, A, a, B, b);
      const TimeColumns t = TimeColumns::Sum(unit, op, A, a, B, b);
      const int64_t f = t.factor;
      const int64_t first = A * f + a, second = B * f + b;
      SCOPED_TRACE(t.line);
      ASSERT_GT(f, 0);
      EXPECT_EQ(t.expected[2] * f + t.expected[3], op == 0 ? first + second : first - second);
      EXPECT_EQ(t.expected[0] * f + t.expected[1], op == 0 ? first + second : first - second);
      EXPECT_LT(t.expected[3], f);
      EXPECT_EQ(t.borrows, op == 1 && a < b);
      for (int64_t v : t.expected) EXPECT_GE(v, 0);
      EXPECT_TRUE(t.Shown(2) || t.Shown(3)) << "the normalised row shows a box";
      EXPECT_EQ(pattern % 2 == 1, op == 0 ? a + b >= f : a < b);
    }
  }
  for (int pattern = 1; pattern <= 2; ++pattern) {
    for (int i = 0; i < 500; ++i) {
      int16_t unit = 0, n = 0, A = 0, a = 0;
      (pattern == 1 ? RandomClockMulti1 : RandomClockMulti2)(unit, n, A, a);
      const TimeColumns t = TimeColumns::Product(unit, n, A, a);
      const int64_t f = t.factor;
      SCOPED_TRACE(t.line);
      EXPECT_EQ(t.expected[2] * f + t.expected[3], n * (A * f + a));
      EXPECT_EQ(t.expected[0], n * A);
      EXPECT_EQ(t.expected[1], n * a);
      EXPECT_LT(t.expected[3], f);
      EXPECT_EQ(pattern == 2, n * a >= f);
      EXPECT_LE(t.Expected(2).size(), 5u);
    }
  }
}

TEST_F(TimeTest, ClockAddPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmClockAdd>("T5201b", [&](frmClockAdd& s) {
    EXPECT_EQ(gProblem.ProblemVariant, 2);
    const TimeColumns& t = s.Columns();
    EXPECT_EQ(s.lblCH.Caption(), t.line);
    EXPECT_TRUE(s.txtValue[0].HasFocus());
    // The raw row is typed from the right, as in column arithmetic.
    for (int box = 0; box < 4; ++box) {
      if (!s.Shown(box)) continue;
      driver.Click(s.txtValue[box]);
      const std::string e = t.Expected(box);
      s.txtValue[box].SetSelStart(0);
      for (size_t k = 0; k < e.size(); ++k)
        driver.TypeHere(std::string(1, box < 2 ? e[e.size() - 1 - k] : e[k]));
      EXPECT_EQ(s.txtValue[box].Text(), e) << box;
    }
    Png(s, "clockadd_T5201b");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);

    // A wrong normalised row shows its worked answer only.
    Press(s, kContinue);
    driver.Click(s.txtValue[0]);
    driver.TypeHere(s.Columns().Expected(0).substr(0, 1) == "9" ? "1" : "9");
    for (int box = 2; box < 4; ++box) {
      if (!s.Shown(box)) continue;
      driver.Click(s.txtValue[box]);
      driver.TypeHere(s.Columns().Expected(box));
    }
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA[1].Visible());
    EXPECT_FALSE(s.lblDA[0].Visible());
    EXPECT_EQ(s.txtValue[0].ForeColor(), 16744703u);
    EXPECT_EQ(s.txtValue[1].ForeColor(), 16744703u) << "an empty box is wrong";
    Png(s, "clockadd_wrong");
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(TimeTest, ClockAddTypingFromTheRightFullBoxesAndHints) {
  Play<frmClockAdd>("T5202", [&](frmClockAdd& s) {
    Give(s, [] {
      gProblem.UnitLevel = 2;
      gProblem.Operation = 1;
      gProblem.Amount1Major = 5;
      gProblem.Amount1Minor = 10;
      gProblem.Amount2Major = 2;
      gProblem.Amount2Minor = 40;
    });
    EXPECT_EQ(openedMode, 2);
    EXPECT_EQ(s.lblSo[0].Caption(), "4");
    EXPECT_EQ(s.lblSo[2].Caption(), "70");
    EXPECT_TRUE(s.picPT.Visible());
    EXPECT_FALSE(s.lblPT.Visible());
    Png(s, "clockadd_borrow");
    // Box 1 of the raw row: 3 then 0 reads "03"? No: typed from the right, "30".
    driver.Click(s.txtValue[1]);
    s.txtValue[1].SetSelStart(0);
    driver.TypeHere("03");
    EXPECT_EQ(s.txtValue[1].Text(), "30");
    // A digit into the full box is not entered: the input moves on to box 2.
    driver.TypeHere("7");
    EXPECT_EQ(s.txtValue[1].Text(), "30");
    EXPECT_EQ(s.CurrentBox, 2);
    // The normalised row is written left to right.
    driver.TypeHere("2");
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(s.CurrentBox, 3);
    PadKey(s, "3");
    PadKey(s, "0");
    EXPECT_EQ(s.txtValue[3].Text(), "30");
    // The hint fills box 0 and costs its points only while there are any.
    gScore.Score = 0;
    driver.Click(s.txtValue[0]);
    Press(s, kHint);
    EXPECT_EQ(s.txtValue[0].Text(), "2");
    EXPECT_EQ(gScore.Score, 0);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(TimeTest, ClockAddColumnResultsTypedFromTheRight) {
  Play<frmClockAdd>("T5201", [&](frmClockAdd& s) {
    Give(s, [] {
      gProblem.UnitLevel = 2;
      gProblem.Operation = 0;
      gProblem.Amount1Major = 30;
      gProblem.Amount1Minor = 25;
      gProblem.Amount2Major = 17;
      gProblem.Amount2Minor = 45;
    });
    ExpectColumnResultRows(driver, s, {&s.txtValue[0], &s.txtValue[1], &s.txtValue[2], &s.txtValue[3]});
    // A digit or a pad key gives a box marked wrong the digit colour back.
    for (bool pad : {false, true}) {
      s.txtValue[2].SetText("");
      s.txtValue[2].SetForeColor(16744703);
      driver.Click(s.txtValue[2]);
      if (pad)
        PadKey(s, "4");
      else
        driver.TypeHere("4");
      EXPECT_EQ(s.txtValue[2].ForeColor(), 12648447u) << pad;
    }
    // Keys wait from the check until the next problem.
    s.txtValue[3].SetText("");
    Press(s, kCheck);
    driver.Type(s.txtValue[3], "1");
    EXPECT_EQ(s.txtValue[3].Text(), "");
  });
}

TEST_F(TimeTest, ClockMultiHidesAZeroSmallerPartAndWidensItsBoxes) {
  Play<frmClockMulti>("T5203", [&](frmClockMulti& s) {
    EXPECT_TRUE(gProblem.ProblemOption >= 2 && gProblem.ProblemOption <= 9);
    Png(s, "clockmulti_T5203");
    Give(s, [] {
      gProblem.UnitLevel = 2;
      gProblem.ProblemOption = 4;
      gProblem.Amount1Major = 2;
      gProblem.Amount1Minor = 15;
    });
    EXPECT_EQ(openedMode, 3);
    EXPECT_EQ(s.lblPT.Caption(), "x");
    EXPECT_FALSE(s.txtValue[3].Visible());
    EXPECT_FALSE(s.lblChu[5].Visible());
    EXPECT_EQ(s.lblDA.Caption(), "9 giờ");
    Give(s, [] {
      gProblem.UnitLevel = 6;
      gProblem.ProblemOption = 9;
      gProblem.Amount1Major = 9999;
      gProblem.Amount1Minor = 11;
    });
    EXPECT_GE(s.txtValue[0].Width(), ui::TextWidthTwips(s.txtValue[0].Font(), "99999")) << "five digits fit";
    EXPECT_EQ(s.txtValue[0].MaxLength(), 5);
    Png(s, "clockmulti_five_digits");
    gSettings.ShowSolutionFlag = true;
    driver.Click(s.txtValue[2]);
    driver.TypeHere("89999");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.LblDaNhan.Visible());
    EXPECT_TRUE(s.lblDA.Visible()) << "box 3 was left empty";
    Png(s, "clockmulti_wrong");
  });
}

}  // namespace
}  // namespace ard::timetest
