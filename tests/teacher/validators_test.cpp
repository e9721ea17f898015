// The checks of the teacher's typed problems: every bound on both sides, the order of the checks
// (the first failing one gives the message), numbers far too long for any integer, and the record
// fields a passing check writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "teacher/ForInputData.h"

namespace ard::teacher {
namespace {

using Texts = std::vector<std::string>;

// One row of a table: the box texts given to a validator and the outcome expected from it. Rows
// are filled by position, so the order of these members must match every table below.
struct Case {
  const char* name;
  // Called with the boxes, a record to fill and a message to set; its result says whether the data
  // passed.
  Validator check;
  // Texts in the order the validator reads its boxes. The number of boxes depends on the
  // validator: one for a table number, three with an operator in the middle, six for two mixed
  // numbers.
  Texts boxes;
  std::string message;  // "" when the data passes
  // Looks at the record after a passing check. Rows that leave it out get nullptr, which Check
  // tests before calling. The lambdas take auto&, which becomes a const reference here, so they
  // can read the record but not change it.
  std::function<void(const ProblemRecord&)> fields = nullptr;
};

// Messages used by several rows are kept here. They are compared as whole strings, so a changed
// accent, space or line break in a validator's text fails its rows.
const std::string M9 = "Không nhập số tự nhiên vượt quá 9 chữ số";
const std::string OP2 = "Phép toán không hợp lệ\r\nPhép cộng = 0(+)\r\nPhép trừ = 1(-)";
// The single space before "Phép nhân" on the last line belongs to the expected text. This is the
// operator message where all four operations are allowed; OP2 and OPmd serve the checks that take
// two of them.
const std::string OP4 =
    "Phép toán không hợp lệ\r\nPhép cộng = 0(+); Phép trừ = 1(-)\r\n Phép nhân = 2(x); Phép chia = 3(:)";
const std::string OPmd = "Phép toán không hợp lệ\r\nPhép nhân = 2(x)\r\nPhép chia = 3(:)";
// The general refusal. Below it mostly answers a zero where zero is not allowed, including zeros
// written as "00" or "0.0".
const std::string Bad = "Dữ liệu không hợp lệ!";
// Expected when a result without decimals passes nine digits, as with 999999999 + 1.
const std::string R9 = "Phải nhập hai số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số";
// Expected when the result has decimals and is too long, as with 99999.9999 x 1.1. Which of this
// and R9 appears therefore depends on the result, not just on its length.
const std::string R9d =
    "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 9";
// The quotient checks allow one digit fewer than R9d. A quotient that does not end, such as 1 : 3,
// gets this message too.
const std::string R8d =
    "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 8";
const std::string Q4 = "Phải nhập hai số sao cho thương là một số có số chữ số <= 4";
const std::string Q8 = "Phải nhập hai số sao cho thương là một số có số chữ số <= 8";
const std::string Res9 = "Phải nhập hai số sao cho kết quả là một số có số chữ số <= 9";
// N, S and D put the refused text in front of the message exactly as typed, so a row also proves
// which box was named. They stand for "not a natural number", "not a number" and "not a decimal
// number".
std::string N(const std::string& t) { return t + " không phải là một số tự nhiên"; }
std::string S(const std::string& t) { return t + " không phải là một số"; }
std::string D(const std::string& t) { return t + " không phải là một số thập phân"; }
// Thirty digits, while a signed 64-bit integer holds at most nineteen. Rows using it expect the
// ordinary limit message, so a validator must settle the size without relying on a plain
// conversion to an integer.
const std::string kHuge = "123456789012345678901234567890";  // beyond any integer

// Runs a whole table. The expectations do not stop the loop, so one wrong row still lets the later
// rows report.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new record for each row, so a value written by an earlier check cannot make a later field
    // test pass.
    ProblemRecord r;
    // Starts with text on purpose. A passing row expects "", so a validator that returns true
    // without clearing the message fails the comparison below.
    std::string message = "left over";
    const bool ok = c.check(c.boxes, r, message);
    // An empty expected message means the check must pass, any other means it must refuse. The
    // actual message is printed because it tells which rule answered instead.
    EXPECT_EQ(ok, c.message.empty()) << c.name << ": " << message;
    EXPECT_EQ(message, c.message) << c.name;
    // Fields are read after a pass only; a refused row makes no promise about what the record
    // holds.
    if (ok && c.fields) {
      // The expectations inside the lambdas do not print the row's name, so the trace adds it to
      // their failures. It ends with this block and does not leak into the next row.
      SCOPED_TRACE(c.name);
      c.fields(r);
    }
  }
}

