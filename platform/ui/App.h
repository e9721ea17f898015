#pragma once
// The one application object: forms, activation and focus, modal loops, timers and the clock,
// mouse capture, drag and drop, the caret, and the input entry points a back end calls.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace ard::ui {

class Form;
class Timer;
class ComboBox;

// Milliseconds on a monotonic clock. The App uses a real one unless a driver installs its own.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() = 0;
};

// Where input comes from: the SDL back end in the program, the headless driver in tests.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Delivers input through the App's entry points (MouseDown, KeyDown, Char, ...) and returns.
  // `waiting` is the modal form whose loop asks, or nullptr for the top-level loop and DoEvents.
  // timeoutMs: how long the source may wait for input (0: not at all; -1: no timer pending).
  // Returns false when no input will ever come again (the display went away).
  virtual bool Pump(Form* waiting, int64_t timeoutMs) = 0;
};

// A drag in progress, for the renderer (outline or DragIcon at the pointer).
struct DragState {
  Control* source = nullptr;
  Control* over = nullptr;
  float x = 0, y = 0;          // the pointer, work-area twips
  float grabX = 0, grabY = 0;  // where the source was taken, in its own twips
};

// The system caret: one at a time, owned by the control with the focus.
struct CaretState {
  Control* owner = nullptr;
  PicturePtr bitmap;  // a picture caret; empty: a solid bar
  int width = 0, height = 0;
  int x = 0, y = 0;  // in the owner's twips
  bool visible = false;
};

// The pointer shape to show: a MousePointer value, and the picture for kPointerCustom.
struct PointerState {
  int shape = kPointerArrow;
  PicturePtr picture;
};

// MsgBox flags and results.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

class App {
 public:
  static App& Get();
  // Forgets every form, timer, focus, capture, drag and caret, and goes back to the real clock
  // and no event source. Tests call it (the driver does) before each case.
  void Reset();

  const std::string& Title() const { return title_; }  // the default message box title
  void SetTitle(std::string_view t) { title_ = t; }
  // The work area forms are placed in, in twips.
  int WorkAreaWidth() const { return workWidth_; }
  int WorkAreaHeight() const { return workHeight_; }
  void SetWorkArea(int widthTwips, int heightTwips);

  // Loaded forms, back to front; the active one; the control with the focus.
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* ActiveForm() const { return active_; }
  Control* ActiveControl() const { return focus_; }
  Form* ModalForm() const;  // the innermost modal form still loaded, or nullptr
  const std::vector<Form*>& ModalStack() const { return modal_; }

  // Clock and event source (not owned).
  void SetClock(Clock* clock) { clock_ = clock; }
  int64_t Now() const;
  void SetEventSource(EventSource* source) { source_ = source; }
  EventSource* Source() const { return source_; }

  // Loops. Run serves the modeless windows until no form is loaded (or the source ends).
  void Run();
  void DoEvents();
  // Destroys unloaded forms and controls none of whose handlers still runs. The loops call it;
  // so does the driver after each step.
  void CollectGarbage();
  // Gives the memory that the building of a window left back to the system. Done at once it
  // would slow the window's first frame, so it is only noted then: an event source calls this
  // when it is about to wait with time to spare, after the frame. Memory that windows gave up
  // (closed, or hidden and packed) is held instead: the next window built takes its pixels
  // from it without fresh pages, and what it leaves goes back after that window's first frame,
  // or once MemoryReleaseDue (milliseconds from now, -1 when nothing is held) has passed. The
  // idle fonts the next window did not take are closed then too.
  void ReleaseIdleMemory();
  // Notes memory to give back at the next idle moment, as after a window's first frame.
  void ReleaseMemoryWhenIdle() { memoryToRelease_ = true; }
  void HoldFreedMemory();
  int64_t MemoryReleaseDue() const;
  // Whether work that can wait (memory given back or readied, drawings drawn ahead) may run now:
  // the user has been idle for kUserIdleMs (no input, no window built, shown or closed) and
  // nothing is due (a timer, an animation's next frame) for `freeMs` more, at least
  // kIdleWorkRoomMs (-1: nothing due at all). Input in between waits for one slice of it at most.
  bool UserIdle(int64_t freeMs) const;
  // Milliseconds until the user has been idle for kUserIdleMs (0: already), and whether memory
  // waits to be given back or readied then.
  int64_t UntilUserIdle() const { return std::max<int64_t>(0, busyAt_ + kUserIdleMs - Now()); }
  bool IdleWorkWaiting() const { return memoryToRelease_ || freedHeldUntil_ >= 0; }
  static constexpr int64_t kUserIdleMs = 150;
  static constexpr int64_t kIdleWorkRoomMs = 20;
  // Called once windows have been destroyed, before the pictures no one holds any more give up
  // their rasters: a store of pictures that outlives every window lets go of its hold here.
  void OnWindowsClosed(std::function<void()> hook) { windowsClosed_.push_back(std::move(hook)); }

  // Timers of loaded forms.
  void FireDueTimers();
  int64_t NextTimerDue() const;  // -1 when no timer is armed (a running handler's timer waits)

