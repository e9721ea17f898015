#pragma once
// The shape screens: recognising figures, sorting object pictures by shape, finding objects
// under flower cards, the triangle puzzle, colouring, counting shapes in composite drawings and
// counting figures in lettered drawings; and what the object-picture screens share.
#include <string>

#include "shell/frame/ExerciseForm.h"

namespace ard {

void RegisterShapeScreens();

// The frame of the object-picture screens: the bar's gap is (7000 - n x 750) / (n - 1) for n
// buttons, background 0, the given pad movie.
FrameConfig NarrowBarConfig(std::string padMovie);
// The frame with the ordinary bar, on background picture `background` with the given pad movie.
FrameConfig ShapeFrameConfig(int background, std::string padMovie);
// The object picture (group 1..4, picture 1..9) can be shown: it is in the picture store.
bool ShapePictureShown(int group, int picture);

}  // namespace ard
