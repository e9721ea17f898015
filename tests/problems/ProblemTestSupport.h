#pragma once
// Helpers of the problem tests: a printable snapshot of the record, a record filled with values no
// entry would store, and a generator stand-in that is removed again at the end of the test.
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "problems/GeneratorRegistry.h"
#include "problems/Generators.h"
#include "problems/NewProblem.h"
#include "state/ProblemRecord.h"

namespace ard::testing_support {

inline std::string FieldText(const ProblemRecord& r, const FieldPtr& f) {
  std::ostringstream out;
  std::visit(
      [&](auto mp) {
        const auto& v = r.*mp;
        using M = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<M>) {
          out << +v;
        } else if constexpr (std::is_same_v<M, std::string>) {
          out << '"' << v << '"';
        } else if constexpr (std::is_same_v<M, std::vector<double>> || std::is_same_v<M, std::array<int16_t, 32>>) {
          for (auto x : v) out << x << ',';
        } else if constexpr (std::is_same_v<M, ProblemValue>) {
          if (v.IsNumber())
            out << v.Number();
          else if (v.IsText())
            out << '"' << v.Text() << '"';
          else if (v.IsList())
            for (double x : v.List()) out << x << ',';
          else
            out << "empty";
        } else if constexpr (std::is_same_v<M, std::vector<YearEvent>>) {
          for (const auto& e : v) out << e.Text << '/' << e.Year << ',';
        } else {
          for (const auto& t : v) out << t.First << '/' << t.Second << '/' << t.Third << ',';
        }
      },
      f);
  return out.str();
}

// Field name -> value text, for comparing whole records.
inline std::map<std::string, std::string> Snapshot(const ProblemRecord& r) {
  std::map<std::string, std::string> s;
  for (std::string_view name : FieldNames()) s[std::string(name)] = FieldText(r, *FindField(name));
  return s;
}

// Values that no entry stores by chance: 7 in every 16-bit field, 70007 in the 32-bit ones, 0.5 in
// the doubles, one element in the lists.
inline void FillWithMarkers(ProblemRecord& r) {
  for (std::string_view name : FieldNames()) {
    std::visit(
        [&](auto mp) {
          auto& v = r.*mp;
          using M = std::remove_cvref_t<decltype(v)>;
          if constexpr (std::is_same_v<M, int16_t>)
            v = 7;
          else if constexpr (std::is_same_v<M, int32_t>)
            v = 70007;
          else if constexpr (std::is_same_v<M, double>)
            v = 0.5;
          else if constexpr (std::is_same_v<M, std::string>)
            v = "?";
          else if constexpr (std::is_same_v<M, std::vector<double>>)
            v = {7};
          else if constexpr (std::is_same_v<M, ProblemValue>)
            v.v = std::vector<double>{7};
          else if constexpr (std::is_same_v<M, std::array<int16_t, 32>>)
            v.fill(7);
        },
        *FindField(name));
  }
}

// The seventeen fields NewProblem clears.
inline const char* const kClearedFields[] = {
    "ResultDecimals", "Operand1Decimals", "Operand2Decimals", "Operand3Decimals", "Result",      "Operand1",
    "Operand2",       "Operand3",         "ProblemOption",    "ProblemSize",      "UnitLevel",   "QuestionKind",
    "ProblemType",    "Amount1Major",     "Amount2Major",     "Amount1Minor",     "Amount2Minor"};

// Stands `fn` in for the generator `name` while it lives; the registration it replaced (or its
// absence) comes back afterwards. The problem tables are compiled again both times.
class ScopedGenerator {
 public:
  template <class... P>
  ScopedGenerator(std::string name, void (*fn)(P...)) : name_(std::move(name)) {
    EnsureGeneratorsRegistered();  // so that no later registration replaces the stand-in
    if (const GeneratorInfo* g = FindGenerator(name_)) saved_ = *g;
    RegisterGenerator(name_, fn);
    RebuildProblemTables();
  }
  ~ScopedGenerator() {
    if (saved_)
      RegisterGeneratorInfo(*saved_);
    else
      UnregisterGenerator(name_);
    RebuildProblemTables();
  }
  ScopedGenerator(const ScopedGenerator&) = delete;
  ScopedGenerator& operator=(const ScopedGenerator&) = delete;

 private:
  std::string name_;
  std::optional<GeneratorInfo> saved_;
};

}  // namespace ard::testing_support
