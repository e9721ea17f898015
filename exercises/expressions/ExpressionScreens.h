#pragma once
namespace ard {

// Registers the screens of numerical expressions with the dispatcher.
void RegisterExpressionScreens();

}  // namespace ard
