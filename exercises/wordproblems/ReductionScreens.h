#pragma once
namespace ard {

// Registers the word-problem screens solved through one unit and the motion problems with the
// dispatcher.
void RegisterReductionScreens();

}  // namespace ard
