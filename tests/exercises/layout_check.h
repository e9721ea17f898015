#pragma once
// Whether a pupil can read a screen: words cut by their box or by what holds them, words and
// pictures covered by a control painted above them, the frame's buttons away from their one place, letters too
// small to read and pad keys too small to hit; from the screen as rendered, words too faint against
// what stands behind them, anything but their own plain ground drawn across them, and words
// crowding the words beside them (the words a movie draws itself, its captions and a clock's
// numbers, included); and pictures squashed or stretched out of the shape of their drawing.
//
// Two steps. Describe() takes a form apart as the renderer paints it at one scale: every shown
// word with its font and where each line lands, where its own control and its containers cut
// it, what every control paints by itself (as an alpha mask, from the renderer's own paint
// functions) and in which order, the pictures a pupil looks at and where each picture lands, the pad keys and the frame's buttons. Measure() then works on
// that description alone (rectangles, fonts, paint order and the rendered pixels in, findings
// out), so it can be tried on a scene made by hand.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Fonts.h"

namespace ard::ui {
class Form;
}

namespace ard::layoutcheck {

// Letters under this many pixels at 100 % (a 1024 x 768 window) are too small to read; pad keys
// under this many pixels across are too small for a child's finger on the mouse.
constexpr int kLeastTextPixels = 14;
constexpr int kLeastKeyPixels = 28;
// A raised exponent (the "2" of cm², the "3" of cm³: one or two digits in a smaller font, raised
// at the right end of the word it belongs to) is read as part of that word, as a superscript in
// print is: it may be smaller than running words, down to this many pixels at 100 %.
constexpr int kLeastExponentPixels = 12;
// The contrast a word needs against every pixel behind it (relative luminance, sRGB): body text
// 4.5:1, large text (at least 24 pixels at 100 % and bold) 3:1.
constexpr double kLeastContrast = 4.5;
constexpr double kLeastLargeContrast = 3.0;
constexpr int kLargeTextPixels = 24;
// Words keep this many blank pixels (at 100 %) from the words beside them.
constexpr int kLeastGapPixels = 2;
// A picture shown wider or narrower than its drawing by more than this share (and a pixel of
// rounding either way) is out of shape.
constexpr double kShapeTolerance = 0.03;

// One line of words, its top-left corner in target pixels.
struct PlacedLine {
  std::string text;
  float x = 0, y = 0;
};

// Words a pupil reads. Lines are drawn in `font` at the scene's scale. Words the program draws
// itself (a movie's caption) are known as the box they fill (`area`, with `points`), where they
// are judged for their size, cuts, covering and crowding, and as the lines it draws there in
// `font` (`drawn`), which stand out from what is behind them as any words do; words a movie
// draws beyond its captions (a clock's numbers) have no box and are judged by their ground only.
struct Text {
  std::string control;  // "lblSo(2)"
  int z = 0;            // paint order: higher is painted later, over lower
  ui::FontSpec font;
  std::vector<PlacedLine> lines;
  SDL_Rect area{};  // used when there are no lines
  double points = 0;
  std::vector<PlacedLine> drawn;  // when there are no lines
  SDL_Rect own{};    // where the control's own painting stops (target pixels)
  SDL_Rect shown{};  // where its containers let it show
  uint32_t color = 0;  // what its letters are painted in, 0xRRGGBB
  SDL_Rect ground{};   // where its own ground lies, inside its border (empty: all of `own`)
};

// What one control paints by itself, children aside: alpha over `at` (row by row; empty: opaque
// all over), shown only inside `shown`.
struct Cover {
  std::string control;
  int z = 0;
  SDL_Rect at{}, shown{};
  std::vector<uint8_t> alpha;
  // A board, a frame or a movie: it hides what lies under it, where words, lines, shapes and
  // pictures drawn on a picture are part of what the pupil looks at.
  bool panel = false;
};

// A picture a pupil looks at, as what it paints by itself. The feedback may lie under nothing
// painted later; a picture of the question or the answer under no panel painted later.
struct Picture {
  Cover paint;
  bool feedback = false;
};

// A picture as drawn: where it lands (target pixels) and the size of its drawing (the picture
// file's own, in twips). It keeps the proportions of its drawing, a rounding of a pixel aside,
// wherever some of it shows inside `shown`.
struct Drawing {
  std::string control;
  SDL_Rect at{}, shown{};
  int width = 0, height = 0;
};

// A key of a number pad and a button of the frame's bar, in work-area twips.
struct Key {
  std::string control, face;
  int width = 0, height = 0;
};
struct Place {
  int index = -1;  // -1: not in a control array
  int left = 0, top = 0, width = 0, height = 0;
  // A pupil finds a button by where it stands: its index in the list is nobody's business but
  // the screen's (a board's list has Continue at 3, the pupil's at 4).
  bool operator==(const Place& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};
struct Button {
  std::string control, face;  // the face: the button movie's file ("btncheck.swf") or the icon's name
  Place place;
};

struct Scene {
  double scale = 1;  // target pixels per pixel at 100 %
  std::vector<Text> texts;
  std::vector<Cover> covers;
  // The feedback picture and movie, and the pictures shown in images.
  std::vector<Picture> pictures;
  // Every picture of an image, of a picture box and of a movie, as drawn.
  std::vector<Drawing> drawings;
  std::vector<Key> keys;
  std::vector<Button> buttons;
  // Whether words are judged against the words beside them and what they stand on (contrast,
  // ground, gap), what covers `guarded`, and whether pictures keep their shape.
  bool closely = true;
  // What nothing may cover: the score box and the buttons of the frame's bar.
  std::vector<Cover> guarded;
  // The screen as rendered at this scale, 0xAARRGGBB row by row from the scene's corner (empty:
  // contrast and what is drawn across words are not judged).
  int shotW = 0, shotH = 0;
  std::vector<uint32_t> shot;
};

// Relative luminance of an sRGB colour 0xRRGGBB, and the contrast of two luminances (1 to 21).
double Luminance(uint32_t rgb);
double ContrastRatio(double a, double b);

enum class Rule { Cut, Covered, Place, Small, Contrast, Crossed, Crowded, Shape };
// "cut", "covered", "place", "small", "contrast", "crossed", "crowded", "shape"
const char* RuleName(Rule rule);

struct Finding {
  Rule rule;
  std::string control;
  std::string detail;
};

// The findings of a scene. `places` holds the one place of each button face; a face not in it is
// not judged.
std::vector<Finding> Measure(const Scene& scene, const std::map<std::string, Place>& places);

// The form as the renderer paints it at `scale` (scene origin at the work area's corner); with
// `closely`, the work area rendered at that scale too, and what nothing may cover.
Scene Describe(const ui::Form& form, double scale, bool closely = true);

}  // namespace ard::layoutcheck
