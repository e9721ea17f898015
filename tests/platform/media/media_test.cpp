#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace ard::media
