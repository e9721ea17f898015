// The decimal division sheets on their own: the worked examples of the three cases (a decimal
// dividend, a whole dividend with 0s appended, a whole quotient), the typing order through the
// quotient's comma, data the sheets must survive, and over many random divisions of each case
// the arithmetic that every row read back from the cells must satisfy.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exercises/fractions/DecimalDivision.h"

namespace ard::decimals {
namespace {

using arith::BoardBox;
using arith::DivisionForm;
using arith::DivisionSheet;

// Every worksheet row that has boxes, read left to right.
std::vector<std::string> Rows(const DivisionSheet& s) {
  const AnswerGrid& g = s.WorkGrid();
  std::vector<std::string> rows;
  for (int r = 0; r <= g.LastRow(); ++r) {
    std::string line;
    for (int c = g.LastColumn(); c >= 0; --c)
      if (g.HasBox(c, r)) line += g.At(c, r).Expected;
    if (!line.empty()) rows.push_back(line);
  }
  return rows;
}

std::string Quotient(const DivisionSheet& s) {
  std::string q;
  for (const AnswerCell& c : s.QuotientCells()) q += c.Expected;
  return q;
}

// The typing order as "q0 w0 ...".
std::string Order(const DivisionSheet& s) {
  std::string out;
  for (BoardBox b : s.TypingOrder()) out += std::string(out.empty() ? "" : " ") + (b.worksheet ? "w" : "q") + std::to_string(b.index);
  return out;
}

DivisionSheet Sheet(int64_t m1, int p1, int64_t m2, int p2) { return ShiftedDivisionSheet({m1, p1}, {m2, p2}); }

TEST(DecimalDivisionSheet, WorkedExamples) {
  struct Case {
    int64_t m1;
    int p1;
    int64_t m2;
    int p2;
    DivisionForm form;
    const char* dividend;  // as the board writes it after the shift
    const char* quotient;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // A decimal by a whole number: the comma of the dividend stays.
      {126, 1, 3, 0, DivisionForm::DecimalDividend, "12,6", "4,2", {"06", "0"}},
      {126, 1, 4, 0, DivisionForm::DecimalDividend, "12,6", "3,15", {"06", "20", "0"}},
      {375, 1, 15, 0, DivisionForm::DecimalDividend, "37,5", "2,5", {"075", "0"}},
      {945, 2, 15, 0, DivisionForm::DecimalDividend, "9,45", "0,63", {"94", "045", "0"}},
      {45, 1, 15, 0, DivisionForm::DecimalDividend, "4,5", "0,3", {"45", "0"}},
      {1255, 1, 5, 0, DivisionForm::DecimalDividend, "125,5", "25,1", {"25", "05", "0"}},
      // A decimal by a decimal: both commas move by the divisor's places.
      {125, 2, 5, 1, DivisionForm::DecimalDividend, "12,5", "2,5", {"25", "0"}},
      {96, 2, 8, 1, DivisionForm::DecimalDividend, "9,6", "1,2", {"16", "0"}},
      {18, 1, 24, 2, DivisionForm::Decimal, "180", "7,5", {"120", "0"}},
      {45, 1, 12, 1, DivisionForm::Decimal, "45", "3,75", {"90", "60", "0"}},
      // A whole number by a decimal.
      {3, 0, 4, 1, DivisionForm::Decimal, "30", "7,5", {"20", "0"}},
      {1250, 0, 4, 0, DivisionForm::Decimal, "1250", "312,5", {"05", "10", "20", "0"}},
      // Whole quotients take the short whole-number sheet, without a comma.
      {12, 0, 4, 1, DivisionForm::Short, "120", "30", {"00", "0"}},
      {7, 0, 5, 1, DivisionForm::Short, "70", "14", {"20", "0"}},
      {15, 1, 5, 2, DivisionForm::Short, "150", "30", {"00", "0"}},
      // Trailing zeros typed by the teacher are dropped first: 12,50 : 5 is 12,5 : 5.
      {1250, 2, 5, 0, DivisionForm::DecimalDividend, "12,5", "2,5", {"25", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m1) + "/" + std::to_string(c.p1) + " : " + std::to_string(c.m2) + "/" + std::to_string(c.p2));
    const DivisionSheet s = Sheet(c.m1, c.p1, c.m2, c.p2);
    EXPECT_EQ(s.Form(), c.form);
    EXPECT_EQ(s.DividendText(), c.dividend);
    EXPECT_EQ(Quotient(s), c.quotient);
    EXPECT_EQ(s.QuotientText(), c.quotient);
    EXPECT_EQ(Rows(s), c.rows);
  }
}

TEST(DecimalDivisionSheet, TypingRunsThroughTheQuotientsComma) {
  // 37,5 : 15: the digit 2, its remainder 7 right to left, the comma, the 5 brought down, the
  // digit 5, the final 0.
  EXPECT_EQ(Order(Sheet(375, 1, 15, 0)), "q0 w0 w1 q1 w2 q2 w3");
  // 12,6 : 3: 4, the remainder 0, the comma, 6, the digit 2, the final 0.
  EXPECT_EQ(Order(Sheet(126, 1, 3, 0)), "q0 w0 q1 w1 q2 w2");
  // 125,5 : 5: two whole digits before the comma.
  EXPECT_EQ(Order(Sheet(1255, 1, 5, 0)), "q0 w0 w1 q1 w2 q2 w3 q3 w4");
  // Left from the first quotient box: the digit brought down in row 0 when the whole part has
  // further steps, else the first worksheet box.
  EXPECT_EQ(Sheet(1255, 1, 5, 0).Move(arith::QuotientBox(0), arith::BoardKey::Left), arith::WorksheetBox(1));
  EXPECT_EQ(Sheet(375, 1, 15, 0).Move(arith::QuotientBox(0), arith::BoardKey::Left), arith::WorksheetBox(0));
}

TEST(DecimalDivisionSheet, DataOffItsPromiseStillGivesASheet) {
  // A division that never ends stops after the most places and shows its remainder left.
  const DivisionSheet third = Sheet(1, 1, 3, 0);
  EXPECT_EQ(third.Decimals(), DivisionSheet::kMaxQuotientPlaces + 1);
  EXPECT_EQ(Rows(third).back(), "1");
  EXPECT_FALSE(third.TypingOrder().empty());
  // No divisor, and a dividend shifted beyond 64 bits: nothing on the board.
  EXPECT_TRUE(Sheet(5, 1, 0, 0).Empty());
  EXPECT_TRUE(Sheet(999999999, 0, 1, 12).Empty());
  // A whole dividend of more than 32 bits after the shift is divided in 64 bits.
  const DivisionSheet big = Sheet(999999999, 0, 5, 3);
  EXPECT_EQ(big.DividendText(), "999999999000");
  EXPECT_EQ(big.QuotientText(), "199999999800");
}

// Over random divisions of each case, read the cells back: the first partial and every row
// satisfy partial = divisor x quotient digit + remainder, each row brings down the next digit of
// the shifted dividend (then 0s), the last row is 0, and the comma stands after the whole
// part's digits, so that the quotient read from its boxes times the divisor is the dividend.
TEST(DecimalDivisionSheet, EveryRowReadBackFromTheCellsDivides) {
  std::mt19937 gen(29);
  auto draw = [&gen](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen); };
  for (int caseKind = 0; caseKind < 3; ++caseKind) {
    for (int n = 0; n < 400; ++n) {
      // A terminating quotient by construction: divisor x (q / 10^qp).
      const int64_t divisor = draw(2, caseKind == 0 ? 99 : 999);
      const int qp = static_cast<int>(draw(1, 3));
      const int64_t q = draw(1, 99999);
      const int p2 = caseKind == 0 ? 0 : static_cast<int>(draw(1, 2));
      const int p1 = caseKind == 1 ? 0 : static_cast<int>(draw(p2 + 1, p2 + 3));
      // dividend / 10^p1 = divisor / 10^p2 x q / 10^qp, whenever the places allow it.
      const int shift = p1 - p2 - qp;
      int64_t m1 = divisor * q;
      if (shift >= 0) {
        m1 *= *PowerOfTen(shift);
      } else if (m1 % *PowerOfTen(-shift) != 0) {
        continue;
      } else {
        m1 /= *PowerOfTen(-shift);
      }
      SCOPED_TRACE(std::to_string(m1) + "/" + std::to_string(p1) + " : " + std::to_string(divisor) + "/" + std::to_string(p2));
      const DivisionSheet s = Sheet(m1, p1, divisor, p2);
      ASSERT_FALSE(s.Empty());
      const std::vector<std::string> rows = Rows(s);
      const std::string quotient = Quotient(s);
      const int64_t d = s.Divisor();
      // The shifted dividend's digits, then the 0s that are appended.
      const DecimalNumber a = Normalized({m1, p1}), b = Normalized({divisor, p2});
      const DecimalNumber shifted = Normalized({a.mantissa, a.places - b.places});
      std::string digits = DecimalText(shifted);
      const size_t comma = digits.find(',');
      const size_t wholeDigits = comma == std::string::npos ? digits.size() : comma;
      if (comma != std::string::npos) digits.erase(comma, 1);
      std::vector<int> qDigits;
      for (char c : quotient)
        if (c != ',') qDigits.push_back(c - '0');
      if (s.Decimals() > 0) {
        ASSERT_NE(quotient.find(','), std::string::npos);
        EXPECT_EQ(quotient.find(','), static_cast<size_t>(s.TopPlace()) + 1);
      }
      ASSERT_EQ(rows.size(), qDigits.size());
      const size_t lead = wholeDigits - static_cast<size_t>(s.TopPlace());
      int64_t partial = std::stoll(digits.substr(0, lead));
      size_t next = lead;
      for (size_t t = 0; t < rows.size(); ++t) {
        const int64_t remainder = partial - d * qDigits[t];
        ASSERT_GE(remainder, 0);
        ASSERT_LT(remainder, d);
        const std::string& row = rows[t];
        if (t + 1 == rows.size()) {
          // The final remainder: "0", or as many zeros as the divisor has digits when the
          // quotient is whole.
          EXPECT_EQ(row, s.Form() == DivisionForm::Short ? std::string(row.size(), '0') : "0");
          EXPECT_EQ(remainder, 0);
          break;
        }
        const char down = next < digits.size() ? digits[next] : '0';
        ++next;
        EXPECT_EQ(row.back(), down) << "row " << t;
        if (row.size() > 1) {
          EXPECT_EQ(std::stoll(row.substr(0, row.size() - 1)), remainder) << "row " << t;
        }
        partial = std::stoll(row);
      }
      // The quotient read from its boxes, times the divisor, is the shifted dividend.
      const std::optional<DecimalNumber> product = Multiply(*ParseDecimal(quotient), {d, 0});
      ASSERT_TRUE(product);
      EXPECT_EQ(Compare(*product, shifted), 0);
    }
  }
}

}  // namespace
}  // namespace ard::decimals
