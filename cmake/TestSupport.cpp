#include "TestSupport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The user's folders point into the scratch folder before any test runs, so that tests never
// touch the real configuration, runtime or data folders, nor each other's.
struct IsolateUserFolders {
  IsolateUserFolders() {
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
  }
  ~IsolateUserFolders() {
    if (::getpid() == ownerPid) ::shm_unlink(blockName.c_str());
  }
  std::string blockName;
  pid_t ownerPid = ::getpid();
} isolateUserFolders;

}  // namespace

const char* ArdeluneTestTmp() { return ProcessFolder().c_str(); }
