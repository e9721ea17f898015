#include "exercises/geometry/DrawnPoints.h"

#include <algorithm>
#include <cstdlib>

#include "exercises/geometry/PointFigures.h"
#include "shell/services/RandomData.h"

namespace ard::geometry {

namespace {

// Example corners for the numbers x, y (1 to 5) and the example's number k.
DotPlace ExampleAt(int kind, bool inside, int x, int y, int k) {
  switch (kind) {
    case kTriangle: return inside ? DotPlace{2100 + 200 * x, 2200 + 300 * y} : DotPlace{3700 + 600 * x, 1400 + 300 * y};
    case kSquare: return inside ? DotPlace{2300 + 500 * x, 2000 + 500 * y} : DotPlace{5300 + 500 * x, 2000 + 500 * y};
    case kCircle: return inside ? DotPlace{2600 + 400 * x, 1600 + 500 * y} : DotPlace{5300 + 500 * x, y + 70 * k};
    default: return {0, 0};
  }
}

// Redrawing examples that crowd a pupil's point gives up after this many tries, keeping the last.
constexpr int kMostRedraws = 200;

}  // namespace

void DrawnPoints::Start(int kind, int askedInside, int askedOutside) {
  kind_ = kind;
  askedIn_ = askedInside;
  askedOut_ = askedOutside;
  points_.clear();
  examples_.clear();
  hint_ = false;
}

void DrawnPoints::Clear() {
  Start(kind_, askedIn_, askedOut_);
  nextLetter_ = 0;
}

int DrawnPoints::Place(int x, int y) {
  const ClickPlace place = ClassifyClick(kind_, x, y);
  if (place == ClickPlace::Refused) return 0;
  if (nextLetter_ >= kLetters) nextLetter_ = 0;
  DrawnPoint p;
  p.id = nextId_++;
  p.left = x;
  p.top = y;
  p.letter = nextLetter_++;
  p.inside = place == ClickPlace::Inside;
  points_.push_back(p);
  return p.id;
}

bool DrawnPoints::Erase(int id) {
  const auto it = std::find_if(points_.begin(), points_.end(), [id](const DrawnPoint& p) { return p.id == id; });
  if (it == points_.end() || (hint_ && !it->grey)) return false;
  points_.erase(it);
  return true;
}

int DrawnPoints::InsideCount() const {
  int n = 0;
  for (const DrawnPoint& p : points_) n += p.inside ? 1 : 0;
  for (const ExamplePoint& e : examples_) n += e.inside ? 1 : 0;
  return n;
}

int DrawnPoints::OutsideCount() const {
  int n = 0;
  for (const DrawnPoint& p : points_) n += p.inside ? 0 : 1;
  for (const ExamplePoint& e : examples_) n += e.inside ? 0 : 1;
  return n;
}

bool DrawnPoints::Right() const { return InsideCount() == askedIn_ && OutsideCount() == askedOut_; }

void DrawnPoints::GiveHint() {
  if (hint_) return;
  PlaceExamples(true, true);
  hint_ = true;
}

// The examples are drawn again from the pupil's own points alone, so that a check after the
// hint does not take away the examples the counts still need.
void DrawnPoints::ShowSolution() {
  examples_.clear();
  PlaceExamples(InsideCount() != askedIn_, OutsideCount() != askedOut_);
}

void DrawnPoints::PlaceExamples(bool inside, bool outside) {
  if (inside) PlaceKind(true);
  if (outside) PlaceKind(false);
}

// The letter `from` or the next one that no pupil's point or example shows (while there is one).
int DrawnPoints::FreeLetter(int from) const {
  for (int step = 0; step < kLetters; ++step) {
    const int letter = (from + step) % kLetters;
    const bool used = std::any_of(points_.begin(), points_.end(), [letter](const DrawnPoint& p) { return p.letter == letter; }) ||
                      std::any_of(examples_.begin(), examples_.end(), [letter](const ExamplePoint& e) { return e.letter == letter; });
    if (!used) return letter;
  }
  return from % kLetters;
}

// For one kind: superfluous points greyed (the first ones placed), else examples for the missing
// ones, kept clear of the pupil's points of that kind.
void DrawnPoints::PlaceKind(bool inside) {
  std::vector<DrawnPoint*> own;
  for (DrawnPoint& p : points_)
    if (p.inside == inside) own.push_back(&p);
  const int asked = inside ? askedIn_ : askedOut_;
  const int have = static_cast<int>(own.size());
  if (asked < have) {
    for (int i = 0; i < have - asked; ++i) own[static_cast<size_t>(i)]->grey = true;
    return;
  }
  if (have >= asked) return;
  const bool circleOutside = kind_ == kCircle && !inside;
  std::vector<ExamplePoint> placed;
  for (int attempt = 0; attempt < kMostRedraws; ++attempt) {
    const auto xs = PickDistinct(5, 1, asked, true);
    const auto ys = circleOutside ? PickDistinct(4570, 2000, asked, true) : PickDistinct(5, 1, asked, true);
    if (!xs || !ys) return;
    placed.clear();
    for (int k = have + 1; k <= asked; ++k) {
      const DotPlace at = ExampleAt(kind_, inside, (*xs)[static_cast<size_t>(k - 1)], (*ys)[static_cast<size_t>(k - 1)], k);
      placed.push_back({at.left, at.top, 0, inside});
    }
    const bool crowded = std::any_of(placed.begin(), placed.end(), [&own](const ExamplePoint& e) {
      return std::any_of(own.begin(), own.end(), [&e](const DrawnPoint* p) {
        return std::abs(p->left - e.left) < 200 && std::abs(p->top - e.top) < 200;
      });
    });
    if (!crowded) break;
  }
  // Example letters follow the pupil's running letters and never repeat one shown.
  int letter = nextLetter_;
  for (ExamplePoint& e : placed) {
    e.letter = FreeLetter(letter);
    letter = e.letter + 1;
    examples_.push_back(e);
  }
}

}  // namespace ard::geometry
