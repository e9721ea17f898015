#include "problems/ProblemTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include "problems/GeneratorRegistry.h"
#include "problems/draw/Random.h"
#include "state/TeacherData.h"

namespace ard {
namespace {

// ---------------------------------------------------------------------------------------------
// Tokens of the row notation.

struct Token {
  enum Kind { Name, Str, Num, Word, Punct } kind;
  std::string text;
  double num = 0;
};

using Toks = std::span<const Token>;

struct CompileError {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw CompileError{std::move(message)}; }

std::vector<Token> Lex(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  auto startsWith = [&](std::string_view p) { return s.substr(i, p.size()) == p; };
  const std::string_view kMinus = "\xE2\x88\x92";  // − in the tables' numbers
  const std::string_view kTimes = "\xC3\x97";      // ×
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (c == '`' || c == '"') {
      const size_t end = s.find(c, i + 1);
      if (end == std::string_view::npos) Fail("unclosed " + std::string(1, c));
      out.push_back({c == '`' ? Token::Name : Token::Str, std::string(s.substr(i + 1, end - i - 1))});
      i = end + 1;
      continue;
    }
    // A number, with "-" or "−" for its sign.
    const size_t sign = c == '-' ? 1 : startsWith(kMinus) ? kMinus.size() : 0;
    const auto digitAt = [&](size_t p) { return p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])); };
    if (digitAt(i) || (sign && digitAt(i + sign))) {
      const bool negative = sign && !digitAt(i);
      if (negative) i += sign;
      double v = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
      // 10^10 is a number; 10^`Field` stays a power the step computes.
      if (i + 1 < s.size() && s[i] == '^' && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
        ++i;
        double e = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) e = e * 10 + (s[i++] - '0');
        v = std::pow(v, e);
      }
      out.push_back({Token::Num, {}, negative ? -v : v});
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      out.push_back({Token::Word, std::string(s.substr(i, j - i))});
      i = j;
    } else if (startsWith(":=")) {
      out.push_back({Token::Punct, ":="});
      i += 2;
    } else if (startsWith("...")) {
      out.push_back({Token::Punct, "..."});
      i += 3;
    } else if (startsWith(kTimes)) {
      out.push_back({Token::Punct, "x"});
      i += kTimes.size();
    } else if (std::string_view("()[],;=^").find(c) != std::string_view::npos) {
      out.push_back({Token::Punct, std::string(1, c)});
      ++i;
    } else {
      Fail("unexpected character at \"" + std::string(s.substr(i, 12)) + "\"");
    }
  }
  return out;
}

bool IsWord(const Token& t, std::string_view w) { return t.kind == Token::Word && t.text == w; }
bool IsPunct(const Token& t, std::string_view p) { return t.kind == Token::Punct && t.text == p; }

bool Matches(Toks t, std::initializer_list<std::string_view> words) {
  if (t.size() < words.size()) return false;
  size_t i = 0;
  for (std::string_view w : words) {
    if (t[i].kind != Token::Word && t[i].kind != Token::Punct) return false;
    if (t[i].text != w) return false;
    ++i;
  }
  return true;
}

