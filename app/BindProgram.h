#pragma once
// The composition root: the one place that knows every subsystem and binds them together.
namespace ard {

// Binds the program as it runs: every exercise screen registered by window name, the empty frame
// for the screens not built yet, the dispatcher's and the exercise frame's hosts (score reset,
// message box, help, about), the main window's authoring windows, the year-event texts of the
// word lists, and the dispatcher's draws taken from the program's one generator (RandomNumber),
// so that SeedRandom reproduces the problems and the activities picked alike. Calling it again
// binds the same again. Tests that play the whole program call it after ResetProgramState.
void BindProgram();

}  // namespace ard