// Many rows sit in pairs around a limit, and some carry two faults to fix the order of the checks.
// In {"12", "/", "abc"} the operator is reported before the second number, but in {"a", "/",
// "abc"} the first number comes before both.
TEST(NaturalValidators, TablesDivisionsAndHorizontal) {
  Check({
      {"k 10 passes", &TestTableNumber, {"10"}, "", [](auto& r) { EXPECT_EQ(r.ProblemOption, 10); }},
      {"k 0 passes", &TestTableNumber, {"0"}, "", [](auto& r) { EXPECT_EQ(r.ProblemOption, 0); }},
      {"k 11", &TestTableNumber, {"11"}, "Phải nhập một số tự nhiên <= 10"},
      {"k huge", &TestTableNumber, {kHuge}, "Phải nhập một số tự nhiên <= 10"},
      {"k leading zero", &TestTableNumber, {"05"}, N("05")},
      {"k decimal", &TestTableNumber, {"2.5"}, N("2.5")},

      {"div4 99999:10", &TestDivision4, {"99999", "10"}, "", [](auto& r) {
         // The limit counts the digits of the whole quotient and ignores the remainder: 99999 : 10
         // gives 9999 and passes, 100000 : 10 gives 10000 and is refused. The eight-digit check
         // works alike, with 999999999 : 3 = 333333333 one digit too long.
         EXPECT_EQ(r.Operand1, 99999);
         EXPECT_EQ(r.Operand2, 10);
       }},
      {"div4 100000:7 five digits", &TestDivision4, {"100000", "7"}, Q4},
      {"div4 99990:10 quotient 9999", &TestDivision4, {"99990", "10"}, ""},
      {"div4 100000:10 quotient 10000", &TestDivision4, {"100000", "10"}, Q4},
      {"div4 dividend 10 digits", &TestDivision4, {"1234567890", "2"}, M9},
      {"div4 dividend 9 digits", &TestDivision4, {"123456789", "123456"}, ""},
      {"div4 divisor 10 digits", &TestDivision4, {"5", "1234567890"}, M9},
      {"div4 divisor 0", &TestDivision4, {"5", "0"}, "Số chia phải khác 0"},
      {"div4 divisor not natural first", &TestDivision4, {"5", "00"}, N("00")},
      {"div4 smaller dividend", &TestDivision4, {"4", "5"}, "Số bị chia phải >= Số chia"},
      {"div4 equal", &TestDivision4, {"5", "5"}, ""},
      {"div8 999999999:3", &TestDivision8, {"999999999", "3"}, Q8},
      {"div8 999999999:10", &TestDivision8, {"999999999", "10"}, ""},
      {"div8 huge", &TestDivision8, {kHuge, "3"}, M9},

      {"h add", &TestHorizontal, {"12", "+", "30"}, "", [](auto& r) {
         // The operator box takes a sign or its code: "+" is stored as 0 and "x" as 2, while a
         // typed "3" is stored as 3, division. "*", "/" and "4" are refused.
         EXPECT_EQ(r.Operation, 0);
         // Operands up to nine digits are accepted, but the sum must also stay within nine:
         // 999999998 + 1 just fits, 999999999 + 999999999 does not. Multiplication has its own
         // rule on the digits of both factors together, 4 + 4 passing and 5 + 4 not.
         EXPECT_EQ(r.Operand1, 12);
         EXPECT_EQ(r.Operand2, 30);
       }},
      {"h op codes", &TestHorizontal, {"12", "3", "4"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 3); }},
      {"h op x", &TestHorizontal, {"12", "x", "4"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 2); }},
      {"h op bad", &TestHorizontal, {"12", "*", "4"}, OP4},
      {"h op 4", &TestHorizontal, {"12", "4", "4"}, OP4},
      {"h op before number 2", &TestHorizontal, {"12", "/", "abc"}, OP4},
      {"h number 1 first", &TestHorizontal, {"a", "/", "abc"}, N("a")},
      {"h div by 0", &TestHorizontal, {"12", ":", "0"}, "Số thứ 2 phải khác 0"},
      {"h sub by 0 fine", &TestHorizontal, {"12", "-", "0"}, ""},
      {"h mul 8 digits", &TestHorizontal, {"1234", "x", "5678"}, ""},
      {"h mul 9 digits", &TestHorizontal, {"12345", "x", "6789"}, "Số chữ số của 2 số hạng không vượt quá 8!"},
      {"h sub smaller", &TestHorizontal, {"3", "-", "4"}, "Số thứ 1 phải >= Số thứ 2"},
      {"h div smaller", &TestHorizontal, {"3", ":", "4"}, "Số thứ 1 phải >= Số thứ 2"},
      {"h sum 999999999", &TestHorizontal, {"999999998", "+", "1"}, ""},
      {"h sum 10 digits in 64 bits", &TestHorizontal, {"999999999", "+", "999999999"}, Res9},
      {"h 10 digits", &TestHorizontal, {"1000000000", "+", "1"}, M9},

      {"mul 9 digit product", &TestMultiply, {"111111111", "9"}, "", [](auto& r) {
         // 111111111 x 9 = 999999999 is the largest nine-digit number. One more in the first
         // factor gives 1000000008, which is refused for its length although it would fit a 32-bit
         // integer.
         EXPECT_EQ(r.Operand1, 111111111);
         EXPECT_EQ(r.Operand2, 9);
       }},
      {"mul 10 digit product", &TestMultiply, {"111111112", "9"}, Res9},
      {"mul 64-bit product", &TestMultiply, {"999999999", "999999"}, Res9},
      {"mul factor 2 of 6", &TestMultiply, {"1", "999999"}, ""},
      {"mul factor 2 of 7", &TestMultiply, {"1", "1000000"}, "Số chữ số của số thứ 2 phải <= 6"},
      {"mul factor 1 of 10", &TestMultiply, {"1000000000", "1"}, M9},
  });
}