  // Input, in work-area twips. MouseMove's buttons is the mask of buttons held.
  void MouseDown(float x, float y, int button, int shift, bool doubleClick = false);
  void MouseMove(float x, float y, int buttons, int shift);
  void MouseUp(float x, float y, int button, int shift);
  // The wheel turned `steps` notches (positive: away from the user) with the pointer at x, y: the
  // open drop-down list, else the innermost control there that scrolls, scrolls.
  void MouseWheel(float x, float y, int steps);
  void KeyDown(int vk, int shift);
  void KeyUp(int vk, int shift);
  void Char(int tcvn3);               // one KeyPress; 8 Backspace, 13 Enter, 27 Escape
  void Text(std::string_view utf8);   // a KeyPress per TCVN3 byte of the text
  // The same for the focused control, past the hook chain: the input queue of Hooks.h delivers
  // through these.
  void DeliverKeyDown(int vk, int shift);
  void DeliverKeyUp(int vk, int shift);
  void DeliverChar(int tcvn3);
  void CloseRequest(Form& form);      // the close box: Unload with kUnloadControlMenu
  void RequestQuit();                 // unloads every form, innermost first

  // The control (or form) under a point that takes the pointer; a modal form blocks the others.
  Control* HitTest(float x, float y) const;
  float MouseX() const { return mouseX_; }
  float MouseY() const { return mouseY_; }
  Control* Hover() const { return hover_; }
  Control* Capture() const { return capture_; }

  // Pointer shape for the renderer; Screen.MousePointer overrides every control when not 0.
  PointerState Pointer() const;
  int ScreenMousePointer() const { return screenPointer_; }
  void SetScreenMousePointer(int shape);
  // Drops the pointer's hold on a control that went away or out of sight (capture, hover,
  // drag, an open drop-down), keeping the focus.
  void Release(Control* c);

  const DragState* Dragging() const { return drag_.source ? &drag_ : nullptr; }
  void BeginDrag(Control& source);
  void EndDrag(bool drop);

  // The caret API. A text box makes a bar caret when it gets the focus and moves it as its text
  // changes; a screen may replace it with a picture (whose size then overrides width/height).
  const CaretState& Caret() const { return caret_; }
  void CreateCaret(Control& owner, PicturePtr bitmap, int widthTwips, int heightTwips);
  void SetCaretPos(int xTwips, int yTwips);
  void ShowCaret();
  void HideCaret();
  void DestroyCaret();

  ComboBox* DroppedCombo() const { return dropped_; }

  // Used by forms and controls.
  bool FocusControl(Control* c);
  void ShowModal(Form& f);
  void ArmTimer(Timer* t);
  void DisarmTimer(Timer* t);
  void SetDroppedCombo(ComboBox* c);
  void DeferDelete(std::unique_ptr<Control> c);
  void FormLoaded(Form& f);
  void FormShown(Form& f);
  void FormHidden(Form& f);
  void FormUnloaded(Form& f);
  void Forget(Control* c);
  void BringToFront(Form& f);
  void SendToBack(Form& f);

 private:
  App() = default;
  void Activate(Form* f);
  void ActivateNext();
  void RestoreFocus(Form& f);
  void TabNext(Form& f, bool backwards);
  Form* KeyForm() const;
  bool CanFocusNow(const Control* c) const;
  Control* HitChildren(const Container& c, float ox, float oy, float x, float y) const;
  void DragOverAt(float x, float y);
  bool HandleDroppedCombo(float x, float y);
  static void LocalPoint(const Control& c, float x, float y, float& lx, float& ly);

  std::string title_;
  int workWidth_ = 1024 * 15, workHeight_ = 768 * 15;
  std::vector<Form*> forms_;
  std::vector<std::shared_ptr<Form>> owned_;    // loaded forms made with make_shared
  std::vector<std::shared_ptr<Form>> pending_;  // unloaded, waiting for their handlers to end
  std::vector<std::unique_ptr<Control>> pendingControls_;
  std::vector<Form*> modal_;
  Form* active_ = nullptr;
  Control* focus_ = nullptr;
  Clock* clock_ = nullptr;
  EventSource* source_ = nullptr;
  bool sourceEnded_ = false;

  std::vector<Timer*> timers_;
  bool memoryToRelease_ = false;
  int64_t freedHeldUntil_ = -1;  // App::Now() when held memory goes back; -1: none held
  int64_t busyAt_ = INT64_MIN / 2;  // App::Now() at the last input or window change
  void NoteBusy() { busyAt_ = Now(); }
  std::vector<std::function<void()>> windowsClosed_;
  int timerDepth_ = 0;

  float mouseX_ = -1, mouseY_ = -1;
  int buttons_ = 0;
  Control* capture_ = nullptr;
  Control* pressed_ = nullptr;
  Control* hover_ = nullptr;
  bool suppressClick_ = false;
  bool eatMouseUp_ = false;
  Control* lastClick_ = nullptr;
  int swallowChar_ = -1;
  char32_t lastTyped_ = 0;  // the last letter Text typed, until other input comes
  int swallowKeyUp_ = -1;
  int screenPointer_ = 0;
  DragState drag_;
  CaretState caret_;
  ComboBox* dropped_ = nullptr;
};

// Shortcut for App::Get().
inline App& TheApp() { return App::Get(); }

}  // namespace ard::ui
