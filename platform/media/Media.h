#pragma once
// Sound playback: mp3 and wav clips, played on mixer channels so that a feedback sound and a
// spoken number can overlap. Where the machine has no sound device everything still works and
// is silent: a clip then counts as ended at once.
#include <memory>
#include <string>

namespace ard::media {

// Opens the audio device once; false when there is none (playback is then silent).
bool InitAudio();
// Starts loading the sound library on a worker thread, for a time the program has to spare
// (it waits for input); InitAudio then only opens the device. Does nothing once started.
void PrepareAudio();
void ShutdownAudio();
bool AudioAvailable();

// One loaded clip and its playback, the stand-in for a media control: open, run, stop, and
// tell when it has ended. Releasing it stops what it plays.
class MediaControl {
 public:
  MediaControl();
  ~MediaControl();
  MediaControl(const MediaControl&) = delete;
  MediaControl& operator=(const MediaControl&) = delete;

  // Loads the whole file into memory (so the file may be rewritten at once); false when the
  // file is missing or unreadable.
  bool Open(const std::string& path);
  bool Run();
  void Stop();
  bool IsOpen() const;
  // True once a clip has played to its end, was stopped, or could not be played.
  bool Ended() const;
  // Length of the clip in milliseconds (0 when unknown or not open).
  int DurationMs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Convenience: a new control that plays the file at once (nullptr when it cannot be opened).
std::unique_ptr<MediaControl> PlayFile(const std::string& path);

}  // namespace ard::media
