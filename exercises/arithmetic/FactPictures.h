#pragma once
// The picture panel of the multiplication and division facts: b pictures in a row, each a column
// of e objects (e = a for a x b, the quotient c for a : b), and the number badges that the hint
// shows one by one. Multiplication numbers every object, picture after picture, top to bottom
// (1 to a x b); division numbers the first picture only (1 to c: one group is the quotient).
// Pictures are drawn only for small facts: both numbers of the column and of the row below 7.
#include <vector>

namespace ard::arith {

// The largest fact drawn: kLargestFactDrawn objects in a column, as many pictures in the row.
inline constexpr int kLargestFactDrawn = 6;

struct FactBadge {
  int number = 0;   // the badge's picture, 1, 2, ...
  int picture = 0;  // the picture it stands on
  int left = 0, top = 0;
};

struct FactPictureLayout {
  bool drawn = false;  // false: the fact is too large for pictures
  int pictures = 0;    // b
  int objects = 0;     // e, the objects of each picture
  int width = 0, height = 0;  // of every picture
  int top = 0;
  int gap = 0;               // between the pictures and at both ends
  std::vector<int> lefts;    // of picture 0, 1, ...
  std::vector<FactBadge> badges;
};

struct FactPanel {
  int width = 0;                  // of the panel
  int top = 0, height = 0;        // the band the pictures stand in
  int objectWidth = 0;            // the natural size of one object's cell of a column picture
  int objectHeight = 0;
  int badgeWidth = 0, badgeHeight = 0;
};

// a x b (operation 2) or a : b = c (any other operation). A picture keeps the natural shape of its
// e cells and is as large as the band allows (never larger than natural), centred in the band's
// height; the gap is Fix((panel width - picture width x b + 1) / (b + 1)). A badge is centred
// across its picture and in its object's slot, the slots being Fix(picture height / e) high.
FactPictureLayout LayoutFactPictures(int a, int b, int operation, int quotient, const FactPanel& panel);

}  // namespace ard::arith
