#pragma once
// The set squares the pupil drags over a board to check angles and lines by eye: the pull-back
// rules of a tool dropped too far out (the drag itself is shell/services/ToolDrag.h) and the set-square
// picture drawn at any size.
#include <string>

#include "platform/ui/Picture.h"
#include "shell/services/ToolDrag.h"

namespace ard::drawing {

// The pull-back rules of the set squares of the angle screen (board 10320 x 6030), tested in
// order on the dropped position; the first that holds is applied.
ToolSpot AngleBoardDrop(ToolSpot at);

// The pull-back rules of the set squares of the line-pair and drawing screens.
ToolSpot LinePairBoardDrop(ToolSpot at);

// A set square with its right angle at one of four corners (turn 0..3: bottom left, bottom
// right, top right, top left) or standing on it, tilted by 45 degrees (turn 4: the right angle
// below, 5: above), as an SVG document of width x height pixels.
std::string SetSquareSvg(int widthPx, int heightPx, int turn);
// The set square of `turn` as a picture of the given size in twips.
ui::PicturePtr SetSquarePicture(int widthTwips, int heightTwips, int turn);

}  // namespace ard::drawing
