/*
 * Checks the texts typed for arithmetic exercises and converts them into fields of the problem
 * record. Each check reads its boxes by position, clears the message, and returns false with a
 * Vietnamese message at the first rule that fails. Values may be stored before the last rule is
 * tested, so the record is complete only after a true return. Decimals are kept as whole mantissas
 * plus a count of places, which lets sums, products and divisibility be tested with integers. The
 * helpers at the top supply the length limits, operator codes and result-size tests that the
 * checks share.
 */
#include "teacher/ForInputData.h"

#include <algorithm>
#include <cstdint>

#include "shell/services/Helpers.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

namespace {

// The largest number of nine digits. It is below the int32_t maximum of 2147483647, so a value
// held to this limit fits the integer fields of the record.
constexpr int64_t kMost9 = 999'999'999;

const std::string kM9 = "Không nhập số tự nhiên vượt quá 9 chữ số";
const std::string kOP2 = "Phép toán không hợp lệ\r\nPhép cộng = 0(+)\r\nPhép trừ = 1(-)";
const std::string kOP2b = "Phép toán không hợp lệ\r\nPhép cộng = 0(+); Phép trừ = 1(-)";
const std::string kOP4 = "Phép toán không hợp lệ\r\nPhép cộng = 0(+); Phép trừ = 1(-)\r\n Phép nhân = 2(x); Phép chia = 3(:)";
const std::string kOPmd = "Phép toán không hợp lệ\r\nPhép nhân = 2(x)\r\nPhép chia = 3(:)";
const std::string kInvalid = "Dữ liệu không hợp lệ!";
const std::string kR9 = "Phải nhập hai số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số";
const std::string kR9d =
    "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 9";
const std::string kR8d =
    "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 8";
const std::string kQ9 = "Phải nhập hai số sao cho kết quả là một số không vượt quá 9 chữ số";
const std::string kNotDecimalResult = "Phải nhập hai số sao cho kết quả là một số thập phân";
const std::string kDivisorZero = "Số chia phải khác 0";
const std::string kDecimalTooLong = "Không nhập số thập phân vượt quá 9 chữ số";

std::string N(std::string_view t) { return std::string(t) + " không phải là một số tự nhiên"; }
std::string Nb(std::string_view t) { return std::string(t) + " không phải là số tự nhiên"; }
std::string S(std::string_view t) { return std::string(t) + " không phải là một số"; }
std::string D(std::string_view t) { return std::string(t) + " không phải là một số thập phân"; }
// "Số chữ số của số Số thứ k phải <= 9 chữ số", the message of a mantissa of 10 digits or more.
std::string MantissaTooLong(int k) { return "Số chữ số của số Số thứ " + std::to_string(k) + " phải <= 9 chữ số"; }

// Returns false so that a check can set its message and leave in one statement.
bool Fail(std::string& message, std::string text) {
  message = std::move(text);
  return false;
}

bool Natural(std::string_view t) { return IsDigitsOnly(t); }
bool HasMark(std::string_view t) { return t.find_first_of(".,") != std::string_view::npos; }
// The cast keeps only 32 bits, so callers must limit the text first, by length or by value. Nine
// digits fit; ten may not.
int32_t Value32(std::string_view natural) { return static_cast<int32_t>(NaturalValue(natural)); }
int16_t Small(int64_t v) { return static_cast<int16_t>(v); }

// Operator codes of the three lists; -1 for a token that is not in the list.
int AddSubCode(std::string_view t) {
  // Both the sign and its number are accepted, and the number typed is the code stored in the
  // record.
  if (t == "+" || t == "0") return 0;
  if (t == "-" || t == "1") return 1;
  return -1;
}
int MulDivCode(std::string_view t) {
  if (t == "x" || t == "2") return 2;
  if (t == ":" || t == "3") return 3;
  return -1;
}
// The two lists share no token, so the order of the lookups does not matter and -1 means that
// neither list knows the token.
int AnyCode(std::string_view t) { return AddSubCode(t) >= 0 ? AddSubCode(t) : MulDivCode(t); }

// A natural text of at most `most` characters.
bool NaturalUpTo(std::string_view t, size_t most, const std::string& tooLong, std::string& message) {
  if (!Natural(t)) return Fail(message, N(t));
  // The limit counts characters and not value, so leading zeros use up room: "0000000001" is
  // refused at a limit of 9 although its value is 1.
  if (t.size() > most) return Fail(message, tooLong);
  return true;
}

// A decimal text; without a mark at most 9 characters.
bool DecimalUpTo9(std::string_view t, std::string& message) {
  if (!IsDecimalText(t)) return Fail(message, S(t));
  // A text with a mark passes here whatever its length; its digits are counted later, when
  // StoreOperand or the caller takes the mantissa.
  if (!HasMark(t) && t.size() > 9) return Fail(message, kM9);
  return true;
}

// The digits of a decimal text as one number; -1 from 10 digits on.
int32_t Mantissa(std::string_view t) { return ParseIntNoSeparators(t); }

// The result text of a scaled sum or product: without "," at most 9 characters, with one at
// most 10.
bool ResultFits(const std::string& text) {
  // The comma takes one of the ten characters, so both cases leave room for nine digits:
  // "123456,789" fits and "1234567,891" does not. A minus sign would take up room as well.
  const bool mark = text.find(',') != std::string::npos;
  return mark ? text.size() <= 10 : text.size() <= 9;
}

// The quotient text's own check: without "." at most 9, with one at most 10 characters.
bool QuotientFits(const std::string& text) {
  // Quotient texts carry "." where the scaled texts tested by ResultFits carry ",". Swapping the
  // two tests would miss the mark and apply the wrong limit.
  const bool mark = text.find('.') != std::string::npos;
  return mark ? text.size() <= 10 : text.size() <= 9;
}

// Result and ResultDecimals from a quotient text; false when its digits are 10 or more.
bool StoreQuotient(const std::string& q, ProblemRecord& r) {
  // The digits without the mark become Result and the places are kept beside it: "2.75" gives
  // Result 275 and ResultDecimals 2. Nothing is written when the digits do not fit.
  const int32_t m = Mantissa(q);
  if (m < 0) return false;
  r.Result = m;
  r.ResultDecimals = DecimalCount(q);
  return true;
}

// The whole part of log10 of the rounded quotient big / x (x >= 1).
int LogOfRoundedQuotient(int64_t big, int64_t x) {
  // Gives the number of zeros that may be appended to x while it stays near `big`. With big
  // 999999999 and x 7 the rounded quotient is 142857143, nine digits, so the answer is 8. Rounding
  // can lift it: x 1000 gives 999999.999, rounded to 1000000, so 6. Callers must rule out x = 0
  // first.
  const double q = static_cast<double>(big) / static_cast<double>(x);
  return DigitCount(static_cast<int64_t>(text::RoundHalfEven(q))) - 1;
}

// The zero test comes first because % by 0 is undefined; a divisor of 0 simply counts as not
// divisible.
bool Divisible(int64_t a, int64_t b) { return b != 0 && a % b == 0; }

}  // namespace

