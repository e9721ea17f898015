#pragma once
namespace ard {

// Registers the fraction screens with the dispatcher by window name.
void RegisterFractionScreens();

}  // namespace ard
