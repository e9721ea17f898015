/*
 * Deals a twelve-card game and judges which cards are turned up. Deal fixes the target group, the
 * count and every card; after that Turn changes only faceUp and keeps the number of cards up
 * within the count. IsRight and Mark compare the same cards with the target and change nothing.
 */
#include "exercises/numbers/FlowerCards.h"

#include <algorithm>
#include <vector>

#include "exercises/numbers/ShapeSorting.h"
#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"

namespace ard::numbers {

std::string ShapeGroupName(int group) {
  switch (group) {
    case 1: return "hình tròn";
    case 2: return "hình vuông";
    case 3: return "hình chữ nhật";
    case 4: return "hình tam giác";
    default: return "";
  }
}

std::string FlowerCards::Question() const {
  return "Bạn hãy lật các bông hoa lên để tìm " + std::to_string(count_) + " vật có dạng " + ShapeGroupName(target_) + "?";
}

void FlowerCards::Deal(int target, int count, const std::function<bool(int, int)>& usable) {
  std::array<std::vector<int>, kShapeGroups + 1> pictures;
  for (int g = 1; g <= kShapeGroups; ++g)
    for (int p = 1; p <= kShapePicturesPerGroup; ++p)
      if (usable(g, p)) pictures[static_cast<size_t>(g)].push_back(p);
  const auto shown = [&](int g) { return g >= 1 && g <= kShapeGroups && !pictures[static_cast<size_t>(g)].empty(); };
  // A target that is out of range or has no usable picture gives way to the lowest group that has
  // one.
  if (!shown(target))
    for (int g = 1; g <= kShapeGroups && !shown(target); ++g) target = g;
  target_ = target;
  count_ = std::clamp(count, 1, kCards);
  std::vector<int> others;  // in ascending order
  for (int g = 1; g <= kShapeGroups; ++g)
    if (g != target_ && shown(g)) others.push_back(g);
  // With every place asked for, the draw from others, which cannot work on an empty list, is not
  // reached.
  if (others.empty()) count_ = kCards;  // nothing else to lay: every card is asked for
  for (FlowerCard& card : cards_) {
    card = {};
    card.back = static_cast<int>(RandomNumber(1, 4));
  }
  std::array<bool, kCards> asked{};
  for (int32_t place : PickDistinct(kCards - 1, 0, count_, true).value_or(std::vector<int32_t>{}))
    asked[static_cast<size_t>(place)] = true;
  for (int i = 0; i < kCards; ++i) {
    FlowerCard& card = cards_[static_cast<size_t>(i)];
    card.group = asked[static_cast<size_t>(i)]
                     ? target_
                     : others[static_cast<size_t>(RandomNumber(0, static_cast<double>(others.size()) - 1))];
    const std::vector<int>& list = pictures[static_cast<size_t>(card.group)];
    // Picture 0 means none, and comes up only when no group has a usable picture.
    card.picture = list.empty() ? 0 : list[static_cast<size_t>(RandomNumber(0, static_cast<double>(list.size()) - 1))];
  }
}

void FlowerCards::TurnAllDown() {
  for (FlowerCard& card : cards_) card.faceUp = false;
}

int FlowerCards::FaceUpCount() const {
  return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const FlowerCard& c) { return c.faceUp; }));
}

bool FlowerCards::Turn(int i) {
  FlowerCard& card = cards_.at(static_cast<size_t>(i));
  // With a count of 3, a fourth card stays down until one of the three is turned back.
  if (!card.faceUp && FaceUpCount() >= count_) return false;
  card.faceUp = !card.faceUp;
  return true;
}

bool FlowerCards::IsRight() const {
  int found = 0;
  for (const FlowerCard& card : cards_) found += card.faceUp && card.group == target_;
  // Turn never lets more than count_ cards be up, so count_ asked ones up also means that no wrong
  // one is.
  return found == count_;
}

std::optional<bool> FlowerCards::Mark(int i) const {
  const FlowerCard& card = Card(i);
  if (card.group != target_ && card.faceUp) return false;
  if (card.group == target_ && !card.faceUp) return true;
  return std::nullopt;
}

}  // namespace ard::numbers
