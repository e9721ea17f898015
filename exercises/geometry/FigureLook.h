#pragma once
// The look the point, line and segment screens share: their board with the store's picture,
// and labels and answer boxes in the program's face.
#include <cstdint>
#include <string>

#include "exercises/geometry/PointFigures.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"

namespace ard::geometry {

// The board, at its place, showing picbang(`picture`) of the picture store over its whole size.
void SetUpBoard(ui::PictureBox& board, int picture);
void TextLabel(ui::Label& label, int left, int top, double size, uint32_t color);
// A new caption for a one-line label of TextLabel, with a twenty-fifth more room than its words
// take at 100 %: drawn larger, the words grow a little more than the scale and stay whole.
void SetCaptionWithRoom(ui::Label& label, const std::string& caption);
// A bordered centred answer box in the screens' face on `back`, of up to maxLength characters.
void AnswerBox(ui::TextBox& box, int maxLength, uint32_t back);
// Draws figure `kind` in `layout` with the sides Line1 (element 0, the design-time top side, is
// the template of the loaded ones) and the circle: the previous figure goes. A kind that is no
// figure changes nothing.
void DrawFigure(ui::ControlArray<ui::Line>& Line1, ui::Shape& circle, int kind, FigureLayout layout);
// A filled round dot of one colour, hidden: where it stands, or in a box of width x height at
// (left, top).
void StyleDot(ui::Shape& dot, uint32_t colour);
void StyleDot(ui::Shape& dot, uint32_t colour, int left, int top, int width, int height);
// The focus in `box` with the caret after its text.
void FocusAtEnd(ui::TextBox& box);

}  // namespace ard::geometry
