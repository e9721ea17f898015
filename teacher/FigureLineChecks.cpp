/*
 * Checks the typed sizes of polylines, triangles, quadrilaterals and circles and turns them into
 * fields of a ProblemRecord. Figures pass through ReadSides, which refuses unreadable boxes, and
 * then through the rules of their shape. Sides are turned so that the longest comes first, which
 * lets one comparison decide whether they can close. The figure checks store their measures before
 * the last shape tests, while the polyline and circle checks write only once everything has
 * passed.
 */
#include "teacher/FigureLineChecks.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Numbers.h"
#include "problems/draw/Draw.h"
#include "shell/services/Helpers.h"
#include "teacher/NumberText.h"

namespace ard::teacher {

namespace {

// Every side box takes a whole number of at most its 3 digits.
constexpr int64_t kMostSide = 999;

// A side box already read whole (an empty box counts 0).
int16_t Side(const std::string& box) { return static_cast<int16_t>(box.empty() ? 0 : NaturalValue(box)); }

constexpr const char* kNoFigure = "Bộ dữ liệu nhập không hợp lệ!";

// The boxes the figure uses, each holding no number or one whole side; an empty box is left to
// the figure's own check, which counts it 0.
bool ReadSides(const PlaneFigureSides& e, std::string& message) {
  const auto& v = e.values;
  // A quadrilateral reads four boxes whatever the question is. A triangle reads two for the area
  // and three for the perimeter, and boxes it does not use are not looked at.
  if (e.figure == 1)
    return ReadNamedBoxes({{v[0], "Cạnh thứ 1", kMostSide},
                           {v[1], "Cạnh thứ 2", kMostSide},
                           {v[2], "Cạnh thứ 3", kMostSide},
                           {v[3], "Cạnh thứ 4", kMostSide}},
                          BoxKind::Whole, message);
  if (e.question == 1)
    return ReadNamedBoxes({{v[0], "Chiều cao", kMostSide}, {v[1], "Cạnh đáy", kMostSide}}, BoxKind::Whole, message);
  return ReadNamedBoxes(
      {{v[0], "Cạnh thứ 1", kMostSide}, {v[1], "Cạnh thứ 2", kMostSide}, {v[2], "Cạnh thứ 3", kMostSide}},
      BoxKind::Whole, message);
}

bool CheckQuadrilateral(const PlaneFigureSides& e, ProblemRecord& r, std::string& message) {
  std::array<int16_t, 4> s{};
  for (size_t i = 0; i < 4; ++i) s[i] = Side(e.values[i]);
  if (std::find(s.begin(), s.end(), int16_t{0}) != s.end()) {
    message = kNoFigure;
    return false;
  }
  s = RotateQuadSides(s[0], s[1], s[2], s[3]);
  // The sides start at index 1 of LengthList; index 0 is left alone.
  std::copy(s.begin(), s.end(), r.LengthList.begin() + 1);
  // The longest side is first, so this one test covers all four. Sides 10, 3, 3 and 4 are refused
  // because 10 >= 10 would only give a flat line.
  if (s[0] >= s[1] + s[2] + s[3]) {
    message = "Bộ dữ liệu không tạo thành các cạnh của tứ giác!";
    return false;
  }
  // A second, stricter test: sides that can close may still have no whole offset that gives the
  // figure a height.
  if (!QuadrilateralStands(s)) {
    message = "Bạn nên nhập lại dữ liệu hợp lý!";
    return false;
  }
  return true;
}

bool CheckTriangleArea(const PlaneFigureSides& e, ProblemRecord& r, std::string& message) {
  const int16_t height = Side(e.values[0]), base = Side(e.values[1]);
  if (height == 0 || base == 0) {
    message = kNoFigure;
    return false;
  }
  r.RealValue1 = height;
  r.LengthList[1] = base;
  const double ratio = static_cast<double>(height) / base;
  // The limits are uneven: height 100 on base 10 gives exactly 10 and passes, while height 10 on
  // base 100 gives 0.1 and is refused.
  if (ratio > 10 || ratio <= 0.1) {
    message = "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!";
    return false;
  }
  return true;
}

bool CheckTrianglePerimeter(const PlaneFigureSides& e, ProblemRecord& r, std::string& message) {
  const int16_t a = Side(e.values[0]), b = Side(e.values[1]), c = Side(e.values[2]);
  if (a == 0 || b == 0 || c == 0) {
    message = "Bộ dữ liệu không hợp lệ!";
    return false;
  }
  const std::array<int16_t, 3> s = RotateTriangleSides(a, b, c);
  std::copy(s.begin(), s.end(), r.LengthList.begin() + 1);
  // Equality is refused as well: 7, 3 and 4 lie flat on one line.
  if (s[0] >= s[1] + s[2]) {
    message = "Bộ dữ liệu không tạo thành các cạnh của tam giác!";
    return false;
  }
  return true;
}

}  // namespace

bool CheckPolylineData(const PolylineEntry& e, ProblemRecord& r, std::string& message) {
  // Keeps the loops inside the five lengths, and is also the count written to the record.
  const int count = std::clamp(e.count, 2, 5);
  int total = 0;
  for (int i = 0; i < count; ++i) {
    const std::string& box = e.lengths[static_cast<size_t>(i)];
    // A box that holds no whole length is refused naming it; an empty box counts 0.
    if (!ReadNamedBoxes({{box, "Độ dài đoạn thứ " + std::to_string(i + 1), kMostSide}}, BoxKind::Whole, message))
      return false;
    if (Side(box) <= 0) {
      message = "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!";
      return false;
    }
    total += Side(box);
  }
  // Both tests below always run and the later message replaces the earlier one, so a total of 1000
  // with no representation chosen reports the missing choice.
  bool ok = true;
  if (total >= 1000) {
    message = "Tổng độ dài đường gấp khúc phải <1000";
    ok = false;
  }
  if (e.representation != 0 && e.representation != 1) {
    message = "Bạn chưa chọn kiểu đường gấp khúc !";
    ok = false;
  }
  if (!ok) return false;
  r.ProblemOption = static_cast<int16_t>(count);
  r.ProblemType = static_cast<int16_t>(e.representation);
  r.QuestionKind = static_cast<int16_t>(e.style);
  r.UnitLevel = static_cast<int16_t>(e.unit);
  // Segment i goes to index i + 1. Entries past the last segment keep what they held.
  for (int i = 0; i < count; ++i) r.LengthList[static_cast<size_t>(i + 1)] = Side(e.lengths[static_cast<size_t>(i)]);
  return true;
}

std::array<int16_t, 3> RotateTriangleSides(int16_t a, int16_t b, int16_t c) {
  // Turning, unlike sorting, keeps neighbouring sides next to each other: 3, 5, 4 becomes 5, 4, 3.
  const int16_t m = std::max({a, b, c});
  if (m == b) return {b, c, a};
  if (m == c) return {c, a, b};
  return {a, b, c};
}

std::array<int16_t, 4> RotateQuadSides(int16_t a, int16_t b, int16_t c, int16_t d) {
  // The cyclic order matters because QuadrilateralOffsets gives each position its own role. 2, 3,
  // 9, 4 becomes 9, 4, 2, 3.
  const int16_t m = std::max({a, b, c, d});
  if (m == b) return {b, c, d, a};
  if (m == c) return {c, d, a, b};
  if (m == d) return {d, a, b, c};
  return {a, b, c, d};
}

QuadOffsets QuadrilateralOffsets(double a, double b, double c, double d) {
  // With the vertex at offset x, the squared diagonal is a * a + b * b - 2 * a * x, and the
  // diagonal must lie between |c - d| and c + d. Solving for x gives both bounds. For 6, 5, 4, 3
  // they are (61 - 49) / 12 = 1 and (61 - 1) / 12 = 5.
  return {std::max(0.0, RoundUp((a * a + b * b - (c + d) * (c + d)) / (2 * a))),
          std::min(b, IntPart((a * a + b * b - (c - d) * (c - d)) / (2 * a)))};
}

bool QuadrilateralStands(const std::array<int16_t, 4>& sides) {
  const double a = sides[0], b = sides[1];
  // Also protects the division by 2 * a in QuadrilateralOffsets.
  if (a <= 0 || b <= 0) return false;
  // lo is at least 0 and hi at most b, so the square root below never gets a negative number. With
  // whole sides the height rounds to 0 only at x = b: for b = 5, offset 4 gives height 3 and
  // offset 5 gives 0.
  const QuadOffsets o = QuadrilateralOffsets(a, b, sides[2], sides[3]);
  // Every whole offset is tried, so the same sides always get the same answer.
  for (double x = o.lo; x <= o.hi; ++x)
    if (text::RoundHalfEven(std::sqrt(b * b - x * x)) != 0) return true;
  return false;
}

bool CheckFigureSides(const PlaneFigureSides& e, ProblemRecord& r, std::string& message) {
  if (!ReadSides(e, message)) return false;
  if (e.figure == 1) return CheckQuadrilateral(e, r, message);
  if (e.question == 1) return CheckTriangleArea(e, r, message);
  return CheckTrianglePerimeter(e, r, message);
}

bool CheckFigureData(const PlaneFigureSides& e, ProblemRecord& r, std::string& message) {
  // The four descriptive fields below are written only when the sides have passed.
  if (!CheckFigureSides(e, r, message)) return false;
  r.ProblemOption = static_cast<int16_t>(e.unit);
  r.ProblemType = static_cast<int16_t>(e.figure);
  r.QuestionKind = static_cast<int16_t>(e.question);
  r.ProblemSize = static_cast<int16_t>(e.decimals);
  return true;
}

bool CheckCircleData(const CircleEntry& e, ProblemRecord& r, std::string& message) {
  // The area is always asked from a radius, whichever given was picked before.
  const bool radius = e.given == 1 || e.problem == 2;
  if (e.value.empty()) {
    message = "Bạn chưa nhập đủ dữ liệu!";
    return false;
  }
  if (!IsDigitsOnly(e.value)) {
    message = radius ? "Bán kính phải là một số nguyên!" : "Đường kính phải là một số nguyên!";
    return false;
  }
  // Digits only by now: a number longer than the box is past every bound.
  BoxNumber n;
  std::string unread;
  // A number that cannot be read becomes 1e6, above both limits, so the size message below is
  // shown and the text in unread is dropped.
  const double v = ReadBoxNumber(e.value, radius ? "Bán kính" : "Đường kính", BoxKind::Whole, 999999, n, unread)
                       ? static_cast<double>(n.digits)
                       : 1e6;
  if (radius && v > 50) {
    message = "Độ dài bán kính không lớn hơn 50!";
    return false;
  }
  if (!radius && v > 100) {
    message = "Độ dài đường kính không lớn hơn 100!";
    return false;
  }
  r.ProblemType = static_cast<int16_t>(e.problem);
  r.QuestionKind = static_cast<int16_t>(e.given);
  r.UnitLevel = static_cast<int16_t>(e.unit);
  // Each branch writes only its own measures, and the other fields keep what they held. A radius
  // of 10 gives the area 314 in RealValue3.
  if (e.problem == 2) {
    r.RealValue1 = v;
    r.RealValue3 = v * v * 3.14;
  } else if (!radius) {
    // A diameter goes to Operation, not RealValue1; 10 gives a circumference of 31.4. The cast
    // fits because the diameter is at most 100.
    r.Operation = static_cast<int16_t>(v);
    r.RealValue2 = v * 3.14;
  } else {
    r.RealValue1 = v;
    r.RealValue2 = v * 2 * 3.14;
    r.RealValue3 = v * v;
  }
  return true;
}

}  // namespace ard::teacher
