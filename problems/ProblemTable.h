#pragma once
// A table of problem entries (the sub-code table behind NewProblem, the auto-fill table behind
// AutoFillInput). Its rows are typed data, written with designated initializers and checked when
// the program is compiled (CheckRows, asserted where a table is defined):
//
//   {{Series("2105c1", "2105c9")},
//    {{.call = "Random2105c9", .args = {Operand1, Operand2, Result, LastDigit}}, {.set = Operation, .to = 0}}}
//
// A row lists its sub-codes and its steps, which run in the order written. The first row that lists
// a sub-code decides; the comparison is exact. Each step is one of:
//
//   {.set = F, .to = v}                    stores v into field F (or into `InputDataCode`)
//   {.set = F, .toList = {a, G, ...}}      replaces the list F by these values
//   {.set = F, .toRandomItem = {a, b}}     stores one of the values, drawn
//   {.set = F, .to = v, .by = "SetTable<code>"}   the option setter stores v into F
//   {.call = "Gen", .args = {...}}         calls a generator; "Random<code>" names one per sub-code
//   {.callEach = {"G1", "G2"}, .args = {...}}     one generator per sub-code of the row
//   {.when = F, .is = n, .set = G, .to = a, .orElse = b}              G := a when F = n, else b
//   {.when = F, .is = n, .call = "G1", .orElseCall = "G2", .args = {...}}
//   {.rule = FullClockRule} / {.rule = ShortClockRule}    sets `ProblemVariant` from the clock time
//   {.rule = DivideOutZeros, .fields = {A, B, P}}         A and B divided by 10^P
//   {.rule = SortDescending, .count = n, .fields = {L}}   sorts the first n values, smallest first
//
// A value is a number, R(a, b) (a draw each time the step runs), a field (its value; a by-reference
// argument in .args), ValueOf(F) (an argument passed by value), a text, true (the flag −1),
// PickDistinct(max, min, count, distinct), LastDigit or LastTwoDigits of the sub-code, or K: the
// row's value for the sub-code, given in order by the step's .k = {...}. The argument sets FTUSet,
// FSUSet and FCUSet (and ...WithAltUnitNames) stand for the fields a whole family passes.
// A row with no steps exists and does nothing.
//
// The option rows store option slots only, in a fixed order (ProblemType, QuestionKind,
// ProblemVariant, ProblemOption, ProblemSize, UnitLevel); a slot the row does not name is not
// stored.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard {

namespace table {

// One value of a row: see the notation above.
struct Item {
  enum class Kind : uint8_t {
    None, Number, Draw, Field, ValueOf, Text, PickDistinct, LastDigit, LastTwoDigits, K, ArgSet
  };
  enum class Set : uint8_t { FTU, FSU, FCU };

  Kind kind = Kind::None;
  double number = 0, lo = 0, hi = 0;  // Draw: R(lo, hi); PickDistinct: lo..hi, count in number
  bool flag = false;                  // PickDistinct: distinct values; ArgSet: with `AltUnitNames`
  Set set = Set::FTU;
  FieldPtr field{};
  const char* text = nullptr;

  constexpr Item() = default;
  constexpr Item(int v) : kind(Kind::Number), number(v) {}
  constexpr Item(double v) : kind(Kind::Number), number(v) {}
  template <class B>
    requires std::is_same_v<B, bool>
  constexpr Item(B v) : kind(Kind::Number), number(v ? -1 : 0) {}
  constexpr Item(const char* t) : kind(Kind::Text), text(t) {}
  template <class M>
  constexpr Item(M ProblemRecord::*f) : kind(Kind::Field), field(f) {}
  constexpr explicit Item(Kind k) : kind(k) {}
  constexpr explicit Item(const FieldPtr& f) : kind(Kind::Field), field(f) {}

