// The README's command for a longer sweep, asked of this build's ctest: it must find the sweep
// (the sanitizer build names its tests by process, not by test), and a run that matches nothing
// must fail rather than pass with no play at all.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ard::sweep {
namespace {

// The words of the README's ctest command for the longer run, from "ctest" on.
std::vector<std::string> ReadmeSweepCommand() {
  std::ifstream in(std::filesystem::path(ARDELUNE_SOURCE_DIR) / "README.md");
  std::string line;
  bool next = false;
  while (std::getline(in, line)) {
    if (line.find("ARDELUNE_SWEEP_EVENTS=") != std::string::npos && line.find("ctest") == std::string::npos) {
      next = true;
      continue;
    }
    if (!next) continue;
    const size_t at = line.find("ctest ");
    if (at == std::string::npos) break;
    std::istringstream words(line.substr(at));
    std::vector<std::string> out;
    for (std::string w; words >> w;) out.push_back(w);
    return out;
  }
  return {};
}

struct CtestRun {
  int status = -1;
  std::string output;
};

// The command with this build's ctest and build folder, and `extra` added.
CtestRun RunCtest(std::vector<std::string> words, const std::vector<std::string>& extra) {
  std::string command = "'" ARDELUNE_CTEST_COMMAND "'";
  for (size_t i = 1; i < words.size(); ++i) {
    if (i > 1 && words[i - 1] == "--test-dir") words[i] = ARDELUNE_BUILD_DIR;
    command += " '" + words[i] + "'";
  }
  for (const std::string& w : extra) command += " '" + w + "'";
  CtestRun run;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(SweepReadme, TheLongRunCommandFindsTheSweepAndARunOfNothingFails) {
  std::vector<std::string> command = ReadmeSweepCommand();
  ASSERT_GE(command.size(), 4u) << "the README's longer sweep command was not found";
  size_t pattern = 0;
  for (size_t i = 1; i < command.size(); ++i)
    if (command[i - 1] == "-R") pattern = i;
  ASSERT_NE(pattern, 0u) << "the README's sweep command picks no tests by name";

  const CtestRun listed = RunCtest(command, {"-N"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  EXPECT_EQ(listed.output.find("Total Tests: 0"), std::string::npos)
      << "the README's sweep command finds no test in " ARDELUNE_BUILD_DIR ":\n"
      << listed.output;
  EXPECT_NE(listed.output.find("ActivitySweep"), std::string::npos) << listed.output;

  command[pattern] = "NoTestIsNamedLikeThis";
  const CtestRun none = RunCtest(command, {});
  EXPECT_NE(none.status, 0) << "a sweep command that matches no test passes without playing anything:\n"
                            << none.output;
}

}  // namespace
}  // namespace ard::sweep
