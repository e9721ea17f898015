#pragma once
// Every teacher-data dialog, registered with the exercise frame by its window name; the screens
// open them by that name only. A new dialog adds one line to RegisterTeacherDialogs.
namespace ard::teacher {

void RegisterTeacherDialogs();

}  // namespace ard::teacher
