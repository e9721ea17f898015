#include "platform/movie/MovieTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"

namespace ard::movie {

namespace {

constexpr std::string_view kTableName = "movies.txt";
constexpr std::string_view kArtFolder = "Art";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct Table {
  std::vector<MovieSpec> movies;
};

// Tables are read once per folder; the program never changes them while it runs.
std::map<std::string, std::shared_ptr<const Table>>& Tables() {
  static std::map<std::string, std::shared_ptr<const Table>> tables;
  return tables;
}

std::shared_ptr<const Table> TableOf(const std::filesystem::path& folder) {
  auto& tables = Tables();
  const std::string key = folder.string();
  auto it = tables.find(key);
  if (it != tables.end()) return it->second;
  auto table = std::make_shared<Table>();
  const std::filesystem::path file = files::Resolve((folder / std::string(kTableName)).string());
  if (auto text = files::ReadFile(file)) table->movies = ParseMovieTable(*text, folder);
  tables[key] = table;
  return table;
}

}  // namespace

// --- values ------------------------------------------------------------------------------------

std::string MovieSpec::Text(std::string_view key, std::string_view fallback) const {
  for (const auto& [k, v] : entries)
    if (k == key) return v;
  return std::string(fallback);
}

bool MovieSpec::Has(std::string_view key) const {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
}

int MovieSpec::Int(std::string_view key, int fallback) const {
  const std::string v = Text(key);
  int out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && p == v.data() + v.size() ? out : fallback;
}

double MovieSpec::Number(std::string_view key, double fallback) const {
  const std::string v = Text(key);
  if (v.empty()) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  return end && *end == '\0' && std::isfinite(d) ? d : fallback;
}

uint32_t MovieSpec::Color(std::string_view key, uint32_t fallback) const {
  return ParseColor(Text(key)).value_or(fallback);
}

bool MovieSpec::Flag(std::string_view key, bool fallback) const {
  const std::string v = Lower(Text(key));
  if (v == "yes" || v == "true" || v == "1") return true;
  if (v == "no" || v == "false" || v == "0") return false;
  return fallback;
}

std::vector<std::string> MovieSpec::All(std::string_view key) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries)
    if (k == key) out.push_back(v);
  return out;
}

ui::PicturePtr MovieSpec::Art(std::string_view pictureName) const {
  if (pictureName.empty()) return nullptr;
  const std::filesystem::path art = folder.parent_path() / std::string(kArtFolder) / (std::string(pictureName) + ".svg");
  return ui::LoadPicture(art.string());
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
    if (j > i) out.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

std::vector<std::string> SplitOn(std::string_view text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    out.emplace_back(Trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

std::optional<uint32_t> ParseColor(std::string_view text) {
  text = Trim(text);
  if (text.size() == 7 && text[0] == '#') {
    unsigned v = 0;
    auto [p, ec] = std::from_chars(text.data() + 1, text.data() + 7, v, 16);
    if (ec != std::errc() || p != text.data() + 7) return std::nullopt;
    return Rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  }
  uint32_t c = 0;
  if (PaletteColor(Lower(text), c)) return c;
  return std::nullopt;
}

// --- palette -----------------------------------------------------------------------------------

bool PaletteColor(std::string_view name, uint32_t& color) {
  using namespace palette;
  static const std::pair<std::string_view, uint32_t> kNames[] = {
      {"ink", kInk},       {"white", kWhite}, {"cream", kCream},   {"red", kRed},     {"orange", kOrange},
      {"yellow", kYellow}, {"green", kGreen}, {"leaf", kLeaf},     {"teal", kTeal},   {"blue", kBlue},
      {"sky", kSky},       {"purple", kPurple}, {"pink", kPink},   {"brown", kBrown}, {"grey", kGrey},
      {"night", kNight},
  };
  for (const auto& [n, c] : kNames)
    if (n == name) {
      color = c;
      return true;
    }
  return false;
}

uint32_t Tint(uint32_t color, double amount) {
  amount = std::clamp(amount, -1.0, 1.0);
  auto mix = [&](int shift) {
    const double v = static_cast<double>((color >> shift) & 0xFF);
    const double t = amount >= 0 ? v + (255.0 - v) * amount : v * (1.0 + amount);
    return static_cast<uint32_t>(std::lround(std::clamp(t, 0.0, 255.0))) << shift;
  };
  return mix(0) | mix(8) | mix(16);
}

namespace {
double Luminance(uint32_t c) {
  auto channel = [&](int shift) {
    const double v = static_cast<double>((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(0) + 0.7152 * channel(8) + 0.0722 * channel(16);
}
}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t LegibleOn(uint32_t color, uint32_t ground, double ratio) {
  const bool lightGround = Luminance(ground) > 0.18;
  for (int step = 0; step <= 20 && ContrastRatio(color, ground) < ratio; ++step)
    color = Tint(color, lightGround ? -0.08 : 0.08);
  return color;
}

// --- tables ------------------------------------------------------------------------------------

std::vector<MovieSpec> ParseMovieTable(std::string_view text, const std::filesystem::path& folder) {
  std::vector<MovieSpec> out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = Trim(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      MovieSpec spec;
      spec.name = std::string(Trim(line.substr(1, line.size() - 2)));
      spec.folder = folder;
      out.push_back(std::move(spec));
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || out.empty()) continue;
    std::string key = Lower(Trim(line.substr(0, eq)));
    std::string value(Trim(line.substr(eq + 1)));
    if (key == "kind") out.back().kind = Lower(value);
    out.back().entries.emplace_back(std::move(key), std::move(value));
  }
  return out;
}

std::optional<MovieSpec> FindMovie(std::string_view windowsPath) {
  std::string_view path = Trim(windowsPath);
  const size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos) return std::nullopt;
  const std::string file = files::FoldCase(Trim(path.substr(cut + 1)));
  if (file.empty()) return std::nullopt;
  const std::filesystem::path folder = files::Resolve(path.substr(0, cut));
  const auto table = TableOf(folder);
  for (const MovieSpec& spec : table->movies)
    if (files::FoldCase(spec.name) == file) return spec;
  return std::nullopt;
}

void ForgetMovieTables() { Tables().clear(); }

}  // namespace ard::movie