// --- natural numbers ------------------------------------------------------------------------

bool TestTableNumber(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string& k = v[0];
  if (!Natural(k)) return Fail(message, N(k));
  if (NaturalAbove(k, 10)) return Fail(message, "Phải nhập một số tự nhiên <= 10");
  // The typed number itself is stored, from 0 to 10; zero is accepted.
  r.ProblemOption = Small(NaturalValue(k));
  return true;
}

namespace {

// A dividend and a divisor of at most 9 digits each, the divisor not 0, into Operand1 and Operand2.
bool StoreNaturalDivision(Boxes v, ProblemRecord& r, std::string& message) {
  const std::string &a = v[0], &b = v[1];
  // The || stops at the first bad text, so the message names the dividend before the divisor. Only
  // texts of at most nine characters reach the conversions below.
  if (!NaturalUpTo(a, 9, kM9, message) || !NaturalUpTo(b, 9, kM9, message)) return false;
  // Tested by value, so "000" is refused like "0". The callers divide by Operand2 without testing
  // it again.
  if (NaturalValue(b) == 0) return Fail(message, kDivisorZero);
  r.Operand1 = Value32(a);
  r.Operand2 = Value32(b);
  return true;
}

// Written division: the quotient below `bound`.
bool TestDivision(Boxes v, ProblemRecord& r, std::string& message, int64_t bound, const char* boundMessage) {
  message.clear();
  if (!StoreNaturalDivision(v, r, message)) return false;
  // Makes the whole part of the quotient at least 1.
  if (r.Operand1 < r.Operand2) return Fail(message, "Số bị chia phải >= Số chia");
  // Integer division drops the remainder, so only the whole part is limited. With a bound of
  // 10000, 39999 : 4 gives 9999 and passes, while 45000 : 4 gives 11250 and is refused.
  if (r.Operand1 / r.Operand2 >= bound) return Fail(message, boundMessage);
  return true;
}

}  // namespace

bool TestDivision4(Boxes v, ProblemRecord& r, std::string& message) {
  return TestDivision(v, r, message, 10'000, "Phải nhập hai số sao cho thương là một số có số chữ số <= 4");
}

bool TestDivision8(Boxes v, ProblemRecord& r, std::string& message) {
  // The bound matters only for small divisors: 999999999 : 9 gives 111111111 and is refused, while
  // dividing by 10 gives 99999999 and passes.
  return TestDivision(v, r, message, 100'000'000, "Phải nhập hai số sao cho thương là một số có số chữ số <= 8");
}

// Checks one row of number, sign, number from left to right, so the message concerns the leftmost
// bad box. Rules that involve both numbers come after all three boxes have been read.
bool TestHorizontal(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op = v[1], &b = v[2];
  if (!NaturalUpTo(a, 9, kM9, message)) return false;
  const int code = AnyCode(op);
  if (code < 0) return Fail(message, kOP4);
  if (!NaturalUpTo(b, 9, kM9, message)) return false;
  r.Operand1 = Value32(a);
  r.Operand2 = Value32(b);
  if (code == 3 && r.Operand2 == 0) return Fail(message, "Số thứ 2 phải khác 0");
  r.Operation = Small(code);
  // A product has at most as many digits as its factors together, so this limit also bounds the
  // result: 9999 x 9999 is 99980001, eight digits. That is why the size test below leaves out
  // multiplication.
  if (code == 2 && a.size() + b.size() > 8) return Fail(message, "Số chữ số của 2 số hạng không vượt quá 8!");
  if ((code == 1 || code == 3) && r.Operand1 < r.Operand2) return Fail(message, "Số thứ 1 phải >= Số thứ 2");
  const int64_t x = r.Operand1, y = r.Operand2;
  // Division keeps the whole part, so 7 : 2 counts as 3 and a remainder is no reason to refuse.
  // Multiplication gets a placeholder 0.
  const int64_t result = code == 0 ? x + y : code == 1 ? x - y : code == 3 ? x / y : 0;
  // Only a sum can be too long here, as in 999999999 + 1; a difference or quotient is no larger
  // than the first number.
  if (code != 2 && result > kMost9) return Fail(message, "Phải nhập hai số sao cho kết quả là một số có số chữ số <= 9");
  return true;
}

bool TestMultiply(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &b = v[1];
  if (!NaturalUpTo(a, 9, kM9, message) || !NaturalUpTo(b, 6, "Số chữ số của số thứ 2 phải <= 6", message)) return false;
  r.Operand1 = Value32(a);
  r.Operand2 = Value32(b);
  // Widened before multiplying, since nine digits times six can go far beyond 32 bits. 99999 x
  // 9999 gives 999890001 and passes; 100000 x 10000 has ten digits and is refused.
  if (static_cast<int64_t>(r.Operand1) * r.Operand2 > kMost9)
    return Fail(message, "Phải nhập hai số sao cho kết quả là một số có số chữ số <= 9");
  return true;
}

bool TestNatural12(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!NaturalUpTo(v[0], 12, "Không nhập số tự nhiên vượt quá 12 chữ số", message)) return false;
  // Twelve digits do not fit an int32_t field, but a double holds whole numbers of this size
  // exactly.
  r.RealValue1 = static_cast<double>(NaturalValue(v[0]));
  return true;
}

bool TestNatural10(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!NaturalUpTo(v[0], 10, "Không nhập số tự nhiên vượt quá 10 chữ số", message)) return false;
  // Ten digits can exceed 2147483647, so this value also goes into the real field.
  r.RealValue1 = static_cast<double>(NaturalValue(v[0]));
  return true;
}

// --- fractions --------------------------------------------------------------------------------

bool TestPS(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n = v[0], &d = v[1];
  if (!Natural(n)) return Fail(message, N(n));
  if (!Natural(d)) return Fail(message, N(d));
  if (n.size() > 6) return Fail(message, "Chỉ nhập tử số trong phạm vi 6 chữ số");
  if (d.size() > 6) return Fail(message, "Chỉ nhập mẫu số trong phạm vi 6 chữ số");
  // A fraction over 0 has no reading: refused, like a divisor of 0.
  if (NaturalValue(d) == 0) return Fail(message, "Mẫu số phải khác 0");
  // The numerator goes to RealValue1 and the denominator to RealValue3; RealValue2 is not touched.
  // A numerator of 0 is accepted here, unlike in TestFraction.
  r.RealValue1 = static_cast<double>(NaturalValue(n));
  r.RealValue3 = static_cast<double>(NaturalValue(d));
  return true;
}