// Splits at the separator where no bracket is open.
std::vector<Toks> Split(Toks t, std::string_view sep) {
  std::vector<Toks> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (IsPunct(t[i], "(") || IsPunct(t[i], "["))
      ++depth;
    else if (IsPunct(t[i], ")") || IsPunct(t[i], "]"))
      --depth;
    else if (depth == 0 && IsPunct(t[i], sep)) {
      parts.push_back(t.subspan(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(t.subspan(start));
  return parts;
}

// Index of the bracket that closes the one at `open`, or npos.
size_t Closing(Toks t, size_t open) {
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (IsPunct(t[i], "(") || IsPunct(t[i], "["))
      ++depth;
    else if (IsPunct(t[i], ")") || IsPunct(t[i], "]")) {
      if (--depth == 0) return i;
    }
  }
  return std::string::npos;
}

std::string FormatNumber(double v);

std::string Text(Toks t) {
  std::string s;
  for (const Token& k : t) {
    if (!s.empty()) s += ' ';
    if (k.kind == Token::Name)
      s += '`' + k.text + '`';
    else if (k.kind == Token::Str)
      s += '"' + k.text + '"';
    else if (k.kind == Token::Num)
      s += FormatNumber(k.num);
    else
      s += k.text;
  }
  return s;
}

std::string FormatNumber(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e18) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}

// ---------------------------------------------------------------------------------------------
// Sub-code lists: "1101", "2105c1"..."2105c9".

std::vector<std::string> ExpandCodes(std::string_view text) {
  const std::vector<Token> toks = Lex(text);
  std::vector<std::string> codes;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Token& t = toks[i];
    if (t.kind == Token::Str) {
      if (t.text.empty()) Fail("empty sub-code");
      codes.push_back(t.text);
    } else if (IsPunct(t, ",")) {
      continue;
    } else if (IsPunct(t, "...") && !codes.empty() && i + 1 < toks.size() && toks[i + 1].kind == Token::Str) {
      const std::string first = codes.back();
      const std::string& last = toks[++i].text;
      auto digitsFrom = [](const std::string& s) {
        size_t p = s.size();
        while (p > 0 && std::isdigit(static_cast<unsigned char>(s[p - 1]))) --p;
        return p;
      };
      const size_t pa = digitsFrom(first), pb = digitsFrom(last);
      if (pa < first.size() && pb < last.size() && first.substr(0, pa) == last.substr(0, pb)) {
        const long a = std::stol(first.substr(pa)), b = std::stol(last.substr(pb));
        const size_t width = first.size() - pa;
        if (b <= a || b - a > 100) Fail("bad series " + first + "..." + last);
        for (long n = a + 1; n <= b; ++n) {
          std::string digits = std::to_string(n);
          if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
          codes.push_back(first.substr(0, pa) + digits);
        }
      } else if (first.size() == last.size() && first.substr(0, first.size() - 1) == last.substr(0, last.size() - 1) &&
                 std::isalpha(static_cast<unsigned char>(first.back())) && last.back() > first.back()) {
        for (char c = static_cast<char>(first.back() + 1); c <= last.back(); ++c)
          codes.push_back(first.substr(0, first.size() - 1) + c);
      } else {
        Fail("bad series " + first + "..." + last);
      }
    } else {
      Fail("bad sub-code list near " + Text(Toks(&t, 1)));
    }
  }
  if (codes.empty()) Fail("no sub-code");
  return codes;
}

// ---------------------------------------------------------------------------------------------
// Compiled steps.

// A variable outside the record that an entry writes.
struct ExtraVariable {
  std::string_view name;
  std::string* text;
};

const ExtraVariable* FindExtra(std::string_view name) {
  static const ExtraVariable kExtras[] = {{"InputDataCode", &gTeacherData.InputDataCode}};
  for (const auto& e : kExtras)
    if (e.name == name) return &e;
  return nullptr;
}

enum class FieldType { Number, Text, NumberList, Value, Other };

FieldType TypeOf(const FieldPtr& f) {
  return std::visit(
      [](auto mp) {
        using M = std::remove_cvref_t<decltype(std::declval<ProblemRecord&>().*mp)>;
        if constexpr (std::is_arithmetic_v<M>)
          return FieldType::Number;
        else if constexpr (std::is_same_v<M, std::string>)
          return FieldType::Text;
        else if constexpr (std::is_same_v<M, std::vector<double>>)
          return FieldType::NumberList;
        else if constexpr (std::is_same_v<M, ProblemValue>)
          return FieldType::Value;
        else
          return FieldType::Other;
      },
      f);
}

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
  std::string_view name;
  std::vector<std::string_view> fields;
  size_t altPosition;  // where `AltUnitNames` goes in the "with `AltUnitNames`" form
  size_t inputs;       // the leading fields a twin reads (the alternative names flag among them)
};

