#include "platform/ui/PixelMemory.h"

#include <SDL2/SDL_stdinc.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace ard::ui::pixel_memory {

namespace {

// The address sanitizer watches the C library's blocks only: there every block is the library's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kOurs = false;
#else
constexpr bool kOurs = true;
#endif
constexpr size_t kSmallPage = 4096;
constexpr size_t kLargePage = size_t{2} << 20;
// Freed blocks kept past this are unmapped at once: more than a window's textures.
constexpr size_t kMaxKeptBytes = size_t{16} << 20;
// Threads touching the pages prepared for the next window, at most.
constexpr unsigned kHelpers = 4;

struct Block {
  void* base;
  size_t length;
};

struct Blocks {
  std::mutex lock;
  std::vector<Block> live, kept;
  size_t liveBytes = 0, keptBytes = 0;
  // Blocks made ready for the next window by the helper threads: the bytes a window is
  // expected to take, the large pages mapped for it and not yet touched, and the bytes being
  // touched.
  std::condition_variable wake;
  size_t expected = 0, touching = 0;
  std::vector<char*> pending;
  bool helpers = false;
};

Blocks& State() {
  static Blocks* blocks = new Blocks();  // never destroyed: SDL may free after exit handlers ran
  return *blocks;
}

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

void* Map(size_t length) {
  // Mapped larger, then cut to a block that starts on a large page's boundary.
  const size_t span = length + kLargePage;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t base = RoundUp(start, kLargePage);
  if (base > start) munmap(raw, base - start);
  if (const uintptr_t end = base + length, spanEnd = start + span; spanEnd > end)
    munmap(reinterpret_cast<void*>(end), spanEnd - end);
  void* block = reinterpret_cast<void*>(base);
#ifdef MADV_HUGEPAGE
  madvise(block, length, MADV_HUGEPAGE);  // refused where the system has none: small pages then
#endif
  return block;
}

// Keeps a block, joined to the kept blocks it lies between (the helpers' come in pieces, in any
// order). Under the lock.
void Keep(Blocks& b, Block block) {
  b.keptBytes += block.length;
  for (size_t i = 0; i < b.kept.size();) {
    auto* const base = static_cast<char*>(b.kept[i].base);
    auto* const start = static_cast<char*>(block.base);
    if (base + b.kept[i].length == start || start + block.length == base) {
      block.base = std::min(start, base);
      block.length += b.kept[i].length;
      b.kept.erase(b.kept.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  b.kept.push_back(block);
}

// A block of at least n bytes: the front of the smallest kept block that holds it, or a new
// mapping. fresh: its pages come zeroed from the system.
void* Take(size_t n, bool& fresh) {
  const size_t length = RoundUp(n, kLargePage);
  Blocks& b = State();
  {
    std::lock_guard<std::mutex> hold(b.lock);
    size_t best = b.kept.size();
    for (size_t i = 0; i < b.kept.size(); ++i)
      if (b.kept[i].length >= length && (best == b.kept.size() || b.kept[i].length < b.kept[best].length)) best = i;
    if (best < b.kept.size()) {
      Block& from = b.kept[best];
      const Block block{from.base, length};
      if (from.length == length) {
        b.kept.erase(b.kept.begin() + static_cast<std::ptrdiff_t>(best));
      } else {
        from.base = static_cast<char*>(from.base) + length;
        from.length -= length;
      }
      b.keptBytes -= length;
      b.live.push_back(block);
      b.liveBytes += length;
      fresh = false;
      return block.base;
    }
  }
  void* base = Map(length);
  if (!base) return nullptr;
  std::lock_guard<std::mutex> hold(b.lock);
  b.live.push_back({base, length});
  b.liveBytes += length;
  fresh = true;
  return base;
}

// A helper: touches the pages of the large pages mapped for the next window, one at a time,
// each kept as soon as its pages are there, so that a window taking blocks while they work
// finds the first ones. Several work at once: a virtual machine's host gives its pages to
// each of them at the same time.
[[noreturn]] void PrepareBlocks() {
  Blocks& b = State();
  std::unique_lock<std::mutex> hold(b.lock);
  for (;;) {
    b.wake.wait(hold, [&] { return !b.pending.empty(); });
    char* const page = b.pending.front();
    b.pending.erase(b.pending.begin());
    b.touching += kLargePage;
    hold.unlock();
    // Zeros written: the pages are there, and as clear as the system gave them.
    for (size_t at = 0; at < kLargePage; at += kSmallPage) static_cast<volatile char*>(page)[at] = 0;
    hold.lock();
    b.touching -= kLargePage;
    Keep(b, {page, kLargePage});
  }
}

// The live block that starts at p; false for the C library's blocks. Every block starts on a
// large page's boundary, which the library's small blocks seldom do: most frees never lock.
bool Find(void* p, Block& out, bool remove) {
  if (!p || (reinterpret_cast<uintptr_t>(p) & (kLargePage - 1)) != 0) return false;
  Blocks& b = State();
  std::lock_guard<std::mutex> hold(b.lock);
  for (size_t i = 0; i < b.live.size(); ++i) {
    if (b.live[i].base != p) continue;
    out = b.live[i];
    if (remove) {
      b.live.erase(b.live.begin() + static_cast<std::ptrdiff_t>(i));
      b.liveBytes -= out.length;
    }
    return true;
  }
  return false;
}

}  // namespace

void* Allocate(size_t n) {
  if (!kOurs || n < kLargeBlockBytes) return std::malloc(n);
  bool fresh = false;
  return Take(n, fresh);
}

void Free(void* p) {
  Block block{};
  if (!Find(p, block, true)) {
    std::free(p);
    return;
  }
  Blocks& b = State();
  {
    std::lock_guard<std::mutex> hold(b.lock);
    if (b.keptBytes + block.length <= kMaxKeptBytes) {
      Keep(b, block);
      return;
    }
  }
  munmap(block.base, block.length);
}

namespace {

void* AllocateCleared(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  const size_t n = count * size;
  if (!kOurs || n < kLargeBlockBytes) return std::calloc(count, size);
  bool fresh = false;
  void* p = Take(n, fresh);
  if (p && !fresh) std::memset(p, 0, n);
  return p;
}

void* Reallocate(void* p, size_t n) {
  if (!p) return Allocate(n);
  Block block{};
  const bool ours = Find(p, block, false);
  if (!ours && n < kLargeBlockBytes) return std::realloc(p, n);
  if (ours && n <= block.length && n >= kLargeBlockBytes) return p;
  void* moved = Allocate(n);
  if (!moved) return nullptr;
  const size_t had = ours ? block.length : malloc_usable_size(p);
  std::memcpy(moved, p, had < n ? had : n);
  Free(p);
  return moved;
}

}  // namespace

void Install() {
  if (!kOurs) return;
  static const bool installed = SDL_SetMemoryFunctions(Allocate, AllocateCleared, Reallocate, Free) == 0;
  (void)installed;
}

void SetExpectedBytes(size_t bytes) {
  Blocks& b = State();
  std::lock_guard<std::mutex> hold(b.lock);
  b.expected = std::min(RoundUp(bytes, kLargePage), kMaxKeptBytes);
}

void Prepare() {
  if (!kOurs) return;
  Blocks& b = State();
  size_t length = 0;
  {
    std::lock_guard<std::mutex> hold(b.lock);
    const size_t have = b.keptBytes + b.pending.size() * kLargePage + b.touching;
    if (have >= b.expected) return;
    length = b.expected - have;
  }
  auto* const base = static_cast<char*>(Map(length));
  if (!base) return;
  std::lock_guard<std::mutex> hold(b.lock);
  for (size_t at = 0; at < length; at += kLargePage) b.pending.push_back(base + at);
  if (!b.helpers) {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kHelpers);
    try {
      for (unsigned i = 0; i < count; ++i) {
        std::thread(PrepareBlocks).detach();
        b.helpers = true;
      }
    } catch (const std::system_error&) {
      // Whatever threads there are do the work; with none, the pages are kept as they are,
      // each given by the system when the window first touches it.
    }
    if (!b.helpers) {
      for (char* page : b.pending) Keep(b, {page, kLargePage});
      b.pending.clear();
      return;
    }
  }
  b.wake.notify_all();
}

void ReleaseKept() {
  std::vector<Block> kept;
  std::vector<char*> pending;
  {
    Blocks& b = State();
    std::lock_guard<std::mutex> hold(b.lock);
    kept.swap(b.kept);
    pending.swap(b.pending);
    b.keptBytes = 0;
  }
  for (const Block& block : kept) munmap(block.base, block.length);
  for (char* page : pending) munmap(page, kLargePage);
}

size_t KeptBytes() {
  Blocks& b = State();
  std::lock_guard<std::mutex> hold(b.lock);
  return b.keptBytes;
}

size_t LiveBytes() {
  Blocks& b = State();
  std::lock_guard<std::mutex> hold(b.lock);
  return b.liveBytes;
}

}  // namespace ard::ui::pixel_memory
