#include "platform/media/Media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <future>
#include <system_error>

namespace ard::media {
namespace {

// The mixer library is opened at run time, not linked: with its decoders it brings two dozen
// libraries whose loading every start would pay before a window shows. The window has it opened
// on a worker thread while it waits for input a while after it first showed (PrepareAudio), so
// that the first screen that speaks does not pay it either; a sound asked for before that opens
// it then.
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

// The worker's opening of the mixer library; gMix is the worker's until this is waited for.
std::future<bool> gLoading;

void WaitForLoading() {
  if (gLoading.valid()) gLoading.get();
}

// Every clip the program plays is made at 22.05 kHz, mono: the device is opened at that rate, so
// that a clip loads without being resampled (a long spoken number took tens of milliseconds to
// resample on the thread that opens the screen), and the buffer of 1024 frames keeps the same
// 46 ms as 2048 at 44.1 kHz.
constexpr int kClipRate = 22050;
constexpr int kBufferFrames = 1024;

enum class AudioState { Unknown, Ready, Unavailable };
AudioState gState = AudioState::Unknown;
int gFrequency = kClipRate;
Uint16 gFormat = AUDIO_S16SYS;
int gChannels = 2;

}  // namespace

void PrepareAudio() {
  if (gState != AudioState::Unknown || gLoading.valid() || gMix.library) return;
  try {
    gLoading = std::async(std::launch::async, LoadMixer);
  } catch (const std::system_error&) {
    // No thread to spare: the first sound opens the library itself.
  }
}

bool InitAudio() {
  if (gState != AudioState::Unknown) return gState == AudioState::Ready;
  WaitForLoading();
  gState = AudioState::Unavailable;
  if (!LoadMixer()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (gMix.OpenAudio(kClipRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  gMix.Init(MIX_INIT_MP3);
  gMix.AllocateChannels(16);
  gMix.QuerySpec(&gFrequency, &gFormat, &gChannels);
  gState = AudioState::Ready;
  return true;
}

void ShutdownAudio() {
  WaitForLoading();
  if (gState == AudioState::Ready) {
    gMix.HaltChannel(-1);
    gMix.CloseAudio();
    gMix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gState = AudioState::Unknown;
}

bool AudioAvailable() { return InitAudio(); }

struct MediaControl::Impl {
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
  bool started = false;
  bool stopped = false;
};

MediaControl::MediaControl() : impl_(std::make_unique<Impl>()) {}

MediaControl::~MediaControl() {
  Stop();
  if (impl_->chunk) gMix.FreeChunk(impl_->chunk);
}

bool MediaControl::Open(const std::string& path) {
  Stop();
  if (impl_->chunk) {
    gMix.FreeChunk(impl_->chunk);
    impl_->chunk = nullptr;
  }
  impl_->started = impl_->stopped = false;
  if (!InitAudio()) {
    // Silent machine: the clip only has to exist.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  impl_->chunk = gMix.LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
  return impl_->chunk != nullptr;
}

bool MediaControl::IsOpen() const { return impl_->chunk != nullptr || (gState == AudioState::Unavailable); }

bool MediaControl::Run() {
  impl_->started = true;
  impl_->stopped = false;
  if (!impl_->chunk) return false;
  if (impl_->channel >= 0 && gMix.GetChunk(impl_->channel) == impl_->chunk) gMix.HaltChannel(impl_->channel);
  impl_->channel = gMix.PlayChannelTimed(-1, impl_->chunk, 0, -1);
  return impl_->channel >= 0;
}

void MediaControl::Stop() {
  if (impl_->channel >= 0 && gState == AudioState::Ready && gMix.GetChunk(impl_->channel) == impl_->chunk)
    gMix.HaltChannel(impl_->channel);
  impl_->channel = -1;
  impl_->stopped = true;
}

bool MediaControl::Ended() const {
  if (!impl_->chunk || impl_->stopped || impl_->channel < 0) return true;
  return !gMix.Playing(impl_->channel) || gMix.GetChunk(impl_->channel) != impl_->chunk;
}

int MediaControl::DurationMs() const {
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
