#pragma once
// The program's one window, playing the Windows work area, and the App's event source: SDL
// input turned into the model's events (mouse in work-area twips through the scale and the
// letterbox, keys as virtual-key codes, typed text as TCVN3 KeyAscii bytes), the close box of
// title strips, the pointer shape, tool tips and the caret blink. It repaints only when the
// scene changed and sleeps in SDL_WaitEventTimeout until the next input, timer or blink.
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/App.h"

namespace ard::render {

// The renderer used when neither the options nor ARDELUNE_RENDERER name one. Measured under
// Xvfb (no GPU) the software path shows its first frame sooner and in far less memory.
inline constexpr const char* kDefaultRenderer = "software";

class Window : public ui::EventSource {
 public:
  struct Options {
    std::string title = "Ardelune";
    int width = 0, height = 0;  // 0: the work area's size, shrunk to fit the display
    // "software", "opengl" (or another SDL render driver); empty: kDefaultRenderer. The
    // environment variable ARDELUNE_RENDERER overrides it.
    std::string renderer;
    // The dummy and offscreen video drivers have no screen a user could see; Open refuses them
    // unless a test asks for them.
    bool allowHeadless = false;
  };

  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window (hidden until its first frame is drawn). False without a display.
  bool Open(const Options& options);
  bool Open() { return Open(Options{}); }
  // Why the last Open failed: no video driver could start (no display reached), the driver
  // started has no screen (dummy, offscreen), or the window or its renderer could not be made;
  // with SDL's own words for it.
  enum class OpenFailure { NoFailure, NoVideo, Headless, NoWindow };
  OpenFailure LastOpenFailure() const { return openFailure_; }
  const std::string& OpenFailureText() const { return openFailureText_; }
  // Called when the connection to the X display breaks, with the display's name; it is to end
  // the process (the X library ends it with status 1 when it returns). Without one the X
  // library tells stderr itself. Set before the first Open.
  static void SetDisplayLostHandler(void (*handler)(const char* display));
  void Close();
  bool IsOpen() const { return window_ != nullptr; }

  bool Pump(ui::Form* waiting, int64_t timeoutMs) override;

  // Asked on every pump, and at least every kStopCheckMs while the window waits: once it says
  // true, the pump ends for good (Pump returns false, as when the display goes away), so that
  // every loop unwinds without waiting for input. The program stops this way when a signal
  // asks it to from outside.
  static constexpr int64_t kStopCheckMs = 250;
  void SetStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }

  // Draws what changed and shows it; true when a frame was presented.
  bool Paint(bool everything = false);
  // Hands one SDL event to the App (the pump does this with every event it takes).
  void Deliver(const SDL_Event& e);

  const View& CurrentView() const { return painter_ ? painter_->GetView() : view_; }
  const std::string& RendererName() const { return rendererName_; }
  uint64_t FramesPresented() const { return frames_; }
  // The window rectangles the last presented frame handed to the display (the whole window
  // when it was shown whole).
  const std::vector<SDL_Rect>& LastCopied() const { return copied_; }
  SDL_Window* Sdl() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }

  // A window pixel (SDL event coordinates) as work-area twips.
  void ToTwips(int windowX, int windowY, float& x, float& y) const;

 // The compose table the X input method is given: the program's own, unless the user has one
  // (empty then, and the user's stays in use).
  static std::string ComposeTable();

 private:
  void Rescale();
  void RaisePaintEvents();
  void UpdatePointer();
  bool CaretOn(uint64_t now);
  int64_t NextWake(uint64_t now) const;
  ui::Form* CloseBoxAt(float x, float y) const;
  void Wheel(const SDL_MouseWheelEvent& e);
  void ReportFrame();
  static bool InitVideo();

  bool MakeSurfaceRenderer();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* scene_ = nullptr;  // the picture kept between frames; only what changed is redrawn
  std::unique_ptr<Painter> painter_;
  View view_;
  std::string rendererName_;
  int workW_ = 0, workH_ = 0;
  bool everything_ = true;
  bool present_ = false;
  bool shown_ = false;
  uint64_t frames_ = 0;
  uint64_t drawnAhead_ = 0;  // pictures the image library made while drawing ahead
  std::vector<SDL_Rect> copied_;
  bool exitAfterFirstFrame_ = false;
  int benchFd_ = -1;  // -1 too once a report could not be written: reporting stops
  std::function<bool()> stopCheck_;
  uint64_t openedAt_ = 0;
  bool surfaceRenderer_ = false;  // drawing into the window's own surface (the software path)
  bool ownsVideo_ = false;
  OpenFailure openFailure_ = OpenFailure::NoFailure;
  std::string openFailureText_;

  // The caret blinks from the moment it last moved.
  struct CaretSeen {
    const ui::Control* owner = nullptr;
    int x = 0, y = 0;
    bool visible = false;
    bool operator==(const CaretSeen&) const = default;
  } caretSeen_;
  uint64_t caretEpoch_ = 0;

  // Tool tips appear when the pointer rests on a control that has one.
  float mouseX_ = -1e6f, mouseY_ = -1e6f;
  uint64_t restSince_ = 0;
  const ui::Control* restOn_ = nullptr;
  bool tipShown_ = false;
  bool tipBlocked_ = false;  // a click or key hides it until the pointer moves to another control
  std::string restTip_;      // the tip text of restOn_ when last seen (or when it was blocked)

  const ui::Form* closePressed_ = nullptr;

  // What was on screen at the last frame, to raise Paint where the platform would have: a
  // form or picture box newly shown, resized, or uncovered by a window above it going away.
  // Only compared by address, never followed.
  struct SeenForm {
    const ui::Form* form;
    int left, top, width, height;
  };
  std::vector<SeenForm> seenForms_;
  std::vector<std::pair<const ui::Control*, std::pair<int, int>>> seenBoxes_;
  bool raisingPaint_ = false;

  int pointerShape_ = -1;
  ui::PicturePtr pointerPicture_;
  std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> systemCursors_{};
  SDL_Cursor* customCursor_ = nullptr;
};

}  // namespace ard::render
