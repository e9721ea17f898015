#pragma once
// The typed solution lines of the measuring screens: a worked calculation such as
// ( 25 + 40 ) x 2 = 130 and the answer after "Đáp số:", one small box per number, operator and
// result. This is the row without its controls: what each box expects, where the input goes on,
// the hint that follows a pair typed in the other order, and the two checking passes (the form
// of every box, then the values, factors in either order).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ard::geometry {

constexpr int kLineBoxes = 11;
using LineTexts = std::array<std::string, kLineBoxes>;

// One box of the row.
struct LineBox {
  bool shown = false;
  std::string expected;  // a number with a decimal comma, or "x", "+" or "2"
  int maxLength = 0;
  bool op = false;       // compared as exact text, exempt from the number test
  int left = 0, top = 0, width = 0, height = 0;  // on the board, twips
};

// Labels revealed after a wrong check when any box of [first, last] is empty or marked.
struct SolutionGroup {
  int first = 0, last = 0;
  std::vector<int> labels;
  bool bar = false;  // the fraction bar of the worked line goes with them
};

struct LineVerdict {
  bool right = true;
  std::array<bool, kLineBoxes> marked{};  // empty, malformed or wrong
};

class SolutionLines {
 public:
  std::array<LineBox, kLineBoxes> boxes;
  std::vector<std::pair<int, int>> pairs;  // factor pairs: either order is right
  std::vector<int> order;                  // visiting order; empty: ascending index
  std::vector<int> compared;               // boxes the value pass visits
  std::vector<SolutionGroup> groups;
  int fractionBox = -1;                    // the box under the fraction bar, if any
  int lastBox = 0;                         // where the Right arrow stops in ascending order
  bool compareOnlyWhenFormed = false;      // the square layouts

  // Shows box i expecting `expected`; the row's default size applies unless given.
  void Show(int i, std::string expected, int left, int top, int width = 0, int height = 0, int maxLength = 0);

  // Where a full box, a hint or a filling pad key takes the input from `box`.
  int Next(int box) const;
  // The Left and Right arrows (the caller checks the caret): nothing when the box stays.
  std::optional<int> Left(int box) const;
  std::optional<int> Right(int box) const;
  // Up from the fraction box, Down into it from the top row.
  std::optional<int> Up(int box) const;
  std::optional<int> Down(int box) const;

  // What the hint writes into `box`: its own expected text, or its partner's when the partner
  // already holds this box's expected text.
  std::string HintText(int box, const LineTexts& texts) const;
  LineVerdict Judge(const LineTexts& texts) const;
  // Groups to reveal after a check: any box empty or marked.
  std::vector<int> GroupsToReveal(const LineTexts& texts, const LineVerdict& verdict) const;

  // The leading number of a typed text, comma as separator ("12,5x" is 12.5, "x" is 0).
  static double ValueOf(std::string_view text);
  // A number as the pupil reads it: up to 15 significant digits, a decimal comma.
  static std::string NumberText(double value);

 private:
  bool IsPaired(int box) const;
};

// The four layouts of the perimeter-and-area screen, with the worked solution each reveals.
enum class FigureKind { Square = 1, Rectangle = 2, Parallelogram = 3, Rhombus = 4, Trapezoid = 5 };
enum class Question { Perimeter = 1, Area = 2 };

struct WorkedLine {
  std::array<std::string, 4> labels;  // lblda(0) to lblda(3); "" unused
  bool bar = false;                   // a fraction bar under lblda(0)
};

struct FigureSolution {
  SolutionLines lines;
  WorkedLine worked;
  double result = 0;  // the perimeter or area
};

FigureSolution FigureLines(FigureKind figure, Question question, double a, double b, double h);

}  // namespace ard::geometry
