#pragma once
// Where SDL's large blocks live: the pixels of textures, pixmaps and pictures. A window's
// textures are megabytes each, and the first frame of a window touches all of them; memory
// fresh from the system costs a fault a page (several microseconds each on a virtual machine),
// so the blocks of a megabyte or more are mapped on their own, in whole 2 MiB pages marked for the
// system's large pages (one fault for 2 MiB instead of 512), and a freed block is kept for the
// next window's textures until the program gives its idle memory back (ReleaseKept); a kept
// block larger than asked gives its front and keeps the rest. Smaller
// blocks stay the C library's. The rasteriser's coverage of a large shape comes from here too.
#include <cstddef>
#include <cstdint>
#include <new>

namespace ard::ui::pixel_memory {

// The smallest block mapped on its own: one that fills at least half of a large page. The rest
// of its last large page is resident with it, but the largest blocks are the first frame's
// textures, which are packed once the window has shown.
constexpr size_t kLargeBlockBytes = size_t{1} << 20;

// Routes SDL's allocations through this module; once, before SDL allocates anything (later
// calls do nothing). Blocks SDL had from the C library before it are freed there still.
void Install();
// What SDL's functions are: n bytes (nullptr when there are none), and a block back.
void* Allocate(size_t n);
void Free(void* p);
// The bytes of large blocks a window's first frame is expected to take (its textures), set by
// the display from its size; none are prepared until it is set, and at most 16 MiB are.
void SetExpectedBytes(size_t bytes);
// For a window about to be built: a helper thread maps blocks beside those kept, up to the
// expected bytes, and touches their pages, so that the window's first frame finds them there
// instead of waiting for the system to give each page (milliseconds a large page where the
// system is a virtual machine whose host gives its memory at first touch). Returns at once.
void Prepare();
// Unmaps the blocks freed or prepared and kept for reuse.
void ReleaseKept();
// The bytes of freed blocks kept for reuse, and of large blocks in use.
size_t KeptBytes();
size_t LiveBytes();

// For a vector of pixels or coverage.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    void* p = Allocate(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { Free(p); }
  template <class U>
  bool operator==(const Allocator<U>&) const { return true; }
};

}  // namespace ard::ui::pixel_memory
