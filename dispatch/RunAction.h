#pragma once
// RunAction turns an action code into a running activity: it finds the code's row and calls its
// launcher, which stores CurrentAction and CurrentSubCode and opens one exercise screen modally.
//
// Re-dispatch without nesting: a screen that ends while StayInForm is false unloads itself and
// calls RunAction(CurrentAction, true) from its own handler. Were the next screen opened inside
// that call, every No to the continue question would add one modal level (and the call stack
// under it) for as long as the pupil goes on. So a call made while a dispatched screen is open is
// recorded (with the StayInForm of that moment) and returns at once; the screen's handler ends,
// its modal show returns, and the outermost RunAction runs the recorded call in its own loop,
// opening the next screen at the level of the previous one. The pupil sees the same screens in
// the same order, and the starter's RunAction still returns only when the activity's last screen
// has closed. What a screen does after calling RunAction now runs before the next screen opens
// rather than after the whole rest of the activity (the compass screen, which unloads itself only
// after that call, is simply gone earlier). Several calls made by one screen run in the order
// made, each with everything that its own screens dispatch before the next.
#include <string_view>

namespace ard {

// `flag` is set by every caller and read by nobody; the launcher gets the current StayInForm.
// A code that matches no row (compared whole and exactly) shows "Action = <code> chua co trong
// danh sach." and changes nothing.
void RunAction(std::string_view code, bool flag = true);

// A hand-over between the screens of one activity: `windowName` opens in place of the dispatched
// screen that calls this (which has unloaded itself), once that screen's handler has returned,
// at the same level, with CurrentAction and CurrentSubCode as the caller left them. With no
// dispatched screen open it opens the screen at once.
void HandOverScreen(std::string_view windowName);

// What every starter (lesson player, lesson editor, action-list editor) does after setting the
// activity state: StayInForm := true, VariantCounter := 0, RunAction(Trim(code), true).
void StartActivity(std::string_view code);

// The dispatched screens open right now (0 or 1: re-dispatch does not nest).
int DispatchDepth();

}  // namespace ard
