#include "platform/ui/Fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unordered_map>

#include "platform/text/Utf8.h"

namespace ard::ui {
namespace {

// Labels are re-measured often (auto-size, layout chains); their captions are short.
constexpr size_t kMaxCachedTextBytes = 64;
constexpr size_t kMaxCachedTexts = 4096;

bool ContainsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < word.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

bool StartsWithNoCase(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && ContainsNoCase(text.substr(0, word.size()), word);
}

struct FaceFile {
  bool looked = false;
  std::string path;
  bool synthBold = false, synthItalic = false;
};

// Set once the font cache is closed at exit: text measured after that (by another object's
// destructor) gets the estimate, and nothing opens fontconfig or a font again.
bool gFontsClosed = false;
bool gFontconfigReady = false;

// The font configuration library is opened only when a face is not in its usual place (see
// ResolveFaceFile), not linked: loading it cost every start about a twentieth of its CPU.
struct Fontconfig {
  void* library = nullptr;
  decltype(&FcInit) Init = nullptr;
  decltype(&FcFini) Fini = nullptr;
  decltype(&FcPatternCreate) PatternCreate = nullptr;
  decltype(&FcPatternDestroy) PatternDestroy = nullptr;
  decltype(&FcPatternAddString) PatternAddString = nullptr;
  decltype(&FcPatternAddInteger) PatternAddInteger = nullptr;
  decltype(&FcPatternAddBool) PatternAddBool = nullptr;
  decltype(&FcPatternGetString) PatternGetString = nullptr;
  decltype(&FcPatternGetInteger) PatternGetInteger = nullptr;
  decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
  decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
  decltype(&FcFontMatch) FontMatch = nullptr;
};
Fontconfig gFc;

template <typename F>
bool Bind(F& fn, const char* name) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(gFc.library, name));
  return fn != nullptr;
}

bool LoadFontconfig() {
  gFc.library = SDL_LoadObject("libfontconfig.so.1");
  if (!gFc.library) return false;
  const bool all = Bind(gFc.Init, "FcInit") && Bind(gFc.Fini, "FcFini") && Bind(gFc.PatternCreate, "FcPatternCreate") &&
                   Bind(gFc.PatternDestroy, "FcPatternDestroy") && Bind(gFc.PatternAddString, "FcPatternAddString") &&
                   Bind(gFc.PatternAddInteger, "FcPatternAddInteger") && Bind(gFc.PatternAddBool, "FcPatternAddBool") &&
                   Bind(gFc.PatternGetString, "FcPatternGetString") &&
                   Bind(gFc.PatternGetInteger, "FcPatternGetInteger") &&
                   Bind(gFc.ConfigSubstitute, "FcConfigSubstitute") &&
                   Bind(gFc.DefaultSubstitute, "FcDefaultSubstitute") && Bind(gFc.FontMatch, "FcFontMatch");
  if (!all) {
    SDL_UnloadObject(gFc.library);
    gFc = {};
  }
  return all;
}

std::string MatchWithFontconfig(const char* family, bool bold, bool italic, bool& gotBold,
                                bool& gotItalic) {
  static const bool ready = !gFontsClosed && LoadFontconfig() && (gFontconfigReady = gFc.Init() == FcTrue);
  if (!ready || gFontsClosed) return {};
  std::string result;
  FcPattern* pattern = gFc.PatternCreate();
  gFc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  gFc.PatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  gFc.PatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  gFc.PatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  gFc.PatternAddBool(pattern, FC_SCALABLE, FcTrue);
  gFc.ConfigSubstitute(nullptr, pattern, FcMatchPattern);
  gFc.DefaultSubstitute(pattern);
  FcResult res = FcResultNoMatch;
  FcPattern* match = gFc.FontMatch(nullptr, pattern, &res);
  if (match) {
    // Fontconfig always answers with something; only the family we asked for will do, so that
    // a machine without it falls back to the known paths rather than to an arbitrary face.
    bool familyOk = false;
    FcChar8* name = nullptr;
    for (int i = 0; gFc.PatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      if (std::string_view(reinterpret_cast<const char*>(name)) == family) familyOk = true;
    }
    FcChar8* file = nullptr;
    if (familyOk && gFc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      result = reinterpret_cast<const char*>(file);
      int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      gFc.PatternGetInteger(match, FC_WEIGHT, 0, &weight);
      gFc.PatternGetInteger(match, FC_SLANT, 0, &slant);
      gotBold = weight >= FC_WEIGHT_DEMIBOLD;
      gotItalic = slant != FC_SLANT_ROMAN;
    }
    gFc.PatternDestroy(match);
  }
  gFc.PatternDestroy(pattern);
  std::error_code ec;
  if (!result.empty() && !std::filesystem::is_regular_file(result, ec)) result.clear();
  return result;
}

