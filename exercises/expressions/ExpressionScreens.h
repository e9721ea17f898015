#pragma once
namespace ard {

// Registers the screens of numerical expressions and of the properties of addition with the
// dispatcher.
void RegisterExpressionScreens();

}  // namespace ard
