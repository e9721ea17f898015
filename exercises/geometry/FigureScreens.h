#pragma once
// The geometry screens of unit squares and cubes, points, segments and solids.
namespace ard {

void RegisterFigureScreens();

}  // namespace ard
