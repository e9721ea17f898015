#include "platform/ui/PixelMemory.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace ard::ui {
namespace {

namespace pm = pixel_memory;

long MinorFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

long Resident() {
  long pages = 0, rss = 0;
  std::ifstream("/proc/self/statm") >> pages >> rss;
  return rss * sysconf(_SC_PAGESIZE);
}

bool AllBytes(const void* p, size_t n, unsigned char v) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != v) return false;
  return true;
}

class PixelMemory : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer build leaves SDL's blocks to the C library";
#endif
    pm::Install();
    pm::ReleaseKept();
  }
  void TearDown() override {
    pm::SetExpectedBytes(0);
    pm::ReleaseKept();
  }
};

// A window's texture freed is the next one's, its pages already there; given back, it is gone.
TEST_F(PixelMemory, AFreedTextureServesTheNextOfItsSizeUntilGivenBack) {
  const size_t live = pm::LiveBytes();
  constexpr size_t kBytes = 800 * 600 * 4;
  SDL_Surface* first = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(first, nullptr);
  EXPECT_GE(pm::LiveBytes() - live, kBytes);
  std::memset(first->pixels, 0x5A, kBytes);
  SDL_FreeSurface(first);
  EXPECT_EQ(pm::LiveBytes(), live);
  EXPECT_GE(pm::KeptBytes(), kBytes);

  const long before = MinorFaults();
  SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(second, nullptr);
  std::memset(second->pixels, 0x33, kBytes);
  EXPECT_LT(MinorFaults() - before, static_cast<long>(kBytes / 4096 / 10));
  EXPECT_EQ(pm::KeptBytes(), 0u);
  SDL_FreeSurface(second);

  pm::ReleaseKept();
  EXPECT_EQ(pm::KeptBytes(), 0u);
  EXPECT_EQ(pm::LiveBytes(), live);
}

// Every way SDL asks for memory gives what it asks for, whichever side a block lies on.
TEST_F(PixelMemory, ClearedMovedAndSmallBlocksHoldWhatTheyShould) {
  constexpr size_t kBig = size_t{3} << 20;
  // Cleared memory from a kept block that was written on.
  void* dirty = SDL_malloc(kBig);
  ASSERT_NE(dirty, nullptr);
  std::memset(dirty, 0xAB, kBig);
  SDL_free(dirty);
  void* cleared = SDL_calloc(kBig / 4, 4);
  ASSERT_NE(cleared, nullptr);
  EXPECT_TRUE(AllBytes(cleared, kBig, 0));
  SDL_free(cleared);

  struct Case {
    const char* what;
    size_t from, to;
  };
  const Case cases[] = {
      {"small to large", 1000, kBig},
      {"large to larger", kBig, 2 * kBig},
      {"large to smaller large", 2 * kBig, kBig},
      {"large to small", kBig, 1000},
      {"small to small", 100, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* p = static_cast<unsigned char*>(SDL_malloc(c.from));
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < c.from; ++i) p[i] = static_cast<unsigned char>(i * 7 + 3);
    auto* q = static_cast<unsigned char*>(SDL_realloc(p, c.to));
    ASSERT_NE(q, nullptr);
    const size_t kept = c.from < c.to ? c.from : c.to;
    bool same = true;
    for (size_t i = 0; i < kept && same; ++i) same = q[i] == static_cast<unsigned char>(i * 7 + 3);
    EXPECT_TRUE(same);
    std::memset(q, 1, c.to);  // the whole new size is there to write
    SDL_free(q);
  }

  // A small block is the C library's; a kept block larger than asked gives its front, whole
  // large pages of it, and keeps the rest for the next.
  const size_t live = pm::LiveBytes();
  void* small = SDL_malloc(64 * 1024);
  EXPECT_EQ(pm::LiveBytes(), live);
  SDL_free(small);
  pm::ReleaseKept();
  SDL_free(SDL_malloc(4 * kBig));  // 12 MiB
  ASSERT_EQ(pm::KeptBytes(), 4 * kBig);
  auto* front = static_cast<unsigned char*>(SDL_malloc(kBig));  // two large pages
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(pm::KeptBytes(), 4 * kBig - (size_t{4} << 20));
  auto* rest = static_cast<unsigned char*>(SDL_malloc(2 * kBig));  // three of what is left
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(pm::KeptBytes(), 4 * kBig - (size_t{10} << 20));
  std::memset(front, 1, kBig);
  std::memset(rest, 2, 2 * kBig);
  EXPECT_TRUE(AllBytes(front, kBig, 1));
  // Given back, the pieces join again whatever their order: the middle one last joins all three.
  SDL_free(front);
  SDL_free(rest);
  EXPECT_EQ(pm::LiveBytes(), live);
  ASSERT_EQ(pm::KeptBytes(), 4 * kBig);
  void* again = SDL_malloc(4 * kBig);
  EXPECT_EQ(pm::KeptBytes(), 0u);
  SDL_free(again);
}

// Blocks prepared for a window are kept, their pages there before it takes them; no more than
// expected are prepared however often it is asked, and none once nothing is expected.
TEST_F(PixelMemory, PreparedBlocksAreThereBeforeTheWindowTakesThem) {
  constexpr size_t kExpected = size_t{6} << 20;
  const auto keptSoon = [](size_t bytes) {
    for (int i = 0; i < 400 && pm::KeptBytes() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return pm::KeptBytes();
  };
  const long resident = Resident();
  pm::SetExpectedBytes(kExpected - 1000);  // whole large pages
  for (int i = 0; i < 5; ++i) pm::Prepare();
  ASSERT_EQ(keptSoon(kExpected), kExpected);
  EXPECT_GE(Resident() - resident, static_cast<long>(kExpected) * 9 / 10);  // touched, not only mapped
  // Touched a large page at a time, on several threads: the pieces are one block again.
  void* whole = SDL_malloc(kExpected - 4096);
  EXPECT_EQ(pm::KeptBytes(), 0u);
  SDL_free(whole);
  ASSERT_EQ(pm::KeptBytes(), kExpected);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(pm::KeptBytes(), kExpected);

  constexpr size_t kBytes = 800 * 600 * 4;
  const long before = MinorFaults();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(AllBytes(s->pixels, kBytes, 0));
  std::memset(s->pixels, 0x44, kBytes);
  EXPECT_LT(MinorFaults() - before, static_cast<long>(kBytes / 4096 / 10));
  EXPECT_EQ(pm::KeptBytes(), kExpected - (size_t{2} << 20));
  // Topped up to what is expected again, counting what is kept.
  pm::Prepare();
  EXPECT_EQ(keptSoon(kExpected), kExpected);
  SDL_FreeSurface(s);
  EXPECT_EQ(pm::KeptBytes(), kExpected + (size_t{2} << 20));

  pm::ReleaseKept();
  pm::SetExpectedBytes(0);
  pm::Prepare();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(pm::KeptBytes(), 0u);
}

// Sound and the image library allocate on threads of their own.
TEST_F(PixelMemory, BlocksTakenAndFreedOnSeveralThreadsAllComeBack) {
  const size_t live = pm::LiveBytes();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) {
        const size_t n = (size_t{2} << 20) + static_cast<size_t>((t * 50 + i) % 5) * 300000;
        auto* p = static_cast<unsigned char*>(SDL_malloc(n));
        if (!p) continue;
        p[0] = p[n - 1] = static_cast<unsigned char>(t);
        SDL_free(p);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(pm::LiveBytes(), live);
}

}  // namespace
}  // namespace ard::ui
