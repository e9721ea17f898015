#pragma once
// The dot grid the pupil joins points on, as plain data: the points with their letters and
// anchors, which pairs of points are joined, the segments drawn (the pupil's, the given sides,
// the hint's and the solution's), the delete marks, and the segment in progress that follows the
// mouse. The join screens bind it to their controls and show exactly what it holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ard::drawing {

// Segment colours.
constexpr uint32_t kPupilOrange = 33023;
constexpr uint32_t kGivenMagenta = 16711935;
constexpr uint32_t kHintGreen = 32768;
constexpr uint32_t kStruckGrey = 8421504;
constexpr uint32_t kMarkRed = 255;

struct GridPoint {
  int x = 0, y = 0;  // the anchor, where segments start and end
  char letter = 'A';
  bool shown = true;
};

struct JoinedSegment {
  int from = 0, to = 0;  // point indices
  uint32_t colour = kPupilOrange;
  bool visible = true;
  bool pupil = false;  // finished by the pupil (not given, hint or solution)
  bool given = false;  // a side of the figure
};

// An "X" on one segment; it keeps that segment, so marks on coincident midpoints stay apart.
struct DeleteMark {
  int segment = 0;
  uint32_t colour = kMarkRed;
  bool visible = true;
  int dx = 0, dy = 0;  // offset of the mark from the segment's midpoint
};

// Three points of one figure where the middle one lies on the segment between the others.
using JoinTriple = std::array<int, 3>;

class DotGrid {
 public:
  // A new point set: every segment, mark and join goes, a segment in progress ends.
  void SetPoints(std::vector<GridPoint> points, std::vector<JoinTriple> triples = {});
  const std::vector<GridPoint>& Points() const { return points_; }
  const GridPoint& Point(int i) const { return points_.at(static_cast<size_t>(i)); }
  int Find(char letter) const;  // -1 when no point has it

  // A point is joined to itself; otherwise to the points recorded with it.
  bool Joined(int p, int q) const;
  // Records the pair and, on a figure with collinear triples, the pairs it implies, until no
  // triple adds one more.
  void Join(int p, int q);
  void ClearJoins();
  std::string JoinLetters(int p) const;  // own letter, then the joined points' letters as joined

  // The segment in progress.
  bool Drawing() const { return start_.has_value(); }
  int StartPoint() const { return start_.value_or(-1); }
  float BandX() const { return bandX_; }
  float BandY() const { return bandY_; }
  void Start(int p);
  // Finishes at point q: a segment to a point already joined (itself included) is cancelled.
  // The index of the new segment, or nullopt when cancelled (or when nothing was in progress).
  std::optional<int> Finish(int q, uint32_t colour = kPupilOrange);
  void Track(float x, float y);
  void Cancel();

  // A segment the screen draws itself (given side, hint, solution); joins its points.
  int AddSegment(int p, int q, uint32_t colour, bool given = false);
  const std::vector<JoinedSegment>& Segments() const { return segments_; }
  JoinedSegment& Segment(int k) { return segments_.at(static_cast<size_t>(k)); }
  void Strike(int k);  // grey: shown, but no longer counted
  // Segments shown, and of them those that count (not given, not struck).
  int ShownSegments() const;
  int CountedSegments() const;
  int LastShownSegment(int skip = 0) const;  // -1 when none

  int Mark(int segment, uint32_t colour, int dx = 0, int dy = 0);
  const std::vector<DeleteMark>& Marks() const { return marks_; }
  // Hides the mark and the segment it keeps; true when a shown segment went.
  bool DeleteMarked(int mark);

  // Segments, marks and a segment in progress go; the joins stay (the caller restores them).
  void ClearSegments();

  // The midpoint of a segment, truncated toward zero as the marks are placed.
  int MidX(int k) const;
  int MidY(int k) const;

 private:
  void Record(int p, int q);
  std::vector<GridPoint> points_;
  std::vector<JoinTriple> triples_;
  std::vector<std::vector<int>> joins_;  // per point, in the order joined
  std::vector<JoinedSegment> segments_;
  std::vector<DeleteMark> marks_;
  std::optional<int> start_;
  float bandX_ = 0, bandY_ = 0;
};

// The cancel margins of a board: a segment in progress outside them is cancelled.
struct BoardMargins {
  int left = 100, top = 300, right = 8540, bottom = 5800;
  bool Inside(float x, float y) const {
    return !(x < static_cast<float>(left) || y < static_cast<float>(top) || x > static_cast<float>(right) ||
             y > static_cast<float>(bottom));
  }
};

}  // namespace ard::drawing
