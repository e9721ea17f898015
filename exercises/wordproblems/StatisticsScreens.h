#pragma once
// The screens of charts, map scales, percentages, statistics and the pocket calculator,
// registered with the dispatcher by window name.
namespace ard {

void RegisterStatisticsScreens();

}  // namespace ard
