/*
 * Builds one question of the solids screen: picks pictures from numbered drawings or from the
 * record file, flags the ones the answer takes, and keeps tallies when the pupil must count.
 * SolidsQuestion gives only the wording for the same family and kind, so both functions must agree
 * on what a kind number means. MakeSolidsProblem starts the set afresh on each attempt until an
 * answer exists or the attempts run out.
 */
#include "exercises/geometry/SolidsProblem.h"

#include <algorithm>

#include "shell/services/RandomData.h"
#include "shell/services/WordLists.h"

namespace ard::geometry {

namespace {

constexpr int kPictures = 5;
// Draws that find no answer picture are made again; a record file without one gives up here.
constexpr int kMostDraws = 100;

// Drawings that do have the shape asked for: 1 and 5 among the cylinder numbers 1 to 7, 8 and 9
// among the sphere numbers 8 to 14.
bool ShapedDrawing(int k) { return k == 1 || k == 5 || k == 8 || k == 9; }

std::vector<int> Draw(int max, int min) {
  const auto drawn = PickDistinct(max, min, kPictures, true);
  // A failed pick becomes an empty list, so the callers' loops simply do nothing.
  return drawn ? std::vector<int>(drawn->begin(), drawn->end()) : std::vector<int>{};
}

}  // namespace

std::string SolidsQuestion(int family, int kind) {
  const std::string shape = family == 1 ? "hình trụ" : "hình cầu";
  switch (kind) {
    case 1: return "Trong các hình dưới đây có hình nào là " + shape + "?";
    case 2: return "Trong các hình dưới đây có hình nào không là " + shape + "?";
    case 3: return "Trong các đồ vật dưới đây đồ vật nào có dạng " + shape + "?";
    case 4: return "Trong các đồ vật dưới đây đồ vật nào không có dạng " + shape + "?";
    case 5: return "Trong các hình dưới đây hãy đếm xem có bao nhiêu hình trụ, bao nhiêu hình cầu?";
    default:
      return "Trong các trong các đồ vật dưới đây hãy đếm xem có bao nhiêu đồ vật có dạng hình trụ, bao nhiêu "
             "đồ vật có dạng hình cầu?";
  }
}

SolidsProblem MakeSolidsProblem(int family, int kind, const RecordList<DataStructure>& records) {
  SolidsProblem p;
  p.family = family;
  p.kind = kind;
  const std::vector<std::string> letters = PointLetters();
  for (int attempt = 0; attempt < kMostDraws; ++attempt) {
    p.pictures.clear();
    p.cylinders = p.spheres = 0;
    if (kind <= 2 || kind == 5) {
      // Kind 1 needs drawing 1 or 5, so a draw of 2, 3, 4, 6, 7 has no answer and is made again.
      const std::vector<int> drawn = kind == 5 ? Draw(14, 1) : family == 1 ? Draw(7, 1) : Draw(14, 8);
      for (size_t i = 0; i < drawn.size(); ++i) {
        const int k = drawn[i];
        // Comparing with kind != 2 turns the test round for the negative question: drawing 3 is an
        // answer in kind 2 but not in kind 1.
        SolidPicture pic{"TruCau" + std::to_string(k) + ".gif", letters[i], ShapedDrawing(k) == (kind != 2), k < 8 ? 1 : 2};
        p.pictures.push_back(pic);
        if (kind == 5 && pic.answer) (pic.family == 1 ? p.cylinders : p.spheres) += 1;
      }
    } else if (records.size() >= kPictures) {
      for (int index : Draw(static_cast<int>(records.size()) - 1, 0)) {
        const DataStructure& r = *records[static_cast<size_t>(index)];
        SolidPicture pic{r.FileAnh, r.Name, (r.Category == 0) == (kind != 4), r.Pricelevel == 1 ? 1 : 2};
        p.pictures.push_back(pic);
        if (kind == 6 && pic.answer) (pic.family == 1 ? p.cylinders : p.spheres) += 1;
      }
    }
    // Counting kinds accept the first draw, since zero is a valid count.
    const bool counting = kind >= 5;
    if (counting || std::any_of(p.pictures.begin(), p.pictures.end(), [](const SolidPicture& s) { return s.answer; }))
      break;
  }
  return p;
}

}  // namespace ard::geometry
