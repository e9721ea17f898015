#pragma once
// Sound playback: mp3 and wav clips, played on mixer channels so that a feedback sound and a
// spoken number can overlap. Where the machine has no sound device everything still works and
// is silent: a clip then counts as ended at once (while the device is still being opened it
// counts as playing).
#include <functional>
#include <memory>
#include <string>

namespace ard::media {

// Opens the audio device once and waits for it; false when there is none (playback is then
// silent).
bool InitAudio();
// Starts opening the audio device (the sound library loaded first) on a thread of its own, for a
// time the program has to spare; the first sound starts it otherwise. A sound asked for while
// the device is being opened returns at once and plays once it is open. Does nothing once started.
void PrepareAudio();
// Waits for an opening that has started (returns at once when none has); true when the device is open.
bool WaitForAudio();
void ShutdownAudio();
// Waits for the device to be opened; false when there is none.
bool AudioAvailable();

// For tests: called on the thread that opens the device, before it is opened; false stands for a
// machine without a sound device. Empty: the device is opened at once.
void SetDeviceGateForTesting(std::function<bool()> gate);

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
