/*
 * Fills in, checks and draws columns of three numbers: two operands and the result of one
 * operation, coded 0 add, 1 subtract, 2 multiply, 3 divide. The boxes form one flat array, three
 * per column, so column c starts at 3 * c. Computing and checking share the same refusal rules and
 * the same result function, so a column that one fills in passes the arithmetic of the other.
 * Drawing is separate and hands each combination of range, operation and carrying to a generator.
 */
#include "teacher/NumberTriples.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "problems/arithmetic/DigitPatterns.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/arithmetic/Grade3AddSub.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

namespace {

bool Digits(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A digit text that fits a 32-bit whole number.
bool Fits(const std::string& t) { return Digits(t) && !NaturalAbove(t, std::numeric_limits<int32_t>::max()); }

// Division truncates and needs b != 0, so both callers run ColumnRefusal first. The operands come
// from 32-bit numbers, so 64 bits hold a sum or product of them.
std::string ColumnResult(int operation, int64_t a, int64_t b) {
  switch (operation) {
    case 0: return std::to_string(a + b);
    case 1: return std::to_string(a - b);
    case 2: return std::to_string(a * b);
    default: return std::to_string(a / b);
  }
}

// What refuses a column of a and b (their texts as typed) under the operation; "" when nothing does.
std::string ColumnRefusal(int operation, const std::string& ta, const std::string& tb, int64_t a, int64_t b) {
  switch (operation) {
    case 1:
      // Equal numbers are refused too, so an accepted difference is at least 1.
      if (b >= a) return "Số thứ nhất phải lớn hơn số thứ 2";
      break;
    case 2:
      // The length is that of the typed text, so leading zeros count: "00012" is refused although
      // its value is 12.
      if (ta.size() > 4 || tb.size() > 4) return "Phạm vi vượt quá giới hạn";
      if (ColumnResult(operation, a, b).size() > 4) return "Giá trị tích không được vượt quá 4 chữ số";
      break;
    case 3:
      // This must come before the remainder below, which is undefined for a zero divisor.
      if (b == 0) return "Số thứ 2 phải khác 0";
      if (a % b != 0) return "Số thứ nhất phải chia hết cho số thứ 2";
      break;
    default:
      break;
  }
  return {};
}

// Box k (0 a, 1 b, 2 the result) of column c, as a message names it.
std::string BoxName(int operation, int c, int k) {
  static constexpr std::string_view kResultNames[4] = {"a + b", "a - b", "a x b", "a : b"};
  // The mask keeps the index within the four names.
  return std::string(k == 0 ? std::string_view("a") : k == 1 ? std::string_view("b") : kResultNames[operation & 3]) +
         " của cột thứ " + std::to_string(c + 1);
}

}  // namespace

// Works in place, column by column, and returns "" or the first refusal. A refusal stops the loop:
// results already written in earlier columns stay, and later columns are not touched.
std::string ComputeTriples(int operation, TripleTexts& boxes) {
  for (int c = 0; c < kTripleColumns; ++c) {
    const std::string& ta = boxes[static_cast<size_t>(3 * c)];
    const std::string& tb = boxes[static_cast<size_t>(3 * c + 1)];
    std::string& result = boxes[static_cast<size_t>(3 * c + 2)];
    // A column with a missing operand is passed over and its result box keeps its text.
    if (ta.empty() || tb.empty()) continue;
    // A text that is no number is named; a number longer than 32 bits is out of range.
    for (int k = 0; k < 2; ++k) {
      BoxNumber n;
      std::string unread;
      // Pure digit texts skip this reading, however long, so an oversized number gets the range
      // message below. A text with other characters that is accepted here still fails Fits and
      // gets that message too.
      if (!Digits(boxes[static_cast<size_t>(3 * c + k)]) &&
          !ReadBoxNumber(boxes[static_cast<size_t>(3 * c + k)], BoxName(operation, c, k), BoxKind::Whole,
                         std::numeric_limits<int32_t>::max(), n, unread))
        return unread;
    }
    if (!Fits(ta) || !Fits(tb)) return "Phạm vi vượt quá giới hạn";
    const int64_t a = NaturalValue(ta), b = NaturalValue(tb);
    std::string refusal = ColumnRefusal(operation, ta, tb, a, b);
    // A product too long is written before it is refused.
    if (refusal.empty() || refusal.starts_with("Giá trị tích")) result = ColumnResult(operation, a, b);
    // For 150 x 80 the box already shows 12000 at this point, and the five-digit product is then
    // refused.
    if (!refusal.empty()) return refusal;
  }
  return {};
}

// Unlike the compute step, this one reads all three boxes of a column and compares the third with
// the computed result. The rows gather in a local list, so a refusal in any column leaves the
// record as it was.
bool CheckTriples(int operation, const TripleTexts& boxes, ProblemRecord& r, std::string& message) {
  message.clear();
  std::vector<NumberTriple> rows;
  for (int c = 0; c < kTripleColumns; ++c) {
    const std::string column = "Cột thứ " + std::to_string(c + 1);
    int64_t v[3] = {};
    for (int k = 0; k < 3; ++k) {
      BoxNumber n;
      if (!ReadBoxNumber(boxes[static_cast<size_t>(3 * c + k)], BoxName(operation, c, k), BoxKind::Whole,
                         std::numeric_limits<int32_t>::max(), n, message))
        return false;
      v[k] = n.digits;
    }
    const std::string& ta = boxes[static_cast<size_t>(3 * c)];
    const std::string& tb = boxes[static_cast<size_t>(3 * c + 1)];
    // The rules of the compute button hold for every column, however its numbers came.
    if (std::string refusal = ColumnRefusal(operation, ta, tb, v[0], v[1]); !refusal.empty()) {
      // The refusal now follows a column name and a colon, so its capital is lowered. Changing one
      // byte is enough because each of these messages starts with an ASCII letter, even where an
      // accented one follows.
      refusal[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(refusal[0])));
      message = column + ": " + refusal;
      return false;
    }
    // The comparison comes after the refusal test, which has already ruled out a zero divisor.
    if (ColumnResult(operation, v[0], v[1]) != std::to_string(v[2])) {
      message = column + ": kết quả không đúng";
      return false;
    }
    rows.push_back({static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2])});
  }
  r.ProblemOption = static_cast<int16_t>(operation);
  r.NumberTriples = std::move(rows);
  return true;
}

