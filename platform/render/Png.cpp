#include "platform/render/Png.h"

#include "platform/ui/ImageCodec.h"
#include <SDL2/SDL_render.h>

#include <filesystem>

#include "platform/render/Painter.h"
#include "platform/ui/App.h"
#include "platform/ui/Form.h"

namespace ard::render {

namespace {

template <class PaintF>
SDL_Surface* RenderTo(int w, int h, PaintF&& paint) {
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  {
    Painter painter(r, false);
    paint(painter);
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  return s;
}

bool Save(SDL_Surface* s, const std::string& path) {
  if (!s) return false;
  std::error_code ec;
  const std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  const bool ok = ui::image::SavePng(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

SDL_Surface* RenderForm(const ui::Form& form, double scale) {
  View v = ScaledView(form.Width(), form.Height(), scale);
  // The form's corner at the picture's corner.
  v.originX = -RoundPx(form.Left() * v.PerTwip());
  v.originY = -RoundPx(form.Top() * v.PerTwip());
  ui::Form& f = const_cast<ui::Form&>(form);
  return RenderTo(v.sceneWidth, v.sceneHeight, [&](Painter& p) {
    p.SetView(v);
    p.PaintForm(f);
  });
}

SDL_Surface* RenderWorkArea(double scale) {
  const ui::App& app = ui::App::Get();
  const View v = ScaledView(app.WorkAreaWidth(), app.WorkAreaHeight(), scale);
  return RenderTo(v.sceneWidth, v.sceneHeight, [&](Painter& p) {
    p.SetView(v);
    p.PaintWorkArea(Overlays{}, true);
  });
}

SDL_Surface* RenderWorkAreaInWindow(int w, int h) {
  const ui::App& app = ui::App::Get();
  const View v = FitView(app.WorkAreaWidth(), app.WorkAreaHeight(), w, h);
  return RenderTo(w, h, [&](Painter& p) {
    p.SetView(v);
    p.PaintWorkArea(Overlays{}, true);
  });
}

bool WriteFormPng(const ui::Form& form, const std::string& path, double scale) { return Save(RenderForm(form, scale), path); }

bool WriteWorkAreaPng(const std::string& path, double scale) { return Save(RenderWorkArea(scale), path); }

}  // namespace ard::render
