/*
 * Turns the texts and picks of the dialog's panels into fields of a ProblemRecord. A text check
 * clears the message, tests that the texts are digits, compares them with their bounds, and
 * converts them to integers once they are known to be small. The record is written after the last
 * rule has passed, so a refused entry leaves it as it was. Time quantities share PairOf, which
 * supplies the bounds of a unit and the one below it, and the conversion rules sit in
 * ConversionRefusal, used for both typed texts and plain numbers. The choice checks at the end
 * have nothing to refuse.
 */
#include "teacher/ClockChecks.h"

#include <algorithm>
#include <cstdint>

#include "problems/draw/Random.h"
#include "problems/units/Units.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

namespace {

// The 128-bit integer is a compiler extension; __extension__ keeps pedantic builds from warning
// about it.
__extension__ typedef __int128 Int128;

// The empty test is needed because all_of is true for an empty range. Leading zeros pass, while a
// sign, a space or a decimal mark fails.
bool Natural(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A natural text within [low, high], compared as digits.
bool Within(const std::string& text, int64_t low, int64_t high) {
  return !NaturalBelow(text, low) && !NaturalAbove(text, high);
}

// The value of a natural text already known to lie within a small range.
int32_t Small(const std::string& text) { return static_cast<int32_t>(NaturalValue(text)); }

// The value of a natural text of any length, held at 10^30 so that sums and products of the
// results stay exact for every text a range check lets through and never wrap for the others.
Int128 Wide(const std::string& text) {
  // Built as a product because no integer literal can hold 10^30.
  constexpr Int128 kCap = static_cast<Int128>(1000000000000000LL) * 1000000000000000LL;
  Int128 v = 0;
  for (char c : text) {
    // v is at most 10^30 before this step, so it reaches at most 10^31 + 9 before the cap is
    // tested, far below the 128-bit limit of about 1.7 x 10^38.
    v = v * 10 + (c - '0');
    if (v > kCap) return kCap;
  }
  return v;
}

std::string Name(int16_t unit) { return TimeUnitName(unit); }
std::string Num(int64_t v) { return std::to_string(v); }

// The pair's bound on the larger part and the count of smaller units in one larger.
struct Pair {
  int16_t unit;
  // Both act as exclusive limits: the larger part may reach max - 1 and the smaller part factor -
  // 1.
  int64_t max, factor;
};

// The factor is looked up under the smaller unit, unit - 1. Unit 0 has nothing below it and gets
// factor 0, which would divide by zero in the remainder tests, so callers ask Offered first.
Pair PairOf(int16_t unit) {
  return {unit, TimeUnitMax(unit), unit > 0 ? TimeUnitFactor(static_cast<int16_t>(unit - 1)) : int64_t{0}};
}

// Unit 0, unit 5 and anything above 7 are turned away here.
bool Offered(int16_t unit) { return std::find(std::begin(kTimePairs), std::end(kTimePairs), unit) != std::end(kTimePairs); }

// A box that holds a text that is no whole number ("2,5", "4a") is refused naming the box, never
// taken for an empty one; true when it was refused.
bool RefusedNoWhole(const std::string& text, const char* box, std::string& message) {
  // On false the message is untouched, and the caller supplies its own wording for an empty box.
  if (text.empty() || Natural(text)) return false;
  BoxNumber n;
  // The number read into n is dropped; the call is made for its message.
  ReadBoxNumber(text, box, BoxKind::Whole, INT64_MAX, n, message);
  return true;
}

constexpr const char* kTimeIncomplete = "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!";

}  // namespace

bool CheckClockData(const ClockEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!Natural(e.hour)) {
    if (!RefusedNoWhole(e.hour, "Nhập giờ", message)) message = "Chưa nhập giờ";
  } else if (e.kind == 2) {
    // Two separate ranges: 11 and 14 pass, 12 and 13 are refused.
    if (!Within(e.hour, 6, 11) && !Within(e.hour, 14, 22)) message = "Chỉ nhập giờ >= 6, <= 11 hoặc >= 14, <= 22";
  } else if (!Within(e.hour, 1, 24)) {
    message = "Giờ chỉ từ 1 đến 24";
  }
  // The minute is checked whatever the hour gave; its message comes last and is the one shown.
  int32_t minute = 0;
  // At other levels the minute text is not looked at and the record gets minute 0.
  if (e.level >= 3 && e.level <= 5) {
    // Level 3 stops at 30; levels 4 and 5 go up to 59.
    const int64_t most = e.level == 3 ? 30 : 59;
    if (!Natural(e.minute)) {
      if (!RefusedNoWhole(e.minute, "Nhập phút", message)) message = e.level == 5 ? "Nhập phút sai" : "Chưa nhập phút";
    } else if (NaturalAbove(e.minute, most)) {
      message = "Với mức " + Num(e.level) + ", phút chỉ từ 0 đến " + Num(most);
    } else {
      minute = Small(e.minute);
    }
  }
  // One gate for both boxes: a bad hour or a bad minute alone keeps every field from being
  // written.
  if (!message.empty()) return false;
  r.ClockHour = static_cast<int16_t>(Small(e.hour));
  r.ClockMinute = static_cast<int16_t>(minute);
  r.ProblemType = static_cast<int16_t>(e.kind);
  r.ProblemLevel = static_cast<int16_t>(e.level);
  r.PictureKind = static_cast<int16_t>(e.style);
  r.ShowDayWindow = 1;
  return true;
}

