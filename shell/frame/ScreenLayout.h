#pragma once
// A screen's fixed design in one table: each row names a control (and its index in a control
// array, -1 for none), gives its rectangle in twips and its look. The frame lays the table out
// once (ScreenFrame::LayOut) and keeps it (ScreenFrame::Layout), so the design places of a
// screen stand in one visible place and its constructor holds only behaviour:
//
//   constexpr LayoutRow kLayout[] = {
//       //  name         index  left   top  width  height  look               size  colour  bold
//       {"Pic",          -1,    600,  1200, 10950,  6090},
//       {"lblcauhoi",     0,   1140,   300, kKeep,  kKeep, Look::Label,       18,   65535},
//       {"lblHelp",      -1,   1140,  4440,  2800,   435, Look::BoardLabel,  15,   65535},
//       {"Shpoint",      -1,      0,     0,    75,   165, OrangeDot},     // the screen's own look
//   };
//   frmXxx::frmXxx() : ExerciseForm(...) {
//     for (int i = 0; i < 3; ++i) TxtNum.Add(i);  // array elements first, then the table
//     LayOut(kLayout);
//     ...events, captions, timers...
//   }
//
// A row is applied as: the control takes its look, then moves to its rectangle (kKeep keeps its
// width or height, for an auto-sized label that fits its caption). A row that names no control
// of the form, or a control an earlier row already placed, is a fault of the table: applying it
// throws LayoutError. Places computed while a problem is drawn stay in the screen's code.
#include <climits>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace ard {

namespace ui {
class Control;
class Form;
}  // namespace ui

// A width or height the row leaves as the control has it.
inline constexpr int kKeep = INT_MIN;

// The shared looks a row can give its control; `size`, `colour` and `bold` are their parameters.
enum class Look : uint8_t {
  Place,       // the rectangle only
  Label,       // an auto-sized transparent label in the screens' face (StyleLabel)
  BoardLabel,  // a transparent label of fixed size in the screens' face, in `colour`
  SerifText,   // the same in the serif face, bold italic (the question titles of the boards)
  Heading,     // the same underlined (the "Lời giải:" headings)
  MeasureText, // the same in the plain sans face, regular (a drawing's measures)
  DarkBoard,   // the night-blue borderless board a problem stands on (StyleDarkBoard)
  Board,       // a borderless board in `colour`
  DarkBox,     // a borderless centred answer box on a dark board (StyleDarkBox)
  Stretched,   // a picture stretched to its rectangle
  Own,         // the screen's own look function (LayoutRow::own)
};

struct LayoutRow;
// A screen's own look, applied before the control's move; it gets its row for the parameters.
using OwnLook = void (*)(ui::Control&, const LayoutRow&);

struct LayoutRow {
  std::string_view name;
  int index = -1;
  int left = 0, top = 0, width = kKeep, height = kKeep;
  Look look = Look::Place;
  double size = 0;  // points
  uint32_t colour = 0;
  bool bold = true;
  OwnLook own = nullptr;

  constexpr LayoutRow(std::string_view n, int i, int l, int t, int w = kKeep, int h = kKeep, Look k = Look::Place,
                      double points = 0, uint32_t c = 0, bool b = true)
      : name(n), index(i), left(l), top(t), width(w), height(h), look(k), size(points), colour(c), bold(b) {}
  constexpr LayoutRow(std::string_view n, int i, int l, int t, int w, int h, OwnLook f, double points = 0,
                      uint32_t c = 0, bool b = true)
      : name(n), index(i), left(l), top(t), width(w), height(h), look(Look::Own), size(points), colour(c), bold(b),
        own(f) {}
};
using LayoutTable = std::span<const LayoutRow>;

// A row the form cannot carry out: it names no control, or a control placed by an earlier row.
class LayoutError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Throws the LayoutError of a row whose look does not fit its control.
[[noreturn]] void LookDoesNotFit(const ui::Control& c, const LayoutRow& row);
// The control of a row as a T, for a look that needs one; a control of another kind is a fault of
// the table.
template <class T>
T& RowAs(ui::Control& c, const LayoutRow& row) {
  T* t = dynamic_cast<T*>(&c);
  if (!t) LookDoesNotFit(c, row);
  return *t;
}

// The control a row names on `form`; nullptr when there is none.
ui::Control* RowControl(const ui::Form& form, const LayoutRow& row);
// Lays `rows` out on `form` in their order; throws LayoutError at the first faulty row.
void ApplyLayout(ui::Form& form, LayoutTable rows);

}  // namespace ard
