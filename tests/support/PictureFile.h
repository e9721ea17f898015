#pragma once
// What a picture file holds, read back from its header: the size a test's picture came out at.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace ard::testing {

struct PictureSize {
  int width = 0, height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PictureSize& s) {
    return out << s.width << " x " << s.height;
  }
};

// The width and height a PNG file's header gives (the IHDR chunk right after the signature);
// 0 x 0 when there is no such file or it is no PNG.
inline PictureSize PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return {};
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return {};
  auto bigEndian = [&](int at) {
    return static_cast<int>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
                            uint32_t{head[at + 3]});
  };
  return {bigEndian(16), bigEndian(20)};
}

}  // namespace ard::testing
