#pragma once

namespace ard {

// The teacher's picture boards and the comparison chain.
void RegisterBoardScreens();

}  // namespace ard
