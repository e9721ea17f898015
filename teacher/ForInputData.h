#pragma once
// The checks of the teacher's typed problems, one per kind of problem. Each reads the texts of
// its dialog's boxes in row order (already trimmed, "," turned into "."), checks them in a fixed
// order, stops at the first failure with its message and on success writes the numbers into the
// record in the form the screen expects: a number with decimals as a whole-number mantissa and
// its count of places, an operator as its code (0 +, 1 -, 2 x, 3 :). They return true when the
// data is valid; `message` is emptied first and holds the reason of a refusal. The record may
// have been written in part when a check fails: the dialog works on a copy.
//
// Numbers are read digit by digit, never through the user's locale, and a text too long for any
// integer is compared with its bound as digits.
#include <span>
#include <string>
#include <string_view>

#include "state/ProblemRecord.h"

namespace ard::teacher {

using Boxes = std::span<const std::string>;
using Validator = bool (*)(Boxes, ProblemRecord&, std::string&);

// Natural numbers, fractions, pictures.
bool TestTableNumber(Boxes v, ProblemRecord& r, std::string& message);           // k
bool TestDivision4(Boxes v, ProblemRecord& r, std::string& message);             // dividend, divisor
bool TestDivision8(Boxes v, ProblemRecord& r, std::string& message);             // dividend, divisor
bool TestHorizontal(Boxes v, ProblemRecord& r, std::string& message);            // a, op, b
bool TestMultiply(Boxes v, ProblemRecord& r, std::string& message);              // a, b
bool TestNatural12(Boxes v, ProblemRecord& r, std::string& message);             // n
bool TestNatural10(Boxes v, ProblemRecord& r, std::string& message);             // n
bool TestPS(Boxes v, ProblemRecord& r, std::string& message);                    // num, den
bool TestFraction(Boxes v, ProblemRecord& r, std::string& message);              // num, den
bool TestTwoFractions(Boxes v, ProblemRecord& r, std::string& message);          // n1, d1, n2, d2
bool TestFractionAddSub(Boxes v, ProblemRecord& r, std::string& message);        // n1, d1, op, n2, d2
bool TestFractionMulDiv(Boxes v, ProblemRecord& r, std::string& message);        // n1, d1, op, n2, d2
bool TestNaturalTimesFraction(Boxes v, ProblemRecord& r, std::string& message);  // n, num, den
bool TestFractionByNatural(Boxes v, ProblemRecord& r, std::string& message);     // num, den, op, n
bool TestDivisionZeros(Boxes v, ProblemRecord& r, std::string& message);         // dividend, divisor
bool TestPictureCount(Boxes v, ProblemRecord& r, std::string& message);          // count
bool TestPictureCounts(Boxes v, ProblemRecord& r, std::string& message);         // left, right
bool TestPictureAddSub(Boxes v, ProblemRecord& r, std::string& message);         // left, op, right
bool TestPictureMulDiv(Boxes v, ProblemRecord& r, std::string& message);         // a, op, b
bool TestTwoDigitPair(Boxes v, ProblemRecord& r, std::string& message);          // a, b
bool TestProperFraction(Boxes v, ProblemRecord& r, std::string& message);        // num, den
// Two mixed numbers: whole, numerator, denominator of the first, then of the second.
bool TestMixedNumbers(Boxes v, ProblemRecord& r, std::string& message);
// The range, then whole part ("" when the box is hidden), numerator, denominator.
bool TestFractionConversion(Boxes v, ProblemRecord& r, std::string& message);

// Decimal numbers.
bool TestAddSubDecimal(Boxes v, ProblemRecord& r, std::string& message);       // a, op, b
bool TestThreeNumbers(Boxes v, ProblemRecord& r, std::string& message);        // a, b, c
bool TestThreeTerms(Boxes v, ProblemRecord& r, std::string& message);          // a, op1, b, op2, c
bool TestCompareDecimals(Boxes v, ProblemRecord& r, std::string& message);     // a, b ("11")
bool TestCompareNaturals(Boxes v, ProblemRecord& r, std::string& message);     // a, b ("11b")
bool TestDecimalText(Boxes v, ProblemRecord& r, std::string& message);         // x
bool TestDecimalOperation(Boxes v, ProblemRecord& r, std::string& message);    // a, op, b
bool TestDecimalProduct(Boxes v, ProblemRecord& r, std::string& message);      // a, b
bool TestDecimalQuotient(Boxes v, ProblemRecord& r, std::string& message);     // dividend, divisor
bool TestNaturalByDecimal(Boxes v, ProblemRecord& r, std::string& message);    // dividend, divisor
bool TestDecimalByDecimal(Boxes v, ProblemRecord& r, std::string& message);    // dividend, divisor
bool TestDecimalByNatural(Boxes v, ProblemRecord& r, std::string& message);    // dividend, divisor

// The most places after the mark that TestDecimalText takes (the reading screens show them all).
inline constexpr int kMostReadDecimals = 5;

}  // namespace ard::teacher