const ArgumentSet* FindSet(std::string_view name) {
  static const ArgumentSet kSets[] = {
      {"FTU",
       {"ProblemVariant", "UnitLevel", "Operation", "CompoundUnits", "ProblemMax", "Amount1Major", "Amount2Major",
        "Amount1Minor", "Amount2Minor", "ProblemOption", "ResultMajor", "ResultMinor"},
       2,
       5},
      {"FSU",
       {"ProblemType", "UnitLevel", "QuestionKind", "ProblemSize", "Amount1Major", "Amount1Minor", "Amount2Major",
        "Amount2Minor", "Operand1Decimals", "Operand2Decimals"},
       4,
       4},
      {"FCU",
       {"ProblemType", "Date1Day", "Date2Day", "QuestionKind", "Operand1", "Result", "Operand1Decimals", "Operand2",
        "Operand3", "Operand2Decimals"},
       4,
       4},
  };
  for (const auto& s : kSets)
    if (s.name == name) return &s;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Compiling one row for one of its sub-codes.

struct RowContext {
  const std::vector<std::string>& codes;
  size_t index;  // of the sub-code being compiled
  ProblemTable::ArgumentSets sets;
  std::optional<double> k;
  std::vector<std::string> missing;

  const std::string& code() const { return codes[index]; }
};

const FieldPtr* FieldNamed(const std::string& name) {
  const FieldPtr* f = FindField(name);
  if (!f) Fail("no field `" + name + "`");
  return f;
}

double Digits(const std::string& code, size_t n) {
  if (code.size() < n) Fail("sub-code " + code + " has no last digits");
  double v = 0;
  for (size_t i = code.size() - n; i < code.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(code[i]))) Fail("sub-code " + code + " does not end in a digit");
    v = v * 10 + (code[i] - '0');
  }
  return v;
}

// "(a to b)" after a value: the values the rule gives must lie there.
Toks CheckRangeNote(Toks t, double value) {
  if (t.size() >= 5 && IsPunct(t[t.size() - 5], "(") && t[t.size() - 4].kind == Token::Num &&
      IsWord(t[t.size() - 3], "to") && t[t.size() - 2].kind == Token::Num && IsPunct(t.back(), ")")) {
    const double lo = t[t.size() - 4].num, hi = t[t.size() - 2].num;
    if (value < lo || value > hi)
      Fail("value " + FormatNumber(value) + " outside the stated " + FormatNumber(lo) + " to " + FormatNumber(hi));
    return t.first(t.size() - 5);
  }
  return t;
}

double CompileK(Toks t, RowContext& cx) {
  // k the last digit | k = n for "code", else the last digit | k = a for "X" down/up to b for "Y"
  t = t.subspan(1);
  if (Matches(t, {"the", "last", "digit"})) {
    const double k = Digits(cx.code(), 1);
    if (CheckRangeNote(t, k).size() != 3) Fail("bad k rule " + Text(t));
    return k;
  }
  if (t.size() == 9 && IsPunct(t[0], "=") && t[1].kind == Token::Num && IsWord(t[2], "for") &&
      t[3].kind == Token::Str && (IsWord(t[4], "down") || IsWord(t[4], "up")) && IsWord(t[5], "to") &&
      t[6].kind == Token::Num && IsWord(t[7], "for") && t[8].kind == Token::Str) {
    const double a = t[1].num, b = t[6].num;
    const double step = IsWord(t[4], "down") ? -1 : 1;
    if (cx.codes.front() != t[3].text || cx.codes.back() != t[8].text ||
        std::fabs(b - a) + 1 != static_cast<double>(cx.codes.size()) || (b - a) * step < 0)
      Fail("k series does not match the row's sub-codes");
    return a + step * static_cast<double>(cx.index);
  }
  if (t.size() == 9 && IsPunct(t[0], "=") && t[1].kind == Token::Num && IsWord(t[2], "for") &&
      t[3].kind == Token::Str && IsPunct(t[4], ",") && Matches(t.subspan(5), {"else", "the", "last", "digit"})) {
    if (std::find(cx.codes.begin(), cx.codes.end(), t[3].text) == cx.codes.end())
      Fail("k names " + t[3].text + ", which the row does not list");
    return cx.code() == t[3].text ? t[1].num : Digits(cx.code(), 1);
  }
  Fail("bad k rule: k " + Text(t));
}

