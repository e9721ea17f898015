// The window as the App's event source, under SDL's dummy video driver: synthetic SDL events
// pushed with SDL_PushEvent come out as the model's events in work-area twips, virtual keys and
// TCVN3 KeyAscii codes; the window repaints only what changed and sleeps while idle.
#include <fcntl.h>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/media/Media.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieTable.h"
#include "platform/render/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Window.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/PixelMemory.h"
#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RasterStore.h"
#include "platform/ui/Ui.h"
#include "tests/platform/render/RenderSupport.h"

using namespace ard::ui;
using ard::render::Painter;
using ard::render::Window;

namespace {

constexpr int P(int px) { return px * kTwipsPerPixel; }

// A clock the test moves by hand, past the times the program waits for.
struct ManualClock : Clock {
  int64_t now = 1000000;
  int64_t NowMs() override { return now; }
};

// A painter that keeps what it drew, on an 800 x 600 surface that keeps its pixels.
struct KeptPicture {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::unique_ptr<Painter> painter = std::make_unique<Painter>(renderer, true);
  KeptPicture() { painter->SetView(ard::render::FitView(P(800), P(600), 800, 600)); }
  ~KeptPicture() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  const std::vector<SDL_Rect>& Paint() { return painter->PaintWorkArea({}); }
};

// A full-screen exercise-like form: a picture box that records mouse input and a text box that
// records keys.
class frmInput : public Form {
 public:
  PictureBox picBang{this, "picBang"};
  TextBox txtKetQua{this, "txtKetQua"};
  ListBox lstSo{this, "lstSo"};
  Label lblMark{this, "lblMark"};

  struct MouseCall {
    std::string what;
    int button, shift;
    float x, y;
  };
  std::vector<MouseCall> mouse;
  std::vector<int> keyDowns, keyPresses;
  int unloadMode = -1;

  frmInput() : Form("frmInput") {
    SetBorderStyle(0);
    Move(0, 0, P(800), P(600));
    picBang.SetBorderStyle(0);
    picBang.Move(P(100), P(100), P(200), P(100));
    txtKetQua.Move(P(400), P(100), P(100), P(30));
    lstSo.Move(P(400), P(200), P(120), P(60));
    for (int i = 0; i < 20; ++i) lstSo.AddItem(std::to_string(i));
    lblMark.Move(P(600), P(20), P(100), P(30));
    lblMark.SetCaption("10 điểm");
    picBang.MouseDown = [this](int, int b, int s, float x, float y) { mouse.push_back({"down", b, s, x, y}); };
    picBang.MouseUp = [this](int, int b, int s, float x, float y) { mouse.push_back({"up", b, s, x, y}); };
    picBang.MouseMove = [this](int, int b, int s, float x, float y) { mouse.push_back({"move", b, s, x, y}); };
    txtKetQua.KeyDown = [this](int, int& k, int) { keyDowns.push_back(k); };
    txtKetQua.KeyPress = [this](int, int& k) { keyPresses.push_back(k); };
    QueryUnload = [this](int&, int mode) { unloadMode = mode; };
  }
};

class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    App::Get().Reset();
    App::Get().SetWorkArea(P(800), P(600));
  }
  void TearDown() override {
    App::Get().Reset();
    window.Close();
  }

  // Opens the window at a size and shows the form in it.
  std::shared_ptr<frmInput> Start(int w, int h) {
    Window::Options o;
    o.width = w;
    o.height = h;
    o.allowHeadless = true;
    o.renderer = "software";
    EXPECT_TRUE(window.Open(o));
    App::Get().SetEventSource(&window);
    auto f = std::make_shared<frmInput>();
    f->Show();
    window.Pump(nullptr, 0);
    return f;
  }

  // Pushes events and lets the window deliver them.
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    window.Pump(nullptr, 0);
  }
  void MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint8_t clicks = 1) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window.Sdl());
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window.Sdl());
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  void Key(bool down, SDL_Keycode sym, SDL_Scancode code, uint16_t mod = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window.Sdl());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    Push(e);
  }
  void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window.Sdl());
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    Push(e);
  }

  // Pixels of an 800 x 600 picture that differ from what a painter drawing everything afresh
  // shows.
  static int DifferFromFresh(const SDL_Surface* target) {
    SDL_Surface* t2 = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r2 = SDL_CreateSoftwareRenderer(t2);
    {
      Painter fresh(r2, false);
      fresh.SetView(ard::render::FitView(P(800), P(600), 800, 600));
      fresh.PaintWorkArea({});
      SDL_RenderFlush(r2);
    }
    int differ = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) differ += rendertest::Near(rendertest::At(target, x, y), rendertest::At(t2, x, y), 0) ? 0 : 1;
    SDL_DestroyRenderer(r2);
    SDL_FreeSurface(t2);
    return differ;
  }

  Window window;
};

}  // namespace

