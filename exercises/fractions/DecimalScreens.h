#pragma once
// The decimal screens of the fractions and decimals topic, registered with the dispatcher.
namespace ard {

void RegisterDecimalScreens();

}  // namespace ard
