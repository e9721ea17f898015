#pragma once
// The capacity and mass screens: litres on containers, pouring litres, and the two-pan balance.

namespace ard {

void RegisterCapacityScreens();

}  // namespace ard
