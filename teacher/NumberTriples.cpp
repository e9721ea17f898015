#include "teacher/NumberTriples.h"

#include <algorithm>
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

// The characters of a box as the compute rule counts them.
size_t Length(const std::string& t) { return t.size(); }

std::string ColumnResult(int operation, int64_t a, int64_t b) {
  switch (operation) {
    case 0: return std::to_string(a + b);
    case 1: return std::to_string(a - b);
    case 2: return std::to_string(a * b);
    default: return std::to_string(a / b);
  }
}

}  // namespace

std::string ComputeTriples(int operation, TripleTexts& boxes) {
  for (int c = 0; c < kTripleColumns; ++c) {
    const std::string& ta = boxes[static_cast<size_t>(3 * c)];
    const std::string& tb = boxes[static_cast<size_t>(3 * c + 1)];
    std::string& result = boxes[static_cast<size_t>(3 * c + 2)];
    if (ta.empty() || tb.empty()) continue;
    // What the boxes take is digits only; a text longer than a 32-bit number is out of range.
    if (!Fits(ta) || !Fits(tb)) return "Phạm vi vượt quá giới hạn";
    const int64_t a = NaturalValue(ta), b = NaturalValue(tb);
    switch (operation) {
      case 1:
        if (b >= a) return "Số thứ nhất phải lớn hơn số thứ 2";
        break;
      case 2:
        if (Length(ta) > 4 || Length(tb) > 4) return "Phạm vi vượt quá giới hạn";
        break;
      case 3:
        if (b == 0) return "Số thứ 2 phải khác 0";
        if (a % b != 0) return "Số thứ nhất phải chia hết cho số thứ 2";
        break;
      default:
        break;
    }
    result = ColumnResult(operation, a, b);
    if (operation == 2 && result.size() > 4) return "Giá trị tích không được vượt quá 4 chữ số";
  }
  return {};
}

bool CheckTriples(int operation, const TripleTexts& boxes, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!std::all_of(boxes.begin(), boxes.end(), Fits)) return false;
  std::vector<NumberTriple> rows;
  for (int c = 0; c < kTripleColumns; ++c) {
    const int64_t a = NaturalValue(boxes[static_cast<size_t>(3 * c)]);
    const int64_t b = NaturalValue(boxes[static_cast<size_t>(3 * c + 1)]);
    const int64_t result = NaturalValue(boxes[static_cast<size_t>(3 * c + 2)]);
    const std::string column = "Cột thứ " + std::to_string(c + 1);
    if (operation == 3 && b == 0) {
      message = column + ": số thứ 2 phải khác 0";
      return false;
    }
    const bool right = operation == 3 ? a % b == 0 && a / b == result : std::to_string(result) == ColumnResult(operation, a, b);
    if (!right) {
      message = column + ": kết quả không đúng";
      return false;
    }
    rows.push_back({static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(result)});
  }
  r.ProblemOption = static_cast<int16_t>(operation);
  r.NumberTriples = std::move(rows);
  return true;
}

NumberTriple DrawTriple(int operation, int range, int carrying) {
  NumberTriple t;
  int32_t &a = t.First, &b = t.Second, &c = t.Third;
  const bool carry = carrying == 2;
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