bool TestFraction(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n = v[0], &d = v[1];
  // The zero test precedes the digit test, so a zero in either box gets the general message and
  // neither part of the stored fraction is 0.
  if (LeadingValueIsZero(n) || LeadingValueIsZero(d)) return Fail(message, kInvalid);
  if (!NaturalUpTo(n, 5, "Tử số không được vượt quá 5 chữ số", message)) return false;
  if (!NaturalUpTo(d, 5, "Mẫu số không được vượt quá 5 chữ số", message)) return false;
  r.Numerator = Value32(n);
  r.Denominator = Value32(d);
  return true;
}

bool TestTwoFractions(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  // All four boxes are tested for zero before any length is tested, so a zero in the last box is
  // reported ahead of an overlong first one.
  for (size_t i = 0; i < 4; ++i)
    if (LeadingValueIsZero(v[i])) return Fail(message, kInvalid);
  static const char* const kTooLong[4] = {"Tử số của phân số 1 không được vượt quá 5 chữ số",
                                          "Mẫu số của phân số 1 không được vượt quá 5 chữ số",
                                          "Tử số của phân số 2 không được vượt quá 5 chữ số",
                                          "Mẫu số của phân số 2 không được vượt quá 5 chữ số"};
  for (size_t i = 0; i < 4; ++i)
    if (!NaturalUpTo(v[i], 5, kTooLong[i], message)) return false;
  r.Fraction1Num = Value32(v[0]);
  r.Fraction1Den = Value32(v[1]);
  r.Fraction2Num = Value32(v[2]);
  r.Fraction2Den = Value32(v[3]);
  return true;
}

namespace {

// Expects the five-box order with the operator in v[2], which is why the second fraction starts at
// v[3]. TestTwoFractions has no operator box and does its own storing.
void StoreTwoFractions(Boxes v, ProblemRecord& r) {
  r.Fraction1Num = Value32(v[0]);
  r.Fraction1Den = Value32(v[1]);
  r.Fraction2Num = Value32(v[3]);
  r.Fraction2Den = Value32(v[4]);
}

}  // namespace

bool TestFractionAddSub(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n1 = v[0], &d1 = v[1], &op = v[2], &n2 = v[3], &d2 = v[4];
  if (!Natural(n1)) return Fail(message, N(n1));
  // Four characters is the limit, so 9999 is the largest numerator accepted; "10000" already has
  // five. The other three parts are held to the same length.
  if (n1.size() > 4 || NaturalAbove(n1, 10000)) return Fail(message, "Tử số của phân số 1 không được vượt quá phạm vi 10000");
  if (!Natural(d1)) return Fail(message, N(d1));
  if (d1.size() >= 5) return Fail(message, "Mẫu số của phân số 1 không được vượt quá phạm vi 10000");
  if (NaturalBelow(d1, 1)) return Fail(message, "Mẫu số của phân số 1 phải >=1");
  const int code = AddSubCode(op);
  if (code < 0) return Fail(message, kOP2);
  if (!Natural(n2)) return Fail(message, N(n2));
  if (n2.size() > 4 || NaturalAbove(n2, 10000)) return Fail(message, "Tử số của phân số 2 không được vượt quá phạm vi 10000");
  if (!Natural(d2)) return Fail(message, N(d2));
  if (d2.size() > 4 || NaturalAbove(d2, 10000)) return Fail(message, "Mẫu số của phân số 2 không được vượt quá phạm vi 10000");
  if (NaturalBelow(d2, 1)) return Fail(message, "Mẫu số của phân số 2 phải >=1");
  r.Operation = Small(code);
  StoreTwoFractions(v, r);
  // Compares the fractions by cross-multiplying, which keeps the order because both denominators
  // are at least 1. For 3/4 - 2/3 it compares 3 x 3 = 9 with 2 x 4 = 8 and passes. Equal fractions
  // pass too, with a difference of 0.
  if (code == 1 && static_cast<int64_t>(r.Fraction1Num) * r.Fraction2Den < static_cast<int64_t>(r.Fraction2Num) * r.Fraction1Den)
    return Fail(message, "Phân số thứ 1 phải lớn hơn hoặc bằng phân số thứ 2");
  return true;
}

// Unlike the check for sums, this one limits the parts by value alone, so 10000 itself is accepted
// and leading zeros do not count. The product of two parts is then at most 100000000, nine digits.
bool TestFractionMulDiv(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n1 = v[0], &d1 = v[1], &op = v[2], &n2 = v[3], &d2 = v[4];
  if (!Natural(n1)) return Fail(message, N(n1));
  if (NaturalAbove(n1, 10000)) return Fail(message, "Tử số của phân số 1 không được vượt quá phạm vi 10000");
  if (!Natural(d1)) return Fail(message, N(d1));
  if (NaturalAbove(d1, 10000) || NaturalBelow(d1, 1)) return Fail(message, "Mẫu số của phân số 1 phải >=1 và <= 10000");
  const int code = MulDivCode(op);
  if (code < 0) return Fail(message, kOPmd);
  if (!Natural(n2)) return Fail(message, N(n2));
  if (NaturalAbove(n2, 10000)) return Fail(message, "Tử số của phân số 2 không được vượt quá phạm vi 10000");
  if (!Natural(d2)) return Fail(message, N(d2));
  if (NaturalAbove(d2, 10000) || NaturalBelow(d2, 1)) return Fail(message, "Mẫu số của phân số 2 phải >=1 và <= 10000");
  // For division both numerators must be at least 1: a zero in the second would make the divisor
  // 0, and a zero dividend is refused as well. Multiplication accepts zeros.
  if (code == 3 && (NaturalBelow(n1, 1) || NaturalBelow(n2, 1))) return Fail(message, "Trong phép chia tử, mẫu phân số >=1!");
  r.Operation = Small(code);
  StoreTwoFractions(v, r);
  return true;
}

