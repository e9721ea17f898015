#pragma once
// A table of problem entries (the sub-code table behind NewProblem, the auto-fill table behind
// AutoFillInput). Its rows are data in the notation the problem families are written in:
//
//   codes:   "2105a", "2105c1"..."2105c9"        a series runs over its final number or letter
//   action:  `Random<code>`(`Operand1`, `Operand2`, `Result`); `Operation` := 0
//
// Each row is compiled once, for each of its sub-codes, into steps: stores of constants, draws
// R(a, b), field copies and lists, generator calls bound to the record's fields, and the few
// rules that have a name of their own (the clock variant rules, dividing out the final zeros, the
// ordered number list). The first entry that lists a sub-code decides; the comparison is exact.
//
// Notation of an action (steps run left to right, separated by ";"):
//   `F` := v                 v: a number (−1, 10^10), R(a, b), `G` (its value), "text", k,
//                            [a, `G`, ...], `RandomItem`([...]), `PickDistinct`(max, min, n, true),
//                            the last digit, the last two digits, n × the last digit,
//                            a to b in this order, v1, v2, ... respectively,
//                            v for "code", v for "code" [, else v]
//   `F` := k by `SetTable<code>`          the option setter stores the value
//   `Gen`(args)              args: `F` (by reference), value of `F`, a number, R(a, b), k, true,
//                            "text", FTU set / FSU set / FCU set [with `AltUnitNames`]
//   `G1`, `G2` respectively (args)       one generator per sub-code of the row
//   then <step> when `F` = n, else <step or value>
//   `ProblemVariant` by the full clock rule / by the short clock rule
//   `Operand1` and `Operand2` divided by 10^`ProblemOption`
//   `SortDescending`(n, `F`)             sorts the first n values ascending, smallest first
//   k the last digit | k = n for "code", else the last digit | k = a for "X" down to b for "Y"
//   nothing                   the entry exists and does nothing
// A note "(rule N)" after a step is a cross-reference only; "(a to b)" after "the last digit"
// is checked against the values it gives.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard {

struct TableRow {
  std::string_view codes;
  std::string_view action;
};

// A row of option stores: one cell per slot, "–" for a slot the row does not store.
struct OptionRow {
  std::string_view codes;
  std::string_view problemType, questionKind, problemVariant, problemOption, problemSize, unitLevel;
};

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
  std::vector<std::string> Errors() const;              // parse and argument errors, with their rows
  std::vector<std::string> MissingGenerators() const;   // sorted, each once
  std::vector<std::string> ConflictingRepeats() const;  // sub-codes listed again with another action
  std::vector<std::string> GeneratorsOf(std::string_view subCode) const;
  // The compiled steps as text: equal texts mean equal actions.
  std::string Describe(std::string_view subCode) const;
  bool Knows(std::string_view subCode) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ard
