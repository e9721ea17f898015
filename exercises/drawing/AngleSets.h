#pragma once
// The two fixed drawings of nine angles on the angle board and the judgement of the pupil's
// answers: yes/no and kind answers compared after folding, and the rows of typed angle names.
#include <string>
#include <string_view>
#include <vector>

namespace ard::drawing {

struct BoardPoint {
  int x = 0, y = 0;  // twips in the board
};

// Angle k of a set: the first arm's end, the vertex, the second arm's end, and its kind as the
// screen names it ("vuông", "nhọn", "tù", "bẹt").
struct DrawnAngle {
  BoardPoint first, vertex, second;
  const char* kind;
};

constexpr int kAngleSets = 2, kAnglesPerSet = 9;
// set 1 or 2, k 0..8; angles 0..2 stand in the middle of the board, 3..5 on the left, 6..8 on
// the right.
const DrawnAngle& AngleOf(int set, int k);
bool IsRightAngle(int set, int k);
bool IsStraightAngle(int set, int k);

// A typed yes/no or kind answer as it is compared: trimmed, "." and "," removed, runs of blanks
// made single, upper-cased (the seven Vietnamese base letters included, toned ones not).
std::string FoldedAngleAnswer(std::string_view typed);

// An angle named by its three letters, first arm end, vertex, second arm end; read backwards
// it names the same angle.
struct NamedAngle {
  std::string name;
  std::string Reversed() const { return std::string(name.rbegin(), name.rend()); }
};

// One row of name boxes: right when every filled box names a different one of `angles` (either
// way round) and as many boxes are filled as there are angles; empty boxes may stand anywhere.
// A row without angles is right only when all its boxes are empty.
bool JudgeNameRow(const std::vector<std::string>& typed, const std::vector<NamedAngle>& angles);

}  // namespace ard::drawing