const FaceFile& ResolveFaceFile(FontFace face, bool bold, bool italic) {
  static std::array<FaceFile, 8> files;
  FaceFile& entry = files[(face == FontFace::Serif ? 4 : 0) + (bold ? 2 : 0) + (italic ? 1 : 0)];
  if (entry.looked) return entry;
  entry.looked = true;
  bool gotBold = false, gotItalic = false;
  // The faces are the ones the program installs with itself, in their usual place: found there,
  // they need no font configuration read (the largest cost of the first text drawn). Elsewhere
  // the configuration finds them, and a regular face stands in for a missing style.
  static constexpr const char* kDir = "/usr/share/fonts/truetype/dejavu/";
  static constexpr std::array<const char*, 8> kKnown = {
      "DejaVuSans.ttf",  "DejaVuSans-Oblique.ttf", "DejaVuSans-Bold.ttf",  "DejaVuSans-BoldOblique.ttf",
      "DejaVuSerif.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-BoldItalic.ttf"};
  const size_t base = face == FontFace::Serif ? 4 : 0;
  std::error_code ec;
  const std::string wanted = std::string(kDir) + kKnown[base + (bold ? 2 : 0) + (italic ? 1 : 0)];
  if (std::filesystem::is_regular_file(wanted, ec)) {
    entry.path = wanted;
    gotBold = bold;
    gotItalic = italic;
  } else {
    entry.path = MatchWithFontconfig(FaceFamily(face), bold, italic, gotBold, gotItalic);
    const std::string regular = std::string(kDir) + kKnown[base];
    if (entry.path.empty() && std::filesystem::is_regular_file(regular, ec)) entry.path = regular;
  }
  entry.synthBold = bold && !gotBold;
  entry.synthItalic = italic && !gotItalic;
  return entry;
}

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct FontEntry {
  TTF_Font* font = nullptr;
  const std::string* path = nullptr;  // the face's file (ResolveFaceFile's, never freed)
  std::unordered_map<std::string, int, StringHash, std::equal_to<>> widths;  // pixels
  bool used = true;  // asked for since the last ReleaseUnusedFonts
};

// Each font file is mapped once, read-only, while a font of it is open; every size opens from
// the mapping. The font library reads only the tables and glyphs it needs, so only those pages
// are ever read from the disk, and they stay shared with every other program that maps the file
// (reading the whole file took a few milliseconds of the first screen and kept it all resident).
// A file no open font uses is unmapped when the fonts nobody asked for are closed: the pages the
// closed screens' glyphs touched are not kept resident for the rest of the session.
struct FontFile {
  const char* data = nullptr;
  size_t size = 0;
};

std::unordered_map<std::string, FontFile>& MappedFontFiles() {
  static auto* files = new std::unordered_map<std::string, FontFile>;
  return *files;
}

FontFile FontFileBytes(const std::string& path) {
  auto& files = MappedFontFiles();
  auto it = files.find(path);
  if (it == files.end()) {
    FontFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
      void* map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (map != MAP_FAILED) file = {static_cast<const char*>(map), static_cast<size_t>(st.st_size)};
    }
    if (fd >= 0) ::close(fd);
    it = files.emplace(path, file).first;
  }
  return it->second;
}

