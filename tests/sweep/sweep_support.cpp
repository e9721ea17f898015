/*
 * Turns the sweep's environment variables into settings and an action code into the numbers and
 * screens it stands for, and compares folder trees. A code goes through FindAction to its row,
 * whose launch kind decides whether the screens come from the target, an alternator or a list of
 * variants. Differences works on two results of ListTree, which must share the same root and skip
 * list or paths would appear as new or gone.
 */
#include "sweep_support.h"

#include <cstdlib>
#include <sstream>

#include "dispatch/ActionTable.h"

namespace ard::sweep {

namespace {

// An unset or empty variable keeps the fallback; a number below `least` is raised to it. Text that
// atoi reads as 0 therefore gives 1 with the callers below, not the default.
int IntFromEnvironment(const char* name, int fallback, int least) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  const int n = std::atoi(v);
  return n < least ? least : n;
}

std::vector<std::string> Words(std::string text) {
  for (char& c : text)
    if (c == ',' || c == ';') c = ' ';
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

Settings SettingsFromEnvironment() {
  Settings s;
  s.eventsPerScreen = IntFromEnvironment("ARDELUNE_SWEEP_EVENTS", s.eventsPerScreen, 1);
  s.screensPerCode = IntFromEnvironment("ARDELUNE_SWEEP_SCREENS", s.screensPerCode, 1);
  s.secondsPerCode = IntFromEnvironment("ARDELUNE_SWEEP_SECONDS", s.secondsPerCode, 1);
  if (const char* v = std::getenv("ARDELUNE_SWEEP_SEEDS"); v && *v) {
    s.seeds.clear();
    for (const std::string& w : Words(v)) {
      // The search starts at the second character, so a leading dash does not make a range. "3-5"
      // adds seeds 3, 4 and 5; "5-3" adds none.
      const size_t dash = w.find('-', 1);
      if (dash == std::string::npos) {
        s.seeds.push_back(static_cast<uint32_t>(std::strtoul(w.c_str(), nullptr, 10)));
        continue;
      }
      const auto first = std::strtoul(w.substr(0, dash).c_str(), nullptr, 10);
      const auto last = std::strtoul(w.substr(dash + 1).c_str(), nullptr, 10);
      for (auto seed = first; seed <= last; ++seed) s.seeds.push_back(static_cast<uint32_t>(seed));
    }
    // Separators alone or a reversed range leave no seed, and without one no code would be played.
    if (s.seeds.empty()) s.seeds.push_back(1);
  }
  if (const char* v = std::getenv("ARDELUNE_SWEEP_CODES"); v && *v)
    for (const std::string& w : Words(v)) s.codes.insert(w);
  return s;
}

uint32_t CodeSeed(uint32_t runSeed, std::string_view code) {
  // FNV-1a over the code, mixed with the run's seed: stable across shards, runs and machines.
  uint32_t h = 2166136261u ^ (runSeed * 2654435761u);
  for (char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h == 0 ? 1 : h;
}

uint8_t GradeOfCode(std::string_view code) {
  for (char c : code)
    if (c >= '1' && c <= '5') return static_cast<uint8_t>(c - '0');
  return 1;
}

std::set<std::string> ScreensOfCode(std::string_view code) {
  std::set<std::string> screens;
  const ActionRow* row = FindAction(code);
  // An unknown code gives an empty set, which a caller must test for itself, since std::all_of is
  // true on an empty range.
  if (!row) return screens;
  auto addAlternator = [&](const Alternator* a) {
    if (!a) return;
    screens.insert(std::string(a->first));
    screens.insert(std::string(a->second));
  };
  if (row->kind == LaunchKind::Single) {
    screens.insert(std::string(row->target));
  } else if (row->kind == LaunchKind::Alternating) {
    addAlternator(FindAlternator(row->target));
  } else if (const VariantList* list = FindVariantList(code)) {
    for (std::string_view c : list->cases) {
      std::vector<Outcome> outcomes;
      std::string error;
      // A case whose outcomes cannot be listed adds nothing, while the remaining cases still
      // count.
      if (!ListOutcomes(c, outcomes, error)) continue;
      for (const Outcome& o : outcomes) {
        if (!o.screen.empty()) screens.insert(std::string(o.screen));
        addAlternator(o.alternator);
      }
    }
  }
  return screens;
}

Listing ListTree(const std::filesystem::path& root, const std::vector<std::string>& skip) {
  namespace fs = std::filesystem;
  Listing out;
  std::error_code ec;
  if (!fs::exists(root, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string rel = fs::relative(it->path(), root, ec).generic_string();
    bool skipped = false;
    for (const std::string& s : skip) skipped = skipped || rel == s;
    if (skipped) {
      // `continue` drops only the folder's own entry; without this call the walk would still go
      // down into it.
      it.disable_recursion_pending();
      continue;
    }
    std::string what;
    // Links are tested first because is_regular_file follows a link and would record the target's
    // size and time.
    if (it->is_symlink(ec)) {
      what = "link " + fs::read_symlink(it->path(), ec).string();
    } else if (it->is_regular_file(ec)) {
      const auto time = fs::last_write_time(it->path(), ec).time_since_epoch().count();
      what = std::to_string(it->file_size(ec)) + " bytes, time " + std::to_string(time);
    } else {
      // No time is kept for a folder, since it changes whenever an entry inside is added or
      // removed.
      what = "folder";
    }
    out[rel] = what;
  }
  return out;
}

std::vector<std::string> Differences(const Listing& before, const Listing& after) {
  std::vector<std::string> out;
  for (const auto& [path, what] : after) {
    auto it = before.find(path);
    if (it == before.end())
      out.push_back("+ " + path);
    else if (it->second != what && what != "folder")
      out.push_back("* " + path);
  }
  for (const auto& [path, what] : before)
    if (!after.count(path)) out.push_back("- " + path);
  return out;
}

}  // namespace ard::sweep
