/*
 * Tracks which pictures are done and how each looks, and compares the number done with a target.
 * Start sets the target and clears everything; Light, PutOut and Toggle then change single
 * pictures until Check locks them. Hint ignores the lock and works on the state the clicks left.
 */
#include "exercises/numbers/CountingByDoing.h"

namespace ard::numbers {

// looks_ takes its size from done_, which relies on done_ being declared first in the class.
CountingByDoing::CountingByDoing(int pictures, bool hintCounts, int limit)
    : done_(static_cast<std::size_t>(pictures < 0 ? 0 : pictures), false),
      looks_(done_.size(), DoingLook::Plain),
      hintCounts_(hintCounts),
      limit_(limit) {}

void CountingByDoing::Start(int target) {
  target_ = target;
  for (int i = 0; i < Size(); ++i) Set(i, false, DoingLook::Plain);
  answered_ = false;
  locked_ = false;
}

void CountingByDoing::Set(int i, bool done, DoingLook look) {
  done_[static_cast<std::size_t>(i)] = done;
  looks_[static_cast<std::size_t>(i)] = look;
}

int CountingByDoing::DoneCount() const {
  int n = 0;
  for (bool d : done_) n += d;
  return n;
}

bool CountingByDoing::Light(int i) {
  if (locked_ || !Valid(i) || looks_[static_cast<std::size_t>(i)] != DoingLook::Plain) return false;
  if (limit_ > 0 && DoneCount() >= limit_) return false;
  Set(i, true, DoingLook::Done);
  answered_ = true;
  return true;
}

bool CountingByDoing::PutOut(int i) {
  if (locked_ || !Valid(i) || looks_[static_cast<std::size_t>(i)] == DoingLook::Plain) return false;
  Set(i, false, DoingLook::Plain);
  return true;
}

bool CountingByDoing::Toggle(int i) {
  if (locked_ || !Valid(i)) return false;
  answered_ = true;
  if (done_[static_cast<std::size_t>(i)])
    Set(i, false, DoingLook::Plain);
  else
    Set(i, true, DoingLook::Done);
  return true;
}

bool CountingByDoing::Check() {
  locked_ = true;
  return Right();
}

void CountingByDoing::Hint() {
  // Taken once before the loops, since Set may raise the count while they run.
  const int done = DoneCount();
  if (done > target_) {
    int marked = 0;
    // With target 3 and pictures 0, 1, 2, 5 and 7 done, 7 and then 5 are marked; done_ is
    // untouched, so the count stays 5.
    for (int i = Size() - 1; i >= 0 && marked < done - target_; --i) {
      if (!done_[static_cast<std::size_t>(i)]) continue;
      looks_[static_cast<std::size_t>(i)] = DoingLook::TooMany;
      ++marked;
    }
  } else if (done < target_) {
    int shown = 0;
    for (int i = 0; i < Size() && shown < target_ - done; ++i) {
      if (done_[static_cast<std::size_t>(i)]) continue;
      Set(i, hintCounts_, DoingLook::Missing);
      ++shown;
    }
  }
}

}  // namespace ard::numbers
