#include "problems/ProblemTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>

#include "problems/GeneratorRegistry.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

std::string FormatNumber(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e18) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}

// ---------------------------------------------------------------------------------------------
// Compiled steps.

double ReadNumber(const ProblemRecord& r, const FieldPtr& f) {
  double v = 0;
  detail::FieldNumber(r, f, v);
  return v;
}

template <class M>
M Saturate(double v) {
  if (std::isnan(v)) return M{};
  if constexpr (std::is_integral_v<M>) {
    v = std::trunc(v);
    if (v <= static_cast<double>(std::numeric_limits<M>::min())) return std::numeric_limits<M>::min();
    if (v >= static_cast<double>(std::numeric_limits<M>::max())) return std::numeric_limits<M>::max();
  }
  return static_cast<M>(v);
}

void WriteNumber(ProblemRecord& r, const FieldPtr& f, double v) {
  std::visit(
      [&](auto mp) {
        using M = std::remove_cvref_t<decltype(r.*mp)>;
        if constexpr (std::is_arithmetic_v<M>)
          r.*mp = Saturate<M>(v);
        else if constexpr (std::is_same_v<M, ProblemValue>)
          (r.*mp).v = v;
      },
      f);
}

struct Operand {
  enum class Kind { Number, Draw, Field, Text, List, Pick, PickDistinct } kind = Kind::Number;
  double number = 0, lo = 0, hi = 0;  // Draw: R(lo, hi); PickDistinct: max lo..hi, count number
  bool distinct = false;
  const FieldPtr* field = nullptr;
  std::string text;
  std::vector<Operand> items;

  bool IsNumeric() const {
    return kind == Kind::Number || kind == Kind::Draw || kind == Kind::Field || kind == Kind::Pick;
  }
  bool IsList() const { return kind == Kind::List || kind == Kind::PickDistinct; }
};

double EvalNumber(const Operand& o, const ProblemRecord& r) {
  switch (o.kind) {
    case Operand::Kind::Number:
      return o.number;
    case Operand::Kind::Draw:
      return RandomNumber(o.lo, o.hi);
    case Operand::Kind::Field:
      return ReadNumber(r, *o.field);
    case Operand::Kind::Pick: {
      if (o.items.empty()) return 0;
      const double i = RandomNumber(0, static_cast<double>(o.items.size() - 1));
      const size_t index = std::min(o.items.size() - 1, static_cast<size_t>(std::max(0.0, i)));
      return EvalNumber(o.items[index], r);
    }
    default:
      return 0;
  }
}

// Fills `out` with the list; false when the list cannot be made (more distinct values asked for
// than the range holds), which the callers store as an empty text.
bool EvalList(const Operand& o, const ProblemRecord& r, std::vector<double>& out) {
  out.clear();
  if (o.kind == Operand::Kind::List) {
    for (const Operand& item : o.items) out.push_back(EvalNumber(item, r));
    return true;
  }
  // PickDistinct(max, min, count, distinct): each distinct draw takes a random one of the values
  // not drawn yet.
  const double min = o.lo, max = o.hi;
  const int count = static_cast<int>(o.number);
  if (!o.distinct) {
    for (int i = 0; i < count; ++i) out.push_back(RandomNumber(min, max));
    return true;
  }
  if (count > max - min + 1) return false;
  std::vector<double> left;
  for (double v = min; v <= max; ++v) left.push_back(v);
  for (int i = 0; i < count; ++i) {
    const double pos = RandomNumber(0, static_cast<double>(left.size() - 1));
    const size_t p = std::min(left.size() - 1, static_cast<size_t>(std::max(0.0, pos)));
    out.push_back(left[p]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(p));
  }
  return true;
}

struct Target {
  const FieldPtr* field = nullptr;
  std::string* extraText = nullptr;
  std::string name;
};

