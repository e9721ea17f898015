#pragma once
// The letters that name the sides of a drawn figure, each put where its words stand clear of
// every side, every point mark and every letter put before it, inside the drawing's panel: at
// the place the figure asks for when that is clear, else beside the middle of its side, on the
// far side from the figure first, as near as it can. Coordinates are twips in the panel.
#include <utility>
#include <vector>

namespace ard::ui {
class Label;
}

namespace ard::geometry {

// A drawn side, from (x1, y1) to (x2, y2).
struct SideLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct LetterBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where a one-line label's letters stand inside its own box: across the words' width as the
// label aligns them, and from the top of the tallest letter to the line on which they sit.
LetterBox InkOf(const ui::Label& label);

class SideLetters {
 public:
  // The panel, its drawn sides and its shown point marks.
  SideLetters(int panelWidth, int panelHeight, std::vector<SideLine> sides, std::vector<LetterBox> marks);

  // The top-left corner for a label of `wanted`'s size, wanted at its place, whose words stand
  // at `ink` inside it (InkOf), naming `side`; `centre` is a point on the figure's side of it,
  // which a letter goes to only when its own side has no room near, unless `eitherSide` (a
  // height or a diagonal inside the figure: the nearer room on either side, the far side from
  // `centre` when they are as near). The words keep clear of the sides and the marks, the whole
  // label of the labels placed before; the place found is taken.
  std::pair<int, int> Place(const LetterBox& wanted, const LetterBox& ink, const SideLine& side, double centreX,
                            double centreY, bool eitherSide = false);

 private:
  bool Clear(const LetterBox& label, const LetterBox& ink) const;

  int width_, height_;
  std::vector<SideLine> sides_;
  std::vector<LetterBox> marks_, letters_;
};

}  // namespace ard::geometry
