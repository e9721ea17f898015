#pragma once
// The generators are registered family by family: each family folder of problems/ has one
// registration function, and EnsureGeneratorsRegistered makes all of those calls once, before the
// problem tables are compiled. A new family adds its folder, its function here and one call.

namespace ard {

void RegisterNumberGenerators();
void RegisterArithmeticGenerators();
void RegisterFractionGenerators();
void RegisterDecimalGenerators();
void RegisterQuantityGenerators();
void RegisterMoneyGenerators();
void RegisterTimeGenerators();
void RegisterCalendarGenerators();
void RegisterChartGenerators();
void RegisterExpressionGenerators();
void RegisterGeometryGenerators();
void RegisterWordProblemGenerators();

void EnsureGeneratorsRegistered();

}  // namespace ard
