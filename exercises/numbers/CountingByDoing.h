#pragma once
// What the "counting by doing" screens keep of their pictures, without controls: which candles
// burn (or which chicks are out of their eggs, which buds have opened), what each picture shows,
// and the hint that marks the pictures done too many or shows the ones still missing.
#include <cstddef>
#include <vector>

namespace ard::numbers {

// What one picture shows: its first state (an unlit candle, an egg, a bud), done (a burning
// candle, a chick, a flower), the hint picture of one still missing, or the mark of one too many.
enum class DoingLook { Plain, Done, Missing, TooMany };

class CountingByDoing {
 public:
  // `pictures` pictures; `hintCounts`: a picture the hint shows as missing counts as done (the
  // candles) or still has to be clicked (the chicks and flowers). `limit` caps how many may be
  // done at once (0: no cap).
  CountingByDoing(int pictures, bool hintCounts, int limit = 0);

  // A new problem or the reset: every picture back to its first state, nothing done yet,
  // clicks taken again.
  void Start(int target);
  void Reset() { Start(target_); }

  // A candle body: lights it when it is out (and the cap allows). A flame: puts its candle out.
  // A chick or flower: toggles it. Each returns whether anything changed; nothing changes while
  // the pictures are locked. Putting a candle out does not count as having acted.
  bool Light(int i);
  bool PutOut(int i);
  bool Toggle(int i);

  // The check: locks the pictures and says whether the done pictures are the target.
  bool Check();
  bool Right() const { return DoneCount() == target_; }

  // The hint (also after a check): from the highest done picture down, the ones too many are
  // marked (and stay done); from the first picture up, the ones missing show the hint picture.
  void Hint();

  int DoneCount() const;
  int Target() const { return target_; }
  int Size() const { return static_cast<int>(looks_.size()); }
  bool Done(int i) const { return Valid(i) && done_[static_cast<std::size_t>(i)]; }
  DoingLook Look(int i) const { return Valid(i) ? looks_[static_cast<std::size_t>(i)] : DoingLook::Plain; }
  bool Answered() const { return answered_; }
  bool Locked() const { return locked_; }

 private:
  bool Valid(int i) const { return i >= 0 && i < Size(); }
  void Set(int i, bool done, DoingLook look);

  std::vector<bool> done_;
  std::vector<DoingLook> looks_;
  bool hintCounts_;
  int limit_;
  int target_ = 0;
  bool answered_ = false;
  bool locked_ = false;
};

}  // namespace ard::numbers
