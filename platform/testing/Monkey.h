#pragma once
// A seeded monkey for the headless driver: random clicks on the visible and enabled controls a
// pupil can reach and on random points of a window, drags from controls to random points, random
// keys and random waits on the virtual clock. Every event is logged in words, so a failure can
// show the last ones; the same seed plays the same events on the same windows.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/Driver.h"

namespace ard::testing {

// The controls of a form that a click at their centre reaches: shown, enabled, not covered.
// Containers are listed as well as what they hold; the form itself is not.
std::vector<ui::Control*> ReachableControls(ui::Form& form);

class Monkey {
 public:
  Monkey(Driver& driver, uint32_t seed);

  // Controls the monkey leaves alone (a close button while there is more to play).
  using Spare = std::function<bool(const ui::Control&)>;

  // One random event on the window, then a short random wait on the virtual clock.
  void Event(ui::Form& form, const Spare& spare = {});
  // Clicks a control at its centre; false (and nothing happens) when a click cannot reach it.
  bool ClickIfReachable(ui::Control& c);

  // A number in [0, n) from the monkey's own generator (not the program's).
  uint32_t Below(uint32_t n);

  // The log: the last events, oldest first, one line each. Note adds a line of the caller's.
  void Note(std::string line);
  const std::deque<std::string>& Log() const { return log_; }
  std::string LastEvents() const;
  uint64_t Count() const { return count_; }

 private:
  void DragFrom(ui::Control& c, float x, float y);
  void RandomKey();
  void PointIn(const ui::Control& c, float& x, float& y);
  void PointInForm(const ui::Form& form, float& x, float& y);

  Driver& driver_;
  std::mt19937 random_;
  std::deque<std::string> log_;
  uint64_t count_ = 0;
};

}  // namespace ard::testing
