#pragma once
// Every end of the program that the user did not ask for leaves a trace: one line (what
// happened, where, the window on top, the action code) appended to the fault log in the user's
// cache folder (sys::FaultLogPath("Ardelune")), one line on stderr that tells the user the cause,
// and the process ends with a non-zero status (ProgramEnd, shell/services/Program.h).
#include <exception>
#include <string>

namespace ard {

namespace ui {
class Control;
}

// Installs it all; main calls it first, before the window opens (SDL is told to leave the
// signals alone). An exception that leaves an event handler is traced and ends that event
// only: the program goes on. SIGTERM, SIGINT, SIGHUP and every other signal from outside whose
// default would end the process (SIGQUIT, SIGUSR1, SIGUSR2, the timers' and the resource
// limits' signals, ...) are traced and end the program once every window has unloaded
// (StopAsked), a second one at once: 128 + the signal. A crash leaves its lines and ends the
// process by its signal. An exception that no handler caught ends it with the status of a fault
// (of memory run out, for std::bad_alloc); a broken connection to the X display with the
// status of that end, and an exit() from inside a library with its own, whatever the library
// gave. SIGPIPE is ignored: a write to a reader that went away fails instead of ending the
// program.
void InstallFaultHandling();

// The window's stop check: true once a signal asked the program to stop (traced the first time).
bool StopAsked();

// What main returns: 0 after the user's own end, 128 + the signal after a stop from outside,
// else the status of the cause the program was ended for (EndProgram(cause, line)), whose line
// it traces. Calling it marks the end as main's own, so that the exit leaves no second trace.
int EndStatus();

// The parts, for tests: the line of an exception that left a handler of `where` (written, and
// true: the event ends there), and the window and action of the moment.
bool TraceHandlerFault(ui::Control& where, std::exception_ptr error);
std::string FaultContext();

}  // namespace ard
