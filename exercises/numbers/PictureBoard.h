#pragma once
// The picture boards of the teacher's demonstration screens, without their controls: a board is
// a grid of cells that holds at most a number of pictures, one per cell, and the palette is a
// few object kinds, each in two drawing variants side by side. The screens mirror a board's
// pictures in their control arrays, so what is counted is always what is shown.
#include <string>
#include <vector>

namespace ard::numbers {

struct BoardPicture {
  int left = 0, top = 0;  // twips inside the board
  std::string file;       // under Common (AnhDem\50x50\...)
};

class PictureBoard {
 public:
  static constexpr int kPictureSize = 750;
  static constexpr int kInset = 30;  // a picture stands 30 twips in from its cell's corner

  PictureBoard(int cellWidth, int cellHeight, int limit) : cellWidth_(cellWidth), cellHeight_(cellHeight), limit_(limit) {}

  struct Cell {
    int left = 0, top = 0;
    bool operator==(const Cell&) const = default;
  };
  // The picture position of the cell under (x, y), board twips rounded to whole twips.
  Cell CellAt(double x, double y) const;
  // The index of the picture standing exactly at that cell's position, or -1.
  int PictureAt(Cell cell) const;

  int Count() const { return static_cast<int>(pictures_.size()); }
  bool Full() const { return Count() >= limit_; }
  int Limit() const { return limit_; }
  const std::vector<BoardPicture>& Pictures() const { return pictures_; }

  // A new picture in the cell under (x, y): its index, or -1 when the board is full or the cell
  // is taken.
  int Add(double x, double y, std::string file);
  // Picture `index` to the cell under (x, y); false when there is no such picture or the cell is
  // taken (its own cell included: it stays).
  bool Move(int index, double x, double y);
  // Takes picture `index` away: the last picture moves into its place, so the others keep
  // their indexes. False when there is no such picture.
  bool Remove(int index);
  void Clear() { pictures_.clear(); }

 private:
  int cellWidth_, cellHeight_, limit_;
  std::vector<BoardPicture> pictures_;
};

// The palette of a board: `kinds` distinct object kinds from 1 to 14, drawn at random; picture
// i shows kind(i div 2) in variant 1 (even i) or 2 (odd i).
std::vector<std::string> PalettePictures(int kinds);
// The file of kind k in variant v: AnhDem\50x50\<k><v>.gif.
std::string PaletteFile(int kind, int variant);
// The files of every kind in both variants: those a palette may show.
std::vector<std::string> EveryPaletteFile();

}  // namespace ard::numbers
