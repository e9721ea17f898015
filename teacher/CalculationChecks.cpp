/*
 * Judges the numbers a teacher enters for measure, money, find-the-unknown, expression and word
 * problems, and draws random ones for measure and money. A refusal returns false and leaves its
 * reason in the message; where a check runs on after a failed test, a later text can replace an
 * earlier one. The measure, money and unknown checks store the amounts in the ProblemRecord
 * themselves once all tests have passed. Expressions and word problems keep check and write apart,
 * so the writer is to be called only after the check gave true.
 */
#include "teacher/CalculationChecks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "problems/units/Units.h"
#include "shell/services/Helpers.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

// The value of a digit text (boxes that take digits only); any other text counts as 0.
int64_t Value(const std::string& text) {
  // A text longer than 18 characters becomes INT64_MAX before its characters are looked at, so
  // that upper bounds refuse it; 18 digits still fit in int64_t.
  if (text.empty() || text.size() > 18) return text.empty() ? 0 : INT64_MAX;
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  return NaturalValue(text);
}

// A whole number in [low, high]; a high bound below the low one gives the low one.
int32_t Draw(int64_t low, int64_t high) {
  // Narrow limits do come here: a step of 10 with a factor of 9 asks for 1 to 10 / 9 - 1 = 0 and
  // gets 1, instead of handing RandomNumber a reversed range.
  if (high < low) return static_cast<int32_t>(low);
  return static_cast<int32_t>(RandomNumber(static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

// --- measure quantities ------------------------------------------------------------------------

namespace {

// f is the number of smaller units in one larger unit, at least 1 by the caller's doing. With a
// single unit both smaller parts are 0 and the same formulas serve. fail does not end the check,
// so the message returned is that of the last failing test.
bool CheckMeasureAddSub(const MeasureEntry& e, int32_t f, ProblemRecord& r, std::string& message) {
  const bool two = e.compound == 1;
  if (e.major1.empty() || e.major2.empty() || (two && (e.minor1.empty() || e.minor2.empty()))) {
    message = "Chưa nhập đủ dữ liệu !";
    return false;
  }
  const int64_t n = e.limit;
  const int64_t a1 = Value(e.major1), a2 = Value(e.major2);
  int64_t s1 = two ? Value(e.minor1) : 0, s2 = two ? Value(e.minor2) : 0;
  bool ok = true;
  auto fail = [&](std::string text) {
    ok = false;
    message = std::move(text);
  };
  // The limit is exclusive: 100 admits 1 to 99.
  if (a1 > 0 && a1 < n && a2 > 0 && a2 < n) {
    // A part in the smaller unit is always less than one of the larger unit.
    if (s1 < 0 || s1 >= f || s2 < 0 || s2 >= f) fail("Dữ liệu " + e.smaller + " phải >= 0 và < " + Num(f));
  } else {
    fail("Dữ liệu " + e.larger + " phải >= 1 và < " + Num(n));
    // Cleared so that the carry test below does not judge the parts of a refused pair: in an
    // addition 0 + 0 stays under f and the message about the larger unit stands.
    s1 = s2 = 0;
  }
  // A subtraction needs a result above zero, compared in smaller units: with f = 100, 5 and 20
  // less 3 and 40 is 520 against 340. Carry 0 still refuses that pair, because 20 < 40 would take
  // a larger unit apart. Carry 1 allows regrouping but does not demand it.
  if (e.operation == 1) {
    if (a1 < a2)
      fail("Dữ liệu " + e.larger + " của bộ dữ liệu thứ nhất phải >= " + e.larger + " của bộ dữ liệu thứ 2");
    else if (s2 + a2 * f >= s1 + a1 * f)
      fail("Không thực hiện được phép tính này, tham số đầu vào chưa hợp lệ");
    else if (e.carry == 0 && s1 < s2)
      fail("Không nhập phép toán có nhớ.");
  } else if (e.carry == 0 && s1 + s2 >= f) {
    fail("Không nhập phép toán có nhớ.");
  }
  if (!ok) return false;
  r.Amount1Major = static_cast<int32_t>(a1);
  r.Amount2Major = static_cast<int32_t>(a2);
  r.Amount1Minor = static_cast<int32_t>(s1);
  r.Amount2Minor = static_cast<int32_t>(s2);
  if (e.operation == 0) {
    // With f = 100, 2 and 70 plus 1 and 50 make 120 smaller units: 20 stay, 1 larger unit goes
    // over, and the result is 4 and 20.
    r.ResultMinor = static_cast<int32_t>((s1 + s2) % f);
    r.ResultMajor = static_cast<int32_t>(a1 + a2 + (s1 + s2) / f);
  } else if (s2 < s1) {
    // Both parts are below f, so the quotient is 0 here and nothing passes between the units.
    r.ResultMinor = static_cast<int32_t>((s1 - s2) % f);
    r.ResultMajor = static_cast<int32_t>(a1 + (s1 - s2) / f - a2);
  } else {
    // s2 is below f, so this is 0 for s2 = 0 and otherwise 1. For 5 and 20 less 3 and 40 with f =
    // 100 the rest is 80 and the result 1 and 80. Equal parts come here too: 30 and 30 give a rest
    // of 100, which leaves 0 smaller units and returns the borrowed one through rest / f.
    const int64_t borrowed = (s2 + f - 1) / f;  // larger units taken apart
    const int64_t rest = s1 + f * borrowed - s2;
    r.ResultMinor = static_cast<int32_t>(rest % f);
    r.ResultMajor = static_cast<int32_t>(a1 - borrowed + rest / f - a2);
  }
  return true;
}

// Works like CheckMeasureAddSub with a factor k in place of the second quantity. The bounds form
// one chain, but the carry rules after it run even when the chain has failed, so the division
// rules guard themselves against k = 0.
bool CheckMeasureMulDiv(const MeasureEntry& e, int32_t f, ProblemRecord& r, std::string& message) {
  const bool two = e.compound == 1;
  if (e.major1.empty() || (two && e.minor1.empty()) || e.factor.empty()) {
    message = "Chưa nhập đủ dữ liệu !";
    return false;
  }
  const int64_t n = e.limit;
  const int64_t a = Value(e.major1), s = two ? Value(e.minor1) : 0, k = Value(e.factor);
  bool ok = true;
  auto fail = [&](std::string text) {
    ok = false;
    message = std::move(text);
  };
  if (a >= n || a <= 0)
    fail("Dữ liệu " + e.larger + " phải >= 1 và < " + Num(n));
  else if (s >= f || s < 0)
    fail("Dữ liệu " + e.smaller + " phải >= 0 và < " + Num(f));
  else if (k < 2 || k > 9)
    fail("Thừa số phải >= 2 và <=9");
  if (e.operation == 2 && e.carry == 0 && s * k >= f) fail("Phải nhập phép nhân không nhớ");
  // Without regrouping each part must divide on its own: 8 and 40 by 4 passes, 5 and 20 by 4 does
  // not.
  if (e.operation == 3 && e.carry == 0 && k >= 2 && k <= 9) {
    if (a % k != 0)
      fail("Dữ liệu " + e.larger + " phải chia hết cho " + Num(k));
    else if (s % k != 0)
      fail("Dữ liệu " + e.smaller + " phải chia hết cho " + Num(k));
  }
  // With regrouping the larger part must leave a remainder while the whole, in smaller units,
  // divides exactly. With f = 100, 5 and 20 by 4 passes, as 5 % 4 = 1 and 520 % 4 = 0; 8 and 40 is
  // refused because 8 divides by 4.
  if (e.operation == 3 && e.carry == 1 && k != 0) {
    if (a % k == 0)
      fail("Dữ liệu " + e.larger + " phải không chia hết cho " + Num(k));
    else if ((s + a * f) % k != 0)
      fail("Dữ liệu " + e.larger + " x " + Num(f) + " + " + e.smaller + " phải chia hết cho " + Num(k));
    else if (DigitCount(a) + DigitCount(s) > 5)
      fail("Tổng độ dài của " + e.larger + " + " + e.smaller + " phải <= 5 ");
  }
  if (!ok) return false;
  r.Amount1Major = static_cast<int32_t>(a);
  r.Amount1Minor = static_cast<int32_t>(s);
  // The factor travels in ProblemOption; Amount2Major and Amount2Minor keep what they held.
  r.ProblemOption = static_cast<int16_t>(k);
  if (e.operation == 2) {
    // With f = 100, 3 and 40 times 4 makes 160 smaller units: 60 stay and 1 goes over to 12,
    // giving 13 and 60.
    r.ResultMinor = static_cast<int32_t>((s * k) % f);
    r.ResultMajor = static_cast<int32_t>(a * k + (s * k) / f);
  } else {
    r.ResultMajor = static_cast<int32_t>(a / k);
    // The remainder of the larger part is turned into smaller units: 5 and 20 by 4 gives 1, then
    // (100 * 1 + 20) / 4 = 30. For carry 0 and 1 the rules above make this exact, so the rounding
    // changes nothing.
    r.ResultMinor = static_cast<int32_t>(std::llround(static_cast<double>(f * (a % k) + s) / static_cast<double>(k)));
  }
  return true;
}

}  // namespace

namespace {

// Every box the operation shows holds a whole number, read by the one reader: "2,5,5" is named,
// never read as 255. Empty boxes are the checks' own concern.
bool MeasureBoxesRead(const MeasureEntry& e, std::string& message) {
  // Operations 2 and 3 use the factor in place of the second quantity, so the boxes read depend on
  // both flags.
  const bool two = e.compound == 1, factor = e.operation >= 2;
  const std::string first = "Bộ dữ liệu thứ nhất", second = "Bộ dữ liệu thứ hai";
  // Five digits a box keep the later products small: even 99999 * 9 is only 899991, well inside
  // int32_t.
  constexpr int64_t kMost = 99999;
  return ReadNamedBoxes({{e.major1, first + " (" + e.larger + ")", kMost},
                         {e.minor1, first + " (" + e.smaller + ")", kMost, two},
                         {e.major2, second + " (" + e.larger + ")", kMost, !factor},
                         {e.minor2, second + " (" + e.smaller + ")", kMost, two && !factor},
                         {e.factor, "Thừa số nhân", kMost, factor}},
                        BoxKind::Whole, message);
}

}  // namespace

bool CheckMeasureData(const MeasureEntry& e, ProblemRecord& r, std::string& message) {
  if (!MeasureBoxesRead(e, message)) return false;
  // At least 1, because the checks divide by it and take remainders.
  const int32_t f = std::max<int32_t>(1, UnitStep(e.kind));
  // These five choices are stored before the amounts are judged, so they stay in the record after
  // a refusal, while amounts and results are not touched then.
  r.Operation = e.operation;
  r.ProblemVariant = e.kind;
  r.UnitLevel = e.level;
  r.CompoundUnits = e.compound;
  r.CarryMode = e.carry;
  return e.operation <= 1 ? CheckMeasureAddSub(e, f, r, message) : CheckMeasureMulDiv(e, f, r, message);
}

// Draws quantities that need no regrouping. As in the checks, limit is exclusive and step is the
// number of smaller units in a larger one. Without compound the smaller parts stay as MeasureFill
// starts them.
MeasureFill RandomMeasureData(int16_t operation, bool compound, int32_t limit, int32_t step) {
  MeasureFill d;
  const int64_t n = limit, f = step;
  switch (operation) {
    case 0:
      d.major1 = Draw(1, n - 1);
      d.major2 = Draw(1, n - 1);
      if (compound) {
        d.minor1 = Draw(0, f - 1);
        // Keeps the two smaller parts together below one larger unit: with f = 100 and 70 drawn
        // first, the second is 0 to 29.
        d.minor2 = Draw(0, f - d.minor1 - 1);
      }
      break;
    case 1:
      d.major1 = Draw(2, n - 1);
      // In one unit the second quantity must stay below the first.
      d.major2 = Draw(1, compound ? d.major1 : d.major1 - 1);
      if (compound) {
        // Starting at 2 leaves room for a second part of at least 1 below it. The first quantity
        // is then the greater even when both larger parts are equal.
        d.minor1 = Draw(2, f - 1);
        d.minor2 = Draw(1, d.minor1 - 1);
      }
      break;
    case 2:
      d.factor = static_cast<int16_t>(Draw(2, 9));
      d.major1 = Draw(1, n - 1);
      // Keeps the product under one larger unit: with f = 100 and a factor of 9 the part is 1 to
      // 10, so at most 90 comes out.
      if (compound) d.minor1 = Draw(1, f / d.factor - 1);
      break;
    case 3:
      d.factor = static_cast<int16_t>(Draw(2, 9));
      // Built as a multiple so that the quotient is whole. The - 1 keeps it under the limit even
      // if the factor divides that: n = 100 and a factor of 5 give at most 5 * 19 = 95.
      d.major1 = d.factor * Draw(1, n / d.factor - 1);
      if (compound) d.minor1 = d.factor * Draw(1, f / d.factor - 1);
      break;
    default:
      break;
  }
  return d;
}

// Works backwards from the answer of a division with regrouping: k is the divisor, g the remainder
// of the larger part and h the smaller part of the quotient. With step 100, k = 4, g = 1 and h =
// 30 the smaller part is 120 - 100 = 20 and the larger part 1 plus a multiple of 4, such as 5; 5
// and 20 by 4 is 1 and 30.
MeasureFill RandomMeasureDivRegroup(int32_t limit, int32_t step) {
  MeasureFill d;
  const int64_t f = step;
  const int64_t k = Draw(2, 9);
  const int64_t g = Draw(1, k - 1);
  // The lowest h always leaves a smaller part below one larger unit; the range may hold no other.
  const int64_t low = draw::QuotUp(f * g, k);
  const int64_t h = Draw(low, std::max(low, f * (g + 1) / k - 1));
  d.factor = static_cast<int16_t>(k);
  d.minor1 = static_cast<int32_t>(h * k - f * g);
  // m is the number of larger quotients to choose from, held down by the digits h already takes
  // and by the limit. For h = 30, k = 4, g = 1 and limit 100 it is the lesser of 1000 and 99 / 4 =
  // 24, so the draw is 0 to 23 and the larger part at most 93.
  const int64_t m = std::min<int64_t>(Pow10(std::max(0, 5 - DigitCount(h))), (limit - g) / k);
  d.major1 = static_cast<int32_t>(g + Draw(0, std::max<int64_t>(0, m - 1)) * k);
  return d;
}

// --- money -------------------------------------------------------------------------------------

int32_t MoneyLowest(int16_t range) { return range == 3 ? 10000 : range == 2 ? 1000 : 100; }
// Each range is one length of number, three to five digits; a range other than 2 or 3 counts as
// the three-digit one, here and in MoneyLowest.
int32_t MoneyHighest(int16_t range) { return range == 3 ? 99999 : range == 2 ? 9999 : 999; }

// Operations 2 and 3 take one amount and a factor; 0 and 1 take two amounts, or three when terms
// is 0. The first failing test returns, before the record is touched.
bool CheckMoneyData(const MoneyEntry& e, ProblemRecord& r, std::string& message) {
  const bool factorShown = e.operation >= 2;
  const bool secondShown = !factorShown, thirdShown = !factorShown && e.terms == 0;
  if (e.first.empty() || (secondShown && e.second.empty()) || (thirdShown && e.third.empty()) ||
      (factorShown && e.factor.empty())) {
    message = "Bạn chưa nhập đủ dữ liệu!";
    return false;
  }
  // An amount that is no number, or more than its box holds, is named; the first amount of a
  // subtraction has no other bound.
  if (!ReadNamedBoxes({{e.first, "Giá trị thứ nhất", 999999},
                       {e.second, "Giá trị thứ hai", 99999, secondShown},
                       {e.third, "Giá trị thứ ba", 99999, thirdShown}},
                      BoxKind::Whole, message))
    return false;
  // A factor that is not all digits becomes 0 and so gets the same message as 0 or 1.
  const int64_t k = factorShown && IsDigitsOnly(e.factor) ? Value(e.factor) : 0;
  if (factorShown && k < 2) {
    message = "Thừa số chia phải là số tự nhiên >=2 và <=9";
    return false;
  }
  const int64_t lo = MoneyLowest(e.range), hi = MoneyHighest(e.range);
  auto inRange = [&](const std::string& t) { return IsDigitsOnly(t) && Value(t) >= lo && Value(t) <= hi; };
  // The first amount of a subtraction may lie above the range, as it has to cover what is taken
  // away: 900 and 800 from the three-digit range need at least 1700.
  const bool firstChecked = e.operation != 1;
  if ((firstChecked && !inRange(e.first)) || (secondShown && !inRange(e.second)) ||
      (thirdShown && !inRange(e.third))) {
    message = "Giá trị tiền  =>" + Num(lo) + " và <=" + Num(hi);
    return false;
  }
  const int64_t first = Value(e.first), second = Value(e.second), third = Value(e.third);
  if (e.operation == 1 && !thirdShown && first - second < 0) {
    message = "Giá trị thứ nhất >Giá trị thứ hai ";
    return false;
  }
  if (e.operation == 1 && thirdShown && first - (second + third) < 0) {
    message = "Giá trị thứ nhất >(Giá trị thứ hai +  Giá trị thứ ba)";
    return false;
  }
  // k is at least 2 whenever the operation is 3, so the remainder is defined; for additions and
  // subtractions it is 0 and never gets here.
  if (e.operation == 3 && first % k != 0) {
    message = "Giá trị thứ nhất phải chia hết cho thừa số chia";
    return false;
  }
  r.Operation = e.operation;
  r.MoneyRange = e.range;
  r.TermCountOption = e.terms;
  r.Operand1 = static_cast<int32_t>(first);
  // An operand the operation does not use keeps its earlier value.
  if (secondShown) r.Operand2 = static_cast<int32_t>(second);
  if (thirdShown) r.Operand3 = static_cast<int32_t>(third);
  if (factorShown) r.ProblemOption = static_cast<int16_t>(k);
  return true;
}

// Writes the amounts straight into the record and returns the factor, or 0 where the operation has
// none. Operation, MoneyRange and TermCountOption are left to the caller.
int16_t RandomMoneyData(int16_t range, int16_t operation, int16_t terms, ProblemRecord& r) {
  const int32_t lo = MoneyLowest(range), hi = MoneyHighest(range);
  switch (operation) {
    case 0:
      r.Operand1 = Draw(lo, hi);
      r.Operand2 = Draw(lo, hi);
      r.Operand3 = terms == 0 ? Draw(lo, hi) : 0;
      return 0;
    case 1:
      r.Operand2 = Draw(lo, hi);
      r.Operand3 = terms == 0 ? Draw(lo, hi) : r.Operand3;
      // Built from the amounts taken away plus one more draw, so the difference itself lies in the
      // range: 200, 300 and a draw of 150 give 650. The greatest possible, 3 * 99999 = 299997, is
      // within what CheckMoneyData admits.
      r.Operand1 = r.Operand2 + (terms == 0 ? r.Operand3 : 0) + Draw(lo, hi);
      return 0;
    case 2: {
      r.Operand1 = Draw(lo, hi);
      return static_cast<int16_t>(Draw(2, 9));
    }
    case 3: {
      const int32_t k = Draw(2, 9);
      // Drawing the quotient makes the division exact and keeps quotient and amount in range: for
      // 100 to 999 and k = 7 the quotient is 100 to 142 and the amount 700 to 994. hi / k stays at
      // or above lo in all three ranges, since even 999 / 9 is 111.
      r.Operand1 = k * Draw(lo, hi / k);
      return static_cast<int16_t>(k);
    }
    default:
      return 0;
  }
}

// --- find the unknown --------------------------------------------------------------------------

std::string FindXSubCode(int16_t kind, bool third) {
  // Only kind 1 has a variant with three numbers; the others ignore third, and an unknown kind
  // gives an empty code.
  switch (kind) {
    case 1: return third ? "FFX2102" : "FFX2101";
    case 2: return "FFX2103";
    case 3: return "FFX2104";
    case 4: return "FFX2201";
    case 5: return "FFX2202";
    case 6: return "FFX2301";
    default: return {};
  }
}

// Solves for x while checking. Without e.third, c is 0 and is stored as such. The size and number
// tests all run, a later message replacing an earlier one; after them each refusal returns at
// once.
bool CheckFindXData(const FindXEntry& e, ProblemRecord& r, std::string& message) {
  if (e.a.empty() || e.b.empty() || (e.third && e.c.empty())) {
    message = "Nhập thiếu dữ liệu.Điều kiện a, b, c phải là số tự nhiên";
    return false;
  }
  bool ok = true;
  const int64_t a = Value(e.a), b = Value(e.b), c = e.third ? Value(e.c) : 0;
  // Kind 5 multiplies, and its product has to fit int32_t. Dividing INT32_MAX by a tests that
  // without multiplying: a = 1000 admits b up to 2147483. Two texts of five or more characters are
  // refused outright.
  if (e.kind == 5 && ((e.a.size() > 4 && e.b.size() > 4) || (a > 0 && b > INT32_MAX / a))) {
    message = "Dữ liệu nhập lớn quá. Mời nhập lại!";
    ok = false;
  }
  // The bound also keeps the sum in kind 2 at 2000000000 or less, which int32_t still holds.
  auto natural = [](const std::string& t) { return IsDigitsOnly(t) && t != "0" && Value(t) <= 1000000000; };
  if (e.third) {
    if (!natural(e.a) || !natural(e.b) || !natural(e.c)) {
      message = "Nhập sai dữ liệu. a, b, c phải là số tự nhiên khác 0 và <=1000000000";
      ok = false;
    }
  } else if (!natural(e.a) || !natural(e.b)) {
    message = "Nhập sai dữ liệu. a, b phải là số tự nhiên khác 0 và <=1000000000";
    ok = false;
  }
  if (!ok) return false;
  int64_t x = 0;
  // Kind 1 sets this to 2 for three numbers and 1 for two, and is the only kind that writes it
  // back.
  int16_t option = r.ProblemOption;
  auto refuse = [&](const char* text) {
    message = text;
    return false;
  };
  switch (e.kind) {
    case 1:
      if (e.third) {
        option = 2;
        // a = 3, b = 5 and c = 12 give x = 4; an x of 0 is accepted.
        x = c - b - a;
        if (x < 0) return refuse("Dữ liệu không hợp lệ. Điều kiện: c - b - a >= 0");
      } else {
        option = 1;
        x = b - a;
        if (x < 0) return refuse("Dữ liệu không hợp lệ. Điều kiện: b - a >= 0");
      }
      break;
    case 2: x = b + a; break;
    case 3:
      x = a - b;
      if (x < 0) return refuse("Dữ liệu không hợp lệ. Điều kiện: a - b >= 0");
      break;
    case 4:
      if (b % a != 0 || b < a) return refuse("Dữ liệu không hợp lệ. Điều kiện: b >= a và b chia hết cho a");
      x = b / a;
      break;
    case 5: x = b * a; break;
    case 6:
      // The roles are the reverse of kind 4: a is divided by b, so a = 12 and b = 4 give 3.
      if (a % b != 0 || a < b) return refuse("Dữ liệu không hợp lệ. Điều kiện: a >= b và a chia hết cho b");
      x = a / b;
      break;
    default: return refuse("Nhập thiếu dữ liệu.Điều kiện a, b, c phải là số tự nhiên");
  }
  // Reached only once x is known, so a refusal leaves the record as it was. The kind travels in
  // CarryMode, and the position counts for kinds 1 and 4 alone; the others store 0.
  r.CarryMode = e.kind;
  r.CompoundUnits = e.kind == 1 || e.kind == 4 ? e.position : 0;
  r.ProblemType = e.style;
  r.ProblemVariant = e.letter;
  if (e.kind == 1) r.ProblemOption = option;
  r.Operand1 = static_cast<int32_t>(a);
  r.Operand2 = static_cast<int32_t>(b);
  r.Operand3 = static_cast<int32_t>(c);
  r.Result = static_cast<int32_t>(x);
  return true;
}

// --- numerical expressions ---------------------------------------------------------------------

bool ExpressionHasThirdNumber(int16_t form) { return form != 1 && form != 3; }

std::string SignText(int16_t op) {
  switch (op) {
    case 0: return "+";
    case 1: return "-";
    case 2: return "x";
    case 3: return ":";
    default: return {};
  }
}

namespace {

// The reverse of SignText, which also takes the code itself written as a digit. No value means the
// text is neither.
std::optional<int16_t> SignCode(const std::string& s) {
  if (s == "+" || s == "0") return 0;
  if (s == "-" || s == "1") return 1;
  if (s == "x" || s == "2") return 2;
  if (s == ":" || s == "3") return 3;
  return std::nullopt;
}

bool AddSign(const std::string& s) { return s == "+" || s == "-"; }
bool MulSign(const std::string& s) { return s == "x" || s == ":"; }

// A result past what the screen's whole numbers hold ends the check with the range message.
struct TooLarge {};

// Throwing lets the form rules nest products without a test after each; CheckExpressionData
// catches it and gives one message for them all. 999999 * 3000 = 2999997000, for example, is above
// INT32_MAX and ends here.
int64_t Product(int64_t a, int64_t b) {
  const int64_t p = a * b;  // each factor has at most 6 digits, or is a product already checked
  if (p > INT32_MAX) throw TooLarge{};
  return p;
}

bool Over7(int64_t v) { return DigitCount(v) > 7; }

// The checks of the three add-subtract range texts shared by forms 5, 7, 8, 9 and 10.
bool AddRangeFails(const ExpressionEntry& e, const char* orderMessage, std::string& message) {
  // True means refused. The digit tests come first because Value can read other texts as 0, which
  // would then pass as a number.
  if (!IsDigitsOnly(e.addLow)) {
    message = "Lỗi: Giá trị tối thiểu phép cộng, trừ phải là số tự nhiên";
  } else if (!IsDigitsOnly(e.addHigh)) {
    message = "Lỗi: Giá trị tối đa phép cộng, trừ phải là số tự nhiên";
  } else if (Value(e.addHigh) < Value(e.addLow)) {
    message = orderMessage;
  } else {
    return false;
  }
  return true;
}

// The flags say which pair a sign must come from: + or - when true, x or : when false. True is a
// refusal.
bool SignsFail(const std::string& s1, bool firstAdd, const std::string& s2, bool secondAdd, std::string& message) {
  if (!(firstAdd ? AddSign(s1) : MulSign(s1))) {
    message = "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!";
    return true;
  }
  if (!(secondAdd ? AddSign(s2) : MulSign(s2))) {
    message = "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!";
    return true;
  }
  return false;
}

// The form's own rules; false with the message of the first that fails.
bool FormRulesHold(const ExpressionEntry& e, int64_t x, int64_t y, int64_t z, std::string& message) {
  const std::string &s1 = e.s1, &s2 = e.s2;
  auto fail = [&](const char* text) {
    message = text;
    return false;
  };
  // With P for plus or minus and T for times or divided by, the forms are: 1 X P Y, 2 X P Y P Z, 3
  // X T Y, 4 X T Y T Z, 5 X P Y T Z, 6 X T Y P Z, 7 X P (Y P Z), 8 X T (Y T Z), 9 X T (Y P Z), 10
  // (X P Y) T Z. Differences may not fall below zero and quotients must be whole, at intermediate
  // steps too.
  switch (e.form) {
    case 1:
    case 2: {
      constexpr const char* kWrongSign = "Lỗi: Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!";
      // Both signs of "X +/- Y +/- Z" add or subtract.
      if (!AddSign(s1) || (e.form == 2 && !AddSign(s2))) return fail(kWrongSign);
      if (e.form == 1) return s1 == "-" && x < y ? fail("Lỗi: Số thứ nhất phải >= Số thứ hai") : true;
      if (s1 == "+" && s2 == "-" && x + y < z) return fail("Lỗi: Số thứ nhất + Số thứ hai phải >= Số thứ ba");
      if (s1 == "-" && s2 == "-" && x < y + z) return fail("Lỗi: Số thứ nhất phải >= Số thứ hai + Số thứ ba");
      // Judged from left to right: 3 - 5 + 4 is refused although it ends at 2, because 3 - 5 is
      // below zero.
      if (s1 == "-" && s2 == "+" && x < y) return fail("Lỗi: Số thứ nhất phải >= Số thứ hai");
      return true;
    }
    case 3:
    case 4: {
      constexpr const char* kWrongSign = "Lỗi: Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!";
      // Both signs of "X x/: Y x/: Z" multiply or divide.
      if (!MulSign(s1) || (e.form == 4 && !MulSign(s2))) return fail(kWrongSign);
      if (e.form == 3) {
        if (s1 == "x" && Over7(Product(x, y)))
          return fail("Phải nhập hai số sao cho kết quả phép nhân là một số không vượt 7 chữ số");
        if (s1 == ":" && x % y != 0) return fail("Lỗi: Số thứ nhất phải chia hết cho Số thứ hai");
        return true;
      }
      // Only the product has to divide: 6 x 4 : 8 passes with 24 : 8 = 3, though neither 6 nor 4
      // divides by 8.
      if (s1 == "x" && s2 == ":") {
        const int64_t p = Product(x, y);
        if (Over7(p))
          return fail(
              "Phải nhập Số thứ nhất và Số thứ hai sao cho kết quả phép nhân là một số không vượt 7 chữ số");
        if (p % z != 0) return fail("Lỗi: Số thứ nhất x Số thứ hai phải chia hết cho Số thứ ba");
        return true;
      }
      // Dividing by Y and then by Z is dividing by their product, so one remainder covers both
      // steps: 24 : 2 : 3 passes since 24 % 6 = 0, 20 : 2 : 3 does not.
      if (s1 == ":" && s2 == ":")
        return x % Product(y, z) != 0 ? fail("Lỗi: Số thứ nhất phải chia hết cho Số thứ hai và Số thứ ba") : true;
      if (s1 == ":" && s2 == "x")
        return x % y != 0 ? fail("Lỗi: Số thứ nhất phải chia hết cho Số thứ hai") : true;
      // Two multiplications are what is left here; the inner Product already throws when X x Y
      // alone is too large.
      return Over7(Product(Product(x, y), z)) ? fail("Tích 3 số phải là số không vượt quá 7 chữ số") : true;
    }
    case 6:
      if (!MulSign(s1))
        return fail("Lỗi: Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!");
      if (!AddSign(s2))
        return fail("Lỗi: Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!");
      if (s1 == "x" && s2 == "-") {
        const int64_t p = Product(x, y);
        if (p < z) return fail("Lỗi: Số thứ nhất x Số thứ hai phải >= Số thứ ba");
        if (Over7(p)) return fail("Tích 2 số thứ nhất và số thứ 2 phải là số không vượt quá 7 chữ số");
        return true;
      }
      if (s1 == ":" && x % y != 0) return fail("Lỗi: Số thứ nhất phải chia hết cho Số thứ hai");
      // The test above has made x / y exact by now, so the comparison loses nothing.
      if (s1 == ":" && s2 == "-" && z > x / y) return fail("Lỗi: Số thứ nhất chia cho Số thứ hai phải >= Số thứ ba");
      if (s1 == "x" && s2 == "+" && Over7(Product(x, y) + z))
        return fail("Kết quả biểu thức phải là số không vượt quá 7 chữ số");
      return true;
    case 5:
    case 7:
    case 8:
      if (AddRangeFails(e, "Nhập sai phạm vi số. Giá trị tối đa phải >= giá trị tối thiểu!", message)) return false;
      // Form 5 wants an adding sign and then a multiplying one, form 7 two adding signs, form 8
      // two multiplying signs.
      if (SignsFail(s1, e.form != 8, s2, e.form == 7, message)) return false;
      if (e.form == 5) {
        if (s2 == ":" && y % z != 0) return fail("Lỗi: Số thứ hai phải chia hết cho Số thứ ba");
        // Y : Z is known to be whole here: 10 - 12 : 4 compares 3 with 10.
        if (s1 == "-" && s2 == ":" && y / z > x) return fail("Lỗi: Số thứ nhất phải >= (Số thứ hai chia Số thứ ba)");
        if (s1 == "-" && s2 == "x") {
          const int64_t p = Product(y, z);
          if (x < p) return fail("Lỗi: Số thứ nhất phải >= ( Số thứ 2 nhân Số thứ 3)");
          if (Over7(p)) return fail("Tích số thứ 2 và số thứ 3 phải là số không vượt quá 7 chữ số");
        }
        if (s1 == "+" && s2 == "x" && Over7(Product(y, z) + x))
          return fail("Kết quả phép tính phải là số không vượt quá 7 chữ số");
        return true;
      }
      if (e.form == 7) {
        if (s2 == "-" && y < z) return fail("Lỗi: Số thứ hai phải >= Số thứ ba");
        // Y - Z cannot be negative after the line above: 5 - (9 - 6) compares 5 with 3.
        if (s1 == "-" && s2 == "-" && x < y - z) return fail("Lỗi: Số thứ nhất phải >= (Số thứ hai - Số thứ ba)");
        if (s1 == "-" && s2 == "+" && x < y + z) return fail("Lỗi: Số thứ nhất phải >= (Số thứ hai + Số thứ ba)");
        return true;
      }
      if (s1 == "x" && s2 == ":" && y % z != 0) return fail("Số thứ hai phải chia hết cho Số thứ 3");
      // The first remainder settles that Y : Z is whole before it serves as divisor: 24 : (12 : 3)
      // goes on to 24 % 4 = 0.
      if (s1 == ":" && s2 == ":" && (y % z != 0 || x % (y / z) != 0))
        return fail(
            "Số thứ 2 phải chia hết cho Số thứ 3 đồng thời Số thứ nhất phải chia hết cho cả Số thứ 2 và Số thứ 3");
      if (s1 == ":" && s2 == "x" && x % Product(y, z) != 0)
        return fail("Lỗi: Số thứ nhất phải chia hết cho Số thứ hai nhân với Số thứ ba");
      if (s1 == "x" && s2 == "x" && Over7(Product(Product(x, y), z))) return fail("Tích 3 số phải là số <= 7 chữ số");
      return true;
    case 9:
    case 10: {
      if (AddRangeFails(e, "Lỗi: Giá trị tối đa phải >= giá trị tối thiểu!", message)) return false;
      // Holds the one refusal that does not return at once. Both closing exits of forms 9 and 10
      // return it instead of true, so that message still reaches the caller with false.
      bool ok = true;
      if (!IsDigitsOnly(e.mulLow)) {
        message = "Lỗi: Giá trị tối thiểu phép nhân chia phải là số tự nhiên";
        ok = false;  // the check goes on: a later refusal takes its place
      }
      if (!IsDigitsOnly(e.mulHigh)) return fail("Lỗi: Giá trị tối đa phép nhân chia phải là số tự nhiên");
      if (SignsFail(s1, e.form == 10, s2, e.form == 9, message)) return false;
      constexpr const char* kOver = "Kết quả biểu thức phải là số không vượt quá 7 chữ số";
      if (e.form == 9) {
        if (s1 == "x" && s2 == "-") {
          if (y < z) return fail("Lỗi: Số thứ 2 phải >= Số thứ 3");
          if (Over7(Product(x, y - z))) return fail(kOver);
        }
        if (s1 == ":" && s2 == "+" && x % (y + z) != 0)
          return fail("Lỗi: Số thứ nhất phải chia hết cho (Số thứ hai + Số thứ ba)");
        // z >= y stands first so that the remainder is not taken by zero: 12 : (5 - 5) stops
        // there.
        if (s1 == ":" && s2 == "-" && (z >= y || x % (y - z) != 0))
          return fail("Số thứ 2 phải > Số thứ 3 và Số thứ nhất phải chia hết cho ( Số thứ 2 - Số thứ 3)");
        if (s1 == "x" && s2 == "+" && Over7(Product(x, y + z))) return fail(kOver);
        return ok;
      }
      // The bracket divides as a whole: (7 + 5) : 4 passes with 3, though neither 7 nor 5 divides
      // by 4.
      if (s1 == "+" && s2 == ":" && (x + y) % z != 0)
        return fail("Lỗi: (Số thứ nhất + Số thứ hai) phải chia hết cho Số thứ ba");
      if (s1 == "-" && s2 == ":") {
        if (x < y) return fail("Lỗi: Số thứ nhất phải >= Số thứ hai");
        if ((x - y) % z != 0) return fail("Lỗi: (Số thứ nhất - Số thứ hai) phải chia hết cho Số thứ ba");
      }
      if (s1 == "-" && s2 == "x") {
        if (x < y) return fail("Lỗi: Số thứ nhất phải >= Số thứ 2");
        if (Over7(Product(x - y, z))) return fail(kOver);
      }
      if (s1 == "+" && s2 == "x" && Over7(Product(x + y, z))) return fail(kOver);
      return ok;
    }
    default:
      return fail("Nhập thiếu dữ liệu.");
  }
}

}  // namespace

// Goes from the general to the particular: empty texts, numbers that are not natural, numbers too
// long, the form's rules, and last the four range texts. All four ranges must be filled in
// whatever the form is.
bool CheckExpressionData(const ExpressionEntry& e, std::string& message) {
  const bool third = ExpressionHasThirdNumber(e.form);
  if (e.addLow.empty() || e.addHigh.empty() || e.mulLow.empty() || e.mulHigh.empty() || e.x.empty() ||
      e.y.empty() || e.s1.empty() || (third && (e.z.empty() || e.s2.empty()))) {
    message = "Nhập thiếu dữ liệu.";
    return false;
  }
  const char* names[3] = {"thứ nhất", "thứ hai", "thứ ba"};
  const std::string* numbers[3] = {&e.x, &e.y, &e.z};
  for (int i = 0; i < (third ? 3 : 2); ++i) {
    if (!IsDigitsOnly(*numbers[i]) || *numbers[i] == "0") {
      message = std::string("Lỗi. Số ") + names[i] + " phải là số tự nhiên khác 0";
      return false;
    }
  }
  // Past the form's own rules, a number or range longer than its box is named, never cut to 32 bits.
  constexpr int64_t kMost = 999999;
  // Product counts on this limit of six digits for its int64_t multiplication, so it has to come
  // before the form's rules.
  if (!ReadNamedBoxes({{e.x, "Số thứ nhất", kMost}, {e.y, "Số thứ hai", kMost}, {e.z, "Số thứ ba", kMost, third}},
                      BoxKind::Whole, message))
    return false;
  try {
    // The order decides which message is seen: the ranges are read only once the form's rules
    // hold.
    return FormRulesHold(e, Value(e.x), Value(e.y), third ? Value(e.z) : 0, message) &&
           ReadNamedBoxes({{e.addLow, "Giá trị tối thiểu phép cộng, trừ", kMost},
                           {e.addHigh, "Giá trị tối đa phép cộng, trừ", kMost},
                           {e.mulLow, "Giá trị tối thiểu phép nhân, chia", kMost},
                           {e.mulHigh, "Giá trị tối đa phép nhân, chia", kMost}},
                          BoxKind::Whole, message);
  } catch (const TooLarge&) {
    message = "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số";
    return false;
  }
}

// Needs an entry that CheckExpressionData accepted, as the casts rely on its bounds. Expressions
// borrow fields with other names: X goes to Result, Y to Operand1 and Z to Operand2. The adding
// range goes to the two Major amounts, the multiplying range to the two Minor ones, and the digit
// choices to Date2Day and Date2Month.
void WriteExpressionData(const ExpressionEntry& e, ProblemRecord& r) {
  r.ProblemType = e.kind;
  r.ProblemVariant = e.form;
  r.Date2Day = e.addDigits;
  r.Amount1Major = static_cast<int32_t>(Value(e.addLow));
  r.Amount2Major = static_cast<int32_t>(Value(e.addHigh));
  r.Date2Month = e.mulDigits;
  r.Amount1Minor = static_cast<int32_t>(Value(e.mulLow));
  r.Amount2Minor = static_cast<int32_t>(Value(e.mulHigh));
  const bool third = ExpressionHasThirdNumber(e.form);
  r.Result = static_cast<int32_t>(Value(e.x));
  r.Operand1 = static_cast<int32_t>(Value(e.y));
  r.Operand2 = third ? static_cast<int32_t>(Value(e.z)) : 0;
  if (const std::optional<int16_t> op = SignCode(e.s1)) r.Operator1 = *op;
  // Forms 1 and 3 may leave the second sign empty; Operator2 then keeps its earlier value.
  if (const std::optional<int16_t> op = SignCode(e.s2)) r.Operator2 = *op;
}

// --- word problems -----------------------------------------------------------------------------

bool CheckStoryData(const StoryEntry& e, std::string& message) {
  if (!IsDigitsOnly(e.first) || e.first == "0" || !IsDigitsOnly(e.second) || e.second == "0") {
    message = "Bộ dữ liệu nhập không hợp lệ!";
    return false;
  }
  // The two-step panel numbers its operations from 1, the one-step panel from 0.
  const int16_t op = static_cast<int16_t>(e.twoStep ? e.operation - 1 : e.operation);
  // The boxes take 3 digits: a longer number is named, never cut to 32 bits.
  if (!ReadNamedBoxes({{e.first, "Số thứ nhất", 999},
                       {e.second, e.twoStep ? "Số hạng/thừa số" : op >= 2 ? "Nhân tử" : "Số thứ 2", 999}},
                      BoxKind::Whole, message))
    return false;
  const int64_t a = Value(e.first), b = Value(e.second);
  // op counts 0 add, 1 subtract, 2 multiply, 3 divide for both panels: a two-step operation of 4
  // becomes 3 and is tested as a division.
  if (op == 1 && a < b) {
    message = e.twoStep ? "Số thứ 2>=0!" : "Số thứ 2 phải < số thứ nhất!";
    return false;
  }
  if (op == 2 && a * b > 1000) {
    message = e.twoStep ? "Tích số thứ nhất và thừa số phải <1000!" : "Tích 2 số phải <1000!";
    return false;
  }
  // The two-step case needs a whole quotient too, because WriteStoryData stores it in an integer
  // field.
  if (op == 3 && a % b != 0) {
    message = e.twoStep ? "Số thứ nhất phải chia hết cho thừa số!" : "Số thứ nhất phải chia hết cho nhân tử!";
    return false;
  }
  return true;
}

// Needs an entry that CheckStoryData accepted. Operation keeps the panel's own numbering, from 1
// for two steps. The second number goes to ProblemOption for two-step problems and for one-step
// multiplication and division, but to ResultMinor for one-step addition and subtraction.
void WriteStoryData(const StoryEntry& e, int16_t style, int templateIndex, int16_t secondOperation, ProblemRecord& r) {
  const int64_t first = NaturalValue(e.first), second = NaturalValue(e.second);
  r.Operation = e.operation;
  r.QuestionKind = style;
  r.ProblemType = static_cast<int16_t>(templateIndex);
  r.ResultMajor = static_cast<int32_t>(first);
  if (e.twoStep) {
    r.Operator1 = secondOperation;
    r.ProblemOption = static_cast<int16_t>(second);
    // The outcome of the first step is stored as a number: 12 and 5 with operation 3 give 60.
    // After the check it is whole and not negative, so its text can be read back.
    r.ResultMinor = static_cast<int32_t>(NaturalValue(TwoStepThirdNumber(e.operation, e.first, e.second)));
  } else if (e.operation >= 2) {
    r.ProblemOption = static_cast<int16_t>(second);
  } else {
    r.ResultMinor = static_cast<int32_t>(second);
  }
}

std::string TwoStepThirdNumber(int16_t operation, const std::string& first, const std::string& second) {
  // Texts that are not all digits give an empty answer, so this can be called on unfinished input.
  if (!IsDigitsOnly(first) || !IsDigitsOnly(second)) return {};
  const int64_t a = Value(first), b = Value(second);
  switch (operation) {
    case 1: return Num(a + b);
    case 2: return Num(a - b);
    case 3: return Num(a * b);
    case 4: {
      if (b == 0) return {};
      // 12 by 4 gives 3; a quotient that is not whole, such as 7 by 2, is left to QuotientText.
      return a % b == 0 ? Num(a / b) : QuotientText(a, 0, b, 0);
    }
    default: return {};
  }
}

}  // namespace ard::teacher
