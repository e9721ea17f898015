#pragma once
// The program among other processes: one running copy at a time, and handing documents and web
// addresses to the desktop.
#include <string>
#include <string_view>

namespace ard::sys {

// True when another running process is the program programName. Otherwise this process becomes
// it and stays it until it ends: a lock on a file named after the program in the user's runtime
// folder ($XDG_RUNTIME_DIR, else /tmp). The kernel drops the lock when the process dies, so a
// copy that crashed never blocks the next start.
bool AnotherInstanceRunning(std::string_view programName);

// Opens a web address or a document with the desktop's opener (xdg-open, else gio open), started
// with an argument vector, never through a shell, and not waited for beyond a moment. False when
// no opener could be started or each one failed at once (no viewer for it is installed); error
// then receives the system's error number (ENOENT when an opener ran and found no viewer).
bool OpenWithDesktop(const std::string& target, int* error = nullptr);

}  // namespace ard::sys
