#include "platform/media/Media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/Files.h"

namespace ard::media {
namespace {

// The mixer library is opened at run time, not linked: with its decoders it brings two dozen
// libraries whose loading every start would pay before a window shows.
struct Mixer {
  void* library = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
};
// Written by the thread that opens the device, before the state leaves Opening.
Mixer gMix;

template <typename F>
bool Bind(F& fn, const char* name) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(gMix.library, name));
  return fn != nullptr;
}

bool LoadMixer() {
  if (gMix.library) return true;
  gMix.library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!gMix.library) return false;
  const bool all = Bind(gMix.OpenAudio, "Mix_OpenAudio") && Bind(gMix.Init, "Mix_Init") &&
                   Bind(gMix.AllocateChannels, "Mix_AllocateChannels") && Bind(gMix.QuerySpec, "Mix_QuerySpec") &&
                   Bind(gMix.HaltChannel, "Mix_HaltChannel") && Bind(gMix.CloseAudio, "Mix_CloseAudio") &&
                   Bind(gMix.Quit, "Mix_Quit") && Bind(gMix.FreeChunk, "Mix_FreeChunk") &&
                   Bind(gMix.LoadWAV_RW, "Mix_LoadWAV_RW") && Bind(gMix.GetChunk, "Mix_GetChunk") &&
                   Bind(gMix.PlayChannelTimed, "Mix_PlayChannelTimed") && Bind(gMix.Playing, "Mix_Playing");
  if (!all) {
    SDL_UnloadObject(gMix.library);
    gMix = {};
  }
  return all;
}

// Every clip the program plays is made at 22.05 kHz, mono: the device is opened at that rate, so
// that a clip loads without being resampled (a long spoken number took tens of milliseconds to
// resample on the thread that opens the screen), and the buffer of 1024 frames keeps the same
// 46 ms as 2048 at 44.1 kHz.
constexpr int kClipRate = 22050;
constexpr int kBufferFrames = 1024;

// The device is opened on a thread of its own (Opening): the mixer library with its decoders
// takes a while to load, and the sound system takes a tenth of a second or more to say that the
// machine has no device (shutting it down then waits for its device watcher). A sound asked for
// meanwhile keeps its clip's bytes and is played by that thread once the device is open.
enum class AudioState { Unknown, Opening, Ready, Unavailable };

struct Playback {
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
  bool started = false;
  bool stopped = false;
  // Waiting for the device: the clip's bytes, and whether it is to play once the device is open.
  bool waiting = false;
  bool wanted = false;
  std::string bytes;
};

// Guards the state, the list of waiting playbacks and every playback's fields (the opening thread
// writes those of the waiting ones).
std::mutex gLock;
std::condition_variable gSettled;
AudioState gState = AudioState::Unknown;
std::vector<Playback*> gWaiting;
int gFrequency = kClipRate;
Uint16 gFormat = AUDIO_S16SYS;
int gChannels = 2;
std::function<bool()> gGate;
// The opening thread; declared after what it uses, so that it is waited for before they go.
std::future<void> gOpening;

void PlayLocked(Playback& p) {
  if (!p.chunk) return;
  if (p.channel >= 0 && gMix.GetChunk(p.channel) == p.chunk) gMix.HaltChannel(p.channel);
  p.channel = gMix.PlayChannelTimed(-1, p.chunk, 0, -1);
}

void StopLocked(Playback& p) {
  p.wanted = false;
  if (p.channel >= 0 && gState == AudioState::Ready && gMix.GetChunk(p.channel) == p.chunk) gMix.HaltChannel(p.channel);
  p.channel = -1;
  p.stopped = true;
}

void ForgetLocked(Playback& p) {
  StopLocked(p);
  if (p.waiting) std::erase(gWaiting, &p);
  p.waiting = false;
  p.bytes.clear();
  if (p.chunk) gMix.FreeChunk(p.chunk);
  p.chunk = nullptr;
}

void OpenDevice() {
  std::function<bool()> gate;
  {
    std::lock_guard lock(gLock);
    gate = gGate;
  }
  const bool gateOpen = !gate || gate();
  bool ok = gateOpen && LoadMixer() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (ok && gMix.OpenAudio(kClipRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ok = false;
  }
  int frequency = kClipRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  if (ok) {
    gMix.Init(MIX_INIT_MP3);
    gMix.AllocateChannels(16);
    gMix.QuerySpec(&frequency, &format, &channels);
  }
  std::lock_guard lock(gLock);
  gFrequency = frequency;
  gFormat = format;
  gChannels = channels;
  gState = ok ? AudioState::Ready : AudioState::Unavailable;
  for (Playback* p : gWaiting) {
    if (ok) {
      p->chunk = gMix.LoadWAV_RW(SDL_RWFromConstMem(p->bytes.data(), static_cast<int>(p->bytes.size())), 1);
      if (p->wanted) PlayLocked(*p);
    }
    p->waiting = p->wanted = false;
    std::string().swap(p->bytes);
  }
  gWaiting.clear();
  gSettled.notify_all();
  // SDL keeps per-thread data (its error text) for a thread it did not start until told.
  SDL_TLSCleanup();
}

}  // namespace

