#pragma once
// The capacity and mass screens: litres on containers.

namespace ard {

void RegisterCapacityScreens();

}  // namespace ard
