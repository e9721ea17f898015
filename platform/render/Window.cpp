#include "platform/render/Window.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <dlfcn.h>

#include <X11/Xlib.h>

#include "platform/files/Paths.h"
#include "platform/media/Media.h"
#include "platform/render/Input.h"
#include "platform/text/Tcvn3.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PixelMemory.h"

namespace ard::render {

namespace {

constexpr uint64_t kCaretBlinkMs = 530;
constexpr uint64_t kToolTipDelayMs = 600;
// How soon a timer must fall due for the first frame to wait for it, and for how long at most.
constexpr int64_t kFirstFrameHoldMs = 2;
constexpr uint64_t kFirstFrameHoldLimitMs = 100;
// A wait at least this long may begin with giving memory back (a few milliseconds at most).
constexpr int64_t kIdleReleaseMs = 20;

std::string RendererWanted(const std::string& asked) {
  if (const char* env = std::getenv("ARDELUNE_RENDERER"); env && *env) return env;
  return asked.empty() ? kDefaultRenderer : asked;
}

long StatusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
  return -1;
}
long PeakRssKib() { return StatusKib("VmHWM:"); }
// The resident size from /proc/self/statm: the benchmark asks for it on every frame, and the
// full status text costs the kernel many times more to write out. The file stays open and is
// read again from its start, which spares a path walk a frame.
long RssKib() {
  static const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return StatusKib("VmRSS:");
  char buf[128];
  const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return StatusKib("VmRSS:");
  buf[n] = '\0';
  long size = 0, resident = 0;
  if (std::sscanf(buf, "%ld %ld", &size, &resident) != 2) return StatusKib("VmRSS:");
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The page faults the process has taken without reading a disk (fresh or shared pages).
long MinorFaults() {
  rusage use{};
  return ::getrusage(RUSAGE_SELF, &use) == 0 ? use.ru_minflt : 0;
}

long long MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// ARDELUNE_BENCH_FD names an open descriptor the benchmark reads frame reports from.
int BenchFd() {
  const char* env = std::getenv("ARDELUNE_BENCH_FD");
  if (!env || !*env) return -1;
  char* end = nullptr;
  const long fd = std::strtol(env, &end, 10);
  return *end == '\0' && fd > 2 && fd < INT_MAX ? static_cast<int>(fd) : -1;
}

SDL_SystemCursor CursorFor(int shape) {
  switch (shape) {
    case ui::kPointerCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case ui::kPointerIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case ui::kPointerSize:
    case ui::kPointerSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case ui::kPointerSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case ui::kPointerSizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case ui::kPointerSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case ui::kPointerSizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case ui::kPointerHourglass: return SDL_SYSTEM_CURSOR_WAIT;
    case ui::kPointerNoDrop: return SDL_SYSTEM_CURSOR_NO;
    case ui::kPointerArrowHourglass: return SDL_SYSTEM_CURSOR_WAITARROW;
    case ui::kPointerUpArrow:
    case ui::kPointerArrowQuestion:
    case ui::kPointerIcon:
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

}  // namespace

Window::Window() = default;

Window::~Window() { Close(); }

bool Window::Open(const Options& options) {
  if (window_) return true;
  auto fail = [this](OpenFailure why) {
    openFailure_ = why;
    openFailureText_ = SDL_GetError();
    Close();
    return false;
  };
  openFailure_ = OpenFailure::NoFailure;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!InitVideo()) return fail(OpenFailure::NoVideo);
    ownsVideo_ = true;
  }
  openedAt_ = SDL_GetTicks64();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!options.allowHeadless && driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    const std::string name = driver;  // the failure's words: the driver's name
    fail(OpenFailure::Headless);
    openFailureText_ = name;
    return false;
  }
  exitAfterFirstFrame_ = std::getenv("ARDELUNE_EXIT_AFTER_FIRST_FRAME") != nullptr;
  benchFd_ = BenchFd();
  ui::App& app = ui::App::Get();
  workW_ = app.WorkAreaWidth();
  workH_ = app.WorkAreaHeight();
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    w = std::max(1, workW_ / ui::kTwipsPerPixel);
    h = std::max(1, workH_ / ui::kTwipsPerPixel);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      const double fit = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.92 / h});
      w = static_cast<int>(w * fit);
      h = static_cast<int>(h * fit);
    }
  }
  const std::string wanted = RendererWanted(options.renderer);
  const bool software = wanted == "software";
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  if (software) {
    // Straight to the window's own framebuffer: no GL context at all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted.c_str());
    if (wanted.rfind("opengl", 0) == 0) flags |= SDL_WINDOW_OPENGL;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return fail(OpenFailure::NoWindow);
  // The software path draws straight into the window's own pixels, which it keeps between
  // frames, and hands the display only the rectangles that changed.
  if (software) surfaceRenderer_ = MakeSurfaceRenderer();
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (!renderer_ && !software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return fail(OpenFailure::NoWindow);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
  painter_ = std::make_unique<Painter>(renderer_, true);
  Rescale();
  return true;
}

std::string Window::ComposeTable() {
  if (const char* own = std::getenv("XCOMPOSEFILE"); own && *own) return {};
  std::error_code ec;
  if (const char* home = std::getenv("HOME"); home && *home && std::filesystem::exists(std::filesystem::path(home) / ".XCompose", ec))
    return {};
  const std::filesystem::path table = files::AppFile("\\Common\\Khac\\vi.Compose");
  return !table.empty() && std::filesystem::is_regular_file(table, ec) ? table.string() : std::string();
}

namespace {

using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
XErrorHandlerFn gNextXErrorHandler = nullptr;

// A request about a window the server has already destroyed (the program and the server crossed
// at a window's close, or a wake-up sent to a window that had just gone) is no reason to end the
// program, which Xlib's own handler does with status 1; every other X error goes on as before.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return gNextXErrorHandler ? gNextXErrorHandler(display, error) : 0;
}

using XIOErrorHandlerFn = int (*)(Display*);
void (*gDisplayLost)(const char* display) = nullptr;

int OnXIOError(Display* display) {
  gDisplayLost(DisplayString(display));
  return 0;
}

// Ours is set before SDL's x11 driver starts, on the X library SDL is about to load (the same
// library, kept loaded): SDL puts its own handler in front of it while the driver runs and puts
// ours back when the driver goes, so a late error read as the displays close (a wake-up that
// another thread sent to the window that had just gone) still finds it.
void GuardXErrors() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver && std::strcmp(driver, "x11") != 0) return;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  static void* x11 = nullptr;
  if (x11) return;
  x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (!x11) return;
  using SetHandlerFn = XErrorHandlerFn (*)(XErrorHandlerFn);
  if (auto set = reinterpret_cast<SetHandlerFn>(dlsym(x11, "XSetErrorHandler"))) {
    const XErrorHandlerFn previous = set(&OnXError);
    if (previous != &OnXError) gNextXErrorHandler = previous;
  }
  using SetIOHandlerFn = XIOErrorHandlerFn (*)(XIOErrorHandlerFn);
  if (auto set = reinterpret_cast<SetIOHandlerFn>(dlsym(x11, "XSetIOErrorHandler")); set && gDisplayLost)
    set(&OnXIOError);
}

}  // namespace