bool CheckTimeAddData(const TimeAddEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  // Offered comes first so that PairOf below is asked for a listed unit, which has a smaller one
  // under it.
  if (!Offered(e.unit) || !Natural(e.major1) || !Natural(e.minor1) || !Natural(e.major2) || !Natural(e.minor2)) {
    message = kTimeIncomplete;
    return false;
  }
  const Pair p = PairOf(e.unit);
  if (!Within(e.major1, 1, p.max - 1) || !Within(e.major2, 1, p.max - 1))
    message = Name(p.unit) + " phải >= 1 và < " + Num(p.max);
  else if (!Within(e.minor1, 0, p.factor - 1) || !Within(e.minor2, 0, p.factor - 1))
    message = Name(static_cast<int16_t>(p.unit - 1)) + " phải >= 0 và < " + Num(p.factor);
  if (e.operation == 1) {
    // Checked even after a range failure; its message then takes the place of that one.
    const Int128 q1 = Wide(e.major1) * p.factor + Wide(e.minor1), q2 = Wide(e.major2) * p.factor + Wide(e.minor2);
    // The larger parts are compared first to give the more exact message. When they are equal or
    // in order the totals decide, and equal totals are refused too, so the difference is at least
    // 1.
    if (CompareNatural(e.major1, e.major2) < 0)
      message = Name(p.unit) + " của bộ thời gian thứ nhất phải >= " + Name(p.unit) + " của bộ thời gian thứ 2";
    else if (q2 >= q1)
      message = "Bộ dữ liệu thời gian thứ nhất phải > bộ dữ liệu thời gian thứ 2";
  }
  if (!message.empty()) return false;
  r.UnitLevel = e.unit;
  r.Operation = e.operation;
  r.Amount1Major = Small(e.major1);
  r.Amount1Minor = Small(e.minor1);
  r.Amount2Major = Small(e.major2);
  r.Amount2Minor = Small(e.minor2);
  return true;
}