bool TestNaturalTimesFraction(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &k = v[0], &n = v[1], &d = v[2];
  if (!Natural(k)) return Fail(message, N(k));
  if (!Natural(n)) return Fail(message, N(n));
  if (NaturalAbove(n, 10000)) return Fail(message, "Tử số của phân số  không được vượt quá phạm vi 10000");
  if (!Natural(d)) return Fail(message, N(d));
  if (NaturalAbove(d, 10000)) return Fail(message, "Mẫu số của phân số không được vượt quá phạm vi 10000");
  if (NaturalBelow(d, 1)) return Fail(message, "Mẫu số của phân số phải >= 1");
  // Stands after the test for d >= 1 because it divides by d. The limit depends on the
  // denominator: 7 gives 142857142 and 10000 gives 99999. It is never above nine digits, so k fits
  // Value32.
  const int64_t limit = kMost9 / NaturalValue(d);
  if (NaturalAbove(k, limit)) return Fail(message, "Nhập số tự nhiên không được vượt quá phạm vi " + std::to_string(limit));
  // Result carries the typed natural number here and not an answer. With no operator box the
  // operation is always multiplication, and ProblemOption 1 marks the natural number as standing
  // first; TestFractionByNatural stores 0.
  r.Result = Value32(k);
  r.Numerator = Value32(n);
  r.Denominator = Value32(d);
  r.Operation = 2;
  r.ProblemOption = 1;
  return true;
}

// Fraction first, then the sign, then the natural number. The sign must be known before the
// natural number can be limited, since its largest value depends on the operation.
bool TestFractionByNatural(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n = v[0], &d = v[1], &op = v[2], &k = v[3];
  if (!Natural(n)) return Fail(message, N(n));
  if (NaturalAbove(n, 10000)) return Fail(message, "Tử số của phân số không được vượt quá phạm vi 10000");
  if (!Natural(d)) return Fail(message, N(d));
  if (NaturalAbove(d, 10000)) return Fail(message, "Mẫu số của phân số không được vượt quá phạm vi 10000");
  if (NaturalBelow(d, 1)) return Fail(message, "Mẫu số của phân số phải >=1");
  const int code = MulDivCode(op);
  if (code < 0) return Fail(message, kOPmd);
  r.Operation = Small(code);
  if (!Natural(k)) return Fail(message, N(k));
  int64_t limit = 0;
  if (code == 2) {
    // A numerator of 0 is refused only for multiplication, where the next line divides by it; in a
    // division it is allowed.
    if (NaturalBelow(n, 1)) return Fail(message, "Tử số của phân số phải >= 1");
    // Keeps k times the numerator within nine digits: a numerator of 8 allows k up to 124999999,
    // and 8 x 124999999 is 999999992. Division does the same below with the denominator, which k
    // multiplies there.
    limit = kMost9 / NaturalValue(n);
  } else {
    limit = kMost9 / NaturalValue(d);
  }
  if (NaturalAbove(k, limit)) return Fail(message, "Nhập số tự nhiên không được vượt quá phạm vi " + std::to_string(limit));
  // Dividing by 0 has no answer to type.
  if (code == 3 && NaturalValue(k) == 0) return Fail(message, kDivisorZero);
  r.Numerator = Value32(n);
  r.Denominator = Value32(d);
  r.Result = Value32(k);
  r.ProblemOption = 0;
  return true;
}

// Accepts an exact division of two numbers that end in 0 and stores them with their common zeros
// removed. The typed numbers can be rebuilt from the operands and ProblemOption.
bool TestDivisionZeros(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!StoreNaturalDivision(v, r, message)) return false;
  const std::string &a = v[0], &b = v[1];
  if (a.back() != '0' || b.back() != '0') return Fail(message, "Các số phải có chữ số tận cùng là chữ số 0");
  if (r.Operand1 < r.Operand2) return Fail(message, "Số thứ nhất phải lớn hơn hoặc bằng số thứ 2");
  if (r.Operand1 % r.Operand2 != 0) return Fail(message, "Số thứ nhất phải chia hết cho số thứ 2");
  if (r.Operand1 / r.Operand2 >= 100'000'000)
    return Fail(message, "Phải nhập hai số sao cho thương là một số có số chữ số <= 8");
  auto zeros = [](int32_t x) {
    int n = 0;
    // The x != 0 test ends the loop for a zero, which would otherwise stay divisible by 10
    // forever.
    for (; x != 0 && x % 10 == 0; x /= 10) ++n;
    return n;
  };
  // Only zeros that both numbers have may go, so that the quotient stays the same. For 36000 : 400
  // the counts are 3 and 2, the shift is 2, and 360 : 4 is stored with ProblemOption 2; both give
  // 90.
  const int shift = std::min(zeros(r.Operand1), zeros(r.Operand2));
  r.ProblemOption = Small(shift);
  r.Operand1 = static_cast<int32_t>(r.Operand1 / Pow10(shift));
  r.Operand2 = static_cast<int32_t>(r.Operand2 / Pow10(shift));
  return true;
}

// --- pictures ---------------------------------------------------------------------------------

bool TestPictureCount(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string& c = v[0];
  if (!Natural(c)) return Fail(message, N(c));
  // The length is limited as well as the value, so "020" is refused although it means 20.
  // TestPictureCounts tests the value alone.
  if (c.size() >= 3 || NaturalAbove(c, 20)) return Fail(message, "Số ảnh phải <= 20");
  r.Result = Value32(c);
  return true;
}

// Two independent counts from 0 to 20; no rule relates one to the other.
bool TestPictureCounts(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  for (size_t i = 0; i < 2; ++i) {
    if (!Natural(v[i])) return Fail(message, N(v[i]));
    if (NaturalAbove(v[i], 20)) return Fail(message, "Số ảnh phải <= 20");
  }
  r.Operand1 = Value32(v[0]);
  r.Operand2 = Value32(v[1]);
  return true;
}

bool TestPictureAddSub(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op = v[1], &b = v[2];
  if (!Natural(a)) return Fail(message, N(a));
  if (a.size() >= 3 || NaturalAbove(a, 20)) return Fail(message, "Số ảnh bên trái phải <= 20");
  const int code = AddSubCode(op);
  if (code < 0) return Fail(message, kOP2b);
  if (!Natural(b)) return Fail(message, N(b));
  if (b.size() >= 3 || NaturalAbove(b, 20)) return Fail(message, "Số ảnh bên phải phải <= 20");
  r.Operation = Small(code);
  // The difference may be 0 but not negative. A sum has no limit of its own, so 20 + 20 is
  // accepted.
  if (code == 1 && CompareNatural(a, b) < 0) return Fail(message, "Số ảnh bên trái >= Số ảnh bên phải");
  r.Operand1 = Value32(a);
  r.Operand2 = Value32(b);
  return true;
}

