#pragma once
// Exercise screens by window name. Each screen registers its opener in one line (from its
// subsystem's registration call); a screen whose subsystem is not built yet opens through the
// fallback opener, which BindProgram binds to an empty exercise frame (title, button bar, close),
// so that every activity code runs end to end. Names compare case-insensitively.
#include <functional>
#include <span>
#include <string_view>

namespace ard {

// Shows the screen modally and returns when it has closed.
using ScreenOpener = std::function<void()>;
// The same for a screen that has no opener of its own yet.
using FallbackScreenOpener = std::function<void(std::string_view windowName)>;

// A later registration of the same name replaces the earlier one.
void RegisterScreen(std::string_view windowName, ScreenOpener opener);
// Until one is bound, the fallback opens nothing and returns at once.
void SetFallbackScreenOpener(FallbackScreenOpener opener);

// Opens the screen modally; false (and nothing opens) for a name that is neither registered nor
// one of the exercise screens.
bool OpenScreen(std::string_view windowName);

bool HasScreenOpener(std::string_view windowName);
// The 126 exercise screens that the launchers and review pickers open, by subsystem.
std::span<const std::string_view> ExerciseScreenNames();
bool IsExerciseScreen(std::string_view windowName);

// Drops every registration and the fallback (tests).
void ResetScreenRegistry();

}  // namespace ard
