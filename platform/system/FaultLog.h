#pragma once
// The trace of an end (or a fault) that the user did not ask for: one line each, appended to a
// log file in the user's cache folder. The writer uses nothing but open, write and close on
// buffers of its own, so a signal handler may call it too.
#include <filesystem>
#include <string_view>

namespace ard::sys {

// <cache>/<programName>/faults.log, where <cache> is $XDG_CACHE_HOME when it is set, else
// ~/.cache. Empty when neither can be found.
std::filesystem::path FaultLogPath(std::string_view programName);

// Makes the folder of the log, if needed, and keeps its path for AppendFaultLine. Called once
// before anything is traced (not from a signal handler).
void SetFaultLog(const std::filesystem::path& log);
const char* FaultLogFile();  // the path kept, "" before SetFaultLog

// Appends "<UTC time> pid=<pid> <text>" and a newline to the kept log; control characters of the
// text become blanks and a text longer than a line is cut. Async-signal-safe. False when there
// is no log or it could not be written.
bool AppendFaultLine(std::string_view text);

}  // namespace ard::sys