bool TestPictureMulDiv(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op = v[1], &b = v[2];
  if (!Natural(a)) return Fail(message, N(a));
  if (!Natural(b)) return Fail(message, N(b));
  const int code = MulDivCode(op);
  if (code < 0) return Fail(message, "Phép toán không hợp lệ\r\nPhép nhân = 2(x); Phép chia = 3(:)");
  r.Operation = Small(code);
  if (code == 2 && (NaturalBelow(a, 1) || NaturalAbove(a, 5))) return Fail(message, "Số thứ 1 phải > 0 và <=5");
  // The dividend may reach 25, the largest product that the multiplication case allows with 5 x 5.
  if (code == 3 && (NaturalBelow(a, 1) || NaturalAbove(a, 25))) return Fail(message, "Số thứ 1 phải > 0 và <=25");
  r.Operand1 = Value32(a);
  // The lower bound also protects the % below: Operand2 is at least 1 before anything is divided
  // by it.
  if (NaturalBelow(b, 1) || NaturalAbove(b, 5)) return Fail(message, "Số thứ 2 phải > 0 và <=5");
  r.Operand2 = Value32(b);
  if (code == 3) {
    if (r.Operand1 < r.Operand2) return Fail(message, "Số thứ 1 phải >= Số thứ 2");
    // Pictures must divide without remainder: 12 : 4 passes and 12 : 5 is refused with both typed
    // texts in the message.
    if (r.Operand1 % r.Operand2 != 0) return Fail(message, a + " không chia hết cho " + b);
  }
  return true;
}

bool TestTwoDigitPair(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &b = v[1];
  if (!Natural(a)) return Fail(message, N(a));
  // Limited by value and not by length, so "012" counts as 12 and passes.
  if (NaturalBelow(a, 10) || NaturalAbove(a, 99)) return Fail(message, "Số thứ nhất phải > 9 và < 100");
  if (!Natural(b)) return Fail(message, N(b));
  if (NaturalBelow(b, 10) || NaturalAbove(b, 99)) return Fail(message, "Số thứ hai phải > 9 và < 100");
  r.Operand1 = Value32(a);
  r.Operand2 = Value32(b);
  return true;
}

bool TestProperFraction(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &n = v[0], &d = v[1];
  if (!Natural(n)) return Fail(message, N(n));
  if (n.size() > 1) return Fail(message, "Tử số phải <= 9");
  if (n == "0") return Fail(message, "Tử số phải >=1 và <= 9");
  if (!Natural(d)) return Fail(message, N(d));
  if (d.size() > 3) return Fail(message, "Mẫu số phải <= 10");
  if (NaturalAbove(d, 10)) return Fail(message, "Mẫu số phải >=1 và <= 10");
  // Numerator 1 to 9 and strictly smaller than the denominator, so the smallest denominator that
  // passes is 2 and a denominator of 0 is refused here too. 9/10 passes, 3/3 does not.
  if (CompareNatural(n, d) >= 0) return Fail(message, "Phải nhập tử số nhỏ hơn mẫu số");
  r.Numerator = Value32(n);
  r.Denominator = Value32(d);
  return true;
}

// The boxes form two groups of three: whole part, numerator, denominator. The first number may
// have five characters in each part, the second only three.
bool TestMixedNumbers(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  struct Part {
    size_t most;
    const char* tooLong;
  };
  static const Part kParts[6] = {{5, "Phần hỗn số của phân số 1 không được vượt quá 5 chữ số"},
                                 {5, "Tử số của phân số 1 không được vượt quá 5 chữ số"},
                                 {5, "Mẫu số của phân số 1 không được vượt quá 5 chữ số"},
                                 {3, "Phần hỗn số của phân số 2 không được vượt quá 3 chữ số"},
                                 {3, "Tử số của phân số 2 không được vượt quá 3 chữ số"},
                                 {3, "Mẫu số của phân số 2 không được vượt quá 3 chữ số"}};
  static const char* const kTopHeavy[2] = {"Số thứ nhất: tử số không được lớn hơn mẫu số",
                                           "Số thứ hai: tử số không được lớn hơn mẫu số"};
  for (size_t m = 0; m < 2; ++m) {
    // For m = 1 this covers boxes 3 to 5, and kParts uses the same index, so its rows must stay in
    // box order.
    for (size_t i = 3 * m; i < 3 * m + 3; ++i)
      if (!NaturalUpTo(v[i], kParts[i].most, kParts[i].tooLong, message)) return false;
    // The numerator may equal the denominator, so 3/3 passes. 0/0 also gets through here and is
    // stopped by the zero test after the loop.
    if (CompareNatural(v[3 * m + 2], v[3 * m + 1]) < 0) return Fail(message, kTopHeavy[m]);
  }
  if (v[0] == "0" || v[3] == "0") return Fail(message, "Phần hỗn số phải >=1");
  if (v[2] == "0" || v[5] == "0") return Fail(message, "Phần mẫu số phải >=1");
  // Whole parts go to the operand fields and the fractions to the fraction fields; they are not
  // combined into one improper fraction as TestFractionConversion does.
  r.Operand1 = Value32(v[0]);
  r.Fraction1Num = Value32(v[1]);
  r.Fraction1Den = Value32(v[2]);
  r.Operand2 = Value32(v[3]);
  r.Fraction2Num = Value32(v[4]);
  r.Fraction2Den = Value32(v[5]);
  return true;
}

// Serves both directions of the conversion, told apart by the whole-part box. Filled, it is a
// mixed number whose numerator may not exceed the denominator; empty, it is a fraction that must
// be at least 1. The first box is read only as an upper bound for the other parts.
bool TestFractionConversion(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &range = v[0], &whole = v[1], &n = v[2], &d = v[3];
  if (!NaturalUpTo(n, 5, "Tử số của của phân số không được vượt quá 5 chữ số", message)) return false;
  if (!NaturalUpTo(d, 5, "Mẫu số của phân số không được vượt quá 5 chữ số", message)) return false;
  if (!whole.empty()) {
    if (!NaturalUpTo(whole, 3, "Phần hỗn số không được vượt quá 3 chữ số", message)) return false;
    if (CompareNatural(d, n) < 0) return Fail(message, "Tử số không được lớn hơn mẫu số");
    if (CompareNatural(whole, range) > 0) return Fail(message, "Phần hỗn số phải nằm trong phạm vi số đã nhập ở trên");
    if (whole == "0") return Fail(message, "Phần hỗn số phải >=1");
  } else if (CompareNatural(n, d) < 0) {
    return Fail(message, "Tử số phải lớn hơn mẫu số");
  }
  // The bound applies to the numerator as typed and not to the larger one that is computed below
  // from a mixed number.
  if (CompareNatural(n, range) > 0) return Fail(message, "Tử số phải nằm trong phạm vi số đã nhập ở trên");
  if (CompareNatural(d, range) > 0) return Fail(message, "Mẫu số phải nằm trong phạm vi số đã nhập ở trên");
  if (n == "0") return Fail(message, "Tử số phải >=1");
  if (d == "0") return Fail(message, "Mẫu số phải >=1");
  const int32_t wholeValue = whole.empty() ? 0 : Value32(whole);
  // Both directions are stored as one fraction: 2 and 3/4 gives 2 x 4 + 3 = 11 over 4. With an
  // empty whole part the typed numerator stays as it is. The largest case, 999 x 99999 + 99999 =
  // 99999000, fits 32 bits.
  r.Numerator = wholeValue * Value32(d) + Value32(n);
  r.Denominator = Value32(d);
  return true;
}

