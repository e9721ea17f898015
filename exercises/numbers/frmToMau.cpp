/*
 * Runs a colouring exercise in which the pupil picks a paint and clicks a lamp post or pencil on a
 * chalkboard. The constructor builds the pictures, controls and click handlers once; each problem
 * then goes from the shared problem record into colouring_, which decides the question, the kind
 * of object, the sizes and the colours. Clicks, hints and resets change colouring_ first, and
 * PaintBodies then copies its colours to the screen. The visibility of the three paints doubles as
 * the lock on painting: a check hides them, and a new question or a reset shows them again.
 */
#include "exercises/numbers/frmToMau.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <string>

#include "exercises/numbers/CountingLooks.h"
#include "exercises/numbers/RowLooks.h"
#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "problems/NewProblem.h"
#include "problems/time/Calendar.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using numbers::Colouring;

// Indexed by object number, not by place: from left to right the posts are 0, 4, 2, 3, 1. Left
// edges are in twips, measured inside the chalkboard.
constexpr int kPostLeft[Colouring::kPosts] = {1580, 6838, 4498, 5670, 2750};
// kGround is the y of the posts' feet and kUnit the length of one unit of an object's value, for
// posts and pencils alike.
constexpr int kPostWidth = 560, kGround = 5745, kUnit = 600;
constexpr int kPencilLeft = 960, kPencilHeight = 555;
constexpr int kPencilTop[Colouring::kPencils] = {2260, 3440, 4605};
constexpr uint32_t kPostBorder = 16512, kPostPattern = 16576;

// The viewBox equals the picture's size, so coordinates in the body are pixels. The body goes in
// as it is and must already be valid SVG.
ui::PicturePtr Svg(const std::string& body, int w, int h) {
  return ui::Picture::FromMemory("<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                                 std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
                                 "'>" + body + "</svg>");
}

// The chalkboard: green, ruled in squares of 600 twips (40 pixels) by lines faint enough that the
// light yellow question on them keeps 4.5:1.
ui::PicturePtr Chalkboard() {
  std::string body = "<rect width='600' height='410' fill='#2F6B3A'/>";
  for (int x = 40; x < 600; x += 40)
    body += "<line x1='" + std::to_string(x) + "' y1='0' x2='" + std::to_string(x) + "' y2='410' stroke='#3D7A4A' stroke-width='1'/>";
  for (int y = 40; y < 410; y += 40)
    body += "<line x1='0' y1='" + std::to_string(y) + "' x2='600' y2='" + std::to_string(y) + "' stroke='#3D7A4A' stroke-width='1'/>";
  // Drawn last so that it covers the ends of the ruled lines. A stroke of 4 centred 2 pixels in
  // fills exactly the outer 4 pixels.
  body += "<rect x='2' y='2' width='596' height='406' fill='none' stroke='#A06C4A' stroke-width='4'/>";
  return Svg(body, 600, 410);
}

ui::PicturePtr Lamp() {
  return Svg("<path d='M6 30 Q20 -2 34 30 Z' fill='#FFD23F' stroke='#2B2D42' stroke-width='2'/>"
             "<rect x='14' y='30' width='12' height='10' fill='#B8BCC8' stroke='#2B2D42' stroke-width='2'/>",
             40, 41);
}

ui::PicturePtr PencilTip() {
  return Svg("<path d='M1 2 L38 19 L1 36 Z' fill='#F3D9A4' stroke='#2B2D42' stroke-width='2' stroke-linejoin='round'/>"
             "<path d='M27 14 L38 19 L27 24 Z' fill='#2B2D42'/>",
             40, 38);
}

// The colour here affects the splash's picture alone. What gets painted is the kPaint constant
// that the constructor passes to PickColour, so the two have to be changed together.
ui::PicturePtr Splash(const char* colour) {
  return Svg(std::string("<path d='M30 6 Q40 0 44 12 Q60 8 56 24 Q68 32 56 40 Q60 56 44 52 Q36 64 28 52 Q12 60 14 44 "
                         "Q0 36 12 28 Q6 12 22 14 Q22 4 30 6 Z' fill='") +
                 colour + "' stroke='#2B2D42' stroke-width='2'/>",
             66, 60);
}

