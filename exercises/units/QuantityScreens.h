#pragma once
namespace ard {

// Registers the one-line quantity calculation, the quantity comparison and the clock-time, date
// and year story screens with the dispatcher.
void RegisterQuantityScreens();

}  // namespace ard
