#include "exercises/drawing/MidpointRuler.h"

#include <algorithm>
#include <cmath>

#include "shell/services/Layout.h"

namespace ard::drawing {

int MidpointUnitTwips(const std::string& unit) { return unit == "dm" ? 1680 : 840; }

MidpointLayout LayOutMidpointSegment(int kind, const std::string& unit, int halfUnits) {
  const double h = static_cast<double>(MidpointUnitTwips(unit)) * halfUnits;
  MidpointLayout m;
  if (kind == 0) {
    // The sine's angle is taken with 3.04 for pi: the fall is a little less than the run's 33
    // degrees, as the falling ruler picture is drawn.
    const double dx = h * std::cos(33 * 3.14 / 180) + 25, dy = h * std::sin(33 * 3.04 / 180) + 30;
    m.start = {1650, 1005};
    m.middle = {m.start.x + dx, m.start.y + dy};
    m.end = {m.middle.x + dx, m.middle.y + dy};
    m.startDot = {1620, 930};
    m.middleDot = {m.middle.x, m.middle.y - 50};
    m.endDot = {m.end.x, m.end.y - 50};
    m.startLetter = {1620, 660};
    m.endLetter = {m.end.x + 100, m.end.y - 100};
    m.middleLetter = {m.middle.x + 20, m.middle.y - 350};
  } else if (kind == 1) {
    const double a = 3.14 / 6;
    m.start = {1140, 5070};
    m.middle = {m.start.x + h * std::cos(a) - 5, m.start.y - h * std::sin(a) - 5};
    m.end = {m.middle.x + h * std::cos(a) - 10, m.middle.y - h * std::sin(a) - 10};
    m.startDot = {1110, 5010};
    m.middleDot = {m.middle.x - 30, m.middle.y - 50};
    m.endDot = {m.end.x - 30, m.end.y - 50};
    m.startLetter = {1020, 4650};
    m.endLetter = {m.end.x + 100, m.end.y - 100};
    m.middleLetter = {m.middle.x - 10, m.middle.y - 350};
  } else {
    const double x0 = halfUnits == 5 ? 500 : halfUnits == 4 ? 1500 : halfUnits == 3 || halfUnits == 2 ? 2000 : 4000;
    m.start = {x0, 2970};
    m.middle = {x0 + h, 2970};
    m.end = {x0 + 2 * h, 2970};
    m.startDot = {x0, 2910};
    m.middleDot = {x0 + h - 15, 2910};
    m.endDot = {x0 + 2 * h, 2910};
    m.startLetter = {x0 - 250, 2820};
    m.endLetter = {x0 + 2 * h + 100, 2820};
    m.middleLetter = {x0 + h + 5, 2610};
  }
  return m;
}

std::string MidpointRulerPicture(const std::string& unit, int n) {
  return CommonPath("Khac\\Rulers\\thuocTD" + unit + std::to_string(n) + ".gif");
}

Edge MidpointRulerEdge(int picture, int pictureWidth) {
  if (picture == 2) return {{7470, 4500}, {360, 0}};
  if (picture == 3) return {{0, 4290}, {7260, 0}};
  return {{static_cast<double>(pictureWidth), 2220}, {0, 2220}};
}

bool PressAboveEdge(const Edge& e, RulerPoint p) {
  const double edgeRun = std::hypot(e.second.x - e.first.x, e.first.y - e.second.y);
  const double pressRun = std::hypot(e.second.x - p.x, p.y - e.second.y);
  if (edgeRun == 0 || pressRun == 0) return false;
  return std::abs(e.first.y - e.second.y) / edgeRun > std::abs(p.y - e.second.y) / pressRun;
}

bool MarkSnaps(RulerPoint mark, RulerPoint dot, int tolerance) {
  return std::abs(dot.x - mark.x) <= tolerance && std::abs(dot.y - mark.y) <= tolerance;
}

bool MidpointRight(RulerPoint mark, RulerPoint dot) {
  const double d = std::nearbyint(std::hypot(mark.y - dot.y, mark.x - dot.x));  // halves to even
  return d <= 0.5 * 84;
}

ToolSpot MidpointRulerDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < -1650) at.top = -1400;
  else if (T > 3255) at.top = 3255;
  if (L > 8200) at.left = T > 3255 ? 8200 : 7900;
  else if (L < -4000) at.left = -3000;
  return at;
}

ToolSpot KeepMidpointRulerOnBoard(ToolSpot at, int picture, int pictureWidth, int boardWidth, int boardHeight) {
  // The middle line of the body, from the ruler's zero end to its far end: along the top edge,
  // half the body's 600 twips below it. The body is as long on every picture.
  const Edge e = MidpointRulerEdge(picture, pictureWidth);
  RulerPoint from = picture == 2 ? e.second : e.first, towards = picture == 2 ? e.first : e.second;
  if (picture != 2 && picture != 3) from = {0, 2220}, towards = {static_cast<double>(pictureWidth), 2220};
  const double run = std::hypot(towards.x - from.x, towards.y - from.y);
  const double ux = (towards.x - from.x) / run, uy = (towards.y - from.y) / run;
  const double length = picture == 2 || picture == 3 ? kMidpointRulerLength : pictureWidth;
  // Of the points along that line, the one that needs the shortest move into the board (short
  // of kToolGrip from its edges) decides; a ruler with a point already inside stays.
  ToolSpot best = at;
  double bestMove = -1;
  for (int i = 0; i <= 40; ++i) {
    const double d = length * i / 40;
    const double px = at.left + from.x + ux * d - uy * 300, py = at.top + from.y + uy * d + ux * 300;
    const double kx = std::clamp(px, double(kToolGrip), double(boardWidth - kToolGrip));
    const double ky = std::clamp(py, double(kToolGrip), double(boardHeight - kToolGrip));
    const double move = std::hypot(kx - px, ky - py);
    if (bestMove < 0 || move < bestMove) {
      bestMove = move;
      best = {static_cast<float>(at.left + (kx - px)), static_cast<float>(at.top + (ky - py))};
    }
  }
  return best;
}

}  // namespace ard::drawing
