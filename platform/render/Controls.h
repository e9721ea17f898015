#pragma once
// The parts of the scene that are not one control kind: a form's client area and title strip,
// the open list of a combo box, the tool tip. Used by the Painter.
#include <SDL2/SDL_rect.h>

#include <string>
#include <string_view>

#include "platform/render/Kinds.h"
#include "platform/render/View.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace ard::movie {
class Movie;
}

namespace ard::render {

void RegisterBuiltinPainters();

// Back colour, picture and (for a message box) its icon.
void PaintFormClient(Pixmap& pm, const PaintContext& ctx);
// Whether the client needs more than its back colour (a picture, drawings, an icon).
bool FormClientNeedsPixmap(ui::Form& f);
void PaintTitleBar(Pixmap& pm, const PaintContext& ctx, bool closeBox);
// ctx.control is the combo box whose list is open.
void PaintDropList(Pixmap& pm, const PaintContext& ctx);
void PaintToolTip(Pixmap& pm, double scale, std::string_view text);
void ToolTipSize(double scale, std::string_view text, int& w, int& h);
// Notes the drawings an image will show later, at the size it will show them on the target
// `view` draws, to be drawn into the store while the program is idle: its own picture while it
// is hidden, and the pictures it is to show (PicturesToCome, DrawingsToCome and, at their places,
// PlacedPicturesToCome).
void NoteDrawingsToCome(ui::Image& img, bool hidden, const View& view);
// The same for a picture box's picture while the box is hidden (drawn at its own size).
void NoteHiddenDrawing(const ui::PicturePtr& picture, double scale);
// The same for the pictures of the looks a movie is to show (Movie::LooksToCome), at the sizes
// its surface draws them with its corner at (originX, originY) target pixels.
void NoteMovieDrawingsToCome(const movie::Movie& m, double scale, double originX, double originY);
// Where an image in a w x h box (target pixels, from the box's corner) draws a picture: stretched
// to the box inside its border, or at the picture's own size.
SDL_FRect ImagePictureBox(const ui::Image& img, const ui::Picture& p, const PaintContext& ctx, float w, float h);
// Button, check, option and frame captions mark their access key with "&" ("&Thoát"), which is
// not shown; "&&" shows one "&". The caption as drawn.
std::string WithoutMnemonic(std::string_view caption);
// Where a w x h tip goes for the pointer at px, py (target pixels): below the pointer, above it
// when there is no room below, and always inside the scene (the work area).
SDL_Rect PlaceToolTip(const SDL_Rect& scene, int px, int py, int w, int h, double scale);

}  // namespace ard::render
