#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "keyhook/SettingsBlock.h"

namespace {

std::string MakeProcessFolder() {
  std::string dir = std::string(ARDELUNE_TEST_TMP_BASE) + "/" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  return dir;
}

const std::string& ProcessFolder() {
  static const std::string dir = MakeProcessFolder();
  return dir;
}

// Set by the listener below when any test of this process fails: its scratch folder is then
// kept for a look, and removed otherwise.
bool gKeepScratch = false;

class ScratchKeeper : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override {
    if (info.result() != nullptr && info.result()->Failed()) gKeepScratch = true;
  }
  void OnTestProgramEnd(const testing::UnitTest& unit) override {
    if (!unit.Passed()) gKeepScratch = true;
  }
};

// The user's folders point into the scratch folder before any test runs, so that tests never
// touch the real configuration, runtime or data folders, nor each other's. The display and the
// sound are the headless drivers for every test program, however it is started (ctest, by hand,
// or as a child of another test). The scratch folder goes when the process ends without a failure;
// a child process (fork) leaves its parent's folder alone.
struct IsolateUserFolders {
  pid_t owner = ::getpid();
  IsolateUserFolders() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string& base = ProcessFolder();
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
      std::string dir = base + "/user/" + var;
      std::filesystem::create_directories(dir);
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
      ::setenv(var, dir.c_str(), 1);
    }
    // The typing library's settings block of this process and the children it starts; removed
    // when the test ends, whatever its loads left behind.
    const std::string block = "ArdeluneTest." + std::to_string(::getpid());
    ::setenv(ard::keyhook::kSettingsBlockVariable, block.c_str(), 1);
    blockName = ard::keyhook::SettingsBlockName(block, ::getuid());
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchKeeper);
  }
  ~IsolateUserFolders() {
    if (::getpid() != owner) return;
    ::shm_unlink(blockName.c_str());
    // ARDELUNE_KEEP_SCRATCH keeps it anyway, to look at the pictures a test wrote.
    if (gKeepScratch || std::getenv("ARDELUNE_KEEP_SCRATCH") != nullptr) return;
    std::error_code ec;
    // Tests make folders read-only to check refusals: give write access back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(ProcessFolder(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec) && !it->is_symlink(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(ProcessFolder(), ec);
  }
  std::string blockName;
} isolateUserFolders;

}  // namespace

const char* ArdeluneTestTmp() { return ProcessFolder().c_str(); }
