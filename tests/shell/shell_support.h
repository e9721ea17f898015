#pragma once
// Shared set-up of the shell's tests: a scratch folder per test, the user's desktop folders
// pointed into it, and the process-wide state reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/files/Files.h"
#include "shell/lessons/LessonFileIo.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProgramState.h"

namespace ard::shelltest {

inline std::filesystem::path ScratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(ARDELUNE_TEST_TMP) /
                              (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A message about a file as the user reads it, worked out by hand: "Tệp “<path>”: <cause>.",
// then the message's own sentence on a line of its own.
inline std::string FileMessageText(const std::filesystem::path& path, std::string_view cause,
                                   std::string_view sentence = {}) {
  std::string text = std::string(cause) + ".";  // a message without a file name says so in its cause
  if (!path.empty()) text = "Tệp “" + files::Resolve(path.string()).lexically_normal().string() + "”: " + text;
  if (!sentence.empty()) text += "\n" + std::string(sentence);
  return text;
}

// Every test starts from fresh state, with the desktop's folders inside its scratch folder and
// the program folder either the built one (windows need its pictures) or the scratch folder.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = ScratchFolder();
    ::setenv("XDG_CONFIG_HOME", (scratch_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (scratch_ / "data").c_str(), 1);
    // The single-instance lock of each test is its own.
    std::filesystem::create_directories(scratch_ / "run");
    ::setenv("XDG_RUNTIME_DIR", (scratch_ / "run").c_str(), 1);
    ResetProgramState();
    ResetLessonState();
    files::SetAppPath(ARDELUNE_APP_DIR);
  }
  void TearDown() override { files::SetAppPath(ARDELUNE_APP_DIR); }
  const std::filesystem::path& Scratch() const { return scratch_; }
  // A program folder of the test's own (its settings file is the test's) that shares the built
  // program's data.
  std::filesystem::path MakeProgramFolder() {
    const std::filesystem::path app = scratch_ / "app";
    std::filesystem::create_directories(app);
    std::filesystem::create_directory_symlink(std::filesystem::path(ARDELUNE_APP_DIR) / "Common", app / "Common");
    files::SetAppPath(app.string());
    return app;
  }

 private:
  std::filesystem::path scratch_;
};

}  // namespace ard::shelltest