struct Step {
  enum class Kind { Assign, Call, IfEquals, ClockFull, ClockShort, DivideOutZeros, SortAscending };
  explicit Step(Kind k) : kind(k) {}
  Kind kind;
  std::string desc;
  // Assign
  Target target;
  Operand value;
  // Call
  std::string generator;
  const GeneratorInfo* gen = nullptr;
  mutable std::vector<GenArg> args;  // drawn arguments are written in before each call
  std::vector<std::pair<size_t, Operand>> drawnArgs;
  // IfEquals
  const FieldPtr* field = nullptr;
  double equals = 0;
  std::vector<Step> then, otherwise;
  // DivideOutZeros: field / field2 divided by 10^(power field); SortAscending: count, field
  const FieldPtr* field2 = nullptr;
  const FieldPtr* power = nullptr;
  int count = 0;
};

void Exec(const Step& s, ProblemRecord& r);

void ExecAll(const std::vector<Step>& steps, ProblemRecord& r) {
  for (const Step& s : steps) Exec(s, r);
}

void Assign(const Step& s, ProblemRecord& r) {
  const Operand& o = s.value;
  if (s.target.extraText) {
    *s.target.extraText = o.text;
    return;
  }
  const FieldPtr& f = *s.target.field;
  std::visit(
      [&](auto mp) {
        using M = std::remove_cvref_t<decltype(r.*mp)>;
        if constexpr (std::is_arithmetic_v<M>) {
          r.*mp = Saturate<M>(EvalNumber(o, r));
        } else if constexpr (std::is_same_v<M, std::string>) {
          r.*mp = o.text;
        } else if constexpr (std::is_same_v<M, std::vector<double>>) {
          std::vector<double> list;
          EvalList(o, r, list);
          r.*mp = std::move(list);
        } else if constexpr (std::is_same_v<M, ProblemValue>) {
          if (o.kind == Operand::Kind::Text) {
            (r.*mp).v = o.text;
          } else if (o.IsList()) {
            std::vector<double> list;
            if (EvalList(o, r, list))
              (r.*mp).v = std::move(list);
            else
              (r.*mp).v = std::string();
          } else {
            (r.*mp).v = EvalNumber(o, r);
          }
        }
      },
      f);
}

// Which variant of the clock screen a time gets; the screens' variants 1 to 8 ask for the hour,
// the minutes, "rưỡi", "kém" and so on.
int16_t ClockVariantFull(int h, int m) {
  if (m == 30) return 8;
  if (m < 30) {
    if (h < 13) return static_cast<int16_t>(RandomNumber(1, 2));
    return h == 24 ? 2 : static_cast<int16_t>(RandomNumber(2, 4));
  }
  if (h == 12 || h == 24) return 7;
  if (h < 13) {
    const double c = RandomNumber(1, 2);
    const double a = RandomNumber(1, 2);
    const double b = RandomNumber(5, 6);
    return static_cast<int16_t>(c == 1 ? a : b);
  }
  return static_cast<int16_t>(RandomNumber(2, 6));
}

int16_t ClockVariantShort(int h, int m) {
  if (m == 30) return 8;
  if (h == 12 || h == 24) return 7;
  return static_cast<int16_t>(RandomNumber(5, 6));
}