  constexpr bool Given() const { return kind != Kind::None; }
};

constexpr Item R(double lo, double hi) {
  Item i(Item::Kind::Draw);
  i.lo = lo;
  i.hi = hi;
  return i;
}

template <class M>
constexpr Item ValueOf(M ProblemRecord::*f) {
  Item i(f);
  i.kind = Item::Kind::ValueOf;
  return i;
}

// `count` whole numbers from min to max, all different when `distinct`.
constexpr Item PickDistinct(double max, double min, int count, bool distinct) {
  Item i(Item::Kind::PickDistinct);
  i.hi = max;
  i.lo = min;
  i.number = count;
  i.flag = distinct;
  return i;
}

inline constexpr Item LastDigit{Item::Kind::LastDigit};
inline constexpr Item LastTwoDigits{Item::Kind::LastTwoDigits};
inline constexpr Item K{Item::Kind::K};

constexpr Item ArgumentSet(Item::Set set, bool altUnitNames) {
  Item i(Item::Kind::ArgSet);
  i.set = set;
  i.flag = altUnitNames;
  return i;
}
inline constexpr Item FTUSet = ArgumentSet(Item::Set::FTU, false);
inline constexpr Item FSUSet = ArgumentSet(Item::Set::FSU, false);
inline constexpr Item FCUSet = ArgumentSet(Item::Set::FCU, false);
inline constexpr Item FTUSetWithAltUnitNames = ArgumentSet(Item::Set::FTU, true);
inline constexpr Item FSUSetWithAltUnitNames = ArgumentSet(Item::Set::FSU, true);
inline constexpr Item FCUSetWithAltUnitNames = ArgumentSet(Item::Set::FCU, true);

// A field a step names: one of the record's, or the teacher-data selector `InputDataCode`.
struct Field {
  enum class Kind : uint8_t { None, Record, InputDataCode };
  Kind kind = Kind::None;
  FieldPtr ptr{};

  constexpr Field() = default;
  template <class M>
  constexpr Field(M ProblemRecord::*f) : kind(Kind::Record), ptr(f) {}
  constexpr explicit Field(Kind k) : kind(k) {}

