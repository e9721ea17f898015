#include "platform/media/Media.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/Files.h"

namespace ard::media {
namespace {

// Every clip the program plays is made at 22.05 kHz, mono: the device is opened at that rate, so
// that a clip is only widened to two channels, never resampled, and a buffer of 1024 frames keeps
// 46 ms. Clips are decoded whole when opened and mixed here, on the device's own thread: a
// feedback sound and a spoken number overlap.
constexpr int kClipRate = 22050;
constexpr int kBufferFrames = 1024;
constexpr int kDeviceChannels = 2;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr int kFrameBytes = kDeviceChannels * 2;

// The MP3 decoder of the system's sound libraries, opened at the first MP3 clip (the sound
// server's file library already maps it into the program); only its plain C entry points are
// used, declared here as the library exports them.
struct Mp3Decoder {
  using Handle = struct Mp3Handle;
  void* library = nullptr;
  int (*init)() = nullptr;
  Handle* (*create)(const char*, int*) = nullptr;
  void (*destroy)(Handle*) = nullptr;
  int (*openFeed)(Handle*) = nullptr;
  int (*decode)(Handle*, const unsigned char*, size_t, unsigned char*, size_t, size_t*) = nullptr;
  int (*getFormat)(Handle*, long*, int*, int*) = nullptr;
};
constexpr int kMp3Ok = 0, kMp3NeedMore = -10, kMp3NewFormat = -11, kMp3Done = -12;
constexpr int kMp3Signed16 = 0xD0;

template <typename F>
bool Bind(void* library, F& fn, const char* name) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return fn != nullptr;
}

const Mp3Decoder* Mp3() {
  static const Mp3Decoder decoder = [] {
    Mp3Decoder d;
    d.library = SDL_LoadObject("libmpg123.so.0");
    if (!d.library) return d;
    if (!Bind(d.library, d.init, "mpg123_init") || !Bind(d.library, d.create, "mpg123_new") ||
        !Bind(d.library, d.destroy, "mpg123_delete") || !Bind(d.library, d.openFeed, "mpg123_open_feed") ||
        !Bind(d.library, d.decode, "mpg123_decode") || !Bind(d.library, d.getFormat, "mpg123_getformat")) {
      SDL_UnloadObject(d.library);
      return Mp3Decoder{};
    }
    d.init();
    return d;
  }();
  return decoder.library ? &decoder : nullptr;
}

// Samples of `format` / `channels` / `rate` turned into the device's; empty when they cannot be.
std::vector<uint8_t> ToDevice(const uint8_t* data, size_t size, SDL_AudioFormat format, int channels, int rate) {
  if (size == 0 || size > static_cast<size_t>(INT32_MAX / 8) || channels < 1 || channels > 8 || rate < 1) return {};
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, kDeviceFormat,
                                      static_cast<Uint8>(kDeviceChannels), kClipRate);
  if (built < 0) return {};
  std::vector<uint8_t> out(size * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(out.data(), data, size);
  if (built == 0) {
    out.resize(size);
  } else {
    cvt.buf = out.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    out.resize(static_cast<size_t>(cvt.len_cvt));
  }
  out.resize(out.size() / kFrameBytes * kFrameBytes);
  return out;
}

std::vector<uint8_t> DecodeWav(const std::string& bytes) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return {};
  std::vector<uint8_t> out = ToDevice(buffer, length, spec.format, spec.channels, spec.freq);
  SDL_FreeWAV(buffer);
  return out;
}

std::vector<uint8_t> DecodeMp3(const std::string& bytes) {
  const Mp3Decoder* mp3 = Mp3();
  if (!mp3) return {};
  int error = 0;
  Mp3Decoder::Handle* h = mp3->create(nullptr, &error);
  if (!h) return {};
  std::vector<uint8_t> pcm;
  long rate = 0;
  int channels = 0, encoding = 0;
  bool ok = mp3->openFeed(h) == kMp3Ok;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t inSize = bytes.size();
  unsigned char out[32768];
  while (ok) {
    size_t done = 0;
    const int r = mp3->decode(h, in, inSize, out, sizeof out, &done);
    in = nullptr;
    inSize = 0;
    if (r == kMp3NewFormat) {
      ok = mp3->getFormat(h, &rate, &channels, &encoding) == kMp3Ok && encoding == kMp3Signed16;
      continue;
    }
    pcm.insert(pcm.end(), out, out + done);
    if (r == kMp3NeedMore || r == kMp3Done) break;
    if (r != kMp3Ok) ok = false;
  }
  mp3->destroy(h);
  if (!ok || rate <= 0 || rate > INT32_MAX) return {};
  return ToDevice(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, static_cast<int>(rate));
}

// A clip's samples in the device's format, told by content: empty when it is neither.
std::vector<uint8_t> Decode(const std::string& bytes) {
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) return DecodeWav(bytes);
  return DecodeMp3(bytes);
}

// The device is opened on a thread of its own (Opening): the sound system takes a tenth of a
// second or more to say that the machine has no device (shutting it down then waits for its
// device watcher). A sound asked for meanwhile keeps its clip's bytes and is decoded and played
// by that thread once the device is open.
enum class AudioState { Unknown, Opening, Ready, Unavailable };

struct Playback {
  std::vector<uint8_t> pcm;  // decoded, in the device's format
  bool loaded = false;
  size_t position = 0;
  bool playing = false;  // mixed by the device now
  bool started = false;
  bool stopped = false;
  // Waiting for the device: the clip's bytes, and whether it is to play once the device is open.
  bool waiting = false;
  bool wanted = false;
  std::string bytes;
};

