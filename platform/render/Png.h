#pragma once
// Pictures of the scene without a display: a software renderer on a memory surface, saved as
// PNG. Used by tests and to look at a screen as a pupil would see it.
#include <SDL2/SDL_surface.h>

#include <string>

namespace ard::ui {
class Form;
}

namespace ard::render {

// The form alone (frame and title strip included), shown or not; scale 1 is 100 %.
bool WriteFormPng(const ui::Form& form, const std::string& path, double scale = 1);
// The whole work area as the window shows it: every loaded, visible form and what lies on top.
bool WriteWorkAreaPng(const std::string& path, double scale = 1);

// The same pictures as surfaces (ARGB8888, the caller frees them); nullptr on failure.
SDL_Surface* RenderForm(const ui::Form& form, double scale = 1);
SDL_Surface* RenderWorkArea(double scale = 1);
// The whole work area fitted into a window of w x h pixels as the window draws it (the scale
// that fits, the letterbox around the scene).
SDL_Surface* RenderWorkAreaInWindow(int w, int h);

}  // namespace ard::render