TEST_F(RenderWindow, MouseGoesThroughTheLetterboxIntoWorkAreaTwips) {
  // The 800 x 600 work area in windows of other shapes: scaled to fit, centred.
  const struct {
    int w, h;
    double scale;
    int ox, oy;
  } kCases[] = {{1000, 600, 1.0, 100, 0}, {800, 900, 1.0, 0, 150}, {1600, 1200, 2.0, 0, 0}, {400, 400, 0.5, 0, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    App::Get().Reset();
    App::Get().SetWorkArea(P(800), P(600));
    window.Close();
    auto f = Start(c.w, c.h);
    EXPECT_DOUBLE_EQ(window.CurrentView().scale, c.scale);
    EXPECT_EQ(window.CurrentView().originX, c.ox);
    EXPECT_EQ(window.CurrentView().originY, c.oy);
    // 50 x 40 pixels into the picture box (which stands at 100, 100 in the work area).
    const int wx = c.ox + static_cast<int>((100 + 50) * c.scale), wy = c.oy + static_cast<int>((100 + 40) * c.scale);
    MouseButton(true, wx, wy);
    MouseButton(false, wx, wy);
    ASSERT_EQ(f->mouse.size(), 2u);
    EXPECT_EQ(f->mouse[0].what, "down");
    EXPECT_NEAR(f->mouse[0].x, P(50), 1);
    EXPECT_NEAR(f->mouse[0].y, P(40), 1);
    EXPECT_EQ(f->mouse[0].button, kLeftButton);
    EXPECT_EQ(f->mouse[1].what, "up");
    f->Unload();
  }
}

TEST_F(RenderWindow, ButtonsAndShiftAsThePlatformNumberedThem) {
  auto f = Start(800, 600);
  SDL_SetModState(KMOD_LSHIFT);
  MouseButton(true, 150, 150, SDL_BUTTON_RIGHT);
  SDL_SetModState(KMOD_NONE);
  MouseButton(false, 150, 150, SDL_BUTTON_RIGHT);
  ASSERT_EQ(f->mouse.size(), 2u);
  EXPECT_EQ(f->mouse[0].button, kRightButton);
  EXPECT_EQ(f->mouse[0].shift, kShiftMask);
  EXPECT_EQ(f->mouse[1].shift, 0);

  EXPECT_EQ(ard::render::ShiftMaskFor(KMOD_RCTRL | KMOD_LALT), kCtrlMask | kAltMask);
  EXPECT_EQ(ard::render::ButtonsFor(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), kLeftButton | kMiddleButton);
  EXPECT_EQ(ard::render::ButtonFor(SDL_BUTTON_X1), 0);
}

TEST_F(RenderWindow, KeysBecomeVirtualKeys) {
  const struct {
    SDL_Keycode sym;
    SDL_Scancode code;
    uint16_t mod;
    int vk;
  } kCases[] = {
      {SDLK_a, SDL_SCANCODE_A, 0, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, KMOD_SHIFT, 'Z'},
      {SDLK_7, SDL_SCANCODE_7, 0, '7'},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0, VK_RETURN},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, VK_BACK},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, VK_ESCAPE},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0, VK_LEFT},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0, VK_DOWN},
      {SDLK_F1, SDL_SCANCODE_F1, 0, VK_F1},
      {SDLK_F12, SDL_SCANCODE_F12, 0, VK_F12},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0, VK_DELETE},
      {SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM, VK_NUMPAD0 + 4},
      {SDLK_KP_4, SDL_SCANCODE_KP_4, 0, VK_LEFT},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, VK_ADD},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, VK_RETURN},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0, VK_OEM_MINUS},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 0, VK_OEM_COMMA},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0, VK_SHIFT},
      {SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 0, 0},
  };
  for (const auto& c : kCases) {
    SDL_Keysym k{};
    k.sym = c.sym;
    k.scancode = c.code;
    k.mod = c.mod;
    EXPECT_EQ(ard::render::VirtualKeyFor(k), c.vk) << SDL_GetKeyName(c.sym);
  }

  auto f = Start(800, 600);
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  Key(true, SDLK_F5, SDL_SCANCODE_F5);
  Key(false, SDLK_F5, SDL_SCANCODE_F5);
  EXPECT_EQ(f->keyDowns, std::vector<int>{VK_F1 + 4});
}

TEST_F(RenderWindow, TheKeyboardsCapsLockStateReachesTheModel) {
  auto f = Start(800, 600);
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  ard::ui::SetCapsLock(false);
  Key(true, SDLK_a, SDL_SCANCODE_A, KMOD_CAPS);  // Caps Lock was on before the program started
  Key(false, SDLK_a, SDL_SCANCODE_A, KMOD_CAPS);
  EXPECT_TRUE(ard::ui::CapsLockOn());
  Key(true, SDLK_b, SDL_SCANCODE_B, 0);
  EXPECT_FALSE(ard::ui::CapsLockOn());
}

