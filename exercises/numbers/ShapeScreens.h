#pragma once
// The shape screens: recognising figures, sorting object pictures by shape.
namespace ard {

void RegisterShapeScreens();

}  // namespace ard
