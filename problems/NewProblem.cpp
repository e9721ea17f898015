#include "problems/NewProblem.h"

#include <iostream>
#include <memory>
#include <set>

#include "problems/Generators.h"
#include "problems/ProblemTable.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using namespace table;  // the rows name the record's fields and the step vocabulary unqualified

// The sub-code table, by family: digits only, N and P, the quantity, time, money and measurement
// families, then the option sub-codes (their plain stores are the option rows).
constexpr TableRow kSubCodeRows[] = {
#include "problems/tables/SubCodeSteps.inc"
};

constexpr OptionRow kSubCodeOptions[] = {
#include "problems/tables/SubCodeOptions.inc"
};

constexpr TableRow kAutoFillRows[] = {
#include "problems/tables/AutoFill.inc"
};

// The build fails on a malformed row and names it ("the comparison reduces to (12 == -1)": row 12
// from 0, the option rows counted after the step rows); CheckRows(...).problem says what is wrong.
constexpr int kBadSubCodeRow = CheckRows(kSubCodeRows, kSubCodeOptions).row;
constexpr int kBadAutoFillRow = CheckRows(kAutoFillRows).row;
static_assert(kBadSubCodeRow == -1, "a row of the sub-code table is malformed");
static_assert(kBadAutoFillRow == -1, "a row of the auto-fill table is malformed");

std::unique_ptr<ProblemTable>& SubCodeTableSlot() {
  static std::unique_ptr<ProblemTable> table;
  return table;
}

std::unique_ptr<ProblemTable>& AutoFillTableSlot() {
  static std::unique_ptr<ProblemTable> table;
  return table;
}

// Each unknown sub-code and each missing generator is reported once, not once per problem.
void ReportOnce(const ProblemTable& table, const std::string& caller, const std::string& subCode,
                ProblemTable::Outcome outcome) {
  static std::set<std::string> reported;
  if (outcome == ProblemTable::Outcome::Unknown) {
    if (reported.insert(caller + '\n' + subCode).second)
      std::cerr << caller << ": unknown sub-code \"" << subCode << "\"; the problem record stays cleared\n";
    return;
  }
  for (const std::string& why : table.UnavailableReasons(subCode))
    if (reported.insert(why).second)
      std::cerr << caller << ": " << why << " (sub-code \"" << subCode << "\"); the problem record stays cleared\n";
}

}  // namespace

const ProblemTable& SubCodeTable() {
  auto& slot = SubCodeTableSlot();
  if (!slot) {
    EnsureGeneratorsRegistered();
    slot = std::make_unique<ProblemTable>(kSubCodeRows, kSubCodeOptions, ProblemTable::ArgumentSets::Generators);
  }
  return *slot;
}

const ProblemTable& AutoFillTable() {
  auto& slot = AutoFillTableSlot();
  if (!slot) {
    EnsureGeneratorsRegistered();
    slot =
        std::make_unique<ProblemTable>(kAutoFillRows, std::span<const OptionRow>(), ProblemTable::ArgumentSets::Twins);
  }
  return *slot;
}

void RebuildProblemTables() {
  SubCodeTableSlot().reset();
  AutoFillTableSlot().reset();
}

void NewProblem(std::string subCode) {
  gScore.ProblemCount += 1;
  ProblemRecord& r = gProblem;
  r.ResultDecimals = r.Operand1Decimals = r.Operand2Decimals = r.Operand3Decimals = 0;
  r.Result = r.Operand1 = r.Operand2 = r.Operand3 = 0;
  r.ProblemOption = r.ProblemSize = r.UnitLevel = r.QuestionKind = r.ProblemType = 0;
  r.Amount1Major = r.Amount2Major = r.Amount1Minor = r.Amount2Minor = 0;
  const ProblemTable& table = SubCodeTable();
  const auto outcome = table.Run(subCode, r);
  if (outcome != ProblemTable::Outcome::Done) ReportOnce(table, "NewProblem", subCode, outcome);
}

void AutoFillInput(std::string subCode) {
  // The teacher's choices in ProblemOption, UnitLevel, QuestionKind and ProblemType stay.
  ProblemRecord& r = gProblem;
  r.ResultDecimals = r.Operand1Decimals = r.Operand2Decimals = r.Operand3Decimals = 0;
  r.Result = r.Operand1 = r.Operand2 = r.Operand3 = 0;
  r.ProblemSize = 0;
  r.Amount1Major = r.Amount2Major = r.Amount1Minor = r.Amount2Minor = 0;
  const ProblemTable& table = AutoFillTable();
  const auto outcome = table.Run(subCode, r);
  if (outcome != ProblemTable::Outcome::Done) ReportOnce(table, "AutoFillInput", subCode, outcome);
}

}  // namespace ard