Operand CompileSingle(Toks t, RowContext& cx) {
  Operand o;
  if (t.empty()) Fail("missing value");
  if (t.size() == 1 && t[0].kind == Token::Num) {
    o.number = t[0].num;
    return o;
  }
  if (t.size() == 1 && IsWord(t[0], "k")) {
    if (!cx.k) Fail("k without a rule");
    o.number = *cx.k;
    return o;
  }
  if (t.size() == 1 && IsWord(t[0], "true")) {
    o.number = -1;
    return o;
  }
  if (t.size() == 6 && IsWord(t[0], "R") && IsPunct(t[1], "(") && t[2].kind == Token::Num && IsPunct(t[3], ",") &&
      t[4].kind == Token::Num && IsPunct(t[5], ")")) {
    o.kind = Operand::Kind::Draw;
    o.lo = t[2].num;
    o.hi = t[4].num;
    return o;
  }
  if (t.size() == 1 && t[0].kind == Token::Name) {
    o.kind = Operand::Kind::Field;
    o.field = FieldNamed(t[0].text);
    o.text = t[0].text;
    if (TypeOf(*o.field) != FieldType::Number) Fail("`" + t[0].text + "` is not a number");
    return o;
  }
  if (t.size() == 1 && t[0].kind == Token::Str) {
    o.kind = Operand::Kind::Text;
    o.text = t[0].text;
    return o;
  }
  if (IsPunct(t[0], "[") && Closing(t, 0) == t.size() - 1) {
    o.kind = Operand::Kind::List;
    if (t.size() > 2)
      for (Toks item : Split(t.subspan(1, t.size() - 2), ",")) {
        Operand e = CompileSingle(item, cx);
        if (!e.IsNumeric()) Fail("a list holds numbers");
        o.items.push_back(std::move(e));
      }
    return o;
  }
  if (t[0].kind == Token::Name && t[0].text == "RandomItem" && t.size() > 3 && IsPunct(t[1], "(") &&
      Closing(t, 1) == t.size() - 1) {
    Operand list = CompileSingle(t.subspan(2, t.size() - 3), cx);
    if (list.kind != Operand::Kind::List || list.items.empty()) Fail("RandomItem takes a list");
    o.kind = Operand::Kind::Pick;
    o.items = std::move(list.items);
    return o;
  }
  if (t[0].kind == Token::Name && t[0].text == "PickDistinct" && t.size() > 3 && IsPunct(t[1], "(") &&
      Closing(t, 1) == t.size() - 1) {
    const auto args = Split(t.subspan(2, t.size() - 3), ",");
    if (args.size() != 4) Fail("PickDistinct takes max, min, count and the distinct flag");
    Operand mx = CompileSingle(args[0], cx), mn = CompileSingle(args[1], cx), n = CompileSingle(args[2], cx),
            d = CompileSingle(args[3], cx);
    for (const Operand* a : {&mx, &mn, &n, &d})
      if (a->kind != Operand::Kind::Number) Fail("PickDistinct takes constants");
    o.kind = Operand::Kind::PickDistinct;
    o.hi = mx.number;
    o.lo = mn.number;
    o.number = n.number;
    o.distinct = d.number != 0;
    return o;
  }
  if (Matches(t, {"the", "last", "two", "digits"})) {
    o.number = Digits(cx.code(), 2);
    if (CheckRangeNote(t, o.number).size() != 4) Fail("bad value " + Text(t));
    return o;
  }
  if (Matches(t, {"the", "last", "digit"})) {
    o.number = Digits(cx.code(), 1);
    if (CheckRangeNote(t, o.number).size() != 3) Fail("bad value " + Text(t));
    return o;
  }
  if (t.size() >= 5 && t[0].kind == Token::Num && IsPunct(t[1], "x") &&
      Matches(t.subspan(2), {"the", "last", "digit"})) {
    o.number = t[0].num * Digits(cx.code(), 1);
    if (CheckRangeNote(t, o.number).size() != 5) Fail("bad value " + Text(t));
    return o;
  }
  Fail("bad value: " + Text(t));
}

