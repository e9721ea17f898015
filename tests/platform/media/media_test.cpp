#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "platform/media/Media.h"

namespace ard::media {
namespace {

const std::string kClips = std::string(ARDELUNE_APP_DIR) + "/Common/Sound/";

TEST(Media, PlaysAMadeClipToItsEnd) {
  auto m = PlayFile(kClips + "hai.mp3");
  ASSERT_NE(m, nullptr);
  // Every test program plays into the dummy sound driver, which is always there.
  ASSERT_TRUE(AudioAvailable());
  EXPECT_GT(m->DurationMs(), 100);
  EXPECT_LT(m->DurationMs(), 3000);
  EXPECT_FALSE(m->Ended());
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!m->Ended() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(m->Ended());
}

TEST(Media, JoinedClipsPlayAsOneLongerClip) {
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  std::string joined = std::string(ARDELUNE_TEST_TMP) + "/joined.mp3";
  {
    std::ofstream out(joined, std::ios::binary);
    for (const char* w : {"hai", "muoi", "lam"}) {
      std::ifstream in(kClips + w + ".mp3", std::ios::binary);
      out << in.rdbuf();
    }
  }
  MediaControl one, three;
  ASSERT_TRUE(one.Open(kClips + "hai.mp3"));
  ASSERT_TRUE(three.Open(joined));
  ASSERT_TRUE(AudioAvailable());
  EXPECT_GT(three.DurationMs(), one.DurationMs() * 2);
}

TEST(Media, MissingFileAndStopAreHarmless) {
  EXPECT_EQ(PlayFile(kClips + "no-such-clip.mp3"), nullptr);
  MediaControl m;
  EXPECT_FALSE(m.Open(kClips + "no-such-clip.wav"));
  EXPECT_FALSE(m.Run());
  m.Stop();
  EXPECT_TRUE(m.Ended());
  auto playing = PlayFile(kClips + "ba.mp3");
  ASSERT_NE(playing, nullptr);
  playing->Stop();
  EXPECT_TRUE(playing->Ended());
}

// The program decodes and mixes its clips itself: a WAV lasts what its header says, it overlaps
// an MP3 playing at the same time, and playing maps none of the sound libraries' own decoders
// (the mixer library brings a MIDI synthesiser with a second C++ runtime and a dozen more).
TEST(Media, AWavLastsWhatItsHeaderSaysAndPlaysWithNoDecoderLibraryMapped) {
  const std::string wav = std::string(ARDELUNE_APP_DIR) + "/Common/Flash/Sound/sound1.wav";
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
  };
  uint32_t channels = 0, rate = 0, bits = 0, dataBytes = 0;
  for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + ((u32(at + 4) + 1) & ~1u)) {
    if (bytes.compare(at, 4, "fmt ") == 0) {
      channels = u32(at + 10) & 0xFFFF;
      rate = u32(at + 12);
      bits = u32(at + 22) & 0xFFFF;
    } else if (bytes.compare(at, 4, "data") == 0) {
      dataBytes = u32(at + 4);
      break;
    }
  }
  ASSERT_GT(channels * rate * bits, 0u);
  const double headerMs = dataBytes * 1000.0 / (rate * channels * bits / 8);
  MediaControl clip;
  ASSERT_TRUE(clip.Open(wav));
  ASSERT_TRUE(AudioAvailable());
  EXPECT_NEAR(clip.DurationMs(), headerMs, 3);
  ASSERT_TRUE(clip.Run());
  auto spoken = PlayFile(kClips + "hai.mp3");
  ASSERT_NE(spoken, nullptr);
  EXPECT_FALSE(clip.Ended());
  EXPECT_FALSE(spoken->Ended());
  std::ifstream mapsFile("/proc/self/maps");
  const std::string maps((std::istreambuf_iterator<char>(mapsFile)), std::istreambuf_iterator<char>());
  for (const char* library : {"libSDL2_mixer", "libfluidsynth", "libmodplug", "libopusfile"})
    EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
}

// The device is opened on a thread of its own (here held at its gate until the test lets it go):
// a sound asked while it is being opened returns at once, counts as playing and plays once the
// device is open; a machine without a device, a clip stopped or released meanwhile cost nothing.
struct OpeningCase {
  const char* name;
  bool preparedAtIdle;  // the window asked for the device before the first sound
  bool device;
  enum { Keep, StopIt, ReleaseIt } meanwhile;
};

class WhileTheDeviceOpens : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(WhileTheDeviceOpens, AFirstSoundReturnsAtOnce) {
  using namespace std::chrono_literals;
  const OpeningCase& c = GetParam();
  ShutdownAudio();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> gateReached{false};
  SetDeviceGateForTesting([&, released] {
    gateReached = true;
    released.wait_for(5s);
    return c.device;
  });
  const auto began = std::chrono::steady_clock::now();
  if (c.preparedAtIdle) PrepareAudio();
  std::unique_ptr<MediaControl> m = PlayFile(kClips + "hai.mp3");
  const auto took = std::chrono::steady_clock::now() - began;
  const bool endedWhileOpening = !m || m->Ended();
  if (m && c.meanwhile == OpeningCase::StopIt) m->Stop();
  if (c.meanwhile == OpeningCase::ReleaseIt) m.reset();
  release.set_value();
  EXPECT_LT(took, 1s) << "the sound waited for the device";
  const bool available = AudioAvailable();
  SetDeviceGateForTesting({});
  EXPECT_TRUE(gateReached);
  EXPECT_EQ(available, c.device);
  if (c.meanwhile != OpeningCase::ReleaseIt) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(endedWhileOpening) << "a clip waiting for the device counts as playing";
    EXPECT_TRUE(m->IsOpen());
    const bool plays = c.device && c.meanwhile == OpeningCase::Keep;
    EXPECT_EQ(m->Ended(), !plays);
    if (c.device) {
      EXPECT_GT(m->DurationMs(), 100);
    }
  }
  m.reset();
  ShutdownAudio();
}

INSTANTIATE_TEST_SUITE_P(Media, WhileTheDeviceOpens,
                         ::testing::Values(OpeningCase{"FirstSound", false, true, OpeningCase::Keep},
                                           OpeningCase{"PreparedAtIdle", true, true, OpeningCase::Keep},
                                           OpeningCase{"NoDevice", false, false, OpeningCase::Keep},
                                           OpeningCase{"NoDevicePreparedAtIdle", true, false, OpeningCase::Keep},
                                           OpeningCase{"StoppedMeanwhile", false, true, OpeningCase::StopIt},
                                           OpeningCase{"ReleasedMeanwhile", true, true, OpeningCase::ReleaseIt}),
                         [](const ::testing::TestParamInfo<OpeningCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ard::media
