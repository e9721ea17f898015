#include "exercises/geometry/FigureDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "problems/draw/Draw.h"

namespace ard::geometry {
namespace {

int R(double v) { return static_cast<int>(std::lround(v)); }

Segment Line(double x1, double y1, double x2, double y2, bool dotted = false) {
  return {R(x1), R(y1), R(x2), R(y2), dotted};
}

// The four sides of a quadrilateral with a horizontal base B from (x0, y0) and a top side T
// that starts O to the right of the base's left end, C higher.
void Outline(FigurePicture& p, double x0, double y0, double B, double T, double O, double C) {
  p.lines.push_back(Line(x0, y0, x0 + B, y0));
  p.lines.push_back(Line(x0, y0, x0 + O, y0 - C));
  p.lines.push_back(Line(x0 + O, y0 - C, x0 + O + T, y0 - C));
  p.lines.push_back(Line(x0 + O + T, y0 - C, x0 + B, y0));
}

}  // namespace

double FigureScale(int w, int h, double x, double y) {
  if (!(x > 0) || !(y > 0)) return 0;
  const double k = std::min(w / (2 * x), h / (2 * y));
  return k >= 1 ? IntPart(k) : k;
}

FigurePicture DrawFigure(FigureKind figure, Question question, double a, double b, double h, int W, int H) {
  FigurePicture p;
  switch (figure) {
    case FigureKind::Square: {
      p.scale = FigureScale(W, H, a, a);
      if (p.scale <= 0) break;
      const double s = a * p.scale;
      p.box = true;
      p.boxLeft = R((W - s) / 2);
      p.boxTop = R((H - s) / 2);
      p.boxWidth = p.boxHeight = R(s);
      const int right = p.boxLeft + p.boxWidth;
      p.letters.push_back({"a", right + 50, p.boxTop + p.boxHeight / 2 - 100, false,
                           {right, p.boxTop, right, p.boxTop + p.boxHeight}});
      break;
    }
    case FigureKind::Rectangle: {
      p.scale = FigureScale(W, H, b, a);
      if (p.scale <= 0) break;
      p.box = true;
      p.boxWidth = R(b * p.scale);
      p.boxHeight = R(a * p.scale);
      p.boxLeft = R((W - b * p.scale) / 2);
      p.boxTop = R((H - a * p.scale) / 2);
      const int right = p.boxLeft + p.boxWidth, bottom = p.boxTop + p.boxHeight;
      p.letters.push_back({"b", p.boxLeft + p.boxWidth / 2, p.boxTop + 50, true, {p.boxLeft, p.boxTop, right, p.boxTop}});
      p.letters.push_back({"a", p.boxLeft + 80, p.boxTop + p.boxHeight / 2 - 50, false,
                           {p.boxLeft, p.boxTop, p.boxLeft, bottom}});
      break;
    }
    case FigureKind::Parallelogram: {
      const bool area = question != Question::Perimeter;
      // The slant: the other side stands over an offset of at least a quarter of the base, so
      // that nearly equal sides still look slanted; for the area the top side lies at least
      // h - a to the right when the height exceeds the base.
      double o = 0, c = 0;
      if (area) {
        o = a < h ? std::max(a / 4, h - a) : a / 4;
        c = h;
      } else {
        if (a > b) std::swap(a, b);  // the base is the shorter side
        o = std::max(b - a, a / 4);
        c = b > o ? std::sqrt(b * b - o * o) : 0;
      }
      p.scale = FigureScale(W, H, a + o, c);
      if (p.scale <= 0) break;
      const double A = a * p.scale, O = o * p.scale, C = c * p.scale;
      const double x0 = (W - (A + O)) / 2, y0 = (H - C) / 2 + C;
      Outline(p, x0, y0, A, A, O, C);
      p.letters.push_back({"a", R(x0 + O + A / 2), R(y0 - C - 330), true, p.lines[2]});
      if (area) {
        p.lines.push_back(Line(x0 + O + A, y0 - C, x0 + O + A, y0, true));
        p.lines.push_back(Line(x0 + O + A, y0, x0 + A, y0, true));
        p.letters.push_back({"h", R(x0 + O + A + 40), R(y0 - C / 2 - 50), false, p.lines[4]});
      } else {
        p.letters.push_back({"b", R(x0 + O + A - O / 2 + 50), R(y0 - C / 2 - 50), false, p.lines[3]});
      }
      break;
    }
    case FigureKind::Rhombus: {
      p.scale = FigureScale(W, H, b, a);
      if (p.scale <= 0) break;
      const double B = b * p.scale, A = a * p.scale;
      const double lx = (W - B) / 2, ly = H / 2.0, tx = lx + B / 2, ty = (H - A) / 2;
      p.lines.push_back(Line(lx, ly, tx, ty));
      p.lines.push_back(Line(tx, ty, lx + B, ly));
      p.lines.push_back(Line(lx + B, ly, tx, ty + A));
      p.lines.push_back(Line(tx, ty + A, lx, ly));
      p.lines.push_back(Line(lx, ly, lx + B, ly, true));
      p.lines.push_back(Line(tx, ty, tx, ty + A, true));
      p.letters.push_back({"b", R(lx + B / 3), R(ly), false, p.lines[4]});
      p.letters.push_back({"a", R(tx + 50), R(ty + A / 4), false, p.lines[5]});
      break;
    }
    case FigureKind::Trapezoid: {
      // The longer base at the bottom; the top base starts a third of the difference in. A top
      // base given longer than the bottom one still fits the panel.
      const double o = std::max(0.0, RoundUp((b - a) / 3));
      const double extent = std::max(b, o + a);
      p.scale = FigureScale(W, H, extent, h);
      if (p.scale <= 0) break;
      const double A = a * p.scale, B = b * p.scale, O = o * p.scale, C = h * p.scale;
      const double x0 = (W - extent * p.scale) / 2, y0 = (H - C) / 2 + C, yt = (H - C) / 2;
      Outline(p, x0, y0, B, A, O, C);
      p.lines.push_back(Line(x0 + O + A, yt, x0 + O + A, y0, true));
      p.letters.push_back({"a", R(x0 + O + A / 2 - 70), R(yt - 300), false, p.lines[2]});
      p.letters.push_back({"b", R(x0 + B / 2 - 200), R(y0 - 300), false, p.lines[0]});
      p.letters.push_back({"h", R(x0 + O + A + 50), R(yt + C / 2), false, p.lines[4]});
      break;
    }
  }
  return p;
}

}  // namespace ard::geometry
