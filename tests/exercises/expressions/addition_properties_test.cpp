// The problems of the properties of addition without the screen: what the boxes expect, the
// convenient sum's pair in either order, the marks and their labels, the sign between two sums,
// and the hint that follows the other pair box.
#include <gtest/gtest.h>

#include "exercises/expressions/AdditionProperties.h"

namespace ard::addprops {
namespace {

Problem Convenient(int64_t a, int64_t b, int64_t c, int pattern) {
  Problem p;
  p.kind = Kind::ConvenientSum;
  p.a = a, p.b = b, p.c = c, p.pattern = pattern;
  return p;
}

TEST(AdditionProperties, WrittenPartsAndExpectedValues) {
  Problem p;
  p.kind = Kind::Commutative;
  p.a = 125, p.b = 36, p.variant = 1;
  EXPECT_EQ(p.Parts()[0], "125 + 36 = 36 +");
  EXPECT_EQ(p.Expected()[0], 125);
  EXPECT_EQ(p.Expected()[1], 161);
  p.variant = 2;
  EXPECT_EQ(p.Parts()[1], "+ 125 =");
  EXPECT_EQ(p.Expected()[0], 36);
  EXPECT_EQ(p.Limit(1), 3);
  const Problem q = Convenient(47, 125, 75, 2);  // 125 + 75 is the round pair
  EXPECT_EQ(q.Parts()[0], "47 + 125 + 75");
  EXPECT_EQ(q.Expected(), (std::array<int64_t, 3>{200, 47, 247}));
  EXPECT_EQ(q.Limit(0), 3);
  EXPECT_EQ(q.Limit(1), 3);  // sized for the longer of the pair's two values
}

TEST(AdditionProperties, CompareSumsSign) {
  struct Row {
    int64_t a, b, c;
    int variant;
    const char* sign;
  };
  const Row rows[] = {{30, 40, 41, 1, "<"}, {30, 40, 39, 1, ">"}, {30, 40, 40, 1, "="}, {30, 40, 30, 2, "="},
                      {30, 40, 29, 2, ">"}};
  for (const Row& r : rows) {
    Problem p;
    p.kind = Kind::CompareSums;
    p.a = r.a, p.b = r.b, p.c = r.c, p.variant = r.variant;
    SCOPED_TRACE(p.Parts()[0] + " ? " + p.Parts()[1]);
    EXPECT_EQ(p.Sign(), r.sign);
    EXPECT_TRUE(Judge(p, {std::string(" ") + r.sign + " ", "", ""}).right);  // blanks ignored
    EXPECT_FALSE(Judge(p, {r.sign == std::string("=") ? "<" : "=", "", ""}).right);
  }
}

TEST(AdditionProperties, ConvenientSumJudge) {
  const Problem p = Convenient(47, 125, 75, 2);  // pair 200, other 47, total 247
  struct Row {
    std::array<std::string, 3> boxes;
    bool right;
    std::array<bool, 3> wrong;
    std::array<std::string, 3> labels;
  };
  const Row rows[] = {
      {{"200", "47", "247"}, true, {}, {}},
      {{"47", "200", "247"}, true, {}, {}},
      {{"200", "47", "0247"}, false, {false, false, true}, {"", "", "247"}},  // a leading zero
      {{"200", "48", "247"}, false, {false, true, false}, {"", "47", ""}},
      {{"47", "48", "247"}, false, {false, true, false}, {"", "200", ""}},
      {{"", "47", "247"}, false, {true, false, false}, {"200", "", ""}},       // box 1 is digits: not marked
      {{"", "", "247"}, false, {true, true, false}, {"200", "47", ""}},
      {{"199", "47", "247"}, false, {true, false, false}, {"200", "", ""}},    // box 1 holds one of the two
      {{"199", "46", "247"}, false, {true, true, false}, {"200", "47", ""}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.boxes[0] + " + " + r.boxes[1] + " = " + r.boxes[2]);
    const Verdict v = Judge(p, r.boxes);
    EXPECT_EQ(v.right, r.right);
    EXPECT_EQ(v.wrong, r.wrong);
    EXPECT_EQ(v.labels, r.labels);
  }
}

TEST(AdditionProperties, HintFollowsTheOtherPairBox) {
  const Problem p = Convenient(47, 125, 75, 2);
  EXPECT_EQ(HintText(p, 0, {"", "", ""}), "200");
  EXPECT_EQ(HintText(p, 0, {"", "200", ""}), "47");
  EXPECT_EQ(HintText(p, 1, {"47", "", ""}), "200");
  EXPECT_EQ(HintText(p, 1, {"200", "", ""}), "47");
  EXPECT_EQ(HintText(p, 1, {"5", "", ""}), "47");
  EXPECT_EQ(HintText(p, 2, {"", "", ""}), "247");
}

}  // namespace
}  // namespace ard::addprops