// Sizes are checked on the typed text's terms first, and fractions are then compared by value: 1/3
// - 1/2 is refused, while 2/4 - 1/2 passes as equal. A leading zero is refused by name, as "07"
// shows.
TEST(NaturalValidators, NumbersToReadAndFractions) {
  // The twelve-digit number is expected in a floating-point field. It does not fit 32 bits, but a
  // double holds whole numbers of this size exactly, so comparing with EXPECT_EQ is sound.
  Check({
      {"n12 twelve digits", &TestNatural12, {"999999999999"}, "", [](auto& r) { EXPECT_EQ(r.RealValue1, 999999999999.0); }},
      {"n12 thirteen", &TestNatural12, {"1000000000000"}, "Không nhập số tự nhiên vượt quá 12 chữ số"},
      {"n12 empty-like", &TestNatural12, {"1.5"}, N("1.5")},
      {"n10 ten", &TestNatural10, {"9999999999"}, ""},
      {"n10 eleven", &TestNatural10, {"10000000000"}, "Không nhập số tự nhiên vượt quá 10 chữ số"},

      {"ps six digits", &TestPS, {"999999", "999999"}, "", [](auto& r) {
         // Here the numerator goes to RealValue1 and the denominator to RealValue3. Both boxes are
         // tested as natural numbers before either length is judged: with "1000000" over "01" the
         // message names "01", not the seven-digit numerator.
         EXPECT_EQ(r.RealValue1, 999999.0);
         EXPECT_EQ(r.RealValue3, 999999.0);
       }},
      {"ps numerator 7", &TestPS, {"1000000", "2"}, "Chỉ nhập tử số trong phạm vi 6 chữ số"},
      {"ps denominator 7", &TestPS, {"1", "1000000"}, "Chỉ nhập mẫu số trong phạm vi 6 chữ số"},
      {"ps both checked for naturals first", &TestPS, {"1000000", "01"}, N("01")},
      {"ps over 0 refused", &TestPS, {"3", "0"}, "Mẫu số phải khác 0"},
      {"ps 0 over 1", &TestPS, {"0", "1"}, ""},

      {"f zero numerator", &TestFraction, {"0", "5"}, Bad},
      {"f 00 is zero", &TestFraction, {"00", "5"}, Bad},
      {"f zero before natural", &TestFraction, {"0.0", "5"}, Bad},
      {"f leading zero", &TestFraction, {"07", "5"}, N("07")},
      {"f 5 digits", &TestFraction, {"99999", "99999"}, "", [](auto& r) {
         // Zero is looked for before the natural-number test, so "0.0" and "00" get the general
         // message. "07" is not zero and therefore reaches the natural-number test, which names
         // it.
         EXPECT_EQ(r.Numerator, 99999);
         EXPECT_EQ(r.Denominator, 99999);
       }},
      {"f numerator 6", &TestFraction, {"100000", "3"}, "Tử số không được vượt quá 5 chữ số"},
      {"f denominator 6", &TestFraction, {"3", "100000"}, "Mẫu số không được vượt quá 5 chữ số"},

      {"ff any zero", &TestTwoFractions, {"1", "2", "3", "0"}, Bad},
      {"ff third too long", &TestTwoFractions, {"1", "2", "100000", "4"}, "Tử số của phân số 2 không được vượt quá 5 chữ số"},
      {"ff second too long", &TestTwoFractions, {"1", "200000", "3", "4"}, "Mẫu số của phân số 1 không được vượt quá 5 chữ số"},
      {"ff passes", &TestTwoFractions, {"1", "2", "3", "4"}, "", [](auto& r) {
         // The boxes run numerator, denominator, numerator, denominator, and the fields keep that
         // order. A zero in the last box is enough to refuse all four, and an overlong box is
         // answered with the name of its part and fraction.
         EXPECT_EQ(r.Fraction1Num, 1);
         EXPECT_EQ(r.Fraction1Den, 2);
         EXPECT_EQ(r.Fraction2Num, 3);
         EXPECT_EQ(r.Fraction2Den, 4);
       }},

      {"as 9999 passes", &TestFractionAddSub, {"9999", "9999", "+", "9999", "9999"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 0); }},
      {"as numerator 10000 is 5 characters", &TestFractionAddSub, {"10000", "3", "+", "1", "2"},
       "Tử số của phân số 1 không được vượt quá phạm vi 10000"},
      {"as denominator 1 of 5 characters", &TestFractionAddSub, {"1", "10000", "+", "1", "2"},
       "Mẫu số của phân số 1 không được vượt quá phạm vi 10000"},
      {"as denominator 1 zero", &TestFractionAddSub, {"1", "0", "+", "1", "2"}, "Mẫu số của phân số 1 phải >=1"},
      {"as operator", &TestFractionAddSub, {"1", "2", "x", "1", "2"}, OP2},
      {"as denominator 2 leading zero named", &TestFractionAddSub, {"1", "2", "+", "1", "07"}, N("07")},
      {"as denominator 2 zero", &TestFractionAddSub, {"1", "2", "-", "1", "0"}, "Mẫu số của phân số 2 phải >=1"},
      {"as subtraction smaller", &TestFractionAddSub, {"1", "3", "-", "1", "2"}, "Phân số thứ 1 phải lớn hơn hoặc bằng phân số thứ 2"},
      {"as subtraction equal", &TestFractionAddSub, {"2", "4", "1", "1", "2"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 1); }},

      {"md 10000 passes", &TestFractionMulDiv, {"10000", "10000", "x", "10000", "10000"}, ""},
      {"md numerator 10001", &TestFractionMulDiv, {"10001", "1", "x", "1", "1"}, "Tử số của phân số 1 không được vượt quá phạm vi 10000"},
      {"md denominator huge", &TestFractionMulDiv, {"1", kHuge, "x", "1", "1"}, "Mẫu số của phân số 1 phải >=1 và <= 10000"},
      {"md denominator 0", &TestFractionMulDiv, {"1", "0", "x", "1", "1"}, "Mẫu số của phân số 1 phải >=1 và <= 10000"},
      {"md operator", &TestFractionMulDiv, {"1", "2", "+", "1", "1"}, OPmd},
      {"md denominator 2 leading zero", &TestFractionMulDiv, {"1", "2", "x", "1", "07"}, N("07")},
      {"md denominator 2 0", &TestFractionMulDiv, {"1", "2", ":", "1", "0"}, "Mẫu số của phân số 2 phải >=1 và <= 10000"},
      {"md division by 0 over 5", &TestFractionMulDiv, {"1", "2", ":", "0", "5"}, "Trong phép chia tử, mẫu phân số >=1!"},
      {"md multiplication by 0 over 5", &TestFractionMulDiv, {"1", "2", "2", "0", "5"}, "", [](auto& r) {
         // The same boxes "0" over "5" are refused with ":" because the divisor would be zero, and
         // accepted with "2", the code for multiplication. This check also lets 10000 itself
         // through, whereas the add and subtract check stops at 9999.
         EXPECT_EQ(r.Operation, 2);
         // The denominator is kept as typed; 0/5 is not reduced to 0/1.
         EXPECT_EQ(r.Fraction2Den, 5);
       }},
  });
}

