#pragma once
// What the activity sweep needs besides the monkey: its settings from the environment, the codes
// of the action table with the screens each can open, and a listing of a folder tree to prove
// that nothing was written where a pupil's play must not write.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ard::sweep {

// The sweep's settings. The defaults are those of the test suite; a longer run on demand sets
//   ARDELUNE_SWEEP_EVENTS   events per screen (default 200); a screen that hands over to another
//                           by itself (Continue opening the other screen of a pair) shares its
//                           events with that one
//   ARDELUNE_SWEEP_SEEDS    seeds, separated by commas or blanks, or "a-b" for a range
//                           (default 1); every code is played once per seed
//   ARDELUNE_SWEEP_SCREENS  screens played per code and seed before the close button (default 2)
//   ARDELUNE_SWEEP_CODES    only these action codes (default every code of the table)
//   ARDELUNE_SWEEP_SECONDS  real-time bound per code and seed (default 60)
struct Settings {
  int eventsPerScreen = 200;
  std::vector<uint32_t> seeds{1};
  int screensPerCode = 2;
  std::set<std::string> codes;  // empty: all
  int secondsPerCode = 60;
};
Settings SettingsFromEnvironment();

// The seed of one code under one seed of the run: the same on every shard and every run.
uint32_t CodeSeed(uint32_t runSeed, std::string_view code);

// The grade a lesson row of the code is given: the code's first digit from 1 to 5, else 1.
uint8_t GradeOfCode(std::string_view code);

// Every window the code can open (through its alternator, variant list or review cases).
std::set<std::string> ScreensOfCode(std::string_view code);

// A listing of a folder tree (paths, sizes and modification times), not entering links and
// leaving out the folders named in `skip` (relative to the root).
using Listing = std::map<std::string, std::string>;
Listing ListTree(const std::filesystem::path& root, const std::vector<std::string>& skip = {});
// The differences, one line each ("+ new", "- gone", "* changed").
std::vector<std::string> Differences(const Listing& before, const Listing& after);

}  // namespace ard::sweep
