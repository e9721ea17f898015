// The chart problem on its own: the axis top, the places of the pie's percentages, the question
// and its answer from a record and its values, and records whose categories the screen's rows
// were not made for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exercises/wordproblems/ChartProblem.h"
#include "problems/draw/Random.h"

namespace ard::charts {
namespace {

ChartRecord Record(int kind, std::string labels) {
  ChartRecord r;
  r.Kind = static_cast<int16_t>(kind);
  r.Count = 3;
  r.Content = kind == 2 ? "Có <S> bạn+ mỗi bạn chọn một môn:" : "Số cây của các lớp+ năm nay:";
  r.Labels = std::move(labels);
  r.Question1 = "Lớp <index1> có bao nhiêu+ cây?";
  r.Question2 = "Hai lớp <index1> và <index2> có bao nhiêu cây?";
  r.Question3 = "Cả trường có bao nhiêu cây?";
  r.Unit = "cây";
  return r;
}

TEST(ChartProblem, AxisTopIsTheNextMultipleOfFiveAfterTheSteps) {
  const struct {
    double m, top;
  } cases[] = {{5, 5},     {7, 10},     {80, 80},       {96, 100},      {97, 100},      {100, 100}, {101, 145},
               {950, 995}, {980, 1935}, {1000, 1955}, {9990, 20945}, {10000, 20955}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundUpMaxData(c.m), c.top) << c.m;
}

TEST(ChartProblem, PieLabelsSitOutsideTheRoundInEachQuarter) {
  const double r = 1645, w = 600, h = 250;
  const struct {
    double b, dy, dx;
  } cases[] = {
      {0, -h, 0},                 // the top: the box's own height above the round
      {1.57, r, r},               // the right: beside the round at its middle
      {3.14, 2 * r, -w},          // the bottom, from the left half on: the box ends there
      {4.71, r - 250, -r - w},    // the left: the box ends at the round, 250 up
      {6.28, -250, -w},           // back at the top from the last quarter: 250 above
  };
  for (const auto& c : cases) {
    const PieOffset at = PlacePieLabel(r, c.b, w, h);
    EXPECT_NEAR(at.dy, c.dy, 2) << c.b;
    EXPECT_NEAR(at.dx, c.dx, 2) << c.b;
  }
}

TEST(ChartProblem, QuestionsNameTheirCategoriesAndAddTheirValues) {
  SeedRandom(5);
  const ChartRecord bar = Record(1, "4A + 4B+  4C");
  const std::vector<double> values = {30, 45, 12};
  for (int round = 0; round < 40; ++round) {
    const auto one = BuildChartProblem(bar, 1, 1, values, 0);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->names, (std::vector<std::string>{"4A", "4B", "4C"}));
    EXPECT_EQ(one->text, "Số cây của các lớp, năm nay:");
    EXPECT_EQ(one->questionText, "Lớp " + one->names[static_cast<size_t>(one->first)] + " có bao nhiêu, cây?");
    EXPECT_EQ(one->expected, values[static_cast<size_t>(one->first)]);
    EXPECT_EQ(one->axisTop, 45);

    const auto two = BuildChartProblem(bar, 1, 2, values, 0);
    ASSERT_TRUE(two);
    EXPECT_NE(two->first, two->second);  // never the same category twice
    EXPECT_EQ(two->expected, values[static_cast<size_t>(two->first)] + values[static_cast<size_t>(two->second)]);
  }
  const auto all = BuildChartProblem(bar, 1, 3, values, 0);
  EXPECT_EQ(all->questionText, "Cả trường có bao nhiêu cây?");
  EXPECT_EQ(all->expected, 87);
  EXPECT_EQ(DisplayName("đi bộ"), "Đi bộ");
  EXPECT_EQ(DisplayName("ăn uống"), "Ăn uống");
}

TEST(ChartProblem, PieSharesAndItsOwnQuestionThree) {
  const ChartRecord pie = Record(2, "bóng đá+cờ vua+bơi lội");
  const auto p = BuildChartProblem(pie, 2, 1, {1, 1, 2}, 4);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->text, "Có 4 bạn, mỗi bạn chọn một môn:");
  EXPECT_EQ(p->shares, (std::vector<double>{25, 25, 50}));
  EXPECT_EQ(ShareText(12.5), "12,5%");
  EXPECT_EQ(ShareText(50), "50%");
  // Question 3 on a pie asks for its total, with the record's own text.
  const auto total = BuildChartProblem(pie, 2, 3, {120, 60, 20}, 200);
  EXPECT_EQ(total->questionText, "Cả trường có bao nhiêu cây?");
  EXPECT_EQ(total->expected, 200);
  // A total of nothing gives shares of nothing, not a division by zero.
  const auto empty = BuildChartProblem(pie, 2, 1, {0, 0, 0}, 0);
  EXPECT_EQ(empty->shares, (std::vector<double>{0, 0, 0}));
}

TEST(ChartProblem, RecordsOutsideThreeToFiveCategoriesStillMakeAProblem) {
  SeedRandom(9);
  const struct {
    const char* labels;
    size_t columns;
    bool drawable;
  } cases[] = {
      {"gà", 1, false}, {"gà+vịt", 2, false}, {"a+b+c+d+e+f", 5, false}, {"", 0, false},
      {"a++c", 3, false}, {"a+b+c+d", 4, true},
  };
  for (const auto& c : cases) {
    const ChartRecord r = Record(1, c.labels);
    EXPECT_EQ(IsDrawable(r, 1), c.drawable) << c.labels;
    EXPECT_FALSE(IsDrawable(r, 2)) << c.labels;
    for (int question = 1; question <= 3; ++question) {
      const auto p = BuildChartProblem(r, 1, question, {0, 0, 0, 0, 0, 0}, 0);
      if (c.columns == 0) {
        EXPECT_FALSE(p) << "no category, no problem";
        continue;
      }
      ASSERT_TRUE(p) << c.labels;
      EXPECT_EQ(p->names.size(), c.columns);
      EXPECT_GT(p->axisTop, 0) << c.labels;  // the value heights divide by it
      if (question == 2 && c.columns == 1) {
        EXPECT_EQ(p->question, 1) << "one category cannot be asked twice";
      }
    }
  }
  // Values missing for some categories count 0; the value heights stay on the chart.
  const auto short_ = BuildChartProblem(Record(1, "a+b+c"), 1, 3, {20}, 0);
  EXPECT_EQ(short_->values, (std::vector<double>{20, 0, 0}));
  EXPECT_EQ(ValueLabelTop(0, 3950, 0, 0), 3950 - 860 + 450);
  EXPECT_EQ(ValueLabelTop(100, 3950, 20, 20), 100 + 450);
  EXPECT_EQ(ValueLabelTop(0, 3950, 20, 0), 3950 - 860 + 450);
  // The rows of names: three, four and five columns, and the row of three for fewer.
  EXPECT_EQ(ColumnRowFor(5).firstLeft + 4 * ColumnRowFor(5).step, 5640);
  EXPECT_EQ(ColumnRowFor(4).step, 1330);
  EXPECT_EQ(ColumnRowFor(4).valueDivisor, 4);
  EXPECT_EQ(ColumnRowFor(1).firstLeft, 1300);
}

}  // namespace
}  // namespace ard::charts
