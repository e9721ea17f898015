#pragma once
namespace ard {

// Registers the screen of the properties of multiplication and division with the dispatcher.
void RegisterPropertyScreens();

}  // namespace ard
