#pragma once
// Drawing helpers for the stand-ins: flat shapes with clean outlines on a Canvas, in twips.
// Each helper leaves the canvas' pen and fill settings as it found them.
#include <cstdint>
#include <string_view>

#include "platform/ui/Canvas.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"

namespace ard::movie::draw {

constexpr uint32_t kNone = 0xFFFFFFFFu;  // no fill / no outline

void Box(ui::Canvas& c, float x, float y, float w, float h, uint32_t fill);
// A rounded rectangle; outlineWidth in pixels at 100 %.
void RoundBox(ui::Canvas& c, float x, float y, float w, float h, float radius, uint32_t fill,
              uint32_t outline = kNone, int outlineWidth = 2);
void Disc(ui::Canvas& c, float cx, float cy, float r, uint32_t fill, uint32_t outline = kNone,
          int outlineWidth = 2, double aspect = 1);
void Segment(ui::Canvas& c, float x1, float y1, float x2, float y2, uint32_t color, int width);
// How many rounded boxes and discs have been rasterised in this process: what keeping the
// shapes of closed windows spares.
uint64_t ShapesDrawn();

// The font size (points) at which one line of text fits w x h twips, at most maxPoints.
double FitFontSize(std::string_view text, float w, float h, bool bold, double maxPoints = 48);
// Text centred on (cx, cy).
void CenteredText(ui::Canvas& c, std::string_view text, float cx, float cy, double points, uint32_t color,
                  bool bold = true);
// Centred text, shrunk to fit the box.
void FittedText(ui::Canvas& c, std::string_view text, float x, float y, float w, float h, uint32_t color,
                bool bold = true, double maxPoints = 48);

// A picture fitted into the box keeping its aspect, centred.
void Picture(ui::Canvas& c, const ui::PicturePtr& p, float x, float y, float w, float h);
// A picture of size s (its longer side) centred on (cx, cy).
void PictureAt(ui::Canvas& c, const ui::PicturePtr& p, float cx, float cy, float s);

}  // namespace ard::movie::draw
