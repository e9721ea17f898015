#pragma once
// The problems of frmOperation1, without the screen: a commutative equality to complete
// (a + b = b + [a] = [a + b]), a sign between two sums that share a term, and a sum of three
// numbers computed the convenient way (the pair that makes a round number first). What each box
// expects, its judge (the pair of the convenient sum in either order) and its hint.
#include <array>
#include <cstdint>
#include <string>

namespace ard::addprops {

enum class Kind { None, Commutative, CompareSums, ConvenientSum };
Kind KindOf(int group, int questionKind);

struct Problem {
  Kind kind = Kind::None;
  int64_t a = 0, b = 0, c = 0;
  int variant = 1;  // commutative and compare: which of the two written forms (1, 2)
  int pattern = 1;  // convenient sum: the pair, 1 a + b, 2 b + c, 3 a + c

  int LastBox() const;
  // The expected numbers of the boxes (the compare kind has none) and the expected sign.
  std::array<int64_t, 3> Expected() const;
  std::string Sign() const;
  // The written parts lblda(0..3) of the line.
  std::array<std::string, 4> Parts() const;
  // How many characters box i takes; the compare box takes one sign.
  int Limit(int box) const;
};

struct Verdict {
  bool right = true;
  std::array<bool, 3> wrong{};
  std::array<std::string, 3> labels;  // the expected text shown above a wrong box
};
Verdict Judge(const Problem& p, const std::array<std::string, 3>& boxes);

// What the hint writes into box `box`: in the convenient sum's pair the value that goes with
// what the other pair box holds.
std::string HintText(const Problem& p, int box, const std::array<std::string, 3>& boxes);

}  // namespace ard::addprops
