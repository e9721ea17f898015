#include "exercises/arithmetic/FactPictures.h"

#include <algorithm>

namespace ard::arith {

FactPictureLayout LayoutFactPictures(int a, int b, int operation, int quotient, const FactPanel& panel) {
  FactPictureLayout layout;
  const bool multiply = operation == 2;
  const int e = multiply ? a : quotient;
  if (e > kLargestFactDrawn || b > kLargestFactDrawn || e < 1 || b < 1) return layout;
  layout.drawn = true;
  layout.pictures = b;
  layout.objects = e;

  // The natural column, scaled down (only) to fit the band's height and a b-th of the width.
  const double naturalW = std::max(1, panel.objectWidth);
  const double naturalH = std::max(1, panel.objectHeight) * static_cast<double>(e);
  const double scale = std::min({1.0, panel.height / naturalH, panel.width / (naturalW * b + 1)});
  layout.width = static_cast<int>(naturalW * scale);
  layout.height = static_cast<int>(naturalH * scale);
  layout.top = panel.top + (panel.height - layout.height) / 2;
  layout.gap = (panel.width - layout.width * b + 1) / (b + 1);  // Fix: the values are positive

  int left = layout.gap;
  for (int i = 0; i < b; ++i) {
    layout.lefts.push_back(left);
    left += layout.width + layout.gap;
  }

  const int slot = layout.height / e;
  const int badges = multiply ? a * b : quotient;
  for (int m = 0; m < badges; ++m) {
    FactBadge badge;
    badge.number = m + 1;
    badge.picture = m / e;
    const int row = m % e;
    badge.left = layout.lefts[static_cast<size_t>(badge.picture)] + (layout.width - panel.badgeWidth) / 2;
    badge.top = layout.top + row * slot + (slot - panel.badgeHeight) / 2;
    layout.badges.push_back(badge);
  }
  return layout;
}

}  // namespace ard::arith
