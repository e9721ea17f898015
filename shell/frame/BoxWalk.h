#pragma once
// How the caret walks a row of one-character answer boxes: where it goes after a box was
// filled, and where the arrow, Home, End and Backspace keys take it. Box 0 is the leftmost box
// of a horizontal calculation (typed left to right) and the rightmost one of a column
// calculation (typed from the units leftwards); the rules are stated in box indices so that
// both rows share them.
#include <optional>

namespace ard {

enum class BoxOrder {
  LeftToRight,  // box 0 leftmost: the result of a calculation written on one line
  RightToLeft,  // box 0 rightmost: the result under a column calculation
};

// The keys that move between boxes.
enum class BoxKey { Right, Left, Home, End };

class BoxWalk {
 public:
  BoxWalk(BoxOrder order, int count) : order_(order), count_(count) {}

  BoxOrder Order() const { return order_; }
  int Count() const { return count_; }
  int Last() const { return count_ - 1; }

  // The box the caret goes to after box `box` was filled; `empty(i)` tells whether box i is
  // empty. From box 0 it goes to box 1 when that one is empty. Elsewhere a column row looks at
  // the box on the right (box - 1) first and then on the left, so that digits typed from the
  // units leftwards follow each other and a box filled out of turn sends the caret back to an
  // empty right neighbour; a horizontal row looks right (box + 1) first, then left.
  template <class IsEmpty>
  int NextBox(int box, IsEmpty&& empty) const {
    if (box < 0 || box >= count_) return box;
    if (box == 0) return count_ >= 2 && empty(1) ? 1 : 0;
    const int first = order_ == BoxOrder::RightToLeft ? box - 1 : box + 1;
    const int second = order_ == BoxOrder::RightToLeft ? box + 1 : box - 1;
    if (first >= 0 && first < count_ && empty(first)) return first;
    if (second >= 0 && second < count_ && empty(second)) return second;
    return box;
  }

  // Where a key pressed in box `box` moves to; nothing when it would leave the row.
  std::optional<int> KeyTarget(BoxKey key, int box) const {
    if (count_ < 1) return std::nullopt;
    // The box on the screen's right and left of `box`, in indices.
    const int right = order_ == BoxOrder::LeftToRight ? box + 1 : box - 1;
    const int left = order_ == BoxOrder::LeftToRight ? box - 1 : box + 1;
    const int leftmost = order_ == BoxOrder::LeftToRight ? 0 : Last();
    const int rightmost = order_ == BoxOrder::LeftToRight ? Last() : 0;
    int target = box;
    switch (key) {
      case BoxKey::Right: target = right; break;
      case BoxKey::Left: target = left; break;
      case BoxKey::Home: target = leftmost; break;
      case BoxKey::End: target = rightmost; break;
    }
    if (target < 0 || target >= count_) return std::nullopt;
    return target;
  }

  // Backspace in box `box`: the box with the next index, when it exists and holds text, is
  // emptied and becomes the current box.
  template <class IsEmpty>
  std::optional<int> BackspaceTarget(int box, IsEmpty&& empty) const {
    if (box + 1 < count_ && box + 1 >= 0 && !empty(box + 1)) return box + 1;
    return std::nullopt;
  }

 private:
  BoxOrder order_;
  int count_;
};

}  // namespace ard
