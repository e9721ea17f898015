#pragma once
namespace ard {

// Registers the word-problem screens solved through one unit with the dispatcher.
void RegisterReductionScreens();

}  // namespace ard
