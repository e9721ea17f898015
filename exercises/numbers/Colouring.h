#pragma once
// Colouring the taller, shorter, tallest or shortest lamp post, or the longer, shorter, longest
// or shortest pencil, with a named colour: the question, the drawn sizes, the painting rule (at
// most one object shows the asked colour) and the judge.
#include <cstdint>
#include <string>
#include <vector>

namespace ard::numbers {

constexpr uint32_t kPaintWhite = 16777215, kPaintBlue = 16711680, kPaintRed = 255, kPaintYellow = 65535;

// "xanh", "đỏ", "vàng" to their colour values; 0 for any other name.
uint32_t ColourValue(const std::string& name);
// The colour names the questions draw from.
const std::vector<std::string>& ColourNames();

class Colouring {
 public:
  static constexpr int kPosts = 5, kPencils = 3;

  // A question of kind 1..8 (outside: kind 1) asking for `colour`, with new random sizes.
  void NewQuestion(int kind, const std::string& colour);
  int Kind() const { return kind_; }
  bool Posts() const { return kind_ <= 2 || kind_ == 5 || kind_ == 6; }
  // 1: the greatest value is asked for, 2: the smallest.
  int Direction() const { return kind_ % 2 == 1 ? 1 : 2; }
  uint32_t Target() const { return target_; }
  std::string Question() const;
  // The objects drawn (posts or pencils by index) in their order, and their sizes in units of
  // 600 twips (indexed by object; objects not drawn are 0).
  const std::vector<int>& Drawn() const { return drawn_; }
  int Value(int object) const { return values_[static_cast<size_t>(object)]; }
  bool IsDrawn(int object) const;
  // The object that answers: the greatest or smallest value among the drawn.
  int TargetIndex() const;

  uint32_t Colour(int object) const { return colours_[static_cast<size_t>(object)]; }
  // Paints a drawn object: no colour (0) makes it white; the asked colour leaves no other object
  // in it.
  void Paint(int object, uint32_t colour);
  void PaintHint() { Paint(TargetIndex(), target_); }
  void Clear();
  bool Right() const;

 private:
  int kind_ = 1;
  std::string colourName_;
  uint32_t target_ = 0;
  std::vector<int> drawn_;
  std::vector<int> values_ = std::vector<int>(kPosts, 0);
  std::vector<uint32_t> colours_ = std::vector<uint32_t>(kPosts, kPaintWhite);
};

}  // namespace ard::numbers