// Limits here are often worked out from the other boxes, so changing one input of a boundary row
// usually moves the limit named in its message.
TEST(NaturalValidators, NaturalWithFractionZerosAndPictures) {
  Check({
      {"nf limit 999999999/7", &TestNaturalTimesFraction, {"142857142", "3", "7"}, "", [](auto& r) {
         // The natural number is stored in Result. Its limit is 999999999 divided by the
         // denominator, cut to a whole number: 999999999 / 7 gives 142857142, so 142857143 is
         // refused with that limit in the text.
         EXPECT_EQ(r.Result, 142857142);
         EXPECT_EQ(r.Numerator, 3);
         EXPECT_EQ(r.Denominator, 7);
         // There is no operator box in this check, yet the record must still say multiplication,
         // code 2.
         EXPECT_EQ(r.Operation, 2);
         // Tells the two orders apart: 1 with the natural number first, 0 in the fraction-first
         // check below.
         EXPECT_EQ(r.ProblemOption, 1);
       }},
      {"nf above limit", &TestNaturalTimesFraction, {"142857143", "3", "7"},
       "Nhập số tự nhiên không được vượt quá phạm vi 142857142"},
      {"nf huge natural", &TestNaturalTimesFraction, {kHuge, "3", "7"}, "Nhập số tự nhiên không được vượt quá phạm vi 142857142"},
      {"nf numerator two spaces", &TestNaturalTimesFraction, {"1", "10001", "7"},
       "Tử số của phân số  không được vượt quá phạm vi 10000"},
      {"nf denominator 0", &TestNaturalTimesFraction, {"1", "1", "0"}, "Mẫu số của phân số phải >= 1"},
      {"nf denominator 10001", &TestNaturalTimesFraction, {"1", "1", "10001"},
       "Mẫu số của phân số không được vượt quá phạm vi 10000"},

      {"fn times", &TestFractionByNatural, {"9", "10", "x", "111111111"}, "", [](auto& r) {
         // For multiplication the limit comes from the numerator: 999999999 / 9 = 111111111. For
         // division it comes from the denominator, which is why 0/9 : 111111111 passes. A zero
         // numerator is refused with "x" but accepted with ":".
         EXPECT_EQ(r.Result, 111111111);
         EXPECT_EQ(r.Operation, 2);
         EXPECT_EQ(r.ProblemOption, 0);
       }},
      {"fn times above limit", &TestFractionByNatural, {"9", "10", "x", "111111112"},
       "Nhập số tự nhiên không được vượt quá phạm vi 111111111"},
      {"fn times numerator 0", &TestFractionByNatural, {"0", "10", "x", "1"}, "Tử số của phân số phải >= 1"},
      {"fn divided limit by denominator", &TestFractionByNatural, {"0", "9", ":", "111111111"}, ""},
      {"fn divided by 0", &TestFractionByNatural, {"1", "9", ":", "0"}, "Số chia phải khác 0"},
      {"fn denominator 0", &TestFractionByNatural, {"1", "0", ":", "1"}, "Mẫu số của phân số phải >=1"},
      {"fn operator", &TestFractionByNatural, {"1", "2", "-", "1"}, OPmd},

      {"z 3600:120", &TestDivisionZeros, {"3600", "120"}, "", [](auto& r) {
         // The number of closing zeros struck from both numbers. 3600 and 120 share one, so the
         // option is 1.
         EXPECT_EQ(r.ProblemOption, 1);
         // The operands are stored after the zero is struck, 360 and 12, not as typed. The
         // quotient stays 30. Both texts must end in 0, and the first must be a multiple of the
         // second: 50 : 20 is refused.
         EXPECT_EQ(r.Operand1, 360);
         EXPECT_EQ(r.Operand2, 12);
       }},
      {"z no trailing zero", &TestDivisionZeros, {"3600", "12"}, "Các số phải có chữ số tận cùng là chữ số 0"},
      {"z divisor 0", &TestDivisionZeros, {"3600", "0"}, "Số chia phải khác 0"},
      {"z smaller", &TestDivisionZeros, {"10", "20"}, "Số thứ nhất phải lớn hơn hoặc bằng số thứ 2"},
      {"z not divisible", &TestDivisionZeros, {"50", "20"}, "Số thứ nhất phải chia hết cho số thứ 2"},
      {"z quotient 8 digits", &TestDivisionZeros, {"999999990", "10"}, ""},
      {"z quotient 9 digits", &TestDivisionZeros, {"100000000", "10"}, ""},  // 10,000,000
      {"z either without a zero", &TestDivisionZeros, {"200000000", "2"}, "Các số phải có chữ số tận cùng là chữ số 0"},

      {"pc 20", &TestPictureCount, {"20"}, "", [](auto& r) { EXPECT_EQ(r.Result, 20); }},
      {"pc 21", &TestPictureCount, {"21"}, "Số ảnh phải <= 20"},
      {"pc huge", &TestPictureCount, {kHuge}, "Số ảnh phải <= 20"},
      {"pcs 20 and 21", &TestPictureCounts, {"20", "21"}, "Số ảnh phải <= 20"},
      {"pas 20 - 20", &TestPictureAddSub, {"20", "-", "20"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 1); }},
      {"pas left 21", &TestPictureAddSub, {"21", "+", "1"}, "Số ảnh bên trái phải <= 20"},
      {"pas right 21", &TestPictureAddSub, {"1", "+", "21"}, "Số ảnh bên phải phải <= 20"},
      {"pas operator", &TestPictureAddSub, {"1", "x", "2"}, "Phép toán không hợp lệ\r\nPhép cộng = 0(+); Phép trừ = 1(-)"},
      {"pas left smaller", &TestPictureAddSub, {"3", "-", "4"}, "Số ảnh bên trái >= Số ảnh bên phải"},

      {"pmd 5 x 5", &TestPictureMulDiv, {"5", "x", "5"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 2); }},
      {"pmd 6 x 2", &TestPictureMulDiv, {"6", "x", "2"}, "Số thứ 1 phải > 0 và <=5"},
      {"pmd 0 x 2", &TestPictureMulDiv, {"0", "x", "2"}, "Số thứ 1 phải > 0 và <=5"},
      {"pmd 25 : 5", &TestPictureMulDiv, {"25", ":", "5"}, ""},
      {"pmd 20 : 5", &TestPictureMulDiv, {"20", ":", "5"}, ""},
      {"pmd 26 : 2", &TestPictureMulDiv, {"26", ":", "2"}, "Số thứ 1 phải > 0 và <=25"},
      {"pmd 5 x 6", &TestPictureMulDiv, {"5", "x", "6"}, "Số thứ 2 phải > 0 và <=5"},
      {"pmd 5 x 0", &TestPictureMulDiv, {"5", "x", "0"}, "Số thứ 2 phải > 0 và <=5"},
      {"pmd 7 : 2", &TestPictureMulDiv, {"7", ":", "2"}, "7 không chia hết cho 2"},
      {"pmd 2 : 4", &TestPictureMulDiv, {"2", ":", "4"}, "Số thứ 1 phải >= Số thứ 2"},
      {"pmd operator", &TestPictureMulDiv, {"2", "+", "4"}, "Phép toán không hợp lệ\r\nPhép nhân = 2(x); Phép chia = 3(:)"},

      {"pair 10 99", &TestTwoDigitPair, {"10", "99"}, ""},
      {"pair 9", &TestTwoDigitPair, {"9", "99"}, "Số thứ nhất phải > 9 và < 100"},
      {"pair 100", &TestTwoDigitPair, {"100", "99"}, "Số thứ nhất phải > 9 và < 100"},
      {"pair second 100", &TestTwoDigitPair, {"10", "100"}, "Số thứ hai phải > 9 và < 100"},

      {"proper 9/10", &TestProperFraction, {"9", "10"}, "", [](auto& r) { EXPECT_EQ(r.Denominator, 10); }},
      {"proper 10 numerator", &TestProperFraction, {"10", "11"}, "Tử số phải <= 9"},
      {"proper 0 numerator", &TestProperFraction, {"0", "5"}, "Tử số phải >=1 và <= 9"},
      {"proper 11 denominator", &TestProperFraction, {"1", "11"}, "Mẫu số phải >=1 và <= 10"},
      {"proper 4-character denominator", &TestProperFraction, {"1", "1000"}, "Mẫu số phải <= 10"},
      {"proper 3 over 3", &TestProperFraction, {"3", "3"}, "Phải nhập tử số nhỏ hơn mẫu số"},
  });
}

