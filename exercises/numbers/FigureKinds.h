#pragma once
// The twelve figure kinds of the recognition screen (triangle, square, circle, rectangle,
// quadrilateral, trapezoid, parallelogram, rhombus, cuboid, cube, sphere, cylinder): each kind's
// name, the pictures that show it and the pictures that do not, and the deal of one problem:
// one to three right pictures and wrong ones for the other places of four.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ard::numbers {

constexpr int kFigureKinds = 12;
constexpr int kFigurePlaces = 4;

struct FigureKind {
  std::string name;
  std::vector<std::string> right;  // picture names (h1..h112) in list order; one listed twice is two entries
  std::vector<std::string> wrong;
};

// Kind 1..12; any other number is taken as kind 1.
const FigureKind& FigureKindAt(int kind);
// "Hình nào dưới đây là <name>?"
std::string FigureQuestion(int kind);

struct FigureDeal {
  int rightCount = 0;
  std::array<std::string, kFigurePlaces> picture;
  std::array<bool, kFigurePlaces> right{};
  std::vector<int> rightPlaces;  // in drawing order: the place of right picture i
};

// One problem of the kind: rightCount (1..3) different entries of the right list on different
// places, the other places filled in place order with different entries of the wrong list.
// Every entry of a list can be drawn; a picture that its list names twice can show twice.
FigureDeal DealFigures(int kind);

}  // namespace ard::numbers
