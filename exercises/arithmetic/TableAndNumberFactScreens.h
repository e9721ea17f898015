#pragma once
namespace ard {

// Registers the multiplication and division tables and the screens of the number facts built on
// them (the facts with pictures, divisibility, place value, averages) with the dispatcher by
// their window names.
void RegisterTableAndNumberFactScreens();

}  // namespace ard