// --- decimal numbers --------------------------------------------------------------------------

namespace {

// A number of value 0 written with more than one character ("00", "0.0"). Only a text that is one
// number is read: "0:5" or "0.0.1" is no number, left to the decimal-text check to name, never
// read by its leading digits.
bool WrittenZero(std::string_view t) {
  BoxNumber n;
  std::string unread;
  return t.size() > 1 && ReadBoxNumber(t, "", BoxKind::Decimal, kMost9, n, unread) && n.digits == 0;
}

// Mantissas scaled to `places` places (places >= the text's own count).
int64_t Scaled(int32_t mantissa, int16_t decimals, int places) { return mantissa * Pow10(places - decimals); }

// Mantissa and places of box i into Operand<i+1> and Operand<i+1>Decimals; false (and the
// message) when its digits are 10 or more.
bool StoreOperand(ProblemRecord& r, int i, std::string_view t, const std::string& tooLong, std::string& message) {
  // Index i must be 0 to 2. A negative mantissa signals too many digits, and the operand field is
  // then left as it was.
  int32_t* operand[3] = {&r.Operand1, &r.Operand2, &r.Operand3};
  const int32_t m = Mantissa(t);
  if (m < 0) return Fail(message, tooLong);
  *operand[i] = m;
  return true;
}

// Pairs the text at position i with operand i + 1, so the span must hold numbers only, without
// operator boxes. Place fields beyond its length keep their earlier values.
void StorePlaces(ProblemRecord& r, Boxes v) {
  int16_t* places[3] = {&r.Operand1Decimals, &r.Operand2Decimals, &r.Operand3Decimals};
  for (size_t i = 0; i < v.size() && i < 3; ++i) *places[i] = DecimalCount(v[i]);
}

}  // namespace

bool TestAddSubDecimal(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op = v[1], &b = v[2];
  for (const std::string* t : {&a, &b})
    if (WrittenZero(*t)) return Fail(message, kInvalid);
  if (!DecimalUpTo9(a, message)) return false;
  const int code = AddSubCode(op);
  if (code < 0) return Fail(message, kOP2);
  if (!DecimalUpTo9(b, message)) return false;
  r.Operand1Decimals = DecimalCount(a);
  r.Operand2Decimals = DecimalCount(b);
  r.Operation = Small(code);
  // Compared on the texts, before the mantissas are scaled, so the difference formed below cannot
  // be negative. Equal numbers pass.
  if (code == 1 && CompareDecimal(a, b) < 0) return Fail(message, "Số thứ 1 phải >= Số thứ 2");
  if (!StoreOperand(r, 0, a, "Số chữ số của Số thứ 1 phải <= 9 chữ số", message)) return false;
  if (!StoreOperand(r, 1, b, MantissaTooLong(2), message)) return false;
  const int places = std::max(r.Operand1Decimals, r.Operand2Decimals);
  // Both mantissas are brought to the larger count of places before they are combined. For 1,5 +
  // 2,25 they are 15 and 225; with two places they become 150 and 225, and the sum 375 stands for
  // 3,75.
  const int64_t x = Scaled(r.Operand1, r.Operand1Decimals, places), y = Scaled(r.Operand2, r.Operand2Decimals, places);
  const std::string result = ScaledText(code == 0 ? x + y : x - y, places, false);
  // The comma decides the message: a whole result is reported by its nine digits, a decimal one by
  // its digits before and after the mark.
  if (!ResultFits(result)) return Fail(message, result.find(',') == std::string::npos ? kR9 : kR9d);
  return true;
}

bool TestThreeNumbers(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  // The zero test covers all three boxes before the general number test, so a "0.0" in the last
  // box is reported ahead of a malformed first one.
  for (size_t i = 0; i < 3; ++i)
    if (WrittenZero(v[i])) return Fail(message, kInvalid);
  for (size_t i = 0; i < 3; ++i)
    if (!DecimalUpTo9(v[i], message)) return false;
  StorePlaces(r, v.first(3));
  for (int i = 0; i < 3; ++i)
    if (!StoreOperand(r, i, v[static_cast<size_t>(i)], MantissaTooLong(i + 1), message)) return false;
  // The sum's row has the room of the two-row screen's result: the same bound.
  const int places = std::max({r.Operand1Decimals, r.Operand2Decimals, r.Operand3Decimals});
  // The same scaling as for two numbers: 0,5 + 1,25 + 2 becomes 50 + 125 + 200 = 375 with two
  // places.
  const int64_t sum = Scaled(r.Operand1, r.Operand1Decimals, places) + Scaled(r.Operand2, r.Operand2Decimals, places) +
                      Scaled(r.Operand3, r.Operand3Decimals, places);
  const std::string result = ScaledText(sum, places, false);
  if (!ResultFits(result)) return Fail(message, result.find(',') == std::string::npos ? kR9 : kR9d);
  return true;
}

bool TestThreeTerms(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op1 = v[1], &b = v[2], &op2 = v[3], &c = v[4];
  if (!DecimalUpTo9(a, message)) return false;
  const int code1 = AddSubCode(op1);
  if (code1 < 0) return Fail(message, kOP2);
  if (!DecimalUpTo9(b, message)) return false;
  const int code2 = AddSubCode(op2);
  if (code2 < 0) return Fail(message, kOP2);
  if (!DecimalUpTo9(c, message)) return false;
  // The terms are copied without their operators so that position i matches operand i + 1, as
  // StorePlaces and StoreOperand need.
  const std::string numbers[3] = {a, b, c};
  StorePlaces(r, numbers);
  for (int i = 0; i < 3; ++i)
    if (!StoreOperand(r, i, numbers[i], MantissaTooLong(i + 1), message)) return false;
  r.Operator1 = Small(code1);
  r.Operator2 = Small(code2);
  const int places = std::max({r.Operand1Decimals, r.Operand2Decimals, r.Operand3Decimals});
  int64_t result = Scaled(r.Operand1, r.Operand1Decimals, places);
  const int64_t y = Scaled(r.Operand2, r.Operand2Decimals, places), z = Scaled(r.Operand3, r.Operand3Decimals, places);
  // The operations are applied from left to right on the scaled values. Only the final value is
  // tested for its sign, so 3 - 5 + 4 passes although it drops to -2 on the way.
  result = code1 == 0 ? result + y : result - y;
  result = code2 == 0 ? result + z : result - z;
  const std::string text = ScaledText(result, places, true);
  if (text.find(',') == std::string::npos && text.size() > 9)
    return Fail(message, "Phải nhập các số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số");
  if (text.find(',') != std::string::npos && text.size() > 10)
    return Fail(message,
                "Phải nhập các số sao cho kết quả phải là một số có tổng các chữ số trước và sau dấu thập phân <= bằng 9");
  if (result < 0) return Fail(message, "Phải nhập các số sao cho kết quả là một số tự nhiên(không là số nguyên âm)");
  return true;
}