ui::PicturePtr CrossMark() {
  return Svg("<path d='M8 8 L52 52 M52 8 L8 52' stroke='#111111' stroke-width='9' stroke-linecap='round'/>", 60, 60);
}

// A transparent click area, stretched to each problem's own size: made at that size without
// the rasteriser.
ui::PicturePtr Nothing() {
  // SDL clears a new surface to zero, which in ARGB8888 means alpha 0, so no drawing is needed to
  // make it transparent.
  return ui::Picture::FromDrawer(4, 4, [](int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); });
}

// The body of a lamp post or of a pencil: filled, with a border of 2.
ui::Shape& Body(ui::Control& c, uint32_t border, uint32_t fill) {
  // The fill colour is that of the hatching; the back colour, set later by PaintBodies, carries
  // the paint. A control that is not a Shape makes the cast throw.
  auto& body = dynamic_cast<ui::Shape&>(c);
  body.SetBackStyle(1);
  body.SetBorderColor(border);
  body.SetBorderWidth(2);
  body.SetFillColor(fill);
  return body;
}
void PostBody(ui::Control& c, const LayoutRow&) { Body(c, kPostBorder, kPostPattern); }
void PencilBody(ui::Control& c, const LayoutRow&) {
  dynamic_cast<ui::Shape&>(c).SetShape(ui::kShapeRoundedRectangle);
  Body(c, 0, 0);
}

constexpr TextStyle kColourBox{.back = numbers::kPaintWhite, .border = 1};

// The design: the chalkboard clear of the button bar with the question on it; five lamp posts
// standing on the ground and three pencils in a column (their lamps, tips and click areas placed
// when drawn); right of the board the three paints, the chosen colour's box with its name, and
// the feedback, which takes the place of the paints (a check hides them).
constexpr LayoutRow kLayout[] = {
    {"Picture1", -1, 660, 1200, 9000, 6000, numbers::kBorderless},
    {"lblcauhoi", -1, 450, 480, kKeep, kKeep, Look::Label, 16, 8454143},
    {"swfWR", -1, 9960, 1600, 1800, 1800},
    {"imgWR", -1, 9900, 3700, 1950, 1252},
    {"Shape2", 0, kPostLeft[0], kGround - kUnit, kPostWidth, kUnit, PostBody},
    {"Shape2", 1, kPostLeft[1], kGround - kUnit, kPostWidth, kUnit, PostBody},
    {"Shape2", 2, kPostLeft[2], kGround - kUnit, kPostWidth, kUnit, PostBody},
    {"Shape2", 3, kPostLeft[3], kGround - kUnit, kPostWidth, kUnit, PostBody},
    {"Shape2", 4, kPostLeft[4], kGround - kUnit, kPostWidth, kUnit, PostBody},
    {"Shape1", 0, kPencilLeft, kPencilTop[0], kUnit, kPencilHeight, PencilBody},
    {"Shape1", 1, kPencilLeft, kPencilTop[1], kUnit, kPencilHeight, PencilBody},
    {"Shape1", 2, kPencilLeft, kPencilTop[2], kUnit, kPencilHeight, PencilBody},
    {"Imgmaudo", -1, 9930, 1740},
    {"Imgmauvang", -1, 9900, 2700},
    {"Imgmauxanh", -1, 9780, 3660},
    {"PicColorSelect", -1, 9930, 4770, 1035, 1005, kColourBox},
    {"LblMau", -1, 0, 360, 1005, 330, numbers::CentredText(12, movie::palette::kInk)},
};

}  // namespace