  constexpr bool Given() const { return kind != Kind::None; }
};

inline constexpr Field InputDataCode{Field::Kind::InputDataCode};

enum class Rule : uint8_t { None, FullClockRule, ShortClockRule, DivideOutZeros, SortDescending };
using enum Rule;

// One step; the members are named in this order.
struct Step {
  Field when{};
  double is = 0;
  Field set{};
  Item to{};
  std::initializer_list<Item> toList{};
  std::initializer_list<Item> toRandomItem{};
  Item orElse{};
  const char* by = nullptr;
  const char* call = nullptr;
  std::initializer_list<const char*> callEach{};
  const char* orElseCall = nullptr;
  std::initializer_list<Item> args{};
  std::initializer_list<Item> k{};
  Rule rule = Rule::None;
  int count = 0;
  std::initializer_list<Field> fields{};
};

// A sub-code, or a series of them: Series("2105c1", "2105c9") stands for all the sub-codes from the
// first to the last that differ only in their final number (or final letter).
struct Code {
  const char* first = nullptr;
  const char* last = nullptr;
  constexpr Code(const char* code) : first(code) {}
  constexpr Code(const char* a, const char* b) : first(a), last(b) {}
};
constexpr Code Series(const char* first, const char* last) { return Code(first, last); }

struct Row {
  std::initializer_list<Code> codes;
  std::initializer_list<Step> steps;
};

// The option slots, in the order they are stored; .k gives K per sub-code.
struct OptionRow {
  std::initializer_list<Code> codes;
  Item ProblemType{}, QuestionKind{}, ProblemVariant{}, ProblemOption{}, ProblemSize{}, UnitLevel{};
  std::initializer_list<Item> k{};
};

// The record's fields under their own names, for the rows.
#define ARD_TABLE_FIELD(name) inline constexpr auto name = &ProblemRecord::name;
ARD_TABLE_FIELD(Result) ARD_TABLE_FIELD(Operand1) ARD_TABLE_FIELD(Operand2) ARD_TABLE_FIELD(Operand3)
ARD_TABLE_FIELD(ResultDecimals) ARD_TABLE_FIELD(Operand1Decimals) ARD_TABLE_FIELD(Operand2Decimals)
ARD_TABLE_FIELD(Operand3Decimals) ARD_TABLE_FIELD(ProblemOption) ARD_TABLE_FIELD(ProblemSize)
ARD_TABLE_FIELD(UnitLevel) ARD_TABLE_FIELD(QuestionKind) ARD_TABLE_FIELD(ProblemType)
ARD_TABLE_FIELD(Amount1Major) ARD_TABLE_FIELD(Amount1Minor) ARD_TABLE_FIELD(Amount2Major)
ARD_TABLE_FIELD(Amount2Minor) ARD_TABLE_FIELD(Operation) ARD_TABLE_FIELD(Operator1) ARD_TABLE_FIELD(Operator2)
ARD_TABLE_FIELD(ProblemVariant) ARD_TABLE_FIELD(ProblemMax) ARD_TABLE_FIELD(ProblemLevel)
ARD_TABLE_FIELD(ResultMajor) ARD_TABLE_FIELD(ResultMinor) ARD_TABLE_FIELD(CompoundUnits) ARD_TABLE_FIELD(CarryMode)
ARD_TABLE_FIELD(AltUnitNames) ARD_TABLE_FIELD(Numerator) ARD_TABLE_FIELD(Denominator)
ARD_TABLE_FIELD(Fraction1Num) ARD_TABLE_FIELD(Fraction1Den) ARD_TABLE_FIELD(Fraction2Num)
ARD_TABLE_FIELD(Fraction2Den) ARD_TABLE_FIELD(RealValue1) ARD_TABLE_FIELD(RealValue2) ARD_TABLE_FIELD(RealValue3)
ARD_TABLE_FIELD(RealValue4) ARD_TABLE_FIELD(ClockHour) ARD_TABLE_FIELD(ClockMinute) ARD_TABLE_FIELD(PictureKind)
ARD_TABLE_FIELD(ShowDayWindow) ARD_TABLE_FIELD(Date1Day) ARD_TABLE_FIELD(DayCount) ARD_TABLE_FIELD(Date2Day)
ARD_TABLE_FIELD(Date2Month) ARD_TABLE_FIELD(Date2Year) ARD_TABLE_FIELD(TimeQuestionFlag)
ARD_TABLE_FIELD(ExtraNumber1) ARD_TABLE_FIELD(ExtraNumber2) ARD_TABLE_FIELD(ValueList) ARD_TABLE_FIELD(ChoiceList)
ARD_TABLE_FIELD(ProblemData) ARD_TABLE_FIELD(ProblemData2) ARD_TABLE_FIELD(FirstWeekday)
ARD_TABLE_FIELD(DaysInMonth) ARD_TABLE_FIELD(MonthNumber) ARD_TABLE_FIELD(YearNumber) ARD_TABLE_FIELD(DayNumber)
ARD_TABLE_FIELD(CalendarKind) ARD_TABLE_FIELD(WeekdayText) ARD_TABLE_FIELD(UnitText) ARD_TABLE_FIELD(MoneyValue1)
ARD_TABLE_FIELD(MoneyValue2) ARD_TABLE_FIELD(MoneyValue3) ARD_TABLE_FIELD(MoneyValue4) ARD_TABLE_FIELD(MoneyRange)
ARD_TABLE_FIELD(ObjectGroup) ARD_TABLE_FIELD(TermCountOption)
#undef ARD_TABLE_FIELD

// ---------------------------------------------------------------------------------------------
// The checks a table passes when it is compiled. They find what the compiler cannot see in the
// types: series that do not count, per-sub-code lists that do not match the row's sub-codes, a
// step that mixes two kinds, a value that does not fit its field.

struct RowCheck {
  int row = -1;  // from 0, option rows counted after the step rows; -1: no problem
  const char* problem = nullptr;
  constexpr bool Ok() const { return row < 0; }
};

namespace detail {

constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr size_t DigitsFrom(const char* s) {
  size_t p = Length(s);
  while (p > 0 && IsDigit(s[p - 1])) --p;
  return p;
}
constexpr bool SamePrefix(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
constexpr long NumberAt(const char* s, size_t from) {
  long v = 0;
  for (size_t i = from; s[i]; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

// How many sub-codes a series stands for; 0 when it is not a series that counts.
constexpr size_t SeriesLength(const Code& c) {
  if (!c.last) return Length(c.first) ? 1 : 0;
  const size_t la = Length(c.first), lb = Length(c.last);
  const size_t pa = DigitsFrom(c.first), pb = DigitsFrom(c.last);
  if (pa < la && pb < lb && pa == pb && SamePrefix(c.first, c.last, pa)) {
    const long a = NumberAt(c.first, pa), b = NumberAt(c.last, pb);
    return b > a && b - a <= 100 ? static_cast<size_t>(b - a + 1) : 0;
  }
  if (la == lb && la > 0 && SamePrefix(c.first, c.last, la - 1) && IsLetter(c.first[la - 1]) &&
      c.last[la - 1] > c.first[la - 1])
    return static_cast<size_t>(c.last[la - 1] - c.first[la - 1] + 1);
  return 0;
}

// The digits a code ends in, as many as asked for; -1 when it does not end in them.
constexpr double FinalDigits(const char* code, size_t n) {
  const size_t len = Length(code);
  if (len < n) return -1;
  double v = 0;
  for (size_t i = len - n; i < len; ++i) {
    if (!IsDigit(code[i])) return -1;
    v = v * 10 + (code[i] - '0');
  }
  return v;
}

// Calls fn(code) for every sub-code of a series, written out.
template <class Fn>
constexpr void ForEachCode(const Code& c, Fn fn) {
  const size_t n = SeriesLength(c);
  if (n <= 1 || !c.last) {
    if (n == 1) fn(std::string_view(c.first));
    return;
  }
  const size_t la = Length(c.first), pa = DigitsFrom(c.first);
  if (pa < la && pa == DigitsFrom(c.last)) {
    // Numbers keep the width of the first one ("P2109"..."P2111", "C1201"..."C1209").
    char buffer[64] = {};
    const long a = NumberAt(c.first, pa);
    for (size_t i = 0; i < n; ++i) {
      long v = a + static_cast<long>(i);
      char digits[24] = {};
      size_t nd = 0;
      do {
        digits[nd++] = static_cast<char>('0' + v % 10);
        v /= 10;
      } while (v);
      while (nd < la - pa) digits[nd++] = '0';
      size_t len = 0;
      for (size_t j = 0; j < pa; ++j) buffer[len++] = c.first[j];
      while (nd) buffer[len++] = digits[--nd];
      fn(std::string_view(buffer, len));
    }
    return;
  }
  char buffer[64] = {};
  for (size_t j = 0; j < la; ++j) buffer[j] = c.first[j];
  for (size_t i = 0; i < n; ++i) {
    buffer[la - 1] = static_cast<char>(c.first[la - 1] + static_cast<char>(i));
    fn(std::string_view(buffer, la));
  }
}

enum class Shape : uint8_t { Number, Text, NumberList, Value, Other };
constexpr Shape ShapeOf(const Field& f) {
  if (f.kind == Field::Kind::InputDataCode) return Shape::Text;
  switch (f.ptr.index()) {
    case 0:
    case 1:
    case 2:
      return Shape::Number;
    case 3:
      return Shape::Text;
    case 4:
      return Shape::NumberList;
    case 5:
      return Shape::Value;
    default:
      return Shape::Other;
  }
}

// The bounds of a number stored into the field; a double takes any number.
constexpr bool Fits(const Field& f, double v) {
  if (f.kind != Field::Kind::Record) return true;
  if (f.ptr.index() == 0) return v >= -32768 && v <= 32767;
  if (f.ptr.index() == 1) return v >= -2147483648.0 && v <= 2147483647.0;
  return true;
}

constexpr bool IsNumeric(const Item& v) {
  using K = Item::Kind;
  if (v.kind == K::Field) return v.field.index() <= 2;
  return v.kind == K::Number || v.kind == K::Draw || v.kind == K::LastDigit || v.kind == K::LastTwoDigits ||
         v.kind == K::K;
}

struct RowShape {
  size_t codes = 0;
  bool lastDigit = true, lastTwoDigits = true;
};

constexpr const char* CheckCodes(std::initializer_list<Code> codes, RowShape& shape) {
  if (codes.size() == 0) return "a row without sub-codes";
  for (const Code& c : codes) {
    const size_t n = SeriesLength(c);
    if (n == 0) return c.last ? "a series that does not count from its first to its last sub-code" : "an empty sub-code";
    shape.codes += n;
    ForEachCode(c, [&](std::string_view code) {
      char buffer[64] = {};
      for (size_t i = 0; i < code.size() && i < 63; ++i) buffer[i] = code[i];
      if (FinalDigits(buffer, 1) < 0) shape.lastDigit = false;
      if (FinalDigits(buffer, 2) < 0) shape.lastTwoDigits = false;
    });
  }
  return nullptr;
}

// A value stored into `target` (or passed to a generator when target is not given).
constexpr const char* CheckItem(const Item& v, const Field& target, const RowShape& shape,
                                std::initializer_list<Item> k) {
  using K = Item::Kind;
  if (v.kind == K::LastDigit && !shape.lastDigit) return "LastDigit of a sub-code that does not end in a digit";
  if (v.kind == K::LastTwoDigits && !shape.lastTwoDigits)
    return "LastTwoDigits of a sub-code that does not end in two digits";
  if (v.kind == K::K) {
    if (k.size() != shape.codes) return "K without one value in .k for each sub-code of the row";
    for (const Item& each : k) {
      if (each.kind != K::Number && each.kind != K::Text) return ".k holds numbers or texts";
      if (const char* why = CheckItem(each, target, shape, {})) return why;
    }
    return nullptr;
  }
  if (v.kind == K::Draw && v.lo > v.hi) return "a draw R(a, b) with a above b";
  if (!target.Given()) return nullptr;
  const Shape s = ShapeOf(target);
  const bool fits = (s == Shape::Number && IsNumeric(v)) || (s == Shape::Text && v.kind == K::Text) ||
                    (s == Shape::NumberList && v.kind == K::PickDistinct) ||
                    (s == Shape::Value && v.kind != K::ArgSet && v.kind != K::ValueOf);
  if (!fits) return "a value of another kind than its field";
  if (v.kind == K::Number && !Fits(target, v.number)) return "a number out of its field's range";
  if (v.kind == K::Draw && (!Fits(target, v.lo) || !Fits(target, v.hi))) return "a draw out of its field's range";
  return nullptr;
}

constexpr const char* CheckStep(const Step& s, const RowShape& shape) {
  const bool calls = s.call || s.callEach.size() > 0;
  const bool stores = s.set.Given();
  if (s.rule != Rule::None) {
    if (stores || calls || s.when.Given() || s.args.size()) return "a rule step with other steps in it";
    if (s.rule == Rule::DivideOutZeros) {
      if (s.fields.size() != 3) return "DivideOutZeros takes two fields and the power";
      for (const Field& f : s.fields)
        if (ShapeOf(f) != Shape::Number) return "DivideOutZeros divides numbers";
    } else if (s.rule == Rule::SortDescending) {
      if (s.fields.size() != 1 || s.count <= 0) return "SortDescending takes a count and a list";
      const Shape l = ShapeOf(*s.fields.begin());
      if (l != Shape::NumberList && l != Shape::Value) return "SortDescending sorts a list";
    } else if (s.fields.size()) {
      return "the clock rules take no fields";
    }
    return nullptr;
  }
  if (s.when.Given()) {
    if (ShapeOf(s.when) != Shape::Number) return ".when tests a number";
    if (stores == calls) return ".when chooses between two stores or two generators";
    if (stores && (!s.to.Given() || !s.orElse.Given())) return ".when with .set needs .to and .orElse";
    if (calls && (!s.call || !s.orElseCall)) return ".when with .call needs .orElseCall";
  } else if (s.orElse.Given() || s.orElseCall) {
    return ".orElse without .when";
  }
  if (stores && calls && !s.by) return "a step that stores and calls";
  if (!stores && !calls) return "a step that does nothing";
  if (s.call && s.callEach.size()) return ".call and .callEach together";
  if (s.callEach.size() && s.callEach.size() != shape.codes) return ".callEach without one generator per sub-code";
  if (s.k.size() && s.k.size() != shape.codes) return ".k without one value per sub-code";
  if (stores) {
    const int forms = (s.to.Given() ? 1 : 0) + (s.toList.size() ? 1 : 0) + (s.toRandomItem.size() ? 1 : 0);
    if (forms != 1) return ".set needs one of .to, .toList and .toRandomItem";
    if (s.set.kind == Field::Kind::InputDataCode && !s.to.Given()) return "InputDataCode takes a text";
    if (s.by) {
      if (calls || s.args.size()) return ".by calls the setter with the field alone";
      if (!IsNumeric(s.to)) return ".by stores a number";
      return CheckItem(s.to, s.set, shape, s.k);
    }
    if (s.to.Given()) {
      if (const char* why = CheckItem(s.to, s.set, shape, s.k)) return why;
      if (s.orElse.Given())
        if (const char* why = CheckItem(s.orElse, s.set, shape, s.k)) return why;
    } else {
      const Shape target = ShapeOf(s.set);
      const bool list = s.toList.size() > 0;
      if (list && target != Shape::NumberList && target != Shape::Value) return ".toList stores into a list";
      if (!list && target != Shape::Number) return ".toRandomItem stores a number";
      for (const Item& v : list ? s.toList : s.toRandomItem) {
        if (!IsNumeric(v) || v.kind == Item::Kind::K) return "a list holds numbers and number fields";
        if (!list)
          if (const char* why = CheckItem(v, s.set, shape, {})) return why;
      }
    }
    if (s.args.size()) return "a store with arguments";
    return nullptr;
  }
  for (const Item& a : s.args) {
    if (a.kind == Item::Kind::PickDistinct) return "PickDistinct is stored, not passed";
    if (const char* why = CheckItem(a, Field{}, shape, s.k)) return why;
  }
  return nullptr;
}

}  // namespace detail

constexpr RowCheck CheckRows(std::span<const Row> rows, std::span<const OptionRow> options = {}) {
  int index = 0;
  for (const Row& r : rows) {
    detail::RowShape shape;
    const char* why = detail::CheckCodes(r.codes, shape);
    for (const Step& s : r.steps)
      if (!why) why = detail::CheckStep(s, shape);
    if (why) return {index, why};
    ++index;
  }
  for (const OptionRow& r : options) {
    detail::RowShape shape;
    const char* why = detail::CheckCodes(r.codes, shape);
    const std::pair<Field, const Item*> cells[] = {
        {ard::table::ProblemType, &r.ProblemType},       {ard::table::QuestionKind, &r.QuestionKind},
        {ard::table::ProblemVariant, &r.ProblemVariant}, {ard::table::ProblemOption, &r.ProblemOption},
        {ard::table::ProblemSize, &r.ProblemSize},       {ard::table::UnitLevel, &r.UnitLevel}};
    bool stores = false;
    for (const auto& [field, cell] : cells) {
      if (!cell->Given()) continue;
      stores = true;
      if (!why) why = detail::CheckItem(*cell, field, shape, r.k);
    }
    if (!why && !stores) why = "an option row that stores nothing";
    if (!why && r.k.size() && r.k.size() != shape.codes) why = ".k without one value per sub-code";
    if (why) return {index, why};
    ++index;
  }
  return {};
}

}  // namespace table

using table::OptionRow;
using TableRow = table::Row;

class ProblemTable {
 public:
  // The argument sets a table's generator calls name. For the twins of the auto-fill table the
  // teacher's choices go in by value, so a twin cannot change them.
  enum class ArgumentSets { Generators, Twins };

  ProblemTable(std::span<const TableRow> rows, std::span<const OptionRow> options, ArgumentSets sets);
  ~ProblemTable();
  ProblemTable(const ProblemTable&) = delete;
  ProblemTable& operator=(const ProblemTable&) = delete;

  enum class Outcome { Done, Unknown, Unavailable };
  // Performs the entry of subCode on rec. Unavailable: the entry calls a generator that is not
  // registered (or could not be bound); nothing is performed.
  Outcome Run(std::string_view subCode, ProblemRecord& rec) const;

  // Why an entry is unavailable: the missing generators, or the binding error.
  std::vector<std::string> UnavailableReasons(std::string_view subCode) const;

  // What the tests check the table by.
  size_t SubCodeSlots() const;                          // every listed sub-code, repeats included
  std::vector<std::string> SubCodes() const;            // distinct, in table order
  std::vector<std::string> Errors() const;              // rows whose generator calls cannot be bound
  std::vector<std::string> MissingGenerators() const;   // sorted, each once
  std::vector<std::string> ConflictingRepeats() const;  // sub-codes listed again with another action
  std::vector<std::string> GeneratorsOf(std::string_view subCode) const;
  // The entry's steps as text: equal texts mean equal actions.
  std::string Describe(std::string_view subCode) const;
  bool Knows(std::string_view subCode) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ard
