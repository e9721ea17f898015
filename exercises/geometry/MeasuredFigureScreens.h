#pragma once
// The geometry screens of measures: perimeter, area and volume worked out line by line.
namespace ard {

void RegisterMeasuredFigureScreens();

}  // namespace ard
