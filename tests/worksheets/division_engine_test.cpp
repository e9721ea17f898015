// The written-division engine on its own: the steps, the worksheet cells and their links for the
// worked examples, the typing order, the arrow keys, and over many random divisions the
// arithmetic that every row of the worksheet must satisfy.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "worksheets/Division.h"

namespace ard::arith {
namespace {

// The worksheet as rows of text, leftmost column first, "." for a cell without a box.
std::vector<std::string> Picture(const DivisionSheet& s) {
  const AnswerGrid& g = s.WorkGrid();
  std::vector<std::string> rows;
  for (int r = 0; r <= g.LastRow(); ++r) {
    std::string line;
    for (int c = g.LastColumn(); c >= 0; --c) line += g.HasBox(c, r) ? g.At(c, r).Expected : ".";
    rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> QuotientTexts(const DivisionSheet& s) {
  std::vector<std::string> q;
  for (const AnswerCell& c : s.QuotientCells()) q.push_back(c.Expected);
  return q;
}

// The typing order written as "q0 0 1 q1 ...".
std::string Order(const DivisionSheet& s) {
  std::string out;
  for (BoardBox b : s.TypingOrder()) {
    if (!out.empty()) out += ' ';
    out += (b.worksheet ? "" : "q") + std::to_string(b.index);
  }
  return out;
}

// The number written in a row of the worksheet (its boxes read left to right).
int64_t RowValue(const DivisionSheet& s, int row, bool dropLast = false) {
  const AnswerGrid& g = s.WorkGrid();
  std::string text;
  for (int c = g.LastColumn(); c >= 0; --c)
    if (g.HasBox(c, row)) text += g.At(c, row).Expected;
  if (dropLast && !text.empty()) text.pop_back();
  return text.empty() ? -1 : std::stoll(text);
}

TEST(DivisionEngine, FullFormOf6215By3) {
  const DivisionSheet s = DivisionSheet::Whole(DivisionForm::Full, 6215, 3);
  EXPECT_EQ(s.TopPlace(), 3);
  EXPECT_EQ(s.PartialTexts(), (std::vector<std::string>{"2", "05", "21", "02"}));
  EXPECT_EQ(s.Products(), (std::vector<int64_t>{3, 21, 0, 6}));
  EXPECT_EQ(QuotientTexts(s), (std::vector<std::string>{"2", "0", "7", "1"}));
  EXPECT_EQ(Picture(s), (std::vector<std::string>{"6...", "02..", ".0..", ".21.", ".21.", "..05", "...3", "...2"}));

  // Box numbering and links as the worked example lists them.
  struct Row {
    int box, row, column;
    const char* expected;
    int next;
  };
  const Row table[] = {{0, 0, 3, "6", -1},  {1, 1, 3, "0", -1}, {2, 1, 2, "2", 1},  {3, 2, 2, "0", -1},
                       {4, 3, 2, "2", -1},  {5, 3, 1, "1", 2},  {6, 4, 1, "1", -1}, {7, 4, 2, "2", -1},
                       {8, 5, 1, "0", -1},  {9, 5, 0, "5", 3},  {10, 6, 0, "3", -1}, {11, 7, 0, "2", -1}};
  ASSERT_EQ(s.WorksheetCount(), 12);
  for (const Row& r : table) {
    SCOPED_TRACE(r.box);
    const auto spot = s.WorkGrid().FindCellOfBox(r.box);
    ASSERT_TRUE(spot);
    EXPECT_EQ(*spot, (GridSpot{r.row, r.column}));
    const AnswerCell& cell = s.WorkGrid().At(r.column, r.row);
    EXPECT_EQ(cell.Row, -1);
    EXPECT_EQ(cell.Expected, r.expected);
    EXPECT_EQ(cell.Next, r.next);
  }
  // A cell without a box keeps the initial values.
  EXPECT_EQ(s.WorkGrid().At(0, 0), (AnswerCell{-1, 0, "0", -1}));
  std::vector<int> qNext;
  for (const AnswerCell& c : s.QuotientCells()) qNext.push_back(c.Next);
  EXPECT_EQ(qNext, (std::vector<int>{0, 3, 6, 10}));
  EXPECT_EQ(Order(s), "q0 0 1 2 q1 3 4 5 q2 6 7 8 9 q3 10 11");

  // Row tops: 440, remainder rows 445 lower, product rows 405 lower, the final remainder 465.
  std::vector<int> tops;
  for (const SheetBox& b : s.Boxes()) tops.push_back(b.top);
  EXPECT_EQ(tops, (std::vector<int>{440, 885, 885, 1290, 1735, 1735, 2140, 2140, 2585, 2585, 2990, 3455}));
  // The lines over the remainder rows: as long as the product (or the partial it came from)
  // plus the digit brought down, ending at that digit; the last one ends at the units.
  ASSERT_EQ(s.Lines().size(), 4u);
  EXPECT_EQ(s.Lines()[0].row, 1);
  EXPECT_EQ(s.Lines()[0].rightColumn, 2);
  EXPECT_EQ(s.Lines()[0].digits, 2);
  EXPECT_EQ(s.Lines()[2].digits, 3);  // "21" + 1
  EXPECT_EQ(s.Lines()[3].rightColumn, 0);
  EXPECT_EQ(s.Lines()[3].digits, 2);  // "05"
}

TEST(DivisionEngine, ShortFormOf6215By3) {
  const DivisionSheet s = DivisionSheet::Whole(DivisionForm::Short, 6215, 3);
  EXPECT_EQ(Picture(s), (std::vector<std::string>{"02..", ".21.", "..05", "...2"}));
  std::vector<int> qNext;
  for (const AnswerCell& c : s.QuotientCells()) qNext.push_back(c.Next);
  EXPECT_EQ(qNext, (std::vector<int>{1, 2, 4, 6}));
  EXPECT_EQ(Order(s), "q0 0 1 q1 2 3 q2 4 5 q3 6");
  std::vector<int> tops;
  for (const SheetBox& b : s.Boxes()) tops.push_back(b.top);
  EXPECT_EQ(tops, (std::vector<int>{460, 460, 925, 925, 1390, 1390, 1855}));
  EXPECT_TRUE(s.Lines().empty());
}

// The worked examples of the three forms, as the worksheet pictures and the quotient boxes.
TEST(DivisionEngine, WorkedExamples) {
  struct Case {
    DivisionForm form;
    int32_t dividend, divisor;
    std::vector<std::string> picture;
    std::vector<std::string> quotient;
    const char* order;
  };
  using F = DivisionForm;
  const Case cases[] = {
      {F::Full, 84, 4, {"8.", "04", ".4", ".0"}, {"2", "1"}, "q0 0 1 2 q1 3 4"},
      {F::Full, 612, 6, {"6..", "01.", ".0.", ".12", ".12", "..0"}, {"1", "0", "2"}, nullptr},
      {F::Full, 75, 9, {"72", ".3"}, {"8"}, "q0 0 1 2"},
      {F::Full, 5, 7, {"0", "5"}, {"0"}, nullptr},  // a dividend below the divisor
      {F::Short, 84, 4, {"04", ".0"}, {"2", "1"}, "q0 0 1 q1 2"},
      {F::Short, 1234, 12, {"003.", ".034", "..10"}, {"1", "0", "2"}, "q0 0 1 2 q1 3 4 5 q2 6 7"},
      {F::Short, 9, 2, {"1"}, {"4"}, "q0 0"},
      {F::Short, 98, 12, {".2"}, {"8"}, nullptr},  // one-digit quotient: the remainder not padded
      {F::Short, 75, 9, {".3"}, {"8"}, nullptr},
      {F::Short, 1200, 12, {"000.", ".000", "..00"}, {"1", "0", "0"}, nullptr},  // exact: as many 0 as the divisor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dividend) + " : " + std::to_string(c.divisor));
    const DivisionSheet s = DivisionSheet::Whole(c.form, c.dividend, c.divisor);
    EXPECT_EQ(Picture(s), c.picture);
    EXPECT_EQ(QuotientTexts(s), c.quotient);
    if (c.order) {
      EXPECT_EQ(Order(s), c.order);
    }
  }
  EXPECT_EQ(DivisionSheet::Whole(DivisionForm::Short, 1234, 12).PartialTexts(),
            (std::vector<std::string>{"10", "034", "003"}));
}

TEST(DivisionEngine, DecimalExamples) {
  struct Case {
    int32_t dividend, divisor, result;
    int decimals;
    const char* text;
    std::vector<std::string> quotient;
    std::vector<std::string> decimalTexts;
    const char* order;
  };
  const Case cases[] = {
      {125, 2, 625, 1, "62,5", {"6", "2", ",", "5"}, {"10", "0"}, "q0 0 1 q1 2 q2 3 q3 4"},
      {15, 2, 75, 1, "7,5", {"7", ",", "5"}, {"10", "0"}, "q0 0 q1 1 q2 2"},
      {1, 4, 25, 2, "0,25", {"0", ",", "2", "5"}, {"10", "20", "0"}, nullptr},
      {3, 40, 75, 3, "0,075", {"0", ",", "0", "7", "5"}, {"30", "300", "200", "0"}, nullptr},
      {7, 16, 4375, 4, "0,4375", {"0", ",", "4", "3", "7", "5"}, {"70", "60", "120", "80", "0"}, nullptr},
      {987, 8, 123375, 3, "123,375", {"1", "2", "3", ",", "3", "7", "5"}, {"30", "60", "40", "0"}, nullptr},
      {1233, 12, 10275, 2, "102,75", {"1", "0", "2", ",", "7", "5"}, {"90", "60", "0"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dividend) + " : " + std::to_string(c.divisor));
    const DivisionSheet s = DivisionSheet::Decimal(c.dividend, c.divisor, c.result, c.decimals);
    EXPECT_EQ(s.Form(), DivisionForm::Decimal);
    EXPECT_EQ(s.QuotientText(), c.text);
    EXPECT_EQ(QuotientTexts(s), c.quotient);
    EXPECT_EQ(s.DecimalTexts(), c.decimalTexts);
    if (c.order) {
      EXPECT_EQ(Order(s), c.order);
    }
  }

  // 125 : 2: "05" under the tens and the units, "10" with the 1 under the units and its 0 one
  // place right, the final 0 under that 0. Column c stands for place c - 1.
  const DivisionSheet s = DivisionSheet::Decimal(125, 2, 625, 1);
  EXPECT_EQ(Picture(s), (std::vector<std::string>{".05.", "..10", "...0", "...."}));
  EXPECT_EQ(s.ColumnLeft(1, 1000), 1000 - 220);  // the units place ends where the dividend ends

  // 1233 : 12 writes its whole remainders unpadded, 03 and 33, where the short form pads.
  EXPECT_EQ(DivisionSheet::Decimal(1233, 12, 10275, 2).PartialTexts()[2], "03");
  EXPECT_EQ(DivisionSheet::Decimal(1233, 12, 10275, 2).PartialTexts()[1], "33");
  EXPECT_EQ(DivisionSheet::Whole(DivisionForm::Short, 1233, 12).PartialTexts()[2], "003");

  // 7 : 16: the input runs through the comma after the first remainder and through every
  // appended 0.
  EXPECT_EQ(Order(DivisionSheet::Decimal(7, 16, 4375, 4)), "q0 0 q1 1 q2 2 3 q3 4 5 6 q4 7 8 q5 9");
}

// Column c stands for place c - d: the appended zeros fill the places right of the units.
TEST(DivisionEngine, DecimalPictures) {
  // The third decimal row of 7 : 16 has three boxes.
  EXPECT_EQ(Picture(DivisionSheet::Decimal(7, 16, 4375, 4)),
            (std::vector<std::string>{"70...", ".60..", ".120.", "...80", "....0", "....."}));
  EXPECT_EQ(Picture(DivisionSheet::Decimal(3, 40, 75, 3)),
            (std::vector<std::string>{"30..", "300.", ".200", "...0", "...."}));
  EXPECT_EQ(Picture(DivisionSheet::Decimal(987, 8, 123375, 3)),
            (std::vector<std::string>{"18....", ".27...", "..30..", "...60.", "....40", ".....0", "......"}));
}

TEST(DivisionEngine, ArrowKeys) {
  const DivisionSheet s = DivisionSheet::Whole(DivisionForm::Full, 6215, 3);
  using K = BoardKey;
  // Right in the bottom row's units box jumps to the first quotient box; Left in the first
  // quotient box to the rightmost box of the first worksheet row.
  EXPECT_EQ(s.Move(WorksheetBox(11), K::Right), QuotientBox(0));
  EXPECT_EQ(s.Move(QuotientBox(0), K::Left), WorksheetBox(0));
  EXPECT_EQ(s.Move(QuotientBox(0), K::Right), QuotientBox(1));
  EXPECT_EQ(s.Move(QuotientBox(3), K::Right), std::nullopt);
  EXPECT_EQ(s.Move(QuotientBox(2), K::Down), std::nullopt);
  // Left reads backwards: from the first box of a row to the last box of the row above.
  EXPECT_EQ(s.Move(WorksheetBox(2), K::Left), WorksheetBox(1));   // "2" -> "0" on its left
  EXPECT_EQ(s.Move(WorksheetBox(1), K::Left), WorksheetBox(0));   // row 1's leftmost -> row 0's "6"
  EXPECT_EQ(s.Move(WorksheetBox(0), K::Left), WorksheetBox(0));   // nothing further back
  EXPECT_EQ(s.Move(WorksheetBox(0), K::Right), WorksheetBox(1));  // on into the next row
  EXPECT_EQ(s.Move(WorksheetBox(5), K::Right), WorksheetBox(7));  // row 4 starts at column 2
  EXPECT_EQ(s.Move(WorksheetBox(4), K::Up), WorksheetBox(3));
  EXPECT_EQ(s.Move(WorksheetBox(5), K::Up), std::nullopt);  // nothing above column 1 in row 2
  EXPECT_EQ(s.Move(WorksheetBox(10), K::Down), WorksheetBox(11));
  EXPECT_EQ(s.Move(WorksheetBox(11), K::Down), std::nullopt);

  // The decimal form's Right never turns back; past the final remainder it goes to the quotient.
  const DivisionSheet d = DivisionSheet::Decimal(125, 2, 625, 1);
  EXPECT_EQ(d.Move(WorksheetBox(4), K::Right), QuotientBox(0));
  EXPECT_EQ(d.Move(WorksheetBox(3), K::Right), WorksheetBox(4));
}

TEST(DivisionEngine, FocusStaysWhenTheNextBoxHoldsText) {
  const DivisionSheet s = DivisionSheet::Whole(DivisionForm::Short, 6215, 3);
  auto empty = [](BoardBox) { return true; };
  auto allFull = [](BoardBox) { return false; };
  EXPECT_EQ(s.AfterFilled(QuotientBox(0), empty), WorksheetBox(0));
  EXPECT_EQ(s.AfterFilled(QuotientBox(0), allFull), QuotientBox(0));
  EXPECT_EQ(s.AfterFilled(WorksheetBox(1), empty), QuotientBox(1));
  EXPECT_EQ(s.AfterFilled(WorksheetBox(6), empty), WorksheetBox(6));  // the last box keeps it
}

TEST(DivisionEngine, NothingToDivideAndDataOffTheirPromise) {
  EXPECT_TRUE(DivisionSheet::Whole(DivisionForm::Short, 84, 0).Empty());
  EXPECT_TRUE(DivisionSheet::Whole(DivisionForm::Full, 84, -4).Empty());
  EXPECT_TRUE(DivisionSheet::Whole(DivisionForm::Full, -84, 4).Empty());
  EXPECT_TRUE(DivisionSheet::Decimal(125, 0, 625, 1).Empty());
  EXPECT_TRUE(DivisionSheet().TypingOrder().empty());
  // Without decimals the decimal board is the whole short board.
  EXPECT_EQ(DivisionSheet::Decimal(84, 4, 21, 0).Form(), DivisionForm::Short);
  // The largest numbers of the record: a remainder times ten passes 32 bits.
  const DivisionSheet big = DivisionSheet::Whole(DivisionForm::Short, 2147483647, 999999999);
  EXPECT_EQ(QuotientTexts(big), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Picture(big).back(), ".147483649");
  const DivisionSheet wide = DivisionSheet::Decimal(2147483647, 999999998, 2147483647, 9);
  EXPECT_FALSE(wide.Empty());
  EXPECT_EQ(wide.DecimalTexts()[0], "1474836510");
  // A result with fewer places than the division needs (the 0 remainder of a whole division,
  // a mantissa that does not match): the board is built and stays inside its grid.
  const DivisionSheet off = DivisionSheet::Decimal(84, 4, 2100, 2);
  EXPECT_EQ(off.QuotientText(), "21");
  for (const SheetBox& b : off.Boxes()) EXPECT_TRUE(off.WorkGrid().HasBox(b.column, b.row));
  EXPECT_FALSE(off.TypingOrder().empty());
}

// Every step of a random division, read back from the worksheet's cells as numbers: the
// partial dividend is the divisor times the quotient digit plus the remainder, the remainder is
// below the divisor, the product row holds that product, the digit brought down is the
// dividend's next digit; the quotient cells read as the quotient.
TEST(DivisionEngine, EveryStepSatisfiesTheDivisionIdentity) {
  std::mt19937 rng(2024);
  for (int trial = 0; trial < 3000; ++trial) {
    const int divisorDigits = 1 + static_cast<int>(rng() % 4);
    const int64_t dmax = divisorDigits >= 4 ? 999999 : (divisorDigits == 3 ? 999 : (divisorDigits == 2 ? 99 : 9));
    const int64_t d = 1 + static_cast<int64_t>(rng() % static_cast<uint32_t>(dmax));
    const int64_t D = static_cast<int64_t>(rng() % 2147483647u);
    for (DivisionForm form : {DivisionForm::Full, DivisionForm::Short}) {
      const DivisionSheet s = DivisionSheet::Whole(form, static_cast<int32_t>(D), static_cast<int32_t>(d));
      SCOPED_TRACE(std::to_string(D) + " : " + std::to_string(d) + (form == DivisionForm::Full ? " full" : " short"));
      const int n = s.TopPlace();
      const std::vector<std::string> digits = DigitsByPlace(D);
      std::string q;
      for (const AnswerCell& c : s.QuotientCells()) q += c.Expected;
      ASSERT_EQ(std::stoll(q), D / d);
      if (n == 0) {
        const int remainderRow = form == DivisionForm::Full ? 1 : 0;
        ASSERT_EQ(RowValue(s, remainderRow), D % d);
        if (form == DivisionForm::Full) {
          ASSERT_EQ(RowValue(s, 0), d * (D / d));
        }
        continue;
      }
      int64_t partial = D;
      for (int p = 0; p < n; ++p) partial /= 10;
      for (int step = 0; step <= n; ++step) {
        const int k = n - step;
        const int64_t digit = std::stoll(s.QuotientCells()[static_cast<size_t>(step)].Expected);
        const int row = form == DivisionForm::Full ? 2 * step + 1 : step;
        const int64_t remainder = RowValue(s, row, k >= 1);
        ASSERT_EQ(partial, d * digit + remainder) << "step " << step;
        ASSERT_GE(remainder, 0);
        ASSERT_LT(remainder, d);
        if (form == DivisionForm::Full) {
          ASSERT_EQ(RowValue(s, 2 * step), d * digit);
        }
        if (k >= 1) {
          const AnswerCell& brought = s.WorkGrid().At(k - 1, row);
          ASSERT_EQ(brought.Expected, digits[static_cast<size_t>(k - 1)]);
          partial = RowValue(s, row);
        } else {
          ASSERT_EQ(remainder, D % d);
        }
      }
      // Every box is reached by the typing order exactly once.
      ASSERT_EQ(static_cast<int>(s.TypingOrder().size()), s.QuotientCount() + s.WorksheetCount());
    }
  }
}

// The decimal form over random terminating divisions: each decimal row is the remainder with a
// 0 appended, which is the divisor times the next decimal plus the next remainder.
TEST(DivisionEngine, DecimalStepsSatisfyTheDivisionIdentity) {
  std::mt19937 rng(7);
  const int64_t divisors[] = {2, 4, 5, 8, 16, 20, 25, 32, 40, 50, 64, 80, 125, 128, 160, 250, 400, 625};
  int tried = 0;
  while (tried < 2000) {
    const int64_t b = divisors[rng() % std::size(divisors)];
    const int64_t D = 1 + static_cast<int64_t>(rng() % 99999);
    int places = 0;
    for (int64_t r = D % b; r != 0; r = r * 10 % b) ++places;
    if (places == 0) continue;
    int64_t scaled = D;
    for (int i = 0; i < places; ++i) scaled *= 10;
    if (scaled / b > 999999999) continue;
    ++tried;
    const DivisionSheet s = DivisionSheet::Decimal(static_cast<int32_t>(D), static_cast<int32_t>(b),
                                                   static_cast<int32_t>(scaled / b), places);
    SCOPED_TRACE(std::to_string(D) + " : " + std::to_string(b));
    const int n = s.TopPlace();
    std::string q;
    for (const AnswerCell& c : s.QuotientCells()) q += c.Expected;
    ASSERT_EQ(q, s.QuotientText());
    int64_t r = 0;  // the remainder before the first decimal row
    if (n >= 1) {
      // The last whole row reads remainder-and-digit; the row's value divided gives the units.
      const int64_t last = RowValue(s, n - 1);
      ASSERT_EQ(last / b, std::stoll(s.QuotientCells()[static_cast<size_t>(n)].Expected));
      r = last % b;
    } else {
      r = D % b;
    }
    for (int j = 0; j < places; ++j) {
      const int row = n + j;
      ASSERT_EQ(RowValue(s, row), r * 10);
      const int64_t digit = std::stoll(s.QuotientCells()[static_cast<size_t>(n + 2 + j)].Expected);
      ASSERT_EQ(r * 10, b * digit + (r * 10) % b);
      ASSERT_EQ(digit, r * 10 / b);
      r = r * 10 % b;
    }
    ASSERT_EQ(r, 0);
    ASSERT_EQ(RowValue(s, n + places), 0);
    ASSERT_EQ(static_cast<int>(s.TypingOrder().size()), s.QuotientCount() + s.WorksheetCount());
  }
}

}  // namespace
}  // namespace ard::arith
