#pragma once
// Sorting twelve object pictures by shape: six pictures of one shape group and six of another
// (1 circle, 2 square, 3 rectangle, 4 triangle objects, nine pictures each), dealt to a pool of
// twelve places, to be moved into two boxes of six so that each box holds one group.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ard::numbers {

constexpr int kShapeGroups = 4, kShapePicturesPerGroup = 9;

// The object picture `picture` (1..9) of `group` (1..4), under the program's Common folder.
std::string ShapePicturePath(int group, int picture);

// n different numbers of 1..m in drawing order (all of 1..m when n >= m).
std::vector<int> RandomNinM(int n, int m);

struct ShapePiece {
  int group = 0;  // 0: the place is empty
  int picture = 0;
  bool Empty() const { return group == 0; }
};

class ShapeSorting {
 public:
  enum Area { Pool = 0, Box1 = 1, Box2 = 2 };
  static constexpr int kPool = 12, kBox = 6;

  // A new problem: two different groups and six different pictures of each. `usable(group,
  // picture)` says whether a picture can be shown; groups with fewer than six are passed over.
  void NewProblem(const std::function<bool(int, int)>& usable);
  // The teacher's pair of groups, with new pictures (a pair that cannot be dealt: a new problem).
  void SetGroups(int first, int second, const std::function<bool(int, int)>& usable);
  // The same twelve pictures in a new order in the pool; both boxes empty.
  void Deal();
  // Moves the piece at (fromArea, from) to the empty place (toArea, to); refused (false) when
  // the source is empty, the target full, or both are places of the pool.
  bool Move(Area fromArea, int from, Area toArea, int to);
  // The solution: each group in its box, the pool empty.
  void Solve();
  bool AllPlaced() const;
  // Each box holds six pieces of one group (either group in either box).
  bool IsRight() const;

  const ShapePiece& At(Area area, int i) const { return Place(area, i); }
  int Group(int which) const { return groups_[static_cast<size_t>(which)]; }
  bool Dealt() const { return groups_[0] != 0; }

 private:
  ShapePiece& Place(Area area, int i);
  const ShapePiece& Place(Area area, int i) const;
  bool DrawPictures(const std::function<bool(int, int)>& usable);
  std::array<int, 2> groups_{};
  std::array<std::vector<int>, 2> pictures_;
  std::array<ShapePiece, kPool> pool_{};
  std::array<ShapePiece, kBox> box1_{}, box2_{};
};

}  // namespace ard::numbers
