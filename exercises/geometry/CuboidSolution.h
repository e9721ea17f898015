#pragma once
// The worked solution of a cube or cuboid problem: lateral area, total area or volume. Each box
// of the rows holds one number between fixed signs; what every box expects, how wide it is and
// how many characters it takes, the checking (the factors of a cube or of a cuboid volume as a
// set, the pairs of the cuboid areas in either order), the worked lines revealed after a wrong
// check, and the hint that finishes a pair typed in the other order.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ard::geometry {

constexpr int kCubeBoxes = 15;
using CubeTexts = std::array<std::string, kCubeBoxes>;

enum class CubeAsk { Lateral = 1, Total = 2, Volume = 3 };

struct CubeBox {
  std::string expected;
  int width = 0;      // twips
  int maxLength = 0;  // characters
};

struct CubeVerdict {
  bool right = true;
  std::array<bool, kCubeBoxes> wrong{};
  std::array<bool, 3> used{};  // factors of the set matched by a box
};

struct CubeHint {
  std::string text;
  bool stay = false;  // the focus stays in the box (a swapped cuboid factor)
};

class CuboidSolution {
 public:
  bool cuboid = false;
  CubeAsk ask = CubeAsk::Lateral;
  bool shortForm = false;
  std::array<CubeBox, kCubeBoxes> boxes;
  std::array<std::string, 20> signs;   // captions of the row labels, units and signs
  std::array<std::string, 5> worked;   // the worked lines of the cuboid areas, "" unused
  std::string title, statement;
  double value = 0;  // the lateral area, total area or volume
  int firstBox = 0, lastBox = 0;

  // The cube and the cuboid volume match their three factors as a set.
  bool FactorSet() const { return !cuboid || ask == CubeAsk::Volume; }
  bool Shown(int box) const;

  CubeVerdict Judge(const CubeTexts& typed) const;
  // After a wrong check in a factor-set layout: what the solution label under each wrong box
  // shows ("" none), the factors still unmatched given in order to the wrong factor boxes.
  std::array<std::string, 5> Revealed(const CubeVerdict& verdict) const;
  CubeHint Hint(int box, const CubeTexts& typed) const;

 private:
  std::vector<std::pair<int, int>> Pairs() const;
  std::vector<int> Positional() const;
};

// A box sized for a text of n characters: 500 twips for one, else 300 a character up to
// `threshold` characters and `above` a character beyond.
CubeBox SizedBox(std::string expected, const std::string& sizing, int threshold, int above = 200);

CuboidSolution MakeCuboidSolution(bool cuboid, CubeAsk ask, bool shortForm, double a, double b, double c,
                                  const std::string& unit);

}  // namespace ard::geometry
