/*
 * Stores drawn rasters as run-length packed files in the user's cache folder, so that a drawing
 * seen before can be read back. An entry is named by the hash and length of the text it is filed
 * under and by its pixel size, while its header identifies the document it was made from. Keep
 * packs a surface and writes it; Find and FindRuns read an entry through the same checks and give
 * a surface or the packed runs. A listing held in memory answers whether a drawing has an entry
 * and tells when old ones must go.
 */
#include "platform/ui/RasterStore.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace ard::ui::raster_store {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'A', 'R', 'D', 'R', 'A', 'S', 'T', '1'};

uint64_t Hash(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Relative paths in the environment are passed over. An empty result turns the store off: lookups
// miss and writes stop early.
fs::path MakeFolder() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home == '/') base = fs::path(home) / ".cache";
  else return {};
  return base / "Ardelune" / "rasters";
}

fs::path EntryPath(std::string_view doc, int w, int h) {
  const fs::path& dir = Folder();
  if (dir.empty()) return {};
  char name[64];
  // The length is in hex: 255 bytes at 32 by 16 pixels end in -ff-32x16.raster. DrawingKey must
  // build the same text up to the second dash.
  std::snprintf(name, sizeof name, "%016llx-%zx-%dx%d.raster", static_cast<unsigned long long>(Hash(doc)), doc.size(), w, h);
  return dir / name;
}

// Written as it lies in memory, in front of the packed words. docHash and docSize belong to the
// document even when the file is named after a drawing, so a changed document under the same
// drawing is a miss.
struct Header {
  char magic[8];
  uint32_t w, h;
  uint64_t docHash;
  uint64_t docSize;
};

}  // namespace

// Appends to out a series of runs, each opened by a head word. With the top bit set, the low 31
// bits count repeats of the one pixel that follows; otherwise they count the different pixels that
// follow. A A A B C becomes 0x80000003 A 2 B C.
void Pack(const uint32_t* px, size_t n, std::vector<uint32_t>& out) {
  size_t i = 0;
  while (i < n) {
    size_t run = 1;
    while (i + run < n && px[i + run] == px[i] && run < 0x7FFFFFFF) ++run;
    // A repeat takes two words, so a pair of equal pixels gains nothing and stays among the
    // literals.
    if (run >= 3) {
      out.push_back(static_cast<uint32_t>(run) | 0x80000000u);
      out.push_back(px[i]);
      i += run;
      continue;
    }
    size_t lit = 0;
    // Kept as an index, since push_back may move the vector's memory; the count is filled in when
    // the literals end.
    const size_t at = out.size();
    out.push_back(0);
    while (i + lit < n && lit < 0x7FFFFFFF) {
      // Stops where a repeat of three starts. That cannot happen at the first pixel, which the
      // test above has ruled out, so each pass moves i forward.
      if (i + lit + 2 < n && px[i + lit] == px[i + lit + 1] && px[i + lit] == px[i + lit + 2]) break;
      out.push_back(px[i + lit]);
      ++lit;
    }
    out[at] = static_cast<uint32_t>(lit);
    i += lit;
  }
}

// Accepts only a stream that fills exactly n pixels. Each count is checked against the room left
// in px and the words left in the input before anything is copied, but pixels written before a
// failure stay.
bool Unpack(const uint32_t* in, size_t words, uint32_t* px, size_t n) {
  size_t i = 0, o = 0;
  while (i < words) {
    const uint32_t head = in[i++];
    const size_t count = head & 0x7FFFFFFFu;
    if (count == 0 || count > n - o) return false;
    if (head & 0x80000000u) {
      if (i >= words) return false;
      std::fill_n(px + o, count, in[i++]);
    } else {
      if (count > words - i) return false;
      std::memcpy(px + o, in + i, count * sizeof(uint32_t));
      i += count;
    }
    o += count;
  }
  return o == n;
}

