#pragma once
// CountingHint: a hint that counts along on the screen's timer, one step every 600 ms (number
// badges appearing on the pictures one after another). Started, it runs from step 0 until the
// screen has no step left; a start while it runs lets it run on. The index of the next step is
// the screen's own counter.
#include <functional>
#include <string>
#include <utility>

#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class CountingHint {
 public:
  // `show(step)` shows step `step` and returns false when there is none: the timer then stops.
  CountingHint(ui::Timer& timer, int& next, std::function<bool(int step)> show)
      : timer_(timer), next_(next), show_(std::move(show)) {
    timer_.SetInterval(600);
    timer_.SetEnabled(false);
    timer_.Tick = [this](int) { Step(); };
  }
  CountingHint(const CountingHint&) = delete;
  CountingHint& operator=(const CountingHint&) = delete;

  void Start() {
    if (timer_.Enabled()) return;
    next_ = 0;
    timer_.SetEnabled(true);
  }
  void Stop() { timer_.SetEnabled(false); }

 private:
  void Step() {
    if (!show_(next_)) {
      timer_.SetEnabled(false);
      return;
    }
    next_ += 1;
  }

  ui::Timer& timer_;
  int& next_;
  std::function<bool(int)> show_;
};

// BadgeCounting: the counting hint over one array of badges, each shown in its turn: step n
// shows badge n while n is below `count()`.
class BadgeCounting {
 public:
  BadgeCounting(ui::Timer& timer, int& next, ui::ControlArray<ui::Image>& badges, std::function<int()> count)
      : badges_(badges), count_(std::move(count)), hint_(timer, next, [this](int n) { return Show(n); }) {}

  void Start() { hint_.Start(); }
  void Stop() { hint_.Stop(); }
  // A cleared problem: the counting stops and the first badge is hidden.
  void Clear() {
    badges_[0].SetVisible(false);
    hint_.Stop();
  }
  void HideBadges() {
    for (ui::Image& badge : badges_) badge.SetVisible(false);
  }

 private:
  bool Show(int n) {
    if (n >= count_()) return false;
    if (ui::Image* badge = badges_.Find(n)) badge->SetVisible(true);
    return true;
  }

  ui::ControlArray<ui::Image>& badges_;
  std::function<int()> count_;
  CountingHint hint_;
};

// A screen whose hint is a BadgeCounting (a member it passes here): a cleared problem also stops
// the count, hides the first badge and shows the pad again, Reset also hides every badge, and
// closing the screen stops the count.
class BadgeCountingScreen : public ExerciseForm {
 protected:
  BadgeCountingScreen(std::string name, FrameConfig config, BadgeCounting& counting)
      : ExerciseForm(std::move(name), std::move(config)), counting_(counting) {
    Unloading = [this](int&) { counting_.Stop(); };
  }

  void ClearScreen() override {
    ExerciseForm::ClearScreen();
    counting_.Clear();
    swfdayso.SetVisible(true);
  }
  void ResetScreen() override {
    ExerciseForm::ResetScreen();
    counting_.HideBadges();
  }

 private:
  BadgeCounting& counting_;
};

}  // namespace ard
