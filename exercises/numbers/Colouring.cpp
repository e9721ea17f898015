/*
 * Builds a colouring question, keeps the paint on its objects and judges the result. NewQuestion
 * has to run first, since it sets the kind, the asked colour and the sizes that Paint, TargetIndex
 * and Right read. Sizes and colours are indexed by object number, while drawn_ lists which objects
 * take part.
 */
#include "exercises/numbers/Colouring.h"

#include <algorithm>

#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

struct KindRow {
  const char* text;
  std::vector<int> drawn;
  int low, high;  // the sizes drawn, all different
};

// Expects a kind from 1 to 8, which NewQuestion ensures. Odd kinds ask for the greatest and even
// ones for the smallest, as Direction() assumes, so the row order matters.
const KindRow& Row(int kind) {
  static const KindRow rows[8] = {
      {" cho cột đèn cao hơn", {2, 4}, 2, 6},       {" cho cột đèn thấp hơn", {2, 4}, 2, 6},
      {" cho bút chì dài hơn", {0, 1}, 2, 11},      {" cho bút chì ngắn hơn", {0, 1}, 2, 11},
      {" cho cột đèn cao nhất", {0, 1, 2, 3, 4}, 2, 6}, {" cho cột đèn thấp nhất", {0, 1, 2, 3, 4}, 2, 6},
      {" cho bút chì dài nhất", {0, 1, 2}, 2, 11},  {" cho bút chì ngắn nhất", {0, 1, 2}, 2, 11},
  };
  return rows[kind - 1];
}

}  // namespace

uint32_t ColourValue(const std::string& name) {
  if (name == "xanh") return kPaintBlue;
  if (name == "đỏ") return kPaintRed;
  if (name == "vàng") return kPaintYellow;
  return 0;
}

const std::vector<std::string>& ColourNames() {
  static const std::vector<std::string> names = {"xanh", "đỏ", "vàng"};
  return names;
}

void Colouring::NewQuestion(int kind, const std::string& colour) {
  kind_ = kind >= 1 && kind <= 8 ? kind : 1;
  colourName_ = colour;
  target_ = ColourValue(colour);
  const KindRow& row = Row(kind_);
  drawn_ = row.drawn;
  std::fill(values_.begin(), values_.end(), 0);
  // Posts: a random order of 2..6 of which the drawn posts take theirs; pencils: one size each.
  const int count = Posts() ? kPosts : static_cast<int>(drawn_.size());
  const auto sizes = PickDistinct(row.high, row.low, count, true);
  for (int i = 0; i < count && sizes; ++i) values_[static_cast<size_t>(i)] = (*sizes)[static_cast<size_t>(i)];
  // All five posts received a size; with posts 2 and 4 drawn, those of 0, 1 and 3 go back to 0.
  for (int i = 0; i < kPosts; ++i)
    if (!IsDrawn(i)) values_[static_cast<size_t>(i)] = 0;
  Clear();
}

std::string Colouring::Question() const { return "Hãy tô màu " + colourName_ + Row(kind_).text; }

bool Colouring::IsDrawn(int object) const { return std::find(drawn_.begin(), drawn_.end(), object) != drawn_.end(); }

int Colouring::TargetIndex() const {
  int best = drawn_.empty() ? 0 : drawn_.front();
  for (int i : drawn_) {
    const int v = Value(i), b = Value(best);
    // With post 2 at size 5 and post 4 at size 3, kind 1 answers 2 and kind 2 answers 4.
    if (Direction() == 1 ? v > b : v < b) best = i;
  }
  return best;
}

void Colouring::Paint(int object, uint32_t colour) {
  if (!IsDrawn(object)) return;
  colours_[static_cast<size_t>(object)] = colour == 0 ? kPaintWhite : colour;
  // Only the asked colour is exclusive; another colour may stand on several objects at once.
  if (colour == 0 || colour != target_) return;
  for (int i = 0; i < kPosts; ++i)
    if (i != object && colours_[static_cast<size_t>(i)] == target_) colours_[static_cast<size_t>(i)] = kPaintWhite;
}

void Colouring::Clear() { std::fill(colours_.begin(), colours_.end(), kPaintWhite); }

bool Colouring::Right() const {
  // An object that is not the answer may keep a different colour and still pass.
  for (int i : drawn_)
    if ((Colour(i) == target_) != (i == TargetIndex())) return false;
  return true;
}

}  // namespace ard::numbers
