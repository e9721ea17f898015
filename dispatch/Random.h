#pragma once
// The draws of the launchers and review pickers: DispatchRandom(low, high), both bounds included.
// The dispatcher has no generator of its own: the program binds its one generator here at start
// (BindProgram), so that one seed reproduces the problems and the activities picked alike.
namespace ard {

using RandomSource = int (*)(int low, int high);

// Throws std::logic_error while no source is bound: a launcher that drew from a generator of its
// own would escape the program's seed.
int DispatchRandom(int low, int high);
// nullptr unbinds.
void SetDispatchRandomSource(RandomSource source);

}  // namespace ard
