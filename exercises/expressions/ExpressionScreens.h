#pragma once
namespace ard {

// Registers the screens of numerical expressions, of expressions with letters and of the
// properties of addition with the dispatcher.
void RegisterExpressionScreens();

}  // namespace ard
