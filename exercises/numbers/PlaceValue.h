#pragma once
// The places of a whole number of up to twelve digits, as the place-value screen asks for them:
// hundreds, tens and units one digit each, the thousands, millions and billions their whole
// group (12,345 splits into nghìn "12", trăm "3", chục "4", đơn vị "5"; the group of 1,034,567's
// thousands is "034").
#include <array>
#include <string>
#include <string_view>

namespace ard::numbers {

// Index 0 tỷ, 1 triệu, 2 nghìn, 3 trăm, 4 chục, 5 đơn vị.
inline constexpr std::array<std::string_view, 6> kPlaceNames = {"tỷ", "triệu", "nghìn", "trăm", "chục", "đơn vị"};

struct PlaceSplit {
  std::array<std::string, 6> places;  // "" for a place the number does not have
  int rows = 0;                       // the number of places shown: the last `rows` indexes
};

// An empty text or one of more than twelve characters fills nothing and shows no row.
PlaceSplit SplitPlaces(std::string_view digits);

}  // namespace ard::numbers
