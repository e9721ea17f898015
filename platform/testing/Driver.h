#pragma once
// The headless driver: plays the user against the control model. It installs itself as the
// App's event source with a virtual clock, clicks, types and drags by control name and index,
// answers modal windows and message boxes from a script, and fails (never hangs) when a modal
// window waits with nothing scripted for it.
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

namespace ard::testing {

// A driver step that could not be carried out (a missing or unreachable control, a message box
// answered with a button it lacks).
class DriverFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A modal window waited for input and the script had nothing for it. what() names the window.
class ModalLeftWaiting : public DriverFailure {
 public:
  ModalLeftWaiting(std::string formName, const std::string& message)
      : DriverFailure(message), formName_(std::move(formName)) {}
  const std::string& FormName() const { return formName_; }

 private:
  std::string formName_;
};

class VirtualClock : public ui::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void Set(int64_t ms) { now_ = ms; }
  int64_t Get() const { return now_; }

 private:
  int64_t now_ = 0;
};

struct MessageBoxRecord {
  std::string prompt;
  std::string title;
  int flags = 0;
  int result = 0;
};

class Driver : public ui::EventSource {
 public:
  // Resets the App and installs this driver and its clock. One driver at a time.
  Driver();
  ~Driver() override;
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Called with the message before a failure is thrown (a test framework records it, so a
  // failure stays visible even when code under test swallows the exception).
  void SetFailureReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }

  // The control by name and index (-1: not in an array); a failure when the form lacks it.
  ui::Control& Find(ui::Form& form, std::string_view name, int index = -1);

  // Mouse, at the control's centre (or at x, y in its own twips). The control must be the one
  // the pointer reaches there (shown, enabled, not covered).
  void Click(ui::Form& form, std::string_view name, int index = -1) { Click(Find(form, name, index)); }
  void Click(ui::Control& c);
  void DblClick(ui::Form& form, std::string_view name, int index = -1) { DblClick(Find(form, name, index)); }
  void DblClick(ui::Control& c);
  void MouseDown(ui::Form& form, std::string_view name, int index = -1, int button = ui::kLeftButton, int shift = 0,
                 float x = -1, float y = -1) {
    MouseDown(Find(form, name, index), button, shift, x, y);
  }
  void MouseMove(ui::Form& form, std::string_view name, int index = -1, int buttons = 0, int shift = 0, float x = -1,
                 float y = -1) {
    MouseMove(Find(form, name, index), buttons, shift, x, y);
  }
  void MouseUp(ui::Form& form, std::string_view name, int index = -1, int button = ui::kLeftButton, int shift = 0,
               float x = -1, float y = -1) {
    MouseUp(Find(form, name, index), button, shift, x, y);
  }
  void MouseDown(ui::Control& c, int button = ui::kLeftButton, int shift = 0, float x = -1, float y = -1);
  void MouseMove(ui::Control& c, int buttons = 0, int shift = 0, float x = -1, float y = -1);
  void MouseUp(ui::Control& c, int button = ui::kLeftButton, int shift = 0, float x = -1, float y = -1);
  // Turns the wheel `steps` notches over the control (positive: away from the user, upwards).
  void Wheel(ui::Form& form, std::string_view name, int steps, int index = -1) { Wheel(Find(form, name, index), steps); }
  void Wheel(ui::Control& c, int steps, float x = -1, float y = -1);
  // Press on `from`, move onto `to` and release there.
  void Drag(ui::Form& form, std::string_view from, int fromIndex, std::string_view to, int toIndex);
  void Drag(ui::Control& from, ui::Control& to);
  // Press on `from` and release at (x, y) in the twips of `onto`.
  void DragTo(ui::Control& from, ui::Control& onto, float x, float y);
  // The same at points of the work area (twips), on whatever is there: nothing is checked.
  void ClickAt(float x, float y, bool twice = false);
  void DragAt(float fromX, float fromY, float toX, float toY);

  // Keyboard. Type focuses the control, then for every character sends the key down, its
  // KeyPress (the TCVN3 byte) and the key up; "\n" is Enter, "\b" Backspace, "\t" Tab.
  void Type(ui::Form& form, std::string_view name, std::string_view utf8) { Type(Find(form, name, -1), utf8); }
  void Type(ui::Form& form, std::string_view name, int index, std::string_view utf8) {
    Type(Find(form, name, index), utf8);
  }
  void Type(ui::Control& c, std::string_view utf8);
  void TypeHere(std::string_view utf8);  // into whatever has the focus
  void Key(int vk, int shift = 0);       // down, its character if it has one, up

  // Virtual time: fires the timers that fall due, in time order, each at its own time.
  void AdvanceClock(int64_t ms);
  int64_t Now() const { return clock_.Get(); }

  // Script for modal windows, used in order: the first step naming the waiting window runs
  // when its loop needs input. A step may click, type, advance the clock, script more steps.
  void ExpectModal(std::string formName, std::function<void(ui::Form&)> step);
  // Answers the next message box with one of its buttons (vbOK, vbYes, ...).
  void AnswerMsgBox(int result);
  // Lets a modal window run its timers for ms of virtual time (then the next step follows).
  void LetRun(std::string formName, int64_t ms);
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  size_t PendingSteps() const { return steps_.size(); }
  // Gives the input of a modal window for which nothing is scripted (a monkey plays every
  // window this way). It runs one step and returns true, or returns false to fail as without it.
  void SetIdleHandler(std::function<bool(ui::Form&)> handler) { idle_ = std::move(handler); }

  bool Pump(ui::Form* waiting, int64_t timeoutMs) override;

  [[noreturn]] void Fail(const std::string& message);

 private:
  struct Step {
    std::string form;
    std::function<void(ui::Form&)> run;
  };
  void PointOf(ui::Control& c, float x, float y, float& sx, float& sy);
  void CheckReachable(ui::Control& c, float sx, float sy);
  void Settle();

  VirtualClock clock_;
  std::deque<Step> steps_;
  std::vector<MessageBoxRecord> boxes_;
  std::function<void(const std::string&)> reporter_;
  std::function<bool(ui::Form&)> idle_;
};

}  // namespace ard::testing
