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
// A row is applied as: the control takes its look, then its text style (TextStyle: face, size,
// weight, colours, alignment), then moves to its rectangle (kKeep keeps its width or height, for
// an auto-sized label that fits its caption). A row may name a run of array elements at once
// (Indices): each takes the row's look and style, the first at the row's rectangle, each next one
// stepped by (dx, dy):
//
//   constexpr TextStyle kDigit{.face = kDigitFace, .size = 20, .fore = 65535, .transparent = true};
//   {"lblSo", Indices(0, 4, 600), 1200, 900, 495, 555, kDigit},   // lblSo(0..4), 600 twips apart
//
// A row that names no control of the form (or an element the array lacks), or a control an
// earlier row already placed, is a fault of the table: applying it throws LayoutError. Places
// computed while a problem is drawn stay in the screen's code.
#include <climits>
#include <cstdint>
#include <optional>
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

// The text style a row gives its control after its look: what a field leaves unset stays as the
// control has it. The font (face, size, weight, slant, underline) is set as a whole when `face` is
// given; the screens' text is bold unless told otherwise.
struct TextStyle {
  const char* face = nullptr;
  double size = 0;  // points
  bool bold = true;
  bool italic = false;
  bool underline = false;
  std::optional<uint32_t> fore{};
  std::optional<uint32_t> back{};
  bool transparent = false;  // BackStyle 0: the container shows through
  int alignment = -1;        // ui::kAlignLeft / kAlignRight / kAlignCenter of a label, box or button
  int border = -1;           // BorderStyle
  bool autoSize = false;     // a label that fits its caption
  bool operator==(const TextStyle&) const = default;
};

// The array elements a row names: `first` to `last`, the first at the row's rectangle and each
// next one (dx, dy) twips further. A plain index (or -1 for a control that is no array element)
// converts to a run of one.
struct Indices {
  int first = -1, last = -1;
  int dx = 0, dy = 0;
  constexpr Indices(int index) : first(index), last(index) {}  // NOLINT: a plain index is a run of one
  constexpr Indices(int from, int to, int stepX = 0, int stepY = 0) : first(from), last(to), dx(stepX), dy(stepY) {}
};

struct LayoutRow {
  std::string_view name;
  int index = -1;  // the first element of a run
  int left = 0, top = 0, width = kKeep, height = kKeep;
  Look look = Look::Place;
  double size = 0;  // points
  uint32_t colour = 0;
  bool bold = true;
  OwnLook own = nullptr;
  std::optional<TextStyle> style{};
  int last = -1;  // the last element of a run (index for a single control)
  int dx = 0, dy = 0;

  constexpr LayoutRow(std::string_view n, Indices i, int l, int t, int w = kKeep, int h = kKeep, Look k = Look::Place,
                      double points = 0, uint32_t c = 0, bool b = true)
      : name(n), index(i.first), left(l), top(t), width(w), height(h), look(k), size(points), colour(c), bold(b),
        last(i.last), dx(i.dx), dy(i.dy) {}
  constexpr LayoutRow(std::string_view n, Indices i, int l, int t, int w, int h, OwnLook f, double points = 0,
                      uint32_t c = 0, bool b = true)
      : name(n), index(i.first), left(l), top(t), width(w), height(h), look(Look::Own), size(points), colour(c), bold(b),
        own(f), last(i.last), dx(i.dx), dy(i.dy) {}
  // A row whose look is its text style (after `k`, for a look that does more, such as a board).
  constexpr LayoutRow(std::string_view n, Indices i, int l, int t, int w, int h, const TextStyle& s,
                      Look k = Look::Place)
      : name(n), index(i.first), left(l), top(t), width(w), height(h), look(k), style(s), last(i.last), dx(i.dx),
        dy(i.dy) {}
  constexpr LayoutRow(std::string_view n, Indices i, int l, int t, int w, int h, OwnLook f, const TextStyle& s)
      : name(n), index(i.first), left(l), top(t), width(w), height(h), look(Look::Own), own(f), style(s),
        last(i.last), dx(i.dx), dy(i.dy) {}

  // How many controls the row names, and the row of the k-th of them (its index and rectangle).
  constexpr int Count() const { return last > index ? last - index + 1 : 1; }
  constexpr LayoutRow At(int k) const {
    LayoutRow one = *this;
    one.index = index + k;
    one.last = one.index;
    one.left = left + k * dx;
    one.top = top + k * dy;
    one.dx = one.dy = 0;
    return one;
  }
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

// The control a row names on `form` (the first of a run); nullptr when there is none.
ui::Control* RowControl(const ui::Form& form, const LayoutRow& row);
// Lays `rows` out on `form` in their order; throws LayoutError at the first faulty row.
void ApplyLayout(ui::Form& form, LayoutTable rows);

}  // namespace ard
