// The fixed angle drawings and the judgement of typed answers.
#include <gtest/gtest.h>

#include <cmath>

#include "exercises/drawing/AngleSets.h"

namespace ard::drawing {
namespace {

// Each angle's kind agrees with its drawn arms: the dot product's sign, and a straight or
// right angle exactly (the drawings lean a little, so "right" allows a small slack).
TEST(AngleSets, KindsAgreeWithTheDrawing) {
  for (int set = 1; set <= 2; ++set)
    for (int k = 0; k < kAnglesPerSet; ++k) {
      const DrawnAngle& a = AngleOf(set, k);
      const double ux = a.first.x - a.vertex.x, uy = a.first.y - a.vertex.y;
      const double vx = a.second.x - a.vertex.x, vy = a.second.y - a.vertex.y;
      const double degrees = std::acos((ux * vx + uy * vy) / std::hypot(ux, uy) / std::hypot(vx, vy)) * 180 / M_PI;
      const std::string kind = a.kind;
      if (kind == "vuông") EXPECT_NEAR(degrees, 90, 3) << set << "/" << k;
      else if (kind == "bẹt") EXPECT_NEAR(degrees, 180, 0.01) << set << "/" << k;
      else if (kind == "nhọn") EXPECT_LT(degrees, 87) << set << "/" << k;
      else if (kind == "tù") EXPECT_GT(degrees, 93) << set << "/" << k;
      else ADD_FAILURE() << kind;
      EXPECT_EQ(IsRightAngle(set, k), kind == "vuông");
      EXPECT_EQ(IsStraightAngle(set, k), kind == "bẹt");
    }
}

TEST(AngleSets, FoldedAnswers) {
  struct Case {
    const char* typed;
    const char* folded;
  };
  const Case cases[] = {
      {"vuông", "VUÔNG"}, {" VUÔNG ", "VUÔNG"}, {"vuong", "VUONG"}, {"c.ó,", "CÓ"},
      {"  không ", "KHÔNG"}, {"a  b   c", "A B C"}, {"bẹt", "BẸT"}, {"BẸT", "BẸT"},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldedAngleAnswer(c.typed), c.folded) << c.typed;
  EXPECT_NE(FoldedAngleAnswer("vuong"), FoldedAngleAnswer("vuông"));
}

TEST(AngleSets, NameRows) {
  const std::vector<NamedAngle> one{{"ABC"}}, two{{"ABC"}, {"GHK"}}, none{};
  struct Case {
    std::vector<std::string> typed;
    const std::vector<NamedAngle>* angles;
    bool right;
  };
  const Case cases[] = {
      {{"CBA", "", ""}, &one, true},
      {{"", "ABC", ""}, &one, true},      // empty boxes may stand anywhere
      {{" abc", "", ""}, &one, true},     // trimmed and upper-cased
      {{"ABC", "DEF", ""}, &one, false},  // a name that is not in the row
      {{"", "", ""}, &one, false},
      {{"ABC", "CBA", ""}, &two, false},  // the same angle twice fills two boxes
      {{"ABC", "", "GHK"}, &two, true},
      {{"KHG", "ABC", ""}, &two, true},
      {{"ABC", "", ""}, &two, false},
      {{"", "", ""}, &none, true},
      {{"", "0", ""}, &none, false},      // the empty mark of a label matches no typed text
      {{"ABC", "", ""}, &none, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& t : c.typed) shown += "[" + t + "]";
    EXPECT_EQ(JudgeNameRow(c.typed, *c.angles), c.right) << shown << " of " << c.angles->size();
  }
}

}  // namespace
}  // namespace ard::drawing