// A value that may differ between the sub-codes of the row.
Operand CompileValue(Toks t, RowContext& cx) {
  if (t.empty()) Fail("missing value");
  if (IsWord(t.back(), "respectively")) {
    const auto items = Split(t.first(t.size() - 1), ",");
    if (items.size() != cx.codes.size())
      Fail("respectively gives " + std::to_string(items.size()) + " values for " + std::to_string(cx.codes.size()) +
           " sub-codes");
    return CompileSingle(items[cx.index], cx);
  }
  if (t.size() == 6 && t[0].kind == Token::Num && IsWord(t[1], "to") && t[2].kind == Token::Num &&
      Matches(t.subspan(3), {"in", "this", "order"})) {
    if (t[2].num - t[0].num + 1 != static_cast<double>(cx.codes.size())) Fail("range does not match the sub-codes");
    Operand o;
    o.number = t[0].num + static_cast<double>(cx.index);
    return o;
  }
  const auto alternatives = Split(t, ",");
  bool perCode = alternatives.size() > 1;
  for (const Token& k : t)
    if (IsWord(k, "for")) perCode = true;
  if (!perCode) return CompileSingle(t, cx);
  std::optional<Toks> chosen, fallback;
  for (Toks alt : alternatives) {
    if (!alt.empty() && (IsWord(alt[0], "else") || IsWord(alt[0], "then"))) {
      fallback = alt.subspan(1);
    } else if (alt.size() >= 3 && IsWord(alt[alt.size() - 2], "for") && alt.back().kind == Token::Str) {
      const std::string& c = alt.back().text;
      if (std::find(cx.codes.begin(), cx.codes.end(), c) == cx.codes.end())
        Fail("value for " + c + ", which the row does not list");
      if (c == cx.code()) chosen = alt.first(alt.size() - 2);
    } else {
      Fail("bad value alternative: " + Text(alt));
    }
  }
  if (!chosen) chosen = fallback;
  if (!chosen) Fail("no value for " + cx.code());
  return CompileSingle(*chosen, cx);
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

Step CompileAssign(const Token& targetTok, Toks rhs, RowContext& cx) {
  Step s(Step::Kind::Assign);
  s.target.name = targetTok.text;
  if (const ExtraVariable* extra = FindExtra(targetTok.text)) {
    s.target.extraText = extra->text;
  } else {
    s.target.field = FieldNamed(targetTok.text);
  }
  s.value = CompileValue(rhs, cx);
  const FieldType type = s.target.field ? TypeOf(*s.target.field) : FieldType::Text;
  const bool fits = (type == FieldType::Number && s.value.IsNumeric()) ||
                    (type == FieldType::Text && s.value.kind == Operand::Kind::Text) ||
                    (type == FieldType::NumberList && s.value.IsList()) || type == FieldType::Value;
  if (!fits) Fail("cannot store " + Describe(s.value) + " into `" + targetTok.text + "`");
  s.desc = s.target.name + " := " + Describe(s.value);
  return s;
}

std::string ResolveName(std::string name, const RowContext& cx) {
  const size_t p = name.find("<code>");
  if (p != std::string::npos) name.replace(p, 6, cx.code());
  return name;
}

Step CompileCall(const std::string& generator, Toks args, RowContext& cx) {
  Step s(Step::Kind::Call);
  s.generator = generator;
  std::string desc;
  auto addField = [&](const std::string& name, bool byValue) {
    GenArg a;
    a.field = FieldNamed(name);
    a.byValue = byValue;
    s.args.push_back(a);
    desc += (desc.empty() ? "" : ", ") + (byValue ? "value of " + name : name);
  };
  if (!args.empty()) {
    for (Toks a : Split(args, ",")) {
      if (a.size() == 1 && a[0].kind == Token::Name) {
        addField(a[0].text, false);
      } else if (a.size() == 3 && IsWord(a[0], "value") && IsWord(a[1], "of") && a[2].kind == Token::Name) {
        addField(a[2].text, true);
      } else if (a.size() >= 2 && a[0].kind == Token::Word && IsWord(a[1], "set")) {
        const ArgumentSet* set = FindSet(a[0].text);
        if (!set) Fail("no argument set " + a[0].text);
        bool alt = false;
        if (a.size() == 4 && IsWord(a[2], "with") && a[3].kind == Token::Name && a[3].text == "AltUnitNames")
          alt = true;
        else if (a.size() != 2)
          Fail("bad argument set " + Text(a));
        std::vector<std::string_view> fields = set->fields;
        size_t inputs = set->inputs;
        if (alt) {
          fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(set->altPosition), "AltUnitNames");
          ++inputs;
        }
        const bool twins = cx.sets == ProblemTable::ArgumentSets::Twins;
        for (size_t i = 0; i < fields.size(); ++i) addField(std::string(fields[i]), twins && i < inputs);
      } else if (a.size() == 1 && a[0].kind == Token::Str) {
        GenArg g;
        g.text = a[0].text;
        g.isText = true;
        s.args.push_back(g);
        desc += (desc.empty() ? "\"" : ", \"") + a[0].text + '"';
      } else {
        Operand v = CompileSingle(a, cx);
        if (v.kind == Operand::Kind::Number) {
          GenArg g;
          g.number = v.number;
          s.args.push_back(g);
        } else if (v.kind == Operand::Kind::Draw) {
          s.drawnArgs.emplace_back(s.args.size(), v);
          s.args.push_back(GenArg{});
        } else {
          Fail("bad argument " + Text(a));
        }
        desc += (desc.empty() ? "" : ", ") + Describe(v);
      }
    }
  }
  s.desc = generator + "(" + desc + ")";
  s.gen = FindGenerator(generator);
  if (!s.gen) {
    cx.missing.push_back(generator);
  } else if (std::string why = s.gen->check(s.args); !why.empty()) {
    Fail(generator + ": " + why);
  }
  return s;
}