struct Shared {
  std::mutex lock;
  std::condition_variable settled;
  AudioState state = AudioState::Unknown;
  SDL_AudioDeviceID device = 0;
  std::vector<Playback*> waiting, playing;
  std::function<bool()> gate;
};
// Never destroyed: the device's thread may still be mixing while the program exits.
Shared& TheShared() {
  static Shared* shared = new Shared();
  return *shared;
}
// The lock guards the state, the lists and every playback's fields; the device's thread takes
// it to mix.
std::mutex& gLock = TheShared().lock;
std::condition_variable& gSettled = TheShared().settled;
AudioState& gState = TheShared().state;
SDL_AudioDeviceID& gDevice = TheShared().device;
std::vector<Playback*>& gWaiting = TheShared().waiting;
std::vector<Playback*>& gPlaying = TheShared().playing;
std::function<bool()>& gGate = TheShared().gate;
// The opening thread; declared after what it uses, so that it is waited for before they go.
std::future<void> gOpening;

void MixInto(void*, Uint8* stream, int len) {
  SDL_memset(stream, 0, static_cast<size_t>(len));
  std::lock_guard lock(gLock);
  for (Playback* p : gPlaying) {
    const size_t left = p->pcm.size() - std::min(p->position, p->pcm.size());
    const size_t n = std::min(left, static_cast<size_t>(len));
    if (n > 0)
      SDL_MixAudioFormat(stream, p->pcm.data() + p->position, kDeviceFormat, static_cast<Uint32>(n), SDL_MIX_MAXVOLUME);
    p->position += n;
    if (p->position >= p->pcm.size()) p->playing = false;
  }
  std::erase_if(gPlaying, [](const Playback* p) { return !p->playing; });
}

void PlayLocked(Playback& p) {
  if (!p.loaded || p.pcm.empty()) return;
  p.position = 0;
  if (!p.playing) gPlaying.push_back(&p);
  p.playing = true;
}

void StopLocked(Playback& p) {
  p.wanted = false;
  if (p.playing) std::erase(gPlaying, &p);
  p.playing = false;
  p.stopped = true;
}

void ForgetLocked(Playback& p) {
  StopLocked(p);
  if (p.waiting) std::erase(gWaiting, &p);
  p.waiting = false;
  p.bytes.clear();
  std::vector<uint8_t>().swap(p.pcm);
  p.loaded = false;
}

void LoadLocked(Playback& p, const std::string& bytes) {
  p.pcm = Decode(bytes);
  p.loaded = !p.pcm.empty();
}

void OpenDevice() {
  std::function<bool()> gate;
  {
    std::lock_guard lock(gLock);
    gate = gGate;
  }
  const bool gateOpen = !gate || gate();
  SDL_AudioDeviceID device = 0;
  if (gateOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kClipRate;
    want.format = kDeviceFormat;
    want.channels = kDeviceChannels;
    want.samples = kBufferFrames;
    want.callback = MixInto;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  {
    std::lock_guard lock(gLock);
    gDevice = device;
    gState = device ? AudioState::Ready : AudioState::Unavailable;
    for (Playback* p : gWaiting) {
      if (device) {
        LoadLocked(*p, p->bytes);
        if (p->wanted) PlayLocked(*p);
      }
      p->waiting = p->wanted = false;
      std::string().swap(p->bytes);
    }
    gWaiting.clear();
  }
  if (device) SDL_PauseAudioDevice(device, 0);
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
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard lock(gLock);
    device = gDevice;
    gDevice = 0;
    for (Playback* p : gPlaying) p->playing = false;
    gPlaying.clear();
  }
  // Closing waits for the device's thread, which mixes under the lock: not held here.
  if (device) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::lock_guard lock(gLock);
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
  Playback& p = *impl_;
  AudioState state;
  {
    std::lock_guard lock(gLock);
    ForgetLocked(p);
    p.started = p.stopped = false;
    state = gState;
  }
  if (state != AudioState::Ready && state != AudioState::Opening) {
    // Silent machine: the clip only has to exist.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  std::optional<std::string> bytes = files::ReadFile(path);
  if (!bytes) return false;
  {
    std::lock_guard lock(gLock);
    if (gState == AudioState::Opening) {
      p.bytes = std::move(*bytes);
      p.waiting = true;
      gWaiting.push_back(&p);
      return true;
    }
    if (gState != AudioState::Ready) return true;  // the device turned out missing meanwhile
  }
  // Decoded without the lock, which the device's thread needs to mix what already plays.
  std::vector<uint8_t> pcm = Decode(*bytes);
  std::lock_guard lock(gLock);
  p.pcm = std::move(pcm);
  p.loaded = !p.pcm.empty();
  return p.loaded;
}

bool MediaControl::IsOpen() const {
  std::lock_guard lock(gLock);
  return impl_->loaded || impl_->waiting || gState == AudioState::Unavailable;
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
  return p.playing;
}

void MediaControl::Stop() {
  std::lock_guard lock(gLock);
  StopLocked(*impl_);
}

bool MediaControl::Ended() const {
  std::lock_guard lock(gLock);
  const Playback& p = *impl_;
  if (p.waiting) return !p.wanted;
  return !p.playing;
}

int MediaControl::DurationMs() const {
  std::lock_guard lock(gLock);
  return static_cast<int>(static_cast<long long>(impl_->pcm.size()) * 1000 / kFrameBytes / kClipRate);
}

std::unique_ptr<MediaControl> PlayFile(const std::string& path) {
  auto m = std::make_unique<MediaControl>();
  if (!m->Open(path)) return nullptr;
  m->Run();
  return m;
}

}  // namespace ard::media
