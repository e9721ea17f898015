#include "platform/ui/Form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Timer.h"

namespace ard::ui {

namespace {

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

}  // namespace

SurfaceSlot::SurfaceSlot() = default;
SurfaceSlot::SurfaceSlot(const SurfaceSlot&) {}
SurfaceSlot::~SurfaceSlot() = default;

Canvas& SurfaceSlot::Get(int widthTwips, int heightTwips) {
  if (!canvas_) {
    canvas_ = std::make_unique<Canvas>();
    canvas_->Resize(std::max(widthTwips, 0), std::max(heightTwips, 0));
  }
  return *canvas_;
}

void SurfaceSlot::Resize(int widthTwips, int heightTwips) {
  if (canvas_) canvas_->Resize(std::max(widthTwips, 0), std::max(heightTwips, 0));
}

// ---------------------------------------------------------------------------------------------

KindId Form::StaticKind() {
  static const KindId kind = RegisterKind("Form");
  return kind;
}

Form::Form(std::string name) : Container(nullptr, std::move(name)) {
  form_ = this;
  visible_ = false;
  borderStyle_ = 2;
  foreColor_ = 0x80000012u;
  width_ = 4800;
  height_ = 3600;
}

Form::~Form() {
  App::Get().Forget(this);
  form_ = nullptr;  // nothing to unregister from any more
}

void Form::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  App::Get().FormLoaded(*this);
  ArmTimers(true);
  Fire(Load);
}

void Form::Show() {
  Busy guard(this);
  EnsureLoaded();
  if (!loaded_) return;  // its Load unloaded it
  App& app = App::Get();
  if (!visible_) {
    visible_ = true;
    MarkDirty(kDirtyVisibility);
    if (!everShown_) {
      everShown_ = true;
      if (windowState_ == 2) {
        Move(0, 0, app.WorkAreaWidth(), app.WorkAreaHeight());
      } else if (startUpPosition_ == 1 || startUpPosition_ == 2) {
        // Centred on the work area: the owner of every window here is the start window,
        // which fills it.
        Move((app.WorkAreaWidth() - Width()) / 2, (app.WorkAreaHeight() - Height()) / 2);
      }
      Fire(Resize);
      if (!loaded_ || !visible_) return;
    }
  }
  app.FormShown(*this);
}

void Form::ShowModal() {
  if (modalDepth_ > 0 || (loaded_ && visible_))
    throw std::logic_error("form " + Name() + " is already shown; it cannot be shown modally");
  Busy guard(this);
  auto keepAlive = weak_from_this().lock();
  ++modalDepth_;
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{modalDepth_};
  App::Get().ShowModal(*this);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  MarkDirty(kDirtyVisibility);
  App::Get().FormHidden(*this);
}

void Form::SetVisible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

bool Form::Unload(int mode) {
  if (!loaded_) return true;
  if (unloading_) return false;
  Busy guard(this);
  int cancel = 0;
  {
    // Cleared however the handlers end: a form whose handler failed can still be unloaded.
    struct ClearOnExit {
      bool& flag;
      ~ClearOnExit() { flag = false; }
    } clear{unloading_ = true};
    Fire(QueryUnload, cancel, mode);
    if (cancel == 0) Fire(Unloading, cancel);
  }
  if (cancel != 0) return false;
  if (!loaded_) return true;
  ForceUnload();
  return true;
}

void Form::ForceUnload() {
  if (!loaded_) return;
  loaded_ = false;
  visible_ = false;
  MarkDirty(kDirtyVisibility);
  ArmTimers(false);
  App::Get().FormUnloaded(*this);
}

void Form::ArmTimers(bool) {
  for (Control* c : tabOrder_)
    if (Timer* t = As<Timer>(c)) t->Rearm();
}

Control* Form::FindControl(std::string_view name, int index) const {
  auto it = byName_.find(Lower(name));
  if (it == byName_.end()) return nullptr;
  for (Control* c : it->second)
    if (c->Index() == index) return c;
  return nullptr;
}

void Form::Register(Control* c) {
  c->tabIndex_ = static_cast<int>(tabOrder_.size());
  tabOrder_.push_back(c);
  byName_[Lower(c->Name())].push_back(c);
}