void PackRows(const void* pixels, int w, int h, int pitch, std::vector<uint32_t>& out) {
  const size_t row = static_cast<size_t>(w), n = row * static_cast<size_t>(h);
  if (pitch == w * static_cast<int>(sizeof(uint32_t))) {
    Pack(static_cast<const uint32_t*>(pixels), n, out);
    return;
  }
  // Padding at the row ends must not enter the stream, so the rows are first joined. Runs may
  // therefore cross from one row into the next, which UnpackPart allows for.
  std::vector<uint32_t> px(n);
  for (int y = 0; y < h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * row, static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch,
                row * sizeof(uint32_t));
  Pack(px.data(), n, out);
}

bool UnpackRows(const uint32_t* in, size_t words, void* pixels, int w, int h, int pitch) {
  const size_t row = static_cast<size_t>(w), n = row * static_cast<size_t>(h);
  if (pitch == w * static_cast<int>(sizeof(uint32_t))) return Unpack(in, words, static_cast<uint32_t*>(pixels), n);
  // Unpacked aside first, so with padded rows a bad stream leaves the caller's pixels as they
  // were.
  std::vector<uint32_t> px(n);
  if (!Unpack(in, words, px.data(), n)) return false;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch, px.data() + static_cast<size_t>(y) * row,
                row * sizeof(uint32_t));
  return true;
}

// Walks the runs from the start, as they have no index, and writes only what falls inside the
// part. The height is not known here: a part reaching below the raster fails when the words run
// out, perhaps after some rows were written.
bool UnpackPart(const uint32_t* in, size_t words, int width, int x, int y, int w, int h, void* pixels, int pitch) {
  if (width <= 0 || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width) return false;
  const size_t wide = static_cast<size_t>(width), left = static_cast<size_t>(x), right = left + static_cast<size_t>(w);
  const size_t top = static_cast<size_t>(y), bottom = top + static_cast<size_t>(h);
  // Pixel numbers in the whole raster: the start of the part's top row, and one past its last
  // pixel. With width 10, x 2, y 1, w 3, h 1 they are 10 and 15.
  const size_t first = top * wide, end = (bottom - 1) * wide + right;
  size_t i = 0, o = 0;
  while (o < end) {
    if (i >= words) return false;
    const uint32_t head = in[i++];
    const size_t count = head & 0x7FFFFFFFu;
    const bool repeat = (head & 0x80000000u) != 0;
    const size_t taken = repeat ? 1 : count;
    if (count == 0 || taken > words - i) return false;
    // The rows of the part this run reaches, each cut to the part's columns.
    for (size_t p = std::max(o, first); p < o + count && p < end;) {
      // One row's share of the run at a time. In that example a repeat of 10 starting at pixel 8
      // enters at p = 10, covers columns 0 to 8 of row 1, and is cut to columns 2 to 5, end
      // excluded: three pixels.
      const size_t row = p / wide, col = p % wide;
      const size_t rowEnd = std::min(o + count, (row + 1) * wide);
      const size_t from = std::max(col, left), to = std::min(col + (rowEnd - p), right);
      if (from < to) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(row - top) * pitch) + (from - left);
        if (repeat)
          std::fill_n(out, to - from, in[i]);
        else
          std::memcpy(out, in + i + (row * wide + from - o), (to - from) * sizeof(uint32_t));
      }
      p = rowEnd;
    }
    i += taken;
    o += count;
  }
  return true;
}

// Reads the heads alone, without unpacking. Runs that pass meet all the checks Unpack makes for n
// pixels.
bool Covers(const std::vector<uint32_t>& runs, size_t n) {
  size_t i = 0, o = 0;
  while (i < runs.size()) {
    const uint32_t head = runs[i++];
    const size_t count = head & 0x7FFFFFFFu;
    const size_t words = head & 0x80000000u ? 1 : count;
    if (count == 0 || count > n - o || words > runs.size() - i) return false;
    i += words;
    o += count;
  }
  return o == n;
}

