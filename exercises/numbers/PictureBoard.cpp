/*
 * Keeps pictures on a grid, one per cell, and builds the file names of the palette. Add and Move
 * snap a point to a cell with CellAt and refuse it when PictureAt finds a picture there. Callers
 * refer to pictures by index, which Remove can change for the last one.
 */
#include "exercises/numbers/PictureBoard.h"

#include <cmath>

#include "shell/services/RandomData.h"

namespace ard::numbers {

PictureBoard::Cell PictureBoard::CellAt(double x, double y) const {
  const int ix = static_cast<int>(std::lround(x < 0 ? 0 : x));
  const int iy = static_cast<int>(std::lround(y < 0 ? 0 : y));
  // Taking off the remainder gives the cell's corner: x = 1700 with cells 800 wide gives 1700 -
  // 100 + 30 = 1630. Cell sizes must not be 0.
  return {ix - ix % cellWidth_ + kInset, iy - iy % cellHeight_ + kInset};
}

int PictureBoard::PictureAt(Cell cell) const {
  for (size_t i = 0; i < pictures_.size(); ++i)
    if (pictures_[i].left == cell.left && pictures_[i].top == cell.top) return static_cast<int>(i);
  return -1;
}

int PictureBoard::Add(double x, double y, std::string file) {
  if (Full()) return -1;
  const Cell cell = CellAt(x, y);
  if (PictureAt(cell) >= 0) return -1;
  pictures_.push_back({cell.left, cell.top, std::move(file)});
  return Count() - 1;
}

bool PictureBoard::Move(int index, double x, double y) {
  if (index < 0 || index >= Count()) return false;
  const Cell cell = CellAt(x, y);
  if (PictureAt(cell) >= 0) return false;
  pictures_[static_cast<size_t>(index)].left = cell.left;
  pictures_[static_cast<size_t>(index)].top = cell.top;
  return true;
}

bool PictureBoard::Remove(int index) {
  if (index < 0 || index >= Count()) return false;
  // With four pictures, removing index 1 makes former index 3 the new 1.
  pictures_[static_cast<size_t>(index)] = pictures_.back();
  pictures_.pop_back();
  return true;
}

std::string PaletteFile(int kind, int variant) {
  return "AnhDem\\50x50\\" + std::to_string(kind) + std::to_string(variant) + ".gif";
}

std::vector<std::string> EveryPaletteFile() {
  std::vector<std::string> files;
  for (int kind = 1; kind <= 14; ++kind)
    for (int variant = 1; variant <= 2; ++variant) files.push_back(PaletteFile(kind, variant));
  return files;
}

std::vector<std::string> PalettePictures(int kinds) {
  const std::vector<int32_t> drawn = PickDistinct(14, 1, kinds, true).value_or(std::vector<int32_t>{});
  std::vector<std::string> files;
  // Picture 5 shows the third kind (5 / 2 = 2) in variant 2. The second test ends the loop early
  // when fewer kinds were drawn.
  for (int i = 0; i < 2 * kinds && static_cast<size_t>(i / 2) < drawn.size(); ++i)
    files.push_back(PaletteFile(drawn[static_cast<size_t>(i / 2)], i % 2 + 1));
  return files;
}

}  // namespace ard::numbers