frmToMau::frmToMau() : ExerciseForm(std::string(kWindowName), ShapeFrameConfig(0, "mangso.swf")) {
  // The pictures come first: a row that keeps a picture's size keeps the size it gives.
  Picture1.SetPicture(Chalkboard());
  // The array elements must exist before LayOut, whose rows address them by index.
  for (int i = 0; i < Colouring::kPosts; ++i) {
    Shape2.Add(i);
    imgbongden.Add(i).SetPicture(Lamp());
    ui::Image& area = Imgcotden.Add(i);
    area.SetStretch(true);
    area.SetPicture(Nothing());
  }
  for (int i = 0; i < Colouring::kPencils; ++i) {
    Shape1.Add(i);
    imgchi.Add(i).SetPicture(PencilTip());
    ui::Image& area = imgbutchi.Add(i);
    area.SetStretch(true);
    area.SetPicture(Nothing());
  }
  imggachcheo.SetPicture(CrossMark());
  Imgmaudo.SetPicture(Splash("#EF476F"));
  Imgmauvang.SetPicture(Splash("#FFD23F"));
  Imgmauxanh.SetPicture(Splash("#118AB2"));
  LayOut(kLayout);
  imggachcheo.SetVisible(false);
  LblMau.SetCaption("Màu");
  Imgmaudo.Click = [this](int) { PickColour(numbers::kPaintRed, "Đỏ"); };
  Imgmauvang.Click = [this](int) { PickColour(numbers::kPaintYellow, "Vàng"); };
  Imgmauxanh.Click = [this](int) { PickColour(numbers::kPaintBlue, "Xanh"); };
  Imgcotden.On(&ui::Image::Click, [this](int i) { ClickObject(true, i); });
  imgbutchi.On(&ui::Image::Click, [this](int i) { ClickObject(false, i); });
}

void frmToMau::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  // Set after NewProblem, so the colour name drawn here is the one that DrawProblem reads.
  gProblem.ProblemData.v = RandomItem(numbers::ColourNames());
}

void frmToMau::DrawProblem() {
  swfdayso.SetVisible(false);
  imggachcheo.SetVisible(false);
  imggachcheo.Move(0, 0);
  ShowPaints(true);
  PicColorSelect.SetVisible(false);
  // White marks that no colour has been picked since this question was drawn; ResetScreen tests
  // for it.
  PicColorSelect.SetBackColor(numbers::kPaintWhite);
  // A colour name the question cannot ask for (from the teacher's data) is replaced by one it can.
  if (numbers::ColourValue(gProblem.ProblemData.Text()) == 0) gProblem.ProblemData.v = RandomItem(numbers::ColourNames());
  // Everything below reads the new question from colouring_, so this comes before the caption, the
  // sizes and the painting.
  colouring_.NewQuestion(gProblem.QuestionKind, gProblem.ProblemData.Text());
  lblcauhoi.SetCaption(colouring_.Question());
  const bool posts = colouring_.Posts();
  for (int i = 0; i < Colouring::kPosts; ++i) {
    const bool shown = posts && colouring_.IsDrawn(i);
    ui::Shape& body = Shape2[i];
    // A value below 1 still gives a body one unit high. With value 3 the height is 1800, so the
    // top is at 5745 - 1800 = 3945, the lamp at 3345, and the click area runs from 3345 down to
    // the ground.
    const int height = kUnit * std::max(1, colouring_.Value(i));
    body.Move(body.Left(), kGround - height, kPostWidth, height);
    imgbongden[i].Move(body.Left() - 20, body.Top() - 600);
    // 600 wide against the body's 560, so it reaches 20 twips past the post on both sides and
    // takes in the lamp above it.
    Imgcotden[i].Move(body.Left() - 20, body.Top() - 600, 600, height + 600);
    for (ui::Control* c : {static_cast<ui::Control*>(&body), static_cast<ui::Control*>(&imgbongden[i]),
                           static_cast<ui::Control*>(&Imgcotden[i])})
      c->SetVisible(shown);
  }
  for (int i = 0; i < Colouring::kPencils; ++i) {
    const bool shown = !posts && colouring_.IsDrawn(i);
    ui::Shape& body = Shape1[i];
    const int length = kUnit * std::max(1, colouring_.Value(i));
    body.Move(kPencilLeft, kPencilTop[i], length, kPencilHeight);
    // The tip starts 120 twips before the body's end. With value 4 the body runs from 960 to 3360
    // and the 600-twip tip from 3240 to 3840, which is also where the click area ends.
    imgchi[i].Move(length + 840, kPencilTop[i] - 8);
    imgbutchi[i].Move(kPencilLeft, kPencilTop[i], length + 480, kPencilHeight);
    for (ui::Control* c : {static_cast<ui::Control*>(&body), static_cast<ui::Control*>(&imgchi[i]),
                           static_cast<ui::Control*>(&imgbutchi[i])})
      c->SetVisible(shown);
  }
  PaintBodies();
}

