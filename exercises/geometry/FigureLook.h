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
// The words written on the squared paper of picbang(2) (the labels `board` holds, and the
// elements later loaded from them): each on a white patch that hides the grid under its letters,
// in its colour or, where that never reads on white, the nearest shade of it that does.
inline constexpr uint32_t kGridPaper = 0xFFFFFF;
void WriteOnGridPaper(ui::PictureBox& board);
void TextLabel(ui::Label& label, int left, int top, double size, uint32_t color);
// A new caption for a one-line label of TextLabel with a few pixels under its line for the marks
// under its letters (the dot of "ạ", "ộ"), which a label on a patch of its own does not draw past
// its box.
void SetCaptionWithMarksUnder(ui::Label& label, const std::string& caption);
// The same with a twenty-fifth more room than its words take at 100 %: drawn larger, the words
// grow a little more than the scale and stay whole.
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