// Sizes in eighths of a pixel. A whole pixel size opens as that many points at 72 dots per inch;
// any other as one point at 9 dots per inch for every eighth (72 / 8), so that text drawn at a
// scale keeps the proportions it was measured with at 100 %.
constexpr int kSizeSteps = 8;

// A size as the font library takes it: points and dots per inch (0: its default of 72).
struct PointSize {
  int points;
  unsigned dpi;
};
PointSize PointSizeOf(int steps) {
  if (steps % kSizeSteps == 0) return {steps / kSizeSteps, 0};
  return {1, static_cast<unsigned>(steps) * (72u / kSizeSteps)};
}

TTF_Font* OpenFontFromMemory(const std::string& path, int steps) {
  const FontFile file = FontFileBytes(path);
  if (!file.data) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data, static_cast<int>(file.size));
  if (!rw) return nullptr;
  const PointSize size = PointSizeOf(steps);
  return size.dpi == 0 ? TTF_OpenFontRW(rw, 1, size.points) : TTF_OpenFontDPIRW(rw, 1, size.points, size.dpi, size.dpi);
}

// Fonts a closed screen no longer asks for, kept open for the next one at whatever size it
// wants. Opening a face costs far more than its size: the font library reads the file's tables
// and its hinter surveys every glyph of the face (0.8 ms together, against 0.01 ms to give an
// open face another size, which draws and measures exactly as a face opened at that size). A
// face holds about 230 KB, so only a few are kept, the last released first, and those the next
// screen did not take are closed after its first frame, with the memory its building left.
constexpr size_t kMaxIdleFaces = 6;
struct IdleFace {
  const std::string* path;  // as FontEntry's
  TTF_Font* font;
};
std::vector<IdleFace>& IdleFaces() {
  static auto* faces = new std::vector<IdleFace>;
  return *faces;
}

void KeepIdle(const std::string* path, TTF_Font* font) {
  auto& idle = IdleFaces();
  if (idle.size() >= kMaxIdleFaces) {
    TTF_CloseFont(idle.front().font);
    idle.erase(idle.begin());
  }
  idle.push_back({path, font});
}

uint64_t FontKey(const FontSpec& f, int steps, bool withDecorations) {
  uint64_t key = MapFontName(f.Name) == FontFace::Serif ? 1 : 0;
  key |= (f.Bold ? 2u : 0u) | (f.Italic ? 4u : 0u);
  if (withDecorations) key |= (f.Underline ? 8u : 0u) | (f.Strikethrough ? 16u : 0u);
  return key | (static_cast<uint64_t>(steps) << 8);
}

std::unordered_map<uint64_t, FontEntry>& FontCache() {
  static auto* fonts = new std::unordered_map<uint64_t, FontEntry>;
  return *fonts;
}

// A face of the file at the size, from one nobody needs now: an idle one, the last let go first,
// or else that of a size nobody asked for since windows last closed (the size let go at once:
// a font asked for since is never taken, so no caller holds it). nullptr when there is none.
TTF_Font* SpareFace(const std::string* path, int steps) {
  TTF_Font* font = nullptr;
  auto& idle = IdleFaces();
  for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
    if (it->path != path) continue;
    font = it->font;
    idle.erase(std::next(it).base());
    break;
  }
  auto& fonts = FontCache();
  for (auto it = fonts.begin(); it != fonts.end() && !font; ++it) {
    const FontEntry& e = it->second;
    if (e.used || !e.font || e.path != path) continue;
    font = e.font;
    fonts.erase(it);
    break;
  }
  if (!font) return nullptr;
  const PointSize size = PointSizeOf(steps);
  if (TTF_SetFontSizeDPI(font, size.points, size.dpi, size.dpi) == 0) return font;
  TTF_CloseFont(font);
  return nullptr;
}

