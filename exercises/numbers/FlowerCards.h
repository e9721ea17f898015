#pragma once
// Twelve face-down flower cards with an object picture under each: exactly TargetCount of the
// objects have the asked shape group, the others one of the three other groups. At most
// TargetCount cards can be face up at a time.
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace ard::numbers {

// "hình tròn", "hình vuông", "hình chữ nhật", "hình tam giác" for groups 1..4.
std::string ShapeGroupName(int group);

struct FlowerCard {
  int group = 0;    // of the object under the card (1..4)
  int picture = 0;  // 1..9
  int back = 1;     // the flower, 1..4
  bool faceUp = false;
};

class FlowerCards {
 public:
  static constexpr int kCards = 12;

  // A new problem for `count` objects of `target`. A count outside 1..12 is brought into it; a
  // group without a single picture that can be shown is left out of the deal (it is not asked
  // for and lies under no card).
  void Deal(int target, int count, const std::function<bool(int, int)>& usable);
  // Every card face down on its own flower; the objects stay.
  void TurnAllDown();
  // Turns card i: up only while fewer than TargetCount cards are up, down always. False when
  // nothing changed.
  bool Turn(int i);
  // All asked objects are face up.
  bool IsRight() const;
  // The mark a card gets when the marks are shown: false (wrong) for an object of another
  // group that is up, true (right) for an asked object still down, none otherwise.
  std::optional<bool> Mark(int i) const;

  const FlowerCard& Card(int i) const { return cards_.at(static_cast<size_t>(i)); }
  int TargetShape() const { return target_; }
  int TargetCount() const { return count_; }
  std::string Question() const;

 private:
  int FaceUpCount() const;
  int target_ = 1, count_ = 3;
  std::array<FlowerCard, kCards> cards_{};
};

}  // namespace ard::numbers
