/*
 * Picks how many pictures each litre problem shows, then builds the problem itself.
 * DrawGroupCounts gives the group sizes that BuildLitreProblem expects as n and m, and the builder
 * draws container rows, fills each with litres up to that container's maximum and derives the
 * answers and written sums from those same pictures. Kind 4 takes its containers from a short list
 * of rows and ends with the pouring picture, which has no row. The tables are built once and
 * handed out by reference, and rows are plain indexes into them.
 */
#include "exercises/measure/Litres.h"

#include <algorithm>

#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/services/Layout.h"
#include "shell/services/RandomData.h"

namespace ard::litres {
namespace {

int Draw(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }

// The highest index goes in before the lowest. A failed pick gives an empty list, and the loop
// that fills the groups then adds no pictures.
std::vector<int> DistinctRows(int count) {
  const auto rows = PickDistinct(static_cast<int32_t>(Containers().size()) - 1, 0, count, true);
  std::vector<int> out;
  if (rows)
    for (int32_t r : *rows) out.push_back(static_cast<int>(r));
  return out;
}

LitrePicture Filled(int row) { return {row, Draw(1, Containers()[static_cast<size_t>(row)].MaxAmount)}; }

// A sign goes before the first term only when there is a head: "17lít" with 3 and 5 gives "17lít -
// 3lít - 5lít", while an empty head gives "3lít + 5lít".
std::string Sum(const std::string& head, const std::vector<LitrePicture>& terms, const char* sign) {
  std::string text = head;
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i > 0 || !head.empty()) text += sign;
    text += std::to_string(terms[i].amount) + "lít";
  }
  return text;
}

}  // namespace

// PouredRows refers to these rows by position, so inserting or reordering rows means adjusting its
// indexes too. Names repeat (two "cái cốc", two "cái xô"); the row or the picture tells them
// apart.
const std::vector<MeasureItem>& Containers() {
  static const std::vector<MeasureItem> table = {
      {"âu đựng đường", "audungduong.gif", 1}, {"âu vuông", "auvuong.gif", 4},
      {"bình sữa", "binhsua.gif", 1},          {"bình toong", "binhtoong.gif", 5},
      {"ca đựng nước", "cadungnuoc.gif", 3},   {"can dầu", "candungdau.gif", 20},
      {"cái can", "canxanh.gif", 20},          {"can nước xả vải", "nuocxa.gif", 5},
      {"chai dầu ăn", "candau.gif", 5},        {"cạp lồng", "caplongcom.gif", 4},
      {"cái chum", "chum.gif", 10},            {"cái cốc", "coc.gif", 1},
      {"cái bình", "lo1.gif", 4},              {"lọ hoa", "lohoa.gif", 2},
      {"chai nước cam", "nuoccam.gif", 1},     {"cái xô", "xo.gif", 13},
      {"cái cốc", "xotru.gif", 7},             {"cái xô", "coctru.gif", 5},
      {"cái vại", "do22.gif", 15},
  };
  return table;
}

const std::vector<int>& PouredRows() {
  static const std::vector<int> rows = {6, 12, 16, 17, 18};
  return rows;
}

std::string PicturePath(const std::string& picture) { return CommonPath("Khac\\Doluong\\" + picture); }

// teacherSize is read only for kinds 3 and 4, and is clamped there. A second count of 0 means the
// kind has one group.
GroupCounts DrawGroupCounts(int kind, CountSource source, int teacherSize) {
  switch (kind) {
    case 2:
      if (source == CountSource::Continue) return {4, 4};
      return {Draw(2, 6), Draw(2, 6)};
    case 3:
      // The teacher chooses 2 or 3 terms a group; a group has room for no other count.
      if (source == CountSource::Teacher) {
        const int size = std::clamp(teacherSize, 2, 3);
        return {size, size};
      }
      return {Draw(2, 3), source == CountSource::Continue ? 3 : Draw(2, 3)};
    case 4:
      if (source == CountSource::Teacher) return {std::clamp(teacherSize, 1, 3), 0};
      return {Draw(1, 3), 0};
    default:
      return {Draw(2, 4), 0};
  }
}

int LitreProblem::Total(const std::vector<LitrePicture>& group) const {
  int total = 0;
  for (const LitrePicture& p : group) total += p.amount;
  return total;
}

LitreProblem BuildLitreProblem(int kind, int n, int m) {
  LitreProblem p;
  p.kind = kind;
  if (kind == 4) {
    // n counts the pouring picture too, so n - 1 containers come first; with n = 1 the pouring
    // picture stands alone. Rows are drawn independently, so a container may repeat.
    for (int i = 0; i + 1 < n; ++i) p.first.push_back(Filled(RandomItem(PouredRows())));
    p.first.push_back({-1, Draw(2, 6)});
    const int poured = p.Total(p.first);
    // Starting from at least the poured total keeps the answer from going below 0. Pours of 3, 5
    // and 2 make 10, so the start is drawn from 10 to 20; 17 gives the answer "7".
    p.start = Draw(poured, 2 * poured);
    p.expected = {std::to_string(p.start - poured)};
    p.sentences = {Sum(std::to_string(p.start) + "lít", p.first, " - ")};
    return p;
  }
  // Kinds 2 and 3 draw enough rows for two full groups, 6 + 6 and 3 + 3. Both groups are cut from
  // this one list of distinct rows, the first n and then the next m, so no container appears twice
  // in a problem.
  const int drawn = kind == 1 ? n : kind == 2 ? 12 : 6;
  const std::vector<int> rows = DistinctRows(drawn);
  const int second = kind == 1 ? 0 : m;
  for (int i = 0; i < n + second && i < static_cast<int>(rows.size()); ++i)
    (i < n ? p.first : p.second).push_back(Filled(rows[static_cast<size_t>(i)]));
  if (kind == 1) {
    for (const LitrePicture& pic : p.first) p.expected.push_back(std::to_string(pic.amount));
  } else if (kind == 2) {
    const int left = p.Total(p.first), right = p.Total(p.second);
    p.expected = {left < right ? "<" : left == right ? "=" : ">"};
  } else {
    p.expected = {std::to_string(p.Total(p.first)), std::to_string(p.Total(p.second))};
    p.sentences = {Sum("", p.first, " + "), Sum("", p.second, " + ")};
  }
  return p;
}

}  // namespace ard::litres