// Six boxes describe two mixed numbers, each as whole part, numerator and denominator. The whole
// parts have different limits, five digits for the first and three for the second.
TEST(NaturalValidators, MixedNumbersAndConversion) {
  Check({
      {"mixed passes", &TestMixedNumbers, {"99999", "2", "3", "999", "1", "999"}, "", [](auto& r) {
         // Whole parts go to Operand1 and Operand2, apart from the fractions, so 99999 2/3 is not
         // turned into one improper fraction here.
         EXPECT_EQ(r.Operand1, 99999);
         EXPECT_EQ(r.Fraction1Den, 3);
         EXPECT_EQ(r.Operand2, 999);
         EXPECT_EQ(r.Fraction2Den, 999);
       }},
      {"mixed whole 1 of 6", &TestMixedNumbers, {"100000", "2", "3", "1", "1", "2"},
       "Phần hỗn số của phân số 1 không được vượt quá 5 chữ số"},
      {"mixed whole 2 of 4", &TestMixedNumbers, {"1", "2", "3", "1000", "1", "2"},
       "Phần hỗn số của phân số 2 không được vượt quá 3 chữ số"},
      {"mixed first top-heavy", &TestMixedNumbers, {"1", "4", "3", "1", "1", "2"}, "Số thứ nhất: tử số không được lớn hơn mẫu số"},
      {"mixed second top-heavy", &TestMixedNumbers, {"1", "2", "3", "1", "3", "2"}, "Số thứ hai: tử số không được lớn hơn mẫu số"},
      {"mixed whole 0", &TestMixedNumbers, {"0", "2", "3", "1", "1", "2"}, "Phần hỗn số phải >=1"},
      {"mixed denominator 0", &TestMixedNumbers, {"1", "0", "0", "1", "1", "2"}, "Phần mẫu số phải >=1"},

      {"conversion 2 1/3 in 50", &TestFractionConversion, {"50", "2", "1", "3"}, "", [](auto& r) {
         // The first box is the range, then come whole part, numerator and denominator. The mixed
         // number is stored as an improper fraction: 2 1/3 becomes 2 x 3 + 1 = 7 over 3. With an
         // empty whole box the fraction must already be improper, so 7/3 passes and 2/3 does not.
         EXPECT_EQ(r.Numerator, 7);
         EXPECT_EQ(r.Denominator, 3);
       }},
      {"conversion whole above range", &TestFractionConversion, {"50", "51", "1", "3"},
       "Phần hỗn số phải nằm trong phạm vi số đã nhập ở trên"},
      {"conversion improper without whole", &TestFractionConversion, {"50", "", "7", "3"}, "", [](auto& r) { EXPECT_EQ(r.Numerator, 7); }},
      {"conversion proper without whole", &TestFractionConversion, {"50", "", "2", "3"}, "Tử số phải lớn hơn mẫu số"},
      {"conversion numerator above range", &TestFractionConversion, {"5", "", "7", "3"}, "Tử số phải nằm trong phạm vi số đã nhập ở trên"},
      {"conversion denominator above range", &TestFractionConversion, {"5", "1", "3", "7"},
       "Mẫu số phải nằm trong phạm vi số đã nhập ở trên"},
      {"conversion numerator 6 digits", &TestFractionConversion, {"5", "", "100000", "3"},
       "Tử số của của phân số không được vượt quá 5 chữ số"},
  });
}

