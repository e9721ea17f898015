#pragma once
// The stand-in for the Flash control. Setting Movie picks a stand-in by the movie file's name
// (a button, a number pad, a feedback or title animation, a clock, a reward game, ...), loads
// its look from the table beside the file (movies.txt in the movie's folder) and plays it. The
// stand-in draws into the control's own Canvas whenever its state changes; the renderer replays
// that canvas at any scale. A movie the table does not know leaves the control empty, silently.
//
// Surface() holds everything a movie shows, background included: the renderer paints nothing
// of its own beneath it (BackStyle is 0, transparent, by default).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ard::ui {
class Timer;
}

namespace ard::movie {

class StandIn;

// A place in the movie that takes clicks (a pad key, a button face, a game target), in the
// control's own twips. Tests and tools find what to click through it.
struct HotSpot {
  std::string name;  // a pad key's command text, "button" for a button face, ...
  int left = 0, top = 0, width = 0, height = 0;
  float CenterX() const { return static_cast<float>(left) + static_cast<float>(width) / 2; }
  float CenterY() const { return static_cast<float>(top) + static_cast<float>(height) / 2; }
};

// Words the movie shows on its current frame, in the control's own twips: one or two lines at
// `points`, in `color`, standing on `ground` (their own rounded back when `backed`).
struct MovieCaption {
  std::string text;  // the lines joined by "\n"
  double points = 0;
  uint32_t color = 0, ground = 0;
  bool backed = false;
  float left = 0, top = 0, width = 0, height = 0;
};

class Movie : public ard::ui::Control {
  ARD_UI_CONTROL_KIND(Movie)
 public:
  Movie(ard::ui::Container* parent, std::string name);
  ~Movie() override;

  // Loads the stand-in chosen by the file name and plays it from frame 0. Windows-style paths
  // with any letter case and trailing blanks are fine. Setting the same movie again restarts
  // it; an empty or unknown movie leaves the control empty (no error).
  void SetMovie(const std::string& path);
  const std::string& MovieName() const { return movie_; }  // the path as it was set
  bool HasStandIn() const { return standIn_.get() != nullptr; }
  const std::string& StandInKind() const;  // "button", "pad", "scene", ... ("" when empty)

  // The timeline. Frames count from 0; GotoFrame clamps to the movie's frames and keeps
  // playing or stopped as it was. A movie that does not loop stops on its last frame.
  void GotoFrame(int frame);
  void Play();
  void Stop();
  int FrameNum() const { return frame_; }
  int TotalFrames() const;
  bool Playing() const { return playing_; }

  // Flash variables: kept per movie (a new movie starts with none); stand-ins that read them
  // (the clocks: "gio1", "phut1", "OnNext") redraw when they change.
  void SetVariable(const std::string& name, const std::string& value);
  std::string GetVariable(const std::string& name) const;  // "" when never set

  // Raised by the stand-in: the button movies send "2" when the pointer enters, "3" when it
  // leaves and their command when pressed; a number pad sends the key text as both arguments.
  std::function<void(int index, const std::string& command, const std::string& args)> FSCommand;

  // A movie and a frame of it, as the control may be set to show later.
  struct Look {
    std::string movie;  // as SetMovie takes it
    int frame = 0;
    bool operator==(const Look&) const = default;
  };
  // The looks the control is to show later, one at a time (the movies and frames a problem
  // chooses from): the pictures they draw are drawn ahead at the sizes they show at while the
  // program is idle, so that the look a new problem shows reads them back rather than drawing
  // them then.
  const std::vector<Look>& LooksToCome() const { return looksToCome_; }
  void SetLooksToCome(std::vector<Look> looks);
  // The pictures those looks draw at the control's present size, placed as on its surface.
  const std::vector<ard::ui::Canvas::PlacedPicture>& DrawingsToCome() const;

  // What the renderer paints: sized to the control, redrawn whenever the movie's look changes.
  ard::ui::Canvas& Surface();
  std::vector<HotSpot> HotSpots() const;
  std::optional<HotSpot> FindHotSpot(std::string_view name) const;
  std::vector<MovieCaption> Captions() const;

  // Input hooks of the control model.
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnMouseMove(int button, int shift, float x, float y) override;
  void OnMouseUp(int button, int shift, float x, float y) override;
  void OnClick() override;
  bool WantsDoubleClicks() const override { return false; }  // quick presses are presses
  void SetVisible(bool v) override;

  // For the stand-ins.
  void RaiseCommand(const std::string& command, const std::string& args);
  void Redraw();  // draws the current look into Surface() now
  bool Hovered() const { return hovered_; }

 protected:
  void OnGeometryChanged(bool sizeChanged) override;
  void OnAttached() override;
  void OnEnabledChanged() override;

 private:
  // Holders that copy as empty: a control array's new element loads its own stand-in.
  struct StandInSlot {
    StandInSlot();
    StandInSlot(const StandInSlot&);
    StandInSlot& operator=(const StandInSlot&) = delete;
    ~StandInSlot();
    StandIn* get() const { return p.get(); }
    // A stand-in replaced while one of its own calls runs (a handler of its command loaded
    // another movie) lives on until that call has returned.
    void Replace(std::unique_ptr<StandIn> next);
    std::unique_ptr<StandIn> p;
    std::vector<std::unique_ptr<StandIn>> retired;
    int calls = 0;
  };
  // Calls into the stand-in through this guard; returns what the call returned, and false when
  // the call replaced the stand-in (nothing of the old one may be drawn then).
  template <class F>
  bool Call(F&& f);
  struct TimerSlot {
    TimerSlot();
    TimerSlot(const TimerSlot&);
    TimerSlot& operator=(const TimerSlot&) = delete;
    ~TimerSlot();
    std::unique_ptr<ard::ui::Timer> p;
  };

  void Load();
  void Tick();
  void UpdateClock();

  std::string movie_;
  int frame_ = 0;
  bool playing_ = false;
  bool hovered_ = false;
  int64_t lastTick_ = 0;
  int64_t frameTime_ = 0;  // ms gathered towards the next frame
  std::map<std::string, std::string> variables_;
  StandInSlot standIn_;
  TimerSlot timer_;
  std::vector<Look> looksToCome_;
  mutable std::vector<ard::ui::Canvas::PlacedPicture> drawingsToCome_;  // of looksToCome_ at
  mutable int drawingsToComeW_ = -1, drawingsToComeH_ = -1;             // this size
  ard::ui::SurfaceSlot surface_;
};

}  // namespace ard::movie