// Needed after every change to colouring_, which does not touch the screen itself. The kind not in
// the question is set back to white.
void frmToMau::PaintBodies() {
  for (int i = 0; i < Colouring::kPosts; ++i) {
    Shape2[i].SetBackColor(colouring_.Posts() ? colouring_.Colour(i) : numbers::kPaintWhite);
    Shape2[i].SetFillStyle(ui::kFillDiagonalCross);
  }
  for (int i = 0; i < Colouring::kPencils; ++i) {
    Shape1[i].SetBackColor(colouring_.Posts() ? numbers::kPaintWhite : colouring_.Colour(i));
    Shape1[i].SetFillStyle(ui::kFillHorizontalLine);
  }
}

void frmToMau::ShowPaints(bool shown) {
  for (ui::Image* paint : {&Imgmaudo, &Imgmauvang, &Imgmauxanh}) paint->SetVisible(shown);
}

void frmToMau::PickColour(uint32_t colour, const char* name) {
  paint_ = colour;
  PicColorSelect.SetVisible(true);
  PicColorSelect.SetBackColor(colour);
  LblMau.SetCaption(name);
}

void frmToMau::ClickObject(bool post, int i) {
  // Painting stops with the check: the paints are hidden or the buttons covered.
  const ui::Image* cover = imgButton.Find(1);
  // Find gives null when there is no such cover, which then does not block painting.
  if (!Imgmaudo.Visible() || !Imgmauvang.Visible() || !Imgmauxanh.Visible() || (cover && cover->Visible())) return;
  // Posts and pencils share the same index range, so a click on the other kind would otherwise
  // paint the wrong object.
  if (post != colouring_.Posts()) return;
  colouring_.Paint(i, paint_);
  PaintBodies();
}

// No painting until the next question or a reset (a check with nothing painted puts the paints
// away as well).
void frmToMau::CheckRefused() {
  ExerciseForm::CheckRefused();
  ShowPaints(false);
  PicColorSelect.SetVisible(false);
}

void frmToMau::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  ShowPaints(false);
  PicColorSelect.SetVisible(false);
}

void frmToMau::ShowSolution() {
  const int t = colouring_.TargetIndex();
  // Inside the class this is the member Body(int), which picks the post or pencil by the
  // question's kind, not the styling helper above.
  ui::Shape& body = Body(t);
  if (colouring_.Posts())
    imggachcheo.Move(body.Left() - 300, body.Top() + 100);
  else
    imggachcheo.Move(body.Left() + 300, body.Top() - 200);
  imggachcheo.SetVisible(true);
  // Brought to the front so that the body does not hide the cross.
  imggachcheo.ZOrder(0);
}

// The cross gives way to the painted answer: PaintHint changes the colours held in colouring_, and
// PaintBodies shows them.
void frmToMau::RevealHint() {
  imggachcheo.SetVisible(false);
  colouring_.PaintHint();
  PaintBodies();
}

void frmToMau::ResetScreen() {
  imggachcheo.SetVisible(false);
  imggachcheo.Move(0, 0);
  ShowPaints(true);
  // The check hid this box. It returns if a colour was picked during this question, and paint_
  // still holds that colour, so the pupil can go on painting without choosing again.
  PicColorSelect.SetVisible(PicColorSelect.BackColor() != numbers::kPaintWhite);
  colouring_.Clear();
  PaintBodies();
}

}  // namespace ard