void Window::SetDisplayLostHandler(void (*handler)(const char* display)) { gDisplayLost = handler; }

bool Window::InitVideo() {
  // Without a session bus SDL's input-method support would have the bus library start one (a
  // fork and exec of its launcher) only to find no input method there. An address that cannot
  // be reached makes it give up at once; the program's own children get the environment as it
  // was. With a bus, the input method it offers stays in use.
  const bool noBus = std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr;
  if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  // The X input method reads the compose table of the locale when it opens, thousands of
  // sequences for letters the program cannot take; ours holds the Vietnamese ones. A table the
  // user chose (XCOMPOSEFILE, ~/.XCompose) is left in use.
  const std::string compose = ComposeTable();
  if (!compose.empty()) setenv("XCOMPOSEFILE", compose.c_str(), 1);
  GuardXErrors();
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!compose.empty()) unsetenv("XCOMPOSEFILE");
  if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  return ok;
}

void Window::Close() {
  if (scene_) SDL_DestroyTexture(scene_);
  scene_ = nullptr;
  painter_.reset();
  if (customCursor_) SDL_FreeCursor(customCursor_);
  customCursor_ = nullptr;
  for (SDL_Cursor*& c : systemCursors_) {
    if (c) SDL_FreeCursor(c);
    c = nullptr;
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  // The sound device may still be being opened on its own thread, which starts SDL's event
  // subsystem as well: it is done before the subsystems go.
  if (ownsVideo_) {
    media::WaitForAudio();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  ownsVideo_ = false;
  frames_ = 0;
  shown_ = false;
  surfaceRenderer_ = false;
}

bool Window::MakeSurfaceRenderer() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) return false;
  const bool hadPainter = painter_ != nullptr;
  painter_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = r;
  if (hadPainter) painter_ = std::make_unique<Painter>(renderer_, true);
  return true;
}