// Decimals are held as their digits without the mark plus a count of places. The rows make sure
// that comparing and adding respect the places and not the digits alone.
TEST(DecimalValidators, AddSubtractAndThreeNumbers) {
  Check({
      {"3.5 - 3.25", &TestAddSubDecimal, {"3.5", "-", "3.25"}, "", [](auto& r) {
         // 3.5 becomes 35 with one place and 3.25 becomes 325 with two. Comparing 35 with 325
         // would wrongly refuse this subtraction, and would accept 3.25 - 3.5, which the next row
         // expects to be refused.
         EXPECT_EQ(r.Operand1, 35);
         EXPECT_EQ(r.Operand1Decimals, 1);
         EXPECT_EQ(r.Operand2, 325);
         EXPECT_EQ(r.Operand2Decimals, 2);
         // The sign "-" is stored as 1. The row 0.5 - 0.45 types the code "1" instead and must
         // behave the same way.
         EXPECT_EQ(r.Operation, 1);
       }},
      {"3.25 - 3.5 compared by value", &TestAddSubDecimal, {"3.25", "-", "3.5"}, "Số thứ 1 phải >= Số thứ 2"},
      {"0.5 - 0.45 compared by value", &TestAddSubDecimal, {"0.5", "1", "0.45"}, ""},
      {"19 - 15 not by digits alone", &TestAddSubDecimal, {"19", "-", "15"}, ""},
      {"0.0 refused", &TestAddSubDecimal, {"0.0", "+", "1"}, Bad},
      {"00 refused", &TestAddSubDecimal, {"1", "+", "00"}, Bad},
      {"0 passes", &TestAddSubDecimal, {"0", "+", "1"}, ""},
      {"999999999 + 1", &TestAddSubDecimal, {"999999999", "+", "1"}, R9},
      {"99999.999 + 0.001 has 10 characters", &TestAddSubDecimal, {"99999.999", "+", "0.001"}, ""},
      {"999999.999 + 0.001", &TestAddSubDecimal, {"999999.999", "+", "0.001"}, R9d},
      {"number 1 of 10 digits", &TestAddSubDecimal, {"1234567890", "+", "1"}, M9},
      {"mantissa 1 of 10 digits", &TestAddSubDecimal, {"12345.67890", "+", "1"}, "Số chữ số của Số thứ 1 phải <= 9 chữ số"},
      {"mantissa 2 of 10 digits", &TestAddSubDecimal, {"1", "+", "12345.67890"}, "Số chữ số của số Số thứ 2 phải <= 9 chữ số"},
      {"not a number", &TestAddSubDecimal, {"1.2.3", "+", "1"}, S("1.2.3")},
      {"operator", &TestAddSubDecimal, {"1", ":", "1"}, OP2},
      {"comma read as the mark", &TestAddSubDecimal, {"3,5", "+", "1"}, "", [](auto& r) { EXPECT_EQ(r.Operand1Decimals, 1); }},

      {"three pass", &TestThreeNumbers, {"1.5", "2", "0.25"}, "", [](auto& r) {
         // Each number keeps its own count of places; nothing is brought to a common scale in the
         // record. 1.5 is stored as 15, 2 as 2, and 0.25 as 25.
         EXPECT_EQ(r.Operand1, 15);
         EXPECT_EQ(r.Operand2, 2);
         EXPECT_EQ(r.Operand3, 25);
         // Without these two places the third number would read as 25. The leading zero of "0.25"
         // leaves no trace in the digits.
         EXPECT_EQ(r.Operand3Decimals, 2);
       }},
      {"three zero text", &TestThreeNumbers, {"1", "2", "0.00"}, Bad},
      {"three third not a number", &TestThreeNumbers, {"1", "2", "5."}, S("5.")},
      {"three mantissa 3", &TestThreeNumbers, {"1", "2", "0.123456789"}, "Số chữ số của số Số thứ 3 phải <= 9 chữ số"},
      {"three sum of 9 digits", &TestThreeNumbers, {"333333333", "333333333", "333333333"}, ""},
      {"three sum of 10 digits", &TestThreeNumbers, {"333333333", "333333333", "333333334"}, R9},

      {"terms pass", &TestThreeTerms, {"5", "-", "2.5", "+", "1"}, "", [](auto& r) {
         // With two signs in the boxes, the codes go to Operator1 and Operator2 in reading order:
         // "-" gives 1, "+" gives 0. The result is checked for its sign as well as its length: 1 -
         // 2 - 3 = -4 is refused.
         EXPECT_EQ(r.Operator1, 1);
         EXPECT_EQ(r.Operator2, 0);
         EXPECT_EQ(r.Operand2Decimals, 1);
       }},
      {"terms negative", &TestThreeTerms, {"1", "-", "2", "-", "3"},
       "Phải nhập các số sao cho kết quả là một số tự nhiên(không là số nguyên âm)"},
      {"terms too long", &TestThreeTerms, {"999999999", "+", "1", "+", "0"},
       "Phải nhập các số sao cho kết quả là một số tự nhiên không vượt quá 9 chữ số"},
      {"terms decimal too long", &TestThreeTerms, {"999999.99", "+", "0.01", "+", "0.001"},
       "Phải nhập các số sao cho kết quả phải là một số có tổng các chữ số trước và sau dấu thập phân <= bằng 9"},
      {"terms trailing zeros dropped", &TestThreeTerms, {"999999.99", "+", "0.01", "+", "0"}, ""},
      {"terms second operator", &TestThreeTerms, {"1", "+", "2", "x", "3"}, OP2},
  });
}

