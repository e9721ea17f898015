// The checks of the calculation data dialog on their own: the verdict and message of each panel
// at its edges, the results written for valid data, and the auto-fills, whose data the checks
// always accept.
#include <gtest/gtest.h>

#include <string>

#include "problems/draw/Random.h"
#include "teacher/CalculationChecks.h"

namespace ard::teacher {
namespace {

// Grade 2 (limit 1000), metres and decimetres.
MeasureEntry Metres(int16_t operation, int16_t carry, const char* a1, const char* s1, const char* a2,
                    const char* s2, const char* factor = "") {
  // The fixed values make every row a metre entry with ten decimetres to the metre, so 5 m 7 dm
  // counts as 57. Rows for x and : leave the second quantity blank and give a factor instead.
  return {1, 3, operation, 1, carry, 1000, "m", "dm", a1, s1, a2, s2, factor};
}

TEST(CalculationChecks, MeasureQuantitiesByOperationAndCarrying) {
  // Operations 0 to 3 are +, -, x and :. The accepted rows work in decimetres: 57 + 36 = 93 gives
  // 9 m 3 dm, 53 - 27 = 26 gives 2 m 6 dm, 75 : 3 = 25 gives 2 m 5 dm, and 24 x 3 = 72 gives 7 m 2
  // dm. Equal quantities are refused in a subtraction, so 53 - 53 does not pass.
  const struct {
    MeasureEntry entry;
    // An empty message marks a row the check must accept; any other text must match to the letter.
    std::string message;
    // The expected result in metres and decimetres. Refused rows carry 0, 0, which is not
    // compared.
    int32_t major, minor;
  } rows[] = {
      {Metres(0, 1, "5", "7", "3", "6"), "", 9, 3},
      {Metres(0, 0, "5", "7", "3", "6"), "Không nhập phép toán có nhớ.", 0, 0},
      {Metres(1, 1, "5", "3", "2", "7"), "", 2, 6},
      {Metres(1, 1, "5", "3", "5", "3"), "Không thực hiện được phép tính này, tham số đầu vào chưa hợp lệ", 0, 0},
      {Metres(1, 1, "2", "3", "5", "1"), "Dữ liệu m của bộ dữ liệu thứ nhất phải >= m của bộ dữ liệu thứ 2", 0, 0},
      // Borrowing is carrying too.
      {Metres(1, 0, "5", "3", "2", "7"), "Không nhập phép toán có nhớ.", 0, 0},
      {Metres(1, 0, "5", "7", "2", "3"), "", 3, 4},
      // A part in decimetres is less than a metre.
      {Metres(0, 1, "5", "15", "3", "6"), "Dữ liệu dm phải >= 0 và < 10", 0, 0},
      {Metres(0, 1, "1000", "1", "3", "6"), "Dữ liệu m phải >= 1 và < 1000", 0, 0},
      {Metres(0, 1, "5", "", "3", "6"), "Chưa nhập đủ dữ liệu !", 0, 0},
      {Metres(3, 1, "7", "5", "", "", "3"), "", 2, 5},
      {Metres(3, 0, "7", "5", "", "", "3"), "Dữ liệu m phải chia hết cho 3", 0, 0},
      {Metres(3, 0, "6", "5", "", "", "3"), "Dữ liệu dm phải chia hết cho 3", 0, 0},
      {Metres(3, 1, "6", "3", "", "", "3"), "Dữ liệu m phải không chia hết cho 3", 0, 0},
      {Metres(3, 1, "7", "4", "", "", "3"), "Dữ liệu m x 10 + dm phải chia hết cho 3", 0, 0},
      {Metres(2, 0, "2", "4", "", "", "3"), "Phải nhập phép nhân không nhớ", 0, 0},
      {Metres(2, 1, "2", "4", "", "", "3"), "", 7, 2},
      {Metres(2, 1, "2", "4", "", "", ""), "Chưa nhập đủ dữ liệu !", 0, 0},
      {Metres(2, 1, "2", "4", "", "", "1"), "Thừa số phải >= 2 và <=9", 0, 0},
      {Metres(2, 1, "2", "12", "", "", "3"), "Dữ liệu dm phải >= 0 và < 10", 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.major1 + " " + row.entry.minor1 + " op " + std::to_string(row.entry.operation));
    // Record and message start fresh for each row, so neither a result nor a text can carry over
    // from the row before.
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckMeasureData(row.entry, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
    // A refused entry has no result to compare, so the rest of the loop is for accepted rows only.
    if (!row.message.empty()) continue;
    EXPECT_EQ(r.ResultMajor, row.major);
    EXPECT_EQ(r.ResultMinor, row.minor);
    EXPECT_EQ(r.Operation, row.entry.operation);
    EXPECT_EQ(r.UnitLevel, 3);
    EXPECT_EQ(r.CompoundUnits, 1);
  }
}

// The first part covers 4 kinds, 4 limits, 4 operations, both unit settings and 60 seeds, 7680
// fills in all, each checked with carrying set to 0.
TEST(CalculationChecks, MeasureAutoFillIsAlwaysAcceptedWithoutCarrying) {
  for (int16_t kind = 1; kind <= 4; ++kind)
    for (int32_t limit : {100, 1000, 10000, 100000})
      for (int16_t op = 0; op <= 3; ++op)
        for (bool compound : {false, true})
          for (int seed = 0; seed < 60; ++seed) {
            // The seed differs for each mix of seed, operation and kind, because op * 7 + kind
            // stays at 25 or below, under the stride of 131. Limit and compound are not part of
            // it, so the same seeds are replayed under each of them.
            SeedRandom(static_cast<uint32_t>(seed * 131 + op * 7 + kind));
            // How many of the smaller unit make one of the larger: 10 for kinds 1 and 4, 100 for
            // kind 2 and 1000 for kind 3. The fill is drawn with this step, and the check must
            // arrive at the same one from the kind alone.
            const int32_t step = kind == 1 || kind == 4 ? 10 : kind == 2 ? 100 : 1000;
            const MeasureFill d = RandomMeasureData(op, compound, limit, step);
            // The factor is left blank for + and -, while both quantities are filled in for every
            // operation, so the check must also accept an x or : entry with a second quantity
            // present.
            MeasureEntry e{kind, 1, op, static_cast<int16_t>(compound), 0, limit, "L", "S",
                           std::to_string(d.major1), std::to_string(d.minor1), std::to_string(d.major2),
                           std::to_string(d.minor2), op >= 2 ? std::to_string(d.factor) : ""};
            ProblemRecord r;
            std::string message;
            ASSERT_TRUE(CheckMeasureData(e, r, message))
                << message << " kind " << kind << " op " << op << " " << d.major1 << " " << d.minor1 << " "
                << d.major2 << " " << d.minor2 << " k " << d.factor;
            EXPECT_GE(r.ResultMajor, 0);
            EXPECT_GE(r.ResultMinor, 0);
            // A smaller part of a whole step would have to be turned into one more of the larger
            // unit, so with step 10 the highest part allowed is 9.
            EXPECT_LT(r.ResultMinor, step);
          }
  // The regrouping division is a carrying one the check accepts, and exact in the smaller unit.
  for (int seed = 0; seed < 400; ++seed) {
    SeedRandom(static_cast<uint32_t>(seed));
    const MeasureFill d = RandomMeasureDivRegroup(1000, 10);
    ProblemRecord r;
    std::string message;
    // The c_str() pointers belong to temporary strings that live until the end of this full
    // expression. That is long enough, as the entry is built and checked within it.
    ASSERT_TRUE(CheckMeasureData(Metres(3, 1, std::to_string(d.major1).c_str(), std::to_string(d.minor1).c_str(),
                                        "", "", std::to_string(d.factor).c_str()),
                                 r, message))
        << message << " " << d.major1 << " " << d.minor1 << " : " << d.factor;
    // Multiplying back shows that no remainder was lost: 7 m 5 dm : 3 gives 2 m 5 dm, and 25 x 3
    // is 75 again.
    EXPECT_EQ((r.ResultMajor * 10 + r.ResultMinor) * d.factor, d.major1 * 10 + d.minor1);
  }
}

TEST(CalculationChecks, MoneyByRangeAndOperation) {
  // An entry holds range, operation, terms, three amounts and the factor; terms 0 means three
  // amounts in + and -, and 1 means two. The edges are close: 500 - 500 passes, 900 - 500 - 450
  // fails because 950 is more than 900, and 750 : 5 passes where 750 : 4 leaves a remainder. A
  // blank factor counts as missing data, but "a" gets the same answer as a factor out of range.
  const struct {
    MoneyEntry entry;
    std::string message;
  } rows[] = {
      {{1, 0, 0, "250", "300", "120", ""}, ""},
      {{1, 0, 0, "1000", "300", "120", ""}, "Giá trị tiền  =>100 và <=999"},
      {{2, 0, 1, "1000", "3000", "", ""}, ""},
      {{1, 0, 1, "250", "99", "", ""}, "Giá trị tiền  =>100 và <=999"},
      {{1, 1, 1, "500", "500", "", ""}, ""},
      {{1, 1, 0, "900", "500", "450", ""}, "Giá trị thứ nhất >(Giá trị thứ hai +  Giá trị thứ ba)"},
      {{1, 1, 1, "400", "500", "", ""}, "Giá trị thứ nhất >Giá trị thứ hai "},
      {{1, 1, 1, "1200", "500", "", ""}, ""},  // the first of a subtraction has no range
      {{1, 3, 0, "750", "", "", "4"}, "Giá trị thứ nhất phải chia hết cho thừa số chia"},
      {{1, 3, 0, "750", "", "", "5"}, ""},
      {{1, 2, 0, "750", "", "", "1"}, "Thừa số chia phải là số tự nhiên >=2 và <=9"},
      {{1, 2, 0, "750", "", "", "a"}, "Thừa số chia phải là số tự nhiên >=2 và <=9"},
      {{1, 2, 0, "750", "", "", ""}, "Bạn chưa nhập đủ dữ liệu!"},
      {{1, 0, 0, "250", "300", "", ""}, "Bạn chưa nhập đủ dữ liệu!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.first + " op " + std::to_string(row.entry.operation));
    ProblemRecord r;
    r.Operand3 = 77;
    std::string message;
    EXPECT_EQ(CheckMoneyData(row.entry, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  ProblemRecord r;
  // The marker 77 shows whether the check writes the third amount. This record is used for three
  // checks in a row, and their order matters to the values expected below.
  r.Operand3 = 77;
  std::string message;
  ASSERT_TRUE(CheckMoneyData({1, 0, 0, "250", "300", "120", ""}, r, message));
  EXPECT_EQ(r.Operand3, 120);
  ASSERT_TRUE(CheckMoneyData({1, 0, 1, "250", "300", "", ""}, r, message));
  EXPECT_EQ(r.Operand3, 120);  // two sums leave the third as it was
  ASSERT_TRUE(CheckMoneyData({1, 3, 0, "750", "", "", "5"}, r, message));
  EXPECT_EQ(r.ProblemOption, 5);
  // The division has no second amount, so the 300 of the sum before it must still be there, and
  // the factor goes to ProblemOption.
  EXPECT_EQ(r.Operand2, 300);

  // The fills run over 3 ranges, 4 operations, both term settings and 50 seeds, 1200 in all.
  for (int16_t range = 1; range <= 3; ++range)
    for (int16_t op = 0; op <= 3; ++op)
      for (int16_t terms : {int16_t{0}, int16_t{1}})
        for (int seed = 0; seed < 50; ++seed) {
          SeedRandom(static_cast<uint32_t>(seed * 17 + op));
          ProblemRecord p;
          // For x and : the factor comes back as the return value, while the amounts are put in
          // the record. The entry below has to be built from both, in the text form that the
          // dialog's boxes would hold.
          const int16_t k = RandomMoneyData(range, op, terms, p);
          const MoneyEntry e{range, op, terms, std::to_string(p.Operand1), std::to_string(p.Operand2),
                             std::to_string(p.Operand3), op >= 2 ? std::to_string(k) : ""};
          ASSERT_TRUE(CheckMoneyData(e, p, message)) << message << " " << e.first << " op " << op;
          if (op == 3) {
            // Only the dividend is held to the top of the range here, as the check itself puts no
            // range on the first amount of a subtraction.
            EXPECT_LE(p.Operand1, MoneyHighest(range));
          }
        }
}

TEST(CalculationChecks, UnknownOfAnEquationByKind) {
  // The kinds differ in how x follows from a and b: b - a for 1, a + b for 2, a - b for 3, b : a
  // for 4, a * b for 5 and a : b for 6. So 40 - 15 gives 25 and 1234 * 99 gives 122166. With the
  // flag set, kind 1 takes c into account: 45 - 20 - 10 gives 15, while 25 - 20 - 10 is below zero
  // and refused. An answer of 0 is allowed, but a typed 0 is not.
  const struct {
    FindXEntry entry;
    std::string message;
    int32_t x;
  } rows[] = {
      {{1, 1, 1, 1, false, "15", "40", ""}, "", 25},
      {{1, 1, 1, 1, true, "10", "20", "25"}, "Dữ liệu không hợp lệ. Điều kiện: c - b - a >= 0", 0},
      {{1, 1, 1, 1, true, "10", "20", "45"}, "", 15},
      {{1, 1, 1, 1, false, "40", "40", ""}, "", 0},
      {{4, 2, 1, 1, false, "6", "45", ""}, "Dữ liệu không hợp lệ. Điều kiện: b >= a và b chia hết cho a", 0},
      {{4, 2, 1, 1, false, "6", "42", ""}, "", 7},
      {{6, 1, 1, 1, false, "5", "10", ""}, "Dữ liệu không hợp lệ. Điều kiện: a >= b và a chia hết cho b", 0},
      {{5, 1, 1, 1, false, "12345", "12345", ""}, "Dữ liệu nhập lớn quá. Mời nhập lại!", 0},
      {{5, 1, 1, 1, false, "9999999", "9999", ""}, "Dữ liệu nhập lớn quá. Mời nhập lại!", 0},
      {{5, 1, 1, 1, false, "1234", "99", ""}, "", 122166},
      {{2, 1, 1, 1, false, "9999999", "9999999", ""}, "", 19999998},
      {{3, 1, 1, 1, false, "5", "8", ""}, "Dữ liệu không hợp lệ. Điều kiện: a - b >= 0", 0},
      {{1, 1, 1, 1, false, "5", "0", ""}, "Nhập sai dữ liệu. a, b phải là số tự nhiên khác 0 và <=1000000000", 0},
      {{1, 1, 1, 1, true, "5", "6", "0"}, "Nhập sai dữ liệu. a, b, c phải là số tự nhiên khác 0 và <=1000000000", 0},
      {{1, 1, 1, 1, true, "5", "6", ""}, "Nhập thiếu dữ liệu.Điều kiện a, b, c phải là số tự nhiên", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.a + " " + row.entry.b + " kind " + std::to_string(row.entry.kind));
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckFindXData(row.entry, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
    // Only accepted rows have an answer; the 0 in a refused row is a filler and is not compared.
    if (row.message.empty()) {
      EXPECT_EQ(r.Result, row.x);
    }
  }
  ProblemRecord r;
  std::string message;
  // Most numbers in this entry differ from the plain rows above, so that a setting stored in the
  // wrong field shows up in the record.
  ASSERT_TRUE(CheckFindXData({3, 2, 3, 2, false, "50", "8", ""}, r, message));
  EXPECT_EQ(r.CarryMode, 3);
  EXPECT_EQ(r.CompoundUnits, 0);  // the place counts only for sums and products
  EXPECT_EQ(r.ProblemType, 2);
  EXPECT_EQ(r.ProblemVariant, 3);
  EXPECT_EQ(r.Operand3, 0);
  // The same record is checked again with a kind 1 entry, so the 2 expected next must replace the
  // 0 left by kind 3.
  ASSERT_TRUE(CheckFindXData({1, 2, 1, 1, true, "1", "2", "9"}, r, message));
  EXPECT_EQ(r.CompoundUnits, 2);
  EXPECT_EQ(r.ProblemOption, 2);
  EXPECT_EQ(FindXSubCode(1, true), "FFX2102");
  EXPECT_EQ(FindXSubCode(6, false), "FFX2301");
}

// The arguments follow the reading order of the expression, number, sign, number, sign, number,
// while the entry stores the three numbers first and then the two signs. Two-number forms leave s2
// and z blank.
ExpressionEntry Expression(int16_t form, const char* x, const char* s1, const char* y, const char* s2 = "",
                           const char* z = "") {
  // The four range boxes do not limit the typed numbers: form 8 accepts 100 : 20 : 4, although 100
  // lies above the 99 given here.
  return {0, form, 2, 1, "10", "99", "1", "9", x, y, z, s1, s2};
}

TEST(CalculationChecks, ExpressionsByFormAndSigns) {
  // The form decides the grouping. Form 5 takes x and (y : z), so 5 - 20 : 4 is 0 and passes,
  // while 3 - 20 : 4 would be -2. Form 8 is x : (y : z): 100 : (20 : 4) works, but 4 : 20 is not
  // whole. Form 9 is x : (y - z), so 60 : (8 - 2) is 10, and 7 - 7 would divide by zero. Form 10
  // groups the first two, and 9 + 3 = 12 does not divide by 5.
  const struct {
    ExpressionEntry entry;
    std::string message;
  } rows[] = {
      {Expression(1, "25", "-", "40"), "Lỗi: Số thứ nhất phải >= Số thứ hai"},
      {Expression(1, "40", "-", "25"), ""},
      {Expression(1, "40", "X", "25"), "Lỗi: Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Expression(2, "10", "+", "5", "-", "20"), "Lỗi: Số thứ nhất + Số thứ hai phải >= Số thứ ba"},
      {Expression(2, "10", "-", "5", "-", "6"), "Lỗi: Số thứ nhất phải >= Số thứ hai + Số thứ ba"},
      // Both signs of the form add or subtract.
      {Expression(2, "10", "-", "5", "x", "6"), "Lỗi: Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Expression(3, "999999", "x", "999999"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {Expression(3, "9999", "x", "9999"), "Phải nhập hai số sao cho kết quả phép nhân là một số không vượt 7 chữ số"},
      {Expression(3, "25", ":", "4"), "Lỗi: Số thứ nhất phải chia hết cho Số thứ hai"},
      {Expression(3, "25", "+", "4"), "Lỗi: Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Expression(4, "6", "x", "10", ":", "4"), ""},
      {Expression(4, "6", "x", "10", ":", "7"), "Lỗi: Số thứ nhất x Số thứ hai phải chia hết cho Số thứ ba"},
      {Expression(4, "60", ":", "4", ":", "4"), "Lỗi: Số thứ nhất phải chia hết cho Số thứ hai và Số thứ ba"},
      {Expression(4, "2000", "x", "2000", "x", "2000"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {Expression(4, "1000", "x", "100", "x", "100"), "Tích 3 số phải là số không vượt quá 7 chữ số"},
      {Expression(5, "3", "-", "20", ":", "4"), "Lỗi: Số thứ nhất phải >= (Số thứ hai chia Số thứ ba)"},
      {Expression(5, "5", "-", "20", ":", "4"), ""},
      {Expression(5, "10", "-", "2", "x", "6"), "Lỗi: Số thứ nhất phải >= ( Số thứ 2 nhân Số thứ 3)"},
      {Expression(5, "10", "x", "2", "x", "6"), "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Expression(6, "3", "x", "4", "-", "13"), "Lỗi: Số thứ nhất x Số thứ hai phải >= Số thứ ba"},
      {Expression(6, "30", ":", "5", "-", "7"), "Lỗi: Số thứ nhất chia cho Số thứ hai phải >= Số thứ ba"},
      {Expression(7, "10", "-", "3", "-", "5"), "Lỗi: Số thứ hai phải >= Số thứ ba"},
      {Expression(7, "1", "-", "8", "-", "5"), "Lỗi: Số thứ nhất phải >= (Số thứ hai - Số thứ ba)"},
      {Expression(7, "10", "+", "8", "+", "5"), ""},
      {Expression(8, "100", ":", "4", ":", "20"),
       "Số thứ 2 phải chia hết cho Số thứ 3 đồng thời Số thứ nhất phải chia hết cho cả Số thứ 2 và Số thứ 3"},
      {Expression(8, "100", ":", "20", ":", "4"), ""},
      {Expression(9, "60", ":", "7", "-", "7"),
       "Số thứ 2 phải > Số thứ 3 và Số thứ nhất phải chia hết cho ( Số thứ 2 - Số thứ 3)"},
      {Expression(9, "60", ":", "8", "-", "2"), ""},
      {Expression(10, "5", "-", "8", "x", "2"), "Lỗi: Số thứ nhất phải >= Số thứ 2"},
      {Expression(10, "9", "+", "3", ":", "5"), "Lỗi: (Số thứ nhất + Số thứ hai) phải chia hết cho Số thứ ba"},
      {Expression(1, "0", "+", "4"), "Lỗi. Số thứ nhất phải là số tự nhiên khác 0"},
      {Expression(2, "4", "+", "4", "+", ""), "Nhập thiếu dữ liệu."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.x + row.entry.s1 + row.entry.y + row.entry.s2 + row.entry.z + " form " +
                 std::to_string(row.entry.form));
    // The message starts empty, so comparing it with "" also proves that an accepted expression
    // leaves no text behind.
    std::string message;
    EXPECT_EQ(CheckExpressionData(row.entry, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  // A range box that is not a number: forms 9 and 10 say so, and go on to a later refusal.
  ExpressionEntry e = Expression(9, "60", ":", "8", "-", "2");
  // Only this box is spoiled; the same expression passes in the table above, so the refusal can
  // come from nothing else.
  e.mulLow = "1a";
  std::string message;
  EXPECT_FALSE(CheckExpressionData(e, message));
  EXPECT_EQ(message, "Lỗi: Giá trị tối thiểu phép nhân chia phải là số tự nhiên");
  // Now both the range box and the second sign are wrong. The message of the later check replaces
  // the earlier one, so the order of the checks decides what the teacher reads.
  e.s2 = "x";
  EXPECT_FALSE(CheckExpressionData(e, message));
  EXPECT_EQ(message, "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!");

  ProblemRecord r;
  // A leftover value, to prove that an expression of two numbers clears the operand it does not
  // use.
  r.Operand2 = 5;
  WriteExpressionData(Expression(1, "40", "-", "25"), r);
  // The first number of the expression is stored in Result and the second in Operand1, so 40 - 25
  // gives 40 and 25 here, not the difference 15.
  EXPECT_EQ(r.Result, 40);
  EXPECT_EQ(r.Operand1, 25);
  EXPECT_EQ(r.Operand2, 0);
  EXPECT_EQ(r.Operator1, 1);
  EXPECT_EQ(r.ProblemVariant, 1);
  EXPECT_EQ(r.Amount2Major, 99);
}

TEST(CalculationChecks, WordProblemNumbersOfBothPanels) {
  // An entry is the two-step flag, the operation and the two numbers. The operations are numbered
  // from 0 on the one-step panel and from 1 on the two-step one, so subtraction is 1 on the first
  // and 2 on the second. Only the two-step panel accepts a difference of 0 here, as 45 - 45 shows.
  // Of the products, 40 x 25 = 1000 passes and 41 x 25 = 1025 does not.
  const struct {
    StoryEntry entry;
    std::string message;
  } rows[] = {
      {{true, 2, "45", "45"}, ""},
      {{true, 2, "40", "45"}, "Số thứ 2>=0!"},
      {{false, 1, "40", "45"}, "Số thứ 2 phải < số thứ nhất!"},
      {{true, 3, "40", "25"}, ""},
      {{true, 3, "41", "25"}, "Tích số thứ nhất và thừa số phải <1000!"},
      {{false, 2, "41", "25"}, "Tích 2 số phải <1000!"},
      {{false, 3, "35", "6"}, "Số thứ nhất phải chia hết cho nhân tử!"},
      {{true, 4, "7", "2"}, "Số thứ nhất phải chia hết cho thừa số!"},
      {{false, 0, "0", "6"}, "Bộ dữ liệu nhập không hợp lệ!"},
      {{true, 1, "6", ""}, "Bộ dữ liệu nhập không hợp lệ!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.first + " " + row.entry.second);
    std::string message;
    EXPECT_EQ(CheckStoryData(row.entry, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  // The third number is worked out as text without regard to the verdict: 7 : 2 gives "3.5"
  // although the check refuses that pair. A zero divisor or a blank box gives an empty string.
  EXPECT_EQ(TwoStepThirdNumber(4, "7", "2"), "3.5");
  EXPECT_EQ(TwoStepThirdNumber(2, "45", "45"), "0");
  EXPECT_EQ(TwoStepThirdNumber(4, "7", "0"), "");
  EXPECT_EQ(TwoStepThirdNumber(3, "12", ""), "");
}

// What a passed OK hands to the word-problem screens: the one-step panel's second number is the
// second term for + and - and the factor or divisor for x and :; the two-step panel's third
// number follows from the first two by the first operation.
TEST(CalculationChecks, WordProblemRecordOfBothPanels) {
  // A marker that no row produces, so a field still holding it was not written.
  constexpr int32_t kUntouched = -7;
  const struct {
    StoryEntry entry;
    // On the two-step panel resultMinor is the outcome of the first step, such as 12 + 30 = 42 or
    // 36 : 4 = 9, and option holds the second number. The one-step panel fills just one of the two
    // and leaves operator1 alone.
    int32_t resultMinor, option, operator1;
  } rows[] = {
      {{false, 0, "40", "25"}, 25, kUntouched, kUntouched},
      {{false, 1, "40", "25"}, 25, kUntouched, kUntouched},
      {{false, 2, "12", "4"}, kUntouched, 4, kUntouched},
      {{false, 3, "36", "6"}, kUntouched, 6, kUntouched},
      {{true, 1, "12", "30"}, 42, 30, 2},
      {{true, 2, "45", "15"}, 30, 15, 2},
      {{true, 3, "12", "4"}, 48, 4, 2},
      {{true, 4, "36", "4"}, 9, 4, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.entry.twoStep) + " " + std::to_string(row.entry.operation));
    ProblemRecord r;
    // All three fields are marked before the write, because a default value could not be told from
    // a written one.
    r.ResultMinor = r.ProblemOption = r.Operator1 = kUntouched;
    // The 1 and 5 must arrive as QuestionKind and ProblemType on both panels, but the 2 reaches
    // Operator1 only for two-step entries.
    WriteStoryData(row.entry, 1, 5, 2, r);
    EXPECT_EQ(r.Operation, row.entry.operation);
    EXPECT_EQ(r.QuestionKind, 1);
    EXPECT_EQ(r.ProblemType, 5);
    EXPECT_EQ(r.ResultMajor, std::stoi(row.entry.first));
    EXPECT_EQ(r.ResultMinor, row.resultMinor);
    EXPECT_EQ(r.ProblemOption, row.option);
    EXPECT_EQ(r.Operator1, row.operator1);
  }
}

}  // namespace
}  // namespace ard::teacher