// One step as written between semicolons.
std::vector<Step> CompileStep(Toks t, RowContext& cx) {
  std::vector<Step> out;
  if (t.empty()) Fail("empty step");

  if (IsWord(t[0], "then")) {
    size_t when = 0;
    for (size_t i = 1; i < t.size(); ++i)
      if (IsWord(t[i], "when")) when = i;
    if (!when || when + 6 > t.size() || t[when + 1].kind != Token::Name || !IsPunct(t[when + 2], "=") ||
        t[when + 3].kind != Token::Num || !IsPunct(t[when + 4], ",") || !IsWord(t[when + 5], "else"))
      Fail("bad condition: " + Text(t));
    Step s(Step::Kind::IfEquals);
    s.field = FieldNamed(t[when + 1].text);
    s.equals = t[when + 3].num;
    s.then = CompileStep(t.subspan(1, when - 1), cx);
    Toks rest = t.subspan(when + 6);
    if (s.then.size() == 1 && s.then[0].kind == Step::Kind::Assign && !rest.empty() && rest[0].kind != Token::Name) {
      // "then `F` := 3 when ..., else 2": the other value goes to the same field.
      std::vector<Token> assign{Token{Token::Name, s.then[0].target.name}, Token{Token::Punct, ":="}};
      assign.insert(assign.end(), rest.begin(), rest.end());
      s.otherwise.push_back(CompileAssign(assign[0], Toks(assign).subspan(2), cx));
    } else {
      s.otherwise = CompileStep(rest, cx);
    }
    auto join = [](const std::vector<Step>& v) {
      std::string d;
      for (const Step& x : v) d += (d.empty() ? "" : "; ") + x.desc;
      return d;
    };
    s.desc = "if " + t[when + 1].text + " = " + FormatNumber(s.equals) + " then {" + join(s.then) + "} else {" +
             join(s.otherwise) + "}";
    out.push_back(std::move(s));
    return out;
  }

  if (t[0].kind != Token::Name) Fail("bad step: " + Text(t));

  if (t.size() >= 2 && IsPunct(t[1], ":=")) {
    Toks rhs = t.subspan(2);
    // `F` := k by `SetTable<code>`: the option setter stores the value.
    if (rhs.size() == 3 && IsWord(rhs[1], "by") && rhs[2].kind == Token::Name) {
      const Operand expected = CompileSingle(rhs.first(1), cx);
      const std::vector<Token> arg{t[0]};
      Step call = CompileCall(ResolveName(rhs[2].text, cx), Toks(arg), cx);
      call.desc += " (" + t[0].text + " := " + Describe(expected) + ")";
      out.push_back(std::move(call));
      return out;
    }
    out.push_back(CompileAssign(t[0], rhs, cx));
    return out;
  }

  if (t.size() == 6 && IsWord(t[1], "by") && IsWord(t[2], "the") && (IsWord(t[3], "full") || IsWord(t[3], "short")) &&
      IsWord(t[4], "clock") && IsWord(t[5], "rule")) {
    if (t[0].text != "ProblemVariant") Fail("the clock rules set `ProblemVariant`");
    Step s(IsWord(t[3], "full") ? Step::Kind::ClockFull : Step::Kind::ClockShort);
    s.desc = "ProblemVariant by the " + t[3].text + " clock rule";
    out.push_back(std::move(s));
    return out;
  }

  if (t.size() == 8 && IsWord(t[1], "and") && t[2].kind == Token::Name && IsWord(t[3], "divided") &&
      IsWord(t[4], "by") && t[5].kind == Token::Num && t[5].num == 10 && IsPunct(t[6], "^") &&
      t[7].kind == Token::Name) {
    Step s(Step::Kind::DivideOutZeros);
    s.field = FieldNamed(t[0].text);
    s.field2 = FieldNamed(t[2].text);
    s.power = FieldNamed(t[7].text);
    s.desc = t[0].text + " and " + t[2].text + " divided by 10^" + t[7].text;
    out.push_back(std::move(s));
    return out;
  }

  // `G1`, `G2`, `G3` respectively (args)
  for (size_t i = 0; i < t.size(); ++i) {
    if (!IsWord(t[i], "respectively")) continue;
    std::vector<std::string> names;
    for (Toks n : Split(t.first(i), ",")) {
      if (n.size() != 1 || n[0].kind != Token::Name) Fail("bad generator list: " + Text(t.first(i)));
      names.push_back(n[0].text);
    }
    if (names.size() != cx.codes.size()) Fail("respectively names " + std::to_string(names.size()) + " generators");
    if (i + 2 >= t.size() || !IsPunct(t[i + 1], "(") || Closing(t, i + 1) != t.size() - 1)
      Fail("bad arguments: " + Text(t));
    out.push_back(CompileCall(names[cx.index], t.subspan(i + 2, t.size() - i - 3), cx));
    return out;
  }

  if (t.size() >= 3 && IsPunct(t[1], "(") && Closing(t, 1) == t.size() - 1) {
    Toks args = t.subspan(2, t.size() - 3);
    if (t[0].text == "SortDescending") {
      const auto a = Split(args, ",");
      if (a.size() != 2 || a[0].size() != 1 || a[0][0].kind != Token::Num || a[1].size() != 1 ||
          a[1][0].kind != Token::Name)
        Fail("SortDescending takes a count and a list");
      Step s(Step::Kind::SortAscending);
      s.count = static_cast<int>(a[0][0].num);
      s.field = FieldNamed(a[1][0].text);
      const FieldType type = TypeOf(*s.field);
      if (type != FieldType::NumberList && type != FieldType::Value) Fail("SortDescending sorts a list");
      s.desc = "SortDescending(" + std::to_string(s.count) + ", " + a[1][0].text + ")";
      out.push_back(std::move(s));
      return out;
    }
    out.push_back(CompileCall(ResolveName(t[0].text, cx), args, cx));
    return out;
  }
  Fail("bad step: " + Text(t));
}

