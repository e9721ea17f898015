#pragma once
// The circle screen without its controls: the solution line of a circumference from the radius
// (r x 2 x 3,14 = C), from the diameter (D x 3,14 = C) or an area (r x r x 3,14 = S), compared
// as text with the two factors of the radius line in either order; the hint formula and its
// fading colours.
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace ard::geometry {

enum class CircleKind { Radius, Diameter, Area };

// The sub-code's question: ProblemType 1 and QuestionKind 1 the radius, 1 and any other kind
// the diameter, 2 the area; nothing for another type.
std::optional<CircleKind> CircleKindOf(int problemType, int questionKind);

struct CircleLine {
  CircleKind kind = CircleKind::Radius;
  int lastBox = 2;
  std::array<std::string, 3> expected;  // per box; "" for a box not shown
  // The labels of the line, in order after box 0: a box index (0..2) or a text.
  std::vector<std::string> labels;
  std::string sentence, title, caption, formula;
};

// `radius` and `diameter` as the problem record holds them; `result` the circumference or area.
CircleLine MakeCircleLine(CircleKind kind, double radius, int diameter, double result, const std::string& unit);

struct CircleVerdict {
  bool right = true;
  std::array<bool, 3> wrong{};
  std::array<std::string, 3> shown;  // what the solution label of each wrong box shows
};
CircleVerdict JudgeCircle(const CircleLine& line, const std::array<std::string, 3>& typed);

// The next colour of the fading hint (yellow to grey); nothing when the label is to be hidden.
// A colour outside the steps is left as it is.
std::optional<uint32_t> FadeStep(uint32_t colour);

}  // namespace ard::geometry
