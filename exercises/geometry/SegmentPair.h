#pragma once
// The two segments the colouring and naming screen compares, without controls: their lengths
// (segments 0 and 1 side by side across, or 2 and 3 upright), their colours as the pupil paints
// them, and the judging of the painting and of the four name boxes.
#include <array>
#include <cstdint>
#include <string>

namespace ard::geometry {

constexpr uint32_t kUnpainted = 8421504;  // grey

// "xanh" blue, "đỏ" red, "vàng" yellow; 0 for another name.
uint32_t ColourValue(const std::string& name);

class SegmentPair {
 public:
  // Lengths drawn afresh for arrangement 1 (across: two different lengths 1 to 6) or 2 (upright:
  // lengths 1 to 4 in a random order, of which segments 2 and 3 are drawn); every segment grey.
  void Start(int arrangement);
  int First() const { return across_ ? 0 : 2; }  // the drawn pair is First() and First() + 1
  int Length(int segment) const { return lengths_[static_cast<size_t>(segment & 3)]; }
  uint32_t Colour(int segment) const { return colours_[static_cast<size_t>(segment & 3)]; }
  void Ungrey() { colours_.fill(kUnpainted); }
  bool FirstIsLonger() const { return Length(First()) > Length(First() + 1); }
  // The longer segment of the pair (side 1) or the shorter (side 2).
  int Target(int side) const { return (side == 1) == FirstIsLonger() ? First() : First() + 1; }

  // A click on segment `segment` with the picked colour (0: none, which greys it); painting the
  // target colour takes it off the other segment of the pair.
  void Paint(int segment, uint32_t picked, uint32_t target);
  // The segment of `side` carries the target colour and the other does not.
  bool PaintingRight(int side, uint32_t target) const;

  // Name boxes 0 and 3 take the longer segment's name, 1 and 2 the shorter's ("AB" or "CD").
  std::string ExpectedName(int box) const;
  // The name in any case, either way round ("BA" for "AB").
  bool NameRight(int box, const std::string& typed) const;

 private:
  bool across_ = true;
  std::array<int, 4> lengths_{1, 2, 1, 2};
  std::array<uint32_t, 4> colours_{kUnpainted, kUnpainted, kUnpainted, kUnpainted};
};

}  // namespace ard::geometry
