#pragma once
// Vietnamese typing for the screens that offer it. The typing library is loaded by its file
// name and its two hook procedures are installed in the keyboard and mouse chains of the
// program's thread; what the library does to the focused text box goes through the program's
// input queue.
//
//   Form_Load:   LoadTypingLibrary();
//   Form_Unload: UnloadTypingHooks();
#include <string_view>

namespace ard {

// Loads the library (it stays loaded), looks up its procedures, installs the keyboard hook and
// then the mouse hook and hands both handles to InitKeyHook: typing on, Telex, TCVN3 output.
// True when typing is on. A library that is missing or lacks a procedure installs nothing and
// gives false: keys then reach the text boxes as typed.
bool LoadTypingLibrary(std::string_view fileName = "Sowentra.DLL");

// Typing off (ChangeTypeMode(-1)), then removes the keyboard hook and the mouse hook of the
// latest LoadTypingLibrary not yet undone, so that each opening of a screen has one of each.
// Nothing when no hooks are installed.
void UnloadTypingHooks();

}  // namespace ard
