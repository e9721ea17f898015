#pragma once

namespace ard {

// The template word-problem screens: the picture story and its teacher board, the one-step and
// the two-step stories.
void RegisterWordProblemScreens();

}  // namespace ard