// Closes every font, then the font library and fontconfig: the process ends with nothing of
// them left allocated. Registered when the first font is opened.
void CloseFontCache() {
  gFontsClosed = true;
  for (auto& [key, entry] : FontCache())
    if (entry.font) TTF_CloseFont(entry.font);
  FontCache().clear();
  CloseIdleFonts();
  if (TTF_WasInit()) TTF_Quit();
  // Safe here: every pattern this file made is destroyed, and nothing else uses fontconfig.
  if (gFontconfigReady) gFc.Fini();
}

FontEntry& Entry(const FontSpec& f, double pixelScale, bool withDecorations) {
  if (gFontsClosed) {
    static auto* closed = new FontEntry;
    closed->widths.clear();
    return *closed;
  }
  auto& fonts = FontCache();
  const int steps = FontSizeSteps(f, pixelScale);
  const uint64_t key = FontKey(f, steps, withDecorations);
  auto it = fonts.find(key);
  if (it != fonts.end()) {
    it->second.used = true;
    return it->second;
  }
  FontEntry& entry = fonts[key];
  static const bool closesAtExit = std::atexit(CloseFontCache) == 0;
  (void)closesAtExit;
  if (!TTF_WasInit() && TTF_Init() != 0) return entry;
  const FaceFile& file = ResolveFaceFile(MapFontName(f.Name), f.Bold, f.Italic);
  if (file.path.empty()) return entry;
  entry.font = SpareFace(&file.path, steps);
  if (!entry.font) entry.font = OpenFontFromMemory(file.path, steps);
  if (!entry.font) return entry;
  entry.path = &file.path;
  int style = TTF_STYLE_NORMAL;
  if (file.synthBold) style |= TTF_STYLE_BOLD;
  if (file.synthItalic) style |= TTF_STYLE_ITALIC;
  if (withDecorations && f.Underline) style |= TTF_STYLE_UNDERLINE;
  if (withDecorations && f.Strikethrough) style |= TTF_STYLE_STRIKETHROUGH;
  TTF_SetFontStyle(entry.font, style);
  // Light hinting with subpixel positions keeps advances proportional to the size, so text
  // measured at 100 % fits the same boxes when the scene is drawn larger.
  TTF_SetFontHinting(entry.font, TTF_HINTING_LIGHT_SUBPIXEL);
  return entry;
}

size_t CodePoints(std::string_view s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

int LineWidthPx(FontEntry& entry, std::string_view line, int px) {
  if (line.empty()) return 0;
  const bool cacheable = line.size() <= kMaxCachedTextBytes;
  if (cacheable) {
    auto it = entry.widths.find(line);
    if (it != entry.widths.end()) return it->second;
  }
  int w = 0;
  if (entry.font) {
    const std::string text(line);  // SDL_ttf wants a terminated string
    int h = 0;
    if (TTF_SizeUTF8(entry.font, text.c_str(), &w, &h) != 0) w = 0;
  } else {
    // No font file on this machine: an estimate keeps layouts from collapsing.
    w = static_cast<int>(std::lround(static_cast<double>(CodePoints(line)) * px * 0.55));
  }
  if (cacheable) {
    if (entry.widths.size() >= kMaxCachedTexts) entry.widths.clear();
    entry.widths.emplace(std::string(line), w);
  }
  return w;
}

std::string_view WithoutCR(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      f(WithoutCR(text.substr(start)));
      return;
    }
    f(WithoutCR(text.substr(start, nl - start)));
    start = nl + 1;
  }
}

size_t NextCodePoint(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

}  // namespace

FontFace MapFontName(std::string_view name) {
  if (ContainsNoCase(name, "sans")) return FontFace::Sans;
  static constexpr std::array<std::string_view, 13> kSerifWords = {
      "times", "roman", "serif", "antiqua", "century", "schoolbook", "garamond",
      "georgia", "palatino", "bodoni", "cambria", "clarendon", "bookman"};
  for (std::string_view word : kSerifWords) {
    if (ContainsNoCase(name, word)) return FontFace::Serif;
  }
  return StartsWithNoCase(name, ".vntime") ? FontFace::Serif : FontFace::Sans;
}

