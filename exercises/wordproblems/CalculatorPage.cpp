/*
 * Turns a problem record into a calculator question and judges the typed answer. DrawNumbers fills
 * the record for a random page and returns the percentage kind, which the record does not hold, so
 * the caller has to hand it on to Describe. Describe reads the same record fields back and builds
 * the wording and the expected text. IsRightAnswer then compares that text with the typed one
 * after bringing both to one written form.
 */
#include "exercises/wordproblems/CalculatorPage.h"

#include <cmath>
#include <cstdint>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "problems/draw/Random.h"
#include "problems/fractions/Decimals.h"
#include "problems/wordproblems/WordAndTime.h"
#include "shell/services/Helpers.h"

namespace ard::calc {

namespace {

// Multiplies by ten in whole numbers, so aligning decimals loses nothing; a count of 0 leaves m as
// it is.
int64_t Scale(int64_t m, int by) {
  for (int i = 0; i < by; ++i) m *= 10;
  return m;
}

// A number in one written form: "." for the decimal sign and no trailing zeros after it, so that
// "4,00", "4.0" and "4" read alike; false for anything that is not a decimal number.
bool Canonical(const std::string& text, std::string& out) {
  std::string s = text::Replace(text::Trim(text), ",", ".");
  if (!IsDecimalText(s)) return false;
  // Zeros go only when there is a point, otherwise "100" would shrink to "1". The point also ends
  // the loop: "4.00" becomes "4." and then "4".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  out = s;
  return true;
}

const char* Sign(int op) {
  switch (op) {
    case 1: return " - ";
    case 2: return " x ";
    case 3: return " : ";
    default: return " + ";
  }
}

}  // namespace

std::string CommaNumber(double x) { return text::Replace(text::CStr(x), ".", ","); }

int DrawNumbers(ProblemRecord& r, int page) {
  if (page == kOperation) {
    r.Operation = static_cast<int16_t>(RandomNumber(0, 3));
    switch (r.Operation) {
      case 0: RandomCalculate1(r.Operand1, r.Operand1Decimals, r.Operand2, r.Operand2Decimals); break;
      case 1: Random5104(r.Operand1, r.Operand1Decimals, r.Operand2, r.Operand2Decimals); break;
      case 2: Random5107(r.Operand1, r.Operand1Decimals, r.Operand2, r.Operand2Decimals); break;
      // Division is the one operation whose answer is drawn along with its operands; Describe
      // works out the others from the operands.
      default:
        Random51120(r.Operand1, r.Operand1Decimals, r.Operand2, r.Operand2Decimals, r.Result, r.ResultDecimals, 2, 0);
        break;
    }
    return 0;
  }
  if (page == kPercentage) {
    // A goes to RealValue2, B to RealValue3 and P to RealValue1 as a scaled number with
    // ResultDecimals places.
    RandomPercent(1, 1000, 1, 1000, r.RealValue2, r.RealValue3, r.RealValue1, r.ResultDecimals);
    return static_cast<int>(RandomNumber(1, 3));
  }
  return 0;
}

CalculatorPage Describe(const ProblemRecord& r, int page, int kind, bool teacher) {
  CalculatorPage p;
  p.page = page;
  if (page == kOperation) {
    p.question = "Sử dụng máy tính điện tử để thực hiện phép tính sau:";
    std::string first, second;
    if (teacher) {
      first = CommaNumber(r.RealValue2);
      second = CommaNumber(r.RealValue3);
      // The teacher's result is taken as entered, not calculated from the two operands.
      p.expected = text::CStr(r.RealValue1);
    } else {
      first = FormatScaledDecimal(r.Operand1, r.Operand1Decimals, true);
      second = FormatScaledDecimal(r.Operand2, r.Operand2Decimals, true);
      const int places1 = r.Operand1Decimals, places2 = r.Operand2Decimals;
      switch (r.Operation) {
        case 0:
        case 1: {
          // Both in the longer count of places; the written answer keeps them all ("4,00"), so
          // that the box has room for it as well as for the calculator's "4".
          const int places = std::max(places1, places2);
          // For 12.5 + 3.25 the operands 125 and 325 become 1250 and 325 at two places, and the
          // sum 1575 reads as 15.75.
          const int64_t a = Scale(r.Operand1, places - places1), b = Scale(r.Operand2, places - places2);
          p.expected = FormatScaledDecimal(static_cast<double>(r.Operation == 0 ? a + b : a - b), places, false);
          break;
        }
        case 2:
          // The places add up: 1.5 x 0.25 is 15 x 25 = 375 at three places, 0.375. The cast comes
          // first so that the product is formed in 64 bits.
          p.expected = FormatScaledDecimal(static_cast<double>(static_cast<int64_t>(r.Operand1) * r.Operand2),
                                           places1 + places2, true);
          break;
        default: p.expected = FormatScaledDecimal(r.Result, r.ResultDecimals, true); break;
      }
    }
    p.line = first + Sign(r.Operation) + second + " =";
    return p;
  }
  if (page == kPercentage) {
    p.kind = kind < 1 || kind > 3 ? 1 : kind;
    // A drawn 125 with ResultDecimals 1 means 12.5 per cent.
    const double percent = teacher ? r.RealValue1 : r.RealValue1 / std::pow(10.0, r.ResultDecimals);
    const std::string a = CommaNumber(r.RealValue2), b = CommaNumber(r.RealValue3), pc = CommaNumber(percent);
    switch (p.kind) {
      case 1:
        p.question = "Tính tỷ số phần trăm của hai số " + b + " và " + a + "? (Sử dụng máy tính tính toán)";
        p.line = "Tỷ số phần trăm của hai số " + b + " và " + a + " là: ";
        p.expected = text::CStr(percent);
        p.boxUnderLine = true;
        break;
      case 2:
        p.question = "Tính " + pc + "% của số " + a + "? (Sử dụng máy tính tính toán)";
        p.line = pc + "% của số " + a + " là:";
        p.expected = text::CStr(r.RealValue3);
        break;
      default:
        p.question = "Tính một số biết " + pc + "% của nó là " + b + "? (Sử dụng máy tính tính toán)";
        p.line = "Số đó là:";
        p.expected = text::CStr(r.RealValue2);
        break;
    }
  }
  return p;
}

bool IsRightAnswer(const CalculatorPage& p, const std::string& typed) {
  if (p.page == kKeyGuide) return true;
  std::string a, b;
  // Text is compared, so there is no rounding tolerance, and input that is not a decimal number
  // counts as wrong.
  return Canonical(typed, a) && Canonical(p.expected, b) && a == b;
}

}  // namespace ard::calc
