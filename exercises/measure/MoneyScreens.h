#pragma once
namespace ard {

// Registers the unit and time-unit conversion screens and the money screens (getting to know,
// changing, comparing, calculating and shopping) with the dispatcher.
void RegisterMoneyScreens();

}  // namespace ard