// These checks allow numbers longer than the nine digits usual above, so their values are expected
// in the floating-point fields. The message for "01" is written out because its wording differs
// from what N builds.
TEST(DecimalValidators, CompareAndRead) {
  Check({
      {"natural compare", &TestCompareNaturals, {"9999999999", "1"}, "", [](auto& r) { EXPECT_EQ(r.RealValue2, 9999999999.0); }},
      {"natural 11 digits", &TestCompareNaturals, {"1", "10000000000"}, "Không nhập số tự nhiên vượt quá 10 chữ số"},
      {"natural leading zero", &TestCompareNaturals, {"01", "1"}, "01 không phải là số tự nhiên"},
      {"decimal compare", &TestCompareDecimals, {"0.5", "0.45"}, "", [](auto& r) {
         // The first number's digits are in RealValue2 and the second's in RealValue3. Taken
         // alone, 5 and 45 would compare the wrong way round for 0.5 and 0.45, so the places must
         // be used with them.
         EXPECT_EQ(r.RealValue2, 5.0);
         EXPECT_EQ(r.RealValue3, 45.0);
         EXPECT_EQ(r.Operand2Decimals, 2);
       }},
      {"decimal compare 10 digits", &TestCompareDecimals, {"1234567890", "1"}, M9},

      {"read 1.5", &TestDecimalText, {"1.5"}, "", [](auto& r) {
         // 1.5 is held as 15 with one place in ResultDecimals. The text must have a decimal part
         // that is not zero: both "15" and "15.000" are refused, each with its own message. The
         // limits are ten whole digits and five decimals.
         EXPECT_EQ(r.RealValue1, 15.0);
         EXPECT_EQ(r.ResultDecimals, 1);
       }},
      {"read whole number", &TestDecimalText, {"15"}, D("15")},
      {"read zeros after the mark", &TestDecimalText, {"15.000"}, "Phần thập phân phải nhập khác không!"},
      {"read 5 decimals", &TestDecimalText, {"1.00001"}, ""},
      {"read 6 decimals", &TestDecimalText, {"1.000001"}, "Không nhập số thập phân có phần thập phân vượt quá 5 chữ số"},
      {"read 10 whole digits", &TestDecimalText, {"1234567890.5"}, "", [](auto& r) { EXPECT_EQ(r.RealValue1, 12345678905.0); }},
      {"read 11 whole digits", &TestDecimalText, {"12345678901.5"}, "Không nhập số thập phân có phần nguyên vượt quá 10 chữ số"},
  });
}

// The size of the result decides here, even where 64 bits would hold it: 999999999 x 999999999 has
// 18 digits and is refused. 99999.9999 x 10 passes because 999999.9990 loses its closing zero.
TEST(DecimalValidators, OperationsAndProducts) {
  Check({
      {"op add", &TestDecimalOperation, {"1.5", "+", "2.25"}, "", [](auto& r) { EXPECT_EQ(r.Operation, 0); }},
      {"op product of 9 digits", &TestDecimalOperation, {"99999", "x", "9999"}, ""},
      {"op product of 10 digits", &TestDecimalOperation, {"100000", "x", "10000"}, R9},
      {"op product of 18 digits in 64 bits", &TestDecimalOperation, {"999999999", "x", "999999999"}, R9},
      {"op product decimals", &TestDecimalOperation, {"0.5", "x", "0.5"}, ""},
      {"op product 10 characters with mark", &TestDecimalOperation, {"99999.999", "x", "1"}, ""},
      {"op product 11 characters with mark", &TestDecimalOperation, {"99999.9999", "x", "10"}, ""},
      {"op product 11 characters kept", &TestDecimalOperation, {"99999.9999", "x", "1.1"}, R9d},
      {"op divide 10 : 4", &TestDecimalOperation, {"10", ":", "4"}, "", [](auto& r) {
         // Division also stores its answer: 10 : 4 = 2.5 is kept as 25 with one place. 1 : 3 is
         // cut off at ten places and is then too long, while 999999999 : 0.1 = 9999999990 has no
         // decimals and gets the other length message.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.ResultDecimals, 1);
       }},
      {"op divide by 0.0", &TestDecimalOperation, {"10", ":", "0.0"}, "Số thứ 2 phải >0"},
      {"op divide 1 : 3 rounds to 10 places", &TestDecimalOperation, {"1", ":", "3"}, R9d},
      {"op divide 999999999 : 0.1", &TestDecimalOperation, {"999999999", ":", "0.1"}, R9},
      {"op subtract by value", &TestDecimalOperation, {"0.45", "-", "0.5"}, "Số thứ 1 phải >= Số thứ 2"},
      {"op operator", &TestDecimalOperation, {"1", "?", "2"}, OP4},
      {"op mantissa 1", &TestDecimalOperation, {"1.234567890", "+", "1"}, "Số thứ 1 không nhập vượt quá 9 chữ số"},

      {"product", &TestDecimalProduct, {"1.5", "12345"}, "", [](auto& r) {
         // The first number must be typed as a decimal, the second may be whole. The second is
         // limited to five digits with the mark not counted: "1234.5" passes, "1234.56" and
         // "123456" do not.
         EXPECT_EQ(r.Operand1, 15);
         EXPECT_EQ(r.Operand2, 12345);
       }},
      {"product needs a decimal first", &TestDecimalProduct, {"15", "2"}, D("15")},
      {"product second of 6 digits", &TestDecimalProduct, {"1.5", "123456"}, "Số chữ số của số thứ 2 phải <= 5"},
      {"product second of 6 characters with mark", &TestDecimalProduct, {"1.5", "1234.5"}, ""},
      {"product second of 7 characters with mark", &TestDecimalProduct, {"1.5", "1234.56"}, "Số chữ số của số thứ 2 phải <= 5"},
      {"product too long", &TestDecimalProduct, {"9999999.9", "99999"}, R9d},
  });
}

