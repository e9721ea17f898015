#pragma once
// The points a pupil draws inside and outside a figure (large layout) and the example points the
// hint and the solution add, without controls: where each stands, its letter, inside or outside,
// greyed (superfluous, to be erased) or not. The draw-points screen shows what this holds.
#include <vector>

namespace ard::geometry {

struct DrawnPoint {
  int id = 0;  // the element index of its dot, letter and hit image (1, 2, ...)
  int left = 0, top = 0;
  int letter = 0;  // number in PointLetters
  bool inside = false, grey = false;
};
struct ExamplePoint {
  int left = 0, top = 0;
  int letter = 0;
  bool inside = false;
};

class DrawnPoints {
 public:
  static constexpr int kLetters = 25;

  // A new problem: no points, no examples, no hint. The running letters go on.
  void Start(int kind, int askedInside, int askedOutside);
  // The letters start again at "A" (Continue, Reset).
  void RestartLetters() { nextLetter_ = 0; }
  // Reset: the same problem with nothing drawn, the letters from "A".
  void Clear();

  // A click whose reference point is (x, y): the new point's id, or 0 when the click is refused.
  int Place(int x, int y);
  // Removes point `id`; once the hint is given only a greyed point. False when nothing goes.
  bool Erase(int id);

  // Something is drawn: a pupil's point or an example.
  bool Anything() const { return !points_.empty() || !examples_.empty(); }
  // The drawing holds the asked numbers inside and outside, examples counted once given.
  bool Right() const;
  // The hint: superfluous points greyed, examples for the missing ones (once per problem).
  void GiveHint();
  // After a wrong check: the examples drawn again for the kinds whose count is off.
  void ShowSolution();

  bool HintShown() const { return hint_; }
  int InsideCount() const;
  int OutsideCount() const;
  const std::vector<DrawnPoint>& Points() const { return points_; }
  const std::vector<ExamplePoint>& Examples() const { return examples_; }
  int NextLetter() const { return nextLetter_; }

 private:
  void PlaceExamples(bool inside, bool outside);
  void PlaceKind(bool inside);
  int FreeLetter(int from) const;

  int kind_ = 0, askedIn_ = 0, askedOut_ = 0;
  int nextLetter_ = 0, nextId_ = 1;
  bool hint_ = false;
  std::vector<DrawnPoint> points_;  // in the order of placing
  std::vector<ExamplePoint> examples_;
};

}  // namespace ard::geometry
