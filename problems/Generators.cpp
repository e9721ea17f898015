#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"

namespace ard {
namespace {

// The quantity generators' own family names two of the table's generators differently; the
// table keeps its names and reaches them under both.
struct Alias {
  const char* tableName;
  const char* familyName;
};
constexpr Alias kAliases[] = {
    {"Random1242", "RandomFTU1202"},     {"RandomFTU4116", "RandomFTU4116Mul"}, {"RandomFTU4116_2", "RandomFTU4116Div"},
    {"InputFTU4116", "InputFTU4116Mul"}, {"InputFTU4116_2", "InputFTU4116Div"},
};

}  // namespace

void EnsureGeneratorsRegistered() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterNumberGenerators();
  RegisterArithmeticGenerators();
  RegisterFractionGenerators();
  RegisterDecimalGenerators();
  RegisterQuantityGenerators();
  RegisterMoneyGenerators();
  RegisterTimeGenerators();
  RegisterCalendarGenerators();
  RegisterChartGenerators();
  RegisterExpressionGenerators();
  RegisterGeometryGenerators();
  RegisterWordProblemGenerators();
  // Further families register here, before the aliases are drawn.
  for (const Alias& a : kAliases) {
    RegisterGeneratorAlias(a.tableName, a.familyName);
    RegisterGeneratorAlias(a.familyName, a.tableName);
  }
}

}  // namespace ard