TEST_F(RenderWindow, TypedTextArrivesAsTcvn3KeyAscii) {
  auto f = Start(800, 600);
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  Key(true, SDLK_v, SDL_SCANCODE_V, KMOD_SHIFT);
  Text("V");
  Key(false, SDLK_v, SDL_SCANCODE_V, KMOD_SHIFT);
  Text("iệt");
  const std::string tcvn = ard::text::Utf8ToTcvn3("Việt");
  std::vector<int> expected;
  for (char b : tcvn) expected.push_back(static_cast<unsigned char>(b));
  EXPECT_EQ(f->keyPresses, expected);
  EXPECT_EQ(f->txtKetQua.Text(), "Việt");
  EXPECT_EQ(f->keyDowns, std::vector<int>{'V'});
  // Backspace is a key and a KeyPress of 8, as there.
  Key(true, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(f->keyPresses.back(), 8);
  EXPECT_EQ(f->txtKetQua.Text(), "Việ");
}

TEST_F(RenderWindow, WheelScrollsTheListUnderThePointer) {
  auto f = Start(800, 600);
  Motion(450, 220);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = SDL_GetWindowID(window.Sdl());
  e.wheel.y = -1;  // towards the user: later rows
  Push(e);
  EXPECT_EQ(f->lstSo.TopIndex(), 3);
  e.wheel.y = 5;
  Push(e);
  EXPECT_EQ(f->lstSo.TopIndex(), 0);
}

TEST_F(RenderWindow, QuittingUnloadsEveryForm) {
  auto f = Start(800, 600);
  auto box = std::make_shared<Form>("frmHop");
  box->Show();
  ASSERT_EQ(App::Get().Forms().size(), 2u);
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  EXPECT_TRUE(App::Get().Forms().empty());
  EXPECT_EQ(f->unloadMode, kUnloadAppWindows);
}

TEST_F(RenderWindow, TheCloseBoxOfATitleStripUnloadsItsForm) {
  auto f = Start(800, 600);
  auto dlg = std::make_shared<frmInput>();
  dlg->SetBorderStyle(3);
  dlg->SetCaption("Hộp thoại");
  dlg->Move(P(200), P(150), P(400), P(300));
  dlg->Show();
  float l, t, w, h;
  ASSERT_TRUE(Painter::CloseBoxRect(*dlg, l, t, w, h));
  const int x = static_cast<int>((l + w / 2) / 15), y = static_cast<int>((t + h / 2) / 15);
  MouseButton(true, x, y);
  EXPECT_TRUE(dlg->Loaded());  // a press alone closes nothing
  MouseButton(false, x, y);
  EXPECT_FALSE(dlg->Loaded());
  EXPECT_EQ(dlg->unloadMode, kUnloadControlMenu);
  EXPECT_TRUE(f->Loaded());
}

TEST_F(RenderWindow, RepaintsOnlyWhatChanged) {
  auto f = Start(800, 600);
  window.Paint();
  EXPECT_FALSE(window.Paint());  // nothing changed: no frame

  // The painter itself, on a surface that keeps its pixels: the damage of each change.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    Painter painter(r, true);
    painter.SetView(ard::render::FitView(P(800), P(600), 800, 600));
    const ard::render::Overlays none{};
    ASSERT_EQ(painter.PaintWorkArea(none).size(), 1u);
    EXPECT_TRUE(painter.PaintWorkArea(none).empty());

    auto inside = [](const SDL_Rect& d, const SDL_Rect& box) {
      return d.x >= box.x && d.y >= box.y && d.x + d.w <= box.x + box.w && d.y + d.h <= box.y + box.h;
    };
    f->lblMark.SetCaption("9 điểm");
    auto damage = painter.PaintWorkArea(none);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(inside(damage[0], {600, 20, 100, 30}));

    // Drawing on the picture box redraws the box only, and only after something was drawn.
    f->picBang.Surface().Line(P(10), P(10), P(50), P(50), 0x0000FF, 2);
    damage = painter.PaintWorkArea(none);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(inside(damage[0], {100, 100, 200, 100}));
    EXPECT_TRUE(painter.PaintWorkArea(none).empty());

    // A move redraws where the control was and where it is.
    f->lblMark.Move(P(600), P(300));
    damage = painter.PaintWorkArea(none);
    SDL_Rect all = damage[0];
    for (const SDL_Rect& d : damage) SDL_UnionRect(&all, &d, &all);
    EXPECT_TRUE(inside({600, 20, 100, 30}, all));
    EXPECT_TRUE(inside({600, 300, 100, 30}, all));
    EXPECT_FALSE(inside({100, 100, 200, 100}, all));

    // Hiding it redraws its place from what is below.
    f->lblMark.SetVisible(false);
    damage = painter.PaintWorkArea(none);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_TRUE(inside(damage[0], {600, 300, 100, 30}));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

TEST_F(RenderWindow, WhatShowsNoNewPixelIsNotShownAgain) {
  auto f = Start(800, 600);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    Painter painter(r, true);
    painter.SetView(ard::render::FitView(P(800), P(600), 800, 600));
    const ard::render::Overlays none{};
    ASSERT_FALSE(painter.PaintWorkArea(none).empty());

    // A change that draws the same pixels as the last repaint (a trailing blank) is drawn,
    // found equal, not shown.
    f->lblMark.SetCaption("9 điểm");
    EXPECT_FALSE(painter.PaintWorkArea(none).empty());
    f->lblMark.SetCaption("9 điểm ");
    EXPECT_TRUE(painter.PaintWorkArea(none).empty());

    // Under a window that hides it wholly, a change shows nothing until the window goes.
    auto over = std::make_shared<Form>("frmOver");
    over->SetBorderStyle(0);
    over->Move(0, 0, P(800), P(600));
    over->Show();
    ASSERT_FALSE(painter.PaintWorkArea(none).empty());
    f->lblMark.SetCaption("8 điểm");
    EXPECT_TRUE(painter.PaintWorkArea(none).empty());
    {
      // Nothing of the hidden window is drawn at all: a fresh painter keeps only the top one.
      SDL_Surface* t2 = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* r2 = SDL_CreateSoftwareRenderer(t2);
      {
        Painter fresh(r2, false);
        fresh.SetView(ard::render::FitView(P(800), P(600), 800, 600));
        fresh.PaintWorkArea(none);
        EXPECT_EQ(fresh.CachedItems(), 1u);
      }
      SDL_DestroyRenderer(r2);
      SDL_FreeSurface(t2);
    }
    // Half hidden: shown.
    over->Move(P(650), 0, P(150), P(600));
    painter.PaintWorkArea(none);
    f->lblMark.SetCaption("7 điểm");
    EXPECT_FALSE(painter.PaintWorkArea(none).empty());
    over->Unload();
    const auto& damage = painter.PaintWorkArea(none);
    ASSERT_FALSE(damage.empty());
    SDL_Rect all = damage[0];
    for (const SDL_Rect& d : damage) SDL_UnionRect(&all, &d, &all);
    EXPECT_LE(all.x, 650);
    EXPECT_GE(all.x + all.w, 800);

    // Changed while wholly hidden, then uncovered: the window shows exactly what a painter that
    // never saw the cover draws.
    over = std::make_shared<Form>("frmOver");
    over->SetBorderStyle(0);
    over->Move(0, 0, P(800), P(600));
    over->Show();
    painter.PaintWorkArea(none);
    f->lblMark.SetCaption("6 điểm");
    f->picBang.Surface().Line(P(60), P(10), P(10), P(60), 0xFF0000, 2);
    EXPECT_TRUE(painter.PaintWorkArea(none).empty());
    over->Unload();
    ASSERT_FALSE(painter.PaintWorkArea(none).empty());
    SDL_RenderFlush(r);
    EXPECT_EQ(DifferFromFresh(target), 0);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

TEST_F(RenderWindow, AControlUnderAWindowAboveShowsWhatItBecameThere) {
  auto f = Start(800, 600);
  KeptPicture kept;
  kept.Paint();
  // A small window over the mark alone: the rest of the form still shows.
  auto over = std::make_shared<Form>("frmOver");
  over->SetBorderStyle(0);
  over->Move(P(580), P(10), P(150), P(60));
  over->Show();
  ASSERT_FALSE(kept.Paint().empty());
  f->lblMark.SetCaption("5 điểm");
  EXPECT_TRUE(kept.Paint().empty());
  f->lblMark.SetCaption("4 điểm");
  EXPECT_TRUE(kept.Paint().empty());
  over->Unload();
  ASSERT_FALSE(kept.Paint().empty());
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);
}

// A window under two others (the main window beneath the lesson player and an exercise) keeps
// none of its textures: only the one that shows when the topmost goes keeps them. Uncovered at
// last, it shows what a fresh painter draws.
TEST_F(RenderWindow, AWindowUnderTwoOthersKeepsNoTextures) {
  auto f = Start(800, 600);
  KeptPicture kept;
  kept.Paint();
  const size_t own = kept.painter->CachedItems();
  ASSERT_GT(own, 1u);
  auto cover = [](const char* name) {
    auto w = std::make_shared<Form>(name);
    w->SetBorderStyle(0);
    w->Move(0, 0, P(800), P(600));
    w->Show();
    return w;
  };
  auto player = cover("frmPlayer");
  kept.Paint();
  EXPECT_EQ(kept.painter->CachedItems(), own + 1);  // kept for when the player goes
  auto exercise = cover("frmExercise");
  kept.Paint();
  EXPECT_EQ(kept.painter->CachedItems(), 2u);
  exercise->Unload();
  kept.Paint();
  EXPECT_EQ(kept.painter->CachedItems(), 1u);
  f->lblMark.SetCaption("3 điểm");
  kept.Paint();
  player->Unload();
  ASSERT_FALSE(kept.Paint().empty());
  EXPECT_EQ(kept.painter->CachedItems(), own);
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);
}

// The window right under the one above (the lesson player beneath an exercise) keeps its
// pixels packed while it is hidden (packed when the window has time to spare), and a control
// wholly under a smaller window keeps no texture; uncovered, each shows what a fresh painter
// draws, changed meanwhile or not, its texture back.
TEST_F(RenderWindow, HiddenPixelsAreKeptPackedAndCoveredOnesNotAtAll) {
  auto f = Start(800, 600);
  f->picBang.Move(P(20), P(20), P(560), P(400));
  f->picBang.Surface().Line(P(10), P(10), P(300), P(200), 0x0000FF, 3);
  KeptPicture kept;
  kept.Paint();
  const size_t own = kept.painter->HeldPixelBytes();
  ASSERT_GT(own, size_t{560 * 400 * 4});
  auto cover = [](const char* name, int left, int top, int width, int height) {
    auto w = std::make_shared<Form>(name);
    w->SetBorderStyle(0);
    w->Move(left, top, width, height);
    w->Show();
    return w;
  };
  // The cover is one colour: it holds no pixels of its own.
  auto exercise = cover("frmExercise", 0, 0, P(800), P(600));
  kept.Paint();
  kept.painter->PackHidden();
  EXPECT_LT(kept.painter->HeldPixelBytes(), own / 10);
  // Changed while packed: drawn anew when it shows.
  f->lblMark.SetCaption("7 điểm");
  f->picBang.Surface().Line(P(300), P(10), P(10), P(200), 0xFF0000, 2);
  EXPECT_TRUE(kept.Paint().empty());
  exercise->Unload();
  ASSERT_FALSE(kept.Paint().empty());
  EXPECT_EQ(kept.painter->HeldPixelBytes(), own);
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);

  auto note = cover("frmNote", f->lblMark.Left() - P(5), f->lblMark.Top() - P(5), f->lblMark.Width() + P(10), f->lblMark.Height() + P(10));
  kept.Paint();
  const size_t mark = static_cast<size_t>(f->lblMark.Width() / 15) * static_cast<size_t>(f->lblMark.Height() / 15) * 4;
  EXPECT_LE(kept.painter->HeldPixelBytes(), own - mark);
  note->Unload();
  ASSERT_FALSE(kept.Paint().empty());
  EXPECT_EQ(kept.painter->HeldPixelBytes(), own);
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);
}

