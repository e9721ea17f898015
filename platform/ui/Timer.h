#pragma once
#include <cstdint>

#include "platform/ui/Control.h"

namespace ard::ui {

// Ticks every Interval ms while Enabled and its form is loaded, in every loop (nested modal
// loops too). SetEnabled and SetInterval restart the count. A timer whose handler is still
// running (say, in a modal window it opened) does not tick again until the handler returns.
class Timer : public Control {
  ARD_UI_CONTROL_KIND(Timer)
 public:
  Timer(Container* parent, std::string name);
  ~Timer() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);   // restarts the count
  std::function<void(int index)> Tick;  // the platform's Timer event

  // A clock that may tick a little early to tick with another one (a decoration's frames):
  // the program then wakes once for several of them instead of once for each.
  bool Coalesces = false;
  static constexpr int kCoalesceMs = 12;

  bool HitTestable() const override { return false; }
  bool Running() const { return state_.running; }
  int64_t Due() const { return state_.due; }

  // Re-reads Enabled, Interval and the form's state (the form and App call it).
  void Rearm();
  void FireNow(int64_t now);

 protected:
  void OnEnabledChanged() override { Rearm(); }
  void OnAttached() override { Rearm(); }

 private:
  friend class App;
  // Not copied: a loaded copy starts unarmed.
  struct State {
    bool armed = false;
    bool running = false;
    int64_t due = 0;
    State() = default;
    State(const State&) {}
    State& operator=(const State&) = delete;
  };
  int interval_ = 0;
  State state_;
};

}  // namespace ard::ui