bool CheckTimeFactorData(const TimeFactorEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  if (!Offered(e.unit) || !Natural(e.major) || !Natural(e.minor) || !Natural(e.factor)) {
    message = kTimeIncomplete;
    return false;
  }
  const Pair p = PairOf(e.unit);
  const std::string larger = Name(p.unit), smaller = Name(static_cast<int16_t>(p.unit - 1));
  if (!Within(e.major, 1, p.max - 1)) {
    message = larger + " phải >= 1 và < " + Num(p.max);
  } else if (!Within(e.minor, 0, p.factor - 1)) {
    message = smaller + " phải >= 0 và < " + Num(p.factor);
  } else if (!Within(e.factor, 2, 9)) {
    // Mode 3 names the factor a multiplier; the other modes name it a divisor.
    message = std::string("Thừa số ") + (e.mode == 3 ? "nhân" : "chia") + " phải >= 2 và <=9";
  } else {
    // All three texts have passed their ranges here, and k is at least 2, so the remainders below
    // are defined. Mode 3 needs no further rule.
    const int64_t d = Small(e.major), c = Small(e.minor), k = Small(e.factor);
    // Exact division works part by part: 6 and 30 divided by 3 pass, 6 and 31 do not.
    if (e.mode == 4) {
      if (d % k != 0)
        message = larger + " phải chia hết cho " + Num(k);
      else if (c % k != 0)
        message = smaller + " phải chia hết cho " + Num(k);
    } else if (e.mode == 5) {
      // Carrying needs a remainder in the larger part but none in the total. With a factor of 60,
      // 5 and 15 divided by 3 pass: 5 leaves 2, yet 315 divides evenly. Digits are counted on the
      // values, so typed leading zeros do not add to the length.
      if (d % k == 0)
        message = larger + " phải không chia hết cho " + Num(k);
      else if ((c + d * p.factor) % k != 0)
        message = larger + " x " + Num(p.factor) + " + " + smaller + " phải chia hết cho " + Num(k);
      else if (DigitCount(d) + DigitCount(c) > 5)
        message = "Tổng độ dài của " + larger + " + " + smaller + " phải <= 5 ";
    }
  }
  if (!message.empty()) return false;
  // The mode is not written here; the record gets the unit, the two parts and the factor.
  r.UnitLevel = e.unit;
  r.Amount1Major = Small(e.major);
  r.Amount1Minor = Small(e.minor);
  r.ProblemOption = static_cast<int16_t>(Small(e.factor));
  return true;
}

namespace {

// Steps 2 to 5 of the conversion check: the message of the failing rule, "" when it passes.
std::string ConversionRefusal(int16_t unit, int16_t direction, int16_t shape, Int128 x, Int128 y) {
  const Pair p = PairOf(unit);
  const std::string larger = Name(p.unit), smaller = Name(static_cast<int16_t>(p.unit - 1));
  // x counts smaller units in direction 0 and larger units in direction 1; the same range, 1 to
  // max - 1, serves both.
  const bool out = x < 1 || x > p.max - 1;
  // Shape 1 wants a multiple of the factor and shape 2 the opposite: with a factor of 7, 21 fits
  // shape 1 and 22 fits shape 2.
  if (direction == 0 && shape == 1 && (out || x % p.factor != 0))
    return smaller + " phải >=1 và < " + Num(p.max) + " và " + smaller + " phải chia hết cho " + Num(p.factor);
  if (direction == 0 && shape == 2 && (out || x % p.factor == 0))
    return smaller + " phải >=1 và < " + Num(p.max) + " và " + smaller + " phải không chia hết cho " + Num(p.factor);
  if (direction == 1 && shape == 1 && out) return larger + " phải >=1 và < " + Num(p.max);
  // y starts at 1, not 0, since a zero would leave no smaller part to convert. In the other cases
  // y is not examined.
  if (direction == 1 && shape == 2 && (out || y < 1 || y > p.factor - 1))
    return larger + " phải >=1 và < " + Num(p.max) + ", " + smaller + " phải >= 1 và < " + Num(p.factor);
  return {};
}

bool TakesSecond(const ConversionEntry& e) { return e.direction == 1 && e.shape == 2; }

}  // namespace

bool CheckConversionData(const ConversionEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  // The second text is tested when it is in use, so a leftover in an unused box cannot block the
  // entry.
  if (!Offered(e.unit) || !Natural(e.first) || (TakesSecond(e) && !Natural(e.second))) {
    message = kTimeIncomplete;
    return false;
  }
  const Int128 y = TakesSecond(e) ? Wide(e.second) : 0;
  // A text too long for an integer arrives as 10^30, which is above any 64-bit bound, and so gets
  // the range message.
  message = ConversionRefusal(e.unit, e.direction, e.shape, Wide(e.first), y);
  if (!message.empty()) return false;
  r.Amount1Major = Small(e.first);
  // The cast loses nothing: y is 0 or has passed the factor - 1 bound.
  r.Amount1Minor = static_cast<int32_t>(y);
  r.UnitLevel = e.unit;
  r.QuestionKind = e.shape;
  r.ProblemType = e.direction;
  return true;
}

