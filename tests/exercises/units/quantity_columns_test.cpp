// The written calculations with two-unit quantities, without a screen: the column results and
// their normalised form, the division worksheets with their conversion rows, the order the
// boxes are filled in and the arrow keys, and properties over random quantities and factors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exercises/units/QuantityColumns.h"

namespace ard::units {
namespace {

struct ColumnCase {
  int op;  // 0 +, 1 -, 2 x
  int64_t a1, b1, a2, b2, f;
  int64_t row1Major, row1Minor, A, B, C, G;
};

TEST(QuantityColumns, ColumnResults) {
  const ColumnCase cases[] = {
      {0, 12, 5, 3, 7, 10, 12, 5, 15, 12, 16, 2},     // 12 m 5 dm + 3 m 7 dm
      {0, 2, 5, 1, 5, 10, 2, 5, 3, 10, 4, 0},         // the smaller part normalises to 0
      {0, 5, 40, 2, 75, 100, 5, 40, 7, 115, 8, 15},   // area
      {0, 7, 35, 2, 40, 60, 7, 35, 9, 75, 10, 15},    // 7 giờ 35 phút + 2 giờ 40 phút
      {1, 12, 5, 3, 7, 10, 11, 15, 8, 8, 8, 8},       // one unit borrowed
      {1, 12, 7, 3, 7, 10, 12, 7, 9, 0, 9, 0},        // nothing borrowed
      {1, 12, 3, 5, 17, 10, 10, 23, 5, 6, 5, 6},      // a smaller part above f borrows two
      {1, 12, 3, 5, 13, 10, 11, 13, 6, 0, 6, 0},      // exactly as many as needed: 6 m, not 5 m 10 dm
      {1, 1, 50, 0, 2, 10, 5, 10, 5, 8, 5, 8},        // a large first smaller part gives units back
      {1, 3, 10, 1, 45, 60, 2, 70, 1, 25, 1, 25},     // 3 giờ 10 phút - 1 giờ 45 phút
      {1, 2, 5, 1, 50, 60, 1, 65, 0, 15, 0, 15},      // 2 giờ 5 phút - 1 giờ 50 phút
      {2, 4, 8, 3, 0, 10, 4, 8, 12, 24, 14, 4},       // 4 kg 8 hg x 3
      {2, 3, 25, 4, 0, 100, 3, 25, 12, 100, 13, 0},   // 3 m² 25 dm² x 4
      {2, 1, 25, 3, 0, 60, 1, 25, 3, 75, 4, 15},      // 1 giờ 25 phút x 3
      {2, 40000, 99999, 60000, 0, 1000, 40000, 99999, 2400000000, 5999940000, 2405999940, 0},  // past 32 bits
  };
  for (const ColumnCase& c : cases) {
    const ColumnCalc r = c.op == 2 ? MultiplyColumns(c.a1, c.b1, c.a2, c.f)
                                   : AddSubtractColumns(c.op == 1, c.a1, c.b1, c.a2, c.b2, c.f);
    SCOPED_TRACE(std::to_string(c.a1) + " " + std::to_string(c.b1) + " op" + std::to_string(c.op));
    EXPECT_EQ(r.row1Major, c.row1Major);
    EXPECT_EQ(r.row1Minor, c.row1Minor);
    EXPECT_EQ((std::vector<int64_t>{r.A, r.B, r.C, r.G}), (std::vector<int64_t>{c.A, c.B, c.C, c.G}));
  }
}

TEST(QuantityColumns, SubtractionOfTheSmallerQuantityIsWrittenTheOtherWayRound) {
  const ColumnCalc r = AddSubtractColumns(true, 2, 3, 5, 1, 10);
  EXPECT_TRUE(r.swapped);
  EXPECT_EQ(r.row1Major, 4);
  EXPECT_EQ(r.row1Minor, 11);
  EXPECT_EQ(r.C, 2);
  EXPECT_EQ(r.G, 8);
}

// The digits of a worksheet row read as a number, highest place first.
std::string ReadRow(const Worksheet& w, int row) {
  std::string text;
  for (int c = w.grid.LastColumn(); c >= 0; --c)
    if (w.grid.HasBox(c, row)) text += w.grid.At(c, row).Expected;
  return text;
}
std::string ReadQuotient(const Worksheet& w) {
  std::string text;
  for (const std::string& d : w.quotient) text += d;
  return std::to_string(std::stoll(text));
}

// Every step of a short division written in rows 0..k of `w`: each row holds what is left of
// the partial dividend after its quotient digit, followed by the next digit brought down.
void ExpectSteps(const Worksheet& w, int64_t dividend, int64_t n) {
  const int k = static_cast<int>(w.quotient.size()) - 1;
  const std::string digits = std::to_string(dividend);
  int64_t partial = std::stoll(digits.substr(0, digits.size() - static_cast<size_t>(k)));
  for (int s = 0; s <= k; ++s) {
    const int64_t q = std::stoll(w.quotient[static_cast<size_t>(s)]);
    const int64_t left = partial - n * q;
    ASSERT_GE(left, 0);
    ASSERT_LT(left, n);
    const int64_t row = std::stoll(ReadRow(w, s));
    const int64_t expected =
        s < k ? left * 10 + (digits[digits.size() - static_cast<size_t>(k - s)] - '0') : left;
    ASSERT_EQ(row, expected) << "row " << s << " of " << dividend << " : " << n;
    partial = row;
  }
}

TEST(QuantityColumns, DivisionWorksheets) {
  {  // 36 dm 15 cm : 3, exact: 12 dm 5 cm
    const QuantityDivision d(36, 15, 3, 10);
    EXPECT_TRUE(d.exact);
    EXPECT_EQ(ReadRow(d.ws1, 0), "06");
    EXPECT_EQ(ReadRow(d.ws1, 1), "0");
    EXPECT_EQ(ReadQuotient(d.ws1), "12");
    EXPECT_EQ(ReadQuotient(d.ws2), "5");
    EXPECT_EQ(d.MajorText(), "12");
    EXPECT_EQ(d.MinorText(), "5");
    EXPECT_EQ(d.ws2.boxes[0].line, 2) << "worksheet 2 starts under b, on the line after worksheet 1";
  }
  {  // 32 dm 5 cm : 5: 20 and 25 in the conversion column, 6 dm 5 cm
    const QuantityDivision d(32, 5, 5, 10);
    EXPECT_FALSE(d.exact);
    EXPECT_EQ(d.converted, 20);
    EXPECT_EQ(d.dividend2, 25);
    std::vector<std::string> typed;
    for (const DivBox& b : d.FillingOrder()) typed.push_back(d.Expected(b));
    EXPECT_EQ(typed, (std::vector<std::string>{"6", "2", "2", "0", "5", "2", "5", "0", "6", "5"}));
  }
  {  // 1 giờ 50 phút : 4 = 0 giờ 27 phút, remainder 2
    const QuantityDivision d(1, 50, 4, 60);
    EXPECT_EQ(d.dividend2, 110);
    EXPECT_EQ(ReadQuotient(d.ws2), "27");
    EXPECT_EQ(d.r2, 2);
    EXPECT_EQ(d.MajorText(), "0");
  }
  {  // 7 m : 2, no smaller part: worksheet 2 divides the converted 10 dm alone
    const QuantityDivision d(7, 0, 2, 10);
    EXPECT_TRUE(d.second);
    EXPECT_EQ(d.lastDividendBox, 1);
    EXPECT_EQ(d.ws2.boxes[1].toQuotient, 0) << "the last digit of 10 leads to the quotient";
  }
  {  // exact with a smaller part below the divisor: the remainder of b stays, 0 is asked
    const QuantityDivision d(6, 2, 3, 10);
    EXPECT_TRUE(d.MinorAsked());
    EXPECT_EQ(d.MinorText(), "0");
    EXPECT_EQ(ReadRow(d.ws2, 0), "2");
  }
  {  // no smaller part and exact: no worksheet 2, no smaller box
    const QuantityDivision d(84, 0, 4, 10);
    EXPECT_FALSE(d.second);
    EXPECT_FALSE(d.MinorAsked());
    EXPECT_FALSE(d.Exists({DivFamily::Work2, 0}));
  }
  {  // a divisor of 0 never divides by 0
    const QuantityDivision d(5, 3, 0, 10);
    EXPECT_EQ(d.n, 1);
    EXPECT_EQ(d.MajorText(), "5");
  }
}

TEST(QuantityColumns, FilledBoxesMoveOnOnlyToEmptyBoxes) {
  const QuantityDivision d(84, 0, 4, 10);  // rows 04 and 0
  auto none = [](DivBox) { return false; };
  auto all = [](DivBox) { return true; };
  EXPECT_EQ(d.AfterFilled({DivFamily::Quot1, 0}, all, true, true), (DivBox{DivFamily::Work1, 0}));
  EXPECT_EQ(d.AfterFilled({DivFamily::Quot1, 0}, none, true, true), (DivBox{DivFamily::Quot1, 0}));
  const int last = d.ws1.Count() - 1;
  EXPECT_EQ(d.AfterFilled({DivFamily::Work1, last}, none, true, true), (DivBox{DivFamily::Major, 0}))
      << "the last working box moves on even to a filled box";
  // Remainder case: on the measurement screen the conversion boxes are typed straight on.
  const QuantityDivision r(32, 5, 5, 10);
  EXPECT_EQ(r.AfterFilled({DivFamily::Work2, 0}, none, true, true), (DivBox{DivFamily::Work2, 1}));
  EXPECT_EQ(r.AfterFilled({DivFamily::Work2, 0}, none, true, false), (DivBox{DivFamily::Work2, 0}));
  EXPECT_EQ(r.AfterFilled({DivFamily::Work2, 0}, none, false, true), (DivBox{DivFamily::Work2, 0}));
}

TEST(QuantityColumns, ArrowKeys) {
  const QuantityDivision r(32, 5, 5, 10);
  using K = ArrowKey;
  // Left from the first quotient box, with the remainder converted: nowhere.
  EXPECT_EQ(r.Arrow({DivFamily::Quot1, 0}, K::Left).kind, ArrowMove::None);
  EXPECT_EQ(r.Arrow({DivFamily::Quot2, 0}, K::Left).target, (DivBox{DivFamily::Quot1, 0}));
  EXPECT_EQ(r.Arrow({DivFamily::Quot1, 0}, K::Right).target, (DivBox{DivFamily::Quot2, 0}));
  EXPECT_EQ(r.Arrow({DivFamily::Quot1, 0}, K::Down).kind, ArrowMove::Swallow);
  EXPECT_EQ(r.Arrow({DivFamily::Work1, 0}, K::Right).target, (DivBox{DivFamily::Work2, 0}))
      << "the units cell of worksheet 1's last row leads to worksheet 2";
  EXPECT_EQ(r.Arrow({DivFamily::Work2, 0}, K::Left).target, (DivBox{DivFamily::Work1, 0}));
  EXPECT_EQ(r.Arrow({DivFamily::Work2, r.ws2.Count() - 1}, K::Down).target, (DivBox{DivFamily::Major, 0}));
  const QuantityDivision e(84, 0, 4, 10);
  EXPECT_EQ(e.Arrow({DivFamily::Work1, e.ws1.Count() - 1}, K::Right).target, (DivBox{DivFamily::Quot1, 0}));
  EXPECT_EQ(e.Arrow({DivFamily::Quot1, 0}, K::Left).target, (DivBox{DivFamily::Work1, e.ws1.quotientNext[0]}));
  EXPECT_EQ(e.Arrow({DivFamily::Work1, 99}, K::Left).kind, ArrowMove::None) << "a box without a cell stays";
}

TEST(QuantityColumns, PropertiesOverRandomQuantities) {
  std::mt19937 gen(20261219);
  const int64_t factors[] = {10, 100, 1000, 60};
  for (int trial = 0; trial < 3000; ++trial) {
    const int64_t f = factors[gen() % 4];
    const int64_t a1 = gen() % 5000, b1 = gen() % (3 * f), a2 = gen() % 5000, b2 = gen() % (3 * f);
    const int64_t n = 1 + gen() % 40;
    const int64_t t1 = a1 * f + b1, t2 = a2 * f + b2;
    SCOPED_TRACE(std::to_string(a1) + " " + std::to_string(b1) + " / " + std::to_string(a2) + " " +
                 std::to_string(b2) + " f " + std::to_string(f) + " n " + std::to_string(n));
    const ColumnCalc add = AddSubtractColumns(false, a1, b1, a2, b2, f);
    ASSERT_EQ(add.C * f + add.G, t1 + t2);
    ASSERT_EQ(add.A * f + add.B, t1 + t2);
    ASSERT_LT(add.G, f);
    const ColumnCalc sub = AddSubtractColumns(true, a1, b1, a2, b2, f);
    ASSERT_EQ(sub.C * f + sub.G, t1 > t2 ? t1 - t2 : t2 - t1);
    ASSERT_TRUE(sub.G >= 0 && sub.G < f && sub.C >= 0 && sub.row1Minor >= 0);
    ASSERT_EQ(sub.row1Major * f + sub.row1Minor, t1 > t2 ? t1 : t2) << "borrowing keeps the first quantity";
    const ColumnCalc mul = MultiplyColumns(a1, b1, n, f);
    ASSERT_EQ(mul.C * f + mul.G, t1 * n);
    ASSERT_LT(mul.G, f);

    const QuantityDivision d(a1, b1, n, f);
    ASSERT_EQ((d.q1 * f + d.q2) * n + d.r2, t1) << "dividend = divisor x quotient + remainder in the smaller unit";
    ASSERT_EQ(ReadQuotient(d.ws1), std::to_string(d.q1));
    ExpectSteps(d.ws1, a1, n);
    if (d.second) {
      ASSERT_EQ(ReadQuotient(d.ws2), std::to_string(d.q2));
      const int k2 = static_cast<int>(d.ws2.quotient.size()) - 1;
      ExpectSteps(d.ws2, d.dividend2, n);
      if (!d.exact) {
        ASSERT_EQ(ReadRow(d.ws2, k2 + 1), std::to_string(d.converted));
        if (b1 > 0) {
          ASSERT_EQ(ReadRow(d.ws2, k2 + 2), std::to_string(d.dividend2));
        }
      }
    }
    // Every box is filled once, in one run from the first quotient box to the answer line.
    const std::vector<DivBox> order = d.FillingOrder();
    const size_t boxes = d.ws1.quotient.size() + d.ws1.boxes.size() + d.ws2.quotient.size() + d.ws2.boxes.size() +
                         1 + (d.MinorAsked() ? 1 : 0);
    ASSERT_EQ(order.size(), boxes);
  }
}

TEST(QuantityColumns, Stories) {
  EXPECT_EQ(TimeOperationStory(2, 0, 4), "");
  EXPECT_EQ(TimeOperationStory(1, 4, 1), "");
  const std::string s = FillStory(TimeOperationStory(2, 0, 1), 7, 35, 2, 40, 0, 0);
  EXPECT_NE(s.find("Xuất phát lúc 7 giờ 35 phút. Thời gian đi là 2 giờ 40 phút."), std::string::npos);
  const std::string m = FillStory(TimeOperationStory(1, 2, 1), 3, 20, 9, 9, 4, 2);
  EXPECT_NE(m.find("chăm sóc 4 cây"), std::string::npos);
  EXPECT_EQ(m.find('<'), std::string::npos);
}

}  // namespace
}  // namespace ard::units