void Exec(const Step& s, ProblemRecord& r) {
  switch (s.kind) {
    case Step::Kind::Assign:
      Assign(s, r);
      break;
    case Step::Kind::Call:
      for (const auto& [index, draw] : s.drawnArgs) s.args[index].number = EvalNumber(draw, r);
      s.gen->call(r, s.args);
      break;
    case Step::Kind::IfEquals:
      ExecAll(ReadNumber(r, *s.field) == s.equals ? s.then : s.otherwise, r);
      break;
    case Step::Kind::ClockFull:
      r.ProblemVariant = ClockVariantFull(r.ClockHour, r.ClockMinute);
      break;
    case Step::Kind::ClockShort:
      r.ProblemVariant = ClockVariantShort(r.ClockHour, r.ClockMinute);
      break;
    case Step::Kind::DivideOutZeros: {
      // The generator stored the count of final zeros; a count outside 0..9 (no generator ran,
      // or a stale value) would make no power of ten that fits, so the numbers stay as they are.
      const double k = ReadNumber(r, *s.power);
      if (k < 0 || k > 9) break;
      const double p = std::pow(10.0, k);
      WriteNumber(r, *s.field, std::trunc(ReadNumber(r, *s.field) / p));
      WriteNumber(r, *s.field2, std::trunc(ReadNumber(r, *s.field2) / p));
      break;
    }
    case Step::Kind::SortAscending: {
      // A list shorter than the count (the pick could not be made) is sorted as far as it goes.
      std::vector<double>* list = std::visit(
          [&](auto mp) -> std::vector<double>* {
            using M = std::remove_cvref_t<decltype(r.*mp)>;
            if constexpr (std::is_same_v<M, std::vector<double>>)
              return &(r.*mp);
            else if constexpr (std::is_same_v<M, ProblemValue>)
              return (r.*mp).IsList() ? &std::get<std::vector<double>>((r.*mp).v) : nullptr;
            else
              return nullptr;
          },
          *s.field);
      if (!list) break;
      const auto n =
          static_cast<std::ptrdiff_t>(std::min<size_t>(list->size(), static_cast<size_t>(std::max(0, s.count))));
      std::sort(list->begin(), list->begin() + n);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The argument sets the families pass whole.

struct ArgumentSet {
  std::vector<std::string_view> fields;
  size_t altPosition;  // where `AltUnitNames` goes in the "with `AltUnitNames`" form
  size_t inputs;       // the leading fields a twin reads (the alternative names flag among them)
};

const ArgumentSet& SetOf(table::Item::Set set) {
  static const ArgumentSet kFTU{{"ProblemVariant", "UnitLevel", "Operation", "CompoundUnits", "ProblemMax",
                                 "Amount1Major", "Amount2Major", "Amount1Minor", "Amount2Minor", "ProblemOption",
                                 "ResultMajor", "ResultMinor"},
                                2,
                                5};
  static const ArgumentSet kFSU{{"ProblemType", "UnitLevel", "QuestionKind", "ProblemSize", "Amount1Major",
                                 "Amount1Minor", "Amount2Major", "Amount2Minor", "Operand1Decimals",
                                 "Operand2Decimals"},
                                4,
                                4};
  static const ArgumentSet kFCU{{"ProblemType", "Date1Day", "Date2Day", "QuestionKind", "Operand1", "Result",
                                 "Operand1Decimals", "Operand2", "Operand3", "Operand2Decimals"},
                                4,
                                4};
  switch (set) {
    case table::Item::Set::FSU:
      return kFSU;
    case table::Item::Set::FCU:
      return kFCU;
    case table::Item::Set::FTU:
      break;
  }
  return kFTU;
}

// ---------------------------------------------------------------------------------------------
// A row's steps for one of its sub-codes.

// The record's own entry for a field, which stays put for the generator arguments that point to
// it, and its name.
struct NamedField {
  const FieldPtr* ptr;
  std::string_view name;
};

NamedField Named(const FieldPtr& f) {
  static const std::vector<NamedField> fields = [] {
    std::vector<NamedField> v;
    for (std::string_view name : FieldNames()) v.push_back({FindField(name), name});
    return v;
  }();
  for (const NamedField& n : fields)
    if (*n.ptr == f) return n;
  return {nullptr, {}};  // every member of the record is in its field list
}

const FieldPtr* FieldNamed(std::string_view name) { return FindField(name); }

struct BindError {
  std::string message;
};

struct RowContext {
  const std::vector<std::string>& codes;
  size_t index;  // of the sub-code being resolved
  ProblemTable::ArgumentSets sets;
  std::vector<std::string> missing;

  const std::string& code() const { return codes[index]; }
};

double FinalDigits(const std::string& code, size_t n) {
  double v = 0;
  for (size_t i = code.size() - n; i < code.size(); ++i) v = v * 10 + (code[i] - '0');
  return v;
}

// An item of the row for the sub-code: LastDigit and K become the sub-code's own value.
table::Item ForCode(const table::Item& item, std::initializer_list<table::Item> k, const RowContext& cx) {
  using Kind = table::Item::Kind;
  switch (item.kind) {
    case Kind::LastDigit:
      return table::Item(FinalDigits(cx.code(), 1));
    case Kind::LastTwoDigits:
      return table::Item(FinalDigits(cx.code(), 2));
    case Kind::K:
      return k.begin()[cx.index];
    default:
      return item;
  }
}

Operand OperandOf(const table::Item& item) {
  using Kind = table::Item::Kind;
  Operand o;
  switch (item.kind) {
    case Kind::Number:
      o.number = item.number;
      break;
    case Kind::Draw:
      o.kind = Operand::Kind::Draw;
      o.lo = item.lo;
      o.hi = item.hi;
      break;
    case Kind::Field: {
      const NamedField n = Named(item.field);
      o.kind = Operand::Kind::Field;
      o.field = n.ptr;
      o.text = std::string(n.name);
      break;
    }
    case Kind::Text:
      o.kind = Operand::Kind::Text;
      o.text = item.text;
      break;
    case Kind::PickDistinct:
      o.kind = Operand::Kind::PickDistinct;
      o.lo = item.lo;
      o.hi = item.hi;
      o.number = item.number;
      o.distinct = item.flag;
      break;
    default:
      break;
  }
  return o;
}

Operand ListOf(Operand::Kind kind, std::initializer_list<table::Item> items) {
  Operand o;
  o.kind = kind;
  for (const table::Item& i : items) o.items.push_back(OperandOf(i));
  return o;
}

std::string Describe(const Operand& o) {
  switch (o.kind) {
    case Operand::Kind::Number:
      return FormatNumber(o.number);
    case Operand::Kind::Draw:
      return "R(" + FormatNumber(o.lo) + ", " + FormatNumber(o.hi) + ")";
    case Operand::Kind::Field:
      return o.text;
    case Operand::Kind::Text:
      return '"' + o.text + '"';
    case Operand::Kind::List:
    case Operand::Kind::Pick: {
      std::string s = o.kind == Operand::Kind::Pick ? "RandomItem([" : "[";
      for (size_t i = 0; i < o.items.size(); ++i) s += (i ? ", " : "") + Describe(o.items[i]);
      return s + (o.kind == Operand::Kind::Pick ? "])" : "]");
    }
    case Operand::Kind::PickDistinct:
      return "PickDistinct(" + FormatNumber(o.hi) + ", " + FormatNumber(o.lo) + ", " + FormatNumber(o.number) + ", " +
             (o.distinct ? "true" : "false") + ")";
  }
  return {};
}

Step MakeAssign(const table::Field& target, Operand value) {
  Step s(Step::Kind::Assign);
  if (target.kind == table::Field::Kind::InputDataCode) {
    s.target.extraText = &gTeacherData.InputDataCode;
    s.target.name = "InputDataCode";
  } else {
    const NamedField n = Named(target.ptr);
    s.target.field = n.ptr;
    s.target.name = std::string(n.name);
  }
  s.value = std::move(value);
  s.desc = s.target.name + " := " + Describe(s.value);
  return s;
}

std::string ResolveName(std::string name, const RowContext& cx) {
  const size_t p = name.find("<code>");
  if (p != std::string::npos) name.replace(p, 6, cx.code());
  return name;
}

Step MakeCall(const std::string& generator, std::initializer_list<table::Item> args,
              std::initializer_list<table::Item> k, RowContext& cx) {
  using Kind = table::Item::Kind;
  Step s(Step::Kind::Call);
  s.generator = generator;
  std::string desc;
  auto addField = [&](const FieldPtr* field, std::string_view name, bool byValue) {
    GenArg a;
    a.field = field;
    a.byValue = byValue;
    s.args.push_back(a);
    desc += (desc.empty() ? "" : ", ") + (byValue ? "value of " + std::string(name) : std::string(name));
  };
  for (const table::Item& raw : args) {
    const table::Item a = ForCode(raw, k, cx);
    if (a.kind == Kind::Field || a.kind == Kind::ValueOf) {
      const NamedField n = Named(a.field);
      addField(n.ptr, n.name, a.kind == Kind::ValueOf);
    } else if (a.kind == Kind::ArgSet) {
      const ArgumentSet& set = SetOf(a.set);
      std::vector<std::string_view> fields = set.fields;
      size_t inputs = set.inputs;
      if (a.flag) {
        fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(set.altPosition), "AltUnitNames");
        ++inputs;
      }
      const bool twins = cx.sets == ProblemTable::ArgumentSets::Twins;
      for (size_t i = 0; i < fields.size(); ++i) addField(FieldNamed(fields[i]), fields[i], twins && i < inputs);
    } else if (a.kind == Kind::Text) {
      GenArg g;
      g.text = a.text;
      g.isText = true;
      s.args.push_back(g);
      desc += (desc.empty() ? "\"" : ", \"") + g.text + '"';
    } else {
      const Operand v = OperandOf(a);
      if (v.kind == Operand::Kind::Draw) {
        s.drawnArgs.emplace_back(s.args.size(), v);
        s.args.push_back(GenArg{});
      } else {
        GenArg g;
        g.number = v.number;
        s.args.push_back(g);
      }
      desc += (desc.empty() ? "" : ", ") + Describe(v);
    }
  }
  s.desc = generator + "(" + desc + ")";
  s.gen = FindGenerator(generator);
  if (!s.gen) {
    cx.missing.push_back(generator);
  } else if (std::string why = s.gen->check(s.args); !why.empty()) {
    throw BindError{generator + ": " + why};
  }
  return s;
}

std::string Join(const std::vector<Step>& steps) {
  std::string d;
  for (const Step& x : steps) d += (d.empty() ? "" : "; ") + x.desc;
  return d;
}

Step MakeStep(const table::Step& t, RowContext& cx) {
  if (t.rule != table::Rule::None) {
    switch (t.rule) {
      case table::Rule::FullClockRule:
      case table::Rule::ShortClockRule: {
        const bool full = t.rule == table::Rule::FullClockRule;
        Step s(full ? Step::Kind::ClockFull : Step::Kind::ClockShort);
        s.desc = std::string("ProblemVariant by the ") + (full ? "full" : "short") + " clock rule";
        return s;
      }
      case table::Rule::DivideOutZeros: {
        Step s(Step::Kind::DivideOutZeros);
        const NamedField a = Named(t.fields.begin()[0].ptr), b = Named(t.fields.begin()[1].ptr),
                         p = Named(t.fields.begin()[2].ptr);
        s.field = a.ptr;
        s.field2 = b.ptr;
        s.power = p.ptr;
        s.desc = std::string(a.name) + " and " + std::string(b.name) + " divided by 10^" + std::string(p.name);
        return s;
      }
      default: {
        Step s(Step::Kind::SortAscending);
        const NamedField list = Named(t.fields.begin()->ptr);
        s.count = t.count;
        s.field = list.ptr;
        s.desc = "SortDescending(" + std::to_string(s.count) + ", " + std::string(list.name) + ")";
        return s;
      }
    }
  }
  if (t.when.Given()) {
    Step s(Step::Kind::IfEquals);
    const NamedField when = Named(t.when.ptr);
    s.field = when.ptr;
    s.equals = t.is;
    if (t.set.Given()) {
      s.then.push_back(MakeAssign(t.set, OperandOf(ForCode(t.to, t.k, cx))));
      s.otherwise.push_back(MakeAssign(t.set, OperandOf(ForCode(t.orElse, t.k, cx))));
    } else {
      s.then.push_back(MakeCall(ResolveName(t.call, cx), t.args, t.k, cx));
      s.otherwise.push_back(MakeCall(ResolveName(t.orElseCall, cx), t.args, t.k, cx));
    }
    s.desc = "if " + std::string(when.name) + " = " + FormatNumber(s.equals) + " then {" + Join(s.then) +
             "} else {" + Join(s.otherwise) + "}";
    return s;
  }
  if (t.by) {
    // The option setter stores the value itself; the row states which.
    const Operand stated = OperandOf(ForCode(t.to, t.k, cx));
    Step call = MakeCall(ResolveName(t.by, cx), {table::Item(t.set.ptr)}, {}, cx);
    call.desc += " (" + std::string(Named(t.set.ptr).name) + " := " + Describe(stated) + ")";
    return call;
  }
  if (t.set.Given()) {
    if (t.toList.size()) return MakeAssign(t.set, ListOf(Operand::Kind::List, t.toList));
    if (t.toRandomItem.size()) return MakeAssign(t.set, ListOf(Operand::Kind::Pick, t.toRandomItem));
    return MakeAssign(t.set, OperandOf(ForCode(t.to, t.k, cx)));
  }
  const std::string generator = t.call ? ResolveName(t.call, cx) : std::string(t.callEach.begin()[cx.index]);
  return MakeCall(generator, t.args, t.k, cx);
}

struct Entry {
  std::string code;
  size_t row = 0;
  std::vector<Step> steps;
  std::vector<std::string> missing;
  std::string error;
  std::string desc;
  bool Available() const { return missing.empty() && error.empty(); }
};

void CollectGenerators(const std::vector<Step>& steps, std::vector<std::string>& out) {
  for (const Step& s : steps) {
    if (s.kind == Step::Kind::Call) out.push_back(s.generator);
    CollectGenerators(s.then, out);
    CollectGenerators(s.otherwise, out);
  }
}

std::vector<std::string> ExpandCodes(std::initializer_list<table::Code> codes) {
  std::vector<std::string> out;
  for (const table::Code& c : codes) table::detail::ForEachCode(c, [&](std::string_view code) { out.emplace_back(code); });
  return out;
}

}  // namespace

// A row as written: its sub-codes and what it does. A sub-code's steps are made the first time
// it is asked for.
struct SourceRow {
  size_t number = 0;  // from 1, table rows first, then option rows
  const TableRow* row = nullptr;
  const OptionRow* option = nullptr;
  std::vector<std::string> codes;
};

struct ProblemTable::Impl {
  ArgumentSets sets = ArgumentSets::Generators;
  std::vector<SourceRow> rows;
  // One per listed sub-code, in table order; made on first use.
  struct Slot {
    size_t row, index;
    mutable std::unique_ptr<Entry> entry;
  };
  std::vector<Slot> slots;
  std::unordered_map<std::string, size_t> first;  // a sub-code's deciding slot

  const Entry& Compiled(const Slot& slot) const {
    if (slot.entry) return *slot.entry;
    const SourceRow& row = rows[slot.row];
    auto e = std::make_unique<Entry>();
    e->code = row.codes[slot.index];
    e->row = row.number;
    RowContext cx{row.codes, slot.index, sets, {}};
    try {
      if (row.option) {
        const OptionRow& o = *row.option;
        const std::pair<table::Field, const table::Item*> cells[] = {
            {table::ProblemType, &o.ProblemType},       {table::QuestionKind, &o.QuestionKind},
            {table::ProblemVariant, &o.ProblemVariant}, {table::ProblemOption, &o.ProblemOption},
            {table::ProblemSize, &o.ProblemSize},       {table::UnitLevel, &o.UnitLevel}};
        for (const auto& [field, cell] : cells)
          if (cell->Given()) e->steps.push_back(MakeAssign(field, OperandOf(ForCode(*cell, o.k, cx))));
      } else {
        for (const table::Step& t : row.row->steps) e->steps.push_back(MakeStep(t, cx));
      }
      e->desc = e->steps.empty() ? "nothing" : Join(e->steps);
    } catch (const BindError& err) {
      e->steps.clear();
      e->error = "row " + std::to_string(row.number) + " (" + e->code + "): " + err.message;
    }
    e->missing = std::move(cx.missing);
    slot.entry = std::move(e);
    return *slot.entry;
  }

  const Entry* Find(std::string_view code) const {
    auto it = first.find(std::string(code));
    return it == first.end() ? nullptr : &Compiled(slots[it->second]);
  }
};

ProblemTable::ProblemTable(std::span<const TableRow> rows, std::span<const OptionRow> options, ArgumentSets sets)
    : impl_(std::make_unique<Impl>()) {
  impl_->sets = sets;
  auto addRow = [&](SourceRow row, std::initializer_list<table::Code> codes) {
    row.number = impl_->rows.size() + 1;
    row.codes = ExpandCodes(codes);
    const size_t at = impl_->rows.size();
    for (size_t i = 0; i < row.codes.size(); ++i) {
      impl_->first.emplace(row.codes[i], impl_->slots.size());
      impl_->slots.push_back({at, i, nullptr});
    }
    impl_->rows.push_back(std::move(row));
  };
  for (const TableRow& r : rows) addRow(SourceRow{0, &r, nullptr, {}}, r.codes);
  for (const OptionRow& r : options) addRow(SourceRow{0, nullptr, &r, {}}, r.codes);
}

ProblemTable::~ProblemTable() = default;

ProblemTable::Outcome ProblemTable::Run(std::string_view subCode, ProblemRecord& rec) const {
  const Entry* e = impl_->Find(subCode);
  if (!e) return Outcome::Unknown;
  if (!e->Available()) return Outcome::Unavailable;
  ExecAll(e->steps, rec);
  return Outcome::Done;
}

std::vector<std::string> ProblemTable::UnavailableReasons(std::string_view subCode) const {
  const Entry* e = impl_->Find(subCode);
  if (!e) return {};
  std::vector<std::string> why;
  for (const std::string& g : e->missing) why.push_back("generator " + g + " is not available");
  if (!e->error.empty()) why.push_back(e->error);
  return why;
}

size_t ProblemTable::SubCodeSlots() const { return impl_->slots.size(); }

std::vector<std::string> ProblemTable::SubCodes() const {
  std::vector<std::string> codes;
  std::set<std::string> seen;
  for (const auto& slot : impl_->slots) {
    const std::string& code = impl_->rows[slot.row].codes[slot.index];
    if (seen.insert(code).second) codes.push_back(code);
  }
  return codes;
}

std::vector<std::string> ProblemTable::Errors() const {
  std::vector<std::string> errors;
  size_t next = 0;  // slots lie in row order
  for (size_t r = 0; r < impl_->rows.size(); ++r) {
    for (; next < impl_->slots.size() && impl_->slots[next].row == r; ++next)
      if (const Entry& e = impl_->Compiled(impl_->slots[next]); !e.error.empty()) errors.push_back(e.error);
  }
  return errors;
}

std::vector<std::string> ProblemTable::MissingGenerators() const {
  std::set<std::string> names;
  for (const auto& slot : impl_->slots) {
    const Entry& e = impl_->Compiled(slot);
    names.insert(e.missing.begin(), e.missing.end());
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ProblemTable::ConflictingRepeats() const {
  std::vector<std::string> conflicts;
  for (size_t i = 0; i < impl_->slots.size(); ++i) {
    const Entry& e = impl_->Compiled(impl_->slots[i]);
    const size_t deciding = impl_->first.at(e.code);
    if (deciding == i) continue;
    const Entry& d = impl_->Compiled(impl_->slots[deciding]);
    if (d.desc != e.desc) conflicts.push_back(e.code + ": \"" + d.desc + "\" and \"" + e.desc + "\"");
  }
  return conflicts;
}

std::vector<std::string> ProblemTable::GeneratorsOf(std::string_view subCode) const {
  std::vector<std::string> names;
  if (const Entry* e = impl_->Find(subCode)) CollectGenerators(e->steps, names);
  return names;
}

std::string ProblemTable::Describe(std::string_view subCode) const {
  const Entry* e = impl_->Find(subCode);
  return e ? e->desc : std::string();
}

bool ProblemTable::Knows(std::string_view subCode) const { return impl_->Find(subCode) != nullptr; }

}  // namespace ard
