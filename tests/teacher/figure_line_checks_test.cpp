// The checks of the polyline, triangle and circle panels at the edges of their limits.
#include <gtest/gtest.h>

#include <string>

#include "teacher/FigureLineChecks.h"

namespace ard::teacher {
namespace {

// Each row runs one entry through CheckPolylineData. The total must stay under 1000: 400+300+300
// is refused and 400+300+299 = 999 passes. Failures do not stop the checks, except an empty or
// zero box among the first count boxes, so the message left standing is that of the last rule that
// failed.
TEST(FigureLineChecks, PolylineStopsAtAnEmptyBoxThenLetsTheLastRefusalWin) {
  const struct {
    // Representations 0 and 1 are accepted; 2 is the value that draws the "not chosen" refusal.
    int count, representation;
    std::array<std::string, 5> lengths;
    std::string message;
  } rows[] = {
      {3, 0, {"400", "300", "300"}, "Tổng độ dài đường gấp khúc phải <1000"},
      {3, 1, {"400", "300", "299"}, ""},
      {3, 2, {"400", "300", "299"}, "Bạn chưa chọn kiểu đường gấp khúc !"},
      // Both the total and the representation fail: the later message stands.
      {3, 2, {"400", "300", "300"}, "Bạn chưa chọn kiểu đường gấp khúc !"},
      // A box with nothing in it ends the checks before the representation.
      {3, 2, {"5", "6", ""}, "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!"},
      {2, 0, {"0", "6"}, "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!"},
      // Boxes past the count are not read.
      {2, 0, {"5", "6", "", "999"}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lengths[0] + " " + row.lengths[1] + " " + row.lengths[2]);
    PolylineEntry e{row.count, row.representation, 1, 3, row.lengths};
    ProblemRecord r;
    std::string message;
    // An empty expected message means the row must pass, so the return value and the text are held
    // to agree: true exactly when nothing was written to message.
    EXPECT_EQ(CheckPolylineData(e, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  // A passing entry is also followed into the record: the count 3 lands in ProblemOption and the
  // last number before the lengths, 2, in UnitLevel.
  PolylineEntry e{3, 1, 1, 2, {"400", "300", "299"}};
  ProblemRecord r;
  std::string message;
  ASSERT_TRUE(CheckPolylineData(e, r, message));
  EXPECT_EQ(r.ProblemOption, 3);
  EXPECT_EQ(r.ProblemType, 1);
  EXPECT_EQ(r.QuestionKind, 1);
  EXPECT_EQ(r.UnitLevel, 2);
  // LengthList is filled from index 1, so the first box is at 1 and the third at 3.
  EXPECT_EQ(r.LengthList[1], 400);
  EXPECT_EQ(r.LengthList[3], 299);
}

// The sides are turned as a ring, not sorted, so neighbours stay neighbours: (2, 1, 7, 3) starts
// at 7 and runs on through 3, 2, 1. Sorting would describe a different quadrilateral.
TEST(FigureLineChecks, SidesTurnSoThatTheLongestComesFirst) {
  using T = std::array<int16_t, 3>;
  using Q = std::array<int16_t, 4>;
  EXPECT_EQ(RotateTriangleSides(8, 3, 6), (T{8, 3, 6}));
  EXPECT_EQ(RotateTriangleSides(3, 8, 6), (T{8, 6, 3}));
  EXPECT_EQ(RotateTriangleSides(3, 6, 8), (T{8, 3, 6}));
  // With two equal longest sides the start decides the result: from the third side the ring reads
  // 5, 5, 2, from the first it would read 5, 2, 5.
  EXPECT_EQ(RotateTriangleSides(5, 2, 5), (T{5, 5, 2}));  // the third before the first
  EXPECT_EQ(RotateTriangleSides(2, 5, 5), (T{5, 5, 2}));  // the second before the third
  EXPECT_EQ(RotateQuadSides(1, 4, 4, 4), (Q{4, 4, 4, 1}));
  // The same tie rule on four sides: the run of longest sides starts at the fourth, wraps to the
  // first, and so comes out together at the front.
  EXPECT_EQ(RotateQuadSides(4, 1, 1, 4), (Q{4, 4, 1, 1}));
  EXPECT_EQ(RotateQuadSides(2, 1, 7, 3), (Q{7, 3, 2, 1}));
}

// Figure 0 is the triangle and 1 the quadrilateral; question 1 reads two values instead of the
// sides. The longest side must be strictly shorter than the others together, so 4+4 = 8 and 2+3+4
// = 9 are refused. For the two values the quotient must lie above 0.1 and reach at most 10: 50/4 =
// 12.5 fails, 1/9 passes.
TEST(FigureLineChecks, TriangleAndQuadrilateralSides) {
  const struct {
    int figure, question;
    std::array<std::string, 4> values;
    std::string message;
  } rows[] = {
      {0, 0, {"3", "4", "8"}, "Bộ dữ liệu không tạo thành các cạnh của tam giác!"},
      {0, 0, {"4", "4", "8"}, "Bộ dữ liệu không tạo thành các cạnh của tam giác!"},
      {0, 0, {"8", "3", "6"}, ""},
      {0, 0, {"8", "", "6"}, "Bộ dữ liệu không hợp lệ!"},
      {0, 1, {"50", "4"}, "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!"},
      {0, 1, {"5", "4"}, ""},
      {0, 1, {"100", "10"}, ""},  // a ratio of 10 passes
      {0, 1, {"101", "10"}, "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!"},
      {0, 1, {"1", "10"}, "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!"},  // 0.1
      {0, 1, {"1", "9"}, ""},
      {0, 1, {"0", "9"}, "Bộ dữ liệu nhập không hợp lệ!"},
      {1, 0, {"10", "2", "3", "4"}, "Bộ dữ liệu không tạo thành các cạnh của tứ giác!"},
      {1, 0, {"9", "2", "3", "4"}, "Bộ dữ liệu không tạo thành các cạnh của tứ giác!"},
      {1, 0, {"10", "2", "", "4"}, "Bộ dữ liệu nhập không hợp lệ!"},
      // Sides that only close flat, with the fourth vertex on the base.
      {1, 0, {"3", "1", "1", "2"}, "Bạn nên nhập lại dữ liệu hợp lý!"},
      {1, 0, {"4", "2", "1", "3"}, ""},
      {1, 0, {"2", "3", "4", "5"}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.values[0] + " " + row.values[1] + " " + row.values[2] + " " + row.values[3]);
    PlaneFigureSides e{row.figure, row.question, 2, 3, row.values};
    // The same sides always get the same verdict.
    for (int again = 0; again < 40; ++again) {
      // A fresh record and message each round keep one round's result from standing in for the
      // next. The assertions end the test at the first verdict that differs.
      ProblemRecord r;
      std::string message;
      ASSERT_EQ(CheckFigureData(e, r, message), row.message.empty());
      ASSERT_EQ(message, row.message);
    }
  }
  ProblemRecord r;
  std::string message;
  // The record holds the turned sides, not the typed order: 3, 8, 6 is stored as 8, 6, 3 from
  // index 1.
  ASSERT_TRUE(CheckFigureData({0, 0, 2, 3, {"3", "8", "6"}}, r, message));
  EXPECT_EQ(r.LengthList[1], 8);
  EXPECT_EQ(r.LengthList[2], 6);
  EXPECT_EQ(r.LengthList[3], 3);
  EXPECT_EQ(r.ProblemOption, 3);
  EXPECT_EQ(r.ProblemSize, 2);
  ASSERT_TRUE(CheckFigureData({1, 0, 1, 1, {"2", "3", "4", "5"}}, r, message));
  EXPECT_EQ(r.ProblemType, 1);
  // 2, 3, 4, 5 turns to 5, 2, 3, 4, which puts the 4 typed third at index 4.
  EXPECT_EQ(r.LengthList[1], 5);
  EXPECT_EQ(r.LengthList[4], 4);
  // For question 1 nothing is turned: the first value goes to RealValue1 and the second to
  // LengthList[1]. The record is reused from the calls above, so the check has to overwrite the 5
  // that stood there.
  ASSERT_TRUE(CheckFigureData({0, 1, 1, 2, {"5", "4"}}, r, message));
  EXPECT_EQ(r.QuestionKind, 1);
  EXPECT_DOUBLE_EQ(r.RealValue1, 5);
  EXPECT_EQ(r.LengthList[1], 4);
}

// Problem 1 is the circumference and 2 the area; given 1 is the radius and 2 the diameter. Both
// limits are inclusive and describe the same largest circle, radius 50 or diameter 100. A leading
// zero, as in "07", counts as not a whole number.
TEST(FigureLineChecks, CircleNamesTheMeasureItRefuses) {
  const struct {
    int problem, given;
    std::string value, message;
  } rows[] = {
      {1, 1, "", "Bạn chưa nhập đủ dữ liệu!"},
      {1, 1, "12.5", "Bán kính phải là một số nguyên!"},
      {1, 2, "12.5", "Đường kính phải là một số nguyên!"},
      {1, 2, "07", "Đường kính phải là một số nguyên!"},
      {1, 1, "50", ""},
      {1, 1, "51", "Độ dài bán kính không lớn hơn 50!"},
      {1, 2, "100", ""},
      {1, 2, "101", "Độ dài đường kính không lớn hơn 100!"},
      // The area takes a radius even when the diameter was picked before.
      {2, 2, "60", "Độ dài bán kính không lớn hơn 50!"},
      {2, 1, "50", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.problem) + "/" + std::to_string(row.given) + " " + row.value);
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckCircleData({row.problem, row.given, 1, row.value}, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  ProblemRecord r;
  std::string message;
  ASSERT_TRUE(CheckCircleData({1, 2, 3, "100"}, r, message));
  EXPECT_EQ(r.Operation, 100);
  // Pi is taken as 3.14: a diameter of 100 gives 3.14 x 100 = 314.
  EXPECT_DOUBLE_EQ(r.RealValue2, 314);
  EXPECT_EQ(r.UnitLevel, 3);
  EXPECT_EQ(r.QuestionKind, 2);
  ASSERT_TRUE(CheckCircleData({1, 1, 0, "5"}, r, message));
  EXPECT_DOUBLE_EQ(r.RealValue1, 5);
  // For a given radius the same field holds 2 x 5 x 3.14 = 31.4.
  EXPECT_DOUBLE_EQ(r.RealValue2, 31.4);
  ASSERT_TRUE(CheckCircleData({2, 1, 0, "10"}, r, message));
  EXPECT_EQ(r.ProblemType, 2);
  // The area goes to its own field, RealValue3: 10 x 10 x 3.14 = 314.
  EXPECT_DOUBLE_EQ(r.RealValue3, 314);
}

}  // namespace
}  // namespace ard::teacher