const char* FaceFamily(FontFace face) { return face == FontFace::Serif ? "DejaVu Serif" : "DejaVu Sans"; }

const std::string& FontFile(const FontSpec& f) {
  return ResolveFaceFile(MapFontName(f.Name), f.Bold, f.Italic).path;
}

int FontPixelSize(const FontSpec& f, double pixelScale) {
  const double px = f.Size * 96.0 / 72.0 * pixelScale;
  if (!(px >= 1.0)) return 1;  // also catches NaN
  return static_cast<int>(std::lround(std::min(px, 2000.0)));
}

int FontSizeSteps(const FontSpec& f, double pixelScale) {
  const double steps = FontPixelSize(f) * pixelScale * kSizeSteps;
  if (!(steps >= kSizeSteps)) return kSizeSteps;
  return static_cast<int>(std::lround(std::min(steps, 2000.0 * kSizeSteps)));
}

int TextWidthTwips(const FontSpec& f, std::string_view utf8) {
  FontEntry& entry = Entry(f, 1.0, false);
  const int px = FontPixelSize(f);
  int widest = 0;
  ForEachLine(utf8, [&](std::string_view line) { widest = std::max(widest, LineWidthPx(entry, line, px)); });
  return widest * kTwipsPerPixel;
}

int TextHeightTwips(const FontSpec& f) {
  FontEntry& entry = Entry(f, 1.0, false);
  const int px = entry.font ? TTF_FontHeight(entry.font) : static_cast<int>(std::lround(FontPixelSize(f) * 1.17));
  return px * kTwipsPerPixel;
}

int TextHeightTwips(const FontSpec& f, std::string_view utf8) {
  int lines = 0;
  ForEachLine(utf8, [&](std::string_view) { ++lines; });
  return lines * TextHeightTwips(f);
}

namespace {

// The length of the longest beginning of word that ends in "/" and fits after head; 0 for none.
template <class Fits>
size_t SlashCut(std::string_view word, const std::string& head, const Fits& fits) {
  for (size_t slash = word.rfind('/', word.size() < 2 ? 0 : word.size() - 2); slash != std::string_view::npos;
       slash = slash == 0 ? std::string_view::npos : word.rfind('/', slash - 1))
    if (fits(head + std::string(word.substr(0, slash + 1)))) return slash + 1;
  return 0;
}

}  // namespace