// ---------------------------------------------------------------------------------------------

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

// Splits an action into steps and its k rule (written as a step of its own or after a comma).
void CompileAction(Toks all, RowContext& cx, Entry& e) {
  if (all.size() == 1 && IsWord(all[0], "nothing")) {
    e.desc = "nothing";
    return;
  }
  std::vector<Toks> steps;
  std::optional<Toks> kRule;
  for (Toks step : Split(all, ";")) {
    if (!step.empty() && IsWord(step[0], "k")) {
      if (kRule) Fail("two k rules");
      kRule = step;
      continue;
    }
    const auto parts = Split(step, ",");
    size_t offset = 0;
    bool split = false;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      offset += parts[i].size() + 1;
      if (!parts[i + 1].empty() && IsWord(parts[i + 1][0], "k") && parts[i + 1].size() > 1 &&
          (IsWord(parts[i + 1][1], "the") || IsPunct(parts[i + 1][1], "="))) {
        if (kRule) Fail("two k rules");
        steps.push_back(step.first(offset - 1));
        kRule = step.subspan(offset);
        split = true;
        break;
      }
    }
    if (!split) steps.push_back(step);
  }
  if (kRule) cx.k = CompileK(*kRule, cx);
  for (Toks step : steps) {
    if (step.size() == 1 && IsWord(step[0], "nothing")) Fail("nothing among other steps");
    for (Step& s : CompileStep(step, cx)) {
      e.desc += (e.desc.empty() ? "" : "; ") + s.desc;
      e.steps.push_back(std::move(s));
    }
  }
}

}  // namespace

