#pragma once
// The shape screens: recognising figures.
namespace ard {

void RegisterShapeScreens();

}  // namespace ard