std::vector<std::string> WrapText(const FontSpec& f, std::string_view utf8, int widthTwips, bool breakLongWords) {
  FontEntry& entry = Entry(f, 1.0, false);
  const int px = FontPixelSize(f);
  auto fits = [&](std::string_view s) { return LineWidthPx(entry, s, px) * kTwipsPerPixel <= widthTwips; };
  std::vector<std::string> lines;
  ForEachLine(utf8, [&](std::string_view para) {
    std::string line;
    bool lineStarted = false;  // a paragraph's leading blanks belong to its first line
    size_t pos = 0;
    while (pos < para.size()) {
      size_t wordStart = pos;
      while (wordStart < para.size() && para[wordStart] == ' ') ++wordStart;
      if (wordStart == para.size()) break;  // trailing blanks are not shown
      size_t wordEnd = para.find(' ', wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = para.size();
      std::string_view word = para.substr(wordStart, wordEnd - wordStart);
      std::string candidate = line;
      if (lineStarted || pos == 0) candidate.append(para.substr(pos, wordStart - pos));
      candidate.append(word);
      if (fits(candidate)) {
        line = std::move(candidate);
        lineStarted = true;
      } else {
        if (!fits(word)) {
          // A word wider than any line that is a path goes on after its last "/" that fits, the
          // first piece on the line begun.
          std::string head = candidate.substr(0, candidate.size() - word.size());
          for (;;) {
            const size_t cut = SlashCut(word, head, fits);
            if (cut == 0 && head.empty()) break;  // no piece fits even a line of its own
            if (cut > 0) {
              lines.push_back(head + std::string(word.substr(0, cut)));
              word.remove_prefix(cut);
            } else if (lineStarted) {
              lines.push_back(std::move(line));
            }
            line.clear();
            lineStarted = false;
            head.clear();
            if (fits(word)) break;
          }
        }
        if (lineStarted) lines.push_back(std::move(line));
        line.clear();
        lineStarted = false;
        if (!fits(word) && breakLongWords) {
          // Split the word after the last character that still fits (at least one a line).
          while (NextCodePoint(word, 0) < word.size() && !fits(word)) {
            size_t cut = NextCodePoint(word, 0);
            for (size_t next = NextCodePoint(word, cut); next <= word.size() && fits(word.substr(0, next));
                 next = NextCodePoint(word, next)) {
              cut = next;
              if (next == word.size()) break;
            }
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
          }
        }
        line.assign(word);
        lineStarted = !word.empty();
      }
      pos = wordEnd;
    }
    lines.push_back(std::move(line));
  });
  return lines;
}

TTF_Font* OpenFont(const FontSpec& f, double pixelScale) { return Entry(f, pixelScale, true).font; }

void ReleaseUnusedFonts() {
  if (gFontsClosed) return;
  auto& fonts = FontCache();
  for (auto it = fonts.begin(); it != fonts.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
      continue;
    }
    if (it->second.font) KeepIdle(it->second.path, it->second.font);
    it = fonts.erase(it);
  }
}

void CloseIdleFonts() {
  for (const IdleFace& face : IdleFaces()) TTF_CloseFont(face.font);
  IdleFaces().clear();
}

void CloseFontsNotAskedFor() {
  CloseIdleFonts();
  if (gFontsClosed) return;
  auto& fonts = FontCache();
  for (auto it = fonts.begin(); it != fonts.end();) {
    if (it->second.used) {
      ++it;
      continue;
    }
    if (it->second.font) TTF_CloseFont(it->second.font);
    it = fonts.erase(it);
  }
  auto& files = MappedFontFiles();
  for (auto it = files.begin(); it != files.end();) {
    const bool inUse = std::any_of(fonts.begin(), fonts.end(), [&](const auto& entry) {
      return entry.second.font && entry.second.path && *entry.second.path == it->first;
    });
    if (inUse || !it->second.data) {
      ++it;
      continue;
    }
    ::munmap(const_cast<char*>(it->second.data), it->second.size);
    it = files.erase(it);
  }
}

size_t IdleFontCount() { return IdleFaces().size(); }

size_t OpenFontCount() {
  if (gFontsClosed) return 0;
  size_t n = 0;
  for (const auto& [key, entry] : FontCache()) n += entry.font ? 1 : 0;
  return n;
}

std::string CutInTheMiddle(const FontSpec& f, std::string_view utf8, int widthTwips) {
  return CutInTheMiddle(utf8, [&](std::string_view s) { return TextWidthTwips(f, s) <= widthTwips; });
}

std::string CutInTheMiddle(std::string_view utf8, const std::function<bool(std::string_view)>& fits) {
  if (fits(utf8)) return std::string(utf8);
  const std::u32string chars = text::DecodeUtf8(utf8);
  auto kept = [&](size_t n) {
    std::string out;
    for (size_t i = 0; i < n - n / 2; ++i) text::AppendUtf8(out, chars[i]);
    out += "…";
    for (size_t i = chars.size() - n / 2; i < chars.size(); ++i) text::AppendUtf8(out, chars[i]);
    return out;
  };
  // The most characters kept that still fit.
  size_t low = 0, high = chars.size() - 1;
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (fits(kept(mid))) low = mid;
    else high = mid - 1;
  }
  return kept(low);
}

}  // namespace ard::ui