namespace {

// Removes the least recently used entries, down to kTrimTo; returns how many are left.
int Trim(const fs::path& dir) {
  // Files still being written end in .part, so the extension test leaves them alone.
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> entries;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().extension() != ".raster") continue;
    entries.emplace_back(e.last_write_time(ec), e.path());
  }
  if (static_cast<int>(entries.size()) <= kTrimTo) return static_cast<int>(entries.size());
  // The pairs compare by time first, which puts the oldest entries at the front.
  std::sort(entries.begin(), entries.end());
  const size_t drop = entries.size() - static_cast<size_t>(kTrimTo);
  for (size_t i = 0; i < drop; ++i) fs::remove(entries[i].second, ec);
  return kTrimTo;
}

}  // namespace

const fs::path& Folder() {
  static const fs::path dir = MakeFolder();
  return dir;
}

namespace {

// The packed pixels of the entry of `doc` (filed under `drawing`) at w x h; false when there is
// none, it is another document's, or it cannot be read whole.
bool ReadEntry(std::string_view doc, int w, int h, std::string_view drawing, std::vector<uint32_t>& packed) {
  // Also keeps the 0 by 0 entries of KeepReadable from being taken for pictures.
  if (w < 1 || h < 1) return false;
  const fs::path path = EntryPath(drawing.empty() ? doc : drawing, w, h);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  Header head{};
  if (!in.read(reinterpret_cast<char*>(&head), sizeof head)) return false;
  // The name may come from the drawing, so only the header shows whether the pixels are this
  // document's.
  if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.w != static_cast<uint32_t>(w) ||
      head.h != static_cast<uint32_t>(h) || head.docHash != Hash(doc) || head.docSize != doc.size())
    return false;
  std::error_code ec;
  const auto fileSize = fs::file_size(path, ec);
  if (ec || fileSize < sizeof head || (fileSize - sizeof head) % sizeof(uint32_t) != 0) return false;
  const size_t words = static_cast<size_t>((fileSize - sizeof head) / sizeof(uint32_t));
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  // Bounds the buffer before it is sized from the file's length. Pack never needs more than two
  // words a pixel: a lone pixel takes a head and itself.
  if (words > n * 2 + 2) return false;
  packed.resize(words);
  if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(words * sizeof(uint32_t)))) return false;
  // A use keeps the entry among the recent ones; marked at most once an hour, so reading
  // writes nothing to the disk most of the time.
  const auto now = fs::file_time_type::clock::now();
  const auto last = fs::last_write_time(path, ec);
  if (!ec && now - last > std::chrono::hours(1)) fs::last_write_time(path, now, ec);
  return true;
}

std::atomic<uint64_t> g_surfacesFound{0};  // stored rasters unpacked whole into a surface

}  // namespace

