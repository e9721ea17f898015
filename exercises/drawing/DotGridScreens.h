/*
 * Declares the single call that registers the dot grid screens.
 */
#pragma once

namespace ard {
void RegisterDotGridScreens();
}