void PrepareAudio() {
  {
    std::lock_guard lock(gLock);
    if (gState != AudioState::Unknown) return;
    gState = AudioState::Opening;
  }
  // The sound system's news of devices come and gone would wake the window's wait for input from
  // the opening thread for nothing: the program plays on the device it opened or on none.
  SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
  SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
  try {
    gOpening = std::async(std::launch::async, OpenDevice);
    return;
  } catch (const std::system_error&) {
    // No thread to spare: the device is opened here.
  }
  OpenDevice();
}

bool InitAudio() {
  PrepareAudio();
  return WaitForAudio();
}

bool WaitForAudio() {
  std::unique_lock lock(gLock);
  gSettled.wait(lock, [] { return gState != AudioState::Opening; });
  return gState == AudioState::Ready;
}

void ShutdownAudio() {
  if (gOpening.valid()) gOpening.get();
  std::lock_guard lock(gLock);
  if (gState == AudioState::Ready) {
    gMix.HaltChannel(-1);
    gMix.CloseAudio();
    gMix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gState = AudioState::Unknown;
}

bool AudioAvailable() { return InitAudio(); }

void SetDeviceGateForTesting(std::function<bool()> gate) {
  std::lock_guard lock(gLock);
  gGate = std::move(gate);
}

struct MediaControl::Impl : Playback {};

MediaControl::MediaControl() : impl_(std::make_unique<Impl>()) {}

MediaControl::~MediaControl() {
  std::lock_guard lock(gLock);
  ForgetLocked(*impl_);
}

bool MediaControl::Open(const std::string& path) {
  PrepareAudio();
  std::lock_guard lock(gLock);
  Playback& p = *impl_;
  ForgetLocked(p);
  p.started = p.stopped = false;
  switch (gState) {
    case AudioState::Ready:
      p.chunk = gMix.LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
      return p.chunk != nullptr;
    case AudioState::Opening: {
      std::optional<std::string> bytes = files::ReadFile(path);
      if (!bytes) return false;
      p.bytes = std::move(*bytes);
      p.waiting = true;
      gWaiting.push_back(&p);
      return true;
    }
    default: {
      // Silent machine: the clip only has to exist.
      std::FILE* f = std::fopen(path.c_str(), "rb");
      if (!f) return false;
      std::fclose(f);
      return true;
    }
  }
}

bool MediaControl::IsOpen() const {
  std::lock_guard lock(gLock);
  return impl_->chunk != nullptr || impl_->waiting || gState == AudioState::Unavailable;
}

bool MediaControl::Run() {
  std::lock_guard lock(gLock);
  Playback& p = *impl_;
  p.started = true;
  p.stopped = false;
  if (p.waiting) {
    p.wanted = true;
    return true;
  }
  PlayLocked(p);
  return p.channel >= 0;
}

void MediaControl::Stop() {
  std::lock_guard lock(gLock);
  StopLocked(*impl_);
}

bool MediaControl::Ended() const {
  std::lock_guard lock(gLock);
  const Playback& p = *impl_;
  if (p.waiting) return !p.wanted;
  if (!p.chunk || p.stopped || p.channel < 0) return true;
  return !gMix.Playing(p.channel) || gMix.GetChunk(p.channel) != p.chunk;
}

int MediaControl::DurationMs() const {
  std::lock_guard lock(gLock);
  if (!impl_->chunk) return 0;
  int bytesPerFrame = (SDL_AUDIO_BITSIZE(gFormat) / 8) * gChannels;
  if (bytesPerFrame <= 0 || gFrequency <= 0) return 0;
  return static_cast<int>(static_cast<long long>(impl_->chunk->alen) * 1000 / bytesPerFrame / gFrequency);
}

std::unique_ptr<MediaControl> PlayFile(const std::string& path) {
  auto m = std::make_unique<MediaControl>();
  if (!m->Open(path)) return nullptr;
  m->Run();
  return m;
}

}  // namespace ard::media