// A large item shown unchanged since its first painting keeps runs, not a texture, once there
// is time to spare: a frame that needs part of it (a label changing over it) draws that part
// from the runs as the texture showed it; once the item changes it is a texture again, and
// stays one.
TEST_F(RenderWindow, ALargeUnchangedItemRestsAsRunsUntilItChanges) {
  auto f = Start(800, 600);
  f->picBang.Move(P(20), P(20), P(560), P(400));
  f->picBang.Surface().Line(P(10), P(10), P(300), P(200), 0x0000FF, 3);
  f->lblMark.Move(P(90), P(95), P(120), P(30));
  f->lblMark.SetBackStyle(0);
  KeptPicture kept;
  kept.Paint();
  const size_t own = kept.painter->HeldPixelBytes();
  ASSERT_GT(own, size_t{560 * 400 * 4});
  EXPECT_TRUE(kept.painter->PackHidden());
  EXPECT_LT(kept.painter->HeldPixelBytes(), own - 560 * 400 * 4 * 9 / 10);
  f->lblMark.SetCaption("7 điểm");
  ASSERT_FALSE(kept.Paint().empty());
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);
  EXPECT_LT(kept.painter->HeldPixelBytes(), own - 560 * 400 * 4 * 9 / 10);

  f->picBang.Surface().Line(P(300), P(10), P(10), P(200), 0xFF0000, 2);
  ASSERT_FALSE(kept.Paint().empty());
  SDL_RenderFlush(kept.renderer);
  EXPECT_EQ(DifferFromFresh(kept.target), 0);
  kept.painter->PackHidden();
  EXPECT_GE(kept.painter->HeldPixelBytes(), size_t{560 * 400 * 4});
}

// The pages of a window that closes are kept for the next one: its first frame takes its
// pixels from them, not from fresh pages the system zeroes one fault at a time; and what is
// held goes back to the system once the hold has passed with no window built.
TEST_F(RenderWindow, AClosedWindowsPagesServeTheNextAndGoBackLater) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back and never trims: the faults and the resident "
                  "memory are its own";
#endif
  ManualClock clock;
  App::Get().SetClock(&clock);
  auto f = Start(800, 600);
  // A window whose drawing fills most of the work area: 780 x 580 pixels, about 1.8 MB.
  struct frmSheet : Form {
    PictureBox picBoard{this, "picBoard"};
    frmSheet() : Form("frmSheet") {
      SetBorderStyle(0);
      Move(0, 0, P(800), P(600));
      picBoard.SetBorderStyle(0);
      picBoard.Move(P(10), P(10), P(780), P(580));
      picBoard.Surface().Line(P(10), P(10), P(700), P(500), 0x0000FF, 3);
    }
  };
  auto sheet = [] {
    auto s = std::make_shared<frmSheet>();
    s->Show();
    return s;
  };
  auto faults = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
  };
  auto resident = [] {
    long pages = 0, rss = 0;
    std::ifstream("/proc/self/statm") >> pages >> rss;
    return rss * sysconf(_SC_PAGESIZE);
  };
  constexpr long kSheetPages = 780L * 580 * 4 / 4096;
  auto idle = [&] {  // the user idle, as memory waits for
    clock.now += App::kUserIdleMs;
    for (int i = 0; i < 3; ++i) window.Pump(nullptr, 30);
  };

  auto close = [&](std::shared_ptr<frmSheet>& s) {
    s->Unload();
    s.reset();
    App::Get().CollectGarbage();
    idle();
  };
  // Alone: a window beneath that shows again between the two would take some of the pages.
  f->Unload();
  idle();
  long before = faults();
  auto first = sheet();
  window.Pump(nullptr, 0);
  const long fresh = faults() - before;
  // Drawn on after it showed, as a pupil draws: the board keeps its texture while it shows.
  first->picBoard.Surface().Line(P(700), P(10), P(10), P(500), 0xFF0000, 3);
  window.Pump(nullptr, 0);
  idle();
  close(first);
  // The board's texture is a large block: kept, then taken again by the second board.
  constexpr size_t kSheetBytes = 780 * 580 * 4;
  const size_t kept = pixel_memory::KeptBytes();
  EXPECT_GE(kept, kSheetBytes);
  before = faults();
  auto second = sheet();
  window.Pump(nullptr, 0);
  EXPECT_LE(pixel_memory::KeptBytes() + kSheetBytes, kept);
  EXPECT_LT(faults() - before, fresh / 2);

  idle();  // what its building left goes back after its first frame
  close(second);
  const long held = resident();
  clock.now += 60000;
  idle();
  EXPECT_LT(resident(), held - kSheetPages * 4096 / 2);
  App::Get().SetClock(nullptr);
}

