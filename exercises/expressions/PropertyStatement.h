#pragma once
// The fifteen statements of the properties of multiplication and division, without controls:
// what each one writes (instruction, the pieces of its calculation chain in writing order, the
// number every answer box must hold and how wide the box is), where every piece stands relative
// to the pieces before it, and whether a set of numbers makes a statement a pupil can finish
// (every quotient whole, every number within the boxes). The screen frmOperation2 gives the
// pieces their captions and places them with PlaceStatement.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ard::props {

constexpr int kStatementTypes = 15;
constexpr int kLabelCount = 14, kBoxCount = 10, kSolutionCount = 6;
// The largest number a box may expect: nine digits still fit on the board.
constexpr int64_t kLargestValue = 999999999;

struct Numbers {
  int64_t a = 0, b = 0, c = 0;
  int pattern = 0;  // type 3: the pair with the round product (1 a, b; 2 b, c; 3 a, c)
  int variant = 1;  // type 1: 1 "a x b = b x [a]", 2 "a x b = [b] x a"
};

int Digits(int64_t v);  // decimal digits of v (1 for 0)

// A piece a line is placed against: an answer box, a statement label or the heading "Cách 2:".
struct Anchor {
  enum Kind { Box, Label, Heading } kind = Box;
  int index = 0;
};

// One piece of the chain, in writing order. A piece stands `gap` twips after the one before it
// unless it starts a line: then it stands at the left of label `leftOf`, `below` twips under
// the bottom of `under`.
struct Item {
  bool box = false;
  int index = 0;     // lblda index or box index
  std::string text;  // the label's caption
  int gap = 50;
  bool newLine = false;
  int leftOf = 0;
  Anchor under;
  int below = 0;
};

struct BoxSpec {
  int64_t expected = 0;
  int64_t sizeFor = 0;  // width and limit follow this number's digits
  int narrowAbove = 0;  // above this many digits a digit takes 250 twips instead of 300; 0 never
  int Width() const;
  int Limit() const { return Digits(sizeFor); }
};

// Where a solution label stands.
// The blank between a solution written above a box and the box's frame: two pixels at every size.
inline constexpr int kAboveGap = 30;

struct SolutionPlace {
  enum Kind {
    None,
    Above,       // bottom kAboveGap over the box's top; left the box's, or label `leftLabel`'s + offset
    RightOf,     // 50 after the box, 50 below its top
    AfterLabel,  // 50 after label `target`, on its top
    Under,       // top on the box's bottom; left as for Above
    Beside,      // 100 after the box, 100 above its top
  } kind = None;
  int target = 0;  // box or label
  int leftLabel = -1;
  int leftOffset = 0;
};

struct Statement {
  int type = 0;
  std::string instruction;
  bool headings = false;  // "Cách 1:" and "Cách 2:"
  int heading1Gap = 100;  // "Cách 1:" stands this far above the first line's label
  Anchor heading2Under;   // "Cách 2:" stands under this box ...
  int heading2Below = 0;  // ... this far
  int firstLeft = 750, firstTop = 1800;
  std::vector<Item> items;
  std::vector<BoxSpec> boxes;  // the last one is LastBox
  std::vector<SolutionPlace> solutions;
  int LastBox() const { return static_cast<int>(boxes.size()) - 1; }
  std::vector<int64_t> Expected() const;
};

// The statement of `type` for the numbers; an empty statement (no boxes) for any other type.
Statement BuildStatement(int type, const Numbers& n);

// True when the numbers make `type` a statement that can be finished in whole numbers that fit
// the boxes: no zero or missing divisor, every quotient exact, every value within kLargestValue.
bool CanBuild(int type, const Numbers& n);

// The type-3 pair whose product is the roundest (most trailing zeros), the first of a equal
// best, for numbers a teacher typed without naming it.
int RoundPairPattern(int64_t a, int64_t b, int64_t c);

// Positions of everything a statement shows, inside the board.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
};
struct Geometry {
  std::vector<Rect> labels, boxes, solutions;  // by lblda, box and LblDaD index
  Rect heading1, heading2;
};
struct Metrics {
  std::function<int(int label, const std::string& caption)> labelWidth;  // lblda(label) with that caption
  // How wide the box for `box` is drawn; without it BoxSpec::Width.
  std::function<int(const BoxSpec& box)> boxWidth;
  int labelHeight = 435, boxHeight = 555, solutionHeight = 435, headingHeight = 435;
  int headingLeft = 360;
  // How wide solution label j may be written, and the right edge nothing may pass (0: none).
  // A solution right of a box that would pass it is written under the box's line instead, and
  // the lines below move down to leave it room.
  std::function<int(int solution)> solutionWidth;
  int right = 0;
};
Geometry PlaceStatement(const Statement& s, const Metrics& m);

}  // namespace ard::props
