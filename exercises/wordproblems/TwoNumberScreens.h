#pragma once
namespace ard {

// Registers the find-x screen and the two-number problem screen with the dispatcher.
void RegisterTwoNumberScreens();

}  // namespace ard