void Window::Rescale() {
  if (surfaceRenderer_) {
    // A resized window has new pixels: the renderer drawing into them is made again.
    int ww = 0, wh = 0, rw = 0, rh = 0;
    SDL_GetWindowSizeInPixels(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    if ((ww != rw || wh != rh) && !MakeSurfaceRenderer()) return;
  }
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  ui::App& app = ui::App::Get();
  workW_ = app.WorkAreaWidth();
  workH_ = app.WorkAreaHeight();
  view_ = FitView(workW_, workH_, ow, oh);
  painter_->SetView(view_);
  // A window's first frame takes about two screens of pixels in large blocks: its own
  // background and its boards, their drawings and the shapes rasterised on them.
  ui::pixel_memory::SetExpectedBytes(size_t{2} * static_cast<size_t>(ow) * static_cast<size_t>(oh) * 4);
  if (scene_) SDL_DestroyTexture(scene_);
  scene_ = nullptr;
  SDL_RendererInfo info{};
  if (!surfaceRenderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
    scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
    if (scene_) SDL_SetTextureBlendMode(scene_, SDL_BLENDMODE_NONE);
  }
  everything_ = true;
}

void Window::ToTwips(int windowX, int windowY, float& x, float& y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Window points to output pixels (they differ on high-density screens), then through the view.
  const double px = windowX * static_cast<double>(ow) / std::max(1, ww);
  const double py = windowY * static_cast<double>(oh) / std::max(1, wh);
  const View& v = CurrentView();
  x = v.TwipsX(px);
  y = v.TwipsY(py);
}

bool Window::CaretOn(uint64_t now) {
  const ui::CaretState& c = ui::App::Get().Caret();
  const CaretSeen seen{c.owner, c.x, c.y, c.visible};
  if (!(seen == caretSeen_)) {
    caretSeen_ = seen;
    caretEpoch_ = now;
  }
  return ((now - caretEpoch_) / kCaretBlinkMs) % 2 == 0;
}

int64_t Window::NextWake(uint64_t now) const {
  int64_t wake = -1;
  const ui::CaretState& c = ui::App::Get().Caret();
  if (c.owner && c.visible) {
    const uint64_t next = caretEpoch_ + ((now - caretEpoch_) / kCaretBlinkMs + 1) * kCaretBlinkMs;
    wake = static_cast<int64_t>(next - now);
  }
  if (restOn_ && !tipShown_ && !tipBlocked_ && !restOn_->ToolTipText().empty()) {
    const int64_t due = static_cast<int64_t>(restSince_ + kToolTipDelayMs) - static_cast<int64_t>(now);
    wake = wake < 0 ? std::max<int64_t>(due, 0) : std::min(wake, std::max<int64_t>(due, 0));
  }
  return wake;
}

void Window::RaisePaintEvents() {
  if (raisingPaint_) return;  // a Paint handler that pumps (a message box) paints, raises nothing
  raisingPaint_ = true;
  struct Raising {
    bool& flag;
    ~Raising() { flag = false; }
  } raising{raisingPaint_};
  ui::App& app = ui::App::Get();
  std::vector<SeenForm> now;
  for (ui::Form* f : app.Forms())
    if (f->Loaded() && f->Visible() && f->WindowState() != 1) now.push_back({f, f->Left(), f->Top(), f->Width(), f->Height()});
  auto overlap = [](const SeenForm& a, const SeenForm& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
  };
  auto present = [&](const ui::Form* f) {
    return std::any_of(now.begin(), now.end(), [&](const SeenForm& s) { return s.form == f; });
  };
  std::vector<std::pair<ui::Form*, ui::Control*>> due;
  std::vector<std::pair<const ui::Control*, std::pair<int, int>>> boxes;
  for (const SeenForm& s : now) {
    auto prev = std::find_if(seenForms_.begin(), seenForms_.end(), [&](const SeenForm& p) { return p.form == s.form; });
    bool paint = prev == seenForms_.end() || prev->width != s.width || prev->height != s.height;
    for (auto above = prev == seenForms_.end() ? prev : prev + 1; !paint && above != seenForms_.end(); ++above)
      paint = overlap(*above, *prev) && !present(above->form);
    ui::Form* f = const_cast<ui::Form*>(s.form);
    if (paint) due.emplace_back(f, f);
    for (ui::Control* c : f->AllControls()) {
      auto* box = ui::As<ui::PictureBox>(c);
      if (!box || !box->IsShown()) continue;
      const std::pair<int, int> size{box->Width(), box->Height()};
      auto seen = std::find_if(seenBoxes_.begin(), seenBoxes_.end(), [&](const auto& b) { return b.first == box; });
      if (paint || seen == seenBoxes_.end() || seen->second != size) due.emplace_back(f, box);
      boxes.emplace_back(box, size);
    }
  }
  seenForms_ = std::move(now);
  seenBoxes_ = std::move(boxes);
  for (auto [form, c] : due) {
    // Earlier handlers may have unloaded forms or controls: addresses are checked against what
    // is still there before anything is touched.
    const auto& forms = app.Forms();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) continue;
    if (c == form) {
      if (!form->AutoRedraw()) form->Fire(form->Paint);
      continue;
    }
    const auto& all = form->AllControls();
    if (std::find(all.begin(), all.end(), c) == all.end() || !c->IsShown()) continue;
    auto* box = ui::As<ui::PictureBox>(c);
    if (box && !box->AutoRedraw()) box->Fire(box->Paint, box->Index());
  }
}

