/*
 * Keeps the lengths and colours of two pairs of segments and judges the pair in use. Start picks
 * the pair and greys it, Paint changes its colours, and the judging methods derive the longer
 * segment from the lengths on each call. Partners differ in the lowest bit, so segment ^ 1 is the
 * other one.
 */
#include "exercises/geometry/SegmentPair.h"

#include "shell/services/RandomData.h"

namespace ard::geometry {

uint32_t ColourValue(const std::string& name) {
  if (name == "xanh") return 16711680;
  if (name == "đỏ") return 255;
  if (name == "vàng") return 65535;
  return 0;
}

// When PickDistinct yields nothing the earlier lengths stay, but the colours are still reset.
void SegmentPair::Start(int arrangement) {
  across_ = arrangement != 2;
  if (across_) {
    if (const auto l = PickDistinct(6, 1, 2, true)) lengths_ = {(*l)[0], (*l)[1], 0, 0};
  } else if (const auto l = PickDistinct(4, 1, 4, true)) {
    lengths_ = {(*l)[0], (*l)[1], (*l)[2], (*l)[3]};
  }
  Ungrey();
}

void SegmentPair::Paint(int segment, uint32_t picked, uint32_t target) {
  segment &= 3;
  if (picked == 0) {
    colours_[static_cast<size_t>(segment)] = kUnpainted;
    return;
  }
  colours_[static_cast<size_t>(segment)] = picked;
  const int other = segment ^ 1;
  if (picked == target && Colour(other) == target) colours_[static_cast<size_t>(other)] = kUnpainted;
}

bool SegmentPair::PaintingRight(int side, uint32_t target) const {
  const int t = Target(side);
  return Colour(t) == target && Colour(t ^ 1) != target;
}

std::string SegmentPair::ExpectedName(int box) const {
  const bool longer = box == 0 || box == 3;
  // With CD longer, box 0 compares true with false and gives "CD", while box 1 compares false with
  // false and gives "AB".
  return longer == FirstIsLonger() ? "AB" : "CD";
}

bool SegmentPair::NameRight(int box, const std::string& typed) const {
  std::string up = typed;
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::string name = ExpectedName(box);
  return up == name || up == std::string{name[1], name[0]};
}

}  // namespace ard::geometry