void Form::Unregister(Control* c) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
  if (it != tabOrder_.end()) {
    size_t pos = static_cast<size_t>(it - tabOrder_.begin());
    tabOrder_.erase(it);
    Renumber(pos);
  }
  auto n = byName_.find(Lower(c->Name()));
  if (n != byName_.end()) {
    auto& v = n->second;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    if (v.empty()) byName_.erase(n);
  }
  if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::MoveInTabOrder(Control* c, int position) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
  if (it == tabOrder_.end()) return;
  tabOrder_.erase(it);
  size_t pos = static_cast<size_t>(std::clamp(position, 0, static_cast<int>(tabOrder_.size())));
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(pos), c);
  Renumber(0);
}

void Form::Renumber(size_t from) {
  for (size_t i = from; i < tabOrder_.size(); ++i) tabOrder_[i]->tabIndex_ = static_cast<int>(i);
}

void Form::SetBorderStyle(int v) {
  Control::SetBorderStyle(v);
  surface_.Resize(ScaleWidth(), ScaleHeight());
}

void Form::SetWindowState(int v) {
  if (v == windowState_) return;
  App& app = App::Get();
  if (v == 2) {
    restoreLeft_ = Left();
    restoreTop_ = Top();
    restoreWidth_ = Width();
    restoreHeight_ = Height();
    windowState_ = v;
    if (everShown_) Move(0, 0, app.WorkAreaWidth(), app.WorkAreaHeight());
  } else {
    bool wasMax = windowState_ == 2;
    windowState_ = v;
    if (wasMax && everShown_) Move(restoreLeft_, restoreTop_, restoreWidth_, restoreHeight_);
  }
  MarkDirty(kDirtyLook);
}

void Form::SetControlBox(bool v) {
  if (v == controlBox_) return;
  controlBox_ = v;
  MarkDirty(kDirtyLook);
}

void Form::SetMinButton(bool v) {
  if (v == minButton_) return;
  minButton_ = v;
  MarkDirty(kDirtyLook);
}

void Form::SetMaxButton(bool v) {
  if (v == maxButton_) return;
  maxButton_ = v;
  MarkDirty(kDirtyLook);
}

void Form::SetPicture(PicturePtr p) {
  if (p == picture_) return;
  picture_ = std::move(p);
  MarkDirty(kDirtyContent);
}

void Form::SetIcon(PicturePtr p) {
  if (p == icon_) return;
  icon_ = std::move(p);
  MarkDirty(kDirtyLook);
}

bool Form::HasTitleBar() const {
  return BorderStyle() != 0 && (!Caption().empty() || controlBox_);
}

Form::FrameMetrics Form::FrameFor(int borderStyle, bool hasTitleBar) {
  // Classic window metrics at 96 dpi: a 3-pixel fixed frame, a 4-pixel sizing frame, a
  // 19-pixel caption (16 for tool windows).
  constexpr int px = kTwipsPerPixel;
  FrameMetrics m;
  int edge = 0, caption = 0;
  switch (borderStyle) {
    case 0: return m;
    case 2: edge = 4; caption = 19; break;
    case 4: edge = 3; caption = 16; break;
    case 5: edge = 4; caption = 16; break;
    default: edge = 3; caption = 19; break;  // 1 fixed single, 3 fixed dialog
  }
  m.left = m.right = m.bottom = edge * px;
  m.top = (edge + (hasTitleBar ? caption : 0)) * px;
  return m;
}

int Form::ScaleWidth() const {
  FrameMetrics m = Frame();
  return std::max(Width() - m.left - m.right, 0);
}

int Form::ScaleHeight() const {
  FrameMetrics m = Frame();
  return std::max(Height() - m.top - m.bottom, 0);
}

Canvas& Form::Surface() { return surface_.Get(ScaleWidth(), ScaleHeight()); }

void Form::Cls() { Surface().Cls(BackColor(), picture_); }

void Form::ZOrder(int position) {
  if (position == 0)
    App::Get().BringToFront(*this);
  else
    App::Get().SendToBack(*this);
}

void Form::OnGeometryChanged(bool sizeChanged) {
  if (!sizeChanged) return;
  surface_.Resize(ScaleWidth(), ScaleHeight());
  if (loaded_ && visible_ && everShown_) Fire(Resize);
}

}  // namespace ard::ui
