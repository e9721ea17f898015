/*
 * Validates typed operands as text first and as numbers second, then copies those that pass into a
 * problem record. The two record writers each run their test function first and leave the record
 * untouched when it refuses. The functions work on plain entry structs and keep no state between
 * calls; the outcome goes back through the return value, the message and, for sums, the pair
 * number. The range test stands apart: it compares the limits as text and writes no record.
 */
#include "teacher/PropertyChecks.h"

#include <cmath>

#include "shell/services/Helpers.h"
#include "teacher/NumberText.h"
#include "teacher/TypedNumbers.h"

namespace ard::teacher {

namespace {

// Inclusive ceiling for the products below, also printed in their refusals. It fits an int32_t.
constexpr int64_t kLimit = 999999999;

// A box's number, held far beyond any box's length so that no product overflows.
int64_t Whole(const std::string& text) { return LeadingWhole(text, 9999999); }

}  // namespace

bool TestOperation1(const AdditionEntry& e, int16_t& pair, std::string& message) {
  pair = 0;
  // Set before any test, so a bare false further down leaves it standing as the refusal. The limit
  // is printed one above maxA: 99 reads as 100.
  message = "Tổng của ít nhất 2 số phải <=" + std::to_string(static_cast<int64_t>(e.maxA) + 1) + " !";
  if (e.property == 2)
    for (const std::string& n : e.numbers)
      if (n.empty()) {
        message = "Bạn chưa nhập đủ dữ liệu!";
        return false;
      }
  if (!IsDigitsOnly(e.numbers[0]) || !IsDigitsOnly(e.numbers[1])) {
    message = "Dữ liệu nhập phải là số nguyên!";
    return false;
  }
  // The third number too is a whole number of the box's 6 digits, never read by its leading digits.
  if (std::string unread; !ReadNamedBoxes({{e.numbers[2], "Số thứ 3", 999999, e.shown[2]}}, BoxKind::Whole, unread)) {
    message = unread;
    return false;
  }
  std::array<int64_t, 3> v{};
  // A hidden box counts as 0, whatever text it still holds.
  for (size_t i = 0; i < 3; ++i) v[i] = e.shown[i] ? Whole(e.numbers[i]) : 0;
  if (e.property == 2) {
    message = "Tổng của ít nhất 2 số phải có dạng q*10^d đồng thời <=" +
              std::to_string(static_cast<int64_t>(e.maxA) + 1) + " !";
    // The logarithm of a limit such as 999 is just under a whole number (2.9996), so it is
    // rounded, not truncated: n = 3.
    const int n = static_cast<int>(std::lround(std::log10(static_cast<double>(e.maxA))));
    const std::array<int64_t, 3> sums = {v[0] + v[1], v[1] + v[2], v[2] + v[0]};
    // Looks for a sum equal to one digit times a power of ten. With 37, 63, 5 and maxA 999 the
    // sums are 100, 68 and 42: j = 1 misses at k = 1 and matches 100 at k = 2, so pair becomes 1.
    // When two sums are equal, the earlier one in the array is taken.
    for (int64_t j = 1; j <= 9; ++j) {
      int k = 1;
      for (; k <= n; ++k) {
        int16_t found = 0;
        for (size_t s = 0; s < 3 && found == 0; ++s)
          if (sums[s] == j * Pow10(k)) found = static_cast<int16_t>(s + 1);
        if (found != 0) {
          pair = found;
          message = "Dữ liệu hợp lệ!!!";
          break;
        }
      }
      if (k < n) break;
    }
    return pair != 0;
  }
  // The commutative law needs no round sum, only numbers within maxA; pair stays 0.
  for (int64_t x : v)
    if (x > e.maxA) return false;
  message = "Dữ liệu hợp lệ!!!";
  return true;
}

bool CheckAdditionData(const AdditionEntry& e, ProblemRecord& r, std::string& message) {
  int16_t pair = 0;
  if (!TestOperation1(e, pair, message)) return false;
  r.ProblemType = e.property;
  r.QuestionKind = e.form;
  r.UnitLevel = e.range;
  r.ResultMajor = static_cast<int32_t>(e.shown[0] ? Whole(e.numbers[0]) : 0);
  r.ResultMinor = static_cast<int32_t>(e.shown[1] ? Whole(e.numbers[1]) : 0);
  r.Amount1Major = static_cast<int32_t>(e.shown[2] ? Whole(e.numbers[2]) : 0);
  r.ProblemOption = pair;
  return true;
}

bool TestOperation2(const std::array<std::string, 4>& ranges, std::string& message) {
  for (const std::string& t : ranges) {
    // An empty box has to start as false, because the character loop has nothing to reject in it.
    bool digits = !t.empty();
    for (char c : t) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
      message = "Các giá trị tối thiểu và tối đa phải là số nguyên!";
      return false;
    }
  }
  // The maximum is passed first, so a result of zero or less means it is not above the minimum; a
  // range of 5 to 5 is refused.
  if (CompareNatural(ranges[1], ranges[0]) <= 0 || CompareNatural(ranges[3], ranges[2]) <= 0) {
    message = "Giá trị tối thiểu phải nhỏ hơn giá trị tối đa!";
    return false;
  }
  return true;
}

// Type 0, a mixed statement still to be drawn, counts as using three numbers.
bool UsesThreeNumbers(int16_t type) { return type != 1 && type != 5 && type != 7; }

