#pragma once
// The number-notation screens: reading and writing numbers, place value, relations between
// numbers.
namespace ard {

void RegisterNotationScreens();

}  // namespace ard