bool Window::Paint(bool everything) {
  if (!renderer_ || !painter_) return false;
  ui::App& app = ui::App::Get();
  if (app.WorkAreaWidth() != workW_ || app.WorkAreaHeight() != workH_) Rescale();
  RaisePaintEvents();
  UpdatePointer();
  const uint64_t now = SDL_GetTicks64();
  Overlays o;
  o.caretOn = CaretOn(now);
  // Pointers are compared, never followed, until the App confirms the control is still there.
  const ui::Control* hover = app.Hover();
  if (hover != restOn_) {
    restOn_ = hover;
    restSince_ = now;
    tipShown_ = false;
    tipBlocked_ = false;
    restTip_ = hover ? hover->ToolTipText() : std::string();
  } else if (hover && hover->ToolTipText() != restTip_) {
    // A control whose tip follows the pointer (a row of a list) has a new one: a click on the
    // old row no longer hides it.
    restTip_ = hover->ToolTipText();
    tipBlocked_ = false;
  }
  if (restOn_ && !tipBlocked_ && now - restSince_ >= kToolTipDelayMs && !restOn_->ToolTipText().empty()) tipShown_ = true;
  if (tipShown_ && restOn_ == hover) {
    o.toolTipFor = restOn_;
    o.toolTipX = mouseX_;
    o.toolTipY = mouseY_;
  }
  o.closeHover = CloseBoxAt(mouseX_, mouseY_);
  everything = everything || everything_ || (!scene_ && !surfaceRenderer_);
  if (scene_) SDL_SetRenderTarget(renderer_, scene_);
  const auto& damage = painter_->PaintWorkArea(o, everything);
  if (scene_) SDL_SetRenderTarget(renderer_, nullptr);
  everything_ = false;
  if (damage.empty() && !present_ && shown_) return false;
  if (!shown_) {
    // Shown only once there is something to show: no empty window flashes up first.
    SDL_ShowWindow(window_);
    shown_ = true;
    everything = true;
  }
  // Only the window's own surface can be handed over in parts; a renderer presents it whole.
  const bool whole = !surfaceRenderer_ || everything || present_ || damage.empty();
  if (whole) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    copied_.assign(1, SDL_Rect{0, 0, ow, oh});
  } else {
    copied_ = damage;
  }
  if (surfaceRenderer_) {
    SDL_RenderFlush(renderer_);
    if (whole)
      SDL_UpdateWindowSurface(window_);
    else
      SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size()));
  } else {
    if (scene_) SDL_RenderCopy(renderer_, scene_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  present_ = false;
  ++frames_;
  if (frames_ == 1 && exitAfterFirstFrame_) {
    std::printf("first-frame monotonic-ns=%lld peak-rss-kib=%ld renderer=%s\n", MonotonicNs(), PeakRssKib(),
                rendererName_.c_str());
    std::fflush(stdout);
  }
  ReportFrame();
  return true;
}

void Window::ReportFrame() {
  if (benchFd_ < 0) return;
  // One line a frame for the start-up benchmark: when, how much memory, how many minor page
  // faults so far, which window is on top, and how many pictures the image library made so far
  // other than those drawn ahead while idle (a window that opened with a drawing the store
  // lacked made one).
  const ui::Form* top = ui::App::Get().ModalForm();
  if (!top)
    for (const ui::Form* f : ui::App::Get().Forms())
      if (f->Loaded() && f->Visible()) top = f;
  char line[256];
  const int n = std::snprintf(line, sizeof line, "frame=%llu monotonic-ns=%lld rss-kib=%ld minflt=%ld top=%s made=%llu\n",
                              static_cast<unsigned long long>(frames_), MonotonicNs(), RssKib(), MinorFaults(),
                              top ? top->Name().c_str() : "",
                              static_cast<unsigned long long>(ui::image::Decodes() - drawnAhead_));
  if (n <= 0) return;
  const size_t size = static_cast<size_t>(std::min(n, static_cast<int>(sizeof line) - 1));
  // The reports must never stop the program nor end it. A reader that lags a pipe's worth
  // behind loses this line (a line is shorter than PIPE_BUF, so a writable pipe takes it whole
  // at once); a reader that went away, or any failed write, ends the reporting for good.
  pollfd ready{benchFd_, POLLOUT, 0};
  const int polled = ::poll(&ready, 1, 0);
  if (polled < 0 || (ready.revents & (POLLERR | POLLHUP | POLLNVAL))) {
    benchFd_ = -1;
    return;
  }
  if (polled == 0 || !(ready.revents & POLLOUT)) return;
  // No SIGPIPE from this write, whatever the program does with the signal: it is held on this
  // thread for the write, and one the write raised is taken back.
  sigset_t pipeSignal, old, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
  sigpending(&pending);
  const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
  const ssize_t written = ::write(benchFd_, line, size);
  const int error = errno;
  if (written < 0 && error == EPIPE && !pendingBefore) {
    const timespec none{};
    sigtimedwait(&pipeSignal, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (written != static_cast<ssize_t>(size) && !(written < 0 && (error == EAGAIN || error == EINTR))) benchFd_ = -1;
}

bool Window::Pump(ui::Form*, int64_t timeoutMs) {
  if (!window_) return false;
  if (stopCheck_ && stopCheck_()) return false;
  // A timer due at once before anything is shown (the start window opening the main window)
  // runs first: the first frame shows what it builds, not a picture replaced a moment later.
  const ui::App& app = ui::App::Get();
  const int64_t due = app.NextTimerDue();
  const bool holdFirstFrame = !shown_ && due >= 0 && due - app.Now() <= kFirstFrameHoldMs &&
                              SDL_GetTicks64() - openedAt_ < kFirstFrameHoldLimitMs;
  if (!holdFirstFrame) Paint();
  if (exitAfterFirstFrame_ && frames_ > 0) return false;
  const uint64_t now = SDL_GetTicks64();
  int64_t wait = timeoutMs;
  if (const int64_t wake = NextWake(now); wake >= 0) wait = wait < 0 ? wake : std::min(wait, wake);
  if (stopCheck_) wait = wait < 0 ? kStopCheckMs : std::min(wait, kStopCheckMs);
  // Time to spare before the next frame: a window hidden since, and large items unchanged, are
  // packed (what packing gave up is held for the next window).
  if (wait < 0 || wait >= kIdleReleaseMs) {
    if (painter_ && painter_->PackHidden()) ui::App::Get().HoldFreedMemory();
  }
  // Once the user is idle, and not before, so that a window's first frame and the input after it
  // share the CPU with nothing: the memory the building of a window left goes back (or is
  // readied for the next window), and drawings the windows will show later go into the store,
  // one a turn, so that input waits for one at most; what they used goes back once the last is
  // drawn. Until then the window wakes when the quiet spell would end (or at its next frame,
  // when one falls due too soon for a slice of work).
  if (app.UserIdle(wait)) {
    ui::App::Get().ReleaseIdleMemory();
    if (const int64_t release = app.MemoryReleaseDue(); release >= 0)
      wait = wait < 0 ? std::max<int64_t>(release, kIdleReleaseMs) : std::min(wait, std::max<int64_t>(release, kIdleReleaseMs));
    const uint64_t decodes = ui::image::Decodes();
    if (ui::PrepareNextDrawing()) {
      wait = 0;
      if (!ui::DrawingsWaiting()) ui::App::Get().ReleaseMemoryWhenIdle();
    }
    drawnAhead_ += ui::image::Decodes() - decodes;
  } else if (const int64_t quiet = app.UntilUserIdle(); quiet > 0 && (app.IdleWorkWaiting() || ui::DrawingsWaiting())) {
    wait = wait < 0 ? quiet : std::min(wait, quiet);
  }
  SDL_Event e;
  int got = 0;
  if (wait == 0)
    got = SDL_PollEvent(&e);
  else
    got = SDL_WaitEventTimeout(&e, wait < 0 ? -1 : static_cast<int>(std::min<int64_t>(wait, INT_MAX)));
  // A stop asked while the window waited wins over the input that came with it.
  if (stopCheck_ && stopCheck_()) return false;
  if (!got) return true;
  Deliver(e);
  // Whatever else is queued goes now; a flood of motion stays bounded per pump.
  for (int i = 0; i < 256 && SDL_PollEvent(&e); ++i) Deliver(e);
  return true;
}

ui::Form* Window::CloseBoxAt(float x, float y) const {
  ui::App& app = ui::App::Get();
  auto inBox = [&](ui::Form& f) {
    float l, t, w, h;
    return Painter::CloseBoxRect(f, l, t, w, h) && x >= l && x < l + w && y >= t && y < t + h;
  };
  if (ui::Form* m = app.ModalForm()) return m->Visible() && inBox(*m) ? m : nullptr;
  const auto& forms = app.Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    ui::Form& f = **it;
    if (!f.Loaded() || !f.Visible() || !f.ContainsScreenPoint(x, y)) continue;
    return inBox(f) ? &f : nullptr;
  }
  return nullptr;
}

void Window::Wheel(const SDL_MouseWheelEvent& e) {
  const int steps = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
  ui::App::Get().MouseWheel(mouseX_, mouseY_, steps);
}

void Window::Deliver(const SDL_Event& e) {
  ui::App& app = ui::App::Get();
  const int shift = ShiftMaskFor(static_cast<uint16_t>(SDL_GetModState()));
  switch (e.type) {
    case SDL_QUIT:
      // Closing the program window ends the session: every form is asked, innermost first.
      app.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Rescale(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: present_ = true; break;
        case SDL_WINDOWEVENT_LEAVE:
          mouseX_ = mouseY_ = -1e6f;
          if (!(SDL_GetMouseState(nullptr, nullptr) & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK | SDL_BUTTON_MMASK)))
            app.MouseMove(mouseX_, mouseY_, 0, shift);
          break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION: {
      ToTwips(e.motion.x, e.motion.y, mouseX_, mouseY_);
      restSince_ = SDL_GetTicks64();
      app.MouseMove(mouseX_, mouseY_, ButtonsFor(e.motion.state), shift);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      ToTwips(e.button.x, e.button.y, mouseX_, mouseY_);
      tipBlocked_ = true;
      tipShown_ = false;
      const int button = ButtonFor(e.button.button);
      if (!button) break;
      if (button == ui::kLeftButton && !app.Dragging()) {
        if (ui::Form* f = CloseBoxAt(mouseX_, mouseY_)) {
          closePressed_ = f;
          break;
        }
      }
      // The second press of a double click (and the fourth ...) is the platform's double click.
      app.MouseDown(mouseX_, mouseY_, button, shift, e.button.clicks >= 2 && e.button.clicks % 2 == 0);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      ToTwips(e.button.x, e.button.y, mouseX_, mouseY_);
      const int button = ButtonFor(e.button.button);
      if (!button) break;
      if (closePressed_ && button == ui::kLeftButton) {
        const ui::Form* pressed = closePressed_;
        closePressed_ = nullptr;
        ui::Form* f = CloseBoxAt(mouseX_, mouseY_);
        if (f && f == pressed) app.CloseRequest(*f);
        break;
      }
      app.MouseUp(mouseX_, mouseY_, button, shift);
      break;
    }
    case SDL_MOUSEWHEEL: Wheel(e.wheel); break;
    case SDL_KEYDOWN: {
      tipBlocked_ = true;
      tipShown_ = false;
      const int keyShift = ShiftMaskFor(e.key.keysym.mod);
      // The keyboard's own Caps Lock state wins over the model's count of presses (the program
      // may have started with it on); the Caps Lock key itself still toggles the model.
      if (e.key.keysym.sym != SDLK_CAPSLOCK) ui::SetCapsLock((e.key.keysym.mod & KMOD_CAPS) != 0);
      if (const int vk = VirtualKeyFor(e.key.keysym)) app.KeyDown(vk, keyShift);
      // Keys that type a control character raise KeyPress too; SDL sends no text for them.
      if (const int c = ControlCharFor(e.key.keysym); c >= 0) app.Char(c);
      break;
    }
    case SDL_KEYUP:
      if (const int vk = VirtualKeyFor(e.key.keysym)) app.KeyUp(vk, ShiftMaskFor(e.key.keysym.mod));
      break;
    case SDL_TEXTINPUT: app.Text(e.text.text); break;
    default: break;
  }
}

void Window::UpdatePointer() {
  const ui::PointerState p = ui::App::Get().Pointer();
  if (p.shape == pointerShape_ && p.picture == pointerPicture_) return;
  pointerShape_ = p.shape;
  pointerPicture_ = p.picture;
  if (p.shape == ui::kPointerCustom && p.picture) {
    // The picture as a colour pointer at the scene's scale, its hot spot in the middle.
    const double s = std::clamp(CurrentView().scale, 1.0, 4.0);
    const int w = std::clamp(static_cast<int>(std::lround(p.picture->WidthPixels() * s)), 1, 128);
    const int h = std::clamp(static_cast<int>(std::lround(p.picture->HeightPixels() * s)), 1, 128);
    if (SDL_Surface* src = p.picture->Raster(w, h)) {
      SDL_Surface* copy = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
      if (copy) {
        SDL_Cursor* next = SDL_CreateColorCursor(copy, w / 2, h / 2);
        SDL_FreeSurface(copy);
        if (next) {
          SDL_SetCursor(next);
          if (customCursor_) SDL_FreeCursor(customCursor_);
          customCursor_ = next;
          return;
        }
      }
    }
  }
  const SDL_SystemCursor id = CursorFor(p.shape);
  SDL_Cursor*& c = systemCursors_[static_cast<size_t>(id)];
  if (!c) c = SDL_CreateSystemCursor(id);
  if (c) SDL_SetCursor(c);
  if (customCursor_) {
    SDL_FreeCursor(customCursor_);
    customCursor_ = nullptr;
  }
}

}  // namespace ard::render
