/*
 * Lays a chain of lengths out as vertices, and judges the sum typed for such lengths.
 * PlacePolyline estimates a scale, then repeats Place and Fits with smaller scales while a vertex
 * breaks its margin. JudgePolyline and HintLength need only the lengths and the box texts, not the
 * placed figure.
 */
#include "exercises/geometry/Polyline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/text/Numbers.h"
#include "shell/services/Helpers.h"

namespace ard::geometry {
namespace {

// Vertex 0 must already be set: resize keeps it and the loop rewrites the others from it, so the
// call can be repeated with another scale. In the staircase only segment 2 rises, as y runs
// downward.
void Place(PolylineFigure& f, const std::vector<int>& lengths, bool staircase, double k) {
  const size_t n = lengths.size();
  f.x.resize(n + 1);
  f.y.resize(n + 1);
  f.scale = k;
  for (size_t i = 1; i <= n; ++i) {
    const double length = lengths[i - 1] * k;
    if (staircase) {
      const bool across = i % 2 == 1;
      f.x[i] = f.x[i - 1] + (across ? static_cast<int>(std::lround(length)) : 0);
      const int rise = across ? 0 : static_cast<int>(std::lround(length));
      f.y[i] = f.y[i - 1] + (i == 2 ? -rise : rise);
    } else {
      // A 45-degree segment moves equally on both axes: length 5 at scale 100 gives 500 / 1.4142,
      // rounded to 354 twips each way.
      const int e = static_cast<int>(std::lround(length / std::sqrt(2.0)));
      f.x[i] = f.x[i - 1] + e;
      f.y[i] = f.y[i - 1] + (i % 2 == 1 ? -e : e);
    }
  }
}

// The start vertex is not tested, since no scale can move it.
bool Fits(const PolylineFigure& f, bool staircase, int w, int h) {
  for (size_t i = 1; i < f.x.size(); ++i)
    if (f.x[i] > w - 100 || f.y[i] > h - (staircase ? 100 : 200) || f.x[i] < 0 || f.y[i] < 50) return false;
  return true;
}

}  // namespace

PolylineFigure PlacePolyline(const std::vector<int>& lengths, bool staircase, int w, int h, int startX) {
  PolylineFigure f;
  f.x = {staircase ? startX : 0};
  f.y = {static_cast<int>(std::lround(h / 2.0))};
  if (lengths.empty()) return f;
  // The first scale from the lengths of this line only; a length of 1 divides nothing by zero.
  double first = 2;
  if (staircase) {
    int across = 0, up = 1;
    for (size_t i = 0; i < lengths.size(); ++i) {
      if (i % 2 == 0) across += lengths[i];
      else up = std::max(up, lengths[i]);
    }
    // For a 6000 by 4000 area, startX 500 and lengths 3, 2, 4, 1, 2, across is 9 and up is 2; the
    // smaller ratio is 5500 / 9 = 611.1, so the first scale is 610.
    first = std::min(static_cast<double>(h) / up, static_cast<double>(w - startX) / std::max(1, across)) - 1;
  } else {
    int wide = 0;
    for (int l : lengths) wide += static_cast<int>(l / std::sqrt(2.0));
    // The early return for an empty list is what allows max_element to be dereferenced.
    const int high = static_cast<int>(std::lround(*std::max_element(lengths.begin(), lengths.end()) * std::sin(0.785)));
    first = std::min(static_cast<float>(h) / static_cast<float>(std::max(1, high)),
                     static_cast<float>(w) / static_cast<float>(std::max(1, wide))) - 1;
  }
  // From 610 in that example the scale drops by ones to 600, where the last vertex reaches x 5900,
  // exactly the right margin. The bound of 0.01 in the second loop makes the search end.
  double k = std::max(2.0, std::round(first));
  Place(f, lengths, staircase, k);
  while (!Fits(f, staircase, w, h) && k > 2) Place(f, lengths, staircase, --k);
  // A teacher's line too long for two twips a unit: smaller steps until it fits.
  while (!Fits(f, staircase, w, h) && k > 0.01) Place(f, lengths, staircase, k *= 0.9);
  return f;
}

PolylineVerdict JudgePolyline(const std::vector<int>& lengths, bool full, const PolylineTexts& typed) {
  PolylineVerdict v;
  const int n = static_cast<int>(lengths.size());
  const long total = std::accumulate(lengths.begin(), lengths.end(), 0L);
  auto is = [](const std::string& t, long value) { return IsDigitsOnly(t) && text::Val(t) == static_cast<double>(value); };
  std::vector<int> copy = lengths;
  if (full) {
    for (int i = 0; i < n && i < 6; ++i) {
      const std::string& t = typed[static_cast<size_t>(i)];
      const auto at = std::find_if(copy.begin(), copy.end(), [&](int l) { return is(t, l); });
      // A matched length is used up, so with lengths 3 and 5 the terms "5" and "5" leave the
      // second box wrong and 3 in `left`.
      if (at != copy.end()) copy.erase(at);
      else v.wrong[static_cast<size_t>(i)] = true;
    }
    // Six lengths fill boxes 0 to 5 with terms, so there is no separate sum box and box 6 alone
    // takes the total.
    if (n < 6 && !is(typed[static_cast<size_t>(n)], total)) v.wrong[static_cast<size_t>(n)] = true;
  }
  if (!is(typed[6], total)) v.wrong[6] = true;
  v.right = std::none_of(v.wrong.begin(), v.wrong.end(), [](bool b) { return b; });
  v.left = copy;
  return v;
}

// Nothing is used up here, unlike in JudgePolyline: one box holding 3 covers every length of 3.
int HintLength(const std::vector<int>& lengths, const PolylineTexts& typed) {
  for (int l : lengths) {
    bool used = false;
    for (size_t i = 0; i < 6; ++i) used = used || text::Val(typed[i]) == l;
    if (!used) return l;
  }
  return -1;
}

}  // namespace ard::geometry
