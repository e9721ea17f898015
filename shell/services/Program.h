#pragma once
// The command line the program was started with, and how the program ends.
#include <string>
#include <string_view>

namespace ard {

// Ends the program: every window is unloaded, innermost first.
void EndProgram();
// Unloads the start window when it is loaded, which ends the program.
void UnloadStartWindow();

// The command-line text the program was started with (the whole of it, as one text).
void SetCommandLine(std::string_view text);
const std::string& CommandLine();

}  // namespace ard
