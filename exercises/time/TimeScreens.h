#pragma once
// The clock and calendar screens: reading a clock, time quantities in columns, the month pages
// and the week strip.
namespace ard {

void RegisterTimeScreens();

}  // namespace ard
