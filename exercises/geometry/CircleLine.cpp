/*
 * Builds the text of a circle problem and judges what was typed into it. CircleKindOf picks the
 * kind, MakeCircleLine turns it and the given measures into expected texts, labels and sentences,
 * and JudgeCircle compares trimmed input with those texts. FadeStep stands apart and only steps
 * the hint's colour.
 */
#include "exercises/geometry/CircleLine.h"

#include "exercises/geometry/SolutionLines.h"
#include "platform/text/Strings.h"

namespace ard::geometry {

std::optional<CircleKind> CircleKindOf(int problemType, int questionKind) {
  if (problemType == 1) return questionKind == 1 ? CircleKind::Radius : CircleKind::Diameter;
  if (problemType == 2) return CircleKind::Area;
  return std::nullopt;
}

// The result is passed in and only formatted here, never computed. A label such as "#1" marks
// where that box stands among the texts.
CircleLine MakeCircleLine(CircleKind kind, double radius, int diameter, double result, const std::string& unit) {
  CircleLine l;
  l.kind = kind;
  const std::string r = SolutionLines::NumberText(radius), out = SolutionLines::NumberText(result);
  switch (kind) {
    case CircleKind::Radius:
      l.expected = {r, "2", out};
      l.labels = {"x", "#1", "x 3,14 =", "#2", "(" + unit + ")"};
      l.sentence = "Cho vòng tròn bán kính là " + r + unit + ". Hãy tính chu vi vòng tròn đó?";
      l.title = "Tính chu vi hình tròn";
      l.caption = "Chu vi vòng tròn đó là:";
      l.formula = "C = R x 2 x 3,14";
      break;
    case CircleKind::Diameter:
      // The diameter line has two boxes, so judging stops at box 1 and the third expected text
      // stays empty.
      l.lastBox = 1;
      l.expected = {std::to_string(diameter), out, ""};
      l.labels = {"x 3,14 =", "#1", "(" + unit + ")"};
      l.sentence = "Cho vòng tròn đường kính là " + std::to_string(diameter) + unit + ". Hãy tính chu vi vòng tròn đó?";
      l.title = "Tính chu vi hình tròn";
      l.caption = "Chu vi vòng tròn đó là:";
      l.formula = "C = D x 3,14";
      break;
    case CircleKind::Area:
      l.expected = {r, r, out};
      l.labels = {"x", "#1", "x 3,14 =", "#2", "(" + unit, "^2", ")"};
      l.sentence = "Cho vòng tròn bán kính " + r + unit + ". Hãy tính diện tích vòng tròn?";
      l.title = "Tính diện tích hình tròn";
      l.caption = "Diện tích vòng tròn đó là:";
      l.formula = "S=R x R x 3,14";
      break;
  }
  return l;
}

CircleVerdict JudgeCircle(const CircleLine& line, const std::array<std::string, 3>& typed) {
  CircleVerdict v;
  std::array<std::string, 3> t;
  for (size_t i = 0; i < 3; ++i) t[i] = text::Trim(typed[i]);
  auto wrong = [&v](size_t i, const std::string& expected) {
    v.wrong[i] = true;
    v.shown[i] = expected;
    v.right = false;
  };
  const auto& e = line.expected;
  if (line.kind == CircleKind::Radius) {
    // The two factors r and 2 in either order.
    if (t[0] != e[0] && t[0] != e[1]) {
      // With r = 5, typing 7 and 7 marks both boxes and shows 5 and 2.
      wrong(0, e[0]);
      if (t[1] != e[0] && t[1] != e[1]) wrong(1, e[1]);
    } else if (t[0] == e[0]) {
      // Once r is in the first box, the second must hold 2, so 5 and 5 marks the second.
      if (t[1] != e[1]) wrong(1, e[1]);
    } else if (t[1] != e[0]) {
      // The first box holds the 2 here, so the second has to be r.
      wrong(1, e[0]);
    }
    if (t[2] != e[2]) wrong(2, e[2]);
    return v;
  }
  // Position is enough for the other kinds: both factors of an area are r, and a diameter line has
  // a single factor.
  for (size_t i = 0; i <= static_cast<size_t>(line.lastBox); ++i)
    if (t[i] != e[i]) wrong(i, e[i]);
  return v;
}

std::optional<uint32_t> FadeStep(uint32_t colour) {
  static constexpr uint32_t kSteps[] = {65535, 8454143, 12648447, 14737632, 12632256};
  // The loop ends one short of the table so that i + 1 stays inside it; the last colour is handled
  // below.
  for (size_t i = 0; i + 1 < std::size(kSteps); ++i)
    if (colour == kSteps[i]) return kSteps[i + 1];
  if (colour == kSteps[4]) return std::nullopt;
  return colour;
}

}  // namespace ard::geometry
