#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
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
