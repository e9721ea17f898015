// The chart problem on its own: the axis top, the places of the pie's percentages, the question
// and its answer from a record and its values, and records whose categories the screen's rows
// were not made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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

// The round and the panel of the screen's pie, in the panel's twips.
PieLabelArea Pie() {
  PieLabelArea a;
  a.centreX = 2610;
  a.centreY = 2290;
  a.radius = 1645;
  a.left = a.top = a.gap = 30;
  a.right = 5570;
  a.bottom = 4270;
  return a;
}

// The middles of the slices of a pie of these shares (per cent), clockwise from the top.
std::vector<double> Middles(const std::vector<double>& shares) {
  std::vector<double> out;
  double before = 0;
  for (double s : shares) {
    out.push_back((before + s / 2) * 2 * std::numbers::pi / 100);
    before += s;
  }
  return out;
}

// How far the nearest point of the box lies from the centre.
double NearestReach(const PieLabelArea& a, const LabelBox& b) {
  const double x = std::clamp(a.centreX, b.left, b.left + b.width);
  const double y = std::clamp(a.centreY, b.top, b.top + b.height);
  return std::hypot(x - a.centreX, y - a.centreY);
}

double MiddleAngle(const PieLabelArea& a, const LabelBox& b) {
  const double angle = std::atan2(b.left + b.width / 2 - a.centreX, a.centreY - b.top - b.height / 2);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The turn from one angle to another, the short way round.
double Turn(double from, double to) { return std::remainder(to - from, 2 * std::numbers::pi); }

TEST(ChartProblem, PieLabelsStandAloneOnTheirSlicesJustOutsideTheRound) {
  const PieLabelArea a = Pie();
  // A lone box at the top, the right, the bottom and the left, and between them.
  for (double angle : {0.0, 0.7, 1.57, 2.5, 3.14, 3.9, 4.71, 5.6}) {
    const std::vector<LabelBox> boxes = PlacePieLabels(a, {{angle, 600, 270}});
    ASSERT_EQ(boxes.size(), 1u);
    const LabelBox& b = boxes[0];
    EXPECT_NEAR(Turn(angle, MiddleAngle(a, b)), 0, 1e-6) << angle;
    EXPECT_GE(NearestReach(a, b), a.radius + a.gap - 1) << angle;
    // No further out than the gap: its nearest corner or side lies on the tangent there.
    const double ux = std::sin(angle), uy = -std::cos(angle);
    double along = 1e9;
    for (double x : {b.left, b.left + b.width})
      for (double y : {b.top, b.top + b.height}) along = std::min(along, (x - a.centreX) * ux + (y - a.centreY) * uy);
    EXPECT_NEAR(along, a.radius + a.gap, 1) << angle;
    EXPECT_EQ(b.width, 600);
    EXPECT_EQ(b.height, 270);
  }
}

TEST(ChartProblem, PieLabelsOfSmallNeighbouringSlicesAreMovedApartAndKeptInThePanel) {
  const PieLabelArea a = Pie();
  const struct {
    const char* what;
    std::vector<double> shares;
  } pies[] = {
      {"two thin slices at the top", {1.6, 6, 10, 82.4}},
      {"two thin slices at the bottom, a wide one at the left", {25, 18.75, 6.25, 6.25, 43.75}},
      {"four thin slices in a row", {2, 2, 2, 2, 92}},
      {"thin slices either side of the top", {46, 50, 1, 1, 2}},
      {"halves", {50, 50}},
  };
  for (const auto& pie : pies) {
    std::vector<PieLabel> labels;
    for (double m : Middles(pie.shares)) labels.push_back({m, 700, 270});
    const std::vector<LabelBox> boxes = PlacePieLabels(a, labels);
    ASSERT_EQ(boxes.size(), labels.size()) << pie.what;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const LabelBox& b = boxes[i];
      EXPECT_GE(NearestReach(a, b), a.radius + a.gap - 1) << pie.what << " " << i;
      EXPECT_TRUE(b.left >= a.left && b.top >= a.top && b.left + b.width <= a.right && b.top + b.height <= a.bottom)
          << pie.what << " " << i << " at " << b.left << "," << b.top;
      // Near its own slice still: turned by a third of a right angle at most.
      EXPECT_LE(std::abs(Turn(labels[i].angle, MiddleAngle(a, b))), 0.53) << pie.what << " " << i;
      for (size_t j = 0; j < i; ++j) {
        const LabelBox& c = boxes[j];
        const bool apart = b.left + b.width + a.gap <= c.left + 1e-6 || c.left + c.width + a.gap <= b.left + 1e-6 ||
                           b.top + b.height + a.gap <= c.top + 1e-6 || c.top + c.height + a.gap <= b.top + 1e-6;
        EXPECT_TRUE(apart) << pie.what << ": " << j << " and " << i;
      }
    }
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
