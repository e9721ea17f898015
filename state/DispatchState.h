#pragma once
// The dispatch state: process-wide, read and written directly by the lesson player, the
// launchers and the exercise screens (one user-interface thread, no locking).
#include <cstdint>
#include <string>

namespace ard {

struct DispatchState {
  // The running activity's code; a screen that ends hands it back to RunAction.
  std::string CurrentAction;
  // The sub-code of the next problem; screens pass it to NewProblem, some switch it themselves.
  std::string CurrentSubCode;
  // True: the open screen makes its next problem itself. False: it closes and the action is
  // dispatched again. Set true by the starters, every screen's load and Dialog's Yes; false by No.
  bool StayInForm = false;
  // Rotation counter of the alternators, rotating launchers and turn-rule reviews, or the last
  // case of a random review. 0 at every activity start.
  int16_t VariantCounter = 0;
};

inline DispatchState gDispatch;

}  // namespace ard
