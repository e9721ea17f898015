#pragma once
// The capacity screens: litres on containers, and pouring litres.

namespace ard {

void RegisterCapacityScreens();

}  // namespace ard
