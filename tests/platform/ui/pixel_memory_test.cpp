#include "platform/ui/PixelMemory.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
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
  void TearDown() override { pm::ReleaseKept(); }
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

  // A small block is the C library's; a kept block far larger than asked is not handed out.
  const size_t live = pm::LiveBytes();
  void* small = SDL_malloc(64 * 1024);
  EXPECT_EQ(pm::LiveBytes(), live);
  SDL_free(small);
  pm::ReleaseKept();
  SDL_free(SDL_malloc(4 * kBig));
  const size_t kept = pm::KeptBytes();
  void* quarter = SDL_malloc(kBig);
  EXPECT_EQ(pm::KeptBytes(), kept);
  SDL_free(quarter);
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