// The surface is new and the caller's to free. A missing, foreign or damaged entry gives nullptr,
// so the caller can simply draw.
SDL_Surface* Find(std::string_view doc, int w, int h, std::string_view drawing) {
  std::vector<uint32_t> packed;
  if (!ReadEntry(doc, w, h, drawing, packed)) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  if (!UnpackRows(packed.data(), packed.size(), s->pixels, w, h, s->pitch)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  ++g_surfacesFound;
  return s;
}

uint64_t SurfacesFound() { return g_surfacesFound; }

// Looks for the file only; its header is not read, so Find may still refuse the entry.
bool Has(std::string_view doc, int w, int h, std::string_view drawing) {
  if (w < 1 || h < 1) return false;
  const fs::path path = EntryPath(drawing.empty() ? doc : drawing, w, h);
  return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

bool FindRuns(std::string_view doc, int w, int h, std::string_view drawing, std::vector<uint32_t>& runs) {
  // Checked whole here, so the runs handed out cover w x h exactly; on failure the caller gets
  // them empty.
  if (!ReadEntry(doc, w, h, drawing, runs) || !Covers(runs, static_cast<size_t>(w) * static_cast<size_t>(h))) {
    runs.clear();
    return false;
  }
  return true;
}

namespace {

// What the store holds: the drawings (by hash and size) with a raster, and how many entries
// there are. The folder is listed once, on the first question of a run (names only: no entry's
// times are read), and every raster kept later is added.
struct Listing {
  std::unordered_set<std::string> drawings;
  int entries = 0;
};

Listing& Held() {
  static Listing held = [] {
    Listing l;
    const fs::path& dir = Folder();
    if (dir.empty()) return l;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return l;
    while (const dirent* e = ::readdir(d)) {
      const std::string_view name = e->d_name;
      constexpr std::string_view kSuffix = ".raster";
      if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) continue;
      ++l.entries;
      // Cuts at the second dash: a1-ff-32x16.raster gives a1-ff, one key for all sizes of a
      // drawing.
      const size_t dash = name.find('-', name.find('-') + 1);  // <hash>-<size>-<w>x<h>.raster
      if (dash != std::string_view::npos) l.drawings.emplace(name.substr(0, dash));
    }
    ::closedir(d);
    return l;
  }();
  return held;
}

std::string DrawingKey(std::string_view doc) {
  char key[48];
  std::snprintf(key, sizeof key, "%016llx-%zx", static_cast<unsigned long long>(Hash(doc)), doc.size());
  return key;
}

}  // namespace

bool KeptAtAnySize(std::string_view doc) { return Held().drawings.count(DrawingKey(doc)) != 0; }

namespace {

// Writes the entry of `doc` (filed under `drawing`) at w x h with its packed pixels.
void WriteEntry(std::string_view doc, std::string_view drawing, int w, int h, const std::vector<uint32_t>& packed) {
  const fs::path path = EntryPath(drawing, w, h);
  if (path.empty()) return;
  // Listed after the rename, a new file would be counted from the folder and once more below.
  Listing& held = Held();  // listed before this entry is added
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return;
  Header head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.w = static_cast<uint32_t>(w);
  head.h = static_cast<uint32_t>(h);
  head.docHash = Hash(doc);
  head.docSize = doc.size();
  // Written beside and renamed into place: a reader never sees half an entry.
  const bool isNew = !fs::exists(path, ec);
  // The process id keeps two running programs from writing to the same part file, and staying in
  // the same folder lets the rename replace the entry in one step.
  fs::path part = path;
  part += "." + std::to_string(::getpid()) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size() * sizeof(uint32_t)));
    // Flushed before the rename, so that a failed write, as on a full disk, removes the part file
    // and leaves any earlier entry in place.
    if (!out.flush()) {
      out.close();
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, path, ec);
  if (ec) {
    fs::remove(part, ec);
    return;
  }
  held.drawings.insert(DrawingKey(drawing));
  // Reading every entry's time to find the oldest costs a screen that keeps a new raster
  // several milliseconds: done only once the store is over its limit, and then down to a margin
  // below it, so that it is rare.
  if (isNew && ++held.entries > kMaxEntries) held.entries = Trim(path.parent_path());
}

}  // namespace

void Keep(std::string_view doc, const SDL_Surface* argb, std::string_view drawing) {
  // The header has no field for the pixel format, and Find always makes ARGB8888 surfaces, so
  // others are not stored.
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const int w = argb->w, h = argb->h;
  if (w < 1 || h < 1) return;
  std::vector<uint32_t> packed;
  PackRows(argb->pixels, w, h, argb->pitch, packed);
  WriteEntry(doc, drawing.empty() ? doc : drawing, w, h, packed);
}

void KeepReadable(std::string_view doc) {
  // Writes a header with no pixels, at 0 by 0, unless the document already has an entry. It makes
  // KeptAtAnySize true, in later runs too, while reads still find no picture.
  if (!KeptAtAnySize(doc)) WriteEntry(doc, doc, 0, 0, {});
}

}  // namespace ard::ui::raster_store
