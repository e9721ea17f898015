#pragma once
// What the services tests share: catching the data-error messages, scratch folders and a program
// folder of their own.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Paths.h"
#include "shell/services/Records.h"

namespace ard::testsupport {

// Takes the messages ReportDataError would show while it lives.
class MessageCatcher {
 public:
  MessageCatcher() {
    previous_ = SetDataErrorReporter([this](std::string_view text) { messages.emplace_back(text); });
  }
  ~MessageCatcher() { SetDataErrorReporter(std::move(previous_)); }
  MessageCatcher(const MessageCatcher&) = delete;
  MessageCatcher& operator=(const MessageCatcher&) = delete;

  std::vector<std::string> messages;

 private:
  DataErrorReporter previous_;
};

// A fresh, empty folder under this test program's scratch folder.
inline std::filesystem::path ScratchFolder(std::string_view name) {
  std::filesystem::path dir = std::filesystem::path(ARDELUNE_TEST_TMP) / std::string(name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points AppPath at a folder for the life of the object.
class AppPathScope {
 public:
  explicit AppPathScope(const std::filesystem::path& folder) : previous_(files::AppPath()) {
    files::SetAppPath(folder.string());
  }
  ~AppPathScope() { files::SetAppPath(previous_); }
  AppPathScope(const AppPathScope&) = delete;
  AppPathScope& operator=(const AppPathScope&) = delete;

 private:
  std::string previous_;
};

}  // namespace ard::testsupport
