#include "platform/ui/App.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/text/Nfc.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PixelMemory.h"
#include "platform/ui/SysInfo.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TypingLoss.h"

namespace ard::ui {

namespace {

class SteadyClock : public Clock {
 public:
  int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

SteadyClock g_steadyClock;

bool g_typingWatched = false;  // the text now typed has been shown to its control's watcher

template <class V, class P>
void EraseValue(V& v, P p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

// A watched control's watcher, and the characters it refuses besides those TCVN3 cannot hold.
struct TypingWatch {
  TypingLossWatcher watcher;
  std::u32string alsoLost;
};

std::map<const Control*, TypingWatch>& TypingLossWatchers() {
  static std::map<const Control*, TypingWatch> watchers;
  return watchers;
}

// The control that typed text reaches now, with its watch; null when none is watched.
std::pair<Control*, const TypingWatch*> WatchedTarget(Control* target) {
  const auto it = target ? TypingLossWatchers().find(target) : TypingLossWatchers().end();
  if (it == TypingLossWatchers().end()) return {nullptr, nullptr};
  return {target, &it->second};
}

}  // namespace

void WatchTypingLoss(Control& control, TypingLossWatcher watcher, std::string_view alsoLost) {
  if (!watcher) {
    TypingLossWatchers().erase(&control);
    return;
  }
  TypingWatch& w = TypingLossWatchers()[&control];
  w.watcher = std::move(watcher);
  w.alsoLost.clear();
  for (size_t p = 0; p < alsoLost.size();) w.alsoLost += ard::text::NextCodePoint(alsoLost, p);
}

namespace {

// Pages the program frees stay in its heap until it trims them itself, at a moment with time
// to spare: a window's pixels are several megabytes, and pages handed back to the system come
// back zeroed, one fault a page, within the next window's first frame.
void KeepFreedPagesUntilTrimmed() {
  pixel_memory::Install();
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// How long memory that windows gave up is kept for the next window when none is built.
constexpr int64_t kFreedMemoryHeldMs = 10000;

// Heap pages touched for the next window built from one that opens others: about what a
// screen's first frame takes from the heap beyond what is left free in it.
constexpr size_t kHeapReserveBytes = size_t{4} << 20;

// Takes the reserve from the system and frees it at once: the pages stay in the heap, which is
// trimmed only at idle moments, for the next window's allocations.
void ReserveHeap() {
#ifdef __GLIBC__
  if (void* p = std::malloc(kHeapReserveBytes)) {
    auto* bytes = static_cast<volatile unsigned char*>(p);
    for (size_t i = 0; i < kHeapReserveBytes; i += 4096) bytes[i] = 0;
    std::free(p);
  }
#endif
}

}  // namespace

App& App::Get() {
  static const bool tuned = (KeepFreedPagesUntilTrimmed(), true);
  static App app;
  (void)tuned;
  return app;
}

void App::Reset() {
  // Released forms run their destructors, which call back into Forget: empty the lists first.
  auto owned = std::move(owned_);
  auto pending = std::move(pending_);
  auto pendingControls = std::move(pendingControls_);
  owned_.clear();
  pending_.clear();
  pendingControls_.clear();
  for (Form* f : forms_) {
    f->loaded_ = false;
    f->visible_ = false;
  }
  for (Timer* t : timers_)
    if (t) t->state_.armed = false;
  forms_.clear();
  modal_.clear();
  timers_.clear();
  timerDepth_ = 0;
  active_ = nullptr;
  focus_ = nullptr;
  clock_ = nullptr;
  source_ = nullptr;
  sourceEnded_ = false;
  busyAt_ = INT64_MIN / 2;
  title_.clear();
  workWidth_ = 1024 * kTwipsPerPixel;
  workHeight_ = 768 * kTwipsPerPixel;
  mouseX_ = mouseY_ = -1;
  buttons_ = 0;
  capture_ = pressed_ = hover_ = lastClick_ = nullptr;
  suppressClick_ = eatMouseUp_ = false;
  swallowChar_ = swallowKeyUp_ = -1;
  lastTyped_ = 0;
  screenPointer_ = 0;
  drag_ = {};
  caret_ = {};
  dropped_ = nullptr;
  ResetHooks();
}

void App::SetWorkArea(int widthTwips, int heightTwips) {
  if (widthTwips == workWidth_ && heightTwips == workHeight_) return;
  workWidth_ = widthTwips;
  workHeight_ = heightTwips;
  NotifyWorkAreaChanged();  // windows with a SysInfo control move back into it
}

int64_t App::Now() const { return clock_ ? clock_->NowMs() : g_steadyClock.NowMs(); }

Form* App::ModalForm() const {
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
    if ((*it)->loaded_) return *it;
  return nullptr;
}

// --- forms -------------------------------------------------------------------------------------

void App::FormLoaded(Form& f) {
  if (std::find(forms_.begin(), forms_.end(), &f) == forms_.end()) forms_.push_back(&f);
  // Building a window frees much of what it used on the way (layouts, measured text, decoded
  // pictures at their first size): that memory goes back at the first idle moment after its
  // first frame.
  memoryToRelease_ = true;
  NoteBusy();
  // Its textures' pages are made ready beside the building, on a thread of their own.
  pixel_memory::Prepare();
  if (auto self = f.weak_from_this().lock()) {
    EraseValue(pending_, self);
    if (std::find(owned_.begin(), owned_.end(), self) == owned_.end()) owned_.push_back(std::move(self));
  }
}

void App::FormShown(Form& f) {
  NoteBusy();
  BringToFront(f);
  Form* modal = ModalForm();
  if (!modal || modal == &f) Activate(&f);
}

void App::FormHidden(Form& f) {
  for (Control* c : {capture_, pressed_, hover_, drag_.source})
    if (c && c->form_ == &f) Release(c);
  if (active_ == &f) ActivateNext();
}

void App::FormUnloaded(Form& f) {
  NoteBusy();
  EraseValue(forms_, &f);
  for (Control* c : {capture_, pressed_, hover_, drag_.source, drag_.over, lastClick_})
    if (c && c->form_ == &f) Release(c);
  if (caret_.owner && caret_.owner->form_ == &f) caret_ = {};
  if (focus_ && focus_->form_ == &f) focus_ = nullptr;
  if (auto self = f.weak_from_this().lock()) {
    EraseValue(owned_, self);
    pending_.push_back(std::move(self));
  }
  if (active_ == &f) {
    active_ = nullptr;
    ActivateNext();
  }
}

void App::BringToFront(Form& f) {
  auto it = std::find(forms_.begin(), forms_.end(), &f);
  if (it == forms_.end()) return;
  forms_.erase(it);
  forms_.push_back(&f);
  f.MarkDirty(kDirtyGeometry);
}

void App::SendToBack(Form& f) {
  auto it = std::find(forms_.begin(), forms_.end(), &f);
  if (it == forms_.end()) return;
  forms_.erase(it);
  forms_.insert(forms_.begin(), &f);
  f.MarkDirty(kDirtyGeometry);
}

void App::Forget(Control* c) {
  if (!c) return;
  Release(c);
  TypingLossWatchers().erase(c);
  if (focus_ == c) focus_ = nullptr;
  if (lastClick_ == c) lastClick_ = nullptr;
  if (caret_.owner == c) caret_ = {};
  // Only pointer comparisons here: this runs from destructors, where the kind is gone.
  for (size_t i = 0; i < forms_.size(); ++i)
    if (static_cast<Control*>(forms_[i]) == c) {
      forms_.erase(forms_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  for (size_t i = 0; i < modal_.size(); ++i)
    if (static_cast<Control*>(modal_[i]) == c) {
      modal_.erase(modal_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  if (active_ && static_cast<Control*>(active_) == c) active_ = nullptr;
}

void App::Release(Control* c) {
  if (!c) return;
  if (capture_ == c) capture_ = nullptr;
  if (pressed_ == c) pressed_ = nullptr;
  if (hover_ == c) hover_ = nullptr;
  if (drag_.source == c) drag_ = {};
  if (drag_.over == c) drag_.over = nullptr;
  if (dropped_ && static_cast<Control*>(dropped_) == c) dropped_ = nullptr;
}

void App::DeferDelete(std::unique_ptr<Control> c) { pendingControls_.push_back(std::move(c)); }

void App::CollectGarbage() {
  if (pending_.empty() && pendingControls_.empty()) return;
  std::vector<std::shared_ptr<Form>> deadForms;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if ((*it)->busy_ == 0 && (*it)->modalDepth_ == 0) {
      deadForms.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<std::unique_ptr<Control>> deadControls;
  for (auto it = pendingControls_.begin(); it != pendingControls_.end();) {
    if ((*it)->busy_ == 0) {
      deadControls.push_back(std::move(*it));
      it = pendingControls_.erase(it);
    } else {
      ++it;
    }
  }
  // Destroyed here, outside the lists (their destructors call Forget).
  const bool formsGone = !deadForms.empty();
  deadForms.clear();
  deadControls.clear();
  // A closed window's pictures keep their rasters only while another window holds them, and
  // the fonts of its sizes only while they are asked for again; the memory they free goes back
  // to the system at the next idle moment.
  if (formsGone) {
    for (const auto& hook : windowsClosed_) hook();
    ReleaseUnheldPictureRasters();
    ReleaseUnusedFonts();
    HoldFreedMemory();
  }
}

void App::HoldFreedMemory() {
  if (freedHeldUntil_ < 0) freedHeldUntil_ = Now() + kFreedMemoryHeldMs;
}

bool App::UserIdle(int64_t freeMs) const {
  return Now() - busyAt_ >= kUserIdleMs && (freeMs < 0 || freeMs >= kIdleWorkRoomMs);
}

int64_t App::MemoryReleaseDue() const { return freedHeldUntil_ < 0 ? -1 : std::max<int64_t>(0, freedHeldUntil_ - Now()); }

void App::ReleaseIdleMemory() {
  if (!memoryToRelease_ && !(freedHeldUntil_ >= 0 && Now() >= freedHeldUntil_)) {
    // Pixels freed while no window gave any up (a picture drawn again) are not held.
    if (freedHeldUntil_ < 0) pixel_memory::ReleaseKept();
    return;
  }
  // The active window is one the user opens others from: the next window is built from what
  // this one's building left and from touched pages, not from fresh ones, a fault each, within
  // its first frame. What it does not take goes back after its first frame, or when the hold ends.
  if (memoryToRelease_ && active_ && active_->OpensWindows()) {
    memoryToRelease_ = false;
    ReserveHeap();
    freedHeldUntil_ = Now() + kFreedMemoryHeldMs;
    return;
  }
  memoryToRelease_ = false;
  freedHeldUntil_ = -1;
  pixel_memory::ReleaseKept();
  CloseFontsNotAskedFor();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// --- activation and focus ----------------------------------------------------------------------

void App::Activate(Form* f) {
  if (active_ == f) return;
  Form* old = active_;
  active_ = f;
  if (old && old->loaded_) {
    if (focus_ && focus_->form_ == old) {
      Control* c = focus_;
      focus_ = nullptr;
      Control::Busy guard(c);
      c->OnLostFocus();
      c->Fire(c->LostFocus, c->index_);
    }
    old->Fire(old->Deactivate);
  } else if (focus_ && focus_->form_ != f) {
    focus_ = nullptr;
  }
  if (f && active_ == f) {
    Control::Busy guard(f);
    f->Fire(f->Activate);
    if (active_ == f && f->loaded_ && !focus_) RestoreFocus(*f);
  }
}

void App::ActivateNext() {
  Form* next = ModalForm();
  if (!next || !next->visible_) {
    next = nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
      if ((*it)->visible_ && (*it)->loaded_) {
        next = *it;
        break;
      }
  }
  Activate(next);
}

bool App::CanFocusNow(const Control* c) const {
  if (!c || !c->CanTakeFocus()) return false;
  Form* f = c->form_;
  return f && f->loaded_ && f->visible_ && f->enabled_ && c->IsShown() && c->IsEnabledChain();
}

void App::RestoreFocus(Form& f) {
  Control* target = CanFocusNow(f.activeControl_) ? f.activeControl_ : nullptr;
  for (int pass = 0; pass < 2 && !target; ++pass)
    for (Control* c : f.tabOrder_)
      if (CanFocusNow(c) && (pass == 1 || c->tabStop_)) {
        target = c;
        break;
      }
  if (target) FocusControl(target);
}

bool App::FocusControl(Control* c) {
  if (!CanFocusNow(c)) return false;
  if (c != focus_) lastTyped_ = 0;
  Form* f = c->form_;
  Form* modal = ModalForm();
  if (modal && f != modal) return false;
  if (active_ != f) {
    f->activeControl_ = c;
    Activate(f);
    return focus_ == c;
  }
  if (focus_ == c) return true;
  Control* old = focus_;
  focus_ = c;
  f->activeControl_ = c;
  if (old) {
    Control::Busy guard(old);
    old->OnLostFocus();
    old->Fire(old->LostFocus, old->index_);
  }
  if (focus_ == c) {
    Control::Busy guard(c);
    c->OnGotFocus();
    c->Fire(c->GotFocus, c->index_);
  }
  return true;
}

namespace {

// In a group of option buttons only the chosen one is a tab stop.
bool SkippedOption(const Control* c) {
  const OptionButton* o = As<OptionButton>(const_cast<Control*>(c));
  if (!o || o->Value() || !c->Parent()) return false;
  for (Control* s : c->Parent()->Children())
    if (const OptionButton* so = As<OptionButton>(s); so && so->Value()) return true;
  return false;
}

CommandButton* FindButton(const Form& f, bool wantDefault) {
  for (Control* c : f.AllControls())
    if (CommandButton* b = As<CommandButton>(c); b && (wantDefault ? b->Default() : b->Cancel())) return b;
  return nullptr;
}

}  // namespace

void App::TabNext(Form& f, bool backwards) {
  const auto& order = f.tabOrder_;
  int n = static_cast<int>(order.size());
  if (n == 0) return;
  int start = -1;
  if (focus_ && focus_->form_ == &f) {
    auto it = std::find(order.begin(), order.end(), focus_);
    if (it != order.end()) start = static_cast<int>(it - order.begin());
  }
  if (start < 0 && backwards) start = n;
  for (int step = 1; step <= n; ++step) {
    int i = backwards ? ((start - step) % n + n) % n : (start + step) % n;
    Control* c = order[i];
    if (c->tabStop_ && CanFocusNow(c) && !SkippedOption(c)) {
      FocusControl(c);
      return;
    }
  }
}

// --- loops and timers --------------------------------------------------------------------------

void App::ShowModal(Form& f) {
  // A modal window takes the mouse from a control that held it: the press that opened the
  // window (a double click on a list row, a press on a link) completes no click there.
  capture_ = nullptr;
  pressed_ = nullptr;
  // Nor does the pointer rest on a control the window covers: its hover look and tooltip go.
  if (hover_ && hover_->form_ != &f) {
    Control* old = hover_;
    hover_ = nullptr;
    Control::Busy guard(old);
    old->OnMouseLeave();
  }
  modal_.push_back(&f);
  struct Pop {
    App& app;
    Form* form;
    ~Pop() {
      auto it = std::find(app.modal_.rbegin(), app.modal_.rend(), form);
      if (it != app.modal_.rend()) app.modal_.erase(std::next(it).base());
    }
  } pop{*this, &f};
  f.Show();
  while (f.loaded_ && f.visible_) {
    CollectGarbage();
    FireDueTimers();
    if (!(f.loaded_ && f.visible_)) break;
    if (!source_) throw std::runtime_error("modal window " + f.Name() + " waits for input and there is no event source");
    int64_t due = NextTimerDue();
    int64_t timeout = due < 0 ? -1 : std::max<int64_t>(0, due - Now());
    if (sourceEnded_ || !source_->Pump(&f, timeout)) {
      sourceEnded_ = true;
      RequestQuit();
      if (f.loaded_) f.ForceUnload();
    }
  }
}

void App::Run() {
  while (!forms_.empty()) {
    CollectGarbage();
    FireDueTimers();
    if (forms_.empty() || !source_ || sourceEnded_) break;
    int64_t due = NextTimerDue();
    int64_t timeout = due < 0 ? -1 : std::max<int64_t>(0, due - Now());
    if (!source_->Pump(nullptr, timeout)) {
      sourceEnded_ = true;
      RequestQuit();
      break;
    }
  }
  CollectGarbage();
}

void App::DoEvents() {
  if (source_ && !sourceEnded_ && !source_->Pump(nullptr, 0)) sourceEnded_ = true;
  FireDueTimers();
  CollectGarbage();
}

void App::RequestQuit() {
  for (;;) {
    Form* top = ModalForm();
    if (!top && !forms_.empty()) top = forms_.back();
    if (!top) break;
    if (!top->Unload(kUnloadAppWindows)) break;
  }
}

void App::CloseRequest(Form& f) {
  if (!f.loaded_ || !f.controlBox_) return;
  Form* modal = ModalForm();
  if (modal && modal != &f) return;
  f.Unload(kUnloadControlMenu);
}

void App::ArmTimer(Timer* t) {
  if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void App::DisarmTimer(Timer* t) {
  auto it = std::find(timers_.begin(), timers_.end(), t);
  if (it == timers_.end()) return;
  if (timerDepth_ > 0)
    *it = nullptr;  // the list is being walked
  else
    timers_.erase(it);
}

void App::FireDueTimers() {
  int64_t now = Now();
  ++timerDepth_;
  struct Depth {
    App& app;
    ~Depth() {
      if (--app.timerDepth_ == 0) EraseValue(app.timers_, nullptr);
    }
  } depth{*this};
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer* t = timers_[i];
    if (t && !t->state_.running && (t->state_.due <= now || (t->Coalesces && t->state_.due <= now + Timer::kCoalesceMs)))
      t->FireNow(now);
  }
}

int64_t App::NextTimerDue() const {
  int64_t best = -1;
  for (const Timer* t : timers_)
    if (t && !t->state_.running && (best < 0 || t->state_.due < best)) best = t->state_.due;
  return best;
}

// --- mouse -------------------------------------------------------------------------------------

void App::LocalPoint(const Control& c, float x, float y, float& lx, float& ly) {
  if (c.IsContainer()) {
    const auto& k = static_cast<const Container&>(c);
    lx = x - static_cast<float>(k.ClientScreenLeft());
    ly = y - static_cast<float>(k.ClientScreenTop());
  } else {
    lx = x - static_cast<float>(c.ScreenLeft());
    ly = y - static_cast<float>(c.ScreenTop());
  }
}

Control* App::HitChildren(const Container& k, float ox, float oy, float x, float y) const {
  if (x < ox || y < oy || x >= ox + static_cast<float>(k.ScaleWidth()) || y >= oy + static_cast<float>(k.ScaleHeight()))
    return nullptr;
  const auto& ch = k.children_;
  for (size_t i = ch.size(); i-- > 0;) {
    Control* c = ch[i];
    if (!c->visible_ || !c->enabled_ || !c->HitTestable()) continue;
    float l = ox + static_cast<float>(c->left_), t = oy + static_cast<float>(c->top_);
    if (x < l || y < t || x >= l + static_cast<float>(c->width_) || y >= t + static_cast<float>(c->height_)) continue;
    if (c->IsContainer()) {
      const auto& kk = static_cast<const Container&>(*c);
      Control* r = HitChildren(kk, l + static_cast<float>(kk.ClientLeft()), t + static_cast<float>(kk.ClientTop()), x, y);
      return r ? r : c;
    }
    return c;
  }
  return nullptr;
}

Control* App::HitTest(float x, float y) const {
  auto hitForm = [&](const Form& f) -> Control* {
    if (!f.enabled_) return nullptr;
    Control* r = HitChildren(f, static_cast<float>(f.ClientScreenLeft()), static_cast<float>(f.ClientScreenTop()), x, y);
    if (r) return r;
    float cl = static_cast<float>(f.ClientScreenLeft()), ct = static_cast<float>(f.ClientScreenTop());
    bool inClient = x >= cl && y >= ct && x < cl + static_cast<float>(f.ScaleWidth()) && y < ct + static_cast<float>(f.ScaleHeight());
    return inClient ? const_cast<Form*>(&f) : nullptr;
  };
  if (Form* m = ModalForm()) return m->visible_ && m->ContainsScreenPoint(x, y) ? hitForm(*m) : nullptr;
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    const Form* f = *it;
    if (f->visible_ && f->loaded_ && f->ContainsScreenPoint(x, y)) return hitForm(*f);
  }
  return nullptr;
}

bool App::HandleDroppedCombo(float x, float y) {
  ComboBox* cb = dropped_;
  int l, t, w, h;
  cb->DropRect(l, t, w, h);
  eatMouseUp_ = true;
  Control::Busy guard(cb);
  if (x >= static_cast<float>(l) && x < static_cast<float>(l + w) && y >= static_cast<float>(t) &&
      y < static_cast<float>(t + h)) {
    int row = cb->TopIndex() + static_cast<int>((y - static_cast<float>(t)) / static_cast<float>(std::max(cb->ItemHeight(), 1)));
    cb->ChooseRow(row);
  } else {
    cb->SetDroppedDown(false);
  }
  return true;
}

void App::MouseDown(float x, float y, int button, int shift, bool doubleClick) {
  NoteBusy();
  lastTyped_ = 0;
  if (!MousePassesHooks(doubleClick ? MouseAction::DoubleClick : MouseAction::Down, x, y, button, shift)) return;
  mouseX_ = x;
  mouseY_ = y;
  buttons_ |= button;
  if (drag_.source) {
    EndDrag(true);
    return;
  }
  if (dropped_ && HandleDroppedCombo(x, y)) return;
  Control* t = capture_ ? capture_ : HitTest(x, y);
  if (!t) return;
  Control::Busy guard(t);
  Form* f = t->form_;
  Form* modal = ModalForm();
  if (f && f != active_ && (!modal || modal == f)) Activate(f);
  if (button == kLeftButton && t->CanTakeFocus()) FocusControl(t);
  if (!t->form_ || !t->IsShown()) return;
  if (button == kLeftButton && t->dragMode_ == 1) {
    BeginDrag(*t);
    return;
  }
  capture_ = t;
  float lx, ly;
  LocalPoint(*t, x, y, lx, ly);
  if (button == kLeftButton) {
    pressed_ = t;
    if (doubleClick && lastClick_ == t && t->WantsDoubleClicks()) {
      // The second press of a double click raises DblClick instead of MouseDown, and its
      // release raises no Click.
      suppressClick_ = true;
      lastClick_ = nullptr;
      t->OnDblClick();
      return;
    }
    suppressClick_ = false;
  }
  t->Fire(t->MouseDown, t->index_, button, shift, lx, ly);
  if (t->form_) t->OnMouseDown(button, shift, lx, ly);
}

void App::MouseMove(float x, float y, int buttons, int shift) {
  NoteBusy();
  if (!MousePassesHooks(MouseAction::Move, x, y, buttons, shift)) return;
  mouseX_ = x;
  mouseY_ = y;
  if (drag_.source) {
    DragOverAt(x, y);
    return;
  }
  if (dropped_) {
    int l, t, w, h;
    dropped_->DropRect(l, t, w, h);
    bool inside = x >= static_cast<float>(l) && x < static_cast<float>(l + w) && y >= static_cast<float>(t) &&
                  y < static_cast<float>(t + h);
    dropped_->SetHotRow(inside ? dropped_->TopIndex() + static_cast<int>((y - static_cast<float>(t)) /
                                                                         static_cast<float>(std::max(dropped_->ItemHeight(), 1)))
                               : -1);
  }
  Control* hit = HitTest(x, y);
  if (hit != hover_) {
    Control* old = hover_;
    hover_ = hit;
    if (old) {
      Control::Busy guard(old);
      old->OnMouseLeave();
    }
    if (hit && hover_ == hit) {
      Control::Busy guard(hit);
      hit->OnMouseEnter();
    }
  }
  Control* t = capture_ ? capture_ : hit;
  if (!t || !t->form_) return;
  Control::Busy guard(t);
  float lx, ly;
  LocalPoint(*t, x, y, lx, ly);
  t->Fire(t->MouseMove, t->index_, buttons, shift, lx, ly);
  if (t->form_) t->OnMouseMove(buttons, shift, lx, ly);
}

void App::MouseWheel(float x, float y, int steps) {
  NoteBusy();
  if (steps == 0) return;
  Control* c = dropped_ ? dropped_ : HitTest(x, y);
  for (; c; c = c->Parent()) {
    Control::Busy guard(c);
    if (c->OnMouseWheel(steps)) return;
  }
}

void App::MouseUp(float x, float y, int button, int shift) {
  NoteBusy();
  if (!MousePassesHooks(MouseAction::Up, x, y, button, shift)) return;
  mouseX_ = x;
  mouseY_ = y;
  buttons_ &= ~button;
  if (drag_.source) {
    if (buttons_ == 0) EndDrag(true);
    return;
  }
  if (eatMouseUp_) {
    eatMouseUp_ = false;
    capture_ = pressed_ = nullptr;
    return;
  }
  Control* t = capture_ ? capture_ : HitTest(x, y);
  if (buttons_ == 0) capture_ = nullptr;
  Control* pressed = pressed_;
  bool suppress = suppressClick_;
  if (button == kLeftButton) {
    pressed_ = nullptr;
    suppressClick_ = false;
  }
  if (!t || !t->form_) return;
  Control::Busy guard(t);
  float lx, ly;
  LocalPoint(*t, x, y, lx, ly);
  t->Fire(t->MouseUp, t->index_, button, shift, lx, ly);
  if (!t->form_) return;
  t->OnMouseUp(button, shift, lx, ly);
  if (button == kLeftButton && t == pressed && !suppress && t->form_ && t->IsShown() && t->IsEnabledChain() &&
      t->ContainsScreenPoint(x, y)) {
    lastClick_ = t;
    t->OnClick();
  } else if (button == kLeftButton) {
    lastClick_ = nullptr;
  }
}

// --- keyboard ----------------------------------------------------------------------------------

Form* App::KeyForm() const {
  if (Form* m = ModalForm()) return m;
  return active_ && active_->loaded_ ? active_ : nullptr;
}

// Keys pass the keyboard hooks first; what the hooks queued runs once the key is handled.
void App::KeyDown(int vk, int shift) {
  NoteBusy();
  // Editing and moving keys end the letter a later mark could join; modifiers and letters do not.
  if (vk < VK_0 && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU && vk != VK_CAPITAL) lastTyped_ = 0;
  if (KeyPassesHooks(vk, shift, false)) DeliverKeyDown(vk, shift);
  RunInputQueue();
}

void App::KeyUp(int vk, int shift) {
  NoteBusy();
  if (KeyPassesHooks(vk, shift, true)) DeliverKeyUp(vk, shift);
  RunInputQueue();
}

void App::Char(int code) {
  NoteBusy();
  lastTyped_ = code >= 32 && code < 256 ? ard::text::Tcvn3ByteToCodePoint(static_cast<unsigned char>(code)) : 0;
  if (CharPassesHooks(code)) DeliverChar(code);
  RunInputQueue();
}

void App::DeliverKeyDown(int vk, int shift) {
  swallowChar_ = -1;
  swallowKeyUp_ = -1;
  Form* f = KeyForm();
  if (!f) return;
  Control* c = focus_ && focus_->form_ == f ? focus_ : nullptr;
  if (dropped_ && (vk == VK_RETURN || vk == VK_ESCAPE)) {
    swallowChar_ = vk;
    swallowKeyUp_ = vk;
    // Enter takes the lit row, as a click on it would; Escape only closes the list.
    if (vk == VK_RETURN) {
      Control::Busy guard(dropped_);
      dropped_->ChooseRow(dropped_->HotRow());
    } else {
      dropped_->SetDroppedDown(false);
    }
    return;
  }
  // Tab, and Enter/Escape with a Default/Cancel button, never reach the key events.
  if (vk == VK_TAB && !(shift & (kCtrlMask | kAltMask))) {
    swallowChar_ = 9;
    swallowKeyUp_ = VK_TAB;
    TabNext(*f, (shift & kShiftMask) != 0);
    return;
  }
  if (vk == VK_RETURN || vk == VK_ESCAPE) {
    CommandButton* b = nullptr;
    if (vk == VK_RETURN) b = As<CommandButton>(c);
    if (!b) b = FindButton(*f, vk == VK_RETURN);
    if (b && b->IsShown() && b->IsEnabledChain()) {
      swallowChar_ = vk;
      swallowKeyUp_ = vk;
      Control::Busy guard(b);
      b->OnClick();
      return;
    }
  }
  Control::Busy formGuard(f);
  int code = vk;
  if (c && f->keyPreview_) {
    f->Fire(f->KeyDown, -1, code, shift);
    if (code == 0) return;
  }
  Control* t = c ? c : f;
  Control::Busy guard(t);
  t->Fire(t->KeyDown, t->index_, code, shift);
  if (code != 0 && t->form_ && (t == f || focus_ == t)) t->OnKeyDown(code, shift);
}

void App::DeliverKeyUp(int vk, int shift) {
  if (swallowKeyUp_ == vk) {
    swallowKeyUp_ = -1;
    return;
  }
  Form* f = KeyForm();
  if (!f) return;
  Control* c = focus_ && focus_->form_ == f ? focus_ : nullptr;
  Control::Busy formGuard(f);
  int code = vk;
  if (c && f->keyPreview_) {
    f->Fire(f->KeyUp, -1, code, shift);
    if (code == 0) return;
  }
  Control* t = c ? c : f;
  Control::Busy guard(t);
  t->Fire(t->KeyUp, t->index_, code, shift);
  if (code != 0 && t->form_ && (t == f || focus_ == t)) t->OnKeyUp(code, shift);
}

void App::DeliverChar(int code) {
  if (swallowChar_ >= 0 && swallowChar_ == code) {
    swallowChar_ = -1;
    return;
  }
  swallowChar_ = -1;
  if (code == 9 || code < 0 || code > 255) return;
  Form* f = KeyForm();
  if (!f) return;
  Control* c = focus_ && focus_->form_ == f ? focus_ : nullptr;
  Control::Busy formGuard(f);
  int k = code;
  if (c && f->keyPreview_) {
    f->Fire(f->KeyPress, -1, k);
    if (k == 0) return;
  }
  // A character the watched control refuses although TCVN3 holds it ("?" in a file name) is
  // told to its watcher, as typed text is.
  if (const auto [watched, watch] = WatchedTarget(c); watched && code >= 32 && !g_typingWatched) {
    const char32_t cp = ard::text::Tcvn3ByteToCodePoint(static_cast<unsigned char>(code));
    if (watch->alsoLost.find(cp) != std::u32string::npos) {
      std::string lost;
      ard::text::AppendUtf8(lost, cp);
      if (TypingLossWatcher(watch->watcher)(*watched, lost)) return;
    }
  }
  Control* t = c ? c : f;
  Control::Busy guard(t);
  t->Fire(t->KeyPress, t->index_, k);
  if (k != 0 && t->form_ && (t == f || focus_ == t)) t->OnKeyPress(k & 0xFF);
}

void App::Text(std::string_view utf8) {
  NoteBusy();
  std::string text = ard::text::ComposeVietnamese(utf8);
  // An input method may send a letter's mark on its own after the letter: the letter typed last
  // is taken back and typed again with its mark.
  size_t pos = 0;
  const char32_t first = text.empty() ? 0 : ard::text::NextCodePoint(text, pos);
  if (const char32_t composed = lastTyped_ && first ? ard::text::ComposePair(lastTyped_, first) : 0) {
    std::string again;
    ard::text::AppendUtf8(again, composed);
    text = ard::text::ComposeVietnamese(again + text.substr(pos));
    Char(8);
  }
  // What TCVN3 cannot hold would reach the control as "?": a watched control is told first and
  // may have those characters left out.
  Form* keyForm = KeyForm();
  const auto [target, watch] = WatchedTarget(focus_ && keyForm && focus_->form_ == keyForm ? focus_ : nullptr);
  if (target) {
    std::string lost, kept;
    for (size_t p = 0; p < text.size();) {
      const size_t start = p;
      const char32_t cp = ard::text::NextCodePoint(text, p);
      const bool refused = ard::text::CodePointToTcvn3Byte(cp) < 0 || watch->alsoLost.find(cp) != std::u32string::npos;
      (refused ? lost : kept).append(text, start, p - start);
    }
    // A copy: the watcher may stop watching, or the control go, while it runs.
    if (!lost.empty() && TypingLossWatcher(watch->watcher)(*target, lost)) {
      text = kept;
      if (text.empty()) return;
    }
  }
  std::string bytes = ard::text::Utf8ToTcvn3(text);
  g_typingWatched = target != nullptr;
  for (char b : bytes) Char(static_cast<unsigned char>(b));
  g_typingWatched = false;
  // Char took its letter from the byte, which folds toned capitals: the text's own letter wins.
  for (size_t p = 0; p < text.size();) lastTyped_ = ard::text::NextCodePoint(text, p);
}

// --- drag and drop -----------------------------------------------------------------------------

void App::BeginDrag(Control& source) {
  if (drag_.source == &source) return;
  if (drag_.source) EndDrag(false);
  if (!source.form_) return;
  drag_ = {};
  drag_.source = &source;
  drag_.x = mouseX_;
  drag_.y = mouseY_;
  LocalPoint(source, mouseX_, mouseY_, drag_.grabX, drag_.grabY);
  capture_ = nullptr;
  pressed_ = nullptr;
  source.MarkDirty(kDirtyLook);
}

void App::EndDrag(bool drop) {
  if (!drag_.source) return;
  Control* source = drag_.source;
  float x = mouseX_, y = mouseY_;
  drag_ = {};
  capture_ = nullptr;
  pressed_ = nullptr;
  source->MarkDirty(kDirtyLook);
  if (!drop) return;
  Control* t = HitTest(x, y);
  if (!t) return;
  Control::Busy sourceGuard(source);
  Control::Busy guard(t);
  float lx, ly;
  LocalPoint(*t, x, y, lx, ly);
  t->Fire(t->DragDrop, t->index_, *source, lx, ly);
}

void App::DragOverAt(float x, float y) {
  Control* source = drag_.source;
  drag_.x = x;
  drag_.y = y;
  Control* t = HitTest(x, y);
  Control::Busy sourceGuard(source);
  float lx, ly;
  if (t != drag_.over) {
    Control* old = drag_.over;
    drag_.over = t;
    if (old) {
      Control::Busy guard(old);
      LocalPoint(*old, x, y, lx, ly);
      old->Fire(old->DragOver, old->index_, *source, lx, ly, kDragLeave);
    }
    if (t && drag_.source == source && drag_.over == t) {
      Control::Busy guard(t);
      LocalPoint(*t, x, y, lx, ly);
      t->Fire(t->DragOver, t->index_, *source, lx, ly, kDragEnter);
    }
  } else if (t) {
    Control::Busy guard(t);
    LocalPoint(*t, x, y, lx, ly);
    t->Fire(t->DragOver, t->index_, *source, lx, ly, kDragOverState);
  }
  source->MarkDirty(kDirtyLook);
}

// --- pointer and caret -------------------------------------------------------------------------

PointerState App::Pointer() const {
  if (screenPointer_ != kPointerDefault) return {screenPointer_, nullptr};
  if (drag_.source) {
    if (drag_.source->dragIcon_) return {kPointerCustom, drag_.source->dragIcon_};
    return {kPointerArrow, nullptr};
  }
  const Control* c = capture_ ? capture_ : hover_;
  if (!c) return {kPointerArrow, nullptr};
  int shape = c->mousePointer_;
  if (shape == kPointerCustom) {
    if (c->mouseIcon_) return {kPointerCustom, c->mouseIcon_};
    return {kPointerArrow, nullptr};
  }
  if (shape == kPointerDefault) shape = c->DefaultPointer();
  return {shape, nullptr};
}

void App::SetScreenMousePointer(int shape) {
  if (shape == screenPointer_) return;
  screenPointer_ = shape;
  if (active_) active_->MarkDirty(kDirtyLook);
}

void App::CreateCaret(Control& owner, PicturePtr bitmap, int widthTwips, int heightTwips) {
  bool sameOwner = caret_.owner == &owner;
  caret_.owner = &owner;
  if (bitmap) {
    widthTwips = bitmap->WidthTwips();
    heightTwips = bitmap->HeightTwips();
  }
  caret_.bitmap = std::move(bitmap);
  caret_.width = widthTwips;
  caret_.height = heightTwips;
  if (!sameOwner) caret_.x = caret_.y = 0;
  caret_.visible = false;  // a new caret starts hidden
  owner.MarkDirty(kDirtyContent);
}

void App::SetCaretPos(int xTwips, int yTwips) {
  if (!caret_.owner || (caret_.x == xTwips && caret_.y == yTwips)) return;
  caret_.x = xTwips;
  caret_.y = yTwips;
  caret_.owner->MarkDirty(kDirtyContent);
}

void App::ShowCaret() {
  if (!caret_.owner || caret_.visible) return;
  caret_.visible = true;
  caret_.owner->MarkDirty(kDirtyContent);
}

void App::HideCaret() {
  if (!caret_.owner || !caret_.visible) return;
  caret_.visible = false;
  caret_.owner->MarkDirty(kDirtyContent);
}

void App::DestroyCaret() {
  if (caret_.owner) caret_.owner->MarkDirty(kDirtyContent);
  caret_ = {};
}

void App::SetDroppedCombo(ComboBox* c) {
  if (dropped_ == c) return;
  ComboBox* old = dropped_;
  dropped_ = c;
  if (old) old->SetDroppedDown(false);
}

}  // namespace ard::ui
