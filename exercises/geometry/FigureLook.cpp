/*
 * Styles controls that the caller owns and keeps no state of its own. TextLabel gives a label back
 * style 0, and WriteOnGridPaper patches just the board's labels with that style, so it has to run
 * after they are set up. DrawFigure takes its geometry from Outline and TemplateSide and rebuilds
 * the line array for the new figure.
 */
#include "exercises/geometry/FigureLook.h"

#include "exercises/geometry/MeasureBoard.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/frmAnh.h"

namespace ard::geometry {

namespace {
constexpr int kMarksUnder = 60;
}  // namespace

void SetUpBoard(ui::PictureBox& board, int picture) {
  board.SetBorderStyle(0);
  // The picture's rounded corners show the screen behind the board, not a plain square.
  board.SetBackStyle(0);
  board.SetAutoRedraw(true);
  // The picture is stretched to the size the board has at this moment, so the board must be sized
  // before the call.
  board.Surface().PaintPicture(Anh().picbang[picture].Picture(), 0, 0, static_cast<float>(board.Width()),
                               static_cast<float>(board.Height()));
}

void WriteOnGridPaper(ui::PictureBox& board) {
  for (ui::Control* c : board.Children()) {
    auto* label = ui::As<ui::Label>(c);
    if (!label || label->BackStyle() != 0) continue;
    OnPlainPatch(*label, kGridPaper);
    label->SetForeColor(ReadableOn(label->ForeColor(), kGridPaper));
  }
}

void TextLabel(ui::Label& label, int left, int top, double size, uint32_t color) {
  label.SetBackStyle(0);
  label.SetAutoSize(true);
  label.SetForeColor(color);
  label.SetFont({kScreenFace, size, true});
  label.Move(left, top);
}

void SetCaptionWithMarksUnder(ui::Label& label, const std::string& caption) {
  label.SetCaption(caption);  // the label fits its words
  // Added to the height the new caption has just produced; on a label that does not refit itself,
  // every call would add another 60.
  label.SetHeight(label.Height() + kMarksUnder);
}

void SetCaptionWithRoom(ui::Label& label, const std::string& caption) {
  SetCaptionWithMarksUnder(label, caption);
  label.SetWidth(label.Width() + label.Width() / 25);
}

void AnswerBox(ui::TextBox& box, int maxLength, uint32_t back) {
  box.SetBorderStyle(1);
  box.SetBackColor(back);
  box.SetFont({kScreenFace, 14, true});
  box.SetAlignment(ui::kAlignCenter);
  box.SetMaxLength(maxLength);
}

void DrawFigure(ui::ControlArray<ui::Line>& Line1, ui::Shape& circle, int kind, FigureLayout layout) {
  const FigureOutline o = Outline(kind, layout);
  if (o.sides.empty() && !o.circle) return;
  for (int i = Line1.UBound(); i >= 1; --i) Line1.Unload(i);
  const LineEnds top = TemplateSide(layout);
  Line1[0].SetPoints(top.x1, top.y1, top.x2, top.y2);
  // Coloured before the loop below, which sets no colour: the loaded sides take theirs from this
  // template.
  Line1[0].SetBorderColor(o.colour);
  Line1[0].SetVisible(kind == kSquare);
  circle.SetVisible(o.circle);
  if (o.circle) {
    circle.SetBorderColor(o.colour);
    circle.Move(o.centreX - o.radius, o.centreY - o.radius, 2 * o.radius, 2 * o.radius);
    return;
  }
  // The triangle's three sides are elements 1 to 3; the square's top is element 0 itself.
  const size_t first = kind == kSquare ? 1 : 0;
  for (size_t k = first; k < o.sides.size(); ++k) {
    // For the square, sides[1] becomes element 1, as sides[0] is element 0; for the triangle,
    // sides[0] becomes element 1.
    ui::Line& side = Line1.Load(static_cast<int>(k + 1 - first));
    side.SetPoints(o.sides[k].x1, o.sides[k].y1, o.sides[k].x2, o.sides[k].y2);
    side.SetVisible(true);
  }
}

void StyleDot(ui::Shape& dot, uint32_t colour) {
  dot.SetShape(ui::kShapeCircle);
  dot.SetFillStyle(ui::kFillSolid);
  dot.SetFillColor(colour);
  dot.SetBorderColor(colour);
  // The dot stays hidden after styling, so the caller has to show it.
  dot.SetVisible(false);
}

void StyleDot(ui::Shape& dot, uint32_t colour, int left, int top, int width, int height) {
  StyleDot(dot, colour);
  dot.Move(left, top, width, height);
}

void FocusAtEnd(ui::TextBox& box) {
  box.SetFocus();
  box.SetSelStart(ui::CharCount(box.Text()));
}

}  // namespace ard::geometry