bool TestCompareNaturals(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  for (size_t i = 0; i < 2; ++i) {
    if (!Natural(v[i])) return Fail(message, Nb(v[i]));
    if (v[i].size() > 10) return Fail(message, "Không nhập số tự nhiên vượt quá 10 chữ số");
  }
  // RealValue2 and RealValue3 hold the pair to compare; they are real fields because ten digits
  // may not fit 32 bits.
  r.RealValue2 = static_cast<double>(NaturalValue(v[0]));
  r.RealValue3 = static_cast<double>(NaturalValue(v[1]));
  return true;
}

bool TestCompareDecimals(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  for (size_t i = 0; i < 2; ++i)
    if (!DecimalUpTo9(v[i], message)) return false;
  StorePlaces(r, v.first(2));
  if (!StoreOperand(r, 0, v[0], MantissaTooLong(1), message)) return false;
  if (!StoreOperand(r, 1, v[1], MantissaTooLong(2), message)) return false;
  // These are the mantissas and not the values: 2,5 is stored as 25. They can be compared only
  // together with the place counts in the operand fields, since 2,5 and 0,25 both give 25.
  r.RealValue2 = r.Operand1;
  r.RealValue3 = r.Operand2;
  return true;
}

bool TestDecimalText(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string& x = v[0];
  if (!IsDecimalText(x)) return Fail(message, D(x));
  const size_t mark = x.find_first_of(".,");
  // Also refuses an empty fractional part, because the search then finds no digit other than 0. So
  // "5,00" gets this message, while a text with no mark falls to the next test.
  if (mark != std::string::npos && x.find_first_not_of('0', mark + 1) == std::string::npos)
    return Fail(message, "Phần thập phân phải nhập khác không!");
  if (mark == std::string::npos) return Fail(message, D(x));
  if (DecimalCount(x) > kMostReadDecimals)
    return Fail(message, "Không nhập số thập phân có phần thập phân vượt quá " + std::to_string(kMostReadDecimals) + " chữ số");
  // The position of the mark equals the number of characters before it, so this limits the whole
  // part.
  if (mark > 10) return Fail(message, "Không nhập số thập phân có phần nguyên vượt quá 10 chữ số");
  // Drops the mark and keeps every digit: "12,05" becomes 1205 with ResultDecimals 2, and the zero
  // after the mark is not lost.
  std::string digits = x.substr(0, mark) + x.substr(mark + 1);
  r.RealValue1 = static_cast<double>(NaturalValue(digits));
  r.ResultDecimals = DecimalCount(x);
  return true;
}

bool TestDecimalOperation(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &op = v[1], &b = v[2];
  if (!DecimalUpTo9(a, message)) return false;
  const int code = AnyCode(op);
  if (code < 0) return Fail(message, kOP4);
  if (!DecimalUpTo9(b, message)) return false;
  r.Operand1Decimals = DecimalCount(a);
  r.Operand2Decimals = DecimalCount(b);
  r.Operation = Small(code);
  // A zero divisor is stopped here, before the quotient is formed; in the other operations a zero
  // may stand second.
  if (code == 3 && LeadingValueIsZero(b)) return Fail(message, "Số thứ 2 phải >0");
  if (code == 1 && CompareDecimal(a, b) < 0) return Fail(message, "Số thứ 1 phải >= Số thứ 2");
  if (!StoreOperand(r, 0, a, "Số thứ 1 không nhập vượt quá 9 chữ số", message)) return false;
  if (!StoreOperand(r, 1, b, "Số thứ 2 không nhập vượt quá 9 chữ số", message)) return false;
  // Sums, differences and products are only tested for size. Result and ResultDecimals are written
  // in the division case alone.
  if (code != 3) {
    std::string result;
    if (code == 2) {
      // A product needs no scaling: the mantissas multiply and the places add up. 1,5 x 0,25 is 15
      // x 25 = 375 with three places, so 0,375.
      result = ScaledText(static_cast<int64_t>(r.Operand1) * r.Operand2, r.Operand1Decimals + r.Operand2Decimals, true);
    } else {
      const int places = std::max(r.Operand1Decimals, r.Operand2Decimals);
      const int64_t x = Scaled(r.Operand1, r.Operand1Decimals, places), y = Scaled(r.Operand2, r.Operand2Decimals, places);
      result = ScaledText(code == 0 ? x + y : x - y, places, true);
    }
    if (!ResultFits(result)) return Fail(message, result.find(',') == std::string::npos ? kR9 : kR9d);
    return true;
  }
  const std::string q = QuotientText(r.Operand1, r.Operand1Decimals, r.Operand2, r.Operand2Decimals);
  // The length of the quotient text is tested before it is stored, and StoreQuotient still refuses
  // digits that do not fit Result.
  if (!QuotientFits(q)) return Fail(message, q.find('.') == std::string::npos ? kR9 : kR9d);
  if (!StoreQuotient(q, r)) return Fail(message, "Phải nhập 2 số sao cho kết quả là một số không vượt quá 9 chữ số");
  return true;
}

bool TestDecimalProduct(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &b = v[1];
  if (!IsDecimalText(a)) return Fail(message, S(a));
  if (!HasMark(a)) return Fail(message, D(a));
  if (!IsDecimalText(b)) return Fail(message, S(b));
  // Five digits at most; a mark takes one more character, so "123,45" passes. The first number has
  // no length rule here and is limited by StoreOperand.
  if ((HasMark(b) && b.size() > 6) || (!HasMark(b) && b.size() > 5)) return Fail(message, "Số chữ số của số thứ 2 phải <= 5");
  StorePlaces(r, v.first(2));
  if (!StoreOperand(r, 0, a, MantissaTooLong(1), message)) return false;
  if (!StoreOperand(r, 1, b, MantissaTooLong(2), message)) return false;
  const std::string result =
      ScaledText(static_cast<int64_t>(r.Operand1) * r.Operand2, r.Operand1Decimals + r.Operand2Decimals, true);
  if (!ResultFits(result)) return Fail(message, result.find(',') == std::string::npos ? kR9 : kR9d);
  return true;
}

