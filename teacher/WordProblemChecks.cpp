/*
 * Turns the typed texts of a percentage or two-number problem into the fields of a problem record,
 * or into a message about the first thing found wrong. For percentages, CheckPercentData has
 * TestinputPercent test the entry and find the percentage, then works out the number that was not
 * typed. Two-number data is tested and stored in one function. Either way the record is written
 * only after the last test, so a refused entry leaves it as it was.
 */
#include "teacher/WordProblemChecks.h"

#include <cstdlib>

#include "shell/services/Helpers.h"
#include "teacher/NumberText.h"
#include "teacher/TypedNumbers.h"

namespace ard::teacher {

namespace {

// A natural text of at most 9 digits, or -1 (the boxes hold at most 7 characters).
int64_t Natural(const std::string& text) {
  // A typed 0 comes back as 0 and an unusable text as -1, so callers test for <= 0. The bound of
  // nine digits keeps the result within int32_t, to which CompletedTwoNumbers casts it.
  if (text.empty() || NaturalAbove(text, 999999999)) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return NaturalValue(text);
}

// A decimal text ("12,5", "7.25") as a whole number and its places, trailing zeros of the
// fraction dropped.
PercentValue DecimalValue(const std::string& text) {
  std::string digits;
  int places = 0;
  bool fraction = false;
  for (char c : text) {
    if (c == '.' || c == ',') {
      fraction = true;
    } else {
      digits += c;
      places += fraction ? 1 : 0;
    }
  }
  // "12,50" is read as 1250 with 2 places and ends as 125 with 1. Zeros of the whole part stay
  // because the loop stops at 0 places: "10,0" gives 10.
  while (places > 0 && digits.back() == '0') {
    digits.pop_back();
    --places;
  }
  // More than 18 digits might not fit int64_t; the -1 is refused by the caller's test for <= 0.
  if (digits.size() > 18) return {-1, static_cast<int16_t>(places)};
  return {NaturalValue(digits), static_cast<int16_t>(places)};
}

}  // namespace

bool TestinputPercent(const PercentEntry& e, const PercentLimits& limits, std::string& message, PercentValue* value) {
  for (size_t i = 0; i < 3; ++i)
    if (e.shown[i] && e.boxes[i].empty()) {
      message = std::string("Bạn chưa nhập ") + kPercentCaptions[i];
      return false;
    }
  const std::string& percent = e.boxes[2];
  PercentValue p;
  if (e.type == 1) {
    const int64_t first = IsDigitsOnly(e.boxes[0]) ? Natural(e.boxes[0]) : -1;
    const int64_t second = IsDigitsOnly(e.boxes[1]) ? Natural(e.boxes[1]) : -1;
    if (first <= 0 || second <= 0) {
      message = "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !";
      return false;
    }
    if (second > first) {
      message = "Số thứ nhất phải >= số thứ hai!";
      return false;
    }
    if (e.source == 2 && (second < limits.minA || second > limits.maxA)) {
      message = "Số thứ hai phải >= " + std::to_string(limits.minA) + " và <= " + std::to_string(limits.maxA);
      return false;
    }
    // second / first x 100 exactly: the fewest places (up to 2) that make it whole.
    p = {-1, 0};
    // For 1 of 8 the first try leaves a remainder and one place gives 1000 / 8 = 125, that is 12.5
    // percent. 1 of 3 divides at no place count, so scaled stays -1 and the pair is refused.
    for (int16_t places = 0; places <= 2 && p.scaled < 0; ++places)
      if (second * 100 * Pow10(places) % first == 0) p = {second * 100 * Pow10(places) / first, places};
    if (p.scaled < 0) {
      message = "Lỗi: Phải nhập 2 số để Tỉ số phần trăm là số thập phân có phần thập phân < 2 chữ số!";
      return false;
    }
  } else {
    const std::string& number = e.type == 2 ? e.boxes[0] : e.boxes[1];
    if (!IsDigitsOnly(number) || Natural(number) <= 0) {
      message = e.type == 2 ? "Số thứ nhất là số nguyên khác 0 !" : "Số thứ hai phải là số nguyên khác 0 !";
      return false;
    }
    // IsDecimalText has to stand first, as DecimalValue keeps every character that is not a mark.
    if (!IsDecimalText(percent) || LeadingValueIsZero(percent) || DecimalValue(percent).scaled <= 0) {
      message = e.type == 2 ? "Lỗi: Tỉ số phần trăm phải là số thập phân khác 0 !"
                            : "Lỗi: Tỉ số phần trăm phải là số thập phân!";
      return false;
    }
    p = DecimalValue(percent);
    // Counted after trailing zeros are dropped, so "5,500" passes as 55 with 1 place.
    if (p.decimals > 2) {
      message = "Lỗi: Tỉ số phần trăm phải là số thập phân có phần thập phân < 2 chữ số!";
      return false;
    }
  }
  if (value) *value = p;
  return true;
}

bool CheckPercentData(const PercentEntry& e, const PercentLimits& limits, int16_t record, ProblemRecord& r,
                      std::string& message) {
  PercentValue p;
  if (!TestinputPercent(e, limits, message, &p)) return false;
  r.ProblemType = e.type;
  r.QuestionKind = e.source;
  if (e.source == 2) r.ProblemOption = record;
  r.UnitLevel = e.style;
  r.RealValue1 = static_cast<double>(p.scaled);
  r.ResultDecimals = p.decimals;
  // 125 with 1 decimal is 12.5: in type 2 a first number of 200 then gives 25, and in type 3 a
  // second number of 25 gives back 200. The division in type 3 meets no zero, as a percentage of 0
  // was refused above.
  const double percent = static_cast<double>(p.scaled) / static_cast<double>(Pow10(p.decimals));
  if (e.type == 1) {
    r.RealValue2 = static_cast<double>(Natural(e.boxes[0]));
    r.RealValue3 = static_cast<double>(Natural(e.boxes[1]));
  } else if (e.type == 2) {
    r.RealValue2 = static_cast<double>(Natural(e.boxes[0]));
    r.RealValue3 = r.RealValue2 * percent / 100;
  } else {
    r.RealValue3 = static_cast<double>(Natural(e.boxes[1]));
    r.RealValue2 = r.RealValue3 * 100 / percent;
  }
  return true;
}

std::array<std::string, 4> CompletedTwoNumbers(int32_t a, int32_t b) {
  // 12 and 18 have 6 in common and give 30, 6, 2 and 3. The sum and difference are taken in
  // int64_t so that large int32_t values do not overflow.
  const int32_t g = Gcd(a, b);
  const bool reduce = g > 1;
  return {std::to_string(static_cast<int64_t>(a) + b), std::to_string(std::llabs(static_cast<int64_t>(a) - b)),
          std::to_string(reduce ? a / g : a), std::to_string(reduce ? b / g : b)};
}

std::array<std::string, 4> CompletedTwoNumbers(const std::string& a, const std::string& b) {
  const int64_t first = Natural(a), second = Natural(b);
  if (first <= 0 || second <= 0) return {};
  return CompletedTwoNumbers(static_cast<int32_t>(first), static_cast<int32_t>(second));
}

TwoNumberRefusal CheckTwoNumberData(const TwoNumberEntry& e, int16_t record, ProblemRecord& r, std::string& message) {
  if (!e.direct) {
    message = "Bạn chưa nhập dữ liệu!";
    return TwoNumberRefusal::kChoices;
  }
  const std::string refused = "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!";
  for (size_t i : {size_t{0}, size_t{1}})
    if (Natural(e.boxes[i]) <= 0) {
      message = refused;
      return TwoNumberRefusal::kNumbers;
    }
  const auto a = static_cast<int32_t>(LeadingWhole(e.boxes[0])), b = static_cast<int32_t>(LeadingWhole(e.boxes[1]));
  if (e.type == 3 && a == b) {
    message = "Trường hợp hiệu tỷ, số thứ nhất không được bằng số thứ 2!";
    return TwoNumberRefusal::kNumbers;
  }
  std::array<int32_t, 6> n{};
  for (size_t i = 0; i < 6; ++i) n[i] = static_cast<int32_t>(LeadingWhole(e.boxes[i]));
  // A ratio with a zero term makes no problem (and the screen would divide by it).
  if (e.type != 1 && (n[4] == 0 || n[5] == 0)) {
    message = refused;
    return TwoNumberRefusal::kNumbers;
  }
  r.ProblemType = e.type;
  r.QuestionKind = e.source;
  r.UnitLevel = e.diagram;
  r.ProblemSize = e.style;
  r.ResultMajor = a;
  r.ResultMinor = b;
  // The operands carry what the problem gives: sum and difference for type 1, sum and m, n for
  // type 2, difference and m, n for type 3. For 30 and 20 in type 3 these are 10, 3 and 2.
  r.Operand1 = e.type == 3 ? n[3] : n[2];
  r.Operand2 = e.type == 1 ? n[3] : n[4];
  r.Operand3 = n[5];
  if (e.source == 2) r.ProblemOption = record;
  return TwoNumberRefusal::kNone;
}

}  // namespace ard::teacher