// A combination without a case returns the triple as default-constructed.
NumberTriple DrawTriple(int operation, int range, int carrying) {
  NumberTriple t;
  // These references let the generator calls fill the fields of t directly.
  int32_t &a = t.First, &b = t.Second, &c = t.Third;
  const bool carry = carrying == 2;
  // Range is the tens digit and operation the units digit, so range 2 with subtraction is case 21.
  // This stays unambiguous while operation is a single digit. Cases 12, 13, 23 and 33 ignore
  // carrying.
  switch (range * 10 + operation) {
    case 10: carry ? Random2101(a, b, c) : Random1203(a, b, c); break;
    case 11: carry ? Random2102(a, b, c) : Random1204(a, b, c); break;
    case 12: RandomProduct(a, b, c); break;
    case 13: RandomQuotient(a, b, c); break;
    case 20: carry ? Random2109(a, b, c) : Random1207(a, b, c, 0); break;
    case 21: carry ? Random2110(a, b, c) : Random1208(a, b, c, 0); break;
    case 22: carry ? Random3117(a, b, c) : Random3115(a, b, c); break;
    // No generator of its own divides within 100 with carrying: the division within 100 serves.
    case 23: Random3119(a, b, c); break;
    case 30: carry ? Random3103(a, b, c) : Random2210(a, b, c); break;
    case 31: carry ? Random3105(a, b, c) : Random2211(a, b, c); break;
    case 32: carry ? RandomDienSo3chieu1(a, b, c) : Random3116(a, b, c); break;
    case 33: Random3226(a, b, c); break;
    default: break;
  }
  return t;
}

}  // namespace ard::teacher