// A window the user opens others from holds, once it has shown, what its building left and a
// reserve of touched heap pages for the next window: that window's first frame takes few fresh
// pages, and what it leaves goes back after that frame.
TEST_F(RenderWindow, AWindowThatOpensOthersReadiesPagesForTheNext) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back and never trims: the faults are its own";
#endif
  // Pictures earlier tests left in the cache would leave it, and free their memory, at the
  // windows' closing in the middle of the measure.
  ClearPictureCache();
  ManualClock clock;
  App::Get().SetClock(&clock);
  auto f = Start(800, 600);
  f->Unload();
  // Six boards of 300 x 200 pixels: each texture and surface a heap block under a megabyte.
  struct frmBoards : Form {
    PictureBox boards[6] = {{this, "picA"}, {this, "picB"}, {this, "picC"}, {this, "picD"}, {this, "picE"}, {this, "picF"}};
    frmBoards() : Form("frmBoards") {
      SetBorderStyle(0);
      Move(0, 0, P(800), P(600));
      for (int i = 0; i < 6; ++i) {
        boards[i].SetBorderStyle(0);
        boards[i].Move(P(10 + 310 * (i % 2)), P(10 + 200 * (i / 2)), P(300), P(190));
        boards[i].Surface().Line(P(10), P(10), P(280), P(170), 0x0000FF, 3);
      }
    }
  };
  auto faults = [] {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
  };
  auto idle = [&] {  // the user idle, as memory waits for
    clock.now += App::kUserIdleMs;
    for (int i = 0; i < 3; ++i) window.Pump(nullptr, 30);
  };
  // The faults of the boards' first frame, opened from a window that opens others or not, in a
  // heap that holds nothing for them.
  auto boardsFaults = [&](bool fromLauncher) {
    App::Get().CollectGarbage();
    clock.now += 60000;
    idle();
    auto launcher = std::make_shared<Form>("frmLauncher");
    launcher->SetBorderStyle(0);
    launcher->Move(0, 0, P(800), P(600));
    launcher->SetOpensWindows(fromLauncher);
    launcher->Show();
    window.Pump(nullptr, 0);
    window.Pump(nullptr, 30);
    EXPECT_EQ(App::Get().MemoryReleaseDue(), -1) << "readied before the user was idle";
    idle();
    EXPECT_EQ(App::Get().MemoryReleaseDue() >= 0, fromLauncher);
    const long before = faults();
    auto boards = std::make_shared<frmBoards>();
    boards->Show();
    window.Pump(nullptr, 0);
    const long taken = faults() - before;
    idle();
    EXPECT_EQ(App::Get().MemoryReleaseDue(), -1);  // nothing held once the boards have shown
    boards->Unload();
    launcher->Unload();
    App::Get().CollectGarbage();
    idle();
    return taken;
  };
  const long fresh = boardsFaults(false), readied = boardsFaults(true);
  EXPECT_LT(readied, fresh / 2) << fresh;
  App::Get().SetClock(nullptr);
}

// A window that idles long after it showed, no sound asked for, maps none of the sound
// libraries: they are loaded at the first sound, on a thread of their own.
TEST_F(RenderWindow, IdlingMapsNoSoundLibrary) {
  auto f = Start(800, 600);
  for (int i = 0; i < 4; ++i) window.Pump(nullptr, 120);
  ard::media::WaitForAudio();
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) EXPECT_EQ(line.find("libSDL2_mixer"), std::string::npos) << line;
}

