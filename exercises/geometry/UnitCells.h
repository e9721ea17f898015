#pragma once
// The unit cells a pupil fills by dragging one unit tile onto them (area: squares on a picture;
// volume: cubes in a wall): where each cell lies, which cells belong to the figure, which are
// filled, and where a dropped tile lands. No controls: the screens bind it to their pictures.
#include <cstddef>
#include <utility>
#include <vector>

namespace ard::geometry {

struct CellPlace {
  int left = 0, top = 0;
};

class UnitCells {
 public:
  enum Tag { kFree = 0, kFilled = 1, kOutside = 2 };

  explicit UnitCells(std::vector<CellPlace> places) : places_(std::move(places)), tags_(places_.size(), kOutside) {}

  // The figure is cells 0 to n - 1 (n kept within 1 and the number of cells), all free.
  void Start(int n);
  // A tile released with its top-left corner at (left, top): the first free cell of the figure
  // whose corner lies within `reach` twips in both directions is filled. Its index, or -1.
  int Drop(int left, int top, int reach);

  int Count() const { return static_cast<int>(places_.size()); }
  int Size() const { return n_; }
  int Placed() const { return placed_; }
  bool Complete() const { return placed_ == n_; }
  Tag TagOf(int i) const { return tags_[static_cast<size_t>(i)]; }
  const CellPlace& Place(int i) const { return places_[static_cast<size_t>(i)]; }

  // The 20 squares of the area screen: five columns 1,095 twips apart, rows filled in the order
  // third, second, fourth, first, so that a region grows from the middle outwards.
  static std::vector<CellPlace> AreaPlaces();
  static constexpr int kAreaCell = 1095;
  // The 15 cubes of the volume screen: a wall five cubes wide, filled from the bottom row up.
  // Cell i + 5 stands on cell i.
  static std::vector<CellPlace> VolumePlaces();
  static constexpr int kCubeWidth = 1545, kCubeHeight = 1500;

 private:
  std::vector<CellPlace> places_;
  std::vector<Tag> tags_;
  int n_ = 0, placed_ = 0;
};

// The pieces of a cube wall, by the volume screen's picture numbers: 0 to 4 outlines, 5 to 8
// placed cubes that leave out the faces their neighbours hide, kWholeCube the tile's cube.
constexpr int kWholeCube = -1;
// The outline piece of cell i.
int OutlinePiece(int i);
// The cube piece of cell i in a solid of n cubes (cells 0 to n - 1): it depends only on which
// cells belong to the solid, not on which are filled yet.
int CubePiece(int i, int n);

}  // namespace ard::geometry