// Shape comes before direction here, while ConversionRefusal takes direction first. Both are
// int16_t, so the compiler would not notice a swap.
bool CheckInput(int16_t unit, int16_t shape, int16_t direction, int64_t x, int64_t y) {
  return Offered(unit) && ConversionRefusal(unit, direction, shape, x, y).empty();
}

bool CheckWordProblemData(const WordProblemEntry& e, ProblemRecord& r, std::string& message) {
  message.clear();
  // Empty boxes are caught first because Natural refuses them too, and its message below starts
  // with the typed text.
  if (e.first.empty() || e.second.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu.";
    return false;
  }
  for (const std::string* t : {&e.first, &e.second})
    if (!Natural(*t)) {
      message = *t + "không phải số tự nhiên";
      return false;
    }
  if (e.operation == 0) {
    // Each number is bounded as digits before Small converts it, so the sum tested next is at most
    // 40.
    if (NaturalAbove(e.first, 20) || NaturalAbove(e.second, 20))
      message = "Số hạng thứ nhất và thứ hai phải <=20.";
    else if (Small(e.first) + Small(e.second) > 20)
      message = "Tổng của phép cộng phải <=20.";
  } else {
    if (NaturalAbove(e.first, 20))
      message = "Số bị trừ phải <=20.";
    else if (NaturalAbove(e.second, 20))
      message = "Số trừ phải <=20.";
    else if (Small(e.first) < Small(e.second))
      message = "Số bị trừ phải > số trừ.";
  }
  if (!message.empty()) return false;
  r.ObjectGroup = e.pictureKind;
  r.Operation = e.operation;
  r.Operand1 = Small(e.first);
  r.Operand2 = Small(e.second);
  return true;
}

namespace {

// Shared by the volume and area checks, which differ in their bounds and in the name that opens
// the message.
bool CheckCounted(const std::string& text, int64_t low, int64_t high, const char* what, ProblemRecord& r,
                  std::string& message) {
  message.clear();
  if (text.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu.";
    return false;
  }
  // A text that is no whole number ("2,5", "3a") has no value to judge against the range: it is
  // refused as it is, never read by its leading digits.
  if (!Natural(text))
    message = std::string(what) + " không phải số tự nhiên";
  else if (!Within(text, low, high))
    message = std::string(what) + " phải >=" + Num(low) + " và <=" + Num(high) + ".";
  if (!message.empty()) return false;
  r.ProblemOption = static_cast<int16_t>(Small(text));
  return true;
}

}  // namespace

bool CheckVolumeData(const std::string& text, ProblemRecord& r, std::string& message) {
  return CheckCounted(text, 1, 15, "Thể tích", r, message);
}

bool CheckAreaData(const std::string& text, ProblemRecord& r, std::string& message) {
  return CheckCounted(text, 5, 20, "Diện tích", r, message);
}

bool CheckDrawingChoice(int16_t form, int16_t relation, ProblemRecord& r) {
  r.ProblemOption = form;
  r.ProblemVariant = relation;
  return true;
}

bool CheckDecimalMeasureChoice(int16_t kind, int16_t unit, ProblemRecord& r) {
  r.ProblemVariant = kind;
  // A unit of 0 is replaced by a draw here, before the record is written. The upper limits, 3 for
  // kind 3 and 6 otherwise, match the counts DecimalMeasurePanel::FillUnits lists.
  r.UnitLevel = unit > 0 ? unit : static_cast<int16_t>(RandomNumber(1, kind == 3 ? 3 : 6));
  return true;
}

bool CheckNumberRelationChoice(int16_t form, int16_t factor, ProblemRecord& r) {
  r.ProblemVariant = form;
  // Unlike the unit above, a factor of 0 is stored as it is and not drawn here.
  r.ProblemOption = factor;
  return true;
}

}  // namespace ard::teacher