// Drawings a window will show later are drawn into the store while it idles, at the very sizes
// they show at: a hidden image's picture (stretched, inside a border, at its own size; from a
// file or made in memory), a hidden picture box's, and the pictures an image is to show. Shown
// afterwards, each is read back and none is drawn again.
TEST_F(RenderWindow, DrawingsToComeAreDrawnWhileIdleAtTheSizesTheyShow) {
  auto f = Start(1000, 750);  // at 125 % the sizes round
  // Drawings the store cannot hold yet.
  const std::string nonce = std::to_string(::getpid()) + "-" + std::to_string(SDL_GetPerformanceCounter());
  const auto drawing = [&](const std::string& name, const char* fill) {
    const std::string path = rendertest::TmpPath("to_come_" + name + ".svg");
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'><!-- "
                        << nonce << " --><rect width='40' height='30' fill='" << fill
                        << "'/><circle cx='20' cy='15' r='9' fill='#ffffff'/></svg>";
    return path;
  };
  // A drawing made in memory, not read from a file.
  const auto inMemory = [&](const std::string& name, const char* fill) {
    std::ifstream in(drawing(name, fill), std::ios::binary);
    return Picture::FromMemory(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  };
  struct Case {
    const char* name;
    bool stretch, memory;
    int border, x, y, w, h;  // pixels at 100 %
  };
  const Case cases[] = {
      {"stretched", true, false, 0, 13, 17, 91, 47},
      {"bordered", true, false, 1, 123, 17, 77, 53},
      {"natural", false, false, 0, 233, 19, 0, 0},
      {"memory_stretched", true, true, 0, 13, 91, 83, 41},
      {"memory_natural", false, true, 0, 123, 91, 0, 0},
  };
  std::vector<std::unique_ptr<Control>> hidden;
  for (const Case& c : cases) {
    auto& img = static_cast<Image&>(*hidden.emplace_back(std::make_unique<Image>(f.get(), std::string("img_") + c.name)));
    img.SetStretch(c.stretch);
    img.SetBorderStyle(c.border);
    img.Move(P(c.x), P(c.y), P(c.w), P(c.h));
    img.SetVisible(false);
    img.SetPicture(c.memory ? inMemory(c.name, "#ff0000") : LoadPicture(drawing(c.name, "#ff0000")));
    ASSERT_NE(img.Picture(), nullptr) << c.name;
  }
  for (const bool memory : {false, true}) {
    const std::string name = memory ? "box_memory" : "box_file";
    auto& box = static_cast<PictureBox&>(*hidden.emplace_back(std::make_unique<PictureBox>(f.get(), name)));
    box.SetBorderStyle(0);
    box.Move(P(233), P(memory ? 131 : 91), P(47), P(37));
    box.SetVisible(false);
    box.SetPicture(memory ? inMemory(name, "#ff00ff") : LoadPicture(drawing(name, "#ff00ff")));
    ASSERT_NE(box.Picture(), nullptr) << name;
  }
  Image coming(f.get(), "imgComing");
  coming.SetStretch(true);
  coming.Move(P(333), P(21), P(101), P(67));
  coming.SetPicture(LoadPicture(drawing("shown", "#00ff00")));
  const std::vector<std::string> later = {drawing("later1", "#0000ff"), drawing("later2", "#ffff00")};
  coming.SetPicturesToCome(later);
  const std::vector<PicturePtr> laterMade = {inMemory("later_made", "#808080")};
  coming.SetDrawingsToCome(laterMade);
  Image own(f.get(), "imgOwn");  // to come at their own size
  own.Move(P(451), P(23), P(40), P(30));
  const std::vector<std::string> ownLater = {drawing("own1", "#00ffff")};
  own.SetPicturesToCome(ownLater);

  window.Pump(nullptr, 0);
  for (int i = 0; i < 40 && DrawingsWaiting(); ++i) window.Pump(nullptr, 30);
  EXPECT_FALSE(DrawingsWaiting());
  window.Pump(nullptr, 30);
  EXPECT_FALSE(DrawingsWaiting());  // asked for again at every frame, drawn once

  const uint64_t decodes = image::Decodes(), found = raster_store::SurfacesFound();
  for (auto& img : hidden) img->SetVisible(true);
  window.Pump(nullptr, 0);
  for (const std::string& file : later) {
    coming.SetPicture(LoadPicture(file));
    window.Pump(nullptr, 0);
  }
  coming.SetPicture(laterMade[0]);
  window.Pump(nullptr, 0);
  own.SetPicture(LoadPicture(ownLater[0]));
  window.Pump(nullptr, 0);
  EXPECT_EQ(image::Decodes(), decodes);
  EXPECT_EQ(raster_store::SurfacesFound() - found, hidden.size() + later.size() + laterMade.size() + ownLater.size());
}

// The looks a movie is to show later (other movies, other frames) have their pictures drawn into
// the store while the window idles, at the sizes the movie's surface draws them: set to each of
// them afterwards, the movie draws every picture from the store and none is drawn then.
TEST_F(RenderWindow, MovieLooksToComeAreDrawnWhileIdleAtTheSizesTheyShow) {
  auto f = Start(1000, 750);  // at 125 % the sizes round
  const std::string nonce = std::to_string(::getpid()) + "-" + std::to_string(SDL_GetPerformanceCounter());
  const std::filesystem::path flash = std::filesystem::path(rendertest::TmpPath("looks_to_come")) / "Flash";
  std::filesystem::create_directories(flash / "Art");
  std::filesystem::create_directories(flash / "clock");
  // Drawings the store cannot hold yet, of different shapes (a face keeps its own).
  const auto art = [&](const std::string& name, int w, int h, const char* fill) {
    std::ofstream(flash / "Art" / (name + ".svg")) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h
                                                  << "' viewBox='0 0 " << w << " " << h << "'><!-- " << nonce
                                                  << " --><rect width='" << w << "' height='" << h << "' fill='" << fill << "'/></svg>";
  };
  art("face_round", 100, 100, "#ff0000");
  art("face_tall", 80, 120, "#00ff00");
  art("face_wide", 120, 90, "#0000ff");
  art("sun", 64, 64, "#ffff00");
  art("moon", 64, 64, "#808080");
  art("star", 24, 24, "#ffffff");
  std::ofstream(flash / "clock" / "movies.txt") << "[round.swf]\nkind = clock\nface = face_round\n"
                                                   "[tall.swf]\nkind = clock\nface = face_tall\n"
                                                   "[wide.swf]\nkind = clock\nface = face_wide\n"
                                                   "[digital.swf]\nkind = clock\ndigital = yes\n"
                                                   "[sky.swf]\nkind = window\nframe0 = #336699 sun 0.3 0.6\n"
                                                   "frame1 = #112233 moon 0.7 0.3 stars\n";
  ard::movie::ForgetMovieTables();
  const auto path = [&](const char* movie) { return (flash / "clock" / movie).string(); };
  ard::movie::Movie clock(f.get(), "swfClock");
  clock.Move(P(13) + 7, P(17) + 4, P(151) + 8, P(131) + 11);
  clock.SetMovie(path("round.swf"));
  clock.SetLooksToCome({{path("round.swf")}, {path("tall.swf")}, {path("wide.swf")}, {path("digital.swf")}});
  ard::movie::Movie sky(f.get(), "swfSky");
  sky.Move(P(203) + 9, P(21) + 3, P(121) + 5, P(83) + 6);
  sky.SetMovie(path("sky.swf"));
  sky.SetLooksToCome({{path("sky.swf"), 0}, {path("sky.swf"), 1}});

  for (int i = 0; i < 40 && (i < 2 || DrawingsWaiting()); ++i) window.Pump(nullptr, 30);
  EXPECT_FALSE(DrawingsWaiting());

  const uint64_t decodes = image::Decodes();
  for (const char* movie : {"tall.swf", "wide.swf", "digital.swf", "round.swf"}) {
    clock.SetMovie(path(movie));
    window.Pump(nullptr, 0);
  }
  sky.GotoFrame(1);
  window.Pump(nullptr, 0);
  EXPECT_EQ(image::Decodes(), decodes) << "a picture of a look to come was drawn when shown";
  ard::movie::ForgetMovieTables();
}

// Pictures an image is to show stretched at places of its own container that a later problem
// works out are drawn while it idles at the sizes those places show at: each edge rounded where it
// falls, so that places of one size in twips may differ by a pixel. Moved there and shown, each is
// read back and none is drawn again.
TEST_F(RenderWindow, PlacedPicturesToComeAreDrawnWhileIdleAtTheirPlaces) {
  auto f = Start(1000, 750);  // at 125 % the sizes round
  const std::string nonce = std::to_string(::getpid()) + "-" + std::to_string(SDL_GetPerformanceCounter());
  const auto drawing = [&](const std::string& name) {
    const std::string path = rendertest::TmpPath("placed_" + name + ".svg");
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='40' viewBox='0 0 30 40'><!-- "
                        << nonce << " --><rect width='30' height='40' fill='#3060c0'/><circle cx='15' cy='20' r='8' "
                        << "fill='#ffffff'/></svg>";
    return path;
  };
  PictureBox panel(f.get(), "picPanel");
  panel.SetBorderStyle(1);
  panel.Move(P(37) + 7, P(29) + 4, P(500), P(300));
  Image column(&panel, "imgColumn");
  column.SetStretch(true);
  column.Move(P(10), P(10), P(30), P(40));
  column.SetPicture(LoadPicture(drawing("shown")));
  // One size in twips at lefts that round apart, another size, a second picture.
  const std::vector<PlacedPicture> places = {{drawing("a"), 200, 330, 700, 1130},
                                             {drawing("a"), 1006, 330, 700, 1130},
                                             {drawing("a"), 1813, 330, 700, 1130},
                                             {drawing("a"), 200, 90, 1004, 1607},
                                             {drawing("b"), 2617, 90, 1004, 1607}};
  column.SetPlacedPicturesToCome(places);

  window.Pump(nullptr, 0);
  for (int i = 0; i < 40 && DrawingsWaiting(); ++i) window.Pump(nullptr, 30);
  EXPECT_FALSE(DrawingsWaiting());

  const uint64_t decodes = image::Decodes(), found = raster_store::SurfacesFound();
  for (const PlacedPicture& place : places) {
    column.SetPicture(LoadPicture(place.file));
    column.Move(place.left, place.top, place.width, place.height);
    window.Pump(nullptr, 0);
  }
  EXPECT_EQ(image::Decodes(), decodes);
  // Read from the store: the first three places at two sizes, the fourth, the second picture.
  EXPECT_EQ(raster_store::SurfacesFound() - found, 4u);
}

TEST_F(RenderWindow, IdleWaitSleepsAndWakesForTheCaretBlink) {
  auto f = Start(800, 600);
  using Clock = std::chrono::steady_clock;
  const std::clock_t cpu0 = std::clock();
  const auto t0 = Clock::now();
  // What waits for the user to be idle after the window showed wakes it once, asleep until then;
  // then nothing is left to do and it waits for the timeout.
  for (int i = 0; i < 10 && App::Get().UntilUserIdle() > 0; ++i) window.Pump(nullptr, 300);
  const double quiet = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  EXPECT_GE(quiet, App::kUserIdleMs - 20);
  const auto t1 = Clock::now();
  window.Pump(nullptr, 300);
  const double waited = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
  const double cpu = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  EXPECT_GE(waited, 250);
  EXPECT_LT(cpu, 0.5 * (quiet + waited));

  // With a caret showing, a wait with no timer still ends at the next blink, which is drawn.
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  window.Pump(nullptr, 0);
  const uint64_t frames = window.FramesPresented();
  const auto t2 = Clock::now();
  window.Pump(nullptr, -1);
  window.Pump(nullptr, 0);
  const double blink = std::chrono::duration<double, std::milli>(Clock::now() - t2).count();
  EXPECT_LT(blink, 1500);
  EXPECT_GT(window.FramesPresented(), frames);
}

// While nothing on the screen changes the window hands the display nothing, however often timers
// run; a blinking caret, or a label a timer changes, hands over only the rectangles it covers.
TEST_F(RenderWindow, PresentsOnlyWhatChangedWhileIdle) {
  auto f = Start(800, 600);
  while (window.Paint()) {
  }
  // Timers and pumps for `ms` of real time, as the program's loop runs them; the rectangles of
  // every presented frame are gathered.
  std::vector<SDL_Rect> copied;
  auto idle = [&](int64_t ms) {
    copied.clear();
    const uint64_t before = window.FramesPresented();
    const int64_t end = App::Get().Now() + ms;
    for (int64_t now = App::Get().Now(); now < end; now = App::Get().Now()) {
      App::Get().FireDueTimers();
      const uint64_t frames = window.FramesPresented();
      const int64_t due = App::Get().NextTimerDue();
      window.Pump(nullptr, std::min(end - App::Get().Now(), due < 0 ? INT64_MAX : std::max<int64_t>(0, due - App::Get().Now())));
      if (window.FramesPresented() != frames) copied.insert(copied.end(), window.LastCopied().begin(), window.LastCopied().end());
    }
    return window.FramesPresented() - before;
  };
  auto within = [](const SDL_Rect& r, const SDL_Rect& box) {
    return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h;
  };

  // A clock that ticks the same text, and a picture box drawn over with what it already shows.
  Timer tmrSame(f.get(), "tmrSame");
  tmrSame.Tick = [&](int) {
    f->lblMark.SetCaption("10 điểm");
    f->picBang.Cls();
    f->lblMark.Refresh();
  };
  tmrSame.SetInterval(30);
  tmrSame.SetEnabled(true);
  EXPECT_EQ(idle(400), 0u);
  tmrSame.SetEnabled(false);

  // The caret: each blink hands over the caret's strip inside the text box (400, 100, 100 x 30
  // pixels), nothing else. 1,200 ms hold two blinks after the frame that shows the focus.
  ASSERT_TRUE(f->txtKetQua.SetFocus());
  window.Pump(nullptr, 0);
  const uint64_t blinks = idle(1200);
  EXPECT_GE(blinks, 2u);
  EXPECT_LE(blinks, 3u);
  for (const SDL_Rect& r : copied) {
    EXPECT_TRUE(within(r, {400, 100, 100, 30})) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_LE(r.w, 3);
  }

  // A label a timer changes (the caret put away): only the label's box goes to the display.
  f->txtKetQua.SetVisible(false);
  window.Pump(nullptr, 0);
  int n = 0;
  Timer tmrCount(f.get(), "tmrCount");
  tmrCount.Tick = [&](int) { f->lblMark.SetCaption(std::to_string(++n % 2 ? 9 : 8) + " điểm"); };
  tmrCount.SetInterval(100);
  tmrCount.SetEnabled(true);
  const uint64_t changes = idle(550);
  EXPECT_GE(changes, 3u);
  EXPECT_LE(changes, static_cast<uint64_t>(n));
  for (const SDL_Rect& r : copied) EXPECT_TRUE(within(r, {600, 20, 100 + 2, 30 + 2})) << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

// A control whose tooltip follows the pointer (each row of a list its own) shows it again once the
// pointer reaches a part with another text, though a click hid the first one; a click keeps it
// hidden while the pointer stays on the same text.
TEST_F(RenderWindow, ATooltipThatFollowsThePointerComesBackAfterAClick) {
  auto f = Start(800, 600);
  f->picBang.MouseMove = [&](int, int, int, float x, float) {
    f->picBang.SetToolTipText(x < static_cast<float>(P(100)) ? "Bên trái" : "Bên phải");
  };
  // The tooltip's pale yellow in the window, in the band below the pointer.
  auto tipPixels = [&](int x, int y) {
    window.Paint();
    rendertest::SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    return rendertest::Count(shot.get(), x, y + 10, 120, 30, [](rendertest::Rgb c) {
      return rendertest::Near(c, {255, 255, 225}, 3);
    });
  };
  // The window sees where the pointer rests when it paints, as its loop does after every event.
  auto rest = [&] {
    window.Paint();
    SDL_Delay(650);
  };
  Motion(150, 150);
  rest();
  EXPECT_GT(tipPixels(150, 150), 200) << "shown after a rest";
  MouseButton(true, 150, 150);
  MouseButton(false, 150, 150);
  EXPECT_EQ(tipPixels(150, 150), 0) << "a click hides it";
  Motion(160, 150);
  rest();
  EXPECT_EQ(tipPixels(160, 150), 0) << "the same text stays hidden";
  Motion(250, 150);
  rest();
  EXPECT_GT(tipPixels(250, 150), 200) << "another text shows again";
}

TEST_F(RenderWindow, PaintIsRaisedWhenShownResizedOrUncovered) {
  auto f = Start(800, 600);
  int formPaints = 0, boxPaints = 0;
  f->Paint = [&] { ++formPaints; };
  f->picBang.Paint = [&](int) { ++boxPaints; };
  f->Hide();
  window.Pump(nullptr, 0);
  f->Show();
  window.Pump(nullptr, 0);
  window.Pump(nullptr, 0);
  EXPECT_EQ(formPaints, 1);
  EXPECT_EQ(boxPaints, 1);
  // A window over it closes: the platform repainted what it uncovered (screens make their
  // caret again there).
  auto over = std::make_shared<Form>("frmOver");
  over->Move(P(50), P(50), P(300), P(200));
  over->Show();
  window.Pump(nullptr, 0);
  EXPECT_EQ(formPaints, 1);
  over->Unload();
  window.Pump(nullptr, 0);
  EXPECT_EQ(formPaints, 2);
  EXPECT_EQ(boxPaints, 2);
  // A resized picture box is repainted alone.
  f->picBang.Move(P(100), P(100), P(250), P(100));
  window.Pump(nullptr, 0);
  EXPECT_EQ(formPaints, 2);
  EXPECT_EQ(boxPaints, 3);
  // With AutoRedraw the surface keeps the drawing and no Paint is raised.
  f->SetAutoRedraw(true);
  f->picBang.SetAutoRedraw(true);
  f->Hide();
  window.Pump(nullptr, 0);
  f->Show();
  window.Pump(nullptr, 0);
  EXPECT_EQ(formPaints, 2);
  EXPECT_EQ(boxPaints, 3);
}

// The frame reports of ARDELUNE_BENCH_FD: a reader that lags loses lines, one that went away
// ends the reports; neither stops nor ends the program.
TEST_F(RenderWindow, FrameReportsNeitherBlockNorEndTheProgram) {
  int pipeFds[2];
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  const int reader = pipeFds[0], writer = pipeFds[1];
  ASSERT_GT(writer, 2);
  ::setenv("ARDELUNE_BENCH_FD", std::to_string(writer).c_str(), 1);
  auto f = Start(800, 600);
  ::unsetenv("ARDELUNE_BENCH_FD");
  auto frame = [&](int i) {
    f->lblMark.SetCaption(std::to_string(i) + " điểm");
    window.Pump(nullptr, 0);
  };
  auto drain = [](int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    ::fcntl(fd, F_SETFL, flags);
    return got;
  };
  frame(1);
  EXPECT_NE(drain(reader).find("top=frmInput made="), std::string::npos);

  // A full pipe: the frames go on, their lines are dropped.
  const int flags = ::fcntl(writer, F_GETFL);
  ::fcntl(writer, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'x');
  while (::write(writer, block.data(), block.size()) > 0) {
  }
  ::fcntl(writer, F_SETFL, flags);
  const uint64_t before = window.FramesPresented();
  for (int i = 2; i < 6; ++i) frame(i);
  EXPECT_EQ(window.FramesPresented(), before + 4);
  drain(reader);
  frame(6);
  EXPECT_NE(drain(reader).find("top=frmInput made="), std::string::npos);

  // The reader goes away: no SIGPIPE ends the process, and the reports stop for good, even
  // when another reader later stands behind the same descriptor.
  ::close(reader);
  frame(7);
  int again[2];
  ASSERT_EQ(::pipe2(again, O_CLOEXEC), 0);
  ASSERT_EQ(::dup2(again[1], writer), writer);
  ::close(again[1]);
  frame(8);
  frame(9);
  EXPECT_EQ(window.FramesPresented(), before + 8);
  EXPECT_EQ(drain(again[0]), "");
  ::close(again[0]);
  ::close(writer);
}

// A stop asked from outside ends the pump at once, also one that waits with nothing due.
TEST_F(RenderWindow, AStopCheckEndsThePumpForGood) {
  auto f = Start(800, 600);
  std::atomic<bool> stop{false};
  window.SetStopCheck([&] { return stop.load(); });
  EXPECT_TRUE(window.Pump(nullptr, 0));
  std::thread asker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
  });
  const auto t0 = std::chrono::steady_clock::now();
  const bool more = window.Pump(nullptr, -1);
  const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  asker.join();
  EXPECT_FALSE(more);
  EXPECT_LT(waited, 100 + 2 * Window::kStopCheckMs);
  EXPECT_FALSE(window.Pump(nullptr, 0));
  window.SetStopCheck(nullptr);
}