bool TestOperation22(const ProductEntry& e, std::string& message) {
  const size_t used = UsesThreeNumbers(e.type) ? 3 : 2;
  // Without direct entry all three boxes must be filled, whatever the type; with it, the unused
  // third box may stay empty.
  if (!e.direct) {
    for (const std::string& n : e.numbers)
      if (n.empty()) {
        message = "Bạn nhập chưa đủ dữ liệu!";
        return false;
      }
  } else {
    for (size_t i = 0; i < used; ++i)
      if (e.numbers[i].empty()) {
        message = "Bạn nhập chưa đủ dữ liệu!";
        return false;
      }
    for (size_t i = 0; i < used; ++i)
      if (!IsDigitsOnly(e.numbers[i]) || LeadingValueIsZero(e.numbers[i])) {
        message = "Các giá trị nhập phải là số nguyên khác 0!";
        return false;
      }
  }
  const int64_t a = Whole(e.numbers[0]), b = Whole(e.numbers[1]), c = Whole(e.numbers[2]);
  const std::string limit = "  " + std::to_string(kLimit);
  const auto refuse = [&message](std::string text) {
    message = std::move(text);
    return false;
  };
  // No divisor below may be 0 (with direct entry zero is refused above already).
  if (a == 0 || b == 0 || (used == 3 && c == 0)) return refuse("Các giá trị nhập phải là số nguyên khác 0!");
  switch (e.type) {
    case 1:
      if (a * b > kLimit) return refuse("Số thứ 1 nhân số thứ 2 <=" + limit);
      // factorDigits is a zero-based list position, hence the + 1: position 1 allows two digits,
      // so 99 passes and 100 is refused.
      if (DigitCount(a) > e.factorDigits + 1 || DigitCount(b) > e.factorDigits + 1)
        return refuse("Số chữ số <=" + std::to_string(e.factorDigits + 1));
      break;
    case 2:
    case 3:
      // 999 x 999 x 999 = 997002999 passes; 1000 x 1000 x 1000 is one over the limit.
      if (a * b * c > kLimit) return refuse("Số thứ 1 nhân số thứ 2 nhân số thứ 3 <=" + limit);
      break;
    case 4:
      if (a * (b + c) > kLimit) return refuse("Số thứ 1 nhân (số thứ 2 cộng số thứ 3) <=" + limit);
      break;
    case 5:
    case 7:
      if (a * b > kLimit) return refuse("Số thứ 1 nhân số thứ 2 <=" + limit);
      break;
    case 6:
      // With c above b the product is negative and gets past this line, so the next one has to
      // refuse it.
      if (a * (b - c) > kLimit) return refuse("Số thứ 1 nhân (số thứ 2 trừ số thứ 3) <=" + limit);
      if (c > b) return refuse("Số thứ 2 phải >= số thứ 3");
      break;
    case 8:
      if ((a + b) % c != 0) return refuse("(Số thứ 1 + số thứ 2 ) phải chia hết cho số thứ 3!");
      break;
    case 9:
      if (b > a) return refuse("Số thứ 1 >= số thứ 2");
      if ((a - b) % c != 0) return refuse("(Số thứ 1 - số thứ 2 ) phải chia hết cho số thứ 3");
      break;
    case 10:
    case 11:
    case 15:
      // Divisibility by b and by c separately is not enough: 12, 2, 4 is refused because 12 % 8 is
      // 4, while 24, 2, 4 passes.
      if (a % (b * c) != 0) return refuse("Số thứ 1  phải chia hết cho (số thứ 2 nhân số thứ 3)");
      break;
    case 12:
      if (a * b > kLimit) return refuse("Số thứ 1 nhân số thứ 2 <=" + limit);
      if (a % c != 0 || b % c != 0) return refuse("Số thứ 1 phải đồng thời chia hết cho  số thứ 2  và số thứ 3");
      break;
    case 13:
      if (a * b > kLimit) return refuse("Số thứ 1 nhân số thứ 2 <=" + limit);
      if (a * b % c != 0) return refuse("Số thứ 1 chia hết cho số thứ 3 hoặc số thứ 2 chia hết cho số thứ 3");
      break;
    case 14:
      if (a * b > kLimit) return refuse("Số thứ 1 nhân số thứ 2 <=" + limit);
      // The product must divide while neither factor does: 4 x 9 = 36 divides by 6, yet 4 and 9
      // leave remainders 4 and 3.
      if (a * b % c != 0 || a % c == 0 || b % c == 0)
        return refuse(
            "(Số thứ 1 nhân  số thứ 2) phải chia hết cho số thứ 3, nhưng số thứ 1 không chia hết cho số thứ 3 và số "
            "thứ 2 không chia hết cho số thứ 3");
      break;
    // Type 0 has no arithmetic rule; it only had to pass the tests above the switch.
    default:
      break;
  }
  message = "Dữ liệu hợp lệ";
  return true;
}

bool CheckProductData(const ProductEntry& e, ProblemRecord& r, std::string& message) {
  if (!TestOperation22(e, message)) return false;
  r.ProblemType = e.kind;
  r.QuestionKind = e.type;
  r.UnitLevel = e.addendDigits;
  r.ProblemSize = e.factorDigits;
  r.ResultMajor = static_cast<int32_t>(Whole(e.numbers[0]));
  r.ResultMinor = static_cast<int32_t>(Whole(e.numbers[1]));
  // Stored as 0 for a two-number type, so text left in the third box never reaches the record.
  r.Amount1Major = static_cast<int32_t>(UsesThreeNumbers(e.type) ? Whole(e.numbers[2]) : 0);
  return true;
}

}  // namespace ard::teacher
