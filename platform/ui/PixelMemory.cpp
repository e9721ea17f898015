#include "platform/ui/PixelMemory.h"

#include <SDL2/SDL_stdinc.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace ard::ui::pixel_memory {

namespace {

// The address sanitizer watches the C library's blocks only: there every block is the library's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kOurs = false;
#else
constexpr bool kOurs = true;
#endif
constexpr size_t kLargePage = size_t{2} << 20;
// Freed blocks kept past this are unmapped at once: more than a window's textures.
constexpr size_t kMaxKeptBytes = size_t{16} << 20;

struct Block {
  void* base;
  size_t length;
};

struct Blocks {
  std::mutex lock;
  std::vector<Block> live, kept;
  size_t liveBytes = 0, keptBytes = 0;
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

// A block of at least n bytes: a kept one that wastes at most half of it, or a new mapping.
// fresh: its pages come zeroed from the system.
void* Take(size_t n, bool& fresh) {
  const size_t length = RoundUp(n, kLargePage);
  Blocks& b = State();
  {
    std::lock_guard<std::mutex> hold(b.lock);
    size_t best = b.kept.size();
    for (size_t i = 0; i < b.kept.size(); ++i)
      if (b.kept[i].length >= n && b.kept[i].length - n <= n / 2 &&
          (best == b.kept.size() || b.kept[i].length < b.kept[best].length))
        best = i;
    if (best < b.kept.size()) {
      const Block block = b.kept[best];
      b.kept.erase(b.kept.begin() + static_cast<std::ptrdiff_t>(best));
      b.keptBytes -= block.length;
      b.live.push_back(block);
      b.liveBytes += block.length;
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
      b.kept.push_back(block);
      b.keptBytes += block.length;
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

void ReleaseKept() {
  std::vector<Block> kept;
  {
    Blocks& b = State();
    std::lock_guard<std::mutex> hold(b.lock);
    kept.swap(b.kept);
    b.keptBytes = 0;
  }
  for (const Block& block : kept) munmap(block.base, block.length);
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