bool TestDecimalQuotient(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!StoreNaturalDivision(v, r, message)) return false;
  r.Operand1Decimals = r.Operand2Decimals = 0;
  // The quotient must not be whole. This also turns away a dividend of 0, which is divisible by
  // any other number, so the next line never divides by 0.
  if (Divisible(r.Operand1, r.Operand2)) return Fail(message, kNotDecimalResult);
  // Tests whether the quotient ends within the digits available, by appending up to 8 zeros to the
  // dividend. For 7 : 8 the shift is 8 and 700000000 is divisible by 8, so 0.875 is stored as 875
  // with three places. For 1 : 3 the remainder never vanishes and the pair is refused.
  const int shift = std::min(8, LogOfRoundedQuotient(kMost9, r.Operand1));
  if (!Divisible(r.Operand1 * Pow10(shift), r.Operand2)) return Fail(message, kR8d);
  const std::string q = QuotientText(r.Operand1, 0, r.Operand2, 0);
  if (!StoreQuotient(q, r)) return Fail(message, "Phải nhập 2 số sao cho kết quả là một số không vượt quá 9 chữ số ");
  return true;
}

bool TestNaturalByDecimal(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &b = v[1];
  if (!Natural(a)) return Fail(message, N(a));
  if (a.size() >= 10) return Fail(message, kM9);
  if (!HasMark(b)) return Fail(message, D(b));
  if (b.size() > 10) return Fail(message, kDecimalTooLong);
  if (!IsDecimalText(b)) return Fail(message, D(b));
  r.Operand1 = Value32(a);
  if (!StoreOperand(r, 1, b, MantissaTooLong(2), message)) return false;
  r.Operand2Decimals = DecimalCount(b);
  r.Operand1Decimals = 0;
  // A dividend or divisor of 0 leaves nothing to divide.
  if (r.Operand1 == 0 || r.Operand2 == 0) return Fail(message, kInvalid);
  const int d2 = r.Operand2Decimals;
  // The divisor's own places are part of the factor, so they are taken off first and added back in
  // the tests below. For 3 : 0,4 the logarithm is 8 and d2 is 1, so the shift is 7 and 300000000
  // is tested against 4. If d2 is larger than the logarithm, the shift is 0.
  const int shift = std::max(0, std::min(8, LogOfRoundedQuotient(2'147'483'647, r.Operand1) - d2));
  if (DigitCount(r.Operand1) >= 5 && shift + d2 >= 4) return Fail(message, "Dữ vượt giới hạn!");
  if (!Divisible(r.Operand1 * Pow10(shift + d2), r.Operand2)) return Fail(message, kR8d);
  const std::string q = QuotientText(r.Operand1, 0, r.Operand2, d2);
  if (!StoreQuotient(q, r)) return Fail(message, kQ9);
  return true;
}

bool TestDecimalByDecimal(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  for (size_t i = 0; i < 2; ++i) {
    if (!IsDecimalText(v[i])) return Fail(message, S(v[i]));
    if (!HasMark(v[i])) return Fail(message, D(v[i]));
    if (v[i].size() > 10) return Fail(message, kDecimalTooLong);
  }
  if (!StoreOperand(r, 0, v[0], MantissaTooLong(1), message)) return false;
  if (!StoreOperand(r, 1, v[1], MantissaTooLong(2), message)) return false;
  StorePlaces(r, v.first(2));
  // Stands before the logarithm, which divides by Operand1, and keeps the quotient from having a
  // zero divisor.
  if (r.Operand1 == 0 || r.Operand2 == 0) return Fail(message, kInvalid);
  const int d1 = r.Operand1Decimals, d2 = r.Operand2Decimals;
  const int l = LogOfRoundedQuotient(2'147'483'647, r.Operand1);
  int shift = 0;
  if (d1 == d2) {
    // With equal places the marks cancel, so the mantissas alone show a whole quotient: 7,5 : 2,5
    // is 75 : 25 = 3 and is refused. 1,5 : 0,4 goes on, and its quotient 3.75 is stored as 375
    // with two places.
    if (Divisible(r.Operand1, r.Operand2)) return Fail(message, kNotDecimalResult);
    shift = std::min(8, l);
  } else if (d2 > d1) {
    // The extra places of the divisor must be made up by zeros on the dividend, and only what is
    // left of the logarithm may follow. For 1,5 : 0,25 that is 1 + min(8, 8 - 1) = 8.
    shift = (d2 - d1) + std::max(0, std::min(8, l - (d2 - d1)));
  } else {
    shift = std::min(8, l);
  }
  if (!Divisible(r.Operand1 * Pow10(shift), r.Operand2)) return Fail(message, kR8d);
  const std::string q = QuotientText(r.Operand1, d1, r.Operand2, d2);
  if (!StoreQuotient(q, r)) return Fail(message, kQ9);
  return true;
}

bool TestDecimalByNatural(Boxes v, ProblemRecord& r, std::string& message) {
  message.clear();
  const std::string &a = v[0], &b = v[1];
  if (!IsDecimalText(a)) return Fail(message, a + " không phải là một số!");
  if (!HasMark(a)) return Fail(message, a + " không phải là một số thập phân!");
  if (!Natural(b)) return Fail(message, b + " không phải là một số tự nhiên!");
  if (b.size() >= 10) return Fail(message, "Không nhập số tự nhiên vượt quá 9 chữ số!");
  if (NaturalValue(b) == 0) return Fail(message, "Số chia phải khác 0!");
  // Besides refusing a useless exercise, this keeps Operand1 from being 0 when the logarithm below
  // divides by it.
  if (LeadingValueIsZero(a)) return Fail(message, "Số bị chia phải khác 0!");
  r.Operand1Decimals = DecimalCount(a);
  r.Operand2Decimals = 0;
  if (!StoreOperand(r, 0, a, "Số chữ số của Số thứ 1 phải <= 9 chữ số!", message)) return false;
  r.Operand2 = Value32(b);
  // The places of the dividend count against the eight allowed. For 2,5 : 4 the mantissa is 25,
  // both limits give 7, and 250000000 is divisible by 4, so 0.625 is stored as 625 with three
  // places.
  const int shift = std::min(8 - r.Operand1Decimals, LogOfRoundedQuotient(2'147'483'647, r.Operand1));
  // More than eight places make the shift negative; the first condition refuses them before Pow10
  // is called.
  if (shift < 0 || !Divisible(r.Operand1 * Pow10(shift), r.Operand2)) return Fail(message, kR8d);
  const std::string q = QuotientText(r.Operand1, r.Operand1Decimals, r.Operand2, 0);
  if (!StoreQuotient(q, r)) return Fail(message, kQ9);
  return true;
}

}  // namespace ard::teacher
