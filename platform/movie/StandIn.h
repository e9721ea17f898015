#pragma once
// What every stand-in movie does: draw its look for the current frame and state, take the
// pointer, and (for the animated ones) let time pass. The Movie control owns one and calls it;
// a stand-in talks back through the Movie (RaiseCommand, Redraw, the frame and variables).
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/movie/MovieTable.h"
#include "platform/ui/Canvas.h"

namespace ard::movie {

class StandIn {
 public:
  explicit StandIn(const MovieSpec& spec) : kind_(spec.kind) {}
  virtual ~StandIn() = default;
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  const std::string& KindName() const { return kind_; }

  // The timeline: how many frames, how long each lasts, whether it wraps at the end.
  virtual int TotalFrames() const { return 1; }
  virtual int FrameMs() const { return 80; }
  virtual bool Loops() const { return false; }
  // Whether the movie needs the clock while it plays (timeline or game); static looks do not.
  virtual bool Animates() const { return TotalFrames() > 1; }
  // Time passes while playing; returns true when the look changed (the frame advance is the
  // Movie's own and redraws by itself).
  virtual bool Advance(Movie& movie, int elapsedMs) { return false; }

  // Draws the look for movie.FrameNum() onto a cleared canvas of w x h twips.
  virtual void Draw(const Movie& movie, ui::Canvas& canvas, float w, float h) const = 0;

  virtual std::vector<HotSpot> HotSpots(const Movie& movie) const { return {}; }
  virtual std::vector<MovieCaption> Captions(const Movie& movie, float w, float h) const { return {}; }

  // Events; return true when the look changed.
  virtual bool FrameChanged(Movie& movie) { return true; }
  virtual bool VariableChanged(Movie& movie, const std::string& name) { return false; }
  virtual bool PlayStateChanged(Movie& movie) { return false; }
  virtual bool MouseEnter(Movie& movie) { return false; }
  virtual bool MouseLeave(Movie& movie) { return false; }
  virtual bool MouseDown(Movie& movie, float x, float y) { return false; }
  virtual bool MouseMove(Movie& movie, float x, float y, bool buttonHeld) { return false; }
  virtual bool MouseUp(Movie& movie, float x, float y) { return false; }
  virtual bool Click(Movie& movie) { return false; }

 private:
  std::string kind_;
};

// Makes the stand-in of a movie entry (nullptr for a kind we do not know).
std::unique_ptr<StandIn> MakeStandIn(const MovieSpec& spec);

// The kinds, one factory each (defined beside each kind).
std::unique_ptr<StandIn> MakeButton(const MovieSpec& spec);
std::unique_ptr<StandIn> MakePad(const MovieSpec& spec);
std::unique_ptr<StandIn> MakeScene(const MovieSpec& spec);
std::unique_ptr<StandIn> MakeGame(const MovieSpec& spec);
std::unique_ptr<StandIn> MakeClock(const MovieSpec& spec);
std::unique_ptr<StandIn> MakeWindowView(const MovieSpec& spec);
std::unique_ptr<StandIn> MakeCalculator(const MovieSpec& spec);

}  // namespace ard::movie
