#pragma once
// The lesson-authoring windows as the rest of the shell reaches them: the main window's new,
// edit and options commands and its reading of the action list.
namespace ard {

// Hands the main window its new-lesson dialog, lesson editor, options dialog and action-list
// reader (SetMainWindowHost).
void BindAuthoringWindows();

}  // namespace ard
