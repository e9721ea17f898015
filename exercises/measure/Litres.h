#pragma once
// What the litres screen computes without its controls: the table of pictured containers, the
// picture counts of each problem kind and the problem itself (the amount on every picture, the
// written sums and the expected answers).
#include <cstdint>
#include <string>
#include <vector>

namespace ard {

// A pictured thing with the largest amount its label may show (litres of a container, the
// weight of a good); its picture lies in Common\Khac\Doluong\.
struct MeasureItem {
  std::string Name;
  std::string Picture;
  int16_t MaxAmount = 1;
};

namespace litres {

// The 19 containers, indexes 0..18.
const std::vector<MeasureItem>& Containers();
// The containers a pouring problem shows before its pouring picture.
const std::vector<int>& PouredRows();
std::string PicturePath(const std::string& picture);

// Where a problem's picture counts come from: the window's first problem, Continue, or the
// teacher's data (which gives the count of kinds 3 and 4 in `teacherSize`).
enum class CountSource { Load, Continue, Teacher };
struct GroupCounts {
  int first = 0, second = 0;
};
GroupCounts DrawGroupCounts(int kind, CountSource source, int teacherSize);

// One picture: a container row (or -1 for the pouring picture of kind 4) and its litres.
struct LitrePicture {
  int row = -1;
  int amount = 0;
  std::string Label() const { return std::to_string(amount) + "L"; }
};

struct LitreProblem {
  int kind = 1;
  std::vector<LitrePicture> first, second;  // the two groups; kinds 1 and 4 use only the first
  int start = 0;                            // kind 4: the litres the pouring started with
  std::vector<std::string> expected;        // per answer box
  std::vector<std::string> sentences;       // kinds 3 and 4: the written sums, one per box
  int Total(const std::vector<LitrePicture>& group) const;
};

// Kind 1: n containers to read; 2: n against m compared with a sign; 3: the sums of n and of m;
// 4: a start amount less the n amounts poured out (the last one is the pouring picture).
LitreProblem BuildLitreProblem(int kind, int n, int m);

}  // namespace litres
}  // namespace ard
