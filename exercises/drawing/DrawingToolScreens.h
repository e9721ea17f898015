#pragma once
// The screens on which the pupil checks drawings with set squares: one line each.
namespace ard {
void RegisterDrawingToolScreens();
}
