#include "exercises/geometry/SideLetters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"

namespace ard::geometry {
namespace {

// The room kept between a letter and anything else, and the panel's frame that letters keep in.
constexpr int kGap = 30;
constexpr int kInset = 60;
// How far from its side a letter is looked for, and in what steps.
constexpr int kFarthest = 1500, kStep = 15;

bool Meet(const LetterBox& a, const LetterBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Whether the segment passes through the box (Liang and Barsky's clipping).
bool Crosses(const SideLine& s, const LetterBox& b) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - double(b.left), double(b.left + b.width) - s.x1, s.y1 - double(b.top),
                      double(b.top + b.height) - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

LetterBox Grown(const LetterBox& b, int by) { return {b.left - by, b.top - by, b.width + 2 * by, b.height + 2 * by}; }

}  // namespace

LetterBox InkOf(const ui::Label& label) {
  const int words = std::min(label.Width(), ui::TextWidthTwips(label.Font(), label.Caption()));
  const int left = label.Alignment() == ui::kAlignCenter  ? (label.Width() - words) / 2
                   : label.Alignment() == ui::kAlignRight ? label.Width() - words
                                                          : 0;
  // A line of the face: its tallest letters start a sixth down, and the letters sit on the
  // line four fifths down (these letters have no tails below it).
  const int line = ui::TextHeightTwips(label.Font());
  return {left, line / 6, words, line * 4 / 5 - line / 6};
}

SideLetters::SideLetters(int panelWidth, int panelHeight, std::vector<SideLine> sides, std::vector<LetterBox> marks)
    : width_(panelWidth), height_(panelHeight), sides_(std::move(sides)), marks_(std::move(marks)) {}

bool SideLetters::Clear(const LetterBox& label, const LetterBox& ink) const {
  if (ink.left < kInset || ink.top < kInset || ink.left + ink.width > width_ - kInset ||
      ink.top + ink.height > height_ - kInset)
    return false;
  const LetterBox room = Grown(ink, kGap);
  for (const SideLine& s : sides_)
    if (Crosses(s, room)) return false;
  for (const LetterBox& b : marks_)
    if (Meet(room, b)) return false;
  for (const LetterBox& b : letters_)
    if (Meet(label, b)) return false;
  return true;
}

std::pair<int, int> SideLetters::Place(const LetterBox& wanted, const LetterBox& ink, const SideLine& side,
                                       double centreX, double centreY, bool eitherSide) {
  auto clear = [&](int left, int top) {
    return Clear({left, top, wanted.width, wanted.height}, {left + ink.left, top + ink.top, ink.width, ink.height});
  };
  std::pair<int, int> found{wanted.left, wanted.top};
  if (!clear(wanted.left, wanted.top)) {
    const double dx = side.x2 - side.x1, dy = side.y2 - side.y1;
    const double length = std::max(1.0, std::hypot(dx, dy));
    // The normal away from the figure's centre first.
    double nx = -dy / length, ny = dx / length;
    const double mx = (side.x1 + side.x2) / 2.0, my = (side.y1 + side.y2) / 2.0;
    if ((mx - centreX) * nx + (my - centreY) * ny < 0) nx = -nx, ny = -ny;
    // Nearest first: the distance from the side, plus the way along it from the middle, plus a
    // step to the figure's side of it.
    const double farCost = eitherSide ? 0 : 600;
    double best = -1;
    for (int far = 0; far <= 1; ++far)
      for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8})
        for (int d = 0; d <= kFarthest; d += kStep) {
          const double cost = d + std::fabs(t - 0.5) * length + far * farCost;
          if (best >= 0 && cost >= best) break;
          const double sx = far ? -nx : nx, sy = far ? -ny : ny;
          // The words' centre half their extent across the side away from it, then d more.
          const double half = std::fabs(sx) * ink.width / 2.0 + std::fabs(sy) * ink.height / 2.0 + kGap;
          const double cx = side.x1 + t * dx + sx * (half + d), cy = side.y1 + t * dy + sy * (half + d);
          const int left = static_cast<int>(std::lround(cx - ink.width / 2.0)) - ink.left;
          const int top = static_cast<int>(std::lround(cy - ink.height / 2.0)) - ink.top;
          if (!clear(left, top)) continue;
          best = cost;
          found = {left, top};
          break;
        }
  }
  letters_.push_back({found.first, found.second, wanted.width, wanted.height});
  return found;
}

}  // namespace ard::geometry
