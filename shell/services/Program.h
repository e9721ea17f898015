#pragma once
// The command line the program was started with, and how the program ends.
#include <string>
#include <string_view>

namespace ard {

// The status the program exits with. 0 is an end the user asked for; every other end writes one
// line on stderr that names its cause (and the file, where a file is the cause).
enum class ProgramEnd : int {
  ByUser = 0,              // the user closed the program (and a second copy, which ends at once)
  NoDisplay = 2,           // no display to open the window on: DISPLAY unset or not reachable
  NoWindow = 3,            // the display is there, but the window could not be made on it
  DisplayLost = 4,         // the connection to the X display broke while the program ran
  SettingsUnreadable = 5,  // the settings file cannot be read
  SettingsUnwritable = 6,  // the settings file cannot be written (first run, the options' OK)
  OutOfMemory = 7,         // memory ran out outside every event handler
  ProgramFault = 8,        // an exception that no event handler caught
  LibraryExit = 9,         // a library called exit()
  // 128 + N: stopped by the signal N from outside (SIGTERM, SIGINT, SIGHUP, ...). A crash
  // (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) ends the process by its signal, which the shell
  // shows as 128 + N as well.
  StoppedBySignal = 128,
};

// Ends the program as the user asked: every window is unloaded, innermost first.
void EndProgram();
// Ends it for a cause the user did not ask for; `line` (without the program's name in front)
// is what stderr is told as the program ends. The first cause given holds.
void EndProgram(ProgramEnd cause, std::string_view line);
// Unloads the start window when it is loaded, which ends the program.
void UnloadStartWindow();

// The command-line text the program was started with (the whole of it, as one text).
void SetCommandLine(std::string_view text);
const std::string& CommandLine();

}  // namespace ard
