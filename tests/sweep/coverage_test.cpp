// How far the screens are built: the action codes that open only built screens, those that
// still open the empty exercise frame for at least one of their screens, and the windows not
// built yet. The line is printed with every run of the sweep, and the README says the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dispatch/ActionTable.h"
#include "dispatch/ScreenRegistry.h"
#include "exercises/Screens.h"
#include "sweep_support.h"

namespace ard::sweep {
namespace {

struct Coverage {
  int built = 0, empty = 0;
  std::vector<std::string> missing;  // exercise screens without a screen of their own, sorted
};

Coverage Measure() {
  ResetScreenRegistry();
  RegisterExerciseScreens();
  Coverage c;
  for (const ActionRow& row : ActionTable()) {
    const std::set<std::string> screens = ScreensOfCode(row.code);
    const bool all = !screens.empty() && std::all_of(screens.begin(), screens.end(), [](const std::string& s) {
      return HasScreenOpener(s);
    });
    ++(all ? c.built : c.empty);
  }
  for (std::string_view name : ExerciseScreenNames())
    if (!HasScreenOpener(name)) c.missing.emplace_back(name);
  std::sort(c.missing.begin(), c.missing.end());
  ResetScreenRegistry();
  return c;
}

std::string Line(const Coverage& c) {
  std::string s = "activity sweep coverage: " + std::to_string(c.built) + " of " + std::to_string(c.built + c.empty) +
                  " action codes open built screens, " + std::to_string(c.empty) +
                  " still open the empty exercise frame; " + std::to_string(c.missing.size()) + " of " +
                  std::to_string(ExerciseScreenNames().size()) + " windows not built yet:";
  for (const std::string& m : c.missing) s += " " + m;
  return s;
}

// The README's bullet on the screens not built yet, from its first line to the next bullet.
std::string ReadmeBullet() {
  std::ifstream in(std::filesystem::path(ARDELUNE_SOURCE_DIR) / "README.md");
  std::string bullet, line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("- ", 0) == 0 || line.rfind("#", 0) == 0) inside = line.find("screens are not built yet") != std::string::npos;
    if (inside) bullet += line + "\n";
  }
  return bullet;
}

std::set<std::string> Words(const std::string& text) {
  std::set<std::string> out;
  std::string w;
  for (char ch : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
      w += ch;
    } else if (!w.empty()) {
      out.insert(w);
      w.clear();
    }
  }
  return out;
}

TEST(ActivitySweepCoverage, PrintsTheBuiltScreensAndTheReadmeSaysTheSame) {
  const Coverage c = Measure();
  EXPECT_EQ(c.built + c.empty, static_cast<int>(ActionTable().size()));
  std::printf("%s\n", Line(c).c_str());
  RecordProperty("coverage", Line(c));

  const std::string bullet = ReadmeBullet();
  if (c.missing.empty()) {
    EXPECT_TRUE(bullet.empty()) << "every screen is built: the README's bullet on the missing ones goes";
    return;
  }
  ASSERT_FALSE(bullet.empty()) << "the README's \"What it does not do\" lacks the bullet on the screens not built yet";
  const std::set<std::string> words = Words(bullet);
  std::string expected, unlisted, built;
  for (const std::string& m : c.missing) {
    expected += (expected.empty() ? "" : ", ") + m;
    if (!words.count(m)) unlisted += " " + m;
  }
  for (std::string_view name : ExerciseScreenNames())
    if (words.count(std::string(name)) && HasScreenOpener(name)) built += " " + std::string(name);
  EXPECT_TRUE(unlisted.empty() && built.empty() && words.count(std::to_string(c.missing.size())))
      << "the README's bullet on the screens not built yet is out of date (not listed:" << unlisted
      << "; listed but built:" << built << "); it should give " << c.missing.size() << " screens: " << expected;
}

}  // namespace
}  // namespace ard::sweep