TEST_F(RenderWindow, RefusesTheDummyDriverUnlessAsked) {
  Window w;
  EXPECT_FALSE(w.Open());
  EXPECT_FALSE(w.IsOpen());
}

// The X input method gets the program's compose table unless the user has one; the table's
// sequences give exactly letters the program takes, and every letter of the program's
// encoding beyond ASCII is among them, capitals too.
TEST(ComposeTable, HoldsTheVietnameseLettersUnlessTheUserHasOne) {
  ard::files::SetAppPath(ARDELUNE_APP_DIR);
  const std::string table = Window::ComposeTable();
  ASSERT_FALSE(table.empty());
  std::ifstream in(table);
  std::set<char32_t> made;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t colon = line.find(" : \"");
    ASSERT_NE(colon, std::string::npos) << line;
    ASSERT_EQ(line.back(), '"') << line;
    const std::string out = line.substr(colon + 4, line.size() - colon - 5);
    size_t pos = 0;
    const char32_t cp = ard::text::NextCodePoint(out, pos);
    ASSERT_EQ(pos, out.size()) << line;
    EXPECT_NE(ard::text::CodePointToTcvn3Byte(cp), -1) << line;
    made.insert(cp);
  }
  // The letters with marks of the program's encoding: the Vietnamese ones.
  const std::u32string vietnamese = U"àáâãèéêìíòóôõùúýăđĩũơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ";
  for (int b = 0x80; b < 0x100; ++b) {
    const char32_t cp = ard::text::Tcvn3ByteToCodePoint(static_cast<unsigned char>(b));
    if (vietnamese.find(cp) == std::u32string::npos) continue;
    EXPECT_TRUE(made.count(cp)) << std::hex << static_cast<uint32_t>(cp);
  }
  EXPECT_EQ(made.size(), 2 * vietnamese.size());
  for (char32_t cp : {U'Ấ', U'Ự', U'Đ', U'Ỹ'}) EXPECT_TRUE(made.count(cp));

  // A table of the user's own wins.
  setenv("XCOMPOSEFILE", "/somewhere/own.Compose", 1);
  EXPECT_EQ(Window::ComposeTable(), "");
  unsetenv("XCOMPOSEFILE");
  const std::string home = std::getenv("HOME");
  std::ofstream(home + "/.XCompose") << "include \"%L\"\n";
  EXPECT_EQ(Window::ComposeTable(), "");
  std::remove((home + "/.XCompose").c_str());
  EXPECT_EQ(Window::ComposeTable(), table);
}
