#pragma once
// Where the frame's own things stand on every exercise screen, as the pupil sees them, and the
// rectangles of controls on the form: to test that a screen's problem, solution and feedback
// cover none of them, nor each other.
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ard::screentest {

// A rectangle in twips of the form.
struct FormRect {
  int l = 0, t = 0, r = 0, b = 0;
  bool Meets(const FormRect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  bool Holds(const FormRect& o) const { return o.l >= l && o.t >= t && o.r <= r && o.b <= b; }
};

inline FormRect RectOf(const ui::Control& c) {
  const ui::Container* form = c.Parent();
  while (form && form->Parent()) form = form->Parent();
  const int l = c.ScreenLeft() - (form ? form->ClientScreenLeft() : 0);
  const int t = c.ScreenTop() - (form ? form->ClientScreenTop() : 0);
  return {l, t, l + c.Width(), t + c.Height()};
}

// The frame's backgrounds draw the button bar's plate 96 to 604 pixels across and 486 to 558
// down of their 800 x 600, in a 3-pixel outline: 7,268 twips down is where its outline begins.
inline FormRect BarPlate() { return {1440 - 22, 7268, 9060 + 22, 8370 + 22}; }

// The shown controls of `form` (containers as whole boards, each once) that `c` meets, other
// than itself and what it holds or stands in: "name(index)" each.
inline std::vector<std::string> CoveredBy(const ui::Form& form, const ui::Control& c) {
  std::vector<std::string> out;
  const FormRect at = RectOf(c);
  for (const ui::Control* o : form.AllControls()) {
    if (o == &c || !o->IsShown() || o->Width() <= 0 || o->Height() <= 0) continue;
    bool related = false;
    for (const ui::Control* p = o->Parent(); p; p = p->Parent()) related = related || p == &c;
    for (const ui::Control* p = c.Parent(); p; p = p->Parent()) related = related || p == o;
    if (!related && at.Meets(RectOf(*o))) out.push_back(o->Name() + "(" + std::to_string(o->Index()) + ")");
  }
  return out;
}

}  // namespace ard::screentest
