#pragma once
// The look shared by the boards of the geometry screens: their colours and frame settings,
// where a board stands on the frame, their fonts, a clear label of the board, and the right
// edge that the next element of a line starts from.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/movie/Palette.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::geometry {

// A board that spans the frame starts 1440 twips down, below the icons and the score label, or
// under the score label where a screen puts that lower; it ends at the top of the button bar's
// plate, which the frame's background draws 486 of its 600 pixels down.
constexpr int kBoardTop = 1440;
inline int BoardTopUnderScore(const ScreenFrame& frame) {
  return std::max(kBoardTop, frame.lblMark.Top() + frame.lblMark.Height());
}
constexpr int kBarPlateTop = 7290;

// The colours of a board: the board and its boxes, typed text, the text of a wrong box, the
// headings and strokes, and the panel the figure is drawn on. The board is a deeper green than
// &H8000 so that the silver of a wrong box, the orange of a wrong line and the light green of
// the problem's sentence all read on it.
constexpr uint32_t kBoardBack = movie::Rgb(0, 0x5A, 0);  // dark green
constexpr uint32_t kBoardTyped = 16777215;     // white
constexpr uint32_t kBoardWrong = 12632256;     // grey
constexpr uint32_t kBoardYellow = 65535;
constexpr uint32_t kDrawingBack = movie::Rgb(0x1F, 0x5C, 0x3A);

// The frame settings of a board screen: no background picture, its pad, its feedback pictures
// and the colour of a wrong box.
inline FrameConfig BoardConfig(std::string padMovie, int pictureSet, uint32_t wrongColor) {
  return {.background = 0, .padMovie = std::move(padMovie), .pictureSet = pictureSet, .wrongColor = wrongColor};
}

// The feedback movie and picture stand on `board`.
inline void FeedbackOnBoard(ScreenFrame& frame, ui::PictureBox& board) {
  frame.swfWR.SetContainer(&board);
  frame.imgWR.SetContainer(&board);
}

// The board spans the frame from `left`, `width` wide, under the score down to `bottom`.
inline void SpanUnderScore(const ScreenFrame& frame, ui::Control& board, int left, int width,
                           int bottom = kBarPlateTop) {
  const int boardTop = BoardTopUnderScore(frame);
  board.Move(left, boardTop, width, bottom - boardTop);
}

// The pad and the feedback stand on `board`, and the board spans the frame from `left`, under
// the score down to the bar's plate, in the board's colour.
inline void PutOnBoard(ScreenFrame& frame, ui::PictureBox& board, int left) {
  frame.swfdayso.SetContainer(&board);
  FeedbackOnBoard(frame, board);
  SpanUnderScore(frame, board, left, 10950);
  board.SetBackColor(kBoardBack);
}

// The headings of a problem's board among lblcauhoi(0..3) that the screen has: "Bài toán:" (0),
// the problem's sentence wrapped (1), "Lời giải:" (2) and "Đáp số:" (3), each heading as wide as
// its words.
inline void SetUpHeadings(ui::ControlArray<ui::Label>& lblcauhoi) {
  static constexpr const char* kHeadings[] = {"Bài toán:", nullptr, "Lời giải:", "Đáp số:"};
  for (int i = 0; i < 4; ++i) {
    if (!lblcauhoi.Exists(i)) continue;
    if (i == 1) {
      lblcauhoi[i].SetWordWrap(true);
      continue;
    }
    lblcauhoi[i].SetCaption(kHeadings[i]);
    lblcauhoi[i].SetAutoSize(true);
  }
}

// The template of a figure's sides: a yellow stroke two wide, hidden.
inline void StyleSide(ui::Line& side) {
  side.SetBorderColor(kBoardYellow);
  side.SetBorderWidth(2);
  side.SetVisible(false);
}

// The elements loaded for the previous figure go; element 0, the template, is hidden.
template <class C>
void UnloadFigure(ui::ControlArray<C>& array) {
  for (int i = array.UBound(); i >= 1; --i) array.Unload(i);
  array[0].SetVisible(false);
}

// Transparent text of a board in the screens' face at `size` points in `fore`, centred (a
// revealed answer under its box, a measure on its side).
constexpr TextStyle CentredBoardText(double size, uint32_t fore, bool bold = true) {
  return {.face = kScreenFace, .size = size, .bold = bold, .fore = fore, .transparent = true, .alignment = ui::kAlignCenter};
}

// A label written on a drawing stands on a plain patch of `ground`, the drawing's own colour, so
// that no grid line, side or outline runs through its letters.
inline void OnPlainPatch(ui::Label& label, uint32_t ground) {
  label.SetBackStyle(1);
  label.SetBackColor(ground);
}

inline ui::FontSpec BoardFont(double size, bool bold = true) {
  return {kScreenFace, size, bold, false, false, false};
}

inline void StyleBoardLabel(ui::Label& l, int left, int top, int width, int height, uint32_t colour,
                            ui::FontSpec font) {
  l.SetBackStyle(0);
  l.SetForeColor(colour);
  l.SetFont(std::move(font));
  l.Move(left, top, width, height);
}

// An answer box of the solution lines, hidden until its line is laid out.
inline void StyleAnswerBox(ui::TextBox& box, uint32_t back, uint32_t typed, double points) {
  box.SetBackColor(back);
  box.SetForeColor(typed);
  box.SetAlignment(ui::kAlignCenter);
  box.SetFont(BoardFont(points));
  box.SetVisible(false);
}

}  // namespace ard::geometry
