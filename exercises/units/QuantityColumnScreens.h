#pragma once
namespace ard {

// Registers the two column-calculation screens of two-unit quantities (measurement and time)
// with the dispatcher.
void RegisterQuantityColumnScreens();

}  // namespace ard