// A row as written: its sub-codes and what it does. Rows are compiled for a sub-code the first
// time that sub-code is asked for, so a start or a first problem pays for one row, not a
// thousand.
struct SourceRow {
  size_t number = 0;  // from 1, table rows first, then option rows
  bool option = false;
  std::string action;                          // a table row's action
  std::vector<std::pair<std::string, std::string>> cells;  // an option row's slots and values
  std::vector<std::string> codes;
  std::string expandError;  // the codes could not be read: the row has no entries
};

struct ProblemTable::Impl {
  ArgumentSets sets = ArgumentSets::Generators;
  std::vector<SourceRow> rows;
  // One per listed sub-code, in table order; compiled on first use.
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
    RowContext cx{row.codes, slot.index, sets, std::nullopt, {}};
    try {
      if (row.option) {
        for (const auto& [field, cell] : row.cells) {
          const std::vector<Token> value = Lex(cell);
          Step st = CompileAssign(Token{Token::Name, field}, value, cx);
          e->desc += (e->desc.empty() ? "" : "; ") + st.desc;
          e->steps.push_back(std::move(st));
        }
        if (e->steps.empty()) Fail("an option row that stores nothing");
      } else {
        CompileAction(Lex(row.action), cx, *e);
      }
    } catch (const CompileError& err) {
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
  auto addRow = [&](SourceRow row, std::string_view codesText) {
    row.number = impl_->rows.size() + 1;
    try {
      row.codes = ExpandCodes(codesText);
    } catch (const CompileError& err) {
      row.expandError = "row " + std::to_string(row.number) + " (" + std::string(codesText) + "): " + err.message;
    }
    const size_t at = impl_->rows.size();
    for (size_t i = 0; i < row.codes.size(); ++i) {
      impl_->first.emplace(row.codes[i], impl_->slots.size());
      impl_->slots.push_back({at, i, nullptr});
    }
    impl_->rows.push_back(std::move(row));
  };
  for (const TableRow& r : rows) {
    SourceRow row;
    row.action = std::string(r.action);
    addRow(std::move(row), r.codes);
  }
  for (const OptionRow& r : options) {
    SourceRow row;
    row.option = true;
    const std::pair<std::string_view, std::string_view> cells[] = {
        {"ProblemType", r.problemType},       {"QuestionKind", r.questionKind},
        {"ProblemVariant", r.problemVariant}, {"ProblemOption", r.problemOption},
        {"ProblemSize", r.problemSize},       {"UnitLevel", r.unitLevel}};
    for (const auto& [field, cell] : cells)
      if (cell != "\xE2\x80\x93") row.cells.emplace_back(field, cell);  // – : the row does not store this slot
    addRow(std::move(row), r.codes);
  }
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
    if (!impl_->rows[r].expandError.empty()) errors.push_back(impl_->rows[r].expandError);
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
