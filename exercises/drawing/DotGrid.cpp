/*
 * Keeps a join board's state in two layers: segments with their delete marks, and joins, which
 * list for each point the points it is connected to. A pupil's segment runs through Start, Track
 * and Finish, or ends in Cancel; Finish stores it through AddSegment, which also calls Join.
 * SetPoints must come first, since it sizes the join lists. Hiding or clearing segments leaves the
 * joins as they are until ClearJoins.
 */
#include "exercises/drawing/DotGrid.h"

#include <algorithm>

namespace ard::drawing {

void DotGrid::SetPoints(std::vector<GridPoint> points, std::vector<JoinTriple> triples) {
  points_ = std::move(points);
  triples_ = std::move(triples);
  ClearSegments();
  ClearJoins();
}

int DotGrid::Find(char letter) const {
  for (size_t i = 0; i < points_.size(); ++i)
    if (points_[i].letter == letter) return static_cast<int>(i);
  return -1;
}

// A point counts as joined to itself, so Finish on the starting point adds no segment.
bool DotGrid::Joined(int p, int q) const {
  if (p < 0 || q < 0 || p >= static_cast<int>(joins_.size()) || q >= static_cast<int>(joins_.size())) return false;
  if (p == q) return true;
  const auto& list = joins_[static_cast<size_t>(p)];
  return std::find(list.begin(), list.end(), q) != list.end();
}

// Callers test Joined first, so no pair is listed twice. Both indexes must be valid.
void DotGrid::Record(int p, int q) {
  joins_[static_cast<size_t>(p)].push_back(q);
  joins_[static_cast<size_t>(q)].push_back(p);
}

void DotGrid::Join(int p, int q) {
  if (Joined(p, q)) return;
  Record(p, q);
  // A segment over a middle point joins it to both ends; two pieces in line join the ends.
  for (const JoinTriple& t : triples_) {
    // With the triple "AIC", a segment from A to C also records AI and IC.
    if ((p == t[0] && q == t[2]) || (p == t[2] && q == t[0])) {
      if (!Joined(t[0], t[1])) Record(t[0], t[1]);
      if (!Joined(t[1], t[2])) Record(t[1], t[2]);
    }
  }
  // Repeats until a pass adds nothing, because a new pair may be a piece of another triple. With
  // AI present, drawing IC records AC.
  for (bool added = true; added;) {
    added = false;
    for (const JoinTriple& t : triples_) {
      if (Joined(t[0], t[1]) && Joined(t[1], t[2]) && !Joined(t[0], t[2])) {
        Record(t[0], t[2]);
        added = true;
      }
    }
  }
}

// Makes one empty list per point, so points_ must be set before.
void DotGrid::ClearJoins() { joins_.assign(points_.size(), {}); }

std::string DotGrid::JoinLetters(int p) const {
  std::string s(1, Point(p).letter);
  for (int q : joins_.at(static_cast<size_t>(p))) s += Point(q).letter;
  return s;
}

void DotGrid::Start(int p) {
  start_ = p;
  bandX_ = static_cast<float>(Point(p).x);
  bandY_ = static_cast<float>(Point(p).y);
}

std::optional<int> DotGrid::Finish(int q, uint32_t colour) {
  if (!start_) return std::nullopt;
  const int p = *start_;
  // Cleared before the test below, so the segment in progress ends even when nothing is added.
  start_.reset();
  if (Joined(p, q)) return std::nullopt;
  const int k = AddSegment(p, q, colour);
  Segment(k).pupil = true;
  return k;
}

void DotGrid::Track(float x, float y) {
  bandX_ = x;
  bandY_ = y;
}

void DotGrid::Cancel() { start_.reset(); }

int DotGrid::AddSegment(int p, int q, uint32_t colour, bool given) {
  JoinedSegment s;
  s.from = p;
  s.to = q;
  s.colour = colour;
  s.given = given;
  segments_.push_back(s);
  Join(p, q);
  return static_cast<int>(segments_.size()) - 1;
}

void DotGrid::Strike(int k) { Segment(k).colour = kStruckGrey; }

int DotGrid::ShownSegments() const {
  return static_cast<int>(std::count_if(segments_.begin(), segments_.end(), [](const JoinedSegment& s) { return s.visible; }));
}

int DotGrid::CountedSegments() const {
  return static_cast<int>(std::count_if(segments_.begin(), segments_.end(), [](const JoinedSegment& s) {
    return s.visible && !s.given && s.colour != kStruckGrey;
  }));
}

// A skip of 0 gives the latest, 1 the one before. Struck segments count here, unlike in
// CountedSegments.
int DotGrid::LastShownSegment(int skip) const {
  for (int k = static_cast<int>(segments_.size()) - 1; k >= 0; --k) {
    const JoinedSegment& s = segments_[static_cast<size_t>(k)];
    if (!s.visible || s.given) continue;
    if (skip-- == 0) return k;
  }
  return -1;
}

int DotGrid::Mark(int segment, uint32_t colour, int dx, int dy) {
  marks_.push_back(DeleteMark{segment, colour, true, dx, dy});
  return static_cast<int>(marks_.size()) - 1;
}

// The mark goes even if its segment is already hidden; true means this call hid the segment.
bool DotGrid::DeleteMarked(int mark) {
  if (mark < 0 || mark >= static_cast<int>(marks_.size())) return false;
  DeleteMark& m = marks_[static_cast<size_t>(mark)];
  if (!m.visible) return false;
  m.visible = false;
  JoinedSegment& s = Segment(m.segment);
  if (!s.visible) return false;
  // Hidden and not erased, so the indexes held by marks stay right.
  s.visible = false;
  return true;
}

void DotGrid::ClearSegments() {
  segments_.clear();
  marks_.clear();
  start_.reset();
}

int DotGrid::MidX(int k) const {
  const JoinedSegment& s = segments_.at(static_cast<size_t>(k));
  return (Point(s.from).x + Point(s.to).x) / 2;
}

int DotGrid::MidY(int k) const {
  const JoinedSegment& s = segments_.at(static_cast<size_t>(k));
  return (Point(s.from).y + Point(s.to).y) / 2;
}

}  // namespace ard::drawing
