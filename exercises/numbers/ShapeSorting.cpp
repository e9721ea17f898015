/*
 * Deals, moves and checks a two-group sorting exercise. The two group numbers and six picture
 * numbers per group define the problem; the pool and boxes hold pieces made from them, so dealing
 * again or solving rebuilds the places without a new draw. Group 0 marks both an undealt problem
 * and an empty place. NewProblem chooses groups and hands them to SetGroups, which draws the
 * pictures and then deals.
 */
#include "exercises/numbers/ShapeSorting.h"

#include <algorithm>

#include "problems/draw/Random.h"

namespace ard::numbers {
namespace {

// The 36 pictures stand in the store as resources 223 to 258, nine per group in group order.
constexpr int kFirstResource = 223;

}  // namespace

std::string ShapePicturePath(int group, int picture) {
  // Picture 1 of group 2 gives 223 + 9 + 1 - 1 = 232.
  return "HinhHoc\\Res\\" + std::to_string(kFirstResource + (group - 1) * kShapePicturesPerGroup + picture - 1) + ".svg";
}

std::vector<int> RandomNinM(int n, int m) {
  std::vector<int> drawn;
  // Repeated values are thrown away and drawn again; capping the target at m keeps the loop from
  // waiting for more different numbers than exist.
  while (static_cast<int>(drawn.size()) < std::min(n, m)) {
    const int v = static_cast<int>(RandomNumber(1, m));
    if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
  }
  return drawn;
}

// Needs groups_ set first. A shuffle of all nine pictures is filtered by usable, so the six kept
// are random.
bool ShapeSorting::DrawPictures(const std::function<bool(int, int)>& usable) {
  for (int k = 0; k < 2; ++k) {
    std::vector<int> shown;
    for (int p : RandomNinM(kShapePicturesPerGroup, kShapePicturesPerGroup))
      if (usable(groups_[static_cast<size_t>(k)], p) && shown.size() < kBox) shown.push_back(p);
    if (shown.size() < kBox) return false;
    pictures_[static_cast<size_t>(k)] = shown;
  }
  return true;
}

void ShapeSorting::NewProblem(const std::function<bool(int, int)>& usable) {
  // A group whose pictures are missing is passed over, so no place is ever dealt blank.
  std::vector<int> groups;
  for (int g : RandomNinM(kShapeGroups, kShapeGroups)) {
    int shown = 0;
    for (int p = 1; p <= kShapePicturesPerGroup; ++p) shown += usable(g, p);
    if (shown >= kBox) groups.push_back(g);
  }
  groups_ = {};
  if (groups.size() < 2) {
    pool_ = {};
    box1_ = box2_ = {};
    return;
  }
  SetGroups(groups[0], groups[1], usable);
}

void ShapeSorting::SetGroups(int first, int second, const std::function<bool(int, int)>& usable) {
  groups_ = {first, second};
  if (first < 1 || first > kShapeGroups || second < 1 || second > kShapeGroups || first == second ||
      !DrawPictures(usable)) {
    // The two functions call each other; NewProblem passes only groups in which it has just
    // counted six usable pictures, so this ends as long as usable answers consistently.
    NewProblem(usable);  // a pair that cannot be dealt: any pair that can
    return;
  }
  Deal();
}

void ShapeSorting::Deal() {
  box1_ = box2_ = {};
  pool_ = {};
  if (!Dealt()) return;
  // order is a permutation of 1..12: pieces 0 to 5 come from the first group and 6 to 11 from the
  // second, each put at place order[i] - 1.
  const std::vector<int> order = RandomNinM(kPool, kPool);
  for (int i = 0; i < kPool; ++i) {
    const int k = i < kBox ? 0 : 1;
    pool_[static_cast<size_t>(order[static_cast<size_t>(i)] - 1)] = {groups_[static_cast<size_t>(k)],
                                                                   pictures_[static_cast<size_t>(k)][static_cast<size_t>(i % kBox)]};
  }
}

ShapePiece& ShapeSorting::Place(Area area, int i) {
  return const_cast<ShapePiece&>(static_cast<const ShapeSorting&>(*this).Place(area, i));
}

const ShapePiece& ShapeSorting::Place(Area area, int i) const {
  if (area == Box1) return box1_.at(static_cast<size_t>(i));
  if (area == Box2) return box2_.at(static_cast<size_t>(i));
  return pool_.at(static_cast<size_t>(i));
}

bool ShapeSorting::Move(Area fromArea, int from, Area toArea, int to) {
  if (fromArea == Pool && toArea == Pool) return false;
  ShapePiece& source = Place(fromArea, from);
  ShapePiece& target = Place(toArea, to);
  // Moving a piece onto its own place is refused too, because the target is then full.
  if (source.Empty() || !target.Empty()) return false;
  target = source;
  source = {};
  return true;
}

void ShapeSorting::Solve() {
  if (!Dealt()) return;
  pool_ = {};
  for (int i = 0; i < kBox; ++i) {
    box1_[static_cast<size_t>(i)] = {groups_[0], pictures_[0][static_cast<size_t>(i)]};
    box2_[static_cast<size_t>(i)] = {groups_[1], pictures_[1][static_cast<size_t>(i)]};
  }
}

bool ShapeSorting::AllPlaced() const {
  const auto full = [](const auto& box) { return std::none_of(box.begin(), box.end(), [](const ShapePiece& p) { return p.Empty(); }); };
  return full(box1_) && full(box2_);
}

bool ShapeSorting::IsRight() const {
  const auto one = [](const auto& box) {
    return std::all_of(box.begin(), box.end(), [&](const ShapePiece& p) { return !p.Empty() && p.group == box[0].group; });
  };
  return one(box1_) && one(box2_);
}

}  // namespace ard::numbers
