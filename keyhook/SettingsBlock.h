// The name of the typing library's shared settings block. Each user has a block of his own, as
// each Windows session had; SOWENTRA_SETTINGS_BLOCK names another one (every test process
// takes its own, so that tests running side by side never share their settings).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace ard::keyhook {

inline constexpr char kSettingsBlockBaseName[] = "KestrovaHookDllFileMap";
inline constexpr char kSettingsBlockVariable[] = "SOWENTRA_SETTINGS_BLOCK";

// "/KestrovaHookDllFileMap.1000": a slash inside the name would leave the shared-memory folder.
inline std::string SettingsBlockName(std::string_view base, uid_t uid) {
    std::string name = "/";
    for (char c : base.substr(0, 200)) name += c == '/' ? '_' : c;
    return name + "." + std::to_string(uid);
}

inline std::string SettingsBlockName() {
    const char* chosen = std::getenv(kSettingsBlockVariable);
    return SettingsBlockName(chosen != nullptr && *chosen != '\0' ? chosen : kSettingsBlockBaseName, getuid());
}

}  // namespace ard::keyhook
