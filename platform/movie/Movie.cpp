#include "platform/movie/Movie.h"

#include <algorithm>

#include "platform/movie/StandIn.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"

namespace ard::movie {

namespace {

std::string VariableKey(std::string_view name) {
  // Flash variables of the movies the program talks to match without regard to case.
  std::string k(name);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

const std::string kNoKind;

}  // namespace

std::unique_ptr<StandIn> MakeStandIn(const MovieSpec& spec) {
  if (spec.kind == "button") return MakeButton(spec);
  if (spec.kind == "pad") return MakePad(spec);
  if (spec.kind == "scene") return MakeScene(spec);
  if (spec.kind == "game") return MakeGame(spec);
  if (spec.kind == "clock") return MakeClock(spec);
  if (spec.kind == "window") return MakeWindowView(spec);
  if (spec.kind == "calculator") return MakeCalculator(spec);
  return nullptr;
}

Movie::StandInSlot::StandInSlot() = default;
Movie::StandInSlot::StandInSlot(const StandInSlot&) {}
Movie::StandInSlot::~StandInSlot() = default;
Movie::TimerSlot::TimerSlot() = default;
Movie::TimerSlot::TimerSlot(const TimerSlot&) {}

void Movie::StandInSlot::Replace(std::unique_ptr<StandIn> next) {
  if (calls > 0 && p) retired.push_back(std::move(p));
  p = std::move(next);
}

template <class F>
bool Movie::Call(F&& f) {
  StandIn* s = standIn_.get();
  if (!s) return false;
  ++standIn_.calls;
  bool changed = false;
  try {
    changed = f(*s);
  } catch (...) {
    if (--standIn_.calls == 0) standIn_.retired.clear();
    throw;
  }
  if (--standIn_.calls == 0) standIn_.retired.clear();
  return changed && standIn_.get() == s;
}
Movie::TimerSlot::~TimerSlot() = default;

Movie::Movie(ui::Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetBackStyle(0);
  SetTabStop(false);
}

Movie::~Movie() = default;

void Movie::OnAttached() {
  // A control array's run-time copy: the copy has the model's movie name but no stand-in yet.
  if (!movie_.empty() && !standIn_.get()) Load();
}

const std::string& Movie::StandInKind() const { return standIn_.get() ? standIn_.get()->KindName() : kNoKind; }

void Movie::SetMovie(const std::string& path) {
  movie_ = path;
  Load();
}

void Movie::Load() {
  standIn_.Replace(nullptr);
  variables_.clear();
  frame_ = 0;
  frameTime_ = 0;
  playing_ = false;
  if (auto spec = FindMovie(movie_)) {
    standIn_.Replace(MakeStandIn(*spec));
    // A still look (a button, a pad) holds its first frame, as a movie stopped there.
    playing_ = standIn_.get() && standIn_.get()->Animates();
  }
  lastTick_ = ui::App::Get().Now();
  Call([&](StandIn& s) { return s.PlayStateChanged(*this); });
  UpdateClock();
  Redraw();
}

int Movie::TotalFrames() const { return standIn_.get() ? standIn_.get()->TotalFrames() : 0; }

void Movie::GotoFrame(int frame) {
  StandIn* s = standIn_.get();
  if (!s) return;
  frame_ = std::clamp(frame, 0, std::max(0, s->TotalFrames() - 1));
  frameTime_ = 0;
  if (Call([&](StandIn& st) { return st.FrameChanged(*this); })) Redraw();
}

void Movie::Play() {
  StandIn* s = standIn_.get();
  if (!s || playing_) return;
  // A movie stopped on its last frame starts again, as a replay would.
  if (!s->Loops() && s->TotalFrames() > 1 && frame_ >= s->TotalFrames() - 1) frame_ = 0;
  playing_ = true;
  lastTick_ = ui::App::Get().Now();
  if (Call([&](StandIn& st) { return st.PlayStateChanged(*this); })) Redraw();
  UpdateClock();
}

void Movie::Stop() {
  StandIn* s = standIn_.get();
  if (!s || !playing_) return;
  playing_ = false;
  if (Call([&](StandIn& st) { return st.PlayStateChanged(*this); })) Redraw();
  UpdateClock();
}

void Movie::SetVariable(const std::string& name, const std::string& value) {
  const std::string key = VariableKey(name);
  variables_[key] = value;
  if (Call([&](StandIn& s) { return s.VariableChanged(*this, key); })) Redraw();
  UpdateClock();
}

std::string Movie::GetVariable(const std::string& name) const {
  auto it = variables_.find(VariableKey(name));
  return it == variables_.end() ? std::string() : it->second;
}

ui::Canvas& Movie::Surface() { return surface_.Get(Width(), Height()); }

void Movie::SetLooksToCome(std::vector<Look> looks) {
  looksToCome_ = std::move(looks);
  drawingsToCome_.clear();
  drawingsToComeW_ = drawingsToComeH_ = -1;
}

const std::vector<ui::Canvas::PlacedPicture>& Movie::DrawingsToCome() const {
  if (drawingsToComeW_ == Width() && drawingsToComeH_ == Height()) return drawingsToCome_;
  drawingsToCome_.clear();
  drawingsToComeW_ = Width();
  drawingsToComeH_ = Height();
  if (Width() <= 0 || Height() <= 0) return drawingsToCome_;
  // Each look stands at its frame, never played (a scene's tune stays silent), in a movie of no
  // window and no size, and is drawn at this size onto a canvas that only records.
  for (const Look& look : looksToCome_) {
    const auto spec = FindMovie(look.movie);
    if (!spec) continue;
    Movie sketch(nullptr, Name());
    sketch.movie_ = look.movie;
    sketch.standIn_.Replace(MakeStandIn(*spec));
    const StandIn* s = sketch.standIn_.get();
    if (!s) continue;
    sketch.frame_ = std::clamp(look.frame, 0, std::max(0, s->TotalFrames() - 1));
    ui::Canvas drawn;
    s->Draw(sketch, drawn, static_cast<float>(Width()), static_cast<float>(Height()));
    for (ui::Canvas::PlacedPicture& p : drawn.Pictures()) {
      const bool known = std::any_of(drawingsToCome_.begin(), drawingsToCome_.end(), [&](const ui::Canvas::PlacedPicture& q) {
        return q.picture == p.picture && q.x == p.x && q.y == p.y && q.w == p.w && q.h == p.h;
      });
      if (!known) drawingsToCome_.push_back(std::move(p));
    }
  }
  return drawingsToCome_;
}

std::vector<HotSpot> Movie::HotSpots() const {
  return standIn_.get() ? standIn_.get()->HotSpots(*this) : std::vector<HotSpot>{};
}

std::vector<MovieCaption> Movie::Captions() const {
  if (!standIn_.get()) return {};
  return standIn_.get()->Captions(*this, static_cast<float>(Width()), static_cast<float>(Height()));
}

std::optional<HotSpot> Movie::FindHotSpot(std::string_view name) const {
  for (HotSpot& h : HotSpots())
    if (h.name == name) return h;
  return std::nullopt;
}

void Movie::RaiseCommand(const std::string& command, const std::string& args) {
  Fire(FSCommand, Index(), command, args);
}

void Movie::Redraw() {
  ui::Canvas& c = Surface();
  StandIn* s = standIn_.get();
  const bool draws = s && Width() > 0 && Height() > 0;
  if (!draws) {
    c.Cls(0);
    MarkDirty(ui::kDirtyContent);
    return;
  }
  // A frame is only recorded: the renderer draws it from the recording, and nothing reads the
  // points of a movie, so the canvas keeps no pixels of its own. Decorations tick more often
  // than they change: a frame that draws what is already there keeps the old drawing, so
  // nothing is repainted for it.
  ui::Canvas frame = c.Sketch();
  frame.Cls(0);
  s->Draw(*this, frame, static_cast<float>(Width()), static_cast<float>(Height()));
  if (!c.Empty() && frame.SameDrawing(c)) return;
  c = std::move(frame);
  MarkDirty(ui::kDirtyContent);
}

// --- time --------------------------------------------------------------------------------------

void Movie::UpdateClock() {
  StandIn* s = standIn_.get();
  const bool wanted = s && playing_ && s->Animates() && Visible() && ParentForm();
  if (!wanted) {
    if (timer_.p) timer_.p->SetEnabled(false);
    return;
  }
  if (!timer_.p) {
    // The movie's clock is a hidden timer of its form, so movies tick in every loop, modal
    // ones included, and on the test driver's virtual clock.
    timer_.p = std::make_unique<ui::Timer>(ParentForm(), Name() + "~clock");
    timer_.p->Tick = [this](int) { Tick(); };
    timer_.p->Coalesces = true;
  }
  timer_.p->SetInterval(s->FrameMs());
  if (!timer_.p->Enabled()) {
    lastTick_ = ui::App::Get().Now();
    timer_.p->SetEnabled(true);
  }
}

void Movie::Tick() {
  StandIn* s = standIn_.get();
  const int64_t now = ui::App::Get().Now();
  const int elapsed = static_cast<int>(std::clamp<int64_t>(now - lastTick_, 0, 1000));
  lastTick_ = now;
  if (!s || !playing_ || !ParentForm()) {
    UpdateClock();
    return;
  }
  bool changed = false;
  const int total = s->TotalFrames();
  if (total > 1) {
    frameTime_ += elapsed;
    const int step = std::max(1, s->FrameMs());
    while (frameTime_ >= step && playing_ && standIn_.get() == s) {
      frameTime_ -= step;
      if (frame_ + 1 < total) {
        ++frame_;
      } else if (s->Loops()) {
        frame_ = 0;
      } else {
        playing_ = false;  // held on the last frame
        Call([&](StandIn& st) { return st.PlayStateChanged(*this); });
      }
      changed = true;
    }
  }
  // The stand-in may change the movie (a game raising a command that reloads it): look again.
  if (standIn_.get() == s && Call([&](StandIn& st) { return st.Advance(*this, elapsed); })) changed = true;
  if (standIn_.get() == s && changed) Redraw();
  UpdateClock();
}

// --- control hooks -----------------------------------------------------------------------------

void Movie::SetVisible(bool v) {
  Control::SetVisible(v);
  UpdateClock();
}

void Movie::OnEnabledChanged() { UpdateClock(); }

void Movie::OnGeometryChanged(bool sizeChanged) {
  if (!sizeChanged) return;
  surface_.Resize(Width(), Height());
  Redraw();
}

void Movie::OnMouseEnter() {
  hovered_ = true;
  if (Call([&](StandIn& s) { return s.MouseEnter(*this); })) Redraw();
}

void Movie::OnMouseLeave() {
  hovered_ = false;
  if (Call([&](StandIn& s) { return s.MouseLeave(*this); })) Redraw();
}

void Movie::OnMouseDown(int button, int shift, float x, float y) {
  if (button != ui::kLeftButton) return;
  if (Call([&](StandIn& s) { return s.MouseDown(*this, x, y); })) Redraw();
}

void Movie::OnMouseMove(int button, int shift, float x, float y) {
  const bool held = (button & ui::kLeftButton) != 0;
  if (Call([&](StandIn& s) { return s.MouseMove(*this, x, y, held); })) Redraw();
}

void Movie::OnMouseUp(int button, int shift, float x, float y) {
  if (button != ui::kLeftButton) return;
  if (Call([&](StandIn& s) { return s.MouseUp(*this, x, y); })) Redraw();
}

void Movie::OnClick() {
  RaiseClick();
  if (Call([&](StandIn& s) { return s.Click(*this); })) Redraw();
}

}  // namespace ard::movie
