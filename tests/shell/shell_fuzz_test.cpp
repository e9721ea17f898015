#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/LessonFile.h"
#include "shell_support.h"

namespace ard {
namespace {

// The lesson reader under the fuzzer for a bounded time, from a corpus of real lessons: the smoke
// run of every test run (the long run is the ctest test labelled "long"). The fuzzer is built by
// the same compiler as everything else, so it is always there.
TEST(ShellFuzz, TheLessonReaderSurvivesTenSecondsOfFuzzing) {
  const std::filesystem::path fuzzer =
      std::filesystem::path(ARDELUNE_APP_DIR).parent_path() / "fuzz" / "lesson-reader-fuzzer";
  ASSERT_TRUE(std::filesystem::exists(fuzzer)) << fuzzer << " is not built";

  const std::filesystem::path work = shelltest::ScratchFolder();
  const std::filesystem::path corpus = work / "corpus";
  std::filesystem::create_directories(corpus);
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ARDELUNE_SOURCE_DIR) / "tests/shell/fixtures"))
    std::filesystem::copy_file(e.path(), corpus / e.path().filename());
  LessonFile empty;
  shelltest::WriteAll(corpus / "empty.math", EncodeLesson(empty));

  const std::filesystem::path log = work / "fuzz.log";
  const std::string cmd = "'" + fuzzer.string() + "' -max_total_time=10 -max_len=8192 -rss_limit_mb=1024 -timeout=5 " +
                          "-artifact_prefix='" + (work / "").string() + "' '" + corpus.string() + "' > '" +
                          log.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  const std::string output = shelltest::ReadAll(log);
  EXPECT_EQ(WEXITSTATUS(status), 0) << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
  EXPECT_NE(output.find("Done "), std::string::npos);
}

}  // namespace
}  // namespace ard
