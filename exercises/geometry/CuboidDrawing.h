#pragma once
// The cube or cuboid of the volume screen in an oblique view: the front face in its true
// measures, the receding edges going up and to the right. A cube recedes by a shortened depth
// in both directions; a cuboid's receding edge has the true width, its slant chosen from the
// width against the height. The scale is whole twips per unit, finer for a short length, and
// smaller still when the solid would not fit its panel.
#include <array>

namespace ard::geometry {

struct CuboidPicture {
  std::array<int, 8> x{}, y{};  // corners: front 0..3 (bottom left, anticlockwise), back 4..7
  int scale = 0;                 // twips per unit
  double across = 0, up = 0;     // the receding edge in units
};

// The twelve edges as corner pairs; the three at corner 7 (6, 7 and 8) are hidden.
constexpr std::array<std::array<int, 2>, 12> kCuboidEdges{
    {{0, 1}, {1, 2}, {3, 2}, {3, 4}, {4, 5}, {5, 6}, {7, 6}, {0, 7}, {7, 4}, {1, 6}, {2, 5}, {0, 3}}};
constexpr bool HiddenCuboidEdge(int edge) { return edge >= 6 && edge <= 8; }

CuboidPicture DrawCubePicture(double edge, int width, int height);
CuboidPicture DrawCuboidPicture(double length, double widthOfSolid, double heightOfSolid, int width, int height);

}  // namespace ard::geometry