// A quotient passes when it ends within eight places, and whole quotients are generally refused
// because the exercise wants a decimal answer.
TEST(DecimalValidators, Quotients) {
  // Asks for two numbers whose result is a decimal. 10 : 5 = 2 receives it, and so does 0 : 4,
  // since zero is whole as well.
  const std::string exactQuotient = "Phải nhập hai số sao cho kết quả là một số thập phân";
  Check({
      {"10 : 4", &TestDecimalQuotient, {"10", "4"}, "", [](auto& r) {
         // 10 : 4 = 2.5, stored as 25 with one place. The operands stay as typed, so the record
         // holds both the problem and its answer.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.ResultDecimals, 1);
         EXPECT_EQ(r.Operand1, 10);
         EXPECT_EQ(r.Operand2, 4);
       }},
      {"10 : 5 exact", &TestDecimalQuotient, {"10", "5"}, exactQuotient},
      {"1 : 3 never ends", &TestDecimalQuotient, {"1", "3"}, R8d},
      {"divisor 0", &TestDecimalQuotient, {"1", "0"}, "Số chia phải khác 0"},
      {"0 : 4 is exact", &TestDecimalQuotient, {"0", "4"}, exactQuotient},
      {"1 : 256 ends after 8 places", &TestDecimalQuotient, {"1", "256"}, "", [](auto& r) {
         // 1 : 256 = 0.00390625, so the digits are 390625 and the two zeros after the mark survive
         // only in the count of eight places. 1 : 512 = 0.001953125 needs nine places and is
         // refused.
         EXPECT_EQ(r.Result, 390625);
         EXPECT_EQ(r.ResultDecimals, 8);
       }},
      {"1 : 512 ends after 9", &TestDecimalQuotient, {"1", "512"}, R8d},

      {"n : d", &TestNaturalByDecimal, {"3", "0.4"}, "", [](auto& r) {
         // 3 : 0.4 = 7.5. The divisor is kept apart as 4 with one place, so dividing the stored 3
         // by the stored 4 without the places would give 0.75 instead.
         EXPECT_EQ(r.Result, 75);
         EXPECT_EQ(r.ResultDecimals, 1);
         EXPECT_EQ(r.Operand2, 4);
         EXPECT_EQ(r.Operand2Decimals, 1);
       }},
      {"n : d dividend 0", &TestNaturalByDecimal, {"0", "0.5"}, Bad},
      {"n : d divisor 0.0", &TestNaturalByDecimal, {"3", "0.0"}, Bad},
      {"n : d divisor whole", &TestNaturalByDecimal, {"3", "4"}, D("4")},
      {"n : d divisor of 11 characters", &TestNaturalByDecimal, {"3", "123456789.5"}, "Không nhập số thập phân vượt quá 9 chữ số"},
      {"n : d divisor mantissa of 10", &TestNaturalByDecimal, {"3", "12345678.95"}, "Không nhập số thập phân vượt quá 9 chữ số"},
      {"n : d dividend of 10", &TestNaturalByDecimal, {"1234567890", "0.5"}, M9},
      {"n : d limit", &TestNaturalByDecimal, {"12345", "0.0005"}, "Dữ vượt giới hạn!"},
      {"n : d 1 : 0.3", &TestNaturalByDecimal, {"1", "0.3"}, R8d},

      {"d : d", &TestDecimalByDecimal, {"1.5", "0.25"}, "", [](auto& r) {
         // 1.5 : 0.25 = 6 is accepted with no decimals in the answer, whereas 1.5 : 0.3 = 5 is
         // refused as exact. The difference between the rows is that the second pair has equal
         // counts of places.
         EXPECT_EQ(r.Result, 6);
         EXPECT_EQ(r.ResultDecimals, 0);
       }},
      {"d : d same places exact", &TestDecimalByDecimal, {"1.5", "0.3"}, exactQuotient},
      {"d : d 0.0 divisor", &TestDecimalByDecimal, {"1.5", "0.0"}, Bad},
      {"d : d whole dividend", &TestDecimalByDecimal, {"15", "0.5"}, D("15")},
      {"d : d 0.3 : 0.4", &TestDecimalByDecimal, {"0.3", "0.4"}, "", [](auto& r) {
         // Equal places cancel: 0.3 : 0.4 is 3 : 4 = 0.75, stored as 75 with two places. It passes
         // because the quotient is not whole.
         EXPECT_EQ(r.Result, 75);
         EXPECT_EQ(r.ResultDecimals, 2);
       }},

      {"0.5 : 5", &TestDecimalByNatural, {"0.5", "5"}, "", [](auto& r) {
         // 0.5 : 5 = 0.1, stored as 1 with one place. Several messages of this check end in an
         // exclamation mark that M9 and D lack, so its rows write them out; replacing them with
         // the shared ones would break the comparison.
         EXPECT_EQ(r.Result, 1);
         EXPECT_EQ(r.ResultDecimals, 1);
       }},
      {"d : n whole dividend", &TestDecimalByNatural, {"5", "5"}, "5 không phải là một số thập phân!"},
      {"d : n bad dividend", &TestDecimalByNatural, {".5", "5"}, ".5 không phải là một số!"},
      {"d : n divisor 0", &TestDecimalByNatural, {"0.5", "0"}, "Số chia phải khác 0!"},
      {"d : n dividend 0", &TestDecimalByNatural, {"0.0", "5"}, "Số bị chia phải khác 0!"},
      {"d : n divisor of 10", &TestDecimalByNatural, {"0.5", "1234567890"}, "Không nhập số tự nhiên vượt quá 9 chữ số!"},
      {"d : n 1.0 : 3", &TestDecimalByNatural, {"1.0", "3"}, R8d},
  });
}

}  // namespace
}  // namespace ard::teacher
